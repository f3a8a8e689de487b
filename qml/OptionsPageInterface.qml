import QtQuick 2.15

// The options of the interface category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsCheck { page: pageFrame.page; option: "highlightMouseTarget"; label: qsTrId("optionsmenu_interface_highlight_mouse_target") }
        OptionsCheck { page: pageFrame.page; option: "systemCursor"; label: qsTrId("optionsmenu_interface_system_cursor") }
        OptionsCheck { page: pageFrame.page; option: "animatedMouseCursor"; label: qsTrId("optionsmenu_interface_animated_mouse_cursor") }
        OptionsCheck { page: pageFrame.page; option: "bigMouseCursor"; label: qsTrId("optionsmenu_interface_big_mouse_cursor") }
        OptionsCheck { page: pageFrame.page; option: "showCooldownBar"; label: qsTrId("optionsmenu_interface_show_cooldown_bar") }
        OptionsCheck { page: pageFrame.page; option: "showLinkCopyWarning"; label: qsTrId("optionsmenu_interface_show_link_copy_warning") }
        OptionsComboBox { page: pageFrame.page; option: "colorizeLootStyleIndex"; listOption: "colorizeLootStyleListModel"; label: qsTrId("optionsmenu_interface_colorize_loot_style_index") }
        OptionsCheck { page: pageFrame.page; option: "showExpireInInventory"; label: qsTrId("optionsmenu_interface_show_expire_in_inventory") }
        OptionsCheck { page: pageFrame.page; option: "showExpireInContainers"; label: qsTrId("optionsmenu_interface_show_expire_in_containers") }
        OptionsCheck { page: pageFrame.page; option: "showExpireWhenUnused"; label: qsTrId("optionsmenu_interface_show_expire_when_unused") }
    }
}
