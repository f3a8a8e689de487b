// The containers' part of a game session: storages, handlers and providers of
// containers, inventory, stash and depot search.
#pragma once

#include "game/sessionparts.h"

namespace orvan::container {

// The container, stash, object-count, depot-search and instance-info storages.
void makeContainerStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The container handler.
void makeContainerProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The container windows' items.
void makeContainerRenderProviders(game::TSessionParts& parts, game::TSessionRowLog& log);
// The container windows' context menus.
void makeContainerGameActionProviders(game::TSessionParts& parts, game::TSessionRowLog& log);
// The containers' game actions.
void makeContainerGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The container handler's received kinds.
void connectContainerMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The container handler receives the session's game actions.
void routeContainerGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The container game-action handler publishes.
void publishContainerGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the container handler's requests (a live session's only).
void connectContainerRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the container game-action handler's requests.
void connectContainerGameActionRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::container
