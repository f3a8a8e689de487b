import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The sell and buy offers of the chosen object type, each with its accept
// bar: amount in packets of "tradePacketSize" up to what the player can
// accept, and the total. The tables fill the view's width, which the market
// gives it.
Column {
    id: view

    property QtObject controller: null
    property var sellOffers: []
    property var buyOffers: []
    property int tradePacketSize: 1
    // The end time's column takes what the others leave: the date with
    // its seconds fits beside a name of 110.
    readonly property int nameWidth: 110
    readonly property real endsAtWidth: width - nameWidth - 60 - 85 - 85 - 4 * 4

    spacing: 4

    component OfferTable: Column {
        id: table
        property string header: ""
        property var rows: []
        property int selected: -1
        readonly property QtObject selectedOffer: selected >= 0 && selected < rows.length ? rows[selected] : null
        readonly property int step: Math.max(1, view.tradePacketSize)
        readonly property int maximum: selectedOffer ? Math.floor(selectedOffer.maximumAcceptAmount / step) * step : 0
        property int amount: 0
        // Read from the rows themselves: a handler may run before the
        // bindings above follow the change.
        function resetAmount() {
            const offer = selected >= 0 && selected < rows.length ? rows[selected] : null
            amount = offer && Math.floor(offer.maximumAcceptAmount / step) * step > 0 ? step : 0
        }
        onRowsChanged: { selected = -1; amount = 0 }
        onSelectedChanged: resetAmount()
        spacing: 2

        Row {
            spacing: 6
            Text { text: table.header; color: OrvanStyle.textColor; font.pixelSize: 12; font.bold: true }
            Text { text: qsTrId("market_label_amount"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            Text {
                objectName: "acceptAmount"
                text: TextHelper.formatNumberWithThousandSeparators(table.amount)
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            Rectangle {
                objectName: "acceptSlider"
                property int from: table.maximum > 0 ? table.step : 0
                property int to: table.maximum
                property int stepSize: table.step
                width: 120; height: 14
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (table.maximum <= 0)
                            return
                        const steps = Math.round(mouse.x / width * (table.maximum / table.step))
                        table.amount = Math.max(table.step, Math.min(table.maximum, steps * table.step))
                    }
                }
            }
            Text { text: qsTrId("market_label_total"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            Text {
                text: table.selectedOffer ? table.selectedOffer.formatTotalValue(table.amount) : ""
                color: OrvanStyle.textColor
                font.pixelSize: 11
                elide: Text.ElideRight
                width: 80
            }
            NoticeButton {
                objectName: "acceptButton"
                label: qsTrId("accept")
                height: 18
                enabled: table.amount > 0
                onClicked: {
                    view.controller.onMarketOfferAccept(table.selectedOffer.terminationTimestamp,
                                                        table.selectedOffer.terminationTimestampUniqueIdentifier,
                                                        table.amount)
                    table.selected = -1
                }
            }
        }
        Row {
            objectName: "offerHeaders"
            spacing: 4
            Text { width: view.nameWidth; text: qsTrId("name"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
            Text { width: 60; text: qsTrId("market_amount_header"); horizontalAlignment: Text.AlignRight; color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
            Text { width: 85; text: qsTrId("market_piece_price_header"); horizontalAlignment: Text.AlignRight; color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
            Text { width: 85; text: qsTrId("market_total_price_header"); horizontalAlignment: Text.AlignRight; color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
            Text { width: view.endsAtWidth; leftPadding: 8; text: qsTrId("market_ends_at_header"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
        }
        ListView {
            id: offerList
            width: view.width
            height: 90
            clip: true
            model: table.rows
            delegate: Row {
                readonly property bool isSelected: index === table.selected
                readonly property color textColour: modelData.isDubious ? (isSelected ? "#B01111" : "#C87D7D")
                                                    : (isSelected ? OrvanStyle.accentColor
                                                                  : (modelData.maximumAcceptAmount > 0
                                                                     ? OrvanStyle.textColor : "#808080"))
                objectName: "offerRow"
                spacing: 4
                Text { width: view.nameWidth; text: modelData.bidder; textFormat: Text.PlainText; color: parent.textColour; font.pixelSize: 11; elide: Text.ElideRight }
                Text { width: 60; text: modelData.amountText; horizontalAlignment: Text.AlignRight; color: parent.textColour; font.pixelSize: 11; elide: Text.ElideRight }
                Text { width: 85; text: modelData.piecePriceText; horizontalAlignment: Text.AlignRight; color: parent.textColour; font.pixelSize: 11; elide: Text.ElideRight }
                Text { width: 85; text: modelData.totalPriceText; horizontalAlignment: Text.AlignRight; color: parent.textColour; font.pixelSize: 11; elide: Text.ElideRight }
                // Set off from the right-aligned total before it.
                Text { width: view.endsAtWidth; leftPadding: 8; text: modelData.endsAtTime; color: parent.textColour; font.pixelSize: 11; elide: Text.ElideRight }
                MouseArea { width: 1; height: 1 }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: table.selected = offerList.indexAt(mouse.x, mouse.y)
            }
        }
    }

    OfferTable {
        objectName: "sellOffersTable"
        header: qsTrId("market_sell_offers_nocount")
        rows: view.sellOffers
    }
    OfferTable {
        objectName: "buyOffersTable"
        header: qsTrId("market_buy_offers_nocount")
        rows: view.buyOffers
    }
}
