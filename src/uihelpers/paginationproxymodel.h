// Shows one page of a source list model at a time.
#pragma once

#include <QSortFilterProxyModel>
#include <QVariantMap>

namespace shared {

// A view on this model sees at most entriesPerPage rows. The pagination properties share one
// notify signal, so a change of one refreshes bindings to the others as well. The filter ignores
// the parent index, so it suits flat lists.
class TPaginationProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceModelChanged)
    Q_PROPERTY(int entriesPerPage READ getEntriesPerPage WRITE setEntriesPerPage NOTIFY paginationDataChanged)
    Q_PROPERTY(int currentPage READ getCurrentPage WRITE setCurrentPage NOTIFY paginationDataChanged)
    Q_PROPERTY(int numberOfPages READ getNumberOfPages NOTIFY paginationDataChanged)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY paginationDataChanged)
    Q_PROPERTY(bool hasPreviousPage READ hasPreviousPage NOTIFY paginationDataChanged)

public:
    explicit TPaginationProxyModel(QObject* parent = nullptr);

    // Keeps the current page and the page size; null leaves the proxy without a source.
    void setSourceModel(QAbstractItemModel* sourceModel) override;

    [[nodiscard]] int getEntriesPerPage() const { return m_EntriesPerPage; }
    void setEntriesPerPage(int entriesPerPage);
    [[nodiscard]] int getCurrentPage() const { return m_CurrentPage; }
    void setCurrentPage(int currentPage);
    // At least 1, also for an empty source.
    [[nodiscard]] int getNumberOfPages() const;
    [[nodiscard]] bool hasNextPage() const;
    [[nodiscard]] bool hasPreviousPage() const;

    // Takes an index of this proxy, not of the source, and returns its data keyed by role name; an
    // invalid index gives an empty map.
    Q_INVOKABLE QVariantMap rowData(const QModelIndex& modelIndex) const;

signals:
    void paginationDataChanged();
    void sourceModelChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Gives 0 for an empty or absent source, by which onSourceRowsRemoved recognises that nothing
    // is left.
    int pageCount() const;
    void onSourceRowsRemoved();
    void onSourceRowsInserted();

    quint16 m_CurrentPage = 1;
    quint8 m_EntriesPerPage = 15;
    // Kept so that setSourceModel can cut these two connections alone and leave the base class's
    // own ones to it.
    QMetaObject::Connection m_RowsRemovedConnection;
    QMetaObject::Connection m_RowsInsertedConnection;
};

} // namespace shared
