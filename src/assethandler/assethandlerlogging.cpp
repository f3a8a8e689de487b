#include "assethandler/assethandlerlogging.h"
