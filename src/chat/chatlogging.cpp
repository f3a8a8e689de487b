/*
 * Defines the category under which the markup code logs its warnings.
 */
#include "chat/chatlogging.h"

Q_LOGGING_CATEGORY(lcChatMarkup, "orvan.chat.markup")
