// The reports' part of a game session: the reporting state and the bug-report
// and rule-violation handlers.
#pragma once

#include "game/sessionparts.h"

namespace orvan::reporting {

// The reporting state.
void makeReportingStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The rule-violation and bug-report handlers.
void makeReportingProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The rule-violation handler's received kinds.
void connectRuleViolationMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The bug-report handler's received kind.
void connectBugReportMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The rule-violation handler publishes.
void publishRuleViolationGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the rule-violation and bug-report requests.
void connectReportingRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::reporting
