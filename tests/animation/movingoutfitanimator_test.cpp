// The movement-driven walking animator: cycle length, phase duration bounds,
// the ping-pong walk, changes of pace, and the clamps for degenerate counts.
#include "animation/movingoutfitanimator.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::animation {
namespace {

TEST(MovingOutfitAnimator, CycleLengthAndPhaseDurationBounds)
{
    struct TCase
    {
        std::uint32_t m_Phases;
        bool m_PingPong;
        std::int64_t m_StepDuration;
        std::uint32_t m_CycleLength;
        std::int64_t m_PhaseDuration;
    };
    const std::vector<TCase> cases{
        {4, true, 600, 6, 100},                                                  // 600 ÷ 6 lies between 46 and 120
        {4, true, 3000, 6, 120},                                                 // lowered to 720 ÷ 6
        {4, true, 60, 6, 46},                                                    // raised to 280 ÷ 6
        {4, false, 600, 4, 150}, {1, true, 600, 1, 600}, {0, true, 600, 1, 600}, // no phases counts as one
    };
    for (const TCase& c : cases) {
        TMovingOutfitAnimator animator(c.m_Phases, c.m_PingPong, 280, 720);
        animator.setStepDuration(c.m_StepDuration, 0);
        EXPECT_EQ(animator.cycleLength(), c.m_CycleLength) << c.m_Phases << " " << c.m_StepDuration;
        EXPECT_EQ(animator.phaseDuration(), c.m_PhaseDuration) << c.m_Phases << " " << c.m_StepDuration;
    }
}

TEST(MovingOutfitAnimator, PingPongWalkRunsUpAndDown)
{
    TMovingOutfitAnimator animator(4, true, 280, 720);
    animator.setStepDuration(600, 1000);
    std::vector<std::int32_t> phases;
    for (std::int64_t t = 1000; t < 1000 + 9 * 100; t += 100) {
        animator.update(t);
        phases.push_back(animator.phase());
    }
    EXPECT_EQ(phases, (std::vector<std::int32_t>{0, 1, 2, 3, 2, 1, 0, 1, 2}));
}

TEST(MovingOutfitAnimator, SamePaceKeepsTheClockAndNewPaceContinuesTheCycle)
{
    TMovingOutfitAnimator animator(4, false, 280, 720);
    animator.setStepDuration(600, 0); // 150 ms per phase
    animator.update(375);             // phase 2, half way through it
    ASSERT_EQ(animator.phase(), 2);
    EXPECT_DOUBLE_EQ(animator.storedPhaseFraction(), 0.5);

    animator.setStepDuration(600, 375); // the next step at the same pace
    animator.update(450);
    EXPECT_EQ(animator.phase(), 3);

    animator.update(375);
    animator.setStepDuration(400, 375); // 100 ms per phase from here on
    animator.update(375);
    EXPECT_EQ(animator.phase(), 2);
    animator.update(425);
    EXPECT_EQ(animator.phase(), 3);
    animator.update(525);
    EXPECT_EQ(animator.phase(), 0);
}

TEST(MovingOutfitAnimator, PhaseStaysValidWithOddCountsAndLengths)
{
    TMovingOutfitAnimator animator(3, false, 280, 720);
    // A cycle length set apart from n would run past the last phase.
    animator.setCycleLength(8);
    animator.setStepDuration(800, 0);
    for (std::int64_t t = 0; t < 2000; t += 37) {
        animator.update(t);
        ASSERT_GE(animator.phase(), 0);
        ASSERT_LT(animator.phase(), 3);
    }
    // A cycle longer than 720 steps gives phase durations of 0, held at 1.
    animator.setCycleLength(1000);
    EXPECT_EQ(animator.maximumPhaseDuration(), 0);
    EXPECT_EQ(animator.phaseDuration(), 1);
    animator.update(5000);
    EXPECT_LT(animator.phase(), 3);
    EXPECT_GE(animator.phaseFraction(5000), 0.0);
    animator.setCycleLength(0);
    EXPECT_EQ(animator.cycleLength(), 1u);
}

TEST(MovingOutfitAnimator, PhaseCountSetterRecomputesTheCycleLength)
{
    TMovingOutfitAnimator animator(8, true, 280, 720);
    animator.setStepDuration(1400, 0); // 51 ms per phase, the longest
    animator.update(200);
    ASSERT_GT(animator.phase(), 2);
    animator.setPhaseCount(3);
    EXPECT_EQ(animator.cycleLength(), 4u);
    EXPECT_EQ(animator.minimumPhaseDuration(), 70);
    EXPECT_EQ(animator.maximumPhaseDuration(), 180);
    EXPECT_LT(animator.phase(), 3);
    animator.resetPhase();
    EXPECT_EQ(animator.phase(), 0);
}

TEST(MovingOutfitAnimator, WithoutStepHoldsTheFirstPhaseAtTheShortestPace)
{
    TMovingOutfitAnimator animator(2, false, 280, 720);
    EXPECT_EQ(animator.phaseDuration(), 140);
    animator.update(0);
    EXPECT_EQ(animator.phase(), 0);
    animator.update(140);
    EXPECT_EQ(animator.phase(), 1);
}

} // namespace
} // namespace orvan::animation
