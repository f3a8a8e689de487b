/*
 * Divides the elapsed time by a pace, the time one phase lasts, and wraps the quotient into the
 * cycle to pick the phase. The pace is cached, so each setter that changes the step duration, the
 * cycle length or the bounds runs recomputePace. A new step duration also restarts the clock and
 * turns the current phase into an offset to count on from.
 */
#include "animation/movingoutfitanimator.h"

#include <algorithm>
#include <cmath>

namespace orvan::animation {

TMovingOutfitAnimator::TMovingOutfitAnimator(std::uint32_t phaseCount, bool pingPong, std::int64_t minimumCycleTime,
                                             std::int64_t maximumCycleTime)
    : m_PingPong(pingPong)
    , m_MinimumCycleTime(minimumCycleTime)
    , m_MaximumCycleTime(maximumCycleTime)
{
    // Needs m_PingPong and both cycle times set, as it derives the cycle length and the bounds
    // from them.
    setPhaseCount(phaseCount);
}

void TMovingOutfitAnimator::setPhaseCount(std::uint32_t phaseCount)
{
    m_PhaseCount = std::max<std::uint32_t>(phaseCount, 1);
    // In 64 bits: 2n − 2 does not fit 32 bits for the largest n.
    const std::uint64_t length =
        (m_PingPong && m_PhaseCount > 1) ? 2 * static_cast<std::uint64_t>(m_PhaseCount) - 2 : m_PhaseCount;
    // A ping-pong cycle shows each end phase once: 4 phases run 0 1 2 3 2 1, a length of 6.
    m_CycleLength = static_cast<std::uint32_t>(std::min<std::uint64_t>(length, UINT32_MAX));
    recomputeBounds();
    if (m_Phase < 0 || static_cast<std::uint32_t>(m_Phase) >= m_PhaseCount)
        m_Phase = 0;
}

void TMovingOutfitAnimator::setCycleLength(std::uint32_t cycleLength)
{
    m_CycleLength = std::max<std::uint32_t>(cycleLength, 1);
    recomputeBounds();
}

void TMovingOutfitAnimator::recomputeBounds()
{
    m_MinimumPhaseDuration = m_MinimumCycleTime / m_CycleLength;
    m_MaximumPhaseDuration = m_MaximumCycleTime / m_CycleLength;
    recomputePace();
}

void TMovingOutfitAnimator::recomputePace()
{
    std::int64_t duration = m_StepDuration / m_CycleLength;
    duration = std::max(duration, m_MinimumPhaseDuration);
    // Applied last, so the maximum wins if the bounds conflict. A step of 600 over 8 phases gives
    // 75, which bounds of 100 and 200 raise to 100.
    duration = std::min(duration, m_MaximumPhaseDuration);
    // A cycle longer than the longest cycle time in milliseconds gives 0.
    m_Pace = std::max<std::int64_t>(duration, 1);
}

std::int64_t TMovingOutfitAnimator::phaseDuration() const
{
    return m_Pace;
}

void TMovingOutfitAnimator::setStepDuration(std::int64_t duration, std::int64_t start)
{
    if (duration == m_StepDuration)
        return;
    m_StepDuration = duration;
    m_ClockStart = start;
    recomputePace();
    const std::int64_t pace = m_Pace;
    // Expressed in the new pace: phase 2 with a stored fraction of 0.5 at pace 100 gives 250.
    m_PhaseOffset = static_cast<std::int64_t>(m_Phase) * pace + static_cast<std::int64_t>(pace * m_PhaseFraction);
}

void TMovingOutfitAnimator::update(std::int64_t time)
{
    // A time before the clock start counts as no time elapsed.
    const std::int64_t elapsed = std::max<std::int64_t>(time - m_ClockStart, 0);
    const std::int64_t step = (m_PhaseOffset + elapsed) / m_Pace;
    const std::int64_t count = m_PhaseCount;
    std::int64_t phase = 0;
    if (m_PingPong) {
        // Built from the phase count, so m_CycleLength affects only the pace here. A single phase
        // would give 0, and a remainder by 0 is undefined.
        const std::int64_t turn = std::max<std::int64_t>(2 * count - 2, 1);
        const std::int64_t r = step % turn;
        // Folds the way back: with 4 phases, remainders 4 and 5 give phases 2 and 1.
        phase = r <= count - 1 ? r : r - 2 * (r - count + 1);
    } else {
        // A cycle length set apart from n may run past the last phase.
        phase = (step % m_CycleLength) % count;
    }
    m_Phase = static_cast<std::int32_t>(std::clamp<std::int64_t>(phase, 0, count - 1));
    m_PhaseFraction = phaseFraction(time);
}

double TMovingOutfitAnimator::phaseFraction(std::int64_t time) const
{
    const std::int64_t pace = m_Pace;
    return static_cast<double>((m_PhaseOffset + time) % pace) / static_cast<double>(pace);
}

} // namespace orvan::animation
