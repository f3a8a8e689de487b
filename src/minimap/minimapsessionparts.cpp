/*
 * Gives the session a new handler for cyclopedia map messages over the given marker storage and
 * routes the session's message queue to it.
 */
#include "minimap/minimapsessionparts.h"

#include "minimap/minimapmarkerhandlers.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::minimap {

void handOverMinimapMarkers(game::TSessionParts& parts, TMinimapSessionParts& minimap,
                            const std::shared_ptr<TMinimapMarkerStorage>& pMarkerStorage)
{
    // Released before the checks, so that an early return leaves no handler here that still feeds
    // an earlier storage.
    minimap.m_pMinimapProtocolMessageHandler.reset();
    if (!pMarkerStorage || !parts.m_pProtocolMessageQueue)
        return;
    minimap.m_pMinimapProtocolMessageHandler =
        std::make_shared<TMinimapProtocolMessageHandler>(pMarkerStorage, parts.m_pClock);
    // The route gets a raw pointer; the shared pointer in the minimap parts keeps the handler
    // alive.
    protocol::routes::connectMinimapRoutes(*parts.m_pProtocolMessageQueue,
                                           minimap.m_pMinimapProtocolMessageHandler.get(), [](const char*) {});
}

} // namespace orvan::minimap
