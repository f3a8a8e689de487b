import QtQuick 2.15
import "qrc:/qmlcomponents"

// Records a key combination for a hotkey action. Every key goes to the
// recorder while the dialog is up, Return and Escape included, so the
// dialog offers no keys of its own; the focus stays on it.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property string description: controller ? controller.actionDescription : ""

    width: 400
    caption: qsTrId("edit_hotkey_caption").arg(description)
    returnAccepts: false
    escapeRejects: false

    Keys.onTabPressed: forceActiveFocus()
    Keys.onBacktabPressed: forceActiveFocus()

    Text {
        objectName: "chatModeText"
        width: parent.width
        text: qsTrId("edit_hotkey_chatmode").arg(dialog.controller && dialog.controller.chatModeOn ? "Chat On" : "Chat Off")
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    Rectangle {
        width: parent.width
        height: 28
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Text {
            objectName: "keySequenceText"
            anchors.centerIn: parent
            text: dialog.controller ? dialog.controller.keySequence : ""
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 14
        }
    }

    Text {
        width: parent.width
        text: qsTrId("edit_hotkey_text").arg(dialog.description)
              + (dialog.controller && dialog.controller.onlySingleKey ? "\n\n" + qsTrId("only_single_keys_allowed") : "")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    Text {
        objectName: "warningText"
        width: parent.width
        text: !dialog.controller ? ""
              : dialog.controller.keySequenceHardcoded ? qsTrId("hotkey_already_in_use_hardcoded")
              : dialog.controller.keySequenceOccupied ? qsTrId("hotkey_already_in_use") : ""
        visible: text !== ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.warningTextColor
        font.pixelSize: 13
    }

    dialogButtons: [
        NoticeButton {
            objectName: "okButton"
            label: qsTrId("ok")
            highlighted: true
            enabled: !(dialog.controller && dialog.controller.keySequenceHardcoded)
            opacity: enabled ? 1 : 0.5
            onClicked: if (dialog.controller && enabled) dialog.controller.onOkButtonClicked()
        },
        NoticeButton {
            objectName: "clearButton"
            label: qsTrId("clear")
            onClicked: if (dialog.controller) dialog.controller.onClearButtonClicked()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.onCancelButtonClicked()
        }
    ]
}
