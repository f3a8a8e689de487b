// The game state's part of every game session: the world, creatures, effects,
// player and character storages, their protocol and game-action handlers and
// the map's render providers, which the session makes at their places in its
// phases. The areas above add theirs through their own session parts.
#pragma once

#include "game/sessionparts.h"

#include <functional>
#include <memory>

namespace orvan::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace orvan::game {

// What a session makes when it is constructed: the view, the player data,
// the outfit dialog's storage and the game-action router.
void makeSessionConstructorParts(game::TSessionParts& parts, game::TSessionRowLog& log);
// The world map, ambient light, creature and effect storages.
void makeWorldStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// An area's step of the session, which a phase runs at its place.
using TSessionPartsStep = std::function<void(game::TSessionParts&, game::TSessionRowLog&)>;
// The cooldowns, the unjustified points and the per-character settings
// parts with their manager; afterUnjustifiedPoints runs between the first two
// and the parts.
void makeCharacterStorages(game::TSessionParts& parts, game::TSessionRowLog& log,
                           const TSessionPartsStep& afterUnjustifiedPoints = {});
// The character settings load for the own creature; the previous
// character's spell entries go.
void connectCharacterStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The creature, world-map and effect handlers.
void makeWorldProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The player and game handlers.
void makePlayerProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The server's modal dialogs.
void makeDialogProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The edit-text and unjustified-points handlers.
void makeAccountProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The premium handler, after the store's and the news's.
void makePremiumProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The blessings dialog's handler.
void makeBlessingsProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The gather-all handler.
void makeGatherAllProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The render volume over the viewport.
void makeRenderVolumeProvider(game::TSessionParts& parts, game::TSessionRowLog& log);
// The map's frame, its picker and the numbers over the map.
void makeWorldRenderProviders(game::TSessionParts& parts, game::TSessionRowLog& log);
// The battle list's creatures.
void makeBattleListRenderProviders(game::TSessionParts& parts, game::TSessionRowLog& log);
// The loot list of the character's settings, which the game-action
// providers ask; none before a character's settings exist.
std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> characterLootLists(const game::TSessionParts& parts);
// The context helper the first handlers share.
void makeGameActionContextHelper(game::TSessionParts& parts, game::TSessionRowLog& log);
// The gather-all game action.
void makeGatherAllGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The effect handler's received kinds.
void connectEffectMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The world-map, creature, unjustified-points and player handlers' received
// kinds.
void connectWorldMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The own character's movement requests, which go out in every session
// kind, a replay's included.
void connectMovementRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game handler's received kinds.
void connectGameMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The modal dialog handler's received kind.
void connectDialogMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The edit-text handler's received kinds.
void connectAccountMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The premium handler's, after the store's and the news's.
void connectPremiumMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The blessings handler's received kind.
void connectBlessingsMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The queue and the gather-all handler receive game actions.
void routeQueueGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The battle-list handler publishes.
void publishBattleListGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The character settings publish, after the features that follow the battle list.
void publishCharacterConfigurationGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The player data publishes.
void publishPlayerDataGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// The world-map handler, the battle list and the effect storage publish.
void publishWorldGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the request to enter the world once the pending state ends.
void connectEnterWorldRequest(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the edit-text, object inspection and blessings requests.
void connectTextInspectionAndBlessingsRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the gather-all request.
void connectGatherAllRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::game
