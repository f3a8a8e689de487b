/*
 * Defines, once for the program, the logging category its header declares.
 */
#include "instances/instanceslogging.h"

Q_LOGGING_CATEGORY(lcAppearanceInstanceTracker, "orvan.instances.appearanceinstancetracker")
