// The session's game-action handler for movement: hands every movement
// intent to the intent handler, and ends a walk when the player does
// something that makes it pointless (attacking, following, using an object
// on the map, trading, the stop key).
#pragma once

#include <QObject>

#include <memory>

namespace orvan::input {

class IGameAction;
class TGameActionUse;
class TGameActionUseWith;
class TPlayerMovementIntentHandler;

class TPlayerMovementGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPlayerMovementGameActionHandler(std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler);
    ~TPlayerMovementGameActionHandler() override;

    virtual void handleUseAction(const TGameActionUse& action);
    virtual void handleUseWithAction(const TGameActionUseWith& action);
    virtual void stopWalking();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void sendCancel();

private:
    std::shared_ptr<TPlayerMovementIntentHandler> m_pIntentHandler;
};

} // namespace orvan::input
