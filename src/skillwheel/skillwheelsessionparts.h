// The skill wheel's part of a game session: its storage, which is also the
// character part "wheelOfDestiny", its protocol and game-action handlers,
// their message routes, requests and game-action routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::skillwheel {

// Before the character storages: the character part row makes the storage
// through this.
void installSkillWheelStorageFactory(game::TSessionParts& parts);
// The protocol handler.
void makeSkillWheelProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler, once the player data and the protocol handler exist.
void makeSkillWheelGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectSkillWheelMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the wheel, atelier and inspection requests.
void connectSkillWheelRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routeSkillWheelGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);
// Both handlers publish to the router.
void publishSkillWheelGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::skillwheel
