/*
 * Checks the skill wheel's grid: the vocation mapping, the fixed tables of tiles and perks, and
 * the rule that decides which sets of points are valid. Under that rule a tile with points needs
 * an unbroken run of full tiles back to one of the centre tiles 14, 15, 20 and 21. Some tests
 * write wheel.grid.points directly, which can set up an invalid state. Others go through addPoints
 * and limitTotalPoints, which must keep a valid wheel valid. The tables are read through
 * gridConfiguration(), while the wheels are built afresh inside each test, so no points carry over
 * from one test to the next.
 */
#include "skillwheel/skillwheel.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace skillwheel {
namespace {

using TTilePoints = std::initializer_list<std::pair<int, int>>;

// Writes the counts straight into the grid without asking addPoints, so neither the tile maximum
// nor the link rule applies. The tests on invalid wheels depend on that. If a tile is listed
// twice, the later count wins.
TSkillWheel wheelWith(TTilePoints points, int vocation = 0)
{
    TSkillWheel wheel = emptySkillWheel(vocation);
    for (const auto& [tile, count] : points)
        wheel.grid.points[tile] = count;
    return wheel;
}

int maxOf(int tile)
{
    return gridConfiguration().getMaxPoints(tile);
}

// Game vocations 1 to 4 become wheel vocations 0 to 3, and those wheel numbers index the perk
// tables checked further down.
TEST(SkillWheelVocation, FromTheGameVocation)
{
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(1), 0);
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(2), 1);
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(3), 2);
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(4), 3);
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(6), 0);
    // 255 still fits in 8 bits, so this result comes from the value itself and not from cutting
    // off higher bits.
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(255), 0);
    // Only the low 8 bits count: 257 is a knight, 258 a paladin, 260 a
    // druid, and 256 and 261 have no wheel vocation.
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(257), 0);
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(258), 1);
    EXPECT_EQ(TransformCreatureToSkillWheelVocation(260), 3);
    // The low bytes of 256 and 261 are 0 and 5, the same two values that the loop below expects to
    // be refused.
    EXPECT_THROW(TransformCreatureToSkillWheelVocation(256), std::invalid_argument);
    EXPECT_THROW(TransformCreatureToSkillWheelVocation(261), std::invalid_argument);
    for (int vocation : {0, 5}) {
        // EXPECT_THROW checks only the type of the exception, so the message has to be compared in
        // a catch block. The text must carry the number that was passed in.
        try {
            TransformCreatureToSkillWheelVocation(vocation);
            // Without this line a call that returns normally would skip the catch block and the
            // test would pass with nothing checked.
            ADD_FAILURE() << vocation << " did not throw";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()),
                      "TransformCreatureToSkillWheelVocation: invalid vocation " + std::to_string(vocation));
        }
    }
}

TEST(SkillWheelGridConfiguration, TablesAndAdjacency)
{
    const TGridConfiguration& configuration = gridConfiguration();
    // Each domain's nine tiles hold 1,000 points.
    for (int domain = 0; domain < domainCount; ++domain) {
        int sum = 0;
        // domainTiles and domainOfTile must be inverse to each other: each tile listed for a
        // domain has to name that domain again.
        for (int tile : domainTiles(domain)) {
            sum += configuration.getMaxPoints(tile);
            EXPECT_EQ(domainOfTile(tile), domain);
        }
        EXPECT_EQ(sum, 1000);
        // Three vessel tiles per domain, for every vocation.
        for (int vocation = 0; vocation < vocationCount; ++vocation) {
            // Each comparison adds 0 or 1. The scan covers the whole grid and not just the
            // domain's own tiles, so a vessel perk placed in the wrong quarter would be counted
            // too.
            int vessels = 0;
            for (int tile = 0; tile < tileCount; ++tile)
                vessels += configuration.getMediumPerk(tile, vocation) == vesselResonanceOfDomain(domain);
            EXPECT_EQ(vessels, 3);
        }
    }
    EXPECT_EQ(configuration.getMediumPerk(0, 2), EMediumPerkType::RunicMastery);
    EXPECT_EQ(configuration.getMediumPerk(35, 1), EMediumPerkType::BallisticMastery);
    EXPECT_EQ(configuration.getSmallPerk(9, 3), ESmallPerkType::Capacity);
    EXPECT_EQ(configuration.getLargePerk(3, 3), ELargePerkType::AvatarOfNature);
    EXPECT_EQ(configuration.getLargePerk(2, 2), ELargePerkType::DrainBody);

    const auto& adjacency = tileAdjacency();
    // The vectors are compared in order: up, right, down, left, then up-right and down-left. The
    // grid is six tiles wide, so for tile 7 these are 1, 8, 13, 6, 2 and 12. The other two
    // diagonals, 0 and 14, are no neighbours of it.
    EXPECT_EQ(adjacency[7], (std::vector<int>{1, 8, 13, 6, 2, 12}));
    // A centre tile has its four straight neighbours but no diagonal ones.
    EXPECT_EQ(adjacency[14], (std::vector<int>{8, 15, 20, 13}));
    EXPECT_EQ(adjacency[35], (std::vector<int>{29, 34}));
    for (int tile = 0; tile < tileCount; ++tile)
        for (int neighbour : adjacency[tile]) {
            // Links must work both ways, or whether a tile is reachable would depend on the
            // direction in which the grid is searched.
            const auto& back = adjacency[neighbour];
            EXPECT_NE(std::find(back.begin(), back.end(), tile), back.end()) << tile << " -> " << neighbour;
        }

    // Each threshold is tried at its exact value and one point below it. The first entry spells
    // out std::pair so that the list's element type can be deduced; the bare braces after it
    // convert to that type.
    for (const auto& [points, level] : {std::pair{0, 0}, {249, 0}, {250, 1}, {499, 1}, {500, 2}, {999, 2}, {1000, 3}})
        EXPECT_EQ(configuration.getLargePerkLevel(points), level) << points;

    // 36, 4 and 4 are the first tile, vocation and domain past the end, so an off-by-one in a
    // range check shows here.
    EXPECT_THROW(configuration.getMaxPoints(36), std::out_of_range);
    EXPECT_THROW(configuration.getMediumPerk(0, 4), std::out_of_range);
    EXPECT_THROW(configuration.getLargePerk(4, 0), std::out_of_range);
}

// Every tile's maximum points, small perk and medium perk of each vocation
// (knight, paladin, sorcerer, druid), by tile number.
TEST(SkillWheelGridConfiguration, EveryTileByValue)
{
    // A row holds the maximum, the small perk and then four medium perks. Tile 0 reads as 200
    // points, small perk 2 and, for vocation 2, medium perk 35. Perks are compared as integers, so
    // renumbering an enum breaks this test even if the layout stays the same.
    const std::array<std::array<int, 6>, 36> tiles{{
        {200, 2, 8, 17, 35, 28},  {150, 4, 5, 5, 5, 5},     {100, 0, 37, 37, 37, 37}, {100, 1, 7, 15, 34, 34},
        {150, 0, 38, 38, 38, 38}, {200, 2, 12, 22, 27, 31}, {150, 4, 37, 37, 37, 37}, {100, 0, 13, 21, 36, 32},
        {75, 1, 6, 6, 6, 6},      {75, 3, 38, 38, 38, 38},  {100, 1, 14, 20, 26, 33}, {150, 0, 5, 5, 5, 5},
        {100, 0, 11, 19, 25, 30}, {75, 1, 7, 15, 34, 34},   {50, 3, 37, 37, 37, 37},  {50, 4, 10, 18, 24, 29},
        {75, 3, 6, 6, 6, 6},      {100, 1, 38, 38, 38, 38}, {100, 4, 39, 39, 39, 39}, {75, 0, 5, 5, 5, 5},
        {50, 1, 12, 22, 27, 31},  {50, 0, 40, 40, 40, 40},  {75, 4, 7, 15, 34, 34},   {100, 3, 13, 21, 36, 32},
        {150, 3, 6, 6, 6, 6},     {100, 4, 14, 20, 26, 33}, {75, 0, 39, 39, 39, 39},  {75, 4, 5, 5, 5, 5},
        {100, 3, 11, 19, 25, 30}, {150, 1, 40, 40, 40, 40}, {200, 2, 10, 18, 24, 29}, {150, 3, 39, 39, 39, 39},
        {100, 4, 7, 15, 34, 34},  {100, 3, 40, 40, 40, 40}, {150, 1, 6, 6, 6, 6},     {200, 2, 9, 16, 23, 35},
    }};
    const TGridConfiguration& configuration = gridConfiguration();
    for (int tile = 0; tile < tileCount; ++tile) {
        const auto& row = tiles[std::size_t(tile)];
        EXPECT_EQ(configuration.getMaxPoints(tile), row[0]) << tile;
        for (int vocation = 0; vocation < vocationCount; ++vocation) {
            // The small perk has a single column because it must be the same for all four
            // vocations.
            EXPECT_EQ(int(configuration.getSmallPerk(tile, vocation)), row[1]) << tile << " " << vocation;
            EXPECT_EQ(int(configuration.getMediumPerk(tile, vocation)), row[2 + vocation]) << tile << " " << vocation;
        }
    }
}

// Each domain's tiles in quarter-index order, and its large perk of each
// vocation.
TEST(SkillWheelGridConfiguration, EveryDomainsTilesAndLargePerks)
{
    // The index counts three per row and one per column away from the centre, so index 0 is the
    // centre tile and index 8 the corner. In domain 1, index 5 is one row and two columns out,
    // which is tile 11. The quarters mirror each other: index 0 has a maximum of 50 and index 8
    // one of 200 in all four.
    const std::array<int, 9> tiles[] = {
        {14, 13, 12, 8, 7, 6, 2, 1, 0},
        {15, 16, 17, 9, 10, 11, 3, 4, 5},
        {20, 19, 18, 26, 25, 24, 32, 31, 30},
        {21, 22, 23, 27, 28, 29, 33, 34, 35},
    };
    // Indexed by domain, then vocation. Domain 0 gives the same perk to everyone. The last column
    // runs 11, then 10, so a perk number can't be computed from domain and vocation by counting
    // up.
    const int largePerks[4][4] = {{0, 0, 0, 0}, {1, 4, 7, 11}, {2, 5, 8, 10}, {3, 6, 9, 12}};
    const TGridConfiguration& configuration = gridConfiguration();
    for (int domain = 0; domain < domainCount; ++domain) {
        EXPECT_EQ(domainTiles(domain), tiles[domain]) << domain;
        for (int vocation = 0; vocation < vocationCount; ++vocation)
            EXPECT_EQ(int(configuration.getLargePerk(domain, vocation)), largePerks[domain][vocation])
                << domain << " " << vocation;
    }
}

TEST(SkillWheelGrid, Validity)
{
    struct TCase
    {
        const char* name;
        TTilePoints points;
        bool valid;
    };
    // Only the tiles that carry the link must be full; the last one may hold any count up to its
    // maximum. Corner 0 is reached by 14, 8, 7 and 1, holding 50, 75, 100 and 150. With 149 in
    // tile 1 the link is cut. Being full is not enough either, as the island in tile 0 shows.
    const TCase cases[] = {
        {"empty", {}, true},
        {"tile 14 alone, partly", {{14, 1}}, true},
        {"tile 14 alone, full", {{14, 50}}, true},
        {"every centre tile partly", {{14, 3}, {15, 4}, {20, 5}, {21, 6}}, true},
        {"tile 8 alone", {{8, 1}}, false},
        {"tile 8 after a full 14", {{14, 50}, {8, 1}}, true},
        {"tile 8 after a 14 one short", {{14, 49}, {8, 1}}, false},
        {"the chain 7, 8, 14", {{14, 50}, {8, 75}, {7, 1}}, true},
        {"tile 7 after 14 only", {{14, 50}, {7, 1}}, false},
        {"a partly filled tile carries no chain", {{14, 50}, {8, 74}, {7, 1}}, false},
        {"corner 0 through tile 1", {{14, 50}, {8, 75}, {7, 100}, {1, 150}, {0, 10}}, true},
        {"corner 0 through tile 6", {{14, 50}, {13, 75}, {12, 100}, {6, 150}, {0, 10}}, true},
        {"corner 0 without a full neighbour", {{14, 50}, {8, 75}, {7, 100}, {1, 149}, {0, 10}}, false},
        {"a diagonal neighbour links", {{14, 50}, {13, 75}, {8, 1}}, true},
        {"51 points in tile 14", {{14, 51}}, false},
        {"a full island", {{0, 200}}, false},
    };
    for (const TCase& c : cases) {
        TSkillGrid grid;
        for (const auto& [tile, count] : c.points)
            grid.points[tile] = count;
        EXPECT_EQ(isValidGrid(grid), c.valid) << c.name;
    }
}

TEST(SkillWheelGrid, FullWheelOfEveryVocationIsValid)
{
    for (int vocation = 0; vocation < vocationCount; ++vocation) {
        TSkillWheel wheel = emptySkillWheel(vocation);
        for (int tile = 0; tile < tileCount; ++tile)
            wheel.grid.points[tile] = maxOf(tile);
        EXPECT_TRUE(isValidSkillWheel(wheel));
        // Four domains of 1,000 points each.
        EXPECT_EQ(getTotalPoints(wheel), 4000);
        clearPoints(wheel);
        EXPECT_EQ(getTotalPoints(wheel), 0);
    }
}

TEST(SkillWheelGrid, GemsInTheirSockets)
{
    // The steps share one wheel. Each fault is put right before the next one is made, so every
    // refusal has a single cause.
    TSkillWheel wheel = emptySkillWheel(1);
    gems::TInventoryGem gem;
    gem.domain = 2;
    gem.basicMod = 3;
    wheel.gems[2] = gem;
    EXPECT_TRUE(isValidSkillWheel(wheel));
    // A gem's domain must equal the index of the socket it sits in.
    wheel.gems[1] = gem; // a gem of domain 2 in socket 1
    EXPECT_FALSE(isValidSkillWheel(wheel));
    wheel.gems[1].reset();
    wheel.gems[2]->supremeMod = 4; // supreme without a second mod
    EXPECT_FALSE(isValidSkillWheel(wheel));
    wheel.gems[2]->secondBasicMod = 9;
    EXPECT_TRUE(isValidSkillWheel(wheel));
}

TEST(SkillWheelGrid, AddPoints)
{
    // The calls build on each other, so their order matters: tile 8 can take points only once tile
    // 14 is full.
    TSkillWheel wheel = emptySkillWheel(0);
    EXPECT_FALSE(addPoints(wheel, 14, 0));
    // The result tells whether the points changed, not whether the whole amount fitted: 50 of the
    // 500 are taken and the call still succeeds.
    EXPECT_TRUE(addPoints(wheel, 14, 500)); // kept at the maximum
    EXPECT_EQ(wheel.grid.points[14], 50);
    EXPECT_FALSE(addPoints(wheel, 14, 1)); // already full
    EXPECT_TRUE(addPoints(wheel, 8, 10));
    EXPECT_EQ(wheel.grid.points[8], 10);
    // Tile 14 is the only link of tile 8: lowering it would break the wheel.
    EXPECT_FALSE(addPoints(wheel, 14, -1));
    EXPECT_EQ(wheel.grid.points[14], 50);
    EXPECT_TRUE(addPoints(wheel, 8, -500)); // raised to 0
    EXPECT_EQ(wheel.grid.points[8], 0);
    EXPECT_FALSE(addPoints(wheel, 0, 1)); // not reachable
    // The total confirms that the refused calls left nothing behind.
    EXPECT_EQ(getTotalPoints(wheel), 50);
}

TEST(SkillWheelGrid, IncreaseAndDecrease)
{
    const TSkillWheel wheel = wheelWith({{14, 50}, {8, 10}});
    EXPECT_FALSE(canIncreaseTile(wheel, 14)); // full
    EXPECT_TRUE(canIncreaseTile(wheel, 8));
    // Tile 13 is empty, but it borders the full tile 14, and that is enough to start it.
    EXPECT_TRUE(canIncreaseTile(wheel, 13));
    EXPECT_FALSE(canIncreaseTile(wheel, 7));  // tile 8 is not full
    EXPECT_FALSE(canDecreaseTile(wheel, 14)); // the only link of tile 8
    EXPECT_TRUE(canDecreaseTile(wheel, 8));   // 10 of 75
    EXPECT_FALSE(canDecreaseTile(wheel, 13)); // empty
    EXPECT_TRUE(canDecreaseTile(wheelWith({{14, 50}}), 14));
    // The tile is tried full, not one point up: filling tile 8 joins the
    // stray point of tile 7 to the centre.
    const TSkillWheel stray = wheelWith({{14, 50}, {8, 10}, {7, 1}});
    // If this grid were already valid, the next expectation would prove nothing about trying the
    // tile full.
    ASSERT_FALSE(isValidGrid(stray.grid));
    EXPECT_TRUE(canIncreaseTile(stray, 8));
}

TEST(SkillWheelGrid, LimitTotalPoints)
{
    // The total is 50 + 75 + 40 + 20 = 185, with tiles 14 and 8 full and tiles 7 and 15 partly
    // filled.
    const TSkillWheel chain = wheelWith({{14, 50}, {8, 75}, {7, 40}, {15, 20}});
    ASSERT_TRUE(isValidSkillWheel(chain));
    const int total = getTotalPoints(chain);

    TSkillWheel wheel = chain;
    EXPECT_FALSE(limitTotalPoints(wheel, total));
    EXPECT_FALSE(limitTotalPoints(wheel, total + 1));
    EXPECT_EQ(wheel, chain);

    // The tiles that are not full go first, from the centre outwards: 15,
    // then 7.
    wheel = chain;
    // Of the 30 points to remove, tile 15 gives all its 20 and tile 7 the other 10, which leaves
    // it 30.
    EXPECT_TRUE(limitTotalPoints(wheel, total - 30));
    EXPECT_EQ(getTotalPoints(wheel), total - 30);
    EXPECT_EQ(wheel.grid.points[15], 0);
    EXPECT_EQ(wheel.grid.points[7], 30);
    EXPECT_EQ(wheel.grid.points[8], 75);
    EXPECT_TRUE(isValidSkillWheel(wheel));

    // Then full tiles, as long as the wheel stays valid: 8 before 14.
    wheel = chain;
    // From 185 to 60, 125 points must go: 20 from tile 15, 40 from tile 7 and 65 from tile 8,
    // which keeps 10. Taking from tile 14 first would cut off tile 8.
    EXPECT_TRUE(limitTotalPoints(wheel, 60));
    EXPECT_EQ(getTotalPoints(wheel), 60);
    EXPECT_EQ(wheel.grid.points[14], 50);
    EXPECT_EQ(wheel.grid.points[8], 10);
    EXPECT_TRUE(isValidSkillWheel(wheel));

    wheel = chain;
    EXPECT_TRUE(limitTotalPoints(wheel, 0));
    EXPECT_EQ(getTotalPoints(wheel), 0);

    // An invalid wheel is left alone.
    TSkillWheel invalid = wheelWith({{8, 5}});
    // The wheel holds 5 points against a limit of 1, so the refusal comes from its validity and
    // not from its total.
    EXPECT_FALSE(limitTotalPoints(invalid, 1));
    EXPECT_EQ(invalid.grid.points[8], 5);
}

TEST(SkillWheelGrid, LimitedWheelsStayValid)
{
    // Every budget of a large wheel gives a valid wheel of exactly that total.
    TSkillWheel big = emptySkillWheel(3);
    // The order is needed because addPoints refuses a tile without a link. Going outwards and
    // filling each tile to its maximum gives the next one a full neighbour.
    for (int tile : gridConfiguration().getTilesFromCentre())
        addPoints(big, tile, 1000);
    // The results of addPoints are not looked at above; this total shows that no tile was refused.
    ASSERT_EQ(getTotalPoints(big), 4000);
    // Steps of 37 try 109 budgets from 1 to 3,997, which stop at varying places within a tile.
    for (int budget = 1; budget < 4000; budget += 37) {
        // Each budget starts from the full wheel again, so one cut can't hide a fault in another.
        TSkillWheel wheel = big;
        ASSERT_TRUE(limitTotalPoints(wheel, budget)) << budget;
        EXPECT_EQ(getTotalPoints(wheel), budget);
        EXPECT_TRUE(isValidSkillWheel(wheel)) << budget;
    }
}

} // namespace
} // namespace skillwheel
