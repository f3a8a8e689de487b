import QtQuick 2.15

// The options of the battle sounds category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsSlider { page: pageFrame.page; option: "ownVolume"; label: qsTrId("optionsmenu_battlesounds_own_volume"); from: 0; to: 100 }
        OptionsCheck { page: pageFrame.page; option: "ownSpellsEnabled"; label: qsTrId("optionsmenu_battlesounds_own_spells_enabled") }
        OptionsCheck { page: pageFrame.page; option: "ownAttackSpellsEnabled"; label: qsTrId("optionsmenu_battlesounds_own_attack_spells_enabled") }
        OptionsCheck { page: pageFrame.page; option: "ownHealingSpellsEnabled"; label: qsTrId("optionsmenu_battlesounds_own_healing_spells_enabled") }
        OptionsCheck { page: pageFrame.page; option: "ownSupportSpellsEnabled"; label: qsTrId("optionsmenu_battlesounds_own_support_spells_enabled") }
        OptionsCheck { page: pageFrame.page; option: "ownWeaponsEnabled"; label: qsTrId("optionsmenu_battlesounds_own_weapons_enabled") }
        OptionsSlider { page: pageFrame.page; option: "othersVolume"; label: qsTrId("optionsmenu_battlesounds_others_volume"); from: 0; to: 100 }
        OptionsCheck { page: pageFrame.page; option: "othersSpellsEnabled"; label: qsTrId("optionsmenu_battlesounds_others_spells_enabled") }
        OptionsCheck { page: pageFrame.page; option: "othersAttackSpellsEnabled"; label: qsTrId("optionsmenu_battlesounds_others_attack_spells_enabled") }
        OptionsCheck { page: pageFrame.page; option: "othersHealingSpellsEnabled"; label: qsTrId("optionsmenu_battlesounds_others_healing_spells_enabled") }
        OptionsCheck { page: pageFrame.page; option: "othersSupportSpellsEnabled"; label: qsTrId("optionsmenu_battlesounds_others_support_spells_enabled") }
        OptionsCheck { page: pageFrame.page; option: "othersWeaponsEnabled"; label: qsTrId("optionsmenu_battlesounds_others_weapons_enabled") }
        OptionsSlider { page: pageFrame.page; option: "creaturesVolume"; label: qsTrId("optionsmenu_battlesounds_creatures_volume"); from: 0; to: 100 }
        OptionsCheck { page: pageFrame.page; option: "creaturesNoisesEnabled"; label: qsTrId("optionsmenu_battlesounds_creatures_noises_enabled") }
        OptionsCheck { page: pageFrame.page; option: "creaturesDeathEnabled"; label: qsTrId("optionsmenu_battlesounds_creatures_death_enabled") }
        OptionsCheck { page: pageFrame.page; option: "creaturesAttacksEnabled"; label: qsTrId("optionsmenu_battlesounds_creatures_attacks_enabled") }
    }
}
