#include "market/marketsessionparts.h"

#include "input/gameactionrouter.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::market {

void makeMarketStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TMarketStorage",
         [](game::TSessionParts& s) {
             s.m_pMarketStorage = std::make_shared<TMarketStorage>(s.m_pAppearancesManager, s.m_pPlayerData);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeMarketProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TMarketProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pMarketProtocolMessageHandler = std::make_shared<TMarketProtocolMessageHandler>(s.m_pMarketStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeMarketGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TMarketGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pMarketGameActionHandler =
                 std::make_shared<TMarketGameActionHandler>(s.m_pMarketProtocolMessageHandler);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectMarketMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectMarketRoutes(queue, parts.m_pMarketProtocolMessageHandler.get(), record);
}

void connectMarketRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectMarketRequests(*parts.m_pProtocolMessageQueue, parts.m_pMarketProtocolMessageHandler.get(),
                                            record);
}

void routeMarketGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TMarketGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pMarketGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::market
