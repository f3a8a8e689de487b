/*
 * Turns a gather-all action into a protobuf request and emits it through sendGatherAll. An action
 * passes from the type filter in handleGameAction to handleGatherAllAction, which checks its parts
 * and catches failures, and then to gatherAll, which fills the message through the context helper.
 */
#include "input/gatherallgameactionhandler.h"

#include "input/gameactioncontext.h"
#include "input/gameactioncontexthelper.h"
#include "input/gameactiontype.h"
#include "input/objectgameactions.h"
#include "protobuf/protocol/gameclient_social.pb.h"

#include <QLoggingCategory>

namespace orvan::input {

namespace {
Q_LOGGING_CATEGORY(lcGatherAll, "orvan.input.gatherall")
}

TGatherAllProtocolMessageHandler::TGatherAllProtocolMessageHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TGatherAllProtocolMessageHandler::~TGatherAllProtocolMessageHandler() = default;

void TGatherAllProtocolMessageHandler::gatherAll(const IGameActionContext& position, const IGameActionContext& object)
{
    protobuf::protocol::GameclientMessageGatherAll message;
    if (m_pContextHelper) {
        m_pContextHelper->fillObjectIdentifier(object, *message.mutable_object());
        m_pContextHelper->fillObjectPosition(position, *message.mutable_position());
    }
    // Emitted after both parts are filled, so an exception from the helper means that no request
    // goes out.
    emit sendGatherAll(message);
}

TGatherAllGameActionHandler::TGatherAllGameActionHandler(
    std::shared_ptr<TGatherAllProtocolMessageHandler> pProtocolHandler)
    : m_pProtocolHandler(std::move(pProtocolHandler))
{
}

TGatherAllGameActionHandler::~TGatherAllGameActionHandler() = default;

void TGatherAllGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    // The cast gives an empty pointer if the action has the type number but another class; the
    // check in handleGatherAllAction drops it.
    if (pGameAction && pGameAction->hasType(EGameActionType::GatherAll))
        handleGatherAllAction(std::dynamic_pointer_cast<gameactions::TGameActionGatherAll>(pGameAction));
}

void TGatherAllGameActionHandler::handleGatherAllAction(std::shared_ptr<gameactions::TGameActionGatherAll> pAction)
{
    // An inventory slot unknown to the protocol makes the helper throw std::logic_error; it is
    // logged here and does not reach the sender of the action.
    try {
        if (!pAction || !pAction->getLocation() || !pAction->getObject() || !m_pProtocolHandler)
            return;
        m_pProtocolHandler->gatherAll(*pAction->getLocation(), *pAction->getObject());
    } catch (const std::exception& e) {
        qCWarning(lcGatherAll) << "Gathering all failed:" << e.what();
    }
}

} // namespace orvan::input
