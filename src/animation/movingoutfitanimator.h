// Picks the walking phase of an outfit from the creature's movement: a whole
// walking cycle lasts in proportion to the step duration, held between the
// shortest and the longest cycle time, and a change of pace continues from
// the same point of the cycle.
#pragma once

#include "animation/animator.h"

#include <cstdint>

namespace orvan::animation {

class TMovingOutfitAnimator : public TAnimator
{
public:
    // A phase count of 0 counts as 1.
    TMovingOutfitAnimator(std::uint32_t phaseCount, bool pingPong, std::int64_t minimumCycleTime,
                          std::int64_t maximumCycleTime);

    void update(std::int64_t time) override;
    // Sets the cycle length L directly (0 counts as 1) and recomputes the
    // phase duration bounds.
    virtual void setCycleLength(std::uint32_t cycleLength);
    // A new duration restarts the clock at the start time, keeping the point
    // of the cycle; an equal duration changes nothing.
    virtual void setStepDuration(std::int64_t duration, std::int64_t start);
    // The step duration over L, held between the bounds; never 0.
    virtual std::int64_t phaseDuration() const;
    virtual void resetPhase() { m_Phase = 0; }
    virtual double phaseFraction(std::int64_t time) const;
    virtual double storedPhaseFraction() const { return m_PhaseFraction; }
    // Takes n (0 counts as 1), recomputes L as the constructor does and holds
    // the phase below n.
    virtual void setPhaseCount(std::uint32_t phaseCount);

    std::uint32_t cycleLength() const { return m_CycleLength; }
    std::uint32_t phaseCount() const { return m_PhaseCount; }
    std::int64_t stepDuration() const { return m_StepDuration; }
    std::int64_t minimumPhaseDuration() const { return m_MinimumPhaseDuration; }
    std::int64_t maximumPhaseDuration() const { return m_MaximumPhaseDuration; }

private:
    void recomputeBounds();
    // The phase duration for the current step duration and bounds; kept, as
    // every frame divides by it.
    void recomputePace();

    std::int64_t m_StepDuration = 0;
    std::int64_t m_ClockStart = 0;
    std::int64_t m_PhaseOffset = 0;
    std::uint32_t m_CycleLength = 1;
    std::uint32_t m_PhaseCount = 1;
    bool m_PingPong = false;
    std::int64_t m_MinimumCycleTime = 0;
    std::int64_t m_MaximumCycleTime = 0;
    std::int64_t m_MinimumPhaseDuration = 0;
    std::int64_t m_MaximumPhaseDuration = 0;
    double m_PhaseFraction = 0;
    std::int64_t m_Pace = 1;
};

} // namespace orvan::animation
