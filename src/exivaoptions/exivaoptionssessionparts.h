// The exiva options' part of a game session: the storage, the protocol and
// game-action handlers, their message routes, request and game-action
// routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::exivaoptions {

class TExivaOptionsGameActionHandler;
class TExivaOptionsProtocolMessageHandler;
class TExivaOptionsStorage;

// The exiva options' components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TExivaOptionsSessionParts
{
    std::shared_ptr<TExivaOptionsStorage> m_pExivaOptionsStorage;
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> m_pExivaOptionsProtocolMessageHandler;
    std::shared_ptr<TExivaOptionsGameActionHandler> m_pExivaOptionsGameActionHandler;
};

// The storage.
void makeExivaOptionsStorages(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva, game::TSessionRowLog& log);
// The protocol handler.
void makeExivaOptionsProtocolMessageHandlers(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                             game::TSessionRowLog& log);
// The game-action handler, once the protocol handler exists.
void makeExivaOptionsGameActionHandlers(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                        game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectExivaOptionsMessages(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                 game::TSessionRowLog& log);
// A live session's step: the options request.
void connectExivaOptionsRequests(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                 game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routeExivaOptionsGameActions(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                  game::TSessionRowLog& log);
// Both handlers publish to the router.
void publishExivaOptionsGameActions(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                    game::TSessionRowLog& log);

} // namespace orvan::exivaoptions
