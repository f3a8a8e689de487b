#include "config/configlogging.h"

Q_LOGGING_CATEGORY(lcConfig, "orvan.config")
