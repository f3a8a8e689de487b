// The game-action handlers' part of every game session: the object, party,
// inspection, battle-list and map providers, the creature, player, map,
// use-with and player-trade handlers, their routing and, in a live session,
// their requests to the server.
#pragma once

#include "game/sessionparts.h"

namespace orvan::creatures {
class TBattleListGameActionProvider;
class TCreaturesGameActionHandler;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
} // namespace orvan::creatures

namespace orvan::game {
class TPlayerGameActionHandler;
}

namespace orvan::input {
class TGenericGameActionHandler;
class TGenericObjectGameActionProvider;
class TUseWithGameActionHandler;
} // namespace orvan::input

namespace orvan::trade {
class TPlayerTradeGameActionHandler;
}

namespace orvan::worldmap {
class TWorldMapGameActionHandler;
class TWorldMapGameActionProvider;
} // namespace orvan::worldmap

namespace orvan::gameactionhandlers {

// The game-action handlers' and providers' components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TGameActionHandlersSessionParts
{
    std::shared_ptr<input::TGenericGameActionHandler> m_pGenericGameActionHandler;
    std::shared_ptr<creatures::TCreaturesGameActionHandler> m_pCreaturesGameActionHandler;
    std::shared_ptr<worldmap::TWorldMapGameActionHandler> m_pWorldMapGameActionHandler;
    std::shared_ptr<input::TUseWithGameActionHandler> m_pUseWithGameActionHandler;
    std::shared_ptr<game::TPlayerGameActionHandler> m_pPlayerGameActionHandler;
    std::shared_ptr<trade::TPlayerTradeGameActionHandler> m_pPlayerTradeGameActionHandler;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<creatures::TBattleListGameActionProvider> m_pBattleListGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    std::shared_ptr<creatures::TPartyGameActionProvider> m_pPartyGameActionProvider;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;
};

// The party, inspection, generic object, battle-list and map providers.
void makeGameActionProviders(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                             game::TSessionRowLog& log);
// The creatures' and the player's game actions.
void makeCreatureGameActionHandlers(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                    game::TSessionRowLog& log);
// The map's and the use-with game actions.
void makeMapGameActionHandlers(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                               game::TSessionRowLog& log);
// The player trade's and the battle list's game actions.
void makeTradeGameActionHandlers(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                 game::TSessionRowLog& log);
// The battle list's handler; the store's (and the prey's) come between.
void makeBattleListGameActionHandlers(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                      game::TSessionRowLog& log);
// The creatures, player and generic handlers receive game actions.
void routeCoreGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                          game::TSessionRowLog& log);
// The map and use-with handlers receive game actions.
void routeMapGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                         game::TSessionRowLog& log);
// The player-trade and battle-list handlers receive game actions.
void routeTradeGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                           game::TSessionRowLog& log);
void routeBattleListGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                game::TSessionRowLog& log);
// The generic, use-with, player, creatures, trade and player-message
// handlers publish.
void publishCoreGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                            game::TSessionRowLog& log);
// A live session's step: the generic game-action handler's requests on objects and the game.
void connectGenericRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                            game::TSessionRowLog& log);
// A live session's step: the generic game-action handler's resource and teleport requests.
void connectGenericAccountRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                   game::TSessionRowLog& log);
// A live session's step: the creatures' and the player's game-action requests.
void connectCreatureAndPlayerRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                      game::TSessionRowLog& log);
// A live session's step: the map's, the use-with and the tactics requests.
void connectMapAndTacticsRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                  game::TSessionRowLog& log);
// A live session's step: the player trade's and the modal dialog's requests.
void connectTradeAndDialogRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                   game::TSessionRowLog& log);

} // namespace orvan::gameactionhandlers
