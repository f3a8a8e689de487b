// Graphical effects and missiles: instances with a position in sub-field
// units that run for a limited time. A delayed effect shows its wrapped effect
// only once its delay has passed; a tutorial marker loops until dismissed.
#pragma once

#include "appearances/appearanceinstancespriteinfo.h"
#include "instances/objectappearanceinstances.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

namespace orvan::animation {
class TWorldMapLinearMovementTween;
}

namespace orvan::appearances {

// The flight time of a missile per whole square root of its distance in
// fields: 150 ms until the client sets it from the configuration. Read and
// set from any thread.
std::chrono::milliseconds missileFlyDelay();
void setMissileFlyDelay(std::chrono::milliseconds delay);

// The fly delay × ⌊√distance⌋, the distance from the field differences,
// in 64-bit arithmetic (server coordinates overflow 32 bits when squared).
std::int64_t missileFlightDuration(std::int64_t fieldDx, std::int64_t fieldDy, std::chrono::milliseconds flyDelay);
// The pattern cell (x, y) of a flight angle in degrees (north is +90).
std::pair<std::uint32_t, std::uint32_t> missileDirectionCell(double angleDegrees);

class TEffectInstance : public TPatternObjectAppearanceInstance
{
public:
    using TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance;

    virtual worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const = 0;
    virtual bool isFinished() const = 0;
};

class TFieldEffectInstance : public TEffectInstance
{
public:
    // Position (32 x − elevation, 32 y − elevation, z).
    TFieldEffectInstance(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& field,
                         std::uint8_t elevation, const TAnimationInfo& animationInfo);

    worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const override { return m_SubfieldPosition; }
    // A not animated effect is finished at once; an animated one when its
    // loops have run out.
    bool isFinished() const override;

private:
    worldmap::TWorldMapSubfieldCoordinate m_SubfieldPosition;
};

class TTutorialFieldEffectInstance : public TFieldEffectInstance
{
public:
    // Loops endlessly until dismissed.
    TTutorialFieldEffectInstance(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& field,
                                 std::uint8_t elevation, const TAnimationInfo& animationInfo);

    bool isFinished() const override;
    bool isDismissed() const { return m_IsDismissed; }
    void setDismissed(bool dismissed) { m_IsDismissed = dismissed; }

private:
    bool m_IsDismissed = false;
};

class TMissileEffectInstance : public TEffectInstance
{
public:
    TMissileEffectInstance(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& start,
                           std::uint8_t startElevation, const worldmap::TWorldMapCoordinate& target,
                           std::uint8_t targetElevation, const TAnimationInfo& animationInfo);
    ~TMissileEffectInstance() override;

    // Advances the animation and the flight; always true.
    bool updateAnimation(std::int64_t time) override;
    worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const override;
    bool isFinished() const override;

    const std::shared_ptr<animation::TWorldMapLinearMovementTween>& flight() const { return m_pFlight; }

private:
    // The direction cell of the flight, from start to target.
    static TPattern missilePattern(const worldmap::TWorldMapCoordinate& start, std::uint8_t startElevation,
                                   const worldmap::TWorldMapCoordinate& target, std::uint8_t targetElevation);

    std::shared_ptr<animation::TWorldMapLinearMovementTween> m_pFlight;
};

class TDelayedEffectInstance : public TEffectInstance
{
public:
    // Throws std::invalid_argument for an empty effect.
    TDelayedEffectInstance(std::shared_ptr<TEffectInstance> pEffect, std::int64_t creationTime, std::int64_t delay);
    ~TDelayedEffectInstance() override;

    const TAppearanceType& appearanceType() const override;
    const TAppearanceInstanceSpriteInfoPointer& currentSpriteInfo() const override;
    // Once the delay has passed, the wrapped effect at the time less the
    // delay, so that it starts from its first phase.
    bool updateAnimation(std::int64_t time) override;
    void appendDrawInfos(const worldmap::TWorldMapCoordinate& field,
                         std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const override;
    worldmap::TWorldMapSubfieldCoordinate subfieldPosition() const override;
    bool isFinished() const override;

    // Strictly later than the creation time plus the delay.
    bool isActive() const;
    const std::shared_ptr<TEffectInstance>& wrappedEffect() const { return m_pEffect; }

private:
    std::shared_ptr<TEffectInstance> m_pEffect;
    TAppearanceType m_PlaceholderType;
    std::shared_ptr<TAppearanceInstance> m_pPlaceholderInstance;
    std::int64_t m_Delay;
    std::int64_t m_CreationTime;
    std::int64_t m_Now;
    TAppearanceInstanceSpriteInfoPointer m_pDummySpriteInfo;
};

} // namespace orvan::appearances
