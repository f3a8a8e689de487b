import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The cyclopedia's boss-slots tab: the boss points and loot bonus above the
// two slots the player fills and the boosted boss's slot. An open, empty
// slot offers the assignable bosses with a name filter; a filled slot can
// be emptied while the gold suffices.
Item {
    id: page
    objectName: "bossSlotsPage"

    property QtObject controller: null

    component BossSlot: Rectangle {
        id: slotView
        property QtObject slotInfo: null
        property QtObject bossList: null
        property int slotNumber: 0
        readonly property bool hasBoss: slotInfo !== null && slotInfo.raceID !== 0
        width: 260
        height: parent ? parent.height : 300
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        Column {
            anchors.fill: parent
            anchors.margins: 6
            spacing: 4
            Text {
                objectName: "slotState"
                text: !slotView.slotInfo ? ""
                      : !slotView.slotInfo.unlocked ? qsTrId("bossslots_locked").arg(slotView.slotInfo.unlockBosspoints)
                      : slotView.hasBoss ? slotView.slotInfo.name : qsTrId("bossslots_empty")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
                // The boss points its rarity grants at each grade.
                Tooltip {
                    objectName: "slotRarityTooltip"
                    anchors.fill: parent
                    text: slotView.hasBoss ? slotView.slotInfo.bossRarityTooltip : ""
                }
            }
            Text {
                visible: slotView.hasBoss
                text: slotView.slotInfo ? qsTrId("bossslots_details").arg(slotView.slotInfo.numberOfKills)
                                            .arg(slotView.slotInfo.currentLootBonus).arg(slotView.slotInfo.killBonus) : ""
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
            Rectangle {
                objectName: "clearSlot"
                visible: slotView.hasBoss && slotView.slotNumber !== 0
                readonly property bool affordable: page.controller !== null && slotView.slotInfo !== null
                                                   && page.controller.playerGold >= slotView.slotInfo.resetPriceNumber
                width: clearLabel.implicitWidth + 12
                height: 20
                opacity: affordable ? 1.0 : 0.4
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                Text {
                    id: clearLabel
                    anchors.centerIn: parent
                    text: qsTrId("bossslots_clear").arg(slotView.slotInfo ? slotView.slotInfo.priceForReset : "0")
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.affordable
                    onClicked: page.controller.onClearClicked(slotView.slotNumber)
                }
            }
            OrvanTextField {
                objectName: "bossFilter"
                visible: slotView.bossList !== null && slotView.slotInfo !== null && slotView.slotInfo.unlocked
                         && !slotView.hasBoss
                width: parent.width
                text: slotView.bossList ? slotView.bossList.nameFilter : ""
                onTextEdited: if (slotView.bossList) slotView.bossList.nameFilter = text
            }
            ListView {
                objectName: "bossList"
                visible: slotView.bossList !== null && slotView.slotInfo !== null && slotView.slotInfo.unlocked
                         && !slotView.hasBoss
                width: parent.width
                height: 180
                clip: true
                model: slotView.bossList
                delegate: Text {
                    width: ListView.view ? ListView.view.width : 0
                    text: model.name
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.controller.onSelectClicked(slotView.slotNumber, model.bossRaceId)
                    }
                }
            }
        }
    }

    Column {
        anchors.fill: parent
        spacing: 8
        Text {
            objectName: "bossPoints"
            text: page.controller ? qsTrId("bossslots_points").arg(page.controller.currentBosspoints)
                                      .arg(page.controller.maximumBosspoints).arg(page.controller.currentLootBonus)
                                      .arg(page.controller.nextLootBonus) : ""
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
        Row {
            spacing: 8
            height: parent.height - 40
            BossSlot {
                objectName: "firstSlot"
                slotNumber: 1
                slotInfo: page.controller ? page.controller.firstSlot : null
                bossList: page.controller ? page.controller.firstSlotBossList : null
            }
            BossSlot {
                objectName: "secondSlot"
                slotNumber: 2
                slotInfo: page.controller ? page.controller.secondSlot : null
                bossList: page.controller ? page.controller.secondSlotBossList : null
            }
            BossSlot {
                objectName: "boostedSlot"
                slotNumber: 0
                slotInfo: page.controller ? page.controller.boostedSlot : null
            }
        }
    }
}
