// Logging categories of the appearance-instance units.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAppearanceInstance)
Q_DECLARE_LOGGING_CATEGORY(lcEffectInstance)
Q_DECLARE_LOGGING_CATEGORY(lcAppearanceInstanceTracker)
