import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The spells the filters admit, greyed where the character cannot cast them
// now; a click opens a spell's details (groups, type, cooldowns, vocations
// and costs), a spell dragged onto an action button is assigned to it. The
// widget's menu (right click) sets the filters.
OrvanSidebarWidget {
    id: spellList

    readonly property QtObject ctrl: widgetController

    caption: qsTrId("spelllist_caption")
    minContentHeight: 38
    initialContentHeight: 150

    ListView {
        id: spells
        objectName: "spellList"
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        model: spellList.ctrl ? spellList.ctrl.spellListModel : null
        currentIndex: -1
        ScrollBar.vertical: ScrollBar {}
        delegate: Item {
            id: row
            objectName: "spellRow"
            readonly property bool selected: ListView.isCurrentItem
            width: spells.width
            height: selected ? 34 + details.height + 2 : 34
            opacity: model.castPossible ? 1.0 : 0.55

            // The selected spell's details, read by role name from the list.
            // A changed cost or cooldown reaches the rows as these roles.
            function detail(role) {
                void model.cooldown
                void model.manaCost
                const value = spells.model ? spells.model.getDataWithRoleName(index, role) : undefined
                return value === undefined ? "" : value
            }

            Item {
                id: spellIcon
                objectName: "spellIcon"
                property int spellEnumId: model.enumId
                width: 32
                height: 32
                x: 1
                y: 1
                Drag.keys: [OrvanStyle.dragKeySpell]
                Drag.active: iconArea.drag.active
                Drag.hotSpot.x: 16
                Drag.hotSpot.y: 16
                Image {
                    anchors.fill: parent
                    source: model.iconUrl
                }
                states: State {
                    when: iconArea.drag.active && spellList.ctrl !== null && spellList.ctrl.gameWindowQuickItem !== null
                    ParentChange { target: spellIcon; parent: spellList.ctrl.gameWindowQuickItem }
                }
            }
            Column {
                x: 38
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: model.name
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                Text {
                    text: qsTrId("spelllist_label_words").arg(model.formulaRaw)
                    textFormat: Text.PlainText
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 9
                }
                Text {
                    text: qsTrId("spelllist_label_level_mana").arg(model.minimumCasterLevel).arg(model.manaCost)
                    textFormat: Text.PlainText
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 9
                }
            }
            Column {
                id: details
                objectName: "spellDetails"
                visible: row.selected
                x: 38
                y: 34
                width: row.width - x - 2
                Repeater {
                    model: row.selected ? [
                        { name: "detailGroups", text: qsTrId("spelllist_label_groups").arg(row.detail("groups")) },
                        { name: "detailType", text: qsTrId("spelllist_label_type_damage").arg(row.detail("type")).arg(row.detail("damagetype")) },
                        { name: "detailCooldowns", text: qsTrId("spelllist_label_cooldowns").arg(row.detail("cooldowns")) },
                        { name: "detailVocations", text: qsTrId("spelllist_label_vocations").arg(row.detail("allowedVocations")) },
                        { name: "detailCosts", text: qsTrId("spelllist_label_soul_price").arg(row.detail("soulPointsCost")).arg(row.detail("goldPrice")) },
                        { name: "detailPremium", text: qsTrId("spelllist_label_premium").arg(row.detail("premiumOnly")) }
                    ] : []
                    Text {
                        objectName: modelData.name
                        width: details.width
                        wrapMode: Text.Wrap
                        text: modelData.text
                        textFormat: Text.PlainText
                        color: OrvanStyle.widgetTextColor
                        font.pixelSize: 9
                    }
                }
            }
            MouseArea {
                id: iconArea
                objectName: "spellDragArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                drag.target: spellIcon
                drag.threshold: 6
                // The dragged picture stays under the cursor, where the drop is.
                drag.smoothed: false
                onPressed: if (mouse.button === Qt.RightButton && spellList.ctrl) spellList.ctrl.onShowContextMenu()
                // A click opens the spell's details, a second one closes them.
                onClicked: if (mouse.button === Qt.LeftButton) spells.currentIndex = row.selected ? -1 : index
                onReleased: {
                    if (spellIcon.Drag.active)
                        spellIcon.Drag.drop()
                    spellIcon.x = 1
                    spellIcon.y = 1
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.RightButton
        onPressed: if (spellList.ctrl) spellList.ctrl.onShowContextMenu()
    }
}
