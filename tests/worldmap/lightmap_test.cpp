// The light map on its own: the cloud pattern's values, its grid, the
// minimum light, cells outside the map, light sources (intensity 0 and 1,
// a floor below, missing ground), the interpolated lightness and the image.
#include "worldmap/lightmap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvan::worldmap {
namespace {

// Fields in these tests count from here: on floor 7 the 6 by 5 map of makeMap covers x 100 to 105
// and y 200 to 204. Change this and the literal coordinates below must change with it.
const TWorldMapCoordinate origin(100, 200, 7);

// With the defaults the ambient colour is black and the clouds are off, so a test that adds light
// reads that light alone.
TLightMap makeMap(float ambientLevel = 0.0f, float separator = 0.5f, float clouds = 1.0f,
                  QColor ambient = QColor(0, 0, 0), bool aboveGround = true, std::int64_t epoch = 0)
{
    // The one clouds value fills two neighbouring parameters. With 0.6 the cloud factors stay at
    // or above 0.6, while the attenuation under a roof comes to 0.36, which is 0.6 * 0.6.
    return TLightMap(origin, 6, 5, ambientLevel, separator, clouds, clouds, ambient, aboveGround, epoch);
}

TEST(LightMapClouds, PatternValues)
{
    struct TCase
    {
        std::int64_t time;
        float x;
        float y;
        float floor;
        float expected;
        // Zero demands the exact value. 1e-4 is for the expectations written with four decimals.
        float tolerance;
    };
    // At x = -2 the pattern is down at its floor, so the same point gives 0.5 with floor 0.5 and
    // 0.75 with floor 0.75.
    const TCase cases[] = {
        {0, 0.0f, 0.0f, 0.5f, 1.0f, 0.0f},      {0, 1.0f, 0.0f, 0.5f, 1.0f, 0.0f},
        {0, -1.0f, 0.0f, 0.5f, 0.7238f, 1e-4f}, {0, -2.0f, 0.0f, 0.5f, 0.5f, 0.0f},
        {0, -2.0f, 0.0f, 0.75f, 0.75f, 0.0f},   {12345678, 100.0f, 200.0f, 0.5f, 0.5263f, 1e-4f},
    };
    for (const TCase& c : cases) {
        const TLightMap map = makeMap(0.0f, 0.5f, c.floor);
        EXPECT_NEAR(map.calculateCloudAttenuation(c.x, c.y, c.time), c.expected, c.tolerance)
            << c.time << " " << c.x << " " << c.y << " " << c.floor;
    }
}

TEST(LightMapClouds, GridFollowsTheWallClockAndTheGroundLevelOrigin)
{
    // Past one whole period the time base restarts.
    const std::int64_t epoch = 3 * cloudPatternPeriodMsec + 1234567;
    const TLightMap map = makeMap(0.0f, 0.5f, 0.6f, QColor(0, 0, 0), true, epoch);
    // The cloud grid is eight cells wider and higher than the map: 6 + 8 = 14 columns and 5 + 8 =
    // 13 rows.
    ASSERT_EQ(map.cloudGrid().size(), std::size_t(14 * 13));
    // What is left of the epoch after three whole periods. The expected values use only this, so
    // they match only if the map drops the whole periods too.
    const std::int64_t r = 1234567;
    // The grid is compared for exact equality below, so the order of the float and double
    // conversions matters here. The remainder gives about 1234.57 seconds, a column drift of about
    // 617.3 and a row drift of sin(10.288) * 120, about -91.2.
    const float seconds = static_cast<float>(r * 0.001);
    const float columnDrift = seconds * 0.5f;
    const float rowDrift = static_cast<float>(std::sin(static_cast<double>((seconds / 60.0f) * 0.5f))) * 120.0f;
    for (std::int32_t i = 0; i < 13; ++i) {
        for (std::int32_t j = 0; j < 14; ++j) {
            // 100 and 200 are the origin; "+ 7 - 7" is its floor less the ground floor, which
            // cancels out here because the map lies on floor 7.
            const float expected = map.calculateCloudAttenuation(static_cast<float>(100 + 7 - 7 + j) + columnDrift,
                                                                 static_cast<float>(200 + 7 - 7 + i) + rowDrift, r);
            // Rows follow one another in the grid, 14 values each, so row 2, column 3 is index 31.
            EXPECT_EQ(map.cloudGrid()[static_cast<std::size_t>(i * 14 + j)], expected);
            // The look-up by field reads the same cell.
            EXPECT_EQ(map.cloudFactorAt(TWorldMapCoordinate(100 + j, 200 + i, 7)), expected);
            EXPECT_GE(expected, 0.6f);
            EXPECT_LE(expected, 1.0f);
        }
    }
    EXPECT_EQ(map.attenuationAt(TWorldMapCoordinate(103, 202, 7), true),
              map.cloudFactorAt(TWorldMapCoordinate(103, 202, 7)));
    EXPECT_FLOAT_EQ(map.attenuationAt(TWorldMapCoordinate(103, 202, 7), false), 0.36f);
}

// Daylight under a roof is the cell colour of daylight times the indoor
// attenuation, under the open sky times the cloud shadow; the night's colour
// is never attenuated.
TEST(LightMapClouds, AmbientOfAFieldFollowsDaylightAndTheSky)
{
    TLightMap map = makeMap(1.0f, 0.5f, 0.6f, QColor(200, 100, 50), true, 1234567);
    const TWorldMapCoordinate field(103, 202, 7);
    const QColor day = map.ambientCellColor(true);
    map.setAmbientAt(field, true, false);
    EXPECT_NEAR(map.colorAt(field).redF(), day.redF() * 0.36, 1e-3);
    EXPECT_NEAR(map.colorAt(field).blueF(), day.blueF() * 0.36, 1e-3);
    // The same field is set a second time on purpose: the new colour replaces the old one. Were it
    // multiplied in, the 0.36 of the roof would still show in the result.
    map.setAmbientAt(field, true, true);
    EXPECT_NEAR(map.colorAt(field).redF(), day.redF() * map.cloudFactorAt(field), 1e-3);
    map.setAmbientAt(field, false, false);
    EXPECT_EQ(map.colorAt(field), map.ambientCellColor(false));
    // Keeps the check before it from passing merely because both colours are black.
    EXPECT_NE(map.ambientCellColor(false), QColor(0, 0, 0));
}

TEST(LightMapClouds, AFloorOfOneLeavesTheGridUnreadAndEveryAttenuationOne)
{
    const TLightMap map = makeMap(0.0f, 0.5f, 1.0f, QColor(10, 20, 30));
    // NaN is unequal even to itself, so the cells need isnan rather than a comparison.
    for (float value : map.cloudGrid())
        EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(map.attenuationAt(TWorldMapCoordinate(101, 201, 7), true), 1.0f);
    EXPECT_EQ(map.attenuationAt(TWorldMapCoordinate(101, 201, 7), false), 1.0f);
}

TEST(LightMap, MinimumLightLiftsTheAmbientColour)
{
    // Level 0: the ambient colour as it is.
    const QColor ambient(40, 80, 120);
    EXPECT_EQ(makeMap(0.0f, 0.5f, 1.0f, ambient).ambientCellColor(true), ambient);
    EXPECT_EQ(makeMap(0.0f).minimumLight(), 0);
    // Level 1: minimum light 127; black underground lifts to grey 127.
    const TLightMap underground = makeMap(1.0f, 0.5f, 1.0f, ambient, false);
    EXPECT_EQ(underground.minimumLight(), 127);
    EXPECT_EQ(underground.ambientCellColor(false), QColor(127, 127, 127));
    // Above ground towards blue: k = 127 * (255 - 40) / 255 = 107.
    const TLightMap above = makeMap(1.0f, 0.5f, 1.0f, ambient, true);
    // In whole numbers 200 * 107 / 255 is 83 and 255 * 107 / 255 is 107, so (40, 80, 120) becomes
    // (123, 163, 227). Each division rounds down, and reordering the factors could move a channel
    // by one.
    EXPECT_EQ(above.ambientCellColor(true), QColor(40 + 200 * 107 / 255, 80 + 200 * 107 / 255, 120 + 255 * 107 / 255));
    // A new map starts with the colour of its own daylight everywhere.
    EXPECT_EQ(above.colorAt(TWorldMapCoordinate(102, 202, 7)), above.ambientCellColor(true));
}

TEST(LightMap, CellsOutsideTheMap)
{
    // White is also what colorAt answers outside the map, so the lightness of 0 and the null cell
    // are what tell an outside field from a white one.
    TLightMap map = makeMap(0.0f, 0.5f, 1.0f, QColor(255, 255, 255));
    // Floor 8 shifts one cell: (99, 199, 8) is cell (0, 0); (99, 199, 7) lies outside.
    for (const TWorldMapCoordinate& q : {TWorldMapCoordinate(99, 199, 7), TWorldMapCoordinate(106, 200, 7),
                                         TWorldMapCoordinate(100, 205, 7), TWorldMapCoordinate(100, 200, 6)}) {
        EXPECT_EQ(map.lightnessAt(q), 0) << q;
        EXPECT_EQ(map.colorAt(q), QColor(Qt::white)) << q;
        EXPECT_EQ(map.colorCellAt(q), nullptr) << q;
        // A write outside must be dropped without touching a neighbouring cell; the image check at
        // the end of the test finds any pixel that is no longer white.
        map.setColorAt(q, QColor(1, 2, 3));
    }
    EXPECT_EQ(map.colorCellAt(TWorldMapCoordinate(99, 199, 8)), map.colorCellAt(origin));
    // Column 0 of the cloud grid is x = 100 on floor 7, so 92 is column -8 and 114 is column 14,
    // the first past the end. Both answer 0, not the NaN that the unread grid holds.
    EXPECT_EQ(map.cloudFactorAt(TWorldMapCoordinate(92, 200, 7)), 0.0f);
    EXPECT_EQ(map.cloudFactorAt(TWorldMapCoordinate(114, 200, 7)), 0.0f);
    const QImage image = map.toImage();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(image.pixel(x, y), qRgba(255, 255, 255, 255));
}

TEST(LightMap, LightSourcesOfIntensityZeroAndOne)
{
    TLightMap map = makeMap();
    const QColor black(0, 0, 0);
    // Subfield coordinates have 32 units to a field, so this is the middle of field (101, 201).
    const TWorldMapSubfieldCoordinate centre(32 * 101 + 16, 32 * 201 + 16, 7);
    map.addLightSource(centre, 0, QColor(255, 255, 255), nullptr);
    for (int y = 200; y < 205; ++y)
        for (int x = 100; x < 106; ++x)
            EXPECT_EQ(map.colorAt({x, y, 7}), black);

    map.addLightSource(centre, 1, QColor(255, 255, 255), nullptr);
    // Corners closer than 32 units: (101..102, 201..202), each 16√2 away.
    const double v = (32.0 - std::sqrt(512.0)) / 32.0 / 5.0;
    for (int y = 200; y < 205; ++y) {
        for (int x = 100; x < 106; ++x) {
            const bool lit = (x == 101 || x == 102) && (y == 201 || y == 202);
            const QColor c = map.colorAt({x, y, 7});
            if (lit)
                EXPECT_NEAR(c.redF(), v, 1e-4) << x << "," << y;
            else
                EXPECT_EQ(c, black) << x << "," << y;
            // 0.2 is what the formula for v gives at distance zero: 32 / 32 / 5.
            EXPECT_LE(c.redF(), 0.2);
        }
    }
}

TEST(LightMap, ALightAFloorBelowLightsOneCellFurtherSouthEast)
{
    TLightMap same = makeMap();
    TLightMap below = makeMap();
    same.addLightSource({32 * 101, 32 * 201, 7}, 3, QColor(255, 128, 0), nullptr);
    below.addLightSource({32 * 101, 32 * 201, 8}, 3, QColor(255, 128, 0), nullptr);
    // The loops stop one row and one column early so that x + 1 and y + 1 stay inside the map;
    // outside it colorAt would answer white.
    for (int y = 200; y < 204; ++y)
        for (int x = 100; x < 105; ++x)
            EXPECT_EQ(below.colorAt({x + 1, y + 1, 7}), same.colorAt({x, y, 7})) << x << "," << y;
}

TEST(LightMap, LightOverMissingGroundIsDarkenedByTheSeparator)
{
    TLightMap map = makeMap(0.0f, 0.5f);
    // Ground only on the light's own field.
    const auto hasGround = [](const TWorldMapCoordinate& q) { return q == TWorldMapCoordinate(102, 202, 7); };
    // The light sits exactly on the corner that cell (102, 202) stands for, and the neighbour is
    // one field away, well within the 10 - 5 = 5 fields of full strength. Its 0.5 therefore comes
    // from the separator alone.
    map.addLightSource({32 * 102, 32 * 202, 7}, 10, QColor(255, 255, 255), hasGround);
    // Full strength within n - 5 fields; the neighbour is halved.
    EXPECT_NEAR(map.colorAt({102, 202, 7}).redF(), 1.0, 1e-4);
    EXPECT_NEAR(map.colorAt({103, 202, 7}).redF(), 0.5, 1e-4);
}

TEST(LightMap, InterpolatedLightnessAndLevelSeparator)
{
    TLightMap map = makeMap(0.0f, 0.5f);
    map.setColorAt({101, 201, 7}, QColor(200, 200, 200));
    map.setColorAt({102, 201, 7}, QColor(100, 100, 100));
    EXPECT_EQ(map.lightnessAt({101, 201, 7}), 200);
    // A quarter of the way east: 200 * 0.75 + 100 * 0.25.
    EXPECT_EQ(map.interpolatedLightnessAt({32 * 101 + 8, 32 * 201, 7}), 175);
    // Half the way south, into the black row below.
    EXPECT_EQ(map.interpolatedLightnessAt({32 * 101, 32 * 201 + 16, 7}), 100);
    // Scales the stored colours in place, 200 * 0.5 = 100, so it has to come after the lightness
    // checks that rely on the original values.
    map.applyLevelSeparator();
    EXPECT_EQ(map.colorAt({101, 201, 7}), QColor(100, 100, 100));
}

TEST(LightMap, EdgeCopiesAndImage)
{
    TLightMap map = makeMap();
    map.setColorAt({101, 200, 7}, QColor(10, 20, 30));
    map.setColorAt({101, 201, 7}, QColor(40, 50, 60));
    map.copySecondColumnToFirst();
    EXPECT_EQ(map.colorAt({100, 200, 7}), QColor(10, 20, 30));
    EXPECT_EQ(map.colorAt({100, 201, 7}), QColor(40, 50, 60));
    // The order of the two copies matters for the corner: cell (100, 201) already holds the colour
    // taken from (101, 201), and the row copy now carries it up to (100, 200), over the (10, 20,
    // 30) placed there before.
    map.copySecondRowToFirst();
    EXPECT_EQ(map.colorAt({100, 200, 7}), QColor(40, 50, 60));
    const QImage image = map.toImage();
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.size(), QSize(6, 5));
    EXPECT_EQ(image.pixel(0, 0), QColor(40, 50, 60).rgba());
    EXPECT_EQ(image.pixel(1, 0), QColor(40, 50, 60).rgba());
    // Cells that no copy reached stay black and are opaque in the image.
    EXPECT_EQ(image.pixel(2, 0), qRgba(0, 0, 0, 255));
}

} // namespace
// A map started anew in place, after a frame's light, equals a new map of
// the same values, whatever its last size, floor, clouds and light were.
TEST(LightMap, AResetMapEqualsANewOne)
{
    struct TCase
    {
        TWorldMapCoordinate origin;
        std::int32_t width;
        std::int32_t height;
        float ambientLevel;
        float clouds;
        QColor ambient;
        bool aboveGround;
        std::int64_t epoch;
    };
    // One case keeps the size of the used map, one grows it and one shrinks it. The first also
    // turns the clouds off, so cloud values left from the earlier state would show up against NaN.
    const TCase cases[] = {
        {origin, 6, 5, 0.0f, 1.0f, QColor(0, 0, 0), true, 0},
        {TWorldMapCoordinate(90, 210, 6), 9, 7, 0.3f, 0.6f, QColor(40, 60, 200), true, 123456},
        {TWorldMapCoordinate(120, 190, 9), 3, 2, 0.8f, 0.4f, QColor(255, 128, 0), false, 98765432},
    };
    for (const TCase& c : cases) {
        // Built anew for each case, with clouds, tint and a light source, so that each reset
        // starts from state that differs from the target.
        TLightMap used = makeMap(0.2f, 0.5f, 0.5f, QColor(10, 20, 30), true, 5000);
        used.addLightSource(TWorldMapSubfieldCoordinate(32 * 102, 32 * 202, 7), 4, QColor(255, 200, 100), nullptr);
        used.reset(c.origin, c.width, c.height, c.ambientLevel, 0.5f, c.clouds, c.clouds, c.ambient, c.aboveGround,
                   c.epoch);
        const TLightMap fresh(c.origin, c.width, c.height, c.ambientLevel, 0.5f, c.clouds, c.clouds, c.ambient,
                              c.aboveGround, c.epoch);
        EXPECT_EQ(used.coordinate(), fresh.coordinate()) << c.width;
        EXPECT_EQ(used.width(), fresh.width());
        EXPECT_EQ(used.height(), fresh.height());
        EXPECT_EQ(used.minimumLight(), fresh.minimumLight());
        EXPECT_EQ(used.indoorAttenuation(), fresh.indoorAttenuation());
        EXPECT_EQ(used.toImage(), fresh.toImage()) << c.width;
        // An assertion that ends the test, since the loop below indexes both grids by the size of
        // the fresh one.
        ASSERT_EQ(used.cloudGrid().size(), fresh.cloudGrid().size());
        // A grid left unread holds NaN: equal to NaN here.
        const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        for (std::size_t i = 0; i < fresh.cloudGrid().size(); ++i)
            EXPECT_TRUE(same(used.cloudGrid()[i], fresh.cloudGrid()[i])) << c.width << " cell " << i;
        // One field in from the corner exists even in the smallest case, 3 by 2. Taking the map's
        // own floor keeps the floor shift out of it.
        const TWorldMapCoordinate inside(c.origin.getX() + 1, c.origin.getY() + 1, c.origin.getZ());
        EXPECT_TRUE(same(used.cloudFactorAt(inside), fresh.cloudFactorAt(inside))) << c.width;
        // Plain equality is enough here: with the clouds off the attenuation is 1 and not the NaN
        // of the grid.
        EXPECT_EQ(used.attenuationAt(inside, true), fresh.attenuationAt(inside, true));
    }
}

} // namespace orvan::worldmap
