/*
 * Checks the clock's unit conversions and the stopwatch that averages the last intervals measured
 * with it. Most tests run on a settable clock, so time moves just when a test advances it and
 * averages can be compared exactly; one test holds the real clock against the system time. The
 * stopwatch reads the clock at start and stop, keeps a fixed number of intervals and gives their
 * average in whole microseconds.
 */
#include "shared/clock/clockservice.h"
#include "shared/clock/ringbufferstopwatch.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <memory>

namespace {

TEST(ClockService, CoarseReadingsTruncateTheNanosecondsTowardZero)
{
    // Only the nanosecond reading is its own: the coarser ones are the base's.
    orvan::testsupport::TSettableClockService clock;
    // Division truncates, so -1'500'000 ns is -1 ms and not -2, and -999 ns is 0 in both coarser
    // units.
    const struct
    {
        qint64 nanoseconds, milliseconds, microseconds;
    } cases[] = {
        {0, 0, 0},
        {999'999, 0, 999},
        {1'000'000, 1, 1000},
        {1'699'999'999'999'999'999, 1'699'999'999'999, 1'699'999'999'999'999},
        {-1'500'000, -1, -1500},
        {-999, 0, 0},
    };
    for (const auto& c : cases) {
        clock.setNanoseconds(c.nanoseconds);
        EXPECT_EQ(clock.getMilliseconds(), c.milliseconds) << c.nanoseconds;
        EXPECT_EQ(clock.getMicroseconds(), c.microseconds) << c.nanoseconds;
    }
}

TEST(ClockService, RealClockStartsAtTheEpochTimeAndNeverRunsBackwards)
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    shared::TClockService clock;
    const qint64 first = clock.getNanoseconds();
    EXPECT_GE(first / 1'000'000, before);
    EXPECT_LE(first / 1'000'000, QDateTime::currentMSecsSinceEpoch() + 1);

    qint64 previous = first;
    for (int i = 0; i < 1000; ++i) {
        const qint64 reading = clock.getNanoseconds();
        ASSERT_GE(reading, previous);
        previous = reading;
    }
    // Once a monotonic timer of its own has seen 2 ms pass, the clock has too.
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return elapsed.elapsed() >= 2; }));
    // The first reading was taken before the timer started. Adding at least 2 ms to it moves its
    // truncated millisecond value by at least 2.
    EXPECT_GE(clock.getMilliseconds() - first / 1'000'000, 2);
    EXPECT_TRUE(clock.getCurrentDateTime().isValid());
}

class RingBufferStopWatchTest : public ::testing::Test
{
protected:
    void measure(qint64 nanoseconds)
    {
        m_StopWatch.start();
        m_pClock->advanceNanoseconds(nanoseconds);
        m_StopWatch.stop();
    }

    // Must stay declared before the stopwatch, whose initializer takes this pointer.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(0);
    shared::TRingBufferStopWatch m_StopWatch{10, m_pClock};
};

TEST_F(RingBufferStopWatchTest, EmptyAverageIsZeroAndStopWithoutStartRecordsNothing)
{
    EXPECT_EQ(m_StopWatch.getAverageMicroseconds(), 0);
    m_pClock->advanceNanoseconds(5'000'000);
    m_StopWatch.stop();
    EXPECT_EQ(m_StopWatch.getAverageMicroseconds(), 0);

    // One interval of 4'000 ns gives 4 µs. If either extra stop recorded something, the average
    // would no longer be 4.
    measure(4'000);
    m_StopWatch.stop(); // a second stop adds nothing
    m_pClock->advanceNanoseconds(1'000'000);
    m_StopWatch.stop();
    EXPECT_EQ(m_StopWatch.getAverageMicroseconds(), 4);
}

TEST_F(RingBufferStopWatchTest, SecondStartRestartsTheInterval)
{
    m_StopWatch.start();
    m_pClock->advanceNanoseconds(9'000'000);
    // The 9 ms since the first start are dropped, not added.
    m_StopWatch.start();
    m_pClock->advanceNanoseconds(3'000);
    m_StopWatch.stop();
    EXPECT_EQ(m_StopWatch.getAverageMicroseconds(), 3);
}

TEST_F(RingBufferStopWatchTest, AverageCoversOnlyTheLastCapacityIntervalsAndTruncates)
{
    measure(1'000'000'000); // pushed out by the ten that follow
    for (int i = 1; i <= 10; ++i)
        measure(i * 1'000);
    EXPECT_EQ(m_StopWatch.getAverageMicroseconds(), 5); // 55'000 ns / 10 = 5'500 ns

    measure(1'999); // replaces the 1'000: (55'000 - 1'000 + 1'999) / 10 = 5'599 ns
    EXPECT_EQ(m_StopWatch.getAverageMicroseconds(), 5);
    // The sum becomes 153'999 ns; a tenth of it is 15'399 ns, which truncates to 15 µs.
    measure(100'000); // replaces the 2'000
    EXPECT_EQ(m_StopWatch.getAverageMicroseconds(), (55'999 - 2'000 + 100'000) / 10 / 1'000);
}

} // namespace
