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

void makeReportingStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TReportingStorage",
         [](game::TSessionParts& s) {
             s.m_pBugReportsAllowedState =
                 std::make_shared<reporting::EBugReportsAllowedState>(reporting::BUGREPORTSALLOWED_NOT_YET_SET);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeReportingProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TRuleViolationProtocolMessageHandler",
         [](game::TSessionParts& s) {
             // The context helper is stateless; the game-action phase keeps this one.
             if (!s.m_pGameActionContextHelper)
                 s.m_pGameActionContextHelper = std::make_shared<protocol::TGameActionContextHelper>();
             s.m_pRuleViolationProtocolMessageHandler =
                 std::make_shared<reporting::TRuleViolationProtocolMessageHandler>(s.m_pGameActionContextHelper);
             return true;
         }},
        {"TBugReportProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pBugReportProtocolMessageHandler =
                 std::make_shared<reporting::TBugReportProtocolMessageHandler>(s.m_pBugReportsAllowedState);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectRuleViolationMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectRuleViolationRoutes(queue, parts.m_pRuleViolationProtocolMessageHandler.get(), record);
}

void connectBugReportMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectBugReportRoutes(queue, parts.m_pBugReportProtocolMessageHandler.get(), record);
}

void publishRuleViolationGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TRuleViolationProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pRuleViolationProtocolMessageHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void connectReportingRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectRuleViolationRequests(*parts.m_pProtocolMessageQueue,
                                                   parts.m_pRuleViolationProtocolMessageHandler.get(), record);
    protocol::routes::connectBugReportRequests(*parts.m_pProtocolMessageQueue,
                                               parts.m_pBugReportProtocolMessageHandler.get(), record);
}

} // namespace orvan::reporting
