// The prey area's part of a game session: its two storages, its protocol and
// game-action handlers, their message routes, requests and game-action
// routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::prey {

class TPreyGameActionHandler;
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
class TPreyStorage;

// The prey's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TPreySessionParts
{
    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
    std::shared_ptr<TPreyGameActionHandler> m_pPreyGameActionHandler;
};

// The prey storage and the hunting-task storage.
void makePreyStorages(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log);
// The protocol handler, over both storages and the instance factory.
void makePreyProtocolMessageHandlers(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log);
// The game-action handler, over the protocol handler.
void makePreyGameActionHandlers(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectPreyMessages(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log);
// A live session's step: the prey and hunting-task requests.
void connectPreyRequests(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routePreyGameActions(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log);

} // namespace orvan::prey
