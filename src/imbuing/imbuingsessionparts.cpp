/*
 * Builds imbuing's components for one session and ties them to the message queue. The order
 * matters: the storages come first, then the handler that shares them, then the connections for
 * received messages and for requests. Each step reports to the session's row log, and the
 * components are kept in TImbuingSessionParts.
 */
#include "imbuing/imbuingsessionparts.h"

#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::imbuing {

void makeImbuingStorages(game::TSessionParts& parts, TImbuingSessionParts& imbuing, game::TSessionRowLog& log)
{
    // The table is static and so built once for all sessions. Its lambdas capture nothing; a
    // session's own objects must come in through the parameters.
    static const game::TPartsRow<game::TSessionParts, TImbuingSessionParts> rows[] = {
        {"TImbuingStorage",
         [](game::TSessionParts& s, TImbuingSessionParts& a) {
             a.m_pImbuingStorage = std::make_shared<TImbuingStorage>();
             return true;
         }},
        {"TImbuementDurationsStorage",
         [](game::TSessionParts& s, TImbuingSessionParts& a) {
             a.m_pImbuementDurationsStorage = std::make_shared<TImbuementDurationsStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, imbuing);
}

void makeImbuingProtocolMessageHandlers(game::TSessionParts& parts, TImbuingSessionParts& imbuing,
                                        game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TImbuingSessionParts> rows[] = {
        {"TImbuingProtocolMessageHandler",
         [](game::TSessionParts& s, TImbuingSessionParts& a) {
             // Returns false instead of building a handler on a null storage, which its apply
             // methods would dereference.
             if (!a.m_pImbuingStorage || !a.m_pImbuementDurationsStorage)
                 return false;
             // Factory and clock come from the common parts and are not tested here, because the
             // handler can work without either.
             a.m_pImbuingProtocolMessageHandler = std::make_shared<TImbuingProtocolMessageHandler>(
                 a.m_pImbuingStorage, a.m_pImbuementDurationsStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, imbuing);
}

// Needs the message queue to exist already, as it is dereferenced at once.
void connectImbuingMessages(game::TSessionParts& parts, TImbuingSessionParts& imbuing, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The handler is handed over as a plain pointer; ownership stays with the imbuing parts.
    protocol::routes::connectImbuingRoutes(queue, imbuing.m_pImbuingProtocolMessageHandler.get(), record);
}

// Run after the handler is made, for it is the handler that emits the requests. The connections
// are recorded in the same row list as those of the received messages.
void connectImbuingRequests(game::TSessionParts& parts, TImbuingSessionParts& imbuing, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectImbuingRequests(*parts.m_pProtocolMessageQueue,
                                             imbuing.m_pImbuingProtocolMessageHandler.get(), record);
}

} // namespace orvan::imbuing
