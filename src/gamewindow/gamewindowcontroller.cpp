/*
 * Runs the game window in its two states, start screen and game screen, and is the object its QML
 * reads and calls. Click handlers become signals or game actions that leave through
 * publishGameAction; getters draw on the client options, two web uploaders and the event schedule.
 * An empty m_GameWindowState stands for the start screen, and showStartScreen and showGameScreen
 * switch it together with key handling, window colour and the Caps Lock filter. The constructor
 * shows the start screen; createGameWindow has to run before item lookups find anything, and
 * setWebCacheFiles before boosted creatures and live figures can arrive.
 */
#include "gamewindow/gamewindowcontroller.h"

#include "qmlcomponents/renderdriver.h"

#include "config/clientoptions.h"
#include "gamewindow/capslockstate.h"
#include "gamewindow/targetselectioncontroller.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/dialoggameactions.h"
#include "input/eventfiltermanager.h"
#include "input/gameaction.h"
#include "input/gameactionrouter.h"
#include "news/startscreenuploaders.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/clock/clockservice.h"
#include "shared/downloadpool/downloadpool.h"
#include "shared/downloadpool/networkwrappers.h"
#include "shared/names/gameday.h"
#include "sidebarpanels/statusbarcontroller.h"
#include "staticdata/staticdata.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <exception>

namespace orvan::gamewindow {

using orvan::config::EClientOption;

namespace {

const QColor startScreenColor(QStringLiteral("#041020"));

// Translation ids of the renderer names, by renderer index.
const char* const rendererNameIds[] = {
    QT_TRID_NOOP("renderer_auto"),     QT_TRID_NOOP("renderer_opengl"),  QT_TRID_NOOP("renderer_opengl_emulator"),
    QT_TRID_NOOP("renderer_software"), QT_TRID_NOOP("renderer_anglev1"), QT_TRID_NOOP("renderer_anglev2"),
};

QString rendererName(int rendererIndex)
{
    // Counted from the array, so a name added there is in range at once. With the six names, index
    // 5 is the last valid one; 6 or -1 gives the unknown text.
    constexpr int rendererCount = static_cast<int>(sizeof(rendererNameIds) / sizeof(rendererNameIds[0]));
    if (rendererIndex >= 0 && rendererIndex < rendererCount) {
        return qtTrId(rendererNameIds[rendererIndex]);
    }
    return qtTrId("dummy_unknown");
}

} // namespace

// Options, event filter manager and clock are required: later code uses them without a null check,
// and the asserts vanish in release builds. A null capsLockState is replaced by the platform's
// own, so a caller can supply a different source.
TGameWindowController::TGameWindowController(
    std::shared_ptr<orvan::game::TGameActionRouter> gameActionRouter,
    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> appearanceInstanceFactory, QQmlEngine* pEngine,
    std::shared_ptr<orvan::config::TClientOptions> clientOptions, QQuickItem* pParentItem,
    std::shared_ptr<orvan::input::TEventFilterManager> eventFilterManager, const QUrl& hintsUrl,
    const QUrl& clientWebServiceUrl, std::shared_ptr<QNetworkAccessManager> networkAccessManager,
    std::shared_ptr<::shared::IClockService> clock, std::shared_ptr<ICapsLockState> capsLockState, QObject* pParent)
    : QObject(pParent)
    , m_pGameActionRouter(std::move(gameActionRouter))
    , m_pAppearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_pEngine(pEngine)
    , m_pClientOptions(std::move(clientOptions))
    , m_pParentItem(pParentItem)
    , m_pEventFilterManager(std::move(eventFilterManager))
    , m_HintsUrl(hintsUrl)
    , m_ClientWebServiceUrl(clientWebServiceUrl)
    , m_pNetworkAccessManager(std::move(networkAccessManager))
    , m_pClock(std::move(clock))
    , m_pCapsLockState(capsLockState ? std::move(capsLockState) : createPlatformCapsLockState())
{
    Q_ASSERT(m_pClientOptions);
    Q_ASSERT(m_pEventFilterManager);
    Q_ASSERT(m_pClock);

    // The hints have their own pool and network access manager, one
    // download at a time.
    m_pHintsDownloadPool = std::make_unique<::shared::TDownloadPool>(
        1, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));

    // Has to exist before the connections below, one of which relays its game actions as if they
    // were this controller's own.
    m_pStatusBarController = std::make_unique<TStatusBarController>(m_pClientOptions);

    connect(m_pHintsDownloadPool.get(), &::shared::TDownloadPool::failed, this,
            &TGameWindowController::onHintDownloadFailed);
    connect(m_pHintsDownloadPool.get(), &::shared::TDownloadPool::success, this,
            &TGameWindowController::onHintDownloadSuccess);

    connect(m_pClientOptions.get(), &orvan::config::TClientOptions::statusBarEnabledChanged, this,
            &TGameWindowController::statusBarVisibilityChanged);
    connect(m_pClientOptions.get(), &orvan::config::TClientOptions::optionChanged, this,
            &TGameWindowController::onOptionChanged);
    connect(m_pStatusBarController.get(), &TStatusBarController::publishGameAction, this,
            &TGameWindowController::publishGameAction);

    // A cached copy of the option, refreshed later by onStatusBarVisibilityChanged.
    m_bStatusBarVisible = m_pClientOptions->getBoolOption(EClientOption::statusBarEnabled);
    emit statusBarVisibilityChanged();

    // In milliseconds: the start of a new game day is noticed about six seconds late at worst.
    m_EventScheduleCheckTimer.setInterval(6000);
    connect(&m_EventScheduleCheckTimer, &QTimer::timeout, this,
            &TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout);
    m_EventScheduleCheckTimer.start();

    // The client wires publishGameAction into its router afterwards: the
    // first start screen's sound trigger reaches no one, and the client
    // publishes its own once the wiring is complete.
    showStartScreen();
}

TGameWindowController::~TGameWindowController()
{
    // The schedule lists hold bare pointers, so their entries have to be deleted explicitly before
    // the lists go.
    clearEventSchedule();
    // Set only while the start screen shows; showGameScreen has already removed the filter
    // otherwise.
    if (m_bEventFilterInstalled) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    // Takes back what createGameWindow announced, since the manager is shared and may outlive this
    // controller.
    m_pEventFilterManager->setGameWindowPresent(false);
    if (m_pKeepRendererDialog != nullptr) {
        m_pKeepRendererDialog->deleteLater();
        m_pKeepRendererDialog = nullptr;
    }
}

void TGameWindowController::setOperatingSystemWarningFunction(std::function<QString()> function)
{
    m_OperatingSystemWarning = std::move(function);
}

// Builds the QML window inside the parent item and attaches what depends on it. Meant to run once:
// a second call would create a second item and double the connections.
void TGameWindowController::createGameWindow()
{
    Q_ASSERT(m_pParentItem);
    m_pGameWindowItem = orvan::qmlcomponents::createQuickItemFromUrlWithProperties(
        QUrl(qmlUrl), m_pEngine, m_pParentItem, m_pParentItem,
        {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(this)}});
    setParentItemProperty("backgroundImageVisible", true);

    // These slots belong to the QML item and are looked up by name at run time. Renaming one on
    // the QML side still compiles here and shows up only as a warning when the connection is made.
    connect(this, SIGNAL(bindFocusToChatInput()), m_pGameWindowItem, SLOT(bindFocusToChatInput()));
    connect(this, SIGNAL(releaseFocusFromChatInput()), m_pGameWindowItem, SLOT(releaseFocusFromChatInput()));

    // Both helpers take m_pGameWindowItem as their parent, so the window item has to be created
    // first.
    createDragAndDropController();
    createTargetSelectionController();

    // Connected only now because the handler reaches into the window's items. The direct call
    // after it applies the present values, as the signal reports later changes only.
    connect(m_pClientOptions.get(), &orvan::config::TClientOptions::gameWindowControllerOptionsChanged, this,
            &TGameWindowController::onClientOptionsChangedAfterShowGameWindows);
    onClientOptionsChangedAfterShowGameWindows();

    // Null when the item is missing or is of another type.
    m_pRenderDriver = qobject_cast<orvan::qmlcomponents::TRenderDriver*>(findGameWindowDescendant("renderDriver"));

    m_pEventFilterManager->setGameWindowPresent(true);
}

void TGameWindowController::createDragAndDropController()
{
    // The string must match the objectName in the QML letter for letter, or the controller gets a
    // null icon.
    QQuickItem* pIcon = findGameWindowDescendant("dragApperanceInstanceIcon");
    // Parented to the game window item: it goes with the QML tree.
    auto* pController =
        new TDragAndDropController(m_pGameWindowItem, pIcon, m_pAppearanceInstanceFactory, m_pGameWindowItem);
    m_pDragAndDropController = pController;
    if (m_pEngine != nullptr) {
        // In the root context the controller can be reached by a fixed name from the QML of this
        // engine. The property is set after the window item was created, so the name is not there
        // while that item is being built.
        m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                     pController);
    }
}

void TGameWindowController::createTargetSelectionController()
{
    // Its event filter is its own child and already reports the end to it,
    // queued.
    auto* pController = new TTargetSelectionController(m_pGameWindowItem, m_pGameWindowItem);
    m_pTargetSelectionController = pController;
    if (m_pEngine != nullptr) {
        m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TTargetSelectionController::rootContextName),
                                                     pController);
    }
    // Connected in both directions: the controller sends its own game actions to the router and
    // receives the router's. Without a router it is reachable from QML only.
    if (m_pGameActionRouter) {
        m_pGameActionRouter->connectPublisher(pController);
        m_pGameActionRouter->connectReceiver(pController);
    }
}

// Asks whether the renderer at rendererIndex should be kept. The answer arrives later through
// buttonClicked, so the index and the dialog pointer are captured by value.
void TGameWindowController::showKeepRendererDialog(int rendererIndex)
{
    // One such dialog at a time: a question still open is dropped unanswered, and the options stay
    // as they are.
    if (m_pKeepRendererDialog != nullptr) {
        m_pKeepRendererDialog->close();
        m_pKeepRendererDialog->deleteLater();
        m_pKeepRendererDialog = nullptr;
    }
    m_pKeepRendererDialog = new TMessageDialogController(m_pEngine, m_pGameWindowItem, this);
    TMessageDialogController* pDialog = m_pKeepRendererDialog;
    connect(pDialog, &TMessageDialogController::buttonClicked, this,
            [this, pDialog, rendererIndex](TMessageDialogButton::EMessageDialogButtonIdentifier identifier, bool) {
                try {
                    // Any other button changes no option. The save comes last, so that it covers
                    // both the index and the cleared confirmation flag.
                    if (identifier == TMessageDialogButton::YES) {
                        m_pClientOptions->setIntOption(EClientOption::rendererIndex, rendererIndex);
                        m_pClientOptions->setRendererChangeConfirmationRequired(false);
                        m_pClientOptions->saveToJsonFile();
                    }
                } catch (const std::exception& e) {
                    qCCritical(lcGameWindowController) << "Keeping renderer" << rendererIndex << "failed:" << e.what();
                }
                // Outside the try block, so the dialog closes even when saving failed. Deletion is
                // deferred because this code runs inside the dialog's own signal.
                pDialog->close();
                pDialog->deleteLater();
                // A newer dialog may have taken the member's place in the meantime; its pointer
                // must not be cleared by the older one.
                if (m_pKeepRendererDialog == pDialog) {
                    m_pKeepRendererDialog = nullptr;
                }
            });
    pDialog->showMessage(
        qtTrId("info"), qtTrId("keep_renderer_after_restart").replace(QLatin1String("%1"), rendererName(rendererIndex)),
        TMessageDialogButton::yesNoButtons());
}

// Also the way back from the game. The hint, the web figures, the sound trigger and the final
// signal are refreshed on each call, while the switch of state below happens only when coming from
// the game screen.
void TGameWindowController::showStartScreen()
{
    updateHint();
    // Both uploaders are null until setWebCacheFiles has run, as in the call from the constructor;
    // setWebCacheFiles then makes these requests itself.
    if (m_pBoostedCreatureUploader)
        m_pBoostedCreatureUploader->requestUpdate();
    if (m_pLiveInformationUploader) {
        m_pLiveInformationUploader->requestUpdate();
        m_pLiveInformationUploader->timer().start(
            orvan::game::TLiveInformationRequestUploader::refreshIntervalMilliseconds);
    }
    // Empty already means start screen, so the first call changes nothing here and emits no
    // gameWindowStateChanged.
    if (!m_GameWindowState.isEmpty()) {
        setParentItemProperty("backgroundImageVisible", true);
        m_pEventFilterManager->setKeyboardAndMovementKeysEnabled(false);
        m_GameWindowState.clear();
        setWindowColor(startScreenColor);
        emit gameWindowStateChanged();
    }
    // Read once directly, because the key may have been toggled while no filter was watching.
    readCapsLock();
    // The filter sits on the application and sees the events of all its objects in this thread.
    // The flag keeps the destructor and showGameScreen in step with it.
    if (!m_bEventFilterInstalled) {
        QCoreApplication::instance()->installEventFilter(this);
        m_bEventFilterInstalled = true;
    }
    publish(std::make_shared<orvan::input::TGameActionSoundTrigger>(orvan::sound::TGameWindowState{true}));
    emit startScreenNowDisplayed();
}

// The counterpart of showStartScreen: undoes the background, the key lock and the colour, then
// stops the work only the start screen needs. A repeated call skips the switch but still publishes
// the sound trigger and signals.
void TGameWindowController::showGameScreen()
{
    if (m_GameWindowState != ingameState) {
        setParentItemProperty("backgroundImageVisible", false);
        m_pEventFilterManager->setKeyboardAndMovementKeysEnabled(true);
        m_GameWindowState = ingameState;
        setWindowColor(Qt::black);
        emit gameWindowStateChanged();
    }
    // Caps Lock is followed on the start screen only, so in the game no event has to pass through
    // this filter.
    if (m_bEventFilterInstalled) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_bEventFilterInstalled = false;
    }
    // Stops the periodic refresh; the figures received so far remain readable.
    if (m_pLiveInformationUploader)
        m_pLiveInformationUploader->timer().stop();
    publish(std::make_shared<orvan::input::TGameActionSoundTrigger>(orvan::sound::TGameWindowState{false}));
    emit gameScreenNowDisplayed();
}

void TGameWindowController::setShowCreateAccountOption(bool show)
{
    m_bShowCreateAccountOption = show;
    emit showCreateAccountOptionChanged();
}

QQuickItem* TGameWindowController::findGameWindowDescendant(const char* objectName) const
{
    // Before createGameWindow there is no tree to search. Callers must expect null here and also
    // for a name that the tree lacks.
    if (m_pGameWindowItem == nullptr) {
        return nullptr;
    }
    return m_pGameWindowItem->findChild<QQuickItem*>(QLatin1String(objectName), Qt::FindChildrenRecursively);
}

QQuickItem* TGameWindowController::mapWindowPaneItem() const
{
    return findGameWindowDescendant("mapWindowPane");
}

QQuickItem* TGameWindowController::cooldownBarItem() const
{
    return findGameWindowDescendant("cooldownBar");
}

QQuickItem* TGameWindowController::fpsLatencyIndicatorItem() const
{
    return findGameWindowDescendant("orvanFpsLatencyIndicator");
}

QQuickItem* TGameWindowController::tutorialOverlayItem() const
{
    return findGameWindowDescendant("tutorialOverlay");
}

QString TGameWindowController::dragonLogoSource() const
{
    return QStringLiteral("/images/skin/classic/client-dragon-logo-regular.png");
}

QString TGameWindowController::initialLoginEmail() const
{
    return m_pClientOptions->getStringOption(EClientOption::loginEmailAddress);
}

bool TGameWindowController::showEmailAsPlainText() const
{
    return m_pClientOptions->getBoolOption(EClientOption::showEMailAsPlainText);
}

void TGameWindowController::setShowEmailAsPlainText(bool show)
{
    // An unchanged value ends here, so a QML control that writes back what it has just read causes
    // no further signal.
    if (show == showEmailAsPlainText()) {
        return;
    }
    m_pClientOptions->setBoolOption(EClientOption::showEMailAsPlainText, show);
    emit showEmailChanged();
}

bool TGameWindowController::rememberEmail() const
{
    return m_pClientOptions->getBoolOption(EClientOption::rememberLoginEmail);
}

void TGameWindowController::setRememberEmail(bool remember)
{
    if (remember == rememberEmail()) {
        return;
    }
    m_pClientOptions->setBoolOption(EClientOption::rememberLoginEmail, remember);
    if (!remember) {
        // Turning the option off erases the stored address at once. Turning it on again does not
        // bring the address back.
        m_pClientOptions->setStringOption(EClientOption::loginEmailAddress, QString());
    }
    emit rememberEmailChanged();
}

// Creates the two uploaders, which need the file helper that the constructor does not receive.
// Until then the figures and race ids read as 0.
void TGameWindowController::setWebCacheFiles(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles)
{
    m_pBoostedCreatureUploader =
        orvan::game::makeBoostedCreatureRequestUploader(m_ClientWebServiceUrl, pFiles, m_pClock);
    m_pLiveInformationUploader =
        orvan::game::makeLiveInformationRequestUploader(m_ClientWebServiceUrl, pFiles, m_pClock);
    connect(m_pBoostedCreatureUploader.get(), &orvan::game::TBoostedCreatureRequestUploader::boostedCreatureReceived,
            this, &TGameWindowController::boostedCreatureRaceChanged);
    connect(m_pLiveInformationUploader.get(), &orvan::game::TLiveInformationRequestUploader::newLiveInformationReceived,
            this, &TGameWindowController::liveInformationChanged);
    // The start screen already shows: ask now.
    if (m_GameWindowState.isEmpty()) {
        m_pBoostedCreatureUploader->requestUpdate();
        m_pLiveInformationUploader->requestUpdate();
        m_pLiveInformationUploader->timer().start(
            orvan::game::TLiveInformationRequestUploader::refreshIntervalMilliseconds);
    }
}

int TGameWindowController::onlinePlayerCount() const
{
    // 0 stands for not known yet as well as for nobody online; the same holds for the stream and
    // viewer counts below.
    return m_pLiveInformationUploader ? m_pLiveInformationUploader->playersOnline() : 0;
}

int TGameWindowController::twitchStreamCount() const
{
    return m_pLiveInformationUploader ? m_pLiveInformationUploader->twitchStreams() : 0;
}

int TGameWindowController::twitchViewerCount() const
{
    return m_pLiveInformationUploader ? m_pLiveInformationUploader->twitchViewers() : 0;
}

int TGameWindowController::youTubeStreamCount() const
{
    return m_pLiveInformationUploader ? m_pLiveInformationUploader->youTubeStreams() : 0;
}

int TGameWindowController::youTubeViewerCount() const
{
    return m_pLiveInformationUploader ? m_pLiveInformationUploader->youTubeViewers() : 0;
}

bool TGameWindowController::anthemMuted() const
{
    return !m_pClientOptions->getBoolOption(EClientOption::soundAnthemEnabled);
}

bool TGameWindowController::musicMuted() const
{
    // Either volume at zero silences the music: a master volume of 80 with a music volume of 0
    // counts as muted.
    return m_pClientOptions->getIntOption(EClientOption::soundMasterVolume) == 0 ||
           m_pClientOptions->getIntOption(EClientOption::soundMusicVolume) == 0;
}

int TGameWindowController::boostedCreatureRace() const
{
    return m_pBoostedCreatureUploader ? m_pBoostedCreatureUploader->creatureRaceId() : 0;
}

int TGameWindowController::boostedBossRace() const
{
    return m_pBoostedCreatureUploader ? m_pBoostedCreatureUploader->bossRaceId() : 0;
}

// Each from its own list: a boss may share its race id with a monster. A
// race its list lacks has no name.
QString TGameWindowController::boostedCreatureName() const
{
    const int race = boostedCreatureRace();
    // The lookup takes 16 bits. Without the upper bound a race of 70000 would be cut to 4464 and
    // show the name of some other monster. A race of 0, as before any answer, gives an empty name.
    if (race <= 0 || race > 0xFFFF)
        return QString();
    return orvan::qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(
        orvan::staticdata::findMonsterByRaceID(static_cast<std::uint16_t>(race)).name);
}

QString TGameWindowController::boostedBossName() const
{
    const int race = boostedBossRace();
    // The same bounds as for the creature, again because of the 16-bit cast.
    if (race <= 0 || race > 0xFFFF)
        return QString();
    return orvan::qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(
        orvan::staticdata::findBossMonsterByRaceID(static_cast<std::uint16_t>(race)).name);
}

QObject* TGameWindowController::statusBarControllerObject() const
{
    // The controller stays the owner; the pointer is valid as long as this object lives.
    return m_pStatusBarController.get();
}

QList<QObject*> TGameWindowController::eventsScheduleCurrent() const
{
    // The entries belong to this controller and live until the next clearEventSchedule, so a
    // caller must fetch the list again after eventScheduleChanged.
    return m_StartScreenSchedule.current;
}

QList<QObject*> TGameWindowController::eventsScheduleUpcoming() const
{
    return m_StartScreenSchedule.upcoming;
}

bool TGameWindowController::newEventToday() const
{
    return m_StartScreenSchedule.newEventToday;
}

QString TGameWindowController::eventsScheduleCurrentSeasonalTooltip() const
{
    return m_StartScreenSchedule.currentSeasonalTooltip;
}

QString TGameWindowController::eventsScheduleUpcomingSeasonalTooltip() const
{
    return m_StartScreenSchedule.upcomingSeasonalTooltip;
}

QString TGameWindowController::eventsScheduleCurrentTooltip() const
{
    return m_StartScreenSchedule.currentTooltip;
}

QString TGameWindowController::eventsScheduleUpcomingTooltip() const
{
    return m_StartScreenSchedule.upcomingTooltip;
}

uint TGameWindowController::upperPaneHeight() const
{
    // A negative stored height becomes 0 before the cast; -5 cast directly would turn into
    // 4294967291.
    return static_cast<uint>(qMax(0, m_pClientOptions->getIntOption(EClientOption::gameWindowUpperPaneHeight)));
}

void TGameWindowController::setUpperPaneHeight(uint height)
{
    // Compared with the clamped value, the one QML sees, so writing back the height just read
    // stores nothing.
    if (height == upperPaneHeight()) {
        return;
    }
    m_pClientOptions->setIntOption(EClientOption::gameWindowUpperPaneHeight, static_cast<qint32>(height));
    emit layoutChanged();
}

uint TGameWindowController::lowerPaneHeight() const
{
    return static_cast<uint>(qMax(0, m_pClientOptions->getIntOption(EClientOption::gameWindowLowerPaneHeight)));
}

void TGameWindowController::setLowerPaneHeight(uint height)
{
    if (height == lowerPaneHeight()) {
        return;
    }
    m_pClientOptions->setIntOption(EClientOption::gameWindowLowerPaneHeight, static_cast<qint32>(height));
    emit layoutChanged();
}

orvan::qmlcomponents::TOrvanEnumsQmlType::EGameWindowResizingMode TGameWindowController::resizingMode() const
{
    // The option stores the mode as a plain integer, and setResizingMode writes it with the
    // reverse cast.
    return static_cast<orvan::qmlcomponents::TOrvanEnumsQmlType::EGameWindowResizingMode>(
        m_pClientOptions->getIntOption(EClientOption::gameWindowResizingMode));
}

void TGameWindowController::setResizingMode(orvan::qmlcomponents::TOrvanEnumsQmlType::EGameWindowResizingMode mode)
{
    if (mode == resizingMode()) {
        return;
    }
    m_pClientOptions->setIntOption(EClientOption::gameWindowResizingMode, static_cast<qint32>(mode));
    emit layoutChanged();
}

QString TGameWindowController::operatingSystemWarningMessage() const
{
    // The function is called again on each read, so the text can change between reads. It is
    // optional; without one the message is empty.
    return m_OperatingSystemWarning ? m_OperatingSystemWarning() : QString();
}

void TGameWindowController::setHintAreaTitle(const QString& text)
{
    // An empty text asks for the translated default. updateHint and onHintDownloadFailed rely on
    // this to reset the area.
    const QString title = text.isEmpty() ? qtTrId("hint_area_title") : text;
    if (title != m_HintAreaTitle) {
        m_HintAreaTitle = title;
        emit hintAreaTitleChanged();
    }
}

void TGameWindowController::setHintAreaRichText(const QString& text)
{
    // Falls back to the default hint in the same way as the title.
    const QString richText = text.isEmpty() ? qtTrId("default_hint") : text;
    if (richText != m_HintAreaRichText) {
        m_HintAreaRichText = richText;
        emit hintAreaRichTextChanged();
    }
}

void TGameWindowController::handleCreateNewAccount()
{
    emit createAccountRequested();
}

void TGameWindowController::loginPressed(QString EMailAddress, QString Password)
{
    // Login is left to whoever listens to the signal; neither value is stored here.
    emit loginRequested(EMailAddress, Password);
}

void TGameWindowController::optionsPressed()
{
    // Page 0: the options dialog opens where it opens by itself.
    publish(std::make_shared<orvan::input::TGameActionOpenOptionsMenuDialog>(0));
}

void TGameWindowController::manageAccountPressed()
{
    // The number is the action's type code and goes into TGameActionSimple unchanged. The other
    // handlers that call publishSimpleAction work the same way, each with its own code.
    publishSimpleAction(175);
}

void TGameWindowController::muteAnthemPressed()
{
    // Only flips the option. The signal for QML comes from onOptionChanged, once the options
    // report the change.
    m_pClientOptions->setBoolOption(EClientOption::soundAnthemEnabled,
                                    !m_pClientOptions->getBoolOption(EClientOption::soundAnthemEnabled));
}

void TGameWindowController::quitPressed()
{
    emit gameExitRequested();
}

void TGameWindowController::manageClientsPressed()
{
    emit openLauncherRequested();
}

void TGameWindowController::forgotEMailAddressOrPasswordPressed()
{
    publishSimpleAction(180);
}

void TGameWindowController::createNewAccountPressed()
{
    publishSimpleAction(174);
}

void TGameWindowController::quenMarLogoPressed()
{
    publishSimpleAction(176);
}

void TGameWindowController::orvanLogoPressed()
{
    publishSimpleAction(173);
}

void TGameWindowController::twitchLogoPressed()
{
    publishSimpleAction(182);
}

void TGameWindowController::youTubeLogoPressed()
{
    publishSimpleAction(183);
}

void TGameWindowController::linkClicked(QString Url)
{
    publish(std::make_shared<orvan::input::TGameActionOpenUrl>(Url));
}

void TGameWindowController::linkHoverChanged(bool IsOverLink)
{
    // There may be no cursor controller, in which case the pointer keeps its shape.
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->setPointingHand(IsOverLink);
    }
}

void TGameWindowController::setLeftAndRightStatusActionBarWidth(int width)
{
    // Listeners hear of real changes only, so a layout that reports the same width again does not
    // start another round.
    if (width == m_LeftAndRightStatusActionBarWidth)
        return;
    m_LeftAndRightStatusActionBarWidth = width;
    emit newLeftAndRightStatusActionBarWidth(width);
}

void TGameWindowController::requestOpenCalendar()
{
    publishSimpleAction(85);
}

void TGameWindowController::goToLogin()
{
    m_bShowCreateAccountOption = false;
    emit showCreateAccountOptionChanged();
}

void TGameWindowController::goToCreateNewAccount()
{
    // Deliberately without showCreateAccountOptionChanged: the client
    // answers createAccountRequested by changing the screen itself.
    m_bShowCreateAccountOption = false;
    emit createAccountRequested();
}

bool TGameWindowController::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The release is used rather than the press, so the state is read after the key has done its
    // work. Any key triggers the read, which also catches a toggle made elsewhere.
    if (pEvent->type() == QEvent::KeyRelease) {
        // Exceptions must not travel through Qt's event dispatch, so they end here in the log.
        try {
            readCapsLock();
        } catch (const std::exception& e) {
            qCCritical(lcGameWindowController) << "Reading Caps Lock on a key release failed:" << e.what();
        }
    }
    // The base class returns false, so the event goes on to its target; this filter only watches.
    return QObject::eventFilter(pWatched, pEvent);
}

void TGameWindowController::onGameWindowClosed()
{
    emit gameWindowClosed();
}

void TGameWindowController::onRequestBindFocusToChatInput()
{
    emit bindFocusToChatInput();
}

void TGameWindowController::onRequestReleaseFocusFromChatInput()
{
    emit releaseFocusFromChatInput();
}

// Applies those options that act directly on items of the window. It runs once from
// createGameWindow and then on each change of the options.
void TGameWindowController::onClientOptionsChangedAfterShowGameWindows()
{
    try {
        setParentItemProperty("backgroundImageSmooth",
                              m_pClientOptions->getIntOption(EClientOption::antialiasingMode) ==
                                  static_cast<qint32>(orvan::config::EAntialiasingMode::Antialiasing));
        // A window without a cooldown bar is accepted.
        if (QQuickItem* pCooldownBar = cooldownBarItem()) {
            pCooldownBar->setVisible(m_pClientOptions->getBoolOption(EClientOption::cooldownBarEnabled));
        }
        emit layoutChanged();
    } catch (const std::exception& e) {
        qCCritical(lcGameWindowController) << "Applying the game window options failed:" << e.what();
    }
}

// Chooses between a fresh download and the cached hints. A download answers later through
// onHintDownloadSuccess or onHintDownloadFailed; until then the area keeps its present texts.
void TGameWindowController::updateHint()
{
    try {
        // No address configured means no hints: the default texts, and no
        // download that could only fail.
        if (m_HintsUrl.isEmpty()) {
            setHintAreaRichText(QString());
            setHintAreaTitle(QString());
            return;
        }
        // Whole seconds, the same unit as m_LastHintsDownload.
        const qint64 now = m_pClock->getMilliseconds() / 1000;
        // The cache serves for an hour: with the last download at 10000, a start screen at 13599
        // still uses it and one at 13600 downloads again.
        if (now - m_LastHintsDownload > 3599) {
            m_pHintsDownloadPool->request(m_HintsUrl);
        } else {
            selectRandomHintFromCache();
        }
    } catch (const std::exception& e) {
        qCCritical(lcGameWindowController) << "Updating the hint failed:" << e.what();
    }
}

void TGameWindowController::selectRandomHintFromCache()
{
    try {
        // When no hint can be picked, the texts already showing stay.
        if (const auto hint = ::shared::pickHint(m_HintsCache, QDateTime::currentDateTimeUtc())) {
            setHintAreaTitle(hint->title);
            setHintAreaRichText(hint->richText);
        }
    } catch (const std::exception& e) {
        qCCritical(lcGameWindowController) << "Choosing a hint failed:" << e.what();
    }
}

void TGameWindowController::onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString)
{
    // Answers for any address other than the hints' are ignored.
    if (Url != m_HintsUrl) {
        return;
    }
    qCInfo(lcGameWindowController) << "Hints download failed:" << Code << ErrorString;
    try {
        // m_LastHintsDownload stays untouched on a failure, so the next start screen does not have
        // to wait out the hour before trying again.
        setHintAreaRichText(QString());
        setHintAreaTitle(QString());
    } catch (const std::exception& e) {
        qCCritical(lcGameWindowController) << "Showing the default hint failed:" << e.what();
    }
}

void TGameWindowController::onHintDownloadSuccess(QUrl Url, QByteArray Data)
{
    if (Url != m_HintsUrl) {
        return;
    }
    try {
        m_HintsCache = ::shared::parseHints(Data);
        selectRandomHintFromCache();
        // Set last: if parsing throws, the download does not count as done and the next start
        // screen requests it again.
        m_LastHintsDownload = m_pClock->getMilliseconds() / 1000;
    } catch (const std::exception& e) {
        qCCritical(lcGameWindowController) << "Reading the downloaded hints failed:" << e.what();
    }
}

void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    m_bIsAuthenticated = HasAuthenticated;
    emit authenticatedStateChanged();
}

// Translates changes of single options into the signals QML listens to, also when the change was
// made elsewhere than in this class's setters.
void TGameWindowController::onOptionChanged(orvan::config::EClientOption ClientOption)
{
    try {
        switch (ClientOption) {
        case EClientOption::gameWindowUpperPaneHeight:
        case EClientOption::gameWindowLowerPaneHeight:
        case EClientOption::gameWindowResizingMode:
            emit layoutChanged();
            break;
        case EClientOption::statusBarEnabled:
            onStatusBarVisibilityChanged();
            break;
        // The three options that anthemMuted and musicMuted are computed from share one signal.
        case EClientOption::soundAnthemEnabled:
        case EClientOption::soundMasterVolume:
        case EClientOption::soundMusicVolume:
            emit anthemEnabledChanged();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        qCCritical(lcGameWindowController)
            << "Handling the change of option" << static_cast<int>(ClientOption) << "failed:" << e.what();
    }
}

void TGameWindowController::onStatusBarVisibilityChanged()
{
    // The cached value is refreshed before the signal, so a listener that reads it back gets the
    // new one.
    m_bStatusBarVisible = m_pClientOptions->getBoolOption(EClientOption::statusBarEnabled);
    emit statusBarVisibilityChanged();
}

// Empties the lists shown on the start screen and deletes their entries. The raw events in
// m_EventSchedule are kept for a later rebuild.
void TGameWindowController::clearEventSchedule()
{
    // The order matters: the copy keeps the pointers, the lists are emptied, and the signal lets
    // QML drop its references. Only then are the entries deleted. Deleting first would leave QML
    // bound to objects that are gone.
    const orvan::news::TStartScreenSchedule old = m_StartScreenSchedule;
    m_StartScreenSchedule.current.clear();
    m_StartScreenSchedule.upcoming.clear();
    m_StartScreenSchedule.currentSeasonalTooltip.clear();
    m_StartScreenSchedule.upcomingSeasonalTooltip.clear();
    emit eventScheduleChanged();
    orvan::news::deleteEntries(old.current);
    orvan::news::deleteEntries(old.upcoming);
}

// Takes the list by value, because the timer handler passes m_EventSchedule itself: the old
// entries can be cleared and the copy moved back into the member.
void TGameWindowController::onEventScheduleUpdated(std::vector<orvan::news::TEventInformation> EventList)
{
    try {
        clearEventSchedule();
        m_EventSchedule = std::move(EventList);
        // What counts as current or upcoming depends on the time of this call, so the same events
        // can give another result later. If this throws, the lists stay empty.
        m_StartScreenSchedule = orvan::news::buildStartScreenSchedule(m_EventSchedule, m_pClock->getCurrentDateTime());
        emit eventScheduleChanged();
    } catch (const std::exception& e) {
        qCCritical(lcGameWindowController) << "Failed to handle the event schedule -" << e.what();
    }
}

// Rebuilds the schedule from the events already held when a game day begins, without asking for
// new data.
void TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout()
{
    try {
        // Converted to the game day's time zone, so that the player's local zone does not shift
        // the boundary.
        const QTime time = m_pClock->getCurrentDateTime().toTimeZone(orvan::shared::gameDayTimeZone()).time();
        const bool before = time < orvan::shared::gameDayStartTime();
        // Acts only on the step from before to after the start. Polls that see true, false, false
        // rebuild once, at the second; the next rebuild needs a poll that is before the start
        // again.
        if (m_bBeforeGameDayStart && !before)
            onEventScheduleUpdated(m_EventSchedule);
        // Remembered on each poll, as the next one compares against it.
        m_bBeforeGameDayStart = before;
    } catch (const std::exception& e) {
        qCCritical(lcGameWindowController) << "Failed to handle the event schedule check -" << e.what();
    }
}

void TGameWindowController::readCapsLock()
{
    const bool active = m_pCapsLockState->isCapsLockOn();
    // Many key releases arrive with the state unchanged; QML is told only when it flips.
    if (active != m_bIsCapsLockActive) {
        m_bIsCapsLockActive = active;
        emit isCapsLockActiveChanged();
    }
}

void TGameWindowController::setParentItemProperty(const char* name, const QVariant& value)
{
    // The parent item can be gone before this controller, in which case the property is dropped.
    if (m_pParentItem) {
        m_pParentItem->setProperty(name, value);
    }
}

void TGameWindowController::setWindowColor(const QColor& color)
{
    // Before createGameWindow only the parent item can lead to the window. An item not yet placed
    // in a window has none, and the colour is then left alone.
    QQuickItem* pItem = m_pGameWindowItem != nullptr ? m_pGameWindowItem : m_pParentItem.data();
    if (pItem != nullptr && pItem->window() != nullptr) {
        pItem->window()->setColor(color);
    }
}

void TGameWindowController::publishSimpleAction(int type)
{
    publish(std::make_shared<orvan::input::gameactions::TGameActionSimple>(static_cast<qint32>(type)));
}

// Actions built in this class leave through this one signal, which the status bar's actions join
// by the connection made in the constructor. With no receiver connected, the action is simply
// released.
void TGameWindowController::publish(std::shared_ptr<orvan::input::IGameAction> gameAction)
{
    emit publishGameAction(std::move(gameAction));
}

} // namespace orvan::gamewindow
