/*
 * Defines the logging categories that the area's other units write to.
 */
#include "screenshot/screenshotlogging.h"

Q_LOGGING_CATEGORY(lcScreenshotManager, "orvan.screenshot.manager")
Q_LOGGING_CATEGORY(lcScreenshotProtocolMessageHandler, "orvan.screenshot.protocolmessagehandler")
