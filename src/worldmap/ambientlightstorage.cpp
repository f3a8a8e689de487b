/*
 * Moves the current light towards a target as frame time stamps come in, and derives the time of
 * day from the same stamps. With a positive duration, setAmbientLight shows the first light at
 * once and stores later ones as targets for advance to approach. m_LastTimeStamp is the common
 * clock: setTimeOfDay places the day's origin relative to it. The timer changes no value, it only
 * tells listeners to read the time again.
 */
#include "worldmap/ambientlightstorage.h"

#include "worldmap/worldmaplogging.h"

#include <algorithm>

namespace orvan::worldmap {

namespace {

constexpr int clockRefreshIntervalMilliseconds = 10000;
constexpr int fullRange = 255;

int stepTowards(int current, int target)
{
    if (current < target)
        return current + 1;
    if (current > target)
        return current - 1;
    return current;
}

} // namespace

TAmbientLightStorage::TAmbientLightStorage(std::int64_t fullChangeDurationMilliseconds)
    : m_FullChangeDuration(fullChangeDurationMilliseconds)
{
    m_ClockRefreshTimer.setInterval(clockRefreshIntervalMilliseconds);
    connect(&m_ClockRefreshTimer, &QTimer::timeout, this, [this] {
        try {
            emit interpolatedOrvanTimeOfDayChanged();
        } catch (const std::exception& e) {
            qCCritical(lcAmbientLightStorage) << "Failed to refresh the time of day:" << e.what();
        }
    });
    m_ClockRefreshTimer.start();
}

TAmbientLightStorage::~TAmbientLightStorage() = default;

void TAmbientLightStorage::advance(std::int64_t timeStamp)
{
    // A duration of 0 or less changes the light at once in setAmbientLight;
    // stepping would divide by zero.
    if (m_FullChangeDuration > 0) {
        // A stamp that goes back counts as no time, and a long gap as one full change at most,
        // which also covers the first call, when the last stamp is still 0.
        const std::int64_t delta = std::clamp<std::int64_t>(timeStamp - m_LastTimeStamp, 0, m_FullChangeDuration);
        m_AccumulatedTime += delta;
        if (m_pTarget) {
            // The time for one unit: a duration of 2550 gives 10 ms, so 25 ms make 2 steps and
            // leave 5 ms for the next frame.
            const double step = static_cast<double>(m_FullChangeDuration) / fullRange;
            const auto count = static_cast<std::int64_t>(static_cast<double>(m_AccumulatedTime) / step);
            // More than 255 steps never change anything further.
            const std::int64_t effective = std::min<std::int64_t>(count, fullRange);
            int intensity = m_Intensity;
            int red = m_Color.isValid() ? m_Color.red() : 0;
            int green = m_Color.isValid() ? m_Color.green() : 0;
            int blue = m_Color.isValid() ? m_Color.blue() : 0;
            const QColor& target = m_pTarget->m_Color;
            for (std::int64_t i = 0; i < effective; ++i) {
                intensity = stepTowards(intensity, m_pTarget->m_Intensity);
                red = stepTowards(red, target.red());
                green = stepTowards(green, target.green());
                blue = stepTowards(blue, target.blue());
            }
            if (effective > 0) {
                m_Intensity = static_cast<std::uint8_t>(intensity);
                m_Color = QColor(red, green, blue);
            }
            // Takes off the steps counted, not just those carried out, so that only the fraction
            // of a step is carried over.
            m_AccumulatedTime -= static_cast<std::int64_t>(static_cast<double>(count) * step);
        }
    }
    m_LastTimeStamp = timeStamp;
}

void TAmbientLightStorage::setAmbientLight(const TAmbientLight& light)
{
    if (m_pTarget && m_FullChangeDuration > 0) {
        *m_pTarget = light;
        return;
    }
    m_pTarget = std::make_unique<TAmbientLight>(light);
    m_Intensity = light.m_Intensity;
    m_Color = light.m_Color;
}

TAmbientLight TAmbientLightStorage::getAmbientLight() const
{
    return TAmbientLight{m_Intensity, m_Color};
}

QColor TAmbientLightStorage::getEffectiveAmbientColor() const
{
    const int red = m_Color.isValid() ? m_Color.red() : 0;
    const int green = m_Color.isValid() ? m_Color.green() : 0;
    const int blue = m_Color.isValid() ? m_Color.blue() : 0;
    // Multiplied before dividing, as integer division would otherwise lose the value: 200 at
    // intensity 128 gives 25600 / 255 = 100.
    return QColor(red * m_Intensity / fullRange, green * m_Intensity / fullRange, blue * m_Intensity / fullRange, 255);
}

void TAmbientLightStorage::setTimeOfDay(float fractionOfDay)
{
    const auto passed = static_cast<std::uint64_t>(fractionOfDay * static_cast<float>(millisecondsPerGameDay));
    // With a last stamp of 5000000, a fraction of 0.5 puts the origin at 3200000. The origin may
    // be negative when the day began before stamp 0.
    m_TimeOfDayOrigin = m_LastTimeStamp - static_cast<std::int64_t>(passed);
    emit normalizedOrvanTimeOfDayWasChanged();
}

float TAmbientLightStorage::getInterpolatedTimeOfDay() const
{
    return static_cast<float>(m_LastTimeStamp - m_TimeOfDayOrigin) / static_cast<float>(millisecondsPerGameDay);
}

} // namespace orvan::worldmap
