// The exaltation forge's part of a game session: its storage, its protocol
// and game-action handlers, their message routes, requests and game-action
// routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::exaltation {

class TExaltationGameActionHandler;
class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// The exaltation forge's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TExaltationSessionParts
{
    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<TExaltationGameActionHandler> m_pExaltationGameActionHandler;
};

// The storage.
void makeExaltationStorages(game::TSessionParts& parts, TExaltationSessionParts& exaltation, game::TSessionRowLog& log);
// The protocol handler, over the storage.
void makeExaltationProtocolMessageHandlers(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                                           game::TSessionRowLog& log);
// The game-action handler, over the protocol handler and the storage.
void makeExaltationGameActionHandlers(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                                      game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectExaltationMessages(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                               game::TSessionRowLog& log);
// A live session's step: the forge action and history requests.
void connectExaltationRequests(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                               game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routeExaltationGameActions(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                                game::TSessionRowLog& log);
// The protocol handler publishes to the router.
void publishExaltationGameActions(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                                  game::TSessionRowLog& log);

} // namespace orvan::exaltation
