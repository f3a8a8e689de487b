// Logging categories of the screenshot area, one per unit.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScreenshotManager)
Q_DECLARE_LOGGING_CATEGORY(lcScreenshotProtocolMessageHandler)
