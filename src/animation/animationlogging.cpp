#include "animation/animationlogging.h"
