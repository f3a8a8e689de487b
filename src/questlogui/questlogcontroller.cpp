/*
 * Keeps the quest log dialog in step with the quest log storage of the current session. Storage
 * signals lead to slots that copy the records, sort them by name and wrap them in row objects for
 * QML, and each changed list is announced by its own signal. Calls from QML go the other way: a
 * quest line is asked for through the session's protocol handler, while tracking changes are
 * published as game actions. A session has to be set before any data appears, and a change of
 * session first cuts the connections to the previous one.
 */
#include "questlogui/questlogcontroller.h"

#include "config/characterconfigurationbase.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "input/containergameactions.h"
#include "input/gameaction.h"
#include "questlog/qmlquestlog.h"
#include "questlog/questloggameactions.h"
#include "questlog/questloghandlers.h"
#include "questlog/questlogstorage.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <algorithm>

namespace orvan::gamewindow {
namespace {

Q_LOGGING_CATEGORY(lcQuestLogDialog, "orvan.gamewindow.questlogdialog")

// The sidebar widget kind of the quest tracker, in any sidebar.
constexpr qint32 questTrackerWidgetType = 10;
constexpr quint8 anySidebar = 255;

// Native rows that QML shows: they stay ours.
template <class TRow, class TValue>
QList<QObject*> rowsOf(const QList<TValue>& values)
{
    QList<QObject*> rows;
    rows.reserve(values.size());
    for (const TValue& value : values) {
        auto* pRow = new TRow(value);
        // The row is created without a parent. Under JavaScript ownership the QML engine's garbage
        // collector could delete it, and the later qDeleteAll would delete it a second time.
        QQmlEngine::setObjectOwnership(pRow, QQmlEngine::CppOwnership);
        rows.append(pRow);
    }
    return rows;
}

// The new rows are announced before the old ones go, so QML never holds a
// deleted row.
template <class TSignal>
void replaceRows(QList<QObject*>& rows, QList<QObject*> newRows, TQuestLogController* pController, TSignal signal)
{
    // The member already holds the new rows when the signal goes out, because QML reads the
    // property again from within that signal.
    const QList<QObject*> old = std::exchange(rows, std::move(newRows));
    // The signal is passed as a member pointer, so the same helper serves both row lists.
    emit(pController->*signal)();
    qDeleteAll(old);
}

} // namespace

TQuestLogController::TQuestLogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
    // It shows one character's quests and changes what that session tracks.
    setSessionBound(true);
}

TQuestLogController::~TQuestLogController()
{
    // Comes first so that no storage signal reaches a slot while the rows are being deleted.
    // QObject would cut the connections only in its own destructor, after this class's members are
    // gone.
    m_Connections.disconnectAll();
    qDeleteAll(std::exchange(m_QuestLines, {}));
    qDeleteAll(std::exchange(m_SelectedQuestLineParts, {}));
}

void TQuestLogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

std::shared_ptr<questlog::TQuestLogStorage> TQuestLogController::storage() const
{
    // Null without a session, so callers test this one result instead of the session and the
    // storage separately.
    return m_pSession ? m_pSession->getQuestLogStorage() : nullptr;
}

bool TQuestLogController::canTrackAdditionalQuestflags() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->canTrackAdditionalQuestflags();
}

bool TQuestLogController::isTracked() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return false;
    // Quest flag ids are 16 bits wide while QML hands over an int, so only the low 16 bits are
    // compared: 65537 would match flag 1.
    const auto selected = static_cast<quint16>(m_SelectedQuestflagId & 0xFFFF);
    const auto flags = pStorage->getTrackedQuestflags();
    return std::any_of(flags.begin(), flags.end(),
                       [selected](const questlog::TTrackedQuestflag& flag) { return flag.questflagId == selected; });
}

void TQuestLogController::closeButtonPressed()
{
    ::shared::runLoggingExceptions(lcQuestLogDialog, "closing the quest log", [&] { close(); });
}

void TQuestLogController::questLineDetailsRequest(int QuestLineID)
{
    answer("opening a quest line", [&] {
        // The rows of the previous quest line go at once, even without a session, so they are not
        // shown under the new selection while the answer is awaited.
        clearSelectedQuestLineParts();
        if (!m_pSession)
            return;
        if (const auto pHandler = m_pSession->getQuestLogProtocolMessageHandler())
            pHandler->requestQuestLine(static_cast<quint32>(QuestLineID));
        m_SelectedQuestLineId = static_cast<quint32>(QuestLineID);
    });
}

void TQuestLogController::selectedQuestflag(int QuestflagID)
{
    if (QuestflagID == m_SelectedQuestflagId)
        return;
    m_SelectedQuestflagId = QuestflagID;
    // isTracked depends on the selection too, so QML has to read it again although the storage has
    // not changed.
    emit trackingChanged();
}

void TQuestLogController::setTrackingOfQuestflag(bool IsTracked)
{
    // Only asks for the change. isTracked keeps answering from the storage until the tracked list
    // there changes.
    answer("tracking a quest", [&] {
        const auto id = static_cast<quint16>(m_SelectedQuestflagId & 0xFFFF);
        publishAnswer("tracking a quest",
                      std::make_shared<input::TGameActionChangeTrackedQuestflags>(
                          QList<quint16>{id}, IsTracked ? input::TGameActionChangeTrackedQuestflags::Track
                                                        : input::TGameActionChangeTrackedQuestflags::Untrack));
    });
}

void TQuestLogController::questTrackerButtonPressed()
{
    answer("showing the quest tracker", [&] {
        publishAnswer("the quest tracker",
                      std::make_shared<input::TGameActionToggleWidget>(questTrackerWidgetType, anySidebar));
    });
}

void TQuestLogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    ::shared::runLoggingExceptions(lcQuestLogDialog, "the quest log's new session", [&] {
        // Must precede the new session, or the old storage would go on filling this dialog.
        m_Connections.disconnectAll();
        m_pSession = std::move(pSession);
        if (!m_pSession)
            return;
        const auto pStorage = storage();
        if (!pStorage) {
            qCWarning(lcQuestLogDialog) << "The session has no quest log; the dialog stays empty";
            return;
        }
        // Cleared before the connections are made, so nothing signalled by the clearing arrives
        // here. The call at the end then shows the resulting state once.
        pStorage->clearQuestLines();
        m_Connections.add(connect(pStorage.get(), &questlog::TQuestLogStorage::questLinesChanged, this,
                                  &TQuestLogController::onQuestLinesChanged));
        m_Connections.add(connect(pStorage.get(), &questlog::TQuestLogStorage::questLinePartsChanged, this,
                                  &TQuestLogController::onQuestLinePartsChanged));
        // Connected signal to signal: a changed tracked list makes QML read both tracking
        // properties again.
        m_Connections.add(connect(pStorage.get(), &questlog::TQuestLogStorage::trackedQuestFlagsChanged, this,
                                  &TQuestLogController::trackingChanged));
        if (const auto pManager = m_pSession->getCharacterConfigurationManager())
            m_Connections.add(connect(pManager.get(),
                                      &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                      &TQuestLogController::onCharacterConfigurationLoaded));
        onQuestLinesChanged();
    });
}

void TQuestLogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->hasType(input::EGameActionType::ShowQuestlog))
        showDialog();
}

void TQuestLogController::showDialog()
{
    ::shared::runLoggingExceptions(lcQuestLogDialog, "showing the quest log", [&] {
        // The dialog is created and shown before the storage is looked at, so it opens even
        // without a session.
        createQmlObject();
        show();
        const auto pStorage = storage();
        if (!pStorage)
            return;
        // Drops the quest lines of the last opening before fresh ones are requested, so old and
        // new ones do not mix.
        pStorage->clearQuestLines();
        // The session needs no null test here, since storage() returned an object only because
        // there is one.
        if (const auto pHandler = m_pSession->getQuestLogProtocolMessageHandler())
            pHandler->requestQuestLog();
    });
}

void TQuestLogController::onQuestLinesChanged()
{
    ::shared::runLoggingExceptions(lcQuestLogDialog, "the quest lines", [&] {
        const auto pStorage = storage();
        if (!pStorage)
            return;
        // A copy, because the storage hands out a reference to its own list, which has to keep its
        // order.
        QList<questlog::TQuestLine> lines = pStorage->getQuestLines();
        // Quest lines with equal names keep their storage order. QString compares by character
        // code, so "Zoo" sorts before "ape".
        std::stable_sort(lines.begin(), lines.end(),
                         [](const questlog::TQuestLine& a, const questlog::TQuestLine& b) { return a.name < b.name; });
        replaceRows(m_QuestLines, rowsOf<questlog::TQmlQuestLine>(lines), this,
                    &TQuestLogController::questLinesChanged);
    });
}

void TQuestLogController::onQuestLinePartsChanged(const questlog::TQuestLine& questLine)
{
    ::shared::runLoggingExceptions(lcQuestLogDialog, QStringLiteral("quest line %1").arg(questLine.questLineId), [&] {
        // The storage reports the parts of any quest line, but only the one opened last has its
        // missions on display.
        if (questLine.questLineId != m_SelectedQuestLineId)
            return;
        QList<questlog::TQuestLinePart> parts = questLine.parts;
        std::stable_sort(
            parts.begin(), parts.end(),
            [](const questlog::TQuestLinePart& a, const questlog::TQuestLinePart& b) { return a.name < b.name; });
        replaceRows(m_SelectedQuestLineParts, rowsOf<questlog::TQmlQuestLinePart>(parts), this,
                    &TQuestLogController::selectedQuestLinePartsChanged);
    });
}

void TQuestLogController::onTrackedQuestFlagsChanged()
{
    emit trackingChanged();
}

void TQuestLogController::onCharacterConfigurationLoaded()
{
    ::shared::runLoggingExceptions(lcQuestLogDialog, "the loaded tracked quests", [&] {
        // Reading the stored ids signals nothing by itself, so this slot takes them from the
        // storage once the configuration is loaded and asks for all of them in a single action.
        const auto pStorage = storage();
        if (!pStorage)
            return;
        QList<quint16> ids;
        for (const questlog::TTrackedQuestflag& flag : pStorage->getTrackedQuestflags())
            ids.append(flag.questflagId);
        publishRequest(std::make_shared<input::TGameActionChangeTrackedQuestflags>(
            ids, input::TGameActionChangeTrackedQuestflags::Track));
    });
}

void TQuestLogController::clearSelectedQuestLineParts()
{
    // With no rows there is nothing to replace, and QML is spared a needless change signal.
    if (m_SelectedQuestLineParts.isEmpty())
        return;
    replaceRows(m_SelectedQuestLineParts, {}, this, &TQuestLogController::selectedQuestLinePartsChanged);
}

} // namespace orvan::gamewindow
