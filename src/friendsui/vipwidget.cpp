/*
 * Shows the session's VIP storage as a sidebar list and turns clicks, dialog input and menu
 * choices into game actions. The source model makes one row for each group a VIP is in, and the
 * proxy decides which of those rows appear and in what order. Storage signals update the model,
 * whose signals update the proxy and then QML. Changes of sorting or filtering run the other way:
 * the controller sets them on the proxy, whose configChanged signal makes the controller save
 * them. The controller sends its requests as published actions and does not write to the VIP
 * storage itself.
 */
#include "friendsui/vipwidget.h"

#include "config/sidebaroptions.h"
#include "friends/vipwidgetgameactionprovider.h"
#include "friendsui/editvipdialogcontroller.h"
#include "friendsui/friendsuilogging.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/chatgameactions.h"
#include "input/gameactionlists.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/socialgameactions.h"
#include "qmlcomponents/soundhelperservice.h"
#include "shared/logging/slotborder.h"

#include <QQuickItem>
#include <QVarLengthArray>

#include <initializer_list>

namespace orvan::gamewindow {

using creatures::EVipState;
using input::EGameActionType;

namespace {

constexpr int highlightMilliseconds = 1000;
// The limit given to all three text dialogs, for VIP names and group names alike.
constexpr qint32 maximumNameLength = 29;
constexpr std::uint8_t noGroupId = 255;

// Decides what the offline filter hides and from which states a login can start. State 2 does not
// count as offline here, although vipStateRank() sorts it beside 0 and 5.
bool isOfflineState(int state)
{
    return state == 0 || state == 5;
}

// From 0 to 1 or from 5 to 4 is a login. From 2 to 1 is not, because 2 is not an offline state,
// and neither is 0 to 3.
bool isLogin(int from, int to)
{
    return isOfflineState(from) && (to == 1 || to == 4);
}

// The model writes this text into rows without a known group and the proxy recognises such rows by
// the same text, so both must take it from here.
QString ungroupedName()
{
    return qtTrId("vip_ungrouped_group_name");
}

// Case-insensitive, without a locale.
int compareNames(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// Built on the first call and then shared, so the returned reference stays valid. The value 1
// occurs several times, which is why this has to remain a sequence and not become a set.
const std::vector<qint32>& contextMenuKinds()
{
    static const std::vector<qint32> kinds = {125, 124, 44,  122, 1, 130, 129, 127, 1,   132, 133, 134,
                                              135, 136, 138, 137, 1, 149, 1,   260, 261, 1,   59};
    return kinds;
}

} // namespace

// The order of the status sort key; a lower rank comes first. States 1 and 4 both give 0 and so
// tie, leaving the next sort key to decide, while state 5 gives 1 and follows them. An unknown
// state gives 2 and goes last.
int vipStateRank(int state)
{
    switch (state) {
    case 1:
    case 3:
    case 4:
        return 0;
    case 0:
    case 2:
    case 5:
        return 1;
    default:
        return 2;
    }
}

// --- rows ----------------------------------------------------------------------------------------

TVipRenderInfo::TVipRenderInfo(const creatures::TVipData& data, QString group, bool primary)
    : characterId(data.id)
    , name(data.name)
    , iconId(data.iconId)
    , state(static_cast<int>(data.state))
    , groupIds(data.groupIds)
    , groupName(std::move(group))
    , primaryRow(primary)
{
    // Single shot, so one highlight ends once and the timer then rests until the next login.
    m_HighlightTimer.setSingleShot(true);
    m_HighlightTimer.setInterval(highlightMilliseconds);
    connect(&m_HighlightTimer, &QTimer::timeout, this, &TVipRenderInfo::onHighlightedTimerTimeout);
}

// Starting a running timer begins its interval again, so a second login after 600 ms keeps the row
// lit until 1600 ms. No signal is sent from here: the caller still has to set the new state and
// then reports both changes together.
void TVipRenderInfo::highlight()
{
    highlighted = true;
    m_HighlightTimer.start();
}

// The flag must be cleared before the signal, because the model answers it with dataChanged and
// QML then reads the flag again.
void TVipRenderInfo::onHighlightedTimerTimeout()
{
    ::shared::runLoggingExceptions(lcVipWidget, "the end of a login highlight", [&] {
        highlighted = false;
        emit vipRenderInfoChanged(characterId);
    });
}

// --- model ---------------------------------------------------------------------------------------

TVipWidgetDataModel::TVipWidgetDataModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

// Cuts the storage off first, so that none of its signals can reach a model whose members are
// already being destroyed.
TVipWidgetDataModel::~TVipWidgetDataModel()
{
    m_StorageConnections.disconnectAll();
}

// Accepts null, which leaves the model empty. The old storage is disconnected before it is
// replaced, so a late change in it cannot rebuild the rows of the new one.
void TVipWidgetDataModel::setVipStorage(std::shared_ptr<creatures::TVipStorage> pStorage)
{
    m_StorageConnections.disconnectAll();
    m_pStorage = std::move(pStorage);
    m_GroupNames.clear();
    if (m_pStorage) {
        const auto* p = m_pStorage.get();
        m_StorageConnections.add(connect(p, &creatures::TVipStorage::vipDataChangedOrAdded, this,
                                         &TVipWidgetDataModel::onVipDataChangedOrAdded));
        m_StorageConnections.add(connect(p, &creatures::TVipStorage::vipGroupDataChanged, this,
                                         &TVipWidgetDataModel::onVipGroupDataChanged));
        m_StorageConnections.add(
            connect(p, &creatures::TVipStorage::vipStateChanged, this, &TVipWidgetDataModel::onVipStateChanged));
        m_StorageConnections.add(
            connect(p, &creatures::TVipStorage::vipDataRemoved, this, &TVipWidgetDataModel::onVipRemoved));
    }
    // Runs without a storage too, since that is what removes the previous session's rows.
    rebuild();
}

// Takes the rows out of use at once but destroys them later, and leaves the passed vector empty.
// Disconnecting comes first, so a highlight timer that is still running can no longer make the
// model report a row it has dropped.
void TVipWidgetDataModel::release(std::vector<std::shared_ptr<TVipRenderInfo>>& rows)
{
    // A binding or a queued signal may still reach them this turn: they go
    // on the next one.
    for (auto& pRow : rows)
        pRow->disconnect(this);
    // The lambda has nothing to do; its capture holds the rows, which are freed together with it
    // after the timer has fired.
    QTimer::singleShot(0, this, [released = std::move(rows)] {});
    // A moved-from vector has no guaranteed content. Clearing it makes m_Rows empty for certain,
    // which rebuild() relies on when it appends.
    rows.clear();
}

// Replaces all rows by new ones, so running highlights end here. With VIP A in no group and VIP B
// in groups 3 and 7, the result is row 0 for A (ungrouped, primary), row 1 for B in group 3
// (primary) and row 2 for B in group 7 (not primary).
void TVipWidgetDataModel::rebuild()
{
    // The guard is needed because an empty model would give the range 0 to -1, which
    // beginRemoveRows() does not accept.
    if (!m_Rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_Rows.size()) - 1);
        release(m_Rows);
        m_RowsOf.clear();
        endRemoveRows();
    }
    m_GroupNames.clear();
    if (!m_pStorage)
        return;
    // The names have to be known before the rows are built, as each row stores a copy of its
    // group's name.
    for (const creatures::TVipGroupData& group : m_pStorage->vipGroups())
        m_GroupNames[group.id] = group.name;
    for (const creatures::TVipData& vip : m_pStorage->allVipData()) {
        std::vector<std::shared_ptr<TVipRenderInfo>> rows;
        if (vip.groupIds.empty()) {
            rows.push_back(std::make_shared<TVipRenderInfo>(vip, ungroupedName(), true));
        } else {
            // Exactly one row of a VIP is primary. With groups switched off the proxy shows
            // primary rows only, so the VIP then appears once, however many groups it is in.
            bool first = true;
            for (const std::uint8_t groupId : vip.groupIds) {
                const auto it = m_GroupNames.find(groupId);
                rows.push_back(std::make_shared<TVipRenderInfo>(
                    vip, it == m_GroupNames.end() ? ungroupedName() : it->second, first));
                first = false;
            }
        }
        // The range is valid because both branches above add at least one row. For B in the
        // example start is 1 and the size 2, which announces rows 1 to 2.
        const int start = static_cast<int>(m_Rows.size());
        beginInsertRows(QModelIndex(), start, start + static_cast<int>(rows.size()) - 1);
        for (auto& pRow : rows) {
            connect(pRow.get(), &TVipRenderInfo::vipRenderInfoChanged, this,
                    &TVipWidgetDataModel::onVipRenderInfoChanged);
            m_Rows.push_back(std::move(pRow));
        }
        endInsertRows();
    }
    // Once at the end is enough: the views read rows by number, and only the lookups by character
    // ID need the map.
    reindex();
}

// Maps a character ID to the numbers of its rows; rows A, B, B give A: 0 and B: 1, 2. It has to
// follow every change of m_Rows, since removing a row shifts those after it.
void TVipWidgetDataModel::reindex()
{
    m_RowsOf.clear();
    for (std::size_t i = 0; i < m_Rows.size(); ++i)
        m_RowsOf[m_Rows[i]->characterId].push_back(static_cast<int>(i));
}

// A valid parent means that a view asks for the children of a row, and a flat list has none.
int TVipWidgetDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

// The index carries a row number and no pointer, so it says nothing about which VIP is there once
// the rows have changed.
QModelIndex TVipWidgetDataModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= static_cast<int>(m_Rows.size()))
        return {};
    return createIndex(row, column);
}

// Null for a number outside the list. The pointer is borrowed and must not be kept, because the
// next rebuild replaces the row.
const TVipRenderInfo* TVipWidgetDataModel::row(int index) const
{
    return index >= 0 && index < static_cast<int>(m_Rows.size()) ? m_Rows[static_cast<std::size_t>(index)].get()
                                                                 : nullptr;
}

QVariant TVipWidgetDataModel::data(const QModelIndex& index, int role) const
{
    const TVipRenderInfo* pRow = index.isValid() ? row(index.row()) : nullptr;
    if (!pRow)
        return {};
    switch (role) {
    case VipName:
        return pRow->name;
    case VipState:
        return pRow->state;
    case VipHighlighted:
        return pRow->highlighted;
    case VipIconId:
        return pRow->iconId;
    case GroupName:
        return pRow->groupName;
    case PrimaryRow:
        return pRow->primaryRow;
    default:
        return {};
    }
}

// PrimaryRow is answered by data() but gets no name here, so QML cannot bind to it; the proxy
// reads the field directly from the row.
QHash<int, QByteArray> TVipWidgetDataModel::roleNames() const
{
    return {{VipName, "vipName"},
            {VipState, "vipState"},
            {VipHighlighted, "vipHighlighted"},
            {VipIconId, "vipIconId"},
            {GroupName, "groupName"}};
}

// Rebuilds everything because the groups of a VIP decide how many rows it has, so a change can add
// or remove rows. A mere change of state takes the cheaper path in onVipStateChanged().
void TVipWidgetDataModel::onVipDataChangedOrAdded(creatures::TVipData)
{
    ::shared::runLoggingExceptions(lcVipWidget, "a changed VIP", [&] { rebuild(); });
}

void TVipWidgetDataModel::onVipGroupDataChanged()
{
    ::shared::runLoggingExceptions(lcVipWidget, "the VIP groups", [&] { rebuild(); });
}

// Updates the rows in place, which keeps their highlight timers. An unknown character is ignored,
// and a row already in the new state is skipped, so a repeated message neither highlights nor
// notifies.
void TVipWidgetDataModel::onVipStateChanged(creatures::TCharacterID CharacterID, creatures::EVipState State)
{
    ::shared::runLoggingExceptions(lcVipWidget, "a VIP's state", [&] {
        const int state = static_cast<int>(State);
        const auto found = m_RowsOf.find(CharacterID);
        if (found == m_RowsOf.end())
            return;
        bool changed = false;
        for (const int index : found->second) {
            TVipRenderInfo* pRow = m_Rows[static_cast<std::size_t>(index)].get();
            if (pRow->state == state)
                continue;
            // A login always shows its second; other changes leave a running
            // highlight to its timer.
            if (isLogin(pRow->state, state))
                pRow->highlight();
            // Only after the login test, which needs the old state: assigned earlier, the test
            // would compare the new state with itself and find no login.
            pRow->state = state;
            changed = true;
        }
        // Notifies after the loop, so that a receiver finds all rows of the VIP in the new state.
        if (changed)
            notifyRows(found->second);
    });
}

// Reached when a row's highlight ends. It reports all rows of the character; a VIP removed in the
// meantime is no longer in the map and is skipped.
void TVipWidgetDataModel::onVipRenderInfoChanged(creatures::TCharacterID CharacterID)
{
    const auto found = m_RowsOf.find(CharacterID);
    if (found != m_RowsOf.end())
        notifyRows(found->second);
}

void TVipWidgetDataModel::notifyRows(const std::vector<int>& rows)
{
    static const QVector<int> roles = {VipName, VipHighlighted, VipState, VipIconId, GroupName};
    // Copied, on the stack for the usual few groups: a receiver may change the rows.
    const QVarLengthArray<int, 8> copy(rows.begin(), rows.end());
    for (const int row : copy) {
        const QModelIndex at = index(row);
        emit dataChanged(at, at, roles);
    }
}

// Walks from the last row to the first, so an erased row shifts only rows already visited.
// Removing B from A, B, B erases row 2, then row 1, and leaves A at 0.
void TVipWidgetDataModel::onVipRemoved(creatures::TCharacterID CharacterID)
{
    ::shared::runLoggingExceptions(lcVipWidget, "a removed VIP", [&] {
        // The test comes before the decrement, so the unsigned counter still visits row 0 and does
        // not wrap around inside the loop.
        for (std::size_t i = m_Rows.size(); i-- > 0;) {
            if (m_Rows[i]->characterId != CharacterID)
                continue;
            beginRemoveRows(QModelIndex(), static_cast<int>(i), static_cast<int>(i));
            // This second reference keeps the row alive through the erase, until release() has
            // taken it over.
            std::vector<std::shared_ptr<TVipRenderInfo>> removed{m_Rows[i]};
            m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(i));
            release(removed);
            // Before endRemoveRows(), whose receivers may run code that looks up rows by character
            // ID and must not find the old numbers.
            reindex();
            endRemoveRows();
        }
    });
}

// --- proxy ---------------------------------------------------------------------------------------

TVipWidgetDataModelSortFilterProxy::TVipWidgetDataModelSortFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_UngroupedName(ungroupedName())
{
    // Makes the proxy sort and filter again when source rows change, so a VIP that logs in moves
    // to its new place without further calls.
    setDynamicSortFilter(true);
    // Selects the sort column once. Without it the proxy would keep the source order and
    // lessThan() would have no effect.
    sort(0, Qt::AscendingOrder);
}

// Returns whether anything changed. Setting the same value again sends no configChanged and so
// causes no save. Only the filter is renewed, since hiding rows does not alter the order of the
// others.
bool TVipWidgetDataModelSortFilterProxy::setHideOfflineVips(bool hide)
{
    if (hide == m_HideOfflineVips)
        return false;
    m_HideOfflineVips = hide;
    invalidateFilter();
    emit configChanged();
    return true;
}

bool TVipWidgetDataModelSortFilterProxy::setShowGroups(bool show)
{
    if (show == m_ShowGroups)
        return false;
    m_ShowGroups = show;
    emit showGroupsChanged();
    // Both filter and order depend on grouping: the rows beyond the primary one appear or vanish,
    // and the group name becomes or ceases to be the first criterion.
    invalidate();
    emit configChanged();
    return true;
}

// For applying saved keys: it sends neither sortOrderChanged nor configChanged, unlike
// setPrimarySortKey(), which serves a choice made by the user.
void TVipWidgetDataModelSortFilterProxy::setSortKeys(const QList<int>& keys)
{
    m_SortKeys = keys;
    invalidate();
}

// Moves the key to the front and keeps the others in order as tie breakers. From 2, 0 the key 1
// gives 1, 2, 0, while the key 0 gives 0, 2 without a duplicate.
void TVipWidgetDataModelSortFilterProxy::setPrimarySortKey(int key)
{
    QList<int> keys{key};
    for (const int other : m_SortKeys) {
        if (other != key)
            keys.append(other);
    }
    m_SortKeys = keys;
    invalidate();
    emit sortOrderChanged();
    emit configChanged();
}

void TVipWidgetDataModelSortFilterProxy::setSourceModel(QAbstractItemModel* pSourceModel)
{
    // Set before the base call, during which views may already ask for rows. A model of another
    // class gives null here, and the filter then rejects all rows.
    m_pRows = qobject_cast<const TVipWidgetDataModel*>(pSourceModel);
    QSortFilterProxyModel::setSourceModel(pSourceModel);
}

// The common way from a source index to its row for filter and sorting; null means that there is
// nothing to compare or show.
const TVipRenderInfo* TVipWidgetDataModelSortFilterProxy::rowOf(const QModelIndex& sourceIndex) const
{
    // A destroyed source is replaced by the base without telling us.
    if (!m_pRows || sourceModel() != static_cast<const QAbstractItemModel*>(m_pRows) || !sourceIndex.isValid())
        return nullptr;
    return m_pRows->row(sourceIndex.row());
}

bool TVipWidgetDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const TVipRenderInfo* pRow = sourceParent.isValid() ? nullptr : rowOf(sourceModel()->index(sourceRow, 0));
    if (!pRow)
        return false;
    if (m_HideOfflineVips && isOfflineState(pRow->state))
        return false;
    // With groups off, a VIP in groups 3 and 7 passes only with its row for group 3, the first in
    // its list.
    return m_ShowGroups || pRow->primaryRow;
}

// Compares by group first, if groups are shown, and then by the sort keys in order. With keys 2, 0
// a VIP in state 1 comes before one in state 5 whatever their names; two VIPs in state 1 go by
// name.
bool TVipWidgetDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const TVipRenderInfo* pLeft = rowOf(left);
    const TVipRenderInfo* pRight = rowOf(right);
    if (!pLeft || !pRight)
        return false;
    if (m_ShowGroups) {
        // The ungrouped rows come last, as if their group had no name.
        const auto ungrouped = [this](const QString& name) { return name.isEmpty() || name == m_UngroupedName; };
        const bool leftUngrouped = ungrouped(pLeft->groupName);
        const bool rightUngrouped = ungrouped(pRight->groupName);
        // Exactly one side is ungrouped. The left row comes first precisely when the right one is
        // the ungrouped one.
        if (leftUngrouped != rightUngrouped)
            return rightUngrouped;
        // Two ungrouped rows skip the comparison of names and go straight to the sort keys.
        if (!leftUngrouped) {
            if (const int c = compareNames(pLeft->groupName, pRight->groupName); c != 0)
                return c < 0;
        }
    }
    for (const int key : m_SortKeys) {
        // An unknown key leaves this at 0 and so counts as a tie, which passes the decision to the
        // next key.
        int c = 0;
        if (key == 0)
            c = compareNames(pLeft->name, pRight->name);
        else if (key == 1)
            c = static_cast<std::uint8_t>(pLeft->iconId) - static_cast<std::uint8_t>(pRight->iconId);
        else if (key == 2)
            c = vipStateRank(pLeft->state) - vipStateRank(pRight->state);
        if (c != 0)
            return c < 0;
    }
    // A full tie must be false in both directions, as sorting requires a strict order.
    return false;
}

// --- controller ----------------------------------------------------------------------------------

TVipWidgetController::TVipWidgetController(std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper,
                                           QQmlEngine* pEngine, QQuickItem* pGameWindowItem)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pMapper(std::move(pMapper))
    , m_pModel(std::make_unique<TVipWidgetDataModel>())
    , m_pProxy(std::make_unique<TVipWidgetDataModelSortFilterProxy>())
    , m_pAddVipDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("add_new_vip_caption"), qtTrId("add_new_vip_text"), maximumNameLength, pEngine, pGameWindowItem))
    , m_pAddGroupDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("add_new_vip_group_caption"), qtTrId("add_new_vip_group_text"), maximumNameLength, pEngine,
          pGameWindowItem))
    , m_pEditGroupDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("edit_vip_group_caption"), qtTrId("edit_vip_group_text"), maximumNameLength, pEngine, pGameWindowItem))
    , m_pEditDialog(std::make_unique<TEditVipDialogController>(pEngine, pGameWindowItem))
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pGameWindowItem))
{
    // QML is given the proxy and not the model, so the proxy needs its source before it is handed
    // over below.
    m_pProxy->setSourceModel(m_pModel.get());
    for (TDialogControllerBase* pDialog : std::initializer_list<TDialogControllerBase*>{
             m_pAddVipDialog.get(), m_pAddGroupDialog.get(), m_pEditGroupDialog.get(), m_pEditDialog.get(),
             m_pMessageDialog.get()})
        pDialog->setSessionBound(true);
    m_pMessageDialog->setCloseOnClick(true);
    // The widget may have no item, in which case there is no QML side to supply.
    if (QQuickItem* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
        pItem->setProperty("vipModel", QVariant::fromValue<QObject*>(m_pProxy.get()));
    }
    // Each setting that really changes is saved at once through this connection.
    connect(m_pProxy.get(), &TVipWidgetDataModelSortFilterProxy::configChanged, this,
            &TVipWidgetController::saveWidgetOptions);
    connect(m_pAddVipDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onPlayerNameToAddToVipListReceived);
    connect(m_pAddGroupDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameToAddToVipListReceived);
    connect(m_pEditGroupDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameEditedReceived);
    connect(m_pEditDialog.get(), &TEditVipDialogController::vipDataUpdated, this,
            &TVipWidgetController::onVipDataEdited);
}

// Order matters: signals are cut first, then the dialogs go, then QML lets go of the list, and the
// proxy goes before the model it reads. Destroying the proxy while vipModel still named it would
// pull the list from under the QML view.
TVipWidgetController::~TVipWidgetController()
{
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    m_pMessageDialog.reset();
    m_pEditDialog.reset();
    m_pEditGroupDialog.reset();
    m_pAddGroupDialog.reset();
    m_pAddVipDialog.reset();
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("vipModel", QVariant::fromValue<QObject*>(nullptr));
    m_pProxy.reset();
    m_pModel.reset();
}

// Null without a session; callers have to test the result.
std::shared_ptr<creatures::TVipStorage> TVipWidgetController::vipStorage() const
{
    return m_pGameSession ? m_pGameSession->getVipStorage() : nullptr;
}

// Accepts null, which ends the session for the widget. The old options are dropped at the start,
// so nothing saved from here on can reach the previous character's configuration.
void TVipWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_pSidebarOptions = pManager->sidebarOptions();
        if (m_pSidebarOptions)
            m_SessionConnections.add(connect(m_pSidebarOptions.get(), &config::TSidebarOptions::vipWidgetOptionsChanged,
                                             this, &TVipWidgetController::onWidgetOptionsChanged));
        if (const auto pStorage = vipStorage())
            m_SessionConnections.add(connect(pStorage.get(), &creatures::TVipStorage::loginOrLogoutStateUpdate, this,
                                             &TVipWidgetController::onLoginOrLogout));
        // Comes before the model gets its storage, so that the new rows arrive with the saved
        // order and filter already set.
        onWidgetOptionsChanged();
    }
    // Outside the condition, so that a null session empties the list as well.
    m_pModel->setVipStorage(vipStorage());
}

// Only InitialLogin and Logout have a sound; other states pass silently.
void TVipWidgetController::onLoginOrLogout(creatures::EVipState state)
{
    ::shared::runLoggingExceptions(lcVipWidget, "a VIP's login sound", [&] {
        using S = qmlcomponents::TSoundHelperService;
        if (state == EVipState::InitialLogin)
            S::instance()->playSound(S::VIP_LIST_LOGIN);
        else if (state == EVipState::Logout)
            S::instance()->playSound(S::VIP_LIST_LOGOUT);
    });
}

void TVipWidgetController::onVipDoubleClicked(QString VipName)
{
    ::shared::runLoggingExceptions(lcVipWidget, "a double click on a VIP", [&] {
        emit publishGameAction(std::make_shared<input::TGameActionOpenMessageToChatChannel>(VipName));
    });
}

// Collects the actions possible at the clicked place and lets the mapper choose one by button and
// modifiers. A VIP name selects the entry's actions, a group name alone those of the list and the
// group, and two empty names those of the list only.
void TVipWidgetController::onVipOrGroupClicked(QString VipName, QString GroupName, int MouseButtonRaw,
                                               int KeyboardModifiersRaw)
{
    ::shared::runLoggingExceptions(lcVipWidget, "a click in the VIP widget", [&] {
        // Without a session or a mapper a click does nothing.
        const auto pProvider = m_pGameSession ? m_pGameSession->getVipWidgetGameActionProvider() : nullptr;
        if (!pProvider || !m_pMapper)
            return;
        std::vector<input::TGameActionPtr> candidates;
        const bool offlineHidden = m_pProxy->hideOfflineVips();
        const bool groupsHidden = !m_pProxy->showGroups();
        // The VIP name is tested first, because a click on an entry may bring its group name
        // along.
        if (!VipName.isEmpty())
            pProvider->getVipEntryGameActions(candidates, VipName, GroupName, offlineHidden, groupsHidden);
        else if (!GroupName.isEmpty()) {
            pProvider->getVipListGameActions(candidates, offlineHidden, groupsHidden);
            pProvider->getVipGroupGameActions(candidates, GroupName);
        } else
            pProvider->getVipListGameActions(candidates, offlineHidden, groupsHidden);
        const auto pAction = m_pMapper->gameActionFor(input::EMouseInputArea::VIP_LIST, MouseButtonRaw,
                                                      KeyboardModifiersRaw, candidates);
        if (!pAction)
            return;
        // A context menu is opened here and not published. It is built from the same candidates,
        // so it offers what fits the clicked place.
        if (pAction->hasType(EGameActionType::ContextMenu)) {
            const auto entries = input::createContextMenuGameActions(candidates, contextMenuKinds());
            if (const auto pMenu = globalContextMenu(); pMenu && !entries.empty())
                pMenu->showGameActionsWithModifierShortcuts(entries, input::EMouseInputArea::VIP_LIST, *m_pMapper);
            // Also leaves when no menu was shown, so the menu action itself is not published.
            return;
        }
        emit publishGameAction(pAction);
    });
}

// Two empty names take the last branch of onVipOrGroupClicked(), the one for the empty area.
void TVipWidgetController::onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    onVipOrGroupClicked(QString(), QString(), MouseButtonRaw, KeyboardModifiersRaw);
}

void TVipWidgetController::onPlayerNameToAddToVipListReceived(QString PlayerName)
{
    emit publishGameAction(std::make_shared<input::TGameActionAddNewVip>(PlayerName));
}

void TVipWidgetController::onGroupNameToAddToVipListReceived(QString GroupName)
{
    emit publishGameAction(std::make_shared<input::TGameActionAddNewVipGroup>(GroupName));
}

// The dialog returns only the text, so the ID and flag come from the group remembered when the
// dialog was opened.
void TVipWidgetController::onGroupNameEditedReceived(QString GroupName)
{
    emit publishGameAction(
        std::make_shared<input::TGameActionRequestVipGroupUpdate>(m_EditedGroup.id, GroupName, m_EditedGroup.flag));
}

void TVipWidgetController::onVipDataEdited(creatures::TVipData VipData)
{
    emit publishGameAction(std::make_shared<input::TGameActionRequestVipDataUpdate>(VipData));
}

// Handles the actions meant for this widget: some open dialogs, others change the proxy, which
// then triggers the save. Null is ignored, and so are types not listed.
void TVipWidgetController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcVipWidget, "a game action in the VIP widget", [&] {
        // May be null; the cases that need the storage test it themselves.
        const auto pStorage = vipStorage();
        switch (static_cast<EGameActionType>(pGameAction->type())) {
        case EGameActionType::OpenAddVipDialog:
            m_pAddVipDialog->showWithText(QString());
            break;
        case EGameActionType::OpenEditVipDialog: {
            const auto pVip = std::dynamic_pointer_cast<input::TGameActionVip>(pGameAction);
            if (!pVip || !pStorage)
                return;
            const creatures::TVipData data = pStorage->findVipDataByName(pVip->getPlayerName());
            // A VIP that is no longer in the storage gives null data, and the dialog stays closed.
            if (!data.isNull())
                m_pEditDialog->showEditDialog(data, pStorage->vipGroupMap());
            break;
        }
        case EGameActionType::OpenAddVipGroupDialog:
            // The remaining number also goes into the caption. At 0, or without a storage, a
            // message takes the place of the input dialog.
            if (pStorage && pStorage->remainingGroupCount() != 0) {
                const auto remaining = static_cast<int>(pStorage->remainingGroupCount());
                m_pAddGroupDialog->setCaption(qtTrId("add_new_vip_group_caption").arg(remaining));
                m_pAddGroupDialog->showWithText(QString());
            } else {
                m_pMessageDialog->showMessage(qtTrId("no_more_userdefined_groups_caption"),
                                              qtTrId("no_more_userdefined_groups_text"),
                                              TMessageDialogButton::okButtons());
            }
            break;
        case EGameActionType::OpenEditVipGroupDialog: {
            const auto pGroup = std::dynamic_pointer_cast<input::TGameActionVipGroup>(pGameAction);
            if (!pGroup || !pStorage)
                return;
            // Remembered for onGroupNameEditedReceived(). An unknown name yields the default
            // group, for which no dialog opens.
            m_EditedGroup = pStorage->findVipGroupByName(pGroup->getGroupName());
            if (m_EditedGroup != creatures::TVipGroupData())
                m_pEditGroupDialog->showWithText(m_EditedGroup.name);
            break;
        }
        // The keys 0, 1 and 2 are those that lessThan() tests for name, icon and status; the
        // numbers in both places must agree.
        case EGameActionType::SortVipByName:
            m_pProxy->setPrimarySortKey(0);
            break;
        case EGameActionType::SortVipByIcon:
            m_pProxy->setPrimarySortKey(1);
            break;
        case EGameActionType::SortVipByStatus:
            m_pProxy->setPrimarySortKey(2);
            break;
        case EGameActionType::HideOfflineVips:
            m_pProxy->setHideOfflineVips(true);
            break;
        case EGameActionType::ShowOfflineVips:
            m_pProxy->setHideOfflineVips(false);
            break;
        case EGameActionType::ShowVipGroups:
            m_pProxy->setShowGroups(true);
            break;
        case EGameActionType::HideVipGroups:
            m_pProxy->setShowGroups(false);
            break;
        default:
            break;
        }
    });
}

// Writes the whole set of options from the current state of widget and proxy, not just the value
// that changed. Without sidebar options it does nothing.
void TVipWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TVipWidgetOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    // The keys are stored by number, and onWidgetOptionsChanged() casts them back, so the order
    // survives the round trip unchanged.
    for (const int key : m_pProxy->sortKeys())
        options.sortOrder.append(static_cast<config::EVipSortOrder>(key));
    options.hideOfflineVips = m_pProxy->hideOfflineVips();
    options.showGrouped = m_pProxy->showGroups();
    m_pSidebarOptions->setVipWidgetOptions(options);
}

// The way back from saved options to widget and proxy, run for a new session and whenever the
// options report a change.
void TVipWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TVipWidgetOptions options = m_pSidebarOptions->getVipWidgetOptions();
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
    QList<int> keys;
    for (const config::EVipSortOrder key : options.sortOrder)
        keys.append(static_cast<int>(key));
    // Applying the saved options saves nothing back.
    const QSignalBlocker blocker(m_pProxy.get());
    m_pProxy->setSortKeys(keys);
    m_pProxy->setHideOfflineVips(options.hideOfflineVips);
    // The blocker also swallows the showGroupsChanged that this call sends. The result is kept so
    // that the signal can be sent again when the value did change.
    const bool showGroupsChanged = m_pProxy->setShowGroups(options.showGrouped);
    // Queued, so it runs in a later turn of the event loop, when the blocker has gone; sent
    // directly it would be swallowed too.
    if (showGroupsChanged)
        QMetaObject::invokeMethod(m_pProxy.get(), "showGroupsChanged", Qt::QueuedConnection);
}

} // namespace orvan::gamewindow
