// What the player sees when the game-server connection cannot be made, is
// lost or is refused, and where the player goes next: back to the character
// list, a message with the reason, a count-down before the next automatic
// login, a warning while the server stops answering, or the offer to update
// an outdated client. The controller watches the current session's lifecycle
// signals and keeps the flags that say whether a disconnect is expected.
#pragma once

#include "game/gamesession.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/waitdialogcontroller.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "shared/timeunits/timeunits.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class ILoginFlowReturn;
class IStartScreenHost;

class TGameSessionDisconnectReactionController : public QObject
{
    Q_OBJECT

public:
    // The reason this controller uses for the character's death; the server's
    // reasons stop at 100.
    static constexpr std::int32_t sessionEndCharacterDead = 101;
    // Automatic login attempts before a connection error is shown.
    static constexpr std::int32_t maximumReconnectAttempts = 9;
    static constexpr ::shared::TSeconds pingTimeoutWaitSeconds = 60;

    // Either target may be empty; its calls are then skipped. The dialogs are
    // held here and shared, so the parent object is not made their Qt parent
    // (it would delete them a second time).
    TGameSessionDisconnectReactionController(std::shared_ptr<ILoginFlowReturn> pLoginFlow,
                                             std::shared_ptr<IStartScreenHost> pStartScreenHost, QQmlEngine* pEngine,
                                             QQuickItem* pParentItem, QObject* pDialogParentObject,
                                             std::shared_ptr<::shared::IClockService> pClock = {});
    ~TGameSessionDisconnectReactionController() override;

    TGameSessionDisconnectReactionController(const TGameSessionDisconnectReactionController&) = delete;
    TGameSessionDisconnectReactionController& operator=(const TGameSessionDisconnectReactionController&) = delete;

    // Called by the client whenever the current session changes; empty
    // allowed.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);

    // The wait, in seconds, before automatic attempt `attempt` (1 to 9).
    static ::shared::TSeconds reconnectWaitSeconds(std::int32_t attempt);
    // Whether a login error text says the client is outdated (case-sensitive).
    static bool isClientTooOldError(const QString& errorMessage);

    // The client's handles: it sets the attempt count beyond the limit for a
    // replay, and keeps the reconnect flag, which none of the reactions here
    // read, across the disconnect of a running session.
    [[nodiscard]] std::int32_t reconnectAttempts() const { return m_ReconnectAttempts; }
    void setReconnectAttempts(std::int32_t attempts) { m_ReconnectAttempts = attempts; }
    [[nodiscard]] bool reconnectRequested() const { return m_bReconnectRequested; }
    void setReconnectRequested(bool requested) { m_bReconnectRequested = requested; }
    [[nodiscard]] bool serverReached() const { return m_bServerReached; }
    // A count-down to the next login runs, or its login is due (an
    // automatic attempt or the server's login wait): the session that ended
    // is not the last one.
    [[nodiscard]] bool loginAgainPending() const;
    // Ends that count-down without the login it waited for; the next login
    // starts with no attempts counted.
    void cancelLoginAgain();

    [[nodiscard]] bool loggedIn() const { return m_bLoggedIn; }
    [[nodiscard]] bool disconnectExpected() const { return m_bDisconnectExpected; }
    [[nodiscard]] bool backToCharacterList() const { return m_bBackToCharacterList; }
    [[nodiscard]] bool exitRequested() const { return m_bExitRequested; }

    // For tests: the six dialogs.
    [[nodiscard]] TMessageDialogController& loginErrorDialog() const { return *m_pLoginErrorDialog; }
    [[nodiscard]] TMessageDialogController& connectionErrorDialog() const { return *m_pConnectionErrorDialog; }
    [[nodiscard]] TMessageDialogController& clientTooOldDialog() const { return *m_pClientTooOldDialog; }
    [[nodiscard]] TWaitDialogController& loginWaitDialog() const { return *m_pLoginWaitDialog; }
    [[nodiscard]] TWaitDialogController& pingTimeoutDialog() const { return *m_pPingTimeoutDialog; }
    [[nodiscard]] TWaitDialogController& reconnectDialog() const { return *m_pReconnectDialog; }

signals:
    // Declared for the client's routing; never emitted here.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The client starts the game-server login again for the same character.
    void loginAgainAfterLoginWaitElapsed();
    // The client quits so that the launcher can update it.
    void quitAndPatchClient();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onWorldEntered();
    void onDeadMessage();
    void onSessionEndInformation(orvan::game::ESessionEndInformation Reason);
    void onGameSessionDisconnected();
    void onConnectionError(QString ErrorDescription);
    // An address that can never connect: the connection-failed message at
    // once, without the automatic attempts, which only help errors that may
    // pass.
    void onConnectionImpossible(QString ErrorDescription);
    void onGameLoginErrorMessage(QString ErrorMessage);
    void onGameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    void onGameLoginChallengeMessage();
    void onDialogResponseShowCharacterSelection(
        orvan::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onWaitAbortedShowCharacterSelection();
    void onGameSessionPingTimeout();
    void onGameSessionPingTimeoutRecovered();
    void onPingTimeoutWaitTimeElapsed();
    void onPingTimeoutWaitTimeAborted();
    void onFailedConnectionWaitAborted();

private:
    void onClientTooOldResponse(TMessageDialogButton::EMessageDialogButtonIdentifier buttonIdentifier);
    void markServerReached();
    void showConnectionErrorMessage(const QString& errorDescription);
    void applySessionEnd(std::int32_t reason);
    void endSessionAfterPingTimeout();
    void returnToCharacterSelection();
    void showStartScreen();

    std::shared_ptr<TMessageDialogController> m_pLoginErrorDialog;
    std::shared_ptr<TMessageDialogController> m_pConnectionErrorDialog;
    std::shared_ptr<TMessageDialogController> m_pClientTooOldDialog;
    std::shared_ptr<TWaitDialogController> m_pLoginWaitDialog;
    std::shared_ptr<TWaitDialogController> m_pPingTimeoutDialog;
    std::shared_ptr<TWaitDialogController> m_pReconnectDialog;
    std::int32_t m_ReconnectAttempts = 0;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<ILoginFlowReturn> m_pLoginFlow;
    std::shared_ptr<IStartScreenHost> m_pStartScreenHost;
    bool m_bServerReached = false;
    bool m_bLoggedIn = false;
    bool m_bDisconnectExpected = false;
    bool m_bBackToCharacterList = true;
    bool m_bExitRequested = false;
    // The list was shown again for the watched session (a dialog answered,
    // a wait aborted): its disconnect does not show it a second time.
    bool m_bReturnedForSession = false;
    bool m_bReconnectRequested = false;
    // An automatic attempt is due, from the start of its count-down until
    // the client hands over the session that makes it: the attempt that
    // failed has had its whole reaction, and its disconnect does not bring
    // the list back beside the attempts.
    bool m_bAttemptPending = false;
};

} // namespace orvan::gamewindow
