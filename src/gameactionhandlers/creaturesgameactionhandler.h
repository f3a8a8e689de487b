// Handles the actions that name a creature: attack and follow and their
// stops, look, inspection, party commands, shared experience, joining an
// aggression, greeting an NPC, copying a name, the hover highlight, using an
// object on the target or on oneself, and a tutorial marker on a creature.
// Keeps the creature storage's attack and follow targets in step with the
// requests it sends.
#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace orvan::shared {
class TOrvanClipboardHelper;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::worldmap {
class TWorldMapRenderProvider;
}

namespace orvan::protobuf::protocol {
class GameclientMessageAttack;
class GameclientMessageFollow;
class GameclientMessageLookAtCreature;
class GameclientMessageInspectPlayer;
class GameclientMessageInviteToParty;
class GameclientMessageJoinParty;
class GameclientMessageRevokeInvitation;
class GameclientMessagePassLeadership;
class GameclientMessageLeaveParty;
class GameclientMessageShareExperience;
class GameclientMessageGreet;
class GameclientMessageJoinAggression;
} // namespace orvan::protobuf::protocol

namespace orvan::creatures {

class TCreatureStorage;

// Actions enter through handleGameAction, which the session joins to its action router, and leave
// as signals: further actions through publishGameAction, requests through the send signals. The
// class holds no pointer to the message queue; connectCreatureActionsRequests ties the requests to
// it in a live session, and without that step an emitted request has no queue to go to.
class TCreaturesGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The render provider may be empty (no map highlight then).
    TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                std::shared_ptr<orvan::shared::TOrvanClipboardHelper> pClipboardHelper,
                                std::shared_ptr<worldmap::TWorldMapRenderProvider> pRenderProvider,
                                std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TCreaturesGameActionHandler() override;

    // Catches at its border: a failed action is logged and dropped.
    virtual void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The catch is promised for handleGameAction alone, so code that calls this or another handle
    // method directly should be ready for an exception.
    virtual void handleHighlightCreatureAction(std::uint32_t creatureId);
    virtual void handleFollowAction(std::uint32_t creatureId);
    // No id is passed, here or in the stop for attacks, so a caller cannot limit the stop to one
    // creature.
    virtual void handleStopFollowAction();
    virtual void handleAttackAction(std::uint32_t creatureId);
    virtual void handleStopAttackAction();
    virtual void handleCopyCreatureNameAction(std::uint32_t creatureId);
    virtual void handleLookAtCreatureAction(std::uint32_t creatureId);
    // Both arguments are integers that convert into each other without an error: with type 1 and
    // creature 500, a swapped call compiles and asks for type 500 on creature 1. Keep the type
    // first.
    virtual void handleInspectPlayerAction(qint32 type, std::uint32_t creatureId);
    // The action comes as a plain reference, which gives no ownership: it is good for the length
    // of the call, and whatever is needed longer has to be copied out of it.
    virtual void handleUseOnTargetAction(const orvan::input::IGameAction& action);
    virtual void handleUseOnYourselfAction(const orvan::input::IGameAction& action);
    virtual void handleInviteToPartyAction(std::uint32_t creatureId);
    virtual void handleJoinPartyAction(std::uint32_t creatureId);
    virtual void handleRevokePartyInvitationAction(std::uint32_t creatureId);
    virtual void handlePassPartyLeadershipAction(std::uint32_t creatureId);
    virtual void handleLeavePartyAction();
    virtual void handleSetSharedExperienceAction(bool enabled);
    virtual void handleStartTalkingToNPCAction(std::uint32_t creatureId);
    virtual void handleJoinAggressionAction(std::uint32_t creatureId);
    // The shared pointer, unlike the plain reference of the two use handlers, can be kept or
    // handed on to publishGameAction.
    virtual void handleAddGUITutorialMarkerAction(const std::shared_ptr<orvan::input::IGameAction>& pAction);

signals:
    // publishCoreGameActions connects this to the same router that feeds handleGameAction, so
    // answering an action must not publish one that leads back to the same answer.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void sendAttack(const orvan::protobuf::protocol::GameclientMessageAttack& message);
    void sendFollow(const orvan::protobuf::protocol::GameclientMessageFollow& message);
    void sendLookAtCreature(const orvan::protobuf::protocol::GameclientMessageLookAtCreature& message);
    void sendInspectPlayer(const orvan::protobuf::protocol::GameclientMessageInspectPlayer& message);
    void sendInviteToParty(const orvan::protobuf::protocol::GameclientMessageInviteToParty& message);
    void sendJoinParty(const orvan::protobuf::protocol::GameclientMessageJoinParty& message);
    void sendRevokeInvitation(const orvan::protobuf::protocol::GameclientMessageRevokeInvitation& message);
    void sendPassLeadership(const orvan::protobuf::protocol::GameclientMessagePassLeadership& message);
    void sendLeaveParty(const orvan::protobuf::protocol::GameclientMessageLeaveParty& message);
    void sendShareExperience(const orvan::protobuf::protocol::GameclientMessageShareExperience& message);
    void sendGreet(const orvan::protobuf::protocol::GameclientMessageGreet& message);
    void sendJoinAggression(const orvan::protobuf::protocol::GameclientMessageJoinAggression& message);

private:
    void dispatch(const std::shared_ptr<orvan::input::IGameAction>& pGameAction);
    std::uint32_t creatureIdOf(const std::shared_ptr<orvan::input::IGameAction>& pGameAction) const;

    // The player, trade and battle-list handlers are given this same storage, so a target changed
    // here is changed for them as well.
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<orvan::shared::TOrvanClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace orvan::creatures
