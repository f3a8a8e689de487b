// The cyclopedia's part of a game session: its storages (bestiary, charms,
// character information, houses, creature tracker, the cyclopedia map), the
// cyclopedia and creature-tracker handlers and their connections.
#pragma once

#include "game/sessionparts.h"

namespace orvan::cyclopedia {

// The race, map, charm, houses and tracker storages.
void makeCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The character information's storage, after the exiva options' storage.
void makeCharacterInfoStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The cyclopedia map's storage learns of the own creature.
void connectCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The cyclopedia handler and the creature tracker's handler. The analysers'
// storages reach the cyclopedia handler empty until the analysers are built.
void makeCyclopediaProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// Both handlers' received kinds, before the minimap's handler, which
// connects when the client hands over its minimap.
void connectCyclopediaMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The bosstiary's and the boss tracker's storages, after the character
// information's.
void makeBossBestiaryStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The boss bestiary handler, after the screenshot handler.
void makeBossBestiaryProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// Its six received kinds, after the screenshot handler's.
void connectBossBestiaryMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// Its podium notice, a game action, after the chat's publishers.
void publishBossBestiaryGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the handlers' requests.
void connectCyclopediaRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::cyclopedia
