#include "news/newssessionparts.h"

#include "game/sessionrows.h"
#include "news/newsprotocolmessagehandler.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::news {

void makeNewsProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TNewsProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pNewsProtocolMessageHandler = std::make_shared<TNewsProtocolMessageHandler>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectNewsMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectNewsRoutes(queue, parts.m_pNewsProtocolMessageHandler.get(), record);
}

void connectNewsRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    using TQueue = protocol::TProtocolMessageQueue;
    static const game::TSessionRow rows[] = {
        {"TNewsProtocolMessageHandler::sendMarkGameNewsAsRead → sendMarkGameNewsAsRead",
         [](game::TSessionParts& s) {
             if (!s.m_pNewsProtocolMessageHandler)
                 return false;
             return game::connectRequest<&game::TSessionParts::m_pNewsProtocolMessageHandler,
                                         &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
                                         &TQueue::sendMarkGameNewsAsRead>(s);
         }},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

} // namespace orvan::news
