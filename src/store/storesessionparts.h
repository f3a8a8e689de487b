// The store's part of a game session: its storage, protocol and game-action
// handlers, their message routes, requests and routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::store {

// After the player trade's storage.
void makeStoreStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// After the unjustified points' handler; needs the market storage.
void makeStoreProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// After the player trade's game-action handler.
void makeStoreGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The handler's received kinds, after the edit-text handler's.
void connectStoreMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the store's nine requests.
void connectStoreRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
void routeStoreGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::store
