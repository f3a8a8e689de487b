// The minimap's part of a game session: the handler of the cyclopedia map's
// markers, made whenever the client hands its minimap to the session (after
// the session's phases, so it is no labelled row).
#pragma once

#include "game/sessionparts.h"

namespace orvan::minimap {

class TMinimapProtocolMessageHandler;
class TMinimapTileStorage;

// The minimap's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TMinimapSessionParts
{
    std::shared_ptr<TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<TMinimapProtocolMessageHandler> m_pMinimapProtocolMessageHandler;
};

// Replaces the marker handler: a new one over the marker storage, connected
// to the queue after the cyclopedia's handler, or none for an empty storage.
// The old handler's connection ends with it.
void handOverMinimapMarkers(game::TSessionParts& parts, TMinimapSessionParts& minimap,
                            const std::shared_ptr<TMinimapMarkerStorage>& pMarkerStorage);

} // namespace orvan::minimap
