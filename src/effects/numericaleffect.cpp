/*
 * Implements a floating number whose lifetime is a tween from its start time, and the rule by
 * which a later number is absorbed into it. The two durations are process-wide atomics, so they
 * can be read and set without a lock.
 */
#include "effects/numericaleffect.h"

#include <atomic>

namespace orvan::effects {

namespace {

std::atomic<std::int64_t> displayDurationMilliseconds{1000};
std::atomic<std::int64_t> mergeDurationMilliseconds{100};

} // namespace

std::chrono::milliseconds numericalEffectDisplayDuration()
{
    return std::chrono::milliseconds(displayDurationMilliseconds.load());
}

std::chrono::milliseconds numericalEffectMergeDuration()
{
    return std::chrono::milliseconds(mergeDurationMilliseconds.load());
}

void setNumericalEffectDurations(std::chrono::milliseconds display, std::chrono::milliseconds merge)
{
    displayDurationMilliseconds = display.count();
    mergeDurationMilliseconds = merge.count();
}

// The display duration is read once, here: with 1000 ms, a start at 5000 ends at 6000, and a later
// change of the setting does not move that end.
TNumericalEffect::TNumericalEffect(const worldmap::TWorldMapCoordinate& coordinate, std::int64_t value,
                                   const QColor& color, std::int64_t startTime)
    : m_Coordinate(coordinate)
    , m_Value(value)
    , m_Color(color)
    , m_DisplayTween(startTime, startTime + numericalEffectDisplayDuration().count())
{
}

TNumericalEffect::~TNumericalEffect() = default;

worldmap::TWorldMapCoordinate TNumericalEffect::coordinate() const
{
    return m_Coordinate;
}

QColor TNumericalEffect::color() const
{
    return m_Color;
}

std::int64_t TNumericalEffect::value() const
{
    return m_Value;
}

std::int64_t TNumericalEffect::startTime() const
{
    return m_DisplayTween.startTime();
}

void TNumericalEffect::update(std::int64_t time)
{
    m_DisplayTween.update(time);
}

bool TNumericalEffect::isFinished() const
{
    return m_DisplayTween.isFinished();
}

double TNumericalEffect::progress() const
{
    return m_DisplayTween.progress();
}

// On false neither number has changed, and the caller goes on to store the other one separately.
bool TNumericalEffect::tryMerge(const TNumericalEffect& other)
{
    if (!canMergeWith(other))
        return false;
    // Wraps rather than overflowing into undefined behaviour.
    m_Value =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(m_Value) + static_cast<std::uint64_t>(other.value()));
    return true;
}

bool TNumericalEffect::canMergeWith(const TNumericalEffect& other) const
{
    // The window runs from this number's start, which merging does not move, so a steady stream
    // cannot stretch it. With a start of 5000 and a window of 100, a number from 5099 merges and
    // one from 5100 does not.
    return other.color() == m_Color && other.coordinate() == m_Coordinate &&
           other.startTime() < startTime() + numericalEffectMergeDuration().count();
}

} // namespace orvan::effects
