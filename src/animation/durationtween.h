// Progress from 0 to 1 between a start and an end time, and its variant that
// moves a sub-field position along a straight line (missiles).
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <cstdint>

namespace orvan::animation {

class TDurationTween
{
public:
    // Start = end = 0: finished, progress 0.
    TDurationTween();
    TDurationTween(std::int64_t start, std::int64_t end);
    virtual ~TDurationTween();

    // True exactly when this update made the tween finished.
    virtual bool update(std::int64_t time);
    virtual bool isFinished() const { return m_IsFinished; }
    virtual double progress() const { return m_Progress; }
    virtual std::int64_t startTime() const { return m_Start; }
    virtual std::int64_t endTime() const { return m_End; }

private:
    std::int64_t m_Start = 0;
    std::int64_t m_End = 0;
    // +infinity for a tween of no duration.
    double m_InverseDuration;
    double m_Progress = 0;
    bool m_IsFinished = true;
};

class TWorldMapLinearMovementTween : public TDurationTween
{
public:
    // Moves from the start position by (dx, dy) sub-field units.
    TWorldMapLinearMovementTween(std::int64_t start, std::int64_t end,
                                 const worldmap::TWorldMapSubfieldCoordinate& startPosition, std::int32_t dx,
                                 std::int32_t dy);

    bool update(std::int64_t time) override;
    virtual worldmap::TWorldMapSubfieldCoordinate currentPosition() const { return m_CurrentPosition; }

private:
    worldmap::TWorldMapSubfieldCoordinate m_StartPosition;
    worldmap::TWorldMapSubfieldCoordinate m_CurrentPosition;
    std::int32_t m_Dx;
    std::int32_t m_Dy;
};

} // namespace orvan::animation
