#include "systemsurvey/systemsurveylogging.h"

Q_LOGGING_CATEGORY(lcSystemSurvey, "orvan.systemsurvey")
