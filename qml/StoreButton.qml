import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The store button of the button bar (TStoreButtonController): opens the
// store; while lit, a frame and the glint of "store-button-animation" run
// over it, and its marks tell of new offers and offers on sale.
Rectangle {
    id: button

    property QtObject controller: null
    readonly property bool highlighted: controller ? controller.highlighted : false

    // The glint's steps, one [frame, milliseconds] pair each, frame -1 for no
    // picture: three rounds of a long rest on frame 0 and a quick sweep, then
    // a long pause.
    readonly property var animationSteps: {
        var round = [[0, 5000], [1, 50], [2, 50], [3, 50]]
        for (var frame = 4; frame <= 9; ++frame)
            round.push([frame, 20])
        round.push([-1, 50])
        return round.concat(round, round, [[-1, 30000]])
    }
    property int animationStep: 0
    readonly property int animationFrame: highlighted ? animationSteps[animationStep][0] : -1

    // The next step of the glint, back to the first after the pause.
    function advanceAnimation() {
        animationStep = (animationStep + 1) % animationSteps.length
    }

    height: 18
    color: area.pressed ? "#1c3c78" : "#2a56a8"
    border.color: highlighted ? "#f0c040" : OrvanStyle.borderColor
    border.width: highlighted ? 2 : 1

    onHighlightedChanged: animationStep = 0

    Timer {
        objectName: "storeButtonAnimationTimer"
        running: button.highlighted
        repeat: true
        interval: button.animationSteps[button.animationStep][1]
        onTriggered: button.advanceAnimation()
    }

    // Under the icon and the text, which stay readable while it runs.
    Image {
        objectName: "storeButtonAnimation"
        anchors.fill: parent
        anchors.margins: button.border.width
        visible: button.animationFrame >= 0
        source: visible ? "image://store-button-animation/" + button.animationFrame : ""
    }
    Row {
        anchors.centerIn: parent
        spacing: 3
        Image {
            objectName: "storeButtonIcon"
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/images/icon-orvanstore.png"
        }
        Text {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("store")
            color: OrvanStyle.textColor
            font.pixelSize: 9
            font.bold: true
        }
    }
    // The "new" mark at the top left, the "sale" mark at the top right.
    Image {
        objectName: "storeNewMark"
        anchors.left: parent.left
        anchors.top: parent.top
        visible: button.controller ? button.controller.newFlag : false
        source: "qrc:/images/button-store-new.png"
    }
    Image {
        objectName: "storeSaleMark"
        anchors.right: parent.right
        anchors.top: parent.top
        visible: button.controller ? button.controller.saleFlag : false
        source: "qrc:/images/button-store-sale.png"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: if (button.controller) button.controller.onOpenStoreButtonClicked()
    }
    ToolTipArea {
        acceptedButtons: Qt.NoButton
        text: qsTrId("store_button_tooltip")
    }
    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("store_button_lenshelp_caption")
        content: qsTrId("store_button_lenshelp")
    }
}
