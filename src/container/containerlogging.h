// Logging categories of the container area.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcContainerProtocolMessageHandler)
Q_DECLARE_LOGGING_CATEGORY(lcContainerGameActionHandler)
Q_DECLARE_LOGGING_CATEGORY(lcContainerGameActionProvider)
