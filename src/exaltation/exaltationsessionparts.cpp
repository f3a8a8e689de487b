#include "exaltation/exaltationsessionparts.h"

#include "exaltation/exaltationhandlers.h"
#include "exaltation/exaltationstorage.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::exaltation {

void makeExaltationStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TExaltationStorage",
         [](game::TSessionParts& s) {
             s.m_pExaltationStorage = std::make_shared<TExaltationStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeExaltationProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TExaltationProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pExaltationStorage)
                 return false;
             s.m_pExaltationProtocolMessageHandler =
                 std::make_shared<TExaltationProtocolMessageHandler>(s.m_pExaltationStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeExaltationGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TExaltationGameActionHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pExaltationProtocolMessageHandler)
                 return false;
             s.m_pExaltationGameActionHandler = std::make_shared<TExaltationGameActionHandler>(
                 s.m_pExaltationProtocolMessageHandler, s.m_pExaltationStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectExaltationMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    if (!parts.m_pExaltationProtocolMessageHandler)
        return;
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectExaltationRoutes(queue, parts.m_pExaltationProtocolMessageHandler.get(), record);
}

void connectExaltationRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectExaltationRequests(*parts.m_pProtocolMessageQueue,
                                                parts.m_pExaltationProtocolMessageHandler.get(), record);
}

void routeExaltationGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TExaltationGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             if (!s.m_pExaltationGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectReceiver(s.m_pExaltationGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishExaltationGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TExaltationProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             if (!s.m_pExaltationProtocolMessageHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pExaltationProtocolMessageHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::exaltation
