/*
 * Holds the values of three sound option pages while they are edited, apart from the stored client
 * options. Loading copies the options into a page's members and then emits changed(); storing
 * writes the members back, so edits reach the client options only at that point. Switches are
 * listed in a table per page that serves both directions, while volumes are unsigned numbers
 * copied one by one.
 */
#include "config/soundoptionpages.h"

#include "config/clientoptions.h"

namespace orvan::config {

// The flag is taken by value and moved into the member, which saves a second copy.
TSoundQMLOptionsPage::TSoundQMLOptionsPage(TEngineFlag engineFlag, QObject* pParent)
    : TOptionPageQMLWrapperBase(pParent)
    , m_EngineFlag(std::move(engineFlag))
{
}

// Pairs each switch with a pointer to its member, so one new row covers loading and storing. The
// table is built on the first call and shared by all instances.
const std::vector<TBoolOptionRow<TSoundQMLOptionsPage>>& TSoundQMLOptionsPage::boolRows()
{
    using P = TSoundQMLOptionsPage;
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::soundAnthemEnabled, &P::m_AnthemEnabled},
        {EClientOption::soundEatingEnabled, &P::m_EatingEnabled},
        {EClientOption::soundMoveItemEnabled, &P::m_MoveItemEnabled},
    };
    return rows;
}

void TSoundQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    m_MasterVolume = unsignedIntOption(options, EClientOption::soundMasterVolume);
    m_MusicVolume = unsignedIntOption(options, EClientOption::soundMusicVolume);
    m_AmbienceVolume = unsignedIntOption(options, EClientOption::soundAmbienceVolume);
    m_ItemsVolume = unsignedIntOption(options, EClientOption::soundItemsVolume);
    m_EventsVolume = unsignedIntOption(options, EClientOption::soundEventsVolume);
    // Emitted once after all members are set, so a binding that reacts to it does not read a
    // half-loaded page.
    emit changed();
}

void TSoundQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    // A volume added to the page needs a line here and one in the load method, as the table covers
    // only switches.
    setUnsignedIntOption(options, EClientOption::soundMasterVolume, m_MasterVolume);
    // Remembers the last audible master volume. Storing 60 sets both options to 60; storing 0
    // afterwards sets the master volume to 0 and leaves the old one at 60.
    if (m_MasterVolume != 0)
        setUnsignedIntOption(options, EClientOption::soundMasterVolumeOld, m_MasterVolume);
    setUnsignedIntOption(options, EClientOption::soundMusicVolume, m_MusicVolume);
    setUnsignedIntOption(options, EClientOption::soundAmbienceVolume, m_AmbienceVolume);
    setUnsignedIntOption(options, EClientOption::soundItemsVolume, m_ItemsVolume);
    setUnsignedIntOption(options, EClientOption::soundEventsVolume, m_EventsVolume);
    storeBoolOptionRows(*this, options, boolRows());
}

void TSoundQMLOptionsPage::setMasterVolume(uint volume)
{
    // Without this check, setting the same value would emit again, and a two-way binding in QML
    // could keep triggering itself.
    if (volume == m_MasterVolume)
        return;
    // Changes only the page; the client option follows in storeToClientOptions.
    m_MasterVolume = volume;
    emit changed();
}

// Rows are independent: switching off a general row such as own spells leaves the more specific
// attack, healing and support members as they are.
const std::vector<TBoolOptionRow<TBattleSoundsQMLOptionsPage>>& TBattleSoundsQMLOptionsPage::boolRows()
{
    using P = TBattleSoundsQMLOptionsPage;
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::soundBattleOwnSpellsEnabled, &P::m_OwnSpellsEnabled},
        {EClientOption::soundBattleOwnAttackSpellsEnabled, &P::m_OwnAttackSpellsEnabled},
        {EClientOption::soundBattleOwnHealingSpellsEnabled, &P::m_OwnHealingSpellsEnabled},
        {EClientOption::soundBattleOwnSupportSpellsEnabled, &P::m_OwnSupportSpellsEnabled},
        {EClientOption::soundBattleOwnWeaponsEnabled, &P::m_OwnWeaponsEnabled},
        {EClientOption::soundBattleOthersSpellsEnabled, &P::m_OthersSpellsEnabled},
        {EClientOption::soundBattleOthersAttackSpellsEnabled, &P::m_OthersAttackSpellsEnabled},
        {EClientOption::soundBattleOthersHealingSpellsEnabled, &P::m_OthersHealingSpellsEnabled},
        {EClientOption::soundBattleOthersSupportSpellsEnabled, &P::m_OthersSupportSpellsEnabled},
        {EClientOption::soundBattleOthersWeaponsEnabled, &P::m_OthersWeaponsEnabled},
        {EClientOption::soundBattleCreaturesNoisesEnabled, &P::m_CreaturesNoisesEnabled},
        {EClientOption::soundBattleCreaturesDeathEnabled, &P::m_CreaturesDeathEnabled},
        {EClientOption::soundBattleCreaturesAttacksEnabled, &P::m_CreaturesAttacksEnabled},
    };
    return rows;
}

// Overwrites unsaved edits on the page with the stored options.
void TBattleSoundsQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    m_OwnVolume = unsignedIntOption(options, EClientOption::soundBattleOwnVolume);
    m_OthersVolume = unsignedIntOption(options, EClientOption::soundBattleOthersVolume);
    m_CreaturesVolume = unsignedIntOption(options, EClientOption::soundBattleCreaturesVolume);
    emit changed();
}

// Writes every switch and volume whether or not it was edited, and emits nothing from the page
// itself.
void TBattleSoundsQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
    setUnsignedIntOption(options, EClientOption::soundBattleOwnVolume, m_OwnVolume);
    setUnsignedIntOption(options, EClientOption::soundBattleOthersVolume, m_OthersVolume);
    setUnsignedIntOption(options, EClientOption::soundBattleCreaturesVolume, m_CreaturesVolume);
}

// The members are named by pointer, so a row that pairs an option with the wrong switch still
// compiles; check both columns when adding one.
const std::vector<TBoolOptionRow<TUISoundsQMLOptionsPage>>& TUISoundsQMLOptionsPage::boolRows()
{
    using P = TUISoundsQMLOptionsPage;
    static const std::vector<TBoolOptionRow<P>> rows{
        {EClientOption::soundUiInteractionsEnabled, &P::m_UiInteractionsEnabled},
        {EClientOption::soundPartyEnabled, &P::m_PartyEnabled},
        {EClientOption::soundVipEnabled, &P::m_VipEnabled},
        {EClientOption::ChatEnabled, &P::m_ChatEnabled},
        {EClientOption::PartyMessagesEnabled, &P::m_PartyMessagesEnabled},
        {EClientOption::GuildMessagesEnabled, &P::m_GuildMessagesEnabled},
        {EClientOption::PrivateMessagesWithoutTabEnabled, &P::m_PrivateMessagesWithoutTabEnabled},
        {EClientOption::PrivateMessagesEnabled, &P::m_PrivateMessagesEnabled},
        {EClientOption::NpcMessageseEnabled, &P::m_NpcMessageseEnabled},
        {EClientOption::GlobalMessagesEnabled, &P::m_GlobalMessagesEnabled},
        {EClientOption::TeamFinderMessagesEnabled, &P::m_TeamFinderMessagesEnabled},
        {EClientOption::RaidMessagesEnabled, &P::m_RaidMessagesEnabled},
        {EClientOption::SystemMessagesEnabled, &P::m_SystemMessagesEnabled},
    };
    return rows;
}

void TUISoundsQMLOptionsPage::loadFromClientOptions(TClientOptions& options)
{
    loadBoolOptionRows(*this, options, boolRows());
    // The one volume on this page, read separately because it is a number and not a switch.
    m_UiVolume = unsignedIntOption(options, EClientOption::soundUiVolume);
    emit changed();
}

// Must cover the same options as the load method, or an edit would be lost on the next load.
void TUISoundsQMLOptionsPage::storeToClientOptions(TClientOptions& options)
{
    storeBoolOptionRows(*this, options, boolRows());
    setUnsignedIntOption(options, EClientOption::soundUiVolume, m_UiVolume);
}

} // namespace orvan::config
