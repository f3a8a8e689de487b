/*
 * Measures the time between successive frame starts and turns it into highest, lowest and average
 * frame rates. startNewFrame keeps running figures in nanoseconds, the rate getters convert them
 * on demand, and reset begins a new stretch.
 */
#include "systemsurvey/fpscounter.h"

#include "shared/clock/clockservice.h"

namespace systemsurvey {

TFPSCounter::TFPSCounter(std::shared_ptr<::shared::IClockService> clock, QObject* parent)
    : QObject(parent)
    , m_pClock(std::move(clock))
{
    Q_ASSERT(m_pClock);
}

TFPSCounter::~TFPSCounter() = default;

void TFPSCounter::startNewFrame()
{
    const qint64 now = m_pClock->getNanoseconds();
    // The first frame has no predecessor to measure against, so it sets the time marks and records
    // no duration.
    if (m_FrameCount == 0) {
        m_FirstFrameTime = now;
        m_LastFrameTime = now;
        m_FrameCount = 1;
        return;
    }
    const qint64 duration = now - m_LastFrameTime;
    if (duration > m_LongestFrameDuration)
        m_LongestFrameDuration = duration;
    if (duration < m_ShortestFrameDuration)
        m_ShortestFrameDuration = duration;
    ++m_FrameCount;
    m_LastFrameTime = now;
}

void TFPSCounter::reset()
{
    // A count of 0 makes the next frame a first frame again, so the gap across the reset is not
    // measured.
    m_FrameCount = 0;
    m_FirstFrameTime = 0;
    m_LastFrameTime = 0;
    m_LongestFrameDuration = 0;
    m_ShortestFrameDuration = kNoShortestDuration;
}

double TFPSCounter::maxFPS() const
{
    return fpsFromDuration(m_ShortestFrameDuration);
}

double TFPSCounter::minFPS() const
{
    return fpsFromDuration(m_LongestFrameDuration);
}

double TFPSCounter::averageFPS() const
{
    if (m_FrameCount < 2)
        return 0.0;
    // The frames enclose one interval fewer than their count: 61 frames over 1,000,000,000 ns give
    // 16,666,666 ns each, about 60 FPS.
    return fpsFromDuration((m_LastFrameTime - m_FirstFrameTime) / static_cast<qint64>(m_FrameCount - 1));
}

quint32 TFPSCounter::frameCount() const
{
    return m_FrameCount;
}

qint64 TFPSCounter::elapsedTime() const
{
    return m_LastFrameTime - m_FirstFrameTime;
}

double TFPSCounter::fpsFromDuration(qint64 nanoseconds) const
{
    if (nanoseconds == 0)
        return 0.0;
    return 1000000000.0 / static_cast<double>(nanoseconds);
}

} // namespace systemsurvey
