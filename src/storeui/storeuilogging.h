// The logging category of the store's dialogs and the dialogs they lead to.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStoreDialogs)
