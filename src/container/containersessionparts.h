// The containers' part of a game session: storages, handlers and providers of
// containers, inventory, stash and depot search.
#pragma once

#include "game/sessionparts.h"
#include "gameactionhandlers/gameactionhandlerssessionparts.h"

namespace orvan::container {

class TContainerGameActionHandler;
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TContainerRenderProvider;
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;

// The containers' components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TContainerSessionParts
{
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<TContainerProtocolMessageHandler> m_pContainerProtocolMessageHandler;
    std::shared_ptr<TContainerGameActionHandler> m_pContainerGameActionHandler;
    std::shared_ptr<TContainerRenderProvider> m_pContainerRenderProvider;
    std::shared_ptr<TContainerGameActionProvider> m_pContainerGameActionProvider;
};

// The container, stash, object-count, depot-search and instance-info storages.
void makeContainerStorages(game::TSessionParts& parts, TContainerSessionParts& container, game::TSessionRowLog& log);
// The container handler.
void makeContainerProtocolMessageHandlers(game::TSessionParts& parts, TContainerSessionParts& container,
                                          game::TSessionRowLog& log);
// The container windows' items.
void makeContainerRenderProviders(game::TSessionParts& parts, TContainerSessionParts& container,
                                  game::TSessionRowLog& log);
// The container windows' context menus.
void makeContainerGameActionProviders(game::TSessionParts& parts, TContainerSessionParts& container,
                                      const gameactionhandlers::TGameActionHandlersSessionParts& actions,
                                      game::TSessionRowLog& log);
// The containers' game actions.
void makeContainerGameActionHandlers(game::TSessionParts& parts, TContainerSessionParts& container,
                                     game::TSessionRowLog& log);
// The container handler's received kinds.
void connectContainerMessages(game::TSessionParts& parts, TContainerSessionParts& container, game::TSessionRowLog& log);
// The container handler receives the session's game actions.
void routeContainerGameActions(game::TSessionParts& parts, TContainerSessionParts& container,
                               game::TSessionRowLog& log);
// The container game-action handler publishes.
void publishContainerGameActions(game::TSessionParts& parts, TContainerSessionParts& container,
                                 game::TSessionRowLog& log);
// A live session's step: the container handler's requests (a live session's only).
void connectContainerRequests(game::TSessionParts& parts, TContainerSessionParts& container, game::TSessionRowLog& log);
// A live session's step: the container game-action handler's requests.
void connectContainerGameActionRequests(game::TSessionParts& parts, TContainerSessionParts& container,
                                        game::TSessionRowLog& log);

} // namespace orvan::container
