#include "worldmap/ambientlightstorage.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvan::worldmap {
namespace {

TEST(AmbientLightStorageTest, FirstLightAtOnceLaterOnesStepByStep)
{
    TAmbientLightStorage storage(10200);
    storage.setAmbientLight({200, QColor(100, 100, 100)});
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 200);
    EXPECT_EQ(storage.getAmbientLight().m_Color, QColor(100, 100, 100));
    storage.advance(1000);

    // One step is 40 ms: 100 ms later two units per channel, 20 ms kept.
    storage.setAmbientLight({100, QColor(255, 0, 100)});
    storage.advance(1100);
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 198);
    EXPECT_EQ(storage.getAmbientLight().m_Color, QColor(102, 98, 100));
    storage.advance(1120);
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 197);

    // An older time stamp moves nothing and still counts as the last one.
    storage.advance(500);
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 197);
    storage.advance(540);
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 196);

    // A long gap counts as at most one full change: the target is reached.
    storage.advance(100000000);
    EXPECT_EQ(storage.getAmbientLight().m_Intensity, 100);
    EXPECT_EQ(storage.getAmbientLight().m_Color, QColor(255, 0, 100));
}

TEST(AmbientLightStorageTest, DurationOfZeroOrLessChangesAtOnce)
{
    for (const std::int64_t duration : {std::int64_t(0), std::int64_t(-5)}) {
        TAmbientLightStorage storage(duration);
        storage.setAmbientLight({10, QColor(1, 2, 3)});
        storage.setAmbientLight({250, QColor(4, 5, 6)});
        EXPECT_EQ(storage.getAmbientLight().m_Intensity, 250);
        storage.advance(1000);
        storage.advance(2000);
        EXPECT_EQ(storage.getAmbientLight().m_Color, QColor(4, 5, 6));
    }
}

TEST(AmbientLightStorageTest, EffectiveColourAndTimeOfDay)
{
    TAmbientLightStorage storage(10200);
    storage.setAmbientLight({128, QColor(255, 100, 0)});
    EXPECT_EQ(storage.getEffectiveAmbientColor(), QColor(128, 50, 0, 255));

    QSignalSpy timeChanged(&storage, &TAmbientLightStorage::normalizedOrvanTimeOfDayWasChanged);
    storage.advance(5000000);
    storage.setTimeOfDay(0.5F);
    EXPECT_EQ(timeChanged.count(), 1);
    EXPECT_FLOAT_EQ(storage.getInterpolatedTimeOfDay(), 0.5F);
    storage.advance(5000000 + 1800000);
    EXPECT_FLOAT_EQ(storage.getInterpolatedTimeOfDay(), 1.0F);
}

// Clocks refresh every ten seconds from construction on. The refresh timer is
// run out at once rather than waited for: the test checks its period and that
// its timeouts reach the clocks, again and again.
TEST(AmbientLightStorageTest, ClocksRefreshEveryTenSeconds)
{
    TAmbientLightStorage storage(10200);
    QSignalSpy refreshed(&storage, &TAmbientLightStorage::interpolatedOrvanTimeOfDayChanged);
    auto* pTimer = storage.findChild<QTimer*>();
    ASSERT_NE(pTimer, nullptr);
    EXPECT_TRUE(pTimer->isActive());
    EXPECT_EQ(pTimer->interval(), 10000);
    EXPECT_FALSE(pTimer->isSingleShot());
    EXPECT_EQ(refreshed.count(), 0);

    pTimer->start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshed.count() >= 2; }));
}

} // namespace
} // namespace orvan::worldmap
