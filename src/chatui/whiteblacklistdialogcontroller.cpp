/*
 * Runs one edit session of the dialog: openDialog copies the switches and both entry lists into
 * members and row objects, QML changes those through the setters and invokables, and onOkClicked
 * writes them back. QML gets each row list as a property value, a copy of the pointers, so every
 * change to a list has to be followed by setting that property again. The controller owns the
 * rows, and both OK and Cancel end in close, which frees them; whatever still needs the rows must
 * run before it.
 */
#include "chatui/whiteblacklistdialogcontroller.h"

#include "chat/whiteblacklist.h"
#include "chatui/whiteblacklistqmlentry.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/gameaction.h"
#include "input/gameactiontype.h"

#include <exception>

namespace orvan::gamewindow {

namespace {

// The rows are created without a parent, so the caller must delete them. They keep the order of
// the entries and start with the edit mode off.
QList<QObject*> rowsOf(const chat::TWhiteBlacklistEntries& entries)
{
    QList<QObject*> rows;
    for (const auto& entry : entries)
        rows << new TWhiteBlacklistQmlEntry(entry.name, entry.permanent, false);
    return rows;
}

// Turns the rows back into entries, in row order and with duplicates kept. Rows named "Ann", ""
// and "new entry" give one entry, "Ann".
chat::TWhiteBlacklistEntries entriesOf(const QList<QObject*>& rows)
{
    chat::TWhiteBlacklistEntries entries;
    for (QObject* pObject : rows) {
        const auto* pRow = qobject_cast<const TWhiteBlacklistQmlEntry*>(pObject);
        if (pRow == nullptr || pRow->name().isEmpty() || pRow->name() == TWhiteBlacklistDialogController::newEntryName)
            continue;
        entries.push_back({pRow->name(), pRow->permanently()});
    }
    return entries;
}

} // namespace

TWhiteBlacklistDialogController::TWhiteBlacklistDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                 std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pWhiteBlacklist(std::move(pWhiteBlacklist))
{
    setSessionBound(true);
}

TWhiteBlacklistDialogController::~TWhiteBlacklistDialogController()
{
    // The items go with the base; the rows are ours.
    qDeleteAll(m_BlacklistRows);
    qDeleteAll(m_WhitelistRows);
}

void TWhiteBlacklistDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

// Qt does not support exceptions that leave a slot, so a failed opening ends here as a log line.
void TWhiteBlacklistDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->type() != input::toNumber(input::EGameActionType::ShowIgnorelist))
        return;
    try {
        openDialog();
    } catch (const std::exception& exception) {
        qCCritical(lcWhiteBlacklistDialog) << "Opening the white and black list dialog failed:" << exception.what();
    }
}

void TWhiteBlacklistDialogController::openDialog()
{
    if (!m_pWhiteBlacklist)
        return;
    // The switches are assigned without a signal, so they must be set before createQmlObject:
    // bindings evaluated while the item is created then read the new values.
    m_bBlacklistActive = m_pWhiteBlacklist->isBlacklistActive();
    m_bWhitelistActive = m_pWhiteBlacklist->isWhitelistActive();
    m_bIgnoreYelling = m_pWhiteBlacklist->isIgnoreYelling();
    m_bIgnorePrivateMessages = m_pWhiteBlacklist->isIgnorePrivateMessages();
    m_bAllowVips = m_pWhiteBlacklist->isAllowVips();
    createQmlObject();
    // Frees rows left from an earlier opening; the assignments below would otherwise drop the last
    // pointers to them.
    deleteRows();
    m_BlacklistRows = rowsOf(m_pWhiteBlacklist->getBlacklistEntries());
    m_WhitelistRows = rowsOf(m_pWhiteBlacklist->getWhitelistEntries());
    publishRows();
    show();
}

void TWhiteBlacklistDialogController::publishRows()
{
    if (QQuickItem* pItem = dialogItem()) {
        pItem->setProperty("blacklistSource", QVariant::fromValue(m_BlacklistRows));
        pItem->setProperty("whitelistSource", QVariant::fromValue(m_WhitelistRows));
    }
}

// Empties the views, then the lists. With empty lists it does no harm, so it can run both on
// opening and on closing.
void TWhiteBlacklistDialogController::deleteRows()
{
    // The view lets go of the rows before they go.
    if (QQuickItem* pItem = dialogItem()) {
        pItem->setProperty("blacklistSource", QVariant::fromValue(QList<QObject*>()));
        pItem->setProperty("whitelistSource", QVariant::fromValue(QList<QObject*>()));
    }
    // deleteLater waits for the event loop, so a QML handler that is still using a row can finish
    // first.
    for (QObject* pRow : m_BlacklistRows)
        pRow->deleteLater();
    for (QObject* pRow : m_WhitelistRows)
        pRow->deleteLater();
    // The destructor deletes whatever the lists still hold, so pointers to rows already given up
    // must not stay in them.
    m_BlacklistRows.clear();
    m_WhitelistRows.clear();
}

void TWhiteBlacklistDialogController::setSwitch(bool& member, bool value)
{
    // Stops a QML control that writes back the value it has just read from signalling again.
    if (member == value)
        return;
    member = value;
    emit displayDataChanged();
}

void TWhiteBlacklistDialogController::setBlacklistActive(bool active)
{
    setSwitch(m_bBlacklistActive, active);
}
void TWhiteBlacklistDialogController::setWhitelistActive(bool active)
{
    setSwitch(m_bWhitelistActive, active);
}
void TWhiteBlacklistDialogController::setIgnoreYelling(bool ignore)
{
    setSwitch(m_bIgnoreYelling, ignore);
}
void TWhiteBlacklistDialogController::setIgnorePrivateMessages(bool ignore)
{
    setSwitch(m_bIgnorePrivateMessages, ignore);
}
void TWhiteBlacklistDialogController::setAllowVips(bool allow)
{
    setSwitch(m_bAllowVips, allow);
}

// Leaves at most one row of the list in edit mode: the new one, added at the end.
void TWhiteBlacklistDialogController::addRow(QList<QObject*>& rows)
{
    for (QObject* pObject : rows)
        if (auto* pRow = qobject_cast<TWhiteBlacklistQmlEntry*>(pObject))
            pRow->setEditmodeEnabled(false);
    rows << new TWhiteBlacklistQmlEntry(newEntryName, false, true);
}

// Valid indexes run from 0 to size - 1: with three rows, 2 takes the last one, while -1 and 3
// change nothing.
void TWhiteBlacklistDialogController::removeRow(QList<QObject*>& rows, int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= rows.size()) {
        qCDebug(lcWhiteBlacklistDialog) << "No row to remove at" << rowIndex;
        return;
    }
    // The row leaves the list at once but lives until the event loop runs, so the caller can hand
    // QML the shorter list before the object goes.
    rows.takeAt(rowIndex)->deleteLater();
}

void TWhiteBlacklistDialogController::addNewBlacklistEntry()
{
    addRow(m_BlacklistRows);
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty("blacklistSource", QVariant::fromValue(m_BlacklistRows));
}

void TWhiteBlacklistDialogController::addNewWhitelistEntry()
{
    addRow(m_WhitelistRows);
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty("whitelistSource", QVariant::fromValue(m_WhitelistRows));
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromBlacklist(int RowIndex)
{
    removeRow(m_BlacklistRows, RowIndex);
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty("blacklistSource", QVariant::fromValue(m_BlacklistRows));
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromWhitelist(int RowIndex)
{
    removeRow(m_WhitelistRows, RowIndex);
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty("whitelistSource", QVariant::fromValue(m_WhitelistRows));
}

void TWhiteBlacklistDialogController::onOkClicked()
{
    // This has to come before close, which empties the row lists; the other way round, setEntries
    // would be given two empty lists.
    answer("storing the white and black lists", [&] {
        if (m_pWhiteBlacklist) {
            m_pWhiteBlacklist->setBlacklistActive(m_bBlacklistActive);
            m_pWhiteBlacklist->setWhitelistActive(m_bWhitelistActive);
            m_pWhiteBlacklist->setIgnoreYelling(m_bIgnoreYelling);
            m_pWhiteBlacklist->setIgnorePrivateMessages(m_bIgnorePrivateMessages);
            m_pWhiteBlacklist->setAllowVips(m_bAllowVips);
            m_pWhiteBlacklist->setEntries(entriesOf(m_BlacklistRows), entriesOf(m_WhitelistRows));
        }
    });
    close();
}

void TWhiteBlacklistDialogController::onCancelClicked()
{
    close();
    emit abort();
}

void TWhiteBlacklistDialogController::onControllerFinished()
{
    finish();
}

// Leaves the row lists alone; close or the destructor frees the rows.
void TWhiteBlacklistDialogController::finish()
{
    destroyQmlObject();
}

void TWhiteBlacklistDialogController::close()
{
    // deleteRows reaches the views through the dialog item, so it runs before the base closes the
    // dialog.
    deleteRows();
    TDialogControllerBase::close();
}

} // namespace orvan::gamewindow
