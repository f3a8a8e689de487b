/*
 * Defines the category under which the friend system's warnings are logged.
 */
#include "friends/friendslogging.h"

Q_LOGGING_CATEGORY(lcFriends, "orvan.friends")
