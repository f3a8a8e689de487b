/*
 * Fills in what the chat action header only declares. The message-to-player action turns a name
 * into a channel identifier, and each chat message action runs one shared sound callback while it
 * is constructed.
 */
#include "input/chatgameactions.h"

#include <utility>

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
    // Calling an empty std::function throws, so messages made before setSendSound() stay silent.
    if (sendSound())
        sendSound()();
}

std::function<void()>& TGameActionSendChatMessage::sendSound()
{
    // Created on first use, so a callback can be installed regardless of static initialisation
    // order.
    static std::function<void()> sound;
    return sound;
}

void TGameActionSendChatMessage::setSendSound(std::function<void()> playSound)
{
    sendSound() = std::move(playSound);
}

} // namespace orvan::input
