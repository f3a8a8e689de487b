// Runs a frame group's animation by time: the current phase and when it ends,
// stepping forward through the phases by the loop type. Walking outfits use
// the movement-driven subclass instead.
#pragma once

#include "appearances/appearancetypespritesinfo.h"

#include <cstdint>
#include <memory>

namespace shared {
class TRandomNumberGenerator;
}

namespace orvan::animation {

class TAnimator
{
public:
    // Without a random source the program-wide one draws the random start
    // phase and the phase durations. A start phase at or beyond the number of
    // phases is held at the last phase.
    TAnimator(const appearances::TFrameGroupAnimation& animation, std::int64_t startTime,
              std::shared_ptr<::shared::TRandomNumberGenerator> pRandom = nullptr);
    // Shares the animation instead of copying it: every instance of a type
    // runs from the one its frame-group layout holds.
    TAnimator(std::shared_ptr<const appearances::TFrameGroupAnimation> pAnimation, std::int64_t startTime,
              std::shared_ptr<::shared::TRandomNumberGenerator> pRandom = nullptr);
    TAnimator(const TAnimator&) = delete;
    TAnimator& operator=(const TAnimator&) = delete;
    virtual ~TAnimator();

    virtual std::int32_t phase() const { return m_Phase; }
    virtual void update(std::int64_t now);

    std::int64_t startTime() const { return m_StartTime; }
    std::int64_t nextChange() const { return m_NextChange; }
    std::uint32_t loopCounter() const { return m_LoopCounter; }
    const appearances::TFrameGroupAnimation& animation() const { return *m_pAnimation; }
    // The phase without a virtual call, for loops over many animators.
    std::int32_t currentPhase() const { return m_Phase; }

    // After the last phase the animation restarts at phase 0 whatever its
    // loop type (tutorial markers set it).
    bool m_IsEndlessLoop = false;
    // A counted loop has run out; the last phase stays.
    bool m_IsFinished = false;

protected:
    // For animators that choose their phase otherwise: no phases.
    TAnimator();
    std::int64_t phaseDuration(std::int32_t phase) const;

    std::int64_t m_StartTime = 0;
    std::int32_t m_Phase = 0;
    std::int64_t m_NextChange = 0;
    // Never empty.
    std::shared_ptr<const appearances::TFrameGroupAnimation> m_pAnimation;
    std::uint32_t m_LoopCounter = 0;
    std::int32_t m_Direction = 1;

private:
    void advancePhase();

    std::shared_ptr<::shared::TRandomNumberGenerator> m_pRandom;
};

} // namespace orvan::animation
