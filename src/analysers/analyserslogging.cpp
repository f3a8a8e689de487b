/*
 * Defines the logging category that the analysers' warnings are written to.
 */
#include "analysers/analyserslogging.h"

Q_LOGGING_CATEGORY(lcAnalysers, "orvan.analysers")
