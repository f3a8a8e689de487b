// The always-running frame-rate figure: frame time stamps of the last window
// (one second in the client), refreshed at the first frame of each new whole
// second or after a pause, so the on-screen figure does not flicker every
// frame.
#pragma once

#include <QtGlobal>

#include <boost/circular_buffer.hpp>

#include <memory>

namespace shared {
class IClockService;
}

namespace systemsurvey {

class TSlidingFPSCounter
{
public:
    TSlidingFPSCounter(std::shared_ptr<::shared::IClockService> clock, qint64 windowMilliseconds);
    virtual ~TSlidingFPSCounter();

    // Once per presented frame, at the clock's millisecond time.
    void startNewFrame();
    // Milliseconds between the two newest frames; 0 with fewer than two.
    [[nodiscard]] qint64 lastFrameDuration() const;
    [[nodiscard]] double currentFPS() const { return m_CurrentFPS; }

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_WindowMilliseconds;
    double m_CurrentFPS = 0.0;
    // Oldest first. A ring that only grows: the frame slot runs this every
    // frame and must not allocate once the window's frame count is reached.
    boost::circular_buffer<qint64> m_FrameTimestamps;
};

} // namespace systemsurvey
