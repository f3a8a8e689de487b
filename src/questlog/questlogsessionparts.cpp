/*
 * Builds the quest log's components for a session and connects them. The storage comes first, made
 * by a factory the session calls; the two handlers are made only if it exists, and message routes,
 * requests and action routing then attach to the handlers. Shared ownership lies in the quest
 * log's own parts, while the routes get plain pointers. Most steps run as named rows through the
 * session's row log.
 */
#include "questlog/questlogsessionparts.h"

#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "questlog/questloghandlers.h"
#include "questlog/questlogstorage.h"

namespace orvan::questlog {

void installQuestLogStorageFactory(game::TSessionParts& parts, TQuestLogSessionParts& questLog)
{
    // The lambda holds the quest log parts by reference, so they must still exist whenever the
    // session calls this factory.
    parts.m_MakeQuestLogStorage =
        [&questLog](game::TSessionParts&) -> std::shared_ptr<config::ICharacterConfigurationBase> {
        // One object under two pointers: the handlers use it as the concrete storage, and the
        // caller receives it as a character configuration part.
        questLog.m_pQuestLogStorage = std::make_shared<TQuestLogStorage>();
        return questLog.m_pQuestLogStorage;
    };
}

void makeQuestLogProtocolMessageHandlers(game::TSessionParts& parts, TQuestLogSessionParts& questLog,
                                         game::TSessionRowLog& log)
{
    // The table is built once and serves every session, which works because the lambda captures
    // nothing and gets its session through the parameters.
    static const game::TPartsRow<game::TSessionParts, TQuestLogSessionParts> rows[] = {
        {"TQuestLogProtocolMessageHandler",
         [](game::TSessionParts& s, TQuestLogSessionParts& a) {
             // False tells the row log that this row made nothing; the handler pointer then stays
             // as it was.
             if (!a.m_pQuestLogStorage)
                 return false;
             a.m_pQuestLogProtocolMessageHandler =
                 std::make_shared<TQuestLogProtocolMessageHandler>(a.m_pQuestLogStorage, s.m_pClock);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, questLog);
}

void makeQuestLogGameActionHandlers(game::TSessionParts& parts, TQuestLogSessionParts& questLog,
                                    game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TQuestLogSessionParts> rows[] = {
        {"TQuestLogGameActionHandler",
         [](game::TSessionParts& s, TQuestLogSessionParts& a) {
             if (!a.m_pQuestLogStorage)
                 return false;
             // Shares the storage with the protocol handler, so a tracking change starts from the
             // ids the server last reported.
             a.m_pQuestLogGameActionHandler = std::make_shared<TQuestLogGameActionHandler>(a.m_pQuestLogStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, questLog);
}

void connectQuestLogMessages(game::TSessionParts& parts, TQuestLogSessionParts& questLog, game::TSessionRowLog& log)
{
    // Without a storage no handler was made, and there is nothing to receive messages.
    if (!questLog.m_pQuestLogProtocolMessageHandler)
        return;
    // The queue is dereferenced unchecked, so it has to be made before this step.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectQuestLogRoutes(queue, questLog.m_pQuestLogProtocolMessageHandler.get(), record);
}

void connectQuestLogRequests(game::TSessionParts& parts, TQuestLogSessionParts& questLog, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The dialog's requests come from the protocol handler, the tracking request from the
    // game-action handler, hence two calls with different senders.
    protocol::routes::connectQuestLogRequests(*parts.m_pProtocolMessageQueue,
                                              questLog.m_pQuestLogProtocolMessageHandler.get(), record);
    protocol::routes::connectQuestLogActionsRequests(*parts.m_pProtocolMessageQueue,
                                                     questLog.m_pQuestLogGameActionHandler.get(), record);
}

void routeQuestLogGameActions(game::TSessionParts& parts, TQuestLogSessionParts& questLog, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TQuestLogSessionParts> rows[] = {
        {"publishGameActionInternal → TQuestLogGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TQuestLogSessionParts& a) {
             if (!a.m_pQuestLogGameActionHandler)
                 return false;
             // The router gets a plain pointer; the quest log parts keep the ownership.
             s.m_pGameActionRouter->connectReceiver(a.m_pQuestLogGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, questLog);
}

} // namespace orvan::questlog
