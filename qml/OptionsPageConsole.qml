import QtQuick 2.15

// The options of the console category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsCheck { page: pageFrame.page; option: "showInfoMessages"; label: qsTrId("optionsmenu_console_show_info_messages") }
        OptionsCheck { page: pageFrame.page; option: "showEventMessages"; label: qsTrId("optionsmenu_console_show_event_messages") }
        OptionsCheck { page: pageFrame.page; option: "showStatusMessages"; label: qsTrId("optionsmenu_console_show_status_messages") }
        OptionsCheck { page: pageFrame.page; option: "showStatusMessagesOfOthers"; label: qsTrId("optionsmenu_console_show_status_messages_of_others") }
        OptionsCheck { page: pageFrame.page; option: "showTimestamps"; label: qsTrId("optionsmenu_console_show_timestamps") }
        OptionsCheck { page: pageFrame.page; option: "showTimestampsSeconds"; label: qsTrId("optionsmenu_console_show_timestamps_seconds") }
        OptionsCheck { page: pageFrame.page; option: "showLevels"; label: qsTrId("optionsmenu_console_show_levels") }
        OptionsCheck { page: pageFrame.page; option: "openNewPrivateMessagesInNewTab"; label: qsTrId("optionsmenu_console_open_new_private_messages_in_new_tab") }
    }
}
