// Logging categories of the sprite units.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSpritesheetDecompressor)
Q_DECLARE_LOGGING_CATEGORY(lcSpritesheetManager)
Q_DECLARE_LOGGING_CATEGORY(lcSpriteImageComposition)
