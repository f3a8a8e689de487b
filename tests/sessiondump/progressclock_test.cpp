#include "sessiondump/sessiondumpprogressclockservice.h"

#include <gtest/gtest.h>

namespace orvan::sessiondump::test {

class TProgressTestClock : public ::shared::IClockService
{
public:
    qint64 getNanoseconds() const override { return m_Milliseconds * 1000000; }
    QDateTime getCurrentDateTime() const override { return {}; }

    qint64 m_Milliseconds = 1000;
};

struct TProgressFixture : ::testing::Test
{
    std::shared_ptr<TProgressTestClock> pReal = std::make_shared<TProgressTestClock>();
    TSessiondumpProgressClockService clock{pReal};
};

TEST_F(TProgressFixture, StandsFrozenAtZeroUntilStarted)
{
    pReal->m_Milliseconds += 500;
    EXPECT_FALSE(clock.isRunning());
    EXPECT_EQ(clock.getProgress(), 0);
    clock.start();
    pReal->m_Milliseconds += 700;
    EXPECT_TRUE(clock.isRunning());
    EXPECT_EQ(clock.getProgress(), 700);
}

TEST_F(TProgressFixture, FreezeKeepsTheValueAndUnfreezeGoesOnFromIt)
{
    clock.start();
    pReal->m_Milliseconds += 300;
    clock.freeze();
    pReal->m_Milliseconds += 1000;
    EXPECT_EQ(clock.getProgress(), 300);
    clock.unfreeze();
    pReal->m_Milliseconds += 200;
    EXPECT_EQ(clock.getProgress(), 500);
}

TEST_F(TProgressFixture, SetProgressWhileFrozenHoldsUntilItRuns)
{
    clock.start();
    clock.freeze();
    clock.setProgress(5000);
    pReal->m_Milliseconds += 1000;
    EXPECT_EQ(clock.getProgress(), 5000);
    clock.unfreeze();
    pReal->m_Milliseconds += 10;
    EXPECT_EQ(clock.getProgress(), 5010);
}

TEST_F(TProgressFixture, SpeedAndPauseOfTheLapseActOnTheProgress)
{
    clock.start();
    clock.setSpeed(2.0);
    pReal->m_Milliseconds += 100;
    EXPECT_EQ(clock.getProgress(), 200);
    clock.pause();
    pReal->m_Milliseconds += 100;
    EXPECT_TRUE(clock.isRunning());
    EXPECT_EQ(clock.getProgress(), 200);
    clock.resume();
    pReal->m_Milliseconds += 100;
    EXPECT_EQ(clock.getProgress(), 400);
}

} // namespace orvan::sessiondump::test
