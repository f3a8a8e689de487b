import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The coin transaction history, one page at a time.
Item {
    id: page

    property QtObject controller: null
    property Item parentFocusItem: null
    readonly property QtObject history: controller ? controller.transactionPage : null
    property bool waitingForPage: false

    onHistoryChanged: waitingForPage = false

    Row {
        id: header
        spacing: 0
        Text { width: 150; text: qsTrId("date_column_header"); color: OrvanStyle.accentColor }
        Text { width: 90; text: qsTrId("store_history_caption_balance"); color: OrvanStyle.accentColor }
        Text { width: page.width - 300; text: qsTrId("store_history_caption_description"); color: OrvanStyle.accentColor }
    }

    ListView {
        id: rows
        objectName: "historyList"
        anchors.top: header.bottom
        anchors.bottom: pages.top
        width: page.width
        clip: true
        model: page.history ? page.history.transactionEntries : []
        delegate: Row {
            height: 20
            Text { width: 150; text: modelData.dateString; textFormat: Text.PlainText; color: OrvanStyle.bodyTextColor }
            Row {
                objectName: "balanceCell"
                width: 90
                spacing: 3
                Text {
                    objectName: "changeText"
                    text: modelData.changeText
                    textFormat: Text.PlainText
                    color: modelData.transactionType === THistoryEntry.TRANSACTION_TYPE_NEGATIVE ? OrvanStyle.warningTextColor
                         : modelData.transactionType === THistoryEntry.TRANSACTION_TYPE_POSITIVE ? "#60e060" : OrvanStyle.accentColor
                }
                // Which coins changed; a gift, a refund or no change names none.
                Image {
                    objectName: "currencyIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.transactionType !== THistoryEntry.TRANSACTION_TYPE_GIFT_OR_REFUND
                             && modelData.changeValue !== 0
                    source: modelData.currencyType === TOffer.TRUSTED_ORVAN_COINS ? "qrc:/images/icon-orvancointransferable.png"
                          : modelData.currencyType === TOffer.TOURNAMENT_COINS ? "qrc:/images/icon-tournamentcoin.png"
                                                                              : "qrc:/images/icon-orvancoin.png"
                }
            }
            // Escaped by the entry; shown as markup so the escapes read as text.
            Text { width: page.width - 300; text: modelData.description; textFormat: Text.StyledText; elide: Text.ElideRight; color: OrvanStyle.bodyTextColor }
            NoticeButton {
                objectName: "detailsButton"
                width: 50
                visible: modelData.detailsAvailable
                label: qsTrId("details")
                onClicked: page.controller.requestTransactionDetailsAndShowPage(modelData.transactionID)
            }
        }
    }

    Image {
        objectName: "historyLoadingImage"
        anchors.centerIn: rows
        visible: page.controller ? page.controller.transactionHistoryLoading : false
        source: "qrc:/images/dynamic/dynamic-image-loading.png"
    }

    Row {
        id: pages
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        NoticeButton {
            objectName: "previousPage"
            visible: page.history ? page.history.canLoadPreviousPage : false
            enabled: !page.waitingForPage
            label: qsTrId("previous_page")
            onClicked: { page.waitingForPage = true; page.controller.previousTransactionPage() }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: page.history ? qsTrId("page_current_and_max").arg(page.history.currentPage + 1).arg(page.history.numberOfPages) : ""
            color: OrvanStyle.bodyTextColor
        }
        NoticeButton {
            objectName: "nextPage"
            visible: page.history ? page.history.canLoadNextPage : false
            enabled: !page.waitingForPage
            label: qsTrId("next_page")
            onClicked: { page.waitingForPage = true; page.controller.nextTransactionPage() }
        }
    }
}
