/*
 * Turns requests into saved pictures in stages, linked by one pending kind. Game actions, the
 * backlog timer and a changed option only store a kind in m_PendingEventKind; the next frame's
 * call takes it, grabs an item and lists the grab as outstanding until its image is there.
 * processReadyScreenshot then puts the image into the backlog or hands it, with a copy of the
 * backlog, to a save task on the thread pool. The task works on its own TSaveJob and reports
 * through publishGameAction. As a single kind is held, requests made between two frames lead to
 * one grab at most.
 */
#include "screenshot/screenshotmanager.h"

#include "chat/chatcolors.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/gamesession.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/soundtriggerdata.h"
#include "screenshot/outstandingscreenshot.h"
#include "screenshot/screenshotkinds.h"
#include "screenshot/screenshotlogging.h"
#include "shared/clock/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/logging/slotborder.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QColor>
#include <QDir>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace orvan::screenshot {

namespace {

constexpr input::EGameActionType addSystemChatMessage = input::EGameActionType::AddSystemChatMessage;
// The user-interface sound of a saved screenshot.
constexpr sound::TSoundEffectID screenshotSound = 2773;
// The colour of a text message made with the text alone.
const QColor defaultTextMessageColor(Qt::white);
const char screenshotWriteError[] = "Error while writing screenshot. %1";
// Only marks the id for the translation tools; qtTrId looks the text up when a save has succeeded.
const char* const screenshotSavedId = QT_TRID_NOOP("screenshot_saved");

// Tries the object itself, then its QObject descendants, then its visual children, and returns
// null when none of them has the name.
QQuickItem* findMapWindow(QObject* pObjectTree)
{
    if (pObjectTree == nullptr)
        return nullptr;
    const QString name = QStringLiteral("mapWindow");
    if (auto* pItem = qobject_cast<QQuickItem*>(pObjectTree); pItem != nullptr && pItem->objectName() == name)
        return pItem;
    if (auto* pFound = pObjectTree->findChild<QQuickItem*>(name))
        return pFound;
    // Items made in QML need not be QObject children of their visual parent.
    if (auto* pItem = qobject_cast<QQuickItem*>(pObjectTree)) {
        // The recursion repeats the QObject search below each visual child, so an item is found
        // even where the two kinds of parentage alternate on the way down.
        for (QQuickItem* pChild : pItem->childItems()) {
            if (QQuickItem* pFound = findMapWindow(pChild))
                return pFound;
        }
    }
    return nullptr;
}

} // namespace

// What one save task needs, copied when it starts: the session may change
// and the manager's members belong to the GUI thread.
struct TScreenshotManager::TSaveJob
{
    // Oldest first, with the event's own picture last; the file numbers follow this order.
    QVector<QImage> pictures;
    QString eventName;
    // Empty without a session or a player; the file name then leaves this part out.
    QString playerName;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> pClock;
};

// The map window is looked up once, here, so it must already be in the object tree. Both items are
// held by QPointer and not owned: one that is destroyed later reads as null.
TScreenshotManager::TScreenshotManager(std::shared_ptr<config::TClientOptions> pClientOptions,
                                       std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                                       std::shared_ptr<::shared::IClockService> pClock, QQuickItem* pRootItem,
                                       QObject* pObjectTree)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClock(std::move(pClock))
    , m_pRootItem(pRootItem)
    , m_pMapWindowItem(findMapWindow(pObjectTree))
{
    Q_ASSERT(m_pClientOptions && m_pFileSystemHelper && m_pClock);
    // A queued connection has to copy the signal's argument, for which Qt needs the type
    // registered under the name the signal spells. The static makes this happen once for all
    // instances.
    static const int gameActionTypeId =
        qRegisterMetaType<std::shared_ptr<orvan::input::IGameAction>>("std::shared_ptr<orvan::input::IGameAction>");
    Q_UNUSED(gameActionTypeId)
    if (m_pMapWindowItem.isNull())
        qCInfo(lcScreenshotManager) << "No item named mapWindow; screenshots show the whole window";

    m_BacklogTimer.setInterval(backlogIntervalMilliseconds);
    m_BacklogTimer.setSingleShot(false);
    connect(&m_BacklogTimer, &QTimer::timeout, this, &TScreenshotManager::onBacklockUpdateTriggered);
    connect(m_pClientOptions.get(), &config::TClientOptions::screenshotMangerOptionsChanged, this,
            &TScreenshotManager::onScreenshotMangerOptionsChanged);
}

TScreenshotManager::~TScreenshotManager()
{
    // The tasks use this object to emit, so they must end before its members and its QObject base
    // are destroyed.
    for (QFuture<void>& task : m_SaveTasks)
        task.waitForFinished();
}

bool TScreenshotManager::isScreenshotAllowed(int kind) const
{
    const auto option = screenshotEventOption(kind);
    // Backlog kind 100 has no option here and passes even with the backlog switched off; that
    // option acts through the timer and again in processReadyScreenshot.
    if (!option)
        return true;
    return m_pClientOptions->getBoolOption(config::screenshotsAutoScreenshotsEnabled) &&
           m_pClientOptions->getBoolOption(*option);
}

bool TScreenshotManager::isBacklogOptionSet() const
{
    return m_pClientOptions->getBoolOption(config::screenshotsUseBacklog);
}

int TScreenshotManager::getOutstandingScreenshotCount() const
{
    // A forward_list keeps no size, so the entries are walked.
    return static_cast<int>(std::distance(m_OutstandingScreenshots.begin(), m_OutstandingScreenshots.end()));
}

void TScreenshotManager::dropPendingBacklogRequest()
{
    int expected = backlogScreenshotKind;
    // Swaps to 0 only if the backlog kind is what is pending: 100 becomes 0, while a waiting
    // level-up (7) stays.
    m_PendingEventKind.compare_exchange_strong(expected, 0);
}

void TScreenshotManager::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The timer stops first so that no new backlog request follows the clean-up. The backlog is
    // emptied so that a later event is not saved with the previous session's pictures. A pending
    // event kind survives the change.
    m_BacklogTimer.stop();
    m_Backlog.clear();
    dropPendingBacklogRequest();
    m_pGameSession = pGameSession;
}

void TScreenshotManager::startBacklogTimerIfEnabled()
{
    // Starting a running QTimer would begin its interval anew, so repeated calls must not reach
    // start().
    if (!m_BacklogTimer.isActive() && m_pGameSession && isBacklogOptionSet())
        m_BacklogTimer.start();
}

// Only notes the kind; the grab comes with a later frame. Among allowed events the last one wins:
// 7 followed by 12 before the next frame gives one picture, of kind 12. A kind that is switched
// off leaves the pending one as it is.
void TScreenshotManager::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcScreenshotManager, "a screenshot game action", [&] {
        if (pGameAction->hasType(input::EGameActionType::TakeManualScreenshot)) {
            if (isScreenshotAllowed(manualScreenshotKind))
                m_PendingEventKind = manualScreenshotKind;
        } else if (pGameAction->hasType(input::EGameActionType::TakeAutomaticScreenshot)) {
            // The cast is unchecked and relies on hasType having just told the action's type.
            const int kind = static_cast<const input::TGameActionTakeAutomaticScreenshot&>(*pGameAction).getValue();
            // A backlog request never replaces a pending event; an event
            // replaces a pending backlog request.
            if (kind == backlogScreenshotKind && m_PendingEventKind != 0)
                return;
            if (isScreenshotAllowed(kind))
                m_PendingEventKind = kind;
        }
    });
}

void TScreenshotManager::onBacklockUpdateTriggered()
{
    ::shared::runLoggingExceptions(lcScreenshotManager, "the backlog timer", [&] {
        // A tick that finds something pending is skipped, not made up for; the next one comes 997
        // ms later.
        if (m_PendingEventKind == 0 && isScreenshotAllowed(backlogScreenshotKind))
            m_PendingEventKind = backlogScreenshotKind;
    });
}

void TScreenshotManager::onScreenshotMangerOptionsChanged()
{
    ::shared::runLoggingExceptions(lcScreenshotManager, "changed screenshot options", [&] {
        // With the option off nothing of the backlog may remain, or the next event would still be
        // saved with old pictures.
        if (!isBacklogOptionSet()) {
            m_BacklogTimer.stop();
            m_Backlog.clear();
            dropPendingBacklogRequest();
            return;
        }
        // A stopped timer means that the backlog may just have been switched on: the first picture
        // is asked for now instead of after a full interval. With the timer running, a change to
        // some other option disturbs nothing.
        if (!m_BacklogTimer.isActive()) {
            if (m_PendingEventKind == 0 && isScreenshotAllowed(backlogScreenshotKind))
                m_PendingEventKind = backlogScreenshotKind;
            if (m_pGameSession)
                m_BacklogTimer.start();
        }
    });
}

bool TScreenshotManager::requestScreenshotIfEventIsWaiting()
{
    // Runs for every frame, so the usual case costs one atomic read.
    if (m_PendingEventKind.load() == 0)
        return false;
    if (QThread::currentThread() == thread())
        return takeScreenshotIfEventIsWainting();
    // exchange returns the old value: the first frame reads false and queues the call, and further
    // frames read true and add none until that call has started.
    if (m_GrabQueued.exchange(true))
        return true;
    // With this object as context, a call still queued when the object is destroyed is discarded.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset before the grab, so that a kind set from here on can be queued by the next
            // frame.
            m_GrabQueued = false;
            takeScreenshotIfEventIsWainting();
        },
        Qt::QueuedConnection);
    return true;
}

bool TScreenshotManager::takeScreenshotIfEventIsWainting()
{
    if (QThread::currentThread() != thread()) {
        // Items are grabbed on the GUI thread only.
        qCWarning(lcScreenshotManager) << "A screenshot step off the GUI thread is queued to it";
        // This cannot go round in circles: off the GUI thread the request only queues, and it
        // calls back here directly only on the GUI thread.
        return requestScreenshotIfEventIsWaiting();
    }
    bool handled = false;
    ::shared::runLoggingExceptions(lcScreenshotManager, "a pending screenshot",
                                   [&] { handled = takePendingScreenshot(); });
    return handled;
}

bool TScreenshotManager::takePendingScreenshot()
{
    const int kind = m_PendingEventKind.load();
    if (kind == 0)
        return false;
    // Cleared first: a grab that throws does not leave the kind pending for
    // every following frame.
    m_PendingEventKind = 0;

    const bool onlyGameWindow = m_pClientOptions->getBoolOption(config::screnshotsOnlyGameWindow);
    // Falls back to the root item when the option is off or the map window is missing or gone. The
    // result can still be null if the root item is gone too.
    QQuickItem* pItem = onlyGameWindow && !m_pMapWindowItem.isNull() ? m_pMapWindowItem.data() : m_pRootItem.data();
    // The invalid size asks for the item's own size. The grab is asynchronous: the result usually
    // has no image until the scene has been rendered again.
    m_pGrabResult = pItem != nullptr ? pItem->grabToImage(QSize(-1, -1)) : nullptr;
    if (!m_pGrabResult) {
        qCWarning(lcScreenshotManager) << "The window could not be grabbed; screenshot of kind" << kind << "dropped";
        return true;
    }

    // Listed before anything is processed, because processReadyScreenshot finds the grab by its id
    // in this list.
    m_OutstandingScreenshots.push_front(std::make_unique<TOutstandingScreenshot>(m_pGrabResult, kind));
    TOutstandingScreenshot& screenshot = *m_OutstandingScreenshots.front();
    connect(&screenshot, &TOutstandingScreenshot::ready, this, &TScreenshotManager::processReadyScreenshot);
    // Covers an image that is already there. Otherwise this call finds a null image and returns,
    // and the ready signal makes the second call.
    processReadyScreenshot(screenshot.getId());
    return true;
}

void TScreenshotManager::processReadyScreenshot(uint screenshotId)
{
    ::shared::runLoggingExceptions(lcScreenshotManager, "a grabbed screenshot", [&] {
        const auto it =
            std::find_if(m_OutstandingScreenshots.begin(), m_OutstandingScreenshots.end(),
                         [&](const std::unique_ptr<TOutstandingScreenshot>& p) { return p->getId() == screenshotId; });
        // An id no longer listed has been dealt with already, so a repeated call does nothing.
        if (it == m_OutstandingScreenshots.end())
            return;
        TOutstandingScreenshot& screenshot = **it;
        QImage image = screenshot.getGrabResult()->image();
        // Not ready yet: the entry stays listed and waits for its signal.
        if (image.isNull())
            return;

        screenshot.disconnectReady();
        // The texts travel with the image, and Qt's PNG writer stores them in the file. Setting
        // them detaches this copy from the grab result's image.
        image.setText(QStringLiteral("Software"), QStringLiteral("Orvan Client"));
        image.setText(QStringLiteral("Creation Time"),
                      m_pClock->getCurrentDateTime().toString(QStringLiteral("yyyy:MM:dd hh:mm:ss")));

        if (screenshot.getEventKind() == backlogScreenshotKind) {
            // Asked again because the option may have been switched off between the request and
            // the image; the picture is then dropped. A full ring overwrites its oldest picture.
            if (isBacklogOptionSet())
                m_Backlog.push_back(image);
        } else {
            // A full backlog gives 5 + 1 = 6 pictures. The backlog is copied and not emptied, so a
            // second event soon after is saved with some of the same pictures. QImage shares its
            // pixels, which keeps the copies cheap.
            QVector<QImage> pictures;
            pictures.reserve(static_cast<int>(m_Backlog.size()) + 1);
            for (const QImage& picture : m_Backlog)
                pictures.push_back(picture);
            pictures.push_back(image);
            startSaveTask(std::move(pictures), screenshotEventName(screenshot.getEventKind()));
        }

        // Deleted later: this may run inside the grab result's ready signal,
        // which the screenshot relays.
        m_OutstandingScreenshots.remove_if([&](std::unique_ptr<TOutstandingScreenshot>& p) {
            if (p->getId() != screenshotId)
                return false;
            // release() takes the object from the unique_ptr first; otherwise removing the list
            // node would delete it at once.
            p.release()->deleteLater();
            return true;
        });
    });
}

QString TScreenshotManager::currentPlayerName() const
{
    if (!m_pGameSession)
        return QString();
    // The session hands out a weak reference, so the player creature may be gone although the
    // session is still held.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    return pPlayer ? pPlayer->displayName() : QString();
}

void TScreenshotManager::startSaveTask(QVector<QImage> pictures, const QString& eventName)
{
    // The player's name is taken now, on the GUI thread: the session may be
    // replaced while the task runs.
    auto pJob = std::make_shared<TSaveJob>(
        TSaveJob{std::move(pictures), eventName, currentPlayerName(), m_pFileSystemHelper, m_pClock});

    // Finished futures are dropped here so that the list does not grow with every screenshot; the
    // unfinished ones stay for the destructor to wait on.
    m_SaveTasks.erase(std::remove_if(m_SaveTasks.begin(), m_SaveTasks.end(),
                                     [](const QFuture<void>& task) { return task.isFinished(); }),
                      m_SaveTasks.end());
    // Everything but the emits goes through pJob, which also keeps the file helper and the clock
    // alive until the task ends.
    m_SaveTasks.push_back(QtConcurrent::run([this, pJob] {
        // Exceptions are caught inside the task because waitForFinished would rethrow them, and in
        // the destructor that ends the program.
        try {
            // Read once, so all pictures of one set share the stamp. It is the time of saving; the
            // time each image was ready is in its "Creation Time" text.
            const QString stamp = pJob->pClock->getCurrentDateTime().toString(QStringLiteral("yyyy-MM-dd_hhmmsszzz"));
            QString baseName = stamp;
            if (!pJob->playerName.isEmpty())
                baseName += QLatin1Char('_') + ::shared::safeFileNameElement(pJob->playerName);
            baseName += QLatin1Char('_') + pJob->eventName;
            const int count = pJob->pictures.size();
            for (int index = 0; index < count; ++index) {
                // Only a set is numbered, from 1: six level-up pictures end in _LevelUp_1.png to
                // _LevelUp_6.png, the last being the event itself, while a single one ends in
                // _LevelUp.png.
                const QString suffix = count > 1 ? QStringLiteral("_%1").arg(index + 1) : QString();
                // The helper keeps the name inside the screenshots folder,
                // whatever the player's name holds.
                pJob->pFileSystemHelper->saveScreenshot(baseName + suffix + QStringLiteral(".png"),
                                                        pJob->pictures.at(index));
            }
            const QString folder =
                QDir::toNativeSeparators(pJob->pFileSystemHelper->getScreenshotsFolder().absolutePath());
            // Reached only after every picture was saved. If one throws, the earlier files remain
            // and the error message goes out instead. The two-argument arg() replaces both places
            // in one pass, so a percent sign in the folder's path is not taken for a placeholder.
            emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
                addSystemChatMessage, qtTrId(screenshotSavedId).arg(pJob->eventName, folder),
                chat::chatMessageModeColor(chat::EChatmessageMode::STATUS)));
            emit publishGameAction(std::make_shared<input::TGameActionSoundTrigger>(
                sound::TSoundTriggerData(sound::TNumericSound{screenshotSound, nullptr, 0})));
        } catch (const std::exception& exception) {
            const QString text = QString::fromLatin1(screenshotWriteError).arg(QString::fromUtf8(exception.what()));
            qCCritical(lcScreenshotManager).noquote() << text;
            emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(addSystemChatMessage, text,
                                                                                      defaultTextMessageColor));
        } catch (...) {
            // There is no text to show here, so this case is logged without a chat message.
            qCCritical(lcScreenshotManager) << "Writing a screenshot failed with an unknown exception";
        }
    }));
}

} // namespace orvan::screenshot
