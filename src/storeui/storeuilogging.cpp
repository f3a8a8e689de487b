/*
 * Defines the logging category that the store's dialogs write to.
 */
#include "storeui/storeuilogging.h"

Q_LOGGING_CATEGORY(lcStoreDialogs, "orvan.gamewindow.store")
