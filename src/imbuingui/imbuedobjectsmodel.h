// The imbuement tracker's rows: one per imbued object of the equipment with
// its three imbuement cells, counted down between the server's reports, and
// the filter that the widget's options choose.
#pragma once

#include "imbuing/imbuingrecords.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>

#include <functional>
#include <memory>
#include <vector>

namespace orvan::config {
class TSidebarOptions;
}

namespace orvan::gamewindow {

class TImbuedObjectsModel : public ::shared::TSimpleVectorAbstractListModel<imbuing::TImbuedObjectInformation>
{
public:
    enum ERole : int {
        FirstObjectRole = Qt::UserRole + 1, // 257: the object's eleven roles
        InventoryPositionRole = FirstObjectRole + 11,
        SlotCountRole,
        FirstImbuementRole, // 270: five roles per imbuement
        RoleAfterLast = FirstImbuementRole + 15,
    };
    enum EImbuementRole : int {
        NameRole = 0,
        IconIdRole = 1,
        RemainingTimeStringRole = 2,
        RemainingTimeMsRole = 3,
        VisualizationRole = 4,
        imbuementRoleCount = 5,
    };
    static constexpr int imbuementCellCount = 3;
    static constexpr std::int64_t oneHourMs = 3600000;
    static constexpr std::int64_t threeHoursMs = 10800000;

    explicit TImbuedObjectsModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    QVariant getItemData(const imbuing::TImbuedObjectInformation& item, int role) const override;
    // New rows may be listed or not: the filter runs again.
    void setItems(const TItems& items) override;
    // Called when rows were replaced or a countdown took a time across a
    // filter boundary (0, one hour, three hours).
    void setFilterInputChanged(std::function<void()> changed) { m_FilterInputChanged = std::move(changed); }
    // Called after this model's own change notification with the same rows
    // and roles: the filter passes it on by a plain call, which costs far
    // less than a signal connection on the countdown of every second.
    using TRowsChanged = std::function<void(int firstRow, int lastRow, const QVector<int>& roles)>;
    void setRowsChanged(TRowsChanged changed) { m_RowsChanged = std::move(changed); }

    // Counts running imbuements down by the time since the last countdown
    // that ran, once at least a second has passed; notifies the changed rows
    // with their time roles only.
    void updateRemainingTimes(std::int64_t nowMs);

    // The n-th cell's entry (0-based): empty unless the row has it and it is
    // active.
    static imbuing::TImbuementDurationInformation cell(const imbuing::TImbuedObjectInformation& item, int n);
    static int visualizationOf(std::int64_t remainingMs);
    static QString remainingTimeText(std::int64_t remainingMs);
    // 0 none left, 1 under an hour, 2 under three hours, 3 more.
    static int filterBucketOf(std::int64_t remainingMs)
    {
        if (remainingMs <= 0)
            return 0;
        if (remainingMs < oneHourMs)
            return 1;
        return remainingMs < threeHoursMs ? 2 : 3;
    }

private:
    std::function<void()> m_FilterInputChanged;
    TRowsChanged m_RowsChanged;
    std::int64_t m_LastCountdownMs = 0;
    QVector<int> m_TimeRoles;
};

class TImbuedObjectsSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TImbuedObjectsSortFilterProxyModel(QObject* pParent = nullptr);
    ~TImbuedObjectsSortFilterProxyModel() override;

    TImbuedObjectsModel& objectsModel() { return m_Model; }
    void setSidebarOptions(std::shared_ptr<config::TSidebarOptions> pOptions);

public slots:
    void onOptionsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // The list's changed values, passed on for the rows shown.
    void onSourceRowsChanged(int firstRow, int lastRow, const QVector<int>& roles);

private slots:
    // Which source row is shown where, after every change of the rows shown.
    void rebuildShownIndexes();

private:
    TImbuedObjectsModel m_Model;
    std::shared_ptr<config::TSidebarOptions> m_pOptions;
    // Per source row its index here, invalid while the row is filtered out.
    std::vector<QModelIndex> m_ShownIndexBySourceRow;
};

} // namespace orvan::gamewindow
