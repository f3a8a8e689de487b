import QtQuick 2.15
import "qrc:/qmlcomponents"

// The lens-help panel: caption and help text beside what the lens points at;
// its controller (TLenshelpController) places it.
Item {
    id: panel

    property QtObject controller: null

    width: 440
    height: column.height + 16
    z: 9999
    visible: controller ? controller.lenshelpVisible : false

    Rectangle {
        anchors.fill: parent
        color: "#d0101820"
        border.color: OrvanStyle.borderColor
        radius: 2
    }

    Column {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 6

        Text {
            objectName: "lenshelpCaption"
            width: parent.width
            text: panel.controller ? panel.controller.caption : ""
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            style: Text.Outline
            styleColor: "black"
            font.pixelSize: 14
            font.bold: true
        }
        Text {
            objectName: "lenshelpContent"
            width: parent.width
            text: panel.controller ? panel.controller.content : ""
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            lineHeight: 1.1
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
    }
}
