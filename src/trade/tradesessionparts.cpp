/*
 * Builds the three trades of a session and ties them to the message queue. For each trade the
 * order is storage, handler, then connections: a handler copies the storage's pointer when it is
 * made, and the connect functions take the handler's raw pointer. A later step therefore does not
 * pick up a part that is created or replaced after it ran. The make functions describe their work
 * as rows that the session's row log runs, and the connect functions hand the log's recorder to
 * the route functions.
 */
#include "trade/tradesessionparts.h"

#include "config/sidebaroptions.h"
#include "container/containerstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/playerdata.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

namespace orvan::trade {

// The storage is built from nothing else, so it needs no other part to exist.
// makePlayerTradeProtocolMessageHandlers() does need it.
void makePlayerTradeStorages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log)
{
    // The table is static and built once, yet serves every session: the lambda captures nothing
    // and gets the parts as arguments. A capture of parts or trade would keep pointing at the
    // first session's.
    static const game::TPartsRow<game::TSessionParts, TTradeSessionParts> rows[] = {
        {"TPlayerTradeStorage",
         [](game::TSessionParts& s, TTradeSessionParts& a) {
             a.m_pPlayerTradeStorage = std::make_shared<TPlayerTradeStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, trade);
}

void makePlayerTradeProtocolMessageHandlers(game::TSessionParts& parts, TTradeSessionParts& trade,
                                            game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TTradeSessionParts> rows[] = {
        {"TPlayerTradeProtocolMessageHandler",
         [](game::TSessionParts& s, TTradeSessionParts& a) {
             // Copies the three pointers as they are now. Run before makePlayerTradeStorages(),
             // this would give the handler an empty storage pointer for good.
             a.m_pPlayerTradeProtocolMessageHandler = std::make_shared<TPlayerTradeProtocolMessageHandler>(
                 a.m_pPlayerTradeStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, trade);
}

// Routes received messages to the handler, so both the queue and the handler have to exist by now.
void connectPlayerTradeMessages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPlayerTradeRoutes(queue, trade.m_pPlayerTradeProtocolMessageHandler.get(), record);
}

// The opposite direction: the handler's send signals go to the queue. As a step apart from
// connectPlayerTradeMessages(), it can be left out where a session sends nothing.
void connectPlayerTradeRequests(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPlayerTradeRequests(*parts.m_pProtocolMessageQueue,
                                                 trade.m_pPlayerTradeProtocolMessageHandler.get(), record);
}

// Unlike the other two storages this one draws on other components, so the player data, the
// container storage and the configuration manager have to be made first. The container parts are
// passed through makeRows() as a third argument to the row, which keeps the static table free of
// captures.
void makeNPCTradeStorages(game::TSessionParts& parts, TTradeSessionParts& trade,
                          const container::TContainerSessionParts& container, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TTradeSessionParts, const container::TContainerSessionParts>
        rows[] = {
            {"TNPCTradeStorage",
             [](game::TSessionParts& s, TTradeSessionParts& a,
                const container::TContainerSessionParts& containerParts) {
                 const auto& pManager = s.m_pCharacterConfigurationManager;
                 // A missing container storage or manager becomes an empty pointer, which the
                 // trade storage accepts. Without the inventory nothing counts as worn; without
                 // the options sellableAmount() answers 0. The pointers are fixed here, so a
                 // source that appears later is not noticed.
                 a.m_pNPCTradeStorage = std::make_shared<TNPCTradeStorage>(
                     s.m_pPlayerData,
                     containerParts.m_pContainerStorage ? containerParts.m_pContainerStorage->getInventoryContainer()
                                                        : nullptr,
                     pManager ? pManager->sidebarOptions() : nullptr);
                 return true;
             }},
        };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, trade, container);
}

// Needs makeNPCTradeStorages() to have run, as the storage pointer is copied into the handler.
void makeNPCTradeProtocolMessageHandlers(game::TSessionParts& parts, TTradeSessionParts& trade,
                                         game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TTradeSessionParts> rows[] = {
        {"TNPCTradeProtocolMessageHandler",
         [](game::TSessionParts& s, TTradeSessionParts& a) {
             a.m_pNPCTradeProtocolMessageHandler = std::make_shared<TNPCTradeProtocolMessageHandler>(
                 a.m_pNPCTradeStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, trade);
}

// Received offers, goods, balances and closing reach the NPC handler through these routes; before
// this step its storage gets nothing from the server.
void connectNPCTradeMessages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectNpcTradeRoutes(queue, trade.m_pNPCTradeProtocolMessageHandler.get(), record);
}

// Takes the same handler as connectNPCTradeMessages() but wires its outgoing signals.
void connectNPCTradeRequests(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectNpcTradeRequests(*parts.m_pProtocolMessageQueue,
                                              trade.m_pNPCTradeProtocolMessageHandler.get(), record);
}

// Default-constructed like the player trade's storage, so it depends on no other part.
void makeCharacterTradeStorages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TTradeSessionParts> rows[] = {
        {"TCharacterTradeStorage",
         [](game::TSessionParts& s, TTradeSessionParts& a) {
             a.m_pCharacterTradeStorage = std::make_shared<TCharacterTradeStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, trade);
}

void makeCharacterTradeProtocolMessageHandlers(game::TSessionParts& parts, TTradeSessionParts& trade,
                                               game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TTradeSessionParts> rows[] = {
        {"TCharacterTradeProtocolMessageHandler",
         [](game::TSessionParts& s, TTradeSessionParts& a) {
             // Takes the storage alone, without the factory and the clock that the other two
             // handlers get. The storage has to be made before it.
             a.m_pCharacterTradeProtocolMessageHandler =
                 std::make_shared<TCharacterTradeProtocolMessageHandler>(a.m_pCharacterTradeStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, trade);
}

// The queue is dereferenced and the handler passed as a raw pointer, so both must be made before
// and the trade parts must go on owning the handler.
void connectCharacterTradeMessages(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCharacterTradeRoutes(queue, trade.m_pCharacterTradeProtocolMessageHandler.get(), record);
}

// Ties the auction handler's requests to the queue, recorded in the same SignalConnections list as
// the received routes.
void connectCharacterTradeRequests(game::TSessionParts& parts, TTradeSessionParts& trade, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCharacterTradeRequests(*parts.m_pProtocolMessageQueue,
                                                    trade.m_pCharacterTradeProtocolMessageHandler.get(), record);
}

} // namespace orvan::trade
