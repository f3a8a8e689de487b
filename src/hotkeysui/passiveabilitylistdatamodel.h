// The passive abilities as a list model, and the proxy that adds whether the
// character's vocation may use each one; the passive-ability assignment
// dialog lists them.
#pragma once

#include "hotkeysui/characterstateproxy.h"
#include "spells/spellinfostorage.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace orvan::gamewindow {

class TPassiveAbilityListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        IconIndexRole,
        IconUrlRole,
        UsableByCurrentVocationRole,
    };

    // The storage must outlive the model.
    explicit TPassiveAbilityListDataModel(const game::TPassiveAbilityInfoStorage* pStorage, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The ability of a row; 0 outside the table.
    game::EPassiveAbility passiveAbilityAt(int row) const;

private:
    const game::TPassiveAbilityInfoStorage* m_pStorage;
    std::vector<game::EPassiveAbility> m_Abilities;
};

class TPassiveAbilityListDataModelSortFilterProxy : public TCharacterStateSortFilterProxy
{
    Q_OBJECT

public:
    // Without a model it makes its own over the storage.
    explicit TPassiveAbilityListDataModelSortFilterProxy(const game::TPassiveAbilityInfoStorage* pStorage,
                                                         std::shared_ptr<TPassiveAbilityListDataModel> pModel = {},
                                                         QObject* pParent = nullptr);
    ~TPassiveAbilityListDataModelSortFilterProxy() override;

    QVariant data(const QModelIndex& index, int role) const override;
    // The proxy row whose ability is the one given; -1 without one.
    int rowOfPassiveAbility(game::EPassiveAbility ability) const;
    game::EPassiveAbility passiveAbilityAtRow(int row) const;

private:
    const game::TPassiveAbilityInfoStorage* m_pStorage;
    std::shared_ptr<TPassiveAbilityListDataModel> m_pModel;
};

} // namespace orvan::gamewindow
