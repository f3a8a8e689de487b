// The market's part of a game session: its storage, protocol and
// game-action handlers, their message routes, requests and routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::market {

// After the character storages.
void makeMarketStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// After the container handler.
void makeMarketProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
void makeMarketGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The handler's received kinds, after the container's.
void connectMarketMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: leave, browse, cancel, accept and create.
void connectMarketRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
void routeMarketGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::market
