import QtQuick 2.15
import "qrc:/qmlcomponents"

// A check box with a plain-text label; a click toggles "checked" and then
// reports "toggled".
Item {
    id: checkBox

    property bool checked: false
    property string label: ""
    signal toggled()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    width: implicitWidth
    height: implicitHeight

    Row {
        id: row
        spacing: 6

        Rectangle {
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.accentColor

            Text {
                anchors.centerIn: parent
                visible: checkBox.checked
                text: "\u2713"
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: checkBox.label
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            checkBox.checked = !checkBox.checked
            checkBox.toggled()
        }
    }
}
