// What both vector list-model templates share: the items, row count and data
// lookup through the concrete model's item-to-value mapping. Include only
// through the two templates' headers.
#pragma once

#include <QAbstractListModel>
#include <QVariant>

#include <vector>

namespace shared {

template <typename T>
class TVectorAbstractListModelBase : public QAbstractListModel
{
public:
    using TItem = T;
    using TItems = std::vector<T>;

    explicit TVectorAbstractListModelBase(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    {
    }

    virtual void setItems(const TItems& items) = 0;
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
