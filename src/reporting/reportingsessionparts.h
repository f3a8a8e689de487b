// The reports' part of a game session: the reporting state and the bug-report
// and rule-violation handlers.
#pragma once

#include "game/sessionparts.h"

namespace orvan::reporting {

enum EBugReportsAllowedState : std::int32_t;
class TBugReportProtocolMessageHandler;
class TRuleViolationProtocolMessageHandler;

// The reports' components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TReportingSessionParts
{
    std::shared_ptr<EBugReportsAllowedState> m_pBugReportsAllowedState;
    std::shared_ptr<TBugReportProtocolMessageHandler> m_pBugReportProtocolMessageHandler;
    std::shared_ptr<TRuleViolationProtocolMessageHandler> m_pRuleViolationProtocolMessageHandler;
};

// The reporting state.
void makeReportingStorages(game::TSessionParts& parts, TReportingSessionParts& reporting, game::TSessionRowLog& log);
// The rule-violation and bug-report handlers.
void makeReportingProtocolMessageHandlers(game::TSessionParts& parts, TReportingSessionParts& reporting,
                                          game::TSessionRowLog& log);
// The rule-violation handler's received kinds.
void connectRuleViolationMessages(game::TSessionParts& parts, TReportingSessionParts& reporting,
                                  game::TSessionRowLog& log);
// The bug-report handler's received kind.
void connectBugReportMessages(game::TSessionParts& parts, TReportingSessionParts& reporting, game::TSessionRowLog& log);
// The rule-violation handler publishes.
void publishRuleViolationGameActions(game::TSessionParts& parts, TReportingSessionParts& reporting,
                                     game::TSessionRowLog& log);
// A live session's step: the rule-violation and bug-report requests.
void connectReportingRequests(game::TSessionParts& parts, TReportingSessionParts& reporting, game::TSessionRowLog& log);

} // namespace orvan::reporting
