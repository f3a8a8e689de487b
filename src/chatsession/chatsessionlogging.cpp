/*
 * Defines the chat logging categories, which filter rules can switch under "orvan.chat".
 */
#include "chatsession/chatsessionlogging.h"

Q_LOGGING_CATEGORY(lcChatProtocolMessageHandler, "orvan.chat.protocol")
Q_LOGGING_CATEGORY(lcChatGameActionHandler, "orvan.chat.gameactions")
Q_LOGGING_CATEGORY(lcSpeechBubbleOverlay, "orvan.chat.speechbubbles")
