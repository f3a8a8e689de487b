/*
 * Builds the store's components for one game session and links them to the session's message queue
 * and action router. The storage comes first, because the protocol message handler takes it
 * together with the market's storage, and the game-action handler in turn takes the protocol
 * message handler. The connecting and routing steps pass on raw pointers to these objects, so they
 * belong after the making steps.
 */
#include "store/storesessionparts.h"

#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

namespace orvan::store {

void makeStoreStorages(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log)
{
    // The table is static and its lambdas capture nothing, so it holds no session state; the parts
    // to read and fill arrive as arguments.
    static const game::TPartsRow<game::TSessionParts, TStoreSessionParts> rows[] = {
        {"TStoreStorage",
         [](game::TSessionParts& s, TStoreSessionParts& a) {
             a.m_pStoreStorage = std::make_shared<TStoreStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, store);
}

void makeStoreProtocolMessageHandlers(game::TSessionParts& parts, TStoreSessionParts& store,
                                      const market::TMarketSessionParts& market, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TStoreSessionParts, const market::TMarketSessionParts> rows[] = {
        {"TStoreProtocolMessageHandler",
         [](game::TSessionParts& s, TStoreSessionParts& a, const market::TMarketSessionParts& marketParts) {
             // Both pointers are passed by value, so a storage made after this row has run would
             // not reach the handler.
             a.m_pStoreProtocolMessageHandler =
                 std::make_shared<TStoreProtocolMessageHandler>(a.m_pStoreStorage, marketParts.m_pMarketStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, store, market);
}

void makeStoreGameActionHandlers(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TStoreSessionParts> rows[] = {
        {"TStoreGameActionHandler",
         [](game::TSessionParts& s, TStoreSessionParts& a) {
             // Takes the pointer as it stands now, so makeStoreProtocolMessageHandlers has to run
             // earlier.
             a.m_pStoreGameActionHandler = std::make_shared<TStoreGameActionHandler>(a.m_pStoreProtocolMessageHandler);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, store);
}

void connectStoreMessages(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The routes get a raw pointer; ownership stays with the shared pointers.
    protocol::routes::connectStoreRoutes(queue, store.m_pStoreProtocolMessageHandler.get(), record);
}

void connectStoreRequests(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The opposite direction to connectStoreMessages: the handler's requests leave through the
    // same queue.
    protocol::routes::connectStoreRequests(*parts.m_pProtocolMessageQueue, store.m_pStoreProtocolMessageHandler.get(),
                                           record);
}

void routeStoreGameActions(game::TSessionParts& parts, TStoreSessionParts& store, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TStoreSessionParts> rows[] = {
        {"publishGameActionInternal → TStoreGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TStoreSessionParts& a) {
             // The receiver must already exist here, as get() on an empty pointer would pass null.
             s.m_pGameActionRouter->connectReceiver(a.m_pStoreGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, store);
}

} // namespace orvan::store
