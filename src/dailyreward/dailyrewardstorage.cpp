/*
 * Holds the daily reward values in memory and tells Qt listeners when some of them change. Scalar
 * setters with a signal go through one compare-and-store helper, so setting an equal value stays
 * quiet. The streak length, its expiry, the next position, the unlock time, the shrine flag and
 * the collectable state change without a signal, so readers have to fetch them when needed. Reward
 * slots are built in a pending set: beginAddReward, then one setter call for the free and one for
 * the premium side, then finishAddReward.
 */
#include "dailyreward/dailyrewardstorage.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::dailyreward {
namespace {

// Stores value and tells whether it changed.
template <class T>
bool update(T& member, const T& value)
{
    // Comparing before storing lets the setters signal real changes only: setting 5 over 5 returns
    // false and emits nothing, setting 6 stores it and returns true. The value is in place before
    // the caller emits, so a directly connected slot already reads the new one.
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

TDailyRewardStorage::TDailyRewardStorage()
{
    // The function-local static makes the registration run once per process, however many storages
    // are built. Qt needs the type known under this full name to carry it in a queued connection.
    static const int registered =
        qRegisterMetaType<TDailyRewardItemWithCountList>("orvan::dailyreward::TDailyRewardItemWithCountList");
    Q_UNUSED(registered);
}

TDailyRewardStorage::~TDailyRewardStorage() = default;

void TDailyRewardStorage::setInstantRewardAccessAmount(std::uint32_t amount)
{
    if (update(m_InstantRewardAccessAmount, amount))
        emit instantRewardAccessAmountChanged();
}

std::uint32_t TDailyRewardStorage::instantRewardAccessAmount() const
{
    return m_InstantRewardAccessAmount;
}

void TDailyRewardStorage::setDailyRewardJokerAmount(std::uint16_t amount)
{
    if (update(m_DailyRewardJokerAmount, amount))
        emit dailyRewardJokerAmountChanged();
}

std::uint16_t TDailyRewardStorage::dailyRewardJokerAmount() const
{
    return m_DailyRewardJokerAmount;
}

void TDailyRewardStorage::clearRestingAreaBonuses()
{
    // An already empty list raises no signal, which spares the listeners a rebuild that would show
    // nothing new.
    if (m_RestingAreaBonuses.empty())
        return;
    m_RestingAreaBonuses.clear();
    emit restingAreaBonusesChanged();
}

std::vector<TRestingAreaBonus> TDailyRewardStorage::restingAreaBonuses() const
{
    // Returns a copy, so a caller can walk the list or keep indexes into it while the storage is
    // cleared and refilled.
    return m_RestingAreaBonuses;
}

void TDailyRewardStorage::addRestingAreaBonus(std::uint16_t neededRewardStreakLength, const QString& text)
{
    m_RestingAreaBonuses.push_back({neededRewardStreakLength, text});
    // Sorting after each insert keeps the list ready for readers that take its first and last
    // elements as the smallest and largest length. Adding 5, 2 and 3 gives 2, 3, 5. Entries with
    // equal lengths have no guaranteed order among themselves, since std::sort is not stable.
    std::sort(m_RestingAreaBonuses.begin(), m_RestingAreaBonuses.end(),
              [](const TRestingAreaBonus& a, const TRestingAreaBonus& b) {
                  return a.neededRewardStreakLength < b.neededRewardStreakLength;
              });
    emit restingAreaBonusesChanged();
}

void TDailyRewardStorage::setMaxFreeRewardStreakLength(std::uint16_t length)
{
    // No signal follows. The wall copies this limit and the streak length into its bonus objects
    // when it rebuilds them, so both have to be set before the bonuses are added; a later change
    // shows only after the next rebuild.
    m_MaxFreeRewardStreakLength = length;
}

std::uint16_t TDailyRewardStorage::maxFreeRewardStreakLength() const
{
    return m_MaxFreeRewardStreakLength;
}

void TDailyRewardStorage::setRewardStreakLength(std::uint16_t length)
{
    m_RewardStreakLength = length;
}

std::uint16_t TDailyRewardStorage::rewardStreakLength() const
{
    return m_RewardStreakLength;
}

void TDailyRewardStorage::setRewardStreakExpiryTime(std::uint32_t time)
{
    m_RewardStreakExpiryTime = time;
}

std::uint32_t TDailyRewardStorage::rewardStreakExpiryTime() const
{
    return m_RewardStreakExpiryTime;
}

void TDailyRewardStorage::clearDailyRewards()
{
    if (m_DailyRewards.empty())
        return;
    m_DailyRewards.clear();
    emit dailyRewardsChanged();
}

std::vector<TDailyRewardSet> TDailyRewardStorage::dailyRewards() const
{
    return m_DailyRewards;
}

void TDailyRewardStorage::beginAddReward()
{
    // Drops whatever an unfinished slot left behind, so a reward from an earlier attempt cannot
    // end up in the new slot.
    m_PendingSet = TDailyRewardSet();
}

void TDailyRewardStorage::finishAddReward()
{
    // Checked before anything is appended, so each stored slot has both sides and readers can pick
    // either one by premium status.
    if (!m_PendingSet.freeReward || !m_PendingSet.premiumReward)
        throw std::runtime_error("Both free and premium reward must be set before finishAddReward");
    // The pending set is reset only after the append, so a failing push_back leaves it intact. The
    // signal comes once per finished slot: seven slots raise it seven times, and a listener sees
    // the list grow.
    m_DailyRewards.push_back(m_PendingSet);
    m_PendingSet = TDailyRewardSet();
    emit dailyRewardsChanged();
}

void TDailyRewardStorage::setPickItemsReward(bool premium, std::uint8_t pickCount, std::vector<TObjectInfoKey> items)
{
    // Replaces that side of the pending slot, so a second call for the same side wins. Nothing is
    // visible to readers until finishAddReward.
    auto pReward = std::make_shared<TDailyRewardPickItems>(pickCount, std::move(items));
    (premium ? m_PendingSet.premiumReward : m_PendingSet.freeReward) = std::move(pReward);
}

void TDailyRewardStorage::setFixedItemsReward(bool premium, std::uint32_t preyWildcards, std::int32_t xpBoost,
                                              const std::vector<TObjectInfoKey>& items,
                                              const std::vector<std::uint8_t>& counts)
{
    // Thrown before the reward is built, so the pending slot keeps its state. The loop below pairs
    // the lists by index and relies on equal lengths: items A and B with counts 2 and 5 become A
    // with 2 and B with 5.
    if (items.size() != counts.size())
        throw std::invalid_argument("Number of elements in ItemList do not match number of elements in ItemCounts.");
    TDailyRewardItemWithCountList list;
    list.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        list.push_back({items[i], counts[i]});
    auto pReward = std::make_shared<TDailyRewardFixedItems>(preyWildcards, xpBoost, std::move(list));
    (premium ? m_PendingSet.premiumReward : m_PendingSet.freeReward) = std::move(pReward);
}

void TDailyRewardStorage::setDailyRewardHistory(std::vector<TDailyRewardHistoryEntry> history)
{
    // The history is replaced as a whole, never merged. The comparison must come before the move,
    // which empties the argument.
    if (history == m_DailyRewardHistory)
        return;
    m_DailyRewardHistory = std::move(history);
    emit dailyRewardHistoryChanged();
}

std::vector<TDailyRewardHistoryEntry> TDailyRewardStorage::dailyRewardHistory() const
{
    return m_DailyRewardHistory;
}

void TDailyRewardStorage::setNextDailyRewardPosition(std::uint8_t position)
{
    m_NextDailyRewardPosition = position;
}

std::uint8_t TDailyRewardStorage::nextDailyRewardPosition() const
{
    return m_NextDailyRewardPosition;
}

void TDailyRewardStorage::setDailyRewardUnlockTime(std::uint32_t time)
{
    m_DailyRewardUnlockTime = time;
}

std::uint32_t TDailyRewardStorage::dailyRewardUnlockTime() const
{
    return m_DailyRewardUnlockTime;
}

void TDailyRewardStorage::setUsingRewardShrine(bool usingShrine)
{
    m_UsingRewardShrine = usingShrine;
}

bool TDailyRewardStorage::isUsingRewardShrine() const
{
    return m_UsingRewardShrine;
}

void TDailyRewardStorage::setCollectableState(EDailyRewardCollectableState state, const QString& text)
{
    // State and text belong together and are set in one call, so a reader does not meet a new
    // state with the text of the old one.
    m_CollectableState = state;
    m_CollectableStateText = text;
}

EDailyRewardCollectableState TDailyRewardStorage::collectableState() const
{
    return m_CollectableState;
}

QString TDailyRewardStorage::collectableStateText() const
{
    return m_CollectableStateText;
}

void TDailyRewardStorage::setJokersNeededForCollecting(std::uint16_t jokers)
{
    if (update(m_JokersNeededForCollecting, jokers))
        emit jokersNeededForCollectingChanged();
}

std::uint16_t TDailyRewardStorage::jokersNeededForCollecting() const
{
    return m_JokersNeededForCollecting;
}

void TDailyRewardStorage::setDailyRewardStreakState(EDailyRewardStreakState state)
{
    if (update(m_DailyRewardStreakState, state))
        emit dailyRewardStreakStateChanged();
}

EDailyRewardStreakState TDailyRewardStorage::dailyRewardStreakState() const
{
    return m_DailyRewardStreakState;
}

void TDailyRewardStorage::setDailyRewardReadyToPickUp(bool ready)
{
    if (update(m_DailyRewardReadyToPickUp, ready))
        emit dailyRewardReadyToPickUpChanged();
}

bool TDailyRewardStorage::isDailyRewardReadyToPickUp() const
{
    return m_DailyRewardReadyToPickUp;
}

} // namespace orvan::dailyreward
