// The store's part of a game session: its storage, protocol and game-action
// handlers, their message routes, requests and routing.
#pragma once

#include "game/sessionparts.h"
#include "market/marketsessionparts.h"

namespace orvan::store {

class TStoreGameActionHandler;
class TStoreProtocolMessageHandler;
class TStoreStorage;

// The store's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TStoreSessionParts
{
    std::shared_ptr<TStoreStorage> m_pStoreStorage;
    std::shared_ptr<TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
    std::shared_ptr<TStoreGameActionHandler> m_pStoreGameActionHandler;
};

// After the player trade's storage.
void makeStoreStorages(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log);
// After the unjustified points' handler; needs the market storage.
void makeStoreProtocolMessageHandlers(game::TSessionParts& parts, TStoreSessionParts& store,
                                      const market::TMarketSessionParts& market, game::TSessionRowLog& log);
// After the player trade's game-action handler.
void makeStoreGameActionHandlers(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log);
// The handler's received kinds, after the edit-text handler's.
void connectStoreMessages(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log);
// A live session's step: the store's nine requests.
void connectStoreRequests(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log);
void routeStoreGameActions(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log);

} // namespace orvan::store
