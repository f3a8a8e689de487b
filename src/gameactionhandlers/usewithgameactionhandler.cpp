/*
 * Leads a use-with from its start to a message in up to two passes through dispatch. A use-with
 * without a target is parked in m_pPendingUseWith and a target selection is requested. The target
 * then either produces a separate use-on-creature action or is written into the parked action, and
 * the result is published, not sent. The published action must reach handleGameAction again, where
 * it now takes a sending branch.
 */
#include "gameactionhandlers/usewithgameactionhandler.h"

#include "gameactionhandlers/gameactionhandlersupport.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "shared/logging/slotborder.h"

namespace orvan::input {

namespace {

namespace pp = ::orvan::protobuf::protocol;

constexpr char handlerName[] = "TUseWithGameActionHandler";

// The places whose objects the server can use another object on.
bool isObjectPlace(const IGameActionContext& context)
{
    using T = EGameActionContextType;
    // One match is enough. For a target place outside this list handleUseWith drops the action
    // before it builds a message.
    return context.hasContextType(T::Inventory) || context.hasContextType(T::ContainerWithSlot) ||
           context.hasContextType(T::WorldMapCoordinateWithStackPosition) ||
           context.hasContextType(T::DepotSearchDepotItem) || context.hasContextType(T::DepotSearchInboxItem);
}

} // namespace

TUseWithGameActionHandler::TUseWithGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TUseWithGameActionHandler::~TUseWithGameActionHandler() = default;

void TUseWithGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    // Null has to leave before the guarded call, because its arguments already read the action's
    // type.
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcGameActionHandlers, input::THandledGameAction{handlerName, pGameAction->type()},
                                   [&] { dispatch(pGameAction); });
}

void TUseWithGameActionHandler::dispatch(const std::shared_ptr<IGameAction>& pGameAction)
{
    switch (static_cast<EGameActionType>(pGameAction->type())) {
    case EGameActionType::UseWith:
        if (const auto pUseWith = castGameAction<TGameActionUseWith>(pGameAction, handlerName))
            handleUseWith(pUseWith);
        break;
    case EGameActionType::UseOnCreature:
        if (const auto pUse = castGameAction<TGameActionUseOnCreature>(pGameAction, handlerName)) {
            pp::GameclientMessageUseOnCreature message;
            // Both parts exist in the message from here on, even if the action has no location or
            // object to fill them with.
            pp::ObjectPosition* pPosition = message.mutable_position();
            pp::ObjectIdentifier* pObject = message.mutable_object();
            if (const auto pLocation = pUse->getLocation())
                m_pContextHelper->fillObjectPosition(*pLocation, *pPosition);
            if (const auto pObjectContext = pUse->getObject())
                m_pContextHelper->fillObjectIdentifier(*pObjectContext, *pObject);
            // The id is passed on as it stands; no selection is started from this branch, whatever
            // its value.
            message.set_creature_id(pUse->getCreatureId());
            emit sendUseOnCreature(message);
        }
        break;
    // This also sees targets picked for other actions, which handleTargetSelected ignores when
    // nothing is parked.
    case EGameActionType::TargetSelected:
        handleTargetSelected(pGameAction);
        break;
    case EGameActionType::TargetSelectionFinished:
        // A target chosen in the selection has completed the pending action
        // before; one still pending was cancelled.
        if (m_pPendingUseWith)
            qCDebug(lcGameActionHandlers) << "target selection ended without a target: use-with dropped";
        m_pPendingUseWith.reset();
        break;
    default:
        break;
    }
}

void TUseWithGameActionHandler::handleUseWith(const std::shared_ptr<TGameActionUseWith>& pUseWith)
{
    if (!pUseWith->hasTarget()) {
        // A newer use-with replaces an older parked one. It is stored before the emit because a
        // directly connected slot may deliver the target before the emit returns.
        m_pPendingUseWith = pUseWith;
        emit publishGameAction(std::make_shared<TGameActionStartTargetSelection>());
        return;
    }
    const auto pTargetLocation = pUseWith->getTargetLocation();
    // Only the target's place is checked here; the place of the used object goes to the context
    // helper unchecked.
    if (!isObjectPlace(*pTargetLocation)) {
        qCDebug(lcGameActionHandlers) << "use-with on context" << pTargetLocation->contextType() << "not sent";
        return;
    }
    pp::GameclientMessageUseTwoObjects message;
    pp::ObjectPosition* pPosition = message.mutable_position();
    pp::ObjectIdentifier* pObject = message.mutable_object();
    // The message pairs two positions with two objects: the plain fields describe the object being
    // used, the target_ fields the one it is used on. Swapping them would reverse the action.
    pp::ObjectPosition* pTargetPosition = message.mutable_target_position();
    pp::ObjectIdentifier* pTargetObject = message.mutable_target_object();
    if (const auto pLocation = pUseWith->getLocation())
        m_pContextHelper->fillObjectPosition(*pLocation, *pPosition);
    m_pContextHelper->fillObjectPosition(*pTargetLocation, *pTargetPosition);
    if (const auto pObjectContext = pUseWith->getObject())
        m_pContextHelper->fillObjectIdentifier(*pObjectContext, *pObject);
    m_pContextHelper->fillObjectIdentifier(*pUseWith->getTargetObject(), *pTargetObject);
    emit sendUseTwoObjects(message);
}

void TUseWithGameActionHandler::handleTargetSelected(const std::shared_ptr<IGameAction>& pGameAction)
{
    // Emptying the member first means that each way out of this method ends the pending use, and
    // that a use-with parked during the emit below is not lost.
    const std::shared_ptr<TGameActionUseWith> pPending = std::move(m_pPendingUseWith);
    m_pPendingUseWith.reset();
    if (!pPending)
        return;
    const auto pTarget = castGameAction<TGameActionTargetSelected>(pGameAction, handlerName);
    if (!pTarget)
        return;
    const auto pTargetObject = pTarget->getObject();
    // A creature is addressed by its id, not by place and object, so it leaves the two-object path
    // here. The type check also justifies the static_cast below.
    if (pTargetObject && pTargetObject->hasContextType(EGameActionContextType::Creature)) {
        const auto creatureId = static_cast<const TObjectCreatureGameActionContext&>(*pTargetObject).creatureId();
        // The new action keeps the location and object of the parked one and adds the creature id,
        // which is all the UseOnCreature branch of dispatch reads.
        emit publishGameAction(
            std::make_shared<TGameActionUseOnCreature>(pPending->getLocation(), pPending->getObject(), creatureId));
        return;
    }
    // The second pass reads both the target's location and its object, so one without the other is
    // not enough to go on.
    if (!pTarget->getLocation() || !pTargetObject) {
        qCDebug(lcGameActionHandlers) << "target without a place or object: use-with dropped";
        return;
    }
    // The parked action itself is completed and published, not a copy, so other holders of the
    // same pointer see the target as well.
    pPending->setTargetLocation(pTarget->getLocation());
    pPending->setTargetObject(pTargetObject);
    emit publishGameAction(pPending);
}

} // namespace orvan::input
