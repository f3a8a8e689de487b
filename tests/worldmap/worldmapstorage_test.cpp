/*
 * Runs the map storage against a settable clock and appearance types built in memory, looking at
 * what it returns, the signals it emits and the exceptions it throws. SetUp fixes the speed, the
 * time and a stored volume around (100, 100, 7); a test then fills single fields through groundAt
 * or getOrCreateField, which must come before a creature is placed or moved there. Creatures enter
 * through their placeholder instance, and the storage works back from it to the creature to set
 * position, direction and step. Signal spies are created after the fields whose creation should
 * not be counted.
 */
#include "worldmap/worldmapstorage.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "animation/creaturemovementtween.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "instances/objectappearanceinstances.h"
#include "support/settableclockservice.h"
#include "worldmap/worldmaptestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvan::worldmap {
namespace {

// Member order matters here: m_pSpeed and m_pClock are initialised before m_Storage, which takes
// them in its constructor, and m_Types is destroyed after m_Storage, so the types outlast the
// instances still lying on stored fields.
class WorldMapStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every creature walks at effective speed 100: a ground of 150 takes
        // 1500 ms a step.
        m_pSpeed->setParameters(0, 1, 100);
        // The clock stays at this value unless a test moves it, so a step that starts now and
        // takes 2000 ms ends at 52000.
        m_pClock->set(50000);
        m_Storage.setStoredVolume(fullMapAreaForPosition({100, 100, 7}));
    }

    // Replaces the whole stack of the field with one ground, so a second call on the same
    // coordinate also clears creatures and objects from it. The coordinate must lie inside the
    // stored volume: getOrCreateField gives null outside it, and the result is used unchecked.
    TWorldMapFieldPointer groundAt(const TWorldMapCoordinate& q, std::uint32_t waypoints = 150)
    {
        auto pField = m_Storage.getOrCreateField(q);
        pField->setAppearanceInstances({m_Types.ground(waypoints)});
        return pField;
    }

    // Reads the first argument of the recorded signals in the order they were emitted, duplicates
    // included.
    std::vector<TWorldMapCoordinate> changedCoordinates(const QSignalSpy& spy) const
    {
        std::vector<TWorldMapCoordinate> coordinates;
        for (const auto& arguments : spy)
            coordinates.push_back(arguments.at(0).value<TWorldMapCoordinate>());
        return coordinates;
    }

    test::TMapTypes m_Types;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeed =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(0);
    TWorldMapStorage m_Storage{m_pSpeed, m_pClock};
};

TEST_F(WorldMapStorageTest, FieldsExistOnlyInsideTheStoredVolume)
{
    QSignalSpy changed(&m_Storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    // (99, 101, 0) to (116, 114, 0) on floor 0; floor 7 is shifted by 7.
    EXPECT_EQ(m_Storage.getOrCreateField({98, 101, 0}), nullptr);
    // One field west of the first column of floor 7: 99 - 7 = 92 is the lowest x there, and 101 -
    // 7 = 94 the lowest y.
    EXPECT_EQ(m_Storage.getOrCreateField({91, 94, 7}), nullptr);
    // Outside the volume both clearing and setting are ignored without a signal or an exception.
    m_Storage.setField({98, 101, 0}, nullptr);
    m_Storage.setField({98, 101, 0}, std::make_shared<TWorldMapField>(TWorldMapCoordinate(98, 101, 0)));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(m_Storage.hasField({98, 101, 0}));

    const auto pField = m_Storage.getOrCreateField({92, 95, 7});
    ASSERT_NE(pField, nullptr);
    // The second call finds the field made by the first. It emits nothing, which is why the list
    // below holds the coordinate once.
    EXPECT_EQ(m_Storage.getOrCreateField({92, 95, 7}), pField);
    EXPECT_EQ(changedCoordinates(changed), (std::vector<TWorldMapCoordinate>{{92, 95, 7}}));

    // A stack change is forwarded with the field's coordinate; a replaced
    // field no longer reports.
    pField->insertAppearanceInstance(m_Types.ground());
    EXPECT_EQ(changed.count(), 2);
    // The replacement itself is one change. The test still holds the old field, so the insertion
    // that follows proves that the storage stopped listening to it, not that it was destroyed.
    m_Storage.setField({92, 95, 7}, std::make_shared<TWorldMapField>(TWorldMapCoordinate(92, 95, 7)));
    EXPECT_EQ(changed.count(), 3);
    pField->insertAppearanceInstance(m_Types.ground());
    EXPECT_EQ(changed.count(), 3);
    // Setting null removes the field and is announced like any other change.
    m_Storage.setField({92, 95, 7}, nullptr);
    EXPECT_FALSE(m_Storage.hasField({92, 95, 7}));
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(WorldMapStorageTest, ScrollingDropsOnlyTheFieldsThatFellOut)
{
    const TWorldMapCuboid volume = fullMapAreaForPosition({100, 100, 7});
    // Holding the pointers keeps dropped fields alive, so a field created later could not reuse an
    // old address and pass the comparison below by chance.
    std::map<TWorldMapCoordinate, TWorldMapFieldPointer> before;
    // 18 columns, 14 rows and 8 floors make 2016 indices; the shearing moves the coordinates by
    // one field west and north per floor down.
    for (qint64 i = 0; i < 18 * 14 * 8; ++i) {
        const TWorldMapCoordinate q =
            volume.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(i);
        before[q] = m_Storage.getOrCreateField(q);
    }
    // Both spies start after the fill, so the 2016 creations are not among the counted signals.
    QSignalSpy changed(&m_Storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    QSignalSpy volumeChanged(&m_Storage, &TWorldMapStorage::storedVolumeHasChanged);

    m_Storage.setStoredVolume(fullMapAreaForPosition({101, 100, 7}));
    ASSERT_EQ(volumeChanged.count(), 1);
    EXPECT_EQ(volumeChanged.at(0).at(0).value<TWorldMapCuboid>(), fullMapAreaForPosition({101, 100, 7}));
    // One west column of 14 fields per floor.
    ASSERT_EQ(changed.count(), 14 * 8);
    for (const TWorldMapCoordinate& q : changedCoordinates(changed)) {
        // Moving one field east drops the lowest x of each floor: 99 on floor 0, 92 on floor 7.
        // The columns gained in the east hold no fields yet and are not announced.
        EXPECT_EQ(q.getX(), 99 - q.getZ());
        EXPECT_FALSE(m_Storage.hasField(q));
    }
    for (const auto& [q, pField] : before) {
        if (q.getX() != 99 - q.getZ()) {
            EXPECT_EQ(m_Storage.getField(q), pField);
        }
    }

    changed.clear();
    // Setting the volume it already has must be silent on both signals, or listeners would throw
    // away their state for nothing.
    m_Storage.setStoredVolume(fullMapAreaForPosition({101, 100, 7}));
    EXPECT_EQ(volumeChanged.count(), 1);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(WorldMapStorageTest, MarginsWidenTheStoredVolume)
{
    // The bare area starts at (99, 101, 0) with 18 by 14 fields. Margins of 1 and 2 give x from 98
    // and a width of 1 + 18 + 2 = 21; 3 and 4 give y from 98 and a height of 3 + 14 + 4 = 21.
    m_Storage.setHorizontalMargins(1, 2);
    m_Storage.setVerticalMargins(3, 4);
    m_Storage.setStoredVolume(fullMapAreaForPosition({100, 100, 7}));
    const TWorldMapCuboid stored = m_Storage.getStoredVolume();
    EXPECT_EQ(stored.highestTopLeftCoordinate, TWorldMapCoordinate(98, 98, 0));
    EXPECT_EQ(stored.extent, TWorldMapExtent(21, 21, 8));
    // The lower corner is exclusive: 98 + 21 = 119 and 0 + 8 = 8, while the last stored floor is
    // 7.
    EXPECT_EQ(stored.lowestBottomRightCoordinate, TWorldMapCoordinate(119, 119, 8));
}

TEST_F(WorldMapStorageTest, AnswersWithoutAField)
{
    const TWorldMapCoordinate q(100, 100, 7);
    // A missing field counts as blocked: not walkable, unpassable and at ground speed 255, yet
    // with no ground and no elevation.
    EXPECT_EQ(m_Storage.getWalkStateAt(q), 1);
    EXPECT_TRUE(m_Storage.hasUnpassableObjectAt(q));
    EXPECT_EQ(m_Storage.getGroundSpeedAt(q), 255);
    EXPECT_EQ(m_Storage.getElevationAt(q), 0);
    EXPECT_FALSE(m_Storage.hasGroundAt(q));
    EXPECT_FALSE(m_Storage.hasTranslucentObjectAt(q));
    EXPECT_EQ(m_Storage.getAppearanceInstanceAt(q, 0), nullptr);
    EXPECT_EQ(m_Storage.getAppearanceInstanceAtPosition(q, 0), nullptr);

    groundAt(q);
    EXPECT_EQ(m_Storage.getWalkStateAt(q), 0);
    EXPECT_EQ(m_Storage.getGroundSpeedAt(q), 150);
    EXPECT_NE(m_Storage.getAppearanceInstanceAtPosition(q, 0), nullptr);
    // The null answer is only for a missing field. Once the field exists, a position past its
    // stack throws; the ground is at 0, so 1 is already too far.
    EXPECT_THROW(m_Storage.getAppearanceInstanceAtPosition(q, 1), std::out_of_range);
}

TEST_F(WorldMapStorageTest, MovingACreatureTurnsItAndAnimatesOneStep)
{
    const auto pCreature = creatures::TCreature::create(5);
    pCreature->setLookDirection(creatures::SOUTH);
    groundAt({100, 100, 7});
    // The speed differs from the 150 of the starting field on purpose: an end time of 52000 rather
    // than 51500 shows that the ground stepped onto sets the duration.
    groundAt({101, 99, 7}, 200);
    groundAt({101, 99, 6});
    // The ground has stack position 0 and the creature lands on it at 1, the position the moves
    // below pass.
    m_Storage.placeCreature(pCreature->placeholderInstance(), {100, 100, 7});
    EXPECT_EQ(pCreature->position(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_TRUE(pCreature->isOnMap());

    // North-east faces east; 200 ground at effective speed 100 is 2000 ms.
    m_Storage.moveCreature({100, 100, 7}, 1, {101, 99, 7});
    EXPECT_EQ(pCreature->lookDirection(), creatures::EAST);
    EXPECT_EQ(pCreature->position(), TWorldMapCoordinate(101, 99, 7));
    EXPECT_TRUE(pCreature->isMoving());
    EXPECT_EQ(pCreature->movementEndTime(), 52000);
    EXPECT_EQ(m_Storage.getField({100, 100, 7})->getCreatures().size(), 0U);
    // The creature turns up exactly once in the volume, so the move left no second entry behind.
    EXPECT_EQ(m_Storage.getCreaturesInCuboid(fullMapAreaForPosition({100, 100, 7})),
              (std::vector<std::shared_ptr<creatures::TCreature>>{pCreature}));

    // One floor up at the same x and y: direction kept, no step.
    m_Storage.moveCreature({101, 99, 7}, 1, {101, 99, 6});
    EXPECT_EQ(pCreature->lookDirection(), creatures::EAST);
    EXPECT_FALSE(pCreature->isMoving());
}

TEST_F(WorldMapStorageTest, AJumpTurnsTheCreatureByTheSignsOfItsOffsetWithoutAStep)
{
    // East or west wins over north or south, whatever the distances; each
    // case starts facing another way than it ends.
    const struct
    {
        const char* label;
        TWorldMapCoordinate destination;
        creatures::ECreatureLookDirection startDirection;
        creatures::ECreatureLookDirection expected;
    } cases[] = {
        {"three fields west", {97, 100, 7}, creatures::EAST, creatures::WEST},
        {"two fields north", {100, 98, 7}, creatures::SOUTH, creatures::NORTH},
        {"four fields south", {100, 104, 7}, creatures::NORTH, creatures::SOUTH},
        {"two east, five north", {102, 95, 7}, creatures::WEST, creatures::EAST},
        {"one west, six south", {99, 106, 7}, creatures::NORTH, creatures::WEST},
        {"two west, two north", {98, 98, 7}, creatures::SOUTH, creatures::WEST},
        {"two north and one floor up", {100, 98, 6}, creatures::SOUTH, creatures::NORTH},
    };
    // The creature lives for one pass only, and its placeholder may stay on the destination
    // afterwards. Resetting the start field with groundAt puts the next creature at position 1
    // again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto pCreature = creatures::TCreature::create(5);
        pCreature->setLookDirection(c.startDirection);
        // Fresh stacks: ground alone at both ends.
        groundAt({100, 100, 7});
        groundAt(c.destination);
        m_Storage.placeCreature(pCreature->placeholderInstance(), {100, 100, 7});

        m_Storage.moveCreature({100, 100, 7}, 1, c.destination);

        EXPECT_EQ(pCreature->lookDirection(), c.expected);
        EXPECT_EQ(pCreature->position(), c.destination);
        // The clock never advances in this test, so a step started by the move would still be
        // running here.
        EXPECT_FALSE(pCreature->isMoving()) << "a jump is not animated as a step";
    }
}

// The frame time reaches every instance of every stored field.
TEST_F(WorldMapStorageTest, TheFrameTimeReachesEveryInstanceOfEveryField)
{
    // Notes the times it is given instead of animating, so the test can tell both the value and
    // the number of calls.
    class TRecordingInstance : public appearances::TObjectAppearanceInstance
    {
    public:
        using TObjectAppearanceInstance::TObjectAppearanceInstance;
        bool updateAnimation(std::int64_t time) override
        {
            m_Times.push_back(time);
            return false;
        }
        std::vector<std::int64_t> m_Times;
    };
    // The reference stays valid although groundAt adds further types below, because m_Types keeps
    // them in a deque.
    const appearances::TAppearanceType& item = m_Types.type([](test::pa::AppearanceFlags&) {});
    std::vector<std::shared_ptr<TRecordingInstance>> instances;
    for (const TWorldMapCoordinate& q : {TWorldMapCoordinate(100, 100, 7), TWorldMapCoordinate(105, 101, 6)}) {
        const TWorldMapFieldPointer pField = groundAt(q);
        for (int i = 0; i < 2; ++i) {
            instances.push_back(std::make_shared<TRecordingInstance>(item, appearances::TAnimationInfo{}));
            pField->insertAppearanceInstance(instances.back());
        }
    }
    m_Storage.updateAppearanceInstances(1234);
    // Comparing whole vectors also fails on a second call: each of the four instances must have
    // been given 1234 once.
    for (const auto& pInstance : instances)
        EXPECT_EQ(pInstance->m_Times, std::vector<std::int64_t>{1234});
}

TEST_F(WorldMapStorageTest, FailedMovesLeaveTheCreatureWhereItStood)
{
    const auto pCreature = creatures::TCreature::create(5);
    groundAt({100, 100, 7});
    m_Storage.placeCreature(pCreature->placeholderInstance(), {100, 100, 7});

    try {
        // The destination is inside the stored volume but has no field. A move does not create
        // one; it fails, and the checks below find the creature still at position 1.
        m_Storage.moveCreature({100, 100, 7}, 1, {101, 100, 7});
        FAIL() << "moved to a field that does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "target field not existing");
    }
    EXPECT_EQ(m_Storage.getField({100, 100, 7})->getStackPosition(pCreature->placeholderInstance()), 1);
    EXPECT_TRUE(pCreature->isOnMap());
    EXPECT_EQ(pCreature->position(), TWorldMapCoordinate(100, 100, 7));

    try {
        // Position 3 is past the two entries of the stack. The failure must be a runtime_error
        // with this text; an out_of_range would not be caught here, being a logic_error.
        m_Storage.getCreatureAppearanceInstanceAt({100, 100, 7}, 3);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No creature found at coordinate(100,100,7)/position(3). Found appearance was null");
    }
    try {
        m_Storage.moveCreature({100, 100, 7}, 0, {100, 100, 7});
        FAIL();
    } catch (const std::runtime_error& e) {
        // Position 0 holds the ground, not a creature. rfind with start 0 tests only the beginning
        // of the message, so the description of the type that follows is left open.
        EXPECT_EQ(std::string(e.what()).rfind("No creature found at coordinate(100,100,7)/position(0). Found "
                                              "appearance was FoundAppearanceInstance::AppearanceType( ",
                                              0),
                  0U);
    }
    EXPECT_THROW(m_Storage.placeCreature(pCreature->placeholderInstance(), {102, 100, 7}), std::runtime_error);

    // A placeholder whose creature is gone cannot be placed.
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pOrphan;
    {
        const auto pGone = creatures::TCreature::create(6);
        // The placeholder does not keep its creature alive; after this block pOrphan is a valid
        // instance with no creature behind it.
        pOrphan = pGone->placeholderInstance();
    }
    try {
        m_Storage.placeCreature(pOrphan, {100, 100, 7});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "pCreatureInstance is not linked to a creature which should be placed at [100,100,7]");
    }

    // Nor moved: its creature went while it stood on the map, and the
    // failed move leaves it on its field.
    groundAt({101, 100, 7});
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pLeft;
    {
        const auto pGone = creatures::TCreature::create(7);
        pLeft = pGone->placeholderInstance();
        m_Storage.placeCreature(pLeft, {100, 100, 7});
    }
    // Asked for rather than assumed, since the first creature stands on the same field.
    const TStackPosition leftAt = m_Storage.getField({100, 100, 7})->getStackPosition(pLeft);
    try {
        // The target has a field by now, so the failure comes from the lost creature and not from
        // a missing target. The message names the destination.
        m_Storage.moveCreature({100, 100, 7}, leftAt, {101, 100, 7});
        FAIL() << "moved a placeholder without its creature";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "pCreatureInstance is not linked to a creature which should be placed at [101,100,7]");
    }
    EXPECT_EQ(m_Storage.getField({100, 100, 7})->getStackPosition(pLeft), leftAt);
}

// The minimap's view of single fields: the colour, the speed held to 250,
// the unpassable flag, and path-blocked wherever the field is not free to
// walk or holds something to avoid; the defaults where no field is stored.
TEST_F(WorldMapStorageTest, MinimapDataOfFields)
{
    namespace pa = ::orvan::protobuf::appearances;
    const auto pDefaults = m_Storage.getMinimapDataOfField({100, 100, 7});
    ASSERT_TRUE(pDefaults);
    EXPECT_FALSE(pDefaults->color.isValid());
    // The default 254 lies above the cap of 250, so it cannot be mistaken for the cost of a stored
    // slow field.
    EXPECT_EQ(pDefaults->cost, 254);
    EXPECT_TRUE(pDefaults->avoid);
    EXPECT_TRUE(pDefaults->impassable);

    const auto wall = [](pa::AppearanceFlags& f) { f.set_unpass(true); };
    const auto avoided = [](pa::AppearanceFlags& f) { f.set_avoid(true); };
    struct TCase
    {
        const char* what;
        std::vector<TAppearanceInstancePointer> stack;
        std::uint8_t cost;
        bool avoid;
        bool impassable;
    };
    // The last case has no ground, so its speed of 255 is held to 250. It is path-blocked because
    // it cannot be walked on, but not impassable, as nothing in it has the unpass flag.
    const TCase cases[] = {
        {"free ground", {m_Types.ground(150)}, 150, false, false},
        {"slow ground", {m_Types.ground(300)}, 250, false, false},
        {"ground and a wall", {m_Types.ground(150), m_Types.object(wall)}, 150, true, true},
        {"ground and a field to avoid", {m_Types.ground(150), m_Types.object(avoided)}, 150, true, false},
        {"an object without ground", {m_Types.common()}, 250, true, false},
    };
    qint32 x = 100;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TWorldMapCoordinate q(x++, 100, 7);
        m_Storage.getOrCreateField(q)->setAppearanceInstances(c.stack);
        const auto pData = m_Storage.getMinimapDataOfField(q);
        EXPECT_EQ(pData->cost, c.cost);
        EXPECT_EQ(pData->avoid, c.avoid);
        EXPECT_EQ(pData->impassable, c.impassable);
        EXPECT_EQ(m_Storage.getMinimapDataOfFloor(7).at(q)->avoid, c.avoid);
    }
    // Only stored fields are listed: the five made by the loop, not the 18 * 14 of the floor.
    EXPECT_EQ(m_Storage.getMinimapDataOfFloor(7).size(), std::size(cases));
    EXPECT_TRUE(m_Storage.getMinimapDataOfFloor(6).empty());
}

// Path finding's costs: the ground speed of every walkable field of the
// start's floor, 255 without ground; a field with a creature only when it is
// the start or the target.
TEST_F(WorldMapStorageTest, WaypointCostsOfTheStartsFloor)
{
    namespace pa = ::orvan::protobuf::appearances;
    const TWorldMapCoordinate start(100, 100, 7), target(104, 100, 7);
    groundAt(start, 120);
    groundAt({101, 100, 7}, 300);
    m_Storage.getOrCreateField({102, 100, 7})
        ->setAppearanceInstances(
            {m_Types.ground(150), m_Types.object([](pa::AppearanceFlags& f) { f.set_unpass(true); })});
    m_Storage.getOrCreateField({103, 100, 7})->setAppearanceInstances({m_Types.common()});
    // 256 & 0xFF is 0, whereas the 300 above keeps 44 and remains a usable cost.
    groundAt({105, 100, 7}, 256);
    groundAt({100, 101, 6}, 150);
    // Keeps the creatures alive up to the look-up, because the placeholders on the fields do not.
    std::vector<std::shared_ptr<creatures::TCreature>> creatures;
    for (const TWorldMapCoordinate& q : {target, TWorldMapCoordinate(100, 102, 7)}) {
        // The y values 100 and 102 serve as two distinct creature ids.
        creatures.push_back(creatures::TCreature::create(static_cast<std::uint32_t>(q.getY())));
        groundAt(q, 110);
        m_Storage.placeCreature(creatures.back()->placeholderInstance(), q);
    }
    const minimap::TWaypointCostMap costs = m_Storage.getWaypointCostMap(start, target);
    EXPECT_EQ(costs.getCost(start), 120);
    EXPECT_EQ(costs.getCost({101, 100, 7}), 300 & 0xFF);
    EXPECT_EQ(costs.getCost({102, 100, 7}), minimap::TWaypointCostMap::unknownCost);
    EXPECT_EQ(costs.getCost({103, 100, 7}), 255);
    EXPECT_EQ(costs.getCost(target), 110);
    // Same ground of 110 and a creature as on the target; being neither start nor target is what
    // closes this field.
    EXPECT_EQ(costs.getCost({100, 102, 7}), minimap::TWaypointCostMap::unknownCost);
    // A ground speed whose low 8 bits are 0 is no way.
    EXPECT_EQ(costs.getCost({105, 100, 7}), minimap::TWaypointCostMap::unknownCost);
    EXPECT_EQ(costs.getCost({100, 101, 6}), minimap::TWaypointCostMap::unknownCost);
}

} // namespace
} // namespace orvan::worldmap
