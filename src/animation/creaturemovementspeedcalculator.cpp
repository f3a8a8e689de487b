/*
 * Puts a creature's speed through a logarithmic curve and divides the ground's speed by the result
 * to get a step time in whole beats. Both step methods go through duration, which reads the
 * parameters and the beat at each call, so a change of either affects later calls only.
 */
#include "animation/creaturemovementspeedcalculator.h"

#include <cmath>

namespace orvan::creatures {

namespace {

// A double as a whole number only when it is finite and fits; else 0.
std::int64_t toInteger(double value)
{
    // Casting a double outside the 64-bit range is undefined, so the bounds lie just inside it.
    // The logarithm can give minus infinity (of 0) or NaN (of a negative).
    if (!std::isfinite(value) || value < -9.2e18 || value > 9.2e18)
        return 0;
    return static_cast<std::int64_t>(value);
}

} // namespace

TCreatureMovementSpeedCalculator::~TCreatureMovementSpeedCalculator() = default;

std::uint16_t TCreatureMovementSpeedCalculator::effectiveSpeed(std::uint16_t speed) const
{
    const double value = std::trunc(m_A * std::log(speed + m_B) + m_C + 0.5);
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(toInteger(value)) & 0xFFFFu);
}

void TCreatureMovementSpeedCalculator::setParameters(double a, double b, double c)
{
    m_A = a;
    m_B = b;
    m_C = c;
}

void TCreatureMovementSpeedCalculator::setBeat(std::uint16_t beat)
{
    m_Beat = beat;
}

std::int64_t TCreatureMovementSpeedCalculator::duration(std::uint16_t creatureSpeed, double groundSpeed) const
{
    const std::uint16_t speed = effectiveSpeed(creatureSpeed);
    if (speed == 0)
        return 0;
    const double beat = m_Beat == 0 ? 1.0 : static_cast<double>(m_Beat);
    // With ground 150, effective speed 220 and beat 50: 681.8 is cut to 681, which is 13.62 beats,
    // so 14 beats or 700.
    return toInteger(std::ceil(std::floor(groundSpeed * 1000.0 / speed) / beat) * beat);
}

std::int64_t TCreatureMovementSpeedCalculator::stepDuration(std::uint16_t creatureSpeed,
                                                            const worldmap::TWorldMapExtent& step,
                                                            std::uint16_t groundSpeed) const
{
    // Called only for the exception it throws; the direction itself is not used.
    static_cast<void>(step.toMoveDirection());
    return duration(creatureSpeed, groundSpeed);
}

std::int64_t TCreatureMovementSpeedCalculator::stepDurationWithDiagonal(std::uint16_t creatureSpeed,
                                                                        const worldmap::TWorldMapExtent& step,
                                                                        std::uint16_t groundSpeed) const
{
    const auto direction = static_cast<std::int32_t>(step.toMoveDirection());
    const bool diagonal = direction % 2 == 1;
    // The factor goes in before the rounding: the figures above give 2050 for a diagonal, not 3 ×
    // 700.
    return duration(creatureSpeed, diagonal ? groundSpeed * 3.0 : groundSpeed);
}

} // namespace orvan::creatures
