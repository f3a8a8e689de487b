#include "instances/instanceslogging.h"

Q_LOGGING_CATEGORY(lcAppearanceInstance, "orvan.instances.appearanceinstance")
Q_LOGGING_CATEGORY(lcEffectInstance, "orvan.instances.effectinstance")
Q_LOGGING_CATEGORY(lcAppearanceInstanceTracker, "orvan.instances.appearanceinstancetracker")
