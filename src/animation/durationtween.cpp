#include "animation/durationtween.h"

#include <cmath>
#include <limits>

namespace orvan::animation {

namespace {

double inverseDuration(std::int64_t start, std::int64_t end)
{
    if (start == end)
        return std::numeric_limits<double>::infinity();
    return 1.0 / (static_cast<double>(end) - static_cast<double>(start));
}

} // namespace

TDurationTween::TDurationTween()
    : m_InverseDuration(std::numeric_limits<double>::infinity())
{
}

TDurationTween::TDurationTween(std::int64_t start, std::int64_t end)
    : m_Start(start)
    , m_End(end)
    , m_InverseDuration(inverseDuration(start, end))
    , m_IsFinished(start >= end)
{
}

TDurationTween::~TDurationTween() = default;

bool TDurationTween::update(std::int64_t time)
{
    const bool wasFinished = m_IsFinished;
    m_IsFinished = time >= m_End;
    // At the start of a tween of no duration 0 × infinity is NaN, which gives
    // 0 like any value not above 0.
    const double x = (static_cast<double>(time) - static_cast<double>(m_Start)) * m_InverseDuration;
    const double limited = x > 1.0 ? 1.0 : x;
    m_Progress = limited > 0.0 ? limited : 0.0;
    return !wasFinished && m_IsFinished;
}

TWorldMapLinearMovementTween::TWorldMapLinearMovementTween(std::int64_t start, std::int64_t end,
                                                           const worldmap::TWorldMapSubfieldCoordinate& startPosition,
                                                           std::int32_t dx, std::int32_t dy)
    : TDurationTween(start, end)
    , m_StartPosition(startPosition)
    , m_CurrentPosition(startPosition)
    , m_Dx(dx)
    , m_Dy(dy)
{
}

bool TWorldMapLinearMovementTween::update(std::int64_t time)
{
    const bool result = TDurationTween::update(time);
    const double p = progress();
    // Truncated toward zero after adding one half: not rounding to nearest
    // for negative moves, as the movement has always been drawn.
    const auto a = static_cast<std::int64_t>(std::trunc(m_Dx * p + 0.5));
    const auto b = static_cast<std::int64_t>(std::trunc(m_Dy * p + 0.5));
    m_CurrentPosition = worldmap::TWorldMapSubfieldCoordinate(static_cast<std::int32_t>(m_StartPosition.getX() + a),
                                                              static_cast<std::int32_t>(m_StartPosition.getY() + b),
                                                              m_StartPosition.getZ());
    return result;
}

} // namespace orvan::animation
