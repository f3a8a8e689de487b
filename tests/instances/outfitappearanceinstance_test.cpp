/*
 * Checks which sprites an outfit shows for its direction, mount row, walk phase and colours, using
 * small appearance types built in the tests. The idle and moving groups start at distant sprite
 * ids, so an id read back from a sprite info tells where it came from. Infos are also compared by
 * pointer: the same pointer means nothing was rebuilt. Time is passed in as plain millisecond
 * numbers, so no test waits on a clock.
 */
#include "instances/outfitappearanceinstance.h"

#include "appearances/appearanceinstancespriteinfo.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "support/appearancetypebuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvan::appearances {
namespace {

using test::builderSpriteID;
using test::TAppearanceTypeBuilder;

// The plain type has 4 x 1 x 2 = 8 idle sprites from 1001 and 8 x 4 phases = 32 moving ones from
// 5001. The ranges do not meet, so a sprite from the wrong group fails the comparison.
constexpr std::uint32_t idleFirst = 1001;
constexpr std::uint32_t movingFirst = 5001;
constexpr std::uint8_t north = 0;
constexpr std::uint8_t east = 1;
constexpr std::uint8_t south = 2;
constexpr std::uint8_t west = 3;

// Gives 0 for a null pointer and for an info of another class, since dynamic_cast yields null for
// both. The sprite ids used here start at 1001, so 0 cannot pass for one of them.
std::uint32_t spriteIdOf(const std::shared_ptr<IAppearanceInstanceSpriteInfo>& pInfo)
{
    const auto* pSpritesheetInfo = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(pInfo.get());
    return pSpritesheetInfo ? pSpritesheetInfo->spriteId() : 0;
}

// Four directions, two mount rows (pattern z), one layer; the moving group
// walks in four phases of 100 ms.
TAppearanceType makePlainOutfitType(bool synchronisedWalk = false)
{
    TAppearanceTypeBuilder builder(EAppearanceKind::Outfit, 500);
    builder.group(EFrameGroup::Idle).pattern(4, 1, 2).firstSprite(idleFirst);
    builder.group(EFrameGroup::Moving)
        .pattern(4, 1, 2)
        .firstSprite(movingFirst)
        .phases({{100, 100}, {100, 100}, {100, 100}, {100, 100}})
        .loop(test::ps::ANIMATION_LOOP_TYPE_PINGPONG)
        .synchronised(synchronisedWalk);
    return builder.build();
}

std::uint32_t idleSprite(std::uint32_t x, std::uint32_t z = 0)
{
    // The group's shape comes first (patterns x, y, z, then layers), followed by the position in
    // it. The shape must repeat what makePlainOutfitType sets, or the expected ids no longer fit
    // the type.
    return builderSpriteID(idleFirst, 4, 1, 2, 1, x, 0, z, 0, 0);
}

std::uint32_t movingSprite(std::uint32_t x, std::uint32_t phase, std::uint32_t z = 0)
{
    // A phase holds 4 x 1 x 2 x 1 = 8 sprites, so south is 5003 in phase 0 and 5011 in phase 1.
    return builderSpriteID(movingFirst, 4, 1, 2, 1, x, 0, z, 0, phase);
}

TEST(OutfitAppearanceInstanceTest, FacesItsDirectionAndPreviewsSouth)
{
    const TAppearanceType type = makePlainOutfitType();
    TOutfitAppearanceInstance outfit(type, west, TAnimationInfo{});
    EXPECT_EQ(outfit.idleDirection(), west);
    EXPECT_EQ(outfit.movingDirection(), west);
    EXPECT_EQ(outfit.patternZ(), 0);
    EXPECT_TRUE(outfit.isCreatureAppearance());
    EXPECT_EQ(spriteIdOf(outfit.idleSpriteInfo()), idleSprite(west));
    EXPECT_EQ(spriteIdOf(outfit.movingSpriteInfo()), movingSprite(west, 0));
    EXPECT_EQ(spriteIdOf(outfit.previewSpriteInfo()), idleSprite(south));
    EXPECT_EQ(outfit.currentSpriteInfo(), outfit.idleSpriteInfo()) << "the idle sequence is the base sequence";

    // Idle and moving get different directions here, so a mix-up of the two would show.
    outfit.setLook(north, east, 1, false);
    EXPECT_EQ(spriteIdOf(outfit.idleSpriteInfo()), idleSprite(north, 1));
    EXPECT_EQ(spriteIdOf(outfit.movingSpriteInfo()), movingSprite(east, 0, 1));
    EXPECT_EQ(spriteIdOf(outfit.previewSpriteInfo()), idleSprite(south)) << "the preview stands unmounted";
}

TEST(OutfitAppearanceInstanceTest, UnchangedLookIsRebuiltOnlyWhenForced)
{
    const TAppearanceType type = makePlainOutfitType();
    TOutfitAppearanceInstance outfit(type, east, TAnimationInfo{});
    // Holding these pointers keeps the first infos alive, so a rebuilt info cannot land at the
    // same address and the pointer comparisons below are reliable.
    const auto pIdle = outfit.idleSpriteInfo();
    const auto pMoving = outfit.movingSpriteInfo();

    outfit.setLook(east, east, 0, false);
    EXPECT_EQ(outfit.idleSpriteInfo(), pIdle);
    EXPECT_EQ(outfit.movingSpriteInfo(), pMoving);

    outfit.setLook(east, east, 0, true);
    EXPECT_NE(outfit.idleSpriteInfo(), pIdle) << "new sprite infos";
    EXPECT_NE(outfit.movingSpriteInfo(), pMoving);
    EXPECT_EQ(spriteIdOf(outfit.idleSpriteInfo()), idleSprite(east));
}

// Phases of the walk sampled every 100 ms from the start of a step.
std::vector<std::uint32_t> walkPhases(const TAppearanceType& type, std::int64_t stepDuration)
{
    TOutfitAppearanceInstance outfit(type, south, TAnimationInfo{});
    const std::int64_t start = 60'000;
    outfit.setMovement(stepDuration, start);
    std::vector<std::uint32_t> phases;
    for (std::int64_t t = start; t < start + 800; t += 100) {
        outfit.updateAnimation(t);
        // Undoes movingSprite: 5011 - 5003 = 8, and 8 / 8 sprites per phase is phase 1. An id of 0
        // would wrap round in the unsigned subtraction to a huge number that matches no expected
        // phase.
        phases.push_back((spriteIdOf(outfit.movingSpriteInfo()) - movingSprite(south, 0)) / 8);
    }
    return phases;
}

// An unsynchronised walk follows the step's duration: a ping-pong cycle of
// six phases lasts the step, held between 280 and 720 ms.
TEST(OutfitAppearanceInstanceTest, WalkFollowsTheStepDuration)
{
    struct TCase
    {
        std::int64_t m_StepDuration;
        std::vector<std::uint32_t> m_Phases;
    };
    // Ping-pong over four phases runs 0, 1, 2, 3, 2, 1. A 60 ms step is raised to 280 ms, and 280
    // / 6 is cut to 46: the sample at 600 ms falls in slot 600 / 46 = 13, which is slot 1 of the
    // third cycle and shows phase 1. A 1200 ms step is cut to 720, so the sample at 700 ms falls
    // in slot 700 / 120 = 5, again phase 1.
    const TCase cases[] = {
        {600, {0, 1, 2, 3, 2, 1, 0, 1}},  // 100 ms per phase
        {1200, {0, 0, 1, 2, 3, 2, 1, 1}}, // at most 120 ms per phase
        {60, {0, 2, 2, 0, 2, 2, 1, 3}},   // at least 46 ms per phase
    };
    const TAppearanceType type = makePlainOutfitType();
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_StepDuration);
        EXPECT_EQ(walkPhases(type, testCase.m_StepDuration), testCase.m_Phases);
    }
}

TEST(OutfitAppearanceInstanceTest, SynchronisedWalkIgnoresTheStep)
{
    const TAppearanceType type = makePlainOutfitType(true);
    const std::vector<std::uint32_t> phases = walkPhases(type, 600);
    EXPECT_EQ(walkPhases(type, 1200), phases);
    // Two walks that stand still would also give equal lists, so at least one of the 8 samples has
    // to differ from the first.
    EXPECT_NE(std::count(phases.begin(), phases.end(), phases.front()), 8) << "it does animate";
}

TEST(OutfitAppearanceInstanceTest, AdvancesOnlyTheRequestedSequences)
{
    // Both groups change phase at 100 ms, so at 150 ms each has one change due and the results
    // show which of them was asked to take it.
    TAppearanceTypeBuilder builder(EAppearanceKind::Outfit, 501);
    builder.group(EFrameGroup::Idle)
        .pattern(4, 1)
        .firstSprite(idleFirst)
        .phases({{100, 100}, {100, 100}})
        .synchronised();
    builder.group(EFrameGroup::Moving)
        .pattern(4, 1)
        .firstSprite(movingFirst)
        .phases({{100, 100}, {100, 100}})
        .synchronised();
    const TAppearanceType type = builder.build();
    TOutfitAppearanceInstance outfit(type, north, TAnimationInfo{});
    const auto pIdle = outfit.idleSpriteInfo();
    const auto pMoving = outfit.movingSpriteInfo();

    // The second argument asks for the idle sequence, the third for the moving one; with neither,
    // the due changes stay pending.
    EXPECT_FALSE(outfit.updateOutfitAnimation(150, false, false));
    EXPECT_TRUE(outfit.updateOutfitAnimation(150, false, true));
    EXPECT_EQ(outfit.idleSpriteInfo(), pIdle);
    EXPECT_NE(outfit.movingSpriteInfo(), pMoving);
    // The moving sequence has already taken its change for 150 ms, so this true comes from the
    // idle one alone.
    EXPECT_TRUE(outfit.updateOutfitAnimation(150, true, true)) << "the idle one changes now";
    EXPECT_NE(outfit.idleSpriteInfo(), pIdle);
    EXPECT_FALSE(outfit.updateAnimation(160));
}

TEST(OutfitAppearanceInstanceTest, CustomizableOutfitIsColouredAndAlwaysRefreshesItsPreview)
{
    TAppearanceTypeBuilder builder(EAppearanceKind::Outfit, 502);
    // The masked info pairs the layer 0 sprite with the layer 1 sprite of the same direction, so
    // both groups need two layers.
    builder.group(EFrameGroup::Idle).pattern(4, 1).layers(2).firstSprite(idleFirst);
    builder.group(EFrameGroup::Moving).pattern(4, 1).layers(2).firstSprite(movingFirst);
    const TAppearanceType type = builder.build();
    const TOutfitConfiguration configuration{10, 20, 30, 40, false, false};
    TCustomizableOutfitAppearanceInstance outfit(type, east, configuration, TAnimationInfo{});
    EXPECT_EQ(outfit.outfitConfiguration(), configuration);

    const auto* pIdle = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(outfit.idleSpriteInfo().get());
    ASSERT_NE(pIdle, nullptr);
    const auto* pMoving = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(outfit.movingSpriteInfo().get());
    ASSERT_NE(pMoving, nullptr);
    const TMaskedAppearanceInstanceSpriteInfo expectedEast(
        TAppearanceTypeSpritesInfo(type.frameGroup(EFrameGroup::Idle)).sprite(east, 0, 0, 0, 0),
        TAppearanceTypeSpritesInfo(type.frameGroup(EFrameGroup::Idle)).sprite(east, 0, 0, 1, 0),
        orvan::shared::colorFromPaletteIndex(10), orvan::shared::colorFromPaletteIndex(20),
        orvan::shared::colorFromPaletteIndex(30), orvan::shared::colorFromPaletteIndex(40), 0, QRect());
    EXPECT_TRUE(pIdle->equals(expectedEast));

    // Held as a shared pointer, the first preview outlives its replacement and can still be
    // compared by address and by content.
    const auto pPreview = outfit.previewSpriteInfo();
    ASSERT_NE(dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(pPreview.get()), nullptr);
    outfit.setLook(east, east, 0, false);
    EXPECT_NE(outfit.previewSpriteInfo(), pPreview) << "refreshed although nothing changed";
    EXPECT_TRUE(outfit.previewSpriteInfo()->equals(*pPreview));
}

TEST(OutfitAppearanceInstanceTest, ObjectOutfitShowsItsObjectWhateverItsDirection)
{
    TAppearanceTypeBuilder builder(EAppearanceKind::Object, 3000);
    builder.pattern(1, 1).firstSprite(idleFirst);
    const TAppearanceType type = builder.build();
    TObjectOutfitAppearanceInstance outfit(type, TAnimationInfo{});
    EXPECT_EQ(spriteIdOf(outfit.idleSpriteInfo()), idleFirst);
    // Compared by pointer: the three uses share a single info rather than holding equal copies.
    EXPECT_EQ(outfit.movingSpriteInfo(), outfit.idleSpriteInfo());
    EXPECT_EQ(outfit.previewSpriteInfo(), outfit.idleSpriteInfo());
    outfit.setLook(west, west, 1, true);
    EXPECT_EQ(outfit.idleDirection(), 0) << "turning does nothing";
    EXPECT_EQ(spriteIdOf(outfit.idleSpriteInfo()), idleFirst);
    outfit.setMovement(400, 1000);
    EXPECT_FALSE(outfit.updateAnimation(1100));
}

// The factory hands an unknown outfit id its fallback type, which has only
// an initial group: the outfit then draws nothing instead of throwing.
TEST(OutfitAppearanceInstanceTest, TypeWithOnlyAnInitialGroupDrawsNothing)
{
    TAppearanceType fallback;
    fallback.addFrameGroup(EFrameGroup::Initial, TAppearanceTypeSpritesInfo());
    const TAppearanceType type = fallback.finalize();
    const TOutfitConfiguration configuration{1, 2, 3, 4, true, true};
    // Declared up here because ASSERT_NO_THROW runs its statement in a block of its own, where a
    // variable declared inside would end at once. The base type lets one loop check both classes.
    std::unique_ptr<TOutfitAppearanceInstance> pPlain;
    std::unique_ptr<TOutfitAppearanceInstance> pCustomizable;
    ASSERT_NO_THROW(pPlain = std::make_unique<TOutfitAppearanceInstance>(type, south, TAnimationInfo{}));
    ASSERT_NO_THROW(pCustomizable = std::make_unique<TCustomizableOutfitAppearanceInstance>(type, south, configuration,
                                                                                            TAnimationInfo{}));
    for (const auto* pOutfit : {pPlain.get(), pCustomizable.get()}) {
        EXPECT_EQ(spriteIdOf(pOutfit->idleSpriteInfo()), 0u);
        EXPECT_EQ(spriteIdOf(pOutfit->movingSpriteInfo()), 0u);
    }
}

} // namespace
} // namespace orvan::appearances
