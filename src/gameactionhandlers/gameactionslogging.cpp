/*
 * Defines the two logging categories that the header declares, once for the program.
 */
#include "gameactionhandlers/gameactionslogging.h"

Q_LOGGING_CATEGORY(lcGameActionProviders, "orvan.game.gameactionproviders")
Q_LOGGING_CATEGORY(lcGameActionHandlers, "orvan.game.gameactionhandlers")
