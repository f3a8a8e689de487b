import QtQuick 2.15

// The options of the misc category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsCheck { page: pageFrame.page; option: "askBeforeBuyingStoreProducts"; label: qsTrId("optionsmenu_misc_ask_before_buying_store_products") }
        OptionsCheck { page: pageFrame.page; option: "askBeforeStowContainerContent"; label: qsTrId("optionsmenu_misc_ask_before_stow_container_content") }
        OptionsCheck { page: pageFrame.page; option: "stayLoggedInByDefault"; label: qsTrId("optionsmenu_misc_stay_logged_in_by_default") }
        OptionsCheck { page: pageFrame.page; option: "optimizeConnectionStability"; label: qsTrId("optionsmenu_misc_optimize_connection_stability") }
        OptionsCheck { page: pageFrame.page; option: "quickLogin"; label: qsTrId("optionsmenu_misc_quick_login") }
    }
}
