import QtQuick 2.15
import "qrc:/qmlcomponents"

// The returner reward notice: a welcome back, the text and "continue";
// Return and Escape continue as well.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null

    function proceed() {
        if (controller)
            controller.onContinueClicked()
    }

    width: 400
    caption: qsTrId("returner_reward_notification_caption")

    onAccepted: proceed()
    onRejected: proceed()

    Image {
        objectName: "illustration"
        width: parent.width
        height: 120
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/returner-reward-welcome-back.png"
    }

    Text {
        objectName: "dialogText"
        width: parent.width
        text: dialog.controller ? dialog.controller.dialogText : qsTrId("returner_reward_notification_text")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    dialogButtons: NoticeButton {
        objectName: "continueButton"
        label: qsTrId("continue")
        highlighted: true
        onClicked: dialog.proceed()
    }
}
