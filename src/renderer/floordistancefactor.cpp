#include "renderer/floordistancefactor.h"

namespace orvan::sound {

namespace {
int g_FloorDistanceFactor = 1;
}

int floorDistanceFactor()
{
    return g_FloorDistanceFactor;
}

void setFloorDistanceFactor(int factor)
{
    g_FloorDistanceFactor = factor;
}

} // namespace orvan::sound
