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

template <class TAction>
const TAction& as(const input::IGameAction& action)
{
    const auto* pAction = dynamic_cast<const TAction*>(&action);
    if (pAction == nullptr)
        throw std::runtime_error("game action " + std::to_string(action.type()) + " is not of its type's class");
    return *pAction;
}

quint16 channelNumberOf(const TChatChannelIdentifierBase& identifier)
{
    const auto* pChannelId = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&identifier);
    if (pChannelId == nullptr)
        throw std::runtime_error("a channel-id identifier of another class");
    return pChannelId->getChannelId();
}

bool isPlayersPrivateChannelNumber(quint16 channelId)
{
    return channelId >= 10 && channelId <= 9999;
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
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TChatGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        dispatch(pGameAction);
    } catch (const std::exception& exception) {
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
    const input::IGameAction& action = *pGameAction;
    const auto channelOf = [&action] {
        const auto pChannel = as<input::TGameActionChatChannel>(action).getChannel();
        if (!pChannel)
            throw std::runtime_error("a chat channel action without a channel");
        return pChannel;
    };
    switch (static_cast<EGameActionType>(action.type())) {
    case EGameActionType::GetChatChannelList:
        emit sendGetChanneList({});
        break;
    case EGameActionType::OpenChatChannel:
    case EGameActionType::OpenMessageToChatChannel:
        openChannel(action);
        break;
    case EGameActionType::CloseChatChannel:
        closeChannel(action);
        break;
    case EGameActionType::ClearChatChannel:
        if (const auto pChannel = m_pChannelStorage->findChannel(channelOf()))
            pChannel->clear();
        break;
    case EGameActionType::SubscribeToServerLog:
    case EGameActionType::UnsubscribeServerLog:
        if (const auto pChannel = m_pChannelStorage->findChannel(channelOf()))
            pChannel->setSubscribedToServerLog(action.type() == input::toNumber(EGameActionType::SubscribeToServerLog));
        break;
    case EGameActionType::MuteChatChannel:
    case EGameActionType::UnmuteChatChannel:
        if (const auto pChannel = m_pChannelStorage->findChannel(channelOf()))
            pChannel->setMuted(action.type() == input::toNumber(EGameActionType::MuteChatChannel));
        break;
    case EGameActionType::InvitePlayerToChatChannel:
    case EGameActionType::InvitePlayerToPrivateChatChannel: {
        const auto& invite = as<input::TGameActionChatChannelModeration>(action);
        protobuf::protocol::GameclientMessageInviteToChannel message;
        message.set_player_name(invite.getPlayerName().toStdString());
        message.set_channel_id(invite.getChannelId());
        emit sendInviteToChannel(message);
        break;
    }
    case EGameActionType::ExcludePlayerFromChatChannel: {
        const auto& exclude = as<input::TGameActionChatChannelModeration>(action);
        protobuf::protocol::GameclientMessageExcludeFromChannel message;
        message.set_player_name(exclude.getPlayerName().toStdString());
        message.set_channel_id(exclude.getChannelId());
        emit sendExcludeFromChannel(message);
        break;
    }
    case EGameActionType::SetStatusLine:
        if (showsMessages()) {
            const auto& status = as<input::TGameActionSetStatusLine>(action);
            m_pTextStorage->setStatusText(status.getText(), status.getColor(), false);
        }
        break;
    case EGameActionType::ClearOldestMessageFromMapwindow:
        m_pTextStorage->removeOldestText();
        break;
    case EGameActionType::AddSystemChatMessage: {
        const auto& line = as<input::TGameActionAddTextMessage>(action);
        m_pChannelStorage->addServerLogEntry(QDateTime::currentDateTime(), line.getColor(), line.getText());
        break;
    }
    case EGameActionType::AddBeneathMiddleWorldmapMessage:
        if (showsMessages()) {
            const auto& line = as<input::TGameActionAddTextMessage>(action);
            m_pTextStorage->addCentreText(line.getText(), line.getColor());
        }
        break;
    case EGameActionType::IgnoreName:
        ignoreName(as<input::TGameActionIgnoreName>(action).getName(), true);
        break;
    case EGameActionType::UnignoreName:
        ignoreName(as<input::TGameActionUnignoreName>(action).getName(), false);
        break;
    case EGameActionType::GetGuildMessage:
        emit sendGuildMessage({});
        break;
    case EGameActionType::ShowJoinLeaveMessages:
    case EGameActionType::HideJoinLeaveMessages:
        if (m_pClientOptions)
            m_pClientOptions->setBoolOption(config::EClientOption::consoleShowJoinLeaveMessages,
                                            action.type() == input::toNumber(EGameActionType::ShowJoinLeaveMessages));
        break;
    case EGameActionType::SendChatMessageWithSpeechVolume:
    case EGameActionType::SendChatMessage:
    case EGameActionType::SendChatMessageWithChannelID:
    case EGameActionType::SendChatMessageWithRecipient:
    case EGameActionType::SendChatMessageToNpc:
        talk(action);
        break;
    case EGameActionType::AddGUITutorialMarker:
        addTutorialMarker(action);
        break;
    case EGameActionType::RemoveAllTutorialMarkers:
        m_pChannelStorage->removeAllTutorialMarkers();
        break;
    default:
        break;
    }
}

void TChatGameActionHandler::openChannel(const input::IGameAction& action)
{
    const auto pIdentifier = as<input::TGameActionChatChannel>(action).getChannel();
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
        message.set_player_name(pIdentifier->getDisplayName().toStdString());
        emit sendPrivateChannel(message);
        break;
    }
    case EChatChannelKind::CHANNEL_OWN_PRIVATE_TO_OPEN:
        emit sendOpenChannel({});
        break;
    case EChatChannelKind::CHANNEL_LOCAL_CHAT:
    case EChatChannelKind::CHANNEL_SERVER_LOG:
    case EChatChannelKind::CHANNEL_NPC:
    case EChatChannelKind::CHANNEL_LOOT:
        m_pChannelStorage->getOrOpenChannel(pIdentifier, true);
        break;
    }
}

void TChatGameActionHandler::closeChannel(const input::IGameAction& action)
{
    const auto pIdentifier = as<input::TGameActionChatChannel>(action).getChannel();
    if (!pIdentifier)
        throw std::runtime_error("a chat channel action without a channel");
    if (pIdentifier->getKind() == EChatChannelKind::CHANNEL_NPC) {
        emit sendCloseNPCChannel({});
    } else if (pIdentifier->getKind() == EChatChannelKind::CHANNEL_ID) {
        const quint16 channelId = channelNumberOf(*pIdentifier);
        const auto pChannel = m_pChannelStorage->findChannel(pIdentifier);
        // A player's channel the server has closed is gone there already.
        const bool goneAtServer = isPlayersPrivateChannelNumber(channelId) && (!pChannel || pChannel->isClosed());
        if (!goneAtServer) {
            protobuf::protocol::GameclientMessageLeaveChannel message;
            message.set_channel_id(channelId);
            emit sendLeaveChannel(message);
        }
    }
    m_pChannelStorage->removeChannel(pIdentifier);
}

void TChatGameActionHandler::talk(const input::IGameAction& action)
{
    const auto& send = as<input::TGameActionSendChatMessage>(action);
    const QDateTime now = m_pClock->getCurrentDateTime();
    protobuf::protocol::GameclientMessageTalk message;
    message.set_text(send.getText().toStdString());
    EChatmessageMode mode = EChatmessageMode::GAMEMASTER_BROADCAST;
    switch (static_cast<EGameActionType>(action.type())) {
    case EGameActionType::SendChatMessageWithSpeechVolume:
        mode = chatmessageModeFromSpeechVolume(static_cast<ESpeechVolume>(
            as<input::TGameActionSendChatMessageWithSpeechVolume>(action).getSpeechVolume()));
        break;
    case EGameActionType::SendChatMessageWithChannelID: {
        const auto& channelTalk = as<input::TGameActionSendChatMessageWithChannelID>(action);
        mode = channelTalk.getGamemasterFlag() != 0 ? EChatmessageMode::GAMEMASTER_CHANNEL : EChatmessageMode::CHANNEL;
        message.set_channel_id(channelTalk.getChannelId());
        break;
    }
    case EGameActionType::SendChatMessageWithRecipient: {
        const auto& privateTalk = as<input::TGameActionSendChatMessageWithRecipient>(action);
        const bool gamemaster = privateTalk.getPrivateMessageKind() == 1;
        mode = gamemaster ? EChatmessageMode::GAMEMASTER_PRIVATE_TO : EChatmessageMode::PRIVATE_TO;
        message.set_receiver(privateTalk.getRecipient().toStdString());
        const QColor color = chatMessageModeColor(EChatmessageMode::PRIVATE_TO);
        if (gamemaster)
            m_pChannelStorage->addLocalChatEntry(now, color, send.getText(), privateTalk.getSenderName(),
                                                 privateTalk.getSenderLevel(), false, 0);
        else
            m_pChannelStorage->addPrivateEntry(now, color, privateTalk.getRecipient(), send.getText(),
                                               privateTalk.getSenderName(), privateTalk.getSenderLevel(), false, 0);
        break;
    }
    case EGameActionType::SendChatMessageToNpc: {
        const auto& npcTalk = as<input::TGameActionSendChatMessageToNpc>(action);
        mode = EChatmessageMode::NPC_TO;
        m_pChannelStorage->addOwnNpcEntry(now, chatMessageModeColor(EChatmessageMode::NPC_TO), send.getText(),
                                          npcTalk.getSenderName(), npcTalk.getSenderLevel());
        break;
    }
    default:
        break;
    }
    message.set_mode(toProtobufChatmessageMode(mode));
    emit sendTalkMessage(message);
}

void TChatGameActionHandler::addTutorialMarker(const input::IGameAction& action)
{
    const auto& marker = as<input::TGameActionAddGUITutorialMarker>(action);
    if (marker.getObject())
        return;
    const auto* pKeyword =
        dynamic_cast<const input::TLocationNPCChatKeywordGameActionContext*>(marker.getLocation().get());
    if (pKeyword != nullptr)
        m_pChannelStorage->setNpcKeywordTutorialMarker(marker.getMarkerId(), pKeyword->keyword());
}

void TChatGameActionHandler::ignoreName(const QString& name, bool ignore)
{
    if (!m_pWhiteBlacklist)
        return;
    if (ignore)
        m_pWhiteBlacklist->addBlacklistEntry(name, false);
    else
        m_pWhiteBlacklist->removeBlacklistEntry(name);
    const char* textId = ignore ? "ignoring_player_log_message" : "unignoring_player_log_message";
    m_pChannelStorage->addServerLogEntry(QDateTime::currentDateTime(), QColor(0xF0, 0xF0, 0xF0),
                                         qtTrId(textId).arg(name));
}

} // namespace orvan::chat
