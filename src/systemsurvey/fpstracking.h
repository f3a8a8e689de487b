// What frame-rate tracking builds when the player switches it on, and the
// wiring of the client's two tracking timers. The client owns the timers and
// keeps them across switches; it holds the returned objects while tracking is
// on and releases them when it goes off.
#pragma once

#include <QUrl>

#include <memory>

class QTimer;

namespace shared {
class IClockService;
}

namespace systemsurvey {

class TFPSCounter;
class TFPSHistory;
class TFPSHistoryController;

struct TFPSTracking
{
    // The frame slot calls its startNewFrame every frame (under the frame
    // mutex, see orvan::client::TFrameTiming).
    std::shared_ptr<TFPSCounter> counter;
    std::shared_ptr<TFPSHistory> history;
    // Its uploadHistoryAndClearIt also goes to the client's
    // currentGamesessionDisconnected and clientReadyToClose signals; connect
    // them with the controller as the context.
    std::shared_ptr<TFPSHistoryController> controller;
};

// Counter, history, uploader (a new JSON POST sender and converter) and
// controller, in that order. `recipientUrl` is the configuration's
// "fpsHistoryRecipient"; `renderer` the renderer number chosen at start-up.
TFPSTracking createFPSTracking(std::shared_ptr<::shared::IClockService> clock, const QUrl& recipientUrl, int renderer);

// Sets both timers to repeat, connects them to the tracking's sampling and
// upload slots and starts them: the sample timer every
// `sampleIntervalMilliseconds` ("sampleRateMsec"), the upload timer every
// `uploadIntervalSeconds` × 1000 ("uploadRateSec"). The history and the
// controller are the connections' contexts, so releasing the tracking ends
// them even though the timers go on running. Negative intervals count as 0.
void startFPSTrackingTimers(const TFPSTracking& tracking, QTimer& sampleTimer, qint32 sampleIntervalMilliseconds,
                            QTimer& uploadTimer, qint32 uploadIntervalSeconds);

} // namespace systemsurvey
