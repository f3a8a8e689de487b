/*
 * Builds the lists of actions offered for an object, whether it sits in an inventory slot, a
 * container slot or a depot search result, or is known only by its type. Queries for a concrete
 * object describe its location and go through objectActions, which gathers candidates from the
 * generic provider and passes them on with an order list for that place. Queries for a bare type
 * go through typeActions, which assembles the entries itself from type properties and stored
 * counts. The storages are only read here, and an object or type that cannot be found gives an
 * empty list.
 */
#include "container/containergameactionprovider.h"

#include "appearances/appearancesmanager.h"
#include "container/containerlogging.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "input/containergameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactionlists.h"
#include "input/mapgameactions.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"

namespace orvan::container {

using input::EGameActionType;
using input::TGameActionPtr;

namespace {

constexpr qint32 n(EGameActionType type)
{
    return input::toNumber(type);
}

// Serves container slots and depot search results alike, so a change here affects both. The list
// is built on the first call and shared afterwards.
const std::vector<qint32>& containerSlotOrder()
{
    static const std::vector<qint32> order = {
        n(EGameActionType::Look),
        n(EGameActionType::InspectObject),
        n(EGameActionType::OpenCyclopedia),
        n(EGameActionType::Use),
        n(EGameActionType::UseWith),
        n(EGameActionType::Open),
        n(EGameActionType::OpenInNewWindow),
        n(EGameActionType::Wrap),
        n(EGameActionType::Unwrap),
        n(EGameActionType::Rotate),
        n(EGameActionType::ConfigureShowOffSocket),
        n(EGameActionType::QuickLoot),
        n(EGameActionType::MoveObject),
        n(EGameActionType::PlayerTradeItem),
        n(EGameActionType::TargetSelected),
        n(EGameActionType::SmartClick),
        n(EGameActionType::OpenManageLootContainer),
        n(EGameActionType::AddToLootBlackWhitelist),
        n(EGameActionType::RemoveFromLootBlackWhitelist),
        n(EGameActionType::StashStowType),
        n(EGameActionType::StashStowContainerContent),
        n(EGameActionType::StashOpenStowStackDialog),
        n(EGameActionType::MarketBrowse),
        n(EGameActionType::GetTextForReport),
    };
    return order;
}

// Shorter than the container list: wrapping, unwrapping, rotating, configuring a show-off socket,
// quick loot and stowing by type are not listed for worn objects. An action meant for both places
// has to be added to both lists.
const std::vector<qint32>& inventoryOrder()
{
    static const std::vector<qint32> order = {
        n(EGameActionType::Look),
        n(EGameActionType::InspectObject),
        n(EGameActionType::OpenCyclopedia),
        n(EGameActionType::Use),
        n(EGameActionType::UseWith),
        n(EGameActionType::Open),
        n(EGameActionType::OpenInNewWindow),
        n(EGameActionType::MoveObject),
        n(EGameActionType::PlayerTradeItem),
        n(EGameActionType::TargetSelected),
        n(EGameActionType::SmartClick),
        n(EGameActionType::OpenManageLootContainer),
        n(EGameActionType::AddToLootBlackWhitelist),
        n(EGameActionType::RemoveFromLootBlackWhitelist),
        n(EGameActionType::StashStowContainerContent),
        n(EGameActionType::StashOpenStowStackDialog),
        n(EGameActionType::MarketBrowse),
        n(EGameActionType::GetTextForReport),
    };
    return order;
}

TGameActionPtr contextMenu()
{
    return std::make_shared<input::TGameActionContextMenu>();
}

} // namespace

// The container storage must not be null. The other pointers may be, as each is tested before use
// and its entries are then left out.
TContainerGameActionProvider::TContainerGameActionProvider(
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
    std::shared_ptr<TDepotSearchDetailListStorage> pDetailList,
    std::shared_ptr<input::IQuickLootListQuery> pQuickLootList,
    std::shared_ptr<input::TGenericObjectGameActionProvider> pGenericProvider,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pDetailList(std::move(pDetailList))
    , m_pQuickLootList(std::move(pQuickLootList))
    , m_pGenericProvider(std::move(pGenericProvider))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TContainerGameActionProvider::~TContainerGameActionProvider() = default;

// Collects candidates for a concrete object and hands them to createGameActions with the order for
// its place. Without a generic provider the candidate list is simply empty.
std::vector<TGameActionPtr>
TContainerGameActionProvider::objectActions(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject,
                                            const input::TGameActionContextPtr& pLocation,
                                            const std::vector<qint32>& order) const
{
    // Declared outside the try block so that entries added before an exception survive it and
    // still reach createGameActions.
    std::vector<TGameActionPtr> candidates;
    try {
        if (m_pGenericProvider)
            m_pGenericProvider->getObjectGameActions(candidates, pObject, pLocation,
                                                     m_pContainerStorage->isSupplyStashAvailable(),
                                                     m_pContainerStorage->isMarketAvailable());
    } catch (const std::exception& exception) {
        // What was offered before the failure still counts.
        qCWarning(lcContainerGameActionProvider).noquote()
            << "Object actions of type" << pObject->typeId() << "incomplete:" << QString::fromUtf8(exception.what());
    }
    return input::createGameActions(candidates, order);
}

// An empty slot offers nothing, not even the context menu. Otherwise the context menu comes first
// and the ordered object actions follow.
std::vector<TGameActionPtr> TContainerGameActionProvider::getInventorySlotGameActions(std::int32_t slot) const
{
    const auto pObject = m_pContainerStorage->getInventoryContainer()->getObject(slot);
    if (!pObject)
        return {};
    std::vector<TGameActionPtr> actions{contextMenu()};
    const auto selection =
        objectActions(pObject, std::make_shared<input::TLocationInventoryGameActionContext>(slot), inventoryOrder());
    actions.insert(actions.end(), selection.begin(), selection.end());
    return actions;
}

std::vector<TGameActionPtr> TContainerGameActionProvider::getContainerSlotGameActions(std::uint8_t containerId,
                                                                                      std::int32_t slot) const
{
    const auto pContainer = m_pContainerStorage->getContainer(containerId);
    // Negative slots are turned away before the casts to unsigned below, where they would become
    // huge indexes.
    if (!pContainer || slot < 0)
        return {};
    const auto pObject = pContainer->getObject(static_cast<std::uint32_t>(slot));
    if (!pObject)
        return {};
    // The object is fetched with the slot as given, but the location stores the index that
    // toSlotIndex derives from it. The two may differ, so they must not be swapped.
    const auto pLocation = std::make_shared<input::TLocationContainerWithSlotGameActionContext>(
        containerId, static_cast<std::int32_t>(pContainer->toSlotIndex(static_cast<std::uint32_t>(slot))));
    // The corpse mark needs all three conditions: the container object is a container, is a corpse
    // and is not a player's corpse. It is set before the location is handed to any action, so the
    // generic provider already sees it.
    if (const auto pContainerObject = pContainer->getContainerObject()) {
        const auto& type = pContainerObject->appearanceType();
        pLocation->setCorpse(type.isContainer() && type.isCorpse() && !type.isPlayerCorpse());
    }
    pLocation->setBrowseField(pContainer->isBrowseField());

    std::vector<TGameActionPtr> actions;
    // Moving up needs a parent container and a movable object. This entry is placed ahead of the
    // context menu, so when present it is first in the list.
    if (pContainer->hasParent() && !pObject->appearanceType().isUnmovable() && m_pGenericProvider)
        actions.push_back(std::make_shared<input::TGameActionMoveUp>(
            pLocation, m_pGenericProvider->getObjectTypeContext(*pObject), 255));
    actions.push_back(contextMenu());
    const auto selection = objectActions(pObject, pLocation, containerSlotOrder());
    actions.insert(actions.end(), selection.begin(), selection.end());
    return actions;
}

// The two pointers are optional switches. A retrieve value adds the stash retrieve entry, and a
// market record supplies the tier for the market entry; passing null leaves that part out.
std::vector<TGameActionPtr> TContainerGameActionProvider::typeActions(std::uint16_t typeId,
                                                                      const TObjectTypeRecord* pMarketRecord,
                                                                      const std::int32_t* pRetrieveValue) const
{
    if (!m_pAppearancesManager ||
        !m_pAppearancesManager->hasAppearanceType(appearances::EAppearanceKind::Object, typeId)) {
        qCWarning(lcContainerGameActionProvider) << "No actions for the unknown object type" << typeId;
        return {};
    }
    const auto& type = m_pAppearancesManager->getAppearanceType(appearances::EAppearanceKind::Object, typeId);
    std::vector<TGameActionPtr> actions{contextMenu()};
    // The cyclopedia type goes into the upper 16 bits and the lower ones stay zero: type 12
    // becomes 12 * 65536 = 786432.
    if (const auto& cyclopediaType = type.cyclopediaType())
        actions.push_back(
            std::make_shared<input::TGameActionOpenCyclopedia>(0, static_cast<qint32>(*cyclopediaType) << 16));
    if (pRetrieveValue) {
        std::uint32_t amount = 0;
        // Counts are looked up under tier 0. An entry in the stash storage takes precedence over
        // the depot search counts, so with 40 in the first and 25 in the second the amount is 40.
        const TObjectTypeAndTier key{typeId, 0};
        if (m_pStashStorage && m_pStashStorage->getObjectCounts().count(key) != 0)
            amount = m_pStashStorage->getObjectCount(typeId);
        else if (m_pDetailList && m_pDetailList->getStashCounts().count(key) != 0)
            amount = m_pDetailList->getStashCounts().at(key);
        // Retrieval is offered only when something is there to take. The dialog action wraps a
        // complete retrieve action that already holds the type, the full amount and the source
        // value.
        if (amount != 0)
            actions.push_back(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(
                std::make_shared<input::TGameActionStashRetrieve>(typeId, amount, *pRetrieveValue)));
    }
    // Offers exactly one of adding or removing, depending on whether the list already contains the
    // type. Corpses and objects that cannot be picked up or moved get neither.
    if (m_pQuickLootList && type.isTakeable() && !type.isUnmovable() && !type.isCorpse() && !type.isPlayerCorpse()) {
        const auto loot = m_pQuickLootList->containsObjectType(typeId) ? EGameActionType::RemoveFromLootBlackWhitelist
                                                                       : EGameActionType::AddToLootBlackWhitelist;
        actions.push_back(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(loot, typeId));
    }
    if (m_pContainerStorage->isMarketAvailable() && type.marketProperties()) {
        input::TMarketObjectType marketType;
        marketType.objectTypeId = typeId;
        // Without a record the tier fields keep their initial values, as happens for queries
        // coming from the stash.
        if (pMarketRecord) {
            marketType.hasTier = pMarketRecord->m_HasTier;
            marketType.tier = pMarketRecord->m_Tier;
        }
        actions.push_back(std::make_shared<input::TGameActionMarketBrowse>(marketType));
    }
    return actions;
}

std::vector<TGameActionPtr> TContainerGameActionProvider::getStashObjectGameActions(std::uint16_t typeId,
                                                                                    std::int32_t value) const
{
    // Passing the address of the parameter is enough, because typeActions reads it before
    // returning.
    return typeActions(typeId, nullptr, &value);
}

// List 0 means the depot results and list 1 the inbox results; the index counts within the chosen
// list.
std::vector<TGameActionPtr> TContainerGameActionProvider::getDepotSearchGameActions(std::int32_t list,
                                                                                    std::int32_t index) const
{
    if (!m_pDetailList || index < 0)
        return {};
    TDepotSearchDetailListStorage::TObjects objects;
    input::TGameActionContextPtr pLocation;
    if (list == 0) {
        objects = m_pDetailList->getDepotObjects();
        pLocation = std::make_shared<input::TLocationDepotSearchDepotItemGameActionContext>(index);
    } else if (list == 1) {
        objects = m_pDetailList->getInboxObjects();
        pLocation = std::make_shared<input::TLocationDepotSearchInboxItemGameActionContext>(index);
    }
    // One test covers an unknown list, which leaves the location null, an index past the end and
    // an empty entry. The index is known to be non-negative by now, so the cast keeps its value.
    if (!pLocation || static_cast<std::size_t>(index) >= objects.size() || !objects[index])
        return {};
    // Unlike the slot queries, the object actions come first here, followed by opening the parent
    // container, with the context menu last.
    std::vector<TGameActionPtr> actions = objectActions(objects[index], pLocation, containerSlotOrder());
    actions.push_back(std::make_shared<input::TGameActionOpenParentContainer>(pLocation));
    actions.push_back(contextMenu());
    return actions;
}

std::vector<TGameActionPtr>
TContainerGameActionProvider::getObjectTypeGameActions(const TObjectTypeRecord& record) const
{
    // The record supplies both the type and the tier for the market entry. No retrieve value is
    // given, so this list never offers taking objects from the stash.
    return typeActions(record.m_TypeId, &record, nullptr);
}

} // namespace orvan::container
