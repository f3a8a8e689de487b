#include "effects/effectslogging.h"

Q_LOGGING_CATEGORY(lcEffectStorage, "orvan.effects.effectstorage")
