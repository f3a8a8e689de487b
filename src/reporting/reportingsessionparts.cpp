/*
 * Assembles the reporting components of a session in steps that depend on each other. The storage
 * step comes first, because the bug-report handler copies the state pointer when it is
 * constructed. The handlers must exist before the connect and publish steps, which pass them on as
 * raw pointers while TReportingSessionParts keeps ownership. Received messages are wired from the
 * queue to the handlers, requests from the handlers to the queue, and the session log takes part
 * in every step.
 */
#include "reporting/reportingsessionparts.h"

#include "input/gameactioncontexthelper.h"
#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"

namespace orvan::reporting {

void makeReportingStorages(game::TSessionParts& parts, TReportingSessionParts& reporting, game::TSessionRowLog& log)
{
    // The row table is static and its lambdas capture nothing, so one table can serve several
    // sessions; the session's objects reach a row only through its parameters s and a.
    static const game::TPartsRow<game::TSessionParts, TReportingSessionParts> rows[] = {
        {"TReportingStorage",
         [](game::TSessionParts& s, TReportingSessionParts& a) {
             // The state starts at -1, a value the bug-report handler's table does not contain.
             // Once a verdict has been stored, later messages can replace it but not bring back
             // "not yet set".
             a.m_pBugReportsAllowedState =
                 std::make_shared<reporting::EBugReportsAllowedState>(reporting::BUGREPORTSALLOWED_NOT_YET_SET);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, reporting);
}

void makeReportingProtocolMessageHandlers(game::TSessionParts& parts, TReportingSessionParts& reporting,
                                          game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TReportingSessionParts> rows[] = {
        {"TRuleViolationProtocolMessageHandler",
         [](game::TSessionParts& s, TReportingSessionParts& a) {
             // The context helper is stateless; the game-action phase keeps this one.
             if (!s.m_pGameActionContextHelper)
                 s.m_pGameActionContextHelper = std::make_shared<protocol::TGameActionContextHelper>();
             // The handler shares ownership of the helper, so it must be created above first; a
             // null pointer here would make text requests go out without position and object.
             a.m_pRuleViolationProtocolMessageHandler =
                 std::make_shared<reporting::TRuleViolationProtocolMessageHandler>(s.m_pGameActionContextHelper);
             return true;
         }},
        {"TBugReportProtocolMessageHandler",
         [](game::TSessionParts& s, TReportingSessionParts& a) {
             // This copies the pointer, not the state. If the storage step ran later, or ran
             // again, the handler would keep the old pointer and its verdicts would not reach the
             // state held in the session parts.
             a.m_pBugReportProtocolMessageHandler =
                 std::make_shared<reporting::TBugReportProtocolMessageHandler>(a.m_pBugReportsAllowedState);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, reporting);
}

void connectRuleViolationMessages(game::TSessionParts& parts, TReportingSessionParts& reporting,
                                  game::TSessionRowLog& log)
{
    // The queue is dereferenced unchecked, so the common parts must already hold one.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectRuleViolationRoutes(queue, reporting.m_pRuleViolationProtocolMessageHandler.get(), record);
}

void connectBugReportMessages(game::TSessionParts& parts, TReportingSessionParts& reporting, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectBugReportRoutes(queue, reporting.m_pBugReportProtocolMessageHandler.get(), record);
}

void publishRuleViolationGameActions(game::TSessionParts& parts, TReportingSessionParts& reporting,
                                     game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TReportingSessionParts> rows[] = {
        {"TRuleViolationProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TReportingSessionParts& a) {
             // Needs both the router and the handler: the router is dereferenced here, and the
             // handler is handed over without ownership.
             s.m_pGameActionRouter->connectPublisher(a.m_pRuleViolationProtocolMessageHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, reporting);
}

void connectReportingRequests(game::TSessionParts& parts, TReportingSessionParts& reporting, game::TSessionRowLog& log)
{
    // Outgoing direction only; received kinds are connected by the two functions above, so a
    // session can be wired to receive without sending reports.
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectRuleViolationRequests(*parts.m_pProtocolMessageQueue,
                                                   reporting.m_pRuleViolationProtocolMessageHandler.get(), record);
    protocol::routes::connectBugReportRequests(*parts.m_pProtocolMessageQueue,
                                               reporting.m_pBugReportProtocolMessageHandler.get(), record);
}

} // namespace orvan::reporting
