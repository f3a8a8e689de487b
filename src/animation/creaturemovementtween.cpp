/*
 * Treats a step as the way still left to its destination: a duration tween gives the progress, and
 * the remaining share times the reversed step offset is the drawn distance from the destination.
 * start replaces the tween and the step's values, after taking over what is left of a running
 * confirmed step. update then moves the progress on, and the position queries read it without
 * changing anything. Field displacement, subfield offset and elevation share one test for the
 * middle of the step, so they switch together.
 */
#include "animation/creaturemovementtween.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvan::creatures {

namespace {

// Indexed by step code, x before y, so the order must match EStepCode 0 to 7; north is negative y.
constexpr std::int32_t stepOffsets[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// Cuts toward zero, so opposite directions mirror each other: 12.7 gives 12 and -12.7 gives -12.
std::int32_t truncated(double value)
{
    return static_cast<std::int32_t>(std::trunc(value));
}

} // namespace

std::int32_t stepDirectionBetween(const worldmap::TWorldMapCoordinate& from, const worldmap::TWorldMapCoordinate& to)
{
    // In 64 bits: the difference of two 32-bit components may not fit 32.
    const std::int64_t dx = static_cast<std::int64_t>(to.getX()) - from.getX();
    const std::int64_t dy = static_cast<std::int64_t>(to.getY()) - from.getY();
    // A change of z or a distance above one field is a jump. East and west are tested first, so
    // (3, -5) gives StepJumpEast; a change of z alone gives StepSameField.
    if (from.getZ() != to.getZ() || std::llabs(dx) > 1 || std::llabs(dy) > 1) {
        if (dx > 0)
            return StepJumpEast;
        if (dx < 0)
            return StepJumpWest;
        if (dy < 0)
            return StepJumpNorth;
        if (dy > 0)
            return StepJumpSouth;
        return StepSameField;
    }
    for (std::int32_t code = 0; code < 8; ++code) {
        if (stepOffsets[code][0] == dx && stepOffsets[code][1] == dy)
            return code;
    }
    // Only (0, 0) gets here, as the table holds the other eight neighbours.
    return StepSameField;
}

worldmap::TWorldMapExtent stepOffsetOfCode(std::int32_t stepCode)
{
    if (stepCode < 0 || stepCode >= 8)
        return worldmap::TWorldMapExtent(0, 0, 0);
    return worldmap::TWorldMapExtent(stepOffsets[stepCode][0], stepOffsets[stepCode][1], 0);
}

TCreatureMovementTween::TCreatureMovementTween()
    : m_pDurationTween(std::make_shared<animation::TDurationTween>())
{
}

TCreatureMovementTween::~TCreatureMovementTween() = default;

bool TCreatureMovementTween::update(std::int64_t time)
{
    return m_pDurationTween->update(time);
}

void TCreatureMovementTween::start(const TCreatureStep& step)
{
    m_StepFactor = 1.0;
    // Must run before the members below are overwritten: destination(), m_BackOffset and the tween
    // still describe the old step here.
    if (m_Mode == Confirmed && !m_pDurationTween->isFinished() && destination() == step.m_Origin) {
        // Still drawn on a confirmed step that this one continues.
        m_CarriedBackOffset = m_BackOffset;
        // Measures the old step at the new one's start time, not at the last drawn frame.
        m_pDurationTween->update(step.m_StartTime);
        // The undrawn share is added, up to half a field: an old step at progress 0.8 gives a
        // factor of 1.2.
        m_StepFactor = 1.0 + std::min(1.0 - m_pDurationTween->progress(), 0.5);
    }
    m_Origin = step.m_Origin;
    m_OriginElevation = step.m_OriginElevation;
    m_DestinationElevation = step.m_DestinationElevation;
    m_StepCode = step.m_StepCode;
    // Jumps and the same field give a zero offset, so destination() equals m_Origin and only a
    // carried remainder can still shift the drawing.
    m_StepOffset = stepOffsetOfCode(step.m_StepCode);
    m_BackOffset = worldmap::TWorldMapExtent(-m_StepOffset.getX(), -m_StepOffset.getY(), -m_StepOffset.getZ());
    // A new tween has progress 0 until the next update, even if its start time has already passed.
    m_pDurationTween = std::make_shared<animation::TDurationTween>(step.m_StartTime, step.m_EndTime);
    m_Mode = step.m_Mode;
}

bool TCreatureMovementTween::isPastHalf() const
{
    // A factor of 1.2 moves the switch from progress 0.5 to 0.6; the largest, 1.5, moves it to
    // 0.75.
    return m_pDurationTween->progress() / m_StepFactor >= 0.5;
}

double TCreatureMovementTween::overshoot() const
{
    // The way left in fields, old remainder included; the part above 1 belongs to the old step. A
    // factor of 1.2 gives 0.2 at progress 0 and reaches 0 at progress 1/6.
    const double b = (1.0 - m_pDurationTween->progress()) * m_StepFactor;
    return b > 1.0 ? b - 1.0 : 0.0;
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::offsetFromDestination() const
{
    double b = (1.0 - m_pDurationTween->progress()) * m_StepFactor;
    const double c = overshoot();
    std::int32_t ox = 0;
    std::int32_t oy = 0;
    // While the old remainder lasts, the new step is held at its full offset, so the old way is
    // finished first and a turn does not cut the corner.
    if (c > 0) {
        ox = truncated(m_CarriedBackOffset.getX() * c * worldmap::subfieldsPerField);
        oy = truncated(m_CarriedBackOffset.getY() * c * worldmap::subfieldsPerField);
        b = 1.0;
    }
    return worldmap::TWorldMapSubfieldExtent(ox + truncated(m_BackOffset.getX() * b * worldmap::subfieldsPerField),
                                             oy + truncated(m_BackOffset.getY() * b * worldmap::subfieldsPerField), 0);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::offsetFromOrigin() const
{
    const worldmap::TWorldMapCoordinate target = destination();
    const worldmap::TWorldMapSubfieldExtent fromDestination = offsetFromDestination();
    constexpr std::int32_t unit = worldmap::subfieldsPerField;
    return worldmap::TWorldMapSubfieldExtent(target.getX() * unit + fromDestination.getX() - m_Origin.getX() * unit,
                                             target.getY() * unit + fromDestination.getY() - m_Origin.getY() * unit,
                                             target.getZ() + fromDestination.getZ() - m_Origin.getZ());
}

worldmap::TWorldMapExtent TCreatureMovementTween::fieldDisplacement() const
{
    // The displacement counts from the field the creature is logically on. A step east gives (-1,
    // 0, 0) and then zero when confirmed, zero and then (1, 0, 0) when unconfirmed.
    if (m_Mode == Confirmed)
        return isPastHalf() ? worldmap::TWorldMapExtent(0, 0, 0) : m_BackOffset;
    return isPastHalf() ? m_StepOffset : worldmap::TWorldMapExtent(0, 0, 0);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::subfieldOffset() const
{
    // Must switch at the same moment as fieldDisplacement, or the drawing would be off by a whole
    // field.
    return isPastHalf() ? offsetFromDestination() : offsetFromOrigin();
}

std::int32_t TCreatureMovementTween::currentElevation() const
{
    return isPastHalf() ? m_DestinationElevation : m_OriginElevation;
}

void TCreatureMovementTween::stopAtCurrentPoint()
{
    const std::int64_t start = m_pDurationTween->startTime();
    const auto duration = static_cast<double>(m_pDurationTween->endTime() - start);
    const auto elapsed = static_cast<std::int64_t>(std::floor(duration * m_pDurationTween->progress()));
    // One time unit long, ending at the time reached: 1000 to 1400 at progress 0.5 becomes 1199 to
    // 1200.
    m_pDurationTween = std::make_shared<animation::TDurationTween>(start + elapsed - 1, start + elapsed);
    // Unless the step is unconfirmed, this puts the tween at progress 1 and finished. An
    // unconfirmed one is left at progress 0, and unfinished until a later update.
    m_pDurationTween->update(m_Mode != Unconfirmed ? start + elapsed : start + elapsed - 1);
}

} // namespace orvan::creatures
