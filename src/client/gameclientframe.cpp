// The client object's frame slots: the frame-rate limit, the per-frame
// updates with the predicted time of the next frame, and the end of the
// frame-duration measurement.
#include "client/gameclient.h"

#include "client/clientlogging.h"
#include "shared/clock/clockservice.h"

#include <QThread>

namespace orvan::client {

void TGameClient::onBeforeRenderFrameMainThread()
{
}

void TGameClient::onRenderThreadFrameSwapped()
{
}

void TGameClient::wakeUpPlayerMovementIntentHandler()
{
}

qint64 TGameClient::meanFrameDurationMicroseconds() const
{
    return m_pFrameTiming ? m_pFrameTiming->meanFrameDurationMicroseconds() : 0;
}

std::shared_ptr<::shared::IClockService> TGameClient::createClockService() const
{
    return std::make_shared<::shared::TClockService>();
}

void TGameClient::sleepMicroseconds(qint64 microseconds)
{
    QThread::usleep(static_cast<unsigned long>(microseconds));
}

} // namespace orvan::client
