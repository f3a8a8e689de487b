/*
 * Sorts incoming game actions by type and either passes a movement intent on or drops the planned
 * walk. Both ways end at the shared intent handler, and without one they do nothing there.
 * Dropping a walk just clears the plan on the client; a cancel request goes out for the stop
 * action alone. Before a walk or step is handed on, two actions are published that end what would
 * compete with it, so that order must stay.
 */
#include "playermovement/playermovementgameactionhandler.h"

#include "game/gamelogging.h"
#include "input/creaturegameactions.h"
#include "input/gameactioncontext.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "playermovement/playermovementintenthandler.h"

#include <exception>

namespace orvan::input {

namespace {

// A null context counts as not on the map, so callers can pass a location without testing it.
bool isMapFieldWithStackPosition(const TGameActionContextPtr& pContext)
{
    return pContext && pContext->hasContextType(EGameActionContextType::WorldMapCoordinateWithStackPosition);
}

} // namespace

TPlayerMovementGameActionHandler::TPlayerMovementGameActionHandler(
    std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler)
    : m_pIntentHandler(std::move(pIntentHandler))
{
}

TPlayerMovementGameActionHandler::~TPlayerMovementGameActionHandler() = default;

void TPlayerMovementGameActionHandler::handleUseAction(const TGameActionUse& action)
{
    if (isMapFieldWithStackPosition(action.getLocation()))
        stopWalking();
}

void TPlayerMovementGameActionHandler::handleUseWithAction(const TGameActionUseWith& action)
{
    // An incomplete use-with does not end the walk, even when its first location is on the map.
    if (!action.getTargetLocation() || !action.getTargetObject())
        return;
    if (isMapFieldWithStackPosition(action.getLocation()) || isMapFieldWithStackPosition(action.getTargetLocation()))
        stopWalking();
}

void TPlayerMovementGameActionHandler::stopWalking()
{
    if (m_pIntentHandler)
        m_pIntentHandler->clearPath();
}

void TPlayerMovementGameActionHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // Publishing an action can run other slots directly, and Qt does not support exceptions
    // leaving a slot. Caught here, a failing action costs a log line and later actions still
    // arrive.
    try {
        switch (static_cast<EGameActionType>(pGameAction->type())) {
        case EGameActionType::Use:
        case EGameActionType::Open:
        case EGameActionType::OpenInNewWindow:
            if (const auto pUse = std::dynamic_pointer_cast<TGameActionUse>(pGameAction))
                handleUseAction(*pUse);
            break;
        case EGameActionType::UseWith:
            if (const auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(pGameAction))
                handleUseWithAction(*pUseWith);
            break;
        case EGameActionType::Attack:
        case EGameActionType::Follow:
            stopWalking();
            break;
        case EGameActionType::PlayerMovementIntent: {
            const auto pAction = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pGameAction);
            // Both are tested because the cast gives null for another class and the intent itself
            // can be null; its kind is read next.
            if (!pAction || !pAction->getIntent())
                break;
            // Turning and stopping skip the two published actions, so a player can turn without
            // ending a follow.
            const EMovementIntentKind kind = pAction->getIntent()->intentKind();
            if (kind == EMovementIntentKind::TargetCoordinate || kind == EMovementIntentKind::Direction) {
                // The chase mode and the following end before the walk starts.
                emit publishGameAction(
                    std::make_shared<gameactions::TGameActionSimple>(EGameActionType::PlayerStartedWalking));
                emit publishGameAction(std::make_shared<TGameActionCreature>(EGameActionType::StopFollow, 0));
            }
            if (m_pIntentHandler)
                m_pIntentHandler->handleMovementIntent(pAction->getIntent());
            break;
        }
        case EGameActionType::PlayerTradeItem:
            if (const auto pTrade = std::dynamic_pointer_cast<TGameActionPlayerTradeItem>(pGameAction)) {
                // A trade without a creature, id 0, leaves the walk going.
                if (pTrade->getCreatureId() != 0)
                    stopWalking();
            }
            break;
        case EGameActionType::StopPlayer:
            stopWalking();
            emit sendCancel();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        qCWarning(lcPlayerMovement) << "movement action" << pGameAction->type() << "failed:" << e.what();
    }
}

} // namespace orvan::input
