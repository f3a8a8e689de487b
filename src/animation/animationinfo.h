// The animation start record an appearance instance is created with and keeps
// a copy of; its sprite sequence reads the start time.
#pragma once

#include <cstdint>

namespace orvan::appearances {

struct TAnimationInfo
{
    // Milliseconds of the program clock.
    std::int64_t m_StartTime = 0;
};

} // namespace orvan::appearances
