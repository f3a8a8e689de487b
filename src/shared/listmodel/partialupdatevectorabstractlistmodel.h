// List model over a vector of item records that keeps its rows ordered by
// item identifier and turns a new item vector into single-row insertions,
// removals and changes, so views keep their scroll position and running
// animations. Include this header only where a model is defined.
#pragma once

#include "shared/listmodel/vectorabstractlistmodelbase.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace shared {

// Default identifier comparisons: the item's `getIdentifier()`.
template <typename T>
struct TPartialUpdateVectorAbstractListModelIdentifierLess
{
    bool operator()(const T& left, const T& right) const { return left.getIdentifier() < right.getIdentifier(); }
};

template <typename T>
struct TPartialUpdateVectorAbstractListModelIdentifierEqual
{
    bool operator()(const T& left, const T& right) const { return left.getIdentifier() == right.getIdentifier(); }
};

template <typename T, typename Less = TPartialUpdateVectorAbstractListModelIdentifierLess<T>,
          typename Equal = TPartialUpdateVectorAbstractListModelIdentifierEqual<T>>
class TPartialUpdateVectorAbstractListModel : public TVectorAbstractListModelBase<T>
{
public:
    using TBase = TVectorAbstractListModelBase<T>;
    using TBase::m_Items;
    using typename TBase::TItems;

    explicit TPartialUpdateVectorAbstractListModel(QObject* parent = nullptr)
        : TBase(parent)
    {
    }

    void setItems(const TItems& items) override
    {
        const int newCount = static_cast<int>(items.size());
        if (m_Items.empty()) {
            // The first fill keeps the given order.
            if (newCount == 0)
                return;
            this->beginInsertRows(QModelIndex(), 0, newCount - 1);
            m_Items = items;
            this->endInsertRows();
            return;
        }
        if (newCount == 0) {
            this->beginRemoveRows(QModelIndex(), 0, this->rowCount() - 1);
            m_Items.clear();
            this->endRemoveRows();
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
                        const QModelIndex changed = this->index(static_cast<int>(row), 0);
                        emit this->dataChanged(changed, changed, {});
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

    [[nodiscard]] virtual bool differsFrom(const TItems& items) const { return !(items == m_Items); }

private:
    void insertItemAt(std::size_t row, const T& item)
    {
        this->beginInsertRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
        m_Items.insert(m_Items.begin() + static_cast<std::ptrdiff_t>(row), item);
        this->endInsertRows();
    }

    void removeItems(std::size_t first, std::size_t last)
    {
        this->beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
        m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(first),
                      m_Items.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        this->endRemoveRows();
    }

    Less m_Less;
    Equal m_Equal;
};

} // namespace shared
