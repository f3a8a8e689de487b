// Logging categories of the VIP widget, its dialogs and the friends pages.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFriendsPages)
Q_DECLARE_LOGGING_CATEGORY(lcVipWidget)
