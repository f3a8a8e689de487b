import QtQuick 2.15

// The options of the sound category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsSlider { page: page; option: "masterVolume"; label: qsTrId("optionsmenu_sound_master_volume"); from: 0; to: 100 }
        OptionsSlider { page: page; option: "musicVolume"; label: qsTrId("optionsmenu_sound_music_volume"); from: 0; to: 100 }
        OptionsCheck { page: page; option: "anthemEnabled"; label: qsTrId("optionsmenu_sound_anthem_enabled") }
        OptionsSlider { page: page; option: "ambienceVolume"; label: qsTrId("optionsmenu_sound_ambience_volume"); from: 0; to: 100 }
        OptionsSlider { page: page; option: "itemsVolume"; label: qsTrId("optionsmenu_sound_items_volume"); from: 0; to: 100 }
        OptionsCheck { page: page; option: "eatingEnabled"; label: qsTrId("optionsmenu_sound_eating_enabled") }
        OptionsCheck { page: page; option: "moveItemEnabled"; label: qsTrId("optionsmenu_sound_move_item_enabled") }
        OptionsSlider { page: page; option: "eventsVolume"; label: qsTrId("optionsmenu_sound_events_volume"); from: 0; to: 100 }
        OptionsNote { visible: page ? !page.soundEngineInitialized : false; text: qsTrId("optionsmenu_sound_no_engine") }
    }
}
