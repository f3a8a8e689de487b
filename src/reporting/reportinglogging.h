// Logging categories of the report handlers.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBugReportProtocolMessageHandler)
Q_DECLARE_LOGGING_CATEGORY(lcRuleViolationProtocolMessageHandler)
