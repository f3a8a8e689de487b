#include "exivaoptions/exivaoptionssessionparts.h"

#include "exivaoptions/exivaoptionshandlers.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::exivaoptions {

void makeExivaOptionsStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TExivaOptionsStorage",
         [](game::TSessionParts& s) {
             s.m_pExivaOptionsStorage = std::make_shared<TExivaOptionsStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeExivaOptionsProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TExivaOptionsProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pExivaOptionsStorage)
                 return false;
             s.m_pExivaOptionsProtocolMessageHandler =
                 std::make_shared<TExivaOptionsProtocolMessageHandler>(s.m_pExivaOptionsStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeExivaOptionsGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TExivaOptionsGameActionHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pExivaOptionsProtocolMessageHandler)
                 return false;
             s.m_pExivaOptionsGameActionHandler = std::make_shared<TExivaOptionsGameActionHandler>(
                 s.m_pExivaOptionsProtocolMessageHandler, s.m_pExivaOptionsStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectExivaOptionsMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    if (!parts.m_pExivaOptionsProtocolMessageHandler)
        return;
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectExivaOptionsRoutes(queue, parts.m_pExivaOptionsProtocolMessageHandler.get(), record);
}

void connectExivaOptionsRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectExivaOptionsRequests(*parts.m_pProtocolMessageQueue,
                                                  parts.m_pExivaOptionsProtocolMessageHandler.get(), record);
}

void routeExivaOptionsGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TExivaOptionsGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             if (!s.m_pExivaOptionsGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectReceiver(s.m_pExivaOptionsGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishExivaOptionsGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TExivaOptionsProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             if (!s.m_pExivaOptionsProtocolMessageHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pExivaOptionsProtocolMessageHandler.get());
             return true;
         }},
        {"TExivaOptionsGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             if (!s.m_pExivaOptionsGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pExivaOptionsGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::exivaoptions
