/*
 * Translates a move-object action into a message for the server when its destination is a world
 * map coordinate. handleGameAction filters by type and catches exceptions, and
 * handleMoveObjectGameAction checks the destination, fills the message and decides whether it is
 * worth sending. No state is kept between moves.
 */
#include "gameactionhandlers/worldmapgameactionhandler.h"

#include "gameactionhandlers/gameactionhandlersupport.h"
#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "shared/logging/slotborder.h"

namespace orvan::worldmap {

namespace {

namespace pp = ::orvan::protobuf::protocol;

constexpr char handlerName[] = "TWorldMapGameActionHandler";

} // namespace

TWorldMapGameActionHandler::TWorldMapGameActionHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TWorldMapGameActionHandler::~TWorldMapGameActionHandler() = default;

void TWorldMapGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type is read for the log context before the guarded lambda runs, so null must not get
    // that far.
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(
        lcGameActionHandlers, input::THandledGameAction{handlerName, pGameAction->type()}, [&] {
            // Actions of other types are normal here and leave without a log entry.
            if (!pGameAction->hasType(input::EGameActionType::MoveObject))
                return;
            if (auto pMove = input::castGameAction<input::TGameActionMoveObject>(pGameAction, handlerName))
                handleMoveObjectGameAction(std::move(pMove));
        });
}

void TWorldMapGameActionHandler::handleMoveObjectGameAction(std::shared_ptr<input::TGameActionMoveObject> pMove)
{
    // A move without a destination, or one to a different kind of place, is dropped silently.
    const auto pDestination = pMove->getDestinationLocation();
    if (!pDestination || !pDestination->hasContextType(input::EGameActionContextType::WorldMapCoordinate))
        return;
    pp::GameclientMessageMoveObject message;
    message.set_amount(pMove->getAmount());
    pp::ObjectPosition* pTo = message.mutable_destination();
    // Without a source location pFrom stays empty. Its has_worldmap() is then false, the
    // same-field check below cannot match, and the move is still sent.
    pp::ObjectPosition* pFrom = message.mutable_position();
    pp::ObjectIdentifier* pObject = message.mutable_object();
    m_pContextHelper->fillObjectPosition(*pDestination, *pTo);
    if (const auto pSource = pMove->getSourceLocation())
        m_pContextHelper->fillObjectPosition(*pSource, *pFrom);
    if (const auto pObjectContext = pMove->getObject())
        m_pContextHelper->fillObjectIdentifier(*pObjectContext, *pObject);
    // Stack positions aside, the same field: the object would not move.
    if (pFrom->has_worldmap() && pTo->has_worldmap() &&
        pFrom->worldmap().coordinate().SerializeAsString() == pTo->worldmap().coordinate().SerializeAsString())
        return;
    emit sendMoveObject(message);
}

} // namespace orvan::worldmap
