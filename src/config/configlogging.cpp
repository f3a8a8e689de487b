#include "config/configlogging.h"

Q_LOGGING_CATEGORY(lcClientOptions, "orvan.config.clientoptions")
Q_LOGGING_CATEGORY(lcOrvanConfig, "orvan.config.orvanconfig")
Q_LOGGING_CATEGORY(lcDefaultHotkeySets, "orvan.config.defaulthotkeysets")
