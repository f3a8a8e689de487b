import QtQuick 2.15

// Assigns a chat text to an action button: the text, whether it is sent at
// once, and OK (or Return), Apply, Cancel (or Escape).
FocusScope {
    id: dialog

    property QtObject controller: null
    readonly property int margin: 12

    function apply() { if (controller) controller.onApplyClicked(textField.text, sendBox.checked) }
    function confirm() { if (controller) controller.onOkClicked(textField.text, sendBox.checked) }
    function cancel() { if (controller) controller.onCloseClicked() }

    width: 380
    height: frame.height
    anchors.centerIn: parent
    focus: true
    Component.onCompleted: textField.forceActiveFocus()
    Keys.onReturnPressed: confirm()
    Keys.onEnterPressed: confirm()
    Keys.onEscapePressed: cancel()

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Rectangle {
        id: frame
        width: parent.width
        height: column.height + 2 * dialog.margin
        color: "#1b2a3a"
        border.color: "#6f8aa6"

        Column {
            id: column
            x: dialog.margin
            y: dialog.margin
            width: parent.width - 2 * dialog.margin
            spacing: 10

            Text {
                objectName: "caption"
                text: dialog.controller && dialog.controller.showActionBarTarget
                      ? qsTrId("actionbar_assign_text_caption_with_target").arg(dialog.controller.buttonName)
                      : qsTrId("actionbar_assign_text_caption")
                textFormat: Text.PlainText
                color: "#f0f0f0"
                font.pixelSize: 14
                font.bold: true
            }
            Rectangle {
                width: parent.width
                height: 24
                color: "#0d1824"
                border.color: textField.activeFocus ? "#a9c4e0" : "#6f8aa6"
                TextInput {
                    id: textField
                    objectName: "textField"
                    anchors.fill: parent
                    anchors.margins: 4
                    clip: true
                    color: "#f0f0f0"
                    selectByMouse: true
                    font.pixelSize: 13
                    maximumLength: 255
                    text: dialog.controller ? dialog.controller.text : ""
                    Keys.onReturnPressed: dialog.confirm()
                    Keys.onEnterPressed: dialog.confirm()
                    Keys.onEscapePressed: dialog.cancel()
                }
            }
            NoticeCheckBox {
                id: sendBox
                objectName: "sendAutomatically"
                label: qsTrId("actionbar_assign_text_send_automatically")
                checked: dialog.controller ? dialog.controller.sendAutomatically : true
                onToggled: {}
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                NoticeButton { objectName: "okButton"; label: qsTrId("ok"); highlighted: true; onClicked: dialog.confirm() }
                NoticeButton { objectName: "applyButton"; label: qsTrId("actionbar_assign_apply"); onClicked: dialog.apply() }
                NoticeButton { objectName: "cancelButton"; label: qsTrId("cancel"); onClicked: dialog.cancel() }
            }
        }
    }
}
