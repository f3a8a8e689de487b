// The time tween and its linear sub-field variant.
#include "animation/durationtween.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::animation {
namespace {

// Besides the progress value, this pins what update returns: true just for the call that takes the
// tween from running to finished. Time 1200 gives true, and 1300 gives false although the tween is
// still finished.
TEST(DurationTween, ProgressAndFinishing)
{
    TDurationTween tween(1000, 1200);
    EXPECT_FALSE(tween.isFinished());
    EXPECT_FALSE(tween.update(1100));
    // (1100 - 1000) / (1200 - 1000) = 0.5.
    EXPECT_DOUBLE_EQ(tween.progress(), 0.5);
    EXPECT_TRUE(tween.update(1200));
    EXPECT_DOUBLE_EQ(tween.progress(), 1.0);
    EXPECT_FALSE(tween.update(1300));
    EXPECT_TRUE(tween.isFinished());
    // Time may run backwards. 900 lies before the start, so progress is held at 0.0 and the
    // finished state is taken back.
    EXPECT_FALSE(tween.update(900));
    EXPECT_DOUBLE_EQ(tween.progress(), 0.0);
    EXPECT_FALSE(tween.isFinished());
}

TEST(DurationTween, TweenOfNoDuration)
{
    struct TCase
    {
        std::int64_t m_Time;
        bool m_Finished;
        double m_Progress;
    };
    // With start equal to end there is no span to divide by, so progress is a plain step: 0.0 up
    // to and including 500, 1.0 after it. At 500 the tween is finished while its progress is still
    // 0.0.
    for (const TCase& c : std::vector<TCase>{{400, false, 0.0}, {500, true, 0.0}, {600, true, 1.0}}) {
        TDurationTween tween(500, 500);
        // Finished before any update; the update to 400 below then clears that state.
        EXPECT_TRUE(tween.isFinished());
        tween.update(c.m_Time);
        EXPECT_EQ(tween.isFinished(), c.m_Finished) << c.m_Time;
        EXPECT_DOUBLE_EQ(tween.progress(), c.m_Progress) << c.m_Time;
    }
    TDurationTween fresh;
    EXPECT_TRUE(fresh.isFinished());
    EXPECT_EQ(fresh.startTime(), 0);
    EXPECT_EQ(fresh.endTime(), 0);
}

TEST(WorldMapLinearMovementTween, PositionRoundsByAddingAHalfAndTruncating)
{
    struct TCase
    {
        std::int32_t m_Dx;
        std::int32_t m_Dy;
        std::int64_t m_Time;
        std::int32_t m_X;
        std::int32_t m_Y;
    };
    // Start (100, 200, 7), from 0 to 100 ms.
    const std::vector<TCase> cases{
        {96, 128, 50, 148, 264}, {96, 128, 100, 196, 328}, {-3, 0, 50, 99, 200}, // trunc(-1.5 + 0.5) = -1
        {-1, 1, 25, 100, 200},                                                   // trunc(0.25), trunc(0.75)
        {-5, 0, 50, 98, 200},                                                    // trunc(-2.0)
        {7, -7, 150, 107, 194},                                                  // trunc(-6.5): not to nearest
        {3, 5, 50, 102, 203},                                                    // trunc(2.0), trunc(3.0)
        {1, -1, 75, 101, 200},                                                   // trunc(1.25), trunc(-0.25)
    };
    // Progress stops at 1, so time 150 moves the full 7 and -7: x = 100 + trunc(7.5) = 107, y =
    // 200 + trunc(-6.5) = 194.
    for (const TCase& c : cases) {
        TWorldMapLinearMovementTween tween(0, 100, worldmap::TWorldMapSubfieldCoordinate(100, 200, 7), c.m_Dx, c.m_Dy);
        tween.update(c.m_Time);
        EXPECT_EQ(tween.currentPosition(), worldmap::TWorldMapSubfieldCoordinate(c.m_X, c.m_Y, 7))
            << c.m_Dx << "," << c.m_Dy << " at " << c.m_Time;
    }
}

TEST(WorldMapLinearMovementTween, FinishedFromConstructionWhenNotAfterItsStart)
{
    TWorldMapLinearMovementTween tween(300, 300, worldmap::TWorldMapSubfieldCoordinate(1, 2, 3), 10, 10);
    EXPECT_TRUE(tween.isFinished());
    EXPECT_EQ(tween.currentPosition(), worldmap::TWorldMapSubfieldCoordinate(1, 2, 3));
    // Already finished, so there is no change to report.
    EXPECT_FALSE(tween.update(300));
}

} // namespace
} // namespace orvan::animation
