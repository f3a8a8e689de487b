import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The market dialog of TMarketController: categories and object types on the
// left; the offers, the details, the own offers or the history on the right;
// offer creation below; the balances and the get-coins button at the bottom.
OrvanDialogFrame {
    id: dialog
    objectName: "marketDialog"

    property QtObject controller: null
    property var buyOffersModel: []
    property var sellOffersModel: []
    property var historicBuyOffersModel: []
    property var historicSellOffersModel: []
    property var ownBuyOffersModel: []
    property var ownSellOffersModel: []
    property string itemDetailsModel: ""
    property string itemStatisticsModel: ""
    property int maximumOfferCreationAmount: 0
    property bool canCreateNewOffer: true
    property int tradePacketSize: 1
    property int selectedAppearanceTypeID: 0
    property string pageState: "OFFERS"

    function setIndexForItemView(row) { categoryView.selectRow(row) }
    function setPage(page) {
        pageState = page
        if (!controller)
            return
        if (page === "OFFERS")
            controller.onMarketRefreshOffers()
        else if (page === "MYOFFERS")
            controller.onMarketOwnOffersOpened()
        else if (page === "OFFERHISTORY")
            controller.onMarketHistoryOpened()
    }
    function closeOrBack() {
        if (pageState !== "OFFERS")
            setPage("OFFERS")
        else if (controller)
            controller.onCloseButtonPressed()
    }
    // The offer form: the amount slider's packets and the summary.
    readonly property int creationStep: Math.max(1, tradePacketSize)
    readonly property int creationMaximum: Math.floor(maximumOfferCreationAmount / creationStep) * creationStep
    readonly property int creationMinimum: maximumOfferCreationAmount === 0 ? 0 : creationStep
    property int creationAmount: 0
    property string offerType: "sell"
    readonly property real piecePrice: priceField.text === "" ? 0 : Number(priceField.text)
    function askMaximum() {
        if (controller)
            controller.onMarketOfferMaximumAmountRequest(offerType, piecePrice)
    }

    // One line of the offer summary: its label and a value of fixed width.
    component SummaryLine: Row {
        property alias label: labelText.text
        property alias value: valueText.text
        spacing: 3
        Text { id: labelText; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
        Text { id: valueText; width: 70; elide: Text.ElideRight; textFormat: Text.PlainText; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
    }

    width: 750
    // The offers and the details take the room beside the categories.
    readonly property real offerPageWidth: contentWidth - categoryView.width - pageRow.spacing
    caption: pageState === "MYOFFERS" ? qsTrId("market_my_offers")
                                      : (pageState === "OFFERHISTORY" ? qsTrId("market_offer_history") : qsTrId("market"))
    returnAccepts: false
    onRejected: closeOrBack()
    onSellOffersModelChanged: askMaximum()
    onBuyOffersModelChanged: askMaximum()
    // Computed from the raw values: a handler may run before the bindings
    // above follow the change.
    function clampCreationAmount(amount) {
        const step = Math.max(1, tradePacketSize)
        const maximum = Math.floor(maximumOfferCreationAmount / step) * step
        const minimum = maximumOfferCreationAmount === 0 ? 0 : step
        return Math.min(Math.max(amount, minimum), maximum)
    }
    onSelectedAppearanceTypeIDChanged: {
        askMaximum()
        creationAmount = selectedAppearanceTypeID === 0 ? 0 : clampCreationAmount(0)
    }
    onMaximumOfferCreationAmountChanged: creationAmount = clampCreationAmount(creationAmount)

    onControllerChanged: {
        if (!controller)
            return
        categoryView.categorySelected.connect(controller.onMarketCategorySelected)
        categoryView.filterSelected.connect(controller.onMarketFilterSelected)
        categoryView.itemSelected.connect(controller.onMarketCategoryItemSelected)
        categoryView.classificationFilterWasSelected.connect(controller.onClassificationFilterWasSelected)
        categoryView.tierFilterWasSelected.connect(controller.onTierFilterWasSelected)
        controller.itemListSelectionRequest.connect(categoryView.selectRow)
    }
    Connections {
        target: dialog.controller
        function onDisconnectFromControllerRequest() {
            const c = dialog.controller
            categoryView.categorySelected.disconnect(c.onMarketCategorySelected)
            categoryView.filterSelected.disconnect(c.onMarketFilterSelected)
            categoryView.itemSelected.disconnect(c.onMarketCategoryItemSelected)
            categoryView.classificationFilterWasSelected.disconnect(c.onClassificationFilterWasSelected)
            categoryView.tierFilterWasSelected.disconnect(c.onTierFilterWasSelected)
            c.itemListSelectionRequest.disconnect(categoryView.selectRow)
        }
    }

    Row {
        id: pageRow
        spacing: 10
        MarketCategorySelection {
            id: categoryView
            objectName: "marketCategorySelection"
            controller: dialog.controller
            visible: dialog.pageState === "OFFERS" || dialog.pageState === "DETAILS"
        }
        Column {
            spacing: 6
            Row {
                spacing: 4
                NoticeButton { objectName: "offersButton"; visible: dialog.pageState === "OFFERS" || dialog.pageState === "DETAILS"; label: qsTrId("market_offers_button"); height: 20; onClicked: dialog.setPage("OFFERS") }
                NoticeButton { objectName: "detailsButton"; visible: dialog.pageState === "OFFERS" || dialog.pageState === "DETAILS"; label: qsTrId("details"); height: 20; onClicked: dialog.pageState = "DETAILS" }
                NoticeButton { objectName: "myOffersButton"; label: dialog.pageState === "OFFERS" || dialog.pageState === "DETAILS" ? qsTrId("market_my_offers") : qsTrId("market_current_offers_button"); height: 20; onClicked: dialog.setPage("MYOFFERS") }
                NoticeButton { objectName: "historyButton"; visible: dialog.pageState === "MYOFFERS" || dialog.pageState === "OFFERHISTORY"; label: qsTrId("market_offer_history"); height: 20; onClicked: dialog.setPage("OFFERHISTORY") }
                // The store's icon before the label says where it leads.
                NoticeButton {
                    objectName: "storeShortcut"
                    opacity: dialog.controller && dialog.controller.showStoreDeeplink ? 1 : 0
                    enabled: opacity > 0
                    label: qsTrId("market_open_store").arg(dialog.controller ? dialog.controller.selectedCategoryName : "")
                    width: naturalWidth + 20
                    height: 20
                    onClicked: dialog.controller.onStoreDeeplinkClicked()
                    Image {
                        objectName: "storeShortcutIcon"
                        anchors.left: parent.left
                        anchors.leftMargin: 3
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/images/icon-orvanstore.png"
                    }
                }
            }
            MarketOffersView {
                objectName: "marketOffersView"
                width: dialog.offerPageWidth
                visible: dialog.pageState === "OFFERS"
                controller: dialog.controller
                sellOffers: dialog.sellOffersModel
                buyOffers: dialog.buyOffersModel
                tradePacketSize: dialog.tradePacketSize
            }
            MarketDetailsView {
                width: dialog.offerPageWidth
                visible: dialog.pageState === "DETAILS"
                details: dialog.itemDetailsModel
                statistics: dialog.itemStatisticsModel
            }
            MarketOwnOffers {
                visible: dialog.pageState === "MYOFFERS"
                controller: dialog.controller
                sellOffers: dialog.ownSellOffersModel
                buyOffers: dialog.ownBuyOffersModel
            }
            MarketHistoryView {
                visible: dialog.pageState === "OFFERHISTORY"
                controller: dialog.controller
                sellOffers: dialog.historicSellOffersModel
                buyOffers: dialog.historicBuyOffersModel
            }
            // Offer creation.
            Column {
                visible: dialog.pageState === "OFFERS" || dialog.pageState === "DETAILS"
                spacing: 3
                Text { text: qsTrId("market_create_offer"); color: OrvanStyle.textColor; font.pixelSize: 12; font.bold: true }
                Row {
                    spacing: 5
                    NoticeCheckBox {
                        objectName: "sellRadio"
                        label: qsTrId("market_sell_button")
                        checked: dialog.offerType === "sell"
                        onToggled: { dialog.offerType = "sell"; priceField.text = ""; dialog.creationAmount = 0; dialog.askMaximum() }
                    }
                    NoticeCheckBox {
                        objectName: "buyRadio"
                        label: qsTrId("buy")
                        checked: dialog.offerType === "buy"
                        onToggled: { dialog.offerType = "buy"; priceField.text = ""; dialog.creationAmount = 0; dialog.askMaximum() }
                    }
                    Text { text: qsTrId("market_piece_price"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                    OrvanTextField {
                        id: priceField
                        objectName: "piecePriceField"
                        width: 90; height: 20
                        font.pixelSize: 11
                        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,12}/ }
                        onTextChanged: dialog.askMaximum()
                    }
                    Rectangle {
                        objectName: "creationSlider"
                        property int from: dialog.creationMinimum
                        property int to: dialog.creationMaximum
                        property int stepSize: dialog.creationStep
                        property int value: dialog.creationAmount
                        width: 80; height: 14
                        color: OrvanStyle.fieldBackgroundColor
                        border.color: OrvanStyle.borderColor
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (dialog.creationMaximum <= 0)
                                    return
                                const steps = Math.round(mouse.x / width * (dialog.creationMaximum / dialog.creationStep))
                                dialog.creationAmount = Math.max(dialog.creationMinimum,
                                                                 Math.min(dialog.creationMaximum, steps * dialog.creationStep))
                            }
                        }
                    }
                    Text { objectName: "creationAmount"; width: 36; text: dialog.creationAmount; color: OrvanStyle.textColor; font.pixelSize: 11; elide: Text.ElideRight }
                    NoticeCheckBox { id: anonymousBox; objectName: "anonymousBox"; label: qsTrId("market_anonymous_offer") }
                }
                // The amounts have fixed widths: they grow with the amount,
                // and the create button must not move under the mouse.
                Row {
                    spacing: 8
                    SummaryLine {
                        objectName: "creationPriceSummary"
                        label: dialog.offerType === "sell" ? qsTrId("market_label_gross_profit") : qsTrId("market_label_price")
                        value: dialog.controller ? dialog.controller.getPriceOrProfitMultistring(dialog.creationAmount, dialog.piecePrice) : ""
                    }
                    SummaryLine {
                        objectName: "creationFeeSummary"
                        label: qsTrId("market_label_fee")
                        value: dialog.controller ? dialog.controller.getMarketFeeMultistring(dialog.creationAmount, dialog.piecePrice) : ""
                    }
                    SummaryLine {
                        objectName: "creationTotalSummary"
                        label: dialog.offerType === "sell" ? qsTrId("market_label_total_profit") : qsTrId("market_label_total_price")
                        value: dialog.controller ? dialog.controller.getTotalPriceOrProfitMultistring(dialog.offerType, dialog.creationAmount, dialog.piecePrice) : ""
                    }
                    NoticeButton {
                        objectName: "createOfferButton"
                        height: 20
                        label: qsTrId("market_create_offer_button")
                        enabled: dialog.creationAmount > 0 && dialog.piecePrice > 0 && dialog.canCreateNewOffer
                        onClicked: {
                            dialog.controller.onMarketOfferCreate(dialog.offerType, dialog.creationAmount, dialog.piecePrice,
                                                                  anonymousBox.checked)
                            priceField.text = ""
                            dialog.creationAmount = 0
                            dialog.askMaximum()
                        }
                    }
                }
            }
        }
    }
    Row {
        spacing: 6
        OrvanCurrentBalanceView { objectName: "goldBalance"; balanceType: "GoldCoin"; width: 110 }
        OrvanCurrentBalanceView { objectName: "coinBalance"; balanceType: "OrvanCoinTransferable"; width: 110 }
        OrvanGetCoinsButton { onClicked: if (dialog.controller) dialog.controller.onGetCoinsButtonClicked() }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "closeButton"
            label: dialog.pageState === "OFFERS" ? qsTrId("close") : qsTrId("market")
            onClicked: dialog.closeOrBack()
        }
    ]
}
