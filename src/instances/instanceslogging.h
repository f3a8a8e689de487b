// Logging categories of the appearance-instance units.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAppearanceInstanceTracker)
