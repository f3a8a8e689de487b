/*
 * Computes when the next frame may start and measures how long frames take. TFramePacer only does
 * arithmetic on the times it is given: nextStep says whether to go on, sleep or wait, and
 * alignToGrid then moves the reference from which the next wait is counted. TFrameTiming is
 * separate from it and takes one mutex around each access to its stop watch and counters, since
 * frames may start and stop on different threads.
 */
#include "client/framepacer.h"

#include "game/fpsdropslogger.h"
#include "shared/clock/clockservice.h"
#include "shared/clock/ringbufferstopwatch.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/slidingfpscounter.h"

#include <QMutexLocker>

#include <algorithm>

namespace orvan::client {

TFramePacingStep TFramePacer::nextStep(qint64 nowMicroseconds, bool frameRateLimitEnabled, qint32 frameRateLimitOption)
{
    TFramePacingStep step;
    // Only the low 8 bits count: 256 becomes 0 and so no limit, 300 becomes 44.
    const auto limit = static_cast<quint8>(frameRateLimitOption);
    // A limit of 0 has no period; it is taken as no limit.
    if (!frameRateLimitEnabled || limit == 0)
        return step;

    if (limit != m_FrameRateLimit) {
        m_FramePacingStartMicroseconds = nowMicroseconds;
        m_FramePacingReferenceMicroseconds = nowMicroseconds;
        m_FrameRateLimit = limit;
        // A limit of 60 gives 16666; the limits 1 to 255 give 1000000 down to 3921, all within the
        // bounds.
        m_FramePeriodMicroseconds =
            std::clamp<qint64>(1000000u / limit, kMinimumPeriodMicroseconds, kMaximumPeriodMicroseconds);
    }

    step.alignToGridAfterwards = true;
    const qint64 elapsed = nowMicroseconds - m_FramePacingReferenceMicroseconds;
    if (elapsed >= m_FramePeriodMicroseconds)
        return step;
    // A clock that went back would make the wait longer than a period; one
    // period is the most a frame waits.
    const qint64 remaining = std::min(m_FramePeriodMicroseconds - elapsed, m_FramePeriodMicroseconds);
    if (remaining >= kPreciseTimerThresholdMicroseconds) {
        // One millisecond short, so the timer's run normally finds less than
        // the threshold left and finishes by sleeping.
        step.action = EFramePacingAction::WaitWithPreciseTimer;
        // With a period of 16666 and 5000 elapsed, 11666 remain and the timer gets 10 ms. The
        // threshold of 2000 keeps the interval at 1 ms or more.
        step.preciseTimerIntervalMilliseconds = static_cast<int>(remaining / 1000 - 1);
        step.alignToGridAfterwards = false;
        return step;
    }
    step.action = EFramePacingAction::SleepThenContinue;
    step.sleepMicroseconds = remaining;
    return step;
}

void TFramePacer::alignToGrid(qint64 nowMicroseconds)
{
    // Without a period the remainder below would divide by zero.
    if (m_FramePeriodMicroseconds <= 0)
        return;
    const qint64 sinceStart = nowMicroseconds - m_FramePacingStartMicroseconds;
    // With start 0, period 16666 and now 40000 the reference becomes 33332, so the next frame is
    // due at 49998. Taking 40000 itself would let each late frame push back all later ones.
    m_FramePacingReferenceMicroseconds =
        m_FramePacingStartMicroseconds + sinceStart - sinceStart % m_FramePeriodMicroseconds;
}

// The stop watch is built from m_pClock because the parameter has been moved from by then; this
// relies on m_pClock being declared first.
TFrameTiming::TFrameTiming(std::shared_ptr<::shared::IClockService> clock,
                           std::shared_ptr<systemsurvey::TSlidingFPSCounter> slidingFPSCounter)
    : m_pClock(std::move(clock))
    , m_pSlidingFPSCounter(std::move(slidingFPSCounter))
    , m_pFrameStopWatch(std::make_unique<::shared::TRingBufferStopWatch>(kKeptFrameDurations, m_pClock))
{
    Q_ASSERT(m_pClock);
    Q_ASSERT(m_pSlidingFPSCounter);
}

// Defined here because the header only forward-declares the stop watch, and unique_ptr needs the
// complete type to delete it.
TFrameTiming::~TFrameTiming() = default;

qint64 TFrameTiming::meanFrameDurationMicroseconds() const
{
    QMutexLocker locker(&m_Mutex);
    return m_pFrameStopWatch->getAverageMicroseconds();
}

void TFrameTiming::startFrame(systemsurvey::TFPSCounter* historyCounter, orvan::game::FPSDropsLogger* spikeLogger)
{
    QMutexLocker locker(&m_Mutex);
    m_pFrameStopWatch->start();
    m_pSlidingFPSCounter->startNewFrame();
    if (historyCounter)
        historyCounter->startNewFrame();
    // Comes after the sliding counter's startNewFrame, so the logger gets the duration as it
    // stands with this frame counted.
    if (spikeLogger)
        spikeLogger->onFrameDuration(m_pSlidingFPSCounter->lastFrameDuration());
}

void TFrameTiming::stopFrame()
{
    QMutexLocker locker(&m_Mutex);
    m_pFrameStopWatch->stop();
}

} // namespace orvan::client
