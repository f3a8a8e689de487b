// List model over a vector of plain item records. A concrete model names its
// roles (from 257 upwards) and maps an item and a role to a value; replacing
// the items inserts or removes only the rows at the end and reports the
// common rows as changed.
// Include this header only where a model is defined: it is a template.
#pragma once

#include "shared/listmodel/vectorabstractlistmodelbase.h"

#include <vector>

namespace shared {

template <typename T>
class TSimpleVectorAbstractListModel : public TVectorAbstractListModelBase<T>
{
public:
    using TBase = TVectorAbstractListModelBase<T>;
    using TBase::m_Items;
    using typename TBase::TItems;

    explicit TSimpleVectorAbstractListModel(QObject* parent = nullptr)
        : TBase(parent)
    {
    }

    void setItems(const TItems& items) override
    {
        const int oldCount = this->rowCount();
        const int newCount = static_cast<int>(items.size());
        int commonCount = newCount;
        if (newCount < oldCount) {
            this->beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
            m_Items = items;
            this->endRemoveRows();
        } else if (newCount > oldCount) {
            this->beginInsertRows(QModelIndex(), oldCount, newCount - 1);
            m_Items = items;
            this->endInsertRows();
            commonCount = oldCount;
        } else {
            m_Items = items;
        }
        if (commonCount > 0)
            emit this->dataChanged(this->index(0, 0), this->index(commonCount - 1, 0), {});
    }
};

} // namespace shared
