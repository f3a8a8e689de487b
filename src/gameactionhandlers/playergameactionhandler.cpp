/*
 * Turns player-related game actions into protocol messages and hands them out through Qt signals.
 * An action enters through handleGameAction, is sorted by its type in dispatch and, where it
 * carries data, is cast to its concrete class before a dedicated method copies its values into a
 * message and emits it. Two paths differ: toggling the mount publishes a further game action
 * instead of a message, and setting the tactics also updates the local player data. Enumeration
 * values that the schema does not know raise an exception before the emit, so no message goes out
 * for them.
 */
#include "gameactionhandlers/playergameactionhandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "gameactionhandlers/gameactionhandlersupport.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "shared/logging/slotborder.h"

#include <stdexcept>

namespace orvan::game {

namespace {

namespace pp = ::orvan::protobuf::protocol;
using input::EGameActionType;

// Passed both to the logging wrapper and to castGameAction, so the two know this handler by one
// name.
constexpr char handlerName[] = "TPlayerGameActionHandler";

// The schema names two parts differently: body becomes torso and feet becomes detail. Outfits and
// mounts share this mapping.
void fillColors(const input::TOutfitColors& colors, pp::OutfitColor& target)
{
    target.set_head(colors.head);
    target.set_torso(colors.body);
    target.set_legs(colors.legs);
    target.set_detail(colors.feet);
}

// mutable_colors creates the nested message on first use and leaves it owned by target, so nothing
// has to be attached or freed afterwards.
void fillOutfit(quint16 lookType, const input::TOutfitColors& colors, quint8 addons, pp::Outfit& target)
{
    target.set_outfit_id(lookType);
    fillColors(colors, *target.mutable_colors());
    target.set_addons(addons);
}

// value1 ends up as the stack position and value2 as the type id. Both are plain quint16, so
// swapped arguments would compile without an error.
void fillTarget(const worldmap::TWorldMapCoordinate& coordinate, quint16 value1, quint16 value2,
                pp::ShowOffSocketTarget& target)
{
    pp::Coordinate* pCoordinate = target.mutable_coordinate();
    pCoordinate->set_x(static_cast<quint32>(coordinate.getX()));
    pCoordinate->set_y(static_cast<quint32>(coordinate.getY()));
    pCoordinate->set_z(static_cast<quint32>(coordinate.getZ()));
    // The cast keeps the low eight bits, so the position has to lie within 0 to 255 to arrive
    // unchanged.
    target.set_stack_position(static_cast<quint8>(value1));
    target.set_type_id(value2);
}

// The schema's enumerations are closed: a value outside them is refused
// rather than written.
pp::ECreatureDirection directionOf(quint8 value)
{
    // The check is generated from the schema, so a direction added there is accepted here without
    // a change.
    if (!pp::ECreatureDirection_IsValid(value))
        throw std::logic_error("unhandled enum value");
    return static_cast<pp::ECreatureDirection>(value);
}

} // namespace

TPlayerGameActionHandler::TPlayerGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPlayerGameActionHandler::~TPlayerGameActionHandler() = default;

void TPlayerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // A null action is dropped before its type is read for the logging record.
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcGameActionHandlers, input::THandledGameAction{handlerName, pGameAction->type()},
                                   [&] { dispatch(pGameAction); });
}

void TPlayerGameActionHandler::dispatch(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    using namespace input;
    // Actions that carry data are cast to their class first, and the method runs only if the cast
    // gives a result. The mount, toggle and inspection cases are fully described by their type and
    // need no cast.
    switch (static_cast<EGameActionType>(pGameAction->type())) {
    case EGameActionType::SetAllowAllToInspect:
        handleSetAllowAllToInspectAction();
        break;
    case EGameActionType::UnsetAllowAllToInspect:
        handleUnsetAllowAllToInspectAction();
        break;
    case EGameActionType::MountPlayer:
        handleMountPlayerAction();
        break;
    case EGameActionType::UnmountPlayer:
        handleUnmountPlayerAction();
        break;
    case EGameActionType::ToggleMounted:
        handleToggleMountedAction();
        break;
    case EGameActionType::RequestOutfitsFromServer:
        if (const auto pAction = castGameAction<TGameActionRequestOutfitsFromServer>(pGameAction, handlerName))
            handleRequestOutfitsFromServerAction(*pAction);
        break;
    case EGameActionType::SetPlayerOutfit:
        if (const auto pAction = castGameAction<TGameActionSetPlayerOutfit>(pGameAction, handlerName))
            handleSetPlayerOutfitAction(*pAction);
        break;
    case EGameActionType::SetHirelingOutfit:
        if (const auto pAction = castGameAction<TGameActionSetHirelingOutfit>(pGameAction, handlerName))
            handleSetHirelingOutfitAction(*pAction);
        break;
    case EGameActionType::SetHirelingName:
        if (const auto pAction = castGameAction<TGameActionSetHirelingName>(pGameAction, handlerName))
            handleSetHirelingNameAction(*pAction);
        break;
    case EGameActionType::SetShowOffSocketConfiguration:
        if (const auto pAction = castGameAction<TGameActionSetShowOffSocketConfiguration>(pGameAction, handlerName))
            handleSetShowOffSocketConfigurationAction(*pAction);
        break;
    case EGameActionType::SetTactics:
        if (const auto pAction = castGameAction<TGameActionSetTactics>(pGameAction, handlerName))
            handleSetTacticsAction(*pAction);
        break;
    case EGameActionType::SetCreaturePodiumConfiguration:
        if (const auto pAction = castGameAction<TGameActionSetCreaturePodiumConfiguration>(pGameAction, handlerName))
            handleSetCreaturePodiumConfigurationAction(*pAction);
        break;
    // Other types are ignored without a log entry or an exception, so a new action has no effect
    // here until it gets its own case.
    default:
        break;
    }
}

// Sends the request whatever the current mount state is; the toggle is the one place that reads
// it.
void TPlayerGameActionHandler::handleMountPlayerAction()
{
    pp::GameclientMessageMount message;
    message.set_mounted(true);
    emit sendMount(message);
}

void TPlayerGameActionHandler::handleUnmountPlayerAction()
{
    // Present and false: the server must not read an absent field.
    pp::GameclientMessageMount message;
    message.set_mounted(false);
    emit sendMount(message);
}

void TPlayerGameActionHandler::handleToggleMountedAction()
{
    // Without the own character there is no mount state to invert, so the toggle is dropped rather
    // than guessed.
    const auto pOwn = m_pCreatureStorage->player();
    if (!pOwn) {
        qCDebug(lcGameActionHandlers) << "toggle mounted without an own character";
        return;
    }
    // Publishing keeps the message building in the mount and unmount methods, which run once the
    // action comes back through handleGameAction. A mounted character thus leads to UnmountPlayer
    // and from there to a message with mounted set to false.
    if (pOwn->isMounted())
        emit publishGameAction(std::make_shared<input::TGameActionUnmountPlayer>());
    else
        emit publishGameAction(std::make_shared<input::TGameActionMountPlayer>());
}

void TPlayerGameActionHandler::handleRequestOutfitsFromServerAction(
    const input::TGameActionRequestOutfitsFromServer& action)
{
    // The window kind is a plain number in the action, so it is checked before the cast to the
    // schema's enumeration.
    const qint32 kind = action.getWindowKind();
    if (!pp::EGetOutfitType_IsValid(kind))
        throw std::logic_error("unhandled enum value");
    pp::GameclientMessageGetOutfit message;
    message.set_mode(static_cast<pp::EGetOutfitType>(kind));
    // The look type and the hireling id are filled in for each kind of window; the action's
    // creature id serves as the hireling id.
    message.set_look_type(action.getValue());
    message.set_hireling_id(action.getCreatureId());
    emit sendGetOutfit(message);
}

void TPlayerGameActionHandler::handleSetPlayerOutfitAction(const input::TGameActionSetPlayerOutfit& action)
{
    pp::GameclientMessageSetOutfit message;
    // Players, hirelings and show-off sockets share this message type. The mode tells them apart,
    // and each method fills only the parts that belong to its own case, here the outfit with the
    // mount and summon data.
    message.set_mode(pp::SETOUTFIT_PLAYER);
    fillOutfit(action.getLookType(), action.getColors(), action.getAddons(), *message.mutable_outfit());
    pp::MountAndSummonOutfitData* pMount = message.mutable_mount_and_summon();
    pMount->set_mount_id(action.getMountLookType());
    fillColors(action.getMountColors(), *pMount->mutable_mount_colors());
    // The action's generic values get their meaning here: A and C are flags for which any nonzero
    // number counts as true, while B is passed on as the summon id.
    pMount->set_mount_character(action.getValueA() != 0);
    pMount->set_summon_id(action.getValueB());
    pMount->set_random_mount(action.getValueC() != 0);
    emit sendSetOutfit(message);
}

void TPlayerGameActionHandler::handleSetHirelingOutfitAction(const input::TGameActionSetHirelingOutfit& action)
{
    pp::GameclientMessageSetOutfit message;
    message.set_mode(pp::SETOUTFIT_HIRELING);
    // Packs the two switches into the bit set that the player's action already carries ready-made:
    // the first addon adds 1 and the second adds 2, so both together give 3 and neither gives 0.
    const quint8 addons = static_cast<quint8>((action.getSecondAddon() ? 2 : 0) | (action.getFirstAddon() ? 1 : 0));
    fillOutfit(action.getLookType(), action.getColors(), addons, *message.mutable_outfit());
    message.set_hireling_id(action.getValue());
    emit sendSetOutfit(message);
}

// Describes the podium by the creature shown, the map object that is meant, and its display
// settings. An invalid direction throws halfway through the filling, which does no harm because
// the message is local and not yet emitted.
void TPlayerGameActionHandler::handleSetCreaturePodiumConfigurationAction(
    const input::TGameActionSetCreaturePodiumConfiguration& action)
{
    pp::GameclientMessageSetCreaturePodiumConfiguration message;
    message.set_creature_id(action.getValue());
    pp::ShowOffSocketConfiguration* pConfiguration = message.mutable_configuration();
    fillTarget(action.getCoordinate(), action.getTargetValue1(), action.getTargetValue2(),
               *pConfiguration->mutable_target());
    pConfiguration->set_direction(directionOf(action.getValueE1()));
    // The socket and the outfit are shown or hidden independently: E2 as 1 with E3 as 0 shows the
    // socket without an outfit.
    pConfiguration->set_show_socket(action.getValueE2() != 0);
    pConfiguration->set_show_outfit(action.getValueE3() != 0);
    emit sendSetCreaturePodiumConfiguration(message);
}

void TPlayerGameActionHandler::handleSetHirelingNameAction(const input::TGameActionSetHirelingName& action)
{
    pp::GameclientMessageSetHirelingName message;
    // Protobuf string fields hold UTF-8, so the QString is converted explicitly and names with
    // non-ASCII letters survive.
    message.set_name(action.getName().toUtf8().toStdString());
    // Fields 2 and 3 take the object id and then the creature id.
    message.set_creature_id(action.getObjectId());
    message.set_object_id(action.getCreatureId());
    emit sendSetHirelingName(message);
}

void TPlayerGameActionHandler::handleSetShowOffSocketConfigurationAction(
    const input::TGameActionSetShowOffSocketConfiguration& action)
{
    // Uses the outfit message in its socket mode. The mount goes into the socket's own block
    // instead of the mount and summon block used for players, together with the target object and
    // the direction.
    pp::GameclientMessageSetOutfit message;
    message.set_mode(pp::SETOUTFIT_SHOW_OFF_SOCKET);
    fillOutfit(action.getLookType(), action.getColors(), action.getAddons(), *message.mutable_outfit());
    pp::ShowOffSocketData* pSocket = message.mutable_show_off_socket();
    pSocket->set_mount_id(action.getMountLookType());
    fillColors(action.getMountColors(), *pSocket->mutable_mount_colors());
    fillTarget(action.getCoordinate(), action.getTargetValue1(), action.getTargetValue2(), *pSocket->mutable_target());
    pSocket->set_direction(directionOf(action.getValueD1()));
    pSocket->set_show_socket(action.getValueD2() != 0);
    emit sendSetOutfit(message);
}

void TPlayerGameActionHandler::handleSetTacticsAction(const input::TGameActionSetTactics& action)
{
    // Player data is optional. The message below takes its values from the action and not from
    // here, so it can be sent without any.
    if (m_pPlayerData) {
        m_pPlayerData->setAttackMode(action.getAttackMode());
        m_pPlayerData->setChaseMode(action.getChaseFlag() != 0);
        m_pPlayerData->setSecureMode(action.getSecureFlag() != 0);
        m_pPlayerData->setPvpMode(action.getPvPMode());
    }
    // Both modes are checked together before either is cast, so one unknown number is enough to
    // stop the message.
    if (!pp::EAttackMode_IsValid(action.getAttackMode()) || !pp::ETacticsPvpMode_IsValid(action.getPvPMode()))
        throw std::logic_error("unhandled enum value");
    pp::GameclientMessageSetTactics message;
    message.set_attack_mode(static_cast<pp::EAttackMode>(action.getAttackMode()));
    // Chase and secure mode arrive as numbers and are reduced to true for any nonzero value, as in
    // the local copy above.
    message.set_chase_opponents(action.getChaseFlag() != 0);
    message.set_secure_mode(action.getSecureFlag() != 0);
    message.set_pvp_mode(static_cast<pp::ETacticsPvpMode>(action.getPvPMode()));
    emit sendSetTactics(message);
}

// The message holds the command alone, since the setting applies to everyone and there is no
// single player to name.
void TPlayerGameActionHandler::handleSetAllowAllToInspectAction()
{
    pp::GameclientMessageInspectPlayer message;
    message.set_command(pp::INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
    emit sendInspectPlayer(message);
}

void TPlayerGameActionHandler::handleUnsetAllowAllToInspectAction()
{
    pp::GameclientMessageInspectPlayer message;
    // Withdrawing the general permission is a command of its own, not the first command with a
    // false flag.
    message.set_command(pp::INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL);
    emit sendInspectPlayer(message);
}

} // namespace orvan::game
