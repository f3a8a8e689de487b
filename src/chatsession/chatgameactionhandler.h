// Carries out the chat's game actions: turns the player's chat intentions
// into requests for the game server and does the local ones (clear, mute,
// subscribe, system lines, markers, ignore) on the channel and text
// storages.
#pragma once

#include <QObject>

#include <memory>

#include "protobuf/protocol/gameclient_chat.pb.h"

namespace shared {
class IClockService;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::chat {

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

class TChatGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChannelStorage,
                           std::shared_ptr<TTextStorage> pTextStorage,
                           std::shared_ptr<config::TClientOptions> pClientOptions,
                           std::shared_ptr<::shared::IClockService> pClock);
    ~TChatGameActionHandler() override;

    // Empty: ignoring and unignoring names do nothing.
    virtual void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);

public slots:
    // Catches at its border: a bad action is logged and dropped.
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

signals:
    void sendGetChanneList(orvan::protobuf::protocol::GameclientMessageGetChannels message);
    void sendJoinChannel(orvan::protobuf::protocol::GameclientMessageJoinChannel message);
    void sendOpenChannel(orvan::protobuf::protocol::GameclientMessageOpenChannel message);
    void sendPrivateChannel(orvan::protobuf::protocol::GameclientMessagePrivateChannel message);
    void sendCloseNPCChannel(orvan::protobuf::protocol::GameclientMessageCloseNPCChannel message);
    void sendLeaveChannel(orvan::protobuf::protocol::GameclientMessageLeaveChannel message);
    void sendInviteToChannel(orvan::protobuf::protocol::GameclientMessageInviteToChannel message);
    void sendExcludeFromChannel(orvan::protobuf::protocol::GameclientMessageExcludeFromChannel message);
    void sendGuildMessage(orvan::protobuf::protocol::GameclientMessageGuildMessage message);
    void sendTalkMessage(orvan::protobuf::protocol::GameclientMessageTalk message);
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    void dispatch(const std::shared_ptr<input::IGameAction>& pGameAction);
    void openChannel(const input::IGameAction& action);
    void closeChannel(const input::IGameAction& action);
    void talk(const input::IGameAction& action);
    void addTutorialMarker(const input::IGameAction& action);
    void ignoreName(const QString& name, bool ignore);
    bool showsMessages() const;

    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace orvan::chat
