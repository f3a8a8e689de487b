#include "creatures/creatureslogging.h"

Q_LOGGING_CATEGORY(lcAppearanceInstanceFactory, "orvan.creatures.appearanceinstancefactory")
