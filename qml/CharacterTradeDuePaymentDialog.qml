import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The reminder of due character-trade payments: one line per payment, a
// "do not remind again" box and "close"; Return and Escape close as well.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null

    function closeReminder() {
        if (controller)
            controller.onClosePressed(doNotRemindAgain.checked)
    }

    width: 450
    caption: qsTrId("chartrade_duepayment_caption")
    separatorAboveButtons: true

    onAccepted: closeReminder()
    onRejected: closeReminder()

    Text {
        width: parent.width
        text: qsTrId("chartrade_duepayment_info")
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 13
    }

    Column {
        width: parent.width
        spacing: 4

        Repeater {
            objectName: "paymentLines"
            model: dialog.controller ? dialog.controller.duePayments : null
            // Names come from the login service: never read as markup.
            delegate: Text {
                objectName: "paymentLine"
                width: parent ? parent.width : 0
                text: TextHelper.arg(qsTrId("chartrade_duepayment_entry"), [characterName, dueAmountString, dueDateString])
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
        }
    }

    NoticeCheckBox {
        id: doNotRemindAgain
        objectName: "doNotRemindAgain"
        label: qsTrId("chartrade_duepayment_donotremindagain")
    }

    dialogButtons: NoticeButton {
        objectName: "closeButton"
        label: qsTrId("close")
        highlighted: true
        onClicked: dialog.closeReminder()
    }
}
