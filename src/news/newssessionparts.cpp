/*
 * Builds the news handler of a session and wires it to the protocol message queue in both
 * directions. The handler must be made first, because both connect functions pass on its raw
 * pointer; the session parts keep the ownership.
 */
#include "news/newssessionparts.h"

#include "game/sessionrows.h"
#include "news/newsprotocolmessagehandler.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::news {

void makeNewsProtocolMessageHandlers(game::TSessionParts& parts, TNewsSessionParts& news, game::TSessionRowLog& log)
{
    // Each row pairs a name with the function that makes the component; the table is static as its
    // lambdas capture nothing and get both part structs as arguments.
    static const game::TPartsRow<game::TSessionParts, TNewsSessionParts> rows[] = {
        {"TNewsProtocolMessageHandler",
         [](game::TSessionParts& s, TNewsSessionParts& a) {
             a.m_pNewsProtocolMessageHandler = std::make_shared<TNewsProtocolMessageHandler>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, news);
}

void connectNewsMessages(game::TSessionParts& parts, TNewsSessionParts& news, game::TSessionRowLog& log)
{
    // The queue is dereferenced unchecked, so it must exist before the news is connected.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectNewsRoutes(queue, news.m_pNewsProtocolMessageHandler.get(), record);
}

void connectNewsRequests(game::TSessionParts& parts, TNewsSessionParts& news, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectNewsRequests(*parts.m_pProtocolMessageQueue, news.m_pNewsProtocolMessageHandler.get(),
                                          record);
}

} // namespace orvan::news
