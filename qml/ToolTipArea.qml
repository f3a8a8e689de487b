import QtQuick 2.15
import "qrc:/qmlcomponents"

// A help marker's hover text: shown beside the marker while the mouse rests
// on it. A plain placeholder until the shared tooltips come.
MouseArea {
    id: area

    property string text: ""

    anchors.fill: parent
    hoverEnabled: true

    Rectangle {
        objectName: "toolTip"
        visible: area.containsMouse && area.text !== ""
        x: area.width + 4
        width: tipText.implicitWidth + 8
        height: tipText.implicitHeight + 6
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        z: 100
        Text {
            id: tipText
            anchors.centerIn: parent
            text: area.text
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
    }
}
