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
    using TQueue = protocol::TProtocolMessageQueue;
    using THandler = TStoreProtocolMessageHandler;
    constexpr auto handler = &game::TSessionParts::m_pStoreProtocolMessageHandler;
    static const game::TSessionRow rows[] = {
        {"TStoreProtocolMessageHandler::sendRequestStoreCategories → sendRequestStoreCategories",
         &game::connectRequest<handler, &THandler::sendRequestStoreCategories, &TQueue::sendRequestStoreCategories>},
        {"TStoreProtocolMessageHandler::sendRequestStoreOffers → sendRequestStoreOffers",
         &game::connectRequest<handler, &THandler::sendRequestStoreOffers, &TQueue::sendRequestStoreOffers>},
        {"TStoreProtocolMessageHandler::sendBuyStoreOffer → sendBuyStoreOffer",
         &game::connectRequest<handler, &THandler::sendBuyStoreOffer, &TQueue::sendBuyStoreOffer>},
        {"TStoreProtocolMessageHandler::sendOpenTransactionHistory → sendOpenTransactionHistory",
         &game::connectRequest<handler, &THandler::sendOpenTransactionHistory, &TQueue::sendOpenTransactionHistory>},
        {"TStoreProtocolMessageHandler::sendGetTransactionHistory → sendGetTransactionHistory",
         &game::connectRequest<handler, &THandler::sendGetTransactionHistory, &TQueue::sendGetTransactionHistory>},
        {"TStoreProtocolMessageHandler::sendTransferCurrency → sendTransferCurrency",
         &game::connectRequest<handler, &THandler::sendTransferCurrency, &TQueue::sendTransferCurrency>},
        {"TStoreProtocolMessageHandler::sendStoreEvent → sendStoreEvent",
         &game::connectRequest<handler, &THandler::sendStoreEvent, &TQueue::sendStoreEvent>},
        {"TStoreProtocolMessageHandler::sendGetOfferDescription → sendGetOfferDescription",
         &game::connectRequest<handler, &THandler::sendGetOfferDescription, &TQueue::sendGetOfferDescription>},
        {"TStoreProtocolMessageHandler::sendRequestTransactionDetails → sendOpenTransactionDetails",
         &game::connectRequest<handler, &THandler::sendRequestTransactionDetails, &TQueue::sendOpenTransactionDetails>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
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
