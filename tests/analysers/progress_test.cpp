/*
 * Checks the experience storage with times passed in by hand, so no result depends on a real
 * clock. Gains collect in one-second buckets, and a finished second adds to the hourly rate with a
 * weight that falls evenly to nothing over 15 minutes, while the total never fades.
 * onExperienceGained fills the current second and update() moves the clock that closes it, so a
 * gain shows in the rate only after a later update. The last tests cover the history drawn from
 * the same figures and the stored settings.
 */
#include "analysers/progressstorage.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QVector2D>

#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orvan::cyclopedia {
namespace {

// In milliseconds, and a whole number of seconds: start + 999 is still in the same second and
// start + 1000 in the next.
constexpr ::shared::TMilliseconds start = 1000000;
// Experience per hour of a gain that is now one second old.
constexpr double perHourOfOneSecondOld = 2.0 * 900 / (900.0 * 901) * 3600;

TEST(Progress, CurrentSecondCountsWhenItIsOver)
{
    TProgressStorage storage;
    storage.onExperienceGained(450, 900, start);
    const auto pTracker = storage.actualExperienceTracker();
    EXPECT_EQ(pTracker->getExperiencePerHour(), 0.0);
    storage.update(start + 999);
    EXPECT_EQ(pTracker->getExperiencePerHour(), 0.0);
    storage.update(start + 1000);
    // The weights run from 900 down to 1 and sum to 900 * 901 / 2 = 405450. A gain of 900 one
    // second old gives 900 * 900 / 405450 * 3600, about 7192 an hour.
    EXPECT_NEAR(pTracker->getExperiencePerHour(), 900 * perHourOfOneSecondOld, 1e-9);
    EXPECT_NEAR(pTracker->getExperiencePerHour(), 7192.0, 0.5);
    EXPECT_NEAR(pTracker->getExperiencePerMinute() * 60, pTracker->getExperiencePerHour(), 1e-9);
    EXPECT_NEAR(storage.baseExperienceTracker()->getExperiencePerHour(), 450 * perHourOfOneSecondOld, 1e-9);
    EXPECT_EQ(pTracker->getTotalExperience(), 900);
}

TEST(Progress, ClockSteps)
{
    struct TCase
    {
        const char* what;
        ::shared::TMilliseconds later;
        double perHourFactor; // of the gain's weight a second old
    };
    // Each second of age takes 1/900 off the weight: 899/900 after two seconds, 1/900 after 900
    // and nothing after 901. The long pause is five windows and a second, so a step taken modulo
    // 900 would wrongly read as one second. Going back leaves the gain in the unfinished second,
    // hence 0.
    const TCase cases[] = {
        {"a second", 1000, 1.0},
        {"two seconds", 2000, 899.0 / 900},
        {"fifteen minutes", 900000, 1.0 / 900},
        {"fifteen minutes and a second", 901000, 0.0},
        {"a pause of 4,501 s", 4501000, 0.0},
        {"back in time", -5000, 0.0},
    };
    for (const TCase& c : cases) {
        TProgressStorage storage;
        storage.update(start);
        storage.onExperienceGained(0, 900, start);
        storage.update(start + c.later);
        EXPECT_NEAR(storage.actualExperienceTracker()->getExperiencePerHour(),
                    900 * perHourOfOneSecondOld * c.perHourFactor, 1e-9)
            << c.what;
        // The total has no window: it stays at 900 even where the rate has dropped to 0.
        EXPECT_EQ(storage.actualExperienceTracker()->getTotalExperience(), 900) << c.what;
    }
    // Back in time moves nothing but the clock: a second after the earlier
    // time the gain, still in the newest bucket, is one second old.
    TProgressStorage storage;
    storage.update(start);
    storage.onExperienceGained(0, 900, start);
    storage.update(start - 5000);
    storage.update(start - 4000);
    EXPECT_NEAR(storage.actualExperienceTracker()->getExperiencePerHour(), 900 * perHourOfOneSecondOld, 1e-9);
}

TEST(Progress, ResetKeepsTheClock)
{
    TProgressStorage storage;
    storage.update(start);
    storage.onExperienceGained(0, 100, start);
    QSignalSpy changed(&storage, &TProgressStorage::experienceDataChanged);
    // The new figures first, then the reset.
    std::vector<std::string> heard;
    QObject::connect(&storage, &TProgressStorage::experienceDataChanged, [&heard] { heard.emplace_back("changed"); });
    QObject::connect(&storage, &TProgressStorage::experienceDataReset, [&heard] { heard.emplace_back("reset"); });
    storage.reset();
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "reset"}));
    EXPECT_EQ(storage.actualExperienceTracker()->getTotalExperience(), 0);
    // The gain lands in the second that began at start, so start + 1000 closes it though only 500
    // ms have passed. The 100 from before the reset must not show in the rate.
    storage.onExperienceGained(0, 900, start + 500);
    storage.update(start + 1000);
    EXPECT_NEAR(storage.actualExperienceTracker()->getExperiencePerHour(), 900 * perHourOfOneSecondOld, 1e-9);
    // A frame at the same time emits nothing.
    changed.clear();
    storage.update(start + 1000);
    EXPECT_EQ(changed.count(), 0);
}

TEST(Progress, FramesWithinASecondTellEveryMoveOfTheClock)
{
    TProgressStorage storage;
    QSignalSpy changed(&storage, &TProgressStorage::experienceDataChanged);
    storage.update(start);
    storage.onExperienceGained(0, 900, start + 100);
    // Drops the signals of the setup, so that the counts below belong to the frames alone.
    changed.clear();
    // Forwards, the same time again, and back, all within one second.
    const ::shared::TMilliseconds frames[] = {start + 200, start + 200, start + 999, start + 150};
    // Running totals, not signals per frame: the repeated time adds none, while the step back to
    // start + 150 adds one like any other move.
    const int expected[] = {1, 1, 2, 3};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        storage.update(frames[i]);
        EXPECT_EQ(changed.count(), expected[i]) << i;
    }
    // The gain stays in the current second until the next one begins.
    EXPECT_EQ(storage.actualExperienceTracker()->getExperiencePerHour(), 0.0);
    storage.update(start + 1000);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_NEAR(storage.actualExperienceTracker()->getExperiencePerHour(), 900 * perHourOfOneSecondOld, 1e-9);
    // A new gain lands in the second the frames moved to.
    storage.onExperienceGained(0, 900, start + 1500);
    storage.update(start + 2000);
    // The second gain is one second old and has full weight, the first is two seconds old and has
    // 899/900 of it: together about 14376 an hour.
    EXPECT_NEAR(storage.actualExperienceTracker()->getExperiencePerHour(),
                900 * perHourOfOneSecondOld * (1.0 + 899.0 / 900), 1e-9);
}

TEST(Progress, HistoryEndsWithThePerHourValue)
{
    TProgressStorage storage;
    storage.update(start);
    storage.onExperienceGained(0, 900, start);
    // 61 seconds on, then one more to close the loss: at the end the gain is 62 seconds old and
    // the loss one, so the last point and the one a minute before it fall on either side of the
    // loss.
    storage.update(start + 61000);
    storage.onExperienceGained(0, -5000, start + 61000);
    storage.update(start + 62000);
    QVariantList points;
    for (int x = -60; x < 0; ++x)
        points << QVariant::fromValue(QVector2D(static_cast<float>(x), 0.0F));
    double maximum = 0.0;
    // The caller supplies the points with x in minutes; the call fills in y and leaves their
    // number and x alone.
    storage.computeExperienceHistory(points, maximum);
    ASSERT_EQ(points.size(), 60);
    EXPECT_EQ(points[0].value<QVector2D>().x(), -60.0F);
    EXPECT_EQ(points[59].value<QVector2D>().x(), -1.0F);
    // The loss outweighs the gain: drawn as 0.
    EXPECT_EQ(storage.actualExperienceTracker()->getExperiencePerHour() < 0, true);
    EXPECT_EQ(points[59].value<QVector2D>().y(), 0.0F);
    // A minute earlier only the gain, 2 seconds old.
    EXPECT_NEAR(points[58].value<QVector2D>().y(), 900 * perHourOfOneSecondOld * 899 / 900, 1e-2);
    EXPECT_GE(maximum, points[58].value<QVector2D>().y());
}

TEST(Progress, Json)
{
    TProgressStorage storage;
    EXPECT_EQ(storage.configurationKey(), "xpanalyser");
    // The number 1 is accepted as true for the graph, and the missing gauge target reads as 100.
    storage.fromJson(QJsonObject{{"desiredXPGraphVisible", 1}, {"showBaseXp", true}});
    EXPECT_EQ(storage.getExperienceGaugeTargetValue(), 100.0);
    EXPECT_TRUE(storage.isXPGraphVisible());
    EXPECT_TRUE(storage.showBaseXp());
    // Targets are held between 0.1 and 999999999.9: 0 is raised, 5e9 is cut, and 12.01 comes
    // through unchanged.
    for (const auto& [stored, read] : {std::pair<double, double>{0, 0.1}, {5e9, 999999999.9}, {12.01, 12.01}}) {
        storage.fromJson(QJsonObject{{"experienceGaugeTargetValue", stored}});
        EXPECT_EQ(storage.getExperienceGaugeTargetValue(), read) << stored;
    }
    TProgressStorage other;
    other.fromJson(storage.toJson());
    EXPECT_EQ(other.toJson(), storage.toJson());
    QSignalSpy changed(&other, &TProgressStorage::configurationChangedFromUserInput);
    // This is the value already stored, so it stays silent; only the two flags below change and
    // count.
    other.setExperienceGaugeTargetValue(12.01);
    other.setXPGraphVisible(false);
    other.setShowBaseXp(true); // the last read turned it off
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace orvan::cyclopedia
