// A box of fields (origin, exclusive end, extent; end = origin + extent) and
// the server's map areas around a reference position. Map volumes are
// sheared: each floor below the top floor lies one field further north-west.
#pragma once

#include "coordinates/worldmapcoordinate.h"

namespace orvan::worldmap {

class TWorldMapCuboid
{
public:
    TWorldMapCuboid() = default;
    TWorldMapCuboid(const TWorldMapCoordinate& origin, const TWorldMapExtent& extent);

    static TWorldMapCuboid fromCoordinate(const TWorldMapCoordinate& coordinate);

    bool isValid() const;
    TWorldMapCuboid intersection(const TWorldMapCuboid& other) const;
    TWorldMapCuboid wholeFloors(qint32 firstFloor, qint32 floorCount) const;
    // y runs fastest, then x, then the floor from the top down, sheared.
    TWorldMapCoordinate
    calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(qint64 index) const;
    TWorldMapCoordinate centerCoordinate() const;
    TWorldMapCuboid floorLayerIncludingShearing(qint32 floor) const;
    bool containsIncludingShearing(const TWorldMapCoordinate& coordinate) const;

    TWorldMapCoordinate highestTopLeftCoordinate;
    TWorldMapCoordinate lowestBottomRightCoordinate;
    TWorldMapExtent extent;
};

bool operator==(const TWorldMapCuboid& a, const TWorldMapCuboid& b);
inline bool operator!=(const TWorldMapCuboid& a, const TWorldMapCuboid& b)
{
    return !(a == b);
}

TWorldMapCuboid fullMapAreaForPosition(const TWorldMapCoordinate& position);
TWorldMapCuboid leftColumnAreaForPosition(const TWorldMapCoordinate& position);
TWorldMapCuboid rightColumnAreaForPosition(const TWorldMapCoordinate& position);
TWorldMapCuboid topRowAreaForPosition(const TWorldMapCoordinate& position);
TWorldMapCuboid bottomRowAreaForPosition(const TWorldMapCoordinate& position);
// The floors that become visible when the position has just moved up / down.
TWorldMapCuboid topFloorAreaForPosition(const TWorldMapCoordinate& position);
TWorldMapCuboid bottomFloorAreaForPosition(const TWorldMapCoordinate& position);

// The field at a linear index of a server map area, in the order the server
// lists them: above ground (reference z <= 7) floors count from the deepest
// floor of the area upwards, underground from the top floor down.
TWorldMapCoordinate areaCoordinateForIndex(const TWorldMapCuboid& area, const TWorldMapCoordinate& reference,
                                           qint64 index);

} // namespace orvan::worldmap
