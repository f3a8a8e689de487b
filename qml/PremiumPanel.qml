import QtQuick 2.15
import "qrc:/qmlcomponents"

// The premium panel (TPremiumPanelController): a caption row with the
// premium picture and a maximise or minimise button and, while maximised,
// the premium features the server asks to advertise.
OrvanSidebarPanel {
    id: root

    readonly property bool maximized: panelController ? panelController.isMaximized : false
    readonly property bool highlight: panelController ? panelController.highlightMaximizeButton : false

    Column {
        width: parent.width
        spacing: 2
        Item {
            width: parent.width
            height: 14
            Image {
                id: picture
                anchors.verticalCenter: parent.verticalCenter
                source: "/images/skin/classic/pic-premium.png"
            }
            Text {
                anchors { left: picture.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                text: qsTrId("premium_features_caption")
                color: OrvanStyle.lightTextColor
                font.pixelSize: 11
            }
            Image {
                objectName: "premiumMinimizeButton"
                visible: root.maximized
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                source: minArea.pressed ? "/images/skin/classic/min-button-small-down.png"
                                        : "/images/skin/classic/min-button-small-up.png"
                MouseArea {
                    id: minArea
                    anchors.fill: parent
                    onClicked: if (root.panelController) root.panelController.minimizePanel()
                }
                ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("hide_premium_features_tooltip") }
            }
            Image {
                objectName: "premiumMaximizeButton"
                visible: !root.maximized
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                source: root.highlight
                        ? (maxArea.pressed ? "/images/skin/classic/max-button-small-highlight-down.png"
                                           : "/images/skin/classic/max-button-small-highlight-up.png")
                        : (maxArea.pressed ? "/images/skin/classic/max-button-small-down.png"
                                           : "/images/skin/classic/max-button-small-up.png")
                MouseArea {
                    id: maxArea
                    anchors.fill: parent
                    onClicked: if (root.panelController) root.panelController.maximizePanel()
                }
                ToolTipArea { acceptedButtons: Qt.NoButton; text: qsTrId("show_premium_features_tooltip") }
            }
        }
        Rectangle {
            objectName: "premiumFeatureList"
            visible: root.maximized
            width: parent.width
            height: visible ? features.implicitHeight + 4 : 0
            color: "transparent"
            border.color: OrvanStyle.sidebarFrameColor
            Column {
                id: features
                x: 2
                y: 2
                width: parent.width - 4
                spacing: 2
                Repeater {
                    model: root.panelController ? root.panelController.premiumMessages : []
                    delegate: Column {
                        width: features.width
                        spacing: 2
                        Rectangle { visible: index > 0; width: parent.width; height: 1; color: "#505a66" }
                        Row {
                            spacing: 4
                            Image { source: modelData.imageUrl; width: 16; height: 16 }
                            Text {
                                width: features.width - 20
                                wrapMode: Text.Wrap
                                text: modelData.message
                                color: OrvanStyle.lightTextColor
                                font.pixelSize: 10
                            }
                        }
                    }
                }
            }
        }
    }
}
