#include "creatures/creatureslogging.h"

Q_LOGGING_CATEGORY(lcCreature, "orvan.creatures.creature")
Q_LOGGING_CATEGORY(lcCreaturePlaceholder, "orvan.creatures.creatureplaceholder")
Q_LOGGING_CATEGORY(lcAppearanceInstanceFactory, "orvan.creatures.appearanceinstancefactory")
Q_LOGGING_CATEGORY(lcAppearanceInstanceGenericStorage, "orvan.creatures.appearanceinstancegenericstorage")
Q_LOGGING_CATEGORY(lcVip, "orvan.creatures.vip")
