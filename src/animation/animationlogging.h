// Logging categories of the animation units.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAnimator)
Q_DECLARE_LOGGING_CATEGORY(lcAppearanceInstanceSpriteSequence)
Q_DECLARE_LOGGING_CATEGORY(lcCreatureMovement)
