/*
 * Carries a trade offer through one or two passes. An offer that names its partner becomes a
 * message for the server at once. One with creature id 0 is parked in m_pPendingTrade while a
 * target selection runs, and a valid choice then publishes a new offer that carries the chosen id.
 * That new offer has to come back through handleGameAction before anything is sent. The parked
 * offer is the only state kept between calls, and it is cleared both when a target arrives and
 * when the selection ends.
 */
#include "gameactionhandlers/playertradegameactionhandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gameactionhandlers/gameactionhandlersupport.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "shared/logging/slotborder.h"

#include <QColor>

namespace orvan::trade {

namespace {

namespace pp = ::orvan::protobuf::protocol;
using input::EGameActionType;

constexpr char handlerName[] = "TPlayerTradeGameActionHandler";

} // namespace

TPlayerTradeGameActionHandler::TPlayerTradeGameActionHandler(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pContextHelper(std::move(pContextHelper))
{
}

TPlayerTradeGameActionHandler::~TPlayerTradeGameActionHandler() = default;

void TPlayerTradeGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type is read from the action while the arguments of the guarded call are built, outside
    // the lambda, so a null action has to leave here.
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcGameActionHandlers, input::THandledGameAction{handlerName, pGameAction->type()},
                                   [&] { dispatch(pGameAction); });
}

void TPlayerTradeGameActionHandler::dispatch(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    switch (static_cast<EGameActionType>(pGameAction->type())) {
    case EGameActionType::PlayerTradeItem: {
        const auto pTrade = input::castGameAction<input::TGameActionPlayerTradeItem>(pGameAction, handlerName);
        if (!pTrade)
            return;
        // Creature id 0 stands for "no partner chosen yet". A second such offer simply replaces
        // the parked one.
        if (pTrade->getCreatureId() == 0) {
            // Parked before the selection is announced: a directly connected slot runs inside the
            // emit, and a target delivered that early must already find the offer.
            m_pPendingTrade = pTrade;
            emit publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
            return;
        }
        pp::GameclientMessageTradeObject message;
        // The mutable_ calls create both parts at once, so they are present in the message, with
        // default values, even when the action has no location or object.
        pp::ObjectPosition* pPosition = message.mutable_position();
        pp::ObjectIdentifier* pObject = message.mutable_object();
        if (const auto pLocation = pTrade->getLocation())
            m_pContextHelper->fillObjectPosition(*pLocation, *pPosition);
        if (const auto pObjectContext = pTrade->getObject())
            m_pContextHelper->fillObjectIdentifier(*pObjectContext, *pObject);
        message.set_creature_id(pTrade->getCreatureId());
        emit sendTradeObject(message);
        break;
    }
    // Targets of selections started for other purposes arrive here too; without a parked offer
    // they are ignored.
    case EGameActionType::TargetSelected:
        handleTargetSelected(pGameAction);
        break;
    case EGameActionType::TargetSelectionFinished:
        // A partner chosen in the selection has decided the trade before;
        // one still pending was cancelled.
        m_pPendingTrade.reset();
        break;
    default:
        break;
    }
}

void TPlayerTradeGameActionHandler::handleTargetSelected(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    // The offer is taken out of the member before anything is published, so a slot that calls back
    // into this handler can park a new offer without it being cleared afterwards.
    const std::shared_ptr<input::TGameActionPlayerTradeItem> pPending = std::move(m_pPendingTrade);
    m_pPendingTrade.reset();
    if (!pPending)
        return;
    const auto pTarget = std::dynamic_pointer_cast<input::TGameActionTargetSelected>(pGameAction);
    const auto pObject = pTarget ? pTarget->getObject() : nullptr;
    // The context type check is what justifies the unchecked static_cast to the creature context
    // on the next line.
    if (pObject && pObject->hasContextType(input::EGameActionContextType::Creature)) {
        const auto creatureId = static_cast<const input::TObjectCreatureGameActionContext&>(*pObject).creatureId();
        const auto pCreature = m_pCreatureStorage->creature(creatureId);
        // The creature must still be in the storage, be a player and not be the own character.
        // Picking oneself, for example, falls through to the status line.
        if (pCreature && pCreature->type() == creatures::CREATURE_TYPE_PLAYER && !pCreature->isOwnCharacter()) {
            emit publishGameAction(std::make_shared<input::TGameActionPlayerTradeItem>(
                pPending->getLocation(), pPending->getObject(), creatureId));
            return;
        }
    }
    // Reached for every unsuitable target, also one without an object. The offer is already gone
    // by now, so the player has to start the trade again.
    emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
        qtTrId("player_trade_select_player_to_trade"), QColor(240, 240, 240)));
}

} // namespace orvan::trade
