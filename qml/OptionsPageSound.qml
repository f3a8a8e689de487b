import QtQuick 2.15

// The options of the sound category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsSlider { page: pageFrame.page; option: "masterVolume"; label: qsTrId("optionsmenu_sound_master_volume"); from: 0; to: 100 }
        OptionsSlider { page: pageFrame.page; option: "musicVolume"; label: qsTrId("optionsmenu_sound_music_volume"); from: 0; to: 100 }
        OptionsCheck { page: pageFrame.page; option: "anthemEnabled"; label: qsTrId("optionsmenu_sound_anthem_enabled") }
        OptionsSlider { page: pageFrame.page; option: "ambienceVolume"; label: qsTrId("optionsmenu_sound_ambience_volume"); from: 0; to: 100 }
        OptionsSlider { page: pageFrame.page; option: "itemsVolume"; label: qsTrId("optionsmenu_sound_items_volume"); from: 0; to: 100 }
        OptionsCheck { page: pageFrame.page; option: "eatingEnabled"; label: qsTrId("optionsmenu_sound_eating_enabled") }
        OptionsCheck { page: pageFrame.page; option: "moveItemEnabled"; label: qsTrId("optionsmenu_sound_move_item_enabled") }
        OptionsSlider { page: pageFrame.page; option: "eventsVolume"; label: qsTrId("optionsmenu_sound_events_volume"); from: 0; to: 100 }
        OptionsNote { visible: pageFrame.page ? !pageFrame.page.soundEngineInitialized : false; text: qsTrId("optionsmenu_sound_no_engine") }
    }
}
