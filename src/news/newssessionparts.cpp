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
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectNewsRequests(*parts.m_pProtocolMessageQueue, parts.m_pNewsProtocolMessageHandler.get(),
                                          record);
}

} // namespace orvan::news
