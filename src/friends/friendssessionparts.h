// The VIP list's and the friend system's part of a game session: the VIP
// storage (with its login announcement), its protocol and game-action
// handlers, the VIP widget's game-action provider, the friends storages and
// their handler; their message routes, requests and game-action routing, each
// at its place in the session's order.
#pragma once

#include "exivaoptions/exivaoptionssessionparts.h"
#include "game/sessionparts.h"

#include <QString>

#include <memory>
#include <vector>

namespace orvan::input {
class IGameAction;
} // namespace orvan::input

namespace orvan::creatures {
class TVipGameActionHandler;
class TVipWidgetGameActionProvider;
} // namespace orvan::creatures

namespace orvan::friends {

class TFriendsAccountSearchStorage;
class TFriendsFriendListStorage;
class TFriendsInviteStorage;
class TFriendsProtocolMessageHandler;
class TFriendsStorage;

// The friends' and VIP list's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TFriendsSessionParts
{
    std::shared_ptr<TFriendsFriendListStorage> m_pFriendsFriendListStorage;
    std::shared_ptr<TFriendsAccountSearchStorage> m_pFriendsAccountSearchStorage;
    std::shared_ptr<TFriendsInviteStorage> m_pFriendsInviteStorage;
    std::shared_ptr<TFriendsStorage> m_pFriendsStorage;
    std::shared_ptr<TFriendsProtocolMessageHandler> m_pFriendsProtocolMessageHandler;
    std::shared_ptr<creatures::TVipGameActionHandler> m_pVipGameActionHandler;
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> m_pVipWidgetGameActionProvider;
};

// What the VIP storage publishes for a watched character's login (the
// announced text given): the status line, then the text in the server log.
std::vector<std::shared_ptr<input::IGameAction>> vipLoginAnnouncement(const QString& text);
// The VIP storage, with its login announcement.
void makeVipStorages(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log);
// The friends storages and their aggregate.
void makeFriendsStorages(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log);
// The VIP protocol handler; its routes join with the creatures' (src/game).
void makeVipProtocolMessageHandlers(game::TSessionParts& parts, TFriendsSessionParts& friends,
                                    game::TSessionRowLog& log);
// The friends protocol handler.
void makeFriendsProtocolMessageHandlers(game::TSessionParts& parts, TFriendsSessionParts& friends,
                                        game::TSessionRowLog& log);
// The VIP widget's provider, once the exiva options' storage exists.
void makeVipGameActionProviders(game::TSessionParts& parts, TFriendsSessionParts& friends,
                                const exivaoptions::TExivaOptionsSessionParts& exiva, game::TSessionRowLog& log);
// The VIP game-action handler.
void makeVipGameActionHandlers(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log);
// The friends protocol handler's received kind.
void connectFriendsMessages(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log);
// A live session's step: the VIP and friend-system requests.
void connectFriendsRequests(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log);
// The VIP game-action handler receives the session's game actions (the VIP
// storage publishes with the core publishers, src/gameactionhandlers).
void routeFriendsGameActions(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log);

} // namespace orvan::friends
