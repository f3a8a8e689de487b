/*
 * Lists the passive abilities of the storage for QML and adds to each whether the character's
 * vocation may use it. The model keeps only ability ids and looks the details up at each request;
 * the proxy answers the vocation role itself from the player state its base class holds, and
 * passes the other roles on.
 */
#include "hotkeysui/passiveabilitylistdatamodel.h"

#include "qmlservices/imageproviders.h"

namespace orvan::gamewindow {

TPassiveAbilityListDataModel::TPassiveAbilityListDataModel(const game::TPassiveAbilityInfoStorage* pStorage,
                                                           QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pStorage(pStorage)
{
    // The ids are copied once, here; an ability added to the storage later gets no row.
    if (m_pStorage)
        for (auto it = m_pStorage->begin(); it != m_pStorage->end(); ++it)
            m_Abilities.push_back(it->first);
}

int TPassiveAbilityListDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Abilities.size());
}

game::EPassiveAbility TPassiveAbilityListDataModel::passiveAbilityAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_Abilities[static_cast<std::size_t>(row)] : 0;
}

QVariant TPassiveAbilityListDataModel::data(const QModelIndex& index, int role) const
{
    // Also guards the storage pointer used next: without a storage there are no ids, so rowCount()
    // is 0 and each index ends here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto info = m_pStorage->findPassiveAbilityInfo(passiveAbilityAt(index.row()));
    if (!info)
        return {};
    switch (role) {
    case EnumIdRole:
        return static_cast<uint>(info->enumId);
    case NameRole:
        return info->name;
    case IconIndexRole:
        return static_cast<int>(info->iconIndex);
    case IconUrlRole:
        return shared::passiveAbilityIconImageUrl(info->iconIndex);
    default:
        return {};
    }
}

QHash<int, QByteArray> TPassiveAbilityListDataModel::roleNames() const
{
    // The last role is named here though data() has no value for it: the proxy takes its role
    // names from this model and fills that one in.
    return {{EnumIdRole, "enumId"},
            {NameRole, "name"},
            {IconIndexRole, "iconIndex"},
            {IconUrlRole, "iconUrl"},
            {UsableByCurrentVocationRole, "usableByCurrentVocation"}};
}

TPassiveAbilityListDataModelSortFilterProxy::TPassiveAbilityListDataModelSortFilterProxy(
    const game::TPassiveAbilityInfoStorage* pStorage, std::shared_ptr<TPassiveAbilityListDataModel> pModel,
    QObject* pParent)
    : TCharacterStateSortFilterProxy(pParent)
    , m_pStorage(pStorage)
    , m_pModel(pModel ? std::move(pModel) : std::make_shared<TPassiveAbilityListDataModel>(pStorage))
{
    // The base class does not own the source model; m_pModel keeps it alive.
    setSourceModel(m_pModel.get());
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TPassiveAbilityListDataModelSortFilterProxy::~TPassiveAbilityListDataModelSortFilterProxy()
{
    // m_pModel is released before the base class is destroyed, so the proxy lets go of the model
    // while it still exists.
    setSourceModel(nullptr);
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::data(const QModelIndex& index, int role) const
{
    if (role != TPassiveAbilityListDataModel::UsableByCurrentVocationRole)
        return QSortFilterProxyModel::data(index, role);
    const auto info = m_pStorage
                          ? m_pStorage->findPassiveAbilityInfo(m_pModel->passiveAbilityAt(mapToSource(index).row()))
                          : std::nullopt;
    // Vocation 0 stands for no known vocation and may use nothing. With vocation 2, an ability
    // allowed for 1 and 2 is usable, one allowed for 1 only is not.
    return m_Vocation != 0 && info && info->allowedVocations.count(m_Vocation) != 0;
}

int TPassiveAbilityListDataModelSortFilterProxy::rowOfPassiveAbility(game::EPassiveAbility ability) const
{
    // 0 is the "no ability" value, so it is never searched for.
    if (ability == 0)
        return -1;
    for (int row = 0; row < rowCount(); ++row)
        if (passiveAbilityAtRow(row) == ability)
            return row;
    return -1;
}

game::EPassiveAbility TPassiveAbilityListDataModelSortFilterProxy::passiveAbilityAtRow(int row) const
{
    // For a row outside the proxy both indexes are invalid, the source row is -1 and the result is
    // 0.
    return m_pModel->passiveAbilityAt(mapToSource(index(row, 0)).row());
}

} // namespace orvan::gamewindow
