// The id of a tutorial marker: the tutorial's game actions name markers by
// it and the marker items carry it. 0 means none; ids count from 1.
#pragma once

#include <cstdint>

namespace orvan::tutorial {

using TTutorialMarkerID = std::int32_t;

} // namespace orvan::tutorial
