// The replay progress on top of the replay clock: the milliseconds of the
// recording that have been played. It is measured in lapse time, so the
// clock's speed and pause act on it; it can also be frozen, resumed and set.
#pragma once

#include "sessiondump/sessiondumpinfo.h"
#include "shared/clock/timelapseclockservice.h"

namespace orvan::sessiondump {

class TSessiondumpProgressClockService : public ::shared::TTimeLapseClockService
{
public:
    explicit TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> pUnderlyingClock);

    // Progress 0, running.
    virtual void start();
    virtual qint64 getProgress() const;
    virtual void freeze();
    virtual void unfreeze();
    virtual bool isRunning() const;
    virtual void setProgress(qint64 progress);

private:
    qint64 m_Origin = 0;
    // A new clock stands frozen at progress 0 until start.
    qint64 m_FrozenProgress = 0;
};

} // namespace orvan::sessiondump
