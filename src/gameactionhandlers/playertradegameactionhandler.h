// Offers an object for trade to another player: sends the trade request
// when the action names the partner, otherwise lets the player pick one with
// the target selection and accepts only another player. The end of a target
// selection drops what is still pending.
#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::protobuf::protocol {
class GameclientMessageTradeObject;
}

namespace orvan::creatures {
class TCreatureStorage;
}

namespace orvan::input {
class TGameActionPlayerTradeItem;
}

namespace orvan::trade {

class TPlayerTradeGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerTradeGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TPlayerTradeGameActionHandler() override;

    bool hasPendingTrade() const { return m_pPendingTrade != nullptr; }

public slots:
    // Catches at its border: a failed action is logged and dropped.
    virtual void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void sendTradeObject(const orvan::protobuf::protocol::GameclientMessageTradeObject& message);

private:
    void dispatch(const std::shared_ptr<orvan::input::IGameAction>& pGameAction);
    void handleTargetSelected(const std::shared_ptr<orvan::input::IGameAction>& pGameAction);

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<input::TGameActionPlayerTradeItem> m_pPendingTrade;
};

} // namespace orvan::trade
