/*
 * Builds the forge's objects for one session and wires them to the message queue and the
 * game-action router. Construction follows the dependencies: storage first, then the protocol
 * handler over it, then the game-action handler over both; connecting and routing come after that,
 * because they use the finished handlers. Most steps are tables of rows run through the session's
 * row log, where a row returns false if the object it builds on is absent. The objects are handed
 * on through the TExaltationSessionParts that all steps share.
 */
#include "exaltation/exaltationsessionparts.h"

#include "exaltation/exaltationhandlers.h"
#include "exaltation/exaltationstorage.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::exaltation {

void makeExaltationStorages(game::TSessionParts& parts, TExaltationSessionParts& exaltation, game::TSessionRowLog& log)
{
    // Being static, the table is built on the first call and reused by later ones. The lambdas
    // capture nothing and get the session's objects as arguments, so the table holds nothing of an
    // earlier session.
    static const game::TPartsRow<game::TSessionParts, TExaltationSessionParts> rows[] = {
        {"TExaltationStorage",
         [](game::TSessionParts& s, TExaltationSessionParts& a) {
             // Assigns without looking for an existing storage. Running this again after the
             // handlers are made would leave them with the storage they were given, while the
             // session parts point to a new one.
             a.m_pExaltationStorage = std::make_shared<TExaltationStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, exaltation);
}

void makeExaltationProtocolMessageHandlers(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                                           game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TExaltationSessionParts> rows[] = {
        {"TExaltationProtocolMessageHandler",
         [](game::TSessionParts& s, TExaltationSessionParts& a) {
             // Without a storage the handler pointer stays as it was, normally null, and the later
             // rows that test it return false in turn.
             if (!a.m_pExaltationStorage)
                 return false;
             a.m_pExaltationProtocolMessageHandler =
                 std::make_shared<TExaltationProtocolMessageHandler>(a.m_pExaltationStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, exaltation);
}

void makeExaltationGameActionHandlers(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                                      game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TExaltationSessionParts> rows[] = {
        {"TExaltationGameActionHandler",
         [](game::TSessionParts& s, TExaltationSessionParts& a) {
             // Testing the protocol handler covers the storage too, since the row that makes that
             // handler refuses to run without one.
             if (!a.m_pExaltationProtocolMessageHandler)
                 return false;
             a.m_pExaltationGameActionHandler = std::make_shared<TExaltationGameActionHandler>(
                 a.m_pExaltationProtocolMessageHandler, a.m_pExaltationStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, exaltation);
}

void connectExaltationMessages(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                               game::TSessionRowLog& log)
{
    // Leaves before a recorder is taken, so with no handler this step records no connections. The
    // row tables differ here: they report the absence by returning false.
    if (!exaltation.m_pExaltationProtocolMessageHandler)
        return;
    // The queue is dereferenced without a test, so it has to be in the common parts before this
    // step runs.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The routes get a plain pointer; ownership stays with the session parts.
    protocol::routes::connectExaltationRoutes(queue, exaltation.m_pExaltationProtocolMessageHandler.get(), record);
}

// The outgoing half of the wiring, from the handler to the queue. As it is separate from
// connectExaltationMessages, a session can take in forge messages without sending forge requests.
void connectExaltationRequests(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                               game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectExaltationRequests(*parts.m_pProtocolMessageQueue,
                                                exaltation.m_pExaltationProtocolMessageHandler.get(), record);
}

void routeExaltationGameActions(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                                game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TExaltationSessionParts> rows[] = {
        {"publishGameActionInternal → TExaltationGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TExaltationSessionParts& a) {
             if (!a.m_pExaltationGameActionHandler)
                 return false;
             // Actions flow from the router to the handler here. The router must already exist,
             // and it is given a plain pointer, not a share in the handler.
             s.m_pGameActionRouter->connectReceiver(a.m_pExaltationGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, exaltation);
}

// The opposite direction to routeExaltationGameActions: the protocol handler is the source and the
// router takes in what it publishes. Both functions log under GameActionRouting.
void publishExaltationGameActions(game::TSessionParts& parts, TExaltationSessionParts& exaltation,
                                  game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TExaltationSessionParts> rows[] = {
        {"TExaltationProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TExaltationSessionParts& a) {
             if (!a.m_pExaltationProtocolMessageHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(a.m_pExaltationProtocolMessageHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, exaltation);
}

} // namespace orvan::exaltation
