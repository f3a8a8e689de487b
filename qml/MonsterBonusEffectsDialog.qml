import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The charms: every charm with its cost, the selected one's actions, the
// races it can go to (filtered by name) with the picture of the race under
// consideration, and the store button.
Item {
    id: page
    objectName: "monsterBonusEffectsDialog"

    property QtObject controller: null
    readonly property var charms: controller ? controller.monsterBonusEffects : []
    readonly property QtObject selected: controller && charms.length > 0 ? charms[controller.selectedBonusEffectId] : null

    Grid {
        id: charmGrid
        objectName: "charms"
        columns: 6
        spacing: 6
        width: parent.width
        Repeater {
            model: page.charms
            delegate: Rectangle {
                objectName: "charm_" + modelData.id
                width: 100
                height: 84
                color: page.controller && page.controller.selectedBonusEffectId === index ? OrvanStyle.highlightColor
                                                                                        : OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                Image {
                    x: 34
                    y: 4
                    width: 32
                    height: 32
                    // A locked charm's picture is dimmed; its name and price stay readable.
                    opacity: modelData.unlocked ? 1.0 : 0.6
                    source: modelData.imageSource
                }
                Text {
                    y: 40
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.name
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                Text {
                    objectName: "charmCost"
                    y: 60
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.resourceCostString
                    textFormat: Text.PlainText
                    color: modelData.notEnoughResource ? OrvanStyle.warningTextColor : OrvanStyle.bodyTextColor
                    font.pixelSize: 11
                    // The bare number is charm points to unlock, or gold to
                    // take the charm off its creature once unlocked; the
                    // tip names which, in full digits.
                    Tooltip {
                        objectName: "charmCostTooltip_" + modelData.id
                        anchors.fill: parent
                        text: qsTrId(modelData.unlocked ? "monster_bonus_effects_removal_cost_tooltip"
                                                        : "monster_bonus_effects_unlock_cost_tooltip")
                              .arg(modelData.resourceCostString.split("\u009c")[0])
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.controller.selectedBonusEffectId = index
                }
            }
        }
    }

    Row {
        id: details
        anchors.top: charmGrid.bottom
        anchors.topMargin: 10
        spacing: 12

        Column {
            spacing: 4
            width: 300
            Text {
                objectName: "selectedCharmName"
                text: page.selected ? page.selected.name : ""
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 13
                font.bold: true
            }
            Text {
                text: page.selected ? page.selected.description : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                width: parent.width
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
            Text {
                visible: page.selected !== null && page.selected.assigned
                text: page.selected && page.selected.assigned
                      ? qsTrId("monster_bonus_effects_assigned_to").arg(page.controller.findMonsterNameByRaceID(page.selected.assignedMonsterRaceID))
                      : ""
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
            Row {
                spacing: 6
                CyclopediaTabButton {
                    objectName: "unlockCharm"
                    visible: page.selected !== null && !page.selected.unlocked
                    enabledState: page.selected !== null && !page.selected.notEnoughResource
                    label: qsTrId("monster_bonus_effects_unlock")
                    onClicked: page.controller.unlockBonusEffect(page.selected.id)
                }
                CyclopediaTabButton {
                    objectName: "assignCharm"
                    visible: page.selected !== null && page.selected.unlocked && !page.selected.assigned
                    enabledState: page.controller !== null && page.controller.canAssignMoreBonusEffects
                                  && page.controller.temporarySelectedMonsterRaceID !== 0
                    label: qsTrId("monster_bonus_effects_assign")
                    onClicked: page.controller.assignBonusEffectToMonster(page.selected.id,
                                                                          page.controller.temporarySelectedMonsterRaceID)
                }
                CyclopediaTabButton {
                    objectName: "removeCharm"
                    visible: page.selected !== null && page.selected.assigned
                    enabledState: page.selected !== null && !page.selected.notEnoughResource
                    label: qsTrId("monster_bonus_effects_remove")
                    onClicked: page.controller.clearBonusEffect(page.selected.id)
                }
                CyclopediaTabButton {
                    objectName: "storeButton"
                    label: qsTrId("monster_bonus_effects_store")
                    onClicked: page.controller.onStoreButtonClicked()
                }
            }
            Text {
                objectName: "storeTooltip"
                visible: page.controller !== null && page.controller.showStoreButtonTooltip
                text: page.controller ? page.controller.storeButtonTooltip : ""
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
        }

        Column {
            spacing: 4
            OrvanTextField {
                objectName: "raceFilter"
                width: 200
                height: 24
                font.pixelSize: 12
                placeholderText: qsTrId("monster_bonus_effects_filter")
                // Readable on the field's light face, as the market's search.
                placeholderTextColor: "#595959"
                text: page.controller ? page.controller.unassignedMonstersNameFilter : ""
                onTextEdited: page.controller.unassignedMonstersNameFilter = text
            }
            Rectangle {
                width: 200
                height: 150
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                ListView {
                    objectName: "assignableRaces"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    model: page.controller ? page.controller.monsterInfos : []
                    currentIndex: page.controller ? page.controller.temporarySelectedMonsterIndex : -1
                    delegate: Text {
                        width: ListView.view.width
                        text: modelData.name
                        textFormat: Text.PlainText
                        color: ListView.isCurrentItem ? OrvanStyle.accentColor : OrvanStyle.textColor
                        font.pixelSize: 12
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                page.controller.temporarySelectedMonsterIndex = index
                                page.controller.temporarySelectedMonsterRaceID = modelData.id
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            width: 66
            height: 66
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            RaceAppearanceRenderer {
                objectName: "selectedRacePicture"
                anchors.fill: parent
                anchors.margins: 1
                raceID: page.controller && page.controller.hasTemporarySelectedMonsterAppearanceInstance
                        ? page.controller.temporarySelectedMonsterRaceID : 0
            }
        }
    }
}
