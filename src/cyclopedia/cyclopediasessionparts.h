// The cyclopedia's part of a game session: the cyclopedia map's storage and
// the cyclopedia handler.
#pragma once

#include "game/sessionparts.h"

namespace orvan::cyclopedia {

// The cyclopedia map's storage.
void makeCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The cyclopedia map's storage learns of the own creature.
void connectCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The cyclopedia handler.
void makeCyclopediaProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The cyclopedia handler's received kinds, before the minimap's handler,
// which connects when the client hands over its minimap.
void connectCyclopediaMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the cyclopedia map's request.
void connectCyclopediaRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::cyclopedia
