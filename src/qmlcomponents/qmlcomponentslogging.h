// Logging categories of the QML module's native types.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcQmlListModels)
Q_DECLARE_LOGGING_CATEGORY(lcTooltips)
Q_DECLARE_LOGGING_CATEGORY(lcDynamicImages)
