/*
 * Defines the category objects that the header declares, each with the name used to filter its
 * messages.
 */
#include "assets/assetslogging.h"

Q_LOGGING_CATEGORY(lcAssetManager, "orvan.assets.assetmanager")
Q_LOGGING_CATEGORY(lcAssetLoader, "orvan.assets.assetloader")
Q_LOGGING_CATEGORY(lcAssetFileSystemHelper, "orvan.assets.assetfilesystemhelper")
