#include "network/networklogging.h"

Q_LOGGING_CATEGORY(lcNetwork, "orvan.network")
