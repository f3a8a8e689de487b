#include "input/chatgameactions.h"

#include "chat/chatchannelidentifier.h"

namespace orvan::input {

TGameActionOpenMessageToChatChannel::TGameActionOpenMessageToChatChannel(const QString& playerName)
    : TGameActionChatChannel(EGameActionType::OpenMessageToChatChannel,
                             chat::TMessageToChatChannelIdentifier::create(playerName))
{
}

} // namespace orvan::input
