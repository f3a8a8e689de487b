import QtQuick 2.15
import "qrc:/qmlcomponents"

// A labelled bar filled to "progress" (0 to 1; more is full).
Item {
    id: bar

    property real progress: 0
    property color fillColor: "#d08020"
    property string label: ""
    readonly property bool hovered: area.containsMouse

    height: 12

    Rectangle { anchors.fill: parent; color: "#101010"; border.color: OrvanStyle.borderColor }
    Rectangle {
        objectName: "progressFill"
        x: 1
        y: 1
        height: parent.height - 2
        width: Math.max(0, Math.min(1, bar.progress)) * (parent.width - 2)
        color: bar.fillColor
    }
    Text {
        anchors.centerIn: parent
        text: bar.label
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 9
        elide: Text.ElideRight
        width: parent.width - 4
        horizontalAlignment: Text.AlignHCenter
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
}
