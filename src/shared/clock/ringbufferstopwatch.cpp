/*
 * Takes a clock reading at start, pushes the difference at stop into a circular buffer of fixed
 * capacity, and averages whatever that buffer holds. Once the buffer is full, each new interval
 * pushes out the oldest one.
 */
#include "shared/clock/ringbufferstopwatch.h"

#include "shared/clock/clockservice.h"

#include <boost/circular_buffer.hpp>

namespace shared {

struct TRingBufferStopWatch::TPrivate
{
    TPrivate(std::size_t capacity, std::shared_ptr<IClockService> clockService)
        : durations(capacity)
        , clock(std::move(clockService))
    {
    }

    boost::circular_buffer<qint64> durations;
    std::shared_ptr<IClockService> clock;
    bool running = false;
    qint64 startTime = 0;
};

TRingBufferStopWatch::TRingBufferStopWatch(std::size_t capacity, std::shared_ptr<IClockService> clock)
    : m_pPrivate(std::make_unique<TPrivate>(capacity, std::move(clock)))
{
}

TRingBufferStopWatch::~TRingBufferStopWatch() = default;

void TRingBufferStopWatch::start()
{
    m_pPrivate->startTime = m_pPrivate->clock->getNanoseconds();
    m_pPrivate->running = true;
}

void TRingBufferStopWatch::stop()
{
    // Without this check a stop with no start would record the time since an old or zero
    // startTime.
    if (!m_pPrivate->running)
        return;
    m_pPrivate->durations.push_back(m_pPrivate->clock->getNanoseconds() - m_pPrivate->startTime);
    m_pPrivate->running = false;
}

qint64 TRingBufferStopWatch::getAverageMicroseconds() const
{
    const auto& durations = m_pPrivate->durations;
    if (durations.empty())
        return 0;
    qint64 sum = 0;
    for (const qint64 duration : durations)
        sum += duration;
    // Divides by the count first: 1500000 and 2500000 ns give 2000000 ns, which is 2000
    // microseconds.
    return sum / static_cast<qint64>(durations.size()) / 1000;
}

} // namespace shared
