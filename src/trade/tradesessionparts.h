// The trades' part of a game session: the player trade's, the NPC trade's
// and the character auction's storages and protocol handlers, their message
// routes and requests.
#pragma once

#include "container/containersessionparts.h"
#include "game/sessionparts.h"

namespace orvan::trade {

class TCharacterTradeProtocolMessageHandler;
class TCharacterTradeStorage;
class TNPCTradeProtocolMessageHandler;
class TNPCTradeStorage;
class TPlayerTradeProtocolMessageHandler;
class TPlayerTradeStorage;

// The trades' components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TTradeSessionParts
{
    std::shared_ptr<TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<TPlayerTradeProtocolMessageHandler> m_pPlayerTradeProtocolMessageHandler;
    std::shared_ptr<TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<TCharacterTradeStorage> m_pCharacterTradeStorage;
    std::shared_ptr<TNPCTradeProtocolMessageHandler> m_pNPCTradeProtocolMessageHandler;
    std::shared_ptr<TCharacterTradeProtocolMessageHandler> m_pCharacterTradeProtocolMessageHandler;
};

// After the market's storage.
void makePlayerTradeStorages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log);
// After the market's handler.
void makePlayerTradeProtocolMessageHandlers(game::TSessionParts& parts, TTradeSessionParts& trade,
                                            game::TSessionRowLog& log);
// The handler's received kinds, after the market's.
void connectPlayerTradeMessages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log);
// A live session's step: accept, reject, look and inspect.
void connectPlayerTradeRequests(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log);

// The NPC trade: its storage (player data, inventory, sidebar options) after
// the market's, its handler after the market's, its received kinds after the
// market's, and a live session's buy, sell, look, inspect and close requests.
void makeNPCTradeStorages(game::TSessionParts& parts, TTradeSessionParts& trade,
                          const container::TContainerSessionParts& container, game::TSessionRowLog& log);
void makeNPCTradeProtocolMessageHandlers(game::TSessionParts& parts, TTradeSessionParts& trade,
                                         game::TSessionRowLog& log);
void connectNPCTradeMessages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log);
void connectNPCTradeRequests(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log);

// The character auction: its storage after the character information's, its
// handler after the screenshot's, its one received kind likewise, and a live
// session's configuration actions.
void makeCharacterTradeStorages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log);
void makeCharacterTradeProtocolMessageHandlers(game::TSessionParts& parts, TTradeSessionParts& trade,
                                               game::TSessionRowLog& log);
void connectCharacterTradeMessages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log);
void connectCharacterTradeRequests(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log);

} // namespace orvan::trade
