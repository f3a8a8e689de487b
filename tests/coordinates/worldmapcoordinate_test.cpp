/*
 * Pins down map coordinates, boxes built from them, and the view areas around a position, using
 * worked numbers. A box holds an origin, an exclusive end and an extent; the sheared methods shift
 * x and y by -1 for each floor below the box's origin floor. The area functions turn a position
 * into such a box, and the strip and floor variants cut from it what a one-field or one-floor move
 * brings into view. The tests share no state, so they may run in any order.
 */
#include "coordinates/worldmapcuboid.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

using namespace orvan::worldmap;
using orvan::creatures::ECreatureMoveDirection;

namespace {

TWorldMapCuboid cuboid(qint32 x, qint32 y, qint32 z, qint32 w, qint32 h, qint32 d)
{
    return TWorldMapCuboid(TWorldMapCoordinate(x, y, z), TWorldMapExtent(w, h, d));
}

// Takes the base type, so coordinates and extents both print through it; the tests use it to label
// failing rows.
std::string text(const shared::TCoordinate& c)
{
    std::ostringstream stream;
    stream << c;
    return stream.str();
}

} // namespace

TEST(WorldMapCoordinate, ValuesOrderAndText)
{
    EXPECT_EQ(text(TWorldMapCoordinate(10, 20, 7)), "10,20,7");
    // A field spans 32 subfields in x and y and maps to its middle: 10 * 32 + 16 = 336 and 20 * 32
    // + 16 = 656. The floor is carried over unchanged.
    EXPECT_EQ(TWorldMapSubfieldCoordinate(TWorldMapCoordinate(10, 20, 7)), TWorldMapSubfieldCoordinate(336, 656, 7));
    // The order is lexicographic, x before y before z, and strict: a value is not less than
    // itself, which ordered containers rely on.
    EXPECT_TRUE(TWorldMapCoordinate(1, 9, 9) < TWorldMapCoordinate(2, 0, 0));
    EXPECT_TRUE(TWorldMapCoordinate(1, 1, 9) < TWorldMapCoordinate(1, 2, 0));
    EXPECT_TRUE(TWorldMapCoordinate(1, 1, 1) < TWorldMapCoordinate(1, 1, 2));
    EXPECT_FALSE(TWorldMapCoordinate(1, 1, 2) < TWorldMapCoordinate(1, 1, 2));
    // Any two values of the family compare by their components.
    EXPECT_EQ(TWorldMapCoordinate(1, 2, 3), TWorldMapExtent(1, 2, 3));
    EXPECT_EQ(TWorldMapCoordinate(1, 2, 3) + TWorldMapExtent(-1, -1, 0), TWorldMapCoordinate(0, 1, 3));
}

TEST(WorldMapCoordinate, StepMapping)
{
    // Every direction's step, in the order of the enumeration.
    const TWorldMapExtent steps[] = {{0, -1, 0}, {1, -1, 0}, {1, 0, 0},  {1, 1, 0},
                                     {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}};
    // The array index is the enumerator's value, so reordering either the steps or the enumeration
    // breaks this mapping.
    for (int direction = 0; direction < 8; ++direction)
        EXPECT_EQ(steps[direction].toMoveDirection(), static_cast<ECreatureMoveDirection>(direction))
            << text(steps[direction]);
    // No movement, a change of floor and a step longer than one field have no direction, so they
    // throw instead of picking the nearest one.
    for (const TWorldMapExtent& bad : {TWorldMapExtent(0, 0, 0), TWorldMapExtent(1, 1, 1), TWorldMapExtent(2, 0, 0)})
        EXPECT_THROW(bad.toMoveDirection(), std::invalid_argument) << text(bad);
    // The catch block is skipped if nothing is thrown; the loop above is what demands the throw
    // for this same extent.
    try {
        TWorldMapExtent(2, 0, 0).toMoveDirection();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "2,0,0 cannot be mapped to a single step!");
    }
}

TEST(WorldMapCuboid, Validity)
{
    EXPECT_FALSE(TWorldMapCuboid().isValid());
    EXPECT_FALSE(cuboid(-1, 5, 5, 2, 2, 2).isValid());
    EXPECT_FALSE(cuboid(0, -1, 5, 2, 2, 2).isValid());
    // The three origins behave as if compared with 0,0,0 in the order tested above: -1,5,5 and
    // 0,-1,5 sort before it, while 1,-1,5 sorts after it and passes despite its negative y.
    EXPECT_TRUE(cuboid(1, -1, 5, 2, 2, 2).isValid());
    EXPECT_FALSE(cuboid(1, 1, 1, 0, 2, 2).isValid());
    // A negative extent whose end still lies in range is no box either.
    EXPECT_FALSE(cuboid(5, 5, 5, -1, 2, 2).isValid());
    EXPECT_FALSE(cuboid(5, 5, 5, 2, -1, 2).isValid());
    EXPECT_FALSE(cuboid(5, 5, 5, 2, 2, -1).isValid());
    // The 32-bit product wraps to 0.
    EXPECT_FALSE(cuboid(0, 0, 0, 65536, 65536, 1).isValid());
    EXPECT_EQ(TWorldMapCuboid::fromCoordinate(TWorldMapCoordinate(4, 5, 6)), cuboid(4, 5, 6, 1, 1, 1));
}

TEST(WorldMapCuboid, IntersectionAndFloors)
{
    // Sharing a face gives extent 0 across it; apart gives the empty cuboid.
    const TWorldMapCuboid face = cuboid(0, 0, 0, 4, 4, 1).intersection(cuboid(4, 0, 0, 4, 4, 1));
    // The first box ends at x = 0 + 4 = 4, exclusive, exactly where the second starts, so the
    // width is 4 - 4 = 0 while height and depth survive.
    EXPECT_EQ(face, cuboid(4, 0, 0, 0, 4, 1));
    EXPECT_EQ(cuboid(0, 0, 0, 4, 4, 1).intersection(cuboid(5, 0, 0, 4, 4, 1)), TWorldMapCuboid());
    // The origin is the larger start on each axis (2,1,1) and the end the smaller one (4,4,4),
    // which leaves an extent of 2,3,3.
    EXPECT_EQ(cuboid(0, 0, 0, 4, 4, 4).intersection(cuboid(2, 1, 1, 4, 4, 4)), cuboid(2, 1, 1, 2, 3, 3));
    // The whole 32-bit plane: its width does not fit in 32 bits, so it is
    // held at the largest extent while origin and end stay exact.
    constexpr qint32 lowest = std::numeric_limits<qint32>::min();
    constexpr qint32 highest = std::numeric_limits<qint32>::max();
    TWorldMapCuboid plane;
    // The members are written directly because the width, 4294967295, cannot be passed as a qint32
    // extent.
    plane.highestTopLeftCoordinate = TWorldMapCoordinate(lowest, lowest, 0);
    plane.lowestBottomRightCoordinate = TWorldMapCoordinate(highest, highest, 16);
    plane.extent = TWorldMapExtent(highest, highest, 16);
    EXPECT_EQ(plane.intersection(plane), plane);
    EXPECT_EQ(plane.intersection(cuboid(-5, 7, 3, 10, 2, 1)), cuboid(-5, 7, 3, 10, 2, 1));
    // Besides selecting floors 2 to 4, the box is clipped at x = 0: columns -5 to 4 become 0 to 4,
    // so the width drops from 10 to 5.
    EXPECT_EQ(cuboid(-5, 2, 0, 10, 10, 8).wholeFloors(2, 3), cuboid(0, 2, 2, 5, 10, 3));
    // Halves round down, 10 + 7 / 2 = 13 and 10 + 5 / 2 = 12, and z stays at the origin's floor.
    EXPECT_EQ(cuboid(10, 10, 4, 7, 5, 3).centerCoordinate(), TWorldMapCoordinate(13, 12, 4));
    // Floor 6 lies two below the origin floor 4, so x and y move from 10 to 8.
    EXPECT_EQ(cuboid(10, 10, 4, 7, 5, 3).floorLayerIncludingShearing(6), cuboid(8, 8, 6, 7, 5, 1));
}

TEST(WorldMapCuboid, ShearedContainmentAndIndexing)
{
    // Rows advance fastest, then columns, then floors: 14 indices fill a column and 18 * 14 = 252
    // a floor, so index 252 opens floor 1, shifted by one field.
    const TWorldMapCuboid area = cuboid(99, 101, 0, 18, 14, 8);
    EXPECT_EQ(area.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(0),
              TWorldMapCoordinate(99, 101, 0));
    EXPECT_EQ(area.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(13),
              TWorldMapCoordinate(99, 114, 0));
    EXPECT_EQ(area.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(14),
              TWorldMapCoordinate(100, 101, 0));
    EXPECT_EQ(area.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(252),
              TWorldMapCoordinate(98, 100, 1));
    EXPECT_TRUE(area.containsIncludingShearing(TWorldMapCoordinate(98, 100, 1)));
    // With the shift for floor 8 the x and y would still fit; the point is rejected because the
    // depth of 8 ends at floor 7.
    EXPECT_FALSE(area.containsIncludingShearing(TWorldMapCoordinate(99, 101, 8)));
    // The last column is 99 + 17 = 116 and the last row 101 + 13 = 114, both shifted by 7 on floor
    // 7. The next check is one column further.
    EXPECT_TRUE(area.containsIncludingShearing(TWorldMapCoordinate(116 - 7, 114 - 7, 7)));
    EXPECT_FALSE(area.containsIncludingShearing(TWorldMapCoordinate(117 - 7, 114 - 7, 7)));
    // Server reading order above ground: deepest floor first.
    EXPECT_EQ(areaCoordinateForIndex(area, TWorldMapCoordinate(100, 100, 7), 0), TWorldMapCoordinate(92, 94, 7));
    const TWorldMapCuboid underground = fullMapAreaForPosition(TWorldMapCoordinate(100, 100, 8));
    // Underground the reading order starts at the highest floor, 6, which is the area's own
    // origin, so no shift applies.
    EXPECT_EQ(areaCoordinateForIndex(underground, TWorldMapCoordinate(100, 100, 8), 0), TWorldMapCoordinate(94, 96, 6));
}

TEST(WorldMapAreas, AroundAPosition)
{
    struct TCase
    {
        TWorldMapCoordinate position;
        TWorldMapCuboid full;
    };
    // The origin is x - 8 and y - 6, moved by the floors between the position and the area's top:
    // at z 7 the top is 0, so 100 - 8 + 7 = 99. Underground the area reaches two floors either way
    // and stops at floor 15, hence the depths 5, 4 and 3.
    const TCase cases[] = {
        {TWorldMapCoordinate(100, 100, 7), cuboid(99, 101, 0, 18, 14, 8)},
        {TWorldMapCoordinate(100, 100, 0), cuboid(92, 94, 0, 18, 14, 8)},
        {TWorldMapCoordinate(100, 100, 8), cuboid(94, 96, 6, 18, 14, 5)},
        {TWorldMapCoordinate(100, 100, 14), cuboid(94, 96, 12, 18, 14, 4)},
        {TWorldMapCoordinate(100, 100, 15), cuboid(94, 96, 13, 18, 14, 3)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(fullMapAreaForPosition(c.position), c.full) << text(c.position);

    const TWorldMapCoordinate p(100, 100, 7);
    EXPECT_EQ(leftColumnAreaForPosition(p), cuboid(99, 101, 0, 1, 14, 8));
    EXPECT_EQ(rightColumnAreaForPosition(p), cuboid(116, 101, 0, 1, 14, 8));
    EXPECT_EQ(topRowAreaForPosition(p), cuboid(99, 101, 0, 18, 1, 8));
    EXPECT_EQ(bottomRowAreaForPosition(p), cuboid(99, 114, 0, 18, 1, 8));
    // The position is the one after the move. Coming up from floor 8, floors 6 and 7 were already
    // in view, so 0 to 5 are new.
    EXPECT_EQ(topFloorAreaForPosition(p), cuboid(99, 101, 0, 18, 14, 6));
    EXPECT_EQ(topFloorAreaForPosition(TWorldMapCoordinate(100, 100, 9)), cuboid(94, 96, 7, 18, 14, 1));
    EXPECT_EQ(topFloorAreaForPosition(TWorldMapCoordinate(100, 100, 5)).extent, TWorldMapExtent(0, 0, 0));
    // Going down from 7 to 8 replaces a view of floors 0 to 7 with 6 to 10, so three floors are
    // new.
    EXPECT_EQ(bottomFloorAreaForPosition(TWorldMapCoordinate(100, 100, 8)), cuboid(92, 94, 8, 18, 14, 3));
    EXPECT_EQ(bottomFloorAreaForPosition(TWorldMapCoordinate(100, 100, 10)), cuboid(90, 92, 12, 18, 14, 1));
    EXPECT_EQ(bottomFloorAreaForPosition(TWorldMapCoordinate(100, 100, 14)).extent, TWorldMapExtent(0, 0, 0));
}

TEST(WorldMapAreas, FloorChangeAreasAtTheirBounds)
{
    // The floors a one-floor move reveals change at the ground floor and at
    // the second-deepest floors, so each bound is a row of its own.
    struct TCase
    {
        qint32 z;
        TWorldMapCuboid top;
        TWorldMapCuboid bottom;
    };
    // Empty areas still have a defined origin, and the comparison includes it: at z 6 the bottom
    // area starts at 100 - 8 + (6 - 7) = 91.
    const TCase cases[] = {
        {6, cuboid(98, 100, 0, 0, 0, 0), cuboid(91, 93, 7, 0, 0, 0)},
        {7, cuboid(99, 101, 0, 18, 14, 6), cuboid(92, 94, 7, 0, 0, 0)},
        {8, cuboid(94, 96, 6, 18, 14, 1), cuboid(92, 94, 8, 18, 14, 3)},
        {9, cuboid(94, 96, 7, 18, 14, 1), cuboid(90, 92, 11, 18, 14, 1)},
        {13, cuboid(94, 96, 11, 18, 14, 1), cuboid(90, 92, 15, 18, 14, 1)},
        {14, cuboid(94, 96, 12, 18, 14, 1), cuboid(91, 93, 15, 0, 0, 0)},
    };
    for (const TCase& c : cases) {
        const TWorldMapCoordinate p(100, 100, c.z);
        EXPECT_EQ(topFloorAreaForPosition(p), c.top) << c.z;
        EXPECT_EQ(bottomFloorAreaForPosition(p), c.bottom) << c.z;
    }
}
