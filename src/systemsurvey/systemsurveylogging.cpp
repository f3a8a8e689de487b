/*
 * Defines the two logging categories declared in the matching header.
 */
#include "systemsurvey/systemsurveylogging.h"

Q_LOGGING_CATEGORY(lcSystemSurvey, "orvan.systemsurvey")
Q_LOGGING_CATEGORY(lcFPSHistory, "orvan.systemsurvey.fpshistory")
