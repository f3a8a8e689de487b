/*
 * Filters the source down to the rows of the current page, going by the source row number alone.
 * The setters and the source's row signals lead to invalidateFilter, which makes the base class
 * consult filterAcceptsRow again, and then to paginationDataChanged, on which bound properties are
 * read anew.
 */
#include "uihelpers/paginationproxymodel.h"

namespace shared {

TPaginationProxyModel::TPaginationProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void TPaginationProxyModel::setSourceModel(QAbstractItemModel* sourceModel)
{
    // Cuts the former source off, or its changes would still refilter this model; on the first
    // call the connections are empty and this does nothing.
    disconnect(m_RowsRemovedConnection);
    disconnect(m_RowsInsertedConnection);
    QSortFilterProxyModel::setSourceModel(sourceModel);
    if (sourceModel != nullptr) {
        // Connected after the proxy's own handlers, so the base has mapped
        // the change before the pages are recomputed.
        m_RowsRemovedConnection =
            connect(sourceModel, &QAbstractItemModel::rowsRemoved, this, &TPaginationProxyModel::onSourceRowsRemoved);
        m_RowsInsertedConnection =
            connect(sourceModel, &QAbstractItemModel::rowsInserted, this, &TPaginationProxyModel::onSourceRowsInserted);
    }
    emit sourceModelChanged();
}

void TPaginationProxyModel::setEntriesPerPage(int entriesPerPage)
{
    if (entriesPerPage == m_EntriesPerPage)
        return;
    m_EntriesPerPage = static_cast<quint8>(std::max(1, entriesPerPage & 0xFF));
    m_CurrentPage = std::max<quint16>(1, m_CurrentPage);
    invalidateFilter();
    emit paginationDataChanged();
}

void TPaginationProxyModel::setCurrentPage(int currentPage)
{
    if (currentPage == m_CurrentPage)
        return;
    // The page is not held to the page count: one past the end is accepted and shows no rows.
    m_CurrentPage = static_cast<quint16>(std::max(1, currentPage & 0xFFFF));
    invalidateFilter();
    emit paginationDataChanged();
}

int TPaginationProxyModel::pageCount() const
{
    const int rows = sourceModel() != nullptr ? sourceModel()->rowCount() : 0;
    if (rows == 0 || m_EntriesPerPage == 0)
        return 0;
    // Rounds up: 31 rows at 15 per page give 30 / 15 + 1 = 3 pages, while 30 rows give 29 / 15 + 1
    // = 2.
    return (rows - 1) / m_EntriesPerPage + 1;
}

int TPaginationProxyModel::getNumberOfPages() const
{
    return std::max(1, pageCount());
}

bool TPaginationProxyModel::hasNextPage() const
{
    return m_CurrentPage < getNumberOfPages();
}

bool TPaginationProxyModel::hasPreviousPage() const
{
    return m_CurrentPage > 1;
}

QVariantMap TPaginationProxyModel::rowData(const QModelIndex& modelIndex) const
{
    QVariantMap result;
    if (!modelIndex.isValid())
        return result;
    const auto roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        result.insert(QString::fromUtf8(it.value()), data(modelIndex, it.key()));
    return result;
}

bool TPaginationProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (m_EntriesPerPage == 0)
        return m_CurrentPage == 0;
    // Rows count from 0 and pages from 1: at 15 per page, row 14 is on page 1 and row 15 on page
    // 2.
    return static_cast<quint16>(sourceRow / m_EntriesPerPage + 1) == m_CurrentPage;
}

void TPaginationProxyModel::onSourceRowsRemoved()
{
    invalidateFilter();
    emit paginationDataChanged();
    const int pages = pageCount();
    if (pages == 0) {
        if (m_CurrentPage != 1)
            setCurrentPage(1);
        return;
    }
    if (m_CurrentPage < pages)
        return;
    // Falls back to the last page left: on page 3 with 30 rows remaining at 15 per page, this goes
    // to page 2. If the current page is already the last, the setter returns at once.
    setCurrentPage(pages);
}

void TPaginationProxyModel::onSourceRowsInserted()
{
    invalidateFilter();
    emit paginationDataChanged();
}

} // namespace shared
