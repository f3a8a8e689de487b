/*
 * Tests the replay progress against a settable clock, so the expected values are exact and nothing
 * waits. Freezing and pausing both hold the value, but a paused progress still counts as running.
 */
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

namespace orvan::sessiondump::test {

struct TProgressFixture : ::testing::Test
{
    // Starting at 1000 instead of 0 would show real time leaking into the progress.
    std::shared_ptr<orvan::testsupport::TSettableClockService> pReal =
        std::make_shared<orvan::testsupport::TSettableClockService>(1000);
    TSessiondumpProgressClockService clock{pReal};
};

TEST_F(TProgressFixture, StandsFrozenAtZeroUntilStarted)
{
    pReal->advance(500);
    EXPECT_FALSE(clock.isRunning());
    EXPECT_EQ(clock.getProgress(), 0);
    clock.start();
    pReal->advance(700);
    EXPECT_TRUE(clock.isRunning());
    // The 500 ms before the start do not count, or this would be 1,200.
    EXPECT_EQ(clock.getProgress(), 700);
}

TEST_F(TProgressFixture, FreezeKeepsTheValueAndUnfreezeGoesOnFromIt)
{
    clock.start();
    pReal->advance(300);
    clock.freeze();
    pReal->advance(1000);
    EXPECT_EQ(clock.getProgress(), 300);
    // A second freeze while frozen keeps the value of the first.
    clock.freeze();
    pReal->advance(1000);
    EXPECT_EQ(clock.getProgress(), 300);
    clock.unfreeze();
    pReal->advance(200);
    // 300 before the freeze plus 200 after it; the 2,000 ms spent frozen are left out.
    EXPECT_EQ(clock.getProgress(), 500);
    // Unfreezing a running progress changes nothing.
    clock.unfreeze();
    EXPECT_TRUE(clock.isRunning());
    EXPECT_EQ(clock.getProgress(), 500);
}

TEST_F(TProgressFixture, SetProgressWhileFrozenHoldsUntilItRuns)
{
    clock.start();
    clock.freeze();
    clock.setProgress(5000);
    pReal->advance(1000);
    EXPECT_EQ(clock.getProgress(), 5000);
    clock.unfreeze();
    pReal->advance(10);
    EXPECT_EQ(clock.getProgress(), 5010);
}

TEST_F(TProgressFixture, SpeedAndPauseOfTheLapseActOnTheProgress)
{
    clock.start();
    clock.setSpeed(2.0);
    pReal->advance(100);
    EXPECT_EQ(clock.getProgress(), 200);
    clock.pause();
    pReal->advance(100);
    EXPECT_TRUE(clock.isRunning());
    EXPECT_EQ(clock.getProgress(), 200);
    clock.resume();
    pReal->advance(100);
    // 200 before the pause plus 100 at double speed: resume keeps the speed, and the paused 100
    // adds nothing.
    EXPECT_EQ(clock.getProgress(), 400);
}

} // namespace orvan::sessiondump::test
