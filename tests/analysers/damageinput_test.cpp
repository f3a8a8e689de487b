// The damage-input storage on a fake clock: per-second buckets, the
// five-minute window, pauses, the top sources, the two graphs, reset and the
// part's members.
#include "analysers/damageinputstorage.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvan::cyclopedia::test {
namespace {

// This is a whole second, so offsets up to 999 ms stay in the clock second that T0 opens, and T0 +
// 1000 opens the next one.
constexpr ::shared::TMilliseconds T0 = 1700000000000;

TDamageTakenEvent hit(std::uint32_t damage, int type, const char* source, ::shared::TMilliseconds at)
{
    return TDamageTakenEvent{damage, type, QString::fromLatin1(source), at};
}

// Keeps the order of the storage's list, so comparing the result checks the ranking as well as the
// sums. The damage by type is left out and compared on its own where it matters.
std::vector<std::pair<QString, std::uint32_t>> namesAndDamage(const std::vector<TDamageSourceTotals>& sources)
{
    std::vector<std::pair<QString, std::uint32_t>> result;
    for (const TDamageSourceTotals& entry : sources)
        result.emplace_back(entry.sourceName, entry.damage);
    return result;
}

// Buckets are read from the end: back() is the current second, and each second that passes moves a
// sum one place towards the front.
TEST(DamageInput, TwoEventsInOneSecondShareTheBucketAndTheMaximumIsTheirSum)
{
    TDamageInputStorage storage;
    storage.update(T0);
    storage.addDamageTaken(hit(30, 1, "Rat", T0 + 100));
    storage.addDamageTaken(hit(12, 4, "Rat", T0 + 900));
    // 30 + 12 = 42. The largest single hit is 30, so the maximum is taken per second and not per
    // event.
    EXPECT_EQ(storage.maxDamageInOneSecond(), 42u);
    EXPECT_EQ(storage.damagePerSecond().back(), 42u);
    // The next second starts a new bucket; the maximum stays.
    storage.update(T0 + 1000);
    storage.addDamageTaken(hit(5, 1, "Rat", T0 + 1100));
    EXPECT_EQ(storage.damagePerSecond().back(), 5u);
    // The last index is secondsKept - 1, so the second before the current one sits at secondsKept
    // - 2.
    EXPECT_EQ(storage.damagePerSecond()[TDamageInputStorage::secondsKept - 2], 42u);
    EXPECT_EQ(storage.maxDamageInOneSecond(), 42u);
    EXPECT_EQ(storage.sessionDamage(), 47u);
    // Type 1 gathers 30 from the first second and 5 from the next, type 4 its 12. Together they
    // make the 47 of the session.
    const TDamageByType expected{{1, 35}, {4, 12}};
    EXPECT_EQ(storage.sessionDamageByType(), expected);
}

// An event's age runs from the time it carries to the time of the update, not from the update
// before it. That is why the second event may carry a time far ahead of the last update.
TEST(DamageInput, EventsOlderThanFiveMinutesLeaveOnlyTheRecentValues)
{
    TDamageInputStorage storage;
    storage.update(T0);
    storage.addDamageTaken(hit(100, 2, "Old", T0));
    storage.addDamageTaken(hit(7, 3, "New", T0 + 250000));
    // Made after both events, so it counts only what the updates below announce.
    QSignalSpy data(&storage, &TDamageInputStorage::damageTakenDataChanged);
    // Within 401 ms of the last recomputation nothing is recomputed.
    storage.update(T0 + 401);
    EXPECT_EQ(data.count(), 0);
    // "Old" is now 300,001 ms old and drops out, while "New" is 50,001 ms old and stays.
    storage.update(T0 + 300001);
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(storage.recentDamage(), 7u);
    const TDamageByType recentTypes{{3, 7}};
    EXPECT_EQ(storage.recentDamageByType(), recentTypes);
    // Ends the test if the list is empty, because the next line reads its first entry.
    ASSERT_EQ(storage.recentTopSources().size(), 1u);
    EXPECT_EQ(storage.recentTopSources()[0].sourceName, "New");
    // The window does not touch the session figures: 100 + 7 damage and both sources remain.
    EXPECT_EQ(storage.sessionDamage(), 107u);
    EXPECT_EQ(storage.sessionTopSources().size(), 2u);
    // Exactly five minutes old still counts; a millisecond more does not.
    storage.update(T0 + 550000);
    EXPECT_EQ(storage.recentDamage(), 7u);
    // 402 ms after the recomputation at T0 + 550000, the earliest moment for the next one. At T0 +
    // 550001 the event would already be too old, but the 7 of the last recomputation would still
    // be shown.
    storage.update(T0 + 550402);
    EXPECT_EQ(storage.recentDamage(), 0u);
}

TEST(DamageInput, APauseOfMoreThanTheKeptSecondsClearsTheBucketsButNotTheSession)
{
    TDamageInputStorage storage;
    storage.update(T0);
    storage.addDamageTaken(hit(9, 0, "", T0));
    storage.update(T0 + 2000);
    // Two seconds have passed, so the sum moved from the last place to the third from the end.
    EXPECT_EQ(storage.damagePerSecond()[TDamageInputStorage::secondsKept - 3], 9u);
    storage.update(T0 + 2000 + 4500 * 1000);
    EXPECT_TRUE(std::all_of(storage.damagePerSecond().begin(), storage.damagePerSecond().end(),
                            [](std::uint32_t sum) { return sum == 0; }));
    // Both figures are kept apart from the buckets. Read back from them, they would now be 0.
    EXPECT_EQ(storage.sessionDamage(), 9u);
    EXPECT_EQ(storage.maxDamageInOneSecond(), 9u);
}

// With more than five sources the session list is ranked by damage and cut to five; with five or
// fewer it is left in name order.
TEST(DamageInput, TheTopFiveBreakTiesByTheSmallerName)
{
    TDamageInputStorage storage;
    storage.update(T0);
    // Six sources, so one must fall out, and "Zed" comes before "Abe", so the order of arrival
    // cannot settle the tie between them.
    const std::pair<const char*, std::uint32_t> sources[] = {{"Ten", 10},   {"Twenty", 20}, {"Thirty", 30},
                                                             {"Forty", 40}, {"Zed", 50},    {"Abe", 50}};
    for (const auto& [name, damage] : sources)
        storage.addDamageTaken(hit(damage, 1, name, T0 + 10));
    // More than 401 ms after the first update, so the recent values are recomputed and take in the
    // new damage.
    storage.update(T0 + 500);
    const std::vector<std::pair<QString, std::uint32_t>> expected{
        {"Abe", 50}, {"Zed", 50}, {"Forty", 40}, {"Thirty", 30}, {"Twenty", 20}};
    EXPECT_EQ(namesAndDamage(storage.sessionTopSources()), expected);
    // For the recent list only the five entries count here, not their order, so both sides are
    // sorted before they are compared.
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
    // Source "b" was hit twice: 5 of type 4 and 1 of type 1 make its 6, and the two types stay
    // apart.
    const TDamageByType bTypes{{1, 1}, {4, 5}};
    EXPECT_EQ(few.sessionTopSources()[1].damageByType, bTypes);
    // Five exactly are still "five or fewer".
    for (const auto& [name, damage] : {std::pair{"c", 1u}, std::pair{"d", 20u}, std::pair{"e", 3u}})
        few.addDamageTaken(hit(damage, 1, name, T0));
    few.update(T0 + 1000);
    // "d" has the most damage but stays in fourth place, which tells name order from damage order.
    const std::vector<std::pair<QString, std::uint32_t>> fiveInNameOrder{
        {"a", 9}, {"b", 6}, {"c", 1}, {"d", 20}, {"e", 3}};
    EXPECT_EQ(namesAndDamage(few.sessionTopSources()), fiveInNameOrder);
}

// Each point weighs 15 seconds, the newest with 15 and the oldest with 1, divided by the sum of
// the weights, 120. Neighbouring points end 4 s apart.
TEST(DamageInput, RecentGraphAveragesTheLastFifteenSecondsWithGrowingWeights)
{
    TDamageInputStorage storage;
    QSignalSpy graph(&storage, &TDamageInputStorage::damageTakenGraphChanged);
    storage.update(T0);
    EXPECT_EQ(graph.count(), 1);
    // 130 damage in one second, then that second moves back.
    storage.addDamageTaken(hit(130, 1, "Rat", T0));
    storage.update(T0 + 1000);
    // Not due yet in recent mode (4 s), not even at 4 s exactly.
    EXPECT_EQ(graph.count(), 1);
    storage.update(T0 + 4000);
    EXPECT_EQ(graph.count(), 1);
    storage.update(T0 + 4001);
    EXPECT_EQ(graph.count(), 2);
    // The sum sits 4 places before the newest: weight 11 of 1..15 in the last
    // window, 2 * 11 / (15 * 16) * 130 = 11.9; weight 15 one window earlier.
    EXPECT_EQ(storage.damageGraph()[59], 11u);
    // 2 * 15 / (15 * 16) * 130 = 16.25, cut to 16. The graph computed at T0 knew nothing of this
    // damage, so an update works out older points again from the buckets instead of shifting them
    // along.
    EXPECT_EQ(storage.damageGraph()[58], 16u);
    // This window ends 8 s before the newest second, before the damage was taken.
    EXPECT_EQ(storage.damageGraph()[57], 0u);
}

TEST(DamageInput, SwitchingToSessionValuesClearsTheGraphAndRecomputesAtTheNextUpdate)
{
    TDamageInputStorage storage;
    storage.update(T0);
    storage.addDamageTaken(hit(900, 1, "Rat", T0));
    storage.update(T0 + 1000);
    storage.update(T0 + 4001);
    // The graph must hold something first, or the check that the switch clears it would prove
    // nothing.
    ASSERT_NE(storage.damageGraph()[59], 0u);
    QSignalSpy config(&storage, &TDamageInputStorage::configurationChangedFromUserInput);
    QSignalSpy graph(&storage, &TDamageInputStorage::damageTakenGraphChanged);
    // The spies count each signal on its own; this list also records the order between different
    // signals.
    std::vector<std::string> heard;
    QObject::connect(&storage, &TDamageInputStorage::configurationChangedFromUserInput,
                     [&heard] { heard.emplace_back("configuration"); });
    QObject::connect(&storage, &TDamageInputStorage::damageTakenDataChanged, [&heard] { heard.emplace_back("data"); });
    QObject::connect(&storage, &TDamageInputStorage::damageTakenGraphChanged,
                     [&heard] { heard.emplace_back("graph"); });
    storage.setShowSessionValues(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"configuration", "data", "graph"}));
    EXPECT_EQ(storage.damageGraph()[59], 0u);
    // With the last time set to 0, the next update is past due even for the 30 s step of session
    // mode.
    EXPECT_EQ(storage.lastGraphUpdateTime(), 0);
    // The same value again changes nothing.
    storage.setShowSessionValues(true);
    EXPECT_EQ(config.count(), 1);
    // The very next update recomputes: 900 at weight 896 of 900 in the last
    // window, 2 * 896 / (900 * 901) * 900 = 1.99.
    storage.update(T0 + 4002);
    // One signal came from the switch itself and one from this update.
    EXPECT_EQ(graph.count(), 2);
    EXPECT_EQ(storage.damageGraph()[59], 1u);
}

// Session points lie a minute apart and are due every 30 s: damage a minute
// old is the newest second of the point before the last, and no older point
// holds it.
TEST(DamageInput, SessionGraphPointsLieAMinuteApart)
{
    // Session windows are 900 seconds long. After 60 s the damage weighs 900 - 60 = 840 in the
    // last one and 900 in the one that ends a minute earlier.
    TDamageInputStorage storage;
    storage.update(T0);
    storage.setShowSessionValues(true);
    storage.addDamageTaken(hit(90000, 1, "Rat", T0));
    storage.update(T0 + 60000);
    EXPECT_EQ(storage.damageGraph()[59], 186u); // weight 840 of 900: 186.4
    EXPECT_EQ(storage.damageGraph()[58], 199u); // weight 900 of 900: 199.8
    EXPECT_EQ(storage.damageGraph()[57], 0u);
    QSignalSpy graph(&storage, &TDamageInputStorage::damageTakenGraphChanged);
    storage.update(T0 + 90000);
    EXPECT_EQ(graph.count(), 0);
    // Due only when more than 30 s have passed since the graph of T0 + 60000; exactly 30 s is not
    // enough.
    storage.update(T0 + 90001);
    EXPECT_EQ(graph.count(), 1);
}

TEST(DamageInput, ResetClearsTheFiguresAndKeepsTheFlagsAndTimes)
{
    TDamageInputStorage storage;
    // Set away from its default of true, so the check after the reset can tell a kept flag from a
    // restored one.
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
    // The graph stays at zero until its next due time; the recent values
    // stay empty.
    storage.update(T0 + 5000);
    // 999 ms after the last update the recent values are due again, but the graph with its 4 s is
    // not. The recomputation finds no event from before the reset.
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(storage.recentDamage(), 0u);
    EXPECT_TRUE(storage.recentTopSources().empty());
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
    // The number 1 and the string "true" are not converted: a member that is no bool counts as
    // absent and gives its default, just as the missing showDamageSources does.
    storage.fromJson({{"showSessionValues", 1}, {"showDamageGraph", "true"}, {"showDamageTypes", false}});
    const QJsonObject read{{"showSessionValues", false},
                           {"showDamageGraph", true},
                           {"showDamageTypes", false},
                           {"showDamageSources", true}};
    EXPECT_EQ(storage.toJson(), read);
}

} // namespace
} // namespace orvan::cyclopedia::test
