// The sound, battle-sound and interface-sound pages of the options dialog.
// Volumes are whole numbers stored unchanged (no clamping); the sound
// services follow the stored options, the pages never call them.
#pragma once

#include "config/optionpagebase.h"

#include <functional>

namespace orvan::config {

class TSoundQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)
    Q_PROPERTY(bool soundEngineInitialized READ soundEngineInitialized NOTIFY changed)
    Q_PROPERTY(uint masterVolume MEMBER m_masterVolume NOTIFY changed)
    Q_PROPERTY(uint musicVolume MEMBER m_musicVolume NOTIFY changed)
    Q_PROPERTY(bool anthemEnabled MEMBER m_anthemEnabled NOTIFY changed)
    Q_PROPERTY(uint ambienceVolume MEMBER m_ambienceVolume NOTIFY changed)
    Q_PROPERTY(uint itemsVolume MEMBER m_itemsVolume NOTIFY changed)
    Q_PROPERTY(bool eatingEnabled MEMBER m_eatingEnabled NOTIFY changed)
    Q_PROPERTY(bool moveItemEnabled MEMBER m_moveItemEnabled NOTIFY changed)
    Q_PROPERTY(uint eventsVolume MEMBER m_eventsVolume NOTIFY changed)

public:
    // Reads the process-wide sound engine flag, which lives above this area.
    using TEngineFlag = std::function<bool()>;

    explicit TSoundQMLOptionsPage(TEngineFlag engineFlag = {}, QObject* pParent = nullptr);

    void loadFromClientOptions(TClientOptions& options) override;
    // Also keeps the last non-zero master volume in "soundMasterVolumeOld".
    void storeToClientOptions(TClientOptions& options) override;

    bool soundEnabled() const { return soundEngineInitialized() && m_masterVolume != 0; }
    bool soundEngineInitialized() const { return m_EngineFlag && m_EngineFlag(); }
    uint masterVolume() const { return m_masterVolume; }
    void setMasterVolume(uint volume);

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TSoundQMLOptionsPage)

    TEngineFlag m_EngineFlag;
    uint m_masterVolume = 100;
    uint m_musicVolume = 50;
    bool m_anthemEnabled = true;
    uint m_ambienceVolume = 100;
    uint m_itemsVolume = 100;
    bool m_eatingEnabled = true;
    bool m_moveItemEnabled = true;
    uint m_eventsVolume = 100;
};

class TBattleSoundsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(uint ownVolume MEMBER m_ownVolume NOTIFY changed)
    Q_PROPERTY(bool ownSpellsEnabled MEMBER m_ownSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownAttackSpellsEnabled MEMBER m_ownAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownHealingSpellsEnabled MEMBER m_ownHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownSupportSpellsEnabled MEMBER m_ownSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownWeaponsEnabled MEMBER m_ownWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(uint othersVolume MEMBER m_othersVolume NOTIFY changed)
    Q_PROPERTY(bool othersSpellsEnabled MEMBER m_othersSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersAttackSpellsEnabled MEMBER m_othersAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersHealingSpellsEnabled MEMBER m_othersHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersSupportSpellsEnabled MEMBER m_othersSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersWeaponsEnabled MEMBER m_othersWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(uint creaturesVolume MEMBER m_creaturesVolume NOTIFY changed)
    Q_PROPERTY(bool creaturesNoisesEnabled MEMBER m_creaturesNoisesEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesDeathEnabled MEMBER m_creaturesDeathEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesAttacksEnabled MEMBER m_creaturesAttacksEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TBattleSoundsQMLOptionsPage)

    uint m_ownVolume = 100;
    bool m_ownSpellsEnabled = true;
    bool m_ownAttackSpellsEnabled = true;
    bool m_ownHealingSpellsEnabled = true;
    bool m_ownSupportSpellsEnabled = true;
    bool m_ownWeaponsEnabled = true;
    uint m_othersVolume = 100;
    bool m_othersSpellsEnabled = true;
    bool m_othersAttackSpellsEnabled = true;
    bool m_othersHealingSpellsEnabled = true;
    bool m_othersSupportSpellsEnabled = true;
    bool m_othersWeaponsEnabled = true;
    uint m_creaturesVolume = 100;
    bool m_creaturesNoisesEnabled = true;
    bool m_creaturesDeathEnabled = true;
    bool m_creaturesAttacksEnabled = true;
};

class TUISoundsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(uint uiVolume MEMBER m_uiVolume NOTIFY changed)
    Q_PROPERTY(bool uiInteractionsEnabled MEMBER m_uiInteractionsEnabled NOTIFY changed)
    Q_PROPERTY(bool partyEnabled MEMBER m_partyEnabled NOTIFY changed)
    Q_PROPERTY(bool vipEnabled MEMBER m_vipEnabled NOTIFY changed)
    Q_PROPERTY(bool chatEnabled MEMBER m_chatEnabled NOTIFY changed)
    Q_PROPERTY(bool partyMessagesEnabled MEMBER m_partyMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool guildMessagesEnabled MEMBER m_guildMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesWithoutTabEnabled MEMBER m_privateMessagesWithoutTabEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesEnabled MEMBER m_privateMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool npcMessageseEnabled MEMBER m_npcMessageseEnabled NOTIFY changed)
    Q_PROPERTY(bool globalMessagesEnabled MEMBER m_globalMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool teamFinderMessagesEnabled MEMBER m_teamFinderMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool raidMessagesEnabled MEMBER m_raidMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool systemMessagesEnabled MEMBER m_systemMessagesEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TUISoundsQMLOptionsPage)

    uint m_uiVolume = 100;
    bool m_uiInteractionsEnabled = true;
    bool m_partyEnabled = true;
    bool m_vipEnabled = true;
    bool m_chatEnabled = true;
    bool m_partyMessagesEnabled = true;
    bool m_guildMessagesEnabled = true;
    bool m_privateMessagesWithoutTabEnabled = true;
    bool m_privateMessagesEnabled = true;
    bool m_npcMessageseEnabled = true;
    bool m_globalMessagesEnabled = true;
    bool m_teamFinderMessagesEnabled = true;
    bool m_raidMessagesEnabled = true;
    bool m_systemMessagesEnabled = true;
};

} // namespace orvan::config
