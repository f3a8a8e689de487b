// The client object's frame slots: the frame-rate limit, the per-frame
// updates with the predicted time of the next frame, and the end of the
// frame-duration measurement.
#include "client/gameclient.h"

#include "client/clientlogging.h"
#include "config/clientoptions.h"
#include "containerui/containerstoragecontroller.h"
#include "dialogs/deathdialogcontroller.h"
#include "dialogs/tutorialoverlaycontroller.h"
#include "game/fpsdropslogger.h"
#include "game/gamesession.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/mapwindowcontroller.h"
#include "hotkeysui/actionbarmanager.h"
#include "hotkeysui/cooldownbarcontroller.h"
#include "optionsui/optionsmenudialogcontroller.h"
#include "qmlcomponents/renderdriver.h"
#include "screenshot/screenshotmanager.h"
#include "shared/clock/clockservice.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/fpshistory.h"
#include "systemsurvey/slidingfpscounter.h"
#include "worldmap/nextframetimestamppredictor.h"

#include <QMutexLocker>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

namespace orvan::client {

namespace {

// How long the pacing timer waits for a frame before it runs the updates
// itself: longer while a session runs, whose own timers keep it busy.
constexpr int framePacingFallbackWithSessionMilliseconds = 500;
constexpr int framePacingFallbackWithoutSessionMilliseconds = 100;

int framePacingFallbackMilliseconds(bool sessionRuns)
{
    return sessionRuns ? framePacingFallbackWithSessionMilliseconds : framePacingFallbackWithoutSessionMilliseconds;
}

} // namespace

void TGameClient::onBeforeRenderFrameMainThread()
{
    try {
        if (!m_pClockService || !m_pFrameTiming)
            return; // before initialize
        const qint64 now = m_pClockService->getMicroseconds();

        // The fallback counts from this run. Restarting a Qt timer costs an
        // allocation, so a running one is left alone and, when it ends
        // early, waits for the rest (onFramePacingFallbackTimeout); one
        // already waiting for such a rest keeps going too, until the full
        // interval itself changes.
        m_LastFrameSlotRunMicroseconds = now;
        const int fallbackMilliseconds = framePacingFallbackMilliseconds(m_pCurrentGameSession != nullptr);
        if (!m_FramePacingTimer.isActive() || m_FramePacingFallbackMilliseconds != fallbackMilliseconds) {
            m_FramePacingTimer.start(fallbackMilliseconds);
            m_FramePacingFallbackMilliseconds = fallbackMilliseconds;
        }
        const TFramePacingStep step =
            m_FramePacer.nextStep(now, m_pClientOptions->getBoolOption(orvan::config::frameRateLimitEnabled),
                                  m_pClientOptions->getIntOption(orvan::config::frameRateLimit));
        switch (step.action) {
        case EFramePacingAction::WaitWithPreciseTimer:
            m_FramePacingPreciseTimer.setInterval(step.preciseTimerIntervalMilliseconds);
            m_FramePacingPreciseTimer.start();
            return;
        case EFramePacingAction::SleepThenContinue:
            sleepMicroseconds(step.sleepMicroseconds);
            [[fallthrough]];
        case EFramePacingAction::Continue:
            if (step.alignToGridAfterwards)
                m_FramePacer.alignToGrid(m_pClockService->getMicroseconds());
            break;
        }
        // This frame goes ahead: a wait still pending from an earlier run
        // would only start a second chain of runs.
        m_FramePacingPreciseTimer.stop();

        const qint64 meanFrameDuration = meanFrameDurationMicroseconds();
        {
            QMutexLocker locker(&m_Mutex);
            systemsurvey::TFPSCounter* pHistoryCounter = m_pFPSHistory ? m_pFPSHistory->fpsCounter().get() : nullptr;
            m_pFrameTiming->startFrame(pHistoryCounter, m_pFPSDropsLogger.get());
        }

        if (m_pGameWindowController) {
            // The render driver's polish keeps Qt Quick rendering the next
            // frame; without one the window is only asked for an update.
            if (qmlcomponents::TRenderDriver* pDriver = m_pGameWindowController->renderDriver()) {
                pDriver->polish();
                if (QQuickWindow* pWindow = pDriver->window())
                    pWindow->update();
            } else if (QQuickItem* pRootItem = m_pGameWindowController->gameWindowItem()) {
                if (QQuickWindow* pWindow = pRootItem->window())
                    pWindow->update();
            }
        }

        m_pNextFrameTimestampPredictor->setFrameOffset(meanFrameDuration);
        const ::shared::TMilliseconds nextFrameTimestamp = m_pNextFrameTimestampPredictor->predictNextFrameTimestamp();
        onUpdateWithTimestamp(nextFrameTimestamp);
        if (m_OptionsUi.pOptionsMenuDialog) {
            const auto pSliding = m_pFrameTiming->slidingFPSCounter();
            m_OptionsUi.pOptionsMenuDialog->updateFrameRate(pSliding ? pSliding->currentFPS() : 0.0);
        }

        if (!m_pCurrentGameSession)
            return;
        m_pCurrentGameSession->onPrepareNextFrameToRender(nextFrameTimestamp);
        wakeUpPlayerMovementIntentHandler();
        if (m_ContainerUi.pContainerStorage)
            m_ContainerUi.pContainerStorage->updateMouseCursorForCurrentSlots();
        if (m_pSidebarPanelsManager)
            if (orvan::gamewindow::TPlayerInventoryAndStatusController* pInventory =
                    m_pSidebarPanelsManager->inventoryPanel())
                pInventory->updateMouseCursorForCurrentSlot();
        if (m_GameWindowUi.pMapWindowController)
            m_GameWindowUi.pMapWindowController->updateFrame();
        if (m_pSidebarWidgetsManager)
            m_pSidebarWidgetsManager->updateWithTimestamp(nextFrameTimestamp);
        if (m_pSidebarPanelsManager)
            m_pSidebarPanelsManager->updateWithTimestamp(nextFrameTimestamp);
        if (m_HotkeysUi.pCooldownBar)
            m_HotkeysUi.pCooldownBar->update(nextFrameTimestamp);
        for (const auto& pManager : {m_HotkeysUi.pBottom, m_HotkeysUi.pLeft, m_HotkeysUi.pRight})
            if (pManager)
                pManager->updateWithTimestamp(nextFrameTimestamp);
        if (m_GameWindowUi.pFpsLatencyIndicator) {
            const auto pSliding = m_pFrameTiming->slidingFPSCounter();
            const orvan::game::TNetworkQuality quality = m_pCurrentGameSession->getNetworkQuality();
            m_GameWindowUi.pFpsLatencyIndicator->update(pSliding ? pSliding->currentFPS() : 0.0,
                                                        m_pCurrentGameSession->getFrameCount(),
                                                        quality.m_RoundTripMilliseconds, quality.m_Measured);
        }
        if (m_DialogsUi.general.pTutorialOverlay)
            m_DialogsUi.general.pTutorialOverlay->refreshOverlay();
        if (m_DialogsUi.general.pDeath)
            m_DialogsUi.general.pDeath->tickPendingDeathDialog();
        wakeUpPlayerMovementIntentHandler();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "The frame update failed:" << exception.what();
    }
}

void TGameClient::onFramePacingFallbackTimeout()
{
    try {
        const int fallbackMilliseconds = framePacingFallbackMilliseconds(m_pCurrentGameSession != nullptr);
        const qint64 sinceLastRunMicroseconds =
            m_pClockService ? m_pClockService->getMicroseconds() - m_LastFrameSlotRunMicroseconds : 0;
        const qint64 restMicroseconds = qint64{fallbackMilliseconds} * 1000 - sinceLastRunMicroseconds;
        if (m_pClockService && restMicroseconds >= 1000) {
            // The next run of the slot sets the full interval again.
            m_FramePacingTimer.start(static_cast<int>(restMicroseconds / 1000));
            return;
        }
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "The frame fallback timer failed:" << exception.what();
    }
    // The run below starts the full interval again.
    m_FramePacingTimer.stop();
    onBeforeRenderFrameMainThread();
}

void TGameClient::onRenderThreadFrameSwapped()
{
    try {
        const std::lock_guard<std::mutex> lock(m_RenderThreadCallMutex);
        if (m_bClosing)
            return;
        if (m_pFrameTiming)
            m_pFrameTiming->stopFrame();
        if (QThread::currentThread() == thread()) {
            wakeUpPlayerMovementIntentHandler();
        } else {
            // The session belongs to the GUI thread.
            QMetaObject::invokeMethod(this, &TGameClient::wakeUpPlayerMovementIntentHandler, Qt::QueuedConnection);
        }
        // The grab itself runs on the GUI thread; the spike logger has no
        // use for the news that one was taken.
        if (m_pScreenshotManager && m_bGameScreenShown.load())
            m_pScreenshotManager->requestScreenshotIfEventIsWaiting();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Closing the frame failed:" << exception.what();
    }
}

void TGameClient::wakeUpPlayerMovementIntentHandler()
{
    if (!m_pCurrentGameSession)
        return;
    // The session's per-frame step drives the walking.
    try {
        m_pCurrentGameSession->onFrameHook();
    } catch (const std::exception& e) {
        qCWarning(lcGameClient) << "The session's frame step failed:" << e.what();
    }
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
