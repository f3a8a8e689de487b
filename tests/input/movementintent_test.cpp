// Equality of movement intents, which decides whether a new wish repeats
// the current one.
#include "input/movementintent.h"

#include <gtest/gtest.h>

using namespace orvan::input;
using orvan::creatures::ECreatureMoveDirection;
using orvan::worldmap::TWorldMapCoordinate;

// Two intents are equal when both their kind and their data agree. The mixed pairs show that the
// kind counts by itself: stepping north and turning north point the same way but are different
// wishes. Stop and step are tried in both orders, so the comparison must not depend on which side
// it starts from.
TEST(MovementIntent, equalityTable)
{
    // Builds a new object on each call and returns it as the common pointer type, so walks fit
    // into the same columns as the other intents. Two walks with equal arguments are thus equal
    // only by value.
    const auto walk = [](qint32 x, qint32 y, qint32 z, bool picked) {
        return TPlayerMovementIntentPtr(
            std::make_shared<TMovementIntentTargetCoordinate>(TWorldMapCoordinate(x, y, z), picked));
    };
    struct TCase
    {
        const char* why;
        TPlayerMovementIntentPtr a;
        TPlayerMovementIntentPtr b;
        bool equal;
    };
    const std::vector<TCase> cases = {
        {"two stops", createStopMovementIntent(), createStopMovementIntent(), true},
        {"stop and step", createStopMovementIntent(), createDirectionMovementIntent(ECreatureMoveDirection::North),
         false},
        {"step and stop", createDirectionMovementIntent(ECreatureMoveDirection::North), createStopMovementIntent(),
         false},
        {"step north and turn north", createDirectionMovementIntent(ECreatureMoveDirection::North),
         createRotateMovementIntent(0), false},
        {"steps, same direction", createDirectionMovementIntent(ECreatureMoveDirection::SouthWest),
         createDirectionMovementIntent(ECreatureMoveDirection::SouthWest), true},
        {"steps, other directions", createDirectionMovementIntent(ECreatureMoveDirection::East),
         createDirectionMovementIntent(ECreatureMoveDirection::West), false},
        {"turns, same direction", createRotateMovementIntent(3), createRotateMovementIntent(3), true},
        {"turns, other directions", createRotateMovementIntent(1), createRotateMovementIntent(2), false},
        {"walks to one field, same pick", walk(100, 200, 7, true), walk(100, 200, 7, true), true},
        {"map pick and minimap pick", walk(100, 200, 7, true), walk(100, 200, 7, false), false},
        {"walks to other x", walk(100, 200, 7, true), walk(101, 200, 7, true), false},
        {"walks to other y", walk(100, 200, 7, true), walk(100, 201, 7, true), false},
        {"walks to other floor", walk(100, 200, 7, true), walk(100, 200, 6, true), false},
        {"walk and stop", walk(100, 200, 7, true), createStopMovementIntent(), false},
    };
    for (const TCase& c : cases) {
        // The pointers are dereferenced on purpose: comparing them directly would compare
        // addresses, and equal walks would count as different.
        EXPECT_EQ(*c.a == *c.b, c.equal) << c.why;
        // The inequality operator is checked separately, so that the two operators cannot drift
        // apart.
        EXPECT_EQ(*c.a != *c.b, !c.equal) << c.why;
    }
}

TEST(MovementIntent, walkToCoordinateComesWrappedInAction41)
{
    // The flag is false here and is read back at the end, together with the coordinate.
    const auto pAction = createPlayerMovementIntentToCoordinate(TWorldMapCoordinate(5, 6, 7), false);
    EXPECT_EQ(pAction->type(), 41);
    EXPECT_EQ(pAction->getIntentKind(), EMovementIntentKind::TargetCoordinate);
    // The action hands out its intent by the general type. The cast gives null for any other kind
    // of intent, and the ASSERT stops the test before the pointer is used.
    const auto pIntent = std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(pAction->getIntent());
    ASSERT_NE(pIntent, nullptr);
    EXPECT_EQ(pIntent->getTarget(), TWorldMapCoordinate(5, 6, 7));
    EXPECT_FALSE(pIntent->getPickedInWorldView());
}
