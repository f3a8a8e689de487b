import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The trade with a non-player character (TNPCTradeController): the
// currency, buy or sell, the trader's goods, an optional name filter, the
// amount, the price and the balance, and "ok".
OrvanSidebarWidget {
    id: widget
    objectName: "npcTradeWidget"

    readonly property QtObject ctrl: widgetController
    readonly property var goods: ctrl ? ctrl.traderInventoryModel : null
    property int currentMaximum: 0
    property string currentName: ""
    property real savedContentY: -1

    function findCurrentRow() {
        list.currentIndex = -1
        currentMaximum = 0
        currentName = ""
        if (!ctrl || !goods)
            return
        for (let row = 0; row < goods.rowCount(); ++row) {
            const index = goods.index(row, 0)
            if (goods.data(index, goods.appearanceIDEnumValue) === ctrl.selectedTypeId
                    && goods.data(index, goods.liquidTypeEnumValue) === ctrl.selectedLiquidType) {
                list.currentIndex = row
                currentMaximum = goods.data(index, goods.appearanceIDEnumValue + 4)
                currentName = goods.data(index, goods.appearanceIDEnumValue + 5)
                break
            }
        }
        slider.setAmount(ctrl.amountPreselected)
        if (savedContentY >= 0) {
            list.contentY = savedContentY
            savedContentY = -1
        }
    }

    caption: qsTrId("npc_trade_caption")
    picSource: "/images/skin/classic/icon-trade.png"
    minContentHeight: 150 + (ctrl && ctrl.showNameFilter ? 22 : 0)
    initialContentHeight: 211

    customButtonContainerData: [
        SidebarWidgetHeaderButton {
            objectName: "configureButton"
            glyph: "\u2261"
            tooltip: qsTrId("npc_trade_configure_tooltip")
            onClicked: if (widget.ctrl) widget.ctrl.contextMenuForObject(0, 0)
        }
    ]

    Timer {
        id: selectionTimer
        interval: 0
        onTriggered: widget.findCurrentRow()
    }
    Connections {
        target: widget.ctrl
        function onSelectedTypeIdChanged() { selectionTimer.restart() }
        function onSelectedLiquidTypeChanged() { selectionTimer.restart() }
        function onRequestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate() { widget.savedContentY = list.contentY }
        function onRequestPositionViewAtBeginning() { list.positionViewAtBeginning() }
        function onAmountPreselectedChanged() { slider.setAmount(widget.ctrl.amountPreselected) }
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("npc_trade_lenshelp_caption")
        content: qsTrId("npc_trade_lenshelp")
    }

    Column {
        anchors.fill: parent
        spacing: 3

        // Compact controls: the widget's first height shows every row, the
        // list taking what the others leave; the buttons as wide as their
        // texts, so the row fits the sidebar's width.
        Row {
            id: headerRow
            spacing: 4
            Column {
                Text { text: qsTrId("npc_trade_currency"); color: OrvanStyle.widgetTextColor; font.pixelSize: 10 }
                Text {
                    objectName: "currencyName"
                    text: widget.ctrl ? widget.ctrl.currencyName : ""
                    textFormat: Text.PlainText
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
            }
            SingleObjecAppearanceInstanceRenderer {
                objectName: "currencyImage"
                visible: widget.ctrl !== null && widget.ctrl.currencyTypeId !== 0
                width: 24
                height: 24
                typeid: widget.ctrl ? widget.ctrl.currencyTypeId : 0
                cumulativeCount: 250
            }
            Button {
                objectName: "buyButton"
                height: 24
                leftPadding: 6
                rightPadding: 6
                implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
                text: qsTrId("buy")
                checkable: true
                checked: widget.ctrl ? widget.ctrl.npcIsBuying : true
                ToolTip.visible: hovered
                ToolTip.text: qsTrId(checked ? "npc_trade_buy_checked_tooltip" : "npc_trade_buy_tooltip")
                onClicked: { searchField.text = ""; list.positionViewAtBeginning(); widget.ctrl.switchToBuyItems() }
            }
            Button {
                objectName: "sellButton"
                height: 24
                leftPadding: 6
                rightPadding: 6
                implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
                text: qsTrId("npc_trade_sell")
                checkable: true
                checked: widget.ctrl ? !widget.ctrl.npcIsBuying : false
                ToolTip.visible: hovered
                ToolTip.text: qsTrId(checked ? "npc_trade_sell_checked_tooltip" : "npc_trade_sell_tooltip")
                onClicked: { searchField.text = ""; list.positionViewAtBeginning(); widget.ctrl.switchToSellItems() }
            }
        }

        TextField {
            id: searchField
            objectName: "searchField"
            visible: widget.ctrl !== null && widget.ctrl.showNameFilter
            width: parent.width
            height: visible ? 22 : 0
            onVisibleChanged: text = ""
            onTextChanged: if (widget.ctrl) widget.ctrl.requestFilterByName(text)
            // The game's keys go to the field while it has the focus.
            onActiveFocusChanged: if (activeFocus && widget.ctrl) widget.ctrl.takeFocus()
            Keys.onEscapePressed: {
                focus = false
                if (widget.ctrl)
                    widget.ctrl.releaseFocus()
            }
        }

        ListView {
            id: list
            objectName: "goodsList"
            width: parent.width
            height: Math.max(35, parent.height - headerRow.height - searchField.height - amountRow.height
                                 - priceLabel.height - balanceLabel.height - okRow.height - 6 * parent.spacing)
            clip: true
            model: widget.goods
            currentIndex: -1
            highlightFollowsCurrentItem: widget.ctrl ? widget.ctrl.npcIsBuying : true
            delegate: Item {
                width: list.width
                height: 35
                Row {
                    spacing: 4
                    SingleObjecAppearanceInstanceRenderer {
                        width: 32
                        height: 32
                        typeid: appearanceID
                        liquidType: model.liquidType
                        hookDirection: model.hookDirection
                    }
                    Column {
                        Text {
                            text: name
                            textFormat: Text.PlainText
                            color: canBeTraded ? OrvanStyle.widgetTextColor : OrvanStyle.borderColor
                            font.pixelSize: 11
                        }
                        Text {
                            text: priceAndWeight
                            color: canBeTraded ? OrvanStyle.widgetTextColor : OrvanStyle.borderColor
                            font.pixelSize: 10
                        }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    visible: index === list.currentIndex
                    color: "transparent"
                    border.color: OrvanStyle.accentColor
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (mouse.button === Qt.RightButton)
                            widget.ctrl.contextMenuForObject(appearanceID, model.liquidType)
                        else
                            widget.ctrl.traderObjectSelected(appearanceID, model.liquidType)
                    }
                }
            }
        }

        Row {
            id: amountRow
            width: parent.width
            spacing: 4
            // The slider takes what the label and the field leave of the
            // sidebar's width, so the field stays in view.
            OrvanAmountSlider {
                id: slider
                objectName: "amountSlider"
                width: Math.max(40, amountRow.width - amountLabel.implicitWidth - amountField.width
                                    - 2 * amountRow.spacing)
                height: 24
                minimumAmount: Math.min(1, widget.currentMaximum)
                maximumAmount: widget.currentMaximum
                onAmountMoved: if (amount > 0 && widget.ctrl) widget.ctrl.setAmountPreselected(amount)
            }
            Text {
                id: amountLabel
                text: qsTrId("npc_trade_amount")
                anchors.verticalCenter: parent.verticalCenter
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 10
            }
            // The amount as a field: typing moves the slider.
            OrvanTextField {
                id: amountField
                objectName: "amountField"
                width: 50
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 10
                horizontalAlignment: TextInput.AlignRight
                validator: IntValidator { bottom: 0; top: Math.max(0, widget.currentMaximum) }
                text: slider.amount
                onTextEdited: {
                    const typed = parseInt(text, 10)
                    if (!isNaN(typed) && typed > 0 && widget.ctrl) {
                        slider.setAmount(typed)
                        widget.ctrl.setAmountPreselected(slider.amount)
                    }
                }
                onActiveFocusChanged: if (activeFocus && widget.ctrl) widget.ctrl.takeFocus()
                Keys.onEscapePressed: {
                    focus = false
                    if (widget.ctrl)
                        widget.ctrl.releaseFocus()
                }
            }
        }
        Text {
            id: priceLabel
            objectName: "priceText"
            text: qsTrId("npc_trade_price") + " " + (widget.ctrl ? widget.ctrl.buyOrSellPrice : "")
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
        }
        Text {
            id: balanceLabel
            objectName: "balanceText"
            text: (widget.ctrl && !widget.ctrl.currencyIsGold ? qsTrId("npc_trade_currency_stock")
                                                              : qsTrId("npc_trade_currency_gold"))
                  + " " + (widget.ctrl ? widget.ctrl.totalBalance : "")
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
            ToolTip.visible: balanceArea.pointerOver && widget.ctrl !== null && widget.ctrl.currencyIsGold
            ToolTip.text: widget.ctrl ? qsTrId("gold_balance_tooltip").arg(widget.ctrl.inventoryBalance)
                                                                      .arg(widget.ctrl.bankBalance) : ""
            PointerHoverArea { id: balanceArea; anchors.fill: parent; hoverEnabled: true }
        }
        Row {
            id: okRow
            spacing: 4
            Item {
                width: 34
                height: 34
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    typeid: widget.ctrl ? widget.ctrl.selectedTypeId : 0
                    liquidType: widget.ctrl ? widget.ctrl.selectedLiquidType : 0
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (mouse.button === Qt.RightButton)
                            widget.ctrl.contextMenuForObject(widget.ctrl.selectedTypeId, widget.ctrl.selectedLiquidType)
                        else
                            widget.ctrl.lookSelectedGoods()
                    }
                }
            }
            Button {
                objectName: "okButton"
                readonly property bool buying: widget.ctrl ? widget.ctrl.npcIsBuying : true
                readonly property string tooltipText: slider.amount <= 0
                    ? qsTrId(buying ? "npc_trade_select_goods_to_buy_tooltip" : "npc_trade_select_goods_to_sell_tooltip")
                    : TextHelper.arg(qsTrId(buying ? "npc_trade_ok_buy_tooltip" : "npc_trade_ok_sell_tooltip"),
                                     [slider.amount, widget.currentName, widget.ctrl ? widget.ctrl.buyOrSellPrice : ""])
                anchors.verticalCenter: parent.verticalCenter
                height: 24
                text: qsTrId("ok")
                ToolTip.visible: hovered
                ToolTip.text: tooltipText
                onClicked: if (widget.ctrl && slider.amount > 0 && list.currentIndex >= 0)
                               widget.ctrl.buyOrSellSelectedGoods(slider.amount)
            }
        }
    }
}
