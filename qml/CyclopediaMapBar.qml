import QtQuick 2.15
import "qrc:/qmlcomponents"

// A progress bar of the cyclopedia map's panels with its label on it.
Rectangle {
    id: bar

    property real fraction: 0
    property string label: ""

    width: parent ? parent.width : 160
    height: 16
    color: OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor

    Rectangle {
        x: 1
        y: 1
        width: Math.max(0, Math.min(1, bar.fraction)) * (parent.width - 2)
        height: parent.height - 2
        color: "#3c7a3c"
    }
    Text {
        anchors.centerIn: parent
        text: bar.label
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 10
    }
}
