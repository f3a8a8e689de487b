/*
 * Fills the forge's pages from the session's exaltation storage and turns the player's choices
 * into requests. Fusion and transfer share a base that keeps two sorted object lists: the first
 * offers what can be chosen, the second what fits that choice. Changed groups, a new session or a
 * mode switch rebuild the lists; hiding such a page drops its selection. Conversion computes its
 * prices from the storage and calls the protocol handler, while history shows the storage's
 * entries and asks for further pages. Without a session the price and chance getters answer fixed
 * values.
 */
#include "exaltationui/exaltationforgepages.h"

#include "appearances/appearancetype.h"
#include "chat/htmlformattinghelper.h"
#include "container/analysersources.h"
#include "container/appearancelistmodels.h"
#include "container/objectcountstorage.h"
#include "container/objectlisthelpers.h"
#include "creatures/appearanceinstancefactory.h"
#include "exaltation/exaltationhandlers.h"
#include "game/gamesession.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "instances/objectappearanceinstances.h"
#include "qmlservices/texthelperqmlservice.h"

#include <QColor>
#include <QQmlEngine>

#include <algorithm>

namespace {

using orvan::appearances::EAppearanceKind;
using orvan::container::TObjectCountMap;
using orvan::exaltation::TExaltationObjectCount;
using orvan::input::EGameActionType;
using TInstances = TUpgradeableObjectModel::TInstances;
using TStorage = orvan::exaltation::TExaltationStorage;

// These must match the role names the source model publishes, because roleOf finds the roles by
// name at run time.
const QByteArray typeIdRoleName = QByteArrayLiteral("typeID");
const QByteArray upgradeTierRoleName = QByteArrayLiteral("upgradeTier");

// The highlighted history entries' action colour.
const QColor highlightedActionColour(QStringLiteral("#3FBBCA"));

// The upgrade classification of an object type, 0 for none (or an unknown
// type, which the factory answers with its fallback type).
std::uint8_t classificationOf(const orvan::appearances::TAppearanceInstanceFactory* pFactory, std::uint16_t typeId)
{
    // Without a factory no type counts as upgradeable, so gold prices become 0 and sorting ignores
    // the classification.
    if (!pFactory)
        return 0;
    const auto& classification = pFactory->getAppearanceType(EAppearanceKind::Object, typeId).upgradeClassification();
    return classification ? *classification : 0;
}

// Null without a session; the callers check for it or pass it on to classificationOf, which takes
// null.
std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory>
factoryOf(const std::shared_ptr<orvan::game::IGameSession>& pSession)
{
    return pSession ? pSession->getAppearanceInstanceFactory() : nullptr;
}

// Enters the entries into the count table and lists those of an upgradeable
// type; a later equal key replaces the earlier count.
void collect(const std::vector<TExaltationObjectCount>& entries,
             orvan::appearances::TAppearanceInstanceFactory* pFactory, TObjectCountMap& counts, TInstances& instances)
{
    // The counts are entered before the factory is looked at, so the table also holds types that
    // are not listed. Type and tier form the key together: 3 of type 100 at tier 1 and 1 of it at
    // tier 2 stay two separate counts.
    for (const auto& entry : entries)
        counts[{entry.typeId, entry.tier}] = entry.count;
    if (!pFactory)
        return;
    for (const auto& entry : entries)
        if (classificationOf(pFactory, entry.typeId) != 0)
            instances.push_back(pFactory->createUpgradeableObject(entry.typeId, entry.tier, {}));
}

// For actions that carry nothing but their type. The signal is raised on the page passed in, so
// its own listeners receive it.
void publishSimple(TExaltationForgePageBase& page, EGameActionType type)
{
    emit page.publishGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(type));
}

QVariant modelVariant(const QObject* pModel)
{
    // The getters are const, but QML needs a plain QObject pointer, so the const is taken off
    // here.
    QObject* pObject = const_cast<QObject*>(pModel);
    // The models are members of their pages, not separate heap objects. Without this mark the QML
    // engine could take ownership of a parentless object and delete it.
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::CppOwnership);
    return QVariant::fromValue(pObject);
}

// Searches the role table backwards, from name to number; -1 stands for a name the model does not
// publish.
int roleOf(const QAbstractItemModel& model, const QByteArray& name)
{
    return model.roleNames().key(name, -1);
}

} // namespace

// ---- TUpgradeableObjectModel ---------------------------------------------------------------

TUpgradeableObjectModel::TUpgradeableObjectModel(std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                                 QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pSource(std::make_unique<orvan::gamewindow::TAppearanceInstanceListModel>(std::move(pClientOptions), 0, true))
{
    setSourceModel(m_pSource.get());
    // With dynamic sorting, rows that a later setItems brings in are filtered and sorted without a
    // further call.
    setDynamicSortFilter(true);
    // Needed once: until a sort column is set, the proxy keeps the order of its source and never
    // asks lessThan.
    sort(0, Qt::AscendingOrder);
}

TUpgradeableObjectModel::~TUpgradeableObjectModel()
{
    // The source is a member and is destroyed before the proxy base class, so the proxy lets go of
    // it first.
    setSourceModel(nullptr);
}

void TUpgradeableObjectModel::setSources(std::shared_ptr<orvan::gamewindow::IItemPriceSource> pPrices,
                                         std::shared_ptr<orvan::container::TObjectCountStorage> pCounts,
                                         std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> pFactory)
{
    m_pSource->setSourceStorages(std::move(pPrices), std::move(pCounts));
    // Kept for classificationOf, which lessThan calls while sorting; the list model itself is only
    // given the prices and counts.
    m_pFactory = std::move(pFactory);
}

void TUpgradeableObjectModel::clearSources()
{
    m_pSource->releaseSourceStorages();
    m_pFactory.reset();
}

// Hides the given types from the list without touching the source's items, so a new set can bring
// hidden rows back.
void TUpgradeableObjectModel::setExcludedTypeIds(std::set<std::uint16_t> typeIds)
{
    m_ExcludedTypeIds = std::move(typeIds);
    // The proxy does not know of the set; without this call the rows would stay filtered by the
    // old one.
    invalidateFilter();
}

void TUpgradeableObjectModel::setItems(const TInstances& instances)
{
    m_pSource->setItems(instances);
}

std::uint8_t TUpgradeableObjectModel::classificationOf(std::uint16_t typeId) const
{
    // The leading colons choose the free function above; the plain name would find this member
    // instead.
    return ::classificationOf(m_pFactory.get(), typeId);
}

// Sorting is ascending, so the row for which this returns true comes first, and the two "greater
// than" comparisons put high values on top. Tier 2 comes before tier 1; at equal tiers
// classification 4 comes before 3; if both are equal, type 100 comes before type 200. The type id
// as last key gives different types of one tier and classification a fixed order.
bool TUpgradeableObjectModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int tierRole = roleOf(*m_pSource, upgradeTierRoleName);
    const int typeRole = roleOf(*m_pSource, typeIdRoleName);
    const auto leftTier = left.data(tierRole).toUInt();
    const auto rightTier = right.data(tierRole).toUInt();
    if (leftTier != rightTier)
        return leftTier > rightTier;
    const auto leftType = static_cast<std::uint16_t>(left.data(typeRole).toUInt());
    const auto rightType = static_cast<std::uint16_t>(right.data(typeRole).toUInt());
    const auto leftClass = classificationOf(leftType);
    const auto rightClass = classificationOf(rightType);
    if (leftClass != rightClass)
        return leftClass > rightClass;
    return leftType < rightType;
}

// Keeps a row unless its type is excluded, whatever its tier. The transfer page uses this to keep
// the source's own type out of the targets.
bool TUpgradeableObjectModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_pSource->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const auto typeId = static_cast<std::uint16_t>(index.data(roleOf(*m_pSource, typeIdRoleName)).toUInt());
    return m_ExcludedTypeIds.count(typeId) == 0;
}

// ---- fusion and transfer pages ----------------------------------------------------------

TExaltationForgeObjectPageBase::TExaltationForgeObjectPageBase(
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions, TGroupsSignal groupsChanged, QObject* pParent)
    : TExaltationForgePageBase(pParent)
    , m_FirstObjects(pClientOptions)
    , m_pFirstCounts(std::make_shared<orvan::container::TObjectCountStorage>())
    , m_SecondObjects(pClientOptions)
    , m_pSecondCounts(std::make_shared<orvan::container::TObjectCountStorage>())
    , m_GroupsChanged(groupsChanged)
{
}

TExaltationForgeObjectPageBase::~TExaltationForgeObjectPageBase() = default;

// Asked from the session at each use instead of being stored, so it cannot outlast a session
// change in this class.
std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> TExaltationForgeObjectPageBase::factory() const
{
    return factoryOf(m_pSession);
}

QVariant TExaltationForgeObjectPageBase::firstModel() const
{
    return modelVariant(&m_FirstObjects);
}

QVariant TExaltationForgeObjectPageBase::secondModel() const
{
    return modelVariant(&m_SecondObjects);
}

// The caller names both getters and the mode picks one, so fusion and transfer share the choice.
// Without a storage the answer is 255, the highest value a uchar holds, and not 0 as for gold.
uchar TExaltationForgeObjectPageBase::dustCostOf(TDustCost normal, TDustCost convergence) const
{
    if (!m_pStorage)
        return 255;
    return ((*m_pStorage).*(m_bConvergence ? convergence : normal))();
}

// A type without a classification costs 0, which also covers the state with no session and so no
// factory.
qulonglong TExaltationForgeObjectPageBase::goldCostOf(std::uint16_t typeId, std::uint8_t tier, TGoldCost normal,
                                                      TConvergenceGoldCost convergence) const
{
    if (!m_pStorage)
        return 0;
    const std::uint8_t classification = classificationOf(factory().get(), typeId);
    if (classification == 0)
        return 0;
    // The convergence price depends on the tier alone, the normal one on classification and tier,
    // just as the records TExaltationTierGoldCost and TExaltationGoldCost are keyed.
    return m_bConvergence ? ((*m_pStorage).*convergence)(tier) : ((*m_pStorage).*normal)(classification, tier);
}

// Joins the entries of all groups into one list and one count table. The pointers refer to vectors
// owned by the storage and are used only during the call.
void TExaltationForgeObjectPageBase::fillFirstList(const std::vector<const TEntries*>& entryLists)
{
    const auto pFactory = factory();
    TObjectCountMap counts;
    TInstances instances;
    for (const TEntries* pEntries : entryLists)
        collect(*pEntries, pFactory.get(), counts, instances);
    m_FirstObjects.setItems(instances);
    m_pFirstCounts->setObjectCounts(counts);
}

void TExaltationForgeObjectPageBase::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // Cut before anything is replaced, so the old storage cannot start a rebuild while the members
    // are being exchanged.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    m_pStorage.reset();
    m_FirstObjects.clearSources();
    m_SecondObjects.clearSources();
    // Comes after the storage is dropped: listeners that read prices on its signals get the
    // answers for no storage, not those of the old session.
    clearSelection();
    if (m_pSession) {
        m_pStorage = m_pSession->getExaltationStorage();
        const auto pFactory = m_pSession->getAppearanceInstanceFactory();
        // The signal was chosen by the derived page's constructor, so fusion follows only the
        // fusion groups and transfer only the transfer groups.
        if (m_pStorage)
            m_Connections.add(connect(m_pStorage.get(), m_GroupsChanged, this, [this] { rebuildLists(); }));
        // The objects are framed by their loot value, as in every list.
        const auto pPrices = orvan::gamewindow::makeItemPriceSource(m_pSession->getItemPriceStorage());
        // The lists share prices and factory, but each has its own count storage, as the same
        // object may have different counts in the two.
        m_FirstObjects.setSources(pPrices, m_pFirstCounts, pFactory);
        m_SecondObjects.setSources(pPrices, m_pSecondCounts, pFactory);
    }
    // Runs for a null session too, with no storage to read from.
    rebuildLists();
}

// Hiding the page emptied its lists through clearSelection, so they are built again at each
// showing.
void TExaltationForgeObjectPageBase::showDialogTab()
{
    rebuildLists();
}

void TExaltationForgeObjectPageBase::onDialogTabHidden()
{
    clearSelection();
}

// Puts the page back into normal mode for a new opening. The lists are not touched here;
// showDialogTab builds them when the page is shown.
void TExaltationForgeObjectPageBase::prepareOpenDialog()
{
    m_bConvergence = false;
}

// The rebuild comes before emitModeChanged, so listeners that read the page on its signals meet
// lists of the new mode. Setting the mode already in force does nothing and keeps the selection.
void TExaltationForgeObjectPageBase::setConvergence(bool enabled)
{
    if (enabled == m_bConvergence)
        return;
    m_bConvergence = enabled;
    rebuildLists();
    emitModeChanged();
}

// ---- fusion page -------------------------------------------------------------------------

TExaltationForgeFusionPageController::TExaltationForgeFusionPageController(
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions, QObject* pParent)
    : TExaltationForgeObjectPageBase(std::move(pClientOptions),
                                     &orvan::exaltation::TExaltationStorage::fusionGroupsChanged, pParent)
{
}

TExaltationForgeFusionPageController::~TExaltationForgeFusionPageController() = default;

uchar TExaltationForgeFusionPageController::sucessChance() const
{
    return m_pStorage ? m_pStorage->fusionSuccessChance() : 255;
}

// A missing storage gives a bonus of 0 here, where the chance and the tier losses answer 255.
uchar TExaltationForgeFusionPageController::sucessChanceBonus() const
{
    return m_pStorage ? m_pStorage->fusionSuccessChanceBonus() : 0;
}

uchar TExaltationForgeFusionPageController::baseTierLoss() const
{
    return m_pStorage ? m_pStorage->baseTierLoss() : 255;
}

uchar TExaltationForgeFusionPageController::improvedTierLoss() const
{
    return m_pStorage ? m_pStorage->improvedTierLoss() : 255;
}

QVariant TExaltationForgeFusionPageController::fusionObjectsModel() const
{
    return firstModel();
}

QVariant TExaltationForgeFusionPageController::resourceObjectsModel() const
{
    return secondModel();
}

uchar TExaltationForgeFusionPageController::dustCostForFusion() const
{
    return dustCostOf(&TStorage::fusionDustCost, &TStorage::convergenceFusionDustCost);
}

qulonglong TExaltationForgeFusionPageController::fusionGoldCost() const
{
    return goldCostOf(m_FusionObjectTypeId, m_FusionObjectTier, &TStorage::fusionGoldCost,
                      &TStorage::convergenceFusionGoldCost);
}

// The resource is looked up at the fusion object's tier, in the first list's table, the one this
// page fills. If both are of one type, the fusion object itself is included: with 3 of type 100 at
// tier 1, choosing it for both answers 3.
uint TExaltationForgeFusionPageController::resourceObjectCount() const
{
    return m_pFirstCounts->getObjectCount(m_ResourceObjectTypeId, m_FusionObjectTier);
}

void TExaltationForgeFusionPageController::setConvergenceFusionEnabled(bool enabled)
{
    setConvergence(enabled);
}

// The prices depend on the mode as well as on the object, so the object signals are raised too,
// even if the selection is the same.
void TExaltationForgeFusionPageController::emitModeChanged()
{
    emit convergenceFusionEnabledChanged();
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

// Type 0 stands for nothing chosen. The fields, lists and counts are emptied before the signals,
// so listeners see the finished state; the signals are raised even if nothing was chosen.
void TExaltationForgeFusionPageController::clearSelection()
{
    m_FusionObjectTypeId = 0;
    m_FusionObjectTier = 0;
    m_ResourceObjectTypeId = 0;
    m_FirstObjects.setItems({});
    m_SecondObjects.setItems({});
    m_pFirstCounts->clearObjectCounts();
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

// Points into the storage, so the result is for use at once and not for keeping. Null means no
// storage.
const orvan::exaltation::TExaltationFusionGroups* TExaltationForgeFusionPageController::currentGroups() const
{
    if (!m_pStorage)
        return nullptr;
    return m_bConvergence ? &m_pStorage->convergenceFusionGroups() : &m_pStorage->fusionGroups();
}

// The selection goes first, since the chosen object may be missing from the new groups. This also
// leaves empty lists when there is no storage and the method returns early.
void TExaltationForgeFusionPageController::onFusionGroupsChanged()
{
    clearSelection();
    const auto* pGroups = currentGroups();
    if (!pGroups)
        return;
    std::vector<const TEntries*> entryLists;
    for (const auto& group : *pGroups)
        entryLists.push_back(&group);
    fillFirstList(entryLists);
}

// Lists what can be used up for the chosen object: the upgradeable members of the groups that hold
// it with its type and tier. Take a group with one of type 100 and two of type 101, both at tier
// 1. Choosing 100 lists only 101; with two of type 100 it would list both.
void TExaltationForgeFusionPageController::setResourceModel()
{
    TInstances instances;
    const auto pFactory = factory();
    const auto* pGroups = currentGroups();
    if (pFactory && pGroups) {
        // One object is fused and another is used up, so the chosen type can be its own resource
        // only if at least two exist at this tier.
        const bool ownTypeTwice = m_pFirstCounts->getObjectCount(m_FusionObjectTypeId, m_FusionObjectTier) >= 2;
        for (const auto& group : *pGroups) {
            const bool holdsFusionObject = std::any_of(group.begin(), group.end(), [this](const auto& entry) {
                return entry.typeId == m_FusionObjectTypeId && entry.tier == m_FusionObjectTier;
            });
            // The search goes on after a match, so several groups holding the object all add their
            // members.
            if (!holdsFusionObject)
                continue;
            for (const auto& entry : group) {
                if (classificationOf(pFactory.get(), entry.typeId) == 0)
                    continue;
                // In convergence mode an entry must also have the chosen tier; a group may bring
                // entries of other tiers.
                if (m_bConvergence && entry.tier != m_FusionObjectTier)
                    continue;
                if (entry.typeId != m_FusionObjectTypeId || ownTypeTwice)
                    instances.push_back(pFactory->createUpgradeableObject(entry.typeId, entry.tier, {}));
            }
        }
    }
    // Also reached without factory or groups, and then empties the list of the previous object.
    m_SecondObjects.setItems(instances);
}

void TExaltationForgeFusionPageController::fusionObjectSelected(int TypeID, int UpgradeTier)
{
    const auto typeId = static_cast<std::uint16_t>(TypeID);
    const auto tier = static_cast<std::uint8_t>(UpgradeTier);
    // Choosing the same object again returns here, before the resource chosen for it could be
    // cleared.
    if (typeId == m_FusionObjectTypeId && tier == m_FusionObjectTier)
        return;
    m_FusionObjectTypeId = typeId;
    m_FusionObjectTier = tier;
    emit fusionObjectChanged();
    // Reads the two fields set above, and the row count below relies on the new list, so the order
    // matters.
    setResourceModel();
    // In normal mode a single candidate is chosen for the player at once. In convergence mode the
    // resource is left to the player even then.
    if (!m_bConvergence && m_SecondObjects.rowCount() == 1) {
        const auto only = static_cast<std::uint16_t>(
            m_SecondObjects.index(0, 0).data(roleOf(m_SecondObjects, typeIdRoleName)).toUInt());
        if (only != m_ResourceObjectTypeId) {
            m_ResourceObjectTypeId = only;
            emit resourceObjectChanged();
        }
        return;
    }
    // The earlier resource was chosen for another object, so it is dropped; the signal is raised
    // only if there was one.
    if (m_ResourceObjectTypeId != 0) {
        m_ResourceObjectTypeId = 0;
        emit resourceObjectChanged();
    }
}

void TExaltationForgeFusionPageController::resourceObjectSelected(int TypeID)
{
    const auto typeId = static_cast<std::uint16_t>(TypeID);
    if (typeId == m_ResourceObjectTypeId)
        return;
    m_ResourceObjectTypeId = typeId;
    emit resourceObjectChanged();
}

// Builds the action from the selection and only then clears it, so a new fusion needs a new
// choice. The lists keep their rows until the next rebuild. The two options travel as 1 or 0.
void TExaltationForgeFusionPageController::requestFusion(bool SuccessChanceIncreased, bool TierLossImproved)
{
    emit publishGameAction(std::make_shared<orvan::input::TGameActionExaltationForgeFusion>(
        m_FusionObjectTypeId, m_FusionObjectTier, m_ResourceObjectTypeId, SuccessChanceIncreased ? 1 : 0,
        TierLossImproved ? 1 : 0));
    m_FusionObjectTypeId = 0;
    m_FusionObjectTier = 0;
    m_ResourceObjectTypeId = 0;
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

// Convergence has an action of its own, without the options for success chance and tier loss. The
// selection is cleared afterwards, as for a normal fusion.
void TExaltationForgeFusionPageController::requestConvergenceFusion()
{
    emit publishGameAction(std::make_shared<orvan::input::TGameActionExaltationForgeConvergenceFusion>(
        m_FusionObjectTypeId, m_FusionObjectTier, m_ResourceObjectTypeId));
    m_FusionObjectTypeId = 0;
    m_FusionObjectTier = 0;
    m_ResourceObjectTypeId = 0;
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

// ---- transfer page -----------------------------------------------------------------------

TExaltationForgeTransferPageController::TExaltationForgeTransferPageController(
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions, QObject* pParent)
    : TExaltationForgeObjectPageBase(std::move(pClientOptions),
                                     &orvan::exaltation::TExaltationStorage::transferGroupsChanged, pParent)
{
}

TExaltationForgeTransferPageController::~TExaltationForgeTransferPageController() = default;

QVariant TExaltationForgeTransferPageController::sourceObjectsModel() const
{
    return firstModel();
}

QVariant TExaltationForgeTransferPageController::targetObjectsModel() const
{
    return secondModel();
}

uchar TExaltationForgeTransferPageController::dustCostForTransfer() const
{
    return dustCostOf(&TStorage::transferDustCost, &TStorage::convergenceTransferDustCost);
}

// Goes by the source's tier, while the core cost goes by the target's. For a normal transfer from
// tier 3, gold is looked up for tier 3 and cores for tier 2.
qulonglong TExaltationForgeTransferPageController::transferGoldCost() const
{
    return goldCostOf(m_SourceTypeId, m_SourceTier, &TStorage::transferGoldCost,
                      &TStorage::convergenceTransferGoldCost);
}

ushort TExaltationForgeTransferPageController::transferCoreCost() const
{
    // A normal transfer from tier 1 has target tier 0 and therefore costs no cores; the storage is
    // not asked then.
    if (!m_pStorage || m_SourceTypeId == 0 || m_TargetTier == 0)
        return 0;
    return m_pStorage->transferCoreCost(m_TargetTier);
}

uint TExaltationForgeTransferPageController::sourceObjectCount() const
{
    return m_pFirstCounts->getObjectCount(m_SourceTypeId, m_SourceTier);
}

// Without a chosen source or a factory the translated placeholder is returned, so the name is not
// looked up for type 0.
QString TExaltationForgeTransferPageController::sourceObjectName() const
{
    const auto pFactory = factory();
    if (!pFactory || m_SourceTypeId == 0)
        return qtTrId("dummy_unknown");
    return pFactory->getAppearanceType(EAppearanceKind::Object, m_SourceTypeId).name();
}

void TExaltationForgeTransferPageController::setConvergenceTransferEnabled(bool enabled)
{
    setConvergence(enabled);
}

void TExaltationForgeTransferPageController::emitModeChanged()
{
    emit convergenceTransferEnabledChanged();
    emit sourceObjectChanged();
    emit targetObjectChanged();
}

void TExaltationForgeTransferPageController::clearSelection()
{
    m_SourceTypeId = 0;
    m_SourceTier = 0;
    m_FirstObjects.setItems({});
    m_pFirstCounts->clearObjectCounts();
    m_TargetTypeId = 0;
    m_TargetTier = 0;
    m_SecondObjects.setItems({});
    // Otherwise the former source's type would stay hidden from the targets of the next one.
    m_SecondObjects.setExcludedTypeIds({});
    // This page fills the second count table as well, so both tables are emptied.
    m_pSecondCounts->clearObjectCounts();
    emit sourceObjectChanged();
    emit targetObjectChanged();
}

const orvan::exaltation::TExaltationTransferGroups* TExaltationForgeTransferPageController::currentGroups() const
{
    if (!m_pStorage)
        return nullptr;
    return m_bConvergence ? &m_pStorage->convergenceTransferGroups() : &m_pStorage->transferGroups();
}

// Only the sources go into the first list. The targets depend on the chosen source and follow in
// rebuildTargetModel.
void TExaltationForgeTransferPageController::onTransferGroupsChanged()
{
    clearSelection();
    const auto* pGroups = currentGroups();
    if (!pGroups)
        return;
    std::vector<const TEntries*> entryLists;
    for (const auto& group : *pGroups)
        entryLists.push_back(&group.sources);
    fillFirstList(entryLists);
}

// Collects the targets of the groups that hold the source with its type and tier, together with
// their counts. The source's own type may be among them; the list's exclusion set hides it. If no
// group matches, both list and counts become empty.
void TExaltationForgeTransferPageController::rebuildTargetModel()
{
    TObjectCountMap counts;
    TInstances instances;
    const auto pFactory = factory();
    const auto* pGroups = currentGroups();
    if (m_pSession && pGroups) {
        for (const auto& group : *pGroups) {
            const bool holdsSource = std::any_of(group.sources.begin(), group.sources.end(), [this](const auto& entry) {
                return entry.typeId == m_SourceTypeId && entry.tier == m_SourceTier;
            });
            if (holdsSource)
                collect(group.targets, pFactory.get(), counts, instances);
        }
    }
    m_SecondObjects.setItems(instances);
    m_pSecondCounts->setObjectCounts(counts);
}

void TExaltationForgeTransferPageController::sourceSelected(int TypeID, int UpgradeTier)
{
    const auto typeId = static_cast<std::uint16_t>(TypeID);
    const auto tier = static_cast<std::uint8_t>(UpgradeTier);
    if (typeId == m_SourceTypeId && tier == m_SourceTier)
        return;
    // Kept because the target tier is overwritten below, and the change decides whether the
    // target's signal is needed.
    const std::uint8_t previousTargetTier = m_TargetTier;
    m_SourceTier = tier;
    // A normal transfer loses one tier and convergence keeps it: a source of tier 3 gives a target
    // of tier 2 or 3.
    m_TargetTier = m_bConvergence ? tier : static_cast<std::uint8_t>(tier - 1);
    m_SourceTypeId = typeId;
    emit sourceObjectChanged();
    // Type 0 takes the choice back and excludes nothing. The set is replaced before the new
    // targets are listed, so the source's type does not show up among them for a moment.
    m_SecondObjects.setExcludedTypeIds(typeId == 0 ? std::set<std::uint16_t>{} : std::set<std::uint16_t>{typeId});
    rebuildTargetModel();
    // The target's tier follows the source, so its readers hear of it too.
    if (m_TargetTypeId != 0 || m_TargetTier != previousTargetTier) {
        // A target chosen for the former source is dropped. With none chosen the signal still
        // comes if only the tier moved, as from 2 to 1 when the source goes from tier 3 to 2.
        m_TargetTypeId = 0;
        emit targetObjectChanged();
    }
}

void TExaltationForgeTransferPageController::targetSelected(int TypeID)
{
    const auto typeId = static_cast<std::uint16_t>(TypeID);
    if (typeId == m_TargetTypeId)
        return;
    m_TargetTypeId = typeId;
    emit targetObjectChanged();
}

// One action serves both modes, with convergence as 1 or 0, where fusion has an action for each.
void TExaltationForgeTransferPageController::requestTransfer()
{
    emit publishGameAction(std::make_shared<orvan::input::TGameActionExaltationForgeTransfer>(
        m_SourceTypeId, m_SourceTier, m_TargetTypeId, m_bConvergence ? 1 : 0));
}

// ---- conversion page ---------------------------------------------------------------------

TExaltationForgeConversionPageController::~TExaltationForgeConversionPageController() = default;

void TExaltationForgeConversionPageController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    m_pStorage.reset();
    m_pHandler.reset();
    if (m_pSession) {
        m_pStorage = m_pSession->getExaltationStorage();
        m_pHandler = m_pSession->getExaltationProtocolMessageHandler();
        // Of the values shown here, the current dust limit is the one that is not part of the base
        // data sent once, so only its signal is followed.
        if (m_pStorage)
            m_Connections.add(connect(m_pStorage.get(), &orvan::exaltation::TExaltationStorage::currentDustLimitChanged,
                                      this, &TExaltationForgeConversionPageController::increaseDustLimitValueChanged));
    }
    // Raised for a null session too, so readers leave the old session's values.
    emit increaseDustLimitValueChanged();
}

int TExaltationForgeConversionPageController::convertDustToSliversCost() const
{
    // The dust for one whole conversion, not for one sliver. With the defaults of
    // TExaltationBaseData, 20 dust for a sliver and 3 slivers a conversion, it is 60.
    return m_pStorage ? m_pStorage->dustPerSliver() * m_pStorage->sliversPerConversion() : 0;
}

int TExaltationForgeConversionPageController::convertDustToSliversResult() const
{
    return m_pStorage ? m_pStorage->sliversPerConversion() : 0;
}

int TExaltationForgeConversionPageController::convertSliversToCoresCost() const
{
    return m_pStorage ? m_pStorage->sliversPerCore() : 0;
}

int TExaltationForgeConversionPageController::increaseDustLimitCost() const
{
    // The price rises by one with each raise of the limit: with a base of 75, a limit of 100 costs
    // 25 dust to raise and a limit of 101 costs 26.
    return m_pStorage ? int(m_pStorage->currentDustLimit()) - int(m_pStorage->dustLimitIncreaseBase()) : 0;
}

int TExaltationForgeConversionPageController::increaseDustLimitResult() const
{
    // A raise adds one to the limit, so 100 becomes 101.
    return m_pStorage ? int(m_pStorage->currentDustLimit()) + 1 : 0;
}

bool TExaltationForgeConversionPageController::maxDustLimitReached() const
{
    // Without a storage the limit counts as reached. With a maximum of 225, a limit of 224 can
    // still be raised and 225 cannot.
    return !m_pStorage || m_pStorage->maximumDustLimit() <= m_pStorage->currentDustLimit();
}

void TExaltationForgeConversionPageController::convertDust()
{
    // The three conversions call the protocol handler directly, not through publishGameAction.
    // Without a session there is no handler and the call does nothing.
    if (m_pHandler)
        m_pHandler->createSlivers();
}

void TExaltationForgeConversionPageController::convertSlivers()
{
    if (m_pHandler)
        m_pHandler->createCore();
}

void TExaltationForgeConversionPageController::increaseDustLimit()
{
    if (m_pHandler)
        m_pHandler->increaseDustLimit();
}

// ---- history page ------------------------------------------------------------------------

QVariant TExaltationForgeHistoryPageController::THistoryModel::getItemData(const THistoryEntry& item, int role) const
{
    // The numbers must agree with roleNames below. They are the first ones after Qt::UserRole,
    // which is 256, and so clear of Qt's own roles.
    switch (role) {
    case 257:
        return orvan::qmlcomponents::TTextHelperQmlService::formatDateTime(static_cast<int>(item.time), true);
    case 258: {
        // A copy, because the colour is wrapped around the text in place and the entry itself is
        // const.
        QString text = item.actionText;
        if (item.highlighted)
            orvan::chat::THtmlFormattingHelper::wrapInFontColor(text, highlightedActionColour);
        return text;
    }
    case 259:
        return item.detailsText;
    default:
        return {};
    }
}

QHash<int, QByteArray> TExaltationForgeHistoryPageController::THistoryModel::roleNames() const
{
    // QML reads the entries by these names, so a change here must be made in the delegates too.
    return {{257, "dateString"}, {258, "actionString"}, {259, "detailsString"}};
}

TExaltationForgeHistoryPageController::TExaltationForgeHistoryPageController(QObject* pParent)
    : TExaltationForgePageBase(pParent)
{
}

TExaltationForgeHistoryPageController::~TExaltationForgeHistoryPageController() = default;

QVariant TExaltationForgeHistoryPageController::exaltationHistoryModel() const
{
    return modelVariant(&m_Model);
}

ushort TExaltationForgeHistoryPageController::currentPageId() const
{
    return m_pStorage ? m_pStorage->historyPage() : 0;
}

ushort TExaltationForgeHistoryPageController::numberOfPages() const
{
    return m_pStorage ? m_pStorage->historyPageCount() : 0;
}

void TExaltationForgeHistoryPageController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    m_pStorage = m_pSession ? m_pSession->getExaltationStorage() : nullptr;
    if (m_pStorage)
        m_Connections.add(connect(m_pStorage.get(), &orvan::exaltation::TExaltationStorage::historyChanged, this,
                                  &TExaltationForgeHistoryPageController::onHistoryChanged));
    onHistoryChanged();
}

void TExaltationForgeHistoryPageController::showDialogTab()
{
    // Asks for the history and then shows at once what the storage already holds; newer entries
    // arrive through historyChanged.
    publishSimple(*this, EGameActionType::ExaltationForgeHistoryRequest);
    onHistoryChanged();
}

void TExaltationForgeHistoryPageController::onDialogTabHidden()
{
    // Only the shown copy is emptied. The storage keeps its entries, and showDialogTab fills the
    // model from them again.
    m_Model.clear();
}

// Only asks. currentPageId comes from the storage, so the number shown changes when the storage
// does, not at the click. The same holds for the next page.
void TExaltationForgeHistoryPageController::requestPreviousPage()
{
    publishSimple(*this, EGameActionType::ExaltationForgeHistoryPreviousPage);
}

void TExaltationForgeHistoryPageController::requestNextPage()
{
    publishSimple(*this, EGameActionType::ExaltationForgeHistoryNextPage);
}

void TExaltationForgeHistoryPageController::onHistoryChanged()
{
    if (m_pStorage) {
        // A copy, so sorting leaves the storage's own order alone.
        auto entries = m_pStorage->historyEntries();
        // Newest first. The sort is stable, so entries of the same time keep the storage's order:
        // times 10, 30, 30 become 30, 30, 10, with the two 30s as they were.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const THistoryEntry& a, const THistoryEntry& b) { return a.time > b.time; });
        m_Model.setItems(entries);
    }
    // Raised without a storage as well, so readers of the page numbers see them fall to 0.
    emit historyChanged();
}
