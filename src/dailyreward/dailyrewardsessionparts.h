// The daily rewards' part of a game session: the storage, the protocol and
// game-action handlers, the handler's message routes, its requests and its
// game-action routing.
#pragma once

#include "container/containersessionparts.h"
#include "game/sessionparts.h"

namespace orvan::dailyreward {

class TDailyRewardGameActionHandler;
class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;

// The daily reward's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TDailyRewardSessionParts
{
    std::shared_ptr<TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<TDailyRewardProtocolMessageHandler> m_pDailyRewardProtocolMessageHandler;
    std::shared_ptr<TDailyRewardGameActionHandler> m_pDailyRewardGameActionHandler;
};

void makeDailyRewardStorages(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                             game::TSessionRowLog& log);
// The protocol handler, once the object info storage exists.
void makeDailyRewardProtocolMessageHandlers(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                            const container::TContainerSessionParts& container,
                                            game::TSessionRowLog& log);
// The game-action handler, once the player data and the protocol handler exist.
void makeDailyRewardGameActionHandlers(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                       game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectDailyRewardMessages(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                game::TSessionRowLog& log);
// A live session's step: the open, history and collect requests.
void connectDailyRewardRequests(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routeDailyRewardGameActions(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                 game::TSessionRowLog& log);
// Both handlers publish to the router.
void publishDailyRewardGameActions(game::TSessionParts& parts, TDailyRewardSessionParts& dailyReward,
                                   game::TSessionRowLog& log);

} // namespace orvan::dailyreward
