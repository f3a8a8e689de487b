// Logging categories of the asset loading units.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAssetManager)
Q_DECLARE_LOGGING_CATEGORY(lcAssetLoader)
Q_DECLARE_LOGGING_CATEGORY(lcAssetFileSystemHelper)
