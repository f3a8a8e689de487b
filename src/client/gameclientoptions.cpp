// The client object's small wiring between options, input state and the rest
// of the program: the keyboard status check, the mouse schemes, the creatures'
// display flags, the tracking switches of the login web service and the two
// game actions the client handles itself.
#include "client/gameclient.h"

#include "input/keyboardinputtogameactionconverter.h"
#include "input/movementintent.h"

#include "client/clientlogging.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "creatures/creature.h"
#include "game/fpsdropslogger.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "input/gameaction.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/sessiondumpgameactions.h"
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/clientoptionsuploader.h"
#include "shared/names/qmlcontextnames.h"
#include "systemsurvey/fpshistory.h"
#include "systemsurvey/fpshistoryupload.h"
#include "systemsurvey/fpstracking.h"

#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <utility>

namespace orvan::client {

namespace {

// The options dialog's "restart" asks for the launcher with this action; it
// carries nothing and has no row of its own in the type list.
constexpr qint32 openLauncherGameActionType = 310;

void readCreatureMarkOptions(const orvan::config::TClientOptions& options)
{
    using orvan::config::EClientOption;
    using orvan::creatures::TCreature;
    TCreature::setPvpFramesShown(options.getBoolOption(EClientOption::combatShowPvpFrames));
    TCreature::setTemporaryMarksShown(options.getBoolOption(EClientOption::combatShowFrames));
    TCreature::setTargetFramesShown(options.getBoolOption(EClientOption::gameWindowShowTragetFrame));
}

} // namespace

void TGameClient::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        if (pGameAction->hasType(orvan::input::EGameActionType::SessiondumpStart)) {
            if (const auto* pStart = dynamic_cast<const orvan::input::TGameActionSessiondumpStart*>(pGameAction.get()))
                startSessiondumpReplay(*pStart);
            return;
        }
        if (pGameAction->type() == openLauncherGameActionType)
            onOpenLauncherRequested();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClientOptions) << "Handling game action" << pGameAction->type()
                                        << "failed:" << exception.what();
    }
}

void TGameClient::checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay)
{
    // Even a delay of 0 runs from the event loop, after the emitting call.
    QTimer::singleShot(std::chrono::milliseconds(std::max<::shared::TMilliseconds>(Delay, 0)), this, [this] {
        try {
            onKeyboardStatusStorageChanged();
        } catch (const std::exception& exception) {
            qCCritical(lcGameClientOptions) << "The delayed keyboard status check failed:" << exception.what();
        }
    });
}

void TGameClient::onKeyboardStatusStorageChanged()
{
    try {
        if (!m_pKeyboardConverter)
            return;
        if (const auto pIntent = m_pKeyboardConverter->changedMovementIntent())
            emit publishGameAction(std::make_shared<orvan::input::TGameActionPlayerMovementIntent>(pIntent));
    } catch (const std::exception& e) {
        qCWarning(lcGameClient) << "The keyboard's movement could not be published:" << e.what();
    }
}

void TGameClient::onControlOrLootSchemeOptionsChanged()
{
    try {
        if (!m_pMouseInputToGameActionMapper)
            return;
        // The options turn a stored position outside the list into the
        // default scheme, so the mapper only ever sees registered schemes.
        m_pMouseInputToGameActionMapper->selectControlScheme(
            static_cast<orvan::input::EControlScheme>(m_pClientOptions->getControlScheme()));
        m_pMouseInputToGameActionMapper->applyLootScheme(
            static_cast<orvan::input::ELootScheme>(m_pClientOptions->getLootScheme()));
    } catch (const std::exception& exception) {
        qCCritical(lcGameClientOptions) << "Applying the control and loot schemes failed:" << exception.what();
    }
}

void TGameClient::wireCreatureDisplayOptions()
{
    using orvan::config::EClientOption;
    using orvan::config::TClientOptions;
    using orvan::creatures::TCreature;

    readCreatureMarkOptions(*m_pClientOptions);
    const std::weak_ptr<TClientOptions> weakOptions = m_pClientOptions;
    connect(
        m_pClientOptions.get(), &TClientOptions::creatureMarksOptionsChanged, this,
        [weakOptions] {
            try {
                if (const auto pOptions = weakOptions.lock())
                    readCreatureMarkOptions(*pOptions);
            } catch (const std::exception& exception) {
                qCCritical(lcGameClientOptions) << "Reading the creature mark options failed:" << exception.what();
            }
        },
        Qt::DirectConnection);

    TCreature::setMouseHighlighting(m_pClientOptions->getBoolOption(EClientOption::mouseHighlightTarget));

    if (m_pQmlEngine != nullptr)
        m_pQmlEngine->rootContext()->setContextProperty(QString::fromLatin1(orvan::shared::qmlUICachingEnabled),
                                                        orvan::config::activeRenderer() !=
                                                            orvan::config::EQtRenderer::Software);

    connect(
        m_pClientOptions.get(), &TClientOptions::optionChanged, this,
        [weakOptions](EClientOption option) {
            try {
                if (option != EClientOption::mouseHighlightTarget)
                    return;
                if (const auto pOptions = weakOptions.lock())
                    TCreature::setMouseHighlighting(pOptions->getBoolOption(EClientOption::mouseHighlightTarget));
            } catch (const std::exception& exception) {
                qCCritical(lcGameClientOptions) << "Reading the mouse highlighting option failed:" << exception.what();
            }
        },
        Qt::DirectConnection);
}

void TGameClient::setTriggerCheckBoundsEnabled(bool Enabled)
{
    if (!m_GameWindowUi.pSidebarManager)
        return;
    for (const auto& entry : m_GameWindowUi.pSidebarManager->sidebars()) {
        if (QQuickItem* pItem = entry.second->rootItem())
            pItem->setProperty("triggerCheckBoundsEnabled", Enabled);
    }
}

void TGameClient::onFpsTrackingActiveChanged(bool FpsTrackingActive)
{
    try {
        std::shared_ptr<systemsurvey::TFPSHistory> pHistory;
        std::shared_ptr<systemsurvey::TFPSHistoryController> pController;
        std::shared_ptr<orvan::game::FPSDropsLogger> pDropsLogger;
        if (FpsTrackingActive) {
            if (!m_pClockService) {
                qCWarning(lcGameClientOptions) << "Frame-rate tracking cannot start before the clock exists.";
                return;
            }
            const orvan::config::EQtRenderer renderer = orvan::config::activeRenderer();
            const QUrl recipientUrl = m_pConfig->fpsHistoryRecipientUrl();
            systemsurvey::TFPSTracking tracking =
                systemsurvey::createFPSTracking(m_pClockService, recipientUrl, static_cast<int>(renderer));
            pHistory = std::move(tracking.history);
            pController = std::move(tracking.controller);
            pDropsLogger = std::make_shared<orvan::game::FPSDropsLogger>(
                recipientUrl, m_pClientOptions, orvan::config::rendererDisplayName(renderer), m_pClockService);
            // Frames behind a dialog are not watched; the logger cannot see
            // the dialog stack from its own area.
            if (m_pDialogStackController)
                connect(m_pDialogStackController.get(), &orvan::gamewindow::TDialogStackController::dialogVisible,
                        pDropsLogger.get(), &orvan::game::FPSDropsLogger::onDialogVisibleChanged);
        }

        // The frame slots read these, possibly on the render thread; the old
        // objects (and with them their connections) go after the lock.
        {
            QMutexLocker locker(&m_Mutex);
            std::swap(m_pFPSHistory, pHistory);
            std::swap(m_pFPSHistoryController, pController);
            std::swap(m_pFPSDropsLogger, pDropsLogger);
        }
        pHistory.reset();
        pController.reset();
        pDropsLogger.reset();

        // Switched off, the timers go on and fire into nothing.
        if (!FpsTrackingActive)
            return;
        constexpr qint64 largestInterval = std::numeric_limits<qint32>::max();
        const auto sampleRate =
            static_cast<qint32>(std::clamp<qint64>(m_pConfig->fpsHistorySampleRate(), 0, largestInterval));
        const auto uploadRate =
            static_cast<qint32>(std::clamp<qint64>(m_pConfig->fpsHistoryUploadRate(), 0, largestInterval));
        systemsurvey::startFPSTrackingTimers({nullptr, m_pFPSHistory, m_pFPSHistoryController}, m_FPSHistorySampleTimer,
                                             sampleRate, m_FPSHistoryUploadTimer, uploadRate);
        // The history also goes at the end of every session and on closing.
        connect(this, &TGameClient::currentGamesessionDisconnected, m_pFPSHistoryController.get(),
                &systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt);
        connect(this, &TGameClient::clientReadyToClose, m_pFPSHistoryController.get(),
                &systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt);
    } catch (const std::exception& exception) {
        qCCritical(lcGameClientOptions) << "Switching frame-rate tracking" << (FpsTrackingActive ? "on" : "off")
                                        << "failed:" << exception.what();
    }
}

void TGameClient::onOptionsTrackingActiveChanged(bool OptionsTrackingActive)
{
    try {
        if (!OptionsTrackingActive) {
            m_pClientOptionsUploader.reset();
            return;
        }
        // One upload per run at most: an existing uploader keeps its state.
        if (!m_pClientOptionsUploader)
            m_pClientOptionsUploader =
                std::make_shared<orvan::config::TClientOptionsUploader>(m_pConfig->fpsHistoryRecipientUrl());
    } catch (const std::exception& exception) {
        qCCritical(lcGameClientOptions) << "Switching options tracking" << (OptionsTrackingActive ? "on" : "off")
                                        << "failed:" << exception.what();
    }
}

} // namespace orvan::client
