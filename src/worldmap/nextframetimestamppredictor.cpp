/*
 * Adds the frame offset to the current clock's microseconds before cutting to whole milliseconds,
 * so 5,000,000 plus 16,667 gives 5016.
 */
#include "worldmap/nextframetimestamppredictor.h"

#include "shared/clock/clockservice.h"

namespace orvan::worldmap {

TNextFrameTimestampPredictor::TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> defaultClock)
    : m_pDefaultClock(std::move(defaultClock))
    , m_pCurrentClock(m_pDefaultClock)
{
    Q_ASSERT(m_pDefaultClock);
}

TNextFrameTimestampPredictor::~TNextFrameTimestampPredictor() = default;

qint64 TNextFrameTimestampPredictor::predictNextFrameTimestamp() const
{
    return (m_pCurrentClock->getMicroseconds() + m_OffsetMicroseconds) / 1000;
}

void TNextFrameTimestampPredictor::setFrameOffset(qint64 offsetMicroseconds)
{
    m_OffsetMicroseconds = offsetMicroseconds;
}

// The offset survives a change of clock, and the default clock is kept so that a null pointer can
// restore it.
void TNextFrameTimestampPredictor::setGameSessionClock(std::shared_ptr<::shared::IClockService> sessionClock)
{
    m_pCurrentClock = sessionClock ? std::move(sessionClock) : m_pDefaultClock;
}

} // namespace orvan::worldmap
