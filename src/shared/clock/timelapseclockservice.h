// A clock that starts at a settable date and then runs at an adjustable speed
// relative to an underlying clock, and can be paused. A replay runs on one, so
// that the session's time follows the recording instead of the wall clock.
#pragma once

#include "shared/clock/clockservice.h"

#include <memory>

namespace shared {

class TTimeLapseClockService : public IClockService
{
public:
    explicit TTimeLapseClockService(std::shared_ptr<IClockService> pUnderlyingClock);

    // Not const in effect: every reading folds the underlying time passed
    // since the last one into the lapse, at the speed then in force.
    qint64 getNanoseconds() const override;
    QDateTime getCurrentDateTime() const override;

    virtual qint64 getStart() const;
    // Saves the speed and stops the lapse; a second pause keeps the first
    // saved speed.
    virtual void pause();
    virtual void resume();
    virtual void setSpeed(double speed);
    virtual void setStart(const QDateTime& start);
    virtual void setElapsed(qint64 elapsedNanoseconds);

    double getSpeed() const { return m_Speed; }
    double getSavedSpeed() const { return m_SavedSpeed; }

private:
    void update() const;

    std::shared_ptr<IClockService> m_pUnderlyingClock;
    qint64 m_Start = 0;
    mutable qint64 m_LastSample = 0;
    mutable qint64 m_Elapsed = 0;
    double m_Speed = 1.0;
    double m_SavedSpeed = 0.0;
};

} // namespace shared
