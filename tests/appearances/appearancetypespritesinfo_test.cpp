/*
 * Checks how the sprite data of the appearances file becomes layouts that answer for a sprite, a
 * bounding box or a phase length. The tests fill a message, mostly through spriteInfo, and pair it
 * with the sheets of layoutMetadata; createSprites then yields placed records and
 * createSpritesInfo a whole layout. Values at the edges get the most room: ids outside their
 * sheet, patterns too large to store, indexes past 64 bits and boxes past the int range. The tests
 * share no objects, so each can run alone.
 */
#include "appearances/appearancetypespritesinfo.h"

#include "appearancestestsupport.h"
#include "common/warningcapture.h"

#include <gtest/gtest.h>

namespace orvan::appearances {
namespace {

using test::pa::SpriteInfo;

// Four sheets whose types have a sprite size, one whose type has none, and one with an enormous
// range. The gaps between the ranges are test data too: 2500 and 2999 must stay between s0 and s3.
std::shared_ptr<sprites::TSpritesheetsMetadataManager> layoutMetadata()
{
    auto pMetadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    // Ranges are the catalogue's word: a sheet may claim more ids than fit.
    pMetadata->addSpritesheet({QStringLiteral("s0"), 1000, 2000, 0});
    // 36 ids at 6 per row make 6 rows of 64 pixels, so the last sprite, offset 35, starts at 5 *
    // 64 = 320 both ways.
    pMetadata->addSpritesheet({QStringLiteral("s3"), 3000, 3035, 3});
    pMetadata->addSpritesheet({QStringLiteral("s1"), 4000, 4071, 1});
    pMetadata->addSpritesheet({QStringLiteral("s2"), 5000, 5071, 2});
    pMetadata->addSpritesheet({QStringLiteral("sx"), 6000, 6099, 7});
    // The range ends above the signed 32-bit maximum, so ids have to be handled unsigned, and its
    // later rows lie beyond what an int coordinate can hold.
    pMetadata->addSpritesheet({QStringLiteral("huge"), 10000, 3000000000U, 0});
    return pMetadata;
}

// Height, depth and layers stay 1, so one phase takes as many sprites as the pattern is wide. With
// width 4 and a single id the list is shorter than one phase, which is enough for tests that only
// ask for boxes.
SpriteInfo spriteInfo(std::vector<std::uint32_t> ids, std::uint32_t width = 1)
{
    SpriteInfo info;
    info.set_pattern_width(width);
    info.set_pattern_height(1);
    info.set_pattern_depth(1);
    info.set_layers(1);
    for (const auto id : ids)
        info.add_sprite_id(id);
    return info;
}

TEST(SpriteLayout, SpriteRecordsArePlacedByTheirSheet)
{
    struct Case
    {
        const char* why;
        std::uint32_t id;
        const char* sheet;
        QRect rect;
    };
    // The offset is the id minus the sheet's first id; divided by the sprites per row it gives the
    // row, and the remainder gives the column. For 1500: 500 = 41 * 12 + 8, so x = 8 * 32 = 256
    // and y = 41 * 32 = 1312. In the huge sheet, offset 805306355 is in row 67108862, whose lower
    // edge 2147483616 still fits an int; the next id opens a row whose lower edge would be
    // 2147483648, one too many.
    const Case cases[] = {
        {"type 0: 12 per row, offset 500", 1500, "s0", QRect(256, 1312, 32, 32)},
        {"type 3: 6 per row, offset 7", 3007, "s3", QRect(64, 64, 64, 64)},
        {"the first sprite of a sheet", 3000, "s3", QRect(0, 0, 64, 64)},
        {"the last sprite of a sheet, both ends inclusive", 3035, "s3", QRect(320, 320, 64, 64)},
        {"type 1: 12 per row of 32 x 64", 4013, "s1", QRect(32, 64, 32, 64)},
        {"type 2: 6 per row of 64 x 32", 5007, "s2", QRect(64, 32, 64, 32)},
        {"a type without a size gets an empty rectangle", 6001, "sx", QRect(0, 0, 0, 0)},
        // The gap lookup gives the sheet above, which does not hold the id:
        // its offset would wrap to a row far outside any sheet.
        {"an id in a gap has no place", 2500, "s3", QRect(0, 0, 0, 0)},
        {"an id in no sheet has no place", 3500000000U, "invalid_spritesheet_id", QRect(0, 0, 0, 0)},
        {"an id just below a sheet has no place", 2999, "s3", QRect(0, 0, 0, 0)},
        {"the last row inside the int range", 805316355U, "huge", QRect(352, 2147483584, 32, 32)},
        {"a row ending past the int range has no place", 805316356U, "huge", QRect(0, 0, 0, 0)},
    };
    const auto pMetadata = layoutMetadata();
    for (const auto& c : cases) {
        SpriteInfo info = spriteInfo({c.id});
        info.set_is_opaque(true);
        const auto sprites = createSprites(info, pMetadata);
        // An id without a place still yields a record, so the list keeps its length and pattern
        // indexes keep their meaning.
        ASSERT_EQ(sprites.size(), 1u) << c.why;
        EXPECT_EQ(sprites[0]->m_SpriteID, c.id) << c.why;
        // A sheet name does not prove a place: 2500 carries s3 and has an empty rectangle.
        EXPECT_EQ(sprites[0]->m_SpritesheetID, QString::fromLatin1(c.sheet)) << c.why;
        EXPECT_EQ(sprites[0]->m_Rect, c.rect) << c.why;
        EXPECT_EQ(sprites[0]->m_Width, c.rect.width()) << c.why;
        EXPECT_EQ(sprites[0]->m_Height, c.rect.height()) << c.why;
        EXPECT_TRUE(sprites[0]->m_IsOpaque) << c.why;
    }
}

TEST(SpriteLayout, DefaultBoxAndPaddedBoxes)
{
    struct Case
    {
        const char* why;
        std::vector<std::uint32_t> ids;
        std::optional<std::uint32_t> square;
        QRect defaultBox;
    };
    // The default box is the bounding square moved to the bottom right corner of the first sprite:
    // 64 - 40 = 24 for both x and y. Width and height are cut separately, so 100 on a 32 x 64
    // sprite becomes the whole sprite. Without a square the box is the whole sprite as well.
    const Case cases[] = {
        {"no bounding square", {1000}, std::nullopt, QRect(0, 0, 32, 32)},
        {"square 40 inside a 64 x 64 sprite sits bottom right", {3000}, 40, QRect(24, 24, 40, 40)},
        {"a square larger than the sprite is cut to it", {4000}, 100, QRect(0, 0, 32, 64)},
        {"without sprites the size is 64 x 64", {}, 40, QRect(24, 24, 40, 40)},
    };
    const auto pMetadata = layoutMetadata();
    for (const auto& c : cases) {
        // Width 4 gives four directions while the file holds one box, so directions 1 to 3 have to
        // fall back to the default box.
        SpriteInfo info = spriteInfo(c.ids, 4);
        if (c.square)
            info.set_bounding_square(*c.square);
        auto* pBox = info.add_bounding_box_per_direction();
        pBox->set_x(1);
        pBox->set_y(2);
        pBox->set_width(3);
        pBox->set_height(4);
        const auto layout = createSpritesInfo(info, pMetadata);
        EXPECT_EQ(layout.boundingBoxCount(), 4u) << c.why;
        EXPECT_EQ(layout.boundingBox(0), QRect(1, 2, 3, 4)) << c.why;
        for (std::uint64_t direction = 1; direction < 4; ++direction)
            EXPECT_EQ(layout.boundingBox(direction), c.defaultBox) << c.why << " direction " << direction;
    }
}

TEST(SpriteLayout, BoxBeyondThePatternWidthHasTheFirstSpriteSize)
{
    SpriteInfo info = spriteInfo({4000}, 4);
    // All four directions get a box of width 10, so an answer for direction 7 that wrapped round
    // or stopped at the last box would show that width.
    for (int i = 0; i < 4; ++i)
        info.add_bounding_box_per_direction()->set_width(10);
    const auto layout = createSpritesInfo(info, layoutMetadata());
    EXPECT_EQ(layout.boundingBox(7), QRect(0, 0, 32, 64));
    EXPECT_EQ(TAppearanceTypeSpritesInfo().boundingBox(0), QRect(0, 0, 32, 32));
}

TEST(SpriteLayout, HugePatternWidthBuildsAtOnce)
{
    // The file value alone must not make the layout allocate one box per
    // direction (4e9 boxes would not fit in memory).
    SpriteInfo info = spriteInfo({}, 4'000'000'000U);
    info.set_bounding_square(40);
    const auto layout = createSpritesInfo(info, layoutMetadata());
    const auto copy = layout;
    // Nothing is stored because the file gave no box; the default box is worked out for any
    // direction below the count.
    EXPECT_TRUE(copy.storedBoundingBoxes().empty());
    EXPECT_EQ(copy.boundingBoxCount(), 4'000'000'000U);
    EXPECT_EQ(copy.boundingBox(0), QRect(24, 24, 40, 40));
    EXPECT_EQ(copy.boundingBox(3'999'999'999U), QRect(24, 24, 40, 40));
    // The count is the first direction outside. With no sprite to take a size from, the answer is
    // 32 x 32, not the 64 x 64 assumed for the default box.
    EXPECT_EQ(copy.boundingBox(4'000'000'000U), QRect(0, 0, 32, 32));
    EXPECT_EQ(copy.patternProduct(), 4'000'000'000U);
    EXPECT_EQ(copy.phaseCount(), 0u);
}

// The index is layer + 2 * (x + 2 * (y + 1 * (z + 2 * phase))) for this pattern, so the layer runs
// fastest and the phase slowest. For x 1, z 1, layer 1, phase 1 that is 1 + 2 * (1 + 2 * 3) = 15,
// the sprite 1015.
TEST(SpriteLayout, SpriteIndexRunsLayerXYZPhase)
{
    // 2 wide, 1 high, 2 deep, 2 layers, 2 phases: 16 sprites 1000..1015.
    SpriteInfo info = spriteInfo({});
    info.set_pattern_width(2);
    info.set_pattern_depth(2);
    info.set_layers(2);
    for (std::uint32_t id = 1000; id < 1016; ++id)
        info.add_sprite_id(id);
    const auto layout = createSpritesInfo(info, layoutMetadata());
    ASSERT_EQ(layout.phaseCount(), 2u);

    struct Case
    {
        std::uint32_t x, y, z, layer;
        std::uint64_t phase;
        std::optional<std::uint32_t> id;
    };
    // The last row's index is 19 * (2^32 - 1), which needs more than 32 bits; the row before it
    // overflows even 64 bits. Both must count as outside the list.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 1000},
        {0, 0, 0, 1, 0, 1001},
        {1, 0, 0, 0, 0, 1002},
        {0, 0, 1, 0, 0, 1004},
        {1, 0, 1, 1, 1, 1015},
        {0, 0, 0, 0, 2, std::nullopt},                     // index 16 = sprite count
        {0, 0, 0, 0, 0xFFFFFFFFFFFFFFFFULL, std::nullopt}, // the index leaves 64 bits
        {0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, std::nullopt},
    };
    for (const auto& c : cases) {
        // A missing sprite is a null pointer here, unlike spritesOfAllPhases, which puts a default
        // record in its place.
        const auto pSprite = layout.sprite(c.x, c.y, c.z, c.layer, c.phase);
        if (c.id) {
            ASSERT_TRUE(pSprite) << c.x << c.y << c.z << c.layer << " phase " << c.phase;
            EXPECT_EQ(pSprite->m_SpriteID, *c.id);
        } else {
            EXPECT_FALSE(pSprite) << " phase " << c.phase;
        }
    }

    // Layer 0 is read in each phase: index 2 * (1 + 2 * 1) = 6, then 8 sprites further on for the
    // second phase.
    const auto phases = layout.spritesOfAllPhases(1, 0, 1);
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases[0]->m_SpriteID, 1006u);
    EXPECT_EQ(phases[1]->m_SpriteID, 1014u);
    // A position outside the pattern whose index lies beyond the list takes
    // the shared default record.
    const auto outside = layout.spritesOfAllPhases(0, 5, 0);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(*outside[1], sprites::TSpriteFromSpritesheetInfo());
    // The same pointer for two different positions shows that the default record is one shared
    // object.
    EXPECT_EQ(outside[1], layout.spritesOfAllPhases(0, 6, 0)[1]);
}

TEST(SpriteLayout, AnimationFromTheFile)
{
    namespace ps = ::orvan::protobuf::shared;
    struct Case
    {
        const char* why;
        std::optional<ps::ANIMATION_LOOP_TYPE> loopType;
        bool synchronized, randomStart;
        std::int32_t loopType_;
        std::uint32_t loopCount;
        bool expectRandomStart, expectSynchronised;
    };
    // The loop count is 5 in each message but survives only for the counted type. A synchronised
    // animation drops the random start, since all its instances run in step.
    const Case cases[] = {
        {"absent loop type reads as ping-pong", std::nullopt, false, true, 1, 0, true, false},
        {"infinite ignores the loop count", ps::ANIMATION_LOOP_TYPE_INFINITE, false, false, 0, 0, false, false},
        {"counted keeps the loop count", ps::ANIMATION_LOOP_TYPE_COUNTED, false, false, 2, 5, false, false},
        {"synchronised clears the random start", ps::ANIMATION_LOOP_TYPE_INFINITE, true, true, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SpriteInfo info = spriteInfo({1000, 1001});
        auto* pAnimation = info.mutable_animation();
        if (c.loopType)
            pAnimation->set_loop_type(*c.loopType);
        pAnimation->set_loop_count(5);
        pAnimation->set_synchronized(c.synchronized);
        pAnimation->set_random_start_phase(c.randomStart);
        pAnimation->set_default_start_phase(1);
        auto* pPhase = pAnimation->add_sprite_phase();
        pPhase->set_duration_min(100);
        pPhase->set_duration_max(100);
        pPhase = pAnimation->add_sprite_phase();
        pPhase->set_duration_min(200);
        pPhase->set_duration_max(300);

        const auto layout = createSpritesInfo(info, layoutMetadata());
        const auto& animation = layout.animation();
        EXPECT_TRUE(layout.isAnimated()) << c.why;
        EXPECT_EQ(animation.m_LoopType, c.loopType_) << c.why;
        EXPECT_EQ(animation.m_LoopCount, c.loopCount) << c.why;
        EXPECT_EQ(animation.m_RandomStartPhase, c.expectRandomStart) << c.why;
        EXPECT_EQ(animation.m_Synchronised, c.expectSynchronised) << c.why;
        EXPECT_EQ(animation.m_DefaultStartPhase, 1u) << c.why;
        EXPECT_EQ(animation.m_Phases, (std::vector<std::pair<std::int64_t, std::int64_t>>{{100, 100}, {200, 300}}));
        // One phase with differing bounds, here 200 to 300, is enough to clear the flag. The
        // totals add the lower bounds, 100 + 200, and the upper bounds, 100 + 300.
        EXPECT_FALSE(animation.m_FixedPhaseDurations) << c.why;
        EXPECT_EQ(animation.m_TotalMinimumDuration, 300) << c.why;
        EXPECT_EQ(animation.m_TotalMaximumDuration, 400) << c.why;
    }

    // Without an animation message the layout carries the default animation, whose durations count
    // as fixed.
    const auto still = createSpritesInfo(spriteInfo({1000}), layoutMetadata());
    EXPECT_FALSE(still.isAnimated());
    EXPECT_EQ(still.animation(), TFrameGroupAnimation());
    EXPECT_TRUE(still.animation().m_FixedPhaseDurations);
}

TEST(SpriteLayout, PhaseDuration)
{
    TFrameGroupAnimation animation;
    animation.m_Phases = {{100, 300}, {250, 250}, {300, 100}};
    animation.m_FixedPhaseDurations = false;
    auto pRandom = std::make_shared<test::TRecordingRandom>();

    EXPECT_EQ(animation.phaseDuration(1, pRandom), 250);
    EXPECT_TRUE(pRandom->m_Bounds.empty()) << "equal bounds draw nothing";
    // The recording source answers with the lower bound it was given, so 100 also shows the order
    // in which the bounds arrive.
    EXPECT_EQ(animation.phaseDuration(0, pRandom), 100);
    // A file phase with its bounds swapped is drawn between the smaller and
    // the larger, as the random source requires.
    EXPECT_EQ(animation.phaseDuration(2, pRandom), 100);
    EXPECT_EQ(pRandom->m_Bounds, (std::vector<std::pair<long long, long long>>{{100, 300}, {100, 300}}));
    // An index equal to the phase count is already out of range and throws.
    EXPECT_THROW(animation.phaseDuration(3, pRandom), std::out_of_range);

    // A real source stays within the bounds.
    auto pSource = std::make_shared<::shared::TRandomNumberGenerator>(7);
    for (int i = 0; i < 200; ++i) {
        const auto value = animation.phaseDuration(2, pSource);
        ASSERT_GE(value, 100);
        ASSERT_LE(value, 300);
    }

    // The flag outranks the bounds: phase 0 still holds 100 to 300, yet its lower bound is
    // returned and the number of recorded draws stays at 2.
    animation.m_FixedPhaseDurations = true;
    EXPECT_EQ(animation.phaseDuration(0, pRandom), 100);
    EXPECT_EQ(pRandom->m_Bounds.size(), 2u);

    TFrameGroupAnimation walking;
    // addPhase uses one duration for both bounds and keeps the totals up to date, so the flag can
    // stay set.
    walking.addPhase(120);
    walking.addPhase(80);
    EXPECT_EQ(walking.m_Phases, (std::vector<std::pair<std::int64_t, std::int64_t>>{{120, 120}, {80, 80}}));
    EXPECT_EQ(walking.m_TotalMinimumDuration, 200);
    EXPECT_EQ(walking.m_TotalMaximumDuration, 200);
    EXPECT_TRUE(walking.m_FixedPhaseDurations);
}

TEST(SpriteLayout, CopiesShareTheSpriteRecords)
{
    const auto layout = createSpritesInfo(spriteInfo({1000, 1001}), layoutMetadata());
    const auto copy = layout;
    // Comparing addresses, not contents: a copied layout must not duplicate its records.
    EXPECT_EQ(copy.sprites()[0].get(), layout.sprites()[0].get());
    EXPECT_EQ(copy, layout);
}

TEST(SpriteLayout, RecordsOfAGroupLieInOneBlockThatOutlivesTheLayout)
{
    // Declared outside the block so that these pointers are the only ones left once the vector is
    // gone.
    std::vector<sprites::TSpriteFromSpritesheetInfoPointer> kept;
    {
        const auto sprites = createSprites(spriteInfo({1000, 4013, 1001, 3007}), layoutMetadata());
        ASSERT_EQ(sprites.size(), 4u);
        // One owner for all: no allocation per record.
        for (std::size_t i = 1; i < sprites.size(); ++i) {
            // When neither pointer orders before the other, both share one control block. The
            // address check after it shows that the records lie in file order, even with sheets
            // mixed.
            EXPECT_FALSE(sprites[0].owner_before(sprites[i]) || sprites[i].owner_before(sprites[0])) << i;
            EXPECT_EQ(sprites[i].get(), sprites[0].get() + i) << i;
        }
        kept = {sprites[3], sprites[1]};
    }
    // A record handed out keeps the block, and its neighbours, alive.
    EXPECT_EQ(kept[0]->m_SpriteID, 3007u);
    EXPECT_EQ(kept[0]->m_SpritesheetID, QStringLiteral("s3"));
    EXPECT_EQ(kept[1]->m_SpriteID, 4013u);
    EXPECT_EQ(kept[1]->m_Rect, QRect(32, 64, 32, 64));
}

TEST(SpriteLayout, BoxWhoseEdgesLeaveTheIntRangeGivesTheFallbackLayout)
{
    struct Case
    {
        const char* why;
        std::uint32_t x, y, width, height;
        bool refused;
    };
    // The edge x + width, or y + height, may be at most 2^31 - 1: 0x7FFFFFDF + 32 just reaches it.
    // The sum needs 64 bits, because 0xFFFFFFFF + 0x80000000 wraps to 0x7FFFFFFF in 32 bits and
    // would look valid.
    const Case cases[] = {
        {"right edge one past the int range", 0x7FFFFFE0U, 0, 32, 32, true},
        {"y beyond the int range, height 2^31", 0, 0xFFFFFFFFU, 32, 0x80000000U, true},
        {"width alone beyond the int range", 0, 0, 0x80000000U, 1, true},
        {"x beyond the int range with width 0", 0x80000000U, 0, 0, 0, true},
        {"right edge exactly at the int maximum", 0x7FFFFFDFU, 0, 32, 32, false},
        {"bottom edge exactly at the int maximum", 0, 0x7FFFFFFEU, 1, 1, false},
    };
    const auto pMetadata = layoutMetadata();
    for (const auto& c : cases) {
        // The first box is valid in each case, so a refusal shows that one bad box discards the
        // whole layout and not just its own direction.
        SpriteInfo info = spriteInfo({1000}, 2);
        info.add_bounding_box_per_direction()->set_width(8);
        auto* pBox = info.add_bounding_box_per_direction();
        pBox->set_x(c.x);
        pBox->set_y(c.y);
        pBox->set_width(c.width);
        pBox->set_height(c.height);
        // Has to exist before the layout is built, or the warning would go unrecorded.
        orvan::testsupport::TWarningCapture capture;
        const auto layout = createSpritesInfo(info, pMetadata);
        const QStringList warnings = capture.warnings();
        if (c.refused) {
            EXPECT_EQ(layout, TAppearanceTypeSpritesInfo::fallback()) << c.why;
            ASSERT_EQ(warnings.size(), 1) << c.why;
            EXPECT_TRUE(warnings.front().contains(QStringLiteral("Bounding box"))) << c.why;
        } else {
            EXPECT_EQ(layout.boundingBox(1), QRect(static_cast<int>(c.x), static_cast<int>(c.y),
                                                   static_cast<int>(c.width), static_cast<int>(c.height)))
                << c.why;
            EXPECT_TRUE(warnings.isEmpty()) << c.why;
        }
    }
}

} // namespace
} // namespace orvan::appearances
