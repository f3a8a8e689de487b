// The game's spells as a list model, and the sort-filter proxy that applies
// the player's spell-list filters and the character's state (which spells it
// knows, its vocation and level). The spell-list widget and the spell
// assignment dialog each hold a proxy.
#pragma once

#include "hotkeysui/characterstateproxy.h"
#include "spells/spellinfostorage.h"

#include <QAbstractListModel>

#include <array>
#include <memory>
#include <unordered_set>

namespace orvan::gamewindow {

class TSpellListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        FormulaRawRole,
        ParameterHintsRole,
        GroupsRole,
        GroupPrimaryRole,
        GroupSecondaryRole,
        IconUrlRole,
        IconIndexRole,
        GoldPriceRole,
        TypeRole,
        DamageTypeRole,
        MinimumCasterLevelRole,
        PremiumOnlyRole,
        AllowedVocationsRole,
        ManaCostRole,
        SoulPointsCostRole,
        CooldownsRole,
        CooldownRole,
        CooldownPrimaryGroupRole,
        CooldownSecondaryGroupRole,
        CastPossibleRole,
    };

    // The storage must outlive the model.
    explicit TSpellListDataModel(const game::TSpellInfoStorage* pStorage, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The spell of a row; 0 outside the table.
    game::ESpell spellAt(int row) const;

private slots:
    void onSpellDataModificationsApplied();

private:
    const game::TSpellInfoStorage* m_pStorage;
    // The table's ids in its order: rows are read by index every frame the
    // view scrolls.
    std::vector<game::ESpell> m_Spells;
};

class TSpellListDataModelSortFilterProxy : public TCharacterStateSortFilterProxy
{
    Q_OBJECT

public:
    // The filters in the order of the stored record.
    enum EFilter {
        ShowOnlyCurrentVocation,
        ShowOnlyCurrentLevel,
        ShowUnknownSpells,
        ShowDruidSpells,
        ShowKnightSpells,
        ShowPaladinSpells,
        ShowSorcererSpells,
        ShowAttackSpellGroup,
        ShowHealingSpellGroup,
        ShowSupportSpellGroup,
        ShowPremiumOnlySpells,
        ShowFreeSpells,
        FilterCount,
    };

    explicit TSpellListDataModelSortFilterProxy(const game::TSpellInfoStorage* pStorage, QObject* pParent = nullptr);
    ~TSpellListDataModelSortFilterProxy() override;

    QVariant data(const QModelIndex& index, int role) const override;

    bool filter(EFilter filter) const { return m_Filters[filter]; }
    // On a change: stores, re-filters and emits configChanged.
    void setFilter(EFilter filter, bool value);
    // Stores without re-filtering or signalling; true when it changed.
    bool storeFilter(EFilter filter, bool value);
    const TSpellListDataModel& sourceListModel() const { return *m_pModel; }
    // The proxy row whose spell is the one given; -1 without one.
    int rowOfSpell(game::ESpell spell) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Also the spells the character knows.
    bool takePlayerState(const game::TPlayerData* pPlayer) override;

private:
    const game::TSpellInfoStorage* m_pStorage;
    std::shared_ptr<TSpellListDataModel> m_pModel;
    std::unordered_set<quint16> m_KnownSpells;
    std::array<bool, FilterCount> m_Filters{false, false, false, true, true, true, true, true, true, true, true, true};
};

} // namespace orvan::gamewindow
