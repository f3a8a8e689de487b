import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A category's or a search's offers: filter and sort boxes, the list, and
// the selected offer with its buy buttons and description.
Item {
    id: page

    property QtObject controller: null
    property Item parentFocusItem: null
    readonly property int selectedIndex: controller ? controller.selectedOfferIndex : -1
    readonly property QtObject offer: controller && selectedIndex >= 0 && selectedIndex < controller.availableOffers.length
                                      ? controller.availableOffers[selectedIndex] : null
    readonly property var balance: typeof storeAndResourceBalanceHelper !== "undefined" && storeAndResourceBalanceHelper
                                   ? storeAndResourceBalanceHelper.storeBalance : null

    function balanceSuffices(quantity) {
        if (!balance)
            return false
        if (quantity.currencyType === TOffer.ORVAN_COINS)
            return balance.totalBalance >= quantity.price
        if (quantity.currencyType === TOffer.TRUSTED_ORVAN_COINS)
            return balance.confirmedBalance >= quantity.price
        return false
    }
    // Why a quantity's buy button is disabled; empty while it is enabled.
    function disabledTooltip(quantity) {
        if (!quantity.canBeBought) {
            var reasons = ""
            for (var i = 0; i < quantity.disabledReasons.length; ++i)
                reasons += qsTrId("store_offer_disabled_reason").arg(quantity.disabledReasons[i])
            return qsTrId("store_offer_quantity_disabled").arg(reasons)
        }
        if (balanceSuffices(quantity))
            return ""
        if (quantity.currencyType === TOffer.ORVAN_COINS)
            return qsTrId("store_offer_quantity_disabled").arg(qsTrId("store_offer_disabled_reason_not_enough_coins"))
        if (quantity.currencyType === TOffer.TRUSTED_ORVAN_COINS)
            return qsTrId("store_offer_quantity_disabled")
                   .arg(qsTrId("store_offer_disabled_reason_not_enough_transferable_coins"))
        return ""
    }

    Row {
        id: boxes
        spacing: 6
        ComboBox {
            objectName: "filterBox"
            width: 257
            model: page.controller ? page.controller.filterTagsModel : []
            enabled: count > 1
            currentIndex: page.controller ? page.controller.selectedFilterTagIndex : 0
            onActivated: if (page.controller) page.controller.selectedFilterTagIndex = index
        }
        ComboBox {
            objectName: "sortBox"
            width: 160
            model: page.controller ? page.controller.sortOrderModel : []
            currentIndex: page.controller ? page.controller.selectedSortOrderIndex : 0
            onActivated: if (page.controller) page.controller.selectedSortOrderIndex = index
        }
    }

    ListView {
        id: list
        objectName: "offerList"
        anchors.top: boxes.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: 260
        clip: true
        spacing: 2
        focus: true
        model: page.controller ? page.controller.availableOffers : []
        currentIndex: page.selectedIndex
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Beginning)
        Keys.onUpPressed: if (page.controller && page.selectedIndex > 0) page.controller.selectedOfferIndex = page.selectedIndex - 1
        Keys.onDownPressed: if (page.controller) page.controller.selectedOfferIndex = page.selectedIndex + 1
        delegate: StoreOfferDisplay {
            offer: modelData
            selected: index === page.selectedIndex
            imageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
            onClicked: page.controller.selectedOfferIndex = index
        }
    }

    Flickable {
        anchors.left: list.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.top: list.top
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: details.height
        Column {
            id: details
            width: parent.width
            spacing: 6
            Text {
                objectName: "selectedOfferName"
                text: page.offer ? page.offer.name : qsTrId("dummy_unknown")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 14
            }
            StoreOfferVisualisation {
                imageSize: 128
                visualisation: page.offer ? page.offer.visualisation : null
                imageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
            }
            Row {
                spacing: 4
                visible: page.offer && page.offer.visualisation.visualisationType === TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                NoticeButton { label: qsTrId("male"); onClicked: page.offer.visualisation.setGenderToShow(TOfferVisualisation.MALE) }
                NoticeButton { label: qsTrId("female"); onClicked: page.offer.visualisation.setGenderToShow(TOfferVisualisation.FEMALE) }
            }
            Flow {
                width: parent.width
                spacing: 6
                Repeater {
                    model: page.offer ? page.offer.quantities : []
                    delegate: Column {
                        spacing: 2
                        Item {
                            width: buyButton.width
                            height: buyButton.height
                            // Below the button: it answers the hover only while the button is disabled.
                            Tooltip {
                                objectName: "buyButtonTooltip"
                                anchors.fill: parent
                                z: -1
                                useRichText: true
                                delayInMs: 0
                                text: page.disabledTooltip(modelData)
                            }
                            NoticeButton {
                                id: buyButton
                                objectName: "buyButton"
                                readonly property bool several: page.offer.quantities.length > 1 || modelData.quantity > 1
                                label: page.offer.needsUserConfiguration ? qsTrId("configure")
                                       : several ? qsTrId("store_buy_quantity").arg(modelData.quantity) : qsTrId("buy")
                                highlighted: true
                                enabled: modelData.canBeBought && page.balanceSuffices(modelData)
                                opacity: enabled ? 1.0 : 0.5
                                onClicked: if (enabled) page.controller.buyOffer(modelData.offerID)
                            }
                        }
                        Row {
                            spacing: 3
                            StorePriceText {
                                objectName: "priceText"
                                anchors.verticalCenter: parent.verticalCenter
                                quantity: modelData
                                tooLow: !page.balanceSuffices(modelData)
                            }
                            // Which coins pay it.
                            OrvanCoinIcon {
                                objectName: "priceCoinIcon"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: modelData.showsCoinIcon
                                transferable: modelData.currencyType === TOffer.TRUSTED_ORVAN_COINS
                            }
                        }
                    }
                }
            }
            NoticeButton {
                objectName: "tryOutfitButton"
                visible: page.offer ? page.offer.canTryOn : false
                label: qsTrId("store_try_outfit")
                onClicked: page.controller.tryOutfitForCurrentOffer()
            }
            Text {
                objectName: "offerDescription"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                color: OrvanStyle.bodyTextColor
                linkColor: OrvanStyle.linkColor
                font.pixelSize: 12
                text: {
                    if (!page.offer)
                        return ""
                    var description = page.offer.description
                    if (!page.offer.canBeBought)
                        return (page.offer.needsUserConfiguration ? qsTrId("store_offer_disabled_with_configure_description")
                                                                   : qsTrId("store_offer_disabled_description")).arg(description)
                    if (page.offer.oneOrMoreQuantitiesDisabled)
                        return (page.offer.needsUserConfiguration ? qsTrId("store_offer_parts_disabled_with_configure_description")
                                                                   : qsTrId("store_offer_parts_disabled_description")).arg(description)
                    return description
                }
                onLinkActivated: if (page.controller) page.controller.openDescriptionLink(link)
            }
            Text {
                visible: page.offer ? page.offer.products.length > 1 : false
                text: qsTrId("store_offer_bundle_contents")
                textFormat: Text.PlainText
                color: OrvanStyle.accentColor
            }
            Repeater {
                model: page.offer && page.offer.products.length > 1 ? page.offer.products : []
                delegate: Row {
                    spacing: 6
                    StoreOfferVisualisation {
                        visualisation: modelData.visualisation
                        imageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
                    }
                    Text { text: modelData.name; textFormat: Text.PlainText; color: OrvanStyle.bodyTextColor; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
}
