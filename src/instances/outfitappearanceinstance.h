// A creature's look (its outfit or its mount): one sprite sequence for
// standing and one for walking, each facing its own direction, and a
// south-facing preview. The customizable outfit adds the four outfit colours
// and two add-ons; the object outfit is a creature that looks like an object.
#pragma once

#include "animation/outfitconfiguration.h"
#include "instances/appearanceinstance.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace orvan::appearances {

class IAppearanceInstanceSpriteInfo;
class TAppearanceInstanceSpriteSequence;

class TOutfitAppearanceInstance : public TAppearanceInstance
{
public:
    // Directions are ECreatureLookDirection values.
    TOutfitAppearanceInstance(const TAppearanceType& appearanceType, std::uint8_t direction,
                              const TAnimationInfo& animationInfo);

    bool updateAnimation(std::int64_t time) override;
    bool isCreatureAppearance() const override;

    // Rebuilds both sequences when forced or when a value changed.
    virtual void setLook(std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t patternZ, bool force);
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo>& idleSpriteInfo() const;
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo>& movingSpriteInfo() const;
    virtual const std::shared_ptr<IAppearanceInstanceSpriteInfo>& previewSpriteInfo() const;
    // True when either advanced sequence changed its phase.
    virtual bool updateOutfitAnimation(std::int64_t time, bool advanceIdle, bool advanceMoving);
    // The current step's duration and start, for a movement-driven walk.
    virtual void setMovement(std::int64_t duration, std::int64_t start);
    // The walking sequence, whose animator the instance benchmark drives.
    const std::shared_ptr<TAppearanceInstanceSpriteSequence>& movingSequence() const { return m_pMovingSequence; }
    virtual std::uint8_t idleDirection() const;
    virtual std::uint8_t movingDirection() const;
    virtual std::uint8_t patternZ() const;
    virtual void refreshPreviewSpriteInfo();

protected:
    struct TWithoutSequences
    {
        explicit TWithoutSequences() = default;
    };
    // Only the base construction: for looks without idle and moving groups.
    TOutfitAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo,
                              TWithoutSequences);
    using TSequences = std::pair<std::shared_ptr<TAppearanceInstanceSpriteSequence>,
                                 std::shared_ptr<TAppearanceInstanceSpriteSequence>>;
    // The idle and the moving sequence, their infos not built yet: the
    // subclass builds them once, at its look.
    TOutfitAppearanceInstance(const TAppearanceType& appearanceType, std::uint8_t direction,
                              const TAnimationInfo& animationInfo, TSequences sequences);

    // Sets the idle sequence as the base sequence too.
    void setSequences(std::shared_ptr<TAppearanceInstanceSpriteSequence> pIdle,
                      std::shared_ptr<TAppearanceInstanceSpriteSequence> pMoving);
    // Both sequences get their pattern (direction, 0, z) from time 0.
    void updateLookSpriteInfos();
    // The animation start of looks and previews.
    static const TAnimationInfo& lookAnimationInfo();

    std::uint8_t m_IdleDirection = 0;
    std::uint8_t m_MovingDirection = 0;
    std::uint8_t m_PatternZ = 0;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pIdleSequence;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pMovingSequence;
    std::shared_ptr<IAppearanceInstanceSpriteInfo> m_pPreviewSpriteInfo;
};

class TCustomizableOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TCustomizableOutfitAppearanceInstance(const TAppearanceType& appearanceType, std::uint8_t direction,
                                          const TOutfitConfiguration& configuration,
                                          const TAnimationInfo& animationInfo);

    // Refreshes the preview even when nothing changed.
    void setLook(std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t patternZ, bool force) override;
    void refreshPreviewSpriteInfo() override;
    virtual TOutfitConfiguration outfitConfiguration() const;

private:
    TOutfitConfiguration m_Configuration;
};

class TObjectOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TObjectOutfitAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo);

    // An object has one look: turning does nothing.
    void setLook(std::uint8_t idleDirection, std::uint8_t movingDirection, std::uint8_t patternZ, bool force) override;
    void refreshPreviewSpriteInfo() override;
};

} // namespace orvan::appearances
