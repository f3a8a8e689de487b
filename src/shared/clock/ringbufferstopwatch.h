// Measures repeated intervals on a clock and keeps the most recent ones, for
// a running average (the client averages its frame times with one). Not
// synchronised: callers that share one across threads lock around it.
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <memory>

namespace shared {

class IClockService;

class TRingBufferStopWatch
{
public:
    TRingBufferStopWatch(std::size_t capacity, std::shared_ptr<IClockService> clock);
    virtual ~TRingBufferStopWatch();

    TRingBufferStopWatch(const TRingBufferStopWatch&) = delete;
    TRingBufferStopWatch& operator=(const TRingBufferStopWatch&) = delete;

    // A second start restarts the interval.
    void start();
    // Records the interval since start; nothing when not running.
    void stop();
    // Mean of the kept intervals in microseconds (truncated); 0 when none.
    qint64 getAverageMicroseconds() const;

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> m_pPrivate;
};

} // namespace shared
