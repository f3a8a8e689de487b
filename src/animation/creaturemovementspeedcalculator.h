// The duration of a creature's step from its speed and the ground's speed, by
// the server's formula and step beat (set at login). Takes the creature's
// speed, not the creature, since the creatures sit above this area.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <cstdint>

namespace orvan::creatures {

class TCreatureMovementSpeedCalculator
{
public:
    virtual ~TCreatureMovementSpeedCalculator();

    // trunc(A × ln(speed + B) + C + 0.5), kept in 16 bits; 0 where the formula
    // has no finite value in range (as before the parameters are set).
    virtual std::uint16_t effectiveSpeed(std::uint16_t speed) const;
    virtual void setParameters(double a, double b, double c);
    // A beat of 0 counts as 1.
    virtual void setBeat(std::uint16_t beat);
    virtual double parameterA() const { return m_A; }
    virtual double parameterB() const { return m_B; }
    virtual double parameterC() const { return m_C; }
    virtual std::uint16_t beat() const { return m_Beat; }
    // As stepDuration, with three times the ground speed for diagonal steps.
    virtual std::int64_t stepDurationWithDiagonal(std::uint16_t creatureSpeed, const worldmap::TWorldMapExtent& step,
                                                  std::uint16_t groundSpeed) const;
    // ceil(floor(ground × 1000 ÷ effective speed) ÷ beat) × beat: a multiple
    // of the beat. An effective speed of 0 gives 0, so the step shows at
    // once. Throws std::invalid_argument for an offset that is no single step.
    virtual std::int64_t stepDuration(std::uint16_t creatureSpeed, const worldmap::TWorldMapExtent& step,
                                      std::uint16_t groundSpeed) const;

private:
    std::int64_t duration(std::uint16_t creatureSpeed, double groundSpeed) const;

    double m_A = 0;
    double m_B = 0;
    double m_C = 0;
    std::uint16_t m_Beat = 1;
};

} // namespace orvan::creatures
