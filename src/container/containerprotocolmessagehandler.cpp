/*
 * Turns server messages into changes of the container, stash, depot search and object information
 * storages, and window requests into client messages. The server message slots run inside
 * runLoggingExceptions: they read the message, build objects through the appearance factory where
 * it carries them, update the storages and emit a signal where a window has to follow. The request
 * slots change no storage; they fill a client message and emit it, so the storages change when the
 * server's own messages come in. Object types are keyed by objectTypeKey on the way in, and
 * requestGetObjectsInfo turns such keys back into wire numbers.
 */
#include "container/containerprotocolmessagehandler.h"

#include "container/containerlogging.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "input/gameaction.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::container {

namespace pp = ::orvan::protobuf::protocol;
using appearances::TObjectAppearanceInstanceTypeID;

namespace {

// The dialog types that handleShowMessageDialogMessage acts on; it ignores the others.
constexpr std::int32_t retrieveErrorDialog = 30;
constexpr std::int32_t capacityWarningDialog = 70;

// Keeps the low 16 bits of the 32-bit wire number, so 0x10005 becomes 5.
std::uint16_t typeIdOf(std::uint32_t wireTypeId)
{
    return static_cast<std::uint16_t>(wireTypeId & 0xFFFF);
}

// Builds a map whose keys all carry tier 0, for lists that send no tier. If a type id comes twice,
// the later count replaces the earlier one; the counts are not added up.
TObjectCountMap countsWithoutTier(const google::protobuf::RepeatedPtrField<pp::AppearanceTypeAndCount>& entries)
{
    TObjectCountMap counts;
    for (const auto& entry : entries)
        counts[{typeIdOf(entry.type_id()), 0}] = entry.count();
    return counts;
}

// Throws on a missing position. The callers run it first inside their logging border, so a bad
// message is logged and leaves the inventory untouched.
EInventorySlot slotOf(bool hasSlot, std::int32_t position)
{
    // An unknown position arrives unset and must not be read as 0.
    if (!hasSlot)
        throw std::runtime_error("inventory position missing or unknown");
    return inventorySlotFromProtocol(position);
}

} // namespace

// The meaning of the second number depends on the type, so the type has to be looked up before the
// key can be built. Liquid is tested first: a type that is both liquid and upgradeable gets a
// liquid key.
TObjectAppearanceInstanceTypeID objectTypeKey(const appearances::TAppearanceType& type, std::uint16_t typeId,
                                              std::uint32_t secondNumber)
{
    // Starts without a detail; a type that is neither liquid nor upgradeable leaves with this key,
    // whatever the second number was.
    TObjectAppearanceInstanceTypeID key = TObjectAppearanceInstanceTypeID::plain(typeId);
    if (type.isLiquidPool() || type.isLiquidContainer()) {
        key.m_DetailKind = TObjectAppearanceInstanceTypeID::Liquid;
        // Only the low byte is kept, so 258 would be stored as 2.
        key.m_LiquidType = static_cast<std::uint8_t>(secondNumber);
    } else if (type.upgradeClassification()) {
        key.m_DetailKind = TObjectAppearanceInstanceTypeID::Upgradeable;
        key.m_UpgradeTier = static_cast<std::uint8_t>(secondNumber);
    }
    return key;
}

TContainerProtocolMessageHandler::TContainerProtocolMessageHandler(
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
    std::shared_ptr<TObjectCountStorage> pDepotSearchCounts, std::shared_ptr<TDepotSearchDetailListStorage> pDetailList,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfos,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<::shared::IClockService> pClock,
    QObject* pParent)
    : QObject(pParent)
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pDepotSearchCounts(std::move(pDepotSearchCounts))
    , m_pDetailList(std::move(pDetailList))
    , m_pObjectInfos(std::move(pObjectInfos))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
    // Queued connections look up argument types by the name written in the signature, so the
    // aliases are registered under their fully qualified names, as the slots spell them.
    qRegisterMetaType<TContainerID>("orvan::container::TContainerID");
    qRegisterMetaType<TObjectTypeKeySet>("orvan::container::TObjectTypeKeySet");
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
}

TContainerProtocolMessageHandler::~TContainerProtocolMessageHandler() = default;

// Start time for the animations of new objects; without a clock it is 0.
std::int64_t TContainerProtocolMessageHandler::now() const
{
    return m_pClock ? m_pClock->getMilliseconds() : 0;
}

// Asks the factory for the appearance type first, because only the type tells whether the detail
// number is a liquid, a tier or nothing.
TObjectAppearanceInstanceTypeID TContainerProtocolMessageHandler::keyOf(const pp::ObjectIdentifier& identifier) const
{
    const std::uint16_t typeId = typeIdOf(identifier.type_id());
    return objectTypeKey(m_pFactory->getAppearanceType(appearances::EAppearanceKind::Object, typeId), typeId,
                         identifier.detail());
}

void TContainerProtocolMessageHandler::handleSetInventoryMessage(const pp::GameserverMessageSetInventory& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "SetInventory", [&] {
        const EInventorySlot slot = slotOf(message.has_slot(), message.slot());
        // Stays null when the message carries no object, and setObject then gets null, just as it
        // does for DeleteInventory.
        TObjectPointer pObject;
        if (message.has_object())
            pObject = m_pFactory->createObjectFromMessage(message.object(), {}, appearances::TAnimationInfo{now()});
        m_pContainerStorage->getInventoryContainer()->setObject(slot, std::move(pObject));
    });
}

void TContainerProtocolMessageHandler::handleDeleteInventoryMessage(const pp::GameserverMessageDeleteInventory& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "DeleteInventory", [&] {
        const EInventorySlot slot = slotOf(message.has_slot(), message.slot());
        m_pContainerStorage->getInventoryContainer()->setObject(slot, nullptr);
    });
}

void TContainerProtocolMessageHandler::handlePlayerInventoryMessage(const pp::GameserverMessagePlayerInventory& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "PlayerInventory", [&] {
        // The message is a full list, so the old counts are reset first; otherwise types the
        // player no longer owns would keep their last count. If an item fails halfway, the counts
        // set before it stay and the later ones are missing.
        m_pObjectInfos->resetOwnedCounts();
        for (const auto& item : message.items())
            m_pObjectInfos->setOwnedCount(keyOf(item.object()), item.count());
    });
}

void TContainerProtocolMessageHandler::handleContainerMessage(const pp::GameserverMessageContainer& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "Container", [&] {
        // One time stamp is taken for the whole message, so the container object and its contents
        // start their animations together.
        const appearances::TAnimationInfo animation{now()};
        TContainer::TFields fields;
        // Only the low byte of the id counts, here and in the other container messages: 0x141
        // gives container 0x41. All of them must cut it the same way to reach the same container.
        fields.m_ContainerId = static_cast<TContainerID>(message.container_id() & 0xFF);
        fields.m_pContainerObject = m_pFactory->createObjectFromMessage(message.container_object(), {}, animation);
        fields.m_Name = QString::fromStdString(message.name());
        fields.m_NumberOfSlots = message.slots_per_page();
        fields.m_HasParent = message.has_parent();
        fields.m_IsDepotSearchAvailable = message.depot_search_available();
        fields.m_IsUpdatable = message.is_updatable();
        fields.m_IsPaginated = message.has_pages();
        fields.m_TotalNumberOfObjects = message.object_count();
        fields.m_IndexOfFirstVisibleObject = message.first_object_index();
        fields.m_AppliedViewFilter = message.selected_filter_option();
        auto pFilters = std::make_shared<TViewFilterOptions>();
        for (const auto& option : message.filter_options())
            pFilters->emplace(option.filter_id(), QByteArray::fromStdString(option.label()));
        fields.m_pViewFilterOptions = std::move(pFilters);

        // The fields are moved into the container and must not be read afterwards.
        auto pContainer = std::make_shared<TContainer>(std::move(fields));
        for (const auto& object : message.objects())
            pContainer->appendObject(m_pFactory->createObjectFromMessage(object, {}, animation));
        // The container is added only once it is filled. If creating an object throws, the storage
        // never sees a half-built container and keeps what it had.
        m_pContainerStorage->addContainer(std::move(pContainer));
    });
}

// Only logs. The callers go on and pass the change to the storage even when the container is not
// open.
void TContainerProtocolMessageHandler::warnUnlessOpen(const char* messageKind, TContainerID containerId) const
{
    if (!m_pContainerStorage->getContainer(containerId))
        qCWarning(lcContainerProtocolMessageHandler).noquote()
            << messageKind << ": the container" << containerId << "is not open";
}

void TContainerProtocolMessageHandler::handleCloseContainerMessage(const pp::GameserverMessageCloseContainer& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "CloseContainer", [&] {
        warnUnlessOpen("CloseContainer", static_cast<TContainerID>(message.container_id() & 0xFF));
        m_pContainerStorage->removeContainer(static_cast<TContainerID>(message.container_id() & 0xFF));
    });
}

void TContainerProtocolMessageHandler::handleChangeInContainerMessage(
    const pp::GameserverMessageChangeInContainer& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "ChangeInContainer", [&] {
        warnUnlessOpen("ChangeInContainer", static_cast<TContainerID>(message.container_id() & 0xFF));
        // Without an object in the message the storage gets null for this index.
        TObjectPointer pObject;
        if (message.has_object())
            pObject = m_pFactory->createObjectFromMessage(message.object(), {}, appearances::TAnimationInfo{now()});
        m_pContainerStorage->changeObjectInContainer(static_cast<TContainerID>(message.container_id() & 0xFF),
                                                     message.object_index(), std::move(pObject));
    });
}

void TContainerProtocolMessageHandler::handleDeleteInContainerMessage(
    const pp::GameserverMessageDeleteInContainer& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "DeleteInContainer", [&] {
        warnUnlessOpen("DeleteInContainer", static_cast<TContainerID>(message.container_id() & 0xFF));
        // The object is optional here: if the message brings one, it is handed to the storage
        // together with the index to delete, otherwise null is.
        TObjectPointer pObject;
        if (message.has_object())
            pObject = m_pFactory->createObjectFromMessage(message.object(), {}, appearances::TAnimationInfo{now()});
        m_pContainerStorage->deleteObjectFromContainer(static_cast<TContainerID>(message.container_id() & 0xFF),
                                                       message.object_index(), std::move(pObject));
    });
}

void TContainerProtocolMessageHandler::handleCreateInContainerMessage(
    const pp::GameserverMessageCreateInContainer& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "CreateInContainer", [&] {
        warnUnlessOpen("CreateInContainer", static_cast<TContainerID>(message.container_id() & 0xFF));
        TObjectPointer pObject;
        if (message.has_object())
            pObject = m_pFactory->createObjectFromMessage(message.object(), {}, appearances::TAnimationInfo{now()});
        // The index goes to the storage as the server sent it; no range is checked here.
        m_pContainerStorage->createObjectInContainer(static_cast<TContainerID>(message.container_id() & 0xFF),
                                                     message.object_index(), std::move(pObject));
    });
}

void TContainerProtocolMessageHandler::handleObjectInfoMessage(const pp::GameserverMessageObjectInfo& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "ObjectInfo", [&] {
        // Names are stored under the same kind of key as the owned counts, so both meet on one
        // entry for a type. Unlike PlayerInventory, nothing is reset: names from earlier messages
        // stay.
        for (const auto& info : message.object_infos())
            m_pObjectInfos->setName(keyOf(info.object()), QString::fromStdString(info.name()));
    });
}

void TContainerProtocolMessageHandler::handleStashMessage(const pp::GameserverMessageStash& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "Stash", [&] {
        m_pStashStorage->setObjectCounts(countsWithoutTier(message.object_counts()));
        // A larger number than 16 bits hold reads as no limit.
        m_pStashStorage->setFreeSlots(
            static_cast<std::uint16_t>(std::min<std::uint32_t>(message.free_slots(), TStashStorage::unlimitedSlots)));
        // Emitted after counts and free slots are both set, so a dialog that reads the storage on
        // this signal finds the new state.
        emit requestShowOrRefreshStashDialog();
    });
}

void TContainerProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "ShowMessageDialog", [&] {
        // An unset type would otherwise be read as the field's default value and could be taken
        // for a real dialog type.
        if (!message.has_dialog_type())
            return;
        // The message text is passed on only for the retrieve error; the capacity warning travels
        // as a game action without text.
        if (message.dialog_type() == retrieveErrorDialog)
            emit requestShowStashMessageDialog(QString::fromStdString(message.text()));
        else if (message.dialog_type() == capacityWarningDialog)
            emit publishGameAction(
                std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::ShowCapacityWarning));
    });
}

void TContainerProtocolMessageHandler::handleSpecialContainersAvailableMessage(
    const pp::GameserverMessageSpecialContainersAvailable& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "SpecialContainersAvailable", [&] {
        // When the stash goes out of reach its counts are dropped and the dialog is told to close.
        // When it is available the counts are left alone, since they come with the separate Stash
        // message.
        if (!message.stash_available()) {
            m_pStashStorage->clearObjectCounts();
            emit requestCloseStashDialog();
        }
        m_pContainerStorage->setSupplyStashAvailable(message.stash_available());
        m_pContainerStorage->setMarketAvailable(message.market_available());
    });
}

void TContainerProtocolMessageHandler::handleDepotSearchResultMessage(
    const pp::GameserverMessageDepotSearchResult& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "DepotSearchResult", [&] {
        TObjectCountMap counts;
        for (const auto& entry : message.object_counts()) {
            const auto& type = entry.object_type();
            // The key is type id and tier, so the same type in tiers 1 and 2 gives two entries. A
            // missing tier is stored as 0 and shares the entry of an explicit tier 0; of two
            // entries with one key the later count wins.
            counts[{typeIdOf(type.type_id()), static_cast<std::uint8_t>(type.has_tier() ? type.tier() : 0)}] =
                entry.count();
        }
        m_pDepotSearchCounts->setObjectCounts(counts);
        // The details belong to a type picked from the former result, so they are cleared before
        // the widget is asked to open on the new counts.
        m_pDetailList->clear();
        emit requestOpenDepotSearchWidget();
    });
}

void TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage(
    const pp::GameserverMessageDepotSearchDetailList& message)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "DepotSearchDetailList", [&] {
        // These objects start at time 0 instead of now(), unlike those in containers and
        // inventory.
        const appearances::TAnimationInfo animation{0};
        // Both lists are built completely before setDetailList is called, so a failing object
        // leaves the former details in place.
        TDepotSearchDetailListStorage::TObjects depotObjects;
        for (const auto& object : message.depot_objects())
            depotObjects.push_back(m_pFactory->createObjectFromMessage(object, {}, animation));
        TDepotSearchDetailListStorage::TObjects inboxObjects;
        for (const auto& object : message.inbox_objects())
            inboxObjects.push_back(m_pFactory->createObjectFromMessage(object, {}, animation));
        const auto& type = message.object_type();
        // The flag is kept beside the number, so a search for tier 0 can be told from one without
        // a tier; the number alone would be 0 in both cases.
        TSearchedTier tier;
        tier.m_HasTier = type.has_tier();
        tier.m_Tier = static_cast<std::uint8_t>(type.tier());
        m_pDetailList->setDetailList(typeIdOf(type.type_id()), tier, std::move(depotObjects), message.depot_count(),
                                     std::move(inboxObjects), message.inbox_count(),
                                     countsWithoutTier(message.stash_counts()));
        emit requestOpenDepotSearchWidget();
    });
}

// Only passes the request on to the widget; counts and details stay in their storages.
void TContainerProtocolMessageHandler::handleCloseDepotSearchMessage(const pp::GameserverMessageCloseDepotSearch&)
{
    ::shared::runLoggingExceptions(lcContainerProtocolMessageHandler, "CloseDepotSearch",
                                   [&] { emit requestCloseDepotSearchWidget(); });
}

// The container stays in the storage for now; it is removed when the server's CloseContainer
// message arrives.
void TContainerProtocolMessageHandler::requestCloseContainer(TContainerID containerId)
{
    pp::GameclientMessageCloseContainer message;
    message.set_container_id(containerId);
    emit sendCloseContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestUpContainer(TContainerID containerId)
{
    pp::GameclientMessageUpContainer message;
    message.set_container_id(containerId);
    emit sendUpContainerMessage(message);
}

// Shared by the three paging requests. The filter selected for the container goes along with the
// index, so the server can answer with a page of the same filtered view.
void TContainerProtocolMessageHandler::sendSeek(TContainerID containerId, std::uint32_t firstIndex)
{
    pp::GameclientMessageSeekInContainer message;
    message.set_container_id(containerId);
    message.set_first_object_index(firstIndex);
    message.set_selected_filter_option(m_pContainerStorage->getSelectedViewFilter(containerId));
    emit sendSeekInContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestNextPageForContainer(TContainerID containerId)
{
    // The check comes first so that no index is computed for a container that is not open.
    if (m_pContainerStorage->getContainer(containerId))
        sendSeek(containerId, m_pContainerStorage->getIndexOfNextPage(containerId));
}

void TContainerProtocolMessageHandler::requestPreviousPageForContainer(TContainerID containerId)
{
    if (m_pContainerStorage->getContainer(containerId))
        sendSeek(containerId, m_pContainerStorage->getIndexOfPreviousPage(containerId));
}

void TContainerProtocolMessageHandler::requestUpdateContainer(TContainerID containerId)
{
    // Asks again for the index already shown, which reloads the current page: with first index 20
    // the message carries 20.
    if (const auto pContainer = m_pContainerStorage->getContainer(containerId))
        sendSeek(containerId, pContainer->getIndexOfFirstVisibleObject());
}

// All keys go out in one message; an empty set still sends a message, with no objects in it.
void TContainerProtocolMessageHandler::requestGetObjectsInfo(const TObjectTypeKeySet& keys)
{
    pp::GameclientMessageGetObjectInfo message;
    for (const auto& key : keys) {
        pp::ObjectIdentifier* pIdentifier = message.add_objects();
        pIdentifier->set_type_id(key.m_TypeID);
        // The reverse of objectTypeKey: liquid kind or tier goes back into the one detail number,
        // and plain types send 0. A liquid key with kind 3 sends detail 3, which keyOf turns into
        // the same key when the answer comes.
        std::uint32_t detail = 0;
        if (key.m_DetailKind == TObjectAppearanceInstanceTypeID::Liquid)
            detail = key.m_LiquidType;
        else if (key.m_DetailKind == TObjectAppearanceInstanceTypeID::Upgradeable)
            detail = key.m_UpgradeTier;
        pIdentifier->set_detail(detail);
    }
    emit sendGetObjectInfoMessage(message);
}

void TContainerProtocolMessageHandler::requestGetObjectInfo(const TObjectAppearanceInstanceTypeID& key)
{
    // Wraps the key in a set so that single and grouped requests share one way of building the
    // message.
    requestGetObjectsInfo(TObjectTypeKeySet{key});
}

} // namespace orvan::container
