/*
 * Lets the player choose how many objects to move, stow or retrieve, then sends the waiting action
 * with that number. handleGameAction unwraps the carried action, keeps it as pending and shows a
 * page whose slot data starts at the full count. The page changes that count through
 * setCurrentAmount, and okButtonClicked copies it into the action and publishes it. The pending
 * action's type also selects the texts and decides whether losing the stash closes the dialog, so
 * it is set before the page is created. Closing clears the action and the slot data together.
 */
#include "containerui/selectobjectamountdialogcontroller.h"

#include "container/containerprotocolmessagehandler.h"
#include "container/qmlitemslotdata.h"
#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"

#include <exception>

namespace orvan::gamewindow {

namespace {

using input::EGameActionType;

// Plain numbers of the type that type() returns; being constexpr, they can serve as case labels
// below.
constexpr qint32 moveType = input::toNumber(EGameActionType::MoveObject);
constexpr qint32 stowType = input::toNumber(EGameActionType::StashStowStack);
constexpr qint32 retrieveType = input::toNumber(EGameActionType::StashRetrieve);

// Gives 0 when the context is empty or carries no appearance type, since the cast then yields
// null.
std::uint16_t typeIdOf(const input::TGameActionContextPtr& pObject)
{
    const auto* pType = dynamic_cast<const input::TObjectApperanceTypeGameActionContext*>(pObject.get());
    return pType ? pType->appearanceTypeID() : 0;
}

} // namespace

TSelectObjectAmountDialogController::TSelectObjectAmountDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
    // The amount moves one session's objects.
    setSessionBound(true);
}

TSelectObjectAmountDialogController::~TSelectObjectAmountDialogController() = default;

void TSelectObjectAmountDialogController::close()
{
    // The base class closes first, while the slot data still exists: the page received it as a
    // plain pointer.
    TDialogControllerBase::close();
    m_pPendingAction.reset();
    m_pSlotData.reset();
    m_MaxAmount = 0;
}

void TSelectObjectAmountDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TSelectObjectAmountDialogController::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    // Drops the former session's handler first, so its stash signal can no longer close this
    // dialog. With a null session no new connection is made.
    m_Connections.disconnectAll();
    m_pSession = pSession;
    // A stash that is no longer there ends a stow or retrieve amount choice.
    if (const auto pHandler = pSession ? pSession->getContainerProtocolMessageHandler() : nullptr)
        m_Connections.add(connect(pHandler.get(), &container::TContainerProtocolMessageHandler::requestCloseStashDialog,
                                  this, &TSelectObjectAmountDialogController::onStashNoLongerAvailable));
}

qint32 TSelectObjectAmountDialogController::pendingType() const
{
    // Falls back to a move when nothing is pending, so the caption and message still have a text.
    return m_pPendingAction ? m_pPendingAction->type() : moveType;
}

QString TSelectObjectAmountDialogController::caption() const
{
    switch (pendingType()) {
    case stowType:
        return qtTrId("selectamount_stow_caption");
    case retrieveType:
        return qtTrId("selectamount_retrieve_caption");
    default:
        return qtTrId("selectamount_move_caption");
    }
}

QString TSelectObjectAmountDialogController::message() const
{
    const char* pVerb = "selectamount_move";
    if (pendingType() == stowType)
        pVerb = "selectamount_stow";
    else if (pendingType() == retrieveType)
        pVerb = "selectamount_retrieve";
    return qtTrId("selectamount_set_desired_number").arg(qtTrId(pVerb));
}

QObject* TSelectObjectAmountDialogController::slotData() const
{
    // Ownership stays here; the pointer is null before the first selection and after a close.
    return m_pSlotData.get();
}

void TSelectObjectAmountDialogController::cancelButtonClicked()
{
    close();
}

void TSelectObjectAmountDialogController::closeDialog()
{
    close();
}

void TSelectObjectAmountDialogController::setCurrentAmount(uint NewAmount)
{
    // A change that arrives after closing finds no slot data and is ignored.
    if (m_pSlotData)
        m_pSlotData->setCount(NewAmount);
}

void TSelectObjectAmountDialogController::okButtonClicked()
{
    answer("the chosen amount", [&] {
        if (m_pPendingAction && m_pSlotData) {
            const std::uint32_t amount = m_pSlotData->count();
            // A second reference keeps the action alive while it is published, even if close()
            // clears the member meanwhile.
            const std::shared_ptr<input::IGameAction> pAction = m_pPendingAction;
            bool publish = true;
            // The type number is what justifies each static_cast, so a new case must pair its
            // number with the matching class.
            switch (pAction->type()) {
            case moveType:
                static_cast<input::TGameActionMoveObject&>(*pAction).setAmount(static_cast<quint8>(amount));
                break;
            case stowType:
                static_cast<input::TGameActionStashStowStack&>(*pAction).setAmount(static_cast<quint8>(amount));
                break;
            case retrieveType:
                // Retrieve passes the full 32-bit amount, while the two cases above pass one byte,
                // which holds at most 255.
                static_cast<input::TGameActionStashRetrieve&>(*pAction).setAmount(amount);
                break;
            default:
                publish = false;
                break;
            }
            if (publish)
                publishAnswer("the amount", pAction);
        }
    });
    // Comes last because it clears the action and slot data that the answer reads. It also runs
    // when nothing was published.
    close();
}

void TSelectObjectAmountDialogController::onStashNoLongerAvailable()
{
    const qint32 type = m_pPendingAction ? m_pPendingAction->type() : 0;
    // A pending move does not depend on the stash and stays open.
    if (type == stowType || type == retrieveType)
        close();
}

void TSelectObjectAmountDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        switch (static_cast<EGameActionType>(pGameAction->type())) {
        case EGameActionType::ShowSplitStackDialog: {
            const auto pMove =
                static_cast<const input::TGameActionShowSplitStackDialog&>(*pGameAction).getCarriedAction();
            if (!pMove)
                return;
            // Unlike stow and retrieve, a move has no shortcut for small amounts: even an amount
            // of 1 opens the page.
            m_pPendingAction = pMove;
            showAmountSelection(typeIdOf(pMove->getObject()), pMove->getAmount());
            break;
        }
        case EGameActionType::StashOpenStowStackDialog: {
            const auto pStow =
                static_cast<const input::TGameActionStashOpenStowStackDialog&>(*pGameAction).getCarriedAction();
            if (!pStow || pStow->getAmount() == 0)
                return;
            // One object leaves nothing to choose: amount 1 is sent at once, amount 2 opens the
            // page.
            if (pStow->getAmount() == 1) {
                publishRequest(pStow);
                return;
            }
            m_pPendingAction = pStow;
            showAmountSelection(typeIdOf(pStow->getObject()), pStow->getAmount());
            break;
        }
        case EGameActionType::StashOpenRetrieveDialog: {
            const auto pRetrieve =
                static_cast<const input::TGameActionStashOpenRetrieveDialog&>(*pGameAction).getCarriedAction();
            if (!pRetrieve || pRetrieve->getAmount() == 0)
                return;
            if (pRetrieve->getAmount() == 1) {
                publishRequest(pRetrieve);
                return;
            }
            m_pPendingAction = pRetrieve;
            // A retrieve action holds the type id itself, so typeIdOf is not needed.
            showAmountSelection(pRetrieve->getObjectTypeId(), pRetrieve->getAmount());
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The amount dialog could not be shown:" << e.what();
    }
}

void TSelectObjectAmountDialogController::showAmountSelection(std::uint16_t typeId, std::uint32_t count)
{
    // An open page read the old slot data once (its property is constant):
    // it goes, and a new page binds to the new data.
    if (isShown() || m_pSlotData) {
        // The caller has already stored the new action, and close() would reset it. It is moved
        // aside here and put back afterwards.
        std::shared_ptr<input::IGameAction> pPending = std::move(m_pPendingAction);
        close();
        m_pPendingAction = std::move(pPending);
    }
    // Must exist before createQmlObject, as the page reads it only once. The count starts at the
    // maximum: for a stack of 40, OK without a change sends 40, and after setCurrentAmount(12) it
    // sends 12.
    m_pSlotData = std::make_shared<container::TQMLItemSlotData>(typeId, typeId, count, QString());
    m_MaxAmount = count;
    createQmlObject();
    show();
}

} // namespace orvan::gamewindow
