#include "authentication/authenticationlogging.h"

Q_LOGGING_CATEGORY(lcAuthentication, "authentication")
