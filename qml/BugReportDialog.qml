import QtQuick 2.15
import "qrc:/qmlcomponents"

// The bug report: the classification (the fitting one preselected), a
// comment of at most 1024 characters and, while the server does not allow
// reports, the reason why. Send goes out once per selected row; Return
// presses it when it is enabled, Escape cancels.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property string notAllowedReason: controller ? controller.notAllowedReason : ""
    readonly property bool canSend: comment.text.length > 0 && notAllowedReason === ""

    function send() {
        if (!controller || !canSend)
            return
        if (classificationList.currentIndex >= 0)
            controller.requestSendBugReport(classificationList.currentIndex, comment.text)
    }

    width: 420
    caption: qsTrId("bugreport_caption")

    onAccepted: send()
    onRejected: if (controller) controller.requestClose()

    function preselect() {
        var index = controller ? controller.preselectedClassificationIndex : -1
        if (index >= 0 && index < controller.classifications.length) {
            classificationList.currentIndex = index
            classificationList.positionViewAtIndex(index)
        }
    }
    onControllerChanged: preselect()
    initialFocusItem: comment.edit
    Component.onCompleted: preselect()

    Text {
        width: parent.width
        text: qsTrId("bugreport_description")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    DialogList {
        id: classificationList
        objectName: "classificationList"
        width: parent.width
        height: 4 * rowHeight + 2
        model: dialog.controller ? dialog.controller.classifications : []
    }

    DialogTextArea {
        id: comment
        objectName: "commentArea"
        width: parent.width
        maximumLength: 1024
    }

    Row {
        spacing: 6
        visible: dialog.notAllowedReason !== ""
        Text {
            objectName: "notAllowedText"
            text: qsTrId("bugreport_not_allowed")
            textFormat: Text.PlainText
            color: OrvanStyle.warningTextColor
            font.pixelSize: 13
        }
        Text {
            objectName: "notAllowedReason"
            text: "(?)"
            color: OrvanStyle.accentColor
            font.pixelSize: 13
            ToolTipArea { text: dialog.notAllowedReason }
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "sendButton"
            label: qsTrId("send")
            highlighted: true
            enabled: dialog.canSend
            opacity: enabled ? 1 : 0.5
            onClicked: dialog.send()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    ]
}
