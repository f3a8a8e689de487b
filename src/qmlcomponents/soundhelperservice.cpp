/*
 * Wraps a sound number in trigger data, turns the data into a game action and emits it from one
 * shared object.
 */
#include "qmlcomponents/soundhelperservice.h"

#include "input/dialoggameactions.h"

#include <QQmlEngine>

namespace orvan::qmlcomponents {

TSoundHelperService* TSoundHelperService::instance()
{
    static TSoundHelperService* const pInstance = [] {
        auto* pService = new TSoundHelperService();
        // Without this the QML engine could take ownership and delete the object while native code
        // still uses it.
        QQmlEngine::setObjectOwnership(pService, QQmlEngine::CppOwnership);
        return pService;
    }();
    return pInstance;
}

void TSoundHelperService::playSound(int sound)
{
    playSound(sound::TSoundTriggerData(sound::TNumericSound{static_cast<sound::TSoundEffectID>(sound), nullptr, 0}));
}

void TSoundHelperService::playSound(const sound::TSoundTriggerData& data)
{
    emit publishGameAction(std::make_shared<input::TGameActionSoundTrigger>(data));
}

} // namespace orvan::qmlcomponents
