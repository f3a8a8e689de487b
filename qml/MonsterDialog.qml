import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// The bestiary: the classifications, one classification's or one search's
// races, and one race's details, each a page of at most fifteen entries.
Item {
    id: page
    objectName: "monsterDialog"

    property QtObject controller: null
    readonly property int dialogState: controller ? controller.dialogState : 0
    readonly property QtObject race: controller ? controller.singleMonster : null

    // The search field and the pager of the list shown.
    Row {
        id: topRow
        spacing: 6
        width: parent.width
        height: 24

        OrvanTextField {
            id: searchField
            objectName: "monsterSearch"
            width: 200
            height: 24
            font.pixelSize: 12
            placeholderText: qsTrId("monsters_search")
            // Readable on the field's light face, as the market's search.
            placeholderTextColor: "#595959"
            onAccepted: if (page.controller) page.controller.requestMonsterSearch(text)
        }
        CyclopediaTabButton {
            objectName: "searchButton"
            label: qsTrId("monsters_search")
            onClicked: if (page.controller) page.controller.requestMonsterSearch(searchField.text)
        }
        CyclopediaTabButton {
            objectName: "backToClassifications"
            visible: page.dialogState !== 0
            label: qsTrId("monsters_back_to_classifications")
            onClicked: page.controller.requestSwitchBackToClassificationSummary()
        }
        CyclopediaTabButton {
            objectName: "backToRaces"
            visible: page.dialogState === 2
            label: qsTrId("monsters_back_to_races")
            onClicked: page.controller.requestSwitchBackToRaceSummary()
        }
    }

    Row {
        id: pager
        objectName: "pager"
        anchors.bottom: parent.bottom
        spacing: 6
        visible: page.dialogState !== 2
        readonly property int current: !page.controller ? 0
                                       : page.dialogState === 0 ? page.controller.monsterClassificationCurrentPage
                                                          : page.controller.monsterRacesCurrentPage
        readonly property int total: !page.controller ? 0
                                     : page.dialogState === 0 ? page.controller.monsterClassificationTotalPages
                                                        : page.controller.monsterRacesTotalPages
        function go(target) {
            if (page.dialogState === 0)
                page.controller.requestClassificationPageSwitch(target)
            else
                page.controller.requestMonsterPageSwitch(target)
        }
        CyclopediaTabButton {
            objectName: "previousPage"
            label: "<"
            enabledState: pager.current > 1
            onClicked: pager.go(pager.current - 1)
        }
        Text {
            objectName: "pageNumber"
            text: qsTrId("monsters_page").arg(pager.current).arg(pager.total)
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
            anchors.verticalCenter: parent.verticalCenter
        }
        CyclopediaTabButton {
            objectName: "nextPage"
            label: ">"
            enabledState: pager.current < pager.total
            onClicked: pager.go(pager.current + 1)
        }
    }

    Item {
        id: content
        anchors.top: topRow.bottom
        anchors.topMargin: 6
        anchors.bottom: pager.top
        anchors.bottomMargin: 6
        width: parent.width

        // Classifications.
        Grid {
            objectName: "classifications"
            visible: page.dialogState === 0
            columns: 5
            spacing: 6
            Repeater {
                model: page.controller ? page.controller.monsterClassificationSummary : []
                delegate: Rectangle {
                    objectName: "classification_" + modelData.name
                    width: 120
                    height: 60
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    Column {
                        anchors.centerIn: parent
                        Text {
                            text: modelData.name
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            font.pixelSize: 12
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                        Text {
                            text: qsTrId("monsters_known_of_total").arg(modelData.knownMonsters).arg(modelData.totalMonsters)
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 11
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.controller.requestClassificationSelection(modelData.name)
                    }
                }
            }
        }

        // Races.
        Grid {
            objectName: "races"
            visible: page.dialogState === 1
            columns: 5
            spacing: 6
            Repeater {
                model: page.controller ? page.controller.monsterRaceSummary : []
                delegate: Rectangle {
                    objectName: "race_" + modelData.raceID
                    width: 120
                    height: 80
                    color: OrvanStyle.fieldBackgroundColor
                    border.color: OrvanStyle.borderColor
                    RaceAppearanceRenderer {
                        x: 44
                        y: 4
                        width: 32
                        height: 32
                        raceID: modelData.raceID
                        isUnknown: modelData.isUnknown
                    }
                    Text {
                        y: 40
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData.isUnknown ? qsTrId("monsters_unknown_data") : modelData.name
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                        font.pixelSize: 11
                    }
                    Text {
                        y: 58
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.unlockState
                        textFormat: Text.PlainText
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 10
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !modelData.isUnknown
                        onClicked: page.controller.onMonsterRaceClicked(modelData.raceID)
                    }
                }
            }
        }

        // One race.
        Flickable {
            objectName: "racePage"
            visible: page.dialogState === 2 && page.race !== null
            anchors.fill: parent
            clip: true
            contentHeight: raceColumn.height
            Column {
                id: raceColumn
                width: parent.width
                spacing: 6
                Row {
                    spacing: 10
                    Rectangle {
                        width: 66
                        height: 66
                        color: OrvanStyle.fieldBackgroundColor
                        border.color: OrvanStyle.borderColor
                        RaceAppearanceRenderer {
                            objectName: "racePicture"
                            anchors.fill: parent
                            anchors.margins: 1
                            raceID: page.race ? page.race.raceID : 0
                            isUnknown: page.race ? page.race.isUnknown : false
                        }
                    }
                    Column {
                        spacing: 2
                        Text {
                            objectName: "raceName"
                            text: page.race ? page.race.name : ""
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            font.pixelSize: 14
                            font.bold: true
                        }
                        Text {
                            objectName: "raceKills"
                            text: page.race ? qsTrId("monsters_kills").arg(page.race.totalKills) + "  " + page.race.unlockState : ""
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 12
                        }
                        Text {
                            objectName: "raceKillGrades"
                            text: page.race ? qsTrId("monsters_kill_grades").arg(page.race.details1Kills)
                                              .arg(page.race.details2Kills).arg(page.race.details3Kills) : ""
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 12
                        }
                        Text {
                            text: page.race ? page.race.monsterDifficultyString + "  " + page.race.monsterRarityString : ""
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 12
                        }
                        Text {
                            objectName: "raceCombat"
                            text: page.race ? qsTrId("monsters_combat_values").arg(page.race.hitpointsString)
                                              .arg(page.race.experienceString).arg(page.race.speedString)
                                              .arg(page.race.armorString).arg(page.race.mitigationString) : ""
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 12
                        }
                        Text {
                            objectName: "raceAttack"
                            // Shown once the combat details are known.
                            readonly property var kinds: !page.race ? [] : [
                                page.race.isMeleeAttacker ? qsTrId("monsters_attack_melee") : "",
                                page.race.isRangedAttacker ? qsTrId("monsters_attack_ranged") : "",
                                page.race.isSpellcaster ? qsTrId("monsters_attack_spellcaster") : "",
                                page.race.doesNotAttack ? qsTrId("monsters_attack_none") : ""
                            ].filter(function(kind) { return kind !== "" })
                            visible: kinds.length > 0
                            text: kinds.join(", ")
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 12
                        }
                        Text {
                            objectName: "raceBonusPoints"
                            text: page.race ? qsTrId("monsters_bonus_points_on_unlock").arg(page.race.bonusPointsOnUnlockString) : ""
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 12
                        }
                        Text {
                            text: page.race ? qsTrId("monsters_locations").arg(page.race.monsterLocations) : ""
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 12
                            width: 500
                            elide: Text.ElideRight
                        }
                    }
                }

                // The sensitivities, one bar each.
                Column {
                    objectName: "sensitivities"
                    spacing: 2
                    Repeater {
                        model: page.race ? page.race.monsterSensitivities : []
                        delegate: Row {
                            spacing: 6
                            Text {
                                width: 90
                                text: modelData.elementName
                                textFormat: Text.PlainText
                                color: OrvanStyle.bodyTextColor
                                font.pixelSize: 11
                            }
                            Rectangle {
                                objectName: "sensitivityBar_" + index
                                width: 152
                                height: 12
                                color: "#202020"
                                border.color: OrvanStyle.borderColor
                                Rectangle {
                                    objectName: "sensitivityFill"
                                    x: 1
                                    y: 1
                                    width: Math.round(modelData.fillPercentage * 150)
                                    height: 10
                                    color: "#c8a040"
                                }
                            }
                            Text {
                                text: modelData.readableSensitivity
                                textFormat: Text.PlainText
                                color: OrvanStyle.bodyTextColor
                                font.pixelSize: 11
                            }
                        }
                    }
                }

                // The loot by rarity.
                Repeater {
                    model: page.race ? page.race.monsterLoot : []
                    delegate: Column {
                        objectName: "lootGroup_" + index
                        spacing: 2
                        Text {
                            objectName: "lootRarity"
                            text: modelData.rarityString
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                            Tooltip {
                                objectName: "lootRarityTooltip"
                                anchors.fill: parent
                                text: modelData.rarityTooltip
                            }
                        }
                        Grid {
                            columns: modelData.lootColumns
                            rows: modelData.lootRows
                            spacing: 1
                            Repeater {
                                model: modelData.lootItems
                                delegate: Rectangle {
                                    objectName: "lootItem"
                                    width: 34
                                    height: 34
                                    color: OrvanStyle.fieldBackgroundColor
                                    border.color: OrvanStyle.borderColor
                                    Image {
                                        anchors.fill: parent
                                        source: modelData.lootvalueImageSourceUnderItem
                                        visible: source != ""
                                    }
                                    SingleObjecAppearanceInstanceRenderer {
                                        anchors.centerIn: parent
                                        width: 32
                                        height: 32
                                        visible: !modelData.isEmpty && !modelData.isSecretOrUnknown
                                        typeid: visible ? modelData.appearanceTypeID : 0
                                        liquidType: modelData.liquidType
                                        hookDirection: modelData.hookDirection
                                    }
                                    Image {
                                        anchors.fill: parent
                                        source: modelData.lootvalueImageSourceOverItem
                                        visible: source != ""
                                    }
                                    Tooltip {
                                        objectName: "lootTooltip"
                                        anchors.fill: parent
                                        text: modelData.isEmpty ? ""
                                              : modelData.name + "\n" + modelData.dropCountString
                                                + (modelData.isSpecialEventOnly
                                                   ? "\n" + qsTrId("monsters_loot_special_event") : "")
                                        MouseArea {
                                            anchors.fill: parent
                                            enabled: !modelData.isEmpty && !modelData.isSecretOrUnknown
                                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                                            onClicked: {
                                                if (mouse.button === Qt.RightButton)
                                                    page.controller.requestContextMenuForItem(modelData.appearanceTypeID)
                                                else
                                                    page.controller.requestSwitchToItemInfo(modelData.appearanceTypeID)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // The charm assigned to the race.
                Row {
                    objectName: "raceCharm"
                    visible: page.race !== null && page.race.bonusEffectAssigned
                    spacing: 4
                    Image {
                        objectName: "raceCharmIcon"
                        width: 24
                        height: 24
                        source: page.race ? page.race.bonusEffectIcon : ""
                    }
                    Text {
                        objectName: "raceCharmName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.race ? page.race.bonusEffectName : ""
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                        Tooltip {
                            objectName: "raceCharmTooltip"
                            anchors.fill: parent
                            text: page.race ? page.race.bonusEffectDescription : ""
                        }
                    }
                }

                // The charm and the tracking.
                Row {
                    spacing: 6
                    // The charm assigned, or the charms to choose from.
                    Repeater {
                        model: page.race ? page.race.availableBonusEffects : []
                        delegate: CyclopediaTabButton {
                            objectName: "charmOption_" + index
                            label: modelData
                            enabledState: page.race !== null && page.race.bonusEffectSelectionEnabled
                            onClicked: page.controller.requestBonusEffectSwitch(index)
                        }
                    }
                    CyclopediaTabButton {
                        objectName: "assignCharm"
                        visible: page.race !== null && page.race.bonusEffectSelectionEnabled
                        enabledState: page.race !== null && page.race.canAssignAnotherEffect
                        label: qsTrId("monsters_assign_charm")
                        onClicked: page.controller.requestAssignBonusEffect()
                    }
                    CyclopediaTabButton {
                        objectName: "unassignCharm"
                        visible: page.race !== null && page.race.bonusEffectAssigned
                        enabledState: page.race !== null && page.race.canAffordCurrentlySelectedEffectUnassignment
                        label: qsTrId("monsters_unassign_charm").arg(page.race ? page.race.unassignCostString : "")
                        onClicked: page.controller.requestUnassignBonusEffect()
                    }
                    CyclopediaTabButton {
                        objectName: "trackRace"
                        enabledState: page.controller !== null
                                      && (page.controller.isMonsterTracked || page.controller.canTrackMoreMonsters)
                        label: page.controller && page.controller.isMonsterTracked ? qsTrId("monsters_stop_tracking")
                                                                                   : qsTrId("monsters_track")
                        onClicked: page.controller.requestToggleBestiaryTracking()
                    }
                    CyclopediaTabButton {
                        objectName: "openTracker"
                        label: qsTrId("monsters_open_tracker")
                        onClicked: page.controller.requestOpenBestiaryTrackerWidget()
                    }
                }
            }
        }
    }
}
