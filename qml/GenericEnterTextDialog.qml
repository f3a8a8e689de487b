import QtQuick 2.15
import "qrc:/qmlcomponents"

// The prompt of TGenericEnterTextDialogController: caption, description and
// one text field; confirm (or Return) hands the text over, cancel (or
// Escape) ends without one.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null

    readonly property bool intOnly: controller ? controller.intOnly : false
    readonly property string initialText: {
        if (!controller)
            return ""
        var text = controller.enteredText
        if (intOnly && text.length > 0) {
            var number = parseInt(text, 10)
            return isNaN(number) ? "" : String(number)
        }
        return text
    }

    function confirm() {
        if (controller)
            controller.onOkClicked(textField.text)
    }
    function cancel() {
        if (controller)
            controller.onCancelClicked()
    }

    width: controller && controller.dialogWidth > 0
           ? controller.dialogWidth
           : Math.max(360, captionImplicitWidth + 2 * margin)
    caption: dialog.controller ? dialog.controller.caption : ""
    // An empty caption takes no line.
    showCaption: caption !== ""
    captionSpacing: spacing
    initialFocusItem: textField

    onAccepted: confirm()
    onRejected: cancel()

    Text {
        objectName: "description"
        width: parent.width
        text: dialog.controller ? dialog.controller.description : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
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
            selectionColor: OrvanStyle.highlightColor
            selectByMouse: true
            font.pixelSize: 13
            text: dialog.initialText
            readOnly: dialog.controller ? dialog.controller.readOnly : false
            maximumLength: dialog.controller && dialog.controller.maxInputLength > 0
                           ? dialog.controller.maxInputLength : 32767
            validator: dialog.intOnly ? digitsOnly : null
            Keys.onReturnPressed: dialog.confirm()
            Keys.onEnterPressed: dialog.confirm()
            Keys.onEscapePressed: dialog.cancel()
            RegularExpressionValidator {
                id: digitsOnly
                regularExpression: /[0-9]{0,9}/
            }
        }
    }

    dialogButtons: [
        Rectangle {
            objectName: "confirmButton"
            width: Math.max(80, confirmLabel.implicitWidth + 20)
            height: 26
            color: confirmArea.containsMouse ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
            border.color: OrvanStyle.accentColor
            Text {
                id: confirmLabel
                anchors.centerIn: parent
                text: dialog.controller ? dialog.controller.confirmLable : ""
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
            MouseArea {
                id: confirmArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: dialog.confirm()
            }
        },
        Rectangle {
            objectName: "cancelButton"
            width: Math.max(80, cancelLabel.implicitWidth + 20)
            height: 26
            color: cancelArea.containsMouse ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
            border.color: OrvanStyle.borderColor
            Text {
                id: cancelLabel
                anchors.centerIn: parent
                text: qsTrId("cancel")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
            MouseArea {
                id: cancelArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: dialog.cancel()
            }
        }
    ]
}
