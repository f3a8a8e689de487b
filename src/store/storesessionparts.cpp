#include "store/storesessionparts.h"

#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

namespace orvan::store {

void makeStoreStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TStoreStorage",
         [](game::TSessionParts& s) {
             s.m_pStoreStorage = std::make_shared<TStoreStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeStoreProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TStoreProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pStoreProtocolMessageHandler =
                 std::make_shared<TStoreProtocolMessageHandler>(s.m_pStoreStorage, s.m_pMarketStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeStoreGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TStoreGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pStoreGameActionHandler = std::make_shared<TStoreGameActionHandler>(s.m_pStoreProtocolMessageHandler);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectStoreMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectStoreRoutes(queue, parts.m_pStoreProtocolMessageHandler.get(), record);
}

void connectStoreRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectStoreRequests(*parts.m_pProtocolMessageQueue, parts.m_pStoreProtocolMessageHandler.get(),
                                           record);
}

void routeStoreGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TStoreGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pStoreGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::store
