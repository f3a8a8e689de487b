// The quick loot's part of a game session: the managed containers, their
// handler and the quick-loot game actions.
#pragma once

#include "game/sessionparts.h"

namespace orvan::quickloot {

class TManagedContainerStorage;
class TManagedContainersProtocolMessageHandler;
class TQuickLootGameActionHandler;

// The quick loot's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TQuickLootSessionParts
{
    std::shared_ptr<TManagedContainerStorage> m_pManagedContainerStorage;
    std::shared_ptr<TManagedContainersProtocolMessageHandler> m_pManagedContainersProtocolMessageHandler;
    std::shared_ptr<TQuickLootGameActionHandler> m_pQuickLootGameActionHandler;
};

// The managed-container storage.
void makeQuickLootStorages(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot, game::TSessionRowLog& log);
// The managed-containers handler.
void makeQuickLootProtocolMessageHandlers(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot,
                                          game::TSessionRowLog& log);
// The quick-loot game actions.
void makeQuickLootGameActionHandlers(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot,
                                     game::TSessionRowLog& log);
// The managed-containers handler's received kinds.
void connectQuickLootMessages(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot, game::TSessionRowLog& log);
// The quick-loot handler receives the session's game actions.
void routeQuickLootGameActions(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot,
                               game::TSessionRowLog& log);
// The quick-loot handler publishes.
void publishQuickLootGameActions(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot,
                                 game::TSessionRowLog& log);
// A live session's step: the quick loot's and the managed containers' requests.
void connectQuickLootRequests(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot, game::TSessionRowLog& log);

} // namespace orvan::quickloot
