#include "sessiondump/sessiondumpprogressclockservice.h"

namespace orvan::sessiondump {

TSessiondumpProgressClockService::TSessiondumpProgressClockService(
    std::shared_ptr<::shared::IClockService> pUnderlyingClock)
    : TTimeLapseClockService(std::move(pUnderlyingClock))
{
}

void TSessiondumpProgressClockService::start()
{
    m_Origin = getMilliseconds();
    m_FrozenProgress = noTime;
}

qint64 TSessiondumpProgressClockService::getProgress() const
{
    return isRunning() ? getMilliseconds() - m_Origin : m_FrozenProgress;
}

void TSessiondumpProgressClockService::freeze()
{
    if (isRunning())
        m_FrozenProgress = getMilliseconds() - m_Origin;
}

void TSessiondumpProgressClockService::unfreeze()
{
    if (isRunning())
        return;
    const qint64 progress = m_FrozenProgress;
    m_FrozenProgress = noTime;
    setProgress(progress);
}

bool TSessiondumpProgressClockService::isRunning() const
{
    return m_FrozenProgress == noTime;
}

void TSessiondumpProgressClockService::setProgress(qint64 progress)
{
    if (isRunning())
        m_Origin = getMilliseconds() - progress;
    else
        m_FrozenProgress = progress;
}

} // namespace orvan::sessiondump
