/*
 * Computes boxes of map fields and the parts of the view around a position. A box runs from its
 * origin up to, but not including, its end corner. The methods that include shearing shift each
 * deeper floor one field towards smaller x and y, while intersection compares plain coordinates.
 * The strip and floor areas are all cut from the full area of a position, so they share its floor
 * range and shear.
 */
#include "worldmap/worldmapcuboid.h"

#include <algorithm>
#include <limits>

namespace orvan::worldmap {

namespace {

constexpr qint32 FullAreaWidth = 18;
constexpr qint32 FullAreaHeight = 14;

struct TFloorRange
{
    qint32 firstFloor;
    qint32 depth;
};

// At HighestGroundFloor or above, the range is the same for each position: floor 0 to
// HighestGroundFloor. Below it, the range starts two floors above the position and ends two below,
// or at DeepestFloor if that comes first, so it has five floors in general and three at
// DeepestFloor itself.
TFloorRange floorRangeForPosition(const TWorldMapCoordinate& position)
{
    if (position.z <= HighestGroundFloor)
        return {0, HighestGroundFloor + 1};
    return {position.z - 2, std::min(DeepestFloor - position.z, 2) + 3};
}

} // namespace

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate& origin, const TWorldMapExtent& extent)
    : highestTopLeftCoordinate(origin)
    , lowestBottomRightCoordinate(origin + extent)
    , extent(extent)
{
}

TWorldMapCuboid TWorldMapCuboid::fromCoordinate(const TWorldMapCoordinate& coordinate)
{
    return TWorldMapCuboid(coordinate, TWorldMapExtent(1, 1, 1));
}

bool TWorldMapCuboid::isValid() const
{
    if (extent.x <= 0 || extent.y <= 0 || extent.z <= 0)
        return false;
    // Unsigned arithmetic wraps instead of overflowing, so a box of 65536 x 65536 x 1 gives 0 and
    // counts as invalid.
    const quint32 product = static_cast<quint32>(extent.x) * static_cast<quint32>(extent.y) * static_cast<quint32>(extent.z);
    if (product == 0)
        return false;
    const TWorldMapCoordinate zero;
    return !(highestTopLeftCoordinate < zero) && !(lowestBottomRightCoordinate < zero);
}

TWorldMapCuboid TWorldMapCuboid::intersection(const TWorldMapCuboid& other) const
{
    const TWorldMapCoordinate origin(std::max(highestTopLeftCoordinate.x, other.highestTopLeftCoordinate.x),
                                     std::max(highestTopLeftCoordinate.y, other.highestTopLeftCoordinate.y),
                                     std::max(highestTopLeftCoordinate.z, other.highestTopLeftCoordinate.z));
    const TWorldMapCoordinate end(std::min(lowestBottomRightCoordinate.x, other.lowestBottomRightCoordinate.x),
                                  std::min(lowestBottomRightCoordinate.y, other.lowestBottomRightCoordinate.y),
                                  std::min(lowestBottomRightCoordinate.z, other.lowestBottomRightCoordinate.z));
    const TWorldMapExtent size(end.x - origin.x, end.y - origin.y, end.z - origin.z);
    // Boxes that are apart give a default box. Boxes that only touch keep a size of 0: x ranges 0
    // to 18 and 18 to 20 meet at origin 18 with width 0, which isValid refuses.
    if (size.x < 0 || size.y < 0 || size.z < 0)
        return TWorldMapCuboid();
    return TWorldMapCuboid(origin, size);
}

// The huge layer starts at x and y 0, so its end is exactly the largest qint32 without overflow.
// The cut therefore also drops negative x and y.
TWorldMapCuboid TWorldMapCuboid::wholeFloors(qint32 firstFloor, qint32 floorCount) const
{
    const qint32 maximum = std::numeric_limits<qint32>::max();
    return intersection(TWorldMapCuboid(TWorldMapCoordinate(0, 0, firstFloor), TWorldMapExtent(maximum, maximum, floorCount)));
}

TWorldMapCoordinate
TWorldMapCuboid::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(qint64 index) const
{
    const qint64 w = extent.x;
    const qint64 h = extent.y;
    const qint64 d = extent.z;
    if (w <= 0 || h <= 0 || d <= 0)
        return highestTopLeftCoordinate;
    // The index runs down a column first, then across the columns, then to the next deeper floor.
    // With 18 x 14 fields per floor, index 267 gives iy 1, ix 1 and iz 1, which the shear turns
    // into the origin's x and y one floor deeper. An index past the end wraps round.
    const qint32 iy = static_cast<qint32>(index % h);
    const qint32 ix = static_cast<qint32>((index / h) % w);
    const qint32 iz = static_cast<qint32>((index / (w * h)) % d);
    return TWorldMapCoordinate(highestTopLeftCoordinate.x + ix - iz, highestTopLeftCoordinate.y + iy - iz,
                               highestTopLeftCoordinate.z + iz);
}

// Halving the difference rather than the sum keeps large coordinates from overflowing. An even
// width of 18 gives an offset of 9, the right one of the two middle columns, and the floor is the
// box's first.
TWorldMapCoordinate TWorldMapCuboid::centerCoordinate() const
{
    const auto& o = highestTopLeftCoordinate;
    const auto& e = lowestBottomRightCoordinate;
    return TWorldMapCoordinate((e.x - o.x) / 2 + o.x, (e.y - o.y) / 2 + o.y, o.z);
}

// With origin (100, 100, 5), floor 7 starts at (98, 98). The floor is not checked against the box.
TWorldMapCuboid TWorldMapCuboid::floorLayerIncludingShearing(qint32 floor) const
{
    const auto& o = highestTopLeftCoordinate;
    return TWorldMapCuboid(TWorldMapCoordinate(o.x + o.z - floor, o.y + o.z - floor, floor),
                           TWorldMapExtent(extent.x, extent.y, 1));
}

bool TWorldMapCuboid::containsIncludingShearing(const TWorldMapCoordinate& q) const
{
    const auto& o = highestTopLeftCoordinate;
    const auto& e = lowestBottomRightCoordinate;
    // Adding the floor distance undoes the shear: for origin (100, 100, 5), field (98, 98, 7) is
    // compared as (100, 100).
    const qint32 k = q.z - o.z;
    return o.x <= q.x + k && q.x + k < e.x && o.y <= q.y + k && q.y + k < e.y && o.z <= q.z && q.z < e.z;
}

bool operator==(const TWorldMapCuboid& a, const TWorldMapCuboid& b)
{
    return a.highestTopLeftCoordinate == b.highestTopLeftCoordinate
        && a.lowestBottomRightCoordinate == b.lowestBottomRightCoordinate && a.extent == b.extent;
}

TWorldMapCuboid fullMapAreaForPosition(const TWorldMapCoordinate& p)
{
    const TFloorRange floors = floorRangeForPosition(p);
    // The shift makes up for the shear between the first floor and the position's own, where the
    // area thus spans x - 8 to x + 9 and y - 6 to y + 7.
    const qint32 s = p.z - floors.firstFloor;
    return TWorldMapCuboid(TWorldMapCoordinate(p.x - 8 + s, p.y - 6 + s, floors.firstFloor),
                           TWorldMapExtent(FullAreaWidth, FullAreaHeight, floors.depth));
}

TWorldMapCuboid leftColumnAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    return TWorldMapCuboid(full.highestTopLeftCoordinate, TWorldMapExtent(1, FullAreaHeight, full.extent.z));
}

// The end is exclusive, so the last column lies 17 fields right of the origin; its shear follows
// the full area's.
TWorldMapCuboid rightColumnAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    return TWorldMapCuboid(full.highestTopLeftCoordinate + TWorldMapExtent(FullAreaWidth - 1, 0, 0),
                           TWorldMapExtent(1, FullAreaHeight, full.extent.z));
}

TWorldMapCuboid topRowAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    return TWorldMapCuboid(full.highestTopLeftCoordinate, TWorldMapExtent(FullAreaWidth, 1, full.extent.z));
}

TWorldMapCuboid bottomRowAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    return TWorldMapCuboid(full.highestTopLeftCoordinate + TWorldMapExtent(0, FullAreaHeight - 1, 0),
                           TWorldMapExtent(FullAreaWidth, 1, full.extent.z));
}

// Gives the floors that the range at p covers and the range one floor deeper does not. Underground
// that is the first floor alone; at HighestGroundFloor it is six floors from floor 0. Higher up
// both ranges are equal, so the box is empty.
TWorldMapCuboid topFloorAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCoordinate origin = fullMapAreaForPosition(p).highestTopLeftCoordinate;
    if (p.z > HighestGroundFloor)
        return TWorldMapCuboid(origin, TWorldMapExtent(FullAreaWidth, FullAreaHeight, 1));
    if (p.z == HighestGroundFloor)
        return TWorldMapCuboid(origin, TWorldMapExtent(FullAreaWidth, FullAreaHeight, 6));
    return TWorldMapCuboid(origin, TWorldMapExtent(0, 0, 0));
}

TWorldMapCuboid bottomFloorAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    const auto& o = full.highestTopLeftCoordinate;
    const qint32 first = o.z;
    const qint32 last = first + full.extent.z - 1;
    // The last floor's origin is sheared by its distance from the first: with five floors, four
    // fields in x and y.
    const TWorldMapCoordinate deepest(o.x - (last - first), o.y - (last - first), last);
    if (p.z >= 9 && p.z <= 13)
        return TWorldMapCuboid(deepest, TWorldMapExtent(FullAreaWidth, FullAreaHeight, 1));
    // The range one floor higher ends at HighestGroundFloor, so three floors are new here, from
    // p's own floor to two below it. They begin two floors into the range, hence the shear of 2.
    if (p.z == HighestGroundFloor + 1)
        return TWorldMapCuboid(TWorldMapCoordinate(o.x - 2, o.y - 2, first + 2),
                               TWorldMapExtent(FullAreaWidth, FullAreaHeight, 3));
    return TWorldMapCuboid(deepest, TWorldMapExtent(0, 0, 0));
}

TWorldMapCoordinate areaCoordinateForIndex(const TWorldMapCuboid& area, const TWorldMapCoordinate& reference,
                                           qint64 index)
{
    const qint64 w = area.extent.x;
    const qint64 h = area.extent.y;
    const qint64 d = area.extent.z;
    const auto& o = area.highestTopLeftCoordinate;
    if (w <= 0 || h <= 0 || d <= 0)
        return o;
    const qint32 iy = static_cast<qint32>(index % h);
    const qint32 ix = static_cast<qint32>((index / h) % w);
    const qint32 izPrime = static_cast<qint32>((index / (w * h)) % d);
    // The reference decides the floor order: above ground the deepest floor comes first, otherwise
    // the top one. The shear must follow the real floor, not the running number: with eight floors
    // from 0, index 0 above ground lies on floor 7, shifted by 7.
    const qint32 floor = reference.isAboveGround() ? o.z + static_cast<qint32>(d) - 1 - izPrime : o.z + izPrime;
    const qint32 shear = floor - o.z;
    return TWorldMapCoordinate(o.x + ix - shear, o.y + iy - shear, floor);
}

} // namespace orvan::worldmap
