#include "animation/animationlogging.h"

Q_LOGGING_CATEGORY(lcAnimator, "orvan.animation.animator")
Q_LOGGING_CATEGORY(lcAppearanceInstanceSpriteSequence, "orvan.animation.appearanceinstancespritesequence")
Q_LOGGING_CATEGORY(lcCreatureMovement, "orvan.animation.creaturemovement")
