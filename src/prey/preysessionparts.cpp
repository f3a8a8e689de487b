#include "prey/preysessionparts.h"

#include "input/gameactionrouter.h"
#include "prey/preyhandlers.h"
#include "prey/preystorage.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::prey {

void makePreyStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPreyStorage",
         [](game::TSessionParts& s) {
             s.m_pPreyStorage = std::make_shared<TPreyStorage>(s.m_pClock);
             return true;
         }},
        {"TPreyHuntingTaskStorage",
         [](game::TSessionParts& s) {
             s.m_pPreyHuntingTaskStorage = std::make_shared<TPreyHuntingTaskStorage>(s.m_pClock);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makePreyProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPreyProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pPreyStorage || !s.m_pPreyHuntingTaskStorage)
                 return false;
             s.m_pPreyProtocolMessageHandler = std::make_shared<TPreyProtocolMessageHandler>(
                 s.m_pPreyStorage, s.m_pPreyHuntingTaskStorage, s.m_pAppearanceInstanceFactory);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makePreyGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPreyGameActionHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pPreyProtocolMessageHandler)
                 return false;
             s.m_pPreyGameActionHandler = std::make_shared<TPreyGameActionHandler>(s.m_pPreyProtocolMessageHandler);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectPreyMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    if (!parts.m_pPreyProtocolMessageHandler)
        return;
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPreyRoutes(queue, parts.m_pPreyProtocolMessageHandler.get(), record);
}

void connectPreyRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPreyRequests(*parts.m_pProtocolMessageQueue, parts.m_pPreyProtocolMessageHandler.get(),
                                          record);
}

void routePreyGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TPreyGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             if (!s.m_pPreyGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectReceiver(s.m_pPreyGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::prey
