/*
 * Defines the client translator's logging category, declared in its header.
 */
#include "protocol/clienttranslator/clienttranslatorlogging.h"

Q_LOGGING_CATEGORY(lcClientTranslator, "orvan.protocol.clienttranslator")
