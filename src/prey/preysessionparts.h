// The prey area's part of a game session: its two storages, its protocol and
// game-action handlers, their message routes, requests and game-action
// routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::prey {

// The prey storage and the hunting-task storage.
void makePreyStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler, over both storages and the instance factory.
void makePreyProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler, over the protocol handler.
void makePreyGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectPreyMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the prey and hunting-task requests.
void connectPreyRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routePreyGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::prey
