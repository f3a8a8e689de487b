import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One balance of the player, chosen by balanceType, as the helper
// "storeAndResourceBalanceHelper" reports it: gold, coins, the prey and
// forge currencies. The long coin view ("OrvanCoinLong") is the store's.
Item {
    id: root

    property string balanceType: "GoldCoin"
    readonly property var helper: typeof storeAndResourceBalanceHelper !== "undefined"
                                  ? storeAndResourceBalanceHelper : null
    readonly property var coins: helper ? helper.storeBalance : null
    readonly property bool isCoinType: balanceType === "OrvanCoin" || balanceType === "OrvanCoinTransferable"

    function shortAmount(amount) {
        return TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(amount)
    }

    function coinText(transferable) {
        if (!coins)
            return "-"
        if (coins.isUpdating)
            return balanceType === "OrvanCoinLong" ? qsTrId("store_balance_updating") : qsTrId("market_coins_updating")
        if (!coins.isValid)
            return "-"
        return transferable ? coins.confirmedBalanceString : coins.totalBalanceString
    }

    readonly property string amountText: {
        if (!helper)
            return ""
        switch (balanceType) {
        case "GoldCoin": return shortAmount(helper.totalGoldBalance)
        case "OrvanCoin": return coinText(false)
        case "OrvanCoinTransferable": return coinText(true)
        case "OrvanCoinLong": return coinText(false)
        case "BankGoldCoin": return shortAmount(helper.bankGoldBalance)
        case "GuildBankGoldCoin": return helper.hasGuildBankGoldBalance ? shortAmount(helper.guildBankGoldBalance) : ""
        case "PreyHuntingTaskTokens": return shortAmount(helper.preyHuntingTaskTokens)
        case "PreyWildcards": return shortAmount(helper.preyWildcards)
        case "Slivers": return shortAmount(helper.exaltedSliversCount)
        case "ExaltedCore": return shortAmount(helper.exaltedCoreCount)
        case "Dust": return helper.exaltedDustBalance + "/" + helper.exaltedDustMaximum
        }
        return ""
    }

    readonly property string tooltipText: {
        // These show a bare number beside an icon: the tip names the currency.
        switch (balanceType) {
        case "PreyWildcards": return qsTrId("currency_view_preywildcard_tooltip")
        case "PreyHuntingTaskTokens": return qsTrId("currency_view_preyhuntingtasktokens_tooltip")
        case "Slivers": return qsTrId("currency_view_exalted_slivers_tooltip")
        case "ExaltedCore": return qsTrId("currency_view_exalted_cores_tooltip")
        case "Dust": return qsTrId("currency_view_exalted_dust_tooltip")
        }
        if (!helper)
            return ""
        if (balanceType === "GoldCoin")
            return qsTrId("gold_balance_tooltip").arg(helper.inventoryGoldBalanceString).arg(helper.bankGoldBalanceString)
        if (isCoinType && coins)
            return qsTrId("orvan_coins_amount_tooltip").arg(coins.totalBalanceString).arg(coins.confirmedBalanceString)
        return ""
    }
    // Reserved coins are named in the long view's transferable icon tooltip.
    readonly property string reservedTooltipText: coins && coins.reservedOrvanCoins > 0
        ? qsTrId("currency_view_orvancoins_transferable_tooltip_reserved_coins").arg(coins.reservedOrvanCoinsString)
        : ""

    // The coins' icons are OrvanCoinIcon's; these are the other currencies'.
    readonly property string iconSource: {
        switch (balanceType) {
        case "GoldCoin":
        case "BankGoldCoin":
        case "GuildBankGoldCoin": return "qrc:/images/icon-goldcoin.png"
        case "PreyHuntingTaskTokens": return "qrc:/images/preyhuntingtask-tokens.png"
        case "PreyWildcards": return "qrc:/images/icon-prey-wildcard.png"
        case "Slivers": return "qrc:/images/icon-exaltation-sliver.png"
        case "ExaltedCore": return "qrc:/images/icon-exaltation-core.png"
        case "Dust": return "qrc:/images/icon-exaltation-dust.png"
        }
        return ""
    }

    visible: balanceType !== "GuildBankGoldCoin" || (helper !== null && helper.hasGuildBankGoldBalance)
    implicitWidth: row.implicitWidth + 6
    implicitHeight: 20

    Rectangle {
        anchors.fill: parent
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
    }

    Row {
        id: row
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            objectName: "balanceAmount"
            anchors.verticalCenter: parent.verticalCenter
            text: root.amountText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
        Image {
            visible: !root.isCoinType && root.balanceType !== "OrvanCoinLong"
            anchors.verticalCenter: parent.verticalCenter
            source: root.iconSource
            width: 12
            height: 12
        }
        OrvanCoinIcon {
            visible: root.isCoinType || root.balanceType === "OrvanCoinLong"
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            transferable: root.balanceType === "OrvanCoinTransferable"
            tooltipObjectName: "coinsTooltip"
            tooltipEnabled: root.balanceType === "OrvanCoinLong"
        }
        // The store's long view adds the transferable part in brackets.
        Text {
            visible: root.balanceType === "OrvanCoinLong"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("store_including") + " " + root.coinText(true)
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
        OrvanCoinIcon {
            id: transferableIcon
            visible: root.balanceType === "OrvanCoinLong"
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            transferable: true
            tooltipObjectName: "transferableCoinsTooltip"
            tooltipText: root.reservedTooltipText !== "" ? root.reservedTooltipText : transferableIcon.defaultTooltipText
        }
        Text {
            visible: root.balanceType === "OrvanCoinLong"
            anchors.verticalCenter: parent.verticalCenter
            text: ")"
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
    }

    Tooltip {
        objectName: "balanceTooltip_" + root.balanceType
        anchors.fill: parent
        z: -1
        text: root.tooltipText
    }
}
