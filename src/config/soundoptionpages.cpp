#include "config/soundoptionpages.h"

#include "config/clientoptions.h"

namespace orvan::config {

TSoundQMLOptionsPage::TSoundQMLOptionsPage(TEngineFlag engineFlag, QObject* pParent)
    : TOptionPageQMLWrapperBase(pParent)
    , m_EngineFlag(std::move(engineFlag))
{
}

const std::vector<TBoolOptionRow<TSoundQMLOptionsPage>>& TSoundQMLOptionsPage::boolRows()
{
    using P = TSoundQMLOptionsPage;
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::soundAnthemEnabled, &P::m_anthemEnabled},
        {EClientOption::soundEatingEnabled, &P::m_eatingEnabled},
        {EClientOption::soundMoveItemEnabled, &P::m_moveItemEnabled},
    };
    return rows;
}

void TSoundQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    m_masterVolume = unsignedIntOption(options, EClientOption::soundMasterVolume);
    m_musicVolume = unsignedIntOption(options, EClientOption::soundMusicVolume);
    m_ambienceVolume = unsignedIntOption(options, EClientOption::soundAmbienceVolume);
    m_itemsVolume = unsignedIntOption(options, EClientOption::soundItemsVolume);
    m_eventsVolume = unsignedIntOption(options, EClientOption::soundEventsVolume);
    emit changed();
}

void TSoundQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    setUnsignedIntOption(options, EClientOption::soundMasterVolume, m_masterVolume);
    if (m_masterVolume != 0)
        setUnsignedIntOption(options, EClientOption::soundMasterVolumeOld, m_masterVolume);
    setUnsignedIntOption(options, EClientOption::soundMusicVolume, m_musicVolume);
    setUnsignedIntOption(options, EClientOption::soundAmbienceVolume, m_ambienceVolume);
    setUnsignedIntOption(options, EClientOption::soundItemsVolume, m_itemsVolume);
    setUnsignedIntOption(options, EClientOption::soundEventsVolume, m_eventsVolume);
    storeBoolOptionRows(*this, options, boolRows());
}

void TSoundQMLOptionsPage::setMasterVolume(uint volume)
{
    if (volume == m_masterVolume)
        return;
    m_masterVolume = volume;
    emit changed();
}

const std::vector<TBoolOptionRow<TBattleSoundsQMLOptionsPage>>& TBattleSoundsQMLOptionsPage::boolRows()
{
    using P = TBattleSoundsQMLOptionsPage;
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::soundBattleOwnSpellsEnabled, &P::m_ownSpellsEnabled},
        {EClientOption::soundBattleOwnAttackSpellsEnabled, &P::m_ownAttackSpellsEnabled},
        {EClientOption::soundBattleOwnHealingSpellsEnabled, &P::m_ownHealingSpellsEnabled},
        {EClientOption::soundBattleOwnSupportSpellsEnabled, &P::m_ownSupportSpellsEnabled},
        {EClientOption::soundBattleOwnWeaponsEnabled, &P::m_ownWeaponsEnabled},
        {EClientOption::soundBattleOthersSpellsEnabled, &P::m_othersSpellsEnabled},
        {EClientOption::soundBattleOthersAttackSpellsEnabled, &P::m_othersAttackSpellsEnabled},
        {EClientOption::soundBattleOthersHealingSpellsEnabled, &P::m_othersHealingSpellsEnabled},
        {EClientOption::soundBattleOthersSupportSpellsEnabled, &P::m_othersSupportSpellsEnabled},
        {EClientOption::soundBattleOthersWeaponsEnabled, &P::m_othersWeaponsEnabled},
        {EClientOption::soundBattleCreaturesNoisesEnabled, &P::m_creaturesNoisesEnabled},
        {EClientOption::soundBattleCreaturesDeathEnabled, &P::m_creaturesDeathEnabled},
        {EClientOption::soundBattleCreaturesAttacksEnabled, &P::m_creaturesAttacksEnabled},
    };
    return rows;
}

void TBattleSoundsQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    m_ownVolume = unsignedIntOption(options, EClientOption::soundBattleOwnVolume);
    m_othersVolume = unsignedIntOption(options, EClientOption::soundBattleOthersVolume);
    m_creaturesVolume = unsignedIntOption(options, EClientOption::soundBattleCreaturesVolume);
    emit changed();
}

void TBattleSoundsQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
    setUnsignedIntOption(options, EClientOption::soundBattleOwnVolume, m_ownVolume);
    setUnsignedIntOption(options, EClientOption::soundBattleOthersVolume, m_othersVolume);
    setUnsignedIntOption(options, EClientOption::soundBattleCreaturesVolume, m_creaturesVolume);
}

const std::vector<TBoolOptionRow<TUISoundsQMLOptionsPage>>& TUISoundsQMLOptionsPage::boolRows()
{
    using P = TUISoundsQMLOptionsPage;
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::soundUiInteractionsEnabled, &P::m_uiInteractionsEnabled},
        {EClientOption::soundPartyEnabled, &P::m_partyEnabled},
        {EClientOption::soundVipEnabled, &P::m_vipEnabled},
        {EClientOption::ChatEnabled, &P::m_chatEnabled},
        {EClientOption::PartyMessagesEnabled, &P::m_partyMessagesEnabled},
        {EClientOption::GuildMessagesEnabled, &P::m_guildMessagesEnabled},
        {EClientOption::PrivateMessagesWithoutTabEnabled, &P::m_privateMessagesWithoutTabEnabled},
        {EClientOption::PrivateMessagesEnabled, &P::m_privateMessagesEnabled},
        {EClientOption::NpcMessageseEnabled, &P::m_npcMessageseEnabled},
        {EClientOption::GlobalMessagesEnabled, &P::m_globalMessagesEnabled},
        {EClientOption::TeamFinderMessagesEnabled, &P::m_teamFinderMessagesEnabled},
        {EClientOption::RaidMessagesEnabled, &P::m_raidMessagesEnabled},
        {EClientOption::SystemMessagesEnabled, &P::m_systemMessagesEnabled},
    };
    return rows;
}

void TUISoundsQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    m_uiVolume = unsignedIntOption(options, EClientOption::soundUiVolume);
    emit changed();
}

void TUISoundsQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
    setUnsignedIntOption(options, EClientOption::soundUiVolume, m_uiVolume);
}

} // namespace orvan::config
