import QtQuick 2.15

// The few options most players look for, each an option of another page,
// so an edit here is an edit of that page.
OptionsPageFrame {
    id: pageFrame

    property QtObject controller: null
    readonly property QtObject controls: controller ? controller.controlsOptions : null
    readonly property QtObject gameplay: controller ? controller.gameplayOptions : null
    readonly property QtObject graphics: controller ? controller.graphicsOptions : null
    readonly property QtObject hud: controller ? controller.hudOptions : null
    readonly property QtObject sound: controller ? controller.soundOptions : null

    Column {
        spacing: 6
        width: parent.width

        OptionsComboBox { page: pageFrame.controls; option: "controlSchemeIndex"; listOption: "controlSchemeListModel"; label: qsTrId("optionsmenu_controls_control_scheme_index") }
        OptionsComboBox { page: pageFrame.controls; option: "lootSchemeIndex"; listOption: "lootSchemeListModel"; label: qsTrId("optionsmenu_controls_loot_scheme_index") }
        OptionsCheck { page: pageFrame.gameplay; option: "allowAllToInspectPlayer"; label: qsTrId("optionsmenu_gameplay_allow_all_to_inspect_player") }
        OptionsCheck { page: pageFrame.gameplay; option: "autoChaseOff"; label: qsTrId("optionsmenu_gameplay_auto_chase_off") }
        OptionsCheck { page: pageFrame.gameplay; option: "quickLootAllCorpsesOnCoordinate"; label: qsTrId("optionsmenu_gameplay_quick_loot_all_corpses_on_coordinate") }
        OptionsCheck { page: pageFrame.hud; option: "playerHudShowBars"; label: qsTrId("optionsmenu_hud_player_hud_show_bars") }
        OptionsCheck { page: pageFrame.hud; option: "playerHudShowArcs"; label: qsTrId("optionsmenu_hud_player_hud_show_arcs") }
        OptionsComboBox { page: pageFrame.graphics; option: "antialiasingModeIndex"; listOption: "antialiasingModeListModel"; label: qsTrId("optionsmenu_graphics_antialiasing_mode_index") }
        OptionsCheck { page: pageFrame.graphics; option: "borderlessWindow"; label: qsTrId("optionsmenu_graphics_borderless_window") }
        OptionsComboBox { page: pageFrame.controller ? pageFrame.controller.interfaceOptions : null; option: "colorizeLootStyleIndex"; listOption: "colorizeLootStyleListModel"; label: qsTrId("optionsmenu_interface_colorize_loot_style_index") }
        OptionsSlider { page: pageFrame.sound; option: "masterVolume"; label: qsTrId("optionsmenu_sound_master_volume"); from: 0; to: 100 }
        OptionsPageActionBarsShowHideSection { page: pageFrame.controller ? pageFrame.controller.actionBarsOptions : null }
    }
}
