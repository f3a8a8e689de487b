// The login flow from the entered credentials to the moment the client may
// open a game session: the web login, its two-factor prompts, the notices
// after a login, the character list and the wait for the game files. Each
// step is a state; all behaviour hangs on entering or leaving one. The client
// keeps one controller for the program's lifetime, and every later login and
// every return to the character list during play runs through it again.
#pragma once

#include "authentication/characterlogindata.h"
#include "authentication/logincredentials.h"
#include "authenticationui/charactertradeduepaymentdialogcontroller.h"
#include "authenticationui/emergencydialogcontroller.h"
#include "authenticationui/returnerrewarddialogcontroller.h"
#include "authenticationui/surveyinvitationdialogcontroller.h"
#include "gamewindowbase/disconnectreactiontargets.h"
#include "gamewindowbase/messagedialogcontroller.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>
#include <QString>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace orvan::game

// Told of the account's returner flags after each web login.
namespace orvan::news {
class TNewsStorage;
}

namespace orvan::assets {
class TAssetManager;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {
class TCharacterSelectionController;
class TGenericEnterTextDialogController;
class TTwoFactorEMailCodeEnterTextDialogController;
} // namespace orvan::gamewindow

namespace orvan::authentication {

class TLoginRequestUploader;

class TAuthenticationProcessController : public QStateMachine, public orvan::gamewindow::ILoginFlowReturn
{
    Q_OBJECT

public:
    using TCharacterLoginDataList = std::vector<TCharacterLoginData>;

    // The dialog parent object is not made the Qt parent of the dialogs:
    // they are held here (by value or shared) and a Qt parent would delete
    // them a second time.
    TAuthenticationProcessController(
        std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
        std::shared_ptr<orvan::game::TPremiumTimeStorage> pPremiumTimeStorage,
        std::shared_ptr<orvan::news::TNewsStorage> pNewsStorage,
        std::shared_ptr<orvan::gamewindow::TCharacterSelectionController> pCharacterSelection,
        std::shared_ptr<TLoginRequestUploader> pLoginRequestUploader,
        std::shared_ptr<orvan::assets::TAssetManager> pAssetManager, QQmlEngine* pEngine, QQuickItem* pDialogParentItem,
        QObject* pDialogParentObject);
    ~TAuthenticationProcessController() override;

    void startLoginWithCredentials(const QString& eMailAddress, const QString& password);
    // Nothing unless authenticated.
    void returnToCharacterSelection() override;
    TLoginCredentials loginCredentials() const { return m_Credentials; }
    const TCharacterLoginDataList& characterLoginData() const { return m_CharacterLoginData; }
    // The session being played, or empty; while one is held an aborted
    // character selection keeps the account logged in.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    // Forgets the account: e-mail address, password, session key, the
    // character list and the premium time.
    void resetAuthentication() override;
    virtual void stopLoginProcess();

    bool isAuthenticated() const { return m_bAuthenticated; }

    // For tests: the dialogs the flow drives.
    orvan::gamewindow::TMessageDialogController& messageDialog() { return m_MessageDialog; }
    orvan::gamewindow::TSurveyInvitationDialogController& surveyInvitationDialog() { return m_SurveyInvitationDialog; }
    orvan::gamewindow::TReturnerRewardDialogController& returnerRewardDialog() { return m_ReturnerRewardDialog; }
    orvan::gamewindow::TEmergencyDialogController& emergencyDialog() { return m_EmergencyDialog; }
    orvan::gamewindow::TCharacterTradeDuePaymentDialogController& duePaymentDialog() { return m_DuePaymentDialog; }
    const std::shared_ptr<orvan::gamewindow::TGenericEnterTextDialogController>& twoFactorTokenDialog() const
    {
        return m_pTwoFactorTokenDialog;
    }
    const std::shared_ptr<orvan::gamewindow::TTwoFactorEMailCodeEnterTextDialogController>& eMailCodeDialog() const
    {
        return m_pEMailCodeDialog;
    }
    const std::shared_ptr<orvan::gamewindow::TCharacterSelectionController>& characterSelection() const
    {
        return m_pCharacterSelection;
    }
    const std::shared_ptr<TLoginRequestUploader>& loginRequestUploader() const { return m_pLoginRequestUploader; }
    // The name of the active leaf state ("ShowLoginWaitingDialog", …), or
    // an empty text when the machine is not running.
    QString activeStateName() const;

signals:
    void advanceStateMachine();
    void advanceStateMachineToLoginUpload();
    void advanceStateMachineDirectlyToCharacterSelection();
    void advanceStateMachineToWaitForAssetCompletion();
    void abort();
    void requestCharacterGameserverLogin();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void authenticatedChanged(bool IsAuthenticated);
    void fpsTrackingActiveChanged(bool FpsTrackingActive);
    void optionsTrackingActiveChanged(bool OptionsTrackingActive);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private slots:
    void onLoginStateMachineStartedShortcutToCharacterSelection();
    void onLoginStateMachineStarted();
    void onShowLoginWaitingDialogStateEntered();
    void onShowLoginWaitingDialogStateLeft();
    void onLoginFailedStateEntered();
    void onLoginFailedStateLeft();
    void onShowTwoFactorTokenInputStateEntered();
    void onShowTwoFactorTokenInputStateLeft();
    void onShowTwoFactorEMailInputStateEntered();
    void onShowTwoFactorEMailInputStateLeft();
    void onShowCharacterSelectionStateEntered();
    void onShowCharacterSelectionStateLeft();
    void onStartGameServerLoginStateEntered();
    void onWaitForAssetsCompletionEntered();
    void onWaitForAssetsCompletionLeft();
    void onLoginFinishedSuccessfullyEntered();
    void onLoginAbortedStateEntered();
    void onShowReturnerRewardStateEntered();
    void onShowEmergencyDialogEntered();
    void onShowCharacterTradeDuePaymentEntered();
    void onShowSurveyInvitationStateEntered();
    void onRequestNewEMailCode();
    void onTooManyEMailCodeRequests();
    void onAlreadyRequestedEmailCodeRecently();
    void onEMailCodeRequestSuccessful(bool Value); // NOLINT(readability-identifier-naming): meta-object name
    void onLoginStateMachineStopped();

private:
    // The machine's next run, from Start, with onStarted taking it on. A stop
    // asked for is carried out by the event loop only: a run wanted before
    // then starts as soon as the machine has stopped.
    void startAgain(void (TAuthenticationProcessController::*onStarted)());
    // Running and not about to stop: a signal emitted now reaches the
    // active state's transitions.
    bool isRunningOn() const { return isRunning() && !m_bStopPending; }
    void buildStates();
    void connectSignals();
    void closeDialogs();
    bool assetsReadyForLogin() const;
    void setAuthenticated(bool authenticated);
    // A notice state's decision: advances when nothing was shown, including
    // when the notice's page could not be created.
    template <typename TShow>
    void showNoticeOrAdvance(const char* what, TShow&& show);

    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<orvan::news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<orvan::gamewindow::TCharacterSelectionController> m_pCharacterSelection;
    std::shared_ptr<TLoginRequestUploader> m_pLoginRequestUploader;
    std::shared_ptr<orvan::assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<orvan::gamewindow::TGenericEnterTextDialogController> m_pTwoFactorTokenDialog;
    std::shared_ptr<orvan::gamewindow::TTwoFactorEMailCodeEnterTextDialogController> m_pEMailCodeDialog;
    orvan::gamewindow::TMessageDialogController m_MessageDialog;
    orvan::gamewindow::TSurveyInvitationDialogController m_SurveyInvitationDialog;
    orvan::gamewindow::TReturnerRewardDialogController m_ReturnerRewardDialog;
    orvan::gamewindow::TEmergencyDialogController m_EmergencyDialog;
    orvan::gamewindow::TCharacterTradeDuePaymentDialogController m_DuePaymentDialog;
    TLoginCredentials m_Credentials;
    TCharacterLoginDataList m_CharacterLoginData;
    bool m_bAuthenticated = false;
    bool m_bStopPending = false;
    bool m_bStartAfterStop = false;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
};

} // namespace orvan::authentication
