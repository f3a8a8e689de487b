/*
 * Computes boxes of map fields and the parts of the map around a reference position, working the
 * north-west shift per floor into coordinate lookups. The area functions start from
 * fullMapAreaForPosition, which takes its floors from floorRangeForPosition, and cut columns, rows
 * or floors out of that box. A box stores the origin of its top floor, so the shearing methods and
 * areaCoordinateForIndex subtract the depth below that floor to reach a field further down.
 * Nothing here keeps state between calls.
 */
#include "coordinates/worldmapcuboid.h"

#include <algorithm>
#include <limits>

namespace orvan::worldmap {

namespace {

// On the reference's own floor, 18 by 14 fields reach from 8 west to 9 east and from 6 north to 7
// south. The offsets 8 and 6 stand in fullMapAreaForPosition and have to change together with
// these sizes.
constexpr qint32 fullAreaWidth = 18;
constexpr qint32 fullAreaHeight = 14;

struct TFloorRange
{
    qint32 firstFloor;
    qint32 depth;
};

TFloorRange floorRangeForPosition(const TWorldMapCoordinate& position)
{
    if (position.getZ() <= highestGroundFloor)
        return {0, highestGroundFloor + 1};
    // Two floors above to two below, cut off at the deepest floor: z 8 gives floors 6 to 10, z 14
    // gives 12 to 15, z 15 gives 13 to 15.
    return {position.getZ() - 2, std::min(deepestFloor - position.getZ(), 2) + 3};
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
    if (extent.getX() <= 0 || extent.getY() <= 0 || extent.getZ() <= 0)
        return false;
    // Unsigned, because a signed overflow would be undefined; the product is taken modulo 2^32.
    const quint32 product =
        static_cast<quint32>(extent.getX()) * static_cast<quint32>(extent.getY()) * static_cast<quint32>(extent.getZ());
    if (product == 0)
        return false;
    const TWorldMapCoordinate zero;
    return !(highestTopLeftCoordinate < zero) && !(lowestBottomRightCoordinate < zero);
}

TWorldMapCuboid TWorldMapCuboid::intersection(const TWorldMapCuboid& other) const
{
    const TWorldMapCoordinate origin(std::max(highestTopLeftCoordinate.getX(), other.highestTopLeftCoordinate.getX()),
                                     std::max(highestTopLeftCoordinate.getY(), other.highestTopLeftCoordinate.getY()),
                                     std::max(highestTopLeftCoordinate.getZ(), other.highestTopLeftCoordinate.getZ()));
    const TWorldMapCoordinate end(
        std::min(lowestBottomRightCoordinate.getX(), other.lowestBottomRightCoordinate.getX()),
        std::min(lowestBottomRightCoordinate.getY(), other.lowestBottomRightCoordinate.getY()),
        std::min(lowestBottomRightCoordinate.getZ(), other.lowestBottomRightCoordinate.getZ()));
    // In 64 bits: a box may reach from the lowest to the highest 32-bit
    // coordinate, whose width does not fit in 32 bits; it is held at the
    // largest extent while origin and end stay exact.
    const auto span = [](qint32 from, qint32 to) { return static_cast<qint64>(to) - static_cast<qint64>(from); };
    const qint64 width = span(origin.getX(), end.getX());
    const qint64 height = span(origin.getY(), end.getY());
    const qint64 depth = span(origin.getZ(), end.getZ());
    // Boxes that only touch have a span of 0 and keep their origin and end with an empty extent; a
    // gap on one axis gives the default box instead.
    if (width < 0 || height < 0 || depth < 0)
        return TWorldMapCuboid();
    const auto held = [](qint64 value) {
        return static_cast<qint32>(std::min<qint64>(value, std::numeric_limits<qint32>::max()));
    };
    TWorldMapCuboid result;
    result.highestTopLeftCoordinate = origin;
    result.lowestBottomRightCoordinate = end;
    result.extent = TWorldMapExtent(held(width), held(height), held(depth));
    return result;
}

// Cuts the box down to the given floors by intersecting it with a box that starts at x 0, y 0, so
// fields at negative x or y drop out as well. Starting at 0 also keeps origin plus the largest
// extent within 32 bits.
TWorldMapCuboid TWorldMapCuboid::wholeFloors(qint32 firstFloor, qint32 floorCount) const
{
    const qint32 maximum = std::numeric_limits<qint32>::max();
    return intersection(
        TWorldMapCuboid(TWorldMapCoordinate(0, 0, firstFloor), TWorldMapExtent(maximum, maximum, floorCount)));
}

TWorldMapCoordinate
TWorldMapCuboid::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(qint64 index) const
{
    const qint64 w = extent.getX();
    const qint64 h = extent.getY();
    const qint64 d = extent.getZ();
    if (w <= 0 || h <= 0 || d <= 0)
        return highestTopLeftCoordinate;
    // With 18 by 14 fields, index 14 is the second column's first field, and index 252 starts the
    // next floor one field north-west of the origin. Indexes past the volume wrap round to its
    // start.
    const qint32 iy = static_cast<qint32>(index % h);
    const qint32 ix = static_cast<qint32>((index / h) % w);
    const qint32 iz = static_cast<qint32>((index / (w * h)) % d);
    return TWorldMapCoordinate(highestTopLeftCoordinate.getX() + ix - iz, highestTopLeftCoordinate.getY() + iy - iz,
                               highestTopLeftCoordinate.getZ() + iz);
}

TWorldMapCoordinate TWorldMapCuboid::centerCoordinate() const
{
    const auto& o = highestTopLeftCoordinate;
    const auto& e = lowestBottomRightCoordinate;
    // Halving the difference rather than the sum keeps large coordinates from overflowing; x from
    // 10 to 15 gives 12. The floor is the top one, where no shear applies.
    return TWorldMapCoordinate((e.getX() - o.getX()) / 2 + o.getX(), (e.getY() - o.getY()) / 2 + o.getY(), o.getZ());
}

// Shifts the origin by the floor's distance from the top floor: a top floor 0 starting at x 99
// gives x 92 on floor 7. The floor is not checked against the box.
TWorldMapCuboid TWorldMapCuboid::floorLayerIncludingShearing(qint32 floor) const
{
    const auto& o = highestTopLeftCoordinate;
    return TWorldMapCuboid(TWorldMapCoordinate(o.getX() + o.getZ() - floor, o.getY() + o.getZ() - floor, floor),
                           TWorldMapExtent(extent.getX(), extent.getY(), 1));
}

bool TWorldMapCuboid::containsIncludingShearing(const TWorldMapCoordinate& q) const
{
    const auto& o = highestTopLeftCoordinate;
    const auto& e = lowestBottomRightCoordinate;
    // Undoes the shear by moving the field back to its place under the top floor. For an origin
    // (99, 101, 0), field (92, 94, 7) has k 7 and lands exactly on the origin.
    const qint32 k = q.getZ() - o.getZ();
    return o.getX() <= q.getX() + k && q.getX() + k < e.getX() && o.getY() <= q.getY() + k && q.getY() + k < e.getY() &&
           o.getZ() <= q.getZ() && q.getZ() < e.getZ();
}

bool operator==(const TWorldMapCuboid& a, const TWorldMapCuboid& b)
{
    return a.highestTopLeftCoordinate == b.highestTopLeftCoordinate &&
           a.lowestBottomRightCoordinate == b.lowestBottomRightCoordinate && a.extent == b.extent;
}

TWorldMapCuboid fullMapAreaForPosition(const TWorldMapCoordinate& p)
{
    const TFloorRange floors = floorRangeForPosition(p);
    // The top floor's origin is moved south-east by the floors above the reference, so that the
    // shear brings the reference floor back to x - 8, y - 6. For (100, 100, 7) the origin is (99,
    // 101, 0).
    const qint32 s = p.getZ() - floors.firstFloor;
    return TWorldMapCuboid(TWorldMapCoordinate(p.getX() - 8 + s, p.getY() - 6 + s, floors.firstFloor),
                           TWorldMapExtent(fullAreaWidth, fullAreaHeight, floors.depth));
}

TWorldMapCuboid leftColumnAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    return TWorldMapCuboid(full.highestTopLeftCoordinate, TWorldMapExtent(1, fullAreaHeight, full.extent.getZ()));
}

TWorldMapCuboid rightColumnAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    return TWorldMapCuboid(full.highestTopLeftCoordinate + TWorldMapExtent(fullAreaWidth - 1, 0, 0),
                           TWorldMapExtent(1, fullAreaHeight, full.extent.getZ()));
}

TWorldMapCuboid topRowAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    return TWorldMapCuboid(full.highestTopLeftCoordinate, TWorldMapExtent(fullAreaWidth, 1, full.extent.getZ()));
}

TWorldMapCuboid bottomRowAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    return TWorldMapCuboid(full.highestTopLeftCoordinate + TWorldMapExtent(0, fullAreaHeight - 1, 0),
                           TWorldMapExtent(fullAreaWidth, 1, full.extent.getZ()));
}

TWorldMapCuboid topFloorAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCoordinate origin = fullMapAreaForPosition(p).highestTopLeftCoordinate;
    if (p.getZ() > highestGroundFloor)
        return TWorldMapCuboid(origin, TWorldMapExtent(fullAreaWidth, fullAreaHeight, 1));
    // Arriving from floor 8, floors 6 and 7 were already covered by its range 6 to 10, which
    // leaves floors 0 to 5.
    if (p.getZ() == highestGroundFloor)
        return TWorldMapCuboid(origin, TWorldMapExtent(fullAreaWidth, fullAreaHeight, 6));
    return TWorldMapCuboid(origin, TWorldMapExtent(0, 0, 0));
}

TWorldMapCuboid bottomFloorAreaForPosition(const TWorldMapCoordinate& p)
{
    const TWorldMapCuboid full = fullMapAreaForPosition(p);
    const auto& o = full.highestTopLeftCoordinate;
    const qint32 first = o.getZ();
    const qint32 last = first + full.extent.getZ() - 1;
    const TWorldMapCoordinate deepest(o.getX() - (last - first), o.getY() - (last - first), last);
    // From 9 to 13 the range slides down by one floor, so its last floor is new. At 14 and 15 the
    // range already ended at floor 15, and above ground it stays 0 to 7, so both give an empty
    // box.
    if (p.getZ() >= 9 && p.getZ() <= 13)
        return TWorldMapCuboid(deepest, TWorldMapExtent(fullAreaWidth, fullAreaHeight, 1));
    // Coming from ground level, floors 6 and 7 of the range 6 to 10 were covered; 8 to 10 are new,
    // and their top floor lies two steps down the shear.
    if (p.getZ() == highestGroundFloor + 1)
        return TWorldMapCuboid(TWorldMapCoordinate(o.getX() - 2, o.getY() - 2, first + 2),
                               TWorldMapExtent(fullAreaWidth, fullAreaHeight, 3));
    return TWorldMapCuboid(deepest, TWorldMapExtent(0, 0, 0));
}

TWorldMapCoordinate areaCoordinateForIndex(const TWorldMapCuboid& area, const TWorldMapCoordinate& reference,
                                           qint64 index)
{
    const qint64 w = area.extent.getX();
    const qint64 h = area.extent.getY();
    const qint64 d = area.extent.getZ();
    const auto& o = area.highestTopLeftCoordinate;
    if (w <= 0 || h <= 0 || d <= 0)
        return o;
    const qint32 iy = static_cast<qint32>(index % h);
    const qint32 ix = static_cast<qint32>((index / h) % w);
    const qint32 izPrime = static_cast<qint32>((index / (w * h)) % d);
    // For the full area of (100, 100, 7), index 0 is field (92, 94, 7) and index 252 is (93, 95,
    // 6). The shear is taken from the resulting floor, not from the running index, since the two
    // run in opposite directions above ground.
    const qint32 floor =
        reference.isAboveGround() ? o.getZ() + static_cast<qint32>(d) - 1 - izPrime : o.getZ() + izPrime;
    const qint32 shear = floor - o.getZ();
    return TWorldMapCoordinate(o.getX() + ix - shear, o.getY() + iy - shear, floor);
}

} // namespace orvan::worldmap
