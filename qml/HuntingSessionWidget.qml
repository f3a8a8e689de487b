import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The figures of the current hunting session.
OrvanSidebarWidget {
    id: hunting

    readonly property QtObject ctrl: widgetController

    caption: qsTrId("huntinganalyser_caption")
    lenshelpCaption: qsTrId("huntinganalyser_lenshelp_caption")
    lenshelpText: qsTrId("huntinganalyser_lenshelp")
    initialContentHeight: 200

    function value(name) {
        return hunting.ctrl ? String(hunting.ctrl[name]) : ""
    }

    function firstVariant(text) {
        var cut = text.indexOf("\u009c")
        return cut < 0 ? text : text.substring(0, cut)
    }

    Text {
        objectName: "huntingSessionOptions"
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
            onClicked: if (hunting.ctrl) hunting.ctrl.requestConfigurationContextMenu()
        }
    }

    Flickable {
        x: 2
        y: 16
        width: parent.width - 4
        height: parent.height - 18
        contentHeight: figures.height
        clip: true

        Column {
            id: figures
            width: parent.width
            spacing: 1
            Repeater {
                model: [
                    { "label": "huntinganalyser_session", "value": "sessionLengthString", "base": false },
                    { "label": "huntinganalyser_base_xp_gain", "value": "baseAccumulatedXpString", "base": true },
                    { "label": "huntinganalyser_xp_gain", "value": "accumulatedXpString", "base": false },
                    { "label": "huntinganalyser_base_xp_per_hour", "value": "baseXpPerHourString", "base": true },
                    { "label": "huntinganalyser_xp_per_hour", "value": "xpPerHourString", "base": false },
                    { "label": "huntinganalyser_loot", "value": "gainString", "base": false, "coin": true },
                    { "label": "huntinganalyser_supplies", "value": "wasteString", "base": false, "coin": true },
                    { "label": "huntinganalyser_balance", "value": "gainWasteSumString", "base": false, "coin": true },
                    { "label": "huntinganalyser_damage", "value": "damageString", "base": false },
                    { "label": "huntinganalyser_dph", "value": "damagePerHourString", "base": false },
                    { "label": "huntinganalyser_healing", "value": "healingString", "base": false },
                    { "label": "huntinganalyser_hph", "value": "healingPerHourString", "base": false }
                ]
                Item {
                    objectName: "figure_" + modelData.value
                    readonly property string shownValue: hunting.firstVariant(hunting.value(modelData.value))
                    visible: !modelData.base || (hunting.ctrl ? hunting.ctrl.showBaseXp : false)
                    width: figures.width
                    height: visible ? 12 : 0
                    Text {
                        text: qsTrId(modelData.label) + ":"
                        color: OrvanStyle.widgetTextColor
                        font.pixelSize: 10
                    }
                    AnalyserGoldCoin {
                        id: coin
                        shown: modelData.coin === true
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        anchors.right: coin.left
                        anchors.rightMargin: coin.visible ? 2 : 0
                        text: parent.shownValue
                        color: modelData.value === "gainWasteSumString" && hunting.ctrl
                               ? (hunting.ctrl.gainWasteSum >= 0 ? "#44ad25" : "#d33c3c")
                               : OrvanStyle.widgetTextColor
                        font.pixelSize: 10
                    }
                }
            }
            Text {
                text: qsTrId("huntinganalyser_killed_monsters") + ":"
                color: OrvanStyle.textColor
                font.pixelSize: 10
            }
            Repeater {
                objectName: "killedMonsters"
                model: hunting.ctrl && hunting.ctrl.killedMonsters.length > 0
                       ? hunting.ctrl.killedMonsters : [qsTrId("subentry_prefix").arg(qsTrId("huntinganalyser_no_kills"))]
                Text {
                    text: modelData
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
            }
            Text {
                text: qsTrId("huntinganalyser_looted_items") + ":"
                color: OrvanStyle.textColor
                font.pixelSize: 10
            }
            Repeater {
                objectName: "lootedItems"
                model: hunting.ctrl && hunting.ctrl.lootedItems.length > 0
                       ? hunting.ctrl.lootedItems : [qsTrId("subentry_prefix").arg(qsTrId("huntinganalyser_no_loot"))]
                Text {
                    text: modelData
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
            }
        }
    }
}
