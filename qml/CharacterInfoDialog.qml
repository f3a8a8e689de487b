import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The character information: the character's look, name, level, vocation
// and title above a menu of pages (statistics, battles, achievements, items,
// appearances, store purchases, equipment, titles) and the chosen page.
// The cyclopedia shows it as its character tab; the social dialog embeds it
// for another character. Texts from the server are shown as plain text.
Item {
    id: page
    objectName: "characterInfoPage"

    property QtObject controller: null
    readonly property int category: controller ? controller.dialogCategory : 2
    readonly property bool loading: controller ? controller.dataIsLoading : true
    readonly property QtObject base: controller ? controller.characterBaseInfo : null
    readonly property bool smooth: controller ? controller.clientSettingSmoothFiltering : false

    component PlainText: Text {
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 12
        elide: Text.ElideRight
    }

    component PageButton: Rectangle {
        id: button
        property string label: ""
        property bool checked: false
        property bool active: true
        signal clicked()
        width: Math.max(60, buttonLabel.implicitWidth + 14)
        height: 20
        color: checked ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
        border.color: checked ? OrvanStyle.accentColor : OrvanStyle.borderColor
        opacity: active ? 1.0 : 0.4
        Text {
            id: buttonLabel
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
        MouseArea {
            anchors.fill: parent
            enabled: button.active
            onClicked: button.clicked()
        }
    }

    component SectionBox: Rectangle {
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
    }

    component Paging: Row {
        spacing: 6
        readonly property int current: page.controller ? page.controller.currentPage : 1
        readonly property int total: page.controller ? page.controller.numberOfPages : 1
        PageButton {
            objectName: "previousPage"
            label: "<"
            width: 24
            active: parent.current > 1
            onClicked: page.controller.previousPaginatedPage()
        }
        PlainText {
            objectName: "pageNumber"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("count_slash_total").arg(parent.current).arg(parent.total)
        }
        PageButton {
            objectName: "nextPage"
            label: ">"
            width: 24
            active: parent.current < parent.total
            onClicked: page.controller.nextPaginatedPage()
        }
    }

    // --- Header: the character ---
    SectionBox {
        id: header
        objectName: "characterHeader"
        width: parent.width
        height: 70
        AppearanceInstanceRenderer {
            id: characterOutfit
            objectName: "characterOutfit"
            x: 3
            y: 3
            width: 64
            height: 64
            center: true
            shrinkToFit: true
            smoothTextureFiltering: page.smooth
            visible: page.base !== null
            appearanceInstances: [
                OutfitAppearanceInstance {
                    typeid: page.base ? page.base.outfitID : 0
                    headColor: page.base ? page.base.headColor : "black"
                    torsoColor: page.base ? page.base.torsoColor : "black"
                    legsColor: page.base ? page.base.legsColor : "black"
                    detailColor: page.base ? page.base.detailColor : "black"
                    firstAddOn: page.base ? page.base.firstAddon : false
                    secondAddOn: page.base ? page.base.secondAddon : false
                }
            ]
        }
        Column {
            anchors { left: characterOutfit.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: 2
            PlainText {
                objectName: "characterName"
                text: page.base ? page.base.name : ""
                color: OrvanStyle.textColor
                font.pixelSize: 14
                font.bold: true
            }
            PlainText {
                objectName: "characterLevelVocation"
                text: page.base ? qsTrId("charinfo_level_vocation").arg(page.base.level).arg(page.base.vocation) : ""
            }
            PlainText {
                objectName: "characterTitle"
                visible: text !== ""
                text: page.base ? page.base.title : ""
                color: OrvanStyle.accentColor
            }
        }
    }

    // --- Menu of pages ---
    Column {
        id: menu
        objectName: "characterInfoMenu"
        anchors { top: header.bottom; topMargin: 8; left: parent.left }
        width: 150
        spacing: 2
        Repeater {
            model: [
                { heading: true, label: QT_TRID_NOOP("charinfo_menu_statistics") },
                { category: 2, label: QT_TRID_NOOP("charinfo_menu_general_stats") },
                { category: 3, label: QT_TRID_NOOP("charinfo_menu_combat_stats") },
                { heading: true, label: QT_TRID_NOOP("charinfo_menu_battle") },
                { category: 4, label: QT_TRID_NOOP("charinfo_menu_deaths") },
                { category: 5, label: QT_TRID_NOOP("charinfo_menu_kills") },
                { category: 6, label: QT_TRID_NOOP("charinfo_menu_achievements") },
                { category: 7, label: QT_TRID_NOOP("charinfo_menu_items") },
                { category: 8, label: QT_TRID_NOOP("charinfo_menu_appearances") },
                { category: 9, label: QT_TRID_NOOP("charinfo_menu_store_purchases") },
                { category: 10, label: QT_TRID_NOOP("charinfo_menu_equipment") },
                { category: 11, label: QT_TRID_NOOP("charinfo_menu_titles") }
            ]
            delegate: Rectangle {
                readonly property bool heading: modelData.heading === true
                objectName: heading ? "" : "menuEntry" + modelData.category
                width: menu.width
                height: 20
                color: !heading && page.category === modelData.category ? OrvanStyle.highlightColor : "transparent"
                PlainText {
                    anchors { left: parent.left; leftMargin: parent.heading ? 2 : 12; verticalCenter: parent.verticalCenter }
                    text: qsTrId(modelData.label)
                    font.bold: parent.heading
                    color: parent.heading ? OrvanStyle.accentColor : OrvanStyle.textColor
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !parent.heading
                    onClicked: if (page.controller) page.controller.setDialogCategory(modelData.category)
                }
            }
        }
    }

    // --- The chosen page ---
    Item {
        id: content
        objectName: "characterInfoContent"
        anchors { top: header.bottom; topMargin: 8; left: menu.right; leftMargin: 8; right: parent.right; bottom: parent.bottom }
        clip: true

        PlainText {
            objectName: "loadingText"
            visible: page.loading
            anchors.centerIn: parent
            text: qsTrId("charinfo_loading")
        }

        // General statistics and the account.
        Item {
            objectName: "generalStatsPage"
            anchors.fill: parent
            visible: page.category === 2 && !page.loading
            readonly property QtObject account: page.controller ? page.controller.accountInfos : null
            Column {
                id: firstBlock
                width: parent.width / 2 - 8
                spacing: 1
                Repeater {
                    objectName: "statsFirstBlock"
                    model: page.controller ? page.controller.characterStatsFirstBlock : []
                    delegate: SkillWidgetEntry {
                        width: firstBlock.width
                        entryData: modelData
                        openStoreWithXpBoost: function() { page.controller.openStoreWithXpBoostCategory() }
                    }
                }
            }
            Column {
                id: secondBlock
                x: parent.width / 2
                width: parent.width / 2
                spacing: 1
                Repeater {
                    objectName: "statsSecondBlock"
                    model: page.controller ? page.controller.characterStatsSecondBlock : []
                    delegate: SkillWidgetEntry {
                        width: secondBlock.width
                        entryData: modelData
                    }
                }
                Item { width: 1; height: 10 }
                SectionBox {
                    objectName: "accountBox"
                    visible: parent.parent.account !== null && parent.parent.account.canShowAccountInfos
                    width: parent.width
                    height: accountColumn.implicitHeight + 8
                    readonly property QtObject account: parent.parent.account
                    Column {
                        id: accountColumn
                        x: 4
                        y: 4
                        spacing: 3
                        PlainText {
                            objectName: "accountOnline"
                            text: parent.parent.account && parent.parent.account.isOnline
                                  ? qsTrId("charinfo_account_online") : qsTrId("charinfo_account_offline")
                        }
                        PlainText {
                            objectName: "accountPremium"
                            text: parent.parent.account && parent.parent.account.isPremium
                                  ? qsTrId("charinfo_account_premium") : qsTrId("charinfo_account_free")
                        }
                        PlainText {
                            objectName: "loyaltyTitle"
                            visible: text !== ""
                            text: parent.parent.account ? parent.parent.account.loyaltyTitle : ""
                        }
                        Row {
                            objectName: "accountBadges"
                            spacing: 2
                            Repeater {
                                model: accountColumn.parent.account ? accountColumn.parent.account.accountBadges : null
                                delegate: Image {
                                    objectName: "badge_" + badgeID
                                    width: 24
                                    height: 24
                                    source: badgeIcon
                                    PointerHoverArea { id: badgeArea; anchors.fill: parent; hoverEnabled: true }
                                    // The server's name as plain text, never as markup.
                                    OrvanToolTip {
                                        objectName: "badgeTooltip"
                                        visible: badgeArea.pointerOver
                                        text: badgeName
                                        textFormat: Text.PlainText
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // Combat statistics.
        Flickable {
            objectName: "combatStatsPage"
            anchors.fill: parent
            visible: page.category === 3 && !page.loading
            contentHeight: combatColumn.implicitHeight
            readonly property QtObject combat: page.controller ? page.controller.combatStats : null
            Column {
                id: combatColumn
                width: parent.width / 2 - 8
                spacing: 3
                readonly property QtObject combat: parent.parent.combat
                Row {
                    spacing: 4
                    PlainText { text: qsTrId("charinfo_combat_attack") }
                    PlainText {
                        objectName: "attackValue"
                        text: combatColumn.combat ? combatColumn.combat.attackValueString : ""
                        color: OrvanStyle.textColor
                    }
                    Image {
                        width: 16
                        height: 16
                        visible: source != ""
                        source: combatColumn.combat ? combatColumn.combat.attackTypeImageSource : ""
                    }
                    PlainText {
                        objectName: "attackType"
                        text: combatColumn.combat ? combatColumn.combat.attackTypeName : ""
                    }
                }
                Row {
                    spacing: 4
                    visible: combatColumn.combat !== null && combatColumn.combat.hasSpecialAttackConversion
                    PlainText {
                        text: combatColumn.combat ? qsTrId("charinfo_combat_conversion")
                                                    .arg(combatColumn.combat.specialAttackConversionString)
                                                    .arg(combatColumn.combat.specialAttackTypeName) : ""
                    }
                    Image {
                        width: 16
                        height: 16
                        visible: source != ""
                        source: combatColumn.combat ? combatColumn.combat.specialAttackTypeImageSource : ""
                    }
                }
                PlainText {
                    objectName: "defenseValue"
                    text: combatColumn.combat ? qsTrId("charinfo_combat_defense").arg(combatColumn.combat.defenseValueString) : ""
                }
                PlainText {
                    objectName: "armorValue"
                    text: combatColumn.combat ? qsTrId("charinfo_combat_armor").arg(combatColumn.combat.armorValueString) : ""
                }
                PlainText {
                    objectName: "mitigationValue"
                    text: combatColumn.combat ? qsTrId("charinfo_combat_mitigation").arg(combatColumn.combat.mitigationPercentString) : ""
                }
                Row {
                    spacing: 6
                    PlainText {
                        objectName: "blessings"
                        anchors.verticalCenter: parent.verticalCenter
                        text: combatColumn.combat ? qsTrId("charinfo_combat_blessings").arg(combatColumn.combat.currentBlessings)
                                                    .arg(combatColumn.combat.maxBlessings) : ""
                    }
                    PageButton {
                        objectName: "blessingsButton"
                        label: qsTrId("charinfo_combat_blessings_button")
                        // The state names a hue ("green", "gold", "grey"); the
                        // button takes a dark shade of it, so its light label reads.
                        readonly property string blessingState: combatColumn.combat ? combatColumn.combat.blessingButtonColor : "grey"
                        color: blessingState === "green" ? "#2f6a32" : blessingState === "gold" ? "#7a5c12" : OrvanStyle.buttonColor
                        onClicked: page.controller.openBlessingsDialog()
                    }
                }
                PlainText {
                    text: qsTrId("charinfo_combat_damage_reduction")
                    color: OrvanStyle.accentColor
                }
                Repeater {
                    objectName: "damageReductions"
                    model: combatColumn.combat ? combatColumn.combat.damageReductions : []
                    delegate: Row {
                        // A row without a known type shows nothing.
                        visible: modelData.damageTypeName !== ""
                        height: visible ? 18 : 0
                        spacing: 4
                        Image { width: 16; height: 16; source: modelData.iconSource }
                        PlainText { width: 90; text: modelData.damageTypeName }
                        PlainText { text: modelData.reductionPercentString }
                    }
                }
                PlainText {
                    visible: concoctions.count > 0
                    text: qsTrId("charinfo_combat_concoctions")
                    color: OrvanStyle.accentColor
                }
                Repeater {
                    id: concoctions
                    objectName: "concoctions"
                    model: page.controller ? page.controller.characterConcoctionsBlock : []
                    delegate: PlainText {
                        text: TextHelper.arg(qsTrId("charinfo_combat_concoction_entry"),
                                             [modelData.name, Math.ceil(modelData.secondsRemaining / 60)])
                    }
                }
            }
            Column {
                id: combatRows
                x: parent.width / 2
                width: parent.width / 2
                spacing: 1
                Repeater {
                    objectName: "combatRows"
                    model: page.controller && page.category === 3 ? page.controller.characterStatsSecondBlock : []
                    delegate: SkillWidgetEntry {
                        width: combatRows.width
                        entryData: modelData
                    }
                }
            }
        }

        // Deaths and kills.
        Item {
            objectName: "battlePage"
            anchors.fill: parent
            visible: (page.category === 4 || page.category === 5) && !page.loading
            readonly property bool kills: page.category === 5
            ListView {
                id: battleList
                objectName: "battleList"
                anchors { top: parent.top; left: parent.left; right: parent.right; bottom: battlePaging.top; bottomMargin: 4 }
                clip: true
                spacing: 2
                model: page.controller ? (parent.kills ? page.controller.characterKills : page.controller.characterDeaths) : []
                delegate: SectionBox {
                    width: battleList.width
                    height: battleText.implicitHeight + 6
                    PlainText {
                        id: battleTime
                        x: 4
                        y: 3
                        width: 140
                        text: modelData.timestamp
                    }
                    PlainText {
                        id: battleText
                        anchors { left: battleTime.right; leftMargin: 6; right: battleKind.left; rightMargin: 6 }
                        y: 3
                        text: modelData.description
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                    }
                    PlainText {
                        id: battleKind
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        y: 3
                        width: battleList.parent.kills ? 90 : 0
                        text: battleList.parent.kills ? modelData.unjustified : ""
                    }
                }
            }
            PlainText {
                objectName: "battleEmpty"
                anchors.centerIn: parent
                visible: battleList.count === 0
                text: parent.kills ? qsTrId("charinfo_no_kills") : qsTrId("charinfo_no_deaths")
            }
            Paging {
                id: battlePaging
                objectName: "battlePaging"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        // Achievements.
        Item {
            objectName: "achievementsPage"
            anchors.fill: parent
            visible: page.category === 6 && !page.loading
            readonly property QtObject achievements: page.controller ? page.controller.achievementsController : null
            Column {
                id: achievementFilters
                width: parent.width
                spacing: 4
                Row {
                    spacing: 4
                    Repeater {
                        model: [{ value: 0, label: QT_TRID_NOOP("charinfo_achievements_filter_all") },
                                { value: 1, label: QT_TRID_NOOP("charinfo_achievements_filter_locked") },
                                { value: 2, label: QT_TRID_NOOP("charinfo_achievements_filter_discovered") }]
                        delegate: PageButton {
                            objectName: "achievementFilter" + modelData.value
                            label: qsTrId(modelData.label)
                            checked: achievementFilters.parent.achievements !== null
                                     && achievementFilters.parent.achievements.filterCriterion === modelData.value
                            onClicked: achievementFilters.parent.achievements.filterCriterion = modelData.value
                        }
                    }
                    Item { width: 12; height: 1 }
                    Repeater {
                        model: [{ value: 0, label: QT_TRID_NOOP("charinfo_achievements_sort_name") },
                                { value: 1, label: QT_TRID_NOOP("charinfo_achievements_sort_date") },
                                { value: 2, label: QT_TRID_NOOP("charinfo_achievements_sort_grade") }]
                        delegate: PageButton {
                            objectName: "achievementSort" + modelData.value
                            label: qsTrId(modelData.label)
                            checked: achievementFilters.parent.achievements !== null
                                     && achievementFilters.parent.achievements.sortingCriterion === modelData.value
                            onClicked: achievementFilters.parent.achievements.sortingCriterion = modelData.value
                        }
                    }
                }
                PlainText {
                    objectName: "achievementCounters"
                    readonly property QtObject a: achievementFilters.parent.achievements
                    text: a ? qsTrId("charinfo_achievements_counters").arg(a.unlockedRegularAchievements)
                              .arg(a.totalRegularAchievements).arg(a.unlockedSecretAchievements)
                              .arg(a.totalSecretAchievements).arg(a.achievementPointsSum) : ""
                }
                PlainText {
                    objectName: "achievementGrades"
                    readonly property QtObject a: achievementFilters.parent.achievements
                    text: a ? qsTrId("charinfo_achievements_grades").arg(a.unlockedGrade1Achievements)
                              .arg(a.unlockedGrade2Achievements).arg(a.unlockedGrade3Achievements)
                              .arg(a.unlockedGrade4Achievements) : ""
                }
            }
            ListView {
                id: achievementList
                objectName: "achievementList"
                anchors { top: achievementFilters.bottom; topMargin: 6; left: parent.left; right: parent.right; bottom: parent.bottom }
                clip: true
                spacing: 2
                model: parent.achievements ? parent.achievements.achievementList : []
                delegate: SectionBox {
                    width: achievementList.width
                    height: 36
                    PlainText {
                        x: 4
                        y: 2
                        width: parent.width - 120
                        text: modelData.name + (modelData.secret ? " *" : "")
                        color: modelData.unlockDateString !== "" ? OrvanStyle.textColor : OrvanStyle.widgetTextColor
                    }
                    PlainText {
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        y: 2
                        text: "\u2605".repeat(Math.max(0, Math.min(modelData.grade, 5))) + "  " + modelData.unlockDateString
                    }
                    PlainText {
                        x: 4
                        y: 18
                        width: parent.width - 8
                        text: modelData.description
                        font.pixelSize: 11
                    }
                }
            }
        }

        // Items.
        Item {
            objectName: "itemsPage"
            anchors.fill: parent
            visible: page.category === 7 && !page.loading
            readonly property QtObject summary: page.controller ? page.controller.itemSummary : null
            Row {
                id: itemFilters
                spacing: 4
                Repeater {
                    model: [{ flag: "showInventory", label: QT_TRID_NOOP("charinfo_items_inventory") },
                            { flag: "showStash", label: QT_TRID_NOOP("charinfo_items_stash") },
                            { flag: "showDepot", label: QT_TRID_NOOP("charinfo_items_depot") },
                            { flag: "showInbox", label: QT_TRID_NOOP("charinfo_items_inbox") },
                            { flag: "showStoreInbox", label: QT_TRID_NOOP("charinfo_items_store_inbox") }]
                    delegate: PageButton {
                        objectName: "itemPlace_" + modelData.flag
                        readonly property QtObject summary: itemFilters.parent.summary
                        label: qsTrId(modelData.label)
                        checked: summary !== null && summary[modelData.flag]
                        onClicked: if (summary) summary[modelData.flag] = !summary[modelData.flag]
                    }
                }
                OrvanTextField {
                    objectName: "itemNameFilter"
                    width: 140
                    placeholderText: qsTrId("type_to_search_placeholder")
                    onTextEdited: if (itemFilters.parent.summary) itemFilters.parent.summary.updateNameFilter(text)
                }
            }
            ListView {
                id: itemList
                objectName: "itemList"
                anchors { top: itemFilters.bottom; topMargin: 6; left: parent.left; right: parent.right; bottom: parent.bottom }
                clip: true
                spacing: 2
                model: parent.summary
                delegate: SectionBox {
                    width: itemList.width
                    height: 36
                    Image {
                        x: 2
                        y: 2
                        width: 32
                        height: 32
                        visible: lootValueSourceUnder !== ""
                        source: lootValueSourceUnder
                    }
                    SingleObjecAppearanceInstanceRenderer {
                        x: 2
                        y: 2
                        width: 32
                        height: 32
                        typeid: appearanceTypeID
                        animated: true
                        smooth: page.smooth
                    }
                    Image {
                        x: 2
                        y: 2
                        width: 32
                        height: 32
                        visible: lootValueSourceOver !== ""
                        source: lootValueSourceOver
                    }
                    PlainText {
                        x: 42
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 160
                        text: upgradeTier > 0 ? TextHelper.arg(qsTrId("charinfo_items_name_tier"), [name, upgradeTier]) : name
                        color: OrvanStyle.textColor
                    }
                    PlainText {
                        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        text: qsTrId("charinfo_items_total").arg(totalAmount)
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.controller.openItemInformation(appearanceTypeID)
                    }
                }
            }
        }

        // Outfits, mounts and summon skins.
        Item {
            objectName: "appearancesPage"
            anchors.fill: parent
            visible: page.category === 8 && !page.loading
            readonly property QtObject appearances: page.controller ? page.controller.outfitMountModel : null
            Column {
                id: appearanceFilters
                spacing: 4
                Row {
                    spacing: 4
                    Repeater {
                        model: [{ value: 0, label: QT_TRID_NOOP("charinfo_appearances_outfits") },
                                { value: 1, label: QT_TRID_NOOP("charinfo_appearances_mounts") },
                                { value: 2, label: QT_TRID_NOOP("charinfo_appearances_summon_skins") }]
                        delegate: PageButton {
                            objectName: "appearanceType" + modelData.value
                            readonly property QtObject appearances: appearanceFilters.parent.appearances
                            label: qsTrId(modelData.label)
                            checked: appearances !== null && appearances.typeFilter === modelData.value
                            onClicked: if (appearances) appearances.typeFilter = modelData.value
                        }
                    }
                }
                Row {
                    spacing: 4
                    Repeater {
                        model: [{ value: 0, label: QT_TRID_NOOP("charinfo_appearances_all") },
                                { value: 1, label: QT_TRID_NOOP("charinfo_appearances_standard") },
                                { value: 2, label: QT_TRID_NOOP("charinfo_appearances_quest") },
                                { value: 3, label: QT_TRID_NOOP("charinfo_appearances_store") }]
                        delegate: PageButton {
                            objectName: "appearanceSource" + modelData.value
                            readonly property QtObject appearances: appearanceFilters.parent.appearances
                            label: qsTrId(modelData.label)
                            checked: appearances !== null && appearances.sourceFilter === modelData.value
                            active: appearances !== null
                                    && !(modelData.value === 1 && appearances.typeFilter === 1)
                                    && !(modelData.value === 3 && appearances.typeFilter === 2)
                            onClicked: if (appearances) appearances.sourceFilter = modelData.value
                        }
                    }
                }
            }
            GridView {
                id: appearanceGrid
                objectName: "appearanceGrid"
                anchors { top: appearanceFilters.bottom; topMargin: 6; left: parent.left; right: parent.right; bottom: parent.bottom }
                clip: true
                cellWidth: 100
                cellHeight: 96
                model: parent.appearances
                readonly property QtObject appearances: parent.appearances
                delegate: SectionBox {
                    width: 96
                    height: 92
                    AppearanceInstanceRenderer {
                        x: 16
                        y: 2
                        width: 64
                        height: 64
                        center: true
                        shrinkToFit: true
                        smoothTextureFiltering: page.smooth
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: outfitID
                                headColor: appearanceGrid.appearances ? appearanceGrid.appearances.headColor : "black"
                                torsoColor: appearanceGrid.appearances ? appearanceGrid.appearances.torsoColor : "black"
                                legsColor: appearanceGrid.appearances ? appearanceGrid.appearances.legsColor : "black"
                                detailColor: appearanceGrid.appearances ? appearanceGrid.appearances.detailColor : "black"
                                firstAddOn: hasFirstAddon
                                secondAddOn: hasSecondAddon
                            }
                        ]
                    }
                    PlainText {
                        x: 2
                        y: 70
                        width: parent.width - 4
                        horizontalAlignment: Text.AlignHCenter
                        text: name
                        font.pixelSize: 11
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.controller.openOutfitDialog(outfitID, isOutfit, isMount, isSummonSkin)
                    }
                }
            }
        }

        // Store purchases.
        Flickable {
            objectName: "storePurchasesPage"
            anchors.fill: parent
            visible: page.category === 9 && !page.loading
            contentHeight: storeColumn.implicitHeight
            clip: true
            readonly property QtObject purchases: page.controller ? page.controller.storePurchases : null
            Column {
                id: storeColumn
                width: parent.width
                spacing: 3
                readonly property QtObject purchases: parent.parent.purchases
                PlainText {
                    objectName: "storeXpBoost"
                    text: storeColumn.purchases ? qsTrId("charinfo_store_xp_boost").arg(storeColumn.purchases.remainingStoreXpBoost) : ""
                }
                PlainText {
                    objectName: "dailyXpBoost"
                    text: storeColumn.purchases ? qsTrId("charinfo_store_daily_xp_boost").arg(storeColumn.purchases.remainingDailyRewardXpBoost) : ""
                }
                PlainText {
                    objectName: "storeCounts"
                    text: storeColumn.purchases ? qsTrId("charinfo_store_counts").arg(storeColumn.purchases.preySlots)
                                                  .arg(storeColumn.purchases.preyWildcards).arg(storeColumn.purchases.collectionTokens)
                                                  .arg(storeColumn.purchases.hirelings) : ""
                }
                PlainText {
                    text: storeColumn.purchases && storeColumn.purchases.hasCharmExpansion
                          ? qsTrId("charinfo_store_charm_expansion") : ""
                    visible: text !== ""
                }
                PlainText {
                    objectName: "hirelingJobs"
                    visible: storeColumn.purchases !== null && storeColumn.purchases.hirelingJobs.length > 0
                    text: storeColumn.purchases ? qsTrId("charinfo_store_hireling_jobs").arg(storeColumn.purchases.hirelingJobs.filter(function(job) { return job !== "" }).join(", ")) : ""
                }
                PlainText { text: qsTrId("charinfo_store_blessings"); color: OrvanStyle.accentColor }
                Repeater {
                    objectName: "storeBlessings"
                    model: storeColumn.purchases ? storeColumn.purchases.storeBlessings : null
                    delegate: PlainText { text: TextHelper.arg(qsTrId("charinfo_store_name_count"), [name, count]) }
                }
                PlainText { text: qsTrId("charinfo_store_hireling_outfits"); color: OrvanStyle.accentColor }
                Repeater {
                    model: storeColumn.purchases ? storeColumn.purchases.hirelingOutfits : null
                    delegate: PlainText { text: TextHelper.arg(qsTrId("charinfo_store_name_count"), [name, count]) }
                }
                PlainText { text: qsTrId("charinfo_store_house_items"); color: OrvanStyle.accentColor }
                Repeater {
                    objectName: "houseItems"
                    model: storeColumn.purchases ? storeColumn.purchases.houseItems : null
                    delegate: Row {
                        spacing: 4
                        SingleObjecAppearanceInstanceRenderer {
                            width: 32
                            height: 32
                            typeid: appearanceTypeID
                            smooth: page.smooth
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: TextHelper.arg(qsTrId("charinfo_store_name_count"), [name, count])
                        }
                    }
                }
            }
        }

        // Equipment of the character.
        Item {
            id: equipmentPage
            objectName: "equipmentPage"
            anchors.fill: parent
            visible: page.category === 10 && !page.loading
            readonly property var entries: page.controller ? page.controller.inspectPlayerList : []
            property int selectedIndex: -1
            readonly property QtObject selected: selectedIndex >= 0 && selectedIndex < entries.length ? entries[selectedIndex] : null
            onEntriesChanged: selectedIndex = -1

            component EquipmentCell: Rectangle {
                id: cell
                property int index: 0
                readonly property QtObject entry: equipmentPage.entries.length > index ? equipmentPage.entries[index] : null
                width: 34
                height: 34
                color: OrvanStyle.fieldBackgroundColor
                border.color: equipmentPage.selectedIndex === index ? OrvanStyle.accentColor : OrvanStyle.borderColor
                Image {
                    anchors.fill: parent
                    anchors.margins: 1
                    visible: cell.entry !== null && cell.entry.appearanceID === 0
                    source: cell.entry ? cell.entry.backgroundImageUrl : ""
                }
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    visible: cell.entry !== null && cell.entry.appearanceID > 0 && !cell.entry.isOutfit
                    typeid: cell.entry ? cell.entry.appearanceID : 0
                    cumulativeCount: cell.entry ? cell.entry.objectCount : 0
                    animated: true
                    smooth: page.smooth
                }
                Text {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                    text: cell.entry ? cell.entry.textOnSprite : ""
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 10
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: equipmentPage.selectedIndex = cell.index
                }
            }

            PlainText {
                objectName: "equipmentEmpty"
                visible: equipmentPage.entries.length === 0
                text: qsTrId("charinfo_equipment_none")
            }
            Row {
                objectName: "equipmentDoll"
                visible: equipmentPage.entries.length > 0
                spacing: 4
                Column { spacing: 4; topPadding: 12; EquipmentCell { index: 1 } EquipmentCell { index: 5 } EquipmentCell { index: 8 } }
                Column { spacing: 4; EquipmentCell { index: 0 } EquipmentCell { index: 3 } EquipmentCell { index: 6 } EquipmentCell { index: 7 } }
                Column { spacing: 4; topPadding: 12; EquipmentCell { index: 2 } EquipmentCell { index: 4 } EquipmentCell { index: 9 } }
                Column {
                    leftPadding: 12
                    spacing: 4
                    Rectangle {
                        objectName: "equipmentPlayer"
                        readonly property QtObject entry: equipmentPage.entries.length > 10 ? equipmentPage.entries[10] : null
                        width: 68
                        height: 68
                        color: OrvanStyle.fieldBackgroundColor
                        border.color: equipmentPage.selectedIndex === 10 ? OrvanStyle.accentColor : OrvanStyle.borderColor
                        AppearanceInstanceRenderer {
                            anchors.centerIn: parent
                            width: 64
                            height: 64
                            center: true
                            shrinkToFit: true
                            smoothTextureFiltering: page.smooth
                            visible: parent.entry !== null && parent.entry.isOutfit
                            appearanceInstances: [
                                OutfitAppearanceInstance {
                                    typeid: equipmentPage.entries.length > 10 && equipmentPage.entries[10].isOutfit ? equipmentPage.entries[10].appearanceID : 0
                                    headColor: equipmentPage.entries.length > 10 ? equipmentPage.entries[10].headColor : "black"
                                    torsoColor: equipmentPage.entries.length > 10 ? equipmentPage.entries[10].torsoColor : "black"
                                    legsColor: equipmentPage.entries.length > 10 ? equipmentPage.entries[10].legsColor : "black"
                                    detailColor: equipmentPage.entries.length > 10 ? equipmentPage.entries[10].detailColor : "black"
                                    firstAddOn: equipmentPage.entries.length > 10 && equipmentPage.entries[10].firstAddOn
                                    secondAddOn: equipmentPage.entries.length > 10 && equipmentPage.entries[10].secondAddOn
                                }
                            ]
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: equipmentPage.selectedIndex = 10
                        }
                    }
                    PageButton {
                        objectName: "skillWheelButton"
                        label: qsTrId("charinfo_equipment_skill_wheel")
                        onClicked: page.controller.openSkillWheelDialog()
                    }
                }
            }
            Column {
                y: 170
                width: parent.width
                spacing: 4
                visible: equipmentPage.selected !== null
                PlainText {
                    objectName: "equipmentSelectedName"
                    text: equipmentPage.selected ? qsTrId("inspect_inspecting").arg(equipmentPage.selected.objectName) : ""
                    color: OrvanStyle.textColor
                }
                Row {
                    spacing: 2
                    Repeater {
                        model: equipmentPage.selected ? equipmentPage.selected.imbumentIcons : []
                        delegate: Image { width: 24; height: 24; source: modelData }
                    }
                }
                Text {
                    width: parent.width
                    // The details are escaped into the table where it is built.
                    textFormat: Text.RichText
                    text: equipmentPage.selected ? equipmentPage.selected.objectInformation : ""
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
            }
        }

        // Titles.
        Item {
            objectName: "titlesPage"
            anchors.fill: parent
            visible: page.category === 11 && !page.loading
            readonly property QtObject titles: page.controller ? page.controller.titlesInfo : null
            Column {
                id: titleHeader
                width: parent.width
                spacing: 4
                readonly property QtObject titles: parent.titles
                Row {
                    spacing: 6
                    PlainText {
                        objectName: "currentTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: titleHeader.titles ? qsTrId("charinfo_titles_current").arg(titleHeader.titles.currentTitle) : ""
                        color: titleHeader.titles && !titleHeader.titles.isCurrentTitleActive ? OrvanStyle.widgetTextColor
                                                                                             : OrvanStyle.textColor
                    }
                    PageButton {
                        objectName: "resetTitle"
                        visible: titleHeader.titles !== null && titleHeader.titles.hasCurrentTitle
                        label: qsTrId("charinfo_titles_reset")
                        onClicked: page.controller.resetCharacterTitle()
                    }
                }
                Row {
                    spacing: 4
                    Repeater {
                        model: [{ value: 0, label: QT_TRID_NOOP("charinfo_titles_filter_all") },
                                { value: 1, label: QT_TRID_NOOP("charinfo_titles_filter_permanent") },
                                { value: 2, label: QT_TRID_NOOP("charinfo_titles_filter_temporary") },
                                { value: 3, label: QT_TRID_NOOP("charinfo_titles_filter_unlocked") },
                                { value: 4, label: QT_TRID_NOOP("charinfo_titles_filter_locked") }]
                        delegate: PageButton {
                            objectName: "titleFilter" + modelData.value
                            readonly property QtObject model: titleHeader.titles ? titleHeader.titles.titlesModel : null
                            label: qsTrId(modelData.label)
                            checked: model !== null && model.titleFilter === modelData.value
                            onClicked: if (model) model.titleFilter = modelData.value
                        }
                    }
                    OrvanTextField {
                        objectName: "titleNameFilter"
                        width: 120
                        placeholderText: qsTrId("type_to_search_placeholder")
                        onTextEdited: if (titleHeader.titles) titleHeader.titles.titlesModel.nameFilter = text
                    }
                }
            }
            ListView {
                id: titleList
                objectName: "titleList"
                anchors { top: titleHeader.bottom; topMargin: 6; left: parent.left; right: parent.right; bottom: parent.bottom }
                clip: true
                spacing: 2
                model: parent.titles ? parent.titles.titlesModel : null
                delegate: SectionBox {
                    width: titleList.width
                    height: 36
                    opacity: canBeChosen ? 1.0 : 0.5
                    PlainText {
                        x: 4
                        y: 2
                        width: parent.width - 8
                        text: name
                        color: isUnlocked ? OrvanStyle.textColor : OrvanStyle.widgetTextColor
                    }
                    PlainText {
                        x: 4
                        y: 18
                        width: parent.width - 8
                        text: description
                        font.pixelSize: 11
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: canBeChosen
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: page.controller.showContextMenuForCharacterTitleID(titleId)
                    }
                }
            }
        }
    }
}
