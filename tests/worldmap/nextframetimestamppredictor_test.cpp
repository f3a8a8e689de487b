#include "worldmap/nextframetimestamppredictor.h"

#include "shared/clock/clockservice.h"

#include <gtest/gtest.h>

namespace {

class TMicrosecondClock : public ::shared::IClockService
{
public:
    explicit TMicrosecondClock(qint64 microseconds)
        : m_Microseconds(microseconds)
    {
    }
    qint64 getNanoseconds() const override { return m_Microseconds * 1000; }
    QDateTime getCurrentDateTime() const override { return {}; }

private:
    qint64 m_Microseconds;
};

using orvan::worldmap::TNextFrameTimestampPredictor;

TEST(NextFrameTimestampPredictor, AddsTheFrameOffsetBeforeTheIntegerDivision)
{
    TNextFrameTimestampPredictor predictor(std::make_shared<TMicrosecondClock>(1000000));
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1000);
    predictor.setFrameOffset(16667);
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1016);
    // 999 µs short of the next millisecond still reads as the one before.
    predictor.setFrameOffset(1999);
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1001);
}

TEST(NextFrameTimestampPredictor, TheSessionClockHoldsUntilTheSessionIsRemoved)
{
    TNextFrameTimestampPredictor predictor(std::make_shared<TMicrosecondClock>(1000000));
    predictor.setFrameOffset(16667);

    // A replay's time-lapse clock far behind the real one.
    predictor.setGameSessionClock(std::make_shared<TMicrosecondClock>(5000));
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 21);

    predictor.setGameSessionClock(nullptr);
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1016);
}

} // namespace
