// Floor queries over a stored volume around (100, 100, 7): which floors the
// view draws above the player, open sky and ground above a field.
#include "worldmap/worldmapfloorqueries.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "support/settableclockservice.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmaptestsupport.h"

#include <gtest/gtest.h>

namespace orvan::worldmap {
namespace {

// Fixture with a stored volume that the tests fill field by field through put. The members are
// public because the build lambdas reach them through a reference to this class, which protected
// members would not allow from the classes TEST_F derives. Floor numbers grow downwards, and the
// sheared field k floors above (x, y, z) is (x + k, y + k, z - k).
class WorldMapFloorQueriesTest : public ::testing::Test
{
public:
    void SetUp() override { m_Storage.setStoredVolume(fullMapAreaForPosition({100, 100, 7})); }

    void put(const TWorldMapCoordinate& q, const std::vector<TAppearanceInstancePointer>& instances)
    {
        auto pField = m_Storage.getOrCreateField(q);
        // A fatal failure leaves only put, not the calling test, but it keeps a null field from
        // being used below.
        ASSERT_NE(pField, nullptr) << q;
        pField->setAppearanceInstances(instances);
    }
    TAppearanceInstancePointer ground() { return m_Types.ground(); }
    TAppearanceInstancePointer bottom() { return m_Types.bottom(); }
    TAppearanceInstancePointer sightBlocking()
    {
        return m_Types.object([](test::pa::AppearanceFlags& f) { f.set_unsight(true); });
    }
    TAppearanceInstancePointer dontHide()
    {
        return m_Types.object([](test::pa::AppearanceFlags& f) { f.set_dont_hide(true); });
    }

    test::TMapTypes m_Types;
    TWorldMapStorage m_Storage{std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
                               std::make_shared<orvan::testsupport::TSettableClockService>(0)};
};

TEST_F(WorldMapFloorQueriesTest, FirstVisibleFloor)
{
    struct TCase
    {
        const char* why;
        std::function<void(WorldMapFloorQueriesTest&)> build;
        TWorldMapCoordinate player;
        // The floor just below the lowest roof that counts, or 0 if there is none. Underground it
        // is two floors up but at least 8: 15 gives 13, while 9 would give 7 and is raised to 8.
        qint32 expected;
    };
    const TCase cases[] = {
        {"no roof", [](auto&) {}, {100, 100, 7}, 0},
        {"ground straight above",
         [](auto& t) {
             t.put({100, 100, 6}, {t.ground()});
         },
         {100, 100, 7},
         7},
        {"roof on the sheared field above",
         [](auto& t) {
             t.put({101, 101, 6}, {t.ground()});
         },
         {100, 100, 7},
         7},
        {"a bottom object alone counts only sheared",
         [](auto& t) {
             // The same field as in the case with ground straight above, which gives 7; a bottom
             // object there hides nothing.
             t.put({100, 100, 6}, {t.bottom()});
         },
         {100, 100, 7},
         0},
        {"roof three floors up",
         [](auto& t) {
             // Three floors up the shear is three fields: (100 + 3, 100 + 3, 7 - 3). The roof is
             // on 4, so 5 is the first floor drawn.
             t.put({103, 103, 4}, {t.bottom()});
         },
         {100, 100, 7},
         5},
        {"dont_hide roof",
         [](auto& t) {
             // This is the roof that gave 7 above; the added object alone turns the answer to 0.
             t.put({101, 101, 6}, {t.ground(), t.dontHide()});
         },
         {100, 100, 7},
         0},
        {"roof over a neighbour",
         [](auto& t) {
             // The sheared field above the neighbour (101, 100, 7), not above the player.
             t.put({102, 101, 6}, {t.ground()});
         },
         {100, 100, 7},
         7},
        {"neighbour behind a wall",
         [](auto& t) {
             // Blocks the sight on the neighbour itself, so the roof above it no longer counts.
             t.put({101, 100, 7}, {t.ground(), t.sightBlocking()});
             t.put({102, 101, 6}, {t.ground()});
         },
         {100, 100, 7},
         0},
        {"diagonal neighbour ignored",
         [](auto& t) {
             t.put({102, 102, 6}, {t.ground()});
         },
         {100, 100, 7},
         0},
        {"underground starts at two floors up", [](auto&) {}, {100, 100, 10}, 8},
        {"underground never above floor 8", [](auto&) {}, {100, 100, 9}, 8},
        {"deepest floor", [](auto&) {}, {100, 100, 15}, 13},
        {"at the map's corner", [](auto&) {}, {0, 0, 7}, 0},
    };
    for (const auto& c : cases) {
        // Sets the volume again, because the case before ended with an empty one.
        WorldMapFloorQueriesTest::SetUp();
        c.build(*this);
        EXPECT_EQ(calculateFirstVisibleFloor(m_Storage, c.player), c.expected) << c.why;
        // Drops the fields of this case. Were the roof on (101, 101, 6) still there, the case with
        // a roof on floor 4 would give 7 and not 5.
        m_Storage.setStoredVolume(TWorldMapCuboid());
    }
}

TEST_F(WorldMapFloorQueriesTest, OpenSky)
{
    struct TCase
    {
        const char* why;
        std::function<void(WorldMapFloorQueriesTest&)> build;
        TWorldMapCoordinate q;
        bool expected;
    };
    const TCase cases[] = {
        {"nothing above", [](auto&) {}, {100, 100, 7}, true},
        {"ground on floor 6 of the column",
         [](auto& t) {
             // Here the column is the unsheared one: the same x and y on a higher floor.
             t.put({100, 100, 6}, {t.ground()});
         },
         {100, 100, 7},
         false},
        {"roof on 3 covers floor 7 but not floor 3",
         [](auto& t) {
             // A floor does not cover itself: asked from floor 3 the sky is open, from floor 4 in
             // the next case it is not.
             t.put({100, 100, 3}, {t.ground()});
         },
         {100, 100, 3},
         true},
        {"roof on 3 over floor 4",
         [](auto& t) {
             t.put({100, 100, 3}, {t.ground()});
         },
         {100, 100, 4},
         false},
        {"floor 0 alone leaves the sky open",
         [](auto& t) {
             t.put({100, 101, 0}, {t.ground()});
         },
         {100, 101, 7},
         true},
        {"floor 0 and floor 3 close it from floor 1",
         [](auto& t) {
             t.put({100, 101, 0}, {t.ground()});
             t.put({100, 101, 3}, {t.ground()});
         },
         {100, 101, 1},
         false},
        {"a translucent ground does not cover",
         [](auto& t) {
             t.put({100, 100, 6},
                   {t.ground(), t.m_Types.object([](test::pa::AppearanceFlags& f) { f.set_translucent(true); })});
         },
         {100, 100, 7},
         true},
        {"a sight-blocking field looks one field on",
         [](auto& t) {
             // The sight-blocking object on the asked field brings in the sheared field (101, 101,
             // 6), where the ground closes the sky.
             t.put({100, 100, 7}, {t.ground(), t.sightBlocking()});
             t.put({101, 101, 6}, {t.ground()});
         },
         {100, 100, 7},
         false},
        {"outside the volume the column is held at its edge",
         [](auto& t) {
             // The x of 200 is held at 110, so this ground lies in the column that is looked at.
             t.put({110, 100, 6}, {t.ground()});
         },
         {200, 100, 7},
         false},
        {"underground is never open", [](auto&) {}, {100, 100, 8}, false},
        {"deepest floor", [](auto&) {}, {100, 100, 15}, false},
    };
    for (const auto& c : cases) {
        WorldMapFloorQueriesTest::SetUp();
        c.build(*this);
        EXPECT_EQ(m_Storage.hasNoCoveringFloorAbove(c.q), c.expected) << c.why;
        m_Storage.setStoredVolume(TWorldMapCuboid());
    }
}

TEST_F(WorldMapFloorQueriesTest, OpenSkyWithoutAStoredVolumeIsOpen)
{
    // Replaces the volume from SetUp with an empty one; with no fields to look at, nothing can
    // cover.
    m_Storage.setStoredVolume(TWorldMapCuboid());
    EXPECT_TRUE(m_Storage.hasNoCoveringFloorAbove({100, 100, 7}));
}

TEST_F(WorldMapFloorQueriesTest, GroundAboveDownToTheLowestFloor)
{
    EXPECT_TRUE(isNotCoveredByGroundAbove(m_Storage, {100, 100, 7}, 0));
    put({103, 103, 4}, {ground()});
    // The last argument is the highest floor still looked at: with 5 the roof on floor 4 is out of
    // reach, with 4 it is found.
    EXPECT_TRUE(isNotCoveredByGroundAbove(m_Storage, {100, 100, 7}, 5));
    EXPECT_FALSE(isNotCoveredByGroundAbove(m_Storage, {100, 100, 7}, 4));
    // A bottom object is no ground.
    put({101, 101, 6}, {bottom()});
    // Floor 6 is within the range and (101, 101, 6) is the sheared field, so only the kind of
    // object keeps it from counting. For calculateFirstVisibleFloor a sheared bottom object is a
    // roof.
    EXPECT_TRUE(isNotCoveredByGroundAbove(m_Storage, {100, 100, 7}, 5));
    // The unsheared field straight above does not count.
    put({100, 100, 6}, {ground()});
    // Here too the two queries differ: calculateFirstVisibleFloor does count ground straight
    // above.
    EXPECT_TRUE(isNotCoveredByGroundAbove(m_Storage, {100, 100, 7}, 5));
}

} // namespace
} // namespace orvan::worldmap
