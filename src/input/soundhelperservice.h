// "SoundHelper": the interface sounds (button clicks, chat, store
// animations, opening a dialog) for QML and native code, played by
// publishing a sound-trigger game action. One instance per process, which is
// also the QML singleton.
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
    enum ESound : qint32 {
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

    // Made on first use, without parent, for the whole process.
    static const std::shared_ptr<TSoundHelperService>& instance();

    // An interface sound: no position, no source.
    Q_INVOKABLE void playSound(orvan::qmlcomponents::TSoundHelperService::ESound Sound);
    void playSound(const sound::TSoundTriggerData& Sound);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    TSoundHelperService() = default;
};

} // namespace orvan::qmlcomponents
