// A list sorted by one text role and narrowed to the rows whose text holds a
// filter, in any case: the boss lists of the boss slots, the podium's skins
// and the boss tracker.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace orvan::gamewindow {

class TNameFilterSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TNameFilterSortProxyModel(int nameRole, QObject* pParent = nullptr);

    QString nameFilterText() const { return m_Filter; }
    // True when the text changed and the rows were filtered anew.
    bool setNameFilterText(const QString& text);

protected:
    int nameRole() const { return m_NameRole; }
    // By the name role's text, case-sensitive.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_NameRole;
    QString m_Filter;
};

} // namespace orvan::gamewindow
