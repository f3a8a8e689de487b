/*
 * Builds the lists of actions that the VIP widget can offer, appending to the caller's vector. The
 * entry method first calls the list method and then the group method, so a row offers everything
 * its surroundings offer plus actions on the player. What is appended depends on the view flags
 * passed in, the premium status, the VIP storage and the world type. The provider only creates
 * action objects and carries none of them out.
 */
#include "friends/vipwidgetgameactionprovider.h"

#include "creatures/vipstorage.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "game/premiumtimestorage.h"
#include "input/chatgameactions.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"

namespace orvan::creatures {

using input::EGameActionType;

// Either storage may be null; the methods check before using one and then leave out or simplify
// the entries that depend on it.
TVipWidgetGameActionProvider::TVipWidgetGameActionProvider(
    std::shared_ptr<TVipStorage> pVipStorage, std::shared_ptr<exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage)
    : m_pVipStorage(std::move(pVipStorage))
    , m_pExivaOptionsStorage(std::move(pExivaOptionsStorage))
{
}

TVipWidgetGameActionProvider::~TVipWidgetGameActionProvider() = default;

// Appends without clearing, so the caller decides whether the vector starts out empty. The order
// of the calls is the order of the actions.
void TVipWidgetGameActionProvider::getVipListGameActions(std::vector<input::TGameActionPtr>& actions,
                                                         bool offlineHidden, bool groupsHidden) const
{
    // Sorting and filtering share one action class and differ only in the type number given here.
    const auto sortFilter = [&actions](EGameActionType type) {
        actions.push_back(std::make_shared<input::TGameActionSortFilterVipList>(type));
    };
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    actions.push_back(std::make_shared<input::TGameActionOpenAddVipDialog>());
    sortFilter(EGameActionType::SortVipByName);
    sortFilter(EGameActionType::SortVipByIcon);
    sortFilter(EGameActionType::SortVipByStatus);
    // The current view selects its opposite: with offlineHidden true, ShowOfflineVips is added and
    // HideOfflineVips is not.
    sortFilter(offlineHidden ? EGameActionType::ShowOfflineVips : EGameActionType::HideOfflineVips);
    sortFilter(groupsHidden ? EGameActionType::ShowVipGroups : EGameActionType::HideVipGroups);
}

void TVipWidgetGameActionProvider::getVipGroupGameActions(std::vector<input::TGameActionPtr>& actions,
                                                          const QString& groupName) const
{
    // A missing provider counts as no premium. In that case no group action is added, not even the
    // one for creating a group.
    if (!m_pPremiumStatusProvider || !m_pPremiumStatusProvider->isPremium())
        return;
    actions.push_back(std::make_shared<input::TGameActionOpenAddVipGroupDialog>());
    // Without a group name there is nothing to remove or rename, so only the dialog for adding a
    // group remains.
    if (groupName.isEmpty() || !m_pVipStorage)
        return;
    // A name that matches no group gives the default record, which is not editable.
    if (!m_pVipStorage->findVipGroupByName(groupName).flag)
        return;
    actions.push_back(std::make_shared<input::TGameActionRemoveVipGroup>(groupName));
    actions.push_back(std::make_shared<input::TGameActionOpenEditVipGroupDialog>(groupName));
}

void TVipWidgetGameActionProvider::getVipEntryGameActions(std::vector<input::TGameActionPtr>& actions,
                                                          const QString& playerName, const QString& groupName,
                                                          bool offlineHidden, bool groupsHidden) const
{
    getVipListGameActions(actions, offlineHidden, groupsHidden);
    getVipGroupGameActions(actions, groupName);
    // An empty name means that no player was hit; the list and group actions added above stay in
    // the vector.
    if (playerName.isEmpty())
        return;
    actions.push_back(std::make_shared<input::TGameActionCopyCreatureNameToClipboard>(playerName));
    actions.push_back(std::make_shared<input::TGameActionRemoveVip>(playerName));
    actions.push_back(std::make_shared<input::TGameActionOpenEditVipDialog>(playerName));
    // A chat message is offered only for a player whose stored state counts as online; without a
    // storage the entry is left out.
    if (m_pVipStorage && isOnlineAfterLoginVipState(m_pVipStorage->findVipDataByName(playerName).state))
        actions.push_back(std::make_shared<input::TGameActionOpenMessageToChatChannel>(playerName));
    actions.push_back(std::make_shared<input::TGameActionReportCharacter>(EGameActionType::ReportName, playerName));
    // The world type starts at -1, so the whitelist entry is absent until setWorldType has been
    // called with optionalPvpWorld.
    if (m_WorldType != optionalPvpWorld)
        return;
    // Without an options storage the player counts as not whitelisted, so the action for adding is
    // offered.
    const bool whitelisted =
        m_pExivaOptionsStorage && m_pExivaOptionsStorage->getCharacterWhitelist().count(playerName) != 0;
    actions.push_back(
        std::make_shared<input::TGameActionVip>(playerName, whitelisted ? EGameActionType::RemoveVipFromExivaWhitelist
                                                                        : EGameActionType::AddVipToExivaWhitelist));
}

// Passing null is allowed and takes the group actions away again.
void TVipWidgetGameActionProvider::setPremiumStatusProvider(std::shared_ptr<game::IPremiumStatusProvider> pProvider)
{
    m_pPremiumStatusProvider = std::move(pProvider);
}

void TVipWidgetGameActionProvider::setWorldType(std::int32_t worldType)
{
    m_WorldType = worldType;
}

} // namespace orvan::creatures
