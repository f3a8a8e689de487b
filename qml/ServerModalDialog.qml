import QtQuick 2.15
import "qrc:/qmlcomponents"

// A dialog of the game server's making: its title, its text (plain), an
// optional list of choices (row 0 selected at first; activating a row acts
// as Return) and its buttons. Return and Escape press the server's default
// buttons.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property var choices: controller ? controller.selectionList : []

    function answer(buttonIndex) {
        if (controller)
            controller.answerButtonClicked(buttonIndex, choiceList.currentIndex >= 0 ? choiceList.currentIndex : -1)
    }

    width: 245
    caption: controller ? controller.dialogTitle : ""

    onAccepted: answer(controller ? controller.defaultEnterButtonIndex : -1)
    onRejected: answer(controller ? controller.defaultEscapeButtonIndex : -1)

    Text {
        objectName: "dialogText"
        width: parent.width
        text: dialog.controller ? dialog.controller.dialogText : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    DialogList {
        id: choiceList
        objectName: "choiceList"
        visible: dialog.choices.length > 0
        width: parent.width
        rowHeight: 16
        height: Math.min(10, Math.max(3, dialog.choices.length)) * 16 + 2
        model: dialog.choices
        onActivated: dialog.answer(dialog.controller ? dialog.controller.defaultEnterButtonIndex : -1)
        onModelChanged: if (dialog.choices.length > 0 && currentIndex < 0) currentIndex = 0
        Component.onCompleted: if (dialog.choices.length > 0 && currentIndex < 0) currentIndex = 0
    }

    Flow {
        width: parent.width
        spacing: 6
        Repeater {
            model: dialog.controller ? dialog.controller.answerButtons : []
            delegate: NoticeButton {
                objectName: "answerButton" + index
                label: modelData
                onClicked: dialog.answer(index)
            }
        }
    }
}
