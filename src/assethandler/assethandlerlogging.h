// The logging categories of the area, one per unit ("orvan.assethandler.<unit>").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAssetHandler)
