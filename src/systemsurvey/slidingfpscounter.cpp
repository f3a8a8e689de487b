#include "systemsurvey/slidingfpscounter.h"

#include "shared/clock/clockservice.h"

namespace systemsurvey {

namespace {
// The refresh follows whole seconds of the clock, whatever the window.
constexpr qint64 kRefreshPeriodMilliseconds = 1000;
// Room for a second of frames at a common refresh rate; the ring doubles
// when a faster stretch needs more.
constexpr std::size_t kInitialTimestampCapacity = 256;
} // namespace

TSlidingFPSCounter::TSlidingFPSCounter(std::shared_ptr<::shared::IClockService> clock, qint64 windowMilliseconds)
    : m_pClock(std::move(clock))
    , m_WindowMilliseconds(windowMilliseconds)
    , m_FrameTimestamps(kInitialTimestampCapacity)
{
    Q_ASSERT(m_pClock);
}

TSlidingFPSCounter::~TSlidingFPSCounter() = default;

void TSlidingFPSCounter::startNewFrame()
{
    const qint64 now = m_pClock->getMilliseconds();
    bool refresh = false;
    if (!m_FrameTimestamps.empty()) {
        const qint64 last = m_FrameTimestamps.back();
        refresh = now > last + kRefreshPeriodMilliseconds ||
                  now % kRefreshPeriodMilliseconds < last % kRefreshPeriodMilliseconds;
    }
    if (m_FrameTimestamps.full())
        m_FrameTimestamps.set_capacity(m_FrameTimestamps.capacity() * 2);
    m_FrameTimestamps.push_back(now);
    while (m_FrameTimestamps.size() > 2 && m_FrameTimestamps.front() + m_WindowMilliseconds < m_FrameTimestamps.back())
        m_FrameTimestamps.pop_front();
    if (!refresh)
        return;
    const qint64 span = m_FrameTimestamps.back() - m_FrameTimestamps.front();
    // A span that is not positive only comes from a clock that went back; a
    // rate of 0 beats an infinite or negative one on screen.
    if (m_FrameTimestamps.size() < 2 || span <= 0)
        m_CurrentFPS = 0.0;
    else
        m_CurrentFPS = static_cast<double>(m_FrameTimestamps.size() - 1) * 1000.0 / static_cast<double>(span);
}

qint64 TSlidingFPSCounter::lastFrameDuration() const
{
    const auto count = m_FrameTimestamps.size();
    if (count < 2)
        return 0;
    return m_FrameTimestamps[count - 1] - m_FrameTimestamps[count - 2];
}

} // namespace systemsurvey
