// The exaltation forge's part of a game session: its storage, its protocol
// and game-action handlers, their message routes, requests and game-action
// routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::exaltation {

// The storage.
void makeExaltationStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler, over the storage.
void makeExaltationProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler, over the protocol handler and the storage.
void makeExaltationGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectExaltationMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the forge action and history requests.
void connectExaltationRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routeExaltationGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler publishes to the router.
void publishExaltationGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::exaltation
