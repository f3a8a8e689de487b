import QtQuick 2.15
import "qrc:/qmlcomponents"

// The page of TConfirmMoveObjectToStashDialogController: the question, "do not
// show again", yes (Return) and no (Escape).
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    // The player's answer to "do not show again", from the option's state.
    property bool doNotAskAgain: controller ? !controller.showThisDialogAgain : false

    function yes() {
        if (controller)
            controller.onYesClicked(!doNotShowAgain.checked)
    }
    function no() {
        if (controller)
            controller.onNoClicked()
    }

    width: 400
    caption: qsTrId("confirm_move_to_stash_caption")
    captionSpacing: spacing
    onAccepted: yes()
    onRejected: no()

    Text {
        objectName: "message"
        width: parent.width
        text: qsTrId("confirm_move_to_stash_text")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    NoticeCheckBox {
        id: doNotShowAgain
        objectName: "doNotShowAgain"
        label: qsTrId("confirmation_do_not_show_again")
        checked: dialog.doNotAskAgain
        onToggled: dialog.doNotAskAgain = checked
    }

    dialogButtons: [
        NoticeButton {
            objectName: "yesButton"
            label: qsTrId("yes")
            highlighted: true
            onClicked: dialog.yes()
        },
        NoticeButton {
            objectName: "noButton"
            label: qsTrId("no")
            onClicked: dialog.no()
        }
    ]
}
