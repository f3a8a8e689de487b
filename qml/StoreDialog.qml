import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The store: categories and the search on the left, the home page, an offer
// page or the history on the right, the balance and the buttons below.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property string selectedName: controller ? controller.selectedCategoryName : ""
    readonly property string searchName: qsTrId("store_search_result_catergory_name")
    property string shownPage: ""

    // A footer button's hover text. It shows only after the window has
    // reported the pointer over the button: when the store comes back from
    // under a dialog that a key closed, the button under the resting pointer
    // counts as hovered without the window knowing, so the pointer's leaving
    // would never reach it and the text would stay for as long as the store
    // is open. Its button is raised while it shows, so the text lies over
    // the neighbouring buttons instead of under them.
    component FooterToolTip: ToolTipArea {
        property string hoverText: ""
        property bool pointerSeen: false
        readonly property bool shown: containsMouse && pointerSeen
        acceptedButtons: Qt.NoButton
        text: pointerSeen ? hoverText : ""
        // The window's hover events move the mouse position; being marked
        // hovered when shown again does not.
        onMouseXChanged: pointerSeen = true
        onMouseYChanged: pointerSeen = true
        onExited: pointerSeen = false
        onVisibleChanged: pointerSeen = false
    }

    function search() {
        if (!controller || searchField.text.length < 3)
            return
        controller.requestSearch(searchField.text)
        searchField.text = ""
    }

    width: 780
    caption: qsTrId("store_caption")
    returnAccepts: false
    onRejected: if (controller) controller.requestClose()

    onSelectedNameChanged: {
        if (selectedName === "Home")
            shownPage = "qrc:/qml/StoreMainPage.qml"
        else if (selectedName !== "")
            shownPage = "qrc:/qml/StoreOfferPage.qml"
    }
    Component.onCompleted: shownPage = selectedName === "" ? "qrc:/qml/StoreTransactionHistoryPage.qml"
                                     : selectedName === "Home" ? "qrc:/qml/StoreMainPage.qml" : "qrc:/qml/StoreOfferPage.qml"

    Row {
        spacing: 8
        height: 450

        Rectangle {
            width: 180
            height: parent.height
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            Flickable {
                anchors.fill: parent
                anchors.margins: 2
                // The categories end above the search row, whatever its
                // field's height.
                anchors.bottomMargin: searchRow.height + 2 * searchRow.anchors.bottomMargin
                clip: true
                contentHeight: categories.height
                Column {
                    id: categories
                    objectName: "categoryColumn"
                    Repeater {
                        model: dialog.controller ? dialog.controller.categoryList : []
                        delegate: StoreCategoryWithSubcategory { category: modelData; controller: dialog.controller }
                    }
                    StoreCategoryWithSubcategory {
                        visible: dialog.selectedName === dialog.searchName
                        category: dialog.controller ? dialog.controller.searchResultCategory : null
                        controller: dialog.controller
                    }
                }
            }
            Row {
                id: searchRow
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                x: 2
                spacing: 2
                OrvanTextField {
                    id: searchField
                    objectName: "searchField"
                    width: 130
                    maximumLength: 255
                    placeholderText: qsTrId("type_to_search_placeholder")
                    // Readable on the field's light face, as the market's search.
                    placeholderTextColor: "#595959"
                    Keys.onReturnPressed: dialog.search()
                    Keys.onEnterPressed: dialog.search()
                }
                NoticeButton {
                    objectName: "searchButton"
                    width: 40
                    label: "\u2315"
                    enabled: searchField.text.length >= 3
                    opacity: enabled ? 1.0 : 0.5
                    onClicked: dialog.search()
                }
            }
        }

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            width: 780 - 180 - 8 - 2 * dialog.margin
            height: parent.height
            source: dialog.shownPage
            onLoaded: {
                item.width = width
                item.height = height
                item.controller = Qt.binding(function () { return dialog.controller })
                if (item.hasOwnProperty("parentFocusItem"))
                    item.parentFocusItem = searchField
            }
        }
    }

    dialogButtons: [
        OrvanCurrentBalanceView { balanceType: "OrvanCoinLong" },
        OrvanGetCoinsButton { onClicked: if (dialog.controller) dialog.controller.openGetCoinsUrl() },
        NoticeButton {
            objectName: "transferButton"
            label: qsTrId("store_transfer_coins")
            z: transferTip.shown ? 1 : 0
            onClicked: if (dialog.controller) dialog.controller.requestTransferCredits()
            FooterToolTip { id: transferTip; hoverText: qsTrId("store_transfer_coins_tooltip") }
        },
        NoticeButton {
            objectName: "tradeCharacterButton"
            label: qsTrId("store_trade_character")
            z: tradeCharacterTip.shown ? 1 : 0
            onClicked: if (dialog.controller) dialog.controller.requestTradeCharacter()
            FooterToolTip { id: tradeCharacterTip; hoverText: qsTrId("store_trade_character_tooltip") }
        },
        NoticeButton {
            objectName: "historyButton"
            label: qsTrId("history")
            enabled: dialog.controller ? !dialog.controller.transactionHistoryLoading : false
            onClicked: {
                dialog.shownPage = "qrc:/qml/StoreTransactionHistoryPage.qml"
                dialog.controller.openTransactionHistory()
            }
        },
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    ]
}
