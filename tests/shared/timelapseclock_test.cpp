/*
 * Checks a clock that runs at an adjustable speed over another clock, which the tests move by
 * hand, so no real time has to pass. Every test gets a fresh pair, with the underlying clock at 5
 * s. The expected reading is the start plus the elapsed time, where each stretch counts at the
 * speed in force while it passed.
 */
#include "shared/clock/timelapseclockservice.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr qint64 second = 1000000000;

struct TTimeLapseFixture : ::testing::Test
{
    std::shared_ptr<orvan::testsupport::TSettableClockService> pReal = [] {
        auto pClock = std::make_shared<orvan::testsupport::TSettableClockService>();
        pClock->setNanoseconds(5 * second);
        return pClock;
    }();
    // Must stay declared after pReal: members are initialised in declaration order, and this one
    // takes the pointer.
    shared::TTimeLapseClockService clock{pReal};
};

} // namespace

TEST_F(TTimeLapseFixture, RunsFromTheUnderlyingTimeAtItsSpeed)
{
    EXPECT_EQ(clock.getStart(), 5 * second);
    EXPECT_EQ(clock.getNanoseconds(), 5 * second);
    pReal->advanceNanoseconds(second);
    EXPECT_EQ(clock.getNanoseconds(), 6 * second);
    clock.setSpeed(2.5);
    pReal->advanceNanoseconds(2 * second);
    // 6 s so far, then 2 s at speed 2.5 add 5 s.
    EXPECT_EQ(clock.getNanoseconds(), 11 * second);
    EXPECT_EQ(clock.getMilliseconds(), 11000);
}

TEST_F(TTimeLapseFixture, PausedTimeIsNeverCountedLater)
{
    clock.setSpeed(2.0);
    clock.pause();
    // A second pause must not overwrite the saved speed 2.0 with 0.
    clock.pause();
    EXPECT_EQ(clock.getSpeed(), 0.0);
    EXPECT_EQ(clock.getSavedSpeed(), 2.0);
    pReal->advanceNanoseconds(10 * second);
    EXPECT_EQ(clock.getNanoseconds(), 5 * second);
    // Read while paused, then resumed: the pause stays uncounted.
    pReal->advanceNanoseconds(10 * second);
    clock.resume();
    EXPECT_EQ(clock.getSpeed(), 2.0);
    pReal->advanceNanoseconds(second);
    // Of the 21 s that passed, only the last counts, doubled: 5 + 2 = 7.
    EXPECT_EQ(clock.getNanoseconds(), 7 * second);
}

TEST_F(TTimeLapseFixture, SettingTheSameSpeedTakesNoSample)
{
    pReal->advanceNanoseconds(second);
    clock.setSpeed(1.0);
    clock.setSpeed(3.0);
    // The second at speed 1 is folded in before the change.
    EXPECT_EQ(clock.getNanoseconds(), 6 * second);
    pReal->advanceNanoseconds(second);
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
    // QDateTime equality compares instants across time zones, so the local time spec needs its own
    // check.
    EXPECT_EQ(clock.getCurrentDateTime().timeSpec(), Qt::LocalTime);
}

TEST_F(TTimeLapseFixture, NegativeTimesRoundTowardZero)
{
    clock.setStart(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    clock.setElapsed(-1500000);
    // -1.5 ms truncates to -1; rounding down would give -2.
    EXPECT_EQ(clock.getMilliseconds(), -1);
    EXPECT_EQ(clock.getMicroseconds(), -1500);
}
