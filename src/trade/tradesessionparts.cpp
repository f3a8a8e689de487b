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
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPlayerTradeRequests(*parts.m_pProtocolMessageQueue,
                                                 parts.m_pPlayerTradeProtocolMessageHandler.get(), record);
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
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectNpcTradeRequests(*parts.m_pProtocolMessageQueue,
                                              parts.m_pNPCTradeProtocolMessageHandler.get(), record);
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
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCharacterTradeRequests(*parts.m_pProtocolMessageQueue,
                                                    parts.m_pCharacterTradeProtocolMessageHandler.get(), record);
}

} // namespace orvan::trade
