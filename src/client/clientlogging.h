// The logging categories of the area, one per unit ("orvan.client.<unit>"),
// so that each unit's messages can be switched on alone.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGameApplication)
Q_DECLARE_LOGGING_CATEGORY(lcClientMain)
Q_DECLARE_LOGGING_CATEGORY(lcRenderer)
Q_DECLARE_LOGGING_CATEGORY(lcStartupHelpers)
Q_DECLARE_LOGGING_CATEGORY(lcTranslatorHolder)
Q_DECLARE_LOGGING_CATEGORY(lcGameClientBase)
Q_DECLARE_LOGGING_CATEGORY(lcGameClient)
Q_DECLARE_LOGGING_CATEGORY(lcGameClientOptions)
