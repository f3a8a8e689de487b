// Sprite sequences over layouts built in memory: the phases at a pattern
// position, the animator choice, the outfit layers and their order, and the
// clamp of the current info to the list.
#include "animation/animator.h"
#include "animation/appearanceinstancespritesequence.h"
#include "animation/movingoutfitanimator.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "support/appearancetypebuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::appearances {
namespace {

using test::TAppearanceTypeBuilder;
namespace pa = ::orvan::protobuf::appearances;

std::shared_ptr<const TAppearanceTypeSpritesInfo> layoutOf(const TAppearanceType& type, EFrameGroup group)
{
    // Makes a separate object from the frame group, so the sequence under test shares ownership of
    // its layout and does not point into the type.
    return std::make_shared<const TAppearanceTypeSpritesInfo>(type.frameGroup(group));
}

std::uint32_t spriteIdOf(const TAppearanceInstanceSpriteInfoPointer& pInfo)
{
    // The cast gives null both for an empty pointer and for an info of another kind, such as a
    // masked or layered one. Both are reported as 0, so a wrong kind shows up as a wrong id.
    auto* pSheetInfo = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(pInfo.get());
    return pSheetInfo ? pSheetInfo->spriteId() : 0;
}

TEST(AppearanceInstanceSpriteSequence, PhasesAtThePatternPosition)
{
    const TAppearanceType type = TAppearanceTypeBuilder(EAppearanceKind::Object, 100)
                                     .pattern(4, 2)
                                     .phases({{100, 100}, {100, 100}, {100, 100}})
                                     .firstSprite(1001)
                                     .build();
    // The second argument chooses the animator: false gives the time-driven one, true the one
    // driven by movement.
    TAppearanceInstanceSpriteSequence sequence(layoutOf(type, EFrameGroup::Initial), false);
    const TAnimationInfo info{500};
    // The first three numbers are the pattern position x, y and z. The last corner of the 4 by 2
    // pattern is used, so that swapping x and y or dropping one of them changes the expected ids.
    sequence.updateSpriteInfos(3, 1, 0, &info, false, false, false, false, true);
    const auto infos = sequence.spriteInfos();
    // An ASSERT, because the loop below indexes three infos and must not run on a shorter list.
    ASSERT_EQ(infos.size(), 3u);
    for (std::uint32_t phase = 0; phase < 3; ++phase)
        EXPECT_EQ(spriteIdOf(infos[phase]), test::builderSpriteID(1001, 4, 2, 1, 1, 3, 1, 0, 0, phase)) << phase;
    ASSERT_TRUE(sequence.animator());
    EXPECT_EQ(sequence.animator()->startTime(), 500);
    EXPECT_EQ(sequence.currentSpriteInfo(), infos[0]);
    // The start time 500 plus one phase of 100 ms makes the first change due at 600. The return
    // value tells whether the shown phase changed: false at 599, true at 600.
    EXPECT_FALSE(sequence.updateAnimation(599));
    EXPECT_TRUE(sequence.updateAnimation(600));
    EXPECT_EQ(sequence.currentSpriteInfo(), infos[1]);
    EXPECT_EQ(sequence.firstSpriteInfo(), infos[0]);
}

// Every phase's info draws the bounding box of the pattern's x, the
// direction, whatever its y.
TEST(AppearanceInstanceSpriteSequence, InfosTakeTheBoxOfThePatternsX)
{
    TAppearanceTypeBuilder builder(EAppearanceKind::Object, 101);
    builder.pattern(4, 2).phases({{100, 100}, {100, 100}});
    // The boxes are added to the protobuf message before the type is created from it, since the
    // type is built from what the message holds at that moment.
    pa::Appearance message = builder.message();
    auto* pSpriteInfo = message.mutable_frame_group(0)->mutable_sprite_info();
    for (std::uint32_t direction = 0; direction < 4; ++direction) {
        // The four values of a box all depend on the direction, so a box taken from the wrong
        // index cannot match. Index 3 gives (3, 13, 23, 33), while the pattern's y of 1 would give
        // (1, 11, 21, 31).
        auto* pBox = pSpriteInfo->add_bounding_box_per_direction();
        pBox->set_x(direction);
        pBox->set_y(10 + direction);
        pBox->set_width(20 + direction);
        pBox->set_height(30 + direction);
    }
    const TAppearanceType type = createAppearanceType(EAppearanceKind::Object, message, test::builderMetadata());
    TAppearanceInstanceSpriteSequence sequence(layoutOf(type, EFrameGroup::Initial), false);
    const TAnimationInfo info{0};
    sequence.updateSpriteInfos(3, 1, 0, &info, false, false, false, false, true);
    const auto infos = sequence.spriteInfos();
    ASSERT_EQ(infos.size(), 2u);
    for (const auto& pInfo : infos)
        EXPECT_EQ(pInfo->sourceRect(), QRect(3, 13, 23, 33));
}

TEST(AppearanceInstanceSpriteSequence, ARestartedAnimationIsAdvancedFromItsNewStart)
{
    // The sequence skips frames before its animator's next change; a new
    // animator (a new pattern, a new start) must not inherit that wait.
    const TAppearanceType type = TAppearanceTypeBuilder(EAppearanceKind::Object, 100)
                                     .pattern(2, 1)
                                     .phases({{100, 100}, {100, 100}, {100, 100}})
                                     .firstSprite(1001)
                                     .build();
    TAppearanceInstanceSpriteSequence sequence(layoutOf(type, EFrameGroup::Initial), false);
    const TAnimationInfo late{10000};
    // Started at 10000, the animation has its first change at 10100. The update there makes the
    // sequence wait for 10200, far beyond the times used after the restart.
    sequence.updateSpriteInfos(0, 0, 0, &late, false, false, false, false, true);
    EXPECT_FALSE(sequence.updateAnimation(10050));
    EXPECT_TRUE(sequence.updateAnimation(10100)); // waits now for 10200

    const TAnimationInfo early{0};
    // Both the pattern's x and the start time change here. From start 0 the next change is due at
    // 100, so a wait kept from the old animator would make the update at 100 return false.
    sequence.updateSpriteInfos(1, 0, 0, &early, false, false, false, false, true);
    EXPECT_FALSE(sequence.updateAnimation(99));
    EXPECT_TRUE(sequence.updateAnimation(100));
    EXPECT_EQ(sequence.currentSpriteInfo(), sequence.spriteInfos()[1]);
    // Many phases late: one update catches up, the next waits again.
    EXPECT_TRUE(sequence.updateAnimation(250));
    // The change due at 200 is made by the update at 250, but the due times keep their grid: the
    // next one is 300 and not 350, which is why 299 changes nothing.
    EXPECT_EQ(sequence.currentSpriteInfo(), sequence.spriteInfos()[2]);
    EXPECT_FALSE(sequence.updateAnimation(299));
    EXPECT_TRUE(sequence.updateAnimation(300));
    EXPECT_EQ(sequence.currentSpriteInfo(), sequence.spriteInfos()[0]);
}

TEST(AppearanceInstanceSpriteSequence, NotAnimatedOrPhaselessLayoutsGetNoAnimator)
{
    const TAppearanceType still = TAppearanceTypeBuilder(EAppearanceKind::Object, 100).stillPhases(2).build();
    TAppearanceInstanceSpriteSequence stillSequence(layoutOf(still, EFrameGroup::Initial), false);
    // A null animation info is accepted. The two phases still give one info each, but without an
    // animator the first one stays current and updates report no change.
    stillSequence.updateSpriteInfos(0, 0, 0, nullptr, false, false, false, false, true);
    EXPECT_FALSE(stillSequence.animator());
    EXPECT_EQ(stillSequence.spriteInfos().size(), 2u);
    EXPECT_EQ(stillSequence.currentSpriteInfo(), stillSequence.firstSpriteInfo());
    EXPECT_FALSE(stillSequence.updateAnimation(10000));

    // Animated, but neither phases nor sprites.
    const TAppearanceType empty = TAppearanceTypeBuilder(EAppearanceKind::Object, 101).phases({}).build();
    // Both settings of the flag are tried because they lead to different animators, and neither
    // may be built without phases. The current and the first info are then null, so callers have
    // to check for that.
    for (const bool moving : {false, true}) {
        TAppearanceInstanceSpriteSequence sequence(layoutOf(empty, EFrameGroup::Initial), moving);
        sequence.updateSpriteInfos(0, 0, 0, nullptr, false, false, false, false, true);
        EXPECT_FALSE(sequence.animator());
        EXPECT_EQ(sequence.currentSpriteInfo(), nullptr);
        EXPECT_EQ(sequence.firstSpriteInfo(), nullptr);
    }
}

TEST(AppearanceInstanceSpriteSequence, CurrentInfoNeverReadsPastTheList)
{
    // Two phases of sprites, an animation of four.
    TFrameGroupAnimation animation;
    for (int i = 0; i < 4; ++i)
        animation.addPhase(100);
    // Held by value: the built type is a temporary that ends with this statement, and a reference
    // into it could dangle.
    const TAppearanceTypeSpritesInfo base = TAppearanceTypeBuilder(EAppearanceKind::Object, 100)
                                                .phases({{100, 100}, {100, 100}})
                                                .build()
                                                .frameGroup(EFrameGroup::Initial);
    // Not const like the result of layoutOf, because the animation is replaced before the sequence
    // gets the layout. This breaks the usual match between the number of phases and the number of
    // sprites on purpose.
    auto pLayout = std::make_shared<TAppearanceTypeSpritesInfo>(base);
    pLayout->setAnimation(animation);
    TAppearanceInstanceSpriteSequence sequence(pLayout, false);
    sequence.updateSpriteInfos(0, 0, 0, nullptr, false, false, false, false, true);
    const auto infos = sequence.spriteInfos();
    ASSERT_EQ(infos.size(), 2u);
    for (std::int64_t t = 0; t <= 300; t += 100)
        sequence.updateAnimation(t);
    // The animator itself runs through all four phases, and the clamp sits in the sequence. Phase
    // 3 is past the two infos and shows the last one, index 1; at 400 the animation wraps to phase
    // 0 and index 0 is shown again.
    EXPECT_EQ(sequence.animator()->phase(), 3);
    EXPECT_EQ(sequence.currentSpriteInfo(), infos[1]);
    sequence.updateAnimation(400);
    EXPECT_EQ(sequence.currentSpriteInfo(), infos[0]);
}

TEST(AppearanceInstanceSpriteSequence, MovingSequenceKeepsItsMovementDrivenAnimator)
{
    const TAppearanceType type = TAppearanceTypeBuilder(EAppearanceKind::Outfit, 200)
                                     .pattern(4, 1)
                                     .phases({{100, 100}, {100, 100}, {100, 100}, {100, 100}})
                                     .loop(test::ps::ANIMATION_LOOP_TYPE_PINGPONG)
                                     .build();
    TAppearanceInstanceSpriteSequence sequence(layoutOf(type, EFrameGroup::Moving), true);
    sequence.updateSpriteInfos(1, 0, 0, nullptr, false, false, false, false, true);
    auto pAnimator = std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(sequence.animator());
    ASSERT_TRUE(pAnimator);
    // Four ping-pong phases make the cycle 0, 1, 2, 3, 2, 1, which is six changes long because the
    // two ends are not repeated.
    EXPECT_EQ(pAnimator->cycleLength(), 6u);
    // The arguments are the step duration and the time the movement starts. One cycle fills the
    // step, so a phase lasts 600 / 6 = 100 ms, and at 1250, which is 250 ms into the step, phase 2
    // is shown.
    sequence.setMovement(600, 1000);
    EXPECT_EQ(pAnimator->stepDuration(), 600);
    EXPECT_EQ(pAnimator->phaseDuration(), 100);
    sequence.updateAnimation(1250);
    EXPECT_EQ(pAnimator->phase(), 2);

    // A new pattern keeps the animator and its pace.
    sequence.updateSpriteInfos(2, 0, 0, nullptr, false, false, false, false, true);
    // Turning while walking must not restart the leg movement. This differs from the time-driven
    // case, where rebuilding with a new start time gives a new animator.
    EXPECT_EQ(sequence.animator(), pAnimator);
    EXPECT_EQ(pAnimator->stepDuration(), 600);

    // setMovement on a time-driven sequence does nothing.
    TAppearanceInstanceSpriteSequence idle(layoutOf(type, EFrameGroup::Moving), false);
    idle.updateSpriteInfos(1, 0, 0, nullptr, false, false, false, false, true);
    idle.setMovement(600, 1000);
    // The pointer cast gives an empty pointer for any other animator type. The layout is the same
    // as above, so the flag alone made the difference.
    EXPECT_FALSE(std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(idle.animator()));
}

TEST(AppearanceInstanceSpriteSequence, CopySharesTheAnimatorUntilItBuildsANewOne)
{
    const TAppearanceType type =
        TAppearanceTypeBuilder(EAppearanceKind::Object, 100).phases({{100, 100}, {100, 100}}).build();
    TAppearanceInstanceSpriteSequence original(layoutOf(type, EFrameGroup::Initial), false);
    original.updateSpriteInfos(0, 0, 0, nullptr, false, false, false, false, true);
    TAppearanceInstanceSpriteSequence copy(original);
    // The copy holds the same animator object, so updating the original at 100 also moves the
    // copy's current info to index 1. Code that copies a sequence has to expect this until one of
    // the two is rebuilt with a new start.
    EXPECT_EQ(copy.animator(), original.animator());
    original.updateAnimation(100);
    EXPECT_EQ(copy.currentSpriteInfo(), copy.spriteInfos()[1]);
    const TAnimationInfo later{5000};
    copy.updateSpriteInfos(0, 0, 0, &later, false, false, false, false, true);
    EXPECT_NE(copy.animator(), original.animator());
}

// An outfit of pattern width 4, height 3 (base and two add-on rows).
TAppearanceType outfitType(std::uint32_t layers)
{
    return TAppearanceTypeBuilder(EAppearanceKind::Outfit, 300)
        .pattern(4, 3)
        .layers(layers)
        .stillPhases(2)
        .firstSprite(2001)
        .build();
}

std::vector<std::uint32_t> layerRows(const TAppearanceInstanceSpriteInfoPointer& pInfo, std::uint32_t layers)
{
    std::vector<std::uint32_t> rows;
    // Turns a sprite id back into its pattern row. Dividing by the layers and by the width of 4
    // leaves row plus 3 times the phase, and the remainder drops the phase. With one layer, an
    // offset of 21 gives 21 / 4 = 5 and 5 % 3 = row 2. It holds for ids counted from 2001.
    auto rowOf = [layers](std::uint32_t spriteId) { return ((spriteId - 2001) / layers / 4) % 3; };
    if (auto* pLayered = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(pInfo.get())) {
        for (const auto& pLayer : pLayered->layers())
            rows.push_back(rowOf(spriteIdOf(pLayer)));
    } else {
        // An info without layers, as for an outfit without add-ons, counts as a single row, so
        // both kinds can be compared with the same expected list.
        rows.push_back(rowOf(spriteIdOf(pInfo)));
    }
    return rows;
}

TEST(CustomizableOutfitSpriteSequence, AddonOrderFollowsTheReverseFlagOfTheDirection)
{
    const TAppearanceType type = outfitType(1);
    struct TCase
    {
        const char* m_Name;
        std::uint32_t m_Direction;
        bool m_First;
        bool m_Second;
        bool m_ReverseEast;
        bool m_Apply;
        std::vector<std::uint32_t> m_Rows;
    };
    // Row 0 is the base, row 1 the first add-on and row 2 the second. The base stays in front of
    // the list, and reversal swaps just the two add-ons. It takes both the flag of the direction
    // shown and the final apply argument; lacking either, the order is 0, 1, 2.
    const std::vector<TCase> cases{
        {"east, reversed", 1, true, true, true, true, {0, 2, 1}},
        {"east, reversal not applied", 1, true, true, true, false, {0, 1, 2}},
        {"south, flag of east only", 2, true, true, true, true, {0, 1, 2}},
        {"east, no flag", 1, true, true, false, true, {0, 1, 2}},
        {"second add-on only", 1, false, true, false, true, {0, 2}},
        {"no add-ons", 1, false, false, true, true, {0}},
    };
    for (const TCase& c : cases) {
        TCustomizableOutfitAppearanceInstanceSpriteSequence sequence(layoutOf(type, EFrameGroup::Idle), false);
        TOutfitConfiguration configuration;
        configuration.m_FirstAddon = c.m_First;
        configuration.m_SecondAddon = c.m_Second;
        // The outfit has to be set before updateSpriteInfos, which reads it while building the
        // infos.
        sequence.setOutfit(configuration);
        sequence.updateSpriteInfos(c.m_Direction, 0, 0, nullptr, c.m_ReverseEast, false, false, false, c.m_Apply);
        const auto infos = sequence.spriteInfos();
        ASSERT_EQ(infos.size(), 2u) << c.m_Name;
        // The second phase is checked, so the rows must also be right where the sprite ids are
        // shifted by a whole phase.
        EXPECT_EQ(layerRows(infos[1], 1), c.m_Rows) << c.m_Name;
        if (c.m_Rows.size() == 1) {
            // A base without add-ons is handed out as a plain sheet info and not wrapped in a list
            // of one layer.
            EXPECT_EQ(infos[1]->spriteInfoKind(), IAppearanceInstanceSpriteInfo::Spritesheet) << c.m_Name;
        }
    }
}

TEST(CustomizableOutfitSpriteSequence, AddonsNeedPatternRows)
{
    const TAppearanceType flat = TAppearanceTypeBuilder(EAppearanceKind::Outfit, 301).pattern(4, 2).build();
    TCustomizableOutfitAppearanceInstanceSpriteSequence sequence(layoutOf(flat, EFrameGroup::Idle), false);
    // Four colour indices followed by the flags of the first and the second add-on, both on.
    sequence.setOutfit({0, 0, 0, 0, true, true});
    sequence.updateSpriteInfos(0, 0, 0, nullptr, false, false, false, false, true);
    ASSERT_EQ(sequence.spriteInfos().size(), 1u);
    // The first add-on fits a height of 2; the second does not.
    EXPECT_EQ(layerRows(sequence.spriteInfos()[0], 1), (std::vector<std::uint32_t>{0, 1}));
}

TEST(CustomizableOutfitSpriteSequence, TwoLayersGiveMaskedInfosInTheOutfitColours)
{
    const TAppearanceType type = outfitType(2);
    TCustomizableOutfitAppearanceInstanceSpriteSequence sequence(layoutOf(type, EFrameGroup::Idle), false);
    // Four different palette indices, so that two colours in swapped places would fail the checks
    // below.
    sequence.setOutfit({10, 20, 30, 40, false, false});
    sequence.updateSpriteInfos(2, 0, 0, nullptr, false, false, false, false, true);
    const auto infos = sequence.spriteInfos();
    ASSERT_EQ(infos.size(), 2u);
    auto* pMasked = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(infos[1].get());
    ASSERT_TRUE(pMasked);
    // Within one phase and direction the two ids differ in the layer argument alone: layer 0 is
    // the base sprite, layer 1 the mask that takes the colours.
    EXPECT_EQ(pMasked->baseSprite()->m_SpriteID, test::builderSpriteID(2001, 4, 3, 1, 2, 2, 0, 0, 0, 1));
    EXPECT_EQ(pMasked->maskSprite()->m_SpriteID, test::builderSpriteID(2001, 4, 3, 1, 2, 2, 0, 0, 1, 1));
    EXPECT_EQ(pMasked->headColor(), orvan::shared::colorFromPaletteIndex(10));
    EXPECT_EQ(pMasked->torsoColor(), orvan::shared::colorFromPaletteIndex(20));
    EXPECT_EQ(pMasked->legsColor(), orvan::shared::colorFromPaletteIndex(30));
    EXPECT_EQ(pMasked->detailColor(), orvan::shared::colorFromPaletteIndex(40));
    // A second object with the same sprites and colours must have the same hash, so the hash
    // depends on the content and not on the object's address.
    const TMaskedAppearanceInstanceSpriteInfo same(
        pMasked->baseSprite(), pMasked->maskSprite(), pMasked->headColor(), pMasked->torsoColor(), pMasked->legsColor(),
        pMasked->detailColor(),
        TMaskedAppearanceInstanceSpriteInfo::colorHashOf(pMasked->headColor(), pMasked->torsoColor(),
                                                         pMasked->legsColor(), pMasked->detailColor()),
        QRect());
    EXPECT_EQ(pMasked->hash(), same.hash());

    // Colours take effect at the next rebuild only.
    sequence.setOutfit({11, 20, 30, 40, false, false});
    auto* pStill = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(sequence.spriteInfos()[0].get());
    EXPECT_EQ(pStill->headColor(), orvan::shared::colorFromPaletteIndex(10));
}

TEST(CustomizableOutfitSpriteSequence, PositionOutsideTheLayoutGivesEmptySprites)
{
    const TAppearanceType type = outfitType(2);
    TCustomizableOutfitAppearanceInstanceSpriteSequence sequence(layoutOf(type, EFrameGroup::Idle), false);
    // The layout has a depth of 1, so z = 5 lies outside it. The list still gets one masked info
    // per phase, but with null sprites and a size of 0 by 0; users of baseSprite() must expect
    // null.
    sequence.updateSpriteInfos(0, 0, 5, nullptr, false, false, false, false, true);
    ASSERT_EQ(sequence.spriteInfos().size(), 2u);
    auto* pMasked = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(sequence.spriteInfos()[1].get());
    ASSERT_TRUE(pMasked);
    EXPECT_FALSE(pMasked->baseSprite());
    EXPECT_EQ(pMasked->spriteSize(), QSize(0, 0));
}

} // namespace
} // namespace orvan::appearances
