// Where the map handlers report the fields a map message touched, so that
// the minimap keeps up with what the player saw. The minimap's tile storage
// implements it.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QtGlobal>

namespace orvan::worldmap {

class IMinimapFieldListener
{
public:
    virtual ~IMinimapFieldListener() = default;
    virtual void setCurrentFloor(qint32 floor) = 0;
    virtual void clearFieldsMissingFromWorldMap() = 0;
    virtual void onFieldChanged(const TWorldMapCoordinate& field) = 0;
};

} // namespace orvan::worldmap
