#include "input/inputlogging.h"

Q_LOGGING_CATEGORY(lcInputRouter, "orvan.input.router")
Q_LOGGING_CATEGORY(lcInputKeyboardStatus, "orvan.input.keyboardstatus")
Q_LOGGING_CATEGORY(lcInputEventFilters, "orvan.input.eventfilters")
