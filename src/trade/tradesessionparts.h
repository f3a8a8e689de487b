// The player trade's part of a game session: its storage and protocol
// handler, their message routes and requests.
#pragma once

#include "game/sessionparts.h"

namespace orvan::trade {

// After the market's storage.
void makePlayerTradeStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// After the market's handler.
void makePlayerTradeProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The handler's received kinds, after the market's.
void connectPlayerTradeMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: accept, reject, look and inspect.
void connectPlayerTradeRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::trade
