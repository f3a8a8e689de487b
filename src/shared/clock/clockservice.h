// The program's clock. Everything that needs the time asks one of these
// instead of the operating system, so that a replayed session can run on a
// clock of its own. Implementations override only the nanosecond reading and
// the date-time; the coarser readings derive from the nanoseconds.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace shared {

class IClockService
{
public:
    virtual ~IClockService() = default;

    // Truncated toward zero.
    virtual qint64 getMilliseconds() const { return getNanoseconds() / 1000000; }
    // Nanoseconds since the Unix epoch: the one primary reading.
    virtual qint64 getNanoseconds() const = 0;
    virtual qint64 getMicroseconds() const { return getNanoseconds() / 1000; }
    virtual QDateTime getCurrentDateTime() const = 0;
    // Whole seconds since the epoch of the current date and time.
    virtual qint64 getCurrentSecondsSinceEpoch() const { return getCurrentDateTime().toSecsSinceEpoch(); }
};

// Real time: the epoch time at construction plus a monotonic timer, so the
// reading never runs backwards when the system clock is set back.
class TClockService : public IClockService
{
public:
    TClockService();

    qint64 getNanoseconds() const override;
    // The system's current local date and time.
    QDateTime getCurrentDateTime() const override;
    // Without the local time zone, whose lookup costs a file check each time.
    qint64 getCurrentSecondsSinceEpoch() const override;

private:
    QElapsedTimer m_Timer;
    qint64 m_EpochOffsetMilliseconds = 0;
};

} // namespace shared
