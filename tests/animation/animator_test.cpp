// The time-driven animator: loop types, catch-up, synchronisation and the
// clamps for data that would otherwise leave the phase list.
#include "animation/animator.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::animation {
namespace {

using appearances::TFrameGroupAnimation;

// Answers every draw with the upper bound and records the bounds.
class TUpperBoundRandom : public ::shared::TRandomNumberGenerator
{
public:
    TUpperBoundRandom()
        : TRandomNumberGenerator(1)
    {
    }
    // Returning the maximum makes a drawn value predictable: a draw from 100 to 300 gives 300.
    // Declaring this overload hides the base's functions of the same name, so the using
    // declaration below makes them visible again.
    long long getRandomNumber(long long minimum, long long maximum) override
    {
        m_Bounds.emplace_back(minimum, maximum);
        return maximum;
    }
    using TRandomNumberGenerator::getRandomNumber;

    // Kept in call order, so front() holds the bounds of the first draw made from this source.
    std::vector<std::pair<long long, long long>> m_Bounds;
};

TFrameGroupAnimation fixedAnimation(int phases, std::int32_t loopType, std::uint32_t loopCount = 0,
                                    std::int64_t duration = 100)
{
    TFrameGroupAnimation animation;
    for (int i = 0; i < phases; ++i)
        animation.addPhase(duration);
    animation.m_LoopType = loopType;
    animation.m_LoopCount = loopCount;
    return animation;
}

// The phase after each of `steps` updates, one phase duration apart.
std::vector<std::int32_t> phasesOver(TAnimator& animator, int steps, std::int64_t start = 0,
                                     std::int64_t duration = 100)
{
    // The phase before any update comes first, so the result has steps + 1 entries. The table test
    // therefore passes the size of its expected list less one.
    std::vector<std::int32_t> phases{animator.phase()};
    // Starting at 1 puts each update exactly on a due time, with the defaults 100, 200, 300 and so
    // on. A change due at t has to happen in the update at t, not in the one after it.
    for (int i = 1; i <= steps; ++i) {
        animator.update(start + i * duration);
        phases.push_back(animator.phase());
    }
    return phases;
}

struct TLoopCase
{
    const char* m_Name;
    int m_Phases;
    std::int32_t m_LoopType;
    std::uint32_t m_LoopCount;
    bool m_EndlessLoop;
    std::vector<std::int32_t> m_Expected;
    bool m_FinishedAtEnd;
};

TEST(Animator, LoopTypesStepThroughThePhases)
{
    // Except for the single phase, the lists run past the end of a pass, where the loop types
    // part. With a count of 2 the update at 300 wraps into the second pass, and the one at 600
    // ends it: the phase stays 2 and the animator is finished.
    const std::vector<TLoopCase> cases{
        {"infinite", 3, TFrameGroupAnimation::LoopInfinite, 0, false, {0, 1, 2, 0, 1, 2, 0}, false},
        {"ping-pong runs up and back down",
         4,
         TFrameGroupAnimation::LoopPingPong,
         0,
         false,
         {0, 1, 2, 3, 2, 1, 0, 1, 2},
         false},
        {"one-phase ping-pong stays at 0", 1, TFrameGroupAnimation::LoopPingPong, 0, false, {0, 0, 0, 0}, false},
        {"two-phase ping-pong", 2, TFrameGroupAnimation::LoopPingPong, 0, false, {0, 1, 0, 1, 0}, false},
        {"counted twice stops at the last phase",
         3,
         TFrameGroupAnimation::LoopCounted,
         2,
         false,
         {0, 1, 2, 0, 1, 2, 2, 2, 2},
         true},
        {"counted, endless loop restarts", 3, TFrameGroupAnimation::LoopCounted, 1, true, {0, 1, 2, 0, 1, 2, 0}, false},
        {"ping-pong, endless loop restarts",
         3,
         TFrameGroupAnimation::LoopPingPong,
         0,
         true,
         {0, 1, 2, 0, 1, 2, 0},
         false},
    };
    for (const TLoopCase& c : cases) {
        TAnimator animator(fixedAnimation(c.m_Phases, c.m_LoopType, c.m_LoopCount), 0);
        // Set before the first update because it decides what happens at the end of a pass. Three
        // ping-pong phases go from 2 straight to 0 with it, instead of back to 1, and a used-up
        // count restarts instead of finishing.
        animator.m_IsEndlessLoop = c.m_EndlessLoop;
        EXPECT_EQ(phasesOver(animator, static_cast<int>(c.m_Expected.size()) - 1), c.m_Expected) << c.m_Name;
        EXPECT_EQ(animator.m_IsFinished, c.m_FinishedAtEnd) << c.m_Name;
    }
}

TEST(Animator, FinishedCountedLoopIgnoresUpdates)
{
    TAnimator animator(fixedAnimation(3, TFrameGroupAnimation::LoopCounted, 1), 0);
    // With a count of 1 the updates at 100 and 200 lead to phase 2 and the one at 300 finishes the
    // animation. The returned phases are not needed here.
    phasesOver(animator, 3);
    ASSERT_TRUE(animator.m_IsFinished);
    const std::int64_t nextChange = animator.nextChange();
    animator.update(100000);
    EXPECT_EQ(animator.phase(), 2);
    EXPECT_EQ(animator.nextChange(), nextChange);
}

TEST(Animator, LateUpdateSkipsWholeCyclesUncounted)
{
    // Cycle 300 ms; the first change is due at 100.
    TAnimator animator(fixedAnimation(3, TFrameGroupAnimation::LoopCounted, 2), 0);
    animator.update(1050);
    // 950 late: three whole cycles skipped, then one phase change at 1000.
    EXPECT_EQ(animator.phase(), 1);
    EXPECT_EQ(animator.nextChange(), 1100);
    // Three counted cycles would have used up the loop count of 2, so a counter of 0 and an
    // unfinished animator show that skipping leaves the count alone.
    EXPECT_EQ(animator.loopCounter(), 0u);
    EXPECT_FALSE(animator.m_IsFinished);

    // Exactly one cycle late is not more than one: nothing is skipped, the
    // cycle is walked phase by phase and its pass is counted.
    TAnimator oneCycleLate(fixedAnimation(3, TFrameGroupAnimation::LoopCounted, 2), 0);
    // The changes due at 100, 200, 300 and 400 lead to phases 1, 2, 0 and 1. The wrap at 300 is
    // the one counted pass.
    oneCycleLate.update(400);
    EXPECT_EQ(oneCycleLate.phase(), 1);
    EXPECT_EQ(oneCycleLate.nextChange(), 500);
    EXPECT_EQ(oneCycleLate.loopCounter(), 1u);
}

TEST(Animator, SynchronisedAnimationsRunFromTimeZero)
{
    TFrameGroupAnimation animation = fixedAnimation(4, TFrameGroupAnimation::LoopInfinite, 0, 150);
    animation.m_Synchronised = true;
    TAnimator early(animation, 0);
    // Created in the middle of a cycle, yet its start time is 0 and not 1234, which is what keeps
    // it level with the first animator.
    TAnimator late(animation, 1234);
    EXPECT_EQ(late.startTime(), 0);
    // Sampling begins after 1234, when both animators exist. Steps of 70 ms are shorter than a
    // phase of 150 ms, so phases are compared both between and after changes.
    for (std::int64_t t = 1300; t < 3000; t += 70) {
        early.update(t);
        late.update(t);
        ASSERT_EQ(early.phase(), late.phase()) << t;
    }
}

TEST(Animator, StartPhaseStaysBelowThePhaseCount)
{
    TFrameGroupAnimation animation = fixedAnimation(3, TFrameGroupAnimation::LoopInfinite);
    animation.m_DefaultStartPhase = 7;
    // Three phases have the indices 0 to 2, so a start phase of 7 is held at 2.
    TAnimator held(animation, 0);
    EXPECT_EQ(held.phase(), 2);

    animation.m_RandomStartPhase = true;
    auto pRandom = std::make_shared<TUpperBoundRandom>();
    TAnimator drawn(animation, 500, pRandom);
    EXPECT_EQ(drawn.phase(), 2);
    // Phase 2 alone would not tell a draw from the clamped default, as both give 2. The recorded
    // bounds 0 and 2 prove that the random source was asked, with an inclusive upper bound below
    // the phase count.
    ASSERT_FALSE(pRandom->m_Bounds.empty());
    EXPECT_EQ(pRandom->m_Bounds.front(), (std::pair<long long, long long>(0, 2)));
    EXPECT_EQ(drawn.nextChange(), 600);
}

TEST(Animator, VariablePhaseDurationsComeFromTheRandomSource)
{
    TFrameGroupAnimation animation;
    // The phases are assigned directly, so the totals below are set by hand to match: 100 + 50 and
    // 300 + 50.
    animation.m_Phases = {{100, 300}, {50, 50}};
    animation.m_FixedPhaseDurations = false;
    animation.m_TotalMinimumDuration = 150;
    animation.m_TotalMaximumDuration = 350;
    auto pRandom = std::make_shared<TUpperBoundRandom>();
    TAnimator animator(animation, 1000, pRandom);
    // The first phase draws its maximum of 300, so the change is due at 1000 + 300. The second can
    // last 50 only, which gives 1350.
    EXPECT_EQ(animator.nextChange(), 1300);
    animator.update(1300);
    EXPECT_EQ(animator.phase(), 1);
    EXPECT_EQ(animator.nextChange(), 1350);
}

TEST(Animator, PhasesOfNoTimeDoNotStallTheUpdate)
{
    TFrameGroupAnimation animation;
    animation.m_Phases = {{0, 0}, {0, 0}, {10, 10}};
    animation.m_TotalMaximumDuration = 10;
    TAnimator animator(animation, 0);
    // Just one phase in three takes time. The test leaves open which phase is reached, but it must
    // be a valid index and the next change must lie after the update time.
    animator.update(1000000);
    EXPECT_GE(animator.phase(), 0);
    EXPECT_LE(animator.phase(), 2);
    EXPECT_GT(animator.nextChange(), 1000000);
}

TEST(Animator, AnimationWithoutDurationsNeverMoves)
{
    TFrameGroupAnimation animation;
    animation.m_Phases = {{0, 0}, {0, 0}};
    TAnimator animator(animation, 0);
    // With a cycle of no length there is nothing to divide the elapsed time by, so the animator
    // has to stay on its start phase.
    animator.update(5000);
    EXPECT_EQ(animator.phase(), 0);
}

} // namespace
} // namespace orvan::animation
