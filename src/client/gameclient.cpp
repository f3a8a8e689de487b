/*
 * Brings the client up in stages and decides whether a start leads to the game window or to the
 * launcher. start runs initialize and looks for the marker file; without it the assets load, and
 * the arrival of the appearances leads through scheduleShowGameWindow and a zero-length timer to
 * showGameWindow. The clock made in initializeQmlHelpers is shared by the news, input, premium and
 * frame timing objects, so it must exist before they do. Damaged assets end in a launcher
 * hand-over, in a marker for the next start or, without a launcher, in a message alone. The
 * hand-overs here emit clientReadyToClose only after the launcher has really started.
 */
#include "client/gameclient.h"

#include "analysers/itempricestorage.h"

#include "input/keyboardinputtogameactionconverter.h"
#include "input/movementinputinterpreter.h"

#include "assets/asset.h"
#include "assets/assetmanager.h"
#include "chat/whiteblacklist.h"
#include "chatsession/speechbubbleoverlay.h"
#include "client/clientlogging.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "creatures/creature.h"
#include "effects/numericaleffect.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "hotkeys/chatmodemanager.h"
#include "hotkeys/keyboardshortcuthandler.h"
#include "input/chatgameactions.h"
#include "input/clipboardgameactionhandler.h"
#include "input/dialoggameactions.h"
#include "input/eventfiltermanager.h"
#include "input/gameactionrouter.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/openwebsitegameactionhandler.h"
#include "input/recordkeyboardshortcuthandler.h"
#include "instances/effectinstances.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarkerhandlers.h"
#include "minimap/minimaptilestorage.h"
#include "news/newsdiskio.h"
#include "news/newsstorage.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "shared/clipboard/clipboardhelper.h"
#include "shared/clipboard/orvanclipboardhelper.h"
#include "shared/clipboard/orvanurltools.h"
#include "shared/clock/clockservice.h"
#include "shared/downloadpool/downloadpool.h"
#include "shared/logging/slotborder.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/names/filenames.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "spells/spellinfostorage.h"
#include "systemsurvey/slidingfpscounter.h"
#include "worldmap/nextframetimestamppredictor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>

#include <chrono>
#include <stdexcept>

namespace orvan::client {

namespace {

// The window of the on-screen frame rate.
constexpr qint64 slidingFPSWindowMilliseconds = 1000;

} // namespace

// Sets up only the window timer and the placeholder's title. The clock, the input stack and the
// dialog stack are made later, so getClockService and getMouseInputToGameActionMapper return empty
// pointers until initializeQmlHelpers has run.
TGameClient::TGameClient(QQmlEngine* pQmlEngine, QQuickItem* pPlaceholderItem,
                         std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                         std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                         std::shared_ptr<orvan::config::TOrvanConfig> pConfig,
                         std::shared_ptr<::shared::TDownloadPool> pDownloadPool)
    : TGameClientBase(pQmlEngine, std::move(pFileSystemHelper), std::move(pClientOptions), std::move(pConfig))
    , m_pPlaceholderItem(pPlaceholderItem)
    , m_pDownloadPool(std::move(pDownloadPool))
{
    // A single shot of 0 ms fires once, when control is back in the event loop. Starting it again
    // before that only restarts it, so two scheduling calls in a row still build the window once.
    m_ShowGameWindowTimer.setSingleShot(true);
    m_ShowGameWindowTimer.setInterval(0);
    connect(&m_ShowGameWindowTimer, &QTimer::timeout, this, [this] {
        // Qt does not support exceptions that leave a slot and pass through its event loop, so
        // they end here as a log entry.
        try {
            showGameWindow();
        } catch (const std::exception& exception) {
            qCCritical(lcGameClient) << "Building the game window failed:" << exception.what();
        }
    });
    // The placeholder is optional and not owned; with a null pointer only the title is left out.
    if (m_pPlaceholderItem != nullptr)
        m_pPlaceholderItem->setProperty("windowTitle", qtTrId("startscreen_client_title_regular"));
}

TGameClient::~TGameClient()
{
    // The window's render thread calls onRenderThreadFrameSwapped directly
    // and reads members freed below: no new call starts, and one already
    // running finishes before they go.
    QObject::disconnect(m_RenderThreadFrameSwappedConnection);
    {
        // The braces give the mutex back before the members are destroyed: it is a member itself,
        // and destroying a locked mutex is undefined behaviour.
        const std::lock_guard<std::mutex> lock(m_RenderThreadCallMutex);
        m_bClosing = true;
    }
    // The process-wide context menu and dialog stack live in this client's
    // window and engine; they must not outlive them as statics, which end
    // after the application (with the dialogs' items, and the pictures these
    // hold in Qt Quick's cache).
    orvan::gamewindow::setGlobalContextMenu(nullptr);
    // Cleared only while it is still this client's own stack; one that somebody else has installed
    // since then stays.
    if (orvan::gamewindow::globalDialogStack() == m_pDialogStackController)
        orvan::gamewindow::setGlobalDialogStack(nullptr);
}

// The mode is only stored here. A start with mode 1, for example, passes through this method and
// fails when scheduleShowGameWindow checks the value.
void TGameClient::start(int startMode)
{
    m_StartMode = startMode;
    initialize();
    if (QFile::exists(forcePatchMarkerPath())) {
        if (launcherAvailable()) {
            qCInfo(lcGameClient) << "FORCE_PATCH found: the launcher runs before the assets load.";
            // False does not mean that nothing happened: startLauncherForPatch has then already
            // reported the reason, or kept it for the window it scheduled. In both cases the
            // assets stay unloaded and the marker stays on disk.
            if (startLauncherForPatch())
                emit clientReadyToClose();
            return;
        }
        // Nothing here could repair the assets: the marker would stop every
        // start until someone deleted it by hand.
        qCWarning(lcGameClient) << "FORCE_PATCH found, but there is no launcher to act on it: removing it and"
                                << "loading the assets.";
        // A failed removal is only logged. The assets load all the same, and the next start meets
        // the marker again.
        if (!QFile::remove(forcePatchMarkerPath()))
            qCWarning(lcGameClient) << "Could not remove" << forcePatchMarkerPath();
    }
    getAssetManager()->start();
    connect(m_pAssetManager.get(), &orvan::assets::TAssetManager::assetDataAccessible, this,
            &TGameClient::onAssetFinishedLoading);
}

void TGameClient::initialize()
{
    // Has to stay first. The lines below use the base's marker storage and tile disk access, and
    // the news storage copies m_pClockService, which would be an empty pointer if
    // initializeQmlHelpers had not run by then.
    TGameClientBase::initialize();
    m_pMinimapMarkerGameActionHandler =
        std::make_shared<orvan::minimap::TMinimapMarkerGameActionHandler>(getMinimapMarkerStorage());
    getMinimapTileDiskIO()->loadMinimapMarkerFileContentFromDiskIfPossible();
    m_pNewsStorage = std::make_shared<orvan::news::TNewsStorage>(m_pClockService);
    m_pNewsDiskIO = std::make_shared<orvan::news::TNewsDiskIOAsync>(getOrvanFileSystemHelper());
    // The disk object is also the context of this connection, so the connection ends with it and
    // the raw pointer is not used afterwards. Capturing the shared pointer instead would keep the
    // disk object alive for as long as the connection exists.
    connect(m_pNewsStorage.get(), &orvan::news::TNewsStorage::startSavingNewsDataToDisk, m_pNewsDiskIO.get(),
            [pDiskIO = m_pNewsDiskIO.get()](std::shared_ptr<orvan::news::TNewsData> pData) {
                pDiskIO->saveNewsDataToDiskIfPossible(std::move(pData));
            });
    connect(m_pNewsDiskIO.get(), &orvan::news::TNewsDiskIO::loadingNewsDataSucceeded, m_pNewsStorage.get(),
            &orvan::news::TNewsStorage::mergeDiskNewsData);
    // Asked for only after the connections are made, so that a quick success still reaches
    // mergeDiskNewsData.
    m_pNewsDiskIO->loadNewsDataFromDiskIfPossible();

    // Qt's default coarse timers may be off by about five percent, too much for pacing single
    // frames, so the timer that runs the frame slot directly is a precise one. The fallback keeps
    // the default type, as its timeout first checks whether a frame is due at all. Both are single
    // shots and have to be started again for each wait.
    m_FramePacingPreciseTimer.setTimerType(Qt::PreciseTimer);
    m_FramePacingPreciseTimer.setSingleShot(true);
    connect(&m_FramePacingPreciseTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    m_FramePacingTimer.setSingleShot(true);
    connect(&m_FramePacingTimer, &QTimer::timeout, this, &TGameClient::onFramePacingFallbackTimeout);
    // Connected once: the game window may be scheduled more than once.
    connect(&m_SessionTickTimer, &QTimer::timeout, this, &TGameClient::onSessionTickTimer);

    // The client reacts first, then tells its listeners. The reaction may
    // switch to the next queued session, so the report names the session
    // that ended as it was before the switch.
    connect(&m_SessionDisconnectedWrapper, &::shared::TQtConnectionWrapper::signal, this, [this] {
        // The copy also keeps the ended session alive until the listeners have been told, even if
        // the reaction drops the client's own reference.
        const std::shared_ptr<orvan::game::IGameSession> pEnded = m_pCurrentGameSession;
        onGameSessionDisconnected();
        ::shared::runLoggingExceptions(lcGameClient, "Reporting the end of a game session",
                                       [&] { emit currentGamesessionDisconnected(pEnded); });
    });
    // Made to the wrappers, which live as long as the client, and not to a session; these
    // connections therefore need no renewal when the current session changes.
    connect(&m_SessionConnectedWrapper, &::shared::TQtConnectionWrapper::signal, this,
            &TGameClient::onGameSessionConnected);
    connect(&m_SessionLoginSuccessfulWrapper, &::shared::TQtConnectionWrapper::signal, this,
            &TGameClient::onGameSessionLoginSuccessful);
}

// The steps stand in order of dependency. Moving one up can fail silently: a shared pointer member
// that is not filled yet is passed on as an empty pointer, and filling the member later does not
// reach the object that took the copy. The chat mode manager and the clock, for example, have to
// come before the shortcut handler.
void TGameClient::initializeQmlHelpers()
{
    TGameClientBase::initializeQmlHelpers();

    m_pClipboardHelper = std::make_shared<::shared::TClipboardHelper>();
    m_pOrvanUrlTools = std::make_shared<orvan::shared::TOrvanUrlTools>();
    m_pOrvanClipboardHelper =
        std::make_shared<orvan::shared::TOrvanClipboardHelper>(m_pClipboardHelper, m_pOrvanUrlTools);
    m_pClipboardGameActionHandler = std::make_shared<orvan::input::TClipboardGameActionHandler>(
        m_pOrvanClipboardHelper, m_pClientOptions, m_pOrvanUrlTools);
    m_pOpenWebsiteGameActionHandler = std::make_shared<orvan::input::TOpenWebsiteGameActionHandler>(getConfig());
    // One white/black list for the whole run, loaded at once; every session
    // gets it.
    m_pWhiteBlacklist = std::make_shared<orvan::chat::TWhiteBlacklist>(getClientOptions());
    m_pWhiteBlacklist->loadFromClientOptions();

    using orvan::input::EControlScheme;
    namespace tables = orvan::input::builtinmousebindings;
    m_pMouseInputToGameActionMapper = std::make_shared<orvan::input::TMouseInputToGameActionMapper>();
    m_pMouseInputToGameActionMapper->addControlScheme(EControlScheme::CLASSIC, tables::classicTable);
    m_pMouseInputToGameActionMapper->addControlScheme(EControlScheme::LEGACY, tables::legacyTable);
    m_pMouseInputToGameActionMapper->addControlScheme(EControlScheme::LEFT_SMART_CLICK, tables::leftSmartClickTable);

    connect(m_pClientOptions.get(), &orvan::config::TClientOptions::controlOrLootSchemeOptionsChanged, this,
            &TGameClient::onControlOrLootSchemeOptionsChanged);
    // Run once by hand, because the signal reports only changes: the options as they stand at the
    // start would otherwise have no effect until one of them was changed.
    onControlOrLootSchemeOptionsChanged();
    wireCreatureDisplayOptions();
    m_pChatModeManager = std::make_shared<orvan::chat::TChatModeManager>();
    // This signal is emitted after onGameSessionDisconnected has returned, so the manager hears of
    // the end when the client may already have moved on to the next session.
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pChatModeManager.get(),
            &orvan::chat::TChatModeManager::onCurrentGamesessionDisconnected);

    // A virtual call, which is one reason why this setup does not belong in the constructor: there
    // an override in a derived class would not be reached yet.
    m_pClockService = createClockService();
    orvan::qmlcomponents::TAppearanceInstanceRendererBase::setClock(m_pClockService);
    m_pNextFrameTimestampPredictor = std::make_shared<orvan::worldmap::TNextFrameTimestampPredictor>(m_pClockService);
    m_pFrameTiming = std::make_unique<TFrameTiming>(
        m_pClockService,
        std::make_shared<systemsurvey::TSlidingFPSCounter>(m_pClockService, slidingFPSWindowMilliseconds));

    m_pKeyboardStatusStorage = std::make_shared<orvan::input::TKeyboardStatusStorage>();
    m_pKeyEventHandler = std::make_shared<orvan::input::TKeyEventHandler>(m_pKeyboardStatusStorage);
    // Without a QGuiApplication, as under a plain QCoreApplication, the cast gives null and the
    // keyboard status just does not follow the application's state.
    if (auto* pApplication = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(pApplication, &QGuiApplication::applicationStateChanged, m_pKeyboardStatusStorage.get(),
                &orvan::input::TKeyboardStatusStorage::onApplicationStateChanged);

    // The last argument tells whether a text is a spell: it is when parsing gives a spell number
    // other than 0. The raw pointer is read once, here. If the storage is empty at this moment the
    // answer stays false for good, and if it is set it has to outlive the handler.
    m_pKeyboardShortcutHandler = std::make_shared<orvan::input::TKeyboardShortcutHandler>(
        getClientOptions(), m_pChatModeManager, m_pClockService,
        [pSpells = m_pSpellInfoStorage.get()](const QString& text) {
            return pSpells != nullptr && pSpells->parseSpellFormula(text).spell != 0;
        });
    m_pRecordKeyboardShortcutHandler = std::make_shared<orvan::input::TRecordKeyboardShortcutHandler>();
    m_pEventFilterManager = std::make_shared<orvan::input::TEventFilterManager>(
        m_pKeyboardShortcutHandler, m_pKeyEventHandler, m_pRecordKeyboardShortcutHandler);
    m_pMovementInputInterpreter = std::make_shared<orvan::input::TPlayerMovementInputInterpreter>(
        m_pKeyboardStatusStorage, getClientOptions(), orvan::input::chatModeSource(m_pChatModeManager));
    // The interpreter was given both the options and the chat mode as sources, so a change of chat
    // mode is passed to it in the same way as a change of the hotkey options.
    connect(m_pChatModeManager.get(), &orvan::chat::TChatModeManager::chatModeChanged,
            m_pMovementInputInterpreter.get(), &orvan::input::TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    m_pKeyboardConverter =
        std::make_shared<orvan::input::TKeyboardInputToGameActionConverter>(m_pMovementInputInterpreter);
    connect(m_pKeyboardStatusStorage.get(), &orvan::input::TKeyboardStatusStorage::checkForChangeAfterDelay, this,
            &TGameClient::checkKeyboardStatusStorageAfterDelay);

    m_pPremiumTimeStorage = std::make_shared<orvan::game::TPremiumTimeStorage>(m_pClockService);
    // One price table for the run; the premium status decides whether the
    // player's own prices count.
    std::weak_ptr<orvan::game::TPremiumTimeStorage> pPremium = m_pPremiumTimeStorage;
    // The weak pointer keeps the price table from prolonging the life of the premium storage. Once
    // that is gone, lock gives an empty pointer and the answer is false, the same as without
    // premium time.
    m_pItemPriceStorage = std::make_shared<orvan::cyclopedia::TItemPriceStorage>(m_pAppearancesManager, [pPremium] {
        const auto pStorage = pPremium.lock();
        return pStorage && pStorage->isPremium();
    });
    // The function above answers only when it is asked; this connection tells the table that the
    // answer may have changed.
    connect(m_pPremiumTimeStorage.get(), &orvan::game::TPremiumTimeStorage::premiumTimeChanged,
            m_pItemPriceStorage.get(), &orvan::cyclopedia::TItemPriceStorage::onPremiumTimeChanged);

    using std::chrono::milliseconds;
    // This and the setters below are free or static functions: the values hold for the whole
    // process and are taken from the configuration once, so a later change of the configuration
    // does not arrive by itself.
    orvan::appearances::setMissileFlyDelay(milliseconds(m_pConfig->missileFlyDelay()));
    orvan::effects::setNumericalEffectDurations(milliseconds(m_pConfig->numericalEffectDisplayDuration()),
                                                milliseconds(m_pConfig->numericalEffectMergeDuration()));
    // The speech bubbles' debug flag joins with the speech bubbles.
    orvan::creatures::TCreature::setTemporaryMarkDuration(m_pConfig->temporaryMarkDisplayDuration());
    orvan::worldmap::TSpeechBubbleController::setShowBoundingRectForAll(m_pConfig->showSpeechBubbleBoundingRect());

    // Needs the event filter manager made above. The global pointer shares ownership of the stack,
    // or at least refers to it, until the destructor clears it.
    m_pDialogStackController = std::make_shared<orvan::gamewindow::TDialogStackController>(m_pEventFilterManager);
    orvan::gamewindow::setGlobalDialogStack(m_pDialogStackController);
    // The appearance renderers' clock joins with the renderers.
}

void TGameClient::scheduleShowGameWindow()
{
    m_SessionTickTimer.setTimerType(Qt::PreciseTimer);
    m_SessionTickTimer.start();
    // Setting the interval of a running timer restarts it with the new value. No timeout can slip
    // in between, since control has not returned to the event loop, so the first tick comes after
    // 50 ms and then about 20 follow per second.
    m_SessionTickTimer.setInterval(50);
    // Throws before the window timer is started, so with another mode no window is built. A caller
    // that runs as a slot has to catch this, as onAssetFinishedLoading does.
    if (m_StartMode != 0)
        throw std::logic_error("can't happen");
    m_ShowGameWindowTimer.start();
}

void TGameClient::onAssetFinishedLoading(orvan::assets::TAsset Asset,
                                         std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    // Only the asset's type matters here, so this slot's share of the data is given up at once and
    // not held until the return.
    pData.reset();
    if (Asset.getType() != orvan::assets::EAssetType::APPEARANCES)
        return;
    // The window must be scheduled once. If sprites, appearances and sounds arrive in this order,
    // the first returns above, the second disconnects here and the third no longer reaches this
    // slot.
    disconnect(m_pAssetManager.get(), &orvan::assets::TAssetManager::assetDataAccessible, this,
               &TGameClient::onAssetFinishedLoading);
    // Deferred so that the asset manager finishes its signal before the window is scheduled. With
    // this object as context, the call is dropped if the client is destroyed first.
    QTimer::singleShot(0, this, [this] {
        try {
            scheduleShowGameWindow();
        } catch (const std::exception& exception) {
            qCCritical(lcGameClient) << "Scheduling the game window failed:" << exception.what();
        }
    });
}

void TGameClient::onAssetsComplete()
{
    try {
        // The end of loading is not yet success; the state decides. When it is complete the game
        // window's sound state is published, otherwise the loader is stopped and the client
        // closes.
        if (getAssetManager()->state() == orvan::assets::TAssetManager::COMPLETE) {
            emit publishGameAction(std::make_shared<orvan::input::TGameActionSoundTrigger>(
                orvan::sound::TSoundTriggerData(orvan::sound::TGameWindowState{true})));
            return;
        }
        m_pAssetManager->stopLoader();
        closeClient();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Handling the end of asset loading failed:" << exception.what();
    }
}

void TGameClient::onAssetsError(const QString& reason, const QString& fileName)
{
    Q_UNUSED(reason)
    try {
        // A damaged set fails in as many files as it has; one hand-over, and
        // at most one message, answers them all. The asset manager logs each.
        if (m_AssetErrorHandled) {
            qCInfo(lcGameClient) << "A further asset error; the first one was answered already.";
            return;
        }
        // Set before anything is done, so that an error arriving during the hand-over counts as a
        // further one. It is not taken back when the launcher fails to start or an exception is
        // caught, so later errors then lead only to a log entry.
        m_AssetErrorHandled = true;
        if (!launcherAvailable()) {
            // Nothing here can repair the set: the player has to place it again.
            emit showErrorAsPopupAndCriticalLog(damagedAssetFileText(fileName));
            return;
        }
        patchClient();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Handling the asset error for" << fileName << "failed:" << exception.what();
    }
}

QString TGameClient::damagedAssetFileText(const QString& fileName)
{
    // The translated text needs a place marker such as %1; without one, Qt prints a warning and
    // the file name is missing from the message.
    return qtTrId("asset_file_damaged_place_asset_set_again").arg(fileName);
}

// Hands over without writing the map and news caches; onTryToPatchClient is the variant that saves
// them first.
void TGameClient::onPatchClient()
{
    patchClient();
}

void TGameClient::patchClient()
{
    try {
        if (startLauncherForPatch())
            emit clientReadyToClose();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Handing over to the launcher failed:" << exception.what();
    }
}

void TGameClient::onTryToPatchClient()
{
    try {
        // The saving comes before the launcher starts because success closes the client. An
        // exception from it skips the start, so the client then stays open.
        saveCachesBeforeClosing();
        if (startLauncherForPatch())
            emit clientReadyToClose();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Handing over to the launcher failed:" << exception.what();
    }
}

void TGameClient::onOpenLauncherRequested()
{
    try {
        saveCachesBeforeClosing();
        // Bypasses startLauncherForPatch on purpose of the mode: an up-to-date package does not
        // stop the launcher's window from opening. For the same reason the failure has to be
        // reported here, which the patch route does by itself.
        if (startLauncher(launcherModeShowUi, QString()))
            emit clientReadyToClose();
        else
            reportLauncherStartFailed();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Opening the launcher failed:" << exception.what();
    }
}

void TGameClient::onSpritesheetUncompressFailed(orvan::sprites::TSpritesheetID SpritesheetID)
{
    Q_UNUSED(SpritesheetID)
    try {
        // Without a launcher a restart repairs nothing.
        const QString text =
            launcherAvailable() ? qtTrId("asset_file_corrupted_please_restart") : damagedAssetFileText(SpritesheetID);
        // The same text goes out twice, as a status line and as a system message in the chat.
        const std::shared_ptr<orvan::game::TInternalGameActionRouter> pRouter =
            getGameActionRouter()->getInternalRouter();
        // The receivers apply their own default style to an invalid colour.
        pRouter->handleGameActionInternal(std::make_shared<orvan::input::TGameActionSetStatusLine>(text, QColor()));
        pRouter->handleGameActionInternal(std::make_shared<orvan::input::TGameActionAddTextMessage>(
            orvan::input::EGameActionType::AddSystemChatMessage, text, QColor()));
        // Unlike onAssetsError, this does not hand over at once: the client keeps running, and the
        // next start finds the marker before it loads the assets.
        if (launcherAvailable()) {
            createForcePatchMarker();
        } else {
            // Without a launcher the marker would only lock the next start
            // out of the assets.
            qCWarning(lcGameClient) << "The spritesheet" << SpritesheetID
                                    << "is damaged; there is no launcher to repair it, so no FORCE_PATCH is written.";
        }
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Handling the corrupted spritesheet" << SpritesheetID
                                 << "failed:" << exception.what();
    }
}

bool TGameClient::startLauncher(int launcherMode, const QString& argument)
{
    // The qualified name is needed: a bare startLauncher would find this member function first and
    // call itself without end.
    return orvan::shared::startLauncher(launcherMode, argument);
}

bool TGameClient::launcherAvailable() const
{
    // Tells only whether a launcher folder was found. The start itself can still fail, so callers
    // check its result as well.
    return orvan::shared::launcherFolder().has_value();
}

// True means that the launcher is running and the caller should let the client close. On false the
// player's message has already been emitted or stored, so callers must not report the failure a
// second time.
bool TGameClient::startLauncherForPatch()
{
    // With an up-to-date package the launcher is not started at all. Loading stops, the marker is
    // written for the next start, and the player gets a text instead.
    if (m_PackageIsUpToDate) {
        getAssetManager()->stopLoader();
        createForcePatchMarker();
        const QString text = qtTrId("launcher_start_pointless_due_to_files_uptodate");
        // Before the game window is built, the text is kept for pendingErrorMessage and the window
        // is scheduled even though the assets have not finished loading. The text is stored first,
        // so it is there when the window is built.
        if (m_pGameWindowController) {
            emit showErrorAsPopupAndCriticalLog(text);
        } else {
            m_PendingErrorMessage = text;
            scheduleShowGameWindow();
        }
        return false;
    }
    // The launcher gets a full path in the platform's notation. On Windows, a program folder
    // C:/Game/bin and a file name run.exe give C:\Game\bin\run.exe; on other systems the slashes
    // stay as they are.
    const QString launcherPath =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                 QString::fromLatin1(orvan::shared::clientLauncherExecutableName));
    const bool started = startLauncher(launcherModePatch, launcherPath);
    if (!started)
        reportLauncherStartFailed();
    return started;
}

void TGameClient::saveCachesBeforeClosing()
{
    // Both saves are requested before the first wait, so background writing of one cache can go on
    // while the other is waited for. Waiting before saving would miss the new jobs, and leaving
    // the waits out could let the process end before the files are written.
    getMinimapTileStorage()->saveAllTilesToDisk();
    if (m_pNewsStorage)
        m_pNewsStorage->saveToDisk();
    getMinimapTileDiskIO()->waitForPendingJobs();
    if (m_pNewsDiskIO)
        m_pNewsDiskIO->waitForPendingTasks();
}

void TGameClient::reportLauncherStartFailed()
{
    emit showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
}

QString TGameClient::forcePatchMarkerPath() const
{
    // Looking for the marker, removing it and creating it all use this path, so they cannot drift
    // apart.
    return defaultBaseDirectory().absoluteFilePath(QString::fromLatin1(orvan::shared::forcePatchMarkerFileName));
}

void TGameClient::createForcePatchMarker()
{
    // Only the file's existence counts, as start does not read it, so it stays empty. Opening for
    // writing creates it or empties an existing one, which makes repeated calls harmless. If it
    // cannot be opened there is just a log entry, and the next start loads the assets as usual
    // unless an earlier marker is there.
    QFile marker(forcePatchMarkerPath());
    if (!marker.open(QIODevice::WriteOnly))
        qCWarning(lcGameClient) << "Could not create" << marker.fileName() << marker.errorString();
    marker.close();
}

} // namespace orvan::client
