#include "input/inputlogging.h"

Q_LOGGING_CATEGORY(lcInputRouter, "orvan.input.router")
Q_LOGGING_CATEGORY(lcInputKeyboardStatus, "orvan.input.keyboardstatus")
// Every dialog shown or closed changes the filters: their lines would fill
// a session's log, so they are written only when the category's debug
// output is switched on (QT_LOGGING_RULES="orvan.input.eventfilters.debug=true").
Q_LOGGING_CATEGORY(lcInputEventFilters, "orvan.input.eventfilters", QtInfoMsg)
