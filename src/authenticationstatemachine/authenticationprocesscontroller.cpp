/*
 * Runs the login from entered credentials to the game-server request as a state machine. Signals
 * of the uploader, the dialogs and this class move it between states; the handlers for entering
 * and leaving a state send requests, open and close dialogs and store codes. A run waits for the
 * web service, asks for a two-factor code if needed, shows due notices and then the character
 * selection, and may wait for assets before the game-server login. Credentials are kept between
 * states so that a retry can send them again. Starting and stopping take effect later, from the
 * event loop.
 */
#include "authenticationstatemachine/authenticationprocesscontroller.h"

#include "assets/assetmanager.h"
#include "authentication/loginrequestuploader.h"
#include "authenticationstatemachine/statemachinelogging.h"
#include "authenticationui/characterselectioncontroller.h"
#include "authenticationui/twofactoremailcodeentertextdialogcontroller.h"
#include "authenticationui/twofactortokendialog.h"
#include "config/clientoptions.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "news/newsstorage.h"
#include "shared/logging/slotborder.h"

#include <QAbstractTransition>
#include <exception>

namespace orvan::authentication {

using orvan::gamewindow::TMessageDialogButton;
using ENewCodeReply = orvan::gamewindow::TTwoFactorEMailCodeEnterTextDialogController::ENewCodeReply;

namespace {

constexpr qint32 finishedTutorialForCharacterActionType = 215;

} // namespace

// The character selection and the uploader are required. Client options, premium storage, news
// storage and asset manager may be null, and the methods here test for that before using them. The
// states are built last, since their transitions refer to the dialogs and the uploader.
TAuthenticationProcessController::TAuthenticationProcessController(
    std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    std::shared_ptr<orvan::game::TPremiumTimeStorage> pPremiumTimeStorage,
    std::shared_ptr<orvan::news::TNewsStorage> pNewsStorage,
    std::shared_ptr<orvan::gamewindow::TCharacterSelectionController> pCharacterSelection,
    std::shared_ptr<TLoginRequestUploader> pLoginRequestUploader,
    std::shared_ptr<orvan::assets::TAssetManager> pAssetManager, QQmlEngine* pEngine, QQuickItem* pDialogParentItem,
    QObject* /*pDialogParentObject*/)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_pNewsStorage(std::move(pNewsStorage))
    , m_pCharacterSelection(std::move(pCharacterSelection))
    , m_pLoginRequestUploader(std::move(pLoginRequestUploader))
    , m_pAssetManager(std::move(pAssetManager))
    , m_pTwoFactorTokenDialog(orvan::gamewindow::createTwoFactorTokenDialog(pEngine, pDialogParentItem))
    , m_pEMailCodeDialog(orvan::gamewindow::TTwoFactorEMailCodeEnterTextDialogController::createLoginPrompt(
          pEngine, pDialogParentItem))
    , m_MessageDialog(pEngine, pDialogParentItem)
    , m_SurveyInvitationDialog(pEngine, pDialogParentItem, m_pClientOptions)
    , m_ReturnerRewardDialog(pEngine, pDialogParentItem, m_pClientOptions)
    , m_EmergencyDialog(pEngine, pDialogParentItem, m_pClientOptions)
    , m_DuePaymentDialog(pEngine, pDialogParentItem, m_pClientOptions)
{
    Q_ASSERT(m_pCharacterSelection);
    Q_ASSERT(m_pLoginRequestUploader);
    buildStates();
    connectSignals();
}

TAuthenticationProcessController::~TAuthenticationProcessController()
{
    // The dialogs, the uploader and the selection go before the states (which
    // the base owns): no signal of theirs may reach a transition of a machine
    // that is half gone.
    for (QState* pState : findChildren<QState*>()) {
        // findChildren also reaches the states nested in PostLoginNotices. removeTransition hands
        // the ownership back to the caller, hence the delete, and transitions() returns a list of
        // its own, so removing while looping is fine.
        for (QAbstractTransition* pTransition : pState->transitions()) {
            pState->removeTransition(pTransition);
            delete pTransition;
        }
    }
}

// Gives every notice state a way out. When show returns true, a dialog is open and its
// dialogClosed signal moves the chain on later. When it returns false or throws, no dialog will
// ever close, so advanceStateMachine is emitted instead; without it the login would stay in this
// state.
template <typename TShow>
void TAuthenticationProcessController::showNoticeOrAdvance(const char* what, TShow&& show)
{
    bool shown = false;
    try {
        shown = show();
    } catch (const std::exception& exception) {
        // A notice that cannot be shown must not hold up the login.
        qCCritical(lcAuthenticationProcess) << "Notice" << what << "not shown -" << exception.what();
    } catch (...) {
        qCCritical(lcAuthenticationProcess) << "Notice" << what << "not shown - unknown exception";
    }
    if (!shown)
        emit advanceStateMachine();
}

// Creates all states first, then the transitions between them, then the handlers. Each state
// belongs to its parent state or to the machine, which deletes it. A signal only has an effect in
// a state that has a transition for it, which is why advanceStateMachine can serve the four
// notices and the game-server login alike.
void TAuthenticationProcessController::buildStates()
{
    const auto makeState = [this](const char* name, QState* pParent) {
        auto* pState = new QState(pParent != nullptr ? pParent : static_cast<QState*>(this));
        // The object name is what activeStateName returns, so renaming a state changes that
        // result.
        pState->setObjectName(QLatin1String(name));
        return pState;
    };
    const auto makeFinal = [](const char* name, QState* pParent) {
        auto* pState = new QFinalState(pParent);
        pState->setObjectName(QLatin1String(name));
        return pState;
    };

    QState* pStart = makeState("Start", nullptr);
    QState* pShowLoginWaitingDialog = makeState("ShowLoginWaitingDialog", nullptr);
    QState* pLoginFailed = makeState("LoginFailed", nullptr);
    QState* pShowTwoFactorTokenInput = makeState("ShowTwoFactorTokenInput", nullptr);
    QState* pShowTwoFactorEMailInput = makeState("ShowTwoFactorEMailInput", nullptr);
    QState* pPostLoginNotices = makeState("PostLoginNotices", nullptr);
    QState* pShowReturnerReward = makeState("ShowReturnerReward", pPostLoginNotices);
    QState* pShowEmergencyDialog = makeState("ShowEmergencyDialog", pPostLoginNotices);
    QState* pShowCharacterTradeDuePayment = makeState("ShowCharacterTradeDuePayment", pPostLoginNotices);
    QState* pShowSurveyInvitation = makeState("ShowSurveyInvitation", pPostLoginNotices);
    QFinalState* pNoticesDone = makeFinal("NoticesDone", pPostLoginNotices);
    QState* pShowCharacterSelection = makeState("ShowCharacterSelection", nullptr);
    QState* pStartGameServerLogin = makeState("StartGameServerLogin", nullptr);
    QState* pWaitForAssetsCompletion = makeState("WaitForAssetsCompletion", nullptr);
    QFinalState* pLoginFinishedSuccessfully = makeFinal("LoginFinishedSuccessfully", this);
    QFinalState* pLoginAborted = makeFinal("LoginAborted", this);
    // A machine without an initial state refuses to start, and a compound state needs one of its
    // own to know where to enter.
    setInitialState(pStart);
    pPostLoginNotices->setInitialState(pShowReturnerReward);

    using TSelf = TAuthenticationProcessController;
    using TUploader = TLoginRequestUploader;
    using TMessageDialog = orvan::gamewindow::TMessageDialogController;
    using TDialogBase = orvan::gamewindow::TDialogControllerBase;

    // Start does no work. The machine rests there until a handler of QStateMachine::started emits
    // one of these two signals, which chooses between a fresh login and the list already loaded.
    pStart->addTransition(this, &TSelf::advanceStateMachineDirectlyToCharacterSelection, pShowCharacterSelection);
    pStart->addTransition(this, &TSelf::advanceStateMachineToLoginUpload, pShowLoginWaitingDialog);

    TUploader* pUploader = m_pLoginRequestUploader.get();
    pShowLoginWaitingDialog->addTransition(pUploader, &TUploader::loginSuccessful, pPostLoginNotices);
    pShowLoginWaitingDialog->addTransition(pUploader, &TUploader::loginFailed, pLoginFailed);
    // Both kinds of failure share one state; onLoginFailedStateEntered picks the text by the error
    // code.
    pShowLoginWaitingDialog->addTransition(pUploader, &TUploader::loginFailedDueToInvalidServerResponse, pLoginFailed);
    pShowLoginWaitingDialog->addTransition(pUploader, &TUploader::loginFailedDueToMissingTwoFactorToken,
                                           pShowTwoFactorTokenInput);
    pShowLoginWaitingDialog->addTransition(pUploader, &TUploader::loginFailedDueToMissingEMailLoginCode,
                                           pShowTwoFactorEMailInput);
    pShowLoginWaitingDialog->addTransition(&m_MessageDialog, &TMessageDialog::discardClicked, pLoginAborted);
    pLoginFailed->addTransition(&m_MessageDialog, &TMessageDialog::acceptClicked, pLoginAborted);

    using TTokenDialog = orvan::gamewindow::TGenericEnterTextDialogController;
    using TEMailDialog = orvan::gamewindow::TTwoFactorEMailCodeEnterTextDialogController;
    // Returning to the waiting state sends the login request again, this time with the code. A
    // machine leaves the old state before it enters the new one, so the exit handler has stored
    // the code by the time the upload starts.
    pShowTwoFactorTokenInput->addTransition(m_pTwoFactorTokenDialog.get(), &TTokenDialog::textEntered,
                                            pShowLoginWaitingDialog);
    pShowTwoFactorTokenInput->addTransition(m_pTwoFactorTokenDialog.get(), &TDialogBase::abort, pLoginAborted);
    pShowTwoFactorEMailInput->addTransition(m_pEMailCodeDialog.get(), &TEMailDialog::textEntered,
                                            pShowLoginWaitingDialog);
    pShowTwoFactorEMailInput->addTransition(m_pEMailCodeDialog.get(), &TDialogBase::abort, pLoginAborted);

    // The notice chain: each step moves on when its dialog closes or when it
    // was not due.
    const auto chain = [this](QState* pFrom, TDialogBase* pDialog, QAbstractState* pTo) {
        pFrom->addTransition(pDialog, &TDialogBase::dialogClosed, pTo);
        pFrom->addTransition(this, &TSelf::advanceStateMachine, pTo);
    };
    chain(pShowReturnerReward, &m_ReturnerRewardDialog, pShowEmergencyDialog);
    chain(pShowEmergencyDialog, &m_EmergencyDialog, pShowCharacterTradeDuePayment);
    chain(pShowCharacterTradeDuePayment, &m_DuePaymentDialog, pShowSurveyInvitation);
    chain(pShowSurveyInvitation, &m_SurveyInvitationDialog, pNoticesDone);
    // QState::finished fires when the child final state NoticesDone is entered. It ends the notice
    // chain only, not the whole machine.
    pPostLoginNotices->addTransition(pPostLoginNotices, &QState::finished, pShowCharacterSelection);

    using TSelection = orvan::gamewindow::TCharacterSelectionController;
    pShowCharacterSelection->addTransition(m_pCharacterSelection.get(), &TSelection::requestCharacterLogin,
                                           pStartGameServerLogin);
    pShowCharacterSelection->addTransition(m_pCharacterSelection.get(), &TDialogBase::abort, pLoginAborted);
    pShowCharacterSelection->addTransition(this, &TSelf::advanceStateMachineToLoginUpload, pStartGameServerLogin);
    pStartGameServerLogin->addTransition(this, &TSelf::advanceStateMachineToWaitForAssetCompletion,
                                         pWaitForAssetsCompletion);
    pStartGameServerLogin->addTransition(this, &TSelf::advanceStateMachine, pLoginFinishedSuccessfully);
    if (m_pAssetManager) {
        // Completed assets lead back to StartGameServerLogin, whose entry handler tests the assets
        // again and then sends the request. Without an asset manager the waiting state is not
        // reached, because assetsReadyForLogin is then true.
        pWaitForAssetsCompletion->addTransition(m_pAssetManager.get(), &orvan::assets::TAssetManager::assetsComplete,
                                                pStartGameServerLogin);
    }
    // Cancelling the wait for assets goes back to the list and keeps the login, unlike cancelling
    // the wait for the web service, which aborts.
    pWaitForAssetsCompletion->addTransition(&m_MessageDialog, &TMessageDialog::discardClicked, pShowCharacterSelection);

    connect(pShowLoginWaitingDialog, &QState::entered, this, &TSelf::onShowLoginWaitingDialogStateEntered);
    connect(pShowLoginWaitingDialog, &QState::exited, this, &TSelf::onShowLoginWaitingDialogStateLeft);
    connect(pLoginFailed, &QState::entered, this, &TSelf::onLoginFailedStateEntered);
    connect(pLoginFailed, &QState::exited, this, &TSelf::onLoginFailedStateLeft);
    connect(pShowTwoFactorTokenInput, &QState::entered, this, &TSelf::onShowTwoFactorTokenInputStateEntered);
    connect(pShowTwoFactorTokenInput, &QState::exited, this, &TSelf::onShowTwoFactorTokenInputStateLeft);
    connect(pShowTwoFactorEMailInput, &QState::entered, this, &TSelf::onShowTwoFactorEMailInputStateEntered);
    connect(pShowTwoFactorEMailInput, &QState::exited, this, &TSelf::onShowTwoFactorEMailInputStateLeft);
    connect(pShowReturnerReward, &QState::entered, this, &TSelf::onShowReturnerRewardStateEntered);
    connect(pShowEmergencyDialog, &QState::entered, this, &TSelf::onShowEmergencyDialogEntered);
    connect(pShowCharacterTradeDuePayment, &QState::entered, this, &TSelf::onShowCharacterTradeDuePaymentEntered);
    connect(pShowSurveyInvitation, &QState::entered, this, &TSelf::onShowSurveyInvitationStateEntered);
    connect(pShowCharacterSelection, &QState::entered, this, &TSelf::onShowCharacterSelectionStateEntered);
    connect(pShowCharacterSelection, &QState::exited, this, &TSelf::onShowCharacterSelectionStateLeft);
    connect(pStartGameServerLogin, &QState::entered, this, &TSelf::onStartGameServerLoginStateEntered);
    connect(pWaitForAssetsCompletion, &QState::entered, this, &TSelf::onWaitForAssetsCompletionEntered);
    connect(pWaitForAssetsCompletion, &QState::exited, this, &TSelf::onWaitForAssetsCompletionLeft);
    connect(pLoginFinishedSuccessfully, &QState::entered, this, &TSelf::onLoginFinishedSuccessfullyEntered);
    connect(pLoginAborted, &QState::entered, this, &TSelf::onLoginAbortedStateEntered);
}

// Connects what must not change the state. The three answers to a request for a new e-mail code
// arrive while the code prompt is open and only update that prompt.
void TAuthenticationProcessController::connectSignals()
{
    using TSelf = TAuthenticationProcessController;
    // QStateMachine emits stopped after stop() but not on reaching a final state, so this handler
    // belongs to stopLoginProcess alone.
    connect(this, &QStateMachine::stopped, this, &TSelf::onLoginStateMachineStopped);
    connect(&m_SurveyInvitationDialog, &orvan::gamewindow::TSurveyInvitationDialogController::publishGameAction, this,
            &TSelf::publishGameAction);
    connect(m_pCharacterSelection.get(), &orvan::gamewindow::TCharacterSelectionController::publishGameAction, this,
            &TSelf::publishGameAction);
    connect(m_pEMailCodeDialog.get(), &orvan::gamewindow::TTwoFactorEMailCodeEnterTextDialogController::buttonClicked,
            this, &TSelf::onRequestNewEMailCode);
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::tooManyEmailCodeRequests, this,
            &TSelf::onTooManyEMailCodeRequests);
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::alreadyRequestedEMailCodeRecently, this,
            &TSelf::onAlreadyRequestedEmailCodeRecently);
    connect(m_pLoginRequestUploader.get(), &TLoginRequestUploader::emailCodeRequestSuccessful, this,
            &TSelf::onEMailCodeRequestSuccessful);
}

// Gives the name of the innermost active state, or an empty text while the machine is not running.
// During the survey the set holds both PostLoginNotices and ShowSurveyInvitation; the first has
// child states and is passed over, so the result is "ShowSurveyInvitation".
QString TAuthenticationProcessController::activeStateName() const
{
    if (!isRunning())
        return {};
    for (QAbstractState* pState : configuration()) {
        // The leaf: a compound state's active child is in the set as well.
        const auto* pCompound = qobject_cast<QState*>(pState);
        // A final state is no QState, so its cast gives null and it counts as a leaf at once.
        if (pCompound == nullptr || pCompound->childMode() != QState::ExclusiveStates ||
            pCompound->findChildren<QAbstractState*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
            return pState->objectName();
    }
    return {};
}

void TAuthenticationProcessController::startLoginWithCredentials(const QString& eMailAddress, const QString& password)
{
    m_Credentials.m_EMailAddress = eMailAddress;
    m_Credentials.m_Password = password;
    m_Credentials.m_StayLoggedIn =
        m_pClientOptions && m_pClientOptions->getBoolOption(orvan::config::sessionRemainLoggedIn);
    // Codes from an earlier attempt must not go out with new credentials. The first request
    // therefore carries none, and the service's answer decides whether a prompt opens.
    m_Credentials.m_TwoFactorToken.clear();
    m_Credentials.m_EMailLoginCode.clear();
    if (m_pClientOptions) {
        const bool remember = m_pClientOptions->getBoolOption(orvan::config::rememberLoginEmail);
        // The address is stored before the outcome of the login is known. With the option off, the
        // empty text also erases an address remembered earlier.
        m_pClientOptions->setStringOption(orvan::config::loginEmailAddress, remember ? eMailAddress : QString());
    }
    if (isRunningOn()) {
        emit advanceStateMachineToLoginUpload();
        return;
    }
    startAgain(&TAuthenticationProcessController::onLoginStateMachineStarted);
}

// Shows the list of the last successful login again without a new web request. It does nothing
// before such a login or after resetAuthentication.
void TAuthenticationProcessController::returnToCharacterSelection()
{
    if (!m_bAuthenticated)
        return;
    if (isRunningOn()) {
        emit advanceStateMachineDirectlyToCharacterSelection();
        return;
    }
    startAgain(&TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection);
}

// Starts the machine with onStarted as a one-time handler that picks the way out of Start. The
// connection is made before start(), and the handler removes it again when it runs; otherwise the
// next start would fire it too.
void TAuthenticationProcessController::startAgain(void (TAuthenticationProcessController::*onStarted)())
{
    // A second call before the machine has started adds no second connection, so the signal out of
    // Start is emitted once.
    connect(this, &QStateMachine::started, this, onStarted, Qt::UniqueConnection);
    if (m_bStopPending) {
        // Started now, the machine would refuse as still running and then
        // stop: the list that was to come back would not.
        m_bStartAfterStop = true;
        return;
    }
    start();
}

void TAuthenticationProcessController::onLoginStateMachineStopped()
{
    // Both flags are cleared before start(), so the run beginning here is neither held back nor
    // repeated at the next stop.
    m_bStopPending = false;
    if (!m_bStartAfterStop)
        return;
    m_bStartAfterStop = false;
    start();
}

// Whether a session is held decides what an abort means: onLoginAbortedStateEntered forgets the
// account only when there is none.
void TAuthenticationProcessController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

// Forgets the account: credentials, session key, shown characters and premium time. Afterwards
// returnToCharacterSelection refuses until a new login has brought up the list.
void TAuthenticationProcessController::resetAuthentication()
{
    m_Credentials.m_EMailAddress.clear();
    m_Credentials.m_Password.clear();
    m_Credentials.m_SessionKey.clear();
    m_pCharacterSelection->setCharactersAndWorlds({}, {});
    m_pCharacterSelection->setLastSelectedCharacter(QString());
    setAuthenticated(false);
    if (m_pPremiumTimeStorage)
        m_pPremiumTimeStorage->reset();
}

// Ends the login from any state and can be called when nothing runs. The machine itself stops
// later, from the event loop, so the requests and dialogs are dealt with here at once.
void TAuthenticationProcessController::stopLoginProcess()
{
    if (m_bStartAfterStop) {
        // The run wanted after the last stop is given up as well.
        m_bStartAfterStop = false;
        // The null slot removes whichever one-time handler startAgain connected. Left in place, it
        // would fire at the next start and choose a way out of Start that nobody asked for.
        disconnect(this, &QStateMachine::started, this, nullptr);
    }
    if (isRunning()) {
        // Set before stop(), so a start requested until the stopped signal arrives is postponed by
        // startAgain.
        m_bStopPending = true;
        stop();
    }
    m_pLoginRequestUploader->abandonRequests();
    m_pCharacterSelection->hideCharacterSelection();
    m_pTwoFactorTokenDialog->finish();
    m_MessageDialog.close();
}

// Listeners hear of real changes only: coming back to the character list while already
// authenticated emits nothing.
void TAuthenticationProcessController::setAuthenticated(bool authenticated)
{
    if (m_bAuthenticated == authenticated)
        return;
    m_bAuthenticated = authenticated;
    emit authenticatedChanged(authenticated);
}

void TAuthenticationProcessController::closeDialogs()
{
    m_pCharacterSelection->hideCharacterSelection();
    m_pTwoFactorTokenDialog->finish();
    m_MessageDialog.close();
}

// Decides whether the game-server login may go out now. Complete assets suffice; with the quick
// login option on, assets still being loaded do as well. In any other asset state the machine goes
// to WaitForAssetsCompletion.
bool TAuthenticationProcessController::assetsReadyForLogin() const
{
    // Without an asset manager nothing is loading that could be waited for.
    if (!m_pAssetManager)
        return true;
    const auto state = m_pAssetManager->state();
    if (state == orvan::assets::TAssetManager::COMPLETE)
        return true;
    const bool quickLogin = m_pClientOptions && m_pClientOptions->getBoolOption(orvan::config::quickLogin);
    return quickLogin && state == orvan::assets::TAssetManager::LOADING_ASSETS;
}

void TAuthenticationProcessController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "handleGameAction", [&] {
        if (!pGameAction || pGameAction->type() != finishedTutorialForCharacterActionType)
            return;
        const auto* pFinished =
            dynamic_cast<const orvan::input::TGameActionFinishedTutorialForCharacter*>(pGameAction.get());
        if (pFinished == nullptr)
            return;
        const QString name = pFinished->getValue();
        // The flag is cleared in both places: in the list on show and in the uploader's list, from
        // which the selection is refilled. If it survived in the second, an account with a single
        // character would be logged in automatically at the next return instead of seeing the
        // list.
        m_pCharacterSelection->clearTutorialFlag(name);
        m_pLoginRequestUploader->clearTutorialFlag(name);
        // The login data was copied when the character was chosen, so it is fetched again to take
        // in the cleared flag.
        m_CharacterLoginData = m_pCharacterSelection->selectedCharacterLoginData();
    });
}

void TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection()
{
    // Removed first, so that a later start for a fresh login does not also jump to the character
    // list.
    disconnect(this, &QStateMachine::started, this,
               &TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection);
    emit advanceStateMachineDirectlyToCharacterSelection();
}

void TAuthenticationProcessController::onLoginStateMachineStarted()
{
    disconnect(this, &QStateMachine::started, this, &TAuthenticationProcessController::onLoginStateMachineStarted);
    emit advanceStateMachineToLoginUpload();
}

// Also entered after each two-factor prompt, so every pass sends one complete login request with
// whatever codes m_Credentials holds by then.
void TAuthenticationProcessController::onShowLoginWaitingDialogStateEntered()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "ShowLoginWaitingDialog entered", [&] {
        m_MessageDialog.showMessage(qtTrId("loginwait_caption"), qtTrId("loginwait_text"),
                                    TMessageDialogButton::cancelButtons());
    });
    // The request goes out even when the waiting message could not be shown.
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "login upload",
                                   [&] { m_pLoginRequestUploader->uploadLoginRequest(m_Credentials); });
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateLeft()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "ShowLoginWaitingDialog left", [&] {
        m_MessageDialog.close();
        // Left without the reply (cancelled, stopped): a late reply must not
        // be taken for the next login's.
        m_pLoginRequestUploader->abandonRequests();
    });
}

void TAuthenticationProcessController::onLoginFailedStateEntered()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "LoginFailed entered", [&] {
        // For a reply that could not be used, the player gets a translated general message in
        // place of the uploader's own error text.
        const QString text =
            m_pLoginRequestUploader->getLastErrorCode() == ::shared::TJsonDocumentUploaderBase::kInvalidJsonErrorCode
                ? qtTrId("login_failed_error_message")
                : m_pLoginRequestUploader->getLastErrorText();
        // The service's text is shown as plain text, never as markup.
        m_MessageDialog.setMessageDialogTextFormat(orvan::gamewindow::TMessageDialogController::PLAIN_TEXT);
        m_MessageDialog.showMessage(qtTrId("loginerror_caption"), text, TMessageDialogButton::okButtons());
    });
}

void TAuthenticationProcessController::onLoginFailedStateLeft()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "LoginFailed left", [&] { m_MessageDialog.close(); });
}

// The prompt opens empty each time, so a token the service has just turned down is not offered
// again.
void TAuthenticationProcessController::onShowTwoFactorTokenInputStateEntered()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "ShowTwoFactorTokenInput entered",
                                   [&] { m_pTwoFactorTokenDialog->showWithText(QString()); });
}

// Runs on submitting and on cancelling alike. Only after submitting is the stored token used, by
// the upload that follows on entering the waiting state.
void TAuthenticationProcessController::onShowTwoFactorTokenInputStateLeft()
{
    m_Credentials.m_TwoFactorToken = m_pTwoFactorTokenDialog->enteredText();
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateEntered()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "ShowTwoFactorEMailInput entered", [&] {
        // The uploader took this flag from the very reply that led here, so the resend button
        // follows the service's latest word.
        m_pEMailCodeDialog->showPrompt(m_pLoginRequestUploader->showResendButton());
    });
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateLeft()
{
    m_Credentials.m_EMailLoginCode = m_pEMailCodeDialog->enteredText();
    // A new-code request still running would answer into the next state.
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "ShowTwoFactorEMailInput left",
                                   [&] { m_pLoginRequestUploader->abandonRequests(); });
}

// Sends the request while the prompt stays open, with the same credentials as the login. The
// answer comes back through one of the three handlers below and is shown in the prompt.
void TAuthenticationProcessController::onRequestNewEMailCode()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "new e-mail code request",
                                   [&] { m_pLoginRequestUploader->uploadEMailCodeRequest(m_Credentials); });
}

void TAuthenticationProcessController::onTooManyEMailCodeRequests()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "too many e-mail code requests",
                                   [&] { m_pEMailCodeDialog->showNewCodeReply(ENewCodeReply::TooManyRequests); });
}

void TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "e-mail code requested recently", [&] {
        m_pEMailCodeDialog->showNewCodeReply(ENewCodeReply::AlreadyRequestedRecently);
    });
}

// An answered request is not yet a sent code: a false Value means that the service replied but
// sent none, and the prompt says so.
void TAuthenticationProcessController::onEMailCodeRequestSuccessful(bool Value)
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "e-mail code request answer", [&] {
        m_pEMailCodeDialog->showNewCodeReply(Value ? ENewCodeReply::Sent : ENewCodeReply::NotSent);
    });
}

// Like the other three notice handlers, this reads what the uploader kept from the last login
// reply, and the dialog's showWhenDue decides whether there is something to show.
void TAuthenticationProcessController::onShowReturnerRewardStateEntered()
{
    showNoticeOrAdvance("returner reward", [&] {
        return m_ReturnerRewardDialog.showWhenDue(m_pLoginRequestUploader->returnerNotification());
    });
}

void TAuthenticationProcessController::onShowEmergencyDialogEntered()
{
    showNoticeOrAdvance("balancing notice",
                        [&] { return m_EmergencyDialog.showWhenDue(m_pLoginRequestUploader->showBalancingNotice()); });
}

// Without due payments the uploader's list is empty, since it is cleared at every successful login
// before it is filled.
void TAuthenticationProcessController::onShowCharacterTradeDuePaymentEntered()
{
    showNoticeOrAdvance("due payments",
                        [&] { return m_DuePaymentDialog.showWhenDue(m_pLoginRequestUploader->tradePayments()); });
}

// The last notice. Its end, shown or not, leads over NoticesDone to the character selection.
void TAuthenticationProcessController::onShowSurveyInvitationStateEntered()
{
    showNoticeOrAdvance("survey invitation",
                        [&] { return m_SurveyInvitationDialog.showWhenDue(m_pLoginRequestUploader->survey()); });
}

// Reached after a fresh login and on the return from a game alike, so it hands on everything the
// last reply held: the session key for the game login, premium time, news flags, tracking
// switches, characters and worlds. The list is filled completely before it is shown.
void TAuthenticationProcessController::onShowCharacterSelectionStateEntered()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "ShowCharacterSelection entered", [&] {
        // The list may come back while the session that just ended is still
        // held (a logout, a ping time-out return at its disconnect, before
        // the session is let go): the played character shows what that
        // session knew, whichever way the player came back.
        m_pLoginRequestUploader->refreshCharacterFromGameSession();
        // Must come after the refresh above, because this is a copy and would otherwise still show
        // the old level and outfit.
        const TCharacterList characters = m_pLoginRequestUploader->characters();
        const TPlaySessionData& session = m_pLoginRequestUploader->playSessionData();
        // From here on the credentials hold the web session's key, until the next login replaces
        // it or resetAuthentication clears it.
        m_Credentials.m_SessionKey = session.m_SessionKey;
        if (m_pPremiumTimeStorage)
            m_pPremiumTimeStorage->setPremiumTime(session.m_IsPremium,
                                                  static_cast<std::uint32_t>(session.m_PremiumUntil));
        // A change of the flags drops the news of the other kind of player.
        if (m_pNewsStorage)
            m_pNewsStorage->setAccountFlags(session.m_IsReturner, session.m_ShowRewardNews);
        if (session.m_IsReturner)
            emit publishGameAction(std::make_shared<orvan::input::TGameActionRefreshCompendiumNews>());
        setAuthenticated(true);

        // Read back from the storage only after setPremiumTime has run, so status and days belong
        // to this login. Without a storage both are 0.
        const std::int32_t premiumStatus = m_pPremiumTimeStorage ? m_pPremiumTimeStorage->premiumStatus() : 0;
        const std::uint32_t premiumDays = m_pPremiumTimeStorage ? m_pPremiumTimeStorage->remainingPremiumDays() : 0;
        // The selection takes the days as 16 bits. Without the limit 70000 days would wrap to
        // 4464; with it they are passed as 65535.
        m_pCharacterSelection->setPremiumStatus(premiumStatus,
                                                static_cast<quint16>(qMin<std::uint32_t>(premiumDays, 0xFFFF)));
        m_pCharacterSelection->setAccountState(session.m_AccountStatus);
        m_pCharacterSelection->setCharactersAndWorlds(characters, m_pLoginRequestUploader->worlds());
        m_pCharacterSelection->setRecoverySetupComplete(session.m_RecoverySetupComplete);

        emit fpsTrackingActiveChanged(session.m_FpsTracking);
        emit optionsTrackingActiveChanged(session.m_OptionTracking);

        // A single character still marked for the tutorial is logged in at once, without showing
        // the list. Two characters, or one without the mark, bring up the list, and so does an
        // empty reply.
        if (characters.size() == 1 && characters.front().m_Tutorial)
            m_pCharacterSelection->loginWithCharacter(characters.front().m_Name);
        else
            m_pCharacterSelection->showCharacterSelection();
    });
}

void TAuthenticationProcessController::onShowCharacterSelectionStateLeft()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "ShowCharacterSelection left",
                                   [&] { m_pCharacterSelection->hideCharacterSelection(); });
}

// Entered once from the selection and again after each wait for assets. The selected character's
// data is read before the request goes out, so m_CharacterLoginData is up to date when
// requestCharacterGameserverLogin is emitted.
void TAuthenticationProcessController::onStartGameServerLoginStateEntered()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "StartGameServerLogin entered", [&] {
        m_CharacterLoginData = m_pCharacterSelection->selectedCharacterLoginData();
        // Without a selection the data is empty, front() would be undefined, and the last selected
        // character stays as it was.
        if (!m_CharacterLoginData.empty())
            m_pCharacterSelection->setLastSelectedCharacter(m_CharacterLoginData.front().m_CharacterName);
    });
    // Stands outside the guarded block, so the machine moves on even if reading the selection
    // threw.
    if (assetsReadyForLogin()) {
        // The request goes out before the machine advances, because the next state is final and
        // ends the run.
        emit requestCharacterGameserverLogin();
        emit advanceStateMachine();
    } else {
        emit advanceStateMachineToWaitForAssetCompletion();
    }
}

// The cancel button is the player's way back to the character list; completed assets leave this
// state without any click.
void TAuthenticationProcessController::onWaitForAssetsCompletionEntered()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "WaitForAssetsCompletion entered", [&] {
        m_MessageDialog.showMessage(qtTrId("login_wait_please_wait"), qtTrId("gamefiles_wait_text"),
                                    TMessageDialogButton::cancelButtons());
    });
}

void TAuthenticationProcessController::onWaitForAssetsCompletionLeft()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "WaitForAssetsCompletion left",
                                   [&] { m_MessageDialog.close(); });
}

void TAuthenticationProcessController::onLoginFinishedSuccessfullyEntered()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "LoginFinishedSuccessfully entered",
                                   [&] { closeDialogs(); });
}

void TAuthenticationProcessController::onLoginAbortedStateEntered()
{
    ::shared::runLoggingExceptions(lcAuthenticationProcess, "LoginAborted entered", [&] {
        closeDialogs();
        // With a session still held, the abort only closes the login windows, and the account data
        // stays for a later return to the list. Without one, credentials and characters are
        // forgotten.
        if (!m_pGameSession)
            resetAuthentication();
    });
    // Reaching this final state has already ended the machine.
    emit abort();
}

} // namespace orvan::authentication
