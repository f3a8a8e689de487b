// Which floors above the player the map view draws, and whether ground on a
// floor above covers a field; both read the storage and change nothing.
#pragma once

#include "coordinates/worldmapcoordinate.h"

namespace orvan::worldmap {

class TWorldMapStorage;

// The highest floor (smallest number) drawn above a player at the position:
// a roof over the player's field or an orthogonal neighbour hides every floor
// from it up.
qint32 calculateFirstVisibleFloor(const TWorldMapStorage& storage, const TWorldMapCoordinate& playerPosition);

// No floor from just above the coordinate up to the lowest floor holds ground
// over it (sheared).
bool isNotCoveredByGroundAbove(const TWorldMapStorage& storage, const TWorldMapCoordinate& coordinate,
                               qint32 lowestFloor);

} // namespace orvan::worldmap
