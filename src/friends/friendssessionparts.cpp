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

namespace {

// A watched character's login: the status line, then the server log.
std::vector<std::shared_ptr<input::IGameAction>> loginAnnouncement(const QString& text)
{
    return {std::make_shared<input::TGameActionSetStatusLine>(text, QColor(240, 240, 240)),
            std::make_shared<input::TGameActionAddTextMessage>(
                input::EGameActionType::AddSystemChatMessage, text,
                chat::chatMessageModeColor(chat::EChatmessageMode::STATUS))};
}

} // namespace

void makeVipStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TVipStorage",
         [](game::TSessionParts& s) {
             s.m_pVipStorage = std::make_shared<creatures::TVipStorage>();
             s.m_pVipStorage->setAnnouncementMaker(&loginAnnouncement);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeFriendsStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TFriendsFriendListStorage",
         [](game::TSessionParts& s) {
             s.m_pFriendsFriendListStorage = std::make_shared<TFriendsFriendListStorage>();
             return true;
         }},
        {"TFriendsAccountSearchStorage",
         [](game::TSessionParts& s) {
             s.m_pFriendsAccountSearchStorage = std::make_shared<TFriendsAccountSearchStorage>();
             return true;
         }},
        {"TFriendsInviteStorage",
         [](game::TSessionParts& s) {
             s.m_pFriendsInviteStorage = std::make_shared<TFriendsInviteStorage>();
             return true;
         }},
        {"TFriendsStorage",
         [](game::TSessionParts& s) {
             if (!s.m_pFriendsFriendListStorage || !s.m_pFriendsAccountSearchStorage || !s.m_pFriendsInviteStorage)
                 return false;
             s.m_pFriendsStorage = std::make_shared<TFriendsStorage>(
                 s.m_pFriendsFriendListStorage, s.m_pFriendsAccountSearchStorage, s.m_pFriendsInviteStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeVipProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TVipProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pVipStorage)
                 return false;
             s.m_pVipProtocolMessageHandler = std::make_shared<creatures::TVipProtocolMessageHandler>(s.m_pVipStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeFriendsProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TFriendsProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pFriendsStorage)
                 return false;
             s.m_pFriendsProtocolMessageHandler = std::make_shared<TFriendsProtocolMessageHandler>(s.m_pFriendsStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeVipGameActionProviders(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TVipWidgetGameActionProvider",
         [](game::TSessionParts& s) {
             if (!s.m_pVipStorage)
                 return false;
             s.m_pVipWidgetGameActionProvider =
                 std::make_shared<creatures::TVipWidgetGameActionProvider>(s.m_pVipStorage, s.m_pExivaOptionsStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void makeVipGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TVipGameActionHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pVipStorage)
                 return false;
             s.m_pVipGameActionHandler = std::make_shared<creatures::TVipGameActionHandler>(s.m_pVipStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectFriendsMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectFriendsRoutes(queue, parts.m_pFriendsProtocolMessageHandler.get(), record);
}

void connectFriendsRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectVipActionsRequests(*parts.m_pProtocolMessageQueue, parts.m_pVipGameActionHandler.get(),
                                                record);
    protocol::routes::connectFriendsRequests(*parts.m_pProtocolMessageQueue,
                                             parts.m_pFriendsProtocolMessageHandler.get(), record);
}

void routeFriendsGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TVipGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             if (!s.m_pVipGameActionHandler)
                 return false;
             s.m_pGameActionRouter->connectReceiver(s.m_pVipGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::friends
