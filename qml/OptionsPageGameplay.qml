import QtQuick 2.15

// The options of the gameplay category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsCheck { page: pageFrame.page; option: "allowAllToInspectPlayer"; label: qsTrId("optionsmenu_gameplay_allow_all_to_inspect_player") }
        OptionsCheck { page: pageFrame.page; option: "autoChaseOff"; label: qsTrId("optionsmenu_gameplay_auto_chase_off") }
        OptionsCheck { page: pageFrame.page; option: "quickLootAllCorpsesOnCoordinate"; label: qsTrId("optionsmenu_gameplay_quick_loot_all_corpses_on_coordinate") }
    }
}
