// The logging categories of the protocol area, one per unit, so that each can
// be switched on alone (orvan.protocol.<unit>).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcClientTranslator)
Q_DECLARE_LOGGING_CATEGORY(lcServerTranslator)
Q_DECLARE_LOGGING_CATEGORY(lcProtocolMessageQueue)
Q_DECLARE_LOGGING_CATEGORY(lcServerPacketProcessor)
