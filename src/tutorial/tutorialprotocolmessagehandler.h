// Turns the game server's tutorial hint message into game actions: the
// tutorial picture dialog, and the default minimap on arrival on the main
// continent. Every game session has one.
#pragma once

#include "input/gameaction.h"

#include "protobuf/protocol/gameserver_dialogs.pb.h"

#include <QObject>

#include <memory>

namespace orvan::tutorial {

class TTutorialProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleTutorialHintMessage(orvan::protobuf::protocol::GameserverMessageTutorialHint TutorialHintMessage);
};

} // namespace orvan::tutorial
