/*
 * Keeps the forge's state for one session and tells readers about changes through signals. Base
 * data fills the scalar rules and the price tables, from which the look-ups and the lists of
 * classifications and tiers are worked out on demand. The setters for the dust limit, groups,
 * history and currencies compare first and stay silent when nothing changes, whereas setBaseData
 * signals every time. Values are stored before their signal is emitted, so a directly connected
 * receiver that reads back sees the new state.
 */
#include "exaltation/exaltationstorage.h"

#include <QLoggingCategory>

#include <algorithm>

// Defines the category under which missing prices are logged; its name is what logging filter
// rules match.
Q_LOGGING_CATEGORY(lcExaltationStorage, "orvan.exaltation.storage")

namespace orvan::exaltation {
namespace {

constexpr std::uint8_t baseTierLossPercent = 100;
// Marks the unused second key of tables that are keyed by tier alone. Real keys are 8-bit values
// from 0 to 255, so -1 cannot be mistaken for one.
constexpr int noKey = -1;

// Uses find because operator[] would insert a missing key and does not work on a const map. An
// absent key gives a value-initialised result, which is 0 for the number types used here.
template <class TMap>
auto valueOr0(const TMap& map, typename TMap::key_type key) -> typename TMap::mapped_type
{
    const auto found = map.find(key);
    return found == map.end() ? typename TMap::mapped_type{} : found->second;
}

} // namespace

TExaltationStorage::TExaltationStorage(QObject* parent)
    : QObject(parent)
{
}

TExaltationStorage::~TExaltationStorage() = default;

// Copies the scalars into m_BaseData, while the price lists go into the maps and are not kept as
// lists. The maps are not cleared first, so a tier that was priced earlier keeps its price if the
// new data leaves it out.
void TExaltationStorage::setBaseData(const TExaltationBaseData& data)
{
    m_BaseData.dustPerSliver = data.dustPerSliver;
    m_BaseData.sliversPerConversion = data.sliversPerConversion;
    m_BaseData.sliversPerCore = data.sliversPerCore;
    m_BaseData.dustLimitIncreaseBase = data.dustLimitIncreaseBase;
    m_BaseData.maximumDustLimit = data.maximumDustLimit;
    m_BaseData.fusionDustCost = data.fusionDustCost;
    m_BaseData.convergenceFusionDustCost = data.convergenceFusionDustCost;
    m_BaseData.transferDustCost = data.transferDustCost;
    m_BaseData.convergenceTransferDustCost = data.convergenceTransferDustCost;
    m_BaseData.fusionSuccessChance = data.fusionSuccessChance;
    m_BaseData.fusionSuccessChanceBonus = data.fusionSuccessChanceBonus;
    m_BaseData.improvedTierLoss = data.improvedTierLoss;
    // operator[] creates the inner map when a classification first appears. A classification
    // therefore never stands in the table without at least one tier, which tiersOfClassification
    // relies on.
    for (const auto& cost : data.fusionGoldCosts)
        m_FusionGoldCosts[cost.classification][cost.tier] = cost.gold;
    for (const auto& cost : data.convergenceFusionGoldCosts)
        m_ConvergenceFusionGoldCosts[cost.tier] = cost.gold;
    for (const auto& cost : data.convergenceTransferGoldCosts)
        m_ConvergenceTransferGoldCosts[cost.tier] = cost.gold;
    for (const auto& cost : data.transferCoreCosts)
        m_TransferCoreCosts[cost.tier] = cost.cores;
    // A key the server no longer lists may be listed again: log it anew.
    m_LoggedMissingKeys.clear();
    // Comes last, so that receivers find scalars and tables already updated together.
    emit baseDataChanged();
}

std::uint8_t TExaltationStorage::dustPerSliver() const
{
    return m_BaseData.dustPerSliver;
}

std::uint8_t TExaltationStorage::sliversPerConversion() const
{
    return m_BaseData.sliversPerConversion;
}

std::uint8_t TExaltationStorage::sliversPerCore() const
{
    return m_BaseData.sliversPerCore;
}

std::uint16_t TExaltationStorage::dustLimitIncreaseBase() const
{
    return m_BaseData.dustLimitIncreaseBase;
}

void TExaltationStorage::setCurrentDustLimit(std::uint16_t limit)
{
    // The limit starts at 100, so a first message that also says 100 emits nothing; readers have
    // to fetch the initial value themselves.
    if (limit == m_CurrentDustLimit)
        return;
    m_CurrentDustLimit = limit;
    emit currentDustLimitChanged();
}

std::uint16_t TExaltationStorage::currentDustLimit() const
{
    return m_CurrentDustLimit;
}

std::uint16_t TExaltationStorage::maximumDustLimit() const
{
    return m_BaseData.maximumDustLimit;
}

std::uint8_t TExaltationStorage::fusionDustCost() const
{
    return m_BaseData.fusionDustCost;
}

std::uint8_t TExaltationStorage::convergenceFusionDustCost() const
{
    return m_BaseData.convergenceFusionDustCost;
}

std::uint8_t TExaltationStorage::transferDustCost() const
{
    return m_BaseData.transferDustCost;
}

std::uint8_t TExaltationStorage::convergenceTransferDustCost() const
{
    return m_BaseData.convergenceTransferDustCost;
}

std::uint8_t TExaltationStorage::fusionSuccessChance() const
{
    return m_BaseData.fusionSuccessChance;
}

std::uint8_t TExaltationStorage::fusionSuccessChanceBonus() const
{
    return m_BaseData.fusionSuccessChanceBonus;
}

// A fixed value, not part of the server's base data, unlike improvedTierLoss.
std::uint8_t TExaltationStorage::baseTierLoss() const
{
    return baseTierLossPercent;
}

std::uint8_t TExaltationStorage::improvedTierLoss() const
{
    return m_BaseData.improvedTierLoss;
}

// Const because the const look-ups call it; the set of logged keys is mutable for that reason. The
// table name is compared by address and not by text, which works because the literal for each
// table stands at a single call site.
void TExaltationStorage::logMissingKey(const char* table, int first, int second) const
{
    // insert reports in its second member whether the key was new, so one call both tests and
    // remembers it. A page that asks for the same missing price at each redraw logs one warning.
    if (!m_LoggedMissingKeys.insert({table, first, second}).second)
        return;
    // With noKey the first number is the tier, otherwise it is the classification: (7, noKey)
    // reads as tier 7, while (4, 2) reads as classification 4 at tier 2.
    if (second == noKey)
        qCWarning(lcExaltationStorage) << "The forge's" << table << "has no price for tier" << first;
    else
        qCWarning(lcExaltationStorage) << "The forge's" << table << "has no price for classification" << first
                                       << "at tier" << second;
}

// An unknown classification and an unknown tier within a known one end in the same warning and the
// same 0. A price listed as 0 also returns 0 but logs nothing, so the result alone does not tell
// the two apart.
std::uint64_t TExaltationStorage::fusionGoldCost(std::uint8_t classification, std::uint8_t tier) const
{
    const auto tiers = m_FusionGoldCosts.find(classification);
    if (tiers != m_FusionGoldCosts.end()) {
        const auto found = tiers->second.find(tier);
        if (found != tiers->second.end())
            return found->second;
    }
    logMissingKey("fusion gold costs", classification, tier);
    return 0;
}

std::uint64_t TExaltationStorage::convergenceFusionGoldCost(std::uint8_t tier) const
{
    // Tested apart from the value, so that a tier listed at price 0 is not reported as missing.
    if (m_ConvergenceFusionGoldCosts.count(tier) == 0) {
        logMissingKey("convergence fusion gold costs", tier, noKey);
        return 0;
    }
    return valueOr0(m_ConvergenceFusionGoldCosts, tier);
}

std::uint64_t TExaltationStorage::transferGoldCost(std::uint8_t classification, std::uint8_t tier) const
{
    // For classification 4 and tier 3 this returns the fusion price of classification 4 at tier 2.
    // The subtraction is done as int, so the cast brings it back to the key type. A missing price
    // is logged under the fusion table, with the lowered tier.
    return fusionGoldCost(classification, static_cast<std::uint8_t>(tier - 1));
}

std::uint64_t TExaltationStorage::convergenceTransferGoldCost(std::uint8_t tier) const
{
    if (m_ConvergenceTransferGoldCosts.count(tier) == 0) {
        logMissingKey("convergence transfer gold costs", tier, noKey);
        return 0;
    }
    return valueOr0(m_ConvergenceTransferGoldCosts, tier);
}

// Follows the same pattern as the gold look-ups, but the result counts cores and is 16 bits wide.
std::uint16_t TExaltationStorage::transferCoreCost(std::uint8_t tier) const
{
    if (m_TransferCoreCosts.count(tier) == 0) {
        logMissingKey("transfer core costs", tier, noKey);
        return 0;
    }
    return valueOr0(m_TransferCoreCosts, tier);
}

// The fusion price table is the sole source: a classification appears once it has a fusion price.
// The map's order makes the result ascending and free of duplicates.
std::vector<std::uint8_t> TExaltationStorage::classifications() const
{
    std::vector<std::uint8_t> result;
    for (const auto& entry : m_FusionGoldCosts)
        result.push_back(entry.first);
    return result;
}

// Map keys come in ascending order, so the last one is the highest tier. Prices for tiers 0, 1 and
// 2 give 0, 1, 2, 3; gaps are not filled, so 0 and 2 give 0, 2, 3. An unknown classification gives
// an empty list and no warning.
std::vector<std::uint8_t> TExaltationStorage::tiersOfClassification(std::uint8_t classification) const
{
    const auto found = m_FusionGoldCosts.find(classification);
    if (found == m_FusionGoldCosts.end())
        return {};
    std::vector<std::uint8_t> result;
    for (const auto& entry : found->second)
        result.push_back(entry.first);
    // The tier a fusion of the highest listed tier makes. A classification
    // is entered only with a tier, so the list is never empty here.
    if (!result.empty())
        result.push_back(static_cast<std::uint8_t>(result.back() + 1));
    return result;
}

std::vector<std::uint8_t> TExaltationStorage::allTiers() const
{
    // The set merges tiers shared by several classifications and sorts them. If one yields 0, 1
    // and another 0, 1, 2, the result is 0, 1, 2.
    std::set<std::uint8_t> tiers;
    for (const auto& entry : m_FusionGoldCosts)
        for (const std::uint8_t tier : tiersOfClassification(entry.first))
            tiers.insert(tier);
    return {tiers.begin(), tiers.end()};
}

void TExaltationStorage::setFusionGroups(const TExaltationFusionGroups& groups)
{
    if (groups == m_FusionGroups)
        return;
    m_FusionGroups = groups;
    emit fusionGroupsChanged();
}

// Shares its signal with the normal groups, so a receiver cannot tell from the signal which of the
// two changed and has to read both.
void TExaltationStorage::setConvergenceFusionGroups(const TExaltationFusionGroups& groups)
{
    if (groups == m_ConvergenceFusionGroups)
        return;
    m_ConvergenceFusionGroups = groups;
    emit fusionGroupsChanged();
}

// Returns a reference to the member, whose contents change with the next set or reset; copy it to
// keep a snapshot.
const TExaltationFusionGroups& TExaltationStorage::fusionGroups() const
{
    return m_FusionGroups;
}

const TExaltationFusionGroups& TExaltationStorage::convergenceFusionGroups() const
{
    return m_ConvergenceFusionGroups;
}

void TExaltationStorage::setTransferGroups(const TExaltationTransferGroups& groups)
{
    if (groups == m_TransferGroups)
        return;
    m_TransferGroups = groups;
    emit transferGroupsChanged();
}

void TExaltationStorage::setConvergenceTransferGroups(const TExaltationTransferGroups& groups)
{
    if (groups == m_ConvergenceTransferGroups)
        return;
    m_ConvergenceTransferGroups = groups;
    emit transferGroupsChanged();
}

const TExaltationTransferGroups& TExaltationStorage::transferGroups() const
{
    return m_TransferGroups;
}

const TExaltationTransferGroups& TExaltationStorage::convergenceTransferGroups() const
{
    return m_ConvergenceTransferGroups;
}

void TExaltationStorage::setHistory(std::uint16_t page, std::uint16_t pageCount,
                                    const std::vector<THistoryEntry>& entries)
{
    // All three parts must match to count as unchanged; the same entries under a new page count
    // are still stored and signalled.
    if (page == m_HistoryPage && pageCount == m_HistoryPageCount && entries == m_HistoryEntries)
        return;
    m_HistoryPage = page;
    m_HistoryPageCount = pageCount;
    m_HistoryEntries = entries;
    emit historyChanged();
}

std::uint16_t TExaltationStorage::historyPage() const
{
    return m_HistoryPage;
}

std::uint16_t TExaltationStorage::historyPageCount() const
{
    return m_HistoryPageCount;
}

const std::vector<TExaltationStorage::THistoryEntry>& TExaltationStorage::historyEntries() const
{
    return m_HistoryEntries;
}

void TExaltationStorage::resetDialogData()
{
    // Going through the setters means readers are told, but just when there was something to
    // remove: groups that are already empty emit nothing.
    setFusionGroups({});
    setTransferGroups({});
    // Back to the initial values, page 0 of 1. These are written directly, so no historyChanged is
    // emitted here.
    m_HistoryPage = 0;
    m_HistoryPageCount = 1;
    m_HistoryEntries.clear();
}

// Takes the member by reference, so one compare-and-signal serves all three currencies. The signal
// does not say which balance moved; updating dust and cores together emits it twice, and at the
// first the cores still have their old amount.
void TExaltationStorage::setCurrency(std::uint16_t& member, std::uint16_t amount)
{
    if (member == amount)
        return;
    member = amount;
    emit exaltedCurrencyBalanceChanged();
}

// Sets the new total and does not add to the old one: 40 after 100 leaves 40.
void TExaltationStorage::setExaltedDust(std::uint16_t amount)
{
    setCurrency(m_ExaltedDust, amount);
}

std::uint16_t TExaltationStorage::exaltedDust() const
{
    return m_ExaltedDust;
}

void TExaltationStorage::setExaltedSlivers(std::uint16_t amount)
{
    setCurrency(m_ExaltedSlivers, amount);
}

std::uint16_t TExaltationStorage::exaltedSlivers() const
{
    return m_ExaltedSlivers;
}

void TExaltationStorage::setExaltedCores(std::uint16_t amount)
{
    setCurrency(m_ExaltedCores, amount);
}

// Stays 0 until a balance has been set, so 0 can also mean that none has arrived yet.
std::uint16_t TExaltationStorage::exaltedCores() const
{
    return m_ExaltedCores;
}

} // namespace orvan::exaltation
