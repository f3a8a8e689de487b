// The market's part of a game session: its storage, protocol and
// game-action handlers, their message routes, requests and routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::market {

class TMarketGameActionHandler;
class TMarketProtocolMessageHandler;
class TMarketStorage;

// The market's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TMarketSessionParts
{
    std::shared_ptr<TMarketStorage> m_pMarketStorage;
    std::shared_ptr<TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
    std::shared_ptr<TMarketGameActionHandler> m_pMarketGameActionHandler;
};

// After the character storages.
void makeMarketStorages(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log);
// After the container handler.
void makeMarketProtocolMessageHandlers(game::TSessionParts& parts, TMarketSessionParts& market,
                                       game::TSessionRowLog& log);
void makeMarketGameActionHandlers(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log);
// The handler's received kinds, after the container's.
void connectMarketMessages(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log);
// A live session's step: leave, browse, cancel, accept and create.
void connectMarketRequests(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log);
void routeMarketGameActions(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log);

} // namespace orvan::market
