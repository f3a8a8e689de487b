// The skill wheel's part of a game session: its storage, which is also the
// character part "wheelOfDestiny", its protocol and game-action handlers,
// their message routes, requests and game-action routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::skillwheel {

class TSkillWheelGameActionHandler;
class TSkillWheelProtocolMessageHandler;
class TSkillWheelStorage;

// The skill wheel's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TSkillWheelSessionParts
{
    std::shared_ptr<TSkillWheelStorage> m_pSkillWheelStorage;
    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pSkillWheelProtocolMessageHandler;
    std::shared_ptr<TSkillWheelGameActionHandler> m_pSkillWheelGameActionHandler;
};

// Before the character storages: the character part row makes the storage
// through this.
void installSkillWheelStorageFactory(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel);
// The protocol handler.
void makeSkillWheelProtocolMessageHandlers(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                                           game::TSessionRowLog& log);
// The game-action handler, once the player data and the protocol handler exist.
void makeSkillWheelGameActionHandlers(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                                      game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectSkillWheelMessages(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                               game::TSessionRowLog& log);
// A live session's step: the wheel, atelier and inspection requests.
void connectSkillWheelRequests(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                               game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routeSkillWheelGameActions(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                                game::TSessionRowLog& log);
// Both handlers publish to the router.
void publishSkillWheelGameActions(game::TSessionParts& parts, TSkillWheelSessionParts& skillWheel,
                                  game::TSessionRowLog& log);

} // namespace orvan::skillwheel
