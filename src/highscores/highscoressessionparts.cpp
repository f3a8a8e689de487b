/*
 * Builds the highscores parts of a session and ties them to its protocol message queue. The order
 * of calls matters: the storage comes first, then the message handler that shares it, then the
 * connections for answers and requests. The parts are made through tables of named rows, each with
 * a function that returns whether it made its part, and the session's row log runs them.
 */
#include "highscores/highscoressessionparts.h"

#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::highscores {

void makeHighscoresStorages(game::TSessionParts& parts, THighscoresSessionParts& highscores, game::TSessionRowLog& log)
{
    // The lambdas capture nothing and get the parts as arguments, so one static table can serve
    // every session.
    static const game::TPartsRow<game::TSessionParts, THighscoresSessionParts> rows[] = {
        {"THighscoresStorage",
         [](game::TSessionParts& s, THighscoresSessionParts& a) {
             a.m_pHighscoresStorage = std::make_shared<THighscoresStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, highscores);
}

void makeHighscoresProtocolMessageHandlers(game::TSessionParts& parts, THighscoresSessionParts& highscores,
                                           game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, THighscoresSessionParts> rows[] = {
        {"THighscoresProtocolMessageHandler",
         [](game::TSessionParts& s, THighscoresSessionParts& a) {
             // Without a storage the handler would have nowhere to write. Its pointer then stays
             // empty, which connectHighscoresMessages checks.
             if (!a.m_pHighscoresStorage)
                 return false;
             // The handler holds a share of the storage, which therefore lives at least as long as
             // the handler.
             a.m_pHighscoresProtocolMessageHandler =
                 std::make_shared<THighscoresProtocolMessageHandler>(a.m_pHighscoresStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, highscores);
}

void connectHighscoresMessages(game::TSessionParts& parts, THighscoresSessionParts& highscores,
                               game::TSessionRowLog& log)
{
    // No handler means no routes for answers, and nothing is recorded.
    if (!highscores.m_pHighscoresProtocolMessageHandler)
        return;
    // The queue is dereferenced unchecked, so it must have been made before this call.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectHighscoresRoutes(queue, highscores.m_pHighscoresProtocolMessageHandler.get(), record);
}

void connectHighscoresRequests(game::TSessionParts& parts, THighscoresSessionParts& highscores,
                               game::TSessionRowLog& log)
{
    // Requests are recorded in the same list as the routes for answers.
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectHighscoresRequests(*parts.m_pProtocolMessageQueue,
                                                highscores.m_pHighscoresProtocolMessageHandler.get(), record);
}

} // namespace orvan::highscores
