/*
 * Places effects and missiles on the map in sub-field units and decides when each is over. A field
 * effect keeps one fixed position and ends with its animator, while a missile takes its sprite
 * cell from the flight angle and its position and end from a linear tween. A delayed effect
 * forwards to a wrapped one and shows a placeholder until its clock, which only updateAnimation
 * moves, has passed the delay. The fly delay is shared by the whole process and read once per
 * missile, at construction.
 */
#include "instances/effectinstances.h"

#include "animation/animator.h"
#include "animation/durationtween.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace orvan::appearances {

namespace {

std::atomic<std::int64_t> g_MissileFlyDelayMilliseconds{150};

// Holds a 64-bit result at the nearest 32-bit limit: field 100000000 gives 3200000000 sub-fields,
// which becomes 2147483647 instead of wrapping to a negative position.
std::int32_t saturated(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// x × 32 − elevation of a field component, in sub-field units.
std::int64_t subfieldOf(std::int32_t component, std::uint8_t elevation)
{
    // Widened before the multiplication, so the product is formed in 64 bits. Field 100 at
    // elevation 8 gives 100 × 32 − 8 = 3192.
    return static_cast<std::int64_t>(component) * worldmap::subfieldsPerField - elevation;
}

const TEffectInstance& checkedEffect(const std::shared_ptr<TEffectInstance>& pEffect)
{
    if (!pEffect)
        throw std::invalid_argument("a delayed effect needs an effect");
    return *pEffect;
}

// The field of the wrapped effect's position, divisions truncating toward
// zero.
worldmap::TWorldMapCoordinate fieldOf(const TEffectInstance& effect)
{
    const worldmap::TWorldMapSubfieldCoordinate position = effect.subfieldPosition();
    return worldmap::TWorldMapCoordinate(position.getX() / worldmap::subfieldsPerField,
                                         position.getY() / worldmap::subfieldsPerField, position.getZ());
}

// A type without sprites: it draws nothing.
TAppearanceType emptyType()
{
    TAppearanceType type;
    type.addFrameGroup(EFrameGroup::Initial, TAppearanceTypeSpritesInfo());
    return type.finalize();
}

bool animationHasEnded(const TAppearanceInstanceSpriteSequence* pSequence)
{
    // Nothing to play counts as ended: without a sequence or an animator no later update could set
    // the finished flag.
    if (!pSequence)
        return true;
    const auto pAnimator = pSequence->animator();
    return !pAnimator || pAnimator->m_IsFinished;
}

} // namespace

std::chrono::milliseconds missileFlyDelay()
{
    return std::chrono::milliseconds(g_MissileFlyDelayMilliseconds.load(std::memory_order_relaxed));
}

void setMissileFlyDelay(std::chrono::milliseconds delay)
{
    g_MissileFlyDelayMilliseconds.store(delay.count(), std::memory_order_relaxed);
}

// Fields 3 and 4 apart give distance 5, whose root 2.23 is floored to 2, so a delay of 150 ms
// makes a flight of 300 ms. Distance 0 gives 0.
std::int64_t missileFlightDuration(std::int64_t fieldDx, std::int64_t fieldDy, std::chrono::milliseconds flyDelay)
{
    // Squares in double: exact for every distance a map can hold, and no
    // 64-bit overflow for any pair of 32-bit coordinates.
    const double dx = static_cast<double>(fieldDx);
    const double dy = static_cast<double>(fieldDy);
    const double distance = std::sqrt(dx * dx + dy * dy);
    const auto steps = static_cast<std::int64_t>(std::floor(std::sqrt(distance)));
    return flyDelay.count() * steps;
}

// Maps eight sectors of 45 degrees onto the rim of a 3 × 3 grid; the middle cell (1, 1) is never
// returned. Neighbouring ranges share their limits, so the order of the tests decides: 112.5 goes
// to (0, 0), not to (1, 0).
std::pair<std::uint32_t, std::uint32_t> missileDirectionCell(double a)
{
    if (a >= 112.5 && a <= 157.5)
        return {0, 0};
    if (a >= 67.5 && a <= 112.5)
        return {1, 0};
    if (a >= 22.5 && a <= 67.5)
        return {2, 0};
    // West lies where atan2 jumps from 180 to -180, so its sector has two halves. Due west,
    // missilePattern negates a dy of 0 to -0.0 and the angle is -180.
    if ((a >= 157.5 && a <= 180.0) || (a >= -180.0 && a <= -157.5))
        return {0, 1};
    if (a >= -22.5 && a <= 22.5)
        return {2, 1};
    if (a >= -157.5 && a <= -112.5)
        return {0, 2};
    if (a >= -112.5 && a <= -67.5)
        return {1, 2};
    return {2, 2};
}

// The base takes the bare field, which picks the pattern, while the elevation moves only the
// stored position, equally far north and west.
TFieldEffectInstance::TFieldEffectInstance(const TAppearanceType& appearanceType,
                                           const worldmap::TWorldMapCoordinate& field, std::uint8_t elevation,
                                           const TAnimationInfo& animationInfo)
    : TEffectInstance(appearanceType, field, animationInfo)
    , m_SubfieldPosition(saturated(subfieldOf(field.getX(), elevation)), saturated(subfieldOf(field.getY(), elevation)),
                         field.getZ())
{
}

bool TFieldEffectInstance::isFinished() const
{
    return animationHasEnded(m_pSpriteSequence.get());
}

TTutorialFieldEffectInstance::TTutorialFieldEffectInstance(const TAppearanceType& appearanceType,
                                                           const worldmap::TWorldMapCoordinate& field,
                                                           std::uint8_t elevation, const TAnimationInfo& animationInfo)
    : TFieldEffectInstance(appearanceType, field, elevation, animationInfo)
{
    // An animator that ran out would make the inherited isFinished true without a dismissal. A
    // type without an animator has nothing to loop and is finished from the start.
    if (m_pSpriteSequence) {
        if (const auto pAnimator = m_pSpriteSequence->animator())
            pAnimator->m_IsEndlessLoop = true;
    }
}

bool TTutorialFieldEffectInstance::isFinished() const
{
    return m_IsDismissed || TFieldEffectInstance::isFinished();
}

// The base needs the pattern before this body runs, so the static missilePattern works out the
// sub-field differences itself and the body forms them again for the path.
TMissileEffectInstance::TMissileEffectInstance(const TAppearanceType& appearanceType,
                                               const worldmap::TWorldMapCoordinate& start, std::uint8_t startElevation,
                                               const worldmap::TWorldMapCoordinate& target,
                                               std::uint8_t targetElevation, const TAnimationInfo& animationInfo)
    : TEffectInstance(appearanceType, animationInfo, missilePattern(start, startElevation, target, targetElevation))
{
    const std::int64_t startX = subfieldOf(start.getX(), startElevation);
    const std::int64_t startY = subfieldOf(start.getY(), startElevation);
    const std::int64_t dx = subfieldOf(target.getX(), targetElevation) - startX;
    const std::int64_t dy = subfieldOf(target.getY(), targetElevation) - startY;
    // Timed by whole fields, so elevations shift the path but not the duration. From x 100 to 104
    // at equal elevation the path is 128 sub-fields and, at 150 ms per step, takes 300 ms.
    const std::int64_t flightTime =
        missileFlightDuration(static_cast<std::int64_t>(target.getX()) - start.getX(),
                              static_cast<std::int64_t>(target.getY()) - start.getY(), missileFlyDelay());
    m_pFlight = std::make_shared<animation::TWorldMapLinearMovementTween>(
        animationInfo.m_StartTime, animationInfo.m_StartTime + flightTime,
        worldmap::TWorldMapSubfieldCoordinate(saturated(startX), saturated(startY), start.getZ()), saturated(dx),
        saturated(dy));
}

TAppearanceInstance::TPattern TMissileEffectInstance::missilePattern(const worldmap::TWorldMapCoordinate& start,
                                                                     std::uint8_t startElevation,
                                                                     const worldmap::TWorldMapCoordinate& target,
                                                                     std::uint8_t targetElevation)
{
    // One field north at equal elevation gives dx 0 and dy -32, so atan2(32, 0) is 90 degrees and
    // the cell is (1, 0).
    const std::int64_t dx = subfieldOf(target.getX(), targetElevation) - subfieldOf(start.getX(), startElevation);
    const std::int64_t dy = subfieldOf(target.getY(), targetElevation) - subfieldOf(start.getY(), startElevation);
    // y grows southwards, so north is +90 degrees; a missile to its own
    // field gets angle 0, east.
    const double angle = std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / 3.14159265358979323846;
    const auto [cellX, cellY] = missileDirectionCell(angle);
    return TPattern{cellX, cellY, 0};
}

TMissileEffectInstance::~TMissileEffectInstance() = default;

bool TMissileEffectInstance::updateAnimation(std::int64_t time)
{
    TEffectInstance::updateAnimation(time);
    m_pFlight->update(time);
    // The base's answer is dropped, because the missile can have moved even when its sprite phase
    // stayed the same.
    return true;
}

worldmap::TWorldMapSubfieldCoordinate TMissileEffectInstance::subfieldPosition() const
{
    return m_pFlight->currentPosition();
}

bool TMissileEffectInstance::isFinished() const
{
    return m_pFlight->isFinished();
}

// The base is initialised first and reads pEffect, so the move into m_pEffect must come after it,
// in the member list. The placeholder instance is built from m_PlaceholderType, which has to stay
// declared ahead of it.
TDelayedEffectInstance::TDelayedEffectInstance(std::shared_ptr<TEffectInstance> pEffect, std::int64_t creationTime,
                                               std::int64_t delay)
    : TEffectInstance(checkedEffect(pEffect).appearanceType(), fieldOf(checkedEffect(pEffect)),
                      checkedEffect(pEffect).animationInfo())
    , m_pEffect(std::move(pEffect))
    , m_PlaceholderType(emptyType())
    , m_pPlaceholderInstance(std::make_shared<TAppearanceInstance>(m_PlaceholderType, TAnimationInfo{0}))
    , m_Delay(delay)
    , m_CreationTime(creationTime)
    , m_Now(creationTime)
    , m_pDummySpriteInfo(std::make_shared<TDummyAppearanceInstanceSpriteInfo>())
{
}

TDelayedEffectInstance::~TDelayedEffectInstance() = default;

// With creation 1000 and delay 200, an update at 1200 leaves it inactive and one at 1201 activates
// it. A delay of 0 still needs an update later than the creation time.
bool TDelayedEffectInstance::isActive() const
{
    // Compared without forming creation + delay, which may not fit.
    return m_Now - m_CreationTime > m_Delay;
}

const TAppearanceType& TDelayedEffectInstance::appearanceType() const
{
    return isActive() ? m_pEffect->appearanceType() : m_pPlaceholderInstance->appearanceType();
}

const TAppearanceInstanceSpriteInfoPointer& TDelayedEffectInstance::currentSpriteInfo() const
{
    return isActive() ? m_pEffect->currentSpriteInfo() : m_pDummySpriteInfo;
}

bool TDelayedEffectInstance::updateAnimation(std::int64_t time)
{
    // Stored first, since isActive compares against m_Now. With a delay of 200, an update at 1250
    // reaches the wrapped effect as 1050.
    m_Now = time;
    if (!isActive())
        return false;
    return m_pEffect->updateAnimation(time - m_Delay);
}

void TDelayedEffectInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& field,
                                             std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    if (isActive())
        m_pEffect->appendDrawInfos(field, drawInfos);
}

worldmap::TWorldMapSubfieldCoordinate TDelayedEffectInstance::subfieldPosition() const
{
    return m_pEffect->subfieldPosition();
}

bool TDelayedEffectInstance::isFinished() const
{
    return m_pEffect->isFinished();
}

} // namespace orvan::appearances
