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
    Q_PROPERTY(uint masterVolume READ masterVolume MEMBER m_MasterVolume NOTIFY changed)
    Q_PROPERTY(uint musicVolume MEMBER m_MusicVolume NOTIFY changed)
    Q_PROPERTY(bool anthemEnabled MEMBER m_AnthemEnabled NOTIFY changed)
    Q_PROPERTY(uint ambienceVolume MEMBER m_AmbienceVolume NOTIFY changed)
    Q_PROPERTY(uint itemsVolume MEMBER m_ItemsVolume NOTIFY changed)
    Q_PROPERTY(bool eatingEnabled MEMBER m_EatingEnabled NOTIFY changed)
    Q_PROPERTY(bool moveItemEnabled MEMBER m_MoveItemEnabled NOTIFY changed)
    Q_PROPERTY(uint eventsVolume MEMBER m_EventsVolume NOTIFY changed)

public:
    // Reads the process-wide sound engine flag, which lives above this area.
    using TEngineFlag = std::function<bool()>;

    explicit TSoundQMLOptionsPage(TEngineFlag engineFlag = {}, QObject* pParent = nullptr);

    void loadFromClientOptions(TClientOptions& options) override;
    // Also keeps the last non-zero master volume in "soundMasterVolumeOld".
    void storeToClientOptions(TClientOptions& options) override;

    bool soundEnabled() const { return soundEngineInitialized() && m_MasterVolume != 0; }
    bool soundEngineInitialized() const { return m_EngineFlag && m_EngineFlag(); }
    uint masterVolume() const { return m_MasterVolume; }
    void setMasterVolume(uint volume);

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TSoundQMLOptionsPage)

    TEngineFlag m_EngineFlag;
    uint m_MasterVolume = 100;
    uint m_MusicVolume = 50;
    bool m_AnthemEnabled = true;
    uint m_AmbienceVolume = 100;
    uint m_ItemsVolume = 100;
    bool m_EatingEnabled = true;
    bool m_MoveItemEnabled = true;
    uint m_EventsVolume = 100;
};

class TBattleSoundsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(uint ownVolume MEMBER m_OwnVolume NOTIFY changed)
    Q_PROPERTY(bool ownSpellsEnabled MEMBER m_OwnSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownAttackSpellsEnabled MEMBER m_OwnAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownHealingSpellsEnabled MEMBER m_OwnHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownSupportSpellsEnabled MEMBER m_OwnSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownWeaponsEnabled MEMBER m_OwnWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(uint othersVolume MEMBER m_OthersVolume NOTIFY changed)
    Q_PROPERTY(bool othersSpellsEnabled MEMBER m_OthersSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersAttackSpellsEnabled MEMBER m_OthersAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersHealingSpellsEnabled MEMBER m_OthersHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersSupportSpellsEnabled MEMBER m_OthersSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersWeaponsEnabled MEMBER m_OthersWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(uint creaturesVolume MEMBER m_CreaturesVolume NOTIFY changed)
    Q_PROPERTY(bool creaturesNoisesEnabled MEMBER m_CreaturesNoisesEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesDeathEnabled MEMBER m_CreaturesDeathEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesAttacksEnabled MEMBER m_CreaturesAttacksEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TBattleSoundsQMLOptionsPage)

    uint m_OwnVolume = 100;
    bool m_OwnSpellsEnabled = true;
    bool m_OwnAttackSpellsEnabled = true;
    bool m_OwnHealingSpellsEnabled = true;
    bool m_OwnSupportSpellsEnabled = true;
    bool m_OwnWeaponsEnabled = true;
    uint m_OthersVolume = 100;
    bool m_OthersSpellsEnabled = true;
    bool m_OthersAttackSpellsEnabled = true;
    bool m_OthersHealingSpellsEnabled = true;
    bool m_OthersSupportSpellsEnabled = true;
    bool m_OthersWeaponsEnabled = true;
    uint m_CreaturesVolume = 100;
    bool m_CreaturesNoisesEnabled = true;
    bool m_CreaturesDeathEnabled = true;
    bool m_CreaturesAttacksEnabled = true;
};

class TUISoundsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(uint uiVolume MEMBER m_UiVolume NOTIFY changed)
    Q_PROPERTY(bool uiInteractionsEnabled MEMBER m_UiInteractionsEnabled NOTIFY changed)
    Q_PROPERTY(bool partyEnabled MEMBER m_PartyEnabled NOTIFY changed)
    Q_PROPERTY(bool vipEnabled MEMBER m_VipEnabled NOTIFY changed)
    Q_PROPERTY(bool chatEnabled MEMBER m_ChatEnabled NOTIFY changed)
    Q_PROPERTY(bool partyMessagesEnabled MEMBER m_PartyMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool guildMessagesEnabled MEMBER m_GuildMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesWithoutTabEnabled MEMBER m_PrivateMessagesWithoutTabEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesEnabled MEMBER m_PrivateMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool npcMessageseEnabled MEMBER m_NpcMessageseEnabled NOTIFY changed)
    Q_PROPERTY(bool globalMessagesEnabled MEMBER m_GlobalMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool teamFinderMessagesEnabled MEMBER m_TeamFinderMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool raidMessagesEnabled MEMBER m_RaidMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool systemMessagesEnabled MEMBER m_SystemMessagesEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;
    void loadFromClientOptions(TClientOptions& options) override;
    void storeToClientOptions(TClientOptions& options) override;

signals:
    void changed();

private:
    ORVAN_OPTION_PAGE_BOOL_ROWS(TUISoundsQMLOptionsPage)

    uint m_UiVolume = 100;
    bool m_UiInteractionsEnabled = true;
    bool m_PartyEnabled = true;
    bool m_VipEnabled = true;
    bool m_ChatEnabled = true;
    bool m_PartyMessagesEnabled = true;
    bool m_GuildMessagesEnabled = true;
    bool m_PrivateMessagesWithoutTabEnabled = true;
    bool m_PrivateMessagesEnabled = true;
    bool m_NpcMessageseEnabled = true;
    bool m_GlobalMessagesEnabled = true;
    bool m_TeamFinderMessagesEnabled = true;
    bool m_RaidMessagesEnabled = true;
    bool m_SystemMessagesEnabled = true;
};

} // namespace orvan::config
