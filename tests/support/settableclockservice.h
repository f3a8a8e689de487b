// A clock that stands still until a test moves it: the one fake clock of the
// tests. It keeps nanoseconds since the epoch, set and moved in whatever unit
// a test thinks in; its date-time follows that reading, in local time unless
// a test asks for another zone, or stays where a test pins it. Readings and
// moves may come from different threads.
#pragma once

#include "shared/clock/clockservice.h"

#include <QDateTime>
#include <QTimeZone>

#include <atomic>
#include <memory>

namespace orvan::testsupport {

class TSettableClockService : public ::shared::IClockService
{
public:
    TSettableClockService() = default;
    // Starts at the given milliseconds since the epoch.
    explicit TSettableClockService(qint64 milliseconds) { set(milliseconds); }

    static std::shared_ptr<TSettableClockService> atSeconds(qint64 seconds)
    {
        auto pClock = std::make_shared<TSettableClockService>();
        pClock->setSeconds(seconds);
        return pClock;
    }
    static std::shared_ptr<TSettableClockService> atMicroseconds(qint64 microseconds)
    {
        auto pClock = std::make_shared<TSettableClockService>();
        pClock->setMicroseconds(microseconds);
        return pClock;
    }
    static std::shared_ptr<TSettableClockService> at(const QDateTime& dateTime)
    {
        auto pClock = std::make_shared<TSettableClockService>();
        pClock->setDateTime(dateTime);
        return pClock;
    }

    qint64 getNanoseconds() const override { return m_Nanoseconds.load(); }
    QDateTime getCurrentDateTime() const override
    {
        if (m_PinnedDateTime.isValid())
            return m_PinnedDateTime;
        if (m_TimeSpec == Qt::TimeZone)
            return QDateTime::fromMSecsSinceEpoch(getMilliseconds(), m_TimeZone);
        return QDateTime::fromMSecsSinceEpoch(getMilliseconds(), m_TimeSpec);
    }

    // Milliseconds since the epoch.
    void set(qint64 milliseconds) { m_Nanoseconds = milliseconds * 1'000'000; }
    void setSeconds(qint64 seconds) { m_Nanoseconds = seconds * 1'000'000'000; }
    void setMicroseconds(qint64 microseconds) { m_Nanoseconds = microseconds * 1'000; }
    void setNanoseconds(qint64 nanoseconds) { m_Nanoseconds = nanoseconds; }
    // Moves to the date-time, and tells date-times in its zone from now on.
    void setDateTime(const QDateTime& dateTime)
    {
        set(dateTime.toMSecsSinceEpoch());
        m_TimeSpec = dateTime.timeSpec();
        m_TimeZone = dateTime.timeZone();
    }
    // Tells date-times in UTC (or another fixed spec) from now on.
    void setTimeSpec(Qt::TimeSpec timeSpec) { m_TimeSpec = timeSpec; }
    // The date-time stays this, whatever the readings do; an invalid one
    // lets it follow them again.
    void pinDateTime(const QDateTime& dateTime) { m_PinnedDateTime = dateTime; }

    void advance(qint64 milliseconds) { m_Nanoseconds += milliseconds * 1'000'000; }
    void advanceSeconds(qint64 seconds) { m_Nanoseconds += seconds * 1'000'000'000; }
    void advanceMicroseconds(qint64 microseconds) { m_Nanoseconds += microseconds * 1'000; }
    void advanceNanoseconds(qint64 nanoseconds) { m_Nanoseconds += nanoseconds; }

private:
    std::atomic<qint64> m_Nanoseconds{1'000'000LL * 1'000'000};
    Qt::TimeSpec m_TimeSpec = Qt::LocalTime;
    QTimeZone m_TimeZone;
    QDateTime m_PinnedDateTime;
};

} // namespace orvan::testsupport
