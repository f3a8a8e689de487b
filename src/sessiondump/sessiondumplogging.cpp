/*
 * Defines the logging category that the session-dump code reports its failures to.
 */
#include "sessiondump/sessiondumplogging.h"

Q_LOGGING_CATEGORY(lcSessiondump, "orvan.sessiondump")
