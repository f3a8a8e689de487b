/*
 * Adds up scaled slices of the underlying clock's time in m_Elapsed and reports them on top of
 * m_Start. Each reading and each change of speed goes through update, which closes the slice since
 * m_LastSample.
 */
#include "shared/clock/timelapseclockservice.h"

namespace shared {

TTimeLapseClockService::TTimeLapseClockService(std::shared_ptr<IClockService> pUnderlyingClock)
    : m_pUnderlyingClock(std::move(pUnderlyingClock))
    , m_Start(m_pUnderlyingClock->getNanoseconds())
    , m_LastSample(m_Start)
{
}

void TTimeLapseClockService::update() const
{
    const qint64 now = m_pUnderlyingClock->getNanoseconds();
    // The sample moves on even while paused, so a pause is never counted
    // later.
    if (m_Speed != 0.0)
        m_Elapsed += static_cast<qint64>(static_cast<double>(now - m_LastSample) * m_Speed);
    m_LastSample = now;
}

qint64 TTimeLapseClockService::getNanoseconds() const
{
    update();
    return m_Start + m_Elapsed;
}

QDateTime TTimeLapseClockService::getCurrentDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(getMilliseconds(), Qt::UTC).toLocalTime();
}

qint64 TTimeLapseClockService::getStart() const
{
    return m_Start;
}

void TTimeLapseClockService::pause()
{
    if (m_Speed > 0.0) {
        m_SavedSpeed = m_Speed;
        setSpeed(0.0);
    }
}

void TTimeLapseClockService::resume()
{
    setSpeed(m_SavedSpeed);
}

void TTimeLapseClockService::setSpeed(double speed)
{
    if (speed == m_Speed)
        return;
    // The time up to now must be counted at the old speed: after 3 s at speed 2.0, a change to 0.5
    // first adds 6 s.
    update();
    m_Speed = speed;
}

void TTimeLapseClockService::setStart(const QDateTime& start)
{
    // Moves only the base; the lapse so far in m_Elapsed still counts on top.
    m_Start = start.toMSecsSinceEpoch() * 1000000;
}

void TTimeLapseClockService::setElapsed(qint64 elapsedNanoseconds)
{
    m_Elapsed = elapsedNanoseconds;
}

} // namespace shared
