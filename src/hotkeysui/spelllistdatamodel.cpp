/*
 * Lists the client's spells for QML and filters them by the player's state and by a set of
 * switches. The model takes its rows from the fixed spell table but reads each value from the
 * spell storage at request time, so the server's modifications show up without new rows. The proxy
 * keeps the known spells beside the vocation and level of its base class; from these it decides
 * which rows pass and whether a spell can be cast. Rows therefore have to be mapped to the source
 * before a spell is looked up.
 */
#include "hotkeysui/spelllistdatamodel.h"

#include "game/damagetypenames.h"
#include "game/playerdata.h"
#include "qmlservices/imageproviders.h"
#include "shared/text/gamedatanames.h"
#include "shared/text/textformatting.h"
#include "spells/spells.h"

#include <QStringList>

namespace orvan::gamewindow {

namespace {

// Group 0 means that the slot is unused; a spell with both slots at 0 gets the text for "none".
QString spellGroupsText(const game::TSpellInfo& info)
{
    QStringList groups;
    if (info.groupPrimary != 0)
        groups << shared::spellGroupName(info.groupPrimary);
    if (info.groupSecondary != 0)
        groups << shared::spellGroupName(info.groupSecondary);
    return groups.isEmpty() ? qtTrId("none") : groups.join(QStringLiteral(", "));
}

QString allowedVocationsText(const game::TVocationSet& vocations)
{
    // The text for "all" needs the four vocations 1 to 4; the size test only spares the lookups
    // for smaller sets.
    if (vocations.size() >= 4 && vocations.count(1) && vocations.count(2) && vocations.count(3) && vocations.count(4))
        return qtTrId("all");
    QStringList names;
    // Sets the order of the names: a spell for vocations 1 and 4 lists 4 first. The numbers are
    // those filterAcceptsRow() uses. A set with none of the four gives "none".
    for (const quint8 vocation : {4, 1, 2, 3})
        if (vocations.count(vocation) != 0)
            names << shared::vocationName(false, vocation);
    return names.isEmpty() ? qtTrId("none") : names.join(QStringLiteral(", "));
}

QString cooldownsText(const game::TSpellInfo& info)
{
    // The spell's own cooldown comes first, then one for each group in use: with a primary group
    // only, the text has two parts. Unlike cooldownsText(), the single group cooldown roles in
    // data() do not test the group.
    QStringList texts{shared::formatMillisecondsShortText(info.cooldown.count())};
    if (info.groupPrimary != 0)
        texts << shared::formatMillisecondsShortText(info.cooldownPrimaryGroup.count());
    if (info.groupSecondary != 0)
        texts << shared::formatMillisecondsShortText(info.cooldownSecondaryGroup.count());
    return texts.join(QStringLiteral(" / "));
}

bool anyGroupIs(const game::TSpellInfo& info, quint8 group)
{
    return info.groupPrimary == group || info.groupSecondary == group;
}

} // namespace

TSpellListDataModel::TSpellListDataModel(const game::TSpellInfoStorage* pStorage, QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pStorage(pStorage)
{
    // The table itself never changes; only the server's modifications do.
    for (const auto& [spell, info] : game::spellDefinitions()) {
        Q_UNUSED(info)
        m_Spells.push_back(spell);
    }
    if (m_pStorage)
        connect(m_pStorage, &game::TSpellInfoStorage::spellModificationsApplied, this,
                &TSpellListDataModel::onSpellDataModificationsApplied);
}

int TSpellListDataModel::rowCount(const QModelIndex& parent) const
{
    // Without a storage the model reports no rows although m_Spells is filled. spellAt() and
    // data() rely on this, as data() uses the storage pointer unchecked after its row test.
    return parent.isValid() || !m_pStorage ? 0 : static_cast<int>(m_Spells.size());
}

game::ESpell TSpellListDataModel::spellAt(int row) const
{
    // Gives 0 outside the table, including the row -1 of an invalid index.
    return row >= 0 && row < rowCount() ? m_Spells[static_cast<std::size_t>(row)] : 0;
}

QVariant TSpellListDataModel::data(const QModelIndex& index, int role) const
{
    // The range test expects the roles to be numbered without gaps from EnumIdRole to
    // CastPossibleRole; a role added outside these two would get no value.
    if (!index.isValid() || index.row() >= rowCount() || role < EnumIdRole || role > CastPossibleRole)
        return {};
    // Asked anew for each value, so that a modified cooldown or mana cost is never served from an
    // old copy.
    const auto found = m_pStorage->findSpellInfo(spellAt(index.row()));
    if (!found)
        return {};
    const game::TSpellInfo& info = *found;
    switch (static_cast<ERole>(role)) {
    case EnumIdRole:
        return static_cast<uint>(info.enumId);
    case NameRole:
        return info.name;
    case FormulaRawRole:
        return info.formulaRaw;
    case ParameterHintsRole:
        return info.parameterHints;
    case GroupsRole:
        return spellGroupsText(info);
    case GroupPrimaryRole:
        return info.groupPrimary == 0 ? QString() : shared::spellGroupName(info.groupPrimary);
    case GroupSecondaryRole:
        return info.groupSecondary == 0 ? QString() : shared::spellGroupName(info.groupSecondary);
    case IconUrlRole:
        return shared::spellIconImageUrl(info.iconIndex);
    case IconIndexRole:
        return static_cast<int>(info.iconIndex);
    case GoldPriceRole:
        return static_cast<uint>(info.goldPrice);
    case TypeRole:
        if (info.type == game::ESpellType::Instant)
            return qtTrId("spelllist_spell_type_instant");
        if (info.type == game::ESpellType::Rune)
            return qtTrId("spelllist_spell_type_rune");
        return QString();
    case DamageTypeRole:
        // The damage type is optional; without one the label for "none" is shown.
        return info.damagetype ? game::damageTypeName(static_cast<quint32>(*info.damagetype))
                               : qtTrId("spelllist_label_damage_type_none");
    case MinimumCasterLevelRole:
        return static_cast<uint>(info.minimumCasterLevel);
    case PremiumOnlyRole:
        return info.premiumOnly ? qtTrId("yes") : qtTrId("no");
    case AllowedVocationsRole:
        return allowedVocationsText(info.allowedVocations);
    case ManaCostRole:
        return static_cast<uint>(info.manaCost);
    case SoulPointsCostRole:
        return static_cast<uint>(info.soulPointsCost);
    case CooldownsRole:
        return cooldownsText(info);
    case CooldownRole:
        return shared::formatMillisecondsShortText(info.cooldown.count());
    case CooldownPrimaryGroupRole:
        return shared::formatMillisecondsShortText(info.cooldownPrimaryGroup.count());
    case CooldownSecondaryGroupRole:
        return shared::formatMillisecondsShortText(info.cooldownSecondaryGroup.count());
    case CastPossibleRole:
        // A fixed value, since the model knows no player.
        // TSpellListDataModelSortFilterProxy::data() answers this role itself.
        return true;
    }
    return {};
}

QHash<int, QByteArray> TSpellListDataModel::roleNames() const
{
    return {{EnumIdRole, "enumId"},
            {NameRole, "name"},
            {FormulaRawRole, "formulaRaw"},
            {ParameterHintsRole, "parameterHints"},
            {GroupsRole, "groups"},
            {GroupPrimaryRole, "groupPrimary"},
            {GroupSecondaryRole, "groupSecondary"},
            {IconUrlRole, "iconUrl"},
            {IconIndexRole, "iconIndex"},
            {GoldPriceRole, "goldPrice"},
            {TypeRole, "type"},
            {DamageTypeRole, "damagetype"},
            {MinimumCasterLevelRole, "minimumCasterLevel"},
            {PremiumOnlyRole, "premiumOnly"},
            {AllowedVocationsRole, "allowedVocations"},
            {ManaCostRole, "manaCost"},
            {SoulPointsCostRole, "soulPointsCost"},
            {CooldownsRole, "cooldowns"},
            {CooldownRole, "cooldown"},
            {CooldownPrimaryGroupRole, "cooldownPrimaryGroup"},
            {CooldownSecondaryGroupRole, "cooldownSecondaryGroup"},
            {CastPossibleRole, "castPossible"}};
}

void TSpellListDataModel::onSpellDataModificationsApplied()
{
    // With no rows the last index would be row -1, which is no valid range to announce.
    if (rowCount() == 0)
        return;
    emit dataChanged(index(0), index(rowCount() - 1), {CooldownRole, ManaCostRole});
}

TSpellListDataModelSortFilterProxy::TSpellListDataModelSortFilterProxy(const game::TSpellInfoStorage* pStorage,
                                                                       QObject* pParent)
    : TCharacterStateSortFilterProxy(pParent)
    , m_pStorage(pStorage)
    , m_pModel(std::make_shared<TSpellListDataModel>(pStorage))
{
    // Setting the source and sorting can already call filterAcceptsRow(), which needs m_pModel and
    // m_pStorage; both are set in the initializer list before this.
    setSourceModel(m_pModel.get());
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TSpellListDataModelSortFilterProxy::~TSpellListDataModelSortFilterProxy()
{
    // The members, and with them the model, go before the base class does, so the proxy is
    // detached first.
    setSourceModel(nullptr);
}

QVariant TSpellListDataModelSortFilterProxy::data(const QModelIndex& index, int role) const
{
    if (role != TSpellListDataModel::CastPossibleRole)
        return QSortFilterProxyModel::data(index, role);
    const game::ESpell spell = m_pModel->spellAt(mapToSource(index).row());
    const auto info = m_pStorage ? m_pStorage->findSpellInfo(spell) : std::nullopt;
    // Castable means known, allowed for the vocation and of sufficient level. The level bound is
    // inclusive: with a minimum of 20, level 19 fails and level 20 passes.
    return info && m_KnownSpells.count(spell) != 0 && info->allowedVocations.count(m_Vocation) != 0 &&
           m_Level >= info->minimumCasterLevel;
}

bool TSpellListDataModelSortFilterProxy::storeFilter(EFilter filter, bool value)
{
    // The range test has to come before the array access. An unchanged value also gives false,
    // which spares the caller a new filter run.
    if (filter < 0 || filter >= FilterCount || m_Filters[filter] == value)
        return false;
    // Only stores; filtering again is left to the caller, as setFilter() does it.
    m_Filters[filter] = value;
    return true;
}

void TSpellListDataModelSortFilterProxy::setFilter(EFilter filter, bool value)
{
    if (!storeFilter(filter, value))
        return;
    // Filters and sorts again with the switch already stored; configChanged follows when the rows
    // are up to date.
    invalidate();
    emit configChanged();
}

int TSpellListDataModelSortFilterProxy::rowOfSpell(game::ESpell spell) const
{
    if (spell == 0)
        return -1;
    // Searches the rows that pass the filter, so a spell that is filtered out gives -1 just as an
    // unknown one does.
    for (int row = 0; row < rowCount(); ++row)
        if (m_pModel->spellAt(mapToSource(index(row, 0)).row()) == spell)
            return row;
    return -1;
}

bool TSpellListDataModelSortFilterProxy::takePlayerState(const game::TPlayerData* pPlayer)
{
    // Runs first and in each case, so that vocation and level are taken over even when the known
    // spells stay the same.
    bool changed = TCharacterStateSortFilterProxy::takePlayerState(pPlayer);
    if (!pPlayer) {
        m_KnownSpells.clear();
        return changed;
    }
    const std::unordered_set<quint16>& known = pPlayer->getKnownSpells();
    // Compares contents, not order, and copies only on a difference; an equal set does not report
    // a change.
    if (known != m_KnownSpells) {
        m_KnownSpells = known;
        changed = true;
    }
    return changed;
}

bool TSpellListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    Q_UNUSED(sourceParent)
    const game::ESpell spell = m_pModel->spellAt(sourceRow);
    const auto found = m_pStorage ? m_pStorage->findSpellInfo(spell) : std::nullopt;
    // A spell the storage does not know is never listed.
    if (!found)
        return false;
    const game::TSpellInfo& info = *found;
    const auto allows = [&info](quint8 vocation) { return info.allowedVocations.count(vocation) != 0; };
    // The first three switches work on the player's state and reject at once. This one is separate
    // from the four vocation switches below: a row has to satisfy both.
    if (m_Filters[ShowOnlyCurrentVocation] && !allows(m_Vocation))
        return false;
    if (m_Filters[ShowOnlyCurrentLevel] && m_Level < info.minimumCasterLevel)
        return false;
    // Works the other way round: switched off, it hides the spells the player has not learned.
    if (!m_Filters[ShowUnknownSpells] && m_KnownSpells.count(spell) == 0)
        return false;
    // One matching vocation is enough, but with all four switches off nothing passes.
    const bool vocationMatches =
        (m_Filters[ShowDruidSpells] && allows(4)) || (m_Filters[ShowKnightSpells] && allows(1)) ||
        (m_Filters[ShowPaladinSpells] && allows(2)) || (m_Filters[ShowSorcererSpells] && allows(3));
    // Either group slot may match: a spell of groups 1 and 3 shows with the attack or the support
    // switch on. One that has none of the groups 1 to 3 is never listed.
    const bool groupMatches = (m_Filters[ShowAttackSpellGroup] && anyGroupIs(info, 1)) ||
                              (m_Filters[ShowHealingSpellGroup] && anyGroupIs(info, 2)) ||
                              (m_Filters[ShowSupportSpellGroup] && anyGroupIs(info, 3));
    // Each spell depends on just one of the two switches, so both must be on to see free and
    // premium spells together.
    const bool premiumMatches = info.premiumOnly ? m_Filters[ShowPremiumOnlySpells] : m_Filters[ShowFreeSpells];
    // Alternatives within a kind, all kinds together: a premium spell of group 2 for vocation 4
    // needs the druid, healing and premium switches.
    return vocationMatches && groupMatches && premiumMatches;
}

} // namespace orvan::gamewindow
