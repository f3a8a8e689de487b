/*
 * Creates the prey storages and handlers of a session and connects them to the message queue and
 * the action router. The parts depend on each other in one direction: storages, protocol handler,
 * game-action handler, then the connections. A row that needs an earlier part returns false when
 * it is absent and leaves its own member unset, so the rows that depend on it decline in turn.
 */
#include "prey/preysessionparts.h"

#include "input/gameactionrouter.h"
#include "prey/preyhandlers.h"
#include "prey/preystorage.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::prey {

void makePreyStorages(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log)
{
    // The table is static and built once, so its lambdas capture nothing and work only on the
    // parts passed to them; capturing a local would tie later sessions to the first one.
    static const game::TPartsRow<game::TSessionParts, TPreySessionParts> rows[] = {
        {"TPreyStorage",
         [](game::TSessionParts& s, TPreySessionParts& a) {
             // Both storages are given the same session clock, so it has to exist before these
             // rows run.
             a.m_pPreyStorage = std::make_shared<TPreyStorage>(s.m_pClock);
             return true;
         }},
        {"TPreyHuntingTaskStorage",
         [](game::TSessionParts& s, TPreySessionParts& a) {
             a.m_pPreyHuntingTaskStorage = std::make_shared<TPreyHuntingTaskStorage>(s.m_pClock);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, prey);
}

void makePreyProtocolMessageHandlers(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TPreySessionParts> rows[] = {
        {"TPreyProtocolMessageHandler",
         [](game::TSessionParts& s, TPreySessionParts& a) {
             // Both storages are required, because the handler dereferences them; the appearance
             // factory is not tested, as the handler works without one.
             if (!a.m_pPreyStorage || !a.m_pPreyHuntingTaskStorage)
                 return false;
             a.m_pPreyProtocolMessageHandler = std::make_shared<TPreyProtocolMessageHandler>(
                 a.m_pPreyStorage, a.m_pPreyHuntingTaskStorage, s.m_pAppearanceInstanceFactory);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, prey);
}

void makePreyGameActionHandlers(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TPreySessionParts> rows[] = {
        {"TPreyGameActionHandler",
         [](game::TSessionParts& s, TPreySessionParts& a) {
             if (!a.m_pPreyProtocolMessageHandler)
                 return false;
             // Shares the protocol handler, which thus lives at least as long as this object.
             a.m_pPreyGameActionHandler = std::make_shared<TPreyGameActionHandler>(a.m_pPreyProtocolMessageHandler);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, prey);
}

void connectPreyMessages(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log)
{
    // Returns before the queue is dereferenced, so without a handler nothing is connected.
    if (!prey.m_pPreyProtocolMessageHandler)
        return;
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The routes get a plain pointer; ownership stays with the prey parts.
    protocol::routes::connectPreyRoutes(queue, prey.m_pPreyProtocolMessageHandler.get(), record);
}

void connectPreyRequests(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPreyRequests(*parts.m_pProtocolMessageQueue, prey.m_pPreyProtocolMessageHandler.get(),
                                          record);
}

void routePreyGameActions(game::TSessionParts& parts, TPreySessionParts& prey, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TPreySessionParts> rows[] = {
        {"publishGameActionInternal → TPreyGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TPreySessionParts& a) {
             // The router is used only when there is a receiver to connect.
             if (!a.m_pPreyGameActionHandler)
                 return false;
             // Passes a plain pointer, so the prey parts have to keep the handler alive while
             // actions are routed to it.
             s.m_pGameActionRouter->connectReceiver(a.m_pPreyGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, prey);
}

} // namespace orvan::prey
