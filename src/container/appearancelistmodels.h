// The list models of every object grid and object-type list: one row per
// object instance, padded to a minimum row count; one row per object type
// and tier with the player's count; and the proxy that sorts the type rows by
// name and filters them by text, category, display type, the filter record
// and the locker.
#pragma once

#include "appearances/appearancetype.h"
#include "container/objectlisthelpers.h"
#include "shared/listmodel/partialupdatevectorabstractlistmodel.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QCollator>
#include <QSortFilterProxyModel>

#include <memory>
#include <vector>

namespace orvan::gamewindow {

using TInstancePointer = std::shared_ptr<appearances::TObjectAppearanceInstance>;

class TAppearanceInstanceListModel : public ::shared::TSimpleVectorAbstractListModel<TInstancePointer>
{
    Q_OBJECT

public:
    static constexpr int firstRole = 257;

    TAppearanceInstanceListModel(std::shared_ptr<config::TClientOptions> pClientOptions, int minimumRowCount,
                                 bool compactCounts, QObject* pParent = nullptr);
    ~TAppearanceInstanceListModel() override;

    // Nothing happens for the same instances in the same order.
    void setItems(const TItems& items) override;
    void setMinimumRowCount(int minimumRowCount);
    void setSourceStorages(std::shared_ptr<IItemPriceSource> pPrices,
                           std::shared_ptr<container::TObjectCountStorage> pCounts);
    void releaseSourceStorages();
    void updateWithTimestamp(std::int64_t timestamp);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant getItemData(const TInstancePointer& item, int role) const override;
    QVariant getDefaultData(int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void onItemPriceVisualizationChanged();
    void onObjectCountsChanged();

private:
    void notifyAllRows(const QVector<int>& roles);

    ::shared::TQtConnectionManager m_OptionsConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    int m_MinimumRowCount;
    bool m_CompactCounts;
    // True only while a change of the minimum row count has removed every row.
    bool m_RowsHidden = false;
    std::shared_ptr<IItemPriceSource> m_pPrices;
    std::shared_ptr<container::TObjectCountStorage> m_pCounts;
};

// All object rows of one tier share one identity: the merge replaces rows in
// place and the proxy sorts by name.
struct TAppearanceTypeListModelIdentifierLess
{
    bool operator()(const appearances::TUpgradeableAppearanceType& a,
                    const appearances::TUpgradeableAppearanceType& b) const;
};

struct TAppearanceTypeListModelIdentifierEqual
{
    bool operator()(const appearances::TUpgradeableAppearanceType& a,
                    const appearances::TUpgradeableAppearanceType& b) const;
};

class TAppearanceTypeListModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<appearances::TUpgradeableAppearanceType,
                                                             TAppearanceTypeListModelIdentifierLess,
                                                             TAppearanceTypeListModelIdentifierEqual>
{
    Q_OBJECT

public:
    enum ERole : int {
        TypeIdRole = 257,
        DisplayTypeIdRole,
        CumulativeCountRole,
        TypeCountRole,
        CountStringRole,
        CountAndNameTooltipRole,
        TypeNameRole,
        LootValueUnderRole,
        LootValueOverRole,
        HighlightTextRole,
        ClassificationRole,
        UpgradeTierRole,
        MarketCategoryRole,
        DecoItemObjectIdRole,
    };

    TAppearanceTypeListModel(bool compactCounts, bool trackingHighlight, bool marketIdentity,
                             std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TAppearanceTypeListModel() override;

    void setSourceStorages(std::shared_ptr<IItemPriceSource> pPrices, std::shared_ptr<IItemTrackingSource> pTracking,
                           std::shared_ptr<container::TObjectCountStorage> pCounts);
    void releaseSourceStorages();
    std::uint32_t countOf(const appearances::TUpgradeableAppearanceType& row) const;

    QVariant getItemData(const appearances::TUpgradeableAppearanceType& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Without the two virtual size checks: the proxy's sort asks for two
    // indexes per comparison.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;

public slots:
    void onItemPriceVisualizationChanged();
    void onItemTrackingChanged();
    void onObjectCountsChanged();

private:
    void notifyAllRows(const QVector<int>& roles);

    ::shared::TQtConnectionManager m_OptionsConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    bool m_CompactCounts;
    bool m_TrackingHighlight;
    bool m_MarketIdentity;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<IItemPriceSource> m_pPrices;
    std::shared_ptr<IItemTrackingSource> m_pTracking;
    std::shared_ptr<container::TObjectCountStorage> m_pCounts;
};

class TAppearanceTypeListModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    TAppearanceTypeListModelSortFilterProxy(bool compactCounts, bool trackingHighlight, bool marketIdentity,
                                            std::shared_ptr<config::TClientOptions> pClientOptions,
                                            QObject* pParent = nullptr);
    ~TAppearanceTypeListModelSortFilterProxy() override;

    TAppearanceTypeListModel& sourceListModel() { return m_Source; }
    void setAppearanceTypes(const std::vector<appearances::TAppearanceType>& types);
    // No row passes while the player data is empty.
    void setSourceStorages(std::shared_ptr<game::TPlayerData> pFilterData, std::shared_ptr<IItemPriceSource> pPrices,
                           std::shared_ptr<IItemTrackingSource> pTracking,
                           std::shared_ptr<container::TObjectCountStorage> pCounts);
    void releaseSourceStorages();
    void resetFilter();
    void setFilter(const QString& text, const TAppearanceTypeFilter& filter, bool showLockerOnly);
    void applyCategoryFilter(int category, const TAppearanceTypeFilter& filter, bool showLockerOnly);
    void applyDisplayTypeFilter(std::uint16_t displayTypeId);
    void setAcceptWithoutFilter(bool accept) { m_AcceptWithoutFilter = accept; }
    // Stores the flag only: the caller announces it and invalidates.
    void setShowLockerOnly(bool showLockerOnly) { m_ShowLockerOnly = showLockerOnly; }
    std::uint16_t displayTypeIdAt(int row) const;
    bool hasClassifiedTypeInCategory(int category) const;

    int category() const { return m_Category; }
    const TAppearanceTypeFilter& typeFilter() const { return m_TypeFilter; }
    bool showLockerOnly() const { return m_ShowLockerOnly; }

signals:
    void showLockerOnlyChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The rank of each source row's name in collation order, made once per
    // change of the rows: a resort compares ranks, not names through the
    // collator.
    void invalidateSortKeys(const QVector<int>& roles = {});
    const std::vector<std::uint32_t>& sortRanks() const;

    TAppearanceTypeListModel m_Source;
    QCollator m_Collator;
    mutable std::vector<std::uint32_t> m_SortRanks;
    mutable bool m_SortKeysValid = false;
    std::shared_ptr<game::TPlayerData> m_pFilterData;
    int m_Category = -1;
    QString m_SearchText;
    std::uint16_t m_DisplayTypeFilter = 0;
    TAppearanceTypeFilter m_TypeFilter;
    bool m_AcceptWithoutFilter = false;
    bool m_ShowLockerOnly = false;
};

} // namespace orvan::gamewindow
