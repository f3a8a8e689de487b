// The sprite infos of every animation phase of one frame group at an
// instance's pattern position, and the animator that picks the current one.
// The outfit sequence builds its phases from a colour-masked base sprite and
// up to two add-on layers.
#pragma once

#include "animation/animationinfo.h"
#include "animation/outfitconfiguration.h"
#include "appearances/appearanceinstancespriteinfo.h"
#include "appearances/appearancetypespritesinfo.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace orvan::animation {
class TAnimator;
}

namespace orvan::appearances {

class TAppearanceInstanceSpriteSequence
{
public:
    // The shortest and longest whole walking cycle, in milliseconds.
    static constexpr std::int64_t minimumWalkingCycleTime = 280;
    static constexpr std::int64_t maximumWalkingCycleTime = 720;

    // The moving flag chooses the movement-driven animator.
    TAppearanceInstanceSpriteSequence(std::shared_ptr<const TAppearanceTypeSpritesInfo> pLayout, bool isMoving);
    // Shares the sprite infos and the animator: the copy advances together
    // with the original until one of them builds a new animator.
    TAppearanceInstanceSpriteSequence(const TAppearanceInstanceSpriteSequence&) = default;
    TAppearanceInstanceSpriteSequence& operator=(const TAppearanceInstanceSpriteSequence&) = delete;

    // Nothing for a layout that is not animated or has no phases.
    virtual void initialiseAnimator(std::int64_t startTime);
    virtual ~TAppearanceInstanceSpriteSequence();
    // Rebuilds the phases at a pattern position and restarts a time-driven
    // animation from the info's start time. The plain sequence ignores the
    // reverse add-on flags (east, west, north, south) and the apply flag.
    virtual void updateSpriteInfos(std::uint32_t x, std::uint32_t y, std::uint32_t z,
                                   const TAnimationInfo* pAnimationInfo, bool reverseAddonsEast, bool reverseAddonsWest,
                                   bool reverseAddonsNorth, bool reverseAddonsSouth, bool applyReversal);
    virtual std::vector<TAppearanceInstanceSpriteInfoPointer> spriteInfos() const { return m_SpriteInfos; }
    // The info of the animator's phase (the last info when the list has fewer
    // phases than the animation), the first without an animator, or an empty
    // pointer for an empty list.
    virtual const TAppearanceInstanceSpriteInfoPointer& currentSpriteInfo() const;
    virtual const TAppearanceInstanceSpriteInfoPointer& firstSpriteInfo() const;
    virtual std::shared_ptr<animation::TAnimator> animator() const { return m_pAnimator; }
    // True when the phase changed. Not virtual and inline: a frame calls it
    // for every animated instance, and before a time-driven animator's next
    // change it reads the sequence alone, not the animator.
    bool updateAnimation(std::int64_t time)
    {
        if (time < m_NextDue)
            return false;
        return m_pAnimator && advanceAnimator(time);
    }
    // Hands a step's duration and start to a movement-driven animator.
    virtual void setMovement(std::int64_t duration, std::int64_t start);

    const std::shared_ptr<const TAppearanceTypeSpritesInfo>& layout() const { return m_pLayout; }
    bool isMoving() const { return m_IsMoving; }

protected:
    bool advanceAnimator(std::int64_t time);
    static std::int64_t startTimeOf(const TAnimationInfo* pAnimationInfo);

    // Before this time the animator has nothing to do: the next change of a
    // time-driven animator as this sequence last advanced it. Never later
    // than the animator's own (its next change only grows), so no change is
    // missed; the lowest value when unknown. First, in the line a frame reads.
    std::int64_t m_NextDue = std::numeric_limits<std::int64_t>::min();
    std::shared_ptr<const TAppearanceTypeSpritesInfo> m_pLayout;
    std::shared_ptr<animation::TAnimator> m_pAnimator;
    std::vector<TAppearanceInstanceSpriteInfoPointer> m_SpriteInfos;
    bool m_IsMoving;
};

class TCustomizableOutfitAppearanceInstanceSpriteSequence : public TAppearanceInstanceSpriteSequence
{
public:
    using TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence;
    TCustomizableOutfitAppearanceInstanceSpriteSequence(const TCustomizableOutfitAppearanceInstanceSpriteSequence&) =
        default;

    void updateSpriteInfos(std::uint32_t x, std::uint32_t y, std::uint32_t z, const TAnimationInfo* pAnimationInfo,
                           bool reverseAddonsEast, bool reverseAddonsWest, bool reverseAddonsNorth,
                           bool reverseAddonsSouth, bool applyReversal) override;
    // Takes effect at the next updateSpriteInfos.
    virtual void setOutfit(const TOutfitConfiguration& configuration) { m_Configuration = configuration; }

    const TOutfitConfiguration& outfit() const { return m_Configuration; }

private:
    TOutfitConfiguration m_Configuration;
};

} // namespace orvan::appearances
