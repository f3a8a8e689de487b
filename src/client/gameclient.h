// The one client object of the process: on top of the base's long-lived
// services it owns the input stack, clocks, clipboard helpers and the dialog
// stack, starts asset loading (or hands over to the launcher when
// "FORCE_PATCH" asks for it), schedules the game window once the
// appearances are readable and reacts to the end or failure of loading.
#pragma once

#include "assets/asset.h"
#include "client/gameclientbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QMutex>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QQuickItem;

namespace shared {
class TDownloadPool;
class TReadOnlyMemoryBlob;
class TClockService;
class TRingBufferStopWatch;
class TClipboardHelper;
} // namespace shared

namespace orvan::shared {
class TOrvanClipboardHelper;
class TOrvanUrlTools;
} // namespace orvan::shared

namespace orvan::assets {
class TAsset;
}

namespace orvan::input {
class IGameAction;
class IKeyboardShortcutFilterSource;
class TKeyEventHandler;
class TKeyboardStatusStorage;
class TEventFilterManager;
class TShortcutRecorderBase;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::game {
class IGameSession;
class TPremiumTimeStorage;
class FPSDropsLogger;
} // namespace orvan::game

namespace orvan::config {
class TClientOptionsUploader;
}

namespace systemsurvey {
class TFPSHistory;
class TFPSHistoryController;
} // namespace systemsurvey

namespace orvan::gamewindow {
class TDialogStackController;
class TGameWindowController;
} // namespace orvan::gamewindow

namespace orvan::client {

class TGameClient : public TGameClientBase
{
    Q_OBJECT

public:
    // Launch modes of the launcher's command line.
    static constexpr int launcherModeShowUi = 3;
    static constexpr int launcherModePatch = 4;

    TGameClient(QQmlEngine* pQmlEngine, QQuickItem* pPlaceholderItem,
                std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                std::shared_ptr<orvan::config::TOrvanConfig> pConfig,
                std::shared_ptr<::shared::TDownloadPool> pDownloadPool);
    ~TGameClient() override;

    // Only start mode 0 exists; another one fails later with "can't happen".
    void start(int startMode);
    void initialize() override;
    void setPackageIsUpToDate(bool packageIsUpToDate) { m_PackageIsUpToDate = packageIsUpToDate; }
    void scheduleShowGameWindow();

    QString pendingErrorMessage() const { return m_PendingErrorMessage; }
    std::shared_ptr<::shared::TClockService> getClockService() const { return m_pClockService; }
    std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> getMouseInputToGameActionMapper() const
    {
        return m_pMouseInputToGameActionMapper;
    }
    std::shared_ptr<orvan::input::TEventFilterManager> getEventFilterManager() const { return m_pEventFilterManager; }
    std::shared_ptr<orvan::gamewindow::TDialogStackController> getDialogStackController() const
    {
        return m_pDialogStackController;
    }
    // Sets "triggerCheckBoundsEnabled" on every sidebar's item.
    void setTriggerCheckBoundsEnabled(bool Enabled);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void currentGamesessionDisconnected(std::shared_ptr<orvan::game::IGameSession> pCurrentGameSession);

public slots:
    // Session queue (joins with session switching).
    void autoconnectNextGameSessionInQueue() {}
    void onAssetsComplete() override;
    void onAssetsError() override;
    // Frame slot (joins with frame pacing).
    void onBeforeRenderFrameMainThread() {}
    // Forwards to the map window's full-screen hook once that exists.
    void onFullscreenModeEntered() {}
    // Joins with session switching.
    void connectClientToGameserverWithExistingCredentials() {}
    // The client's own game actions (joins with the client game actions).
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The quit flow's entry: without a running game it closes at once; the
    // confirmation dialog joins with the game window.
    void onExitClientRequested();
    // Frame-rate and options tracking, switched by the login web service.
    void onFpsTrackingActiveChanged(bool FpsTrackingActive);
    void onOptionsTrackingActiveChanged(bool OptionsTrackingActive);

protected slots:
    void onAssetFinishedLoading(orvan::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    // Option wiring and keyboard status.
    void checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay);
    // Virtual so that a test can see when the delayed check runs.
    virtual void onKeyboardStatusStorageChanged();
    void onControlOrLootSchemeOptionsChanged();
    // Session reactions (join with session switching).
    void onGameSessionConnected() {}
    void onGameSessionLoginSuccessful() {}
    void onGameSessionDisconnected() {}
    void onPatchClient();
    void onTryToPatchClient();
    void onOpenLauncherRequested();
    void onSpritesheetUncompressFailed(orvan::sprites::TSpritesheetID SpritesheetID) override;
    // Builds the game window and its controllers; runs from the event loop
    // through m_ShowGameWindowTimer. The controllers join with the game
    // window's wiring; until then it only checks the start mode.
    virtual void showGameWindow();

protected:
    void initializeQmlHelpers() override;
    // Starts the launcher detached; false when it could not be started.
    virtual bool startLauncher(int launcherMode, const QString& argument);

    // Tracking objects: empty while tracking is off. Swapped under m_Mutex,
    // since the frame slots read them, possibly on the render thread.
    std::shared_ptr<systemsurvey::TFPSHistory> m_pFPSHistory;
    std::shared_ptr<systemsurvey::TFPSHistoryController> m_pFPSHistoryController;
    std::shared_ptr<orvan::game::FPSDropsLogger> m_pFPSDropsLogger;
    std::shared_ptr<orvan::config::TClientOptionsUploader> m_pClientOptionsUploader;
    QTimer m_FPSHistorySampleTimer;
    QTimer m_FPSHistoryUploadTimer;

private:
    void wireCreatureDisplayOptions();
    bool startLauncherForPatch();
    void saveCachesBeforeClosing();
    void reportLauncherStartFailed();
    void closeClient();
    void createForcePatchMarker();
    QString forcePatchMarkerPath() const;

    QQuickItem* m_pPlaceholderItem = nullptr;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<orvan::gamewindow::TGameWindowController> m_pGameWindowController;
    std::shared_ptr<orvan::input::TKeyEventHandler> m_pKeyEventHandler;
    std::shared_ptr<orvan::input::TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<orvan::gamewindow::TDialogStackController> m_pDialogStackController;
    std::shared_ptr<::shared::TClockService> m_pClockService;
    std::shared_ptr<orvan::game::IGameSession> m_pCurrentGameSession;
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> m_pOrvanClipboardHelper;
    std::shared_ptr<orvan::shared::TOrvanUrlTools> m_pOrvanUrlTools;
    // Stands for the keyboard shortcut handler until hotkeys reach the event
    // filters: it filters nothing.
    std::shared_ptr<orvan::input::IKeyboardShortcutFilterSource> m_pKeyboardShortcutHandler;
    std::shared_ptr<orvan::input::TShortcutRecorderBase> m_pRecordKeyboardShortcutHandler;
    std::shared_ptr<orvan::input::TEventFilterManager> m_pEventFilterManager;
    QTimer m_ShowGameWindowTimer;
    QTimer m_SessionTickTimer;
    QTimer m_FramePacingPreciseTimer;
    QTimer m_FramePacingTimer;
    ::shared::TQtConnectionWrapper m_SessionDisconnectedWrapper;
    ::shared::TQtConnectionWrapper m_SessionConnectedWrapper;
    ::shared::TQtConnectionWrapper m_SessionLoginSuccessfulWrapper;
    qint64 m_FramePacingStartMicroseconds = 0;
    qint64 m_FramePacingReferenceMicroseconds = 0;
    qint64 m_FramePeriodMicroseconds = 0;
    quint8 m_FrameRateLimit = 0;
    std::shared_ptr<::shared::TRingBufferStopWatch> m_pFrameStopWatch;
    QMutex m_Mutex;
    std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    qint32 m_StartMode = 0;
    bool m_PackageIsUpToDate = false;
    QString m_PendingErrorMessage;
};

} // namespace orvan::client
