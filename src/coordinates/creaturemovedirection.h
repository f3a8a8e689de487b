// The eight directions of a one-field step, from north clockwise.
#pragma once

namespace orvan::creatures {

enum class ECreatureMoveDirection : int {
    North = 0,
    NorthEast = 1,
    East = 2,
    SouthEast = 3,
    South = 4,
    SouthWest = 5,
    West = 6,
    NorthWest = 7,
};

} // namespace orvan::creatures
