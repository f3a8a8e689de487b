// The QML singleton "SoundHelper": interface code plays the catalogue's
// interface sounds through it. Each request becomes a sound-trigger game
// action, which the client routes to the sound controller.
#pragma once

#include "input/soundtriggerdata.h"

#include <QObject>

#include <memory>

namespace orvan::input {
class IGameAction;
}

namespace orvan::qmlcomponents {

class TSoundHelperService : public QObject
{
    Q_OBJECT

public:
    // The numeric sound effects of the catalogue that the interface plays.
    enum ESound {
        SCREENSHOT = 2773,
        BUTTON_PRESS = 2774,
        BUTTON_RELEASE = 2775,
        STORE_ANIMATION_RATTLING = 2780,
        STORE_ANIMATION_BUY = 2781,
        CHAT_MESSAGE_ARRIVED = 2782,
        PRIVATE_MESSAGE_IN_LOCAL_CHAT = 2783,
        SEND_CHAT_MESSAGE = 2784,
        OPEN_DIALOG_OR_WIDGET = 2785,
        VIP_LIST_LOGOUT = 2806,
        VIP_LIST_LOGIN = 2807,
    };
    Q_ENUM(ESound)

    // One per process: the engine's singleton and the client's connection
    // are the same object, owned natively.
    static TSoundHelperService* instance();

    Q_INVOKABLE void playSound(int sound);
    void playSound(const orvan::sound::TSoundTriggerData& data);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
};

} // namespace orvan::qmlcomponents
