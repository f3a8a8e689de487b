/*
 * Carries quick loot and managed container actions to the server and brings the server's report of
 * those containers back into a storage. The game-action handler casts an action according to its
 * type, checks the parts it needs and calls the protocol handler, which builds a protobuf message
 * and emits it as a signal. A report takes the opposite way: it becomes a map by category, and the
 * storage signals its observers. The loot list is sent without a game action, once a character's
 * configuration is loaded and again when the player changes the list. Unknown categories and
 * mismatched action types are thrown as exceptions and end as logged warnings on these paths.
 */
#include "quickloot/managedcontainers.h"

#include "config/clientoptions.h"
#include "config/lootblackwhitelist.h"
#include "game/characterconfigurationmanager.h"
#include "input/chatgameactions.h"
#include "input/containergameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/gameactiontype.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/types_general.pb.h"

#include <QColor>
#include <QLoggingCategory>

#include <stdexcept>
#include <typeinfo>

namespace orvan::quickloot {

namespace {

Q_LOGGING_CATEGORY(lcQuickLoot, "orvan.quickloot")

using namespace orvan::protobuf::protocol;

// The valid numbers have a gap: 25 and 28 pass, while 26 and 27 do not, nor does 0 or anything
// above 31. Both conversions use this test, so they accept the same set.
bool isKnownCategory(int category)
{
    return (category >= 1 && category <= 25) || (category >= 28 && category <= 31);
}

// Never returns, so the casts after the calls are reached only with a known number. The text names
// the value: for 26 it reads "EObjectCategory 26 couldn't be converted".
[[noreturn]] void throwUnconvertible(int category)
{
    throw std::runtime_error(QStringLiteral("EObjectCategory %1 couldn't be converted").arg(category).toStdString());
}

// A map coordinate counts with or without a stack position; every other kind of context does not.
bool isMapField(const input::IGameActionContext& context)
{
    const qint32 type = context.contextType();
    return type == static_cast<qint32>(input::EGameActionContextType::WorldMapCoordinate) ||
           type == static_cast<qint32>(input::EGameActionContextType::WorldMapCoordinateWithStackPosition);
}

} // namespace

// The cast relies on both enums using the same numbers. A category added to one has to be added to
// the other and to isKnownCategory, or it is thrown out here.
ECategory toProtobufObjectCategory(EObjectCategory category)
{
    const int number = static_cast<int>(category);
    if (!isKnownCategory(number))
        throwUnconvertible(number);
    return static_cast<ECategory>(number);
}

// Takes a plain int so that a number from a message or a game action is checked before it becomes
// an EObjectCategory.
EObjectCategory fromProtobufObjectCategory(int category)
{
    if (!isKnownCategory(category))
        throwUnconvertible(category);
    return static_cast<EObjectCategory>(category);
}

// ---- storage ------------------------------------------------------------

TManagedContainerStorage::TManagedContainerStorage(QObject* pParent)
    : QObject(pParent)
{
}

TManagedContainerStorage::~TManagedContainerStorage() = default;

void TManagedContainerStorage::setManagedContainers(const TManagedContainers& containers)
{
    // A report that changes nothing stays silent, so observers do not rebuild for it.
    if (containers == m_Containers)
        return;
    // Stored before the signal, so a directly connected observer reads the new containers.
    m_Containers = containers;
    emit managedContainersUpdated();
}

void TManagedContainerStorage::setUseMainBackpackAsFallback(bool useMainBackpack)
{
    // Unlike the containers, the flag is signalled at every call, even when it keeps its value.
    m_bUseMainBackpackAsFallback = useMainBackpack;
    emit useMainBackpackAsFallbackChanged();
}

// ---- protocol handler ---------------------------------------------------

TManagedContainersProtocolMessageHandler::TManagedContainersProtocolMessageHandler(
    std::shared_ptr<TManagedContainerStorage> pStorage,
    std::shared_ptr<config::TCharacterConfigurationManager> pConfiguration,
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pStorage(std::move(pStorage))
    , m_pConfiguration(std::move(pConfiguration))
    , m_pContextHelper(std::move(pContextHelper))
{
    // Without a configuration the handler still sends and receives messages, but no loot list goes
    // out on its own.
    if (!m_pConfiguration)
        return;
    // Both signals end in the same slot, which reads the list afresh, so it does not matter which
    // of them came.
    connect(m_pConfiguration.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TManagedContainersProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
    // The connection belongs to the list object that exists now, at construction.
    if (const auto pLootList = m_pConfiguration->quickLootBlackWhitelistStorage())
        connect(pLootList.get(), &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput, this,
                &TManagedContainersProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
}

TManagedContainersProtocolMessageHandler::~TManagedContainersProtocolMessageHandler() = default;

void TManagedContainersProtocolMessageHandler::quickLoot(const input::IGameActionContext& position,
                                                         const input::IGameActionContext& object,
                                                         bool allCorpsesOnCoordinate)
{
    GameclientMessageQuickLoot message;
    if (m_pContextHelper) {
        m_pContextHelper->fillObjectIdentifier(object, *message.mutable_object());
        m_pContextHelper->fillObjectPosition(position, *message.mutable_position());
    }
    // The wish for all corpses holds only for a field of the map. With the option on, a corpse at
    // any other kind of position is still looted alone.
    message.set_all_corpses_on_coordinate(allCorpsesOnCoordinate && isMapField(position));
    emit sendQuickLoot(message);
}

// Shared by the loot and the obtain selection, which differ only in the action number. The
// location says where the container lies and the object type which object it is.
void TManagedContainersProtocolMessageHandler::sendSelectAction(int action, EObjectCategory category,
                                                                const input::IGameActionContext& location,
                                                                const input::IGameActionContext& objectType)
{
    GameclientMessageManagedContainer message;
    message.set_action(static_cast<EManagedContainerAction>(action));
    // Throws for an unknown category. As the message is emitted only at the end, nothing is sent
    // in that case.
    message.set_category(toProtobufObjectCategory(category));
    if (m_pContextHelper) {
        m_pContextHelper->fillObjectPosition(location, *message.mutable_position());
        m_pContextHelper->fillObjectIdentifier(objectType, *message.mutable_object());
    }
    emit sendManagedContainer(message);
}

// For the clear and open actions, which name a container by its category alone and so carry
// neither position nor object.
void TManagedContainersProtocolMessageHandler::sendManagedContainerAction(int action, EObjectCategory category)
{
    GameclientMessageManagedContainer message;
    message.set_action(static_cast<EManagedContainerAction>(action));
    message.set_category(toProtobufObjectCategory(category));
    emit sendManagedContainer(message);
}

void TManagedContainersProtocolMessageHandler::selectLootContainer(EObjectCategory category,
                                                                   const input::IGameActionContext& location,
                                                                   const input::IGameActionContext& objectType)
{
    sendSelectAction(LOOT_CONTAINER_SELECT, category, location, objectType);
}

void TManagedContainersProtocolMessageHandler::clearLootContainer(EObjectCategory category)
{
    sendManagedContainerAction(LOOT_CONTAINER_CLEAR, category);
}

void TManagedContainersProtocolMessageHandler::openLootContainer(EObjectCategory category)
{
    sendManagedContainerAction(LOOT_CONTAINER_OPEN, category);
}

void TManagedContainersProtocolMessageHandler::selectObtainContainer(EObjectCategory category,
                                                                     const input::IGameActionContext& location,
                                                                     const input::IGameActionContext& objectType)
{
    sendSelectAction(OBTAIN_CONTAINER_SELECT, category, location, objectType);
}

void TManagedContainersProtocolMessageHandler::clearObtainContainer(EObjectCategory category)
{
    sendManagedContainerAction(OBTAIN_CONTAINER_CLEAR, category);
}

void TManagedContainersProtocolMessageHandler::openObtainContainer(EObjectCategory category)
{
    sendManagedContainerAction(OBTAIN_CONTAINER_OPEN, category);
}

// The fallback applies to no single category, so the message holds just the action and the flag.
void TManagedContainersProtocolMessageHandler::setLootContainerFallback(bool useMainBackpack)
{
    GameclientMessageManagedContainer message;
    message.set_action(LOOT_CONTAINER_FALLBACK);
    message.set_use_main_backpack_as_fallback(useMainBackpack);
    emit sendManagedContainer(message);
}

void TManagedContainersProtocolMessageHandler::updateLootBlackWhitelist(int listMode,
                                                                        const std::unordered_set<quint16>& typeIds)
{
    GameclientMessageQuickLootBlackWhitelist message;
    // The client's list mode is translated value by value, so the two sides need not share
    // numbers.
    switch (listMode) {
    case TQuickLootBlackWhitelistStorage::blacklistMode:
        message.set_list_type(LOOT_LIST_TYPE_BLACKLIST);
        break;
    case TQuickLootBlackWhitelistStorage::whitelistMode:
        message.set_list_type(LOOT_LIST_TYPE_WHITELIST);
        break;
    default:
        // Thrown before anything is emitted, so a list is never sent without a valid type.
        throw std::runtime_error("unhandled enum value");
    }
    // The set holds no duplicates and has no fixed order, so the ids go out in any sequence. An
    // empty set still sends a message, with the list type and no ids.
    for (const quint16 typeId : typeIds)
        message.add_type_ids(typeId);
    emit sendQuickLootBlackWhitelist(message);
}

void TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage(
    const GameserverMessageUpdateManagedContainers& Message)
{
    try {
        // Built whole before it is applied: an unknown category leaves the
        // storage as it was.
        TManagedContainerStorage::TManagedContainers containers;
        // If a category occurs twice in the report, its last entry wins. Categories that are
        // absent from the report are absent from the new map too, as it replaces the old one
        // whole.
        for (const ManagedContainerInfo& info : Message.managed_containers()) {
            // Type ids are kept in 16 bits, so higher bits are cut off: 65537 would become 1.
            containers[fromProtobufObjectCategory(info.category())] = {
                static_cast<std::uint16_t>(info.loot_container_type_id() & 0xFFFFu),
                static_cast<std::uint16_t>(info.obtain_container_type_id() & 0xFFFFu)};
        }
        if (!m_pStorage)
            return;
        // The containers go first, so an observer called directly by their signal still sees the
        // previous fallback flag.
        m_pStorage->setManagedContainers(containers);
        m_pStorage->setUseMainBackpackAsFallback(Message.use_main_backpack_as_fallback());
    } catch (const std::exception& e) {
        qCWarning(lcQuickLoot) << "The report of managed containers was not applied:" << e.what();
    }
}

void TManagedContainersProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged()
{
    // Runs as a slot, and Qt does not support exceptions that leave a slot, so they are caught and
    // logged here.
    try {
        // A change made before the character's configuration is loaded sends nothing; the load
        // itself calls this slot again.
        if (!m_pConfiguration || !m_pConfiguration->isConfigurationLoaded())
            return;
        const auto pLootList = m_pConfiguration->quickLootBlackWhitelistStorage();
        if (!pLootList)
            return;
        // The whole active list is sent at each change, not just the entry that was added or
        // removed.
        const std::unordered_set<quint16> activeList = pLootList->activeList();
        updateLootBlackWhitelist(pLootList->listMode, activeList);
    } catch (const std::exception& e) {
        qCWarning(lcQuickLoot) << "Sending the loot list failed:" << e.what();
    }
}

// ---- game-action handler ------------------------------------------------

TQuickLootGameActionHandler::TQuickLootGameActionHandler(
    std::shared_ptr<TManagedContainersProtocolMessageHandler> pProtocolHandler,
    std::shared_ptr<TQuickLootBlackWhitelistStorage> pLootList, std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pLootList(std::move(pLootList))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TQuickLootGameActionHandler::~TQuickLootGameActionHandler() = default;

// The single entry for game actions. A failing one is logged with its type number and dropped, and
// the next one is handled as usual.
void TQuickLootGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        dispatch(pGameAction);
    } catch (const std::exception& e) {
        qCWarning(lcQuickLoot) << "Game action" << pGameAction->type() << "failed:" << e.what();
    }
}

namespace {

// Throws instead of returning null, so the handle methods can use their action without a null
// test. An action whose type number does not fit its class ends as a warning in handleGameAction.
template <class TAction>
std::shared_ptr<TAction> cast(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    auto pAction = std::dynamic_pointer_cast<TAction>(pGameAction);
    if (!pAction)
        throw std::bad_cast();
    return pAction;
}

// The action carries its category as a number, which is checked here. With 26 the exception leaves
// before the protocol handler is called, so no message is built.
EObjectCategory categoryOf(const input::TGameActionManagedContainer& action)
{
    return fromProtobufObjectCategory(action.getObjectCategory());
}

} // namespace

// The type number picks the branch and the cast then confirms the class. The clear and open
// actions share one class, so only their type number tells them apart.
void TQuickLootGameActionHandler::dispatch(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    using input::EGameActionType;
    using TManaged = input::TGameActionManagedContainer;
    switch (static_cast<EGameActionType>(pGameAction->type())) {
    case EGameActionType::QuickLoot:
        handleQuickLootAction(cast<input::TGameActionQuickLoot>(pGameAction));
        break;
    case EGameActionType::SelectLootContainer:
        handleSelectLootContainerAction(cast<input::TGameActionSelectLootContainer>(pGameAction));
        break;
    case EGameActionType::ClearLootContainer:
        handleClearLootContainerAction(cast<TManaged>(pGameAction));
        break;
    case EGameActionType::OpenLootContainer:
        handleOpenLootContainerAction(cast<TManaged>(pGameAction));
        break;
    case EGameActionType::SelectObtainContainer:
        handleSelectObtainContainerAction(cast<input::TGameActionSelectObtainContainer>(pGameAction));
        break;
    case EGameActionType::ClearObtainContainer:
        handleClearObtainContainerAction(cast<TManaged>(pGameAction));
        break;
    case EGameActionType::OpenObtainContainer:
        handleOpenObtainContainerAction(cast<TManaged>(pGameAction));
        break;
    case EGameActionType::SetLootContainerFallback:
        handleSetLootContainerFallbackAction(cast<input::TGameActionSetLootContainerFallback>(pGameAction));
        break;
    case EGameActionType::AddToLootBlackWhitelist:
        handleAddToBlackWhitelistStatusAction(cast<input::TGameActionToggleBlackWhitelistStatus>(pGameAction));
        break;
    case EGameActionType::RemoveFromLootBlackWhitelist:
        handleRemoveFromBlackWhitelistStatusAction(cast<input::TGameActionToggleBlackWhitelistStatus>(pGameAction));
        break;
    // Types that belong to other handlers are passed over without a warning.
    default:
        break;
    }
}

void TQuickLootGameActionHandler::handleQuickLootAction(std::shared_ptr<input::TGameActionQuickLoot> pGameAction)
{
    // Location and object are dereferenced below, so an action that lacks either one is dropped
    // silently.
    if (!m_pProtocolHandler || !pGameAction->getLocation() || !pGameAction->getObject())
        return;
    // Without client options the answer is false, and only the one corpse is looted.
    const bool allCorpses = m_pClientOptions && m_pClientOptions->getBoolOption(
                                                    config::EClientOption::quickLootAllCorpsesOnCoordinateEnabled);
    m_pProtocolHandler->quickLoot(*pGameAction->getLocation(), *pGameAction->getObject(), allCorpses);
}

void TQuickLootGameActionHandler::handleSelectLootContainerAction(
    std::shared_ptr<input::TGameActionSelectLootContainer> pGameAction)
{
    // Both parts are needed to name the chosen container. They are tested before the category, so
    // an incomplete action raises no warning even if its category is unknown.
    if (!m_pProtocolHandler || !pGameAction->getLocation() || !pGameAction->getObject())
        return;
    m_pProtocolHandler->selectLootContainer(categoryOf(*pGameAction), *pGameAction->getLocation(),
                                            *pGameAction->getObject());
}

void TQuickLootGameActionHandler::handleClearLootContainerAction(
    std::shared_ptr<input::TGameActionManagedContainer> pGameAction)
{
    if (m_pProtocolHandler)
        m_pProtocolHandler->clearLootContainer(categoryOf(*pGameAction));
}

void TQuickLootGameActionHandler::handleOpenLootContainerAction(
    std::shared_ptr<input::TGameActionManagedContainer> pGameAction)
{
    if (m_pProtocolHandler)
        m_pProtocolHandler->openLootContainer(categoryOf(*pGameAction));
}

void TQuickLootGameActionHandler::handleSelectObtainContainerAction(
    std::shared_ptr<input::TGameActionSelectObtainContainer> pGameAction)
{
    // The same conditions as for a loot container; only the action number sent in the end differs.
    if (!m_pProtocolHandler || !pGameAction->getLocation() || !pGameAction->getObject())
        return;
    m_pProtocolHandler->selectObtainContainer(categoryOf(*pGameAction), *pGameAction->getLocation(),
                                              *pGameAction->getObject());
}

void TQuickLootGameActionHandler::handleClearObtainContainerAction(
    std::shared_ptr<input::TGameActionManagedContainer> pGameAction)
{
    if (m_pProtocolHandler)
        m_pProtocolHandler->clearObtainContainer(categoryOf(*pGameAction));
}

void TQuickLootGameActionHandler::handleOpenObtainContainerAction(
    std::shared_ptr<input::TGameActionManagedContainer> pGameAction)
{
    if (m_pProtocolHandler)
        m_pProtocolHandler->openObtainContainer(categoryOf(*pGameAction));
}

void TQuickLootGameActionHandler::handleSetLootContainerFallbackAction(
    std::shared_ptr<input::TGameActionSetLootContainerFallback> pGameAction)
{
    // The flag is only sent to the server here. The storage's own flag changes with the next
    // report of managed containers.
    if (m_pProtocolHandler)
        m_pProtocolHandler->setLootContainerFallback(pGameAction->getFallback());
}

void TQuickLootGameActionHandler::handleAddToBlackWhitelistStatusAction(
    std::shared_ptr<input::TGameActionToggleBlackWhitelistStatus> pGameAction)
{
    // The type is added only if both objects are there, and the status line appears only if the
    // list refuses it. No message is sent from here: the protocol handler sends the list when the
    // storage signals a change from user input.
    if (m_pProtocolHandler && m_pLootList && !m_pLootList->add(pGameAction->getObjectTypeId()))
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
            qtTrId("iteminfo_maximum_number_of_blacklisted_items"), QColor(240, 240, 240)));
}

void TQuickLootGameActionHandler::handleRemoveFromBlackWhitelistStatusAction(
    std::shared_ptr<input::TGameActionToggleBlackWhitelistStatus> pGameAction)
{
    // Nothing is shown to the player, whatever the outcome of the removal.
    if (m_pProtocolHandler && m_pLootList)
        m_pLootList->remove(pGameAction->getObjectTypeId());
}

} // namespace orvan::quickloot
