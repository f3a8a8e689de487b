import QtQuick 2.15
import "qrc:/qmlcomponents"

// The finished offers: sell and buy tables with the status of each. The own
// offers view uses it without the status column and with a cancel button
// beside each header.
Column {
    id: view

    property QtObject controller: null
    property var sellOffers: []
    property var buyOffers: []
    property bool ownOffers: false

    spacing: 6

    component HistoryTable: Column {
        id: table
        property string header: ""
        property var rows: []
        property int selected: -1
        // The name takes the width the other columns leave.
        readonly property int nameWidth: historyList.width - 60 - 85 - 85 - 140 - 4 * 4 - (view.ownOffers ? 0 : 90 + 4)
        onRowsChanged: selected = -1
        spacing: 2
        Row {
            spacing: 8
            Text {
                text: table.header.arg(table.rows.length)
                color: OrvanStyle.textColor
                font.pixelSize: 12
                font.bold: true
            }
            NoticeButton {
                objectName: "cancelOfferButton"
                visible: view.ownOffers
                height: 18
                label: qsTrId("market_cancel_offer_button")
                enabled: table.selected >= 0 && table.selected < table.rows.length
                onClicked: view.controller.onMarketOfferCancel(table.rows[table.selected].terminationTimestamp,
                                                               table.rows[table.selected].terminationTimestampUniqueIdentifier)
            }
        }
        Row {
            objectName: "historyHeaders"
            spacing: 4
            Text { width: table.nameWidth; text: qsTrId("market_item_name_header"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
            Text { width: 60; text: qsTrId("market_amount_header"); horizontalAlignment: Text.AlignRight; color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
            Text { width: 85; text: qsTrId("market_piece_price_header"); horizontalAlignment: Text.AlignRight; color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
            Text { width: 85; text: qsTrId("market_total_price_header"); horizontalAlignment: Text.AlignRight; color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
            Text { width: 140; leftPadding: 8; text: view.ownOffers ? qsTrId("market_ends_at_header") : qsTrId("market_ended_at_header"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
            Text { visible: !view.ownOffers; width: 90; text: qsTrId("status"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11; font.bold: true; elide: Text.ElideRight }
        }
        ListView {
            id: historyList
            width: 700; height: 150
            clip: true
            model: table.rows
            delegate: Row {
                spacing: 4
                readonly property color textColour: index === table.selected ? OrvanStyle.accentColor : OrvanStyle.textColor
                Text { objectName: "historyName"; width: table.nameWidth; text: modelData.itemNameWithTier; textFormat: Text.PlainText; color: parent.textColour; font.pixelSize: 11; elide: Text.ElideRight }
                // Eliding picks the longest of the numbers' length variants that fits.
                Text { objectName: "historyAmount"; width: 60; text: modelData.amountText; horizontalAlignment: Text.AlignRight; color: parent.textColour; font.pixelSize: 11; elide: Text.ElideRight }
                Text { objectName: "historyPiecePrice"; width: 85; text: modelData.piecePriceText; horizontalAlignment: Text.AlignRight; color: parent.textColour; font.pixelSize: 11; elide: Text.ElideRight }
                Text { objectName: "historyTotalPrice"; width: 85; text: modelData.totalPriceText; horizontalAlignment: Text.AlignRight; color: parent.textColour; font.pixelSize: 11; elide: Text.ElideRight }
                Text { width: 140; leftPadding: 8; text: modelData.endsAtTime; color: parent.textColour; font.pixelSize: 11 }
                Text { visible: !view.ownOffers; width: 90; text: modelData.auctionStatus; color: parent.textColour; font.pixelSize: 11 }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: table.selected = historyList.indexAt(mouse.x, mouse.y)
            }
        }
    }

    HistoryTable {
        objectName: "historySellTable"
        header: qsTrId("market_sell_offers")
        rows: view.sellOffers
    }
    HistoryTable {
        objectName: "historyBuyTable"
        header: qsTrId("market_buy_offers")
        rows: view.buyOffers
    }
}
