/*
 * Sorts and filters a source model by the text of one role; the filter is a plain substring, and
 * changing it re-evaluates the rows without sorting them again.
 */
#include "bosstiaryui/namefiltersortproxymodel.h"

namespace orvan::gamewindow {

TNameFilterSortProxyModel::TNameFilterSortProxyModel(int nameRole, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_NameRole(nameRole)
{
}

bool TNameFilterSortProxyModel::setNameFilterText(const QString& text)
{
    if (text == m_Filter)
        return false;
    m_Filter = text;
    invalidateFilter();
    return true;
}

bool TNameFilterSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Compares character codes, so "Zebra" comes before "ant".
    return left.data(m_NameRole).toString() < right.data(m_NameRole).toString();
}

bool TNameFilterSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // An empty filter accepts each row without reading its text.
    if (m_Filter.isEmpty())
        return true;
    const QAbstractItemModel* pSource = sourceModel();
    return pSource && pSource->index(sourceRow, 0, sourceParent)
                          .data(m_NameRole)
                          .toString()
                          .contains(m_Filter, Qt::CaseInsensitive);
}

} // namespace orvan::gamewindow
