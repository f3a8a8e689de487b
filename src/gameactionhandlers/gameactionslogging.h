// Logging categories of the game-action providers and handlers.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGameActionProviders)
Q_DECLARE_LOGGING_CATEGORY(lcGameActionHandlers)
