/*
 * Counts nanoseconds from a timer started at construction, but asks the system clock afresh for
 * dates and seconds, so the two part when that clock is changed.
 */
#include "shared/clock/clockservice.h"

namespace shared {

TClockService::TClockService()
{
    m_Timer.start();
    m_EpochOffsetMilliseconds = QDateTime::currentMSecsSinceEpoch();
}

qint64 TClockService::getNanoseconds() const
{
    return m_Timer.nsecsElapsed() + m_EpochOffsetMilliseconds * 1000000;
}

QDateTime TClockService::getCurrentDateTime() const
{
    return QDateTime::currentDateTime();
}

qint64 TClockService::getCurrentSecondsSinceEpoch() const
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace shared
