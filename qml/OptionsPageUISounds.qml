import QtQuick 2.15

// The options of the interface sounds category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsSlider { page: pageFrame.page; option: "uiVolume"; label: qsTrId("optionsmenu_uisounds_ui_volume"); from: 0; to: 100 }
        OptionsCheck { page: pageFrame.page; option: "uiInteractionsEnabled"; label: qsTrId("optionsmenu_uisounds_ui_interactions_enabled") }
        OptionsCheck { page: pageFrame.page; option: "partyEnabled"; label: qsTrId("optionsmenu_uisounds_party_enabled") }
        OptionsCheck { page: pageFrame.page; option: "vipEnabled"; label: qsTrId("optionsmenu_uisounds_vip_enabled") }
        OptionsCheck { page: pageFrame.page; option: "chatEnabled"; label: qsTrId("optionsmenu_uisounds_chat_enabled") }
        OptionsCheck { page: pageFrame.page; option: "partyMessagesEnabled"; label: qsTrId("optionsmenu_uisounds_party_messages_enabled") }
        OptionsCheck { page: pageFrame.page; option: "guildMessagesEnabled"; label: qsTrId("optionsmenu_uisounds_guild_messages_enabled") }
        OptionsCheck { page: pageFrame.page; option: "privateMessagesWithoutTabEnabled"; label: qsTrId("optionsmenu_uisounds_private_messages_without_tab_enabled") }
        OptionsCheck { page: pageFrame.page; option: "privateMessagesEnabled"; label: qsTrId("optionsmenu_uisounds_private_messages_enabled") }
        OptionsCheck { page: pageFrame.page; option: "npcMessageseEnabled"; label: qsTrId("optionsmenu_uisounds_npc_messagese_enabled") }
        OptionsCheck { page: pageFrame.page; option: "globalMessagesEnabled"; label: qsTrId("optionsmenu_uisounds_global_messages_enabled") }
        OptionsCheck { page: pageFrame.page; option: "teamFinderMessagesEnabled"; label: qsTrId("optionsmenu_uisounds_team_finder_messages_enabled") }
        OptionsCheck { page: pageFrame.page; option: "raidMessagesEnabled"; label: qsTrId("optionsmenu_uisounds_raid_messages_enabled") }
        OptionsCheck { page: pageFrame.page; option: "systemMessagesEnabled"; label: qsTrId("optionsmenu_uisounds_system_messages_enabled") }
    }
}
