/*
 * Builds the process-wide services in the constructor, loads the client window in run and hands
 * control to a TGameClient created on the same QML engine. Some steps depend on order: renderer
 * attributes are set before the QApplication base exists, and environment variables and the
 * surface format before the window is loaded. While running, window changes go through a short
 * timer that corrects the placement or stores it in the options, and option changes flow back to
 * the window. Closing goes through the client's quit flow, whose agreement ends the event loop and
 * so triggers the teardown of the QML side. Errors raised before the window is visible are queued
 * and shown later.
 */
#include "client/gameapplication.h"

#include "client/clientlogging.h"
#include "client/clientwindowgeometry.h"
#include "client/firstframereporter.h"
#include "client/gameclient.h"
#include "client/instancemarker.h"
#include "client/preventcloseeventfilter.h"
#include "client/renderer.h"
#include "client/startuphelpers.h"
#include "client/terminationsignalnotifier.h"
#include "client/translatorholder.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "hotkeys/hotkeyactionregistry.h"
#include "qmlregistration/registerqmltypes.h"
#include "shared/crashhandler/crashannotationkeys.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/downloadpool/downloadpool.h"
#include "shared/downloadpool/networkwrappers.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/logging/logging.h"
#include "shared/names/filenames.h"
#include "shared/names/names.h"
#include "shared/names/qmlcontextnames.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <google/protobuf/stubs/common.h>

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>
#include <stdexcept>

namespace orvan::client {

namespace {

// Recognised on the command line with two dashes, as --package-is-up-to-date; the parser reads a
// single dash as a run of one-letter options.
constexpr char packageIsUpToDateOption[] = "package-is-up-to-date";
constexpr char clientApplicationName[] = "Orvan";
constexpr char clientOrganizationName[] = "Quenmar GmbH";
// The reserved ".example" domain: this client has no operator site.
constexpr char clientOrganizationDomain[] = "orvan.example";

// Searches the visual tree depth first, testing an item before its children, so of several items
// with the same name the first in that order wins. A null start item or a name that does not occur
// gives null.
QQuickItem* findItemByObjectName(QQuickItem* pItem, const QString& objectName)
{
    if (pItem == nullptr)
        return nullptr;
    if (pItem->objectName() == objectName)
        return pItem;
    // childItems lists visual children, which can differ from the QObject children that
    // QObject::findChild would walk.
    for (QQuickItem* pChild : pItem->childItems()) {
        if (QQuickItem* pFound = findItemByObjectName(pChild, objectName))
            return pFound;
    }
    return nullptr;
}

// What QCoreApplication::applicationDirPath gives once the application
// object exists.
QString executableFolderBeforeApplication(const char* pArgument0)
{
#ifdef Q_OS_LINUX
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    // The link has to be resolved first: the plain absolute path of /proc/self/exe would give
    // /proc/self as the folder instead of the one that holds the executable.
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
#endif
    // A relative argument is taken against the current directory: "bin/orvan" started from /home/x
    // gives /home/x/bin. A null argument gives an empty string.
    return pArgument0 != nullptr ? QFileInfo(QFile::decodeName(pArgument0)).absolutePath() : QString();
}

// Has to name the same folder as prepareBeforeApplication does; otherwise the renderer set before
// the application object would come from another options file than the one loaded afterwards.
QDir baseDirectoryFor(const TGameApplicationSettings& settings)
{
    if (!settings.baseDirectory.isEmpty())
        return QDir(settings.baseDirectory);
    return orvan::shared::defaultBaseDirectory();
}

} // namespace

TGameApplication::TGameApplication(int& argc, char** argv)
    : TGameApplication(argc, argv, TGameApplicationSettings())
{
}

// The base initialiser calls a static method, since no member exists at that point. The body then
// builds the services in dependency order: the file-system helper first, as configuration,
// translations, options and log path are built from it, and the QML engine after the renderer and
// its environment are settled.
TGameApplication::TGameApplication(int& argc, char** argv, const TGameApplicationSettings& settings)
    : QApplication(prepareBeforeApplication(argc, argv, settings), argv)
{
    auto pFileSystemHelper = std::make_shared<::shared::TFileSystemHelper>();
    m_pOrvanFileSystemHelper =
        std::make_shared<orvan::shared::TOrvanFileSystemHelper>(baseDirectoryFor(settings), pFileSystemHelper);
    m_pConfig = std::make_shared<orvan::config::TOrvanConfig>(*m_pOrvanFileSystemHelper);
    m_pTranslatorHolder = std::make_unique<TTranslatorHolder>(m_pOrvanFileSystemHelper);

    auto pNetworkAccessManager = std::make_shared<QNetworkAccessManager>();
    auto pNetworkAccessManagerWrapper = std::make_shared<::shared::QNetworkAccessManagerWrapper>(pNetworkAccessManager);
    // The limit on parallel downloads is read from the configuration once, here, and passed to the
    // pool as it is built.
    m_pDownloadPool = std::make_shared<::shared::TDownloadPool>(static_cast<int>(m_pConfig->maxConcurrentDownloads()),
                                                                pNetworkAccessManagerWrapper, nullptr);

    // Parented to the application, so QObject ownership deletes it; the member is a plain pointer
    // for arming and disarming the filter.
    m_pPreventCloseEventFilter = new TPreventCloseEventFilter(this);
    m_StartMode = 0;
    m_bPackageIsUpToDate = false;
    m_bFirstStart = false;
    m_InstanceMarkerName = instanceMarkerName;

    m_pInstanceMarker =
        std::make_unique<TInstanceMarker>(QString::fromStdString(m_InstanceMarkerName), settings.instanceMarkerFolder);
    // Taken before logging is set up, which is why the outcome is logged further down and not
    // here.
    m_pInstanceMarker->acquire();

    const QString gpuBlacklistPath = m_pOrvanFileSystemHelper->getUserConfigurationFilePath(
        QString::fromLatin1(orvan::shared::gpuBlacklistFileName));

    setApplicationName(QString::fromLatin1(clientApplicationName));
    setOrganizationName(QString::fromLatin1(clientOrganizationName));
    setOrganizationDomain(QString::fromLatin1(clientOrganizationDomain));

    ::shared::setupLogging(m_pOrvanFileSystemHelper->getLogFilePath(QString::fromLatin1(orvan::shared::logFileName)));
    ::shared::setLogMessageHook(&storeLogMessageForCrashReport);
    qCInfo(lcGameApplication).noquote() << "Orvan client" << orvan::shared::clientVersion << "starting in"
                                        << m_pOrvanFileSystemHelper->getBaseDirectory().absolutePath();
    if (m_pInstanceMarker->isCreatedByThisProcess())
        qCInfo(lcGameApplication) << "No other client is running.";
    else
        qCInfo(lcGameApplication) << "Another client is running already.";

    // Before anything can show or log a translated text: the options save
    // below may already report a failure.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_pTranslatorHolder->loadAndInstall();

    // Has to be tested before the save below, which writes the options file: afterwards a first
    // start could no longer be told from a later one.
    m_bFirstStart = !QFile::exists(m_pOrvanFileSystemHelper->getUserConfigurationFilePath(
        QString::fromLatin1(orvan::shared::clientOptionsFileName)));
    // Hotkey descriptions name action-bar buttons through the registry.
    orvan::input::installHotkeyActionButtonResolver();
    m_pClientOptions = std::make_shared<orvan::config::TClientOptions>(m_pOrvanFileSystemHelper);

    // Single shot, so a burst of window changes ends in one reaction;
    // startClientWindowChangedReactionTimer restarts it on each change.
    m_ClientWindowChangedReactionTimer.setSingleShot(true);
    m_ClientWindowChangedReactionTimer.setInterval(clientWindowChangedReactionDelayMilliseconds);
    connect(&m_ClientWindowChangedReactionTimer, &QTimer::timeout, this,
            &TGameApplication::onDelayedCliendWindowChanged);

    connect(this, &QCoreApplication::aboutToQuit, this, &TGameApplication::onAboutToQuit);
    connect(m_pPreventCloseEventFilter, &TPreventCloseEventFilter::preventedClose, this,
            &TGameApplication::onRequestClose);
    // A desktop logout, a service stop or Ctrl+C closes as the exit button
    // does; a signal that comes before the event loop runs waits for it.
    m_pTerminationSignalNotifier = new TTerminationSignalNotifier(this);
    connect(m_pTerminationSignalNotifier, &TTerminationSignalNotifier::terminationRequested, this,
            &TGameApplication::onTerminationRequested);
    // Connected before the save that follows, so that a failure there already reaches the error
    // path. No window exists yet, so the message is queued until startGameClient delivers it.
    connect(m_pClientOptions.get(), &orvan::config::TClientOptions::failedToSaveClientOptions, this,
            &TGameApplication::showErrorAsPopupAndCriticalLog);

    m_pClientOptions->saveToJsonFile();

    qputenv("QT_OPENGL_BUGLIST", gpuBlacklistPath.toLocal8Bit());

    // Leaves the supported mask and the active renderer in orvan::config, where the atlas
    // computation just below reads them back.
    chooseAndApplyRenderer(settings);

    // Qt Quick reads this when it sets up its render loop for the first window, so it has to be in
    // the environment before run loads one. The atlas sizes below have the same deadline.
    qputenv("QSG_RENDER_LOOP", m_pConfig->renderLoopType().toLocal8Bit());
    const orvan::config::EQtRenderer renderer = orvan::config::activeRenderer();
    const quint32 rendererMask = orvan::config::supportedRendererMask();
    const quint32 atlasHeight = sceneGraphAtlasEdge(m_pConfig->qsgAtlasHeight(), renderer, rendererMask);
    const quint32 atlasWidth = sceneGraphAtlasEdge(m_pConfig->qsgAtlasWidth(), renderer, rendererMask);
    // Logged just when an edge differs from the configured one, so the log explains a size that
    // the configuration does not contain.
    if (atlasWidth != m_pConfig->qsgAtlasWidth() || atlasHeight != m_pConfig->qsgAtlasHeight())
        qCInfo(lcGameApplication) << "The scene graph's texture atlas is" << atlasWidth << "x" << atlasHeight
                                  << "under the software rasteriser";
    qputenv("QSG_ATLAS_WIDTH", QByteArray::number(atlasWidth));
    qputenv("QSG_ATLAS_HEIGHT", QByteArray::number(atlasHeight));
    setAttribute(Qt::AA_Use96Dpi);
    // Lets XMLHttpRequest in QML read local files, which Qt 6 refuses unless this variable is set.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");

    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // An interval of 1 waits for one vertical refresh per buffer swap, 0 does not wait. The option
    // is read once here and goes into the default format, which windows created later start from.
    format.setSwapInterval(m_pClientOptions->getBoolOption(orvan::config::vSyncEnabled) ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);

    m_pQmlEngine = std::make_unique<QQmlEngine>();

    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QString::fromLatin1(packageIsUpToDateOption)));
    // Options the client does not know (the launcher's, Qt's) are no error.
    parser.parse(QCoreApplication::arguments());
    // Kept in a member because the client object does not exist yet; startGameClient passes it on.
    m_bPackageIsUpToDate = parser.isSet(QString::fromLatin1(packageIsUpToDateOption));
    m_StartMode = 0;

    installCrashHandler(m_pOrvanFileSystemHelper->getCrashDumpFolder().absolutePath());
    auto& crashHandler = ::shared::TCrashHandler::instance();
    // The annotation holds just the host of the login address, without its path or query.
    crashHandler.setAnnotation(QString::fromLatin1(orvan::shared::crashAnnotationLoginHost),
                               m_pConfig->loginWebServiceUrl().host());
    crashHandler.clearStartupFlag();

    // The resources, the types and the engine's preparation have to be in place before run loads
    // the window's QML with this engine.
    registerExternalResources({QStringLiteral("graphics")});
    orvan::qmlcomponents::registerQmlTypes();
    orvan::qmlcomponents::prepareQmlEngine(*m_pQmlEngine);
}

// Returns the caller's own argc by reference, not a copy: QApplication keeps that reference for
// its whole life and may change the value while it removes arguments it has handled.
int& TGameApplication::prepareBeforeApplication(int& argc, char** argv, const TGameApplicationSettings& settings)
{
    // No QCoreApplication yet: the base folder comes from the settings or
    // from the executable's own path, as baseDirectoryFor finds it later.
    QDir baseDirectory(settings.baseDirectory);
    if (settings.baseDirectory.isEmpty()) {
        // Example: an executable at /opt/game/bin/orvan gives /opt/game/bin, and the step up makes
        // the base folder /opt/game.
        baseDirectory.setPath(executableFolderBeforeApplication(argc > 0 ? argv[0] : nullptr));
        baseDirectory.cdUp();
    }
    // TClientOptions is not built yet, so the renderer option is taken straight from the options
    // file. chooseAndApplyRenderer decides again later, when the mask of supported renderers is
    // known.
    applyRendererBeforeApplication(rendererOptionFromOptionsFile(baseDirectory.path()));
    return argc;
}

// Turns the stored option into the renderer in use. The order matters to callers too: the mask and
// the active renderer are published through orvan::config, and the constructor depends on both
// being set when this returns.
void TGameApplication::chooseAndApplyRenderer(const TGameApplicationSettings& settings)
{
    const orvan::config::EQtRenderer option = m_pClientOptions->getRenderer();

    // The first source that has a value wins: the settings, then the override, then the probe,
    // which does not run when an earlier one answered. Presence is what counts, so a mask of 0
    // from the settings is used as it is and does not lead to a probe.
    std::optional<quint32> mask = settings.supportedRendererMask;
    if (!mask)
        mask = supportedRendererMaskOverride();
    if (!mask)
        mask = probeSupportedRendererMask();
    // Stored before chooseRenderer is called, which receives the option but not the mask.
    orvan::config::setSupportedRendererMask(*mask);

    const orvan::config::EQtRenderer renderer = chooseRenderer(option);
    applyRenderer(renderer);
    orvan::config::setActiveRenderer(renderer);
    qCInfo(lcGameApplication) << "Renderer option" << static_cast<qint32>(option) << "with supported renderer mask"
                              << *mask << "gives renderer" << static_cast<qint32>(renderer);
}

TGameApplication::~TGameApplication()
{
    // The return value is checked so that the log records a failed last save; destruction goes on
    // either way.
    if (!m_pClientOptions->saveToJsonFile())
        qCWarning(lcGameApplication) << "Failed to save client options to disk!";
    google::protobuf::ShutdownProtobufLibrary();
    m_pInstanceMarker->release();
    // Left over when the event loop never ran (a failed start).
    releaseQml();
}

// Can run twice: after a normal event loop onAboutToQuit calls it and the destructor calls it
// again. The second call finds a null QPointer and empty unique_ptrs and does nothing.
void TGameApplication::releaseQml()
{
    // The client object is created without a parent in its arguments, so this is where it is
    // deleted. The QPointer clears itself when the object dies.
    delete m_pGameClient.data();
    // Deleting an item hands its children a null parent; with the engine
    // gone first no binding of a page evaluates against that.
    m_pQmlEngine.reset();
    m_pMainWindow.reset();
}

// False before the marker is built as well as when another running client created it.
bool TGameApplication::hasCreatedInstanceMarker() const
{
    return m_pInstanceMarker && m_pInstanceMarker->isCreatedByThisProcess();
}

// Loads the window's QML and goes on to setupClientWindow. An error in the component throws; a
// component that is neither ready nor in error, or whose root is no QQuickWindow, is logged and
// run returns with mainWindow() still null.
void TGameApplication::run()
{
    Q_ASSERT(m_pQmlEngine);
    const QUrl url(clientWindowUrl);
    // The objects it creates outlive it.
    QQmlComponent component(m_pQmlEngine.get(), url);
    if (component.isError()) {
        qCCritical(lcGameApplication).noquote() << "Component creation error for " << url.toString() << "\n"
                                                << component.errors();
        throw std::runtime_error(component.errorString().toStdString());
    }
    if (component.isReady()) {
        // The caller owns what the component creates.
        std::unique_ptr<QObject> pObject(component.create());
        // The cast also gives null when create() failed. In the other branch pObject still owns
        // the object and deletes it on leaving the block.
        if (auto* pWindow = qobject_cast<QQuickWindow*>(pObject.get())) {
            // Ownership moves to m_pMainWindow; without the release both smart pointers would
            // delete the window.
            pObject.release();
            m_pMainWindow.reset(pWindow);
            // Set after the window's own QML has been created, so it serves the QML that is loaded
            // later on this engine.
            m_pQmlEngine->rootContext()->setContextProperty(QString::fromLatin1(orvan::shared::qmlClientRootQmlObject),
                                                            m_pMainWindow->contentItem());
            m_pMainWindow->setColor(QColor(clientWindowColor));
            // Created before setupClientWindow, because startGameClient connects the client's
            // startScreenShown to it.
            m_pFirstFrameReporter = new TFirstFrameReporter(pWindow, this);
            setupClientWindow(m_StartMode);
        } else {
            qCCritical(lcGameApplication) << "Component creation error: " << component.errors();
        }
        return;
    }
    qCCritical(lcGameApplication) << "Qml Component is not ready"
                                  << QMetaEnum::fromType<QQmlComponent::Status>().valueToKey(component.status())
                                  << component.errors();
}

void TGameApplication::setupClientWindow(qint32 startMode)
{
    // Applied before the change signals are connected, so that restoring the stored placement does
    // not itself start the timer that stores placements.
    applyClientWindowOptions();
    connect(m_pClientOptions.get(), &orvan::config::TClientOptions::clientWindowOptionsChanged, this,
            &TGameApplication::applyClientWindowOptions);

    QQuickWindow* pWindow = m_pMainWindow.get();
    connect(pWindow, &QWindow::xChanged, this, &TGameApplication::startClientWindowChangedReactionTimer);
    connect(pWindow, &QWindow::yChanged, this, &TGameApplication::startClientWindowChangedReactionTimer);
    connect(pWindow, &QWindow::widthChanged, this, &TGameApplication::startClientWindowChangedReactionTimer);
    connect(pWindow, &QWindow::heightChanged, this, &TGameApplication::startClientWindowChangedReactionTimer);
    connect(pWindow, &QWindow::screenChanged, this, &TGameApplication::startClientWindowChangedReactionTimer);
    connect(pWindow, &QWindow::windowStateChanged, this, &TGameApplication::startClientWindowChangedReactionTimer);
    if (QScreen* pScreen = pWindow->screen())
        connect(pScreen, &QScreen::virtualGeometryChanged, this,
                &TGameApplication::startClientWindowChangedReactionTimer);
    // screenChanged reports later moves only, so the direct call below it covers the screen the
    // window starts on.
    connect(pWindow, &QWindow::screenChanged, this, &TGameApplication::followScreenOfClientWindow);
    followScreenOfClientWindow();

    // Looked up before startGameClient, which hands it to the client; null when the window's QML
    // has no item of that name.
    m_pPlaceholder = findItemByObjectName(pWindow->contentItem(), placeholderObjectName);
    // In place before the client starts, so that from then on a press of the close button becomes
    // a request to quit.
    pWindow->installEventFilter(m_pPreventCloseEventFilter);
    startGameClient(startMode);
}

// Brings the stored placement to the window, at start and whenever the options change. The steps
// build on each other: screen, normal state, geometry, then maximised or full screen. It returns
// at once while onDelayedCliendWindowChanged is storing, which breaks the loop between window and
// options.
void TGameApplication::applyClientWindowOptions()
{
    if (!m_pMainWindow || m_bStoringClientWindowOptions)
        return;
    // No platform call gives a full-screen window its border on this system.
    const orvan::config::TClientWindowOptions options = m_pClientOptions->getClientWindowOptions();

    // The stored screen is found by name; when none matches, the window stays on the screen it
    // has.
    if (QScreen* pScreen = m_pMainWindow->screen()) {
        for (QScreen* pSibling : pScreen->virtualSiblings()) {
            if (pSibling->name() == options.screenName) {
                m_pMainWindow->setScreen(pSibling);
                break;
            }
        }
    }

    // The sidebars shrink nothing while the window passes through sizes on
    // its way to the stored one.
    auto* pGameClient = qobject_cast<TGameClient*>(m_pGameClient.data());
    if (pGameClient != nullptr)
        pGameClient->setTriggerCheckBoundsEnabled(false);
    // Back to the normal state first, so that the geometry below applies to the normal window and
    // is what it returns to from maximised.
    m_pMainWindow->setWindowState(Qt::WindowNoState);
    // Spans all screens of the virtual desktop, so a position on a second monitor counts as
    // available too.
    const QRect available =
        m_pMainWindow->screen() != nullptr ? m_pMainWindow->screen()->availableVirtualGeometry() : QRect();
    // Without a result the window keeps its present geometry.
    if (const std::optional<QRect> geometry = restoredClientWindowGeometry(options.geometry, available))
        m_pMainWindow->setGeometry(*geometry);
    if (options.isMaximized)
        m_pMainWindow->setWindowState(Qt::WindowMaximized);
    // Comes after the maximised state, so full screen wins when both options are set.
    if (options.isBorderless) {
        m_pMainWindow->setWindowState(Qt::WindowFullScreen);
        if (pGameClient != nullptr)
            pGameClient->onFullscreenModeEntered();
    }
    if (pGameClient != nullptr)
        pGameClient->setTriggerCheckBoundsEnabled(true);
}

// Runs once window changes have settled, and directly when the client closes. One pass either
// moves a normal window back on screen or stores the placement, not both.
void TGameApplication::onDelayedCliendWindowChanged()
{
    if (!m_pMainWindow)
        return;
    // A window manager's frame is known once it has placed the window.
    updateClientWindowMinimumWidth();
    // Only a normal window is corrected; the window manager decides where a maximised or
    // full-screen one lies.
    if (m_pMainWindow->windowState() == Qt::WindowNoState && m_pMainWindow->screen() != nullptr) {
        QScreen* pScreen = m_pMainWindow->screen();
        std::vector<QRect> screens;
        for (const QScreen* pSibling : pScreen->virtualSiblings())
            screens.push_back(pSibling->availableGeometry());
        const QRect available =
            clientWindowAvailableArea(m_pMainWindow->frameGeometry(), screens, pScreen->availableGeometry());
        const std::optional<QRect> onScreen = clientWindowGeometryOnScreen(
            m_pMainWindow->geometry(), m_pMainWindow->frameMargins(), available, m_pMainWindow->minimumSize());
        if (onScreen) {
            // The next reaction stores the geometry the window then has.
            m_pMainWindow->setGeometry(*onScreen);
            return;
        }
    }
    std::optional<QString> screenName;
    if (QScreen* pScreen = m_pMainWindow->screen())
        screenName = pScreen->name();
    const std::optional<orvan::config::TClientWindowOptions> options =
        clientWindowOptionsToStore(m_pClientOptions->getClientWindowOptions(), m_pMainWindow->windowState(),
                                   m_pMainWindow->geometry(), screenName);
    // No value means there is nothing to store for the window's present state.
    if (!options)
        return;
    // Storing what the window shows must not apply it to the window again.
    const QScopedValueRollback<bool> storing(m_bStoringClientWindowOptions, true);
    // The change signal reaches applyClientWindowOptions within this call, while the flag is still
    // true. The rollback resets the flag even when the call throws.
    m_pClientOptions->setClientWindowOptions(*options);
}

// Creates the client, connects its signals before start can emit them, and delivers the errors
// gathered so far. The window becomes visible through whichever comes first: the start screen, an
// error or the fallback timer.
void TGameApplication::startGameClient(qint32 startMode)
{
    auto* pGameClient = new TGameClient(m_pQmlEngine.get(), m_pPlaceholder, m_pOrvanFileSystemHelper, m_pClientOptions,
                                        m_pConfig, m_pDownloadPool);
    m_pGameClient = pGameClient;
    connect(pGameClient, &TGameClient::showErrorAsPopupAndCriticalLog, this,
            &TGameApplication::showErrorAsPopupAndCriticalLog);
    // Queued, so the window closes from the event loop and not inside the client's own call that
    // emitted the signal.
    connect(pGameClient, &TGameClient::clientReadyToClose, this, &TGameApplication::onClientPluginReadyToClose,
            Qt::QueuedConnection);
    connect(pGameClient, &TGameClient::numberOfSidebarsChanged, this, &TGameApplication::onNumberOfSidebarsChanged);
    connect(pGameClient, &TGameClient::newLeftAndRightStatusActionBarWidth, this,
            &TGameApplication::onLeftAndRightStatusActionBarWidthChanged);
    if (m_pFirstFrameReporter != nullptr)
        connect(pGameClient, &TGameClient::startScreenShown, m_pFirstFrameReporter,
                &TFirstFrameReporter::startScreenShown);
    pGameClient->setPackageIsUpToDate(m_bPackageIsUpToDate);

    // The window appears with the start screen in its first frame, not as
    // an empty background while the assets load and the screen is built;
    // an error to show, or a start screen that takes too long, shows it
    // earlier.
    connect(pGameClient, &TGameClient::startScreenShown, this, &TGameApplication::showMainWindow);
    m_ShowMainWindowFallbackTimer.setSingleShot(true);
    m_ShowMainWindowFallbackTimer.setInterval(showMainWindowFallbackMilliseconds);
    connect(&m_ShowMainWindowFallbackTimer, &QTimer::timeout, this, &TGameApplication::showMainWindow,
            Qt::UniqueConnection);
    // Runs from before start() on, but can fire only once control is back in the event loop, so a
    // long start() may stretch the 5000 milliseconds.
    m_ShowMainWindowFallbackTimer.start();
    if (!m_QueuedErrorMessages.isEmpty())
        showMainWindow();

    pGameClient->start(startMode);

    // Oldest first, so the latest text ends up on top.
    QList<QString> queued;
    // The loop works on a local list, because showErrorAsPopupAndCriticalLog may append to the
    // member again.
    queued.swap(m_QueuedErrorMessages);
    for (const QString& message : queued)
        showErrorAsPopupAndCriticalLog(message);
}

void TGameApplication::showMainWindow()
{
    // Stopped first, so that the fallback cannot raise and activate the window a second time after
    // the start screen has done so.
    m_ShowMainWindowFallbackTimer.stop();
    if (!m_pMainWindow)
        return;
    if (!m_pMainWindow->isVisible())
        m_pMainWindow->setVisible(true);
    m_pMainWindow->raise();
    m_pMainWindow->requestActivate();
}

// Logs the text at once, then picks one of three ways: with a visible window it opens a dialog;
// with a hidden window and a client it shows the window first; otherwise it queues the text for
// startGameClient. A failed options save in the constructor takes the last way.
void TGameApplication::showErrorAsPopupAndCriticalLog(QString ErrorMessage)
{
    qCCritical(lcGameApplication).noquote() << ErrorMessage;
    // Once the client runs, the window is hidden only until its start
    // screen is in: an error does not wait for that.
    if (m_pMainWindow && !m_pMainWindow->isVisible() && m_pGameClient)
        showMainWindow();
    if (!m_pMainWindow || !m_pMainWindow->isVisible()) {
        // Shown, in arrival order, once the window is there.
        m_QueuedErrorMessages.append(ErrorMessage);
        return;
    }
    using orvan::gamewindow::TMessageDialogButton;
    using orvan::gamewindow::TMessageDialogController;
    // Each message gets a dialog of its own, which deletes itself when its button is clicked; the
    // application as parent covers one that is still open at the end.
    auto* pDialog = new TMessageDialogController(m_pQmlEngine.get(), m_pMainWindow->contentItem(), this);
    connect(
        pDialog, &TMessageDialogController::buttonClicked, pDialog,
        [pDialog] {
            pDialog->close();
            // Deferred, because the dialog is still emitting buttonClicked when this runs.
            pDialog->deleteLater();
        },
        Qt::DirectConnection);
    // An exception is logged and the dialog dropped here, so it does not travel on into the code
    // that emitted the error signal.
    try {
        pDialog->showMessage(
            qtTrId("error"), ErrorMessage,
            // Escape too, as on every box whose one button only acknowledges.
            {TMessageDialogButton(TMessageDialogButton::YES, qtTrId("ok"),
                                  TMessageDialogButton::returnAndEnterKeys | TMessageDialogButton::escapeKey)});
    } catch (const std::exception& exception) {
        qCCritical(lcGameApplication) << "The error could not be shown in a message dialog:" << exception.what();
        pDialog->deleteLater();
    }
}

// The end of each closing path, whether the client has agreed or there is no client to ask.
void TGameApplication::onClientPluginReadyToClose()
{
    m_bClosing = true;
    // Disarmed before close() below, which would otherwise come back as another request to quit.
    m_pPreventCloseEventFilter->setArmed(false);
    if (m_pMainWindow) {
        qCInfo(lcGameApplication) << "The client window closes.";
        ::shared::removeQtMessageHandler();
        m_pMainWindow->removeEventFilter(m_pPreventCloseEventFilter);
        // Called directly, as the 50 millisecond timer might not fire again before the event loop
        // ends and the last placement would be lost.
        onDelayedCliendWindowChanged();
        m_pMainWindow->close();
    }
    // Ends the event loop, which emits aboutToQuit and so leads to releaseQml.
    QCoreApplication::quit();
}

void TGameApplication::onRequestClose()
{
    // The client object runs its quit flow and agrees through
    // clientReadyToClose; without one nobody needs to be asked.
    if (auto* pGameClient = qobject_cast<TGameClient*>(m_pGameClient.data()))
        pGameClient->onExitClientRequested();
    else
        onClientPluginReadyToClose();
}

void TGameApplication::onTerminationRequested(int SignalNumber)
{
    // Qt does not support exceptions that leave a slot into its event loop, so they end here in
    // the log.
    try {
        qCInfo(lcGameApplication).noquote()
            << TTerminationSignalNotifier::signalName(SignalNumber)
            << "received: the client closes as after a confirmed exit; a second such signal ends it at once.";
        // Set once the client has agreed, so a signal after that does not start the exit again.
        if (m_bClosing)
            return;
        // The exit confirmation's own answer: the dialog, when it shows,
        // goes, and the client saves and hands over before it agrees.
        if (auto* pGameClient = qobject_cast<TGameClient*>(m_pGameClient.data()))
            pGameClient->exitWithoutConfirmation();
        else
            onClientPluginReadyToClose();
    } catch (const std::exception& exception) {
        qCCritical(lcGameApplication) << "Closing on signal" << SignalNumber << "failed:" << exception.what();
    }
}

void TGameApplication::onAboutToQuit()
{
    // Emitted once the event loop has ended: nothing of the QML side is on
    // the call stack any more.
    releaseQml();
}

void TGameApplication::startClientWindowChangedReactionTimer()
{
    // Starting a running timer restarts it: changes at 0, 20 and 40 milliseconds give one reaction
    // at about 90.
    m_ClientWindowChangedReactionTimer.start();
}

void TGameApplication::onNumberOfSidebarsChanged(size_t NewNumber)
{
    if (!m_pMainWindow)
        return;
    // The number is kept as a property of the window, from which updateClientWindowMinimumWidth
    // reads it back; the status bar width below travels the same way.
    m_pMainWindow->setProperty("numberOfSidebars", QVariant::fromValue(static_cast<uint>(NewNumber)));
    updateClientWindowMinimumWidth();
}

void TGameApplication::onLeftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    if (!m_pMainWindow)
        return;
    m_pMainWindow->setProperty("leftAndRightStatusActionBarWidth", NewWidth);
    updateClientWindowMinimumWidth();
}

void TGameApplication::followScreenOfClientWindow()
{
    try {
        // On the first call the connection is still empty and this does nothing. Later it cuts off
        // the previous screen, whose changes no longer matter to the window.
        disconnect(m_ScreenGeometryConnection);
        if (m_pMainWindow && m_pMainWindow->screen())
            m_ScreenGeometryConnection = connect(m_pMainWindow->screen(), &QScreen::availableGeometryChanged, this,
                                                 &TGameApplication::updateClientWindowMinimumWidth);
        updateClientWindowMinimumWidth();
    } catch (const std::exception& exception) {
        qCCritical(lcGameApplication) << "Following the client window's screen failed:" << exception.what();
    }
}

// Takes the larger of the window's own smallest width and the width the sidebars need, then caps
// it at the room on the screen. The cap comes last and so wins over both.
void TGameApplication::updateClientWindowMinimumWidth()
{
    if (!m_pMainWindow)
        return;
    // The room the open sidebars take beside the map and the side action
    // bars, as a stored layout measures it, but never more than the screen
    // holds: a window manager grants the minimum and would push the window's
    // right part off the screen.
    const qint64 sidebars = m_pMainWindow->property("numberOfSidebars").toLongLong();
    const qint64 sideActionBars = m_pMainWindow->property("leftAndRightStatusActionBarWidth").toLongLong();
    qint64 width =
        std::max<qint64>(m_pMainWindow->property("smallestWidth").toLongLong(),
                         orvan::gamewindow::TSidebarManager::windowWidthForSidebars(sidebars, sideActionBars));
    if (const QScreen* pScreen = m_pMainWindow->screen()) {
        const QMargins frame = m_pMainWindow->frameMargins();
        // Example: a 1366 pixel wide area and a frame of 8 pixels on each side leave 1366 - 8 - 8
        // = 1350, so a wanted width of 1400 becomes 1350.
        const qint64 room = pScreen->availableGeometry().width() - frame.left() - frame.right();
        // A screen that reports no usable width must not force the minimum to zero or below.
        if (room > 0)
            width = std::min(width, room);
    }
    // A new minimum can resize the window, which starts the reaction timer and leads back here;
    // the comparison leaves the window alone once the value has settled.
    if (width != m_pMainWindow->minimumWidth())
        m_pMainWindow->setMinimumWidth(static_cast<int>(width));
}

} // namespace orvan::client
