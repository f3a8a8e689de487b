// The minimap's part of a game session: the handler of the cyclopedia map's
// markers, made whenever the client hands its minimap to the session (after
// the session's phases, so it is no labelled row).
#pragma once

#include "game/sessionparts.h"

namespace orvan::minimap {

// Replaces the marker handler: a new one over the marker storage, connected
// to the queue after the cyclopedia's handler, or none for an empty storage.
// The old handler's connection ends with it.
void handOverMinimapMarkers(game::TSessionParts& parts, const std::shared_ptr<TMinimapMarkerStorage>& pMarkerStorage);

} // namespace orvan::minimap
