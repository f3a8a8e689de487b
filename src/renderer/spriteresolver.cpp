#include "renderer/spriteresolver.h"

#include "sprites/sprite.h"

namespace orvan::sprites {

IMinimapTile::~IMinimapTile() = default;
IMinimapTileManager::~IMinimapTileManager() = default;

} // namespace orvan::sprites
