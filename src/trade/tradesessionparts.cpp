#include "trade/tradesessionparts.h"

#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

namespace orvan::trade {

void makePlayerTradeStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPlayerTradeStorage",
         [](game::TSessionParts& s) {
             s.m_pPlayerTradeStorage = std::make_shared<TPlayerTradeStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makePlayerTradeProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPlayerTradeProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pPlayerTradeProtocolMessageHandler = std::make_shared<TPlayerTradeProtocolMessageHandler>(
                 s.m_pPlayerTradeStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectPlayerTradeMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPlayerTradeRoutes(queue, parts.m_pPlayerTradeProtocolMessageHandler.get(), record);
}

void connectPlayerTradeRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    using TQueue = protocol::TProtocolMessageQueue;
    using THandler = TPlayerTradeProtocolMessageHandler;
    constexpr auto handler = &game::TSessionParts::m_pPlayerTradeProtocolMessageHandler;
    static const game::TSessionRow rows[] = {
        {"TPlayerTradeProtocolMessageHandler::sendAcceptTrade → sendAcceptTrade",
         &game::connectRequest<handler, &THandler::sendAcceptTrade, &TQueue::sendAcceptTrade>},
        {"TPlayerTradeProtocolMessageHandler::sendRejectTrade → sendRejectTrade",
         &game::connectRequest<handler, &THandler::sendRejectTrade, &TQueue::sendRejectTrade>},
        {"TPlayerTradeProtocolMessageHandler::sendLookTrade → sendLookTrade",
         &game::connectRequest<handler, &THandler::sendLookTrade, &TQueue::sendLookTrade>},
        {"TPlayerTradeProtocolMessageHandler::sendInspectObject → sendInspectObject",
         &game::connectRequest<handler, &THandler::sendInspectObject, &TQueue::sendInspectObject>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

} // namespace orvan::trade
