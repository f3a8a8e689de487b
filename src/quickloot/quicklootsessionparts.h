// The quick loot's part of a game session: the managed containers, their
// handler and the quick-loot game actions.
#pragma once

#include "game/sessionparts.h"

namespace orvan::quickloot {

// The managed-container storage.
void makeQuickLootStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The managed-containers handler.
void makeQuickLootProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The quick-loot game actions.
void makeQuickLootGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The managed-containers handler's received kinds.
void connectQuickLootMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The quick-loot handler receives the session's game actions.
void routeQuickLootGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The quick-loot handler publishes.
void publishQuickLootGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the quick loot's and the managed containers' requests.
void connectQuickLootRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::quickloot
