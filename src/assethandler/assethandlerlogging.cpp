#include "assethandler/assethandlerlogging.h"

Q_LOGGING_CATEGORY(lcAssetHandler, "orvan.assethandler.assethandler")
