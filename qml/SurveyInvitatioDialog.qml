import QtQuick 2.15
import "qrc:/qmlcomponents"

// The survey invitation: the operator's text, until when the survey is on
// the website, and yes, no and (on its first display) ask later. Return
// answers yes, Escape postpones; the focus stays on the dialog.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null

    width: 410
    caption: qsTrId("survey_invitation_caption")

    onAccepted: if (controller) controller.onYesClicked()
    onRejected: if (controller) controller.onAskLaterClicked()
    Keys.onTabPressed: forceActiveFocus()
    Keys.onBacktabPressed: forceActiveFocus()

    Text {
        objectName: "invitationText"
        width: parent.width
        // The login service's text: plain, never markup.
        text: dialog.controller ? dialog.controller.invitationText : "Dummy Invitation"
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.textColor
        font.pixelSize: 13
    }

    Text {
        objectName: "dateText"
        width: parent.width
        text: qsTrId("access_survey_from_website_until")
              .arg(dialog.controller ? dialog.controller.dateString : "some point in the future")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    Text {
        width: parent.width
        text: qsTrId("take_survey_now")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    dialogButtons: [
        NoticeButton {
            objectName: "yesButton"
            label: qsTrId("yes")
            highlighted: true
            onClicked: if (dialog.controller) dialog.controller.onYesClicked()
        },
        NoticeButton {
            objectName: "noButton"
            label: qsTrId("no")
            onClicked: if (dialog.controller) dialog.controller.onNoClicked()
        },
        NoticeButton {
            objectName: "askLaterButton"
            label: qsTrId("ask_later")
            visible: dialog.controller ? dialog.controller.showAskLater : true
            onClicked: if (dialog.controller) dialog.controller.onAskLaterClicked()
        }
    ]
}
