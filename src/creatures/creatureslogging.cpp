/*
 * Defines the logging categories under the names that Qt's filter rules match.
 */
#include "creatures/creatureslogging.h"

Q_LOGGING_CATEGORY(lcCreature, "orvan.creatures.creature")
Q_LOGGING_CATEGORY(lcAppearanceInstanceGenericStorage, "orvan.creatures.appearanceinstancegenericstorage")
Q_LOGGING_CATEGORY(lcVip, "orvan.creatures.vip")
