/*
 * Connects two sidebar widgets, prey and quest tracker, to the session's storages. Each controller
 * fills lists of QObject rows for its QML page when a session is set, and follows its own section
 * of the character's sidebar options through the templates at the top, which both share for
 * saving, applying and following the widget size. The quest tracker rebuilds its rows when its
 * storage reports a change, and between rebuilds a periodic update lets highlights expire. What
 * the player asks for leaves as published game actions. Rows are owned by the controllers, so a
 * list is swapped and announced before its old rows are deleted.
 */
#include "sidebarwidgets/featurewidgetcontrollers.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/dialoggameactions.h"
#include "prey/preystorage.h"
#include "preyui/preyrenderinfo.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"
#include "questlog/questloggameactions.h"
#include "questlog/questlogstorage.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace orvan::gamewindow {

namespace {

// The size is the one part of these widgets' options the sidebar owns; the
// feature settings beside it stay as they were read.
template <typename TRecord>
void saveFeatureWidgetSize(const TSidebarWidgetControllerBase& widget, config::TSidebarOptions* pOptions,
                           const TRecord& (config::TSidebarOptions::*get)() const,
                           void (config::TSidebarOptions::*set)(const TRecord&))
{
    // The options are null until a session with a character configuration has been taken; the size
    // is then dropped.
    if (!pOptions)
        return;
    // A full copy of the record is changed and handed back, since the setter takes the whole
    // record and the other settings in it must survive.
    TRecord options = (pOptions->*get)();
    options.contentHeight = widget.maximizedContentHeight();
    options.contentMaximized = widget.isMaximized();
    (pOptions->*set)(options);
}

template <typename TRecord>
void applyFeatureWidgetSize(TSidebarWidgetControllerBase& widget, config::TSidebarOptions* pOptions,
                            const TRecord& (config::TSidebarOptions::*get)() const)
{
    // Reached with null options when a widget has no session; the widget then keeps the size it
    // has.
    if (!pOptions)
        return;
    const TRecord& options = (pOptions->*get)();
    widget.setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
}

// Takes the character's sidebar options of the session, follows the widget's
// options section and applies it once.
template <typename TController>
void followFeatureWidgetOptions(TController& widget, const std::shared_ptr<game::IGameSession>& session,
                                std::shared_ptr<config::TSidebarOptions>& sidebarOptions,
                                ::shared::TQtConnectionManager& connections, void (config::TSidebarOptions::*changed)(),
                                void (TController::*apply)())
{
    // Callers reset sidebarOptions beforehand, so leaving here or at the check below means the
    // widget has no options and its save and apply calls do nothing.
    if (!session)
        return;
    if (const auto pManager = session->getCharacterConfigurationManager())
        sidebarOptions = pManager->sidebarOptions();
    if (!sidebarOptions)
        return;
    // The widget is the receiver, so Qt drops the connection if the widget is destroyed first. The
    // direct call that follows is needed because the signal reports later changes only.
    connections.add(QObject::connect(sidebarOptions.get(), changed, &widget, apply));
    (widget.*apply)();
}

// Keeps the session and the character's sidebar options and follows the
// widget's own options section.
template <typename TController>
void takeFeatureWidgetSession(TController& widget, std::shared_ptr<orvan::game::IGameSession> pGameSession,
                              std::shared_ptr<game::IGameSession>& session,
                              std::shared_ptr<config::TSidebarOptions>& sidebarOptions,
                              ::shared::TQtConnectionManager& connections, void (config::TSidebarOptions::*changed)(),
                              void (TController::*apply)())
{
    // The old connections go before the old options and session are released, so nothing from the
    // character being left can reach the widget during the change.
    connections.disconnectAll();
    sidebarOptions.reset();
    session = std::move(pGameSession);
    followFeatureWidgetOptions(widget, session, sidebarOptions, connections, changed, apply);
}

// Gives the QML root item a property through which the page reaches its controller. The pointer is
// stored as a plain QObject*, and without an item the call does nothing. Both constructors call it
// once the base class has been set up.
void placeWidgetController(TSidebarWidgetControllerBase* pController)
{
    if (QQuickItem* pItem = pController->widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(pController));
}

} // namespace

TPreyWidgetController::TPreyWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
{
    placeWidgetController(this);
}

// Cuts the session first, so no storage signal arrives while the lists are taken apart. The lists
// are exchanged for empty ones before anything is deleted, so a page reading them meanwhile gets
// an empty list and no dangling pointers.
TPreyWidgetController::~TPreyWidgetController()
{
    m_SessionConnections.disconnectAll();
    // The page lets go of the render infos before they go.
    const QList<QObject*> oldPrey = std::exchange(m_PreyList, {});
    emit preyListChanged();
    // Deleted at once, unlike in clearLists, because the controller itself is going.
    qDeleteAll(oldPrey);
    qDeleteAll(std::exchange(m_PreyHuntingTaskList, {}));
}

// Works on copies: the member is emptied and announced first, so the page rebinds to an empty list
// while the old objects still exist.
void TPreyWidgetController::clearLists()
{
    const QList<QObject*> oldPrey = m_PreyList;
    m_PreyList.clear();
    emit preyListChanged();
    // Deletion waits for the event loop, so QML code still running on one of these objects can
    // finish with it.
    for (QObject* pInfo : oldPrey)
        pInfo->deleteLater();
    const QList<QObject*> oldTasks = m_PreyHuntingTaskList;
    m_PreyHuntingTaskList.clear();
    emit preyHuntingTaskListChanged();
    for (QObject* pTask : oldTasks)
        pTask->deleteLater();
}

// Swaps the whole session state. The lists go first and the old connections and storages next,
// then the new storages fill the lists again, and the size is applied last. A null session leaves
// the lists empty and both storages and options null.
void TPreyWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    clearLists();
    m_SessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pHuntingTaskStorage.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pPreyStorage = m_pGameSession->getPreyStorage();
    m_pHuntingTaskStorage = m_pGameSession->getPreyHuntingTaskStorage();
    // One clock is shared by the prey rows and the task rows built below.
    const auto pClock = m_pGameSession->getClockService();
    // The widget only shows these; their requests stay unconnected.
    if (m_pPreyStorage) {
        // Each row is created without a parent in this code, so clearLists and the destructor have
        // to delete it.
        for (const auto& pData : m_pPreyStorage->getPreyDataList())
            m_PreyList.append(new TPreyRenderInfo(pData, pClock));
        emit preyListChanged();
        // Signal to signal: the storage's change is passed straight on, and the page then reads
        // the property, which asks the storage again.
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &prey::TPreyStorage::bonusRerollPossibleChanged, this,
                                         &TPreyWidgetController::bonusRerollPossibleChanged));
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &prey::TPreyStorage::choosePreyPossibleChanged, this,
                                         &TPreyWidgetController::lockPreyPossibleChanged));
    }
    if (m_pHuntingTaskStorage) {
        for (const auto& pTask : m_pHuntingTaskStorage->getPreyHuntingTaskDataList())
            m_PreyHuntingTaskList.append(new TSinglePreyHuntingTaskController(pTask, pClock));
        emit preyHuntingTaskListChanged();
    }
    // Announced even when no prey storage exists, because both properties may just have turned
    // false with the change of session.
    emit bonusRerollPossibleChanged();
    emit lockPreyPossibleChanged();
    // The stored size is applied once the rows it was measured with are there.
    followFeatureWidgetOptions(*this, m_pGameSession, m_pSidebarOptions, m_SessionConnections,
                               &config::TSidebarOptions::preyWidgetOptionsChanged,
                               &TPreyWidgetController::onWidgetOptionsChanged);
}

bool TPreyWidgetController::bonusRerollPossible() const
{
    // Asks the storage on every read, so there is no cached value to keep in step.
    return m_pPreyStorage && m_pPreyStorage->isBonusRerollPossible();
}

bool TPreyWidgetController::lockPreyPossible() const
{
    return m_pPreyStorage && m_pPreyStorage->isChoosePreyPossible();
}

void TPreyWidgetController::requestOpenPreyDialog()
{
    // Both requests publish the same action type; only the number, 0 here and 1 in the hunting
    // task request, tells them apart.
    emit publishGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(0));
}

void TPreyWidgetController::requestOpenPreyHuntingTasksDialog()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(1));
}

void TPreyWidgetController::saveWidgetOptions()
{
    saveFeatureWidgetSize(*this, m_pSidebarOptions.get(), &config::TSidebarOptions::getPreyWidgetOptions,
                          &config::TSidebarOptions::setPreyWidgetOptions);
}

// Runs on each change of the prey section and once directly when a session is taken.
void TPreyWidgetController::onWidgetOptionsChanged()
{
    applyFeatureWidgetSize(*this, m_pSidebarOptions.get(), &config::TSidebarOptions::getPreyWidgetOptions);
}

// Copies the flag, so the row stays valid after the storage's list changes. The constant
// properties rest on this: a changed mission gets a new row.
TQuestTrackerInfo::TQuestTrackerInfo(const questlog::TTrackedQuestflag& flag, bool updated, QObject* pParent)
    : QObject(pParent)
    , m_Flag(flag)
    , m_bUpdated(updated)
{
}

TQuestTrackerInfo::~TQuestTrackerInfo() = default;

QString TQuestTrackerInfo::tooltip() const
{
    // Both names are filled in by one arg call, so a percent sign with a digit inside a quest name
    // is not taken for a placeholder. A line "A" with part "B" gives "A / B".
    return QStringLiteral("%1 / %2").arg(m_Flag.questLineName, m_Flag.questLinePartName);
}

void TQuestTrackerInfo::setUpdated(bool updated)
{
    // Called for each row at every evaluation, so the page is told only when the highlight really
    // flips.
    if (m_bUpdated == updated)
        return;
    m_bUpdated = updated;
    emit updatedChanged();
}

namespace {

// The limit itself still counts: a mission updated at 10000 is highlighted at 15000 and no longer
// at 15001. An update time ahead of the clock gives a negative difference and counts as
// highlighted.
bool isQuestHighlighted(qint64 now, qint64 updateTimeMs)
{
    return now - updateTimeMs <= TQuestTrackerWidgetController::highlightMilliseconds;
}

// Shared by the row menu, which passes one id, and the remove-all entry, which passes the whole
// list.
void untrackQuestflags(TQuestTrackerWidgetController& widget, QList<quint16> ids)
{
    emit widget.publishGameAction(std::make_shared<input::TGameActionChangeTrackedQuestflags>(
        std::move(ids), input::TGameActionChangeTrackedQuestflags::Untrack));
}

} // namespace

TQuestTrackerWidgetController::TQuestTrackerWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
{
    placeWidgetController(this);
}

// The page is told of the empty list before the rows are deleted, so no binding is left on a
// deleted row.
TQuestTrackerWidgetController::~TQuestTrackerWidgetController()
{
    const QList<QObject*> old = std::exchange(m_QuestTrackerList, {});
    emit questTrackerListChanged();
    qDeleteAll(old);
}

void TQuestTrackerWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    ::shared::runLoggingExceptions(lcSidebars, "the quest tracker's new session", [&] {
        // Dropped before the session is exchanged, so a change reported during the exchange finds
        // no storage and leaves the rows alone.
        m_pStorage.reset();
        takeFeatureWidgetSession(*this, std::move(pGameSession), m_pGameSession, m_pSidebarOptions,
                                 m_SessionConnections, &config::TSidebarOptions::questTrackerWidgetOptionsChanged,
                                 &TQuestTrackerWidgetController::onWidgetOptionsChanged);
        // Without a session the rows and their highlights stay as they were.
        if (!m_pGameSession)
            return;
        m_pStorage = m_pGameSession->getQuestLogStorage();
        if (!m_pStorage)
            return;
        m_SessionConnections.add(connect(m_pStorage.get(), &questlog::TQuestLogStorage::trackedQuestFlagsChanged, this,
                                         &TQuestTrackerWidgetController::onTrackedQuestFlagsChanged));
        // The signal reports later changes only, so the rows are built once by hand for the new
        // session.
        onTrackedQuestFlagsChanged();
    });
}

// Recomputes each row's highlight and whether another round is needed. triggerUpdate calls it
// while a highlight is pending, so after the last one expires the periodic update costs a single
// check.
void TQuestTrackerWidgetController::evaluateHighlights()
{
    // Without a clock the highlights stay until one is there again.
    const std::shared_ptr<::shared::IClockService> pClock =
        m_pGameSession ? m_pGameSession->getClockService() : nullptr;
    if (!pClock)
        return;
    // Cleared and then gathered again from the rows, so one row still highlighted keeps the
    // updates coming.
    m_bHighlightPending = false;
    const qint64 now = pClock->getMilliseconds();
    for (QObject* pObject : std::as_const(m_QuestTrackerList)) {
        // The cast relies on onTrackedQuestFlagsChanged, the one place that adds rows and creates
        // nothing but TQuestTrackerInfo.
        auto* pRow = static_cast<TQuestTrackerInfo*>(pObject);
        const bool highlighted = isQuestHighlighted(now, pRow->updateTimeMs());
        pRow->setUpdated(highlighted);
        m_bHighlightPending = m_bHighlightPending || highlighted;
    }
}

// Rebuilds the full list rather than patching it: it reads the flags, sorts them, creates new rows
// and swaps them in. Pointers to earlier rows are invalid afterwards.
void TQuestTrackerWidgetController::onTrackedQuestFlagsChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the tracked quests", [&] {
        if (!m_pStorage)
            return;
        QList<questlog::TTrackedQuestflag> flags = m_pStorage->getTrackedQuestflags();
        // Sorted by quest line, then by part. Being stable, the sort keeps the storage's order for
        // rows whose two names are equal.
        std::stable_sort(flags.begin(), flags.end(),
                         [](const questlog::TTrackedQuestflag& a, const questlog::TTrackedQuestflag& b) {
                             if (a.questLineName != b.questLineName)
                                 return a.questLineName < b.questLineName;
                             return a.questLinePartName < b.questLinePartName;
                         });
        const std::shared_ptr<::shared::IClockService> pClock =
            m_pGameSession ? m_pGameSession->getClockService() : nullptr;
        // Without a clock the zero is not used for a decision, since the highlight below also
        // requires the clock; no row is then highlighted.
        const qint64 now = pClock ? pClock->getMilliseconds() : 0;
        QList<QObject*> rows;
        rows.reserve(flags.size());
        for (const questlog::TTrackedQuestflag& flag : flags) {
            const bool highlighted = pClock && isQuestHighlighted(now, flag.updateTimeMs);
            auto* pRow = new TQuestTrackerInfo(flag, highlighted);
            // The rows have no parent, and without this mark the QML engine could take ownership
            // and garbage-collect a row that the list still holds.
            QQmlEngine::setObjectOwnership(pRow, QQmlEngine::CppOwnership);
            rows.append(pRow);
            // Builds on the earlier value, so it may stay true with no new row highlighted; the
            // next evaluation then clears it.
            m_bHighlightPending = m_bHighlightPending || highlighted;
        }
        // The new rows are announced before the old ones go.
        const QList<QObject*> old = std::exchange(m_QuestTrackerList, rows);
        emit questTrackerListChanged();
        qDeleteAll(old);
    });
}

void TQuestTrackerWidgetController::onShowContextMenuForQuestflag(int QuestflagIDRaw)
{
    ::shared::runLoggingExceptions(lcSidebars, "the quest tracker's row menu", [&] {
        const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
        if (!pMenu || !m_pGameSession)
            return;
        // The menu is shared by the whole client, so entries left from its last use must go first.
        pMenu->clearEntries();
        // Keeps the low 16 bits, the width of a flag id: 65537 would become 1.
        const auto id = static_cast<quint16>(QuestflagIDRaw & 0xFFFF);
        // The id is captured by value, so the entry untracks the chosen quest even if the rows
        // have been rebuilt while the menu was open.
        connect(pMenu->addEntry(qtTrId("quest_tracker_remove_tracked"), QString()), &TContextMenuEntryItem::triggered,
                this, [this, id] { untrackQuestflags(*this, {id}); });
        pMenu->showMenu();
    });
}

void TQuestTrackerWidgetController::requestOpenQuestLogDialog()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowQuestlog));
}

void TQuestTrackerWidgetController::requestConfigurationContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the quest tracker's options menu", [&] {
        const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
        if (!pMenu || !m_pStorage)
            return;
        pMenu->clearEntries();
        connect(pMenu->addEntry(qtTrId("quest_tracker_track_new"), QString()), &TContextMenuEntryItem::triggered, this,
                &TQuestTrackerWidgetController::requestOpenQuestLogDialog);
        connect(pMenu->addEntry(qtTrId("quest_tracker_remove_all"), QString()), &TContextMenuEntryItem::triggered, this,
                [this] {
                    // The ids are gathered when the entry is chosen, not when the menu opens, so
                    // quests tracked meanwhile are included. The storage is checked again because
                    // the session may have ended by then; an empty list is published in that case.
                    QList<quint16> ids;
                    if (m_pStorage)
                        for (const questlog::TTrackedQuestflag& flag : m_pStorage->getTrackedQuestflags())
                            ids.append(flag.questflagId);
                    untrackQuestflags(*this, ids);
                });
        pMenu->showMenu();
    });
}

void TQuestTrackerWidgetController::saveWidgetOptions()
{
    saveFeatureWidgetSize(*this, m_pSidebarOptions.get(), &config::TSidebarOptions::getQuestTrackerWidgetOptions,
                          &config::TSidebarOptions::setQuestTrackerWidgetOptions);
}

void TQuestTrackerWidgetController::onWidgetOptionsChanged()
{
    applyFeatureWidgetSize(*this, m_pSidebarOptions.get(), &config::TSidebarOptions::getQuestTrackerWidgetOptions);
}

} // namespace orvan::gamewindow
