import QtQuick 2.15
import "qrc:/qmlcomponents"

// The prompt for the e-mail login code: the controller pushes the texts in
// as properties; the answer to a new-code request appears below its button.
// Return confirms, Escape cancels.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property string description: ""
    property string buttonDescription: ""
    property int maxInputLength: 0
    property string enteredText: ""
    property bool intOnly: false
    property bool buttonVisible: false
    property string additionalInfo: ""
    property bool additionalInfoTextVisible: false

    function confirm() {
        if (controller)
            controller.onOkClicked(textField.text)
    }
    function cancel() {
        if (controller)
            controller.onCancelClicked()
    }

    width: 380
    initialFocusItem: textField

    onAccepted: confirm()
    onRejected: cancel()

    Text {
        objectName: "description"
        width: parent.width
        text: dialog.description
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
            text: dialog.enteredText
            maximumLength: dialog.maxInputLength > 0 ? dialog.maxInputLength : 32767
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

    NoticeButton {
        id: newCodeButton
        objectName: "newCodeButton"
        visible: dialog.buttonVisible
        label: dialog.buttonDescription
        onClicked: if (dialog.controller) dialog.controller.onButtonClicked()

        OrvanToolTipBackground {
            id: newCodeTip
            objectName: "newCodeTooltip"
            visible: newCodeButton.visible && newCodeHover.pointerOver
            // Beside the button, wrapped to the dialog's width: above it
            // stands the field, below it the answer to the last request.
            readonly property real room: dialog.contentWidth - newCodeButton.width - 6
            x: newCodeButton.width + 6
            anchors.verticalCenter: parent.verticalCenter
            width: tooltipText.width + 12
            height: tooltipText.height + 8
            z: 10
            OrvanToolTipText {
                id: tooltipText
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                maxWidth: Math.min(newCodeTip.room - 12, OrvanStyle.tooltipReadingWidth)
                text: qsTrId("request_two_factor_email_code_request_new_code_button_tooltip")
                textFormat: Text.PlainText
                font.pixelSize: 12
            }
        }
        PointerHoverArea {
            id: newCodeHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }

    // The answer to the last request, below the button in a room kept from
    // the start: above the button it pushed the button down, so a second
    // click at the same place hit the answer.
    Item {
        objectName: "answerRoom"
        width: parent.width
        visible: dialog.buttonVisible || dialog.additionalInfoTextVisible
        height: Math.max(additionalInfo.visible ? additionalInfo.height : 0,
                         dialog.buttonVisible ? twoLines.height : 0)
        // Two lines of the answer's type: the room the answers take.
        Text {
            id: twoLines
            visible: false
            text: "X\nX"
            textFormat: Text.PlainText
            font: additionalInfo.font
        }
        Text {
            id: additionalInfo
            objectName: "additionalInfo"
            width: parent.width
            visible: dialog.additionalInfoTextVisible
            text: dialog.additionalInfo
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#f0d070"
            font.pixelSize: 13
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "confirmButton"
            label: qsTrId("ok")
            highlighted: true
            onClicked: dialog.confirm()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: dialog.cancel()
        }
    ]
}
