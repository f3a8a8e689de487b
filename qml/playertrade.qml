import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The trade with another player (TPlayerTradeController): both sides'
// objects in two grids of two columns, a left click looks at an object, a
// right click opens its menu; accept and reject below. The states follow
// the counter offer and the player's own accept.
OrvanSidebarWidget {
    id: trade
    objectName: "playerTradeWidget"

    readonly property QtObject ctrl: widgetController
    readonly property var ownObjects: ctrl ? ctrl.ownOffer : []
    readonly property var counterObjects: ctrl ? ctrl.counterOffer : []
    readonly property int cell: 37
    property bool accepted: false
    // "waiting for an offer", "offer to answer", "accepted".
    readonly property string tradeState: accepted ? "accepted" : (counterObjects.length > 0 ? "answer" : "waiting")
    readonly property int rows: Math.max(1, Math.ceil(ownObjects.length / 2), Math.ceil(counterObjects.length / 2))

    caption: qsTrId("player_trade_caption")
    lenshelpCaption: qsTrId("player_trade_lenshelp_caption")
    lenshelpText: qsTrId("player_trade_lenshelp")
    picSource: "/images/skin/classic/icon-trade.png"
    minContentHeight: 100
    initialContentHeight: 100
    maxContentHeight: 16 + rows * cell + 30

    onCounterObjectsChanged: if (counterObjects.length === 0) accepted = false

    component TradeGrid: Grid {
        id: grid
        property var objects: []
        property bool own: true
        columns: 2
        Repeater {
            model: grid.objects
            delegate: Item {
                objectName: (grid.own ? "ownSlot" : "counterSlot") + modelData.slotID
                width: trade.cell
                height: trade.cell
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                }
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    typeid: modelData.appearanceID
                    cumulativeCount: modelData.objectCount
                    liquidType: modelData.liquidType
                    hookDirection: modelData.hookDirection
                }
                Image {
                    objectName: "tier"
                    visible: modelData.objectUpgradeTier > 0
                    anchors { left: parent.left; bottom: parent.bottom; margins: 3 }
                    width: 9
                    height: 9
                    source: modelData.objectUpgradeTier > 0 ? "image://upgrade-tiers/" + (modelData.objectUpgradeTier - 1) : ""
                }
                Text {
                    visible: modelData.objectCount > 1
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 3
                    text: modelData.objectCount
                    color: OrvanStyle.textColor
                    font.pixelSize: 9
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (!trade.ctrl)
                            return
                        if (mouse.button === Qt.RightButton)
                            grid.own ? trade.ctrl.showContextMenuOwnTradeSide(modelData.slotID)
                                     : trade.ctrl.showContextMenuCounterOfferTradeSide(modelData.slotID)
                        else
                            grid.own ? trade.ctrl.lookOwnTradeSide(modelData.slotID)
                                     : trade.ctrl.lookCounterOfferTradeSide(modelData.slotID)
                    }
                }
            }
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2
        Row {
            width: parent.width
            Text {
                objectName: "ownName"
                width: parent.width / 2
                text: trade.ctrl ? trade.ctrl.ownName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 9
            }
            Text {
                objectName: "partnerName"
                width: parent.width / 2
                text: trade.ctrl ? trade.ctrl.tradePartnerName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 9
            }
        }
        Row {
            width: parent.width
            height: trade.rows * trade.cell
            TradeGrid { objectName: "ownGrid"; width: parent.width / 2; objects: trade.ownObjects; own: true }
            Rectangle { width: 1; height: parent.height; color: OrvanStyle.borderColor }
            TradeGrid { objectName: "counterGrid"; objects: trade.counterObjects; own: false }
        }
        Row {
            spacing: 4
            NoticeButton {
                objectName: "acceptButton"
                visible: trade.tradeState === "answer"
                height: 20
                label: qsTrId("accept")
                onClicked: { trade.accepted = true; trade.ctrl.acceptTrade() }
                ToolTipArea {
                    objectName: "acceptTooltip"
                    acceptedButtons: Qt.NoButton
                    text: qsTrId("player_trade_accept_tooltip")
                }
            }
            Text {
                objectName: "statusText"
                visible: trade.tradeState !== "answer"
                anchors.verticalCenter: parent.verticalCenter
                text: trade.tradeState === "accepted" ? qsTrId("player_trade_wait_for_partner")
                                                       : qsTrId("player_trade_wait_for_offer")
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 9
            }
            NoticeButton {
                objectName: "rejectButton"
                height: 20
                label: trade.tradeState === "waiting" ? qsTrId("cancel") : qsTrId("player_trade_reject")
                onClicked: if (trade.ctrl) trade.ctrl.rejectTrade()
                ToolTipArea {
                    objectName: "rejectTooltip"
                    acceptedButtons: Qt.NoButton
                    text: trade.tradeState === "waiting" ? qsTrId("player_trade_cancel_tooltip")
                                                         : qsTrId("player_trade_reject_tooltip")
                }
            }
        }
    }
}
