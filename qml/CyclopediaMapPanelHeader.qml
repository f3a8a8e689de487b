import QtQuick 2.15
import "qrc:/qmlcomponents"

// The caption of a collapsible panel of the cyclopedia map's side panel; a
// click asks to expand or collapse it.
Rectangle {
    id: header

    property string caption: ""
    property bool expanded: true
    signal toggled()

    width: parent ? parent.width : 170
    height: 22
    color: "#2a3d52"
    border.color: OrvanStyle.borderColor

    Text {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 12
        text: (header.expanded ? "▾ " : "▸ ") + header.caption
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: OrvanStyle.textColor
        font.pixelSize: 12
        font.bold: true
    }

    MouseArea {
        anchors.fill: parent
        onClicked: header.toggled()
    }
}
