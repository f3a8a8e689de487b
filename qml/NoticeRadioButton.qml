import QtQuick 2.15
import "qrc:/qmlcomponents"

// A radio button with a plain-text label; a click on an unchecked one
// reports "chosen", and whoever owns the choice checks it. Items declared
// inside it show below the label and take their own clicks.
Item {
    id: radio

    property bool checked: false
    property string label: ""
    default property alias content: below.data
    signal chosen()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    width: implicitWidth
    height: implicitHeight

    MouseArea {
        anchors.fill: parent
        onClicked: if (!radio.checked) radio.chosen()
    }

    Row {
        id: row
        spacing: 6

        Rectangle {
            objectName: "indicator"
            width: 14
            height: 14
            radius: 7
            y: Math.max(0, (labelText.implicitHeight - height) / 2)
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.accentColor
            Rectangle {
                anchors.centerIn: parent
                width: 6
                height: 6
                radius: 3
                visible: radio.checked
                color: OrvanStyle.textColor
            }
        }

        Column {
            spacing: 2
            Text {
                id: labelText
                text: radio.label
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 13
            }
            Column {
                id: below
            }
        }
    }
}
