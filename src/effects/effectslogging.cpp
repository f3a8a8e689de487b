#include "effects/effectslogging.h"
