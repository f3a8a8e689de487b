// The logging category of the area, which is one unit.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSystemSurvey)
