// Carries out the chat's game actions: turns the player's chat intentions
// into requests for the game server and does the local ones (clear, mute,
// subscribe, system lines, markers, ignore) on the channel and text
// storages.
#pragma once

#include "chat/chatmessagemode.h"

#include <QObject>

#include <memory>

#include "protobuf/protocol/gameclient_chat.pb.h"

namespace shared {
// Forward declarations are enough for the services, storages and actions because they are held or
// passed through std::shared_ptr. The chat protobuf header is included in full, since the signals
// pass its messages by value.
class IClockService;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {
class IGameAction;
class TGameActionAddGUITutorialMarker;
class TGameActionAddTextMessage;
class TGameActionChatChannel;
class TGameActionChatChannelModeration;
class TGameActionIgnoreName;
class TGameActionSendChatMessage;
class TGameActionSendChatMessageToNpc;
class TGameActionSendChatMessageWithChannelID;
class TGameActionSendChatMessageWithRecipient;
class TGameActionSendChatMessageWithSpeechVolume;
class TGameActionSetStatusLine;
class TGameActionUnignoreName;
} // namespace orvan::input

namespace orvan::chat {

class TChatChannel;
class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

// An action enters through handleGameAction, which passes it to the slot of its kind. Requests
// leave through the send signals, so a request reaches the server only if something is connected
// to the matching signal.
class TChatGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The handler shares ownership of all four objects, so they live at least as long as it does.
    // The white and black list is not among them and arrives later through setWhiteBlacklist.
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

    // One slot per kind; handleGameAction passes each action to its kind's
    // slot. An action without its channel throws.
    void handleGetChanneListGameAction();
    // Seven slots take this same class, and only the type value given to the action's constructor
    // tells an open from a close or a mute. The compiler can't notice a slot used for the wrong
    // kind. Signals belong on handleGameAction rather than on these slots, because these may throw
    // and Qt does not support exceptions that pass through signal delivery.
    void handleOpenChatChannelGameAction(std::shared_ptr<orvan::input::TGameActionChatChannel> pGameAction);
    void handleCloseChatChannelGameAction(std::shared_ptr<orvan::input::TGameActionChatChannel> pGameAction);
    void handleClearChatChannelGameAction(std::shared_ptr<orvan::input::TGameActionChatChannel> pGameAction);
    void handleSubscripeToServerLogGameAction(std::shared_ptr<orvan::input::TGameActionChatChannel> pGameAction);
    void handleUnsubscripeServerLogGameAction(std::shared_ptr<orvan::input::TGameActionChatChannel> pGameAction);
    void handleMuteChannelGameAction(std::shared_ptr<orvan::input::TGameActionChatChannel> pGameAction);
    void handleUnmuteChannelGameAction(std::shared_ptr<orvan::input::TGameActionChatChannel> pGameAction);
    // Inviting and excluding share one action class too, so the slot that is called decides which
    // of the two requests is meant.
    void
    handleInvitePlayerToChannelGameAction(std::shared_ptr<orvan::input::TGameActionChatChannelModeration> pGameAction);
    void handleExcludePlayerFromChannelGameAction(
        std::shared_ptr<orvan::input::TGameActionChatChannelModeration> pGameAction);
    void handleSetStatusLineGameAction(std::shared_ptr<orvan::input::TGameActionSetStatusLine> pGameAction);
    void handleAddSystemChatMessageGameAction(std::shared_ptr<orvan::input::TGameActionAddTextMessage> pGameAction);
    void handleAddBeneathMiddleWorldmapMessageGameAction(
        std::shared_ptr<orvan::input::TGameActionAddTextMessage> pGameAction);
    void handleClearOldestMessageFromMapwindowGameAction();
    void handleIgnoreNameGameAction(std::shared_ptr<orvan::input::TGameActionIgnoreName> pGameAction);
    void handleUnignoreNameGameAction(std::shared_ptr<orvan::input::TGameActionUnignoreName> pGameAction);
    // Takes no argument. The context menu offers the matching action only on the player's own
    // channels with ids from 10000 to 19999.
    void handleGetGuildMessage();
    void handleSendTalkChatMessageWithSpeechVolumeGameAction(
        std::shared_ptr<orvan::input::TGameActionSendChatMessageWithSpeechVolume> pGameAction);
    void handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
        std::shared_ptr<orvan::input::TGameActionSendChatMessage> pGameAction);
    void handleSendTalkChatMessageWithChannelIDGameAction(
        std::shared_ptr<orvan::input::TGameActionSendChatMessageWithChannelID> pGameAction);
    void handleSendTalkChatMessageWidthRecipientGameAction(
        std::shared_ptr<orvan::input::TGameActionSendChatMessageWithRecipient> pGameAction);
    void handleSendTalkChatMessageToNpcGameAction(
        std::shared_ptr<orvan::input::TGameActionSendChatMessageToNpc> pGameAction);
    void
    handleAddGUITutorialMarkerGameAction(std::shared_ptr<orvan::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();
    // One slot serves both directions, with the flag telling them apart. The context menu offers
    // the showing action while consoleShowJoinLeaveMessages is off and the hiding one while it is
    // on.
    void handleToggleChannelJoinLeaveMessagesGameAction(bool show);

signals:
    // The messages travel by value. Over a queued connection Qt copies them, which needs their
    // types to be registered as meta types.
    void sendGetChanneList(orvan::protobuf::protocol::GameclientMessageGetChannels message);
    void sendJoinChannel(orvan::protobuf::protocol::GameclientMessageJoinChannel message);
    void sendOpenChannel(orvan::protobuf::protocol::GameclientMessageOpenChannel message);
    void sendPrivateChannel(orvan::protobuf::protocol::GameclientMessagePrivateChannel message);
    void sendCloseNPCChannel(orvan::protobuf::protocol::GameclientMessageCloseNPCChannel message);
    void sendLeaveChannel(orvan::protobuf::protocol::GameclientMessageLeaveChannel message);
    void sendInviteToChannel(orvan::protobuf::protocol::GameclientMessageInviteToChannel message);
    void sendExcludeFromChannel(orvan::protobuf::protocol::GameclientMessageExcludeFromChannel message);
    void sendGuildMessage(orvan::protobuf::protocol::GameclientMessageGuildMessage message);
    // Shared by the different ways of talking: there is no separate signal for a channel, a
    // recipient or an NPC, so a receiver has to read the difference from the message.
    void sendTalkMessage(orvan::protobuf::protocol::GameclientMessageTalk message);
    // If this is connected straight back to handleGameAction, that slot runs again before the emit
    // returns.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    void dispatch(const std::shared_ptr<input::IGameAction>& pGameAction);
    // The storage's channel of the action's identifier, or none.
    std::shared_ptr<TChatChannel> findChannelOf(const input::TGameActionChatChannel& action) const;
    // The mode comes beside the message as the client's own EChatmessageMode.
    void sendTalk(protobuf::protocol::GameclientMessageTalk message, EChatmessageMode mode);
    void ignoreName(const QString& name, bool ignore);
    bool showsMessages() const;

    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    // Empty until setWhiteBlacklist is called, so it needs a test before use; the four pointers
    // above come from the constructor.
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace orvan::chat
