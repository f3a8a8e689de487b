// The VIP list's and the friend system's part of a game session: the VIP
// storage (with its login announcement), its protocol and game-action
// handlers, the VIP widget's game-action provider, the friends storages and
// their handler; their message routes, requests and game-action routing, each
// at its place in the session's order.
#pragma once

#include "game/sessionparts.h"

namespace orvan::friends {

// The VIP storage, with its login announcement.
void makeVipStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The friends storages and their aggregate.
void makeFriendsStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The VIP protocol handler; its routes join with the creatures' (src/game).
void makeVipProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The friends protocol handler.
void makeFriendsProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The VIP widget's provider, once the exiva options' storage exists.
void makeVipGameActionProviders(game::TSessionParts& parts, game::TSessionRowLog& log);
// The VIP game-action handler.
void makeVipGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The friends protocol handler's received kind.
void connectFriendsMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the VIP and friend-system requests.
void connectFriendsRequests(game::TSessionParts& parts, game::TSessionRowLog& log);
// The VIP game-action handler receives the session's game actions (the VIP
// storage publishes with the core publishers, src/gameactionhandlers).
void routeFriendsGameActions(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::friends
