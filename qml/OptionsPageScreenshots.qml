import QtQuick 2.15

// The options of the screenshots category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null
    // The options dialog, which opens the folder.
    property QtObject controller: null

    Column {
        spacing: 6
        width: parent.width
        OptionsCheck { page: pageFrame.page; option: "onlyGameWindow"; label: qsTrId("optionsmenu_screenshots_only_game_window") }
        OptionsCheck { page: pageFrame.page; option: "useBacklog"; label: qsTrId("optionsmenu_screenshots_use_backlog") }
        OptionsCheck { page: pageFrame.page; option: "autoScreenshotsEnabled"; label: qsTrId("optionsmenu_screenshots_auto_screenshots_enabled") }
        OptionsCheck { page: pageFrame.page; option: "achievementEnabled"; label: qsTrId("optionsmenu_screenshots_achievement_enabled") }
        OptionsCheck { page: pageFrame.page; option: "bestiaryFullEnabled"; label: qsTrId("optionsmenu_screenshots_bestiary_full_enabled") }
        OptionsCheck { page: pageFrame.page; option: "bestiaryPartlyEnabled"; label: qsTrId("optionsmenu_screenshots_bestiary_partly_enabled") }
        OptionsCheck { page: pageFrame.page; option: "bossKillEnabled"; label: qsTrId("optionsmenu_screenshots_boss_kill_enabled") }
        OptionsCheck { page: pageFrame.page; option: "deathPvEEnabled"; label: qsTrId("optionsmenu_screenshots_death_pve_enabled") }
        OptionsCheck { page: pageFrame.page; option: "deathPvPEnabled"; label: qsTrId("optionsmenu_screenshots_death_pvp_enabled") }
        OptionsCheck { page: pageFrame.page; option: "levelUpEnabled"; label: qsTrId("optionsmenu_screenshots_level_up_enabled") }
        OptionsCheck { page: pageFrame.page; option: "lowHitPointsEnabled"; label: qsTrId("optionsmenu_screenshots_low_hit_points_enabled") }
        OptionsCheck { page: pageFrame.page; option: "newMaxDamageEnabled"; label: qsTrId("optionsmenu_screenshots_new_max_damage_enabled") }
        OptionsCheck { page: pageFrame.page; option: "newMaxHealingEnabled"; label: qsTrId("optionsmenu_screenshots_new_max_healing_enabled") }
        OptionsCheck { page: pageFrame.page; option: "playerKillAssistEnabled"; label: qsTrId("optionsmenu_screenshots_player_kill_assist_enabled") }
        OptionsCheck { page: pageFrame.page; option: "playerKillFullEnabled"; label: qsTrId("optionsmenu_screenshots_player_kill_full_enabled") }
        OptionsCheck { page: pageFrame.page; option: "pvPAttackEnabled"; label: qsTrId("optionsmenu_screenshots_pvp_attack_enabled") }
        OptionsCheck { page: pageFrame.page; option: "rewardChestEnabled"; label: qsTrId("optionsmenu_screenshots_reward_chest_enabled") }
        OptionsCheck { page: pageFrame.page; option: "skillUpEnabled"; label: qsTrId("optionsmenu_screenshots_skill_up_enabled") }
        OptionsCheck { page: pageFrame.page; option: "giftOfLifeEnabled"; label: qsTrId("optionsmenu_screenshots_gift_of_life_enabled") }
        OptionsCheck { page: pageFrame.page; option: "trackedLootEnabled"; label: qsTrId("optionsmenu_screenshots_tracked_loot_enabled") }
        NoticeButton {
            objectName: "screenshotFolder"
            label: qsTrId("optionsmenu_screenshot_folder")
            onClicked: if (pageFrame.controller) pageFrame.controller.openScreenshotDirectory()
        }
    }
}
