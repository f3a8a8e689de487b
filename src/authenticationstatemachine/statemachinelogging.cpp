#include "authenticationstatemachine/statemachinelogging.h"

Q_LOGGING_CATEGORY(lcAuthenticationProcess, "orvan.authentication.authenticationprocesscontroller")
