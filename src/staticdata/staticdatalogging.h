// The logging categories of the area, one per unit ("orvan.staticdata.<unit>").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStaticData)
Q_DECLARE_LOGGING_CATEGORY(lcStaticMapData)
