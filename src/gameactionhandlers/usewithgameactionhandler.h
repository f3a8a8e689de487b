// The two-step use of one object with another (a rope on a hole, a rune on
// a field or a creature): keeps a started use-with while the player picks
// the target, completes it when the target arrives, and sends the use of
// two objects or the use on a creature. The end of a target selection
// drops what is still pending, so a cancelled selection never completes.
#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace orvan::protocol {
class TGameActionContextHelper;
}

namespace orvan::protobuf::protocol {
class GameclientMessageUseTwoObjects;
class GameclientMessageUseOnCreature;
} // namespace orvan::protobuf::protocol

namespace orvan::input {

class TGameActionUseWith;

class TUseWithGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TUseWithGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TUseWithGameActionHandler() override;

    bool hasPendingUseWith() const { return m_pPendingUseWith != nullptr; }

public slots:
    // Catches at its border: a failed action is logged and dropped.
    virtual void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

signals:
    // Declared for the session's wiring; a selection starts through a
    // published action instead.
    void startTargetSelection();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void sendUseTwoObjects(const orvan::protobuf::protocol::GameclientMessageUseTwoObjects& message);
    void sendUseOnCreature(const orvan::protobuf::protocol::GameclientMessageUseOnCreature& message);

private:
    void dispatch(const std::shared_ptr<IGameAction>& pGameAction);
    void handleUseWith(const std::shared_ptr<TGameActionUseWith>& pUseWith);
    void handleTargetSelected(const std::shared_ptr<IGameAction>& pGameAction);

    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<TGameActionUseWith> m_pPendingUseWith;
};

} // namespace orvan::input
