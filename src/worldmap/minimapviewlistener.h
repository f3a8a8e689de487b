// Where the map handler tells the minimap of each new view: the floor it
// follows and the fields the server sent nothing for. The fields themselves
// reach the minimap through the map storage's change signal, which every
// change of a stored field passes, a creature's step among them. The
// minimap's tile storage implements it.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QtGlobal>

namespace orvan::worldmap {

class IMinimapViewListener
{
public:
    virtual ~IMinimapViewListener() = default;
    virtual void setCurrentFloor(qint32 floor) = 0;
    virtual void clearFieldsMissingFromWorldMap() = 0;
};

} // namespace orvan::worldmap
