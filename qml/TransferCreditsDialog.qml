import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Gives transferable coins to another character, in whole packets.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property bool canSend: recipient.text.length > 0 && slider.value > 0

    function send() {
        if (controller && canSend)
            controller.requestTransfer(recipient.text, slider.value)
    }

    width: 280
    caption: qsTrId("store_gift_coins_caption")
    initialFocusItem: recipient
    onAccepted: send()
    onRejected: if (controller) controller.requestCancel()

    Text {
        width: parent.width
        text: qsTrId("store_gift_coins_description")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
    }
    Text { text: qsTrId("store_gift_coins_recipient"); color: OrvanStyle.bodyTextColor }
    OrvanTextField {
        id: recipient
        objectName: "recipientField"
        width: parent.width
        maximumLength: dialog.controller ? dialog.controller.maximumNameLength : 29
    }
    Row {
        spacing: 4
        Text {
            text: qsTrId("store_gift_orvan_coins_transferable_amount")
                  .arg(dialog.controller ? dialog.controller.formatCreditNumber(dialog.controller.transferableCredits) : "0")
            color: OrvanStyle.bodyTextColor
        }
        Image { source: "qrc:/images/icon-orvancointransferable.png" }
    }
    Row {
        spacing: 4
        Text {
            objectName: "amountText"
            text: qsTrId("store_gift_amount").arg(dialog.controller ? dialog.controller.formatCreditNumber(slider.value) : "0")
            color: OrvanStyle.bodyTextColor
        }
        Image { source: "qrc:/images/icon-orvancointransferable.png" }
    }
    Slider {
        id: slider
        objectName: "amountSlider"
        width: parent.width
        from: dialog.controller ? dialog.controller.sliderMinimum() : 0
        to: dialog.controller ? dialog.controller.sliderMaximum() : 0
        stepSize: dialog.controller ? dialog.controller.creditPacketSize : 1
        snapMode: Slider.SnapAlways
        value: from
    }
    Text {
        objectName: "refusalText"
        width: parent.width
        visible: text !== ""
        text: dialog.controller ? dialog.controller.refusalText : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.warningTextColor
    }

    dialogButtons: [
        NoticeButton {
            objectName: "giftButton"
            label: qsTrId("store_gift_button")
            highlighted: true
            enabled: dialog.canSend
            opacity: enabled ? 1.0 : 0.5
            onClicked: dialog.send()
        },
        NoticeButton { objectName: "cancelButton"; label: qsTrId("cancel"); onClicked: dialog.controller.requestCancel() }
    ]
}
