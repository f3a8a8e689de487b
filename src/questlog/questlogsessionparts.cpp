#include "questlog/questlogsessionparts.h"

#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "questlog/questloghandlers.h"
#include "questlog/questlogstorage.h"

namespace orvan::questlog {

void installQuestLogStorageFactory(game::TSessionParts& parts)
{
    parts.m_MakeQuestLogStorage = [](game::TSessionParts& s) -> std::shared_ptr<config::ICharacterConfigurationBase> {
        s.m_pQuestLogStorage = std::make_shared<TQuestLogStorage>();
        return s.m_pQuestLogStorage;
    };
}

void makeQuestLogProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TQuestLogProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pQuestLogStorage)
                 return false;
             s.m_pQuestLogProtocolMessageHandler =
                 std::make_shared<TQuestLogProtocolMessageHandler>(s.m_pQuestLogStorage, s.m_pClock);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeQuestLogGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TQuestLogGameActionHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pQuestLogStorage)
                 return false;
             s.m_pQuestLogGameActionHandler = std::make_shared<TQuestLogGameActionHandler>(s.m_pQuestLogStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectQuestLogMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    if (!parts.m_pQuestLogProtocolMessageHandler)
        return;
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectQuestLogRoutes(queue, parts.m_pQuestLogProtocolMessageHandler.get(), record);
}

void connectQuestLogRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectQuestLogRequests(*parts.m_pProtocolMessageQueue,
                                              parts.m_pQuestLogProtocolMessageHandler.get(), record);
    protocol::routes::connectQuestLogActionsRequests(*parts.m_pProtocolMessageQueue,
                                                     parts.m_pQuestLogGameActionHandler.get(), record);
}

void routeQuestLogGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TQuestLogGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             if (!s.m_pQuestLogGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectReceiver(s.m_pQuestLogGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::questlog
