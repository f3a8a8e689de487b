// The waypoint costs by tile: the smallest cost of a rectangle, across tile
// edges and over tiles that are not kept.
#include "worldmap/minimapfielddata.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvan::minimap {
namespace {

using worldmap::TWorldMapCoordinate;

// Field by field, as the path finder read them before.
std::uint8_t minimumByField(const TWaypointCostMap& costs, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                            std::int32_t y1, std::int32_t floor)
{
    std::uint8_t minimum = 255;
    for (std::int32_t y = y0; y <= y1; ++y)
        for (std::int32_t x = x0; x <= x1; ++x)
            minimum = std::min(minimum, costs.getCost(TWorldMapCoordinate(x, y, floor)));
    return minimum;
}

TEST(WaypointCostMap, minimumCostOfARectangle)
{
    TWaypointCostMap costs;
    // Two kept tiles side by side on floor 7, filled with 200; the tile
    // below them is not kept and answers 254.
    for (std::int32_t y = 256; y < 512; ++y)
        for (std::int32_t x = 256; x < 768; ++x)
            costs.setCost(TWorldMapCoordinate(x, y, 7), 200);
    costs.setCost(TWorldMapCoordinate(600, 300, 7), 17);
    costs.setCost(TWorldMapCoordinate(511, 511, 7), 9);
    costs.setCost(TWorldMapCoordinate(400, 300, 6), 3);
    costs.setCost(TWorldMapCoordinate(700, 400, 7), 0);

    struct TCase
    {
        const char* why;
        std::int32_t x0, y0, x1, y1, floor;
        std::uint8_t expected;
    };
    const TCase cases[] = {
        {"inside one tile", 300, 300, 400, 400, 7, 200},
        {"across the tile edge in x", 450, 260, 650, 350, 7, 17},
        {"the corner field of a tile", 511, 511, 511, 511, 7, 9},
        {"one field beside the corner", 510, 510, 511, 510, 7, 200},
        {"reaching the tile below, which is not kept", 300, 400, 400, 600, 7, 200},
        {"only fields of tiles that are not kept", 0, 0, 100, 100, 7, 254},
        {"another floor", 390, 290, 410, 310, 6, 3},
        {"a field that costs nothing", 650, 350, 760, 450, 7, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(costs.getMinimumCost(c.x0, c.y0, c.x1, c.y1, c.floor), c.expected);
        EXPECT_EQ(costs.getMinimumCost(c.x0, c.y0, c.x1, c.y1, c.floor),
                  minimumByField(costs, c.x0, c.y0, c.x1, c.y1, c.floor));
    }
}

} // namespace
} // namespace orvan::minimap
