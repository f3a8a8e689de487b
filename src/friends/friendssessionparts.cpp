/*
 * Builds the VIP and friends components of a session and joins them to its message queue and
 * game-action router. Each make function runs a static table of named rows, whose lambdas create a
 * component and return true, or return false when something they depend on is still null. A
 * skipped component therefore leads to skipped dependants. So storages come first, then handlers
 * and providers, then connections and routing. VIP storage and protocol handler live in the common
 * session parts, everything else made here in TFriendsSessionParts.
 */
#include "friends/friendssessionparts.h"

#include "chat/chatcolors.h"
#include "creatures/vipprotocolmessagehandler.h"
#include "creatures/vipstorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "friends/vipgameactionhandler.h"
#include "friends/vipwidgetgameactionprovider.h"
#include "input/chatgameactions.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::friends {

// A watched character's login: the status line, then the server log.
std::vector<std::shared_ptr<input::IGameAction>> vipLoginAnnouncement(const QString& text)
{
    // Two separate actions share the text: the status line has its fixed light grey, while the log
    // entry takes the colour of the chat's STATUS mode. Their order in the list is the order
    // described above.
    return {
        std::make_shared<input::TGameActionSetStatusLine>(text, QColor(240, 240, 240)),
        std::make_shared<input::TGameActionAddTextMessage>(input::EGameActionType::AddSystemChatMessage, text,
                                                           chat::chatMessageModeColor(chat::EChatmessageMode::STATUS))};
}

void makeVipStorages(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log)
{
    // The table is static and serves every session, so its lambdas capture nothing and reach the
    // current session only through their parameters.
    static const game::TPartsRow<game::TSessionParts, TFriendsSessionParts> rows[] = {
        {"TVipStorage",
         [](game::TSessionParts& s, TFriendsSessionParts& a) {
             s.m_pVipStorage = std::make_shared<creatures::TVipStorage>();
             // Set in the same row that makes the storage, so no later row can meet a VIP storage
             // without its announcement.
             s.m_pVipStorage->setAnnouncementMaker(&vipLoginAnnouncement);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, friends);
}

void makeFriendsStorages(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log)
{
    // The order of the rows matters: the aggregate comes last because it needs the three storages
    // above it.
    static const game::TPartsRow<game::TSessionParts, TFriendsSessionParts> rows[] = {
        {"TFriendsFriendListStorage",
         [](game::TSessionParts& s, TFriendsSessionParts& a) {
             a.m_pFriendsFriendListStorage = std::make_shared<TFriendsFriendListStorage>();
             return true;
         }},
        {"TFriendsAccountSearchStorage",
         [](game::TSessionParts& s, TFriendsSessionParts& a) {
             a.m_pFriendsAccountSearchStorage = std::make_shared<TFriendsAccountSearchStorage>();
             return true;
         }},
        {"TFriendsInviteStorage",
         [](game::TSessionParts& s, TFriendsSessionParts& a) {
             a.m_pFriendsInviteStorage = std::make_shared<TFriendsInviteStorage>();
             return true;
         }},
        {"TFriendsStorage",
         [](game::TSessionParts& s, TFriendsSessionParts& a) {
             // If one of them is missing, m_pFriendsStorage stays null, and the friends protocol
             // handler's row later returns false as well.
             if (!a.m_pFriendsFriendListStorage || !a.m_pFriendsAccountSearchStorage || !a.m_pFriendsInviteStorage)
                 return false;
             // The aggregate shares the same three objects, so a change made through it is seen by
             // users of the single storages too.
             a.m_pFriendsStorage = std::make_shared<TFriendsStorage>(
                 a.m_pFriendsFriendListStorage, a.m_pFriendsAccountSearchStorage, a.m_pFriendsInviteStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, friends);
}

void makeVipProtocolMessageHandlers(game::TSessionParts& parts, TFriendsSessionParts& friends,
                                    game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TFriendsSessionParts> rows[] = {
        {"TVipProtocolMessageHandler",
         [](game::TSessionParts& s, TFriendsSessionParts& a) {
             // Requires makeVipStorages to have run before.
             if (!s.m_pVipStorage)
                 return false;
             // Stored in the common parts, not in the friends' parts, since its routes are
             // connected elsewhere.
             s.m_pVipProtocolMessageHandler = std::make_shared<creatures::TVipProtocolMessageHandler>(s.m_pVipStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, friends);
}

void makeFriendsProtocolMessageHandlers(game::TSessionParts& parts, TFriendsSessionParts& friends,
                                        game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TFriendsSessionParts> rows[] = {
        {"TFriendsProtocolMessageHandler",
         [](game::TSessionParts& s, TFriendsSessionParts& a) {
             // Guards the handler's precondition, as it uses its storage without a null check.
             if (!a.m_pFriendsStorage)
                 return false;
             a.m_pFriendsProtocolMessageHandler = std::make_shared<TFriendsProtocolMessageHandler>(a.m_pFriendsStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, friends);
}

// The only function here that reads a third set of parts; const, because the exiva options are
// made by their own area.
void makeVipGameActionProviders(game::TSessionParts& parts, TFriendsSessionParts& friends,
                                const exivaoptions::TExivaOptionsSessionParts& exiva, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TFriendsSessionParts,
                                 const exivaoptions::TExivaOptionsSessionParts>
        rows[] = {
            {"TVipWidgetGameActionProvider",
             [](game::TSessionParts& s, TFriendsSessionParts& a,
                const exivaoptions::TExivaOptionsSessionParts& exivaParts) {
                 if (!s.m_pVipStorage)
                     return false;
                 // The exiva storage is passed as it stands at this moment, so its parts must be
                 // filled before this call.
                 a.m_pVipWidgetGameActionProvider = std::make_shared<creatures::TVipWidgetGameActionProvider>(
                     s.m_pVipStorage, exivaParts.m_pExivaOptionsStorage);
                 return true;
             }},
        };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, friends, exiva);
}

// Recorded under the same row list as the widget's provider, though made by a separate call, which
// lets the session place other rows between the two.
void makeVipGameActionHandlers(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TFriendsSessionParts> rows[] = {
        {"TVipGameActionHandler",
         [](game::TSessionParts& s, TFriendsSessionParts& a) {
             // Without the storage the handler stays null, and routeFriendsGameActions then
             // returns false for its row.
             if (!s.m_pVipStorage)
                 return false;
             a.m_pVipGameActionHandler = std::make_shared<creatures::TVipGameActionHandler>(s.m_pVipStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, friends);
}

// Needs the message queue to exist, as it is dereferenced at once. The handler is passed as a raw
// pointer; its ownership stays with the friends' parts.
void connectFriendsMessages(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectFriendsRoutes(queue, friends.m_pFriendsProtocolMessageHandler.get(), record);
}

// Covers the opposite direction, from the handlers to the server. It comes after both handlers are
// made, because their pointers are read here and not looked up again later.
void connectFriendsRequests(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectVipActionsRequests(*parts.m_pProtocolMessageQueue, friends.m_pVipGameActionHandler.get(),
                                                record);
    protocol::routes::connectFriendsRequests(*parts.m_pProtocolMessageQueue,
                                             friends.m_pFriendsProtocolMessageHandler.get(), record);
}

// Run after makeVipGameActionHandlers and once the session has its router; the handler must
// already exist to be connected.
void routeFriendsGameActions(game::TSessionParts& parts, TFriendsSessionParts& friends, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TFriendsSessionParts> rows[] = {
        {"publishGameActionInternal → TVipGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TFriendsSessionParts& a) {
             if (!a.m_pVipGameActionHandler)
                 return false;
             // The router gets a raw pointer, so the connection does not keep the handler alive.
             s.m_pGameActionRouter->connectReceiver(a.m_pVipGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, friends);
}

} // namespace orvan::friends
