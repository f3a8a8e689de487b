// The one client object of the process: on top of the base's long-lived
// services it owns the input stack, clocks, clipboard helpers and the dialog
// stack, starts asset loading (or hands over to the launcher when
// "FORCE_PATCH" asks for it), schedules the game window once the
// appearances are readable and reacts to the end or failure of loading.
#pragma once

#include "assets/asset.h"
#include "chatui/chatui.h"
#include "client/framepacer.h"
#include "client/gameclientbase.h"
#include "client/operatingsystemwarning.h"
#include "containerui/containerui.h"
#include "cyclopediaui/cyclopediaui.h"
#include "dialogs/dialogs.h"
#include "gamewindow/gamewindow.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "hotkeysui/hotkeysui.h"
#include "newsui/newsui.h"
#include "optionsui/optionsui.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "storeui/storeui.h"

#include <QMutex>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QQuickItem;

namespace shared {
class TDownloadPool;
class TReadOnlyMemoryBlob;
class IClockService;
class TClockService;
class TClipboardHelper;
class TCrashReportSender;
} // namespace shared

namespace orvan::shared {
class TOrvanClipboardHelper;
class TOrvanUrlTools;
} // namespace orvan::shared

namespace orvan::assets {
class TAsset;
}

namespace orvan::market {
class TMarketController;
}

namespace orvan::chat {
class TChatModeManager;
class TWhiteBlacklist;
} // namespace orvan::chat

namespace orvan::input {
class IGameAction;
class TGameActionSessiondumpStart;
class TKeyboardShortcutHandler;
class TKeyEventHandler;
class TKeyboardStatusStorage;
class TKeyboardInputToGameActionConverter;
class TPlayerMovementInputInterpreter;
class TEventFilterManager;
class TShortcutRecorderBase;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::cyclopedia {
class TItemPriceStorage;
}

namespace orvan::game {
struct TGameSessionServices;
class IGameSession;
class TGameSessionMetaInfo;
class TPremiumTimeStorage;
class FPSDropsLogger;
} // namespace orvan::game

namespace orvan::authentication {
class TAuthenticationProcessController;
struct TCharacterLoginData;
struct TLoginCredentials;
} // namespace orvan::authentication

namespace orvan::creatures {
class TCreature;
}

namespace orvan::worldmap {
class TNextFrameTimestampPredictor;
}

namespace orvan::config {
class TClientOptionsUploader;
} // namespace orvan::config

namespace systemsurvey {
class TFPSHistory;
class TFPSHistoryController;
} // namespace systemsurvey

namespace orvan::input {
class TClipboardGameActionHandler;
class TOpenWebsiteGameActionHandler;
} // namespace orvan::input

namespace orvan::news {
class TEventsStorage;
class TEventsUploader;
class TNewsDiskIO;
class TNewsStorage;
} // namespace orvan::news

namespace orvan::gamewindow {
struct TGameWindowControllerContext;
class TCreateAccountDialogController;
class TOptionsMenuDialogController;
class TEditMinimapMarkerDialogController;
class TConfigureCreaturePodiumDialogController;
class TExaltationForgeDialogController;
class TPreyDialogController;
class TImbuingDialogController;
class TRewardWallDialogController;
class TSkillWheelDialogController;
class TQuestLogController;
class TSocialDialogController;
class THighscoresDialogController;
class TExivaOptionsDialogController;
class TCharacterTradeDialogController;
class TSelectOutfitDialogController;
class TDialogStackController;
class TGameSessionDisconnectReactionController;
class TGameWindowController;
class TMessageDialogController;
class TSidebarPanelsManager;
class TSidebarWidgetsManager;
} // namespace orvan::gamewindow

namespace orvan::screenshot {
class TScreenshotManager;
}

namespace orvan::minimap {
class TMinimapMarkerGameActionHandler;
}

namespace orvan::client {

class TGameClient : public TGameClientBase
{
    Q_OBJECT
    // The tests' access to the members that showGameWindow and the session
    // hand-over set.
    friend struct TGameClientTestPeer;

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
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> getMouseInputToGameActionMapper() const
    {
        return m_pMouseInputToGameActionMapper;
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
    // The start screen's items are in the window now.
    void startScreenShown();

public slots:
    // Opens the next queued session, if any.
    void autoconnectNextGameSessionInQueue();
    void onAssetsComplete() override;
    void onAssetsError(const QString& reason, const QString& fileName) override;
    // The frame slots: the window's afterAnimating and the two pacing timers
    // run the first on the GUI thread; frameSwapped runs the second, on the
    // render thread with a threaded render loop.
    void onBeforeRenderFrameMainThread();
    void onRenderThreadFrameSwapped();
    void wakeUpPlayerMovementIntentHandler();
    // Forwards to the map window's full-screen hook (nothing before the game
    // window is built).
    void onFullscreenModeEntered();
    // The chosen character's login: during a running session it logs that
    // session out first and logs in again after the disconnect.
    void connectClientToGameserverWithExistingCredentials();
    // The client's own game actions (joins with the client game actions).
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The quit flow's entry: asks the player while a game runs, otherwise
    // (or before the game window exists) closes at once.
    void onExitClientRequested();
    // The exit as the confirmation's exit button gives it, without asking
    // (a signal that asks the process to end).
    void exitWithoutConfirmation();
    // Frame-rate and options tracking, switched by the login web service.
    void onFpsTrackingActiveChanged(bool FpsTrackingActive);
    void onOptionsTrackingActiveChanged(bool OptionsTrackingActive);

protected slots:
    void onAssetFinishedLoading(orvan::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void onRequestCreateAccount();
    void onRequestLoginWithCredentials(QString EMailAddress, QString Password);
    void onConnectClientToGameserver();
    void onAbortConnectClientToGameserver();
    void onStartTargetSelection();
    // Option wiring and keyboard status.
    void checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay);
    // Virtual so that a test can see when the delayed check runs.
    virtual void onKeyboardStatusStorageChanged();
    void onControlOrLootSchemeOptionsChanged();
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pPlayer);
    void onGameSessionLoginAdvice(QString LoginAdvice);
    void onGameSessionLoginError(QString LoginError);
    // Virtual so that a test of the hand-over alone can see the deferred
    // report without the session switching that follows it.
    virtual void onGameSessionDisconnected();
    void onPatchClient();
    void onTryToPatchClient();
    void onOpenLauncherRequested();
    void onShowCharacterSelectionDialogRequested();
    // The exit confirmation's answer: exit closes, logout quits the game.
    void
    onConfirmOrCancelExitGame(orvan::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    // Posts the pending crash report, then removes every dump so that a
    // crash is offered once.
    void onSendCrashReportRequested(bool SendFullReport);
    // The crash told where no receiver is set up: removes every dump unsent.
    void onCrashAcknowledged();
    void onSpritesheetUncompressFailed(orvan::sprites::TSpritesheetID SpritesheetID) override;
    // Builds the game window and its controllers once; runs from the event
    // loop through m_ShowGameWindowTimer, whose border catches what it throws.
    virtual void showGameWindow();

protected:
    void initializeQmlHelpers() override;
    // Every change of the current session goes through here; empty drops it.
    void setCurrentGameSession(const std::shared_ptr<orvan::game::IGameSession>& pGameSession);
    // Seams of the frame slot for tests: the clock made in
    // initializeQmlHelpers and the GUI thread's short wait of the limit.
    virtual std::shared_ptr<::shared::IClockService> createClockService() const;
    virtual void sleepMicroseconds(qint64 microseconds);
    // The 50 ms timer: the current session's periodic network check.
    void onSessionTickTimer();
    // The fallback timer's end: runs the frame slot when no run came for
    // its whole interval, else waits for the rest.
    void onFramePacingFallbackTimeout();
    const QTimer& framePacingPreciseTimer() const { return m_FramePacingPreciseTimer; }
    const QTimer& framePacingTimer() const { return m_FramePacingTimer; }
    const QTimer& sessionTickTimer() const { return m_SessionTickTimer; }
    // Starts the launcher detached; false when it could not be started.
    virtual bool startLauncher(int launcherMode, const QString& argument);
    // Whether this platform has a launcher that could act on "FORCE_PATCH".
    virtual bool launcherAvailable() const;
    // Session switching's seams: the live session it creates, and the login
    // flow's credentials, character list and way back to that list.
    virtual std::shared_ptr<orvan::game::IGameSession> createGameserverGameSession();
    virtual std::shared_ptr<orvan::game::IGameSession> createSessiondumpGameSession();
    virtual std::shared_ptr<orvan::game::IGameSession> createTutorialSessiondumpGameSession();
    // The client's services every session kind is made from.
    orvan::game::TGameSessionServices gameSessionServices() const;
    // The embedded tutorial catalogue; empty when it is missing or unreadable.
    virtual QByteArray readTutorialCatalog() const;
    // Replaces the queue by one replay of the action's dump and opens it.
    void startSessiondumpReplay(const orvan::input::TGameActionSessiondumpStart& action);
    void connectSessiondumpGameSession(const std::shared_ptr<orvan::game::TGameSessionMetaInfo>& pMetaInfo);
    // The configured settings that every kind of session gets.
    void fillSessionSettings(orvan::game::TGameSessionMetaInfo& metaInfo) const;
    virtual orvan::authentication::TLoginCredentials loginCredentials() const;
    virtual std::vector<orvan::authentication::TCharacterLoginData> characterLoginData() const;
    virtual void returnLoginFlowToCharacterSelection();
    std::shared_ptr<orvan::game::IGameSession> currentGameSession() const { return m_pCurrentGameSession; }
    // The start notices' seams: whether no options file existed at start
    // (the application's answer), and the system the warning looks at.
    virtual bool isFirstStart() const;
    virtual TOperatingSystemInfo operatingSystemInfo() const;
    // The login flow of the game window, made by the authentication area's
    // factory; a test may watch it from its creation on.
    virtual std::shared_ptr<orvan::authentication::TAuthenticationProcessController>
    createAuthenticationProcessController(QQuickItem* pDialogPlaceholder);

    // Made by showGameWindow; session switching reads them when present.
    std::shared_ptr<orvan::authentication::TAuthenticationProcessController> m_pAuthenticationProcessController;
    // The options' and the general dialogs' UI areas (the reaction to a lost
    // session among the latter); the other areas' controllers are private.
    orvan::gamewindow::TOptionsUiControllers m_OptionsUi;
    orvan::gamewindow::TDialogsControllers m_DialogsUi;
    std::shared_ptr<orvan::gamewindow::TMessageDialogController> m_pConnectingMessageDialog;
    std::shared_ptr<orvan::gamewindow::TMessageDialogController> m_pReturnToCharacterSelectionMessageDialog;
    std::shared_ptr<orvan::gamewindow::TMessageDialogController> m_pLoginAdviceMessageDialog;
    std::deque<std::shared_ptr<orvan::game::TGameSessionMetaInfo>> m_GameSessionQueue;

    // Tracking objects: empty while tracking is off. Swapped under m_Mutex,
    // since the frame slots read them, possibly on the render thread.
    std::shared_ptr<systemsurvey::TFPSHistory> m_pFPSHistory;
    std::shared_ptr<systemsurvey::TFPSHistoryController> m_pFPSHistoryController;
    std::shared_ptr<orvan::game::FPSDropsLogger> m_pFPSDropsLogger;
    std::shared_ptr<orvan::config::TClientOptionsUploader> m_pClientOptionsUploader;
    QTimer m_FPSHistorySampleTimer;
    QTimer m_FPSHistoryUploadTimer;

private:
    // Parts of createDialogControllers, in its order.
    void createStartScreenDialogControllers(const orvan::gamewindow::TGameWindowControllerContext& context);
    void createMessageDialogs(QQuickItem* pDialogPlaceholder);
    // The steps of setCurrentGameSession, in their order.
    void releaseCurrentGameSession(const std::shared_ptr<orvan::game::IGameSession>& pGameSession);
    void handGameSessionToWindowReceivers(const std::shared_ptr<orvan::game::IGameSession>& pGameSession);
    void handGameSessionToFeatureDialogs(const std::shared_ptr<orvan::game::IGameSession>& pGameSession);
    void handGameSessionToServices(const std::shared_ptr<orvan::game::IGameSession>& pGameSession);
    void adoptGameSession(const std::shared_ptr<orvan::game::IGameSession>& pGameSession);
    void wireCreatureDisplayOptions();
    bool startLauncherForPatch();
    // Runs the launcher hand-over; closes when the launcher took over.
    void patchClient();
    void saveCachesBeforeClosing();
    void reportLauncherStartFailed();
    // The player-facing text for a damaged asset file where nothing repairs it.
    static QString damagedAssetFileText(const QString& fileName);
    void closeClient();
    // Offers the oldest dump of an earlier run for a report, or only tells
    // of the crash where no receiver is set up; run once by showGameWindow.
    void checkForCrashReportOfPreviousRun();
    // The crash-report dialog's answers to their slots.
    void connectCrashReportDialog();
    void createForcePatchMarker();
    QString forcePatchMarkerPath() const;
    std::vector<std::shared_ptr<orvan::game::TGameSessionMetaInfo>>
    buildGameSessionQueueEntries(const orvan::authentication::TLoginCredentials& credentials,
                                 const orvan::authentication::TCharacterLoginData& character);
    void updateWindowTitleExtension();
    void updateCrashReportCharacterAnnotations();
    void closeExitQuestionWithoutNextSession();
    // The exit question's logout while no session runs, between two
    // attempts of one login.
    void logOutBetweenLoginAttempts();
    // A live session runs whose game login has not succeeded yet.
    [[nodiscard]] bool loginAttemptRunning() const;
    qint64 meanFrameDurationMicroseconds() const;
    // The steps of showGameWindow.
    void createGameWindowControllers(QQuickItem* pDialogPlaceholder, QQuickItem* pContentItem);
    // The three runs of createGameWindowControllers, in its order: the map
    // window, chat, action bars, sidebars and login; the dialogs; the
    // screenshots and the sidebars' contents, which open those dialogs.
    void createWindowAndSidebarControllers(const orvan::gamewindow::TGameWindowControllerContext& context);
    void createDialogControllers(const orvan::gamewindow::TGameWindowControllerContext& context);
    void createSidebarContentControllers(const orvan::gamewindow::TGameWindowControllerContext& context,
                                         QQuickItem* pContentItem);
    void wireGameActions();
    void showConfigurationOrRendererNotice();
    void showFirstStartOrOperatingSystemNotice();

    QQuickItem* m_pPlaceholderItem = nullptr;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<orvan::gamewindow::TGameWindowController> m_pGameWindowController;
    std::shared_ptr<orvan::input::TKeyEventHandler> m_pKeyEventHandler;
    std::shared_ptr<orvan::input::TPlayerMovementInputInterpreter> m_pMovementInputInterpreter;
    std::shared_ptr<orvan::input::TKeyboardInputToGameActionConverter> m_pKeyboardConverter;
    std::shared_ptr<orvan::input::TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // What objects are worth, for every session of the run.
    std::shared_ptr<orvan::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<orvan::chat::TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<orvan::gamewindow::TDialogStackController> m_pDialogStackController;
    // The news storage and its cache, from the start; the start screen's
    // event schedule, with the game window.
    std::shared_ptr<orvan::news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<orvan::news::TNewsDiskIO> m_pNewsDiskIO;
    std::shared_ptr<orvan::news::TEventsUploader> m_pEventsUploader;
    std::shared_ptr<orvan::news::TEventsStorage> m_pEventsStorage;
    std::shared_ptr<orvan::minimap::TMinimapMarkerGameActionHandler> m_pMinimapMarkerGameActionHandler;
    // The game window's controllers: one member per UI area (an area with one
    // controller is held as that controller; the options and the general
    // dialogs are above), in the order of the area's first creation, so that
    // the later areas are released first.
    orvan::gamewindow::TGameWindowUiControllers m_GameWindowUi;
    orvan::gamewindow::TChatUiControllers m_ChatUi;
    orvan::gamewindow::TActionBarControllers m_HotkeysUi;
    std::shared_ptr<orvan::market::TMarketController> m_pMarketController;
    std::shared_ptr<orvan::gamewindow::TEditMinimapMarkerDialogController> m_pEditMinimapMarkerDialogController;
    std::shared_ptr<orvan::gamewindow::TPreyDialogController> m_pPreyDialogController;
    std::shared_ptr<orvan::gamewindow::THighscoresDialogController> m_pHighscoresDialogController;
    // It owns the friends area's pages.
    std::shared_ptr<orvan::gamewindow::TSocialDialogController> m_pSocialDialogController;
    orvan::gamewindow::TContainerUiControllers m_ContainerUi;
    std::shared_ptr<orvan::gamewindow::TCharacterTradeDialogController> m_pCharacterTradeDialogController;
    std::shared_ptr<orvan::gamewindow::TExaltationForgeDialogController> m_pExaltationForgeDialogController;
    std::shared_ptr<orvan::gamewindow::TSkillWheelDialogController> m_pSkillWheelDialogController;
    orvan::gamewindow::TNewsUiControllers m_NewsUi;
    std::shared_ptr<orvan::gamewindow::TCreateAccountDialogController> m_pCreateAccountDialogController;
    orvan::gamewindow::TCyclopediaUiControllers m_CyclopediaUi;
    std::shared_ptr<orvan::gamewindow::TQuestLogController> m_pQuestLogController;
    std::shared_ptr<orvan::gamewindow::TExivaOptionsDialogController> m_pExivaOptionsDialogController;
    std::shared_ptr<orvan::gamewindow::TSelectOutfitDialogController> m_pSelectOutfitDialogController;
    std::shared_ptr<orvan::gamewindow::TConfigureCreaturePodiumDialogController> m_pCreaturePodiumDialogController;
    std::shared_ptr<orvan::gamewindow::TImbuingDialogController> m_pImbuingDialogController;
    std::shared_ptr<orvan::gamewindow::TRewardWallDialogController> m_pRewardWallDialogController;
    orvan::gamewindow::TStoreUiControllers m_StoreUi;
    std::shared_ptr<orvan::screenshot::TScreenshotManager> m_pScreenshotManager;
    std::shared_ptr<orvan::gamewindow::TSidebarPanelsManager> m_pSidebarPanelsManager;
    std::shared_ptr<orvan::gamewindow::TSidebarWidgetsManager> m_pSidebarWidgetsManager;
    // Whether the game screen is shown, for the frame-swapped slot.
    std::atomic<bool> m_bGameScreenShown{false};
    // The render thread's frame-swapped call runs under this lock, and not at
    // all once the client closes.
    QMetaObject::Connection m_RenderThreadFrameSwappedConnection;
    std::mutex m_RenderThreadCallMutex;
    bool m_bClosing = false;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<orvan::game::IGameSession> m_pCurrentGameSession;
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> m_pOrvanClipboardHelper;
    std::shared_ptr<orvan::shared::TOrvanUrlTools> m_pOrvanUrlTools;
    std::shared_ptr<orvan::input::TClipboardGameActionHandler> m_pClipboardGameActionHandler;
    std::shared_ptr<orvan::input::TOpenWebsiteGameActionHandler> m_pOpenWebsiteGameActionHandler;
    // Outlives sessions; the hotkey tables and the movement keys follow it.
    std::shared_ptr<orvan::chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<orvan::input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    std::shared_ptr<orvan::input::TShortcutRecorderBase> m_pRecordKeyboardShortcutHandler;
    std::shared_ptr<orvan::input::TEventFilterManager> m_pEventFilterManager;
    // Empty until a crash dump of an earlier run is found.
    std::shared_ptr<::shared::TCrashReportSender> m_pCrashReportSender;
    QTimer m_ShowGameWindowTimer;
    QTimer m_SessionTickTimer;
    QTimer m_FramePacingPreciseTimer;
    QTimer m_FramePacingTimer;
    // When the frame slot last ran, by m_pClockService.
    qint64 m_LastFrameSlotRunMicroseconds = 0;
    // The fallback's full interval when the slot last started it; 0 before.
    int m_FramePacingFallbackMilliseconds = 0;
    ::shared::TQtConnectionWrapper m_SessionDisconnectedWrapper;
    ::shared::TQtConnectionWrapper m_SessionConnectedWrapper;
    ::shared::TQtConnectionWrapper m_SessionLoginSuccessfulWrapper;
    // The four pacing values of the frame-rate limit.
    TFramePacer m_FramePacer;
    // The frame stop watch and the sliding frame-rate counter, under a mutex
    // of their own (taken inside m_Mutex).
    std::unique_ptr<TFrameTiming> m_pFrameTiming;
    // Guards the tracking objects that the frame slots read.
    QMutex m_Mutex;
    std::shared_ptr<orvan::worldmap::TNextFrameTimestampPredictor> m_pNextFrameTimestampPredictor;
    std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::unique_ptr<orvan::gamewindow::TMessageDialogController> m_pExitConfirmationMessageDialog;
    std::unique_ptr<orvan::gamewindow::TMessageDialogController> m_pConfigurationMessageDialog;
    std::unique_ptr<orvan::gamewindow::TMessageDialogController> m_pOperatingSystemWarningMessageDialog;
    qint32 m_StartMode = 0;
    bool m_PackageIsUpToDate = false;
    // Set by the first asset error of this run: later ones are its echoes.
    bool m_AssetErrorHandled = false;
    QString m_PendingErrorMessage;
};

} // namespace orvan::client
