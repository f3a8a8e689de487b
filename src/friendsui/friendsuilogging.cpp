/*
 * Defines the categories under whose dotted names logging is filtered.
 */
#include "friendsui/friendsuilogging.h"

Q_LOGGING_CATEGORY(lcFriendsPages, "orvan.gamewindow.friendspages")
Q_LOGGING_CATEGORY(lcVipWidget, "orvan.gamewindow.vipwidget")
