// Logging categories of the chat area, one per unit.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcChatMarkup)
