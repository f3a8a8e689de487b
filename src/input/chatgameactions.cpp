#include "input/chatgameactions.h"

#include "input/soundhelperservice.h"

#include "chat/chatchannelidentifier.h"

namespace orvan::input {

TGameActionOpenMessageToChatChannel::TGameActionOpenMessageToChatChannel(const QString& playerName)
    : TGameActionChatChannel(EGameActionType::OpenMessageToChatChannel,
                             chat::TMessageToChatChannelIdentifier::create(playerName))
{
}

TGameActionSendChatMessage::TGameActionSendChatMessage(EGameActionType type, QString text)
    : TGameActionSimple(type)
    , m_Text(std::move(text))
{
    qmlcomponents::TSoundHelperService::instance()->playSound(qmlcomponents::TSoundHelperService::SEND_CHAT_MESSAGE);
}

} // namespace orvan::input
