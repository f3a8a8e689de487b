// Logging categories of the input area, one per unit.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcInputRouter)
Q_DECLARE_LOGGING_CATEGORY(lcInputKeyboardStatus)
Q_DECLARE_LOGGING_CATEGORY(lcInputEventFilters)
