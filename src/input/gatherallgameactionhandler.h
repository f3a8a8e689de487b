// Gather-all: the protocol handler builds the request for an object and its
// place, and the game-action handler hands it the gather-all action. The
// game session makes one of each.
#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace orvan::protobuf::protocol {
class GameclientMessageGatherAll;
}
namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::input {

class IGameActionContext;
namespace gameactions {
class TGameActionGatherAll;
}

class TGatherAllProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TGatherAllProtocolMessageHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TGatherAllProtocolMessageHandler() override;

    virtual void gatherAll(const IGameActionContext& position, const IGameActionContext& object);

signals:
    void sendGatherAll(const orvan::protobuf::protocol::GameclientMessageGatherAll& Message);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
};

class TGatherAllGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TGatherAllGameActionHandler(std::shared_ptr<TGatherAllProtocolMessageHandler> pProtocolHandler);
    ~TGatherAllGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void handleGatherAllAction(std::shared_ptr<orvan::input::gameactions::TGameActionGatherAll> pAction);

private:
    std::shared_ptr<TGatherAllProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace orvan::input
