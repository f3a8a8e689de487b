import QtQuick 2.15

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
            color: "#0d1824"
            border.color: "#a9c4e0"

            Text {
                anchors.centerIn: parent
                visible: checkBox.checked
                text: "\u2713"
                textFormat: Text.PlainText
                color: "#f0f0f0"
                font.pixelSize: 12
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: checkBox.label
            textFormat: Text.PlainText
            color: "#dcdcdc"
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
