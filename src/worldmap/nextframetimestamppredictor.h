// When the next frame will be on screen: the client's frame driver advances
// animations, movements and effects to that time instead of the time the
// frame is prepared. A session brings its own clock (a replay runs on a
// time-lapse clock), which replaces the default one while it is current.
//
// Once per frame the frame driver calls setFrameOffset with the mean of its
// last ten frame durations, then predictNextFrameTimestamp; on every session
// change it calls setGameSessionClock with the session's getClockService(),
// or with none when no session is left.
#pragma once

#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::worldmap {

class TNextFrameTimestampPredictor
{
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> defaultClock);
    virtual ~TNextFrameTimestampPredictor();

    // (current clock's microseconds + offset) / 1000, in milliseconds.
    [[nodiscard]] virtual qint64 predictNextFrameTimestamp() const;
    virtual void setFrameOffset(qint64 offsetMicroseconds);
    // The session's clock; none (or a session without a clock) brings back
    // the default clock.
    void setGameSessionClock(std::shared_ptr<::shared::IClockService> sessionClock);

private:
    std::shared_ptr<::shared::IClockService> m_pDefaultClock;
    std::shared_ptr<::shared::IClockService> m_pCurrentClock;
    qint64 m_OffsetMicroseconds = 0;
};

} // namespace orvan::worldmap
