// The picker over a hand-made storage seen from floor 7: holes, roofs,
// fields that only hold look-through ground, points outside every field, the
// light level without a light map, the truncating division, and creatures
// found where they are drawn while they move between two fields.
#include "renderer/worldmappicker.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "animation/creaturemovementtween.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "instances/objectappearanceinstances.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clock/clockservice.h"
#include "support/appearancetypebuilder.h"
#include "support/settableclockservice.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace orvan::worldmap;
using orvan::appearances::EAppearanceKind;
using orvan::appearances::TAppearanceType;
namespace pa = ::orvan::protobuf::appearances;

namespace {

// The projected point 5 units into a field's square.
std::pair<std::int32_t, std::int32_t> pointIn(const TWorldMapCoordinate& q)
{
    return {32 * (q.getX() + q.getZ()) + 5, 32 * (q.getY() + q.getZ()) + 5};
}

class WorldMapPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pStorage->setHorizontalMargins(0, 0);
        m_pStorage->setVerticalMargins(0, 0);
        m_pStorage->setStoredVolume(TWorldMapCuboid({90, 90, 5}, TWorldMapExtent(25, 25, 4)));
        m_pViewport->setCenterCoordinate({100, 100, 7});
        m_pVolume->setRenderVolume(TWorldMapCuboid({92, 94, 5}, TWorldMapExtent(18, 14, 4)));
    }

    const TAppearanceType& type(const std::function<void(pa::AppearanceFlags&)>& setFlags)
    {
        orvan::test::TAppearanceTypeBuilder builder(EAppearanceKind::Object, m_NextId++);
        setFlags(builder.flags());
        m_Types.push_back(builder.build());
        return m_Types.back();
    }
    std::shared_ptr<orvan::appearances::TAppearanceInstance> instanceOf(const TAppearanceType& t)
    {
        return std::make_shared<orvan::appearances::TObjectAppearanceInstance>(t, orvan::appearances::TAnimationInfo{});
    }
    void putGround(const TWorldMapCoordinate& q, bool ignoreLook = false)
    {
        const TAppearanceType& ground = type([ignoreLook](pa::AppearanceFlags& f) {
            f.mutable_bank()->set_waypoints(100);
            f.set_ignore_look(ignoreLook);
        });
        auto pField = m_pStorage->getOrCreateField(q);
        ASSERT_NE(pField, nullptr);
        pField->setAppearanceInstances({instanceOf(ground)});
    }

    std::deque<TAppearanceType> m_Types;
    std::uint16_t m_NextId = 100;
    std::shared_ptr<TWorldMapStorage> m_pStorage =
        std::make_shared<TWorldMapStorage>(std::make_shared<orvan::creatures::TCreatureMovementSpeedCalculator>(),
                                           std::make_shared<orvan::testsupport::TSettableClockService>(0));
    std::shared_ptr<TWorldMapViewport> m_pViewport = std::make_shared<TWorldMapViewport>();
    std::shared_ptr<orvan::renderer::TRenderVolumeProvider> m_pVolume =
        std::make_shared<orvan::renderer::TRenderVolumeProvider>(m_pViewport, m_pStorage);
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider = std::make_shared<TWorldMapRenderProvider>(
        m_pVolume, m_pStorage, std::make_shared<orvan::creatures::TCreatureStorage>(), nullptr, nullptr, nullptr,
        nullptr);
    TWorldMapPicker m_Picker{m_pVolume, m_pRenderProvider, m_pStorage};
};

TEST_F(WorldMapPickerTest, PicksTheTopmostFieldWithGroundUnderThePoint)
{
    // Under the point of (100, 100, 7): (101, 101, 6) above, (99, 99, 8) below.
    const auto [px, py] = pointIn({100, 100, 7});
    struct TCase
    {
        const char* m_Name;
        std::vector<std::pair<TWorldMapCoordinate, bool>> m_Ground;
        bool m_Found;
        TWorldMapCoordinate m_Picked;
    };
    const TCase cases[] = {
        {"plain", {{{100, 100, 7}, false}}, true, {100, 100, 7}},
        {"roof", {{{100, 100, 7}, false}, {{101, 101, 6}, false}}, true, {101, 101, 6}},
        {"hole", {{{99, 99, 8}, false}}, true, {99, 99, 8}},
        {"look-through ground", {{{100, 100, 7}, true}, {{99, 99, 8}, false}}, true, {99, 99, 8}},
        {"nothing", {}, false, {0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        for (const TWorldMapCoordinate& q :
             {TWorldMapCoordinate(100, 100, 7), TWorldMapCoordinate(101, 101, 6), TWorldMapCoordinate(99, 99, 8)})
            m_pStorage->setField(q, nullptr);
        for (const auto& [q, ignoreLook] : c.m_Ground)
            putGround(q, ignoreLook);
        const TWorldMapPickResult result = m_Picker.pick(px, py);
        EXPECT_EQ(result.found, c.m_Found);
        if (!c.m_Found)
            continue;
        EXPECT_EQ(result.pickedField, c.m_Picked);
        // The walk field stays on the current floor, whatever was picked.
        EXPECT_EQ(result.walkField, TWorldMapCoordinate(100, 100, 7));
        // Without a light map the light is full.
        EXPECT_EQ(result.lightLevel, 255);
    }
}

TEST_F(WorldMapPickerTest, CandidatesRunFromTheTopFloorDownAndDivideTowardsZero)
{
    const auto [px, py] = pointIn({100, 100, 7});
    EXPECT_EQ(m_Picker.candidateCoordinates(px, py),
              (std::vector<TWorldMapCoordinate>{{102, 102, 5}, {101, 101, 6}, {100, 100, 7}, {99, 99, 8}}));
    EXPECT_EQ(m_Picker.fieldOnFloor(-1, 5, 0), TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(m_Picker.fieldOnFloor(-33, 5, 0), TWorldMapCoordinate(-1, 0, 0));
}

// The list's own order decides, not the floors: a missing field and
// look-through ground are passed over.
TEST_F(WorldMapPickerTest, FirstFieldWithGroundGoesByTheListOrder)
{
    putGround({100, 100, 7}, true);
    putGround({99, 99, 8});
    putGround({101, 101, 6});
    const TWorldMapFieldPick pick =
        m_Picker.firstFieldWithGroundOrBottom({{102, 102, 5}, {100, 100, 7}, {99, 99, 8}, {101, 101, 6}});
    ASSERT_TRUE(pick.found);
    EXPECT_EQ(pick.coordinate, TWorldMapCoordinate(99, 99, 8));
    EXPECT_EQ(pick.field, m_pStorage->getField({99, 99, 8}));
    EXPECT_FALSE(m_Picker.firstFieldWithGroundOrBottom({{102, 102, 5}, {100, 100, 7}}).found);
    EXPECT_FALSE(m_Picker.firstFieldWithGroundOrBottom({}).found);
}

TEST_F(WorldMapPickerTest, TheTopCreatureComesWithItsStackPosition)
{
    putGround({100, 100, 7});
    auto pCreature = orvan::creatures::TCreature::create(7);
    m_pStorage->placeCreature(pCreature->placeholderInstance(), {100, 100, 7});
    const auto [px, py] = pointIn({100, 100, 7});
    const TWorldMapPickResult result = m_Picker.pick(px, py);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.topCreature.object, pCreature->placeholderInstance());
    EXPECT_EQ(result.topCreature.stackPosition, 1);
    const auto pField = m_pStorage->getField({100, 100, 7});
    EXPECT_EQ(result.topLookObject.object, pField->getTopLookObject().second);
    EXPECT_EQ(result.walkState, pField->getWalkState());

    // Ground, creature and an object: the object is used and moved, the
    // creature is looked at and the multi-use target; each candidate is the
    // field's own answer.
    pField->insertAppearanceInstance(instanceOf(type([](pa::AppearanceFlags&) {})));
    const TWorldMapPickResult withObject = m_Picker.pick(px, py);
    const auto expect = [](const TWorldMapPickCandidate& candidate, const TStackPositionAndInstance& answer,
                           std::uint8_t position) {
        EXPECT_EQ(candidate.stackPosition, answer.first);
        EXPECT_EQ(candidate.object, answer.second);
        EXPECT_EQ(candidate.stackPosition, position);
    };
    expect(withObject.topUseObject, pField->getTopUseObject(), 2);
    expect(withObject.topMultiUseObject, pField->getTopMultiUseObject(), 1);
    expect(withObject.topLookObject, pField->getTopLookObject(), 1);
    expect(withObject.topMoveableObject, pField->getTopMoveableObject(), 2);
    EXPECT_EQ(withObject.topCorpseContainer.object, nullptr);
}

TEST_F(WorldMapPickerTest, ACreatureBetweenTwoFieldsIsFoundWhereItIsDrawn)
{
    putGround({99, 100, 7});
    putGround({100, 100, 7});
    auto pCreature = orvan::creatures::TCreature::create(7);
    m_pStorage->placeCreature(pCreature->placeholderInstance(), {100, 100, 7});
    // Half way of a step east from (99, 100).
    pCreature->startMovement(0, 1000, {99, 100, 7}, orvan::creatures::StepEast, 0, 0);
    pCreature->movementTween()->update(500);
    const TWorldMapSubfieldCoordinate drawn = pCreature->drawPosition();
    ASSERT_NE(drawn.getX() % 32, 0);
    const std::int32_t shift = 32 * 7;
    // Inside the drawn square, though in the western field.
    EXPECT_EQ(m_Picker.creatureAt(drawn.getX() + shift + 1, drawn.getY() + shift + 1),
              pCreature->placeholderInstance());
    EXPECT_EQ(m_Picker.creatureAt(drawn.getX() + shift + 31, drawn.getY() + shift + 31),
              pCreature->placeholderInstance());
    // In the creature's own field but past the drawn square.
    EXPECT_EQ(m_Picker.creatureAt(drawn.getX() + shift + 32, drawn.getY() + shift + 5), nullptr);
}

// Where two creatures' squares overlap, the first field in coordinate order
// wins, whichever of the two is the one drawn between fields.
TEST_F(WorldMapPickerTest, OfTwoOverlappingCreaturesTheFirstFieldInCoordinateOrderWins)
{
    struct TCase
    {
        const char* m_Name;
        TWorldMapCoordinate m_Standing;
        TWorldMapCoordinate m_Moving; // its field, reached by a step from m_From
        TWorldMapCoordinate m_From;
        std::int32_t m_Step;
        bool m_StandingWins;
    };
    using namespace orvan::creatures;
    const TCase cases[] = {
        {"mover east of the other", {99, 100, 7}, {100, 100, 7}, {99, 100, 7}, StepEast, true},
        {"mover west of the other", {100, 100, 7}, {99, 100, 7}, {100, 100, 7}, StepWest, false},
        {"mover south of the other", {100, 99, 7}, {100, 100, 7}, {100, 99, 7}, StepSouth, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        auto pStanding = TCreature::create(7);
        auto pMoving = TCreature::create(8);
        putGround(c.m_Standing);
        putGround(c.m_Moving);
        m_pStorage->placeCreature(pStanding->placeholderInstance(), c.m_Standing);
        m_pStorage->placeCreature(pMoving->placeholderInstance(), c.m_Moving);
        pMoving->startMovement(0, 1000, c.m_From, c.m_Step, 0, 0);
        pMoving->movementTween()->update(500);
        // A point inside both squares: the standing creature's own square,
        // 2 units from the corner the moving one reaches into.
        const TWorldMapSubfieldCoordinate drawn = pMoving->drawPosition();
        const std::int32_t shift = 32 * 7;
        const std::int32_t px = std::max(drawn.getX(), 32 * c.m_Standing.getX()) + 2 + shift;
        const std::int32_t py = std::max(drawn.getY(), 32 * c.m_Standing.getY()) + 2 + shift;
        const auto pWinner = c.m_StandingWins ? pStanding : pMoving;
        EXPECT_EQ(m_Picker.creatureAt(px, py).get(), pWinner->placeholderInstance().get())
            << "not the creature of the first field";
        m_pStorage->setField(c.m_Standing, nullptr);
        m_pStorage->setField(c.m_Moving, nullptr);
    }
}

// The picker keeps its list of the area's fields between calls for its
// memory only: a field the storage drops is gone, and the next call sees
// the storage as it is now.
TEST_F(WorldMapPickerTest, CreatureAtKeepsNoFieldAndFollowsTheStorage)
{
    putGround({100, 100, 7});
    putGround({101, 100, 7});
    auto pCreature = orvan::creatures::TCreature::create(7);
    m_pStorage->placeCreature(pCreature->placeholderInstance(), {101, 100, 7});
    const auto [px, py] = pointIn({101, 100, 7});
    EXPECT_EQ(m_Picker.creatureAt(px, py), pCreature->placeholderInstance());
    EXPECT_EQ(m_Picker.creatureAt(px - 32, py), nullptr);

    const std::weak_ptr<TWorldMapField> dropped = m_pStorage->getField({101, 100, 7});
    m_pStorage->setField({101, 100, 7}, nullptr);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(m_Picker.creatureAt(px, py), nullptr);
}

} // namespace
