// Turns the held movement keys into movement intents: a new intent only
// when the wish changed, so a held key gives one action, not one per
// auto-repeat.
#pragma once

#include "input/movementintent.h"

#include <QObject>

#include <memory>

namespace orvan::input {

class TPlayerMovementInputInterpreter;

class TKeyboardInputToGameActionConverter : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardInputToGameActionConverter(std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter);
    ~TKeyboardInputToGameActionConverter() override;

    // Evaluates the held keys; the result becomes the last intent.
    virtual TPlayerMovementIntentPtr computeMovementIntent();
    virtual TPlayerMovementIntentPtr lastMovementIntent() const;
    // The new intent when it differs from the last one; empty otherwise.
    virtual TPlayerMovementIntentPtr changedMovementIntent();

private:
    std::shared_ptr<TPlayerMovementInputInterpreter> m_pInterpreter;
    TPlayerMovementIntentPtr m_pLastIntent;
};

} // namespace orvan::input
