// The game-action handlers' part of every game session: the object, party,
// inspection, battle-list and map providers, the creature, player, map,
// use-with and player-trade handlers, their routing and, in a live session,
// their requests to the server.
#pragma once

#include "game/sessionparts.h"

namespace orvan::gameactionhandlers {

// The party, inspection, generic object, battle-list and map providers.
void makeGameActionProviders(game::TSessionParts& parts, game::TSessionRowLog& log);
// The creatures' and the player's game actions.
void makeCreatureGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The map's and the use-with game actions.
void makeMapGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The player trade's and the battle list's game actions.
void makeTradeGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The battle list's handler; the store's (and the prey's) come between.
void makeBattleListGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The creatures, player and generic handlers receive game actions.
void routeCoreGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The map and use-with handlers receive game actions.
void routeMapGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The player-trade and battle-list handlers receive game actions.
void routeTradeGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
void routeBattleListGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The generic, use-with, player, creatures, trade and player-message
// handlers publish.
void publishCoreGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the generic game-action handler's requests on objects and the game.
void connectGenericRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the generic game-action handler's resource and teleport requests.
void connectGenericAccountRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the creatures' and the player's game-action requests.
void connectCreatureAndPlayerRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the map's, the use-with and the tactics requests.
void connectMapAndTacticsRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the player trade's and the modal dialog's requests.
void connectTradeAndDialogRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::gameactionhandlers
