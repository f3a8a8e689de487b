// The friend system's link to the game server: the one server message into
// the friends storages and signals for the social dialog, and one operation
// per request. A message with a friend group outside 0 to 3 is logged at the
// slot and changes nothing.
#pragma once

#include "friends/friendsstorage.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace orvan::friends {

// The friend groups on the wire; a value outside 0 to 3 throws
// std::runtime_error "unhandled enum value".
EFriendGroup toClientFriendGroup(int protocolValue);
orvan::protobuf::protocol::EFriendSystemGroup toProtocolFriendGroup(EFriendGroup group);

class TFriendsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pStorage, QObject* parent = nullptr);
    ~TFriendsProtocolMessageHandler() override;

    virtual void requestFriendList();
    virtual void requestInviteList();
    virtual void requestBlacklist();
    virtual void requestBadges();
    virtual void requestSettings();
    virtual void sendInvite(std::uint32_t accountId);
    virtual void declineInvite(std::uint32_t accountId);
    virtual void cancelInvite(std::uint32_t accountId);
    virtual void addToBlacklist(std::uint32_t accountId);
    virtual void removeFromBlacklist(std::uint32_t accountId);
    virtual void removeFriend(std::uint32_t accountId);
    virtual void acceptInvite(std::uint32_t accountId, EFriendGroup group);
    virtual void changeFriendGroup(std::uint32_t accountId, EFriendGroup group);
    virtual void searchAccount(const QString& text);
    virtual void changeBadgeVisibility(std::uint32_t badgeId, bool visible);
    virtual void setCharacterTitle(std::uint8_t titleId);
    virtual void changeSetting(const TVisibilitySetting& setting);

signals:
    void sendFriendSystemAction(
        const orvan::protobuf::protocol::GameclientMessageFriendSystemAction& FriendSystemActionMessage);
    void errorReceived();
    void cannotUseFriendSystemError();
    void genericFriendSystemError(QString ErrorMessage);
    void newFriendInviteReceived();
    void newFriendshipReceived();

public slots:
    void handleFriendSystemDataMessage(
        const orvan::protobuf::protocol::GameserverMessageFriendSystemData& FriendSystemDataMessage);

private:
    void handleData(const orvan::protobuf::protocol::GameserverMessageFriendSystemData& message);
    void handleError(const orvan::protobuf::protocol::FriendDataError& error);
    void sendAction(orvan::protobuf::protocol::EFriendSystemAction action);
    void sendAccountAction(orvan::protobuf::protocol::EFriendSystemAction action, std::uint32_t accountId);
    void sendGroupAction(orvan::protobuf::protocol::EFriendSystemAction action, std::uint32_t accountId,
                         EFriendGroup group);

    std::shared_ptr<TFriendsStorage> m_pStorage;
};

} // namespace orvan::friends
