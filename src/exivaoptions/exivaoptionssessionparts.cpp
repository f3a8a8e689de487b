/*
 * Assembles the exiva options of one session from tables of named rows and ties them to the common
 * message queue and game-action router. The order matters: storage first, then the protocol
 * handler, then the game-action handler, since each later object is given the earlier ones;
 * connecting and routing come after that. A row that lacks what it needs returns false and leaves
 * its pointer null, and the rows that depend on it test for that in turn. The session record owns
 * the objects, while the queue and the router are handed plain pointers.
 */
#include "exivaoptions/exivaoptionssessionparts.h"

#include "exivaoptions/exivaoptionshandlers.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::exivaoptions {

void makeExivaOptionsStorages(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva, game::TSessionRowLog& log)
{
    // The row functions capture nothing and get both records as arguments, so one static table
    // serves every session.
    static const game::TPartsRow<game::TSessionParts, TExivaOptionsSessionParts> rows[] = {
        {"TExivaOptionsStorage",
         [](game::TSessionParts& s, TExivaOptionsSessionParts& a) {
             a.m_pExivaOptionsStorage = std::make_shared<TExivaOptionsStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, exiva);
}

void makeExivaOptionsProtocolMessageHandlers(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                             game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TExivaOptionsSessionParts> rows[] = {
        {"TExivaOptionsProtocolMessageHandler",
         [](game::TSessionParts& s, TExivaOptionsSessionParts& a) {
             // The protocol handler uses its storage without testing it, so it must not be made
             // without one.
             if (!a.m_pExivaOptionsStorage)
                 return false;
             a.m_pExivaOptionsProtocolMessageHandler =
                 std::make_shared<TExivaOptionsProtocolMessageHandler>(a.m_pExivaOptionsStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, exiva);
}

void makeExivaOptionsGameActionHandlers(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                        game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TExivaOptionsSessionParts> rows[] = {
        {"TExivaOptionsGameActionHandler",
         [](game::TSessionParts& s, TExivaOptionsSessionParts& a) {
             // Testing the protocol handler covers the storage too, because the row above makes
             // that handler only when the storage exists.
             if (!a.m_pExivaOptionsProtocolMessageHandler)
                 return false;
             a.m_pExivaOptionsGameActionHandler = std::make_shared<TExivaOptionsGameActionHandler>(
                 a.m_pExivaOptionsProtocolMessageHandler, a.m_pExivaOptionsStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, exiva);
}

void connectExivaOptionsMessages(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                 game::TSessionRowLog& log)
{
    // Without a handler there is nothing to receive the messages, so no recorder is requested and
    // no route is connected.
    if (!exiva.m_pExivaOptionsProtocolMessageHandler)
        return;
    // The queue is dereferenced at once, so the common parts must already hold it.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectExivaOptionsRoutes(queue, exiva.m_pExivaOptionsProtocolMessageHandler.get(), record);
}

void connectExivaOptionsRequests(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                 game::TSessionRowLog& log)
{
    // The outgoing direction is a step of its own, so a session can be set up to take in the
    // server's options without sending requests.
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectExivaOptionsRequests(*parts.m_pProtocolMessageQueue,
                                                  exiva.m_pExivaOptionsProtocolMessageHandler.get(), record);
}

void routeExivaOptionsGameActions(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                  game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TExivaOptionsSessionParts> rows[] = {
        {"publishGameActionInternal → TExivaOptionsGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TExivaOptionsSessionParts& a) {
             if (!a.m_pExivaOptionsGameActionHandler)
                 return false;
             // The router gets a plain pointer; the shared pointer in the session record keeps the
             // handler alive.
             s.m_pGameActionRouter->connectReceiver(a.m_pExivaOptionsGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, exiva);
}

void publishExivaOptionsGameActions(game::TSessionParts& parts, TExivaOptionsSessionParts& exiva,
                                    game::TSessionRowLog& log)
{
    // One row for each publisher, each testing its own handler. The protocol handler publishes the
    // suppressed exiva, the game-action handler the status line after a toggle.
    static const game::TPartsRow<game::TSessionParts, TExivaOptionsSessionParts> rows[] = {
        {"TExivaOptionsProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TExivaOptionsSessionParts& a) {
             if (!a.m_pExivaOptionsProtocolMessageHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(a.m_pExivaOptionsProtocolMessageHandler.get());
             return true;
         }},
        {"TExivaOptionsGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TExivaOptionsSessionParts& a) {
             if (!a.m_pExivaOptionsGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(a.m_pExivaOptionsGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, exiva);
}

} // namespace orvan::exivaoptions
