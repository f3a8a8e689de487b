// Turns one step of a creature into the offset at which it is drawn: which
// field it is drawn from and where within the step it is, by the time that
// has passed. A step that starts before the previous one is drawn to its end
// makes up for the rest of the old one.
#pragma once

#include "animation/durationtween.h"
#include "coordinates/worldmapcoordinate.h"

#include <cstdint>
#include <memory>

namespace orvan::creatures {

// 0 to 7 the directions from north clockwise, 8 the same field, 9 to 12
// jumps mainly north, east, south and west.
enum EStepCode : std::int32_t {
    StepNorth = 0,
    StepNorthEast = 1,
    StepEast = 2,
    StepSouthEast = 3,
    StepSouth = 4,
    StepSouthWest = 5,
    StepWest = 6,
    StepNorthWest = 7,
    StepSameField = 8,
    StepJumpNorth = 9,
    StepJumpEast = 10,
    StepJumpSouth = 11,
    StepJumpWest = 12,
};

std::int32_t stepDirectionBetween(const worldmap::TWorldMapCoordinate& from, const worldmap::TWorldMapCoordinate& to);
// (0, 0, 0) for codes 8 to 12 and for any value that is no step code.
worldmap::TWorldMapExtent stepOffsetOfCode(std::int32_t stepCode);

// The values a step starts with.
struct TCreatureStep
{
    std::int64_t m_StartTime = 0;
    std::int64_t m_EndTime = 0;
    worldmap::TWorldMapCoordinate m_Origin;
    std::int32_t m_StepCode = StepSameField;
    std::int32_t m_OriginElevation = 0;
    std::int32_t m_DestinationElevation = 0;
    // 0 unconfirmed (the creature is logically still on the origin), 1
    // confirmed (already on the destination).
    std::int32_t m_Mode = 1;
};

class TCreatureMovementTween
{
public:
    enum EMode : std::int32_t {
        Unconfirmed = 0,
        Confirmed = 1,
    };

    TCreatureMovementTween();

    // Ends the drawing at once where the step is now.
    virtual void stopAtCurrentPoint();
    virtual ~TCreatureMovementTween();
    virtual bool update(std::int64_t time);
    virtual worldmap::TWorldMapExtent fieldDisplacement() const;
    virtual worldmap::TWorldMapSubfieldExtent subfieldOffset() const;
    // The destination's elevation past the middle of the step, the origin's
    // before it.
    virtual std::int32_t currentElevation() const;
    virtual void setMode(std::int32_t mode) { m_Mode = mode; }
    virtual std::int32_t mode() const { return m_Mode; }
    virtual void start(const TCreatureStep& step);
    virtual std::int64_t startTime() const { return m_pDurationTween->startTime(); }
    virtual std::int64_t endTime() const { return m_pDurationTween->endTime(); }
    virtual bool hasFinishedConfirmedStep() const { return isFinished() && m_Mode == Confirmed; }
    virtual bool isFinished() const { return m_pDurationTween->isFinished(); }
    virtual bool isPastHalf() const;
    virtual worldmap::TWorldMapCoordinate origin() const { return m_Origin; }
    virtual worldmap::TWorldMapCoordinate destination() const { return m_Origin + m_StepOffset; }
    virtual worldmap::TWorldMapSubfieldExtent offsetFromDestination() const;
    virtual worldmap::TWorldMapSubfieldExtent offsetFromOrigin() const;
    virtual double overshoot() const;

    double progress() const { return m_pDurationTween->progress(); }
    double stepFactor() const { return m_StepFactor; }
    std::int32_t stepCode() const { return m_StepCode; }

private:
    std::shared_ptr<animation::TDurationTween> m_pDurationTween;
    worldmap::TWorldMapCoordinate m_Origin;
    std::int32_t m_OriginElevation = 0;
    std::int32_t m_DestinationElevation = 0;
    worldmap::TWorldMapExtent m_StepOffset;
    worldmap::TWorldMapExtent m_BackOffset;
    worldmap::TWorldMapExtent m_CarriedBackOffset;
    double m_StepFactor = 1.0;
    std::int32_t m_StepCode = StepSameField;
    std::int32_t m_Mode = Confirmed;
};

} // namespace orvan::creatures
