// The damage-input storage on a fake clock: per-second buckets, the
// five-minute window, pauses, the top sources, the two graphs, reset and the
// part's members.
#include "analysers/damageinputstorage.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::cyclopedia::test {
namespace {

constexpr ::shared::TMilliseconds T0 = 1700000000000;

TDamageTakenEvent hit(std::uint32_t damage, int type, const char* source, ::shared::TMilliseconds at)
{
    return TDamageTakenEvent{damage, type, QString::fromLatin1(source), at};
}

std::vector<std::pair<QString, std::uint32_t>> namesAndDamage(const std::vector<TDamageSourceTotals>& sources)
{
    std::vector<std::pair<QString, std::uint32_t>> result;
    for (const TDamageSourceTotals& entry : sources)
        result.emplace_back(entry.sourceName, entry.damage);
    return result;
}

TEST(DamageInput, TwoEventsInOneSecondShareTheBucketAndTheMaximumIsTheirSum)
{
    TDamageInputStorage storage;
    storage.update(T0);
    storage.addDamageTaken(hit(30, 1, "Rat", T0 + 100));
    storage.addDamageTaken(hit(12, 4, "Rat", T0 + 900));
    EXPECT_EQ(storage.maxDamageInOneSecond(), 42u);
    EXPECT_EQ(storage.damagePerSecond().back(), 42u);
    // The next second starts a new bucket; the maximum stays.
    storage.update(T0 + 1000);
    storage.addDamageTaken(hit(5, 1, "Rat", T0 + 1100));
    EXPECT_EQ(storage.damagePerSecond().back(), 5u);
    EXPECT_EQ(storage.damagePerSecond()[TDamageInputStorage::secondsKept - 2], 42u);
    EXPECT_EQ(storage.maxDamageInOneSecond(), 42u);
    EXPECT_EQ(storage.sessionDamage(), 47u);
    const TDamageByType expected{{1, 35}, {4, 12}};
    EXPECT_EQ(storage.sessionDamageByType(), expected);
}

TEST(DamageInput, EventsOlderThanFiveMinutesLeaveOnlyTheRecentValues)
{
    TDamageInputStorage storage;
    storage.update(T0);
    storage.addDamageTaken(hit(100, 2, "Old", T0));
    storage.addDamageTaken(hit(7, 3, "New", T0 + 250000));
    QSignalSpy data(&storage, &TDamageInputStorage::damageTakenDataChanged);
    // Within 401 ms of the last recomputation nothing is recomputed.
    storage.update(T0 + 401);
    EXPECT_EQ(data.count(), 0);
    storage.update(T0 + 300001);
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(storage.recentDamage(), 7u);
    const TDamageByType recentTypes{{3, 7}};
    EXPECT_EQ(storage.recentDamageByType(), recentTypes);
    ASSERT_EQ(storage.recentTopSources().size(), 1u);
    EXPECT_EQ(storage.recentTopSources()[0].sourceName, "New");
    EXPECT_EQ(storage.sessionDamage(), 107u);
    EXPECT_EQ(storage.sessionTopSources().size(), 2u);
}

TEST(DamageInput, APauseOfMoreThanTheKeptSecondsClearsTheBucketsButNotTheSession)
{
    TDamageInputStorage storage;
    storage.update(T0);
    storage.addDamageTaken(hit(9, 0, "", T0));
    storage.update(T0 + 2000);
    EXPECT_EQ(storage.damagePerSecond()[TDamageInputStorage::secondsKept - 3], 9u);
    storage.update(T0 + 2000 + 4500 * 1000);
    EXPECT_TRUE(std::all_of(storage.damagePerSecond().begin(), storage.damagePerSecond().end(),
                            [](std::uint32_t sum) { return sum == 0; }));
    EXPECT_EQ(storage.sessionDamage(), 9u);
    EXPECT_EQ(storage.maxDamageInOneSecond(), 9u);
}

TEST(DamageInput, TheTopFiveBreakTiesByTheSmallerName)
{
    TDamageInputStorage storage;
    storage.update(T0);
    const std::pair<const char*, std::uint32_t> sources[] = {{"Ten", 10},   {"Twenty", 20}, {"Thirty", 30},
                                                             {"Forty", 40}, {"Zed", 50},    {"Abe", 50}};
    for (const auto& [name, damage] : sources)
        storage.addDamageTaken(hit(damage, 1, name, T0 + 10));
    storage.update(T0 + 500);
    const std::vector<std::pair<QString, std::uint32_t>> expected{
        {"Abe", 50}, {"Zed", 50}, {"Forty", 40}, {"Thirty", 30}, {"Twenty", 20}};
    EXPECT_EQ(namesAndDamage(storage.sessionTopSources()), expected);
    auto recent = namesAndDamage(storage.recentTopSources());
    std::sort(recent.begin(), recent.end());
    auto sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(recent, sortedExpected);

    // Five or fewer sources are listed in name order, with their types.
    TDamageInputStorage few;
    few.update(T0);
    few.addDamageTaken(hit(5, 4, "b", T0));
    few.addDamageTaken(hit(9, 1, "a", T0));
    few.addDamageTaken(hit(1, 1, "b", T0));
    few.update(T0 + 500);
    const std::vector<std::pair<QString, std::uint32_t>> inNameOrder{{"a", 9}, {"b", 6}};
    EXPECT_EQ(namesAndDamage(few.sessionTopSources()), inNameOrder);
    const TDamageByType bTypes{{1, 1}, {4, 5}};
    EXPECT_EQ(few.sessionTopSources()[1].damageByType, bTypes);
}

TEST(DamageInput, RecentGraphAveragesTheLastFifteenSecondsWithGrowingWeights)
{
    TDamageInputStorage storage;
    QSignalSpy graph(&storage, &TDamageInputStorage::damageTakenGraphChanged);
    storage.update(T0);
    EXPECT_EQ(graph.count(), 1);
    // 130 damage in one second, then that second moves back.
    storage.addDamageTaken(hit(130, 1, "Rat", T0));
    storage.update(T0 + 1000);
    // Not due yet in recent mode (4 s).
    EXPECT_EQ(graph.count(), 1);
    storage.update(T0 + 4001);
    EXPECT_EQ(graph.count(), 2);
    // The sum sits 4 places before the newest: weight 11 of 1..15 in the last
    // window, 2 * 11 / (15 * 16) * 130 = 11.9; weight 15 one window earlier.
    EXPECT_EQ(storage.damageGraph()[59], 11u);
    EXPECT_EQ(storage.damageGraph()[58], 16u);
    EXPECT_EQ(storage.damageGraph()[57], 0u);
}

TEST(DamageInput, SwitchingToSessionValuesClearsTheGraphAndRecomputesAtTheNextUpdate)
{
    TDamageInputStorage storage;
    storage.update(T0);
    storage.addDamageTaken(hit(900, 1, "Rat", T0));
    storage.update(T0 + 1000);
    storage.update(T0 + 4001);
    ASSERT_NE(storage.damageGraph()[59], 0u);
    QSignalSpy config(&storage, &TDamageInputStorage::configurationChangedFromUserInput);
    QSignalSpy data(&storage, &TDamageInputStorage::damageTakenDataChanged);
    QSignalSpy graph(&storage, &TDamageInputStorage::damageTakenGraphChanged);
    storage.setShowSessionValues(true);
    EXPECT_EQ(config.count(), 1);
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(storage.damageGraph()[59], 0u);
    EXPECT_EQ(storage.lastGraphUpdateTime(), 0);
    // The same value again changes nothing.
    storage.setShowSessionValues(true);
    EXPECT_EQ(config.count(), 1);
    // The very next update recomputes: 900 at weight 896 of 900 in the last
    // window, 2 * 896 / (900 * 901) * 900 = 1.99.
    storage.update(T0 + 4002);
    EXPECT_EQ(graph.count(), 2);
    EXPECT_EQ(storage.damageGraph()[59], 1u);
}

TEST(DamageInput, ResetClearsTheFiguresAndKeepsTheFlagsAndTimes)
{
    TDamageInputStorage storage;
    storage.setShowDamageGraph(false);
    storage.update(T0);
    storage.addDamageTaken(hit(50, 1, "Rat", T0));
    storage.update(T0 + 1000);
    storage.update(T0 + 4001);
    QSignalSpy data(&storage, &TDamageInputStorage::damageTakenDataChanged);
    QSignalSpy graph(&storage, &TDamageInputStorage::damageTakenGraphChanged);
    storage.reset();
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(storage.sessionDamage(), 0u);
    EXPECT_EQ(storage.maxDamageInOneSecond(), 0u);
    EXPECT_TRUE(storage.sessionDamageBySource().empty());
    EXPECT_TRUE(storage.sessionDamageByType().empty());
    EXPECT_EQ(storage.damageGraph()[59], 0u);
    EXPECT_FALSE(storage.showDamageGraph());
    EXPECT_EQ(storage.lastGraphUpdateTime(), T0 + 4001);
    // The graph stays at zero until its next due time.
    storage.update(T0 + 5000);
    EXPECT_EQ(graph.count(), 1);
}

TEST(DamageInput, ThePartWritesFourBoolsAndReadsMistypedMembersAsDefaults)
{
    TDamageInputStorage storage;
    EXPECT_EQ(storage.configurationKey(), "damageinputanalyser");
    const QJsonObject defaults{{"showSessionValues", false},
                               {"showDamageGraph", true},
                               {"showDamageTypes", true},
                               {"showDamageSources", true}};
    EXPECT_EQ(storage.toJson(), defaults);
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        EXPECT_TRUE(storage.toJson().value(it.key()).isBool()) << it.key().toStdString();
    storage.fromJson({{"showSessionValues", 1}, {"showDamageGraph", "true"}, {"showDamageTypes", false}});
    const QJsonObject read{{"showSessionValues", false},
                           {"showDamageGraph", true},
                           {"showDamageTypes", false},
                           {"showDamageSources", true}};
    EXPECT_EQ(storage.toJson(), read);
}

} // namespace
} // namespace orvan::cyclopedia::test
