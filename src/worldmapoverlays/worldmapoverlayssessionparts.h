// The map overlays' part of a game session: the creature HUDs.
#pragma once

#include "game/sessionparts.h"

namespace orvan::worldmap {

class TCreatureHUDRenderProvider;

// The map overlays' components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TWorldMapOverlaysSessionParts
{
    std::shared_ptr<TCreatureHUDRenderProvider> m_pCreatureHUDRenderProvider;
};

// The creature HUDs over the map.
void makeOverlayRenderProviders(game::TSessionParts& parts, TWorldMapOverlaysSessionParts& overlays,
                                game::TSessionRowLog& log);

} // namespace orvan::worldmap
