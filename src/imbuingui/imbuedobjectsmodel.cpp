/*
 * Holds the imbued objects as list rows, answers each role from a row's object and imbuement
 * cells, and shows through a proxy only the rows the widget's options accept. setItems replaces
 * the rows, and updateRemainingTimes lowers their running times in place. Both reach the proxy
 * through two plain callbacks, one passing on changed rows and one asking for a new filter run.
 * The proxy owns the model and keeps a map from source row to shown index, renewed when the shown
 * rows change. It needs its options before a row can show.
 */
#include "imbuingui/imbuedobjectsmodel.h"

#include "config/sidebaroptions.h"
#include "container/objectlisthelpers.h"
#include "qmlservices/orvanenums.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"

#include <array>

namespace orvan::gamewindow {
namespace {

using TVisualization = qmlcomponents::TOrvanEnumsQmlType::EVisualizationType;

// Has to match the gap between FirstObjectRole and InventoryPositionRole in the header:
// getItemData tests the object range first, so a larger count would swallow the roles that follow.
constexpr int objectRoleCount = 11;

// Role 257 + k is kind k of the shared object role function: one table for
// every model, made once.
const std::array<int, objectRoleCount>& objectRoleKinds()
{
    static const std::array<int, objectRoleCount> kinds = [] {
        std::array<int, objectRoleCount> table{};
        for (int k = 0; k < objectRoleCount; ++k)
            table[static_cast<std::size_t>(k)] = k;
        return table;
    }();
    return kinds;
}

} // namespace

TImbuedObjectsModel::TImbuedObjectsModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    for (int n = 0; n < imbuementCellCount; ++n) {
        const int first = FirstImbuementRole + n * imbuementRoleCount;
        // Only these three of a cell's five roles depend on the time, so a countdown leaves name
        // and icon alone. For n = 1, first is 275 and the roles added are 277, 278 and 279.
        m_TimeRoles << first + RemainingTimeStringRole << first + RemainingTimeMsRole << first + VisualizationRole;
    }
}

QHash<int, QByteArray> TImbuedObjectsModel::roleNames() const
{
    static const QHash<int, QByteArray> names = [] {
        QHash<int, QByteArray> table;
        for (int k = 0; k < objectRoleCount; ++k)
            table.insert(FirstObjectRole + k, appearanceInstanceRoleName(k));
        table.insert(InventoryPositionRole, "inventoryPosition");
        table.insert(SlotCountRole, "slotCount");
        const char* cellNames[] = {"Name", "IconID", "RemainingTimeString", "RemainingTimeMs", "Visualization"};
        for (int n = 0; n < imbuementCellCount; ++n) {
            // r is both the role's offset and the index into cellNames, so their order has to
            // follow EImbuementRole. With n = 1 and r = 3, role 278 is named
            // imbuement2RemainingTimeMs.
            for (int r = 0; r < imbuementRoleCount; ++r)
                table.insert(FirstImbuementRole + n * imbuementRoleCount + r,
                             QByteArray("imbuement") + QByteArray::number(n + 1) + cellNames[r]);
        }
        return table;
    }();
    return names;
}

imbuing::TImbuementDurationInformation TImbuedObjectsModel::cell(const imbuing::TImbuedObjectInformation& item, int n)
{
    // An index out of range, a missing entry and an inactive one all end in the same default
    // entry, so callers can read a cell without checking first.
    if (n >= 0 && static_cast<std::size_t>(n) < item.imbuements.size() &&
        item.imbuements[static_cast<std::size_t>(n)].isActive)
        return item.imbuements[static_cast<std::size_t>(n)];
    return {};
}

int TImbuedObjectsModel::visualizationOf(std::int64_t remainingMs)
{
    // Whole hours decide, with the rest cut off: 10,799,999 ms gives 2 and counts as Used, one
    // millisecond more gives 3 and AlmostNew. Zero lands in AlmostGone, unlike filterBucketOf,
    // which keeps it apart.
    const std::int64_t hours = remainingMs / oneHourMs;
    if (hours <= 0)
        return static_cast<int>(TVisualization::AlmostGone);
    if (hours < 3)
        return static_cast<int>(TVisualization::Used);
    return static_cast<int>(TVisualization::AlmostNew);
}

QString TImbuedObjectsModel::remainingTimeText(std::int64_t remainingMs)
{
    const std::int64_t seconds = remainingMs / 1000;
    return orvan::shared::joinStringList(QStringList{
        qmlcomponents::TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
            static_cast<qint64>(seconds)),
        orvan::shared::formatSecondsAsDaysHoursMinutes(seconds)});
}

QVariant TImbuedObjectsModel::getItemData(const imbuing::TImbuedObjectInformation& item, int role) const
{
    if (role >= FirstObjectRole && role < FirstObjectRole + objectRoleCount) {
        const int kind = objectRoleKinds()[static_cast<std::size_t>(role - FirstObjectRole)];
        return appearanceInstanceRoleData(kind, nullptr, true, nullptr, nullptr, item.object);
    }
    if (role == InventoryPositionRole)
        return item.inventoryPosition;
    if (role == SlotCountRole)
        return static_cast<uint>(item.imbuements.size());
    if (role < FirstImbuementRole || role >= RoleAfterLast)
        return {};
    // The range check above keeps n within 0 to 2. Role 278 gives 8 / 5 = 1, the second cell, and
    // a remainder of 3, its RemainingTimeMsRole.
    const int n = (role - FirstImbuementRole) / imbuementRoleCount;
    const imbuing::TImbuementDurationInformation entry = cell(item, n);
    switch ((role - FirstImbuementRole) % imbuementRoleCount) {
    case NameRole:
        return entry.name;
    case IconIdRole:
        return static_cast<uint>(entry.iconId);
    case RemainingTimeStringRole:
        return remainingTimeText(entry.remainingTimeMs);
    case RemainingTimeMsRole:
        // Clamped before the cast, as a negative time would turn into a huge unsigned number.
        return static_cast<qulonglong>(std::max<std::int64_t>(entry.remainingTimeMs, 0));
    case VisualizationRole:
        return QVariant::fromValue(static_cast<TVisualization>(visualizationOf(entry.remainingTimeMs)));
    default:
        return {};
    }
}

// Takes the old row count before the base replaces the list: going from 5 rows to 3 makes rows 0
// to 2 the changed ones. They are reported with an empty role list, which in Qt stands for all
// roles. The filter runs last, on the new rows.
void TImbuedObjectsModel::setItems(const TItems& items)
{
    // The rows both lists have are the ones the base notifies as changed.
    const int commonCount = std::min(rowCount(), static_cast<int>(items.size()));
    TSimpleVectorAbstractListModel::setItems(items);
    if (commonCount > 0 && m_RowsChanged)
        m_RowsChanged(0, commonCount - 1, {});
    if (m_FilterInputChanged)
        m_FilterInputChanged();
}

void TImbuedObjectsModel::updateRemainingTimes(std::int64_t nowMs)
{
    // The first call only starts the clock: counting from 0 would take the
    // whole epoch off the rows a new widget starts with.
    if (m_LastCountdownMs == 0) {
        m_LastCountdownMs = nowMs;
        return;
    }
    const std::int64_t elapsed = nowMs - m_LastCountdownMs;
    // Returning here leaves m_LastCountdownMs as it is, so short frames add up instead of being
    // lost. After 1,500 ms the full 1,500 is taken off, not just one second. A clock set back
    // gives a negative value and waits here too.
    if (elapsed / 1000 < 1)
        return;
    m_LastCountdownMs = nowMs;
    bool crossed = false;
    for (std::size_t row = 0; row < m_Items.size(); ++row) {
        bool changed = false;
        for (imbuing::TImbuementDurationInformation& entry : m_Items[row].imbuements) {
            if (!entry.isActive || !entry.isTimeRunning || entry.remainingTimeMs <= 0)
                continue;
            // Taken before the subtraction to notice a crossing: 3,600,500 less 1,000 is
            // 3,599,500, which goes from bucket 2 to 1. Within one bucket the filter's answer
            // cannot change, so it need not run.
            const int bucket = filterBucketOf(entry.remainingTimeMs);
            entry.remainingTimeMs = std::max<std::int64_t>(entry.remainingTimeMs - elapsed, 0);
            crossed = crossed || filterBucketOf(entry.remainingTimeMs) != bucket;
            changed = true;
        }
        if (changed) {
            const QModelIndex at = createIndex(static_cast<int>(row), 0);
            emit dataChanged(at, at, m_TimeRoles);
            if (m_RowsChanged)
                m_RowsChanged(static_cast<int>(row), static_cast<int>(row), m_TimeRoles);
        }
    }
    if (crossed && m_FilterInputChanged)
        m_FilterInputChanged();
}

TImbuedObjectsSortFilterProxyModel::TImbuedObjectsSortFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    // Rows keep the storage's order and the filter runs again only when its
    // input changes (rows, options, a time across a boundary): the countdown
    // of every second passes through without re-filtering each row.
    setDynamicSortFilter(false);
    // Has to come before the disconnect below, which removes a connection that setSourceModel
    // makes.
    setSourceModel(&m_Model);
    m_Model.setFilterInputChanged([this] { invalidateFilter(); });
    // Qt's own handling of a source change collects the rows in a vector
    // even when it neither filters nor sorts; the values are passed on here
    // instead, for the rows shown, without allocating, by the list's direct
    // call rather than a connection.
    disconnect(&m_Model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), this,
               SLOT(_q_sourceDataChanged(QModelIndex, QModelIndex, QVector<int>)));
    m_Model.setRowsChanged([this](int firstRow, int lastRow, const QVector<int>& roles) {
        onSourceRowsChanged(firstRow, lastRow, roles);
    });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &TImbuedObjectsSortFilterProxyModel::rebuildShownIndexes);
    connect(this, &QAbstractItemModel::modelReset, this, &TImbuedObjectsSortFilterProxyModel::rebuildShownIndexes);
    connect(this, &QAbstractItemModel::layoutChanged, this, &TImbuedObjectsSortFilterProxyModel::rebuildShownIndexes);
}

void TImbuedObjectsSortFilterProxyModel::onSourceRowsChanged(int firstRow, int lastRow, const QVector<int>& roles)
{
    // The map is renewed only when shown rows change, so source rows added without being shown can
    // lie past its end; this limit skips them.
    const int last = std::min<int>(lastRow, static_cast<int>(m_ShownIndexBySourceRow.size()) - 1);
    for (int row = std::max(firstRow, 0); row <= last; ++row) {
        const QModelIndex& shown = m_ShownIndexBySourceRow[static_cast<std::size_t>(row)];
        if (shown.isValid())
            emit dataChanged(shown, shown, roles);
    }
}

void TImbuedObjectsSortFilterProxyModel::rebuildShownIndexes()
{
    // Every source row starts as hidden, then the shown ones are filled in. With four source rows
    // of which 1 and 3 are shown, entries 0 and 2 stay invalid.
    m_ShownIndexBySourceRow.assign(static_cast<std::size_t>(m_Model.rowCount()), QModelIndex());
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex shown = index(row, 0);
        const int sourceRow = mapToSource(shown).row();
        if (sourceRow >= 0 && static_cast<std::size_t>(sourceRow) < m_ShownIndexBySourceRow.size())
            m_ShownIndexBySourceRow[static_cast<std::size_t>(sourceRow)] = shown;
    }
}

// The model is a member and is destroyed before the QSortFilterProxyModel base, so the callbacks
// that capture this and the link to the source are cut while both sides still exist.
TImbuedObjectsSortFilterProxyModel::~TImbuedObjectsSortFilterProxyModel()
{
    m_Model.setFilterInputChanged(nullptr);
    m_Model.setRowsChanged(nullptr);
    setSourceModel(nullptr);
}

// Only stores the options; the caller has to run onOptionsChanged for the rows to follow. With
// null options the filter rejects each row.
void TImbuedObjectsSortFilterProxyModel::setSidebarOptions(std::shared_ptr<config::TSidebarOptions> pOptions)
{
    m_pOptions = std::move(pOptions);
}

void TImbuedObjectsSortFilterProxyModel::onOptionsChanged()
{
    invalidateFilter();
}

bool TImbuedObjectsSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex at = m_Model.index(sourceRow, 0, sourceParent);
    if (!at.isValid() || !m_pOptions)
        return false;
    const config::TImbuementTrackerWidgetOptions& options = m_pOptions->getImbuementTrackerWidgetOptions();
    const imbuing::TImbuedObjectInformation& item = m_Model.getItems()[static_cast<std::size_t>(sourceRow)];
    // Only cells the widget can show count, at most three. An object without imbuement entries
    // skips the loop and stays hidden, even with showEmptySlots on.
    const int kept = std::min<int>(static_cast<int>(item.imbuements.size()), TImbuedObjectsModel::imbuementCellCount);
    for (int n = 0; n < kept; ++n) {
        // A time that has run out counts as an empty slot. One fitting cell is enough: with
        // 7,200,000 ms in one cell and 0 in another, the row shows if showUsed or showEmptySlots
        // is on.
        const std::int64_t v = std::max<std::int64_t>(TImbuedObjectsModel::cell(item, n).remainingTimeMs, 0);
        if ((options.showAlmostGone && v > 0 && v < TImbuedObjectsModel::oneHourMs) ||
            (options.showUsed && v >= TImbuedObjectsModel::oneHourMs && v < TImbuedObjectsModel::threeHoursMs) ||
            (options.showAlmostNew && v >= TImbuedObjectsModel::threeHoursMs) || (options.showEmptySlots && v == 0))
            return true;
    }
    return false;
}

} // namespace orvan::gamewindow
