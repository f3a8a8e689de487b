// The client's frame slot on a fake clock: the frame-rate limit's waits
// (precise timer or a short sleep), the fallback timer, and which per-frame
// steps run with and without a session. No test waits real time: sleeps
// move the fake clock and timers are only inspected.
#include "support/probegameclient.h"

namespace {

using orvan::config::EClientOption;
using orvan::test::makeClientSession;
using orvan::test::ProbeGameClientTest;
using orvan::testsupport::TFakeGameSession;

class FrameSlot : public ProbeGameClientTest
{
protected:
    void setLimit(bool enabled, qint32 limit)
    {
        m_pOptions->setBoolOption(EClientOption::frameRateLimitEnabled, enabled);
        m_pOptions->setIntOption(EClientOption::frameRateLimit, limit);
    }
    // Runs the slot at `microseconds` after the clock's start.
    void runAt(qint64 microseconds)
    {
        m_pClient->clock->setMicroseconds(m_Start + microseconds);
        m_pClient->onBeforeRenderFrameMainThread();
    }
    bool preciseWaitStarted() const { return m_pClient->framePacingPreciseTimer().isActive(); }

    const qint64 m_Start = 1'000'000'000;
};

struct TLimitCase
{
    const char* name;
    bool enabled;
    qint32 limit;
    // When the second run comes, after the first set the grid.
    qint64 secondRunAfterMicroseconds;
    // -1: no precise wait.
    int expectedPreciseIntervalMilliseconds;
    // 0: no sleep.
    qint64 expectedSleepMicroseconds;
    bool expectedFrameRuns;
};

TEST_F(FrameSlot, TheLimitWaitsWithThePreciseTimerOrSleepsTheRestOrLetsTheFrameRun)
{
    const TLimitCase cases[] = {
        {"limit 60, 5,000 us in: precise timer at 10 ms", true, 60, 5000, 10, 0, false},
        {"limit 60, 15,500 us in: sleeps the remaining 1,166 us", true, 60, 15500, -1, 1166, true},
        {"limit 60, a whole period in: runs at once", true, 60, 16666, -1, 0, true},
        {"limit 1, 5,000 us in: the period is a second", true, 1, 5000, 994, 0, false},
        {"limit off: never waits", false, 60, 5000, -1, 0, true},
        {"a limit whose low 8 bits are 0 counts as none", true, 256, 5000, -1, 0, true},
    };
    for (const TLimitCase& row : cases) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        setLimit(row.enabled, row.limit);
        runAt(0); // sets the grid (or runs a frame when there is no limit)
        const std::size_t updatesBefore = m_pClient->updates.size();
        m_pClient->sleeps.clear();

        runAt(row.secondRunAfterMicroseconds);
        EXPECT_EQ(preciseWaitStarted(), row.expectedPreciseIntervalMilliseconds >= 0);
        if (row.expectedPreciseIntervalMilliseconds >= 0) {
            EXPECT_EQ(m_pClient->framePacingPreciseTimer().interval(), row.expectedPreciseIntervalMilliseconds);
        }
        if (row.expectedSleepMicroseconds > 0) {
            EXPECT_EQ(m_pClient->sleeps, std::vector<qint64>{row.expectedSleepMicroseconds});
        } else {
            EXPECT_TRUE(m_pClient->sleeps.empty());
        }
        EXPECT_EQ(m_pClient->updates.size() - updatesBefore, row.expectedFrameRuns ? 1u : 0u);
        EXPECT_TRUE(m_pClient->framePacingPreciseTimer().isSingleShot());
        EXPECT_EQ(m_pClient->framePacingPreciseTimer().timerType(), Qt::PreciseTimer);
    }
}

TEST_F(FrameSlot, LimitSixtyKeepsFramesOnAGridFromWhenTheLimitWasSet)
{
    setLimit(true, 60);
    runAt(0);
    EXPECT_TRUE(preciseWaitStarted());
    EXPECT_EQ(m_pClient->framePacingPreciseTimer().interval(), 15);
    // The precise timer brings it back early; the rest is slept.
    runAt(15500);
    EXPECT_EQ(m_pClient->sleeps, std::vector<qint64>{1166});
    ASSERT_EQ(m_pClient->updates.size(), 1u);
    // A late run goes at once and moves the reference to the grid line
    // before it (33,332), not to its own time: a run at 45,000 then waits
    // for 49,998 (3 ms on the precise timer, the rest slept later).
    m_pClient->sleeps.clear();
    runAt(40000);
    EXPECT_TRUE(m_pClient->sleeps.empty());
    EXPECT_EQ(m_pClient->updates.size(), 2u);
    runAt(45000);
    EXPECT_TRUE(preciseWaitStarted());
    EXPECT_EQ(m_pClient->framePacingPreciseTimer().interval(), 3);
    EXPECT_EQ(m_pClient->updates.size(), 2u);
}

TEST_F(FrameSlot, TheFallbackTimerIsShorterWithoutASession)
{
    setLimit(false, 60);
    runAt(0);
    EXPECT_TRUE(m_pClient->framePacingTimer().isActive());
    EXPECT_TRUE(m_pClient->framePacingTimer().isSingleShot());
    EXPECT_EQ(m_pClient->framePacingTimer().interval(), 100);

    m_pClient->setCurrentGameSession(makeClientSession());
    runAt(1000);
    EXPECT_EQ(m_pClient->framePacingTimer().interval(), 500);
    // A wait of the limit restarts the fallback as well.
    m_pClient->setCurrentGameSession(nullptr);
    setLimit(true, 30);
    runAt(2000);
    EXPECT_TRUE(preciseWaitStarted());
    EXPECT_EQ(m_pClient->framePacingTimer().interval(), 100);
    EXPECT_TRUE(m_pClient->framePacingTimer().isActive());
}

TEST_F(FrameSlot, TheFallbackRunsTheSlotOnlyWhenNoRunCameForItsWholeInterval)
{
    setLimit(false, 60);
    runAt(0);
    const std::size_t updatesBefore = m_pClient->updates.size();
    // Ends 30 ms after a run that came in between: waits the other 70 ms.
    runAt(30'000);
    m_pClient->clock->setMicroseconds(m_Start + 100'000);
    m_pClient->onFramePacingFallbackTimeout();
    EXPECT_EQ(m_pClient->updates.size(), updatesBefore + 1);
    EXPECT_TRUE(m_pClient->framePacingTimer().isActive());
    EXPECT_EQ(m_pClient->framePacingTimer().interval(), 30);
    // Nothing came since: the slot runs and sets the full interval again.
    m_pClient->clock->setMicroseconds(m_Start + 130'000);
    m_pClient->onFramePacingFallbackTimeout();
    EXPECT_EQ(m_pClient->updates.size(), updatesBefore + 2);
    EXPECT_EQ(m_pClient->framePacingTimer().interval(), 100);
}

TEST_F(FrameSlot, ARunWhileTheFallbackWaitsForItsRestLeavesItWaitingAndTheRestCountsFromThatRun)
{
    setLimit(false, 60);
    runAt(0);
    runAt(30'000);
    m_pClient->clock->setMicroseconds(m_Start + 100'000);
    m_pClient->onFramePacingFallbackTimeout();
    ASSERT_EQ(m_pClient->framePacingTimer().interval(), 30);
    // Restarting a running timer allocates: a run leaves it as it is.
    runAt(120'000);
    EXPECT_TRUE(m_pClient->framePacingTimer().isActive());
    EXPECT_EQ(m_pClient->framePacingTimer().interval(), 30);
    const std::size_t updates = m_pClient->updates.size();
    m_pClient->clock->setMicroseconds(m_Start + 130'000);
    m_pClient->onFramePacingFallbackTimeout();
    EXPECT_EQ(m_pClient->updates.size(), updates);
    EXPECT_EQ(m_pClient->framePacingTimer().interval(), 90);
    // A session lengthens the full interval: the next run starts it anew.
    m_pClient->setCurrentGameSession(makeClientSession());
    runAt(140'000);
    EXPECT_EQ(m_pClient->framePacingTimer().interval(), 500);
}

TEST_F(FrameSlot, OnlyASessionPreparesFramesWithThePredictedTime)
{
    setLimit(false, 60);
    runAt(0);
    runAt(1000);
    EXPECT_EQ(m_pClient->updates.size(), 2u); // every step up to the session's runs

    auto pSession = makeClientSession(3'000'000);
    m_pClient->setCurrentGameSession(pSession);
    // Two frames swapped, 4 ms apart: the prediction runs 4 ms ahead.
    runAt(2000);
    m_pClient->clock->advanceMicroseconds(4000);
    m_pClient->onRenderThreadFrameSwapped();
    runAt(10000);
    ASSERT_EQ(pSession->preparedFrames.size(), 2u);
    EXPECT_EQ(pSession->preparedFrames[0], 3000);
    EXPECT_EQ(pSession->preparedFrames[1], 3000 + 4);
    EXPECT_EQ(m_pClient->updates.back(), pSession->preparedFrames.back());

    m_pClient->setCurrentGameSession(nullptr);
    runAt(20000);
    EXPECT_EQ(pSession->preparedFrames.size(), 2u);
}

} // namespace
