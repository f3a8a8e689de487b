// A condition hint: when the replay reaches it, it shows tutorial markers,
// text bubbles and mouse trails and holds the replay until the player
// performs one particular game action.
#pragma once

#include "input/tutorialmarkerid.h"
#include "tutorial/sessiondumphints.h"

namespace orvan::tutorial {

// Every hint that reports the kind Condition must be an instance of this class, because
// TSessiondumpHintsProcessor::handleGameAction checks only type() and then downcasts with
// static_pointer_cast, which has no runtime check.
class TSessiondumpHintCondition : public TSessiondumpHintBase
{
public:
    // This progress is kept apart from the processed flag of the base class.
    // TSessiondumpHints::nextPendingHint looks only at isProcessed(), so a change of state alone
    // does not move the replay on to the next hint.
    enum EState : qint32 {
        Pending = 0,
        Waiting = 1,
        Fulfilled = 2,
    };

    explicit TSessiondumpHintCondition(std::shared_ptr<input::IGameAction> pExpectedGameAction);

    TGameActionList process() override;
    // The processor calls this for each action it receives while this hint is the current one,
    // except for null pointers and skip actions, which it handles itself. A std::exception thrown
    // from here is caught and logged there.
    virtual void onGameAction(const std::shared_ptr<input::IGameAction>& pGameAction);
    virtual std::shared_ptr<input::IGameAction> expectedGameAction() const { return m_pExpectedGameAction; }
    // Returns a copy of the list, but the actions in it are shared with the hint.
    virtual TGameActionList hintGameActions() const { return m_HintGameActions; }
    virtual void addHintGameAction(std::shared_ptr<input::IGameAction> pGameAction);
    qint32 state() const { return m_State; }

    // An empty pointer for a condition type this client does not know;
    // throws std::invalid_argument for a malformed object.
    static std::shared_ptr<TSessiondumpHintBase> createConditionHintFromJsonObject(const QJsonObject& object);
    static std::shared_ptr<TSessiondumpHintBase> createAutowalkHintFromJsonObject(const QJsonObject& data);
    static std::shared_ptr<TSessiondumpHintBase> createMoveHintFromJsonObject(const QJsonObject& data);
    static std::shared_ptr<TSessiondumpHintBase> createAttackOrGreetHintFromJsonObject(const QJsonObject& data,
                                                                                       qint32 actionType);
    static std::shared_ptr<TSessiondumpHintBase> createUseHintFromJsonObject(const QJsonObject& data,
                                                                             qint32 actionType);
    static std::shared_ptr<TSessiondumpHintBase> createTalkHintFromJsonObject(const QJsonObject& data);
    static std::shared_ptr<TSessiondumpHintBase> createUseWithHintFromJsonObject(const QJsonObject& data);
    static std::shared_ptr<TSessiondumpHintBase> createActionButtonTriggeredHintFromJsonObject(const QJsonObject& data);
    static input::TGameActionContextPtr createGameActionContextFromJsonObject(const QJsonObject& location);
    static std::shared_ptr<input::IGameAction> createTextHintFromJsonObject(const QJsonObject& textHint,
                                                                            TTutorialMarkerID markerId);
    // Works on a condition that already exists, so a factory has to construct its hint before it
    // can add texts to it.
    static void addTextHintsFromJsonObject(TSessiondumpHintCondition& condition, const QJsonObject& data,
                                           TTutorialMarkerID firstMarkerId, TTutorialMarkerID secondMarkerId);
    // Being static, it depends only on the two actions passed in and not on the state of a hint.
    static bool isMatchingGameAction(const std::shared_ptr<input::IGameAction>& pExpected,
                                     const std::shared_ptr<input::IGameAction>& pPerformed);

private:
    std::shared_ptr<input::IGameAction> m_pExpectedGameAction;
    // Has the underlying type of EState, so enumerators can be assigned without a cast, while
    // state() hands out a plain integer.
    qint32 m_State = Pending;
    TGameActionList m_HintGameActions;
};

} // namespace orvan::tutorial
