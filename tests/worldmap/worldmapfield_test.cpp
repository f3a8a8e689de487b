/*
 * Checks how a map field orders, limits and reports on the stack of appearance instances standing
 * on it. Stacks are built either by insertion by class, which picks the position, or by
 * setAppearanceInstances, which takes the order given; the getters are then compared with values
 * worked out by hand. The limit is ten positions, 0 to 9, and an instance that does not fit is
 * handed back or left off. Creatures enter through their placeholder instances, so the stack also
 * decides whether a creature counts as on the map. Each test starts with a new field, but steps
 * within a test build on the stack left before them unless they set a new one.
 */
#include "worldmap/worldmapfield.h"

#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "instances/objectappearanceinstances.h"
#include "worldmap/worldmaptestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::worldmap {
namespace {

using test::pa::AppearanceFlags;
using Instances = TAppearanceInstances;

class WorldMapFieldTest : public ::testing::Test
{
protected:
    // The defaults give an unpassable creature of type 1, which the walk-state table uses for its
    // monster; there the players and the passable creature have type 0.
    std::shared_ptr<creatures::TCreature> creature(std::uint32_t id, bool unpassable = true, std::uint8_t type = 1)
    {
        auto pCreature = creatures::TCreature::create(id);
        pCreature->setUnpassable(unpassable);
        pCreature->setType(type);
        return pCreature;
    }

    // Declared before m_Field and so destroyed after it: the types are still there while the field
    // drops its stack.
    test::TMapTypes m_Types;
    TWorldMapField m_Field{TWorldMapCoordinate(100, 100, 7)};
};

TEST_F(WorldMapFieldTest, InsertByClassKeepsTheServerStackOrderAndDrawsTheUpperPartReversed)
{
    const auto pGround = m_Types.ground();
    const auto pBorder = m_Types.border();
    const auto pFirstBottom = m_Types.bottom();
    const auto pSecondBottom = m_Types.bottom();
    const auto pTop = m_Types.top();
    const auto pFirstCommon = m_Types.common();
    const auto pSecondCommon = m_Types.common();
    const auto pCreature = creature(1);
    const TAppearanceInstancePointer pPlaceholder = pCreature->placeholderInstance();

    // The instances arrive out of class order, so each position has to come from the class: the
    // ground is sixth in line and still ends at 0. Null means that nothing was pushed out, as
    // eight instances stay below the limit.
    for (const auto& p :
         {pFirstCommon, pTop, pFirstBottom, pPlaceholder, pSecondCommon, pGround, pSecondBottom, pBorder})
        EXPECT_EQ(m_Field.insertAppearanceInstance(p), nullptr);

    // A new common object goes on top of the older ones (the lower
    // position); every other class goes behind its own class.
    EXPECT_EQ(m_Field.getAppearanceInstances(), (Instances{pGround, pBorder, pFirstBottom, pSecondBottom, pTop,
                                                           pPlaceholder, pSecondCommon, pFirstCommon}));
    // Positions 0 to 3 are drawn as they stand. After them come the commons from 7 and 6, then the
    // creature from 5, and last the top object from 4, which is thus painted over the rest.
    EXPECT_EQ(
        m_Field.getAppearanceInstancesInDrawOrder(),
        (Instances{pGround, pBorder, pFirstBottom, pSecondBottom, pFirstCommon, pSecondCommon, pPlaceholder, pTop}));
    EXPECT_EQ(m_Field.getTopCreature(), pPlaceholder);
    EXPECT_EQ(m_Field.getCreatures(), (std::vector<std::shared_ptr<creatures::TCreature>>{pCreature}));
    EXPECT_TRUE(pCreature->isOnMap());
}

TEST_F(WorldMapFieldTest, FullStackPushesOffOrRefuses)
{
    // Ten borders: a common object would go in at 10, so it is refused.
    for (int i = 0; i < 10; ++i)
        m_Field.insertAppearanceInstance(m_Types.border());
    // Attached only after the borders are in, so the count covers the refused insertion alone.
    QSignalSpy changed(&m_Field, &TWorldMapField::appearanceInstancesChanged);
    const auto pRefused = m_Types.common();
    // A refused instance comes back through the same return value as one that was pushed out; only
    // comparing it with the pointer passed in tells the two apart.
    EXPECT_EQ(m_Field.insertAppearanceInstance(pRefused), pRefused);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_Field.getStackPosition(pRefused), noStackPosition);

    // Ground, two borders and seven commons: a bottom object goes in at 3 and
    // pushes the instance then at 10 out.
    Instances stack{m_Types.ground(), m_Types.border(), m_Types.border()};
    for (int i = 0; i < 7; ++i)
        stack.push_back(m_Types.common());
    m_Field.setAppearanceInstances(stack);
    // Setting the stack emitted signals of its own, which must not be counted with the insertion
    // below.
    changed.clear();
    const auto pBottom = m_Types.bottom();
    EXPECT_EQ(m_Field.insertAppearanceInstance(pBottom), stack.back());
    // An ASSERT, because at(0) on the next line needs an entry. Putting one instance in and
    // pushing another out is reported once.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<const TWorldMapField*>(), &m_Field);
    EXPECT_EQ(m_Field.getAppearanceInstances().size(), 10U);
    EXPECT_EQ(m_Field.getStackPosition(pBottom), 3);
    EXPECT_EQ(m_Field.getStackPosition(stack.back()), noStackPosition);

    // Inserting past the end appends; replacing keeps the position.
    const auto pNew = m_Types.common();
    // Leaves nine instances at 0 to 8, so there is room again and the position 200 is brought down
    // to 9.
    m_Field.removeAppearanceInstanceAt(9);
    EXPECT_EQ(m_Field.insertAppearanceInstanceAt(pNew, 200), nullptr);
    EXPECT_EQ(m_Field.getStackPosition(pNew), 9);
    const auto pReplacement = m_Types.common();
    // The bottom object inserted at 3 moved the first common from 3 to 4, hence stack[3] comes
    // back from position 4.
    EXPECT_EQ(m_Field.replaceAppearanceInstanceAt(pReplacement, 4), stack[3]);
    EXPECT_EQ(m_Field.getStackPosition(pReplacement), 4);
}

TEST_F(WorldMapFieldTest, CreatureIsOnMapExactlyWhileItsPlaceholderStandsInTheStack)
{
    // Refused: never on the map.
    for (int i = 0; i < 10; ++i)
        m_Field.insertAppearanceInstance(m_Types.ground());
    const auto pRefused = creature(1);
    EXPECT_EQ(m_Field.insertAppearanceInstance(pRefused->placeholderInstance()), pRefused->placeholderInstance());
    EXPECT_FALSE(pRefused->isOnMap());

    // Cut off the top of the stack: leaves the map.
    m_Field.setAppearanceInstances({});
    const auto pCut = creature(2);
    m_Field.insertAppearanceInstance(m_Types.ground());
    m_Field.insertAppearanceInstance(pCut->placeholderInstance());
    // Borders sort ahead of creatures, so these eight move the placeholder from 1 to 9, the last
    // position that fits.
    for (int i = 0; i < 8; ++i)
        m_Field.insertAppearanceInstance(m_Types.border());
    EXPECT_TRUE(pCut->isOnMap());
    // The bottom object goes in behind the ground and the eight borders, at 9, and the placeholder
    // drops out at 10.
    EXPECT_EQ(m_Field.insertAppearanceInstance(m_Types.bottom()), pCut->placeholderInstance());
    EXPECT_FALSE(pCut->isOnMap());

    // An eleventh placeholder of a new stack stays off; removing and
    // destroying take the others off.
    const auto pFirst = creature(3);
    const auto pEleventh = creature(4);
    Instances instances{pFirst->placeholderInstance()};
    // With the placeholder at 0 these nine fill the stack, so the next instance has index 10.
    for (int i = 0; i < 9; ++i)
        instances.push_back(m_Types.common());
    instances.push_back(pEleventh->placeholderInstance());
    {
        // The block ends the life of this field while pFirst still holds the creature, so the
        // effect of the destructor can be read afterwards.
        TWorldMapField field(TWorldMapCoordinate(1, 1, 7));
        field.setAppearanceInstances(instances);
        EXPECT_TRUE(pFirst->isOnMap());
        EXPECT_FALSE(pEleventh->isOnMap());
        // A common object stands at 1, and a position without a creature answers null.
        EXPECT_EQ(field.takeCreatureAt(1), nullptr);
        EXPECT_EQ(field.takeCreatureAt(0), pFirst->placeholderInstance());
        EXPECT_FALSE(pFirst->isOnMap());
        // Nine commons are left, so the placeholder fits again. It has to be back on the map here,
        // or the check after the block would prove nothing about the destructor.
        field.insertAppearanceInstance(pFirst->placeholderInstance());
        EXPECT_TRUE(pFirst->isOnMap());
    }
    EXPECT_FALSE(pFirst->isOnMap());
}

TEST_F(WorldMapFieldTest, SetAppearanceInstancesKeepsTheFirstTenInOrder)
{
    Instances instances;
    for (int i = 0; i < 12; ++i)
        instances.push_back(m_Types.common());
    QSignalSpy changed(&m_Field, &TWorldMapField::appearanceInstancesChanged);
    m_Field.setAppearanceInstances(instances);
    // Inserted by class, the commons would end up reversed, each newer one in front of the older;
    // here the given order stays.
    EXPECT_EQ(m_Field.getAppearanceInstances(), Instances(instances.begin(), instances.begin() + 10));
    // One per insertion and one at the end.
    EXPECT_EQ(changed.count(), 13);

    m_Field.setAppearanceInstances({});
    EXPECT_TRUE(m_Field.isEmpty());
    EXPECT_TRUE(m_Field.getAppearanceInstancesInDrawOrder().empty());
}

TEST_F(WorldMapFieldTest, ElevationAccumulatesUpToTwentyFourWithoutWrapping)
{
    // Makes a common object that lifts whatever is drawn after it by the given amount.
    const auto raised = [this](std::uint32_t elevation) {
        return m_Types.object([=](AppearanceFlags& f) { f.mutable_height()->set_elevation(elevation); });
    };
    const auto pGround = m_Types.ground();
    const auto pBox = raised(8);
    const auto pCrate = raised(10);
    const auto pTop = m_Types.object([](AppearanceFlags& f) {
        f.set_top(true);
        f.mutable_height()->set_elevation(5);
    });
    m_Field.setAppearanceInstances({pGround, pTop, pBox, pCrate});
    // A marker value: updateElevation has to leave the elevation of a top object alone, so 77 must
    // survive the call.
    pTop->setElevation(77);

    m_Field.updateElevation();
    // Draw order: ground, crate, box, top.
    EXPECT_EQ(pGround->elevation(), 0);
    EXPECT_EQ(pCrate->elevation(), 0);
    // An instance is raised by the sum of those drawn before it: nothing for the crate, the
    // crate's 10 for the box.
    EXPECT_EQ(pBox->elevation(), 10);
    EXPECT_EQ(pTop->elevation(), 77);
    // 10 + 8 + 5: the top object adds its own 5 to the field although its position was not
    // written.
    EXPECT_EQ(m_Field.getElevation(), 23);

    // 24 + 240 would wrap to 8 in 8 bits.
    m_Field.setAppearanceInstances({pGround, raised(240), raised(240), m_Types.common()});
    EXPECT_EQ(m_Field.getElevation(), 24);
    // Drawn last is the raised object at position 1. The one at 2 comes before it and already
    // reaches the limit, so this one stands at 24 and its own 240 adds nothing.
    EXPECT_EQ(m_Field.getAppearanceInstancesInDrawOrder().back()->elevation(), 24);
}

TEST_F(WorldMapFieldTest, HangableObjectsHangByTheLastHookBelowThem)
{
    const auto& hangableType = m_Types.type([](AppearanceFlags& f) { f.set_hang(true); });
    const auto pPicture =
        std::make_shared<appearances::THangableObjectAppearanceInstance>(hangableType, appearances::TAnimationInfo{});
    const auto pWall = m_Types.object([](AppearanceFlags& f) {
        f.set_bottom(true);
        f.mutable_hook()->set_direction(orvan::protobuf::shared::HOOK_TYPE_EAST);
    });
    m_Field.setAppearanceInstances({m_Types.ground(), pWall, pPicture});
    // The east hook of the wall at 1 reads as 2. Once the wall is removed the direction falls back
    // to 0, so a removal has to work it out anew for the instances that remain.
    EXPECT_EQ(pPicture->hookDirection(), 2);
    m_Field.removeAppearanceInstanceAt(1);
    EXPECT_EQ(pPicture->hookDirection(), 0);
}

// One stack, listed from position 0 upwards, and the answers expected for it. The last flag is
// about objects only: an unpassable creature sets blocking but not unpassableObject.
struct WalkStateCase
{
    const char* name;
    std::vector<std::string> stack;
    // In the cases below, 0 goes with ground that is free or holds a passable creature, 1 with a
    // wall or a monster, and 2 with a missing ground, an object without movement animation or an
    // unpassable player.
    std::uint8_t walkState;
    bool blocking;
    bool unpassableObject;
};

TEST_F(WorldMapFieldTest, WalkStateAndBlocking)
{
    // g ground, w unpass wall, n no movement animation, c common object,
    // M unpassable monster, P unpassable player, O own character
    // (unpassable player), p passable creature.
    const std::vector<WalkStateCase> cases = {
        {"empty", {}, 2, false, false},
        {"ground only", {"g"}, 0, false, false},
        {"ground and wall", {"g", "w"}, 1, true, true},
        {"no animation", {"g", "n"}, 2, false, false},
        {"no ground", {"c"}, 2, false, false},
        {"monster", {"g", "M"}, 1, true, false},
        {"player", {"g", "P"}, 2, true, false},
        {"own character", {"g", "O"}, 2, false, false},
        {"passable creature", {"g", "p"}, 0, false, false},
    };
    std::uint32_t nextId = 1;
    for (const WalkStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Instances stack;
        std::vector<std::shared_ptr<creatures::TCreature>> creatures;
        for (const std::string& s : c.stack) {
            if (s == "g") {
                stack.push_back(m_Types.ground());
            } else if (s == "w") {
                stack.push_back(m_Types.object([](AppearanceFlags& f) { f.set_unpass(true); }));
            } else if (s == "n") {
                stack.push_back(m_Types.object([](AppearanceFlags& f) { f.set_no_movement_animation(true); }));
            } else if (s == "c") {
                stack.push_back(m_Types.common());
            } else {
                // The type decides between two creatures that both block: the monster gives walk
                // state 1, the player 2.
                creatures.push_back(creature(nextId++, s != "p", s == "M" ? 1 : 0));
                // The mark has to be set before the field gets the stack. It turns blocking off
                // for the own character, while the walk state stays 2 as for other unpassable
                // players.
                if (s == "O")
                    creatures.back()->markAsOwnCharacter();
                stack.push_back(creatures.back()->placeholderInstance());
            }
        }
        // Replaces the whole stack, so nothing carries over from the case before.
        m_Field.setAppearanceInstances(stack);
        EXPECT_EQ(m_Field.getWalkState(), c.walkState);
        EXPECT_EQ(m_Field.isBlockingMovement(), c.blocking);
        EXPECT_EQ(m_Field.hasUnpassableObject(), c.unpassableObject);
        // Every creature counts here, even the own character and the passable one, which block
        // nothing.
        EXPECT_EQ(m_Field.hasAvoidObjectOrCreature(), !creatures.empty());
    }
}

TEST_F(WorldMapFieldTest, GroundSpeedMinimapColourAndStackPositions)
{
    // The answer for an empty field, which has no ground to ask.
    EXPECT_EQ(m_Field.getGroundSpeed(), 255);
    const auto pFirstGround = m_Types.object([](AppearanceFlags& f) {
        f.mutable_bank()->set_waypoints(300);
        f.mutable_automap()->set_color(10);
    });
    const auto pColoured = m_Types.object([](AppearanceFlags& f) { f.mutable_automap()->set_color(20); });
    m_Field.setAppearanceInstances({pFirstGround, m_Types.ground(90), pColoured, m_Types.common()});
    // The ground at 0 decides, not the second one at 1. The value is above 255, so it must not be
    // cut to eight bits.
    EXPECT_EQ(m_Field.getGroundSpeed(), 300);
    // Both 0 and 2 carry a colour, and the higher position wins.
    EXPECT_EQ(m_Field.getMinimapColor(), pColoured->appearanceType().minimapColor());
    EXPECT_TRUE(m_Field.getMinimapColor().isValid());
    // The lookup goes by instance: this newly made common object is not the one at 3.
    EXPECT_EQ(m_Field.getStackPosition(m_Types.common()), noStackPosition);
    // Four instances fill 0 to 3, so 4 is the first position past the end; reading and removing
    // there both answer null.
    EXPECT_EQ(m_Field.getAppearanceInstanceAt(4), nullptr);
    EXPECT_EQ(m_Field.removeAppearanceInstanceAt(4), nullptr);
}

TEST_F(WorldMapFieldTest, CachedSightAndCoveringFlags)
{
    const auto pUnsight = [this] { return m_Types.object([](AppearanceFlags& f) { f.set_unsight(true); }); };
    // Bottom, unmove and unpass together block the sight without the unsight flag.
    const auto pSolidBottom = m_Types.object([](AppearanceFlags& f) {
        f.set_bottom(true);
        f.set_unmove(true);
        f.set_unpass(true);
    });
    const auto pTranslucent = m_Types.object([](AppearanceFlags& f) { f.set_translucent(true); });
    const auto pUnsightBottom = m_Types.object([](AppearanceFlags& f) {
        f.set_bottom(true);
        f.set_unsight(true);
    });

    m_Field.setAppearanceInstances({m_Types.ground()});
    EXPECT_TRUE(m_Field.coversFloorBelow());
    EXPECT_FALSE(m_Field.isSightBlocking());
    m_Field.setAppearanceInstances({m_Types.ground(), pTranslucent});
    // One translucent object is enough to take away the cover that the ground gives.
    EXPECT_FALSE(m_Field.coversFloorBelow());
    m_Field.setAppearanceInstances({pUnsightBottom});
    // An unsight bottom object covers without any ground in the stack, whereas the solid one that
    // follows blocks the sight but does not cover.
    EXPECT_TRUE(m_Field.coversFloorBelow());
    EXPECT_TRUE(m_Field.isSightBlocking());
    m_Field.setAppearanceInstances({pSolidBottom});
    EXPECT_FALSE(m_Field.coversFloorBelow());
    EXPECT_TRUE(m_Field.isSightBlocking());
    m_Field.setAppearanceInstances({pUnsight()});
    EXPECT_TRUE(m_Field.isSightBlocking());
    m_Field.removeAppearanceInstanceAt(0);
    // Fails if a removal leaves the cached flag as it was.
    EXPECT_FALSE(m_Field.isSightBlocking());
}

TEST_F(WorldMapFieldTest, TopObjectsForPlayerActions)
{
    const auto pGround = m_Types.ground();
    const auto pPool = m_Types.object([](AppearanceFlags& f) { f.set_liquidpool(true); });
    const auto pUnmovable = m_Types.object([](AppearanceFlags& f) { f.set_unmove(true); });
    const auto pForceUse = m_Types.object([](AppearanceFlags& f) {
        f.set_bottom(true);
        f.set_forceuse(true);
    });
    const auto pCorpse = m_Types.object([](AppearanceFlags& f) {
        f.set_corpse(true);
        f.set_container(true);
    });
    const auto pIgnored = m_Types.object([](AppearanceFlags& f) { f.set_ignore_look(true); });
    const auto pTop = m_Types.top();
    const auto pCreature = creature(7);
    const TAppearanceInstancePointer pPlaceholder = pCreature->placeholderInstance();

    // Stack: ground, top, creature, corpse, pool.
    m_Field.setAppearanceInstances({pGround, pTop, pPlaceholder, pCorpse, pPool});
    // The corpse at 3 lies above the pool at 4, since a lower position is nearer the top here, and
    // it is preferred to the creature at 2.
    EXPECT_EQ(m_Field.getTopMoveableObject(), TStackPositionAndInstance(3, pCorpse));
    EXPECT_EQ(m_Field.getTopCorpseContainer(), TStackPositionAndInstance(3, pCorpse));
    EXPECT_EQ(m_Field.getTopLookObject(), TStackPositionAndInstance(2, pPlaceholder));
    // Use stops at the corpse; multi-use stops at the creature.
    EXPECT_EQ(m_Field.getTopUseObject(), TStackPositionAndInstance(3, pCorpse));
    EXPECT_EQ(m_Field.getTopMultiUseObject(), TStackPositionAndInstance(2, pPlaceholder));

    // An unmovable object on top hides what lies below from moving; the
    // creature met first is taken instead.
    m_Field.setAppearanceInstances({pGround, pPlaceholder, pUnmovable, pCorpse});
    // The corpse at 3 could be moved by itself, but it lies under the unmovable object at 2.
    EXPECT_EQ(m_Field.getTopMoveableObject(), TStackPositionAndInstance(1, pPlaceholder));

    // Use passes over creatures and pools downwards; force-use wins at once.
    m_Field.setAppearanceInstances({pGround, pPool, pPlaceholder});
    EXPECT_EQ(m_Field.getTopUseObject(), TStackPositionAndInstance(0, pGround));
    // In the first stack, where a corpse follows the creature, the creature is the multi-use
    // answer; here it is the last entry and the ground is taken.
    EXPECT_EQ(m_Field.getTopMultiUseObject(), TStackPositionAndInstance(0, pGround));
    // A creature on top is passed over in the same way.
    m_Field.setAppearanceInstances({pGround, pPlaceholder});
    EXPECT_EQ(m_Field.getTopUseObject(), TStackPositionAndInstance(0, pGround));
    m_Field.setAppearanceInstances({pGround, pForceUse, pCorpse});
    EXPECT_EQ(m_Field.getTopUseObject(), TStackPositionAndInstance(1, pForceUse));
    EXPECT_EQ(m_Field.getTopMultiUseObject(), TStackPositionAndInstance(1, pForceUse));

    // Look passes over ignore_look, and falls back to position 0.
    m_Field.setAppearanceInstances({pGround, pIgnored});
    EXPECT_EQ(m_Field.getTopLookObject(), TStackPositionAndInstance(0, pGround));
    m_Field.setAppearanceInstances({pIgnored});
    // The object passed over at 1 above is returned at 0, because the stack offers nothing else.
    EXPECT_EQ(m_Field.getTopLookObject(), TStackPositionAndInstance(0, pIgnored));
    EXPECT_EQ(m_Field.getTopMoveableObject(), TStackPositionAndInstance(0, pIgnored));

    m_Field.setAppearanceInstances({});
    // An empty field answers position 0 with a null instance. Since 0 is also a valid position,
    // only the instance tells whether something was found.
    for (const auto& result :
         {m_Field.getTopMoveableObject(), m_Field.getTopUseObject(), m_Field.getTopCorpseContainer(),
          m_Field.getTopLookObject(), m_Field.getTopMultiUseObject()})
        EXPECT_EQ(result, TStackPositionAndInstance(0, nullptr));
}

} // namespace
} // namespace orvan::worldmap
