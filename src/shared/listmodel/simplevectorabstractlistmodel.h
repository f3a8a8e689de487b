// List model over a vector of plain item records. A concrete model names its
// roles (from 257 upwards) and maps an item and a role to a value; replacing
// the items inserts or removes only the rows at the end and reports the
// common rows as changed.
// Include this header only where a model is defined: it is a template.
#pragma once

#include <QAbstractListModel>
#include <QVariant>

#include <vector>

namespace shared {

template<typename T>
class TSimpleVectorAbstractListModel : public QAbstractListModel
{
public:
    using TItem = T;
    using TItems = std::vector<T>;

    explicit TSimpleVectorAbstractListModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    {
    }

    virtual void setItems(const TItems& items)
    {
        const int oldCount = rowCount();
        const int newCount = static_cast<int>(items.size());
        int commonCount = newCount;
        if (newCount < oldCount) {
            beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
            m_Items = items;
            endRemoveRows();
        } else if (newCount > oldCount) {
            beginInsertRows(QModelIndex(), oldCount, newCount - 1);
            m_Items = items;
            endInsertRows();
            commonCount = oldCount;
        } else {
            m_Items = items;
        }
        if (commonCount > 0)
            emit dataChanged(index(0, 0), index(commonCount - 1, 0), {});
    }

    virtual void clear() { setItems({}); }
    [[nodiscard]] virtual const TItems& getItems() const { return m_Items; }
    [[nodiscard]] virtual QVariant getItemData(const T& item, int role) const = 0;
    [[nodiscard]] virtual QVariant getDefaultData(int role) const { return QVariant(); }

    // Rows have no children: answering the item count for a row too would
    // make tree views and proxies descend forever.
    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_Items.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.isValid() && index.row() < static_cast<int>(m_Items.size()))
            return getItemData(m_Items[static_cast<std::size_t>(index.row())], role);
        return getDefaultData(role);
    }

protected:
    TItems m_Items;
};

} // namespace shared
