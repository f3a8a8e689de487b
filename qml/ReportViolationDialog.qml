import QtQuick 2.15
import "qrc:/qmlcomponents"

// The rule-violation report in three steps: the violated rule, the details
// (the reported text, a translation where the kind has one, a comment) and
// a summary to send. Escape cancels; Return presses "next" while it shows
// and is enabled, else "send".
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property int step: 1
    property string summaryReason: ""
    readonly property string kind: controller ? controller.dialogType : "name"
    readonly property bool hasStatement: kind === "statement" || kind === "text"
    readonly property bool hasTranslation: kind !== "bot"
    readonly property string kindText: kind === "bot" ? qsTrId("report_violation_type_bot")
                                       : kind === "statement" ? qsTrId("report_violation_type_statement")
                                       : kind === "text" ? qsTrId("report_violation_type_text") : "name"
    readonly property bool canGoNext: step === 1 ? reasonList.currentIndex >= 0
                                                 : step === 2 ? comment.text.length > 0 : false

    function next() { if (step < 3 && canGoNext) step += 1 }
    function send() {
        if (controller && step === 3)
            controller.submitReport(comment.text.trim(), translation.text.trim())
    }
    function cancel() { if (controller) controller.cancelReport() }
    function trimSingle(area) {
        if (area.text.length === 1 && area.text.trim().length === 0)
            area.text = ""
    }

    width: 545
    caption: qsTrId("report_violation_caption").arg(kindText)

    onRejected: cancel()
    onAccepted: step < 3 ? next() : send()

    Text {
        objectName: "stepText"
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.textColor
        font.pixelSize: 13
        text: {
            var stepText
            if (dialog.step === 1)
                stepText = qsTrId("select_violated_rule")
            else if (dialog.step === 2)
                stepText = dialog.kind === "statement" ? qsTrId("add_details_statement")
                         : dialog.kind === "text" ? qsTrId("add_details_text")
                         : qsTrId("add_details_character").arg(dialog.controller ? dialog.controller.reportedCharacterName : "")
            else
                stepText = qsTrId("verify_report").arg(dialog.kindText)
            return qsTrId("step_x_of_3").arg(dialog.step).arg(stepText)
        }
    }

    // Step 1: the reason.
    Column {
        width: parent.width
        spacing: 6
        visible: dialog.step === 1
        DialogList {
            id: reasonList
            objectName: "reasonList"
            width: parent.width
            height: 8 * rowHeight + 2
            model: dialog.controller ? dialog.controller.ruleViolationReasons : []
            onCurrentIndexChanged: {
                if (dialog.controller && currentIndex >= 0) {
                    dialog.controller.selectReportReason(currentIndex)
                    dialog.summaryReason = dialog.controller.selectedReportReasonName
                }
            }
            onActivated: dialog.next()
        }
        DialogTextArea {
            objectName: "reasonDescription"
            width: parent.width
            height: 50
            readOnly: true
            text: dialog.controller ? dialog.controller.selectedReportReasonDescription : ""
        }
        Text {
            objectName: "selectReasonText"
            visible: reasonList.currentIndex < 0
            text: qsTrId("select_reason")
            textFormat: Text.PlainText
            color: OrvanStyle.warningTextColor
            font.pixelSize: 13
        }
    }

    // Step 2: the reported text, a translation and a comment.
    Column {
        width: parent.width
        spacing: 6
        visible: dialog.step === 2
        Text {
            visible: dialog.hasStatement
            text: dialog.kind === "text" ? qsTrId("text_caption") : qsTrId("statement_caption")
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
        DialogTextArea {
            objectName: "reportedStatement"
            visible: dialog.hasStatement
            width: parent.width
            height: 50
            readOnly: true
            text: dialog.controller ? dialog.controller.reportedStatement : ""
        }
        Text {
            visible: dialog.hasTranslation
            text: qsTrId("give_translation_caption")
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
        DialogTextArea {
            id: translation
            objectName: "translationArea"
            visible: dialog.hasTranslation
            width: parent.width
            height: 50
            maximumLength: 300
            onTextChanged: dialog.trimSingle(translation)
        }
        Text {
            visible: dialog.hasTranslation
            text: qsTrId("characters_left").arg(translation.remaining)
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        Text {
            text: qsTrId("more_details_caption")
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 13
        }
        DialogTextArea {
            id: comment
            objectName: "commentArea"
            width: parent.width
            height: 50
            maximumLength: 300
            onTextChanged: dialog.trimSingle(comment)
        }
        Text {
            objectName: "commentHint"
            text: comment.text.length === 0 ? qsTrId("enter_comment") : qsTrId("characters_left").arg(comment.remaining)
            textFormat: Text.PlainText
            color: comment.text.length === 0 ? OrvanStyle.warningTextColor : OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
    }

    // Step 3: the summary.
    Column {
        width: parent.width
        spacing: 4
        visible: dialog.step === 3
        Repeater {
            model: [
                { caption: qsTrId("name_caption"), value: dialog.controller ? dialog.controller.reportedCharacterName : "", shown: true },
                { caption: qsTrId("reason_caption"), value: dialog.summaryReason, shown: true },
                { caption: dialog.kind === "text" ? qsTrId("text_caption") : qsTrId("statement_caption"),
                  value: dialog.controller ? dialog.controller.reportedStatement : "", shown: dialog.hasStatement },
                { caption: qsTrId("translation_caption"), value: translation.text.trim(), shown: dialog.hasTranslation },
                { caption: qsTrId("comment_caption"), value: comment.text.trim(), shown: true }
            ]
            delegate: Text {
                objectName: "summary" + index
                visible: modelData.shown
                width: parent.width
                text: modelData.caption + " " + modelData.value
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "previousButton"
            label: qsTrId("previous")
            visible: dialog.step > 1
            onClicked: dialog.step -= 1
        },
        NoticeButton {
            objectName: "nextButton"
            label: qsTrId("next")
            highlighted: true
            visible: dialog.step < 3
            enabled: dialog.canGoNext
            opacity: enabled ? 1 : 0.5
            onClicked: dialog.next()
        },
        NoticeButton {
            objectName: "sendButton"
            label: qsTrId("send")
            highlighted: true
            visible: dialog.step === 3
            onClicked: dialog.send()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: dialog.cancel()
        }
    ]
}
