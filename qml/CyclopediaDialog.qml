import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia: a tab bar over the current tab's page, the back and close
// buttons, and the gold and charm-point balances in the footer; Escape
// closes the dialog.
OrvanDialogFrame {
    id: dialog
    objectName: "cyclopediaDialog"

    property QtObject controller: null
    readonly property int currentTab: controller ? controller.dialogTab : 0

    width: parent ? Math.min(900, parent.width - 20) : 900
    height: parent ? Math.min(620, parent.height - 20) : 620
    caption: qsTrId("cyclopedia_dialog_caption")
    topMargin: 8
    bottomMargin: 10
    captionSpacing: 8
    spacing: 8
    returnAccepts: false

    onRejected: if (controller) controller.requestClose()

    captionTools: Repeater {
        model: [{ name: "backButton", label: "cyclopedia_back" }, { name: "closeButton", label: "cyclopedia_close" }]
        delegate: Rectangle {
            objectName: modelData.name
            readonly property bool enabledState: modelData.name !== "backButton"
                                                 || (dialog.controller !== null && dialog.controller.backPossible)
            width: buttonLabel.implicitWidth + 16
            height: 22
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            enabled: enabledState
            opacity: enabledState ? 1.0 : 0.4
            Text {
                id: buttonLabel
                anchors.centerIn: parent
                text: qsTrId(modelData.label)
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            MouseArea {
                anchors.fill: parent
                enabled: parent.enabledState
                onClicked: {
                    if (!dialog.controller)
                        return
                    if (modelData.name === "backButton")
                        dialog.controller.requestBack()
                    else
                        dialog.controller.requestClose()
                }
            }
        }
    }

    OrvanDialogTabBar {
        id: tabBar
        tabs: [{ tab: 1, caption: QT_TRID_NOOP("cyclopedia_tab_items") }, { tab: 2, caption: QT_TRID_NOOP("cyclopedia_tab_monsters") }, { tab: 3, caption: QT_TRID_NOOP("cyclopedia_tab_charms") },
               { tab: 4, caption: QT_TRID_NOOP("cyclopedia_tab_map") }, { tab: 5, caption: QT_TRID_NOOP("cyclopedia_tab_character") },
               { tab: 6, caption: QT_TRID_NOOP("cyclopedia_tab_houses") },
               { tab: 7, caption: QT_TRID_NOOP("cyclopedia_tab_bosstiary") }, { tab: 8, caption: QT_TRID_NOOP("cyclopedia_tab_boss_slots") }]
        currentTab: dialog.currentTab
        onTabRequested: if (dialog.controller) dialog.controller.requestTabSwitch(tab)
    }

    Item {
        id: tabPage
        objectName: "cyclopediaContent"
        width: parent.width
        height: dialog.availableContentHeight - tabBar.height - footer.height - 2 * dialog.spacing

        Loader {
            objectName: "itemInfoLoader"
            anchors.fill: parent
            active: dialog.currentTab === 1 && dialog.controller !== null
            source: "ItemInfoDialog.qml"
            onLoaded: {
                item.controller = dialog.controller.itemInfoDialogController
                item.cancelRequested.connect(function() { if (dialog.controller) dialog.controller.requestClose() })
                item.manageQuickLootRequested.connect(function() {
                    if (dialog.controller)
                        dialog.controller.requestOpenManageQuickLootDialog()
                })
            }
        }

        Loader {
            id: monstersLoader
            objectName: "monstersLoader"
            anchors.fill: parent
            active: dialog.currentTab === 2 && dialog.controller !== null
            source: "MonsterDialog.qml"
            onLoaded: item.controller = dialog.controller.monstersDialogController
        }

        Loader {
            id: charmsLoader
            objectName: "charmsLoader"
            anchors.fill: parent
            active: dialog.currentTab === 3 && dialog.controller !== null
            source: "MonsterBonusEffectsDialog.qml"
            onLoaded: item.controller = dialog.controller.bonusEffectsDialogController
        }

        Loader {
            id: mapLoader
            objectName: "mapLoader"
            anchors.fill: parent
            active: dialog.currentTab === 4 && dialog.controller !== null
            source: "CyclopediaMapDialog.qml"
            onLoaded: item.controller = dialog.controller.mapDialogController
        }
        Loader {
            objectName: "characterInfoLoader"
            anchors.fill: parent
            active: dialog.currentTab === 5 && dialog.controller !== null
            source: "CharacterInfoDialog.qml"
            onLoaded: item.controller = dialog.controller.characterInfoDialogController
        }
        Loader {
            objectName: "housesLoader"
            anchors.fill: parent
            active: dialog.currentTab === 6 && dialog.controller !== null
            source: "HousesInfoDialog.qml"
            onLoaded: item.controller = dialog.controller.housesDialogController
        }
        Loader {
            objectName: "bosstiaryLoader"
            anchors.fill: parent
            active: dialog.currentTab === 7 && dialog.controller !== null
            source: "BosstiaryDialog.qml"
            onLoaded: item.controller = dialog.controller.bosstiaryDialogController
        }
        Loader {
            objectName: "bossSlotsLoader"
            anchors.fill: parent
            active: dialog.currentTab === 8 && dialog.controller !== null
            source: "BossSlotsDialog.qml"
            onLoaded: item.controller = dialog.controller.bossSlotsDialogController
        }
    }

    Row {
        id: footer
        width: parent.width
        spacing: 20
        Text {
            objectName: "goldBalance"
            text: qsTrId("cyclopedia_gold_balance").arg(dialog.controller ? dialog.controller.totalGoldBalanceString : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            width: parent.width / 2
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        Text {
            objectName: "charmPoints"
            text: qsTrId("cyclopedia_charm_points").arg(dialog.controller ? dialog.controller.monsterBonusPointsString : "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            width: parent.width / 2 - 20
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
    }
}
