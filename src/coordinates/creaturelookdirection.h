// The four sides a creature can face; an outfit's pattern x is this value.
#pragma once

#include <cstdint>

namespace orvan::creatures {

enum ECreatureLookDirection : std::uint8_t {
    NORTH = 0,
    EAST = 1,
    SOUTH = 2,
    WEST = 3,
};

} // namespace orvan::creatures
