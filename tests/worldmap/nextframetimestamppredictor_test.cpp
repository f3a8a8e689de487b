#include "worldmap/nextframetimestamppredictor.h"

#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

namespace {

using orvan::worldmap::TNextFrameTimestampPredictor;

TEST(NextFrameTimestampPredictor, AddsTheFrameOffsetBeforeTheIntegerDivision)
{
    TNextFrameTimestampPredictor predictor(orvan::testsupport::TSettableClockService::atMicroseconds(1000000));
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1000);
    predictor.setFrameOffset(16667);
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1016);
    // 999 µs short of the next millisecond still reads as the one before.
    predictor.setFrameOffset(1999);
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1001);
    // The two parts' remainders add up to one more millisecond.
    TNextFrameTimestampPredictor between(orvan::testsupport::TSettableClockService::atMicroseconds(1000500));
    between.setFrameOffset(16667);
    EXPECT_EQ(between.predictNextFrameTimestamp(), 1017);
}

TEST(NextFrameTimestampPredictor, TheSessionClockHoldsUntilTheSessionIsRemoved)
{
    TNextFrameTimestampPredictor predictor(orvan::testsupport::TSettableClockService::atMicroseconds(1000000));
    predictor.setFrameOffset(16667);

    // A replay's time-lapse clock far behind the real one.
    predictor.setGameSessionClock(orvan::testsupport::TSettableClockService::atMicroseconds(5000));
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 21);

    predictor.setGameSessionClock(nullptr);
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1016);
}

} // namespace
