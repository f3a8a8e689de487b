/*
 * Builds the objects of frame-rate tracking and ties them to two repeating timers. Frames counted
 * by the counter become samples in the history at one period, and the controller posts and clears
 * these at the other.
 */
#include "systemsurvey/fpstracking.h"

#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/fpshistory.h"
#include "systemsurvey/fpshistoryupload.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace systemsurvey {

TFPSTracking createFPSTracking(std::shared_ptr<::shared::IClockService> clock, const QUrl& recipientUrl, int renderer)
{
    TFPSTracking tracking;
    tracking.counter = std::make_shared<TFPSCounter>(clock);
    // The history has to sample the very counter handed out in the result, as that is the one the
    // frames are reported to.
    tracking.history = std::make_shared<TFPSHistory>(tracking.counter, clock);
    auto uploader = std::make_shared<TFPSHistoryUploader>(recipientUrl, std::make_shared<TFPSHistoryToJsonConverter>(),
                                                          std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    // The uploader is moved, leaving the controller its only owner, while the history is shared
    // with the result so that the sample timer can reach it.
    tracking.controller = std::make_shared<TFPSHistoryController>(std::move(uploader), tracking.history, renderer);
    return tracking;
}

void startFPSTrackingTimers(const TFPSTracking& tracking, QTimer& sampleTimer, qint32 sampleIntervalMilliseconds,
                            QTimer& uploadTimer, qint32 uploadIntervalSeconds)
{
    Q_ASSERT(tracking.history && tracking.controller);
    // The configured seconds times 1000 may not fit a timer's interval.
    const qint64 uploadMilliseconds =
        std::clamp<qint64>(static_cast<qint64>(uploadIntervalSeconds) * 1000, 0, std::numeric_limits<int>::max());
    sampleTimer.setSingleShot(false);
    // A QTimer with an interval of 0 fires whenever the event loop has handled its pending events,
    // so 0 does not switch sampling off.
    sampleTimer.setInterval(std::max(sampleIntervalMilliseconds, 0));
    // Calling this twice for the same tracking would connect the slot twice, and the second call
    // on a timeout would sample a counter just reset.
    QObject::connect(&sampleTimer, &QTimer::timeout, tracking.history.get(),
                     &TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter);
    uploadTimer.setSingleShot(false);
    // The clamp keeps this cast in range: 3,000,000 seconds give 3,000,000,000 ms, which is cut to
    // 2,147,483,647.
    uploadTimer.setInterval(static_cast<int>(uploadMilliseconds));
    QObject::connect(&uploadTimer, &QTimer::timeout, tracking.controller.get(),
                     &TFPSHistoryController::uploadHistoryAndClearIt);
    // Starting a timer that already runs restarts it, so both periods count from here.
    sampleTimer.start();
    uploadTimer.start();
}

} // namespace systemsurvey
