/*
 * Plays chat sounds through the application's shared sound helper service, behind the interface
 * that chat code asks.
 */
#include "chatsession/chatsound.h"

#include "qmlcomponents/soundhelperservice.h"

namespace orvan::chat {

namespace {

class TInterfaceChatSoundService : public IChatSoundService
{
public:
    void playChatSound(EChatSound sound, const TChatChannelIdentifierPtr& pChannel) override
    {
        // The enumerator's number serves directly as the sound effect ID, so both must stay equal.
        qmlcomponents::TSoundHelperService::instance()->playSound(
            sound::TSoundTriggerData(sound::TNumericSound{static_cast<sound::TSoundEffectID>(sound), pChannel, 0}));
    }
};

} // namespace

std::shared_ptr<IChatSoundService> createInterfaceChatSoundService()
{
    return std::make_shared<TInterfaceChatSoundService>();
}

} // namespace orvan::chat
