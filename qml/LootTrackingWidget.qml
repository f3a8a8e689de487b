import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The watched item types: image, name, value, drop count, tracking start and
// the drops of the last minute with the creature that dropped them.
OrvanSidebarWidget {
    id: lootTracker

    readonly property QtObject ctrl: widgetController

    caption: qsTrId("loottracker_caption")
    picSource: "/images/skin/classic/icon-loottracker-widget.png"
    lenshelpCaption: qsTrId("loottracker_lenshelp_caption")
    lenshelpText: qsTrId("loottracker_lenshelp")
    minContentHeight: 40
    initialContentHeight: Math.max(60, rows.height + trackNewButton.height + 6)

    // The options button sits in the header, so that the content's room goes
    // to the list: at the opening height a row shows whole.
    customButtonContainerData: [
        SidebarWidgetHeaderButton {
            objectName: "lootTrackerOptions"
            glyph: "\u2261"
            tooltip: qsTrId("loottracker_configure_tooltip")
            onClicked: if (lootTracker.ctrl) lootTracker.ctrl.requestConfigurationMenu()
        }
    ]

    Flickable {
        x: 2
        y: 2
        width: parent.width - 4
        height: Math.max(0, parent.height - trackNewButton.height - 6)
        contentHeight: rows.height
        clip: true

        Column {
            id: rows
            width: parent.width
            spacing: 2
            Repeater {
                objectName: "lootTrackerRows"
                model: lootTracker.ctrl ? lootTracker.ctrl.trackedItems : []
                Column {
                    id: row
                    readonly property QtObject item: modelData
                    width: rows.width
                    MouseArea {
                        width: row.width
                        height: 34
                        acceptedButtons: Qt.RightButton
                        onClicked: if (lootTracker.ctrl) lootTracker.ctrl.requestContextMenu(row.item.appearanceTypeID)
                        Row {
                            spacing: 3
                            SingleObjecAppearanceInstanceRenderer {
                                width: 32
                                height: 32
                                typeid: row.item.objectID
                                ToolTip.visible: imageHover.pointerOver
                                ToolTip.text: qsTrId("loottracker_item_value").arg(row.item.itemValueString)
                                PointerHoverArea { id: imageHover; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
                            }
                            Column {
                                Text {
                                    text: row.item.itemName
                                    color: OrvanStyle.widgetTextColor
                                    font.pixelSize: 10
                                }
                                Text {
                                    text: qsTrId("loottracker_drops").arg(row.item.dropCountString.split("\u009c")[0])
                                    color: OrvanStyle.widgetTextColor
                                    font.pixelSize: 10
                                    ToolTip.visible: dropsHover.pointerOver
                                    ToolTip.text: qsTrId("loottracker_tracked_since").arg(row.item.trackingStartTime)
                                    PointerHoverArea { id: dropsHover; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
                                }
                            }
                        }
                    }
                    Repeater {
                        model: row.item.lootDrops
                        Row {
                            spacing: 3
                            Image {
                                objectName: "lootTrackerDropBranch"
                                anchors.verticalCenter: parent.verticalCenter
                                source: "qrc:/images/hierarchy-branch.png"
                            }
                            // The creature that dropped it, at the battle list's size.
                            AppearanceInstanceRenderer {
                                objectName: "lootTrackerDropCreature"
                                width: 20
                                height: 20
                                center: true
                                shrinkToFit: true
                                appearanceInstances: [
                                    OutfitAppearanceInstance {
                                        typeid: modelData.creatureOutfitId
                                        headColor: modelData.creatureHeadColor
                                        torsoColor: modelData.creatureTorsoColor
                                        legsColor: modelData.creatureLegsColor
                                        detailColor: modelData.creatureDetailColor
                                        firstAddOn: modelData.creatureFirstAddOn
                                        secondAddOn: modelData.creatureSecondAddOn
                                    }
                                ]
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: TextHelper.arg(qsTrId("loottracker_monster_loot"),
                                                     [modelData.monsterName, modelData.dropCountString])
                                color: OrvanStyle.widgetTextColor
                                font.pixelSize: 10
                                ToolTip.visible: dropHover.pointerOver
                                ToolTip.text: qsTrId("loottracker_drop_time").arg(modelData.dropTimestamp)
                                PointerHoverArea { id: dropHover; anchors.fill: parent; hoverEnabled: true }
                            }
                        }
                    }
                }
            }
        }
    }

    // Below the list, outside its scrolling, so that a long list never pushes
    // it past the widget's edge.
    Button {
        id: trackNewButton
        objectName: "lootTrackerTrackNew"
        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        text: qsTrId("loottracker_track_new")
        height: 20
        onClicked: if (lootTracker.ctrl) lootTracker.ctrl.requestOpenItemInfoDialog()
    }
}
