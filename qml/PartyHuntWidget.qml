import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The party's shared hunting analysis: session length, loot valuation, the
// party's totals and every member's balance, damage and healing.
OrvanSidebarWidget {
    id: partyHunt

    readonly property QtObject ctrl: widgetController

    caption: qsTrId("partyhunt_caption")
    lenshelpCaption: qsTrId("partyhunt_lenshelp_caption")
    lenshelpText: qsTrId("partyhunt_lenshelp")
    initialContentHeight: 160

    function firstVariant(text) {
        var cut = text.indexOf("\u009c")
        return cut < 0 ? text : text.substring(0, cut)
    }
    function amount(value) {
        return partyHunt.firstVariant(TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(value))
    }
    function signColor(value) {
        return value >= 0 ? "#44ad25" : "#d33c3c"
    }

    component FigureRow: Item {
        property string label
        property string value
        property color valueColor: OrvanStyle.widgetTextColor
        // Shown while the mouse rests on the row, when not empty.
        property string tooltipText
        // A gold value, shown beside the coin.
        property bool coin: false
        width: parent ? parent.width : 0
        height: 12
        Text {
            text: parent.label + ":"
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
        }
        AnalyserGoldCoin {
            id: coinImage
            shown: parent.coin
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            anchors.right: coinImage.left
            anchors.rightMargin: coinImage.visible ? 2 : 0
            text: parent.value
            color: parent.valueColor
            font.pixelSize: 10
        }
        ToolTipArea {
            enabled: parent.tooltipText !== ""
            text: parent.tooltipText
        }
    }

    Text {
        objectName: "partyHuntOptions"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2261"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 12
        ToolTip.visible: optionsArea.pointerOver
        ToolTip.text: qsTrId("huntinganalyser_options_tooltip")
        PointerHoverArea {
            id: optionsArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (partyHunt.ctrl) partyHunt.ctrl.requestConfigurationContextMenu()
        }
    }

    Flickable {
        x: 2
        y: 16
        width: parent.width - 4
        height: parent.height - 18
        contentHeight: content.height
        clip: true

        Column {
            id: content
            width: parent.width
            spacing: 1
            FigureRow {
                objectName: "partyHuntSession"
                label: qsTrId("huntinganalyser_sessionlength")
                value: partyHunt.ctrl ? partyHunt.ctrl.sessionLengthString : "00:00h"
            }
            FigureRow {
                label: qsTrId("partyhunt_loot_type_label")
                value: partyHunt.ctrl ? partyHunt.ctrl.lootTypeString : qsTrId("partyhunt_loot_type_market")
            }
            FigureRow {
                objectName: "partyHuntGain"
                coin: true
                label: qsTrId("huntinganalyser_gain")
                value: partyHunt.amount(partyHunt.ctrl ? partyHunt.ctrl.totalGain : 0)
            }
            FigureRow {
                objectName: "partyHuntWaste"
                coin: true
                label: qsTrId("huntinganalyser_waste")
                value: partyHunt.amount(partyHunt.ctrl ? partyHunt.ctrl.totalWaste : 0)
            }
            FigureRow {
                objectName: "partyHuntBalance"
                coin: true
                label: qsTrId("huntinganalyser_gain_waste_sum")
                value: partyHunt.amount(partyHunt.ctrl ? partyHunt.ctrl.totalBalance : 0)
                valueColor: partyHunt.signColor(partyHunt.ctrl ? partyHunt.ctrl.totalBalance : 0)
            }
            Rectangle {
                width: content.width
                height: 1
                color: OrvanStyle.widgetTextColor
                opacity: 0.3
            }
            Repeater {
                objectName: "partyHuntMembers"
                model: partyHunt.ctrl ? partyHunt.ctrl.partyMemberModel : null
                Column {
                    width: content.width
                    Row {
                        spacing: 2
                        Image {
                            objectName: "partyHuntLeaderFlag"
                            visible: model.isLeader
                            source: model.isLeader ? "image://creaturestateflags-party/3" : ""
                            width: 11
                            height: 11
                        }
                        Text {
                            text: model.name
                            color: !model.isInParty ? "#707070" : (model.isLeader ? "#f0d070" : OrvanStyle.widgetTextColor)
                            font.pixelSize: 10
                            ToolTip.visible: model.characterID === 0 && nameHover.pointerOver
                            ToolTip.text: qsTrId("partyhunt_over_limit_tooltip")
                            PointerHoverArea { id: nameHover; anchors.fill: parent; hoverEnabled: true }
                        }
                    }
                    FigureRow {
                        objectName: "partyHuntMemberBalance"
                        label: qsTrId("huntinganalyser_gain_waste_sum")
                        value: partyHunt.amount(model.balance)
                        valueColor: model.isInParty ? partyHunt.signColor(model.balance) : "#707070"
                        tooltipText: qsTrId("partyhunt_balance_details_tooltip")
                            .arg(TextHelper.formatNumberWithThousandSeparators(model.gain))
                            .arg(TextHelper.formatNumberWithThousandSeparators(model.waste))
                            .arg(TextHelper.formatNumberWithThousandSeparators(model.balance))
                    }
                    FigureRow { label: qsTrId("damage"); value: partyHunt.amount(model.damage) }
                    FigureRow { label: qsTrId("healing"); value: partyHunt.amount(model.healing) }
                }
            }
        }
    }
}
