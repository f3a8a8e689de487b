/*
 * Checks the forge storage through its public interface: the defaults of a fresh object, the price
 * lookups by classification and tier, and the signals it emits when data is set. Each test builds
 * its own TExaltationStorage, attaches a QSignalSpy to the signals it counts, feeds the storage
 * through its setters and reads it back, so no storage state passes between tests. Missing prices
 * are the exception in method: there the log output is counted as well, by a message handler that
 * is installed for one lookup case at a time.
 */
#include "exaltation/exaltationstorage.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace orvan::exaltation {
namespace {

using TTiers = std::vector<std::uint8_t>;

// Collects the warnings that the storage logs.
class TWarnings
{
public:
    // The list is static and outlives each object, so it must be emptied here or a case would
    // count the warnings of the one before it.
    TWarnings()
    {
        s_Messages.clear();
        m_Previous = qInstallMessageHandler(&TWarnings::handle);
    }
    // Puts back the handler that was active at construction. Objects that overlap therefore have
    // to be destroyed in reverse order, as scopes do by themselves.
    ~TWarnings() { qInstallMessageHandler(m_Previous); }
    int count() const { return s_Messages.size(); }

private:
    // Messages of other types are dropped, not passed on to the previous handler, so they do not
    // appear in the test output while an object lives.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            s_Messages << message;
    }
    // Qt takes a plain function pointer as handler, which has no object to write to. The list has
    // to be static for that reason.
    static inline QStringList s_Messages;
    QtMessageHandler m_Previous = nullptr;
};

// The entries read {classification, tier, price}. The other fields keep the defaults of
// TExaltationBaseData.
TExaltationBaseData priced(std::vector<TExaltationGoldCost> gold)
{
    TExaltationBaseData data;
    data.fusionGoldCosts = std::move(gold);
    return data;
}

TEST(ExaltationStorage, AFreshStorageHoldsTheDefaultRules)
{
    const TExaltationStorage storage;
    // 60 dust for 3 slivers, a core for 50 slivers, the limit raised for 25
    // dust to 101, a base tier loss of 100.
    EXPECT_EQ(storage.dustPerSliver() * storage.sliversPerConversion(), 60);
    EXPECT_EQ(storage.sliversPerConversion(), 3);
    EXPECT_EQ(storage.sliversPerCore(), 50);
    // The limit starts at 100 and the base is 75, so the first raise costs 100 - 75 = 25 dust.
    EXPECT_EQ(storage.currentDustLimit() - storage.dustLimitIncreaseBase(), 25);
    EXPECT_EQ(storage.currentDustLimit() + 1, 101);
    EXPECT_EQ(storage.maximumDustLimit(), 225);
    EXPECT_EQ(storage.baseTierLoss(), 100);
    EXPECT_EQ(storage.improvedTierLoss(), 50);
    EXPECT_EQ(storage.fusionSuccessChance(), 50);
    EXPECT_EQ(storage.fusionSuccessChanceBonus(), 15);
    EXPECT_EQ(storage.fusionDustCost(), 100);
    EXPECT_EQ(storage.convergenceFusionDustCost(), 130);
    EXPECT_EQ(storage.transferDustCost(), 100);
    EXPECT_EQ(storage.convergenceTransferDustCost(), 160);
    EXPECT_EQ(storage.historyPage(), 0);
    // A history without entries still counts as one page, and the page index starts at 0.
    EXPECT_EQ(storage.historyPageCount(), 1);
    EXPECT_TRUE(storage.classifications().empty());
    EXPECT_EQ(storage.exaltedDust(), 0);
}

TEST(ExaltationStorage, BaseDataAddsToTheTablesAndAlwaysSignals)
{
    TExaltationStorage storage;
    QSignalSpy changed(&storage, &TExaltationStorage::baseDataChanged);
    QSignalSpy limit(&storage, &TExaltationStorage::currentDustLimitChanged);
    // The list holds {4, 0} twice on purpose, to show which price survives.
    TExaltationBaseData data = priced({{2, 0, 20000}, {2, 1, 50000}, {4, 0, 40000}, {4, 0, 45000}});
    data.dustPerSliver = 3;
    data.convergenceFusionGoldCosts = {{1, 55000000}};
    data.transferCoreCosts = {{1, 1}, {3, 5}};
    storage.setBaseData(data);
    // The same data a second time still signals, unlike the other setters tested below, hence the
    // count of 2.
    storage.setBaseData(data);
    EXPECT_EQ(changed.count(), 2);
    // The current dust limit is not part of the base data.
    EXPECT_EQ(limit.count(), 0);
    EXPECT_EQ(storage.dustPerSliver(), 3);
    // Of two entries with the same keys the later one wins.
    EXPECT_EQ(storage.fusionGoldCost(4, 0), 45000u);
    EXPECT_EQ(storage.convergenceFusionGoldCost(1), 55000000u);
    EXPECT_EQ(storage.transferCoreCost(3), 5);

    // A classification missing from the new list keeps its entries.
    storage.setBaseData(priced({{4, 1, 90000}}));
    EXPECT_EQ(storage.fusionGoldCost(2, 1), 50000u);
    EXPECT_EQ(storage.fusionGoldCost(4, 0), 45000u);
    EXPECT_EQ(storage.fusionGoldCost(4, 1), 90000u);
    EXPECT_EQ(storage.classifications(), (TTiers{2, 4}));
}

TEST(ExaltationStorage, TiersOfAClassificationEndOneAboveTheHighest)
{
    TExaltationStorage storage;
    // Classification 4 has prices for tiers 0 and 5 only. Its list is 0, 5 and the tier that a
    // fusion at 5 leads to, 6; the gap from 1 to 4 is not filled.
    storage.setBaseData(priced({{1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {4, 0, 4}, {4, 5, 5}}));
    EXPECT_EQ(storage.tiersOfClassification(1), (TTiers{0, 1, 2, 3}));
    EXPECT_EQ(storage.tiersOfClassification(4), (TTiers{0, 5, 6}));
    EXPECT_TRUE(storage.tiersOfClassification(3).empty());
    // The union of both lists, sorted, with the shared tier 0 named once.
    EXPECT_EQ(storage.allTiers(), (TTiers{0, 1, 2, 3, 5, 6}));
    // The tier-source interface answers the same.
    const game::IUpgradeTierSource& source = storage;
    EXPECT_EQ(source.classifications(), (TTiers{1, 4}));
}

TEST(ExaltationStorage, TheTransferPriceIsTheFusionPriceOfTheTierBelow)
{
    TExaltationStorage storage;
    // Both tiers are priced, so a lookup at the target tier itself would give 400000 and fail.
    // Tier 3 must read the entry of 3 - 1 = 2.
    storage.setBaseData(priced({{2, 2, 100000}, {2, 3, 400000}}));
    EXPECT_EQ(storage.transferGoldCost(2, 3), 100000u);
}

TEST(ExaltationStorage, EachMissingKeyAnswersZeroAndIsLoggedOnce)
{
    TExaltationStorage storage;
    storage.setBaseData(priced({{2, 0, 20000}}));
    struct TCase
    {
        const char* what;
        // Lambdas without captures convert to this pointer type, which lets one table hold lookups
        // of different kinds. Smaller return types widen to 64 bits.
        std::uint64_t (*lookUp)(const TExaltationStorage&);
    };
    const TCase cases[] = {
        {"fusion, unknown classification", [](const TExaltationStorage& s) { return s.fusionGoldCost(3, 0); }},
        {"fusion, unknown tier", [](const TExaltationStorage& s) { return s.fusionGoldCost(2, 1); }},
        // A normal-mode source of tier 0 asks for the fusion price at 255.
        {"transfer from tier 0", [](const TExaltationStorage& s) { return s.transferGoldCost(2, 0); }},
        {"convergence fusion", [](const TExaltationStorage& s) { return s.convergenceFusionGoldCost(1); }},
        {"convergence transfer", [](const TExaltationStorage& s) { return s.convergenceTransferGoldCost(255); }},
        {"transfer cores", [](const TExaltationStorage& s) { return std::uint64_t(s.transferCoreCost(2)); }},
    };
    // The cases share one storage, so each must ask for a key that no earlier case used in the
    // same table; a key already reported would log nothing.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TWarnings warnings;
        // Starts at 1 so that a lookup that throws cannot pass for an answer of 0.
        std::uint64_t first = 1;
        EXPECT_NO_THROW(first = c.lookUp(storage));
        EXPECT_EQ(first, 0u);
        EXPECT_EQ(c.lookUp(storage), 0u);
        // Two lookups of one key, one warning: the second answer comes silently.
        EXPECT_EQ(warnings.count(), 1);
    }
}

TEST(ExaltationStorage, GroupsSignalOnlyWhenTheyDiffer)
{
    TExaltationStorage storage;
    QSignalSpy fusion(&storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy transfer(&storage, &TExaltationStorage::transferGroupsChanged);
    const TExaltationFusionGroups groups = {{{1007, 0, 3}}};
    storage.setFusionGroups(groups);
    storage.setFusionGroups(groups);
    // The convergence groups are stored apart but share the signal of the normal ones. Setting the
    // first groups, setting these and the changed list below make 3; the repeated call adds none.
    storage.setConvergenceFusionGroups(groups);
    storage.setFusionGroups({{{1007, 0, 2}}});
    EXPECT_EQ(fusion.count(), 3);
    const TExaltationTransferGroups transfers = {{{{1007, 1, 1}}, {{1008, 0, 1}}}};
    storage.setTransferGroups(transfers);
    storage.setTransferGroups(transfers);
    storage.setConvergenceTransferGroups(transfers);
    EXPECT_EQ(transfer.count(), 2);
}

TEST(ExaltationStorage, HistorySignalsOnlyWhenPageCountOrEntriesDiffer)
{
    TExaltationStorage storage;
    QSignalSpy history(&storage, &TExaltationStorage::historyChanged);
    const std::vector<TExaltationStorage::THistoryEntry> entries = {
        {100, QStringLiteral("a"), QStringLiteral("b"), true}};
    // Page 0 of 1 without entries is what a fresh storage holds already, so nothing changes.
    storage.setHistory(0, 1, {});
    EXPECT_EQ(history.count(), 0);
    storage.setHistory(0, 1, entries);
    storage.setHistory(0, 1, entries);
    storage.setHistory(0, 2, entries);
    storage.setHistory(1, 2, entries);
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(storage.historyEntries(), entries);
}

TEST(ExaltationStorage, ResettingTheDialogDataKeepsConvergenceGroupsAndCurrencies)
{
    TExaltationStorage storage;
    QSignalSpy fusion(&storage, &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy transfer(&storage, &TExaltationStorage::transferGroupsChanged);
    QSignalSpy history(&storage, &TExaltationStorage::historyChanged);
    // On empty lists it emits nothing.
    storage.resetDialogData();
    // Counts cannot be negative, so a sum of 0 means that each of the three signals stayed silent.
    EXPECT_EQ(fusion.count() + transfer.count() + history.count(), 0);

    storage.setFusionGroups({{{1007, 0, 3}}});
    storage.setConvergenceFusionGroups({{{1007, 1, 2}}});
    storage.setTransferGroups({{{{1007, 1, 1}}, {{1008, 0, 1}}}});
    storage.setHistory(2, 4, {{100, QStringLiteral("a"), QString(), false}});
    storage.setExaltedDust(40);
    // Drops the signals of the preparation above, leaving only those of the reset to be counted.
    fusion.clear();
    transfer.clear();
    history.clear();
    storage.resetDialogData();
    EXPECT_EQ(fusion.count(), 1);
    EXPECT_EQ(transfer.count(), 1);
    EXPECT_EQ(history.count(), 0);
    EXPECT_TRUE(storage.fusionGroups().empty());
    EXPECT_TRUE(storage.transferGroups().empty());
    EXPECT_EQ(storage.convergenceFusionGroups().size(), 1u);
    EXPECT_EQ(storage.historyPage(), 0);
    EXPECT_EQ(storage.historyPageCount(), 1);
    EXPECT_TRUE(storage.historyEntries().empty());
    EXPECT_EQ(storage.exaltedDust(), 40);
}

TEST(ExaltationStorage, CurrenciesAndTheLimitSignalOnlyOnChange)
{
    TExaltationStorage storage;
    QSignalSpy currency(&storage, &TExaltationStorage::exaltedCurrencyBalanceChanged);
    QSignalSpy limit(&storage, &TExaltationStorage::currentDustLimitChanged);
    // Zero is the starting value and emits nothing. The first 30, the slivers and the cores emit
    // once each through the one shared signal, which makes 3.
    storage.setExaltedDust(0);
    storage.setExaltedDust(30);
    storage.setExaltedDust(30);
    storage.setExaltedSlivers(3);
    storage.setExaltedCores(2);
    // The limit is 100 from the start, so only the step to 101 signals.
    storage.setCurrentDustLimit(100);
    storage.setCurrentDustLimit(101);
    EXPECT_EQ(currency.count(), 3);
    EXPECT_EQ(limit.count(), 1);
    EXPECT_EQ(storage.exaltedSlivers(), 3);
    EXPECT_EQ(storage.exaltedCores(), 2);
}

} // namespace
} // namespace orvan::exaltation
