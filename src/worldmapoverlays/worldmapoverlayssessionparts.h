// The map overlays' part of a game session: the creature HUDs.
#pragma once

#include "game/sessionparts.h"

namespace orvan::worldmap {

// The creature HUDs over the map.
void makeOverlayRenderProviders(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::worldmap
