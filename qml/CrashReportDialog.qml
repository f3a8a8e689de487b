import QtQuick 2.15
import "qrc:/qmlcomponents"

// The page of TCrashReportDialogController: what a basic report carries, a
// comment, and the log messages a full report adds. Sending the full report
// or cancelling (button or Escape) both send: cancelling sends a basic one.
// Without a receiver nothing can be sent: the page only tells of the crash,
// and OK (button, Return or Escape) acknowledges it.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property bool hasReceiver: controller ? controller.hasReceiver : true

    function sendFull() {
        if (controller)
            controller.sendReport(commentField.text, true)
    }
    function cancel() {
        if (controller)
            controller.sendReport(commentField.text, false)
    }
    function acknowledge() {
        if (controller)
            controller.acknowledgeCrash()
    }
    // The second button, Escape and (without a receiver) Return.
    function answer() {
        if (hasReceiver)
            cancel()
        else
            acknowledge()
    }

    width: 580
    caption: qsTrId("crashreport_dialog_caption")
    spacing: 8
    captionSpacing: spacing

    returnAccepts: !hasReceiver
    initialFocusItem: hasReceiver ? commentField : null

    onAccepted: answer()
    onRejected: answer()

    Text {
        objectName: "description"
        width: parent.width
        text: dialog.hasReceiver ? qsTrId("crashreport_dialog_description")
                                 : qsTrId("crashreport_dialog_description_no_receiver")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    // What a report carries and the player's part in it.
    Column {
        objectName: "reportContent"
        visible: dialog.hasReceiver
        width: parent.width
        spacing: dialog.spacing

        Text {
            text: qsTrId("crashreport_dialog_basic_report_caption")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 13
            font.bold: true
        }

        Text {
            width: parent.width
            text: qsTrId("crashreport_dialog_basic_report_description")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }

        Rectangle {
            width: parent.width
            height: submittedText.contentHeight + 8
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            TextEdit {
                id: submittedText
                objectName: "submittedInformation"
                anchors.fill: parent
                anchors.margins: 4
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                color: OrvanStyle.bodyTextColor
                selectionColor: OrvanStyle.highlightColor
                font.pixelSize: 12
                text: dialog.controller ? dialog.controller.submittedInformation : ""
            }
        }

        Text {
            text: qsTrId("crashreport_dialog_user_comment")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 13
        }

        Rectangle {
            width: parent.width
            height: 24
            color: OrvanStyle.fieldBackgroundColor
            border.color: commentField.activeFocus ? OrvanStyle.accentColor : OrvanStyle.borderColor
            TextInput {
                id: commentField
                objectName: "commentField"
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                color: OrvanStyle.textColor
                selectionColor: OrvanStyle.highlightColor
                selectByMouse: true
                font.pixelSize: 13
                Text {
                    anchors.fill: parent
                    visible: commentField.text.length === 0
                    text: qsTrId("enter_comment")
                    textFormat: Text.PlainText
                    color: "#7d8b99"
                    font.pixelSize: 13
                }
            }
        }

        Text {
            text: qsTrId("crashreport_dialog_full_report_caption")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 13
            font.bold: true
        }

        Text {
            width: parent.width
            text: qsTrId("crashreport_dialog_full_report_description")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }

        Rectangle {
            width: parent.width
            height: 70
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            Flickable {
                id: logFlickable
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                contentWidth: width
                contentHeight: logText.contentHeight
                boundsBehavior: Flickable.StopAtBounds
                TextEdit {
                    id: logText
                    objectName: "logMessages"
                    width: logFlickable.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    color: OrvanStyle.bodyTextColor
                    selectionColor: OrvanStyle.highlightColor
                    font.pixelSize: 12
                    text: dialog.controller ? dialog.controller.logMessages : ""
                }
            }
        }
    }

    dialogButtons: [
        Rectangle {
            objectName: "sendFullReportButton"
            visible: dialog.hasReceiver
            width: Math.max(80, sendLabel.implicitWidth + 20)
            height: 26
            color: sendArea.containsMouse ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
            border.color: OrvanStyle.accentColor
            Text {
                id: sendLabel
                anchors.centerIn: parent
                text: qsTrId("crashreport_dialog_send_full_report")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
            MouseArea {
                id: sendArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: dialog.sendFull()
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
                objectName: "cancelLabel"
                anchors.centerIn: parent
                text: dialog.hasReceiver ? qsTrId("cancel") : qsTrId("ok")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
            MouseArea {
                id: cancelArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: dialog.answer()
            }
        }
    ]
}
