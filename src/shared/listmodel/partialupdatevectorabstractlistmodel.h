// List model over a vector of item records that keeps its rows ordered by
// item identifier and turns a new item vector into single-row insertions,
// removals and changes, so views keep their scroll position and running
// animations. Include this header only where a model is defined.
#pragma once

#include <QAbstractListModel>
#include <QVariant>

#include <algorithm>
#include <numeric>
#include <vector>

namespace shared {

// Default identifier comparisons: the item's `getIdentifier()`.
template<typename T>
struct TPartialUpdateVectorAbstractListModelIdentifierLess
{
    bool operator()(const T& left, const T& right) const { return left.getIdentifier() < right.getIdentifier(); }
};

template<typename T>
struct TPartialUpdateVectorAbstractListModelIdentifierEqual
{
    bool operator()(const T& left, const T& right) const { return left.getIdentifier() == right.getIdentifier(); }
};

template<typename T, typename Less = TPartialUpdateVectorAbstractListModelIdentifierLess<T>,
         typename Equal = TPartialUpdateVectorAbstractListModelIdentifierEqual<T>>
class TPartialUpdateVectorAbstractListModel : public QAbstractListModel
{
public:
    using TItem = T;
    using TItems = std::vector<T>;

    explicit TPartialUpdateVectorAbstractListModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    {
    }

    virtual void setItems(const TItems& items)
    {
        const int newCount = static_cast<int>(items.size());
        if (m_Items.empty()) {
            // The first fill keeps the given order.
            if (newCount == 0)
                return;
            beginInsertRows(QModelIndex(), 0, newCount - 1);
            m_Items = items;
            endInsertRows();
            return;
        }
        if (newCount == 0) {
            beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
            m_Items.clear();
            endRemoveRows();
            return;
        }
        if (!differsFrom(items))
            return;

        std::vector<std::size_t> order(items.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::sort(order.begin(), order.end(),
                  [this, &items](std::size_t a, std::size_t b) { return m_Less(items[a], items[b]); });

        std::size_t row = 0;
        for (std::size_t position : order) {
            const T& item = items[position];
            for (;;) {
                if (row >= m_Items.size()) {
                    insertItemAt(row, item);
                    ++row;
                    break;
                }
                if (m_Equal(m_Items[row], item)) {
                    if (!(m_Items[row] == item)) {
                        m_Items[row] = item;
                        const QModelIndex changed = index(static_cast<int>(row), 0);
                        emit dataChanged(changed, changed, {});
                    }
                    ++row;
                    break;
                }
                if (m_Less(m_Items[row], item)) {
                    // No counterpart in the new items: drop it, then try the
                    // same item against the row that moved up.
                    removeItems(row, row);
                    continue;
                }
                insertItemAt(row, item);
                ++row;
                break;
            }
        }
        if (row < m_Items.size())
            removeItems(row, m_Items.size() - 1);
    }

    virtual void clear() { setItems({}); }
    [[nodiscard]] virtual const TItems& getItems() const { return m_Items; }
    [[nodiscard]] virtual QVariant getItemData(const T& item, int role) const = 0;
    [[nodiscard]] virtual QVariant getDefaultData(int role) const { return QVariant(); }

    [[nodiscard]] virtual bool differsFrom(const TItems& items) const { return !(items == m_Items); }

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

private:
    void insertItemAt(std::size_t row, const T& item)
    {
        beginInsertRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
        m_Items.insert(m_Items.begin() + static_cast<std::ptrdiff_t>(row), item);
        endInsertRows();
    }

    void removeItems(std::size_t first, std::size_t last)
    {
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
        m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(first),
                      m_Items.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        endRemoveRows();
    }

    Less m_Less;
    Equal m_Equal;
};

} // namespace shared
