/*
 * Steps an animation through its phases as the clock passes the end of each one. The constructor
 * picks the first phase and computes when it ends. update compares the clock with that time and,
 * when it is due, alternates between advancePhase, which picks the next phase by loop type, and
 * adding that phase's duration. An animation without phases stays at phase 0.
 */
#include "animation/animator.h"

#include "shared/randomnumbergenerator/randomnumbergenerator.h"

#include <algorithm>
#include <limits>

namespace orvan::animation {

namespace {

// One shared empty animation stands in for a missing one, so m_pAnimation can be dereferenced
// without a null check.
const std::shared_ptr<const appearances::TFrameGroupAnimation>& noAnimation()
{
    static const auto pNone = std::make_shared<const appearances::TFrameGroupAnimation>();
    return pNone;
}

} // namespace

TAnimator::TAnimator()
    : m_pAnimation(noAnimation())
{
}

TAnimator::TAnimator(const appearances::TFrameGroupAnimation& animation, std::int64_t startTime,
                     std::shared_ptr<::shared::TRandomNumberGenerator> pRandom)
    : TAnimator(std::make_shared<const appearances::TFrameGroupAnimation>(animation), startTime, std::move(pRandom))
{
}

TAnimator::TAnimator(std::shared_ptr<const appearances::TFrameGroupAnimation> pAnimation, std::int64_t startTime,
                     std::shared_ptr<::shared::TRandomNumberGenerator> pRandom)
    : m_pAnimation(pAnimation ? std::move(pAnimation) : noAnimation())
    , m_pRandom(pRandom ? std::move(pRandom) : ::shared::TRandomNumberGenerator::instance())
{
    const appearances::TFrameGroupAnimation& animation = *m_pAnimation;
    // A synchronised animation counts from clock time 0 and ignores its creation time, so
    // instances created at different moments share one origin.
    m_StartTime = animation.m_Synchronised ? 0 : startTime;
    const auto phaseCount = static_cast<std::int64_t>(animation.m_Phases.size());
    if (phaseCount == 0)
        return;
    const std::int64_t last = std::min<std::int64_t>(phaseCount - 1, std::numeric_limits<std::int32_t>::max());
    if (animation.m_RandomStartPhase)
        m_Phase = static_cast<std::int32_t>(m_pRandom->getRandomNumber(0LL, static_cast<long long>(last)));
    else
        m_Phase = static_cast<std::int32_t>(std::min<std::int64_t>(animation.m_DefaultStartPhase, last));
    m_NextChange = m_StartTime + phaseDuration(m_Phase);
}

TAnimator::~TAnimator() = default;

std::int64_t TAnimator::phaseDuration(std::int32_t phase) const
{
    return m_pAnimation->phaseDuration(static_cast<std::size_t>(phase), m_pRandom);
}

void TAnimator::update(std::int64_t now)
{
    // Nothing due yet: the common case of a frame.
    if (now < m_NextChange || m_IsFinished)
        return;
    const appearances::TFrameGroupAnimation& animation = *m_pAnimation;
    if (animation.m_Phases.empty())
        return;
    // The cycle length is a divisor below, so a total of 0 must leave here; such an animation
    // keeps its phase.
    const std::int64_t cycle = animation.m_TotalMaximumDuration;
    if (cycle <= 0)
        return;
    // With a cycle of 1000, a change due at 500 and a clock of 3700, the delay is 3200: the due
    // time jumps by 3000 to 3500 with the phase untouched, and the loop below handles the rest.
    const std::int64_t late = now - m_NextChange;
    // Whole cycles missed are skipped in one step, uncounted.
    if (late > cycle)
        m_NextChange += (late / cycle) * cycle;
    while (now >= m_NextChange) {
        // Advancing comes first because the time added next is the duration of the phase just
        // entered.
        advancePhase();
        // A phase of no time still moves the clock, so the loop ends.
        m_NextChange += std::max<std::int64_t>(phaseDuration(m_Phase), 1);
        if (m_IsFinished)
            break;
    }
}

// Needs at least one phase, since the last index is the size minus 1; update checks this before
// calling.
void TAnimator::advancePhase()
{
    const appearances::TFrameGroupAnimation& animation = *m_pAnimation;
    const auto last = static_cast<std::int32_t>(animation.m_Phases.size() - 1);
    const std::int32_t loopType = animation.m_LoopType;
    // Tested before the other loop types, so the endless flag overrides a counted or ping-pong
    // loop.
    if (m_Phase >= last && (loopType == appearances::TFrameGroupAnimation::LoopInfinite || m_IsEndlessLoop)) {
        m_Phase = 0;
    } else if (m_Phase >= last && loopType == appearances::TFrameGroupAnimation::LoopPingPong) {
        // One phase has nowhere to turn to.
        if (last == 0)
            return;
        // Three phases run 0, 1, 2, 1, 0, 1: the end phases are shown once per turn, not twice.
        m_Direction = -m_Direction;
        m_Phase += m_Direction;
    } else if (m_Phase == 0 && m_Direction < 0 && loopType == appearances::TFrameGroupAnimation::LoopPingPong) {
        m_Direction = 1;
        m_Phase += 1;
    } else if (m_Phase >= last && loopType == appearances::TFrameGroupAnimation::LoopCounted) {
        // A pass is counted when its last phase ends. A count of 2 plays the phases twice and then
        // stops on the last one; a count of 0 still plays them once.
        ++m_LoopCounter;
        if (m_LoopCounter < animation.m_LoopCount)
            m_Phase = 0;
        else
            m_IsFinished = true;
    } else {
        // The ordinary step between the ends. The clamp also holds the last phase for a loop type
        // not handled above, without marking the animation finished.
        m_Phase = std::clamp(m_Phase + m_Direction, 0, last);
    }
}

} // namespace orvan::animation
