// A program clock that only moves when the test moves it.
#pragma once

#include "shared/clock/clockservice.h"

namespace orvan::testsupport {

class TFakeClock : public ::shared::IClockService
{
public:
    // The time is given in milliseconds but kept in nanoseconds, so the default of 1000000 ms is
    // stored as 1000000000000 ns.
    explicit TFakeClock(qint64 milliseconds = 1000000)
        : m_Nanoseconds(milliseconds * 1000000)
    {
    }

    qint64 getNanoseconds() const override { return m_Nanoseconds; }
    QDateTime getCurrentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(getMilliseconds()); }

    void setMilliseconds(qint64 milliseconds) { m_Nanoseconds = milliseconds * 1000000; }
    // Moves on from the current time, where setMilliseconds replaces it; advance(1) adds 1000000
    // ns.
    void advance(qint64 milliseconds) { m_Nanoseconds += milliseconds * 1000000; }

private:
    qint64 m_Nanoseconds;
};

} // namespace orvan::testsupport
