// The market storage: how browse results replace or merge into a view and
// are ordered, the largest amount an offer may have, the statistics'
// aggregates and the store coins' count.
#include "market/marketstorage.h"

#include "appearances/appearancesmanager.h"
#include "game/playerdata.h"
#include "support/appearancetypebuilder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace orvan::market {
namespace {

// The three known types differ in what the fixture registers: stackableType and coinType are
// cumulative, plainType is not. unknownType is left unregistered on purpose, so that a lookup of
// it fails.
constexpr std::uint16_t stackableType = 3031;
constexpr std::uint16_t plainType = 3035;
constexpr std::uint16_t coinType = 3040;
constexpr std::uint16_t unknownType = 9999;
constexpr std::uint64_t maxU64 = std::numeric_limits<std::uint64_t>::max();

// Builds an offer from the values that ordering, merging and amounts depend on. The type is
// stackableType throughout, even where a test browses another type, because the view is chosen by
// the key and not by the offers in it.
TMarketOffer offer(EMarketOfferType type, std::uint32_t end, std::uint32_t counter, std::uint32_t amount,
                   std::uint64_t price)
{
    TMarketOffer result;
    result.m_OfferID = {end, counter};
    result.m_OfferType = type;
    result.m_ObjectTypeID = stackableType;
    result.m_Amount = amount;
    result.m_PiecePrice = price;
    return result;
}

// With the default price the offers tie on price, so their order comes from end and counter alone.
TMarketOffer sell(std::uint32_t end, std::uint32_t counter, std::uint32_t amount, std::uint64_t price = 100)
{
    return offer(OFFER_TYPE_SELL, end, counter, amount, price);
}

TMarketOffer buy(std::uint32_t end, std::uint32_t counter, std::uint32_t amount, std::uint64_t price = 100)
{
    return offer(OFFER_TYPE_BUY, end, counter, amount, price);
}

// The sides' offers as (counter, amount) pairs, in stored order.
std::vector<std::pair<std::uint32_t, std::uint32_t>> idsAndAmounts(const std::vector<TMarketOffer>& side)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> result;
    for (const TMarketOffer& o : side)
        result.emplace_back(o.m_OfferID.m_UniqueIdentifier, o.m_Amount);
    return result;
}

using TPairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

class MarketStorage : public ::testing::Test
{
protected:
    // Registers the types after m_Storage has been built. The storage shares the manager, so types
    // added later count as well.
    MarketStorage()
    {
        test::TAppearanceTypeBuilder stackable(appearances::EAppearanceKind::Object, stackableType);
        stackable.flags().set_cumulative(true);
        m_pManager->addAppearanceType(appearances::EAppearanceKind::Object, stackableType, stackable.build());
        m_pManager->addAppearanceType(
            appearances::EAppearanceKind::Object, plainType,
            test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, plainType).build());
        test::TAppearanceTypeBuilder coin(appearances::EAppearanceKind::Object, coinType);
        coin.flags().set_cumulative(true);
        m_pManager->addAppearanceType(appearances::EAppearanceKind::Object, coinType, coin.build());
        // The special ids are global to the process, not part of the storage. They are saved
        // before the coin id is changed and put back by the destructor; otherwise later tests in
        // the same binary would see coinType as the coin.
        m_SavedIds = appearances::specialMeaningAppearanceIDs();
        appearances::TSpecialMeaningAppearanceIDs ids = m_SavedIds;
        ids.m_OrvanCoinID = coinType;
        appearances::setSpecialMeaningAppearanceIDs(ids);
    }
    ~MarketStorage() override { appearances::setSpecialMeaningAppearanceIDs(m_SavedIds); }

    // Puts the whole sum into the bank and clears the inventory, so the money a case can spend is
    // exactly the given number.
    void setGold(qint64 gold)
    {
        m_pPlayerData->setBankGold(gold);
        m_pPlayerData->setInventoryGold(0);
    }

    std::shared_ptr<appearances::TAppearancesManager> m_pManager = std::make_shared<appearances::TAppearancesManager>();
    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>();
    // Needs the manager and the player data declared above it, since its initializer copies both
    // pointers.
    TMarketStorage m_Storage{m_pManager, m_pPlayerData};
    appearances::TSpecialMeaningAppearanceIDs m_SavedIds;
};

TEST_F(MarketStorage, UpdatesOfTheSameViewMergeByOfferIdAndOthersReplace)
{
    const TMarketBrowseKey key{stackableType, std::nullopt};
    // The starting view for the table: three offers with equal price and end, ordered by counter.
    m_Storage.setItemOffers(key, {{}, {sell(10, 1, 5), sell(10, 2, 6), sell(10, 3, 7)}});

    struct TCase
    {
        const char* what;
        TMarketBrowseKey key;
        std::vector<TMarketOffer> sellUpdates;
        TPairs expected;
    };
    // The rows build on each other and cannot be reordered: each starts from the list the row
    // before it left. The fourth adds id 4, which ends at 9 and so sorts ahead of those ending at
    // 10. The fifth changes the tier, which drops the old list. The sixth returns to the first key
    // and yields only {1, 4}, because the earlier list of that key is not remembered.
    const TCase cases[] = {
        {"amount 0 for an unknown id changes nothing", key, {sell(10, 9, 0)}, {{1, 5}, {2, 6}, {3, 7}}},
        {"amount 0 for a known id removes exactly that offer", key, {sell(10, 2, 0)}, {{1, 5}, {3, 7}}},
        {"a known id is overwritten in place", key, {sell(10, 3, 1)}, {{1, 5}, {3, 1}}},
        {"a new id is appended, then sorted", key, {sell(9, 4, 2)}, {{4, 2}, {1, 5}, {3, 1}}},
        {"another tier of the type replaces although ids overlap",
         TMarketBrowseKey{stackableType, std::uint8_t(1)},
         {sell(10, 1, 8), sell(10, 5, 0)},
         {{1, 8}}},
        {"the same type without tier after a tier replaces", key, {sell(10, 1, 4)}, {{1, 4}}},
        {"another type replaces", TMarketBrowseKey{plainType, std::nullopt}, {sell(10, 7, 3)}, {{7, 3}}},
    };
    // Created after the starting view is set, so it counts the rows alone. A row that changes
    // nothing, like the first, still signals.
    QSignalSpy changed(&m_Storage, &TMarketStorage::marketOffersChanged);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_Storage.setItemOffers(c.key, {{}, c.sellUpdates});
        EXPECT_EQ(idsAndAmounts(m_Storage.getItemOffers().m_SellOffers), c.expected);
        EXPECT_EQ(m_Storage.getBrowseKey().m_Tier, c.key.m_Tier);
    }
    EXPECT_EQ(changed.count(), static_cast<int>(std::size(cases)));
}

TEST_F(MarketStorage, ItemOffersAreOrderedByPriceThenEndThenCounter)
{
    // Each level has an offer that would land elsewhere without it. The sell at 200 ends first yet
    // comes last because price outranks end, and counter 9 leads the sells at 100 because it ends
    // at 4 while the others end at 5.
    m_Storage.setItemOffers({stackableType, std::nullopt}, {{buy(5, 1, 1, 400), buy(5, 2, 1, 500), buy(4, 3, 1, 400)},
                                                            {sell(5, 2, 1, 100), sell(4, 9, 1, 100), sell(5, 1, 1, 100),
                                                             sell(1, 4, 1, 200), sell(5, 0x80000000u, 1, 100)}});
    // The highest bid first; among equal bids the one ending first.
    EXPECT_EQ(idsAndAmounts(m_Storage.getItemOffers().m_BuyOffers), (TPairs{{2, 1}, {3, 1}, {1, 1}}));
    // The cheapest first; equal prices by earlier end, then by counter read
    // as a signed number (so 0x80000000 comes before 1).
    EXPECT_EQ(idsAndAmounts(m_Storage.getItemOffers().m_SellOffers),
              (TPairs{{9, 1}, {0x80000000u, 1}, {1, 1}, {2, 1}, {4, 1}}));
}

TEST_F(MarketStorage, HistoryAndOwnOffersReplaceOnTheirFirstResultAndMergeUnsortedAfter)
{
    m_Storage.setOwnOffers({{}, {sell(9, 1, 3), sell(8, 2, 0)}});
    EXPECT_EQ(idsAndAmounts(m_Storage.getOwnOffers().m_SellOffers), (TPairs{{1, 3}})) << "amount 0 is dropped";
    // Ends at 7, before the stored offer that ends at 9. A sorted list would put it first; it
    // stays behind because own offers are appended as they arrive.
    m_Storage.setOwnOffers({{}, {sell(7, 3, 2)}});
    EXPECT_EQ(idsAndAmounts(m_Storage.getOwnOffers().m_SellOffers), (TPairs{{1, 3}, {3, 2}}))
        << "a second result of the own offers merges";

    // The view changes from own offers to the history, so this first result replaces instead of
    // merging.
    m_Storage.setHistoryOffers({{}, {sell(9, 5, 1), sell(3, 6, 1)}});
    EXPECT_EQ(idsAndAmounts(m_Storage.getHistoryOffers().m_SellOffers), (TPairs{{5, 1}, {6, 1}}));
    // Id 5 is removed by its amount of 0 and id 7 is appended at the end, although its end time of
    // 1 is the earliest.
    m_Storage.setHistoryOffers({{}, {sell(1, 7, 2), sell(9, 5, 0)}});
    // Merged in the server's order, not sorted.
    EXPECT_EQ(idsAndAmounts(m_Storage.getHistoryOffers().m_SellOffers), (TPairs{{6, 1}, {7, 2}}));
    // The history has a reserved type id in the browse key. That lets the same key comparison tell
    // a repeated history result from a change of view.
    EXPECT_EQ(m_Storage.getBrowseKey().m_ObjectTypeID, TMarketBrowseKey::historyTypeID);
}

TEST_F(MarketStorage, AMergeTakesTheFirstOfDuplicateIdsFirst)
{
    std::vector<TMarketOffer> side = {sell(1, 1, 5), sell(1, 1, 6), sell(1, 2, 7)};
    // Updates apply one after the other, each to the first offer with its id. The 0 removes the
    // offer of amount 5, so the 9 then meets the one of amount 6. Id 3 is appended and taken out
    // again by the next update, which leaves {1, 9} and {2, 7}.
    TMarketStorage::mergeOfferUpdates(side, {sell(1, 1, 0), sell(1, 1, 9), sell(1, 3, 1), sell(1, 3, 0)});
    EXPECT_EQ(idsAndAmounts(side), (TPairs{{1, 9}, {2, 7}})) << "removes the first, then updates the second";
}

TEST_F(MarketStorage, ActiveOfferCountSignalsChangesOnlyAndDetailsAlways)
{
    QSignalSpy count(&m_Storage, &TMarketStorage::activeOfferCountChanged);
    QSignalSpy details(&m_Storage, &TMarketStorage::marketItemDetailsChanged);
    // A new storage already has the count 0, so this call is silent, as is the second 4 below.
    // Only the step from 0 to 4 signals.
    m_Storage.setActiveOfferCount(0);
    m_Storage.setActiveOfferCount(4);
    m_Storage.setActiveOfferCount(4);
    // Details are not compared with the stored ones: two equal, empty values give two signals.
    m_Storage.setItemDetails(TMarketItemDetails());
    m_Storage.setItemDetails(TMarketItemDetails());
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(details.count(), 2);

    // Gives the reset something to clear; on an untouched storage the checks below would pass
    // without it.
    m_Storage.setItemOffers({stackableType, std::nullopt}, {{}, {sell(1, 1, 1)}});
    m_Storage.resetMarketData();
    EXPECT_EQ(m_Storage.getActiveOfferCount(), 0);
    EXPECT_TRUE(m_Storage.getItemOffers().m_SellOffers.empty());
    EXPECT_EQ(m_Storage.getBrowseKey().m_ObjectTypeID, 0);
}

TEST_F(MarketStorage, TheLargestOfferAmount)
{
    container::TObjectCountMap counts;
    // Counts are kept per type and tier. A case without a tier uses the entry of tier 0, so it can
    // sell 70, while tier 2 has its own 3.
    counts[{stackableType, 0}] = 70;
    counts[{stackableType, 2}] = 3;
    m_Storage.setObjectCounts(counts);

    struct TCase
    {
        const char* what;
        std::uint16_t type;
        std::optional<std::uint8_t> tier;
        EMarketOfferType offerType;
        std::uint64_t price;
        qint64 gold;
        // The smallest of several limits: what the gold covers, the owned count when selling, the
        // limit of the type (64000 stackable, 2000 otherwise) and the total value. At a price of
        // 100000000, 9999 pieces are worth 999900000000, and one more would reach 10^12 and exceed
        // the cap.
        std::uint32_t expected;
    };
    // The fee is 2 percent of the total value, at least 20 and at most 250000. A buyer pays price
    // and fee: 49 pieces at 1000 cost 49980, 50 cost 51000. A seller pays the fee alone: 50 pieces
    // at 100 cost 100 gold, 51 would cost 102. For 70 pieces at price 1 the 2 percent come to less
    // than 20, so 20 is due; at 1000000 they come to 1400000, so 250000 is due.
    const TCase cases[] = {
        {"buy: 50 pieces cost 51000 with the fee, 49 fit", plainType, {}, OFFER_TYPE_BUY, 1000, 50000, 49},
        {"sell with 19 gold cannot pay the fee", stackableType, {}, OFFER_TYPE_SELL, 100, 19, 0},
        {"sell with 100 gold at price 100: the fee limits to 50", stackableType, {}, OFFER_TYPE_SELL, 100, 100, 50},
        {"sell with exactly 20 gold pays the smallest fee", stackableType, {}, OFFER_TYPE_SELL, 1, 20, 70},
        {"sell with exactly 250000 gold pays the largest fee", stackableType, {}, OFFER_TYPE_SELL, 1000000, 250000, 70},
        {"buy: price and fee that use up the money exactly fit", plainType, {}, OFFER_TYPE_BUY, 1000, 10200, 10},
        {"sell: the owned count limits", stackableType, {}, OFFER_TYPE_SELL, 1, 100, 70},
        {"sell of a tier counts that tier only", stackableType, std::uint8_t(2), OFFER_TYPE_SELL, 10, 300000, 3},
        {"sell at price 0", stackableType, {}, OFFER_TYPE_SELL, 0, 300000, 0},
        {"buy at price 0", stackableType, {}, OFFER_TYPE_BUY, 0, 300000, 0},
        {"an unknown type offers nothing", unknownType, {}, OFFER_TYPE_BUY, 1, 300000, 0},
        {"10^18 gold at price 1 answers the stack limit",
         stackableType,
         {},
         OFFER_TYPE_BUY,
         1,
         qint64(1000000000000000000),
         64000},
        {"a non-stackable type is limited to 2000",
         plainType,
         {},
         OFFER_TYPE_BUY,
         1,
         qint64(1000000000000000000),
         2000},
        {"the total value stays at or below 999999999999",
         stackableType,
         {},
         OFFER_TYPE_BUY,
         100000000,
         qint64(1000000000000000000),
         9999},
        {"a price near 2^64 neither wraps nor divides by zero",
         stackableType,
         {},
         OFFER_TYPE_SELL,
         maxU64,
         qint64(100000),
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        setGold(c.gold);
        EXPECT_EQ(m_Storage.getMaximumOfferAmount(c.type, c.tier, c.offerType, c.price), c.expected);
    }
}

TEST_F(MarketStorage, StoreCoinsCountAsTheConfirmedLowHalf)
{
    QSignalSpy counts(&m_Storage, &TMarketStorage::objectCountsChanged);
    m_Storage.setCoinCounts(250, 0);
    m_Storage.setCoinCounts(250, 0);
    EXPECT_EQ(counts.count(), 1);
    // The coins are found under coinType because the fixture made it the special coin id; no
    // object count was set for that type.
    EXPECT_EQ(m_Storage.getObjectCount(coinType), 250u);
    EXPECT_EQ(m_Storage.getObjectCount(coinType, 0), 250u);
    m_Storage.setCoinCounts(5, 1);
    EXPECT_EQ(counts.count(), 2) << "a change of the high half alone still signals";
    EXPECT_EQ(m_Storage.getMaximumAmountForObjectType(coinType), TMarketStorage::maximumStackableAmount);
}

TEST(MarketStatistics, AggregatesOfTheDays)
{
    const TMarketStatistics empty = TMarketStatistics::fromDays({});
    EXPECT_EQ(empty.m_LowestPiecePrice, 0u);
    EXPECT_EQ(empty.m_HighestPiecePrice, 0u);
    EXPECT_EQ(empty.averagePiecePrice(), 0u);

    // A day lists its transactions, total price, lowest and highest piece price. The average is
    // 5000 / 6 = 833.33, weighted by transactions, and not the mean of the two days' averages.
    const TMarketStatistics two = TMarketStatistics::fromDays({{4, 4000, 800, 1200}, {2, 1000, 400, 600}});
    EXPECT_EQ(two.m_Transactions, 6u);
    EXPECT_EQ(two.m_TotalPrice, 5000u);
    EXPECT_EQ(two.m_LowestPiecePrice, 400u);
    EXPECT_EQ(two.m_HighestPiecePrice, 1200u);
    EXPECT_EQ(two.averagePiecePrice(), 833u) << "rounded down";

    // Totals saturate at 2^64 - 1 instead of wrapping to a small number.
    const TMarketStatistics huge = TMarketStatistics::fromDays({{1, maxU64 - 5, 1, 1}, {1, 10, 1, 1}});
    // The plain sum is 4 beyond 2^64, so unsigned arithmetic would wrap it to 4.
    EXPECT_EQ(huge.m_TotalPrice, maxU64);
    // As a double the saturated total rounds up to 2^64. Half of that is 2^63, one more than the
    // integer division gives.
    EXPECT_EQ(huge.averagePiecePrice(), maxU64 / 2 + 1) << "half the saturated total, through a double";
    const TMarketStatistics one = TMarketStatistics::fromDays({{1, maxU64, 1, 1}});
    // Converting the double 2^64 back to 64 bits is out of range and undefined in C++, so the
    // result has to be capped before the conversion.
    EXPECT_EQ(one.averagePiecePrice(), maxU64) << "2^64 as a double stays the largest value";
}

TEST(MarketOfferType, FromItsText)
{
    EXPECT_EQ(offerTypeFromString(QStringLiteral("buy")), OFFER_TYPE_BUY);
    EXPECT_EQ(offerTypeFromString(QStringLiteral("sell")), OFFER_TYPE_SELL);
    // The match is case-sensitive, and an unknown text throws instead of falling back to one of
    // the two sides.
    EXPECT_THROW(offerTypeFromString(QStringLiteral("Sell")), std::invalid_argument);
}

} // namespace
} // namespace orvan::market
