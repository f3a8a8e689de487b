import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Reads and edits a book, letter, sign, house list or the guild message.
// "ok" (and Return) confirms an editable text; cancel (and Escape) leaves
// without sending; a reportable text offers the report button.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property QtObject uiData: controller ? controller.modelData : null
    readonly property bool editable: uiData ? uiData.textIsEditable : false

    function confirm() { if (controller && editable) controller.submitNewText(textArea.text) }
    function abort() { if (controller) controller.abortEditing() }

    width: 420
    caption: uiData ? uiData.dialogCaption : qsTrId("edit_text_caption")

    onRejected: abort()
    onAccepted: confirm()

    Component.onCompleted: {
        textArea.edit.forceActiveFocus()
        // An editable text starts with the cursor at its end, a read-only
        // one at its start.
        Qt.callLater(function() {
            textArea.edit.cursorPosition = dialog.editable ? textArea.edit.length : 0
        })
    }

    Row {
        width: parent.width
        spacing: 8
        visible: dialog.uiData ? dialog.uiData.editDescription !== "" : false
        Rectangle {
            objectName: "objectPicture"
            visible: dialog.uiData ? dialog.uiData.hasDisplaySprite : false
            width: 32
            height: 32
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            SingleObjecAppearanceInstanceRenderer {
                objectName: "objectRenderer"
                anchors.fill: parent
                typeid: dialog.uiData ? dialog.uiData.objectID : 0
                cumulativeCount: dialog.uiData ? dialog.uiData.objectCount : 0
                liquidType: dialog.uiData ? dialog.uiData.liquidType : 0
                hookDirection: dialog.uiData ? dialog.uiData.hookDirection : 0
            }
        }
        Text {
            objectName: "description"
            width: parent.width - 40
            text: dialog.uiData ? dialog.uiData.editDescription : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
    }

    Text {
        objectName: "phishingWarning"
        visible: dialog.uiData ? dialog.uiData.showPhishingWarning : false
        width: parent.width
        text: qsTrId("edit_phishing_warning")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.warningTextColor
        font.pixelSize: 13
    }

    Text {
        objectName: "recentlyTradedWarning"
        visible: dialog.uiData ? dialog.uiData.showRecentlyTradedWarning : false
        width: parent.width
        text: qsTrId("edit_recently_traded_warning")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.warningTextColor
        font.pixelSize: 13
    }

    DialogTextArea {
        id: textArea
        objectName: "textArea"
        width: parent.width
        height: 200
        text: dialog.uiData ? dialog.uiData.editText : ""
        readOnly: !dialog.editable
        maximumLength: dialog.uiData ? dialog.uiData.maximumEditTextLength : 0
        // Return in the text starts a new line (lists hold one name per
        // line); outside it Return confirms. Escape reaches the dialog.
    }

    dialogButtons: [
        NoticeButton {
            objectName: "reportButton"
            label: qsTrId("context_report_text")
            visible: dialog.uiData ? dialog.uiData.showReportButton : false
            onClicked: if (dialog.controller) dialog.controller.reportText()
        },
        NoticeButton {
            objectName: "confirmButton"
            label: qsTrId("ok")
            highlighted: true
            visible: dialog.editable
            onClicked: dialog.confirm()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: dialog.editable ? qsTrId("cancel") : qsTrId("ok")
            onClicked: dialog.abort()
        }
    ]
}
