// The exiva options' part of a game session: the storage, the protocol and
// game-action handlers, their message routes, request and game-action
// routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::exivaoptions {

// The storage.
void makeExivaOptionsStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler.
void makeExivaOptionsProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler, once the protocol handler exists.
void makeExivaOptionsGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectExivaOptionsMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the options request.
void connectExivaOptionsRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routeExivaOptionsGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// Both handlers publish to the router.
void publishExivaOptionsGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::exivaoptions
