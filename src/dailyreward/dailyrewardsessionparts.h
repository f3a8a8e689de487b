// The daily rewards' part of a game session: the storage, the protocol and
// game-action handlers, the handler's message routes, its requests and its
// game-action routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::dailyreward {

void makeDailyRewardStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler, once the object info storage exists.
void makeDailyRewardProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler, once the player data and the protocol handler exist.
void makeDailyRewardGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectDailyRewardMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the open, history and collect requests.
void connectDailyRewardRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routeDailyRewardGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// Both handlers publish to the router.
void publishDailyRewardGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::dailyreward
