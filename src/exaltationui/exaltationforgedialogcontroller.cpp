/*
 * Opens, closes and refreshes the forge dialog on game actions and QML calls, switches its tabs
 * and brings up its result and message dialogs. handleGameAction maps actions to showDialog,
 * closeDialog and the two further dialogs. showDialog first resets the old state, then makes the
 * QML item and shows a page through switchToTab. m_Tab is the state they share: NoTabInitialState
 * means closed. The page controllers are made with this object and live as long as it does, so
 * they follow the session with the dialog closed.
 */
#include "exaltationui/exaltationforgedialogcontroller.h"

#include "config/clientoptions.h"
#include "exaltationui/exaltationforgepages.h"
#include "exaltationui/exaltationresultdialogcontroller.h"
#include "exaltationui/exaltationuilogging.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "shared/logging/slotborder.h"

#include <QUrl>

namespace orvan::gamewindow {

namespace {

using input::EGameActionType;

constexpr int antialiasingOn = 1;

// The balances a read-only opening asks for, in this order: bank and
// inventory gold, exalted dust, slivers and cores (the protocol's resource
// numbers).
constexpr qint32 openingBalances[] = {0, 1, 70, 71, 72};

} // namespace

TExaltationForgeDialogController::TExaltationForgeDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFusion(std::make_unique<TExaltationForgeFusionPageController>(m_pClientOptions))
    , m_pTransfer(std::make_unique<TExaltationForgeTransferPageController>(m_pClientOptions))
    , m_pConversion(std::make_unique<TExaltationForgeConversionPageController>())
    , m_pHistory(std::make_unique<TExaltationForgeHistoryPageController>())
    , m_pResultDialog(std::make_unique<TExaltationResultDialogController>(pEngine, pParentItem, m_pClientOptions))
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    m_pResultDialog->clearResult();
    // The list's type is spelled out because the four pointers have different types, from which
    // the common base would not be deduced.
    for (TExaltationForgePageBase* pPage : std::initializer_list<TExaltationForgePageBase*>{
             m_pFusion.get(), m_pTransfer.get(), m_pConversion.get(), m_pHistory.get()})
        publishAnswersOf(pPage, &TExaltationForgePageBase::publishGameAction, "a forge page");
    // Only fusion and transfer have something to reset at an opening: their convergence mode.
    connect(this, &TExaltationForgeDialogController::prepareOpenDialog, m_pFusion.get(),
            &TExaltationForgeFusionPageController::prepareOpenDialog);
    connect(this, &TExaltationForgeDialogController::prepareOpenDialog, m_pTransfer.get(),
            &TExaltationForgeTransferPageController::prepareOpenDialog);
    // The forge and its result show one session's objects; its notice goes
    // with it.
    setSessionBound(true);
    m_pResultDialog->setOwner(this);
    m_pResultDialog->setSessionBound(true);
    m_pMessageDialog->setOwner(this);
    m_pMessageDialog->setCloseOnClick(true);
}

// The resets run in the body, before any member is destroyed, so the pages go before the result
// and message dialogs, which are declared after them and would otherwise go first.
TExaltationForgeDialogController::~TExaltationForgeDialogController()
{
    // The pages go in the reverse order of their making.
    m_pHistory.reset();
    m_pConversion.reset();
    m_pTransfer.reset();
    m_pFusion.reset();
}

QObject* TExaltationForgeDialogController::fusionController() const
{
    return m_pFusion.get();
}

QObject* TExaltationForgeDialogController::transferController() const
{
    return m_pTransfer.get();
}

QObject* TExaltationForgeDialogController::conversionController() const
{
    return m_pConversion.get();
}

QObject* TExaltationForgeDialogController::historyController() const
{
    return m_pHistory.get();
}

bool TExaltationForgeDialogController::smoothTextureFiltering() const
{
    // Without options the answer is false. The property is CONSTANT, so QML is not told of a later
    // change of the option.
    return m_pClientOptions && m_pClientOptions->getIntOption(config::antialiasingMode) == antialiasingOn;
}

void TExaltationForgeDialogController::createQmlObject()
{
    if (dialogItem())
        return;
    createQmlObjectFromUrl(QUrl(QString::fromLatin1(qmlUrl)));
}

void TExaltationForgeDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_pSession = std::move(pSession);
    m_pFusion->setGameSession(m_pSession);
    m_pTransfer->setGameSession(m_pSession);
    m_pConversion->setGameSession(m_pSession);
    m_pHistory->setGameSession(m_pSession);
    m_pResultDialog->setGameSession(m_pSession);
}

TExaltationForgePageBase* TExaltationForgeDialogController::pageOf(EDialogTab tab) const
{
    switch (tab) {
    case Fusion:
        return m_pFusion.get();
    case Transfer:
        return m_pTransfer.get();
    case Conversion:
        return m_pConversion.get();
    case History:
        return m_pHistory.get();
    default:
        return nullptr;
    }
}

// The old page is hidden before the next is shown. m_Tab changes only after showDialogTab has
// returned. For a value without a page it becomes NoTabInitialState; the signal is raised in both
// cases.
void TExaltationForgeDialogController::switchToTab(EDialogTab tab)
{
    if (auto* pCurrent = pageOf(m_Tab))
        pCurrent->hideDialogTab();
    if (auto* pNext = pageOf(tab)) {
        pNext->showDialogTab();
        m_Tab = tab;
    } else {
        m_Tab = NoTabInitialState;
    }
    emit dialogTabChanged();
}

void TExaltationForgeDialogController::requestTabSwitch(EDialogTab NewTab)
{
    ::shared::runLoggingExceptions(lcExaltationForge, "a forge tab switch", [&] {
        if (NewTab != m_Tab)
            switchToTab(NewTab);
    });
}

void TExaltationForgeDialogController::showDialog(bool ReadOnly)
{
    // An opening starts from the closed state, so a dialog that is already shown is taken down and
    // made anew. Listeners of dialogClosed hear it on each opening.
    closeDialog();
    // Set after closeDialog and before the item is made, so the new item reads the new mode; the
    // signal for it comes from switchToTab.
    m_bReadOnly = ReadOnly;
    if (ReadOnly) {
        for (const qint32 resource : openingBalances)
            publishRequest(std::make_shared<input::TGameActionRequestResourceBalance>(resource));
    }
    // A page that cannot be made is logged; the pages' controllers still
    // follow the forge.
    ::shared::runLoggingExceptions(lcExaltationForge, "making the forge's page", [&] {
        if (!dialogItem()) {
            createQmlObject();
            show();
        }
    });
    // Must come before switchToTab: fusion and transfer return to normal mode here, and the page
    // shown next builds its lists for the mode it finds.
    emit prepareOpenDialog();
    switchToTab(ReadOnly ? History : Fusion);
}

void TExaltationForgeDialogController::close()
{
    closeDialog();
}

// Publishes no closing action, unlike requestClose, so it also serves when the server closed the
// forge or a new opening follows. It may run with nothing open; the signals are raised all the
// same.
void TExaltationForgeDialogController::closeDialog()
{
    if (auto* pCurrent = pageOf(m_Tab))
        pCurrent->hideDialogTab();
    m_Tab = NoTabInitialState;
    emit dialogTabChanged();
    // Its result dialog goes with it.
    destroyQmlObject();
    m_pResultDialog->clearResult();
    emit dialogClosed();
}

void TExaltationForgeDialogController::requestClose()
{
    ::shared::runLoggingExceptions(lcExaltationForge, "closing the forge", [&] {
        closeDialog();
        publishAnswer("closing the forge", std::make_shared<input::gameactions::TGameActionSimple>(
                                               EGameActionType::ExaltationForgeDialogClosed));
    });
}

void TExaltationForgeDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    ::shared::runLoggingExceptions(lcExaltationForge, "a forge game action", [&] {
        switch (static_cast<EGameActionType>(pGameAction->type())) {
        // This is the read-only opening, which starts at History; the refresh below is the one for
        // editing, which starts at Fusion.
        case EGameActionType::OpenExaltationForgeDialog:
            showDialog(true);
            break;
        case EGameActionType::ExaltationForgeDialogClosedByServer:
            closeDialog();
            break;
        case EGameActionType::ExaltationForgeDialogRefresh:
            // An open dialog stays as it is. Open means a tab is shown: a page
            // that could not be made leaves the pages working.
            if (m_Tab == NoTabInitialState)
                showDialog(false);
            break;
        // An action of this type but of another class fails the cast and is ignored, here and for
        // the message below.
        case EGameActionType::ShowExaltationResultDialog:
            if (const auto pResult =
                    std::dynamic_pointer_cast<input::TGameActionShowExaltationResultDialog>(pGameAction))
                m_pResultDialog->showDialog(pResult->getResultInfo());
            break;
        case EGameActionType::ShowExaltationMessageDialog:
            if (const auto pMessage = std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(pGameAction))
                m_pMessageDialog->showMessage(qtTrId("exaltation_forge_info_dialog_caption"), pMessage->getText(),
                                              TMessageDialogButton::okButtons());
            break;
        default:
            break;
        }
    });
}

} // namespace orvan::gamewindow
