/*
 * Both playSound overloads end in one signal: an enumerator is first wrapped as a numeric sound
 * without channel or source, then the trigger data goes out inside a game action.
 */
#include "input/soundhelperservice.h"

#include "input/dialoggameactions.h"

namespace orvan::qmlcomponents {

const std::shared_ptr<TSoundHelperService>& TSoundHelperService::instance()
{
    // Plain new, because std::make_shared cannot reach the private constructor.
    static const std::shared_ptr<TSoundHelperService> pInstance(new TSoundHelperService());
    return pInstance;
}

void TSoundHelperService::playSound(ESound Sound)
{
    playSound(sound::TSoundTriggerData(sound::TNumericSound{static_cast<sound::TSoundEffectID>(Sound), nullptr, 0}));
}

void TSoundHelperService::playSound(const sound::TSoundTriggerData& Sound)
{
    emit publishGameAction(std::make_shared<input::TGameActionSoundTrigger>(Sound));
}

} // namespace orvan::qmlcomponents
