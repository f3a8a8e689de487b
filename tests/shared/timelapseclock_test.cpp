#include "shared/clock/timelapseclockservice.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TManualNanosecondClock : public shared::IClockService
{
public:
    qint64 getNanoseconds() const override { return m_Nanoseconds; }
    QDateTime getCurrentDateTime() const override { return {}; }

    qint64 m_Nanoseconds = 5000000000;
};

constexpr qint64 second = 1000000000;

struct TTimeLapseFixture : ::testing::Test
{
    std::shared_ptr<TManualNanosecondClock> pReal = std::make_shared<TManualNanosecondClock>();
    shared::TTimeLapseClockService clock{pReal};
};

} // namespace

TEST_F(TTimeLapseFixture, RunsFromTheUnderlyingTimeAtItsSpeed)
{
    EXPECT_EQ(clock.getStart(), 5 * second);
    EXPECT_EQ(clock.getNanoseconds(), 5 * second);
    pReal->m_Nanoseconds += second;
    EXPECT_EQ(clock.getNanoseconds(), 6 * second);
    clock.setSpeed(2.5);
    pReal->m_Nanoseconds += 2 * second;
    EXPECT_EQ(clock.getNanoseconds(), 11 * second);
    EXPECT_EQ(clock.getMilliseconds(), 11000);
}

TEST_F(TTimeLapseFixture, PausedTimeIsNeverCountedLater)
{
    clock.setSpeed(2.0);
    clock.pause();
    clock.pause();
    EXPECT_EQ(clock.getSpeed(), 0.0);
    EXPECT_EQ(clock.getSavedSpeed(), 2.0);
    pReal->m_Nanoseconds += 10 * second;
    EXPECT_EQ(clock.getNanoseconds(), 5 * second);
    // Read while paused, then resumed: the pause stays uncounted.
    pReal->m_Nanoseconds += 10 * second;
    clock.resume();
    EXPECT_EQ(clock.getSpeed(), 2.0);
    pReal->m_Nanoseconds += second;
    EXPECT_EQ(clock.getNanoseconds(), 7 * second);
}

TEST_F(TTimeLapseFixture, SettingTheSameSpeedTakesNoSample)
{
    pReal->m_Nanoseconds += second;
    clock.setSpeed(1.0);
    clock.setSpeed(3.0);
    // The second at speed 1 is folded in before the change.
    EXPECT_EQ(clock.getNanoseconds(), 6 * second);
    pReal->m_Nanoseconds += second;
    EXPECT_EQ(clock.getNanoseconds(), 9 * second);
}

TEST_F(TTimeLapseFixture, StartAndElapsedAreSetIndependently)
{
    clock.setStart(QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(clock.getStart(), 1577836800000000000LL);
    EXPECT_EQ(clock.getNanoseconds(), 1577836800000000000LL);
    clock.setElapsed(3 * second);
    EXPECT_EQ(clock.getMilliseconds(), 1577836803000LL);
    EXPECT_EQ(clock.getCurrentDateTime(), QDateTime(QDate(2020, 1, 1), QTime(0, 0, 3), Qt::UTC));
    EXPECT_EQ(clock.getCurrentDateTime().timeSpec(), Qt::LocalTime);
}

TEST_F(TTimeLapseFixture, NegativeTimesRoundTowardZero)
{
    clock.setStart(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    clock.setElapsed(-1500000);
    EXPECT_EQ(clock.getMilliseconds(), -1);
    EXPECT_EQ(clock.getMicroseconds(), -1500);
}
