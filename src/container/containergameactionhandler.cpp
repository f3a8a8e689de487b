/*
 * Turns actions on objects into client messages and emits them as signals, leaving delivery to
 * whoever is connected. An action enters through handleGameAction, which contains exceptions, and
 * dispatch picks the handler by type number; the handler checks its input, fills a message and
 * emits it. Tutorial markers take another path and go straight into the container storage. A move
 * or stow that needs the player's consent is published again inside a dialog action, and the
 * confirmation flag on the wrapped action tells a later pass to go ahead instead of asking again.
 * Equip requests first settle which form of an object is meant.
 */
#include "container/containergameactionhandler.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "container/containerlogging.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/objectgameactions.h"
#include "instances/appearanceinstance.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protocol/converters/protocolvalueconverters.h"

#include <stdexcept>

namespace orvan::container {

namespace pp = ::orvan::protobuf::protocol;
using input::EGameActionContextType;
using input::EGameActionType;
using input::IGameActionContext;
using TKey = appearances::TObjectAppearanceInstanceTypeID;

namespace {

// Gate shared by the three stow handlers. It also rejects a null location, which they rely on
// because they dereference the location right after this check.
bool isStowSource(const input::TGameActionContextPtr& pContext)
{
    if (!pContext)
        return false;
    switch (static_cast<EGameActionContextType>(pContext->contextType())) {
    case EGameActionContextType::Inventory:
    case EGameActionContextType::ContainerWithSlot:
    case EGameActionContextType::DepotSearchDepotItem:
    case EGameActionContextType::DepotSearchInboxItem:
        return true;
    default:
        return false;
    }
}

// Returns 0 when the context is missing or carries no appearance type. The type check has to come
// first, because the static_cast below does no checking of its own.
std::uint16_t objectTypeIdOf(const input::TGameActionContextPtr& pContext)
{
    if (!pContext || !pContext->hasContextType(EGameActionContextType::AppearanceType))
        return 0;
    return static_cast<const input::TObjectApperanceTypeGameActionContext&>(*pContext).appearanceTypeID();
}

// Splits the packed 16-bit value. For example 0x103 has bit 8 set, so the tier becomes 3, while
// 0x003 leaves the tier field unset. A present tier of zero, 0x100, is still written, so it stays
// distinct from no tier.
void fillSearchedType(pp::AppearanceTypeUpgradeable& type, quint16 typeId, quint16 tierValue)
{
    type.set_type_id(typeId);
    if (tierValue & searchedTierPresent)
        type.set_tier(tierValue & 0xFF);
}

// Builds the key used for the appearance lookup and the owned count. The extra data is read as a
// liquid type or as a tier depending on the kind; for other kinds it is dropped and a plain key
// results.
TKey equipKeyOf(const input::TEquipObjectType& objectType)
{
    switch (objectType.kind) {
    case input::TObjectApperanceTypeGameActionContext::Liquid:
        return TKey::liquid(objectType.appearanceTypeId, static_cast<appearances::ELiquidType>(objectType.extraData));
    case input::TObjectApperanceTypeGameActionContext::Upgradeable:
        return TKey::upgradeable(objectType.appearanceTypeId, objectType.extraData);
    default:
        return TKey::plain(objectType.appearanceTypeId);
    }
}

} // namespace

// The container storage and the context helper must not be null, since the marker and stow
// handlers use them without a check.
TContainerGameActionHandler::TContainerGameActionHandler(
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<TContainerStorage> pContainerStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfos,
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pObjectInfos(std::move(pObjectInfos))
    , m_pContextHelper(std::move(pContextHelper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
    // Qt needs the shared pointer type registered by name to carry it through queued connections,
    // which matters for publishGameAction and the handleGameAction slot.
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
}

TContainerGameActionHandler::~TContainerGameActionHandler() = default;

void TContainerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // Handlers report bad values by throwing. Catching here keeps such an exception from
    // travelling into the Qt event loop; a handler slot called directly has no such cover and
    // throws to its caller.
    try {
        dispatch(pGameAction);
    } catch (const std::exception& exception) {
        qCCritical(lcContainerGameActionHandler).noquote()
            << "Failed to handle game action" << pGameAction->type() << "-" << QString::fromUtf8(exception.what());
    }
}

// Selects by type number, then confirms the class with a dynamic cast. An action whose number and
// class disagree is dropped silently, so a new action needs both a matching number and the
// matching class here.
void TContainerGameActionHandler::dispatch(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    using namespace input;
    switch (static_cast<EGameActionType>(pGameAction->type())) {
    case EGameActionType::TryToEquip:
        if (auto p = std::dynamic_pointer_cast<TGameActionTryToEquip>(pGameAction))
            handleTryToEquipGameAction(p);
        break;
    case EGameActionType::OpenParentContainer:
        if (auto p = std::dynamic_pointer_cast<TGameActionOpenParentContainer>(pGameAction))
            handleOpenParentContainerGameAction(p);
        break;
    // The actions handled without a cast carry nothing their handler needs, so the type number
    // alone is enough.
    case EGameActionType::RequestDepotSearch:
        handleRequestDepotSearchGameAction();
        break;
    case EGameActionType::DepotSearchClosed:
        handleDepotSearchClosedGameAction();
        break;
    case EGameActionType::RequestSearchTypeInDepot:
        if (auto p = std::dynamic_pointer_cast<TGameActionRequestSearchTypeInDepot>(pGameAction))
            handleRequestSearchTypeInDepotGameAction(p);
        break;
    case EGameActionType::MoveObject:
        if (auto p = std::dynamic_pointer_cast<TGameActionMoveObject>(pGameAction))
            handleMoveObjectGameAction(p);
        break;
    case EGameActionType::AddGUITutorialMarker:
        if (auto p = std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(pGameAction))
            handleAddGUITutorialMarkerGameAction(p);
        break;
    case EGameActionType::RemoveAllTutorialMarkers:
        handleRemoveAllTutorialMarkersGameAction();
        break;
    case EGameActionType::StashStowType:
        if (auto p = std::dynamic_pointer_cast<TGameActionStashStowType>(pGameAction))
            handleStashStowTypeGameAction(p);
        break;
    case EGameActionType::StashStowContainerContent:
        if (auto p = std::dynamic_pointer_cast<TGameActionStashStowContainerContent>(pGameAction))
            handleStowContainerContentGameAction(p);
        break;
    case EGameActionType::StashStowStack:
        if (auto p = std::dynamic_pointer_cast<TGameActionStashStowStack>(pGameAction))
            handleStashStowStackGameAction(p);
        break;
    case EGameActionType::StashRetrieve:
        if (auto p = std::dynamic_pointer_cast<TGameActionStashRetrieve>(pGameAction))
            handleStashRetrieveGameAction(p);
        break;
    case EGameActionType::DepotSearchRetrieve:
        if (auto p = std::dynamic_pointer_cast<TGameActionDepotSearchRetrieve>(pGameAction))
            handleDepotSearchRetrieveGameAction(p);
        break;
    default:
        break;
    }
}

// Without client options the answer is no, so stowing then goes ahead without a dialog.
bool TContainerGameActionHandler::askBeforeStow() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(config::stashAskBeforeStowContainerContent);
}

// True when the destination slot holds the supply stash object and the moved object is a
// container. The caller must already know that the destination is a container slot, because the
// cast to that context type is unchecked.
bool TContainerGameActionHandler::isContainerMovedOntoStash(const input::TGameActionMoveObject& action) const
{
    const auto& destination =
        static_cast<const input::TLocationContainerWithSlotGameActionContext&>(*action.getDestinationLocation());
    const auto pContainer = m_pContainerStorage->getContainer(destination.containerId());
    // The negative test must precede the cast to unsigned, where a slot of -1 would turn into
    // 4294967295.
    if (!pContainer || destination.slot() < 0)
        return false;
    const auto pTarget = pContainer->getObject(static_cast<std::uint32_t>(destination.slot()));
    if (!pTarget || pTarget->typeId() != appearances::specialMeaningAppearanceIDs().m_SupplyStashID)
        return false;
    try {
        const auto& movedType = m_pAppearancesManager->getAppearanceType(appearances::EAppearanceKind::Object,
                                                                         objectTypeIdOf(action.getObject()));
        return movedType.isContainer();
    } catch (const std::exception& exception) {
        // A failed type lookup counts as not being a container, so the move is still sent and only
        // the question is left out.
        qCInfo(lcContainerGameActionHandler).noquote()
            << "Moving onto the stash without asking:" << QString::fromUtf8(exception.what());
        return false;
    }
}

// Handles moves whose destination is a container slot or an inventory slot and leaves other
// destinations alone. Either the confirmation dialog is published or one move message is emitted,
// never both in the same pass.
void TContainerGameActionHandler::handleMoveObjectGameAction(
    const std::shared_ptr<input::TGameActionMoveObject>& pAction)
{
    const auto pDestination = pAction->getDestinationLocation();
    const auto pSource = pAction->getSourceLocation();
    if (!pDestination || !pSource)
        return;
    const bool toContainer = pDestination->hasContextType(EGameActionContextType::ContainerWithSlot);
    const bool toInventory = pDestination->hasContextType(EGameActionContextType::Inventory);
    if (!toContainer && !toInventory)
        return;

    // The order matters: toContainer must be tested before isContainerMovedOntoStash, which casts
    // the destination on that assumption. The cheap flag and option tests come first, so the
    // storage and appearance lookups run only when a question is still possible.
    if (pAction->getStashConfirmationFlag() == 0 && askBeforeStow() && toContainer &&
        isContainerMovedOntoStash(*pAction)) {
        // The dialog action holds this same action object. When it is handled again with a
        // non-zero flag, the condition above fails and the move goes through.
        emit publishGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pAction));
        return;
    }
    // From here on the action counts as confirmed, including moves that never needed a question,
    // so handling the same object again will not raise the dialog.
    pAction->setStashConfirmationFlag(1);

    pp::GameclientMessageMoveObject message;
    message.set_amount(pAction->getAmount());
    m_pContextHelper->fillObjectPosition(*pDestination, *message.mutable_destination());
    m_pContextHelper->fillObjectPosition(*pSource, *message.mutable_position());
    // The object is optional. Without one the message goes out with its object field unset.
    if (const auto pObject = pAction->getObject())
        m_pContextHelper->fillObjectIdentifier(*pObject, *message.mutable_object());

    // Drops a move that would end where it started. Comparing the serialized positions covers all
    // their fields at once, so both positions must be filled before this point. A move from slot 3
    // to slot 3 of the same container is dropped; one from the inventory into a container skips
    // the comparison because the kinds differ.
    const auto sameKind = toContainer ? EGameActionContextType::ContainerWithSlot : EGameActionContextType::Inventory;
    if (pSource->hasContextType(sameKind) &&
        protocol::isSameSerializedMessage(message.position(), message.destination()))
        return;
    emit sendMoveObject(message);
}

// Sends an equip request only for a known type of which the player owns at least one in the chosen
// form. The request names the object by type and detail, not by a position.
void TContainerGameActionHandler::handleTryToEquipGameAction(
    const std::shared_ptr<input::TGameActionTryToEquip>& pAction)
{
    const TKey requested = equipKeyOf(pAction->getObjectType());
    // This check also prepares for smartEquipKey, which fetches the requested type without testing
    // the manager or the type again.
    if (!m_pAppearancesManager ||
        !m_pAppearancesManager->hasAppearanceType(appearances::EAppearanceKind::Object, requested.m_TypeID)) {
        qCWarning(lcContainerGameActionHandler) << "Equip of unknown object type" << requested.m_TypeID;
        return;
    }
    // Smart mode may swap the key for the linked form, so the owned count and the message below
    // must use this key and not the requested one.
    const TKey key = pAction->getEquipSmartMode() != 0 ? smartEquipKey(requested) : requested;
    if (!m_pObjectInfos || m_pObjectInfos->getOwnedCount(key) == 0)
        return;
    pp::GameclientMessageEquipObject message;
    message.mutable_object()->set_type_id(key.m_TypeID);
    // One field carries either the liquid type or the upgrade tier, according to the kind of key.
    // A plain object keeps detail 0.
    std::uint32_t detail = 0;
    if (key.m_DetailKind == TKey::Liquid)
        detail = key.m_LiquidType;
    else if (key.m_DetailKind == TKey::Upgradeable)
        detail = key.m_UpgradeTier;
    message.mutable_object()->set_detail(detail);
    emit sendEquipObject(message);
}

// Tries the requested form worn, the linked form worn, the requested form owned and the linked
// form owned, in that order, and falls back to the requested one. If type 100 is asked for while
// its counterpart 101 is worn, the key for 101 comes back even when 100 is also owned.
TKey TContainerGameActionHandler::smartEquipKey(const TKey& requested) const
{
    // An object that expires while worn and the form it turns back into are
    // linked both ways; either form named equips or takes off the other.
    const appearances::TAppearanceType& type =
        m_pAppearancesManager->getAppearanceType(appearances::EAppearanceKind::Object, requested.m_TypeID);
    const auto& linked = type.expireCounterpart();
    // Besides ending the search when there is no second form, this makes sure the linked type is
    // known before it is fetched below.
    if (!linked || !m_pAppearancesManager->hasAppearanceType(appearances::EAppearanceKind::Object, *linked))
        return requested;
    const appearances::TAppearanceType& other =
        m_pAppearancesManager->getAppearanceType(appearances::EAppearanceKind::Object, *linked);
    // The linked form gets a key of its own kind, carrying over the liquid or tier that was asked
    // for. Asking for tier 2 of an upgradeable object therefore looks for tier 2 of its
    // counterpart as well.
    TKey alternative = TKey::plain(*linked);
    if (other.isLiquidPool() || other.isLiquidContainer())
        alternative = TKey::liquid(*linked, static_cast<appearances::ELiquidType>(requested.m_LiquidType));
    else if (other.upgradeClassification())
        alternative = TKey::upgradeable(*linked, requested.m_UpgradeTier);
    const auto inventory = m_pContainerStorage ? m_pContainerStorage->getInventoryContainer() : nullptr;
    // Without an inventory nothing counts as worn, and the choice falls to the owned counts.
    const auto isWorn = [&](std::uint16_t typeId) {
        TEquipKey worn;
        worn.m_TypeId = typeId;
        worn.m_HasTier = type.upgradeClassification().has_value();
        worn.m_Tier = requested.m_UpgradeTier;
        return inventory && inventory->isEquipped(worn);
    };
    if (isWorn(requested.m_TypeID))
        return requested;
    if (isWorn(*linked))
        return alternative;
    // Neither form is worn, so ownership decides. With both forms owned the requested one wins,
    // because it is tested first.
    if (m_pObjectInfos && m_pObjectInfos->getOwnedCount(requested) != 0)
        return requested;
    if (m_pObjectInfos && m_pObjectInfos->getOwnedCount(alternative) != 0)
        return alternative;
    // Reached when no form was found worn or owned. The caller then checks the owned count for
    // this key and sends nothing if it is zero.
    return requested;
}

void TContainerGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    m_pContainerStorage->removeAllTutorialMarkers();
}

// Places the marker on an inventory slot or on a container slot. The context type is checked
// before each cast, and a marker for any other kind of location is ignored.
void TContainerGameActionHandler::handleAddGUITutorialMarkerGameAction(
    const std::shared_ptr<input::TGameActionAddGUITutorialMarker>& pAction)
{
    const auto pLocation = pAction->getLocation();
    if (!pLocation)
        return;
    if (pLocation->hasContextType(EGameActionContextType::Inventory)) {
        const auto& inventory = static_cast<const input::TLocationInventoryGameActionContext&>(*pLocation);
        m_pContainerStorage->setInventoryTutorialMarker(pAction->getMarkerId(),
                                                        static_cast<std::uint32_t>(inventory.inventorySlot()));
    } else if (pLocation->hasContextType(EGameActionContextType::ContainerWithSlot)) {
        const auto& slot = static_cast<const input::TLocationContainerWithSlotGameActionContext&>(*pLocation);
        m_pContainerStorage->setContainerTutorialMarker(pAction->getMarkerId(), slot.containerId(),
                                                        static_cast<std::uint32_t>(slot.slot()));
    }
}

// Asks for all objects of the type at this position to be stowed, so no amount is set, unlike the
// single stack request. It sends without consulting the stow option.
void TContainerGameActionHandler::handleStashStowTypeGameAction(
    const std::shared_ptr<input::TGameActionStashStowType>& pAction)
{
    if (!isStowSource(pAction->getLocation()))
        return;
    pp::GameclientMessageStashAction message;
    message.set_action(pp::STASH_ACTION_STOWALLOFTYPE);
    m_pContextHelper->fillObjectPosition(*pAction->getLocation(), *message.mutable_position());
    if (const auto pObject = pAction->getObject())
        m_pContextHelper->fillObjectIdentifier(*pObject, *message.mutable_objectidentifier());
    emit sendStashAction(message);
}

// Stows what a container holds. It shares the confirmation flag and the dialog with container
// moves, but asks whenever the option is on, without looking at a target slot.
void TContainerGameActionHandler::handleStowContainerContentGameAction(
    const std::shared_ptr<input::TGameActionStashStowContainerContent>& pAction)
{
    if (!isStowSource(pAction->getLocation()))
        return;
    // On the first pass the flag is 0, so with the option on only the dialog is published. The
    // same action coming back with a non-zero flag passes this test and is sent.
    if (pAction->getStashConfirmationFlag() == 0 && askBeforeStow()) {
        emit publishGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(pAction));
        return;
    }
    pAction->setStashConfirmationFlag(1);
    pp::GameclientMessageStashAction message;
    message.set_action(pp::STASH_ACTION_STOWCONTAINERCONTENT);
    m_pContextHelper->fillObjectPosition(*pAction->getLocation(), *message.mutable_position());
    if (const auto pObject = pAction->getObject())
        m_pContextHelper->fillObjectIdentifier(*pObject, *message.mutable_objectidentifier());
    emit sendStashAction(message);
}

// The only one of the three stow requests that carries an amount, since part of a stack can be
// named.
void TContainerGameActionHandler::handleStashStowStackGameAction(
    const std::shared_ptr<input::TGameActionStashStowStack>& pAction)
{
    if (!isStowSource(pAction->getLocation()))
        return;
    pp::GameclientMessageStashAction message;
    message.set_action(pp::STASH_ACTION_STOW);
    m_pContextHelper->fillObjectPosition(*pAction->getLocation(), *message.mutable_position());
    if (const auto pObject = pAction->getObject())
        m_pContextHelper->fillObjectIdentifier(*pObject, *message.mutable_objectidentifier());
    message.set_amount(pAction->getAmount());
    emit sendStashAction(message);
}

// Here the object is named by type alone and no position is sent, because the retrieve source
// tells where it comes from.
void TContainerGameActionHandler::handleStashRetrieveGameAction(
    const std::shared_ptr<input::TGameActionStashRetrieve>& pAction)
{
    const qint32 source = pAction->getSource();
    // The source arrives as a plain integer, so it is checked before being cast to the protocol
    // enum. The throw comes before the message is built, which means a bad value sends nothing.
    if (source != pp::STASH_RETRIEVE_SOURCE_STASH && source != pp::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH)
        throw std::runtime_error(
            QStringLiteral("EStashRetrieveSource %1 couldn't be converted").arg(source).toStdString());
    pp::GameclientMessageStashAction message;
    message.set_action(pp::STASH_ACTION_RETRIEVE);
    message.mutable_objectidentifier()->set_type_id(pAction->getObjectTypeId());
    message.set_amount(pAction->getAmount());
    message.set_retrieve_source(static_cast<pp::EStashRetrieveSource>(source));
    emit sendStashAction(message);
}

// The request carries no data; an empty message is enough.
void TContainerGameActionHandler::handleRequestDepotSearchGameAction()
{
    emit sendOpenDepotSearch(pp::GameclientMessageOpenDepotSearch());
}

void TContainerGameActionHandler::handleDepotSearchClosedGameAction()
{
    emit sendCloseDepotSearch(pp::GameclientMessageCloseDepotSearch());
}

// The type and packed tier value pass through fillSearchedType, so a value without bit 8 asks for
// the type with no tier given.
void TContainerGameActionHandler::handleRequestSearchTypeInDepotGameAction(
    const std::shared_ptr<input::TGameActionRequestSearchTypeInDepot>& pAction)
{
    pp::GameclientMessageDepotSearchType message;
    fillSearchedType(*message.mutable_object_type(), pAction->getObjectTypeId(), pAction->getValue());
    emit sendDepotSearchType(message);
}

void TContainerGameActionHandler::handleOpenParentContainerGameAction(
    const std::shared_ptr<input::TGameActionOpenParentContainer>& pAction)
{
    pp::GameclientMessageOpenParentContainer message;
    // A missing location does not stop the request: the message is still emitted, with its
    // position unset.
    if (const auto pLocation = pAction->getLocation())
        m_pContextHelper->fillObjectPosition(*pLocation, *message.mutable_position());
    emit sendOpenParentContainer(message);
}

// The first and second values are the type and the packed tier value, the third is the source. The
// source is checked before the message is built, as with stash retrieval, but against the depot
// and inbox values.
void TContainerGameActionHandler::handleDepotSearchRetrieveGameAction(
    const std::shared_ptr<input::TGameActionDepotSearchRetrieve>& pAction)
{
    const qint32 source = pAction->getThirdValue();
    if (source != pp::DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT && source != pp::DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX)
        throw std::runtime_error("unhandled enum value");
    pp::GameclientMessageDepotSearchRetrieve message;
    fillSearchedType(*message.mutable_object(), pAction->getFirstValue(), pAction->getSecondValue());
    message.set_source(static_cast<pp::EDepotSearchRetrieveSource>(source));
    emit sendDepotSearchRetrieve(message);
}

} // namespace orvan::container
