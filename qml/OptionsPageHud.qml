import QtQuick 2.15

// The options of the HUD category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsCheck { page: pageFrame.page; option: "playerHudEnabled"; label: qsTrId("optionsmenu_hud_player_hud_enabled") }
        OptionsCheck { page: pageFrame.page; option: "playerHudShowBars"; label: qsTrId("optionsmenu_hud_player_hud_show_bars") }
        OptionsCheck { page: pageFrame.page; option: "playerHudShowArcs"; label: qsTrId("optionsmenu_hud_player_hud_show_arcs") }
        OptionsSlider { page: pageFrame.page; option: "playerHudArcOpacity"; label: qsTrId("optionsmenu_hud_player_hud_arc_opacity"); from: 0; to: 1; stepSize: 0.05 }
        OptionsSlider { page: pageFrame.page; option: "playerHudArcDistance"; label: qsTrId("optionsmenu_hud_player_hud_arc_distance"); from: 0; to: 1; stepSize: 0.05 }
        OptionsSlider { page: pageFrame.page; option: "playerHudArcHeight"; label: qsTrId("optionsmenu_hud_player_hud_arc_height"); from: 0; to: 1; stepSize: 0.05 }
        OptionsSlider { page: pageFrame.page; option: "playerHudArcWidth"; label: qsTrId("optionsmenu_hud_player_hud_arc_width"); from: 1; to: 30 }
        OptionsCheck { page: pageFrame.page; option: "playerShowName"; label: qsTrId("optionsmenu_hud_player_show_name") }
        OptionsCheck { page: pageFrame.page; option: "playerShowHealth"; label: qsTrId("optionsmenu_hud_player_show_health") }
        OptionsCheck { page: pageFrame.page; option: "playerShowMana"; label: qsTrId("optionsmenu_hud_player_show_mana") }
        OptionsCheck { page: pageFrame.page; option: "playerShowMarks"; label: qsTrId("optionsmenu_hud_player_show_marks") }
        OptionsCheck { page: pageFrame.page; option: "creatureHudEnabled"; label: qsTrId("optionsmenu_hud_creature_hud_enabled") }
        OptionsCheck { page: pageFrame.page; option: "creatureShowName"; label: qsTrId("optionsmenu_hud_creature_show_name") }
        OptionsCheck { page: pageFrame.page; option: "creatureShowHealth"; label: qsTrId("optionsmenu_hud_creature_show_health") }
        OptionsCheck { page: pageFrame.page; option: "creatureShowMarks"; label: qsTrId("optionsmenu_hud_creature_show_marks") }
        OptionsCheck { page: pageFrame.page; option: "creatureNpcShowIcon"; label: qsTrId("optionsmenu_hud_creature_npc_show_icon") }
        OptionsCheck { page: pageFrame.page; option: "statusBarEnabled"; label: qsTrId("optionsmenu_hud_status_bar_enabled") }
        OptionsCheck { page: pageFrame.page; option: "statusPanelEnabled"; label: qsTrId("optionsmenu_hud_status_panel_enabled") }
    }
}
