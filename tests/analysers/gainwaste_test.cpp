/*
 * Checks how reported loot and waste become entries, totals, an hourly rate and a graph, with the
 * time driven by hand. The fixture builds the storage on prices from its base fixture and on a
 * name table in memory. Tests report pieces through item() and send frames with stepMinutes() or
 * with update() itself. A report changes the figures at once, while ageing and new market prices
 * wait for a frame. Names travel both ways: a named looted piece fills the table, and unnamed
 * entries take their names from it.
 */
#include "analysers/gainwastestorage.h"
#include "analysers/objectnames.h"
#include "analysersfixture.h"

#include <QSignalSpy>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace orvan::cyclopedia::test {
namespace {

constexpr ::shared::TMilliseconds minute = 60000;

// A name table keyed by the type ID alone. The map is public so that a test can plant a name
// without a report, or look at what the storage has taught it.
class TFakeObjectNames : public IObjectNames
{
public:
    QString objectName(const appearances::TObjectAppearanceInstanceTypeID& identifier) const override
    {
        // An unknown type gives an empty name, which the storage meets as "not known yet"; the
        // lookup adds no entry to the map.
        const auto found = names.find(identifier.m_TypeID);
        return found == names.end() ? QString() : found->second;
    }
    void learnObjectName(const appearances::TObjectAppearanceInstanceTypeID& identifier, const QString& name) override
    {
        names[identifier.m_TypeID] = name;
    }
    std::map<std::uint16_t, QString> names;
};

// Gives each test a fresh storage, an empty name table and a clock at 0.
class GainWaste : public TAnalysersTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the storage built below takes its prices, m_pPrices, from
        // it.
        TAnalysersTest::SetUp();
        m_pNames = std::make_shared<TFakeObjectNames>();
        m_pStorage = std::make_shared<TGainWasteStorage>(m_pPrices, m_pNames);
    }

    // A stack above 0 gives a cumulative object with that count, any other value a plain object
    // that counts as one piece. The count is narrowed to 8 bits, so a stack must not exceed 255.
    TGainWasteItem item(std::uint16_t id, int stack = 0, const QString& name = {}) const
    {
        if (stack > 0)
            return TGainWasteItem(m_pFactory->createCumulativeObject(id, static_cast<std::uint8_t>(stack), {}), name);
        return TGainWasteItem(object(id), name);
    }

    // Frames at whole minutes: the first starts a minute at once.
    void stepMinutes(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            // The clock moves before the frame is sent, so the first step sends 60,000 and not 0.
            // It also runs on between calls: two calls with 1 and 15 steps end at minute 16.
            m_Now += minute;
            m_pStorage->update(m_Now);
        }
    }

    std::shared_ptr<TFakeObjectNames> m_pNames;
    std::shared_ptr<TGainWasteStorage> m_pStorage;
    ::shared::TMilliseconds m_Now = 0;
};

TEST_F(GainWaste, SameTypeInOneMinuteIsOneEntry)
{
    const std::uint16_t stackable = npcGood("npc_traded_stackable");
    QSignalSpy metrics(m_pStorage.get(), &TGainWasteStorage::lootedItemsMetricsChanged);
    m_pStorage->addLootedItem(item(stackable, 5, "fern"));
    // Reported without a name: the entry must grow to 5 + 2 = 7 and still keep "fern" from the
    // first report.
    m_pStorage->addLootedItem(item(stackable, 2));
    m_pStorage->addWastedItem(item(stackable));
    m_pStorage->addWastedItem(item(stackable));
    // One signal for each looted report. The two wasted ones announce themselves through a signal
    // of their own.
    EXPECT_EQ(metrics.count(), 2);
    const auto looted = m_pStorage->lootedItems();
    ASSERT_EQ(looted.size(), 1U);
    EXPECT_EQ(looted[0].count, 7U);
    EXPECT_EQ(looted[0].name, "fern");
    EXPECT_EQ(looted[0].unitValue, 3U); // what the NPC pays
    // 7 pieces at 3 each. The same type is worth 8 on the wasted side, so its 2 pieces make 16
    // there.
    EXPECT_EQ(m_pStorage->lootedMetrics().totalValue, 21U);
    const auto wasted = m_pStorage->recentItems(EGainWasteSide::Wasted);
    ASSERT_EQ(wasted.size(), 1U);
    EXPECT_EQ(wasted[0].count, 2U);
    EXPECT_EQ(wasted[0].unitValue, 8U); // what the NPC asks
    EXPECT_EQ(m_pStorage->wastedMetrics().totalValue, 16U);
    // The looted name went to the object names; the wasted entry took it.
    EXPECT_EQ(m_pNames->names[stackable], "fern");
    EXPECT_EQ(wasted[0].name, "fern");
}

TEST_F(GainWaste, ValuePerHourWeighsTheLastFifteenMinutes)
{
    for (int piece = 0; piece < 10; ++piece)
        m_pStorage->addLootedItem(item(coin("gold")));
    EXPECT_EQ(m_pStorage->lootedMetrics().totalValue, 10U);
    // Fifteen minutes are weighed from 15 down to 1, and the weights sum to 120. Ten gold in the
    // newest minute give 10 * 60 * 15 / 120 = 75.
    EXPECT_DOUBLE_EQ(m_pStorage->lootedMetrics().valuePerHour, 75.0);
    // A step's frame shows the minute that ends; at the next step the pieces
    // are a minute old and weigh 14/120.
    stepMinutes(1);
    EXPECT_DOUBLE_EQ(m_pStorage->lootedMetrics().valuePerHour, 75.0);
    stepMinutes(1);
    // 10 * 60 * 14 / 120 = 70.
    EXPECT_DOUBLE_EQ(m_pStorage->lootedMetrics().valuePerHour, 70.0);
    // Fifteen more steps carry the pieces out of the weighted minutes, so the rate falls to 0
    // while the total stays.
    stepMinutes(15);
    EXPECT_DOUBLE_EQ(m_pStorage->lootedMetrics().valuePerHour, 0.0);
    EXPECT_EQ(m_pStorage->lootedMetrics().totalValue, 10U);
}

TEST_F(GainWaste, MinuteStepsKeepSeventyFiveMinutes)
{
    m_pStorage->update(m_Now); // the first frame starts a minute
    m_pStorage->addLootedItem(item(coin("gold")));
    // 59 steps: 75 minutes held, the first piece still among the newest 60.
    stepMinutes(59);
    EXPECT_EQ(m_pStorage->recentItems(EGainWasteSide::Looted).size(), 1U);
    stepMinutes(1);
    EXPECT_TRUE(m_pStorage->recentItems(EGainWasteSide::Looted).empty());
    // recentItems() has let the first piece go, but lootedItems() still counts it. So the next
    // piece makes 2 there and 1 in the recent list.
    ASSERT_EQ(m_pStorage->lootedItems().size(), 1U);
    m_pStorage->addLootedItem(item(coin("gold")));
    EXPECT_EQ(m_pStorage->lootedItems()[0].count, 2U);
    EXPECT_EQ(m_pStorage->recentItems(EGainWasteSide::Looted)[0].count, 1U);
    // A frame within the minute changes nothing.
    QSignalSpy metrics(m_pStorage.get(), &TGainWasteStorage::lootedItemsMetricsChanged);
    // The last step began a minute at m_Now, so this frame comes one millisecond before the next
    // is due.
    m_pStorage->update(m_Now + minute - 1);
    EXPECT_EQ(metrics.count(), 0);
}

TEST_F(GainWaste, MarketPricesRepriceAtTheNextFrame)
{
    const std::uint16_t unpriced = npcGood("npc_quest_flag_currency");
    m_pStorage->update(m_Now);
    m_pStorage->addLootedItem(item(unpriced));
    m_pStorage->addWastedItem(item(unpriced));
    EXPECT_EQ(m_pStorage->lootedMetrics().totalValue, 0U);
    m_pPrices->setMarketPrices({{unpriced, 400}});
    // New prices alone change no figure; the totals are worked out again only when a frame
    // arrives.
    EXPECT_EQ(m_pStorage->lootedMetrics().totalValue, 0U);
    QSignalSpy metrics(m_pStorage.get(), &TGainWasteStorage::wastedItemsMetricsChanged);
    // One millisecond is far less than a minute, so it is the price change and not a minute step
    // that renews the figures. Both sides are repriced.
    m_pStorage->update(m_Now + 1);
    EXPECT_EQ(metrics.count(), 1);
    EXPECT_EQ(m_pStorage->lootedMetrics().totalValue, 400U);
    EXPECT_EQ(m_pStorage->wastedMetrics().totalValue, 400U);
}

TEST_F(GainWaste, ResetOfOneSideLeavesTheOther)
{
    m_pStorage->addLootedItem(item(coin("gold")));
    m_pStorage->addWastedItem(item(npcGood("npc_sold_single")));
    QSignalSpy lootChanged(m_pStorage.get(), &TGainWasteStorage::lootedItemsChanged);
    m_pStorage->resetLootedItems();
    EXPECT_EQ(lootChanged.count(), 1);
    EXPECT_TRUE(m_pStorage->lootedItems().empty());
    EXPECT_EQ(m_pStorage->lootedMetrics().totalValue, 0U);
    // The one wasted piece, at 120, is still there.
    EXPECT_EQ(m_pStorage->wastedMetrics().totalValue, 120U);
}

TEST_F(GainWaste, SumsSaturate)
{
    const std::uint16_t precious = npcGood("npc_quest_flag_currency");
    // Half of the maximum, rounded down: two pieces make one less than the maximum and still fit,
    // the third would wrap around. The prices are set before the reports, so no frame is needed
    // for them to count.
    m_pPrices->setMarketPrices({{precious, std::numeric_limits<std::uint64_t>::max() / 2}});
    for (int piece = 0; piece < 3; ++piece)
        m_pStorage->addLootedItem(item(precious));
    EXPECT_EQ(m_pStorage->lootedMetrics().totalValue, std::numeric_limits<std::uint64_t>::max());
    EXPECT_GT(m_pStorage->lootedMetrics().valuePerHour, 0.0);
}

// An unnamed wasted type asks for its name through requestGetObjectInfo. The answer comes later by
// way of onObjectInfosChanged(), which looks up the entries that still lack a name.
TEST_F(GainWaste, UnknownWasteNameIsAskedOnceAndTakenWhenLearned)
{
    const std::uint16_t id = npcGood("npc_sold_single");
    std::vector<std::uint16_t> requests;
    QObject::connect(m_pStorage.get(), &TGainWasteStorage::requestGetObjectInfo,
                     [&requests](const appearances::TObjectAppearanceInstanceTypeID& identifier) {
                         requests.push_back(identifier.m_TypeID);
                     });
    m_pStorage->addWastedItem(item(id));
    m_pStorage->addWastedItem(item(id));
    // Two reports of one type send a single request; otherwise each further piece would ask again.
    EXPECT_EQ(requests, std::vector<std::uint16_t>{id});
    QSignalSpy changed(m_pStorage.get(), &TGainWasteStorage::wastedItemsChanged);
    // Written straight into the table, so the storage learns of it only through the call below.
    m_pNames->names[id] = "torch";
    m_pStorage->onObjectInfosChanged();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_pStorage->recentItems(EGainWasteSide::Wasted)[0].name, "torch");
    m_pStorage->onObjectInfosChanged();
    // Nothing was left to fill in, so the second call stays silent.
    EXPECT_EQ(changed.count(), 1);

    // A looted entry without a name takes it too.
    const std::uint16_t looted = npcGood("npc_bought_single");
    m_pStorage->addLootedItem(item(looted));
    QSignalSpy lootChanged(m_pStorage.get(), &TGainWasteStorage::lootedItemsChanged);
    m_pNames->names[looted] = "sword";
    m_pStorage->onObjectInfosChanged();
    EXPECT_EQ(lootChanged.count(), 1);
    EXPECT_EQ(m_pStorage->lootedItems()[0].name, "sword");
    EXPECT_EQ(changed.count(), 1) << "no wasted name was new";
}

// A report announces the figures before the table, a reset the table
// before the figures, on each side.
TEST_F(GainWaste, ReportsAndResetsAnnounceInTheirOrder)
{
    std::vector<std::string> heard;
    // The four signals share one signature, so a single helper can attach to each of them. The
    // label is captured by value because the parameter is gone when the signal comes.
    const auto record = [&](void (TGainWasteStorage::*signal)(), const char* name) {
        QObject::connect(m_pStorage.get(), signal, [&heard, name] { heard.emplace_back(name); });
    };
    record(&TGainWasteStorage::lootedItemsChanged, "looted");
    record(&TGainWasteStorage::lootedItemsMetricsChanged, "looted metrics");
    record(&TGainWasteStorage::wastedItemsChanged, "wasted");
    record(&TGainWasteStorage::wastedItemsMetricsChanged, "wasted metrics");
    m_pStorage->addLootedItem(item(coin("gold")));
    m_pStorage->addWastedItem(item(npcGood("npc_sold_single")));
    m_pStorage->resetLootedItems();
    m_pStorage->resetWastedItems();
    EXPECT_EQ(heard, (std::vector<std::string>{"looted metrics", "looted", "wasted metrics", "wasted", "looted",
                                               "looted metrics", "wasted", "wasted metrics"}));
}

// A minute lasts 60,000 ms from the frame that began it, however late that
// frame came.
TEST_F(GainWaste, AMinuteIsMeasuredFromTheFrameThatBeganIt)
{
    m_pStorage->addLootedItem(item(coin("gold")));
    m_pStorage->update(0);
    // Frames at 0 and 90,000: the second minute begins 30,000 ms late and therefore ends at
    // 150,000, not at 120,000.
    m_pStorage->update(minute + minute / 2); // a late frame begins the second minute
    QSignalSpy metrics(m_pStorage.get(), &TGainWasteStorage::lootedItemsMetricsChanged);
    // At 149,999 a fixed grid of minutes would already have stepped.
    m_pStorage->update(2 * minute + minute / 2 - 1);
    EXPECT_EQ(metrics.count(), 0);
    m_pStorage->update(2 * minute + minute / 2);
    EXPECT_EQ(metrics.count(), 1);
}

// The last point is the current rate, and each point before it is the rate as it stood a minute
// earlier.
TEST_F(GainWaste, GraphEndsWithTheValuePerHour)
{
    m_pStorage->update(m_Now);
    m_pStorage->addLootedItem(item(coin("platinum")));
    stepMinutes(10);
    m_pStorage->addLootedItem(item(npcGood("npc_bought_single")));
    stepMinutes(2);
    m_pStorage->addLootedItem(item(coin("platinum")));
    double maximum = 0.0;
    const std::vector<double> points = m_pStorage->computeValueHistory(EGainWasteSide::Looted, maximum);
    ASSERT_EQ(points.size(), 60U);
    EXPECT_DOUBLE_EQ(points.back(), m_pStorage->lootedMetrics().valuePerHour);
    // Platinum now (15/120) and twelve minutes ago (3/120), the other piece
    // two minutes ago (13/120).
    EXPECT_DOUBLE_EQ(points.back(), 750.0 + 150.0 + 292.5);
    // Point 58 ends a minute earlier: the newest platinum is not in it.
    EXPECT_DOUBLE_EQ(points[58], 14.0 / 120 * 2700 + 4.0 / 120 * 6000);
    EXPECT_GE(maximum, points.back());
    // The first point ends 59 minutes back, long before the first piece.
    EXPECT_DOUBLE_EQ(points.front(), 0.0);
}

TEST_F(GainWaste, Json)
{
    EXPECT_TRUE(m_pStorage->gainGaugeVisible());
    EXPECT_EQ(m_pStorage->configurationKey(), "gainandwaste");
    // Reading sets every option: the negative target is raised to 0, and the absent flags become
    // false although the gain gauge was visible before the first read.
    m_pStorage->fromJson(QJsonObject{{"gainGaugeTarget", -5}});
    EXPECT_EQ(m_pStorage->gainGaugeTarget(), 0.0);
    EXPECT_FALSE(m_pStorage->gainGaugeVisible());
    EXPECT_FALSE(m_pStorage->wasteGaugeVisible());
    EXPECT_FALSE(m_pStorage->gainGraphVisible());
    EXPECT_FALSE(m_pStorage->wasteGraphVisible());
    m_pStorage->fromJson(
        QJsonObject{{"wasteGaugeTarget", 1e12}, {"gainGraphVisible", "yes"}, {"wasteGraphVisible", true}});
    // The target is cut to the largest signed 32-bit value.
    EXPECT_EQ(m_pStorage->wasteGaugeTarget(), 2147483647.0);
    EXPECT_FALSE(m_pStorage->gainGraphVisible());
    EXPECT_TRUE(m_pStorage->wasteGraphVisible());

    QSignalSpy changed(m_pStorage.get(), &TGainWasteStorage::configurationChangedFromUserInput);
    m_pStorage->setGainGaugeTarget(2500000);
    m_pStorage->setGainGaugeTarget(2500000);
    m_pStorage->setGainGaugeVisible(true);
    // The repeated target is no change, so one signal comes from the target and one from the flag.
    EXPECT_EQ(changed.count(), 2);
    // Reading and writing the options works without a name table.
    TGainWasteStorage other(m_pPrices, nullptr);
    other.fromJson(m_pStorage->toJson());
    EXPECT_EQ(other.toJson(), m_pStorage->toJson());
}

} // namespace
} // namespace orvan::cyclopedia::test
