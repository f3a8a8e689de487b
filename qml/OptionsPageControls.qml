import QtQuick 2.15

// The options of the controls category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsComboBox { page: pageFrame.page; option: "controlSchemeIndex"; listOption: "controlSchemeListModel"; label: qsTrId("optionsmenu_controls_control_scheme_index") }
        OptionsComboBox { page: pageFrame.page; option: "lootSchemeIndex"; listOption: "lootSchemeListModel"; label: qsTrId("optionsmenu_controls_loot_scheme_index") }
        OptionsCheck { page: pageFrame.page; option: "useDefaultKeyboardDelay"; label: qsTrId("optionsmenu_controls_use_default_keyboard_delay") }
        OptionsSlider { page: pageFrame.page; option: "keyboardDelayMillis"; label: qsTrId("optionsmenu_controls_keyboard_delay_millis"); from: 50; to: 1000 }
        OptionsCheck { page: pageFrame.page; option: "rotateWithAlt"; label: qsTrId("optionsmenu_controls_rotate_with_alt") }
        OptionsCheck { page: pageFrame.page; option: "rotateWithCtrl"; label: qsTrId("optionsmenu_controls_rotate_with_ctrl") }
        OptionsCheck { page: pageFrame.page; option: "rotateWithShift"; label: qsTrId("optionsmenu_controls_rotate_with_shift") }
        OptionsCheck { page: pageFrame.page; option: "ctrlToDragStacks"; label: qsTrId("optionsmenu_controls_ctrl_to_drag_stacks") }
    }
}
