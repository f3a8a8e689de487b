// The logging categories of the area.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSystemSurvey)
Q_DECLARE_LOGGING_CATEGORY(lcFPSHistory)
