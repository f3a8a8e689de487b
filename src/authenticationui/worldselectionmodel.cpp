/*
 * Serves world records to QML by role and puts a proxy on top that filters and orders them. The
 * proxy reads region, PvP type and name only through the source model's roles, so a role dropped
 * from getItemData would also break filtering or sorting.
 */
#include "authenticationui/worldselectionmodel.h"

namespace orvan::gamewindow {

WorldSelectionModel::WorldSelectionModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
    // The count property is computed from rowCount, so QML bindings learn of a change only through
    // this forwarding.
    connect(this, &QAbstractItemModel::rowsInserted, this, &WorldSelectionModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &WorldSelectionModel::rowCountChanged);
}

QVariant WorldSelectionModel::getItemData(const WorldData& world, int role) const
{
    switch (role) {
    case WorldNameRole:
        return world.name;
    case RegionRole:
        return world.region;
    case PvPTypeRole:
        return world.pvpType;
    default:
        // Qt's own roles, such as the display role, end here with an empty value.
        return {};
    }
}

QHash<int, QByteArray> WorldSelectionModel::roleNames() const
{
    return {{WorldNameRole, "WorldName"}, {RegionRole, "Region"}, {PvPTypeRole, "PvPType"}};
}

TWorldSelectionSortProxyModel::TWorldSelectionSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // A proxy keeps the source order until sort is called once; after that, Qt's dynamic sorting
    // places new rows by lessThan.
    sort(0, Qt::AscendingOrder);
}

void TWorldSelectionSortProxyModel::setWorldRegionFilter(const QString& filter)
{
    if (filter == m_RegionFilter)
        return;
    m_RegionFilter = filter;
    invalidateFilter();
}

void TWorldSelectionSortProxyModel::setWorldPvPTypeFilter(const QString& filter)
{
    if (filter == m_PvPTypeFilter)
        return;
    m_PvPTypeFilter = filter;
    invalidateFilter();
}

QString TWorldSelectionSortProxyModel::worldName(const QModelIndex& index) const
{
    // Expects an index of this proxy, not one of the source model.
    return data(index, WorldSelectionModel::WorldNameRole).toString();
}

void TWorldSelectionSortProxyModel::resetFilter()
{
    m_RegionFilter.clear();
    m_PvPTypeFilter.clear();
    invalidateFilter();
}

bool TWorldSelectionSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QString region = sourceModel()->data(index, WorldSelectionModel::RegionRole).toString();
    const QString pvpType = sourceModel()->data(index, WorldSelectionModel::PvPTypeRole).toString();
    // An empty filter lets everything pass, and both conditions must hold. The match is exact and
    // case-sensitive.
    return (m_RegionFilter.isEmpty() || m_RegionFilter == region) &&
           (m_PvPTypeFilter.isEmpty() || m_PvPTypeFilter == pvpType);
}

bool TWorldSelectionSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Compares character codes, so capitals come first: "Zeta" sorts before "alpha".
    return sourceModel()->data(left, WorldSelectionModel::WorldNameRole).toString() <
           sourceModel()->data(right, WorldSelectionModel::WorldNameRole).toString();
}

} // namespace orvan::gamewindow
