import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import com.quenmar.qmlcomponents 1.0

// A battle list in a sidebar: the creatures around the player, through the
// controller's own sorted and filtered view of the shared model.
OrvanSidebarWidget {
    id: battleList

    signal currentlyHoveredCreatureChanged(int creatureId)
    signal creatureClicked(int creatureId, int button, int modifiers)
    signal creatureTargetSelected(int creatureId)

    readonly property QtObject ctrl: widgetController
    readonly property bool partyView: ctrl ? ctrl.isPartyView : false
    property int lastHoveredCreature: 0

    caption: !ctrl ? "" : (ctrl.name !== "" ? ctrl.name
                                             : (partyView ? qsTrId("battlelist_party_caption")
                                                          : qsTrId("battlelist_caption")))
    highlightCaption: ctrl ? ctrl.isPrimary : false
    lenshelpCaption: caption !== "" ? caption : qsTrId(partyView ? "battlelist_party_caption" : "battlelist_caption")
    lenshelpText: partyView ? qsTrId("battlelist_party_lenshelp") : qsTrId("battlelist_lenshelp")
    // The height of every row (BattleListEntry), written here only.
    readonly property int entryHeight: partyView ? 26 : 22
    // The filter buttons take their room from the list: while they show, at
    // least one whole row stays below them.
    readonly property bool filtersShown: ctrl ? ctrl.filterButtonsVisible : false
    minContentHeight: filtersShown ? filterRows.height + entryHeight : 20

    customButtonContainerData: [
        SidebarWidgetHeaderButton {
            objectName: "openSecondaryButton"
            visible: !battleList.partyView
            glyph: "+"
            tooltip: qsTrId("battlelist_open_secondary")
                     + ((battleList.ctrl && battleList.ctrl.hasPremiumStatus) ? "" : " " + qsTrId("context_premium_feature"))
            onClicked: if (battleList.ctrl) battleList.ctrl.requestOpenSecondaryBattleList()
        },
        SidebarWidgetHeaderButton {
            objectName: "configureButton"
            glyph: "\u2261"
            tooltip: qsTrId("battlelist_configure_tooltip")
            onClicked: if (battleList.ctrl) battleList.ctrl.onShowConfigurationMenu()
        },
        SidebarWidgetHeaderButton {
            objectName: "filterButtonsButton"
            glyph: "\u25bd"
            enabled: battleList.maximized
            color: battleList.ctrl && battleList.ctrl.filterButtonsVisible ? "#506070" : OrvanStyle.widgetButtonColor
            onClicked: if (battleList.ctrl) battleList.ctrl.onFilterButtonsVisibleClicked()
        }
    ]

    function filterText(key) {
        switch (key) {
        case BattleListController.HIDE_PLAYERS: return qsTrId("battlelist_configure_menuentry_players")
        case BattleListController.HIDE_KNIGHTS: return qsTrId("battlelist_configure_menuentry_knights")
        case BattleListController.HIDE_PALADINS: return qsTrId("battlelist_configure_menuentry_paladins")
        case BattleListController.HIDE_DRUIDS: return qsTrId("battlelist_configure_menuentry_druids")
        case BattleListController.HIDE_SORCERERS: return qsTrId("battlelist_configure_menuentry_sorcerers")
        case BattleListController.HIDE_NPCS: return qsTrId("battlelist_configure_menuentry_npcs")
        case BattleListController.HIDE_MONSTERS: return qsTrId("battlelist_configure_menuentry_monsters")
        case BattleListController.HIDE_NON_SKULLED_PLAYERS: return qsTrId("battlelist_configure_menuentry_non_skulled_players")
        case BattleListController.HIDE_PARTY_MEMBERS: return qsTrId("battlelist_configure_menuentry_party_members")
        case BattleListController.HIDE_PLAYER_SUMMONS: return qsTrId("battlelist_configure_menuentry_player_summons")
        case BattleListController.HIDE_MEMBERS_OF_OWN_GUILD: return qsTrId("battlelist_configure_menuentry_own_guild")
        }
        return ""
    }

    // The pictures come with the client's graphics, named by the controller.
    function filterImage(key) {
        return ctrl ? ctrl.filterImage(key) : ""
    }

    Column {
        anchors.fill: parent

        Column {
            id: filterRows
            visible: battleList.filtersShown
            spacing: 1
            Repeater {
                model: battleList.partyView
                       ? [[BattleListController.HIDE_PLAYERS, BattleListController.HIDE_KNIGHTS,
                           BattleListController.HIDE_PALADINS, BattleListController.HIDE_DRUIDS,
                           BattleListController.HIDE_SORCERERS, BattleListController.HIDE_PLAYER_SUMMONS]]
                       : [[BattleListController.HIDE_PLAYERS, BattleListController.HIDE_KNIGHTS,
                           BattleListController.HIDE_PALADINS, BattleListController.HIDE_DRUIDS,
                           BattleListController.HIDE_SORCERERS, BattleListController.HIDE_PLAYER_SUMMONS],
                          [BattleListController.HIDE_NPCS, BattleListController.HIDE_MONSTERS,
                           BattleListController.HIDE_NON_SKULLED_PLAYERS, BattleListController.HIDE_PARTY_MEMBERS,
                           BattleListController.HIDE_MEMBERS_OF_OWN_GUILD]]
                Row {
                    spacing: 1
                    Repeater {
                        model: modelData
                        Rectangle {
                            id: filterButton
                            readonly property int key: modelData
                            property bool active: battleList.ctrl ? battleList.ctrl.isFilterActive(key) : false
                            Connections {
                                target: battleList.ctrl
                                function onOptionsChanged() {
                                    filterButton.active = battleList.ctrl.isFilterActive(filterButton.key)
                                }
                            }
                            width: 26
                            height: 14
                            radius: 2
                            // Pressed while its creatures are shown.
                            color: active ? OrvanStyle.widgetButtonColor : "#506070"
                            border.color: OrvanStyle.borderColor
                            objectName: "filterButton" + key
                            Image {
                                objectName: "filterImage"
                                anchors.centerIn: parent
                                source: battleList.filterImage(filterButton.key)
                                // Dimmed while its creatures are hidden.
                                opacity: filterButton.active ? 0.45 : 1.0
                            }
                            PointerHoverArea {
                                id: filterArea
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: if (battleList.ctrl) battleList.ctrl.toggleFilter(filterButton.key)
                            }
                            ToolTip.visible: filterArea.pointerOver
                            ToolTip.delay: 500
                            ToolTip.text: (filterButton.active ? qsTrId("battlelist_configure_menuentry_prefix_show")
                                                               : qsTrId("battlelist_configure_menuentry_prefix_hide"))
                                          .arg(battleList.filterText(filterButton.key))
                        }
                    }
                }
            }
        }

        ListView {
            id: rows
            objectName: "battleListRows"
            width: parent.width
            height: parent.height - (filterRows.visible ? filterRows.height : 0)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: battleList.ctrl ? battleList.ctrl.battleListModel : null
            delegate: BattleListEntry {
                width: rows.width
                height: battleList.entryHeight
                partyView: battleList.partyView
                creatureId: model.creatureID
                creatureName: model.creatureName
                health: model.healthProgressbarPercent
                healthColor: model.healthProgressbarColor
                mana: model.manaProgressbarPercent
                showMana: model.showMana
                frameColors: model.frameColorsOuterToInner
                statusIcons: model.statusIcons
                temporarySelected: model.isTemporarySelected
                inViewport: model.isInViewport
                inSharedXPDistance: model.isInSharedXPDistance
                fiendish: model.isFiendishMonster
                tutorialMarkerId: model.tutorialMarkerID
                outfitId: model.creatureOutfitId
                outfitIsObject: model.creatureOutfitIsObject
                headColor: model.creatureHeadColor
                torsoColor: model.creatureTorsoColor
                legsColor: model.creatureLegsColor
                detailColor: model.creatureDetailColor
                firstAddOn: model.creatureFirstAddOn
                secondAddOn: model.creatureSecondAddOn
                ToolTip.visible: nameCut && rowArea.pointerOver && rowArea.hoveredId === creatureId
                ToolTip.text: TextHelper.escapedForMarkup(creatureName)
            }

            PointerHoverArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                property int hoveredId: 0

                function creatureAt(x, y) {
                    var item = rows.itemAt(x + rows.contentX, y + rows.contentY)
                    return item ? item.creatureId : 0
                }
                function reportHover() {
                    var id = containsMouse ? creatureAt(mouseX, mouseY) : 0
                    hoveredId = id
                    if (id !== battleList.lastHoveredCreature) {
                        battleList.lastHoveredCreature = id
                        battleList.currentlyHoveredCreatureChanged(id)
                    }
                }
                Timer {
                    interval: 50
                    repeat: true
                    running: rowArea.containsMouse
                    onTriggered: rowArea.reportHover()
                }
                onExited: {
                    hoveredId = 0
                    if (battleList.lastHoveredCreature !== 0) {
                        battleList.lastHoveredCreature = 0
                        battleList.currentlyHoveredCreatureChanged(0)
                    }
                }
                onReleased: {
                    var id = creatureAt(mouse.x, mouse.y)
                    if (id === 0) {
                        if (mouse.button === Qt.RightButton && battleList.ctrl)
                            battleList.ctrl.onShowConfigurationMenu()
                        return
                    }
                    // Both buttons held count as the middle one.
                    if ((mouse.buttons & (Qt.LeftButton | Qt.RightButton)) !== 0)
                        battleList.creatureClicked(id, Qt.MiddleButton, 0)
                    else
                        battleList.creatureClicked(id, mouse.button, mouse.modifiers)
                }
            }
            // A target picked here while an object is used with something.
            OrvanTargetSelection {
                objectName: "battleListTargetSelection"
                anchors.fill: rowArea
                onTargetSelected: {
                    var id = rowArea.creatureAt(MouseX, MouseY)
                    if (id !== 0)
                        battleList.creatureTargetSelected(id)
                }
            }
        }
    }
}
