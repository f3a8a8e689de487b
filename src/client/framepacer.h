// The frame-rate limit of the client's frame slot, and the frame timing that
// the slot shares with the render thread.
//
// TFramePacer is the arithmetic of the limit: frames keep to a grid of whole
// periods counted from the moment the limit was last set. The client object
// holds one and, in its frame slot (afterAnimating, or a pacing timer), right
// after reading the clock's microseconds into `now`:
//
//     const TFramePacingStep step = m_FramePacer.nextStep(now, limitEnabled, limitOption);
//     switch (step.action) {
//     case EFramePacingAction::WaitWithPreciseTimer:
//         m_FramePacingPreciseTimer.setInterval(step.preciseTimerIntervalMilliseconds);
//         m_FramePacingPreciseTimer.start();
//         return; // the timer runs the slot again
//     case EFramePacingAction::SleepThenContinue:
//         QThread::usleep(step.sleepMicroseconds);
//         [[fallthrough]];
//     case EFramePacingAction::Continue:
//         if (step.alignToGridAfterwards)
//             m_FramePacer.alignToGrid(m_pClockService->getMicroseconds());
//         break;
//     }
//
// TFrameTiming holds the frame stop watch (last 10 frame durations) and the
// mutex that guards it together with the frame-rate counters and the spike
// logger's input; the frame slot calls startFrame, the frame-swapped slot
// (render thread with a threaded render loop) stopFrame.
#pragma once

#include <QMutex>
#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
class TRingBufferStopWatch;
} // namespace shared

namespace systemsurvey {
class TFPSCounter;
class TSlidingFPSCounter;
} // namespace systemsurvey

namespace orvan::game {
class FPSDropsLogger;
}

namespace orvan::client {

enum class EFramePacingAction {
    // Go on with the frame now.
    Continue,
    // Sleep the GUI thread for `sleepMicroseconds`, then go on with the frame.
    SleepThenContinue,
    // Start the precise timer with `preciseTimerIntervalMilliseconds` and
    // leave the slot at once; nothing else of the frame happens now.
    WaitWithPreciseTimer,
};

struct TFramePacingStep
{
    EFramePacingAction action = EFramePacingAction::Continue;
    int preciseTimerIntervalMilliseconds = 0;
    qint64 sleepMicroseconds = 0;
    // After going on (and after the sleep), read the clock again and call
    // alignToGrid with it. False when no limit is in force.
    bool alignToGridAfterwards = false;
};

class TFramePacer
{
public:
    // Waits this long or longer give the event loop back.
    static constexpr qint64 kPreciseTimerThresholdMicroseconds = 2000;
    static constexpr qint64 kMinimumPeriodMicroseconds = 1000;
    static constexpr qint64 kMaximumPeriodMicroseconds = 10000000;

    // What the frame slot does now. `frameRateLimitOption` is the option
    // "frameRateLimit" as stored; it is read as an unsigned 8-bit number, and
    // one whose low 8 bits are 0 means no limit (as does a disabled limit):
    // the frame goes on and the grid stays as it was. A new limit restarts
    // the grid at `nowMicroseconds`.
    TFramePacingStep nextStep(qint64 nowMicroseconds, bool frameRateLimitEnabled, qint32 frameRateLimitOption);

    // Moves the reference to the start of the grid period that holds
    // `nowMicroseconds`. Nothing before a limit was ever set.
    void alignToGrid(qint64 nowMicroseconds);

    [[nodiscard]] qint64 framePacingStartMicroseconds() const { return m_FramePacingStartMicroseconds; }
    [[nodiscard]] qint64 framePacingReferenceMicroseconds() const { return m_FramePacingReferenceMicroseconds; }
    [[nodiscard]] qint64 framePeriodMicroseconds() const { return m_FramePeriodMicroseconds; }
    [[nodiscard]] quint8 frameRateLimit() const { return m_FrameRateLimit; }

private:
    qint64 m_FramePacingStartMicroseconds = 0;
    qint64 m_FramePacingReferenceMicroseconds = 0;
    qint64 m_FramePeriodMicroseconds = 0;
    quint8 m_FrameRateLimit = 0;
};

class TFrameTiming
{
public:
    static constexpr std::size_t kKeptFrameDurations = 10;

    TFrameTiming(std::shared_ptr<::shared::IClockService> clock,
                 std::shared_ptr<systemsurvey::TSlidingFPSCounter> slidingFPSCounter);
    ~TFrameTiming();

    TFrameTiming(const TFrameTiming&) = delete;
    TFrameTiming& operator=(const TFrameTiming&) = delete;

    // Mean of the kept frame durations in microseconds (truncated); 0 when
    // none was measured yet.
    [[nodiscard]] qint64 meanFrameDurationMicroseconds() const;

    // Under the mutex: starts the stop watch, counts a frame in the sliding
    // counter, then in the history's counter and gives the spike logger the
    // sliding counter's last frame duration (each when present).
    void startFrame(systemsurvey::TFPSCounter* historyCounter, orvan::game::FPSDropsLogger* spikeLogger);
    // Under the mutex: the duration since startFrame enters the ring.
    void stopFrame();

    // Held by whoever replaces the tracking objects that startFrame is
    // handed while a frame may run on another thread.
    [[nodiscard]] QMutex& mutex() const { return m_Mutex; }
    [[nodiscard]] std::shared_ptr<systemsurvey::TSlidingFPSCounter> slidingFPSCounter() const
    {
        return m_pSlidingFPSCounter;
    }

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> m_pSlidingFPSCounter;
    std::unique_ptr<::shared::TRingBufferStopWatch> m_pFrameStopWatch;
    mutable QMutex m_Mutex;
};

} // namespace orvan::client
