import QtQuick 2.15
import "qrc:/qmlcomponents"

// One marked item of the tutorial overlay: a blinking frame around the
// marker and a text bubble beside it; TTutorialOverlayItemController sets
// the geometry and the four hint properties.
Item {
    id: overlayItem
    objectName: "tutorialOverlayItem"

    property string htmlText: ""
    property string caption: ""
    property bool showBorder: false
    property string textAnchor: "topCenter"

    readonly property int tutorialMarkerBorderMargins: 10
    readonly property int tutorialMarkerBorderWidth: 2
    readonly property color tutorialMarkerColor: "#FF00FF00"
    readonly property int tutorialMarkerCornerRadius: 5
    readonly property int tutorialTextHintWithMarkerVisibleOffset: 25
    readonly property int tutorialTextHintStandardOffset: 15
    readonly property int gap: showBorder ? tutorialTextHintWithMarkerVisibleOffset : tutorialTextHintStandardOffset

    readonly property var anchorNames: ["topLeft", "topCenter", "topRight", "bottomLeft", "bottomCenter",
        "bottomRight", "leftBottom", "leftCenter", "leftTop", "rightBottom", "rightCenter", "rightTop"]

    // A name that matches no state leaves the bubble unanchored.
    state: anchorNames.indexOf(textAnchor) >= 0 ? textAnchor : ""

    Rectangle {
        id: frame
        objectName: "tutorialMarkerFrame"
        anchors.fill: parent
        anchors.margins: -overlayItem.tutorialMarkerBorderMargins
        color: "transparent"
        border.width: overlayItem.tutorialMarkerBorderWidth
        border.color: overlayItem.tutorialMarkerColor
        radius: overlayItem.tutorialMarkerCornerRadius
        visible: overlayItem.showBorder

        SequentialAnimation on opacity {
            running: frame.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0; duration: 500 }
            NumberAnimation { from: 0; to: 1; duration: 500 }
        }
    }

    Rectangle {
        id: bubble
        objectName: "tutorialTextBubble"
        readonly property int contentMargin: 7
        z: 9999
        width: Math.max(captionText.implicitWidth, Math.min(hintText.implicitWidth, 320)) + 2 * contentMargin
        height: column.height + 2 * contentMargin
        radius: 6
        color: "#AA00A000"
        border.color: "#80ffffff"
        visible: overlayItem.htmlText.length > 0

        Column {
            id: column
            x: bubble.contentMargin
            y: bubble.contentMargin
            width: bubble.width - 2 * bubble.contentMargin
            spacing: 5
            Text {
                id: captionText
                objectName: "tutorialHintCaption"
                text: overlayItem.caption
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                style: Text.Outline
                styleColor: "black"
                font.pixelSize: 13
                font.bold: true
            }
            Text {
                id: hintText
                objectName: "tutorialHintText"
                width: parent.width
                text: overlayItem.htmlText
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                lineHeight: 1.1
                color: OrvanStyle.textColor
                style: Text.Outline
                styleColor: "black"
                font.pixelSize: 12
            }
        }
    }

    states: [
        State {
            name: "topLeft"
            AnchorChanges { target: bubble; anchors.bottom: overlayItem.top; anchors.left: overlayItem.left }
            PropertyChanges { target: bubble; anchors.bottomMargin: overlayItem.gap }
        },
        State {
            name: "topCenter"
            AnchorChanges { target: bubble; anchors.bottom: overlayItem.top; anchors.horizontalCenter: overlayItem.horizontalCenter }
            PropertyChanges { target: bubble; anchors.bottomMargin: overlayItem.gap }
        },
        State {
            name: "topRight"
            AnchorChanges { target: bubble; anchors.bottom: overlayItem.top; anchors.right: overlayItem.right }
            PropertyChanges { target: bubble; anchors.bottomMargin: overlayItem.gap }
        },
        State {
            name: "bottomLeft"
            AnchorChanges { target: bubble; anchors.top: overlayItem.bottom; anchors.left: overlayItem.left }
            PropertyChanges { target: bubble; anchors.topMargin: overlayItem.gap }
        },
        State {
            name: "bottomCenter"
            AnchorChanges { target: bubble; anchors.top: overlayItem.bottom; anchors.horizontalCenter: overlayItem.horizontalCenter }
            PropertyChanges { target: bubble; anchors.topMargin: overlayItem.gap }
        },
        State {
            name: "bottomRight"
            AnchorChanges { target: bubble; anchors.top: overlayItem.bottom; anchors.right: overlayItem.right }
            PropertyChanges { target: bubble; anchors.topMargin: overlayItem.gap }
        },
        State {
            name: "leftBottom"
            AnchorChanges { target: bubble; anchors.right: overlayItem.left; anchors.bottom: overlayItem.bottom }
            PropertyChanges { target: bubble; anchors.rightMargin: overlayItem.gap }
        },
        State {
            name: "leftCenter"
            AnchorChanges { target: bubble; anchors.right: overlayItem.left; anchors.verticalCenter: overlayItem.verticalCenter }
            PropertyChanges { target: bubble; anchors.rightMargin: overlayItem.gap }
        },
        State {
            name: "leftTop"
            AnchorChanges { target: bubble; anchors.right: overlayItem.left; anchors.top: overlayItem.top }
            PropertyChanges { target: bubble; anchors.rightMargin: overlayItem.gap }
        },
        State {
            name: "rightBottom"
            AnchorChanges { target: bubble; anchors.left: overlayItem.right; anchors.bottom: overlayItem.bottom }
            PropertyChanges { target: bubble; anchors.leftMargin: overlayItem.gap }
        },
        State {
            name: "rightCenter"
            AnchorChanges { target: bubble; anchors.left: overlayItem.right; anchors.verticalCenter: overlayItem.verticalCenter }
            PropertyChanges { target: bubble; anchors.leftMargin: overlayItem.gap }
        },
        State {
            name: "rightTop"
            AnchorChanges { target: bubble; anchors.left: overlayItem.right; anchors.top: overlayItem.top }
            PropertyChanges { target: bubble; anchors.leftMargin: overlayItem.gap }
        }
    ]
}
