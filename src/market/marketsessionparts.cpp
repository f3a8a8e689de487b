/*
 * Makes the market's three objects and wires them to the session's message queue and game-action
 * router. The making steps must run in the order storage, protocol handler, game-action handler,
 * because each later object takes a shared pointer to the one before it. The connecting and
 * routing steps follow, since they take plain pointers out of the filled market parts. Making and
 * routing go through tables of named rows run by the log, connecting through a recorder got from
 * it.
 */
#include "market/marketsessionparts.h"

#include "input/gameactionrouter.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::market {

void makeMarketStorages(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log)
{
    // The row functions capture nothing and get the session's parts as arguments, so this one
    // static table serves every session.
    static const game::TPartsRow<game::TSessionParts, TMarketSessionParts> rows[] = {
        {"TMarketStorage",
         [](game::TSessionParts& s, TMarketSessionParts& a) {
             a.m_pMarketStorage = std::make_shared<TMarketStorage>(s.m_pAppearancesManager, s.m_pPlayerData);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, market);
}

void makeMarketProtocolMessageHandlers(game::TSessionParts& parts, TMarketSessionParts& market,
                                       game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TMarketSessionParts> rows[] = {
        {"TMarketProtocolMessageHandler",
         [](game::TSessionParts& s, TMarketSessionParts& a) {
             // Passes on the storage pointer as it stands now: before makeMarketStorages it would
             // be null, and a storage made later would not reach this handler.
             a.m_pMarketProtocolMessageHandler = std::make_shared<TMarketProtocolMessageHandler>(a.m_pMarketStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, market);
}

void makeMarketGameActionHandlers(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TMarketSessionParts> rows[] = {
        {"TMarketGameActionHandler",
         [](game::TSessionParts& s, TMarketSessionParts& a) {
             a.m_pMarketGameActionHandler =
                 std::make_shared<TMarketGameActionHandler>(a.m_pMarketProtocolMessageHandler);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, market);
}

void connectMarketMessages(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log)
{
    // The queue must already exist in the common parts, as it is dereferenced here.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectMarketRoutes(queue, market.m_pMarketProtocolMessageHandler.get(), record);
}

void connectMarketRequests(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectMarketRequests(*parts.m_pProtocolMessageQueue,
                                            market.m_pMarketProtocolMessageHandler.get(), record);
}

void routeMarketGameActions(game::TSessionParts& parts, TMarketSessionParts& market, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TMarketSessionParts> rows[] = {
        {"publishGameActionInternal → TMarketGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TMarketSessionParts& a) {
             // The router gets a plain pointer; the market parts keep the ownership.
             s.m_pGameActionRouter->connectReceiver(a.m_pMarketGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, market);
}

} // namespace orvan::market
