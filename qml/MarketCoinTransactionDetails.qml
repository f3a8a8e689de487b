import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The details of one coin transaction of the store's history: a single
// trade of coins for gold, or a market offer of coins sold in parts with its
// child transactions. Waits for the details after every opening.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property string coinIcon: "qrc:/images/icon-orvancointransferable.png"
    readonly property string goldIcon: "qrc:/images/icon-goldcoin.png"

    width: 600
    caption: qsTrId("transaction_details_dialog_caption")
    separatorAboveButtons: true
    returnAccepts: false

    onRejected: if (controller) controller.requestClose()

    component Label: Text {
        color: OrvanStyle.accentColor
        font.pixelSize: 12
    }
    component Value: Text {
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 12
    }

    Loader {
        id: content
        objectName: "detailsLoader"
        width: parent.width
        sourceComponent: !dialog.controller || !dialog.controller.transactionLoaded ? waiting
                         : dialog.controller.transactionType === 1 ? multi : single
    }

    Component {
        id: waiting
        Column {
            objectName: "waiting"
            spacing: 6
            Rectangle { width: dialog.contentWidth; height: 1; color: OrvanStyle.borderColor }
            Text {
                objectName: "waitingHeadline"
                width: dialog.contentWidth
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("data_loading_wait")
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
            Rectangle { width: dialog.contentWidth; height: 1; color: OrvanStyle.borderColor }
            Image {
                objectName: "loadingImage"
                x: (dialog.contentWidth - width) / 2
                source: "qrc:/images/dynamic/dynamic-image-loading.png"
            }
        }
    }

    Component {
        id: single
        Grid {
            objectName: "single"
            columns: 2
            columnSpacing: 12
            rowSpacing: 4
            readonly property var c: dialog.controller
            Label { text: qsTrId("transaction_details_date") }
            Value { text: c ? c.singleTransactionDate : "" }
            Label { text: qsTrId("transaction_details_description") }
            Value { text: c ? c.singleTransactionDescription : "" }
            Label { text: qsTrId("transaction_details_character") }
            Value { text: c ? c.singleTransactionCharacterName : "" }
            Label {
                objectName: "coinLabel"
                text: c && c.singleTransactionGoldBalanceChange < 0 ? qsTrId("transaction_details_coins_purchased")
                                                               : qsTrId("transaction_details_coins_sold")
            }
            OrvanBalanceTextWithIcon { value: c ? c.singleTransactionCoinBalanceChange : 0; iconSource: dialog.coinIcon }
            Label { text: qsTrId("transaction_details_piece_price") }
            OrvanBalanceTextWithIcon { value: c ? c.singleTransactionPiecePrice : 0; iconSource: dialog.goldIcon }
            Label {
                objectName: "goldLabel"
                text: c && c.singleTransactionGoldBalanceChange > 0 ? qsTrId("transaction_details_gold_balance_positive")
                                                               : qsTrId("transaction_details_gold_balance_negative")
            }
            OrvanBalanceTextWithIcon { value: c ? c.singleTransactionGoldBalanceChange : 0; iconSource: dialog.goldIcon }
        }
    }

    Component {
        id: multi
        Column {
            objectName: "multi"
            spacing: 6
            readonly property var c: dialog.controller
            Grid {
                columns: 2
                columnSpacing: 12
                rowSpacing: 4
                Label { text: qsTrId("transaction_details_character") }
                Value { text: c ? c.multiTransactionCharacterName : "" }
                Label { text: qsTrId("transaction_details_total_offer") }
                OrvanBalanceTextWithIcon { value: c ? c.multiTransactionTotalCoins : 0; iconSource: dialog.coinIcon }
                Label { text: qsTrId("transaction_details_piece_price") }
                OrvanBalanceTextWithIcon { value: c ? c.multiTransactionPiecePrice : 0; iconSource: dialog.goldIcon }
                Label { text: qsTrId("transaction_details_received_gold") }
                OrvanBalanceTextWithIcon { value: c ? c.multiTransactionReceivedGold : 0; iconSource: dialog.goldIcon }
                Label { text: qsTrId("transaction_details_sold_coins") }
                OrvanBalanceTextWithIcon { value: c ? c.multiTransactionSoldCoins : 0; iconSource: dialog.coinIcon }
                Label { text: qsTrId("transaction_details_coins_remaining_market") }
                OrvanBalanceTextWithIcon { value: c ? c.multiTransactionCoinsReainingInMarket : 0; iconSource: dialog.coinIcon }
            }
            Text {
                text: qsTrId("transaction_details_history_headline")
                color: OrvanStyle.textColor
                font.pixelSize: 13
            }
            Row {
                Label { width: 150; text: qsTrId("date_column_header") }
                Label { width: 560 - 150 - 90; text: qsTrId("transaction_details_description_column") }
                Label { width: 90; text: qsTrId("transaction_details_balance_column") }
            }
            ListView {
                objectName: "childTransactions"
                width: 560
                height: 150
                clip: true
                model: c ? c.multiTransactionChildTransactionList : []
                delegate: Row {
                    height: 18
                    Value { width: 150; text: modelData.dateString }
                    Value { width: 560 - 150 - 90; text: modelData.description; elide: Text.ElideRight }
                    Row {
                        width: 90
                        spacing: 3
                        Value {
                            // The shortest form that fits, sign kept.
                            text: TextHelper.formatNumberWithThousandShortcutsAsMultiString(modelData.balanceChange)
                        }
                        Image {
                            objectName: "currencyIcon"
                            width: 12
                            height: 12
                            source: modelData.currency === 1 ? dialog.goldIcon : dialog.coinIcon
                        }
                    }
                }
            }
        }
    }

    dialogButtons: NoticeButton {
        objectName: "closeButton"
        label: qsTrId("close")
        onClicked: if (dialog.controller) dialog.controller.requestClose()
    }
}
