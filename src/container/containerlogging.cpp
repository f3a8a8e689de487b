/*
 * Defines the container area's three logging categories under dotted names that logging filter
 * rules can match.
 */
#include "container/containerlogging.h"

Q_LOGGING_CATEGORY(lcContainerProtocolMessageHandler, "orvan.container.protocolmessagehandler")
Q_LOGGING_CATEGORY(lcContainerGameActionHandler, "orvan.container.gameactionhandler")
Q_LOGGING_CATEGORY(lcContainerGameActionProvider, "orvan.container.gameactionprovider")
