import QtQuick 2.15

// The options of the effects category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsCheck { page: pageFrame.page; option: "lightEffects"; label: qsTrId("optionsmenu_effects_light_effects") }
        OptionsSlider { page: pageFrame.page; option: "ambientLightLevel"; label: qsTrId("optionsmenu_effects_ambient_light_level"); from: 0; to: 100 }
        OptionsSlider { page: pageFrame.page; option: "levelSeparatorLevel"; label: qsTrId("optionsmenu_effects_level_separator_level"); from: 0; to: 100 }
        OptionsSlider { page: pageFrame.page; option: "lightAttenuationCloudsIndoor"; label: qsTrId("optionsmenu_light_attenuation_clouds"); from: 0; to: 100 }
        OptionsNote { visible: pageFrame.page ? pageFrame.page.rendererLimitationsActive : false; text: qsTrId("optionsmenu_graphics_software_limitations") }
    }
}
