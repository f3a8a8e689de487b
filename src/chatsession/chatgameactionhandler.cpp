/*
 * Carries out the chat-related game actions. handleGameAction takes an action, dispatch chooses a
 * handler by its type number, and the handler changes the channel storage, the on-screen texts, an
 * option or the blacklist, or emits a protocol message through one of the send signals. Handlers
 * report a malformed action by throwing; handleGameAction turns that into a log line, so one bad
 * action does not stop those after it. Outgoing chat lines all pass through sendTalk, and private
 * and NPC lines are also written to the storage first, so the player sees them at once.
 */
#include "chatsession/chatgameactionhandler.h"

#include "chat/chatchannelidentifier.h"
#include "chat/chatcolors.h"
#include "chat/chatmodeconverters.h"
#include "chat/whiteblacklist.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatsessionlogging.h"
#include "chatsession/textstorage.h"
#include "config/clientoptions.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactiontype.h"
#include "shared/clock/clockservice.h"

#include <stdexcept>

namespace orvan::chat {

using input::EGameActionType;

namespace {

// The type number promises a class, and this checks the promise. A mismatch throws with the number
// in the text instead of handing a null pointer to the handler. pGameAction must not be empty,
// which handleGameAction has made sure of.
template <class TAction>
std::shared_ptr<TAction> cast(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    auto pAction = std::dynamic_pointer_cast<TAction>(pGameAction);
    if (!pAction)
        throw std::runtime_error("game action " + std::to_string(pGameAction->type()) + " is not of its type's class");
    return pAction;
}

// Call this only for an identifier of kind CHANNEL_ID. The kind alone does not prove the class, so
// a mismatch throws and ends the action before anything is sent or removed.
quint16 channelNumberOf(const TChatChannelIdentifierBase& identifier)
{
    const auto* pChannelId = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&identifier);
    if (pChannelId == nullptr)
        throw std::runtime_error("a channel-id identifier of another class");
    return pChannelId->getChannelId();
}

} // namespace

TChatGameActionHandler::TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChannelStorage,
                                               std::shared_ptr<TTextStorage> pTextStorage,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               std::shared_ptr<::shared::IClockService> pClock)
    : m_pChannelStorage(std::move(pChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
{
}

TChatGameActionHandler::~TChatGameActionHandler() = default;

void TChatGameActionHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    // Until a list is set, or after an empty one is passed, ignoring and unignoring names has no
    // effect, not even a log line.
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TChatGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // An empty action is skipped here, so dispatch and cast can read its type without a test.
    if (!pGameAction)
        return;
    try {
        dispatch(pGameAction);
    } catch (const std::exception& exception) {
        // The error ends here and the caller is not told. What the handler did before throwing
        // stays done. Exceptions that do not derive from std::exception still pass through.
        qCCritical(lcChatGameActionHandler).noquote()
            << "Failed to handle game action" << pGameAction->type() << "-" << QString::fromUtf8(exception.what());
    }
}

bool TChatGameActionHandler::showsMessages() const
{
    // Without options the option's default holds: messages show.
    return !m_pClientOptions || m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowMessages);
}

void TChatGameActionHandler::dispatch(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    // The number may belong to an action that is not about chat; such types reach the default
    // branch and are ignored without a log line.
    switch (static_cast<EGameActionType>(pGameAction->type())) {
    case EGameActionType::GetChatChannelList:
        handleGetChanneListGameAction();
        break;
    // Both types carry the same class; whether a numbered channel or a private conversation is
    // wanted is read from the identifier's kind, not from the action's type.
    case EGameActionType::OpenChatChannel:
    case EGameActionType::OpenMessageToChatChannel:
        handleOpenChatChannelGameAction(cast<input::TGameActionChatChannel>(pGameAction));
        break;
    case EGameActionType::CloseChatChannel:
        handleCloseChatChannelGameAction(cast<input::TGameActionChatChannel>(pGameAction));
        break;
    case EGameActionType::ClearChatChannel:
        handleClearChatChannelGameAction(cast<input::TGameActionChatChannel>(pGameAction));
        break;
    case EGameActionType::SubscribeToServerLog:
        handleSubscripeToServerLogGameAction(cast<input::TGameActionChatChannel>(pGameAction));
        break;
    case EGameActionType::UnsubscribeServerLog:
        handleUnsubscripeServerLogGameAction(cast<input::TGameActionChatChannel>(pGameAction));
        break;
    case EGameActionType::MuteChatChannel:
        handleMuteChannelGameAction(cast<input::TGameActionChatChannel>(pGameAction));
        break;
    case EGameActionType::UnmuteChatChannel:
        handleUnmuteChannelGameAction(cast<input::TGameActionChatChannel>(pGameAction));
        break;
    // Both invitations name their channel by number, so one handler serves them.
    case EGameActionType::InvitePlayerToChatChannel:
    case EGameActionType::InvitePlayerToPrivateChatChannel:
        handleInvitePlayerToChannelGameAction(cast<input::TGameActionChatChannelModeration>(pGameAction));
        break;
    case EGameActionType::ExcludePlayerFromChatChannel:
        handleExcludePlayerFromChannelGameAction(cast<input::TGameActionChatChannelModeration>(pGameAction));
        break;
    case EGameActionType::SetStatusLine:
        handleSetStatusLineGameAction(cast<input::TGameActionSetStatusLine>(pGameAction));
        break;
    case EGameActionType::ClearOldestMessageFromMapwindow:
        handleClearOldestMessageFromMapwindowGameAction();
        break;
    case EGameActionType::AddSystemChatMessage:
        handleAddSystemChatMessageGameAction(cast<input::TGameActionAddTextMessage>(pGameAction));
        break;
    case EGameActionType::AddBeneathMiddleWorldmapMessage:
        handleAddBeneathMiddleWorldmapMessageGameAction(cast<input::TGameActionAddTextMessage>(pGameAction));
        break;
    case EGameActionType::IgnoreName:
        handleIgnoreNameGameAction(cast<input::TGameActionIgnoreName>(pGameAction));
        break;
    case EGameActionType::UnignoreName:
        handleUnignoreNameGameAction(cast<input::TGameActionUnignoreName>(pGameAction));
        break;
    case EGameActionType::GetGuildMessage:
        handleGetGuildMessage();
        break;
    case EGameActionType::ShowJoinLeaveMessages:
        handleToggleChannelJoinLeaveMessagesGameAction(true);
        break;
    case EGameActionType::HideJoinLeaveMessages:
        handleToggleChannelJoinLeaveMessagesGameAction(false);
        break;
    case EGameActionType::SendChatMessageWithSpeechVolume:
        handleSendTalkChatMessageWithSpeechVolumeGameAction(
            cast<input::TGameActionSendChatMessageWithSpeechVolume>(pGameAction));
        break;
    // The plain class without channel, recipient or volume stands for a gamemaster broadcast. The
    // other send actions derive from it, so the type number, not the cast, is what tells them
    // apart.
    case EGameActionType::SendChatMessage:
        handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(cast<input::TGameActionSendChatMessage>(pGameAction));
        break;
    case EGameActionType::SendChatMessageWithChannelID:
        handleSendTalkChatMessageWithChannelIDGameAction(
            cast<input::TGameActionSendChatMessageWithChannelID>(pGameAction));
        break;
    case EGameActionType::SendChatMessageWithRecipient:
        handleSendTalkChatMessageWidthRecipientGameAction(
            cast<input::TGameActionSendChatMessageWithRecipient>(pGameAction));
        break;
    case EGameActionType::SendChatMessageToNpc:
        handleSendTalkChatMessageToNpcGameAction(cast<input::TGameActionSendChatMessageToNpc>(pGameAction));
        break;
    case EGameActionType::AddGUITutorialMarker:
        handleAddGUITutorialMarkerGameAction(cast<input::TGameActionAddGUITutorialMarker>(pGameAction));
        break;
    case EGameActionType::RemoveAllTutorialMarkers:
        handleRemoveAllTutorialMarkersGameAction();
        break;
    default:
        break;
    }
}

// Two kinds of absence are kept apart: an action without an identifier is malformed and throws,
// while an identifier that is not listed gives null, which the callers treat as nothing to do. The
// channel may have been removed since the action was created.
std::shared_ptr<TChatChannel> TChatGameActionHandler::findChannelOf(const input::TGameActionChatChannel& action) const
{
    const auto pIdentifier = action.getChannel();
    if (!pIdentifier)
        throw std::runtime_error("a chat channel action without a channel");
    return m_pChannelStorage->findChannel(pIdentifier);
}

void TChatGameActionHandler::handleGetChanneListGameAction()
{
    emit sendGetChanneList({});
}

// Numbered, private and own channels are requested from the server and nothing is opened in the
// storage here. The kinds that need no server are opened directly.
void TChatGameActionHandler::handleOpenChatChannelGameAction(std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    const auto pIdentifier = pGameAction->getChannel();
    if (!pIdentifier)
        throw std::runtime_error("a chat channel action without a channel");
    switch (pIdentifier->getKind()) {
    case EChatChannelKind::CHANNEL_ID: {
        protobuf::protocol::GameclientMessageJoinChannel message;
        message.set_channel_id(channelNumberOf(*pIdentifier));
        emit sendJoinChannel(message);
        break;
    }
    case EChatChannelKind::CHANNEL_MESSAGE_TO: {
        protobuf::protocol::GameclientMessagePrivateChannel message;
        // For a private conversation the identifier's display name is the player's name, so it
        // goes into the request as it is.
        message.set_player_name(pIdentifier->getDisplayName().toStdString());
        emit sendPrivateChannel(message);
        break;
    }
    // The player's own channel has no number yet at this point, so the request is sent without
    // content.
    case EChatChannelKind::CHANNEL_OWN_PRIVATE_TO_OPEN:
        emit sendOpenChannel({});
        break;
    // These exist on the client alone. An already listed channel is not duplicated:
    // getOrOpenChannel reopens it and reports it again.
    case EChatChannelKind::CHANNEL_LOCAL_CHAT:
    case EChatChannelKind::CHANNEL_SERVER_LOG:
    case EChatChannelKind::CHANNEL_NPC:
    case EChatChannelKind::CHANNEL_LOOT:
        m_pChannelStorage->getOrOpenChannel(pIdentifier, true);
        break;
    }
}

// The server is told first, then the channel is removed locally. Private conversations and the
// loot channel need no message, and for local chat and the server log removeChannel does nothing.
void TChatGameActionHandler::handleCloseChatChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    const auto pIdentifier = pGameAction->getChannel();
    if (!pIdentifier)
        throw std::runtime_error("a chat channel action without a channel");
    if (pIdentifier->getKind() == EChatChannelKind::CHANNEL_NPC) {
        emit sendCloseNPCChannel({});
    } else if (pIdentifier->getKind() == EChatChannelKind::CHANNEL_ID) {
        const quint16 channelId = channelNumberOf(*pIdentifier);
        // Looked up before removeChannel, because the closed flag is gone once the channel has
        // left the list.
        const auto pChannel = m_pChannelStorage->findChannel(pIdentifier);
        // A player's channel the server has closed is gone there already.
        const bool goneAtServer = isPrivateChannelId(channelId) && (!pChannel || pChannel->isClosed());
        // A private channel that is closed or not listed sends no leave message. A public channel
        // sends one even if it is marked closed, since the test applies to private numbers only.
        if (!goneAtServer) {
            protobuf::protocol::GameclientMessageLeaveChannel message;
            message.set_channel_id(channelId);
            emit sendLeaveChannel(message);
        }
    }
    // Runs whether or not a message was sent, so the tab also disappears for a channel the server
    // had closed earlier.
    m_pChannelStorage->removeChannel(pIdentifier);
}

void TChatGameActionHandler::handleClearChatChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    // Empties the backlog but leaves the channel listed and open; a channel that is not listed is
    // skipped.
    if (const auto pChannel = findChannelOf(*pGameAction))
        pChannel->clear();
}

void TChatGameActionHandler::handleSubscripeToServerLogGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    if (const auto pChannel = findChannelOf(*pGameAction))
        pChannel->setSubscribedToServerLog(true);
}

void TChatGameActionHandler::handleUnsubscripeServerLogGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    // On the server-log channel this changes the flag without effect, because that channel counts
    // as subscribed in any case.
    if (const auto pChannel = findChannelOf(*pGameAction))
        pChannel->setSubscribedToServerLog(false);
}

void TChatGameActionHandler::handleMuteChannelGameAction(std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    // Sets a flag on the listed channel and sends nothing to the server. The flag belongs to the
    // channel object, so it is lost when the channel is removed and opened again.
    if (const auto pChannel = findChannelOf(*pGameAction))
        pChannel->setMuted(true);
}

void TChatGameActionHandler::handleUnmuteChannelGameAction(std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    if (const auto pChannel = findChannelOf(*pGameAction))
        pChannel->setMuted(false);
}

// The number is taken from the action as it is and not compared with the storage, so the channel
// need not be listed here.
void TChatGameActionHandler::handleInvitePlayerToChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannelModeration> pGameAction)
{
    protobuf::protocol::GameclientMessageInviteToChannel message;
    message.set_player_name(pGameAction->getPlayerName().toStdString());
    message.set_channel_id(pGameAction->getChannelId());
    emit sendInviteToChannel(message);
}

void TChatGameActionHandler::handleExcludePlayerFromChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannelModeration> pGameAction)
{
    protobuf::protocol::GameclientMessageExcludeFromChannel message;
    message.set_player_name(pGameAction->getPlayerName().toStdString());
    message.set_channel_id(pGameAction->getChannelId());
    emit sendExcludeFromChannel(message);
}

void TChatGameActionHandler::handleSetStatusLineGameAction(std::shared_ptr<input::TGameActionSetStatusLine> pGameAction)
{
    // With messages switched off the text is dropped, not kept for later, so switching them on
    // again does not bring it back.
    if (showsMessages())
        m_pTextStorage->setStatusText(pGameAction->getText(), pGameAction->getColor(), false);
}

// Goes to the server-log subscribers and does not ask showsMessages: that option governs the texts
// over the game window, not the console.
void TChatGameActionHandler::handleAddSystemChatMessageGameAction(
    std::shared_ptr<input::TGameActionAddTextMessage> pGameAction)
{
    // A sender that names no colour gets the system messages' own: an
    // invalid colour draws black on the console's dark ground.
    const QColor color = pGameAction->getColor().isValid() ? pGameAction->getColor()
                                                           : chat::chatMessageModeColor(chat::EChatmessageMode::STATUS);
    m_pChannelStorage->addServerLogEntry(QDateTime::currentDateTime(), color, pGameAction->getText());
}

void TChatGameActionHandler::handleAddBeneathMiddleWorldmapMessageGameAction(
    std::shared_ptr<input::TGameActionAddTextMessage> pGameAction)
{
    // Follows the same option as the status line, so both kinds of text over the map vanish
    // together.
    if (showsMessages())
        m_pTextStorage->addCentreText(pGameAction->getText(), pGameAction->getColor());
}

void TChatGameActionHandler::handleClearOldestMessageFromMapwindowGameAction()
{
    // Not tied to the message option, so a text shown before the option was switched off can still
    // be cleared.
    m_pTextStorage->removeOldestText();
}

void TChatGameActionHandler::handleIgnoreNameGameAction(std::shared_ptr<input::TGameActionIgnoreName> pGameAction)
{
    ignoreName(pGameAction->getName(), true);
}

void TChatGameActionHandler::handleUnignoreNameGameAction(std::shared_ptr<input::TGameActionUnignoreName> pGameAction)
{
    ignoreName(pGameAction->getName(), false);
}

void TChatGameActionHandler::handleGetGuildMessage()
{
    emit sendGuildMessage({});
}

void TChatGameActionHandler::handleToggleChannelJoinLeaveMessagesGameAction(bool show)
{
    // The choice lives in the options alone; without them the action has no effect. Lines already
    // in a backlog are not touched.
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(config::EClientOption::consoleShowJoinLeaveMessages, show);
}

// The single exit for chat lines. The callers fill in text and addressee, and the mode is set
// here, so no talk message leaves without one. The message is taken by value so that callers can
// move theirs in.
void TChatGameActionHandler::sendTalk(protobuf::protocol::GameclientMessageTalk message, EChatmessageMode mode)
{
    message.set_mode(toProtobufChatmessageMode(mode));
    emit sendTalkMessage(message);
}

namespace {

// Fills in the text alone, as UTF-8. Mode, channel and receiver stay unset until the handler or
// sendTalk adds them.
protobuf::protocol::GameclientMessageTalk talkOf(const input::TGameActionSendChatMessage& action)
{
    protobuf::protocol::GameclientMessageTalk message;
    message.set_text(action.getText().toStdString());
    return message;
}

} // namespace

void TChatGameActionHandler::handleSendTalkChatMessageWithSpeechVolumeGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithSpeechVolume> pGameAction)
{
    // The volume arrives as a plain number and is turned into the matching mode. Nothing is
    // written to the storage here, unlike for private and NPC lines.
    sendTalk(talkOf(*pGameAction),
             chatmessageModeFromSpeechVolume(static_cast<ESpeechVolume>(pGameAction->getSpeechVolume())));
}

void TChatGameActionHandler::handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
    std::shared_ptr<input::TGameActionSendChatMessage> pGameAction)
{
    sendTalk(talkOf(*pGameAction), EChatmessageMode::GAMEMASTER_BROADCAST);
}

void TChatGameActionHandler::handleSendTalkChatMessageWithChannelIDGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithChannelID> pGameAction)
{
    auto message = talkOf(*pGameAction);
    message.set_channel_id(pGameAction->getChannelId());
    // Any flag other than 0 selects the gamemaster mode. The line is not added to the channel here
    // either; that would need a call to addChannelEntry.
    sendTalk(std::move(message),
             pGameAction->getGamemasterFlag() != 0 ? EChatmessageMode::GAMEMASTER_CHANNEL : EChatmessageMode::CHANNEL);
}

// Writes the player's own copy of the line before sending it. The recipient is passed as the
// conversation partner and the sender as the speaker, so the copy appears in the conversation with
// the recipient, or in local chat if none is open.
void TChatGameActionHandler::handleSendTalkChatMessageWidthRecipientGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithRecipient> pGameAction)
{
    const QDateTime now = m_pClock->getCurrentDateTime();
    // Kind 1 marks a gamemaster's private message; any other value is treated as an ordinary one.
    // The kind decides both where the copy goes and which mode is sent.
    const bool gamemaster = pGameAction->getPrivateMessageKind() == 1;
    auto message = talkOf(*pGameAction);
    message.set_receiver(pGameAction->getRecipient().toStdString());
    const QColor color = chatMessageModeColor(EChatmessageMode::PRIVATE_TO);
    if (gamemaster)
        m_pChannelStorage->addLocalChatEntry(now, color, pGameAction->getText(), pGameAction->getSenderName(),
                                             pGameAction->getSenderLevel(), false, 0);
    else
        m_pChannelStorage->addPrivateEntry(now, color, pGameAction->getRecipient(), pGameAction->getText(),
                                           pGameAction->getSenderName(), pGameAction->getSenderLevel(), false, 0);
    sendTalk(std::move(message), gamemaster ? EChatmessageMode::GAMEMASTER_PRIVATE_TO : EChatmessageMode::PRIVATE_TO);
}

void TChatGameActionHandler::handleSendTalkChatMessageToNpcGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageToNpc> pGameAction)
{
    // Opens the NPC channel if there is none yet, so the player's first words are shown even
    // before the NPC has answered. The message itself names no NPC: it holds the text and the
    // mode.
    m_pChannelStorage->addOwnNpcEntry(m_pClock->getCurrentDateTime(), chatMessageModeColor(EChatmessageMode::NPC_TO),
                                      pGameAction->getText(), pGameAction->getSenderName(),
                                      pGameAction->getSenderLevel());
    sendTalk(talkOf(*pGameAction), EChatmessageMode::NPC_TO);
}

void TChatGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<input::TGameActionAddGUITutorialMarker> pGameAction)
{
    // A marker that points at an object is not a chat keyword and is left alone here.
    if (pGameAction->getObject())
        return;
    const auto* pKeyword =
        dynamic_cast<const input::TLocationNPCChatKeywordGameActionContext*>(pGameAction->getLocation().get());
    // A missing location or one of another class makes the cast give null, and the action is
    // passed over without an error. Even a keyword has no effect unless the NPC channel is listed.
    if (pKeyword != nullptr)
        m_pChannelStorage->setNpcKeywordTutorialMarker(pGameAction->getMarkerId(), pKeyword->keyword());
}

void TChatGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    // Clears the markers on channels of every kind, although this handler sets them on the NPC
    // channel alone.
    m_pChannelStorage->removeAllTutorialMarkers();
}

// Shared by ignoring and unignoring. Without a list it returns before the log line, so the player
// is not told of a change that did not happen.
void TChatGameActionHandler::ignoreName(const QString& name, bool ignore)
{
    if (!m_pWhiteBlacklist)
        return;
    if (ignore)
        m_pWhiteBlacklist->addBlacklistEntry(name, false);
    else
        m_pWhiteBlacklist->removeBlacklistEntry(name);
    // The confirmation goes to the server-log subscribers with the name filled into the translated
    // text. It is written without asking whether the name was already on the list or missing from
    // it.
    const char* textId = ignore ? "ignoring_player_log_message" : "unignoring_player_log_message";
    m_pChannelStorage->addServerLogEntry(QDateTime::currentDateTime(), QColor(0xF0, 0xF0, 0xF0),
                                         qtTrId(textId).arg(name));
}

} // namespace orvan::chat
