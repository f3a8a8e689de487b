/*
 * Defines the logging category that quest log messages are written under.
 */
#include "questlog/questloglogging.h"

Q_LOGGING_CATEGORY(lcQuestLog, "orvan.questlog")
