import QtQuick 2.15
import "qrc:/qmlcomponents"

// Assigns a chat text to an action button: the text, whether it is sent at
// once, and OK (or Return), Apply, Cancel (or Escape).
AssignActionDialogFrame {
    id: dialog

    property QtObject controller: null
    // The player's choice, from the controller's each time it opens the
    // dialog for a button.
    property bool sendChoice: controller ? controller.sendAutomatically : true
    Connections {
        target: dialog.controller
        function onChanged() { dialog.sendChoice = dialog.controller.sendAutomatically }
    }

    function apply() { if (controller) controller.onApplyClicked(textField.text, sendBox.checked) }
    function confirm() { if (controller) controller.onOkClicked(textField.text, sendBox.checked) }
    function cancel() { if (controller) controller.onCloseClicked() }

    caption: dialog.controller && dialog.controller.showActionBarTarget
             ? qsTrId("actionbar_assign_text_dialog_caption").arg(dialog.controller.buttonName)
             : qsTrId("actionbar_assign_text_dialog_caption_short")
    initialFocusItem: textField
    onAccepted: confirm()
    onApplied: apply()
    onRejected: cancel()

    Text {
        objectName: "textLabel"
        text: qsTrId("text_caption")
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 13
    }

    Rectangle {
        width: parent.width
        height: 24
        color: OrvanStyle.fieldBackgroundColor
        border.color: textField.activeFocus ? OrvanStyle.accentColor : OrvanStyle.borderColor
        TextInput {
            id: textField
            objectName: "textField"
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            color: OrvanStyle.textColor
            selectByMouse: true
            font.pixelSize: 13
            maximumLength: 255
            text: dialog.controller ? dialog.controller.text : ""
        }
    }

    NoticeCheckBox {
        id: sendBox
        objectName: "sendAutomatically"
        label: qsTrId("hotkeys_send_automatically")
        checked: dialog.sendChoice
        onToggled: dialog.sendChoice = checked
    }
}
