/*
 * Keeps a flat list of creature entries in step with a freshly delivered set, and puts a filtering
 * and sorting layer on top of it. setEntries merges the new entries into the stored rows by
 * ascending creature id, asks changedRoles what differs in a row that stays, and signals just
 * those roles. The views then fetch values through data, under the names given by roleNames. The
 * proxy reads the same roles back from its source model: it looks the creature up in the creature
 * storage to decide whether a row is shown, and orders rows by the sort keys in its options. The
 * stored rows must stay in id order, because the merge walks both sequences once from front to
 * back.
 */
#include "sidebarwidgets/battlelistdatamodel.h"

#include "animation/outfitconfiguration.h"
#include "appearances/appearancetype.h"
#include "chat/chatcolors.h"
#include "creatures/creaturestorage.h"
#include "game/battlelistgameactionhandler.h"
#include "game/gamesession.h"
#include "instances/outfitappearanceinstance.h"

#include <QColor>

#include <algorithm>
#include <numeric>

namespace orvan::gamewindow {

namespace {

using creatures::TBattleListDrawCommand;

// What a row shows of its outfit.
struct TBattleListOutfitView
{
    // These defaults are what a row without an outfit reports: id 0, not an object, four black
    // colours and no add-ons.
    quint32 m_Id = 0;
    bool m_IsObject = false;
    QColor m_Head = QColor(Qt::black);
    QColor m_Torso = QColor(Qt::black);
    QColor m_Legs = QColor(Qt::black);
    QColor m_Detail = QColor(Qt::black);
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
};

// Flattens the outfit object of an entry into plain values, so that data can answer single roles
// and changedRoles can compare two looks field by field.
TBattleListOutfitView battleListOutfitView(const TBattleListDrawCommand& entry)
{
    TBattleListOutfitView view;
    const auto& pOutfit = entry.m_pOutfit;
    if (!pOutfit)
        return view;
    // The id comes from the appearance type and is filled in for whatever kind of outfit is
    // present. The two casts below then look at the concrete class for the rest.
    view.m_Id = static_cast<quint32>(pOutfit->appearanceType().id());
    view.m_IsObject = dynamic_cast<const appearances::TObjectOutfitAppearanceInstance*>(pOutfit.get()) != nullptr;
    // Colours and add-ons exist just for customizable outfits. For another kind the cast gives
    // null, and the row keeps its real id together with black colours and no add-ons.
    if (const auto* pCustom = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pOutfit.get())) {
        const auto configuration = pCustom->outfitConfiguration();
        view.m_Head = chat::outfitColorFromIndex(configuration.m_Head);
        view.m_Torso = chat::outfitColorFromIndex(configuration.m_Torso);
        view.m_Legs = chat::outfitColorFromIndex(configuration.m_Legs);
        view.m_Detail = chat::outfitColorFromIndex(configuration.m_Detail);
        view.m_FirstAddOn = configuration.m_FirstAddon;
        view.m_SecondAddOn = configuration.m_SecondAddon;
    }
    return view;
}

} // namespace

TBattleListDataModel::TBattleListDataModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TBattleListDataModel::~TBattleListDataModel() = default;

int TBattleListDataModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children below its rows, so a valid parent must report 0. Otherwise a view or
    // proxy that walks the model as a tree would find the whole list again under each row.
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TBattleListDataModel::data(const QModelIndex& index, int role) const
{
    // The signed row is checked for being negative before it is cast to size_t, and an index past
    // the end yields an empty QVariant instead of reading outside the vector.
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= m_Rows.size())
        return {};
    const TBattleListDrawCommand& entry = m_Rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case CreatureIDRole:
        return static_cast<uint>(entry.m_CreatureID);
    case CreatureNameRole:
        return entry.m_Name;
    case HealthProgressbarPercentRole:
        return entry.m_HealthFraction;
    case HealthProgressbarColorRole:
        return entry.m_HealthColor;
    case ManaProgressbarPercentRole:
        return entry.m_ManaFraction;
    case ShowManaRole:
        return entry.m_ShowMana;
    case FrameColorsOuterToInnerRole:
        return entry.m_FrameColorNames;
    case StatusIconsRole:
        return entry.m_StatusIcons;
    // The outfit roles are not stored in the row. Each request builds the view from the outfit
    // object again and takes one field of it.
    case CreatureOutfitIdRole:
        return static_cast<uint>(battleListOutfitView(entry).m_Id);
    case CreatureOutfitIsObjectRole:
        return battleListOutfitView(entry).m_IsObject;
    case CreatureHeadColorRole:
        return battleListOutfitView(entry).m_Head;
    case CreatureTorsoColorRole:
        return battleListOutfitView(entry).m_Torso;
    case CreatureLegsColorRole:
        return battleListOutfitView(entry).m_Legs;
    case CreatureDetailColorRole:
        return battleListOutfitView(entry).m_Detail;
    case CreatureFirstAddOnRole:
        return battleListOutfitView(entry).m_FirstAddOn;
    case CreatureSecondAddOnRole:
        return battleListOutfitView(entry).m_SecondAddOn;
    case TutorialMarkerIDRole:
        return static_cast<int>(entry.m_TutorialMarker);
    case CreatureBecomesVisibleOrderRole:
        return static_cast<uint>(entry.m_BecomesVisibleOrder);
    case DistanceToPlayerRole:
        return static_cast<uint>(entry.m_Distance);
    case IsTemporarySelectedRole:
        return entry.m_TemporarilySelected;
    case IsInViewportRole:
        return entry.m_InViewport;
    case IsInSharedXPDistanceRole:
        return entry.m_InSharedXPDistance;
    case IsFiendishMonsterRole:
        return entry.m_Fiendish;
    default:
        // The vocation only tells the views that a row changed.
        return {};
    }
}

QHash<int, QByteArray> TBattleListDataModel::roleNames() const
{
    // Starts from the base class names so that the standard Qt roles stay reachable. QML delegates
    // bind to the strings added below, so renaming one breaks the delegates that use it. A new
    // role needs its place here, in data and in changedRoles.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(CreatureIDRole, "creatureID");
    names.insert(CreatureNameRole, "creatureName");
    names.insert(HealthProgressbarPercentRole, "healthProgressbarPercent");
    names.insert(HealthProgressbarColorRole, "healthProgressbarColor");
    names.insert(ManaProgressbarPercentRole, "manaProgressbarPercent");
    names.insert(ShowManaRole, "showMana");
    names.insert(FrameColorsOuterToInnerRole, "frameColorsOuterToInner");
    names.insert(StatusIconsRole, "statusIcons");
    names.insert(CreatureOutfitIdRole, "creatureOutfitId");
    names.insert(CreatureOutfitIsObjectRole, "creatureOutfitIsObject");
    names.insert(CreatureHeadColorRole, "creatureHeadColor");
    names.insert(CreatureTorsoColorRole, "creatureTorsoColor");
    names.insert(CreatureLegsColorRole, "creatureLegsColor");
    names.insert(CreatureDetailColorRole, "creatureDetailColor");
    names.insert(CreatureFirstAddOnRole, "creatureFirstAddOn");
    names.insert(CreatureSecondAddOnRole, "creatureSecondAddOn");
    names.insert(TutorialMarkerIDRole, "tutorialMarkerID");
    names.insert(CreatureBecomesVisibleOrderRole, "creatureBecomesVisibleOrder");
    names.insert(DistanceToPlayerRole, "distanceToPlayer");
    names.insert(IsTemporarySelectedRole, "isTemporarySelected");
    names.insert(IsInViewportRole, "isInViewport");
    names.insert(IsInSharedXPDistanceRole, "isInSharedXPDistance");
    names.insert(IsFiendishMonsterRole, "isFiendishMonster");
    names.insert(PlayerVocationRole, "playerVocation");
    return names;
}

// Compares two entries field by field and collects the roles to announce. An empty result tells
// setEntries that the stored row can stay as it is, so a newly added field has to be compared here
// to reach the views.
QVector<int> TBattleListDataModel::changedRoles(const TBattleListDrawCommand& before,
                                                const TBattleListDrawCommand& after)
{
    QVector<int> roles;
    if (before.m_CreatureID != after.m_CreatureID)
        roles.append(CreatureIDRole);
    if (before.m_Name != after.m_Name)
        roles.append(CreatureNameRole);
    if (before.m_TemporarilySelected != after.m_TemporarilySelected)
        roles.append(IsTemporarySelectedRole);
    if (before.m_HealthFraction != after.m_HealthFraction)
        roles.append({HealthProgressbarPercentRole, HealthProgressbarColorRole});
    if (before.m_ManaFraction != after.m_ManaFraction)
        roles.append(ManaProgressbarPercentRole);
    if (before.m_ShowMana != after.m_ShowMana)
        roles.append(ShowManaRole);
    // The comparison uses m_FrameColors while data hands out m_FrameColorNames, so the two have to
    // be filled together. The status below works the same way, with m_Status compared and
    // m_StatusIcons shown.
    if (before.m_FrameColors != after.m_FrameColors)
        roles.append(FrameColorsOuterToInnerRole);
    if (before.m_Status != after.m_Status)
        roles.append(StatusIconsRole);
    // Comparing the pointers first spares the casts for rows whose outfit object is the same. It
    // also means that a new look is noticed when it arrives as another object.
    if (before.m_pOutfit != after.m_pOutfit) {
        const TBattleListOutfitView a = battleListOutfitView(before);
        const TBattleListOutfitView b = battleListOutfitView(after);
        // Two different objects may still look alike, so each visible value is compared on its
        // own. If just the head colour changed from one object to the next, CreatureHeadColorRole
        // is the one outfit role reported.
        if (a.m_Id != b.m_Id)
            roles.append(CreatureOutfitIdRole);
        if (a.m_IsObject != b.m_IsObject)
            roles.append(CreatureOutfitIsObjectRole);
        if (a.m_Head != b.m_Head)
            roles.append(CreatureHeadColorRole);
        if (a.m_Torso != b.m_Torso)
            roles.append(CreatureTorsoColorRole);
        if (a.m_Legs != b.m_Legs)
            roles.append(CreatureLegsColorRole);
        if (a.m_Detail != b.m_Detail)
            roles.append(CreatureDetailColorRole);
        if (a.m_FirstAddOn != b.m_FirstAddOn)
            roles.append(CreatureFirstAddOnRole);
        if (a.m_SecondAddOn != b.m_SecondAddOn)
            roles.append(CreatureSecondAddOnRole);
    }
    if (before.m_TutorialMarker != after.m_TutorialMarker)
        roles.append(TutorialMarkerIDRole);
    if (before.m_BecomesVisibleOrder != after.m_BecomesVisibleOrder)
        roles.append(CreatureBecomesVisibleOrderRole);
    if (before.m_Distance != after.m_Distance)
        roles.append(DistanceToPlayerRole);
    if (before.m_InViewport != after.m_InViewport)
        roles.append(IsInViewportRole);
    if (before.m_InSharedXPDistance != after.m_InSharedXPDistance)
        roles.append(IsInSharedXPDistanceRole);
    if (before.m_Fiendish != after.m_Fiendish)
        roles.append(IsFiendishMonsterRole);
    // The role has no value in data, but it keeps the list from being empty, which makes
    // setEntries store the new entry and emit dataChanged.
    if (before.m_Vocation != after.m_Vocation)
        roles.append(PlayerVocationRole);
    return roles;
}

// Merges the entries into the rows in one pass. With rows 2, 5, 9 and entries 2, 7, 9, row 2 is
// compared in place, 5 is removed because 5 < 7, 7 is inserted before 9, and 9 is compared in
// place. An empty set of entries skips the loop and removes all rows at the end.
void TBattleListDataModel::setEntries(const creatures::TBattleListDrawCommands& entries)
{
    // The provider delivers identifier order already; indices keep the
    // vector as it is and cost nothing more in that case.
    m_Order.resize(entries.size());
    // m_Order starts as 0, 1, 2 and so on, which visits the entries as delivered. It is a member
    // so that its memory can be reused by the next update.
    std::iota(m_Order.begin(), m_Order.end(), std::size_t{0});
    // The merge below needs ascending ids. The entries are const, so their indices are sorted
    // instead, and the stable sort keeps entries with equal ids in the order they came.
    if (!std::is_sorted(entries.begin(), entries.end(),
                        [](const TBattleListDrawCommand& a, const TBattleListDrawCommand& b) {
                            return a.m_CreatureID < b.m_CreatureID;
                        }))
        std::stable_sort(m_Order.begin(), m_Order.end(), [&entries](std::size_t a, std::size_t b) {
            return entries[a].m_CreatureID < entries[b].m_CreatureID;
        });

    // Rows before this position already match the entries handled so far; rows from it on are
    // still those of the previous update.
    std::size_t row = 0;
    for (const std::size_t index : m_Order) {
        const TBattleListDrawCommand& entry = entries[index];
        // One entry may meet several rows before it finds its place. Each turn either settles the
        // entry and breaks, or removes one row, so the loop ends at the latest when the rows run
        // out.
        for (;;) {
            if (row >= m_Rows.size()) {
                const int at = static_cast<int>(m_Rows.size());
                // The begin call must come before the vector changes and the end call after it,
                // because attached views and proxies adjust their own row mapping between the two.
                // The same holds for the other insertions and removals here.
                beginInsertRows({}, at, at);
                m_Rows.push_back(entry);
                endInsertRows();
                ++row;
                break;
            }
            // Fetched again on each turn, since inserting into or erasing from the vector
            // invalidates references to its elements.
            TBattleListDrawCommand& current = m_Rows[row];
            if (current.m_CreatureID == entry.m_CreatureID) {
                // The stored row is replaced just when a role differs. A new outfit object with
                // the same id, colours and add-ons, for example, leaves the row untouched and
                // sends no signal.
                const QVector<int> roles = changedRoles(current, entry);
                if (!roles.isEmpty()) {
                    current = entry;
                    // The explicit this-> is needed because the loop variable index hides the
                    // model's method of that name.
                    const QModelIndex changed = this->index(static_cast<int>(row));
                    emit dataChanged(changed, changed, roles);
                }
                ++row;
                break;
            }
            // The entries ascend, so no later one can carry this smaller id: the creature is gone
            // from the list. The row position stays and the same entry is tried against the row
            // that moves up into it.
            if (current.m_CreatureID < entry.m_CreatureID) {
                const int at = static_cast<int>(row);
                beginRemoveRows({}, at, at);
                m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(row));
                endRemoveRows();
                continue;
            }
            // The stored id is larger, so the entry is new and belongs in front of it. The row
            // pushed back is looked at again for the next entry. A repeated id also ends up here
            // or at the append above and gets a row of its own.
            const int at = static_cast<int>(row);
            beginInsertRows({}, at, at);
            m_Rows.insert(m_Rows.begin() + static_cast<std::ptrdiff_t>(row), entry);
            endInsertRows();
            ++row;
            break;
        }
    }
    // Rows left over have ids beyond the last entry and go in one block. The check keeps an empty
    // range from being announced, and size() - 1 from wrapping around on an empty vector.
    if (row < m_Rows.size()) {
        beginRemoveRows({}, static_cast<int>(row), static_cast<int>(m_Rows.size() - 1));
        m_Rows.erase(m_Rows.begin() + static_cast<std::ptrdiff_t>(row), m_Rows.end());
        endRemoveRows();
    }
}

TBattleListDataModelSortFilterProxy::TBattleListDataModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    // Until sort is called with a column, a QSortFilterProxyModel keeps the order of its source,
    // here ascending creature ids. Column 0 is the one column of the list; the real order comes
    // from lessThan.
    sort(0, Qt::AscendingOrder);
}

TBattleListDataModelSortFilterProxy::~TBattleListDataModelSortFilterProxy() = default;

void TBattleListDataModelSortFilterProxy::setOptions(const config::TBattleListWidgetOptions& options)
{
    m_Options = options;
    // The options hold both the filters and the sort order, so filtering and sorting are both
    // redone.
    invalidate();
}

void TBattleListDataModelSortFilterProxy::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    // Without a session the storage becomes null, and filterAcceptsRow then lets the rows through
    // unfiltered.
    setCreatureStorage(pSession ? pSession->getCreatureStorage() : nullptr);
}

void TBattleListDataModelSortFilterProxy::setCreatureStorage(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage)
{
    m_pCreatureStorage = std::move(pCreatureStorage);
    // The storage is used by the filter and not by lessThan, so redoing the filter is enough.
    invalidateFilter();
}

// Decides in stages: rows that cannot be looked up are shown, then the kind of view decides, and
// last the chosen filters may hide the creature.
bool TBattleListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* pSource = sourceModel();
    if (!pSource)
        return false;
    const QModelIndex index = pSource->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    if (!m_pCreatureStorage)
        return true;
    const quint32 id = index.data(TBattleListDataModel::CreatureIDRole).toUInt();
    const bool inViewport = index.data(TBattleListDataModel::IsInViewportRole).toBool();
    // The row carries no more than values for display, so the filters need the creature itself. If
    // the storage does not know the id, the row stays visible.
    const auto pCreature = m_pCreatureStorage->creature(id);
    if (!pCreature)
        return true;
    // A party view asks for party membership and ignores the viewport, so members out of sight
    // stay listed. An ordinary view asks just for the viewport.
    if (m_Options.isPartyView ? !creatures::isBattleListPartyMember(*pCreature) : !inViewport)
        return false;
    // One matching filter is enough to hide the creature. With no filters chosen, the loop does
    // nothing and the row is accepted.
    for (const auto key : m_Options.filters) {
        if (creatures::battleListFilterHides(*pCreature, key))
            return false;
    }
    return true;
}

// Tries the sort keys in their configured order; the first one that tells the two rows apart
// decides, and a negative result puts the left row first.
bool TBattleListDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    using M = TBattleListDataModel;
    const uint leftOrder = left.data(M::CreatureBecomesVisibleOrderRole).toUInt();
    const uint rightOrder = right.data(M::CreatureBecomesVisibleOrderRole).toUInt();
    const uint leftDistance = left.data(M::DistanceToPlayerRole).toUInt();
    const uint rightDistance = right.data(M::DistanceToPlayerRole).toUInt();
    const float leftHealth = left.data(M::HealthProgressbarPercentRole).toFloat();
    const float rightHealth = right.data(M::HealthProgressbarPercentRole).toFloat();
    const QString leftName = left.data(M::CreatureNameRole).toString();
    const QString rightName = right.data(M::CreatureNameRole).toString();
    for (const auto key : m_Options.sortOrder) {
        const int result = creatures::compareBattleListEntries(key, leftOrder, rightOrder, leftDistance, rightDistance,
                                                               leftHealth, rightHealth, leftName, rightName);
        if (result != 0)
            return result < 0;
    }
    // Reached when the keys all call the rows equal, or when there are none. The id makes the
    // order definite, so two creatures with the same name, 12 and 40, stay in that order instead
    // of swapping places between updates.
    return left.data(M::CreatureIDRole).toUInt() < right.data(M::CreatureIDRole).toUInt();
}

} // namespace orvan::gamewindow
