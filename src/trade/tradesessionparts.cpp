#include "trade/tradesessionparts.h"

#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "config/sidebaroptions.h"
#include "container/containerstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/playerdata.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

namespace orvan::trade {

void makePlayerTradeStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPlayerTradeStorage",
         [](game::TSessionParts& s) {
             s.m_pPlayerTradeStorage = std::make_shared<TPlayerTradeStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makePlayerTradeProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPlayerTradeProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pPlayerTradeProtocolMessageHandler = std::make_shared<TPlayerTradeProtocolMessageHandler>(
                 s.m_pPlayerTradeStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectPlayerTradeMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPlayerTradeRoutes(queue, parts.m_pPlayerTradeProtocolMessageHandler.get(), record);
}

void connectPlayerTradeRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    using TQueue = protocol::TProtocolMessageQueue;
    using THandler = TPlayerTradeProtocolMessageHandler;
    constexpr auto handler = &game::TSessionParts::m_pPlayerTradeProtocolMessageHandler;
    static const game::TSessionRow rows[] = {
        {"TPlayerTradeProtocolMessageHandler::sendAcceptTrade → sendAcceptTrade",
         &game::connectRequest<handler, &THandler::sendAcceptTrade, &TQueue::sendAcceptTrade>},
        {"TPlayerTradeProtocolMessageHandler::sendRejectTrade → sendRejectTrade",
         &game::connectRequest<handler, &THandler::sendRejectTrade, &TQueue::sendRejectTrade>},
        {"TPlayerTradeProtocolMessageHandler::sendLookTrade → sendLookTrade",
         &game::connectRequest<handler, &THandler::sendLookTrade, &TQueue::sendLookTrade>},
        {"TPlayerTradeProtocolMessageHandler::sendInspectObject → sendInspectObject",
         &game::connectRequest<handler, &THandler::sendInspectObject, &TQueue::sendInspectObject>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

void makeNPCTradeStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TNPCTradeStorage",
         [](game::TSessionParts& s) {
             const auto& pManager = s.m_pCharacterConfigurationManager;
             s.m_pNPCTradeStorage = std::make_shared<TNPCTradeStorage>(
                 s.m_pPlayerData, s.m_pContainerStorage ? s.m_pContainerStorage->getInventoryContainer() : nullptr,
                 pManager ? pManager->sidebarOptions() : nullptr);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeNPCTradeProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TNPCTradeProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pNPCTradeProtocolMessageHandler = std::make_shared<TNPCTradeProtocolMessageHandler>(
                 s.m_pNPCTradeStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectNPCTradeMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectNpcTradeRoutes(queue, parts.m_pNPCTradeProtocolMessageHandler.get(), record);
}

void connectNPCTradeRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    using TQueue = protocol::TProtocolMessageQueue;
    using THandler = TNPCTradeProtocolMessageHandler;
    constexpr auto handler = &game::TSessionParts::m_pNPCTradeProtocolMessageHandler;
    static const game::TSessionRow rows[] = {
        {"TNPCTradeProtocolMessageHandler::sendCloseNPCTrade → sendCloseNPCTrade",
         &game::connectRequest<handler, &THandler::sendCloseNPCTrade, &TQueue::sendCloseNPCTrade>},
        {"TNPCTradeProtocolMessageHandler::sendLookNPCTrade → sendLookNPCTrade",
         &game::connectRequest<handler, &THandler::sendLookNPCTrade, &TQueue::sendLookNPCTrade>},
        {"TNPCTradeProtocolMessageHandler::sendInspectObject → sendInspectObject",
         &game::connectRequest<handler, &THandler::sendInspectObject, &TQueue::sendInspectObject>},
        {"TNPCTradeProtocolMessageHandler::sendBuyObject → sendBuyObject",
         &game::connectRequest<handler, &THandler::sendBuyObject, &TQueue::sendBuyObject>},
        {"TNPCTradeProtocolMessageHandler::sendSellObject → sendSellObject",
         &game::connectRequest<handler, &THandler::sendSellObject, &TQueue::sendSellObject>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

void makeCharacterTradeStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCharacterTradeStorage",
         [](game::TSessionParts& s) {
             s.m_pCharacterTradeStorage = std::make_shared<TCharacterTradeStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeCharacterTradeProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCharacterTradeProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pCharacterTradeProtocolMessageHandler =
                 std::make_shared<TCharacterTradeProtocolMessageHandler>(s.m_pCharacterTradeStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectCharacterTradeMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCharacterTradeRoutes(queue, parts.m_pCharacterTradeProtocolMessageHandler.get(), record);
}

void connectCharacterTradeRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    using TQueue = protocol::TProtocolMessageQueue;
    using THandler = TCharacterTradeProtocolMessageHandler;
    constexpr auto handler = &game::TSessionParts::m_pCharacterTradeProtocolMessageHandler;
    static const game::TSessionRow rows[] = {
        {"TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction → "
         "sendCharacterTradeConfiguration",
         &game::connectRequest<handler, &THandler::sendCharacterTradeConfigurationAction,
                               &TQueue::sendCharacterTradeConfiguration>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

} // namespace orvan::trade
