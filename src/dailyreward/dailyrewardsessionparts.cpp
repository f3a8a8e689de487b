#include "dailyreward/dailyrewardsessionparts.h"

#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::dailyreward {

void makeDailyRewardStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TDailyRewardStorage",
         [](game::TSessionParts& s) {
             s.m_pDailyRewardStorage = std::make_shared<TDailyRewardStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeDailyRewardProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TDailyRewardProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pDailyRewardStorage || !s.m_pAppearanceInstanceFactory)
                 return false;
             s.m_pDailyRewardProtocolMessageHandler = std::make_shared<TDailyRewardProtocolMessageHandler>(
                 s.m_pDailyRewardStorage, s.m_pAppearanceInstanceFactory, s.m_pObjectAppearanceInstanceInfoStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeDailyRewardGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TDailyRewardGameActionHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pDailyRewardProtocolMessageHandler)
                 return false;
             s.m_pDailyRewardGameActionHandler = std::make_shared<TDailyRewardGameActionHandler>(
                 s.m_pDailyRewardProtocolMessageHandler, s.m_pDailyRewardStorage, s.m_pPlayerData);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectDailyRewardMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectDailyRewardRoutes(queue, parts.m_pDailyRewardProtocolMessageHandler.get(), record);
}

void connectDailyRewardRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectDailyRewardRequests(*parts.m_pProtocolMessageQueue,
                                                 parts.m_pDailyRewardProtocolMessageHandler.get(), record);
}

void routeDailyRewardGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TDailyRewardGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             if (!s.m_pDailyRewardGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectReceiver(s.m_pDailyRewardGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishDailyRewardGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TDailyRewardProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             if (!s.m_pDailyRewardProtocolMessageHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pDailyRewardProtocolMessageHandler.get());
             return true;
         }},
        {"TDailyRewardGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             if (!s.m_pDailyRewardGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pDailyRewardGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::dailyreward
