/*
 * Defines the logging category under which the appearances manager reports.
 */
#include "appearances/appearanceslogging.h"

Q_LOGGING_CATEGORY(lcAppearancesManager, "orvan.appearances.appearancesmanager")
