// The logging categories of the area, one per unit ("orvan.qmlservices.<unit>"),
// so that each unit's messages can be switched on alone.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcClipboardHelperQmlService)
Q_DECLARE_LOGGING_CATEGORY(lcCalculationHelpers)
Q_DECLARE_LOGGING_CATEGORY(lcImageProviders)
Q_DECLARE_LOGGING_CATEGORY(lcQmlComponentCreation)
