// Sends the moves of objects onto the world map (a drop on a map field);
// moves into containers and the inventory are the container area's.
#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::protobuf::protocol {
class GameclientMessageMoveObject;
}

namespace orvan::input {
class TGameActionMoveObject;
}

namespace orvan::worldmap {

class TWorldMapGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TWorldMapGameActionHandler() override;

public slots:
    // Catches at its border: a failed action is logged and dropped.
    virtual void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // A move onto the field the object already lies on is not sent.
    virtual void handleMoveObjectGameAction(std::shared_ptr<orvan::input::TGameActionMoveObject> pGameActionMoveObject);

signals:
    void sendMoveObject(const orvan::protobuf::protocol::GameclientMessageMoveObject& message);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace orvan::worldmap
