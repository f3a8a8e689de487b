// Logging category of the VIP list's actions and the friend system.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFriends)
