/*
 * Carries out the game actions that concern creatures. handleGameAction hands each action to
 * dispatch, which picks a handler by type; the handler updates the creature storage, emits a
 * filled protocol message through a send signal, or publishes a follow-up game action. The attack
 * and follow targets live in the creature storage, where id 0 means no target. Handlers may throw
 * when an action lacks the data they need, because dispatch runs inside runLoggingExceptions.
 */
#include "gameactionhandlers/creaturesgameactionhandler.h"

#include "chat/chatchannelidentifier.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "gameactionhandlers/gameactionhandlersupport.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clipboard/orvanclipboardhelper.h"
#include "shared/logging/slotborder.h"

#include <QColor>

#include <cstdlib>

namespace orvan::creatures {

namespace {

namespace pp = ::orvan::protobuf::protocol;
using input::EGameActionType;

constexpr char handlerName[] = "TCreaturesGameActionHandler";
// The greeting reaches NPCs this many fields away on the own floor.
constexpr qint32 greetingRange = 3;

// The default covers InspectPlayer, the one remaining type that dispatch sends here. An inspection
// type added to dispatch without its own case would go out as a plain inspection.
pp::EInspectPlayerCommand inspectionCommandOf(qint32 type)
{
    switch (static_cast<EGameActionType>(type)) {
    case EGameActionType::InviteToInspectPlayer:
        return pp::INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT;
    case EGameActionType::AskToInspectPlayer:
        return pp::INSPECT_PLAYER_COMMAND_ASK_TO_INSPECT;
    case EGameActionType::AllowInspectPlayer:
        return pp::INSPECT_PLAYER_COMMAND_ALLOW_TO_INSPECT;
    case EGameActionType::RevokeInspectPlayer:
        return pp::INSPECT_PLAYER_COMMAND_REVOKE_INVITATION;
    default:
        return pp::INSPECT_PLAYER_COMMAND_INSPECT;
    }
}

// For messages that need nothing but a creature id. The message type can't be deduced from the
// argument, so callers name it.
template <class TMessage>
TMessage creatureRequest(std::uint32_t creatureId)
{
    TMessage message;
    message.set_creature_id(creatureId);
    return message;
}

// Follow and attack messages carry the same id in both fields: target 77 is sent as 77 and 77, and
// stopping as 0 and 0.
template <class TMessage>
TMessage targetRequest(std::uint32_t creatureId)
{
    TMessage message;
    message.set_creature_id(creatureId);
    message.set_second_creature_id(creatureId);
    return message;
}

} // namespace

// The creature storage must not be null, as the handlers use it unchecked. The clipboard helper,
// render provider and client options may be null; the steps that need them are then skipped.
TCreaturesGameActionHandler::TCreaturesGameActionHandler(
    std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> pClipboardHelper,
    std::shared_ptr<worldmap::TWorldMapRenderProvider> pRenderProvider,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pRenderProvider(std::move(pRenderProvider))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TCreaturesGameActionHandler::~TCreaturesGameActionHandler() = default;

void TCreaturesGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcGameActionHandlers, input::THandledGameAction{handlerName, pGameAction->type()},
                                   [&] { dispatch(pGameAction); });
}

// Throws when the action is not a TGameActionCreature. In dispatch this runs while the handler's
// argument is evaluated, so an unsuitable action changes no state and sends nothing.
std::uint32_t TCreaturesGameActionHandler::creatureIdOf(const std::shared_ptr<input::IGameAction>& pGameAction) const
{
    if (const auto pCreatureAction = std::dynamic_pointer_cast<input::TGameActionCreature>(pGameAction))
        return pCreatureAction->getCreatureId();
    throw std::invalid_argument("the action carries no creature");
}

// Unsuitable actions end in one of two ways: creatureIdOf throws, while a null result from
// castGameAction just skips the handler. Types without a case are ignored.
void TCreaturesGameActionHandler::dispatch(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    const qint32 type = pGameAction->type();
    switch (static_cast<EGameActionType>(type)) {
    case EGameActionType::UseOnTarget:
        // The use actions are passed on whole, since their handlers need the location and object
        // instead of a creature id.
        handleUseOnTargetAction(*pGameAction);
        break;
    case EGameActionType::UseOnYourself:
        handleUseOnYourselfAction(*pGameAction);
        break;
    case EGameActionType::LookAtCreature:
        handleLookAtCreatureAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::InviteToInspectPlayer:
    case EGameActionType::AskToInspectPlayer:
    case EGameActionType::AllowInspectPlayer:
    case EGameActionType::InspectPlayer:
    case EGameActionType::RevokeInspectPlayer:
        handleInspectPlayerAction(type, creatureIdOf(pGameAction));
        break;
    case EGameActionType::Attack:
        handleAttackAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::StopAttack:
        handleStopAttackAction();
        break;
    case EGameActionType::Follow:
        handleFollowAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::StopFollow:
        handleStopFollowAction();
        break;
    case EGameActionType::HighlightCreature:
        handleHighlightCreatureAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::CopyCreatureName:
        handleCopyCreatureNameAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::StartTalkingToNPC:
        if (const auto pAction = input::castGameAction<input::TGameActionStartTalkingToNPC>(pGameAction, handlerName))
            handleStartTalkingToNPCAction(pAction->getCreatureId());
        break;
    case EGameActionType::JoinAggression:
        handleJoinAggressionAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::InviteToParty:
        handleInviteToPartyAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::JoinParty:
        handleJoinPartyAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::RevokePartyInvitation:
        handleRevokePartyInvitationAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::PassPartyLeadership:
        handlePassPartyLeadershipAction(creatureIdOf(pGameAction));
        break;
    case EGameActionType::LeaveParty:
        handleLeavePartyAction();
        break;
    case EGameActionType::SetSharedExperience:
        if (const auto pAction = input::castGameAction<input::TGameActionSetSharedExperience>(pGameAction, handlerName))
            handleSetSharedExperienceAction(pAction->getEnabled());
        break;
    case EGameActionType::StopPlayer:
        // Each stop does nothing without its target, so a player who only follows someone causes a
        // follow message and no attack message.
        handleStopAttackAction();
        handleStopFollowAction();
        break;
    case EGameActionType::AddGUITutorialMarker:
        handleAddGUITutorialMarkerAction(pGameAction);
        break;
    default:
        break;
    }
}

void TCreaturesGameActionHandler::handleHighlightCreatureAction(std::uint32_t creatureId)
{
    // Done before the render provider is checked, so the hover creature is recorded even when
    // nothing can be drawn.
    m_pCreatureStorage->setHoverCreature(creatureId);
    if (!m_pRenderProvider)
        return;
    const auto pCreature = m_pCreatureStorage->creature(creatureId);
    const bool highlight =
        pCreature && m_pClientOptions && m_pClientOptions->getBoolOption(config::mouseHighlightTarget);
    // highlight is true only for a known creature, so pCreature can be dereferenced here.
    const auto pPlaceholder = highlight ? pCreature->placeholderInstance() : nullptr;
    // Also called with null, when the creature is unknown or the option is off, so that the
    // provider isn't left with the object hovered before.
    m_pRenderProvider->setHoveredObject(pPlaceholder.get());
}

// Records the target first and then emits the request. There is no check for an unchanged target,
// so following the same creature again sends again.
void TCreaturesGameActionHandler::handleFollowAction(std::uint32_t creatureId)
{
    m_pCreatureStorage->setFollowTarget(creatureId);
    emit sendFollow(targetRequest<pp::GameclientMessageFollow>(creatureId));
}

void TCreaturesGameActionHandler::handleStopFollowAction()
{
    // Without a follow target no message is sent; the check has to come before the target is
    // cleared, or it would always return.
    if (m_pCreatureStorage->followTargetId() == 0)
        return;
    m_pCreatureStorage->setFollowTarget(0);
    emit sendFollow(targetRequest<pp::GameclientMessageFollow>(0));
}

// Works like handleFollowAction, with the attack target. The id stored here later decides what
// handleUseOnTargetAction publishes.
void TCreaturesGameActionHandler::handleAttackAction(std::uint32_t creatureId)
{
    m_pCreatureStorage->setAttackTarget(creatureId);
    emit sendAttack(targetRequest<pp::GameclientMessageAttack>(creatureId));
}

void TCreaturesGameActionHandler::handleStopAttackAction()
{
    // Keeps repeated stops silent: after the first one the stored id is 0 and further calls return
    // here.
    if (m_pCreatureStorage->attackTargetId() == 0)
        return;
    m_pCreatureStorage->setAttackTarget(0);
    emit sendAttack(targetRequest<pp::GameclientMessageAttack>(0));
}

// The name comes from the creature storage, so the creature must still be known there. Otherwise
// the clipboard keeps its content.
void TCreaturesGameActionHandler::handleCopyCreatureNameAction(std::uint32_t creatureId)
{
    const auto pCreature = m_pCreatureStorage->creature(creatureId);
    if (!pCreature) {
        qCDebug(lcGameActionHandlers) << "no name to copy: creature" << creatureId << "unknown";
        return;
    }
    if (m_pClipboardHelper)
        m_pClipboardHelper->setText(pCreature->displayName());
}

// Sends the id as it stands, without a lookup in the creature storage, so a creature missing there
// is still asked about.
void TCreaturesGameActionHandler::handleLookAtCreatureAction(std::uint32_t creatureId)
{
    emit sendLookAtCreature(creatureRequest<pp::GameclientMessageLookAtCreature>(creatureId));
}

// The creature id doubles as the player id. AskToInspectPlayer for creature 77 becomes player_id
// 77 with the ask-to-inspect command.
void TCreaturesGameActionHandler::handleInspectPlayerAction(qint32 type, std::uint32_t creatureId)
{
    pp::GameclientMessageInspectPlayer message;
    message.set_player_id(creatureId);
    message.set_command(inspectionCommandOf(type));
    emit sendInspectPlayer(message);
}

// Sends no message itself but publishes a more specific action. With attack target 77 that is a
// TGameActionUseOnCreature for 77; with target 0 it is a TGameActionUseWith, which carries only
// the location and object.
void TCreaturesGameActionHandler::handleUseOnTargetAction(const input::IGameAction& action)
{
    const auto* pUse = dynamic_cast<const input::TLocationAndObject*>(&action);
    // The action must also be a TLocationAndObject; any other kind is rejected before the target
    // is read.
    if (!pUse)
        throw std::invalid_argument("the action carries no object");
    const std::uint32_t target = m_pCreatureStorage->attackTargetId();
    if (target != 0)
        emit publishGameAction(
            std::make_shared<input::TGameActionUseOnCreature>(pUse->getLocation(), pUse->getObject(), target));
    else
        emit publishGameAction(std::make_shared<input::TGameActionUseWith>(pUse->getLocation(), pUse->getObject()));
}

void TCreaturesGameActionHandler::handleUseOnYourselfAction(const input::IGameAction& action)
{
    const auto* pUse = dynamic_cast<const input::TLocationAndObject*>(&action);
    if (!pUse)
        throw std::invalid_argument("the action carries no object");
    const std::uint32_t own = m_pCreatureStorage->playerId();
    // Id 0 means that no own character is known. Going on would publish a use on creature 0, so
    // the action is dropped with a debug message.
    if (own == 0) {
        qCDebug(lcGameActionHandlers) << "use on yourself without an own character";
        return;
    }
    emit publishGameAction(
        std::make_shared<input::TGameActionUseOnCreature>(pUse->getLocation(), pUse->getObject(), own));
}

// This and the next three party handlers pass on the id from the action. They neither look the
// creature up nor change any party state here.
void TCreaturesGameActionHandler::handleInviteToPartyAction(std::uint32_t creatureId)
{
    emit sendInviteToParty(creatureRequest<pp::GameclientMessageInviteToParty>(creatureId));
}

void TCreaturesGameActionHandler::handleJoinPartyAction(std::uint32_t creatureId)
{
    emit sendJoinParty(creatureRequest<pp::GameclientMessageJoinParty>(creatureId));
}

void TCreaturesGameActionHandler::handleRevokePartyInvitationAction(std::uint32_t creatureId)
{
    emit sendRevokeInvitation(creatureRequest<pp::GameclientMessageRevokeInvitation>(creatureId));
}

void TCreaturesGameActionHandler::handlePassPartyLeadershipAction(std::uint32_t creatureId)
{
    emit sendPassLeadership(creatureRequest<pp::GameclientMessagePassLeadership>(creatureId));
}

// Needs no creature id, so dispatch calls it without requiring a creature action, and the message
// goes out with no field set.
void TCreaturesGameActionHandler::handleLeavePartyAction()
{
    emit sendLeaveParty(pp::GameclientMessageLeaveParty());
}

// Forwards the wanted state as given and keeps no copy, so sending the same state twice emits two
// messages.
void TCreaturesGameActionHandler::handleSetSharedExperienceAction(bool enabled)
{
    pp::GameclientMessageShareExperience message;
    message.set_enabled(enabled);
    emit sendShareExperience(message);
}

// Greets an NPC only if it stands near the own character on the same floor. Both creatures must be
// known, as the distance is taken from their stored positions.
void TCreaturesGameActionHandler::handleStartTalkingToNPCAction(std::uint32_t creatureId)
{
    const auto pNpc = m_pCreatureStorage->creature(creatureId);
    const auto pOwn = m_pCreatureStorage->player();
    if (!pNpc || !pOwn) {
        qCDebug(lcGameActionHandlers) << "no greeting: NPC" << creatureId << (pNpc ? "known" : "unknown")
                                      << "own character" << (pOwn ? "known" : "unknown");
        return;
    }
    const worldmap::TWorldMapCoordinate npc = pNpc->position();
    const worldmap::TWorldMapCoordinate own = pOwn->position();
    // Widened to 64 bits before subtracting, so the difference of two 32-bit coordinates can't
    // overflow.
    const qint64 dx = static_cast<qint64>(npc.getX()) - own.getX();
    const qint64 dy = static_cast<qint64>(npc.getY()) - own.getY();
    // Each axis is tested alone, so the reach is a square: an offset of 3 and -3 is near enough, 4
    // and 0 is not. A different floor fails at any offset.
    if (std::llabs(dx) > greetingRange || std::llabs(dy) > greetingRange || npc.getZ() != own.getZ()) {
        // Too far away, the player gets a status line; no chat is opened and no greeting is sent.
        emit publishGameAction(
            std::make_shared<input::TGameActionSetStatusLine>(qtTrId("you_are_too_far_away"), QColor(240, 240, 240)));
        return;
    }
    // The conversation shows in the local chat.
    emit publishGameAction(std::make_shared<input::TGameActionChatChannel>(
        EGameActionType::OpenChatChannel, chat::TLocalChatChannelIdentifier::create()));
    // Emitted after the action that opens the local chat, so the channel is requested before the
    // greeting goes out.
    emit sendGreet(creatureRequest<pp::GameclientMessageGreet>(creatureId));
}

void TCreaturesGameActionHandler::handleJoinAggressionAction(std::uint32_t creatureId)
{
    emit sendJoinAggression(creatureRequest<pp::GameclientMessageJoinAggression>(creatureId));
}

// Turns a marker set on a creature in the world map into one at that creature's coordinate. The
// position is read once, so the published location doesn't follow the creature when it moves.
void TCreaturesGameActionHandler::handleAddGUITutorialMarkerAction(const std::shared_ptr<input::IGameAction>& pAction)
{
    const auto pMarker = input::castGameAction<input::TGameActionAddGUITutorialMarker>(pAction, handlerName);
    if (!pMarker)
        return;
    const auto pLocation = pMarker->getLocation();
    const auto pObject = pMarker->getObject();
    // Markers for other places or objects are left alone without a log entry. The creature check
    // also makes the static_cast below valid, since that cast tests nothing itself.
    if (!pLocation || !pObject || !pLocation->hasContextType(input::EGameActionContextType::WorldMap) ||
        !pObject->hasContextType(input::EGameActionContextType::Creature))
        return;
    const auto creatureId = static_cast<const input::TObjectCreatureGameActionContext&>(*pObject).creatureId();
    const auto pCreature = m_pCreatureStorage->creature(creatureId);
    if (!pCreature) {
        qCDebug(lcGameActionHandlers) << "no tutorial marker: creature" << creatureId << "unknown";
        return;
    }
    // Changes the received action itself instead of a copy, so others holding this pointer see the
    // new location too.
    pMarker->setLocation(std::make_shared<input::TLocationWorldMapCoordinateContext>(pCreature->position()));
    emit publishGameAction(pMarker);
}

} // namespace orvan::creatures
