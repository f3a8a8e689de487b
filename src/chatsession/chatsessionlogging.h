// Logging categories of the session's chat, one per unit.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcChatProtocolMessageHandler)
Q_DECLARE_LOGGING_CATEGORY(lcChatGameActionHandler)
Q_DECLARE_LOGGING_CATEGORY(lcSpeechBubbleOverlay)
