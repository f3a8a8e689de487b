import QtQuick 2.15

// The options of the game window category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsCheck { page: pageFrame.page; option: "showTextualEffects"; label: qsTrId("optionsmenu_gamewindow_show_textual_effects") }
        OptionsCheck { page: pageFrame.page; option: "showMessages"; label: qsTrId("optionsmenu_gamewindow_show_messages") }
        OptionsCheck { page: pageFrame.page; option: "showPrivateMessages"; label: qsTrId("optionsmenu_gamewindow_show_private_messages") }
        OptionsCheck { page: pageFrame.page; option: "showBoostedCreatureMessages"; label: qsTrId("optionsmenu_gamewindow_show_boosted_creature_messages") }
        OptionsCheck { page: pageFrame.page; option: "showOfflineTrainingMessages"; label: qsTrId("optionsmenu_gamewindow_show_offline_training_messages") }
        OptionsCheck { page: pageFrame.page; option: "showStoreMessages"; label: qsTrId("optionsmenu_gamewindow_show_store_messages") }
        OptionsCheck { page: pageFrame.page; option: "showPotionMessages"; label: qsTrId("optionsmenu_gamewindow_show_potion_messages") }
        OptionsCheck { page: pageFrame.page; option: "showHotkeyUsageMessages"; label: qsTrId("optionsmenu_gamewindow_show_hotkey_usage_messages") }
        OptionsCheck { page: pageFrame.page; option: "showLootMessages"; label: qsTrId("optionsmenu_gamewindow_show_loot_messages") }
        OptionsCheck { page: pageFrame.page; option: "showLootHighlighting"; label: qsTrId("optionsmenu_gamewindow_show_loot_highlighting") }
        OptionsCheck { page: pageFrame.page; option: "showOwnSpells"; label: qsTrId("optionsmenu_gamewindow_show_own_spells") }
        OptionsCheck { page: pageFrame.page; option: "showOthersSpells"; label: qsTrId("optionsmenu_gamewindow_show_others_spells") }
        OptionsCheck { page: pageFrame.page; option: "showFrames"; label: qsTrId("optionsmenu_gamewindow_show_frames") }
        OptionsCheck { page: pageFrame.page; option: "showFramesPvp"; label: qsTrId("optionsmenu_gamewindow_show_frames_pvp") }
        OptionsCheck { page: pageFrame.page; option: "showTargetFrame"; label: qsTrId("optionsmenu_gamewindow_show_target_frame") }
        OptionsCheck { page: pageFrame.page; option: "showTargetHighlight"; label: qsTrId("optionsmenu_gamewindow_show_target_highlight") }
    }
}
