// Field effects, missiles, delayed effects and tutorial markers.
#include "animation/animator.h"
#include "animation/durationtween.h"
#include "instances/effectinstances.h"
#include "support/appearancetypebuilder.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace orvan::appearances {
namespace {

using test::TAppearanceTypeBuilder;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapSubfieldCoordinate;

// A 3 × 3 missile pattern whose sprite ids start at 1001: the first sprite
// tells the cell.
std::pair<std::uint32_t, std::uint32_t> cellOf(const TAppearanceInstance& instance)
{
    // The instance must show a spritesheet sprite; for another kind of sprite info the cast gives
    // null.
    const auto* pInfo = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(instance.firstSpriteInfo().get());
    const std::uint32_t index = pInfo->spriteId() - 1001;
    // Column first, then row: sprite 1006 has index 5 and so cell (2, 1).
    return {index % 3, index / 3};
}

class EffectInstances : public ::testing::Test
{
protected:
    // The delay is one setting shared by all missiles. A test that changes it would otherwise
    // alter the flight times expected by the tests after it.
    void TearDown() override { setMissileFlyDelay(std::chrono::milliseconds(150)); }

    const TAppearanceType m_Missile =
        TAppearanceTypeBuilder(EAppearanceKind::Missile, 1).pattern(3, 3).firstSprite(1001).build();
    const TAppearanceType m_Still = TAppearanceTypeBuilder(EAppearanceKind::Effect, 2).build();
    // Three phases of 100 ms played once, so the animation is over 300 ms after its start.
    const TAppearanceType m_Counted = TAppearanceTypeBuilder(EAppearanceKind::Effect, 3)
                                          .phases({{100, 100}, {100, 100}, {100, 100}})
                                          .loop(test::ps::ANIMATION_LOOP_TYPE_COUNTED, 1)
                                          .build();
};

TEST_F(EffectInstances, MissileFlightTimeAndDirection)
{
    TMissileEffectInstance missile(m_Missile, {100, 100, 7}, 0, {103, 104, 7}, 0, {1000});
    // Distance of (3, 4) is 5, its root about 2.24, cut to 2; two steps of 150 ms make 300.
    EXPECT_EQ(missile.flight()->endTime() - missile.flight()->startTime(), 300);
    EXPECT_EQ(cellOf(missile), (std::pair<std::uint32_t, std::uint32_t>(2, 2)));
    EXPECT_EQ(missile.subfieldPosition(), TWorldMapSubfieldCoordinate(3200, 3200, 7));
    EXPECT_TRUE(missile.updateAnimation(1150));
    // Half of the flight has passed, so half of the way is added: 96 / 2 = 48 and 128 / 2 = 64, at
    // 32 subfields to a field.
    EXPECT_EQ(missile.subfieldPosition(), TWorldMapSubfieldCoordinate(3248, 3264, 7));
    EXPECT_FALSE(missile.isFinished());
    // The end time itself already counts as arrived.
    EXPECT_TRUE(missile.updateAnimation(1300));
    EXPECT_TRUE(missile.isFinished());
    EXPECT_EQ(missile.subfieldPosition(), TWorldMapSubfieldCoordinate(3296, 3328, 7));

    struct TCase
    {
        TWorldMapCoordinate m_Target;
        std::uint32_t m_X, m_Y;
    };
    // The column tells west, same or east, the row north, same or south. A target on the start
    // field has no direction and gets the cell of a flight due east, (2, 1).
    for (const TCase& c : std::vector<TCase>{{{100, 99, 7}, 1, 0},
                                             {{99, 100, 7}, 0, 1},
                                             {{101, 100, 7}, 2, 1},
                                             {{99, 99, 7}, 0, 0},
                                             {{101, 99, 7}, 2, 0},
                                             {{99, 101, 7}, 0, 2},
                                             {{100, 101, 7}, 1, 2},
                                             {{100, 100, 7}, 2, 1}}) {
        TMissileEffectInstance toward(m_Missile, {100, 100, 7}, 0, c.m_Target, 0, {0});
        EXPECT_EQ(cellOf(toward), (std::pair<std::uint32_t, std::uint32_t>(c.m_X, c.m_Y))) << c.m_Target;
    }
}

TEST_F(EffectInstances, MissileDirectionBoundaries)
{
    using TCell = std::pair<std::uint32_t, std::uint32_t>;
    // Angles are in degrees with north positive, and each cell covers a sector around its
    // direction. The borders tested here go to the sector farther from 0, such as 22.5 to (2, 0)
    // and -67.5 to (1, 2); only -22.5 stays with east.
    EXPECT_EQ(missileDirectionCell(22.5), TCell(2, 0));
    EXPECT_EQ(missileDirectionCell(-22.5), TCell(2, 1));
    EXPECT_EQ(missileDirectionCell(112.5), TCell(0, 0));
    EXPECT_EQ(missileDirectionCell(67.5), TCell(1, 0));
    EXPECT_EQ(missileDirectionCell(180.0), TCell(0, 1));
    EXPECT_EQ(missileDirectionCell(-157.5), TCell(0, 1));
    EXPECT_EQ(missileDirectionCell(-112.5), TCell(0, 2));
    EXPECT_EQ(missileDirectionCell(-67.5), TCell(1, 2));
    // About the angle of the (3, 4) flight in the test above, which lands in the same cell.
    EXPECT_EQ(missileDirectionCell(-53.0), TCell(2, 2));
}

TEST_F(EffectInstances, FlightDurationsInSixtyFourBits)
{
    const auto delay = std::chrono::milliseconds(150);
    struct TCase
    {
        std::int64_t m_Dx, m_Dy, m_Duration;
    };
    // The duration is the root of the distance, cut to a whole number, times the delay. For 15
    // fields the root is 3.87, which gives 3 × 150 = 450; rounding would give 600.
    const std::vector<TCase> cases{
        {0, 0, 0},
        {1, 0, 150},
        {1, 1, 150},
        {3, 0, 150},
        {4, 0, 300},
        {8, 0, 300},
        {9, 0, 450},
        {15, 0, 450},
        {3, 4, 300},
        // dx² + dy² overflows 32 bits: distance ≈ 92680, √ ≈ 304.4.
        {65535, 65535, 304 * 150},
        // and 64 bits.
        {std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<std::uint32_t>::max(), 77935 * 150},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(missileFlightDuration(c.m_Dx, c.m_Dy, delay), c.m_Duration) << c.m_Dx << "," << c.m_Dy;

    TMissileEffectInstance far(m_Missile, {0, 0, 7}, 0, {65535, 65535, 7}, 0, {0});
    // The flight starts at 0, so its end time equals its duration.
    EXPECT_EQ(far.flight()->endTime(), 304 * 150);

    // Applies to the missile built next: the same two steps as before, now of 40 ms each.
    setMissileFlyDelay(std::chrono::milliseconds(40));
    TMissileEffectInstance configured(m_Missile, {100, 100, 7}, 0, {103, 104, 7}, 0, {0});
    EXPECT_EQ(configured.flight()->endTime(), 80);
}

TEST_F(EffectInstances, MissileToItsOwnFieldIsFinishedAtOnce)
{
    TMissileEffectInstance missile(m_Missile, {10, 10, 7}, 8, {10, 10, 7}, 8, {500});
    // A distance of 0 gives a duration of 0, so the missile is done without a single update.
    EXPECT_TRUE(missile.isFinished());
    // The height of 8 is taken off both axes: 10 × 32 - 8 = 312.
    EXPECT_EQ(missile.subfieldPosition(), TWorldMapSubfieldCoordinate(312, 312, 7));
}

TEST_F(EffectInstances, FieldEffectPositionAndEnd)
{
    TFieldEffectInstance still(m_Still, {10, 20, 7}, 8, {0});
    EXPECT_EQ(still.subfieldPosition(), TWorldMapSubfieldCoordinate(312, 632, 7));
    // With no animation to play there is nothing to wait for, so the effect is finished from the
    // start.
    EXPECT_TRUE(still.isFinished());

    TFieldEffectInstance counted(m_Counted, {10, 20, 7}, 0, {0});
    EXPECT_FALSE(counted.isFinished());
    // Goes through the phases one by one; the update at 300 ends the third and with it the only
    // loop.
    for (std::int64_t t = 100; t <= 300; t += 100)
        counted.updateAnimation(t);
    EXPECT_TRUE(counted.isFinished());
}

TEST_F(EffectInstances, DelayedEffectShowsItsEffectOnlyAfterTheDelay)
{
    auto pEffect =
        std::make_shared<TFieldEffectInstance>(m_Counted, TWorldMapCoordinate(10, 20, 7), 8, TAnimationInfo{1000});
    TDelayedEffectInstance delayed(pEffect, 1000, 500);
    EXPECT_EQ(delayed.appearanceType().id(), 0);
    EXPECT_EQ(delayed.currentSpriteInfo()->spriteInfoKind(), IAppearanceInstanceSpriteInfo::Dummy);
    std::vector<TAppearanceInstanceDrawInfo> records;
    delayed.appendDrawInfos({10, 20, 7}, records);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(delayed.subfieldPosition(), pEffect->subfieldPosition());
    EXPECT_FALSE(delayed.isFinished());

    // The delay ends at 1000 + 500, and that very moment still belongs to the waiting time.
    EXPECT_FALSE(delayed.updateAnimation(1500));
    EXPECT_FALSE(delayed.isActive());
    // At 1501 the wrapped effect is advanced at 1001: still its first phase.
    EXPECT_FALSE(delayed.updateAnimation(1501));
    EXPECT_TRUE(delayed.isActive());
    EXPECT_EQ(pEffect->spriteSequence()->animator()->phase(), 0);
    // The wrapped effect runs on a clock set back by the delay: 1600 - 500 = 1100, which is 100 ms
    // after its start and so the change to its second phase.
    EXPECT_TRUE(delayed.updateAnimation(1600));
    // Compares addresses: once active, the wrapper hands out the wrapped effect's own type, not a
    // copy.
    EXPECT_EQ(&delayed.appearanceType(), &m_Counted);
    EXPECT_EQ(delayed.currentSpriteInfo(), pEffect->currentSpriteInfo());
    delayed.appendDrawInfos({10, 20, 7}, records);
    EXPECT_EQ(records.size(), 1u);

    EXPECT_THROW(TDelayedEffectInstance(nullptr, 0, 0), std::invalid_argument);
}

TEST_F(EffectInstances, TutorialMarkerLoopsUntilDismissed)
{
    TTutorialFieldEffectInstance marker(m_Counted, {5, 5, 7}, 0, {0});
    // The type's single loop would end at 300, but the marker keeps going. Ten phase changes over
    // three phases lead to phase 10 mod 3 = 1.
    for (std::int64_t t = 100; t <= 1000; t += 100)
        marker.updateAnimation(t);
    EXPECT_FALSE(marker.isFinished());
    EXPECT_EQ(marker.spriteSequence()->animator()->phase(), 1);
    // Dismissal alone finishes the marker, without another update.
    marker.setDismissed(true);
    EXPECT_TRUE(marker.isFinished());
}

} // namespace
} // namespace orvan::appearances
