import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Confirms one quantity of an offer.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property QtObject dynamicallyLoadedImageManager: null
    readonly property QtObject offer: controller ? controller.offerToPurchase : null
    readonly property QtObject quantity: {
        if (!offer)
            return null
        for (var i = 0; i < offer.quantities.length; ++i)
            if (offer.quantities[i].offerID === controller.offerID)
                return offer.quantities[i]
        return null
    }
    readonly property string offerName: !offer || !quantity ? qsTrId("dummy_unknown")
                                        : (offer.quantities.length > 1 || quantity.quantity > 1)
                                          ? TextHelper.arg(qsTrId("store_offer_name_with_quantity"),
                                                           [quantity.quantity, offer.name])
                                          : offer.name

    function buy() { if (controller) controller.purchaseRequested(!askAgain.checked) }

    width: 380
    caption: qsTrId("store_purchase_confirmation_caption")
    onAccepted: buy()
    onRejected: if (controller) controller.closeRequested()

    Text {
        objectName: "confirmationText"
        width: parent.width
        text: qsTrId("store_purchase_confirmation").arg(dialog.offerName)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
    }

    Row {
        height: 80
        spacing: 8
        Item {
            width: 64; height: 64
            StoreOfferVisualisation {
                objectName: "confirmationVisualisation"
                visualisation: dialog.offer ? dialog.offer.visualisation : null
                imageManager: dialog.dynamicallyLoadedImageManager
            }
            StoreHighlightImage {
                objectName: "confirmationHighlightFlag"
                anchors.right: parent.right
                highlightState: dialog.quantity ? dialog.quantity.highlightState : TOffer.STATE_NONE
                tooltipText: dialog.quantity && dialog.quantity.isOnSale ? dialog.quantity.saleStringShort : ""
            }
        }
        Column {
            spacing: 2
            StoreHighlightState { highlightState: dialog.quantity ? dialog.quantity.highlightState : TOffer.STATE_NONE }
            Text { text: dialog.offerName; textFormat: Text.PlainText; color: OrvanStyle.textColor }
            Row {
                spacing: 4
                Text { text: qsTrId("store_offer_price"); color: OrvanStyle.bodyTextColor }
                Text {
                    visible: dialog.quantity ? dialog.quantity.isOnSale : false
                    text: dialog.quantity ? dialog.quantity.basePrice : ""
                    font.strikeout: true
                    color: OrvanStyle.widgetTextColor
                }
                Text { objectName: "priceText"; text: dialog.quantity ? dialog.quantity.priceString : ""; color: OrvanStyle.textColor }
                OrvanCoinIcon {
                    objectName: "confirmationCurrencyIcon"
                    tooltipObjectName: "confirmationCurrencyTooltip"
                    visible: dialog.quantity !== null && dialog.quantity.showsCoinIcon
                    transferable: dialog.quantity !== null && dialog.quantity.currencyType === TOffer.TRUSTED_ORVAN_COINS
                }
                Text {
                    visible: dialog.quantity ? dialog.quantity.isOnSale : false
                    text: dialog.quantity ? "(" + dialog.quantity.saleStringShort + ")" : ""
                    textFormat: Text.PlainText
                    color: "#ff8040"
                }
            }
        }
    }

    NoticeCheckBox {
        id: askAgain
        objectName: "askAgainCheckBox"
        visible: dialog.controller ? dialog.controller.showAskAgainCheckbox : false
        label: qsTrId("confirmation_do_not_show_again")
    }

    dialogButtons: [
        NoticeButton { objectName: "buyButton"; label: qsTrId("buy"); highlighted: true; blue: true; onClicked: dialog.buy() },
        NoticeButton { objectName: "cancelButton"; label: qsTrId("cancel"); onClicked: dialog.controller.closeRequested() }
    ]
}
