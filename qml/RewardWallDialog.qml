import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The reward wall: the streak, the resting-area bonuses, the row of daily
// rewards with the next one to collect, the balances and the history.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property bool showHistory: false
    property int hoveredBonus: -1
    readonly property int streakState: controller ? controller.dailyRewardStreakState : 1
    readonly property int position: controller ? controller.nextDailyRewardPosition : 0

    function hover(text) {
        return controller ? text : qsTrId("dummy_unknown")
    }

    // The wall's hover texts run long (a reward's contents, the active
    // bonuses): the client's tooltip wraps them at its reading width. On its
    // dark ground the reward that applies, in light grey, stands out from
    // the one in grey that does not.

    width: 640
    caption: qsTrId("rewardwall_caption")
    onAccepted: if (controller) controller.closeButtonClicked()
    onRejected: if (controller) controller.closeButtonClicked()

    // The streak: its length, its time and what it needs; the texts on the
    // right take the width the first two columns leave and wrap in it.
    Row {
        id: streakRow
        objectName: "streakRow"
        width: parent.width
        spacing: 16
        // The streak's length under the history's name for it.
        Column {
            id: streakLengthColumn
            Text {
                objectName: "streakCaption"
                text: qsTrId("rewardwall_history_reward_streak_header")
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
            // The streak's medal: gold from 100 days, silver from 50, bronze from 25.
            Image {
                objectName: "streakIcon"
                readonly property int length: dialog.controller ? dialog.controller.rewardStreakLength : 0
                width: 32
                height: 32
                source: length >= 100 ? "qrc:/images/rewardwall/icon-reward-streak-gold.png"
                      : length >= 50 ? "qrc:/images/rewardwall/icon-reward-streak-silver.png"
                      : length >= 25 ? "qrc:/images/rewardwall/icon-reward-streak-bronze.png"
                                     : "qrc:/images/rewardwall/icon-reward-streak-default.png"
            }
            Text {
                objectName: "streakLength"
                text: dialog.controller ? String(dialog.controller.rewardStreakLength) : "0"
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 22
                font.bold: true
                PointerHoverArea {
                    id: streakLengthHover
                    anchors.fill: parent
                    hoverEnabled: true
                }
                OrvanToolTip {
                    visible: streakLengthHover.pointerOver
                    text: dialog.controller ? dialog.controller.rewardStreakLengthHoverText() : qsTrId("dummy_unknown")
                }
            }
        }
        Column {
            id: streakTimeColumn
            width: 200
            spacing: 2
            // Orange while the streak runs, grey otherwise; a tick once today's
            // reward is taken or none ever was, a red lock while frozen.
            Row {
                spacing: 4
                Rectangle {
                    objectName: "streakProgress"
                    readonly property real value: dialog.controller ? dialog.controller.rewardStreakTimeLeftProgress : 0
                    readonly property color fillColor: dialog.streakState === 2 ? OrvanStyle.preyColor : "#808080"
                    width: streakTimeColumn.width - 20
                    height: 12
                    anchors.verticalCenter: parent.verticalCenter
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    Rectangle {
                        x: 1
                        y: 1
                        width: Math.max(0, Math.min(1, parent.value)) * (parent.width - 2)
                        height: parent.height - 2
                        color: parent.fillColor
                    }
                }
                Text {
                    objectName: "streakCheckMark"
                    visible: dialog.streakState === 0 || dialog.streakState === 4
                    width: 16
                    text: "\u2713"
                    textFormat: Text.PlainText
                    color: OrvanStyle.green1
                    font.pixelSize: 14
                    font.bold: true
                }
                Image {
                    objectName: "streakLock"
                    visible: dialog.streakState === 3
                    width: 16
                    height: 16
                    source: "qrc:/images/rewardwall/icon-reward-streak-frozen.png"
                }
            }
            Text {
                objectName: "streakTimeLeft"
                width: parent.width
                wrapMode: Text.Wrap
                // A running streak's time in words with its units; otherwise
                // what the streak's time says ("Expired", or nothing).
                text: {
                    if (!dialog.controller)
                        return ""
                    if (dialog.controller.rewardStreakTimeLeftText !== "")
                        return qsTrId("rewardwall_reward_streak_running_hover_text")
                            .arg(dialog.controller.rewardStreakTimeLeftText)
                    return dialog.controller.rewardStreakTimeLeft.split("\u009c")[0]
                }
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 12
            }
        }
        Column {
            width: streakRow.width - streakLengthColumn.width - streakTimeColumn.width - 2 * streakRow.spacing
            spacing: 4
            Text {
                objectName: "streakState"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 12
                text: {
                    switch (dialog.streakState) {
                    case 0: return qsTrId("rewardwall_reward_streak_already_collected")
                    case 1: return qsTrId("rewardwall_reward_streak_expired").arg(qsTrId("currency_view_daily_reward_joker_tooltip"))
                    case 2: return qsTrId(dialog.controller && dialog.controller.jokersNeededForCollecting > 0
                                          ? "rewardwall_reward_streak_running_was_protected" : "rewardwall_reward_streak_running")
                    case 3: return qsTrId("rewardwall_reward_streak_already_frozen")
                    default: return qsTrId("rewardwall_reward_streak_never_collected")
                    }
                }
                PointerHoverArea {
                    id: streakStateHover
                    anchors.fill: parent
                    hoverEnabled: true
                }
                OrvanToolTip {
                    visible: streakStateHover.pointerOver
                    text: dialog.controller ? dialog.controller.rewardStreakStateHoverText() : qsTrId("dummy_unknown")
                }
            }
            // While the streak runs: whether the jokers the player holds protect it.
            Text {
                readonly property bool isProtected: dialog.controller !== null
                    && dialog.controller.jokersNeededForCollecting < dialog.controller.dailyRewardJokerAmount
                objectName: "streakProtection"
                visible: dialog.streakState === 2
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: isProtected ? OrvanStyle.remainingTimeAlmostNewColor : OrvanStyle.warningTextColor
                font.pixelSize: 12
                text: isProtected ? qsTrId("rewardwall_reward_streak_protected")
                                  : qsTrId("rewardwall_reward_streak_not_protected")
            }
        }
    }

    Text {
        objectName: "jokerPrice"
        // The jokers collecting needs, said as a need so that it is not read
        // as the jokers held, which the balance below shows.
        readonly property int needed: dialog.controller ? dialog.controller.jokersNeededForCollecting : 0
        width: parent.width
        wrapMode: Text.Wrap
        text: qsTrId("rewardwall_jokers_needed")
              .arg(dialog.controller && needed > dialog.controller.maxDailyRewardJokerAmount
                   ? ">" + dialog.controller.maxDailyRewardJokerAmount : String(needed))
        textFormat: Text.PlainText
        color: dialog.controller && dialog.controller.dailyRewardJokerAmount < dialog.controller.jokersNeededForCollecting
               ? OrvanStyle.warningTextColor : OrvanStyle.bodyTextColor
        font.pixelSize: 12
        PointerHoverArea {
            id: jokerHover
            anchors.fill: parent
            hoverEnabled: true
        }
        OrvanToolTip {
            visible: jokerHover.pointerOver
            text: dialog.controller ? dialog.controller.jokersNeededCurrencyViewhHoverText() : qsTrId("dummy_unknown")
        }
    }

    // The resting-area bonuses.
    Text {
        visible: !dialog.showHistory
        text: qsTrId("rewardwall_resting_area_bonuses_header")
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.bold: true
        font.pixelSize: 13
    }
    Row {
        objectName: "restingAreaBonuses"
        visible: !dialog.showHistory
        spacing: 6
        Repeater {
            model: dialog.controller ? dialog.controller.restingAreaBonuses : []
            delegate: Rectangle {
                objectName: "bonus" + index
                width: 48
                height: 48
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                opacity: modelData.isLockedByPremium || modelData.isLockedByRewardStreakLength ? 0.5 : 1.0
                Image {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    source: "image://resting-area-bonuses-levels/" + index
                }
                Text {
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    visible: modelData.isLockedByRewardStreakLength
                    text: String(modelData.neededRewardStreakLength)
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 10
                }
                PointerHoverArea {
                    id: bonusHover
                    anchors.fill: parent
                    hoverEnabled: true
                    onContainsMouseChanged: dialog.hoveredBonus = containsMouse ? index : -1
                }
                OrvanToolTip {
                    visible: bonusHover.pointerOver
                    text: dialog.controller ? dialog.controller.restingBonusHoverText(dialog.hoveredBonus)
                                            : qsTrId("dummy_unknown")
                }
            }
        }
    }

    // The daily rewards.
    Text {
        visible: !dialog.showHistory
        text: qsTrId("rewardwall_daily_rewards_header")
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.bold: true
        font.pixelSize: 13
    }
    Row {
        objectName: "dailyRewards"
        visible: !dialog.showHistory
        spacing: 6
        Repeater {
            model: dialog.controller ? dialog.controller.dailyRewards : []
            delegate: Rectangle {
                id: slot
                objectName: "reward" + index
                readonly property bool collected: index < dialog.position
                readonly property bool current: index === dialog.position
                readonly property bool ready: current && dialog.controller && !dialog.controller.isDailyRewardLocked
                width: 72
                height: 72
                color: OrvanStyle.fieldBackgroundColor
                border.color: current ? OrvanStyle.accentColor : OrvanStyle.borderColor
                border.width: current ? 2 : 1
                Text {
                    anchors.centerIn: parent
                    text: slot.collected ? "\u2713" : (modelData.containsXPBoost ? qsTrId("rewardwall_slot_xp_boost_mark")
                                                       : (modelData.isFixedItemsReward ? "\u25a3" : "\u2630"))
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 20
                }
                Text {
                    objectName: "price"
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    visible: slot.ready
                    text: dialog.controller && dialog.controller.isUsingRewardShrine ? "0" : "1"
                    textFormat: Text.PlainText
                    color: dialog.controller && !dialog.controller.isUsingRewardShrine
                           && dialog.controller.instantRewardAccessAmount === 0
                           ? OrvanStyle.warningTextColor : OrvanStyle.bodyTextColor
                    font.pixelSize: 10
                }
                Text {
                    objectName: "timeToUnlock"
                    anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                    visible: slot.current && !slot.ready
                    text: dialog.controller ? dialog.controller.dailyRewardTimeToUnlock.split("\u009c")[0] : ""
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 10
                }
                // How much of the day's wait is still ahead.
                ProgressBar {
                    objectName: "timeToUnlockProgress"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
                    height: 6
                    visible: slot.current && !slot.ready
                    value: dialog.controller ? dialog.controller.dailyRewardTimeToUnlockProgress : 0
                }
                PointerHoverArea {
                    id: rewardHover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (slot.ready && dialog.controller) dialog.controller.collectRewardButtonClicked()
                }
                OrvanToolTip {
                    visible: rewardHover.pointerOver
                    text: dialog.controller ? dialog.controller.dailyRewardHoverText(index) + "<br>"
                                              + dialog.controller.dailyRewardStateHoverText(index)
                                            : qsTrId("dummy_unknown")
                }
            }
        }
    }

    Text {
        objectName: "premiumLine"
        visible: !dialog.showHistory
        text: qsTrId(dialog.controller && dialog.controller.isPremium ? "rewardwall_premium_rewards_active"
                                                                      : "rewardwall_get_better_rewards_with_premium")
        textFormat: Text.PlainText
        color: OrvanStyle.linkColor
        font.pixelSize: 12
        MouseArea {
            anchors.fill: parent
            onClicked: if (dialog.controller) dialog.controller.getPremiumClicked()
        }
    }

    // The history.
    Column {
        objectName: "history"
        visible: dialog.showHistory
        width: parent.width
        spacing: 2
        Text {
            text: qsTrId("history")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.bold: true
            font.pixelSize: 13
        }
        Row {
            spacing: 8
            Text { width: 160; text: qsTrId("date_column_header"); textFormat: Text.PlainText; color: OrvanStyle.textColor; font.pixelSize: 12 }
            Text { width: 80; text: qsTrId("rewardwall_history_reward_streak_header"); textFormat: Text.PlainText; color: OrvanStyle.textColor; font.pixelSize: 12 }
            Text { width: 300; text: qsTrId("rewardwall_history_event_header"); textFormat: Text.PlainText; color: OrvanStyle.textColor; font.pixelSize: 12 }
        }
        Repeater {
            model: dialog.controller ? dialog.controller.history : []
            delegate: Row {
                id: historyRow
                objectName: "historyEntry" + index
                spacing: 8
                readonly property color lineColor: modelData.changedBySupport ? OrvanStyle.remainingTimeAlmostNewColor
                                                                             : OrvanStyle.bodyTextColor
                Text { width: 160; text: modelData.timestamp; textFormat: Text.PlainText; color: parent.lineColor; font.pixelSize: 12 }
                Text { width: 80; text: String(modelData.newRewardStreakLength); textFormat: Text.PlainText; color: parent.lineColor; font.pixelSize: 12 }
                Text {
                    width: 300
                    text: modelData.description
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: parent.lineColor
                    font.pixelSize: 12
                }
                // Lines the support changed say so.
                readonly property string tooltip: modelData.changedBySupport
                                                  ? qsTrId("rewardwall_history_changed_by_support_tooltip") : ""
                HoverHandler { id: historyHover }
                OrvanToolTip {
                    visible: historyHover.hovered && historyRow.tooltip !== ""
                    text: historyRow.tooltip
                }
            }
        }
    }

    Row {
        spacing: 12
        Text {
            objectName: "jokerBalance"
            text: qsTrId("currency_view_daily_reward_joker_tooltip") + ": "
                  + (dialog.controller ? dialog.controller.dailyRewardJokerAmount : 0)
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        Text {
            objectName: "instantRewardAccessBalance"
            text: qsTrId("currency_view_instant_reward_access_tooltip") + ": "
                  + (dialog.controller ? dialog.controller.instantRewardAccessAmount : 0)
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        NoticeButton {
            objectName: "moreTokensButton"
            label: "+"
            width: 30
            OrvanToolTip {
                visible: moreHover.pointerOver
                text: qsTrId("rewardwall_get_more_instant_reward_access_tooltip")
            }
            PointerHoverArea {
                id: moreHover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
            onClicked: if (dialog.controller) dialog.controller.getMoreInstantRewardAccessClicked()
        }
    }

    dialogButtons: Row {
        spacing: 8
        NoticeButton {
            objectName: "historyButton"
            label: qsTrId(dialog.showHistory ? "back" : "history")
            onClicked: {
                dialog.showHistory = !dialog.showHistory
                if (dialog.showHistory && dialog.controller)
                    dialog.controller.historyButtonClicked()
            }
        }
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
        }
    }
}
