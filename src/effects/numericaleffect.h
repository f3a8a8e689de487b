// A floating number over a field (damage, healing, experience). Numbers of
// one colour that arrive on one field within the merge window add up into
// the older number, which keeps its own start and end.
#pragma once

#include "animation/durationtween.h"
#include "coordinates/worldmapcoordinate.h"

#include <QColor>

#include <chrono>
#include <cstdint>

namespace orvan::effects {

// How long a number shows and within what time after it another merges
// into it: read from the configuration once when the client starts (1000 and
// 100 ms until then), and held for the whole process.
std::chrono::milliseconds numericalEffectDisplayDuration();
std::chrono::milliseconds numericalEffectMergeDuration();
void setNumericalEffectDurations(std::chrono::milliseconds display, std::chrono::milliseconds merge);

class TNumericalEffect
{
public:
    // The start time is the caller's current clock time in milliseconds.
    TNumericalEffect(const worldmap::TWorldMapCoordinate& coordinate, std::int64_t value, const QColor& color,
                     std::int64_t startTime);
    virtual ~TNumericalEffect();

    virtual worldmap::TWorldMapCoordinate coordinate() const;
    virtual QColor color() const;
    virtual std::int64_t value() const;
    virtual std::int64_t startTime() const;
    virtual void update(std::int64_t time);
    virtual bool isFinished() const;
    virtual double progress() const;
    // Adds the other's value when the two can merge.
    virtual bool tryMerge(const TNumericalEffect& other);
    virtual bool canMergeWith(const TNumericalEffect& other) const;

private:
    worldmap::TWorldMapCoordinate m_Coordinate;
    std::int64_t m_Value;
    QColor m_Color;
    animation::TDurationTween m_DisplayTween;
};

} // namespace orvan::effects
