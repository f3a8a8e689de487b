/*
 * Checks how a creature's placeholder turns the creature's state into draw infos: marks first,
 * then mount, then outfit, each with a field and two offsets. The fixture holds the creature and
 * its placeholder separately, so a test can change or drop the creature and ask the placeholder
 * again. Time enters through updateAnimation, which moves the creature's step and temporary marks
 * forward, and appendDrawInfos then shows the state reached. Tests that walk therefore start a
 * movement, update to a chosen millisecond and only then draw.
 */
#include "creatures/creatureplaceholderappearanceinstance.h"

#include "animation/creaturemovementtween.h"
#include "appearances/appearanceinstancespriteinfo.h"
#include "creatures/creature.h"
#include "instances/outfitappearanceinstance.h"
#include "support/appearancetypebuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvan::appearances {
namespace {

using creatures::TCreature;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapSubfieldExtent;

// The bases lie 1000 apart, so a sprite id divided by 1000 names its group whatever the direction,
// mount row or phase: 2001 to 2016 all give 2, and the idle outfit's 1001 to 1008 give 1.
constexpr std::uint32_t outfitIdleSprite = 1001;
constexpr std::uint32_t outfitMovingSprite = 2001;
constexpr std::uint32_t mountIdleSprite = 3001;
constexpr std::uint32_t mountMovingSprite = 4001;

// An outfit type facing four ways, unmounted and mounted (pattern z), its
// idle and moving groups told apart by their sprite ids, with a shift.
TAppearanceType makeOutfitType(std::uint16_t id, std::uint32_t idleSprite, std::uint32_t movingSprite,
                               std::int32_t shift)
{
    test::TAppearanceTypeBuilder builder(EAppearanceKind::Outfit, id);
    builder.group(EFrameGroup::Idle).pattern(4, 1, 2).firstSprite(idleSprite);
    // Two phases of 100 ms mean the moving sprite can depend on the time as well as on the
    // direction, so the tests compare moving sprites by their thousands only.
    builder.group(EFrameGroup::Moving).pattern(4, 1, 2).firstSprite(movingSprite).phases({{100, 100}, {100, 100}});
    builder.flags().mutable_shift()->set_x(static_cast<std::uint32_t>(shift));
    builder.flags().mutable_shift()->set_y(static_cast<std::uint32_t>(shift));
    return builder.build();
}

// Gives 0 for a null pointer and for an info of another class, such as the marks. None of the
// sprite constants is 0, so a wrong kind of info fails the comparison instead of crashing the
// test.
std::uint32_t spriteIdOf(const std::shared_ptr<IAppearanceInstanceSpriteInfo>& pInfo)
{
    const auto* pSpritesheetInfo = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(pInfo.get());
    return pSpritesheetInfo ? pSpritesheetInfo->spriteId() : 0;
}

class CreaturePlaceholderTest : public ::testing::Test
{
protected:
    // The three switches are static and so shared by all creatures in the process. They are set
    // before each test so that no earlier test can hide the marks that the expected draw counts
    // include. The north facing is the base from which the sprite offsets are counted.
    void SetUp() override
    {
        TCreature::setTargetFramesShown(true);
        TCreature::setPvpFramesShown(true);
        TCreature::setTemporaryMarksShown(true);
        m_pCreature->setPosition(100, 100, 7);
        m_pCreature->setLookDirection(creatures::NORTH);
    }

    // The placeholder appends to the list it is given, so each call starts with an empty one and
    // the size counts a single drawing.
    std::vector<TAppearanceInstanceDrawInfo> drawInfos(const TWorldMapCoordinate& field) const
    {
        std::vector<TAppearanceInstanceDrawInfo> infos;
        m_pPlaceholder->appendDrawInfos(field, infos);
        return infos;
    }

    // Both instances are set in either case and only the flag differs. An unmounted creature thus
    // still has a mount instance, which lets the tests see that the flag alone keeps it from being
    // drawn.
    void dressUp(bool mounted)
    {
        m_pCreature->setOutfitInstance(
            std::make_shared<TOutfitAppearanceInstance>(m_OutfitType, creatures::NORTH, TAnimationInfo{}));
        m_pCreature->setMountInstance(
            std::make_shared<TOutfitAppearanceInstance>(m_MountType, creatures::NORTH, TAnimationInfo{}));
        m_pCreature->setMounted(mounted);
    }

    // A step east from (100, 100, 7) drawn ahead of the server, from 1000
    // to 1320 ms.
    void stepEastUnconfirmed() { m_pCreature->startMovement(1000, 1320, {100, 100, 7}, creatures::StepEast, 0, 0); }

    // The shifts 4 and 12 differ so that an offset shows which of the two types it came from. Both
    // types stand before the creature, so they are destroyed after it and after the instances it
    // holds.
    const TAppearanceType m_OutfitType = makeOutfitType(300, outfitIdleSprite, outfitMovingSprite, 4);
    const TAppearanceType m_MountType = makeOutfitType(301, mountIdleSprite, mountMovingSprite, 12);
    std::shared_ptr<TCreature> m_pCreature = TCreature::create(42);
    // Must follow the creature, from which it is initialised. Holding it here keeps the
    // placeholder usable after the creature is gone.
    std::shared_ptr<TCreaturePlaceholderAppearanceInstance> m_pPlaceholder = m_pCreature->placeholderInstance();
};

// The placeholder must not keep its creature alive: once the fixture lets go of its pointer,
// creature() is null and every query has to manage without it.
TEST_F(CreaturePlaceholderTest, RemovedCreatureIsNoLongerDrawn)
{
    dressUp(true);
    m_pCreature->setTargetMark(Qt::red);
    // Marks, mount and outfit are drawn while the creature lives, so the empty list further down
    // is due to its removal.
    ASSERT_EQ(drawInfos({100, 100, 7}).size(), 3u);

    m_pCreature.reset();
    EXPECT_EQ(m_pPlaceholder->creature(), nullptr);
    EXPECT_TRUE(drawInfos({100, 100, 7}).empty());
    EXPECT_TRUE(m_pPlaceholder->updateAnimation(5000));
    EXPECT_EQ(m_pPlaceholder->displacement(), TWorldMapSubfieldExtent());
    EXPECT_EQ(m_pPlaceholder->creatureShiftExtent(), TWorldMapSubfieldExtent());
    EXPECT_TRUE(m_pPlaceholder->isCreatureAppearance());
    // Compares addresses: the type is one shared object, also when there is no creature left.
    EXPECT_EQ(&m_pPlaceholder->appearanceType(), &creaturePlaceholderAppearanceType());
}

TEST_F(CreaturePlaceholderTest, DrawsMarksMountAndOutfitInLayers)
{
    dressUp(true);
    m_pCreature->setTargetMark(Qt::red);
    m_pCreature->setPvpFrame(Qt::blue);
    m_pPlaceholder->setElevation(6);

    // The part numbers follow the drawing order: 0 for the marks, 1 for the mount and 2 for the
    // outfit.
    const auto infos = drawInfos({100, 100, 7});
    ASSERT_EQ(infos.size(), 3u);
    for (std::uint8_t part = 0; part < 3; ++part) {
        SCOPED_TRACE(int(part));
        const TAppearanceInstanceDrawInfo& info = infos[part];
        EXPECT_EQ(info.m_DrawnPart, part);
        EXPECT_EQ(info.m_PartOfCreature, 1);
        EXPECT_EQ(info.m_pAppearanceType, &creaturePlaceholderAppearanceType());
        EXPECT_EQ(info.m_Field, TWorldMapCoordinate(100, 100, 7));
        // Mounted: the mount's shift, and the placeholder's elevation.
        EXPECT_EQ(info.m_FirstExtent, TWorldMapSubfieldExtent(12, 12, 6));
        EXPECT_EQ(info.m_SecondExtent, TWorldMapSubfieldExtent());
    }
    const auto* pMarks = dynamic_cast<const TCreatureMarkAppearanceInstanceSpriteInfo*>(infos[0].m_pSpriteInfo.get());
    ASSERT_NE(pMarks, nullptr);
    // The target colour comes before the frame colour, whatever the order in which they were set.
    EXPECT_EQ(pMarks->colors(), (std::vector<QColor>{Qt::red, Qt::blue}));
    EXPECT_EQ(spriteIdOf(infos[1].m_pSpriteInfo), mountIdleSprite) << "standing: idle, facing north";
    // Each row of the pattern holds four directions, so the mounted row starts four sprites
    // further on: 1001 + 4 = 1005, facing north.
    EXPECT_EQ(spriteIdOf(infos[2].m_pSpriteInfo), outfitIdleSprite + 4) << "the outfit's mounted row";
}

// Each drawing shows the marks of that moment: the info of an earlier
// drawing serves again only while its colours are still the creature's.
TEST_F(CreaturePlaceholderTest, MarksFollowEveryChangeBetweenDrawings)
{
    dressUp(false);
    // Returns the info itself rather than its colours, so that tests can compare identity. A
    // caller that keeps the pointer also keeps the object alive, so a new info cannot turn up at
    // the same address and pass for the old one.
    const auto marksOf = [this]() -> std::shared_ptr<IAppearanceInstanceSpriteInfo> {
        const auto infos = drawInfos({100, 100, 7});
        for (const TAppearanceInstanceDrawInfo& info : infos)
            if (dynamic_cast<const TCreatureMarkAppearanceInstanceSpriteInfo*>(info.m_pSpriteInfo.get()))
                return info.m_pSpriteInfo;
        return nullptr;
    };
    // Dereferences without a check, so it may be given only a non-null result of marksOf, which
    // has already tested the class.
    const auto colorsOf = [](const std::shared_ptr<IAppearanceInstanceSpriteInfo>& pInfo) {
        return static_cast<const TCreatureMarkAppearanceInstanceSpriteInfo&>(*pInfo).colors();
    };

    m_pCreature->setTargetMark(Qt::red);
    const auto pFirst = marksOf();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(colorsOf(pFirst), std::vector<QColor>{Qt::red});
    EXPECT_EQ(marksOf(), pFirst) << "unchanged marks keep their info";

    // The steps build on each other and depend on their order: the blue frame of the second step
    // is still there in the third and fourth.
    const struct
    {
        const char* name;
        std::function<void()> change;
        std::vector<QColor> expected;
    } steps[] = {
        {"another target colour", [this] { m_pCreature->setTargetMark(Qt::green); }, {Qt::green}},
        {"a frame added", [this] { m_pCreature->setPvpFrame(Qt::blue); }, {Qt::green, Qt::blue}},
        {"the target cleared", [this] { m_pCreature->clearTargetMark(); }, {Qt::blue}},
        {"the frame's colour again", [this] { m_pCreature->setTargetMark(Qt::green); }, {Qt::green, Qt::blue}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const auto pBefore = marksOf();
        // Copied before the change. If the placeholder altered the old info in place, the
        // comparison at the end of the loop would show it.
        const std::vector<QColor> colorsBefore = colorsOf(pBefore);
        step.change();
        const auto pAfter = marksOf();
        ASSERT_NE(pAfter, nullptr);
        EXPECT_EQ(colorsOf(pAfter), step.expected);
        EXPECT_EQ(colorsOf(pBefore), colorsBefore) << "an info handed out earlier stays as it was";
    }

    m_pCreature->clearTargetMark();
    m_pCreature->clearPvpFrame();
    EXPECT_EQ(marksOf(), nullptr) << "no marks, no mark drawing";
    // A creature that had no marks for one drawing must get them back at the next, without any
    // animation update in between.
    m_pCreature->setPvpFrame(Qt::blue);
    ASSERT_NE(marksOf(), nullptr);
    EXPECT_EQ(colorsOf(marksOf()), std::vector<QColor>{Qt::blue});
}

TEST_F(CreaturePlaceholderTest, UnmountedCreatureDrawsOnlyItsOutfitWithItsShift)
{
    dressUp(false);
    const auto infos = drawInfos({100, 100, 7});
    ASSERT_EQ(infos.size(), 1u);
    // The part number names the layer and not the place in the list, so the outfit stays 2 even
    // when it is drawn alone.
    EXPECT_EQ(infos[0].m_DrawnPart, 2);
    EXPECT_EQ(infos[0].m_FirstExtent, TWorldMapSubfieldExtent(4, 4, 0));

    // The mount instance is still set, but an unmounted creature without an outfit draws nothing
    // and has no shift.
    m_pCreature->setOutfitInstance(nullptr);
    EXPECT_TRUE(drawInfos({100, 100, 7}).empty());
    EXPECT_EQ(m_pPlaceholder->creatureShiftExtent(), TWorldMapSubfieldExtent());
}

TEST_F(CreaturePlaceholderTest, WalkingCreatureIsDrawnFromTheFieldItIsNearest)
{
    dressUp(false);
    stepEastUnconfirmed();
    // 100 of 320 ms: +10 sub-field units east of its field.
    m_pPlaceholder->updateAnimation(1100);
    ASSERT_EQ(m_pPlaceholder->displacement(), TWorldMapSubfieldExtent(10, 0, 0));

    const auto infos = drawInfos({100, 100, 7});
    ASSERT_EQ(infos.size(), 1u);
    // The info names the field the step leads to, with the offset counted back from there: 10 - 32
    // = -22. That is the same spot as 10 units east of the old field.
    EXPECT_EQ(infos[0].m_Field, TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(infos[0].m_SecondExtent, TWorldMapSubfieldExtent(-22, 0, 0));
    EXPECT_EQ(spriteIdOf(infos[0].m_pSpriteInfo) / 1000, outfitMovingSprite / 1000) << "walks: moving group";

    // Confirmed by the server, still drawn from the same place.
    m_pCreature->setPosition(101, 100, 7);
    // The confirmation names 1100 to 1420, but the step already running keeps its progress and its
    // end. The offset is still -22 with no update in between, and the creature stands at 1320
    // rather than at 1420.
    m_pCreature->startMovement(1100, 1420, {100, 100, 7}, creatures::StepEast, 0, 0);
    const auto confirmed = drawInfos({101, 100, 7});
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].m_Field, TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(confirmed[0].m_SecondExtent, TWorldMapSubfieldExtent(-22, 0, 0));

    // Past the end of the step the creature stands: idle sprite, no offset.
    m_pPlaceholder->updateAnimation(1320);
    const auto standing = drawInfos({101, 100, 7});
    ASSERT_EQ(standing.size(), 1u);
    EXPECT_EQ(standing[0].m_SecondExtent, TWorldMapSubfieldExtent());
    // The fixture set the creature facing north; the step turned it east, the second direction in
    // the row, hence 1001 + 1.
    EXPECT_EQ(spriteIdOf(standing[0].m_pSpriteInfo), outfitIdleSprite + 1) << "idle, facing east";

    // Southwards the same: a step south-east is drawn from the field one to
    // the east and one to the south.
    m_pCreature->startMovement(2000, 2320, {101, 100, 7}, creatures::StepSouthEast, 0, 0);
    m_pPlaceholder->updateAnimation(2100);
    ASSERT_EQ(m_pPlaceholder->displacement(), TWorldMapSubfieldExtent(10, 10, 0));
    const auto diagonal = drawInfos({101, 100, 7});
    ASSERT_EQ(diagonal.size(), 1u);
    EXPECT_EQ(diagonal[0].m_Field, TWorldMapCoordinate(102, 101, 7));
    EXPECT_EQ(diagonal[0].m_SecondExtent, TWorldMapSubfieldExtent(-22, -22, 0));
}

// The own character may keep its walking sprite between two steps while the
// walking animation is held, for at most 75 ms after its last walking frame.
TEST_F(CreaturePlaceholderTest, OwnCharacterHoldsTheWalkingSpriteBriefly)
{
    struct TCase
    {
        const char* m_Name;
        bool m_bOwn;
        bool m_bHold;
        bool m_bSuppressed;
        std::int64_t m_AfterLastWalk;
        bool m_bWalkingSprite;
    };
    // 75 ms is still inside the hold and 80 ms is outside. The last three cases use 10 ms, well
    // within the limit, so only the flag under test can bring back the idle sprite.
    const TCase cases[] = {
        {"held, 70 ms", true, true, false, 70, true},
        {"held, exactly 75 ms", true, true, false, 75, true},
        {"held, 80 ms", true, true, false, 80, false},
        {"not held", true, false, false, 10, false},
        {"held but suppressed", true, true, true, 10, false},
        {"another creature is never held", false, true, false, 10, false},
    };
    // A new creature for each case, so that no ownership, hold or suppression carries over from
    // the case before.
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Name);
        const std::shared_ptr<TCreature> pCreature = TCreature::create(7);
        if (testCase.m_bOwn)
            pCreature->markAsOwnCharacter();
        pCreature->setPosition(100, 100, 7);
        pCreature->setOutfitInstance(
            std::make_shared<TOutfitAppearanceInstance>(m_OutfitType, creatures::NORTH, TAnimationInfo{}));
        const auto pPlaceholder = pCreature->placeholderInstance();
        pPlaceholder->setWalkingAnimationHold(testCase.m_bHold);
        pCreature->startMovement(1000, 1100, {100, 100, 7}, creatures::StepEast, 0, 0);
        // The last walking frame comes 1 ms before the step ends, and the hold counts from this
        // frame and not from the end: 1099 + 75 = 1174 still shows the walking sprite, 1099 + 80 =
        // 1179 does not.
        pPlaceholder->updateAnimation(1099);
        ASSERT_TRUE(pCreature->isMoving());
        // Set only after the walking frame, because an update during a step ends the suppression
        // and the case would then test nothing.
        pPlaceholder->setWalkingAnimationSuppressed(testCase.m_bSuppressed);

        pPlaceholder->updateAnimation(1099 + testCase.m_AfterLastWalk);
        ASSERT_FALSE(pCreature->isMoving());
        std::vector<TAppearanceInstanceDrawInfo> infos;
        pPlaceholder->appendDrawInfos({100, 100, 7}, infos);
        ASSERT_EQ(infos.size(), 1u);
        // Both sides are compared as groups, so any direction or phase of the moving outfit counts
        // as walking.
        EXPECT_EQ(spriteIdOf(infos[0].m_pSpriteInfo) / 1000 == outfitMovingSprite / 1000, testCase.m_bWalkingSprite);
    }
}

TEST_F(CreaturePlaceholderTest, SuppressionEndsWithTheNextWalkingFrame)
{
    // The hold works only for the own character. Without this the idle sprite at the end would
    // prove nothing about the stop.
    m_pCreature->markAsOwnCharacter();
    dressUp(false);
    stepEastUnconfirmed();
    m_pPlaceholder->setWalkingAnimationSuppressed(true);
    // Drawn without an update, so the suppression has to act at once on a step that is under way.
    auto infos = drawInfos({100, 100, 7});
    EXPECT_EQ(spriteIdOf(infos.at(0).m_pSpriteInfo) / 1000, outfitIdleSprite / 1000) << "suppressed while walking";

    // An update while the creature walks lifts the suppression, with no call to switch it off.
    m_pPlaceholder->updateAnimation(1100);
    infos = drawInfos({100, 100, 7});
    EXPECT_EQ(spriteIdOf(infos.at(0).m_pSpriteInfo) / 1000, outfitMovingSprite / 1000);

    m_pCreature->stopMovement();
    // Switched on after the stop and asked 1 ms after the last walking frame, when the hold would
    // otherwise apply. The stop has to win.
    m_pPlaceholder->setWalkingAnimationHold(true);
    m_pPlaceholder->updateAnimation(1101);
    infos = drawInfos({100, 100, 7});
    EXPECT_EQ(spriteIdOf(infos.at(0).m_pSpriteInfo) / 1000, outfitIdleSprite / 1000) << "a stop suppresses the hold";
}

TEST_F(CreaturePlaceholderTest, UpdateAdvancesTheCreature)
{
    // The mark is still seen at 1999 and gone at exactly 2000. Only the placeholder is updated
    // here, so it must pass the time on to its creature.
    m_pCreature->setTemporaryMark(Qt::green, 1000);
    EXPECT_TRUE(m_pPlaceholder->updateAnimation(1999));
    EXPECT_TRUE(m_pCreature->hasVisibleMarks());
    EXPECT_TRUE(m_pPlaceholder->updateAnimation(2000));
    EXPECT_FALSE(m_pCreature->hasVisibleMarks());
}

} // namespace
} // namespace orvan::appearances
