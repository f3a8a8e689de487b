import QtQuick 2.15

// The page of TConfirmMoveObjectToStashDialogController: the question, "do not
// show again", yes (Return) and no (Escape).
FocusScope {
    id: dialog

    property QtObject controller: null
    readonly property int margin: 12

    function yes() {
        if (controller)
            controller.onYesClicked(!doNotShowAgain.checked)
    }
    function no() {
        if (controller)
            controller.onNoClicked()
    }

    width: 400
    height: frame.height
    anchors.centerIn: parent
    focus: true
    Component.onCompleted: dialog.forceActiveFocus()
    Keys.onReturnPressed: yes()
    Keys.onEnterPressed: yes()
    Keys.onEscapePressed: no()

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    Rectangle {
        id: frame
        width: parent.width
        height: column.height + 2 * dialog.margin
        color: "#1b2a3a"
        border.color: "#6f8aa6"
        radius: 2

        Column {
            id: column
            x: dialog.margin
            y: dialog.margin
            width: parent.width - 2 * dialog.margin
            spacing: 10

            Text {
                objectName: "caption"
                text: qsTrId("confirm_move_to_stash_caption")
                textFormat: Text.PlainText
                color: "#f0f0f0"
                font { pixelSize: 14; bold: true }
            }
            Text {
                objectName: "message"
                width: parent.width
                text: qsTrId("confirm_move_to_stash_text")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "#dcdcdc"
                font.pixelSize: 13
            }
            NoticeCheckBox {
                id: doNotShowAgain
                objectName: "doNotShowAgain"
                label: qsTrId("confirmation_do_not_show_again")
                checked: dialog.controller ? !dialog.controller.showThisDialogAgain : false
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                NoticeButton {
                    objectName: "yesButton"
                    label: qsTrId("yes")
                    highlighted: true
                    onClicked: dialog.yes()
                }
                NoticeButton {
                    objectName: "noButton"
                    label: qsTrId("no")
                    onClicked: dialog.no()
                }
            }
        }
    }
}
