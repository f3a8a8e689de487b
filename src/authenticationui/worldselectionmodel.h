// The worlds offered for a new character: the list model over the service's
// world records and the proxy that sorts them by name and filters them by
// region and PvP type.
#pragma once

#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace orvan::gamewindow {

struct WorldData
{
    QString name;
    QString region;
    QString pvpType;
    int playersOnline = 0;
    // "MMM yyyy" of the local creation date.
    QString creationDate;
    bool premiumOnly = false;
    QString transferType;
};

class WorldSelectionModel : public ::shared::TSimpleVectorAbstractListModel<WorldData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERoles : int {
        WorldNameRole = 257,
        RegionRole = 258,
        PvPTypeRole = 259,
    };

    explicit WorldSelectionModel(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    QVariant getItemData(const WorldData& world, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

class TWorldSelectionSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString worldRegionFilter READ worldRegionFilter WRITE setWorldRegionFilter NOTIFY filterChanged)
    Q_PROPERTY(QString worldPvPTypeFilter READ worldPvPTypeFilter WRITE setWorldPvPTypeFilter NOTIFY filterChanged)

public:
    explicit TWorldSelectionSortProxyModel(QObject* parent = nullptr);

    QString worldRegionFilter() const { return m_RegionFilter; }
    void setWorldRegionFilter(const QString& filter);
    QString worldPvPTypeFilter() const { return m_PvPTypeFilter; }
    void setWorldPvPTypeFilter(const QString& filter);

    Q_INVOKABLE QString worldName(const QModelIndex& index) const;
    Q_INVOKABLE void resetFilter();

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_RegionFilter;
    QString m_PvPTypeFilter;
};

} // namespace orvan::gamewindow
