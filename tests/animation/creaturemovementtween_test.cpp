// Step codes, the creature movement tween and the step duration formula.
#include "animation/creaturemovementspeedcalculator.h"
#include "animation/creaturemovementtween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace orvan::creatures {
namespace {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapSubfieldExtent;

TEST(StepDirection, CodesBetweenFields)
{
    struct TCase
    {
        TWorldMapCoordinate m_To;
        std::int32_t m_Code;
    };
    const TWorldMapCoordinate from(10, 10, 7);
    // North is y - 1. A neighbour code needs the same z and at most one field in x and y; beyond
    // that a nonzero x decides, however small. So (11, 7) is a jump east though y differs by 3,
    // and (11, 10, 6) is one because of the other floor. A change of z alone counts as the same
    // field.
    const std::vector<TCase> cases{
        {{10, 9, 7}, StepNorth},
        {{11, 9, 7}, StepNorthEast},
        {{11, 10, 7}, StepEast},
        {{11, 11, 7}, StepSouthEast},
        {{10, 11, 7}, StepSouth},
        {{9, 11, 7}, StepSouthWest},
        {{9, 10, 7}, StepWest},
        {{9, 9, 7}, StepNorthWest},
        {{10, 10, 7}, StepSameField},
        {{12, 10, 7}, StepJumpEast},
        {{8, 30, 7}, StepJumpWest},
        {{10, 5, 7}, StepJumpNorth},
        {{10, 12, 7}, StepJumpSouth},
        {{10, 10, 6}, StepSameField},
        {{11, 10, 6}, StepJumpEast},
        // A jump in both directions is named by x first, then by y.
        {{12, 8, 7}, StepJumpEast},
        {{8, 12, 7}, StepJumpWest},
        {{11, 7, 7}, StepJumpEast},
        // Differences that do not fit 32 bits.
        {{std::numeric_limits<std::int32_t>::min(), 10, 7}, StepJumpWest},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(stepDirectionBetween(from, c.m_To), c.m_Code) << c.m_To;
    // In 32 bits this difference would wrap to 1 and look like a plain step east. It has to be
    // taken in a wider type to come out as a large negative number.
    EXPECT_EQ(stepDirectionBetween(TWorldMapCoordinate(std::numeric_limits<std::int32_t>::max(), 0, 7),
                                   TWorldMapCoordinate(std::numeric_limits<std::int32_t>::min(), 0, 7)),
              StepJumpWest);
}

// Every code by its number: the eight neighbours move one field, the same
// field and the four jumps do not move, nor does an unknown code.
TEST(StepDirection, OffsetOfEveryCode)
{
    // The order fixes the numbers of the codes: 0 to 7 run clockwise from north to north-west, 8
    // is the same field and 9 to 12 are the jumps. Reordering the constants would break this
    // table.
    const TWorldMapExtent offsets[] = {{0, -1, 0},  {1, -1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0},
                                       {-1, -1, 0}, {0, 0, 0},  {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (std::int32_t code = 0; code < 13; ++code)
        EXPECT_EQ(stepOffsetOfCode(code), offsets[code]) << code;
    // The values just below and just above the table, so the lookup must check both ends before it
    // indexes.
    EXPECT_EQ(stepOffsetOfCode(-1), TWorldMapExtent(0, 0, 0));
    EXPECT_EQ(stepOffsetOfCode(13), TWorldMapExtent(0, 0, 0));
}

// Fills a step from positional arguments. Times are in milliseconds, the mode is one of the
// tween's two modes, and the elevations stay 0 where a test does not look at them.
TCreatureStep step(std::int64_t start, std::int64_t end, TWorldMapCoordinate origin, std::int32_t code,
                   std::int32_t mode, std::int32_t originElevation = 0, std::int32_t destinationElevation = 0)
{
    TCreatureStep result;
    result.m_StartTime = start;
    result.m_EndTime = end;
    result.m_Origin = origin;
    result.m_StepCode = code;
    result.m_Mode = mode;
    result.m_OriginElevation = originElevation;
    result.m_DestinationElevation = destinationElevation;
    return result;
}

TEST(CreatureMovementTween, FreshTweenIsIdleAndConfirmed)
{
    TCreatureMovementTween tween;
    // A tween that was never started must look like a completed step, so that code asking whether
    // the creature may move on needs no special case for it.
    EXPECT_TRUE(tween.isFinished());
    EXPECT_TRUE(tween.hasFinishedConfirmedStep());
    EXPECT_EQ(tween.mode(), TCreatureMovementTween::Confirmed);
    EXPECT_EQ(tween.origin(), TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(tween.fieldDisplacement(), TWorldMapExtent(0, 0, 0));
    EXPECT_EQ(tween.subfieldOffset(), TWorldMapSubfieldExtent(0, 0, 0));
    EXPECT_DOUBLE_EQ(tween.stepFactor(), 1.0);
}

TEST(CreatureMovementTween, OffsetFromDestinationOfAStepEast)
{
    TCreatureMovementTween tween;
    tween.start(step(0, 200, {10, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
    tween.update(0);
    // A field is 32 sub-field units wide. The offset counts from the destination, so a step east
    // starts at -32, is at -16 after 100 of 200 ms, and shrinks towards 0.
    EXPECT_EQ(tween.offsetFromDestination(), TWorldMapSubfieldExtent(-32, 0, 0));
    tween.update(100);
    EXPECT_EQ(tween.offsetFromDestination(), TWorldMapSubfieldExtent(-16, 0, 0));
    EXPECT_EQ(tween.destination(), TWorldMapCoordinate(11, 10, 7));
}

// In both modes, with factor 1, the drawn position is the origin plus the
// step times the progress: logical field + field displacement, in sub-field
// units, plus the sub-field offset.
TEST(CreatureMovementTween, DrawnPositionSlidesFromOriginToDestinationInBothModes)
{
    for (const std::int32_t mode : {TCreatureMovementTween::Unconfirmed, TCreatureMovementTween::Confirmed}) {
        for (const std::int32_t code : {StepNorth, StepSouthEast, StepWest}) {
            TCreatureMovementTween tween;
            const TWorldMapCoordinate origin(100, 100, 7);
            tween.start(step(0, 400, origin, code, mode));
            const TWorldMapExtent offset = stepOffsetOfCode(code);
            // The field the creature counts as standing on: a confirmed step is already booked on
            // its destination, an unconfirmed one still on its origin.
            const TWorldMapCoordinate logical =
                mode == TCreatureMovementTween::Confirmed ? tween.destination() : origin;
            for (const std::int64_t t : {0, 100, 200, 300, 400}) {
                tween.update(t);
                // The sum is compared and not its parts, because the split differs between the
                // modes. For a step west at 100 of 400 ms both must give x = 3200 - 8 = 3192,
                // though one counts from field 99 and the other from field 100.
                const TWorldMapCoordinate field = logical + tween.fieldDisplacement();
                const TWorldMapSubfieldExtent sub = tween.subfieldOffset();
                const double p = t / 400.0;
                EXPECT_EQ(field.getX() * 32 + sub.getX(), origin.getX() * 32 + std::trunc(offset.getX() * 32 * p))
                    << "mode " << mode << " code " << code << " t " << t;
                EXPECT_EQ(field.getY() * 32 + sub.getY(), origin.getY() * 32 + std::trunc(offset.getY() * 32 * p))
                    << "mode " << mode << " code " << code << " t " << t;
            }
        }
    }
}

TEST(CreatureMovementTween, ContinuedConfirmedStepStartsFurtherBack)
{
    struct TCase
    {
        std::int64_t m_ContinueAt;
        double m_Factor;
    };
    // The factor is 1 plus the part of the old step still to go, held at 0.5. At 160 of 200 ms a
    // fifth is left, giving 1.2; at 60 and at 10 ms 0.7 and 0.95 are left, and both are cut to
    // 1.5.
    for (const TCase& c : std::vector<TCase>{{60, 1.5}, {160, 1.2}, {10, 1.5}}) {
        TCreatureMovementTween tween;
        tween.start(step(0, 200, {10, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
        // No update comes between the two starts, so the progress of the old step is taken at the
        // start time of the new one.
        tween.start(
            step(c.m_ContinueAt, c.m_ContinueAt + 200, {11, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
        EXPECT_DOUBLE_EQ(tween.stepFactor(), c.m_Factor) << c.m_ContinueAt;
    }
    // At 30 %: the new step starts half a field further back (b = 1.5, the
    // carried back offset adds 0.5 × −32).
    TCreatureMovementTween tween;
    tween.start(step(0, 200, {10, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
    tween.start(step(60, 260, {11, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
    tween.update(60);
    EXPECT_DOUBLE_EQ(tween.overshoot(), 0.5);
    // The step's own -32 plus the carried -16. Without the carried part the creature would be
    // drawn further ahead at once.
    EXPECT_EQ(tween.offsetFromDestination(), TWorldMapSubfieldExtent(-48, 0, 0));
    EXPECT_FALSE(tween.isPastHalf());
    // A turn: the remainder of the old step is made up along the old
    // direction, the new step along its own.
    TCreatureMovementTween turn;
    turn.start(step(0, 200, {10, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
    turn.start(step(60, 260, {11, 10, 7}, StepSouth, TCreatureMovementTween::Confirmed));
    turn.update(60);
    // The carried 0.5 × -32 stays on the x axis of the old step, and the full -32 of the new step
    // lies on y.
    EXPECT_EQ(turn.offsetFromDestination(), TWorldMapSubfieldExtent(-16, -32, 0));

    // A step that does not continue from the old destination, or an
    // unconfirmed old step, keeps factor 1.
    TCreatureMovementTween other;
    other.start(step(0, 200, {10, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
    // The old step ends on (11, 10) but this one starts on (20, 10), so there is no remainder to
    // make up.
    other.start(step(60, 260, {20, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
    EXPECT_DOUBLE_EQ(other.stepFactor(), 1.0);
    TCreatureMovementTween unconfirmed;
    unconfirmed.start(step(0, 200, {10, 10, 7}, StepEast, TCreatureMovementTween::Unconfirmed));
    unconfirmed.start(step(60, 260, {11, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
    EXPECT_DOUBLE_EQ(unconfirmed.stepFactor(), 1.0);
}

TEST(CreatureMovementTween, ElevationChangesAtTheMiddleOfTheStep)
{
    TCreatureMovementTween tween;
    tween.start(step(0, 100, {10, 10, 7}, StepSouth, TCreatureMovementTween::Confirmed, 8, 16));
    // The change is a switch and not a slide: 49 of 100 ms still gives the origin's 8, and exactly
    // half already gives the destination's 16.
    tween.update(49);
    EXPECT_EQ(tween.currentElevation(), 8);
    tween.update(50);
    EXPECT_EQ(tween.currentElevation(), 16);
}

TEST(CreatureMovementTween, StopAtCurrentPoint)
{
    TCreatureMovementTween confirmed;
    confirmed.start(step(1000, 1200, {10, 10, 7}, StepEast, TCreatureMovementTween::Confirmed));
    confirmed.update(1050);
    confirmed.stopAtCurrentPoint();
    // Stopping a quarter of the way completes a confirmed step at the current time: the end moves
    // from 1200 to 1050 and the progress becomes 1.
    EXPECT_TRUE(confirmed.isFinished());
    EXPECT_DOUBLE_EQ(confirmed.progress(), 1.0);
    EXPECT_EQ(confirmed.endTime(), 1050);
    // Drawn exactly on the logical position, the destination.
    EXPECT_EQ(confirmed.fieldDisplacement(), TWorldMapExtent(0, 0, 0));
    EXPECT_EQ(confirmed.subfieldOffset(), TWorldMapSubfieldExtent(0, 0, 0));

    TCreatureMovementTween unconfirmed;
    unconfirmed.start(step(1000, 1200, {10, 10, 7}, StepEast, TCreatureMovementTween::Unconfirmed));
    unconfirmed.update(1150);
    unconfirmed.stopAtCurrentPoint();
    // Stopping an unconfirmed step takes it back to its origin, even three quarters of the way
    // along, and it does not count as finished. What both modes share is that the creature ends up
    // drawn on its logical field.
    EXPECT_FALSE(unconfirmed.isFinished());
    EXPECT_DOUBLE_EQ(unconfirmed.progress(), 0.0);
    EXPECT_EQ(unconfirmed.fieldDisplacement(), TWorldMapExtent(0, 0, 0));
    EXPECT_EQ(unconfirmed.subfieldOffset(), TWorldMapSubfieldExtent(0, 0, 0));
}

TEST(CreatureMovementSpeedCalculator, StepDurationsAreMultiplesOfTheBeat)
{
    TCreatureMovementSpeedCalculator calculator;
    calculator.setParameters(857.36, 261.29, -4795.01);
    calculator.setBeat(50);
    for (std::uint16_t speed = 50; speed < 1500; speed += 37) {
        for (const std::uint16_t ground : {70, 100, 150, 250}) {
            const std::int64_t duration = calculator.stepDuration(speed, TWorldMapExtent(1, 0, 0), ground);
            const std::uint16_t effective = calculator.effectiveSpeed(speed);
            // Some of the low speeds may give an effective speed of 0. The duration is then
            // defined as 0, and the test must leave before it divides by that speed below.
            if (effective == 0) {
                EXPECT_EQ(duration, 0);
                continue;
            }
            EXPECT_EQ(duration % 50, 0) << speed << " " << ground;
            // The raw time is cut to whole milliseconds and then raised to a multiple of the beat.
            // A raw 333.3 becomes 333 and may not fall to 300 with a beat of 50, or the step would
            // end before its time.
            EXPECT_GE(duration, std::floor(ground * 1000.0 / effective)) << speed << " " << ground;
        }
    }
}

TEST(CreatureMovementSpeedCalculator, DiagonalTriplesTheGroundSpeed)
{
    TCreatureMovementSpeedCalculator calculator;
    // With a factor of 0 the logarithm drops out and the third parameter alone is the speed, so
    // the results can be worked out by hand: 100 × 1000 / 200 = 500.
    calculator.setParameters(0, 1, 200); // effective speed 200
    calculator.setBeat(1);
    EXPECT_EQ(calculator.effectiveSpeed(100), 200);
    // A diagonal counts the ground three times, 300 × 1000 / 200 = 1500. The plain stepDuration
    // below leaves this out and gives 500 for the same offset.
    EXPECT_EQ(calculator.stepDurationWithDiagonal(100, TWorldMapExtent(1, -1, 0), 100), 1500);
    EXPECT_EQ(calculator.stepDurationWithDiagonal(100, TWorldMapExtent(1, 0, 0), 100), 500);
    EXPECT_EQ(calculator.stepDuration(100, TWorldMapExtent(1, -1, 0), 100), 500);
    // Offsets longer than one field are refused with an exception, so a caller must not pass the
    // distance of a jump.
    EXPECT_THROW(calculator.stepDuration(100, TWorldMapExtent(2, 0, 0), 100), std::invalid_argument);
}

TEST(CreatureMovementSpeedCalculator, EffectiveSpeedIsRoundedHalfUp)
{
    TCreatureMovementSpeedCalculator calculator;
    // The value 200.5 tells the rules apart: rounding half to even would give 200, and half up
    // gives 201. These halves are exact in binary, so no rounding error blurs the case.
    for (const auto& [c, effective] : {std::pair<double, std::uint16_t>{200.5, 201}, {200.4, 200}, {199.5, 200}}) {
        calculator.setParameters(0, 1, c);
        EXPECT_EQ(calculator.effectiveSpeed(100), effective) << c;
    }
    // A × ln(speed + B) + C: 100 × ln(7) = 194.59.
    calculator.setParameters(100, 1, 0);
    EXPECT_EQ(calculator.effectiveSpeed(6), 195);
}

TEST(CreatureMovementSpeedCalculator, UndefinedDurationsBecomeDefined)
{
    struct TCase
    {
        const char* m_Name;
        double m_A, m_B, m_C;
        std::uint16_t m_Beat;
        std::uint16_t m_Effective;
        std::int64_t m_Duration;
    };
    // Converting NaN, infinity or a too large double to an integer is undefined in C++, so these
    // speeds must be caught first and become 0, with a duration of 0. A value that fits 64 bits is
    // cut to its low 16: 65736 leaves 200, hence 500 ms. Beat 0 would divide by zero when
    // rounding; taken as 1 it gives 100000 / 300 = 333.
    const std::vector<TCase> cases{
        {"before the parameters are set", 0, 0, 0, 1, 0, 0},
        {"logarithm of a negative number", 1, -1000, 0, 1, 0, 0},
        {"infinite", std::numeric_limits<double>::infinity(), 0, 0, 1, 0, 0},
        {"beyond 64 bits", 1e30, 1, 0, 1, 0, 0},
        {"kept in 16 bits", 0, 1, 65536 + 200, 1, 200, 500},
        {"beat 0 counts as 1", 0, 1, 300, 0, 300, 333},
    };
    for (const TCase& c : cases) {
        TCreatureMovementSpeedCalculator calculator;
        calculator.setParameters(c.m_A, c.m_B, c.m_C);
        calculator.setBeat(c.m_Beat);
        EXPECT_EQ(calculator.effectiveSpeed(100), c.m_Effective) << c.m_Name;
        EXPECT_EQ(calculator.stepDuration(100, TWorldMapExtent(0, 1, 0), 100), c.m_Duration) << c.m_Name;
    }
}

} // namespace
} // namespace orvan::creatures
