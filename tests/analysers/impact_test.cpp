/*
 * Checks the storage of dealt damage and healing by passing each time by hand, with no real clock.
 * An impact opens the session if none runs, and adds to the session sums, to the bucket of its
 * clock second and, if it is the largest yet, to the all-time maxima. Later updates age the
 * buckets and renew rates and graphs, each at its own interval. The rates and graphs are weighted
 * means that favour the newest seconds, so most expected values are written as amount times weight
 * over the sum of the weights.
 */
#include "analysers/impactstorage.h"
#include "input/dialoggameactions.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace orvan::cyclopedia {
namespace {

// The value is also the index into the arrays of damage by type.
constexpr int typeFire = 1;
constexpr int typeAgony = 11;

// The cast is unchecked, so the signal at this index must exist and must carry a screenshot
// action. The tests therefore check the number of signals first.
int screenshotEventOf(const QSignalSpy& spy, int index)
{
    const auto pAction = spy.at(index).at(0).value<std::shared_ptr<input::IGameAction>>();
    return static_cast<const input::TGameActionTakeAutomaticScreenshot&>(*pAction).getValue();
}

TEST(Impact, FirstImpactStartsTheSession)
{
    TImpactStorage storage;
    EXPECT_FALSE(storage.hasData());
    storage.addDamageImpact(300, typeFire, 50000);
    EXPECT_TRUE(storage.hasData());
    // No time has passed yet, but the length counts as at least one second. That gives 300 per
    // second and keeps the division away from zero.
    EXPECT_EQ(storage.sessionLength(), 1000);
    EXPECT_DOUBLE_EQ(storage.sessionDamagePerSecond(), 300.0);
    // The newest of 15 seconds weighs 15, and the weights 15 down to 1 sum to 120: 300 * 15 / 120
    // = 37.5.
    EXPECT_DOUBLE_EQ(storage.recentDamagePerSecond(), 300.0 * 15 / 120);
    EXPECT_EQ(storage.sessionDamageByType()[typeFire], 300U);
    // Later in the same clock second: the same bucket.
    storage.addDamageImpact(100, typeFire, 50999);
    EXPECT_EQ(storage.lastHourDamage(), 400U);
    EXPECT_DOUBLE_EQ(storage.recentDamagePerSecond(), 400.0 * 15 / 120);
    // The next second moves the bucket one place back.
    storage.update(51500);
    // 400 * 14 / 120 is about 46.7. The maximum keeps the 50 reached a second before.
    EXPECT_DOUBLE_EQ(storage.recentDamagePerSecond(), 400.0 * 14 / 120);
    EXPECT_DOUBLE_EQ(storage.maxRecentDamagePerSecond(), 400.0 * 15 / 120);
    // Now that more than a second has passed, the true length counts: 51,500 - 50,000.
    EXPECT_EQ(storage.sessionLength(), 1500);
}

TEST(Impact, PausesAndAClockGoingBackClearTheBuckets)
{
    // Each case reports 10, then 5 after the given step in time, to a storage of its own.
    struct TCase
    {
        ::shared::TMilliseconds later;
        std::uint64_t lastHour;
    };
    // Within the hour both count; past it only the new one; a clock that went
    // back clears what was.
    for (const TCase& c :
         {TCase{3599000, 15}, TCase{3600000, 5}, TCase{4500000, 5}, TCase{4501000, 5}, TCase{-1000, 5}}) {
        // 3,599 s later the first impact is in the oldest second of the hour and counts, 10 + 5 =
        // 15. From 3,600 s on only the 5 is left.
        TImpactStorage storage;
        storage.addHealingImpact(10, 10000000);
        storage.addHealingImpact(5, 10000000 + c.later);
        EXPECT_EQ(storage.lastHourHealing(), c.lastHour) << c.later;
        // The session sum does not come from the buckets, so neither a pause nor a clock going
        // back takes anything from it.
        EXPECT_EQ(storage.sessionHealing(), 15U) << c.later;
    }
}

TEST(Impact, AllTimeMaximaPublishOneScreenshotEach)
{
    // The spy stores signal arguments as QVariant, and the pointer type must be known to the
    // meta-type system for that.
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    TImpactStorage storage;
    QSignalSpy actions(&storage, &TImpactStorage::publishGameAction);
    QSignalSpy maxima(&storage, &TImpactStorage::allTimeMaxChanged);
    storage.addDamageImpact(200, 0, 1000);
    // Equal to the maximum, so it is no new one; the 100 that follows is not either. Three damage
    // impacts thus give one screenshot, and the healing gives the second.
    storage.addDamageImpact(200, 0, 1000);
    storage.addDamageImpact(100, 0, 1000);
    storage.addHealingImpact(50, 1000);
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(screenshotEventOf(actions, 0), 50);
    EXPECT_EQ(screenshotEventOf(actions, 1), 51);
    EXPECT_EQ(maxima.count(), 2);
    EXPECT_EQ(storage.maxDamageImpact(), 200U);
    // Resetting the maxima saves nothing by itself.
    QSignalSpy changed(&storage, &TImpactStorage::configurationChangedFromUserInput);
    storage.resetAllTimeMaxima();
    EXPECT_EQ(storage.maxHealingImpact(), 0U);
    EXPECT_EQ(maxima.count(), 3);
    EXPECT_EQ(changed.count(), 0);
    // The session reset keeps the maxima.
    storage.addDamageImpact(7, 0, 2000);
    storage.resetSession();
    EXPECT_EQ(storage.maxDamageImpact(), 7U);
    EXPECT_EQ(storage.sessionDamage(), 0U);
    EXPECT_FALSE(storage.hasData());
}

// Type 11 and the unknown type 99 have no place in the array by type. They must still count in the
// totals, and must not land on another type or outside the array.
TEST(Impact, AgonyCountsInTheTotalsOnly)
{
    TImpactStorage storage;
    storage.addDamageImpact(100, typeAgony, 1000);
    storage.addDamageImpact(1, 99, 1000);
    EXPECT_EQ(storage.sessionDamage(), 101U);
    EXPECT_EQ(storage.lastHourDamage(), 101U);
    const TImpactByType byType = storage.sessionDamageByType();
    // The start value sets the type of the sum: a plain 0 would add up in int.
    EXPECT_EQ(std::accumulate(byType.begin(), byType.end(), std::uint64_t{0}), 0U);
}

TEST(Impact, SumsSaturate)
{
    TImpactStorage storage;
    // This is 2 to the power of 63, so two of them are exactly one too many for 64 bits and would
    // wrap to 0.
    const std::uint64_t half = std::numeric_limits<std::uint64_t>::max() / 2 + 1;
    storage.addDamageImpact(half, typeFire, 1000);
    storage.addDamageImpact(half, typeFire, 1000);
    // In another second than the first two. The first pair tests the limit within one bucket, this
    // one the limit when the buckets are added up.
    storage.addDamageImpact(half, typeFire, 3000);
    EXPECT_EQ(storage.sessionDamage(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(storage.lastHourDamage(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(storage.lastHourDamageByType()[typeFire], std::numeric_limits<std::uint64_t>::max());
}

TEST(Impact, TickRefreshesRatesAndGraphs)
{
    TImpactStorage storage;
    QSignalSpy length(&storage, &TImpactStorage::sessionLengthChanged);
    QSignalSpy graphs(&storage, &TImpactStorage::graphValuesChanged);
    storage.update(1000);
    EXPECT_EQ(length.count(), 0); // no data: nothing

    storage.addDamageImpact(120, 0, 10000);
    // Forgets what the impact itself may have announced, so the counts below belong to the
    // updates.
    length.clear();
    storage.update(10000); // first graphs at once; rates not yet due
    EXPECT_EQ(graphs.count(), 1);
    EXPECT_EQ(length.count(), 1);
    EXPECT_DOUBLE_EQ(storage.damageGraphValues()[59], 120.0 * 15 / 120);
    EXPECT_DOUBLE_EQ(storage.damageGraphValues()[58], 0.0);
    storage.update(10401);
    EXPECT_EQ(length.count(), 1);
    // More than 401 ms after the last refresh; at 10,401 it was exactly 401 and not due.
    storage.update(10402);
    EXPECT_EQ(length.count(), 2);
    storage.update(14000);
    EXPECT_EQ(graphs.count(), 1);
    storage.update(14001); // four seconds on: the impact is one step back
    EXPECT_EQ(graphs.count(), 2);
    // The window of this point ends 4 s earlier, when the impact was in its newest second, so it
    // has the full weight of 15 again.
    EXPECT_DOUBLE_EQ(storage.damageGraphValues()[58], 120.0 * 15 / 120);

    // Switching to session values clears the graphs until the next tick.
    storage.setShowSessionValues(true);
    EXPECT_DOUBLE_EQ(storage.damageGraphValues()[58], 0.0);
    storage.update(14002);
    // Due after one millisecond because the switch made it so. The window is now 900 seconds, and
    // the impact, 4 seconds old, weighs 900 - 4 = 896; the weights sum to 900 * 901 / 2.
    EXPECT_DOUBLE_EQ(storage.damageGraphValues()[59], 120.0 * 896 * 2 / (900.0 * 901));
}

// In session mode the points lie a minute apart: an impact a minute old is
// the newest second of the point before the last.
TEST(Impact, SessionGraphPointsLieAMinuteApart)
{
    TImpactStorage storage;
    storage.fromJson(QJsonObject{{"showSessionValues", true}});
    storage.addDamageImpact(900, 0, 1000000);
    storage.update(1060000);
    // 60 seconds old, so the weight is 900 - 60 = 840, which gives about 1.86. One point earlier
    // it has the full 900, about 2.0.
    EXPECT_DOUBLE_EQ(storage.damageGraphValues()[59], 900.0 * 2 * 840 / (900.0 * 901));
    EXPECT_DOUBLE_EQ(storage.damageGraphValues()[58], 900.0 * 2 * 900 / (900.0 * 901));
    EXPECT_DOUBLE_EQ(storage.damageGraphValues()[57], 0.0);
}

// Past 15 s the session rates still divide by the whole session: they fall
// while no impact comes, and their maxima keep the highest rate reached.
TEST(Impact, SessionRatesOverTheWholeSession)
{
    TImpactStorage storage;
    // The tiny first impacts open the session with a rate of only 1 per second. A large one would
    // set a maximum here that the later 200 could not pass.
    storage.addDamageImpact(1, typeFire, 100000);
    storage.addHealingImpact(1, 100000);
    storage.addDamageImpact(3999, typeFire, 120000);
    storage.addHealingImpact(1999, 120000);
    ASSERT_EQ(storage.sessionLength(), 20000);
    // (1 + 3,999) / 20 s = 200. Divided by the capped 15 s it would be about 267.
    EXPECT_DOUBLE_EQ(storage.sessionDamagePerSecond(), 200.0);
    EXPECT_DOUBLE_EQ(storage.maxSessionDamagePerSecond(), 200.0);
    EXPECT_DOUBLE_EQ(storage.sessionHealingPerSecond(), 100.0);
    EXPECT_DOUBLE_EQ(storage.maxSessionHealingPerSecond(), 100.0);
    storage.update(140000);
    ASSERT_EQ(storage.sessionLength(), 40000);
    // The same 4,000 over 40 s.
    EXPECT_DOUBLE_EQ(storage.sessionDamagePerSecond(), 100.0);
    EXPECT_DOUBLE_EQ(storage.maxSessionDamagePerSecond(), 200.0);
    EXPECT_DOUBLE_EQ(storage.sessionHealingPerSecond(), 50.0);
    EXPECT_DOUBLE_EQ(storage.maxSessionHealingPerSecond(), 100.0);
}

// The capped length stops at 15 s; a reset announces damage, healing, the
// length and the graphs, in this order.
TEST(Impact, CappedLengthAndTheResetsAnnouncements)
{
    TImpactStorage storage;
    storage.addHealingImpact(10, 100000);
    // One value below the cap, one on it and one above it. The full length runs on in each case.
    for (const ::shared::TMilliseconds later : {14999, 15000, 20000}) {
        storage.addHealingImpact(10, 100000 + later);
        EXPECT_EQ(storage.sessionLength(), later);
        EXPECT_EQ(storage.cappedSessionLength(), std::min<::shared::TMilliseconds>(later, 15000));
    }
    // Attached after the impacts, so only what the reset announces is heard.
    std::vector<std::string> heard;
    const auto record = [&](void (TImpactStorage::*signal)(), const char* name) {
        QObject::connect(&storage, signal, [&heard, name] { heard.emplace_back(name); });
    };
    record(&TImpactStorage::damageDataChanged, "damage");
    record(&TImpactStorage::healingDataChanged, "healing");
    record(&TImpactStorage::sessionLengthChanged, "length");
    record(&TImpactStorage::graphValuesChanged, "graphs");
    // Recorded only to show that it stays out of the list, since a session reset does not touch
    // the maxima.
    record(&TImpactStorage::allTimeMaxChanged, "maxima");
    storage.resetSession();
    EXPECT_EQ(heard, (std::vector<std::string>{"damage", "healing", "length", "graphs"}));
    EXPECT_EQ(storage.maxHealingImpact(), 10U) << "the maxima stay";
}

TEST(Impact, AChoiceReadFromTheFileBringsTheGraphTickForward)
{
    TImpactStorage storage;
    storage.fromJson(QJsonObject{{"showSessionValues", true}});
    QSignalSpy graphs(&storage, &TImpactStorage::graphValuesChanged);
    storage.addDamageImpact(120, 0, 10000);
    storage.update(10000);
    ASSERT_EQ(graphs.count(), 1);
    storage.update(14001);
    EXPECT_EQ(graphs.count(), 1); // session graphs tick every 30 s
    // Back to the recent values: their 4-s tick is already due.
    storage.fromJson(QJsonObject{{"showSessionValues", false}});
    storage.update(14002);
    EXPECT_EQ(graphs.count(), 2);
}

TEST(Impact, Json)
{
    TImpactStorage storage;
    EXPECT_EQ(storage.configurationKey(), "impactanalyser");
    // Before the first read the target is 0, which reading itself cannot give: an absent member
    // becomes 100, and the smallest value read is 0.1.
    EXPECT_EQ(storage.dpsGaugeTargetValue(), 0.0);
    storage.fromJson(QJsonObject{{"hpsGaugeTargetValue", 0},
                                 {"maxDamageImpact", -4},
                                 {"maxHealingImpact", 3000000000.0},
                                 {"desiredDpsGraphVisible", "no"},
                                 {"showSessionValues", true}});
    EXPECT_EQ(storage.dpsGaugeTargetValue(), 100.0);
    EXPECT_EQ(storage.hpsGaugeTargetValue(), 0.1);
    EXPECT_EQ(storage.maxDamageImpact(), 0U);
    // Cut to the largest signed 32-bit value, although the maximum is kept as an unsigned number.
    EXPECT_EQ(storage.maxHealingImpact(), 2147483647U);
    EXPECT_TRUE(storage.desiredDpsGraphVisible());
    EXPECT_TRUE(storage.showSessionValues());
    storage.fromJson(QJsonObject{{"dpsGaugeTargetValue", 0}});
    EXPECT_EQ(storage.dpsGaugeTargetValue(), 0.1);
    storage.fromJson(QJsonObject{{"dpsGaugeTargetValue", 5e12}});
    EXPECT_EQ(storage.dpsGaugeTargetValue(), 999999999.9);

    TImpactStorage other;
    other.fromJson(storage.toJson());
    EXPECT_EQ(other.toJson(), storage.toJson());
    QSignalSpy changed(&other, &TImpactStorage::configurationChangedFromUserInput);
    other.setDpsGaugeTargetValue(999999999.9);
    other.setDesiredDamageTypesVisible(false);
    // The first call sets the value that is already there and is silent; the flag was true, so
    // only it counts.
    EXPECT_EQ(changed.count(), 1);
}

// Every option on its own: the value before the first read, the default of
// an absent or mistyped member, a distinctive value read and written back
// under its own key only, and its bounds.
TEST(Impact, EachOptionsDefaultValueAndBounds)
{
    struct TRow
    {
        const char* key;
        QJsonValue beforeFirstRead;
        QJsonValue byDefault;
        QJsonValue distinctive;
        std::vector<std::pair<QJsonValue, QJsonValue>> bounded; // read, then written
    };
    const TRow rows[] = {
        {"showSessionValues", false, false, true, {}},
        {"desiredDpsGaugeVisible", true, true, false, {}},
        {"dpsGaugeTargetValue", 0.0, 100.0, 1234.5, {{0.05, 0.1}, {0.1, 0.1}, {1e10, 999999999.9}}},
        {"desiredHpsGaugeVisible", true, true, false, {}},
        {"hpsGaugeTargetValue", 0.0, 100.0, 4321.25, {{-3.0, 0.1}, {999999999.9, 999999999.9}, {2e9, 999999999.9}}},
        {"desiredDpsGraphVisible", true, true, false, {}},
        {"desiredHpsGraphVisible", true, true, false, {}},
        {"desiredDamageTypesVisible", true, true, false, {}},
        {"maxDamageImpact", 0, 0, 0x12345678, {{-4, 0}, {2147483647.0, 2147483647}, {3e9, 2147483647}}},
        {"maxHealingImpact", 0, 0, 0x7654321, {{-1, 0}, {5e9, 2147483647}}},
    };
    const QJsonObject first = TImpactStorage().toJson();
    // A new option in the written object fails here until it gets a row of its own.
    ASSERT_EQ(first.size(), int(std::size(rows)));
    TImpactStorage defaults;
    defaults.fromJson(QJsonObject{});
    const QJsonObject byDefault = defaults.toJson();
    for (const TRow& row : rows) {
        EXPECT_EQ(first.value(row.key), row.beforeFirstRead) << row.key;
        EXPECT_EQ(byDefault.value(row.key), row.byDefault) << row.key;

        TImpactStorage storage;
        storage.fromJson(QJsonObject{{row.key, row.distinctive}});
        // Starts from the defaults and changes one member, so an option that also writes to a
        // neighbour's key is found.
        QJsonObject expected = byDefault;
        expected[row.key] = row.distinctive;
        EXPECT_EQ(storage.toJson(), expected) << row.key;
        // A string is wrong for each option, even one that looks like a number. It must also
        // replace the distinctive value read just before, not leave it standing.
        storage.fromJson(QJsonObject{{row.key, QStringLiteral("7")}});
        EXPECT_EQ(storage.toJson(), byDefault) << row.key << " mistyped";
        for (const auto& [read, written] : row.bounded) {
            // The storage is used again for each pair, since every read sets the option anew and
            // nothing of the last value remains.
            storage.fromJson(QJsonObject{{row.key, read}});
            EXPECT_EQ(storage.toJson().value(row.key), written) << row.key << " " << read.toDouble();
        }
    }
}

} // namespace
} // namespace orvan::cyclopedia
