// How many fields one floor of difference counts when the world-map render
// provider counts the objects around the player by distance. The sound
// configuration sets it; the render provider reads it. GUI thread only.
#pragma once

namespace orvan::sound {

int floorDistanceFactor();
void setFloorDistanceFactor(int factor);

} // namespace orvan::sound
