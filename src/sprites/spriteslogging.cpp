/*
 * Defines the sprite units' logging categories; the strings are the names that logging filter
 * rules match.
 */
#include "sprites/spriteslogging.h"

Q_LOGGING_CATEGORY(lcSpritesheetDecompressor, "orvan.sprites.spritesheetdecompressor")
Q_LOGGING_CATEGORY(lcSpritesheetManager, "orvan.sprites.spritesheetmanager")
Q_LOGGING_CATEGORY(lcSpriteImageComposition, "orvan.sprites.spriteimagecomposition")
