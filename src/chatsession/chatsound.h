// Where a channel asks for the sound of a new line. The sound area answers
// it; without one, lines arrive silently.
#pragma once

#include "chat/chatchannelidentifier.h"

#include <QtGlobal>

namespace orvan::chat {

// The sound service's numbers of the two chat sounds.
enum class EChatSound : quint32 {
    CHAT_MESSAGE_ARRIVED = 2782,
    PRIVATE_MESSAGE_IN_LOCAL_CHAT = 2783,
};

class IChatSoundService
{
public:
    virtual ~IChatSoundService() = default;
    // pChannel is the channel the sound belongs to (its mute flag decides).
    virtual void playChatSound(EChatSound sound, const TChatChannelIdentifierPtr& pChannel) = 0;
};

} // namespace orvan::chat
