/*
 * Polls the interpreter's key queries and boils them down to one intent: a step, else a turn, else
 * a stop. The result is kept as the baseline against which changedMovementIntent compares the next
 * one. Both computing methods move that baseline, so a direct call of computeMovementIntent
 * between two calls of changedMovementIntent hides a change from the second.
 */
#include "input/keyboardinputtogameactionconverter.h"

#include "input/movementinputinterpreter.h"

namespace orvan::input {

using creatures::ECreatureMoveDirection;

// Starting from a stop intent means that the first comparison reports nothing while no key is
// held.
TKeyboardInputToGameActionConverter::TKeyboardInputToGameActionConverter(
    std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter)
    : m_pInterpreter(std::move(pInterpreter))
    , m_pLastIntent(createStopMovementIntent())
{
}

TKeyboardInputToGameActionConverter::~TKeyboardInputToGameActionConverter() = default;

TPlayerMovementIntentPtr TKeyboardInputToGameActionConverter::computeMovementIntent()
{
    using TQuery = bool (TPlayerMovementInputInterpreter::*)() const;
    // The order is the precedence, since the scan ends at the first hit: if the north and east
    // queries both answer true, the step goes north.
    static const std::pair<TQuery, ECreatureMoveDirection> steps[] = {
        {&TPlayerMovementInputInterpreter::isStepNorthPressed, ECreatureMoveDirection::North},
        {&TPlayerMovementInputInterpreter::isStepSouthPressed, ECreatureMoveDirection::South},
        {&TPlayerMovementInputInterpreter::isStepWestPressed, ECreatureMoveDirection::West},
        {&TPlayerMovementInputInterpreter::isStepEastPressed, ECreatureMoveDirection::East},
        {&TPlayerMovementInputInterpreter::isStepNorthWestPressed, ECreatureMoveDirection::NorthWest},
        {&TPlayerMovementInputInterpreter::isStepNorthEastPressed, ECreatureMoveDirection::NorthEast},
        {&TPlayerMovementInputInterpreter::isStepSouthWestPressed, ECreatureMoveDirection::SouthWest},
        {&TPlayerMovementInputInterpreter::isStepSouthEastPressed, ECreatureMoveDirection::SouthEast},
    };
    // The numbers count clockwise from north: 0 north, 1 east, 2 south, 3 west. The rows are in
    // order of precedence instead, which puts west before south.
    static const std::pair<TQuery, quint8> turns[] = {
        {&TPlayerMovementInputInterpreter::isTurnNorthPressed, 0},
        {&TPlayerMovementInputInterpreter::isTurnEastPressed, 1},
        {&TPlayerMovementInputInterpreter::isTurnWestPressed, 3},
        {&TPlayerMovementInputInterpreter::isTurnSouthPressed, 2},
    };
    TPlayerMovementIntentPtr pIntent;
    if (m_pInterpreter) {
        for (const auto& [query, direction] : steps) {
            if ((m_pInterpreter.get()->*query)()) {
                pIntent = createDirectionMovementIntent(direction);
                break;
            }
        }
        // Turns are looked at only when no step was found, so a step wins over a turn held at the
        // same time.
        if (!pIntent) {
            for (const auto& [query, direction] : turns) {
                if ((m_pInterpreter.get()->*query)()) {
                    pIntent = createRotateMovementIntent(direction);
                    break;
                }
            }
        }
    }
    // Also reached without an interpreter, so callers get a stop intent rather than an empty
    // pointer.
    if (!pIntent)
        pIntent = createStopMovementIntent();
    m_pLastIntent = pIntent;
    return pIntent;
}

TPlayerMovementIntentPtr TKeyboardInputToGameActionConverter::lastMovementIntent() const
{
    return m_pLastIntent;
}

TPlayerMovementIntentPtr TKeyboardInputToGameActionConverter::changedMovementIntent()
{
    // Has to be fetched before computeMovementIntent, which overwrites the last intent; the other
    // way round, both would be the same object and no change would ever show.
    const TPlayerMovementIntentPtr pPrevious = lastMovementIntent();
    const TPlayerMovementIntentPtr pNew = computeMovementIntent();
    if (!pPrevious || pPrevious->intentKind() != pNew->intentKind())
        return pNew;
    // Compares the intents, not the pointers. Going from a north step to an east step returns the
    // east one; a second north step in a row returns nothing.
    if (pNew->intentKind() == EMovementIntentKind::Direction || pNew->intentKind() == EMovementIntentKind::Rotate)
        return *pNew != *pPrevious ? pNew : nullptr;
    return nullptr;
}

} // namespace orvan::input
