/*
 * Decides how the client reacts when a game session cannot connect, is refused or kept waiting at
 * login, stops answering, or ends. Most session signals only set flags that say whether a
 * disconnect is expected and whether it should lead back to the character list; the disconnected
 * signal, which may come later, reads them. A server that has not been reached is tried again
 * after a count-down, and each attempt arrives as a new session through setGameSession(). The
 * attempt counter therefore outlives a session, while the flags that describe a single connection
 * are cleared for each new one.
 */
#include "dialogs/gamesessiondisconnectreactioncontroller.h"

#include "gamewindowbase/disconnectreactiontargets.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "shared/logging/slotborder.h"

#include <exception>
#include <utility>

namespace orvan::gamewindow {

namespace {

using TButton = TMessageDialogButton;

std::vector<TButton> clientTooOldButtons()
{
    return {TButton(TButton::YES, qtTrId("restart"), TButton::returnAndEnterKeys),
            TButton(TButton::CANCEL, qtTrId("cancel"), TButton::escapeKey)};
}

} // namespace

// Each situation has its own dialog, so closing the ping warning, for example, leaves a running
// reconnect count-down alone. The three wait dialogs share the clock that is passed in.
TGameSessionDisconnectReactionController::TGameSessionDisconnectReactionController(
    std::shared_ptr<ILoginFlowReturn> pLoginFlow, std::shared_ptr<IStartScreenHost> pStartScreenHost,
    QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* /*pDialogParentObject*/,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pLoginErrorDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pConnectionErrorDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pClientTooOldDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pLoginWaitDialog(std::make_shared<TWaitDialogController>(pEngine, pParentItem, nullptr, pClock))
    , m_pPingTimeoutDialog(std::make_shared<TWaitDialogController>(pEngine, pParentItem, nullptr, pClock))
    , m_pReconnectDialog(std::make_shared<TWaitDialogController>(pEngine, pParentItem, nullptr, pClock))
    , m_pLoginFlow(std::move(pLoginFlow))
    , m_pStartScreenHost(std::move(pStartScreenHost))
{
    // These two dialogs close on a click by themselves. The client-too-old dialog is not set up
    // that way, so onClientTooOldResponse() closes it.
    m_pLoginErrorDialog->setCloseOnClick(true);
    m_pConnectionErrorDialog->setCloseOnClick(true);
    // The not-responding warning ends the session it warns of; the others
    // tell of a session that has already gone, or of the next attempt.
    m_pPingTimeoutDialog->setSessionBound(true);
    // Both show what the server sent (a login error, a world's host and
    // port from the login reply): never read as markup.
    m_pLoginErrorDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);
    m_pConnectionErrorDialog->setMessageDialogTextFormat(TMessageDialogController::PLAIN_TEXT);

    using TSelf = TGameSessionDisconnectReactionController;
    connect(m_pLoginErrorDialog.get(), &TMessageDialogController::buttonClicked, this,
            &TSelf::onDialogResponseShowCharacterSelection);
    connect(m_pConnectionErrorDialog.get(), &TMessageDialogController::buttonClicked, this,
            &TSelf::onDialogResponseShowCharacterSelection);
    // The login wait and the reconnect wait have the same end when their time runs out: another
    // login. They differ when aborted, as the login wait then leads to the character list and the
    // reconnect wait resets the authentication.
    connect(m_pLoginWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
            &TSelf::loginAgainAfterLoginWaitElapsed);
    connect(m_pLoginWaitDialog.get(), &TWaitDialogController::waitAborted, this,
            &TSelf::onWaitAbortedShowCharacterSelection);
    connect(m_pPingTimeoutDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
            &TSelf::onPingTimeoutWaitTimeElapsed);
    connect(m_pPingTimeoutDialog.get(), &TWaitDialogController::waitAborted, this,
            &TSelf::onPingTimeoutWaitTimeAborted);
    connect(m_pReconnectDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
            &TSelf::loginAgainAfterLoginWaitElapsed);
    connect(m_pReconnectDialog.get(), &TWaitDialogController::waitAborted, this, &TSelf::onFailedConnectionWaitAborted);
    connect(m_pClientTooOldDialog.get(), &TMessageDialogController::buttonClicked, this,
            [this](TButton::EMessageDialogButtonIdentifier identifier, bool /*checkBoxIsChecked*/) {
                ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction,
                                               "the answer to the client-too-old dialog",
                                               [&] { onClientTooOldResponse(identifier); });
            });
}

TGameSessionDisconnectReactionController::~TGameSessionDisconnectReactionController()
{
    // The session is shared and may outlive this controller, so its signals are cut off before the
    // members go.
    m_SessionConnections.disconnectAll();
}

bool TGameSessionDisconnectReactionController::loginAgainPending() const
{
    // The flag covers the gap after the reconnect count-down has run out and before
    // setGameSession() delivers the new session, when no dialog need be waiting any more.
    return m_bAttemptPending || m_pReconnectDialog->isWaiting() || m_pLoginWaitDialog->isWaiting();
}

void TGameSessionDisconnectReactionController::cancelLoginAgain()
{
    // Both waits are closed so that neither can start a login later. The counter returns to 0,
    // which gives the next connection its full number of attempts.
    m_pReconnectDialog->close();
    m_pLoginWaitDialog->close();
    m_ReconnectAttempts = 0;
    m_bAttemptPending = false;
}

void TGameSessionDisconnectReactionController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // The old session is cut off first, so that its late signals cannot change the flags of the
    // new one.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Without a new session all flags stay as they are. A due attempt thus remains pending while
    // the client has no session between two attempts.
    if (!m_pGameSession)
        return;

    // The other two flags carry the decision taken at the end of the last
    // session into its disconnect, which may arrive after this change.
    m_bServerReached = false;
    // The attempt counter is deliberately not among the values cleared here. Every automatic
    // attempt comes through this method, so clearing it would restart the count each time and the
    // retries would never reach their maximum.
    m_bLoggedIn = false;
    m_bDisconnectExpected = false;
    m_bReturnedForSession = false;
    // This session is the attempt that was due.
    m_bAttemptPending = false;

    using TSession = orvan::game::IGameSession;
    using TSelf = TGameSessionDisconnectReactionController;
    TSession* pSession = m_pGameSession.get();
    m_SessionConnections.add(connect(pSession, &TSession::connectionError, this, &TSelf::onConnectionError));
    m_SessionConnections.add(connect(pSession, &TSession::connectionImpossible, this, &TSelf::onConnectionImpossible));
    m_SessionConnections.add(
        connect(pSession, &TSession::gameLoginErrorMessage, this, &TSelf::onGameLoginErrorMessage));
    m_SessionConnections.add(connect(pSession, &TSession::gameLoginWaitMessage, this, &TSelf::onGameLoginWaitMessage));
    m_SessionConnections.add(
        connect(pSession, &TSession::gameLoginChallengeMessage, this, &TSelf::onGameLoginChallengeMessage));
    m_SessionConnections.add(
        connect(pSession, &TSession::gameLoginSuccessful, this, &TSelf::onGameSessionLoginSuccessful));
    m_SessionConnections.add(connect(pSession, &TSession::worldEntered, this, &TSelf::onWorldEntered));
    m_SessionConnections.add(connect(pSession, &TSession::deadMessage, this, &TSelf::onDeadMessage));
    m_SessionConnections.add(
        connect(pSession, &TSession::sessionEndInformation, this, &TSelf::onSessionEndInformation));
    m_SessionConnections.add(connect(pSession, &TSession::disconnected, this, &TSelf::onGameSessionDisconnected));
    m_SessionConnections.add(connect(pSession, &TSession::pingTimeout, this, &TSelf::onGameSessionPingTimeout));
    m_SessionConnections.add(
        connect(pSession, &TSession::pingTimeoutRecovered, this, &TSelf::onGameSessionPingTimeoutRecovered));
}

::shared::TSeconds TGameSessionDisconnectReactionController::reconnectWaitSeconds(std::int32_t attempt)
{
    // The attempt number starts at 1. Attempts 1 to 3 wait one second each, the fourth two, the
    // fifth four and later ones five, so six attempts wait 1+1+1+2+4+5 = 14 seconds in total.
    if (attempt <= 3)
        return 1;
    if (attempt == 4)
        return 2;
    if (attempt == 5)
        return 4;
    return 5;
}

// Recognises the refusal by its English wording, as the message is plain text without a code. Both
// parts are needed and the comparison is case-sensitive: "Your client version is outdated"
// matches, while "outdated" alone does not and is shown as an ordinary login error.
bool TGameSessionDisconnectReactionController::isClientTooOldError(const QString& errorMessage)
{
    return errorMessage.contains(QLatin1String("client version")) &&
           (errorMessage.contains(QLatin1String("too old")) || errorMessage.contains(QLatin1String("outdated")) ||
            errorMessage.contains(QLatin1String("invalid")));
}

void TGameSessionDisconnectReactionController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "a game action", [&] {
        // Other actions pass by without any effect here.
        if (!pGameAction || !pGameAction->hasType(orvan::input::EGameActionType::QuitGame))
            return;
        const auto* pQuit = dynamic_cast<const orvan::input::TGameActionQuitGame*>(pGameAction.get());
        // The type tag alone does not prove the class, so the cast is checked. Without the flag,
        // logging out and leaving the client cannot be told apart, and the action is ignored.
        if (pQuit == nullptr) {
            qCWarning(lcGameSessionDisconnectReaction) << "A quit-game action without its logout flag was ignored";
            return;
        }
        // The action's value is true for a logout to the character list and false for leaving the
        // client. When leaving, the disconnect counts as expected from now on, so a connection
        // that breaks before the server confirms brings up no error message.
        m_bExitRequested = !pQuit->getValue();
        if (m_bExitRequested)
            m_bDisconnectExpected = true;
    });
}

// Ends the phase of automatic attempts: a later connection error of this session goes straight to
// a message. Because the counter starts again at 0, a later session that cannot reach the server
// has all its attempts.
void TGameSessionDisconnectReactionController::markServerReached()
{
    m_bServerReached = true;
    m_bDisconnectExpected = false;
    m_bBackToCharacterList = true;
    m_ReconnectAttempts = 0;
}

void TGameSessionDisconnectReactionController::onGameSessionConnected()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the connection of the session",
                                   [&] { markServerReached(); });
}

// A login challenge can only come from a server that answers, so it counts as having reached it.
void TGameSessionDisconnectReactionController::onGameLoginChallengeMessage()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the login challenge",
                                   [&] { markServerReached(); });
}

// This flag only chooses the wording of a later connection error: "lost" after a login, "failed"
// before it.
void TGameSessionDisconnectReactionController::onGameSessionLoginSuccessful()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the successful login",
                                   [&] { m_bLoggedIn = true; });
}

void TGameSessionDisconnectReactionController::onWorldEntered()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the entered world", [&] {
        // Whatever was decided for an earlier disconnect ends here. From now on a broken
        // connection is unexpected and gets a message, and an old request to leave the client no
        // longer counts.
        m_bDisconnectExpected = false;
        m_bBackToCharacterList = true;
        m_bExitRequested = false;
    });
}

// Death takes the same path as the session-end reasons, under a constant of its own, so all
// reasons are decided in one switch.
void TGameSessionDisconnectReactionController::onDeadMessage()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the death message",
                                   [&] { applySessionEnd(sessionEndCharacterDead); });
}

void TGameSessionDisconnectReactionController::onSessionEndInformation(orvan::game::ESessionEndInformation Reason)
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the session-end information",
                                   [&] { applySessionEnd(static_cast<std::int32_t>(Reason)); });
}

// Only sets flags and shows nothing; the connection error or disconnect that follows acts on them.
// The reason is a plain integer so that the constant for death fits in beside the enum's values.
void TGameSessionDisconnectReactionController::applySessionEnd(std::int32_t reason)
{
    using namespace orvan::game;
    switch (reason) {
    case SESSION_END_INFORMATION_CONFIRM_QUIT_GAME:
        m_bDisconnectExpected = true;
        // After a request to leave the client the list is not opened; after a logout it is. For
        // example, a quit action with the value false sets m_bExitRequested, this becomes false,
        // and onGameSessionDisconnected() skips the return.
        m_bBackToCharacterList = !m_bExitRequested;
        break;
    case SESSION_END_INFORMATION_OFFLINE_TRAINING:
    case SESSION_END_INFORMATION_CHARACTER_DEAD_TIMEOUT:
    case SESSION_END_INFORMATION_CHARACTER_TRADE:
    case sessionEndCharacterDead:
        // These ends are normal ones: a connection error that follows shows no message, and the
        // disconnect leads to the character list.
        m_bDisconnectExpected = true;
        m_bBackToCharacterList = true;
        break;
    case SESSION_END_INFORMATION_TAKEOVER:
    case SESSION_END_INFORMATION_OTHER:
        // Here the end counts as unexpected, so a connection error that follows is shown to the
        // player. With no such error, the disconnect still leads to the character list.
        m_bDisconnectExpected = false;
        m_bBackToCharacterList = true;
        break;
    case SESSION_END_INFORMATION_REJECTQUITGAME:
        m_bExitRequested = false;
        break;
    default:
        qCDebug(lcGameSessionDisconnectReaction) << "Session-end reason" << reason << "changes nothing";
        break;
    }
}

void TGameSessionDisconnectReactionController::onConnectionError(QString ErrorDescription)
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "a connection error", [&] {
        // Only a session that never reached the server is tried again. The counter goes up before
        // it is used, so the fourth failure in a row shows attempt 4 and waits two seconds. Once
        // the maximum is reached, the error is shown instead.
        if (!m_bServerReached && m_ReconnectAttempts < maximumReconnectAttempts) {
            ++m_ReconnectAttempts;
            // Must be set before the disconnect of the failed session arrives, or that would open
            // the character list during the count-down.
            m_bAttemptPending = true;
            m_pReconnectDialog->startWait(qtTrId("login_wait_please_wait"),
                                          qtTrId("gameserver_reconnection_attempt").arg(m_ReconnectAttempts),
                                          qtTrId("login_wait_delay"), reconnectWaitSeconds(m_ReconnectAttempts));
            return;
        }
        showConnectionErrorMessage(ErrorDescription);
    });
}

void TGameSessionDisconnectReactionController::onConnectionImpossible(QString ErrorDescription)
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "an address that cannot connect", [&] {
        // A count-down of an earlier attempt would only bring the same end.
        m_pReconnectDialog->close();
        m_bAttemptPending = false;
        showConnectionErrorMessage(ErrorDescription);
    });
}

void TGameSessionDisconnectReactionController::showConnectionErrorMessage(const QString& errorDescription)
{
    // An expected end needs no message, and the flags keep the decision already taken for it. Only
    // the start screen is shown.
    if (!m_bDisconnectExpected) {
        // The character list waits until the message has been answered: the disconnect that
        // follows finds false here, and the dialog's button makes the return.
        m_bBackToCharacterList = false;
        m_ReconnectAttempts = 0;
        if (m_bLoggedIn)
            m_pConnectionErrorDialog->showMessage(qtTrId("connection_lost_caption"),
                                                  qtTrId("connection_lost_with_reason").arg(errorDescription),
                                                  TButton::okButtons());
        else
            m_pConnectionErrorDialog->showMessage(qtTrId("connection_failed_caption"),
                                                  qtTrId("connection_failed_with_reason").arg(errorDescription),
                                                  TButton::okButtons());
    }
    showStartScreen();
}

void TGameSessionDisconnectReactionController::onGameLoginErrorMessage(QString ErrorMessage)
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "a login error", [&] {
        // The refusal is already explained by its own dialog, so a connection error after it must
        // not bring up a second one. The return to the list is again left to the dialog's button.
        m_bDisconnectExpected = true;
        m_bBackToCharacterList = false;
        // This path leaves before the start screen is shown; that follows when the dialog is
        // cancelled or the session disconnects.
        if (isClientTooOldError(ErrorMessage)) {
            m_pClientTooOldDialog->showMessage(qtTrId("info"), qtTrId("client_too_old"), clientTooOldButtons());
            return;
        }
        m_pLoginErrorDialog->showMessage(qtTrId("loginerror_caption"), ErrorMessage, TButton::okButtons());
        showStartScreen();
    });
}

void TGameSessionDisconnectReactionController::onClientTooOldResponse(
    TMessageDialogButton::EMessageDialogButtonIdentifier buttonIdentifier)
{
    // Any answer other than YES counts as cancelling. Starting the update is left to whoever
    // receives the signal.
    if (buttonIdentifier == TButton::YES) {
        emit quitAndPatchClient();
    } else {
        showStartScreen();
        returnToCharacterSelection();
        // Restored after the return so that the next session starts with the usual reaction, as
        // setGameSession() does not reset this flag.
        m_bBackToCharacterList = true;
    }
    m_pClientTooOldDialog->close();
}

void TGameSessionDisconnectReactionController::onDialogResponseShowCharacterSelection(
    TMessageDialogButton::EMessageDialogButtonIdentifier /*ButtonIdentifier*/)
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the answer to a connection message", [&] {
        // The return also marks this session as returned. The flag set afterwards therefore cannot
        // make a late disconnect of the same session open the list a second time.
        returnToCharacterSelection();
        m_bBackToCharacterList = true;
    });
}

void TGameSessionDisconnectReactionController::onWaitAbortedShowCharacterSelection()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the aborted login wait", [&] {
        // Has the same result as answering an error message. A login wait does not set
        // m_bAttemptPending, so there is no attempt to withdraw here.
        returnToCharacterSelection();
        m_bBackToCharacterList = true;
    });
}

void TGameSessionDisconnectReactionController::onGameLoginWaitMessage(QString WaitMessage,
                                                                      ::shared::TSeconds WaitSeconds)
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "a login wait", [&] {
        // The server may close the connection after telling the client to wait, so that must not
        // look like an error. The list is held back too, because the count-down ends either in a
        // new login or, when aborted, in the list.
        m_bDisconnectExpected = true;
        m_bBackToCharacterList = false;
        m_pLoginWaitDialog->startWait(qtTrId("login_wait_please_wait"), WaitMessage, qtTrId("login_wait_delay"),
                                      WaitSeconds);
        showStartScreen();
    });
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeout()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the ping time-out", [&] {
        // The session keeps running behind the warning. If the server answers in time, the
        // recovery closes the dialog; otherwise the session ends when the time runs out.
        m_pPingTimeoutDialog->startWait(qtTrId("warning"), qtTrId("game_server_not_responding"),
                                        qtTrId("game_server_not_responding_delay"), pingTimeoutWaitSeconds);
    });
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeoutRecovered()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the recovery from the ping time-out",
                                   [&] { m_pPingTimeoutDialog->close(); });
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeElapsed()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the elapsed ping time-out",
                                   [&] { endSessionAfterPingTimeout(); });
}

// Aborting the warning does not mean waiting longer: it ends the session at once, just as the
// elapsed time does.
void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeAborted()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the aborted ping time-out",
                                   [&] { endSessionAfterPingTimeout(); });
}

void TGameSessionDisconnectReactionController::endSessionAfterPingTimeout()
{
    // The session may have been taken away while the warning was still counting, and then there is
    // nothing left to end.
    if (!m_pGameSession)
        return;
    // The disconnect that follows returns to the list without a message;
    // the log still says why the session ended.
    qCInfo(lcGameSessionDisconnectReaction) << "Ending the game session: the game server did not answer within the"
                                            << pingTimeoutWaitSeconds << "seconds of the not-responding warning";
    // Both flags must be set before shutdown(), because the disconnect may be reported while that
    // call is still running and its slot reads them.
    m_bDisconnectExpected = true;
    m_bBackToCharacterList = true;
    // Held locally: the shutdown may make the client hand over another session.
    const std::shared_ptr<orvan::game::IGameSession> pSession = m_pGameSession;
    pSession->shutdown();
}

void TGameSessionDisconnectReactionController::onFailedConnectionWaitAborted()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the aborted reconnection wait", [&] {
        // Giving up clears the pending attempt and the count, so a later login starts afresh.
        // Unlike an aborted login wait, this resets the authentication instead of opening the
        // character list.
        m_ReconnectAttempts = 0;
        m_bAttemptPending = false;
        showStartScreen();
        if (m_pLoginFlow)
            m_pLoginFlow->resetAuthentication();
    });
}

void TGameSessionDisconnectReactionController::onGameSessionDisconnected()
{
    ::shared::runLoggingExceptions(lcGameSessionDisconnectReaction, "the disconnect", [&] {
        // While an automatic attempt is due, the error that started its
        // count-down was the whole reaction to the failed one.
        if (m_bBackToCharacterList && !m_bReturnedForSession && !m_bAttemptPending)
            returnToCharacterSelection();
        // With the session gone, the warning has nothing left to count down to. It closes, and the
        // start screen appears, whether or not the character list was opened above.
        m_pPingTimeoutDialog->close();
        showStartScreen();
    });
}

void TGameSessionDisconnectReactionController::returnToCharacterSelection()
{
    // Set before the call, so that a disconnect raised while returning finds it and does not
    // return again. It stays set until setGameSession() brings the next session.
    m_bReturnedForSession = true;
    if (m_pLoginFlow)
        m_pLoginFlow->returnToCharacterSelection();
}

// One end of a session can come here more than once, for example with the connection error and
// again with the disconnect, so the host has to accept repeated calls.
void TGameSessionDisconnectReactionController::showStartScreen()
{
    if (m_pStartScreenHost)
        m_pStartScreenHost->showStartScreen();
}

} // namespace orvan::gamewindow
