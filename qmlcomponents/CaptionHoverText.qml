import QtQuick 2.15
import "qrc:/qmlcomponents"

// The text of a caption's icon, shown beside it while the mouse rests on it.
MouseArea {
    id: area

    property string text: ""

    anchors.fill: parent
    hoverEnabled: true

    Rectangle {
        visible: area.containsMouse && area.text !== ""
        x: area.width + 4
        width: tipText.implicitWidth + 8
        height: tipText.implicitHeight + 6
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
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
