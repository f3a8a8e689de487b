// The cyclopedia's part of a game session: its storages (bestiary, charms,
// character information, houses, creature tracker, the cyclopedia map), the
// cyclopedia and creature-tracker handlers and their connections.
#pragma once

#include "game/sessionparts.h"

namespace orvan::cyclopedia {

// The race, map, charm, houses, tracker and character-information storages.
void makeCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The cyclopedia map's storage learns of the own creature.
void connectCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The cyclopedia handler and the creature tracker's handler. The analysers'
// storages reach the cyclopedia handler empty until the analysers are built.
void makeCyclopediaProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// Both handlers' received kinds, before the minimap's handler, which
// connects when the client hands over its minimap.
void connectCyclopediaMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: both handlers' requests.
void connectCyclopediaRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::cyclopedia
