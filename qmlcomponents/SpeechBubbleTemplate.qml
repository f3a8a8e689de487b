import QtQuick 2.15
import QtQuick.Layouts 1.15

// One text over the map; its controller places it and gives it its text.
RowLayout {
    id: bubble
    property QtObject controller: null

    visible: controller ? controller.isVisible : false
    x: controller ? controller.position.x : 0
    y: controller ? controller.position.y : 0

    Text {
        id: label
        text: bubble.controller ? bubble.controller.text : ""
        color: bubble.controller ? bubble.controller.textColor : "white"
        style: Text.Outline
        styleColor: bubble.controller ? bubble.controller.styleColor : "black"
        textFormat: bubble.controller && bubble.controller.isHtmlText ? Text.RichText : Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        Layout.maximumWidth: bubble.controller ? bubble.controller.maximumWidth : 288

        function report() {
            if (bubble.controller)
                bubble.controller.calculatedSize = Qt.size(Math.ceil(label.width), Math.ceil(label.height))
        }
        onWidthChanged: report()
        onHeightChanged: report()
        Component.onCompleted: report()

        Rectangle {
            anchors.fill: parent
            visible: bubble.controller ? bubble.controller.showBoundingRect : false
            color: "transparent"
            border.width: 1
            border.color: label.color
        }
    }
}
