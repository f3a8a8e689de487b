/*
 * Exercises TEffectStorage, the container that holds graphical effects, tutorial markers and
 * coloured numbers shown on map fields. Each test adds effects through the fixture's small
 * factories, moves time on by passing milliseconds to update, and compares counts, order and
 * identity of what is left. No real clock is involved: a number carries its start time, and a
 * graphical effect ends when its test sets a flag. The fixture's own storage has a limit of four
 * entries for the limit test, while the other tests build one with room for 400 so that the limit
 * plays no part.
 */
#include "effects/effectstorage.h"

#include "effects/numericaleffect.h"
#include "instances/effectinstances.h"
#include "support/appearancetypebuilder.h"

#include <gtest/gtest.h>

namespace orvan::effects {
namespace {

using appearances::TAnimationInfo;
using appearances::TFieldEffectInstance;
using appearances::TTutorialFieldEffectInstance;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapSubfieldCoordinate;

const QColor red(255, 0, 0);
const QColor green(0, 255, 0);

// A field effect that is never finished by itself.
class TRunningEffect : public TFieldEffectInstance
{
public:
    using TFieldEffectInstance::TFieldEffectInstance;
    // The storage's update sees whatever the test last wrote to the flag, so an effect's end does
    // not depend on an animation.
    bool isFinished() const override { return m_bFinished; }
    bool m_bFinished = false;
};

class EffectStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Numbers live for 1000 ms and merge within 100 ms. The start times and expected ends in
        // the tests below are worked out from these two values.
        setNumericalEffectDurations(std::chrono::milliseconds(1000), std::chrono::milliseconds(100));
    }

    std::shared_ptr<TRunningEffect> effect(const TWorldMapCoordinate& field, std::uint8_t elevation = 0,
                                           int type = 0) const
    {
        // Type 0 picks the appearance with id 7 and any other value the one with id 8; these are
        // ids removeEffect can tell apart.
        return std::make_shared<TRunningEffect>(type == 0 ? m_Type : m_OtherType, field, elevation, TAnimationInfo{});
    }

    std::shared_ptr<TTutorialFieldEffectInstance> tutorialEffect(const TWorldMapCoordinate& field) const
    {
        return std::make_shared<TTutorialFieldEffectInstance>(m_AnimatedType, field, 0, TAnimationInfo{});
    }

    static TNumericalEffectPointer number(const TWorldMapCoordinate& field, std::int64_t value, const QColor& color,
                                          std::int64_t start)
    {
        return std::make_shared<TNumericalEffect>(field, value, color, start);
    }

    std::vector<std::int64_t> valuesAt(const TWorldMapCoordinate& field) const
    {
        std::vector<std::int64_t> values;
        // Keeps the storage's own order, newest number first, so expected lists must be written
        // that way round.
        for (auto it = m_Storage.numericalEffectsBegin(field); it != m_Storage.numericalEffectsEnd(field); ++it)
            values.push_back((*it)->value());
        return values;
    }

    const appearances::TAppearanceType m_Type =
        test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Effect, 7).build();
    const appearances::TAppearanceType m_OtherType =
        test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Effect, 8).build();
    const appearances::TAppearanceType m_AnimatedType =
        test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Effect, 9).phases({{100, 100}, {100, 100}}).build();
    TEffectStorage m_Storage{4};
};

TEST_F(EffectStorageTest, CommonLimitCountsGraphicalAndNumericalEffects)
{
    m_Storage.addEffect(effect({10, 10, 7}));
    m_Storage.addEffect(effect({11, 10, 7}));
    m_Storage.addNumericalEffect(number({10, 10, 7}, 5, red, 0));
    m_Storage.addNumericalEffect(number({12, 10, 7}, 5, red, 0));
    EXPECT_EQ(m_Storage.totalEffectCount(), 4U);

    // Two graphical effects and two numbers already fill the four places, so both additions are
    // dropped: the counts stay at 2 and 2 and the field at x 13 gets no number.
    m_Storage.addEffect(effect({13, 10, 7}));
    m_Storage.addNumericalEffect(number({13, 10, 7}, 1, red, 0));
    EXPECT_EQ(m_Storage.effectCount(), 2U);
    EXPECT_EQ(m_Storage.numericalEffectCount(), 2U);
    EXPECT_FALSE(m_Storage.hasNumericalEffectsAt({13, 10, 7}));

    // Merging adds no entry, so it still happens at the limit.
    m_Storage.addNumericalEffect(number({10, 10, 7}, 7, red, 50));
    // 5 + 7 = 12: the second number starts at 50, within 100 ms of the first at 0, on the same
    // field and in the same red.
    EXPECT_EQ(valuesAt({10, 10, 7}), std::vector<std::int64_t>{12});
    EXPECT_EQ(m_Storage.totalEffectCount(), 4U);

    // A tutorial effect is still kept for removal, but not shown.
    const auto pTutorial = tutorialEffect({14, 10, 7});
    m_Storage.addTutorialEffect(pTutorial);
    EXPECT_EQ(m_Storage.effectCount(), 2U);
    m_Storage.removeAllTutorialEffects();
    EXPECT_TRUE(pTutorial->isDismissed());
}

TEST_F(EffectStorageTest, NumbersMergeWithinTheWindowInOneColourOnOneField)
{
    TEffectStorage storage(400);
    storage.addNumericalEffect(number({10, 10, 7}, 10, red, 1000));
    storage.addNumericalEffect(number({10, 10, 7}, 15, red, 1050));
    storage.addNumericalEffect(number({10, 10, 7}, 3, green, 1060));
    // Starts 50 ms after the second part but 100 ms after the first. The merged number keeps its
    // start of 1000, so this one is outside the window.
    storage.addNumericalEffect(number({10, 10, 7}, 4, red, 1100));
    storage.addNumericalEffect(number({10, 10, 6}, 4, red, 1060));
    // Goes to the fixture's storage with the same field, colour and time. The sums and counts
    // expected below show that it does not reach the local one.
    m_Storage.addNumericalEffect(number({10, 10, 7}, 1, red, 1000));
    std::vector<std::int64_t> values;
    for (auto it = storage.numericalEffectsBegin({10, 10, 7}); it != storage.numericalEffectsEnd({10, 10, 7}); ++it)
        values.push_back((*it)->value());
    // Newest first: the hit 100 ms later stands alone; green never merges.
    EXPECT_EQ(values, (std::vector<std::int64_t>{4, 3, 25}));
    EXPECT_EQ(storage.numericalEffectCount(), 4U);
    // Both ends of the floor range belong to it, and a field is listed once although it holds
    // three numbers.
    EXPECT_EQ(storage.numericalEffectCoordinates(7, 7), (std::vector<TWorldMapCoordinate>{{10, 10, 7}}));
    EXPECT_EQ(storage.numericalEffectCoordinates(0, 15), (std::vector<TWorldMapCoordinate>{{10, 10, 6}, {10, 10, 7}}));

    // The merged number ends when its first part would have ended.
    storage.update(1999);
    // 1000 + 1000 = 2000 is the end of the merged 25, so it is still there at 1999. The part added
    // at 1050 does not prolong it.
    EXPECT_EQ(storage.numericalEffectCount(), 4U);
    storage.update(2000);
    EXPECT_EQ(storage.numericalEffectCount(), 3U);
    EXPECT_EQ(storage.numericalEffectCoordinates(7, 7), (std::vector<TWorldMapCoordinate>{{10, 10, 7}}));
    // The two numbers from 1060 ended at 2060, and the last one, from 1100, ends exactly now.
    storage.update(2100);
    EXPECT_EQ(storage.numericalEffectCount(), 0U);
    EXPECT_TRUE(storage.numericalEffectCoordinates(0, 15).empty());
    EXPECT_EQ(storage.numericalEffectsBegin({10, 10, 7}), storage.numericalEffectsEnd({10, 10, 7}));
}

TEST_F(EffectStorageTest, RemoveEffectMatchesTypeAndExactPosition)
{
    const auto pA = effect({10, 10, 7});
    const auto pB = effect({10, 10, 7});
    const auto pElevated = effect({10, 10, 7}, 8);
    const auto pOtherFloor = effect({10, 10, 6});
    const auto pOtherType = effect({10, 10, 7}, 0, 1);
    TEffectStorage storage(400);
    for (const auto& p : {pA, pElevated, pOtherFloor, pB, pOtherType})
        storage.addEffect(p);
    // Field (10, 10) begins at sub-field 10 * 32 = 320. One call takes out both pA and pB; the
    // effect with elevation 8 sits 8 sub-fields off and stays.
    storage.removeEffect(7, TWorldMapSubfieldCoordinate(320, 320, 7));
    EXPECT_EQ(storage.allEffects(), (std::vector<TEffectPointer>{pElevated, pOtherFloor, pOtherType}));
    EXPECT_EQ(storage.effectAt(1), pOtherFloor);
}

TEST_F(EffectStorageTest, FieldsOfEffectsAndCuboids)
{
    TEffectStorage storage(400);
    // (-24, 40) lies in field (0, 1): the division truncates toward zero.
    const auto pNearOrigin = effect({0, 2, 7}, 24);
    // Elevation moves the effect up and left: 0 * 32 - 24 = -24 and 2 * 32 - 24 = 40.
    ASSERT_EQ(pNearOrigin->subfieldPosition(), TWorldMapSubfieldCoordinate(-24, 40, 7));
    const auto pSheared = effect({99, 100, 8});
    const auto pOutside = effect({150, 100, 7});
    for (const auto& p : {pNearOrigin, pSheared, pOutside})
        storage.addEffect(p);

    EXPECT_EQ(storage.effectsInCuboid(TWorldMapCuboid({0, 0, 7}, {1, 2, 1})), std::vector<TEffectPointer>{pNearOrigin});
    const TWorldMapCuboid volume({100, 101, 7}, {18, 14, 2});
    // Fields shift by one for each floor below the cuboid's first: (99, 100) on floor 8 counts as
    // (100, 101) on floor 7, the cuboid's first corner.
    EXPECT_EQ(storage.effectsInCuboid(volume), std::vector<TEffectPointer>{pSheared});
    storage.removeEffectsOutside(volume);
    EXPECT_EQ(storage.allEffects(), std::vector<TEffectPointer>{pSheared});
}

TEST_F(EffectStorageTest, FinishedAndTutorialEffectsLeave)
{
    TEffectStorage storage(400);
    const auto pRunning = effect({10, 10, 7});
    const auto pEnding = effect({11, 10, 7});
    const auto pTutorial = tutorialEffect({12, 10, 7});
    storage.addEffect(pRunning);
    storage.addTutorialEffect(pTutorial);
    storage.addEffect(pEnding);
    storage.update(100);
    EXPECT_EQ(storage.effectCount(), 3U);

    pEnding->m_bFinished = true;
    // The flag takes effect with this update; the remaining effects keep the order in which they
    // were added.
    storage.update(200);
    EXPECT_EQ(storage.allEffects(), (std::vector<TEffectPointer>{pRunning, pTutorial}));

    // At once, although the marker's animation still runs.
    storage.removeAllTutorialEffects();
    EXPECT_EQ(storage.allEffects(), std::vector<TEffectPointer>{pRunning});
}

} // namespace
} // namespace orvan::effects
