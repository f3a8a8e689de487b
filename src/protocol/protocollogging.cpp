/*
 * Defines the four categories declared in the header; each string is the name that Qt's logging
 * rules match.
 */
#include "protocol/protocollogging.h"

Q_LOGGING_CATEGORY(lcClientTranslator, "orvan.protocol.clienttranslator")
Q_LOGGING_CATEGORY(lcServerTranslator, "orvan.protocol.servertranslator")
Q_LOGGING_CATEGORY(lcProtocolMessageQueue, "orvan.protocol.messagequeue")
Q_LOGGING_CATEGORY(lcServerPacketProcessor, "orvan.protocol.serverpacketprocessor")
