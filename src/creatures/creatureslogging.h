// Logging categories of the creature units.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCreature)
Q_DECLARE_LOGGING_CATEGORY(lcAppearanceInstanceGenericStorage)
Q_DECLARE_LOGGING_CATEGORY(lcVip)
