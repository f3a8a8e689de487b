// The reactions to disconnects and login replies, driven through a session
// that only emits its lifecycle signals, against counting login-flow and
// start-screen fakes and the real dialog pages.
#include "dialogtestfixture.h"

#include "common/testtranslator.h"

#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "game/gamesession.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/disconnectreactiontargets.h"
#include "input/dialoggameactions.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTest>

#include <ostream>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using orvan::game::ESessionEndInformation;
using TButton = TMessageDialogButton;

// Counts the two ways back to the login separately, because they differ for the player: returning
// shows the character list again, resetting forgets the login. A sequence expecting one must not
// cause the other.
class TCountingLoginFlow : public ILoginFlowReturn
{
public:
    void returnToCharacterSelection() override { ++returns; }
    void resetAuthentication() override { ++resets; }
    int returns = 0;
    int resets = 0;
};

// Counts how often the start screen was asked for. Several events of one sequence may each ask, so
// an expected count of 2 or 3 is normal.
class TCountingStartScreen : public IStartScreenHost
{
public:
    void showStartScreen() override { ++shows; }
    int shows = 0;
};

// None has two uses: in an outcome it says that no dialog is open, and in a step it fills the
// field for kinds that concern no dialog.
enum class EDialog {
    None,
    LoginError,
    ConnectionError,
    ClientTooOld,
    LoginWait,
    PingTimeout,
    Reconnect
};

// Most kinds emit a signal of the current session. Connected, Quit, Logout and ReplayAttempts call
// the controller, Click, Elapse and Abort act on one of its dialogs, and NewSession replaces the
// session.
enum class EStep {
    Connected,
    Challenge,
    LoginSuccess,
    WorldEntered,
    Dead,
    SessionEnd,
    Disconnected,
    ConnectionError,
    ConnectionImpossible,
    LoginError,
    LoginWait,
    PingTimeout,
    PingRecovered,
    Quit,
    Logout,
    Click,
    Elapse,
    Abort,
    NewSession,
    ReplayAttempts,
};

// The defaults let a step be written with only what its kind reads: {EStep::Challenge} is
// complete, and a login wait adds its text and seconds.
struct TStep
{
    EStep kind;
    QString text = {};
    // The session-end reason, the wait's seconds or the clicked button.
    qint64 value = 0;
    // Read only by Click, Elapse and Abort. Those need a real dialog here, since run() uses the
    // pointer without a null check.
    EDialog dialog = EDialog::None;
};

TStep connectionError(const QString& text)
{
    return {EStep::ConnectionError, text};
}
// The reason travels as a number and run() casts it back, so a reason the enumeration does not
// list, such as 101, can be played too.
TStep sessionEnd(ESessionEndInformation reason)
{
    return {EStep::SessionEnd, {}, reason};
}
// For the message dialogs only: LoginError, ConnectionError and ClientTooOld. run() casts without
// checking the type, so a wait dialog named here would be undefined behaviour.
TStep click(EDialog dialog, TButton::EMessageDialogButtonIdentifier button)
{
    return {EStep::Click, {}, button, dialog};
}
// For the wait dialogs only: LoginWait, PingTimeout and Reconnect, for the same reason as with
// click(). The count-down is run to its end, whatever its length.
TStep elapse(EDialog dialog)
{
    return {EStep::Elapse, {}, 0, dialog};
}
// Ends a wait early, as opposed to elapse(). The results differ: an elapsed reconnect wait logs in
// again, an aborted one forgets the login.
TStep abortWait(EDialog dialog)
{
    return {EStep::Abort, {}, 0, dialog};
}

// Holds both "client version" and "too old" in lower case, which is what turns a login error into
// the update offer.
const QString tooOld = QStringLiteral("Your client version is too old for this world.");

// What a sequence leaves behind.
struct TOutcome
{
    // The defaults describe a controller to which nothing has happened yet, so an expected outcome
    // has to be given in full only because the rows fill it by position.
    EDialog shown = EDialog::None;
    QString caption;
    QString text;
    // Of a shown wait dialog.
    qint64 waitSeconds = 0;
    // While this is set, the end of the connection is no surprise: a connection error that follows
    // opens no message.
    bool disconnectExpected = false;
    // True means that the disconnect may bring back the character list. An open error message sets
    // it to false, so the list waits for the button and is not returned to twice.
    bool backToCharacterList = true;
    bool exitRequested = false;
    int attempts = 0;
    int returns = 0;
    int resets = 0;
    int startScreens = 0;
    // Summed over the sessions of the sequence, so ending one that has since been replaced would
    // show up as well.
    int shutdowns = 0;
    // Counts the signal that asks the client for another login. Both the reconnect wait and the
    // login wait emit it when they elapse.
    int loginAgain = 0;
    int quitAndPatch = 0;
    // The reconnect waits started by the connection errors, in seconds.
    std::vector<qint64> waits;
};

// One row of the table: the steps to play and the complete state expected after the last of them.
// The name is printed when the row fails.
struct TCase
{
    const char* name;
    std::vector<TStep> steps;
    TOutcome outcome;
};

class DisconnectReaction : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        // Gives these three texts a place for their argument. The reason or the attempt number
        // then shows up in the dialog, as in "Attempt 9" or "Lost: reset", and can be compared.
        m_pTranslator =
            std::make_unique<orvan::testsupport::TScopedTranslator>(orvan::testsupport::TScopedTranslator::TTexts{
                {{"", "gameserver_reconnection_attempt"}, QStringLiteral("Attempt %1")},
                {{"", "connection_lost_with_reason"}, QStringLiteral("Lost: %1")},
                {{"", "connection_failed_with_reason"}, QStringLiteral("Failed: %1")},
            });
    }
    void TearDown() override
    {
        // Torn down in reverse: the controller with its dialogs first, then the translator that
        // supplies their texts, then the engine and root in the base class.
        m_pController.reset();
        m_pTranslator.reset();
        TDialogTest::TearDown();
    }

    // Called by the tests and not by SetUp(), since the table needs a new controller for each row
    // and one test builds its own. The fakes are new too, so their counts start at zero.
    void makeController()
    {
        m_pLoginFlow = std::make_shared<TCountingLoginFlow>();
        m_pStartScreen = std::make_shared<TCountingStartScreen>();
        m_pController = std::make_unique<TGameSessionDisconnectReactionController>(
            m_pLoginFlow, m_pStartScreen, m_pEngine.get(), root(), nullptr, m_pClock);
        m_Sessions.clear();
        // Comes last, because newSession() hands the session to the controller made above.
        newSession();
    }

    // As the client switches: the old session's dialogs end with it.
    void newSession()
    {
        // The old session stays in the vector. Its shutdown count is still needed, and a test can
        // let it emit late signals through a reference that remains valid.
        m_Sessions.push_back(std::make_shared<orvan::testsupport::TFakeGameSession>());
        endDialogSession();
        beginDialogSession();
        m_pController->setGameSession(m_Sessions.back());
    }
    // The current session is the last one made, so at least one call of newSession() must have
    // come before.
    orvan::testsupport::TFakeGameSession& session() const { return *m_Sessions.back(); }

    // Returns the common base, so outcome() can go through all dialogs alike, while run() casts to
    // the kind its step needs.
    TDialogControllerBase* dialog(EDialog which) const
    {
        switch (which) {
        case EDialog::LoginError:
            return &m_pController->loginErrorDialog();
        case EDialog::ConnectionError:
            return &m_pController->connectionErrorDialog();
        case EDialog::ClientTooOld:
            return &m_pController->clientTooOldDialog();
        case EDialog::LoginWait:
            return &m_pController->loginWaitDialog();
        case EDialog::PingTimeout:
            return &m_pController->pingTimeoutDialog();
        case EDialog::Reconnect:
            return &m_pController->reconnectDialog();
        // None is listed in place of a default branch, so a compiler that warns about unhandled
        // enumerators can point here when a dialog is added.
        case EDialog::None:
            break;
        }
        return nullptr;
    }

    // Runs the count-down to its end without waiting for the timer: each
    // step comes on time.
    void runOut(TWaitDialogController& waitDialog)
    {
        // The bound of 1000 keeps a count-down that never ends from hanging the test; the
        // assertion after the loop then reports it. The longest wait in the table is 60 s.
        for (int step = 0; step < 1000 && waitDialog.isWaiting(); ++step) {
            // The clock moves on before the slot runs, so the dialog finds that exactly one step
            // of time has passed. Calling the slot alone would leave the time standing still.
            m_pClock->set(m_pClock->getMilliseconds() + TWaitDialogController::stepMilliseconds);
            // The slot is called by name, as it need not be reachable from here. invokeMethod()
            // returns false if there is no such slot, so renaming it fails at this line.
            ASSERT_TRUE(QMetaObject::invokeMethod(&waitDialog, "reduceRemainingWaitDurationByOneSecond"));
        }
        ASSERT_FALSE(waitDialog.isWaiting());
    }

    // Turns one step into one call or signal. The session is looked up for each step, so the steps
    // after a NewSession reach the new one. Only connection errors add to waits.
    void run(const TStep& step, std::vector<qint64>& waits)
    {
        orvan::testsupport::TFakeGameSession& current = session();
        switch (step.kind) {
        case EStep::Connected:
            m_pController->onGameSessionConnected();
            break;
        case EStep::Challenge:
            emit current.gameLoginChallengeMessage();
            break;
        case EStep::LoginSuccess:
            emit current.gameLoginSuccessful();
            break;
        case EStep::WorldEntered:
            emit current.worldEntered();
            break;
        case EStep::Dead:
            emit current.deadMessage();
            break;
        case EStep::SessionEnd:
            // The cast accepts any number, also one without an enumerator.
            emit current.sessionEndInformation(static_cast<ESessionEndInformation>(step.value));
            break;
        case EStep::Disconnected:
            emit current.disconnected();
            break;
        case EStep::ConnectionError:
            emit current.connectionError(step.text);
            // A wait is noted only if a count-down is running after the error. The tenth error in
            // a row opens the failure message instead and adds nothing, which is why ten errors
            // leave nine waits. The duration is in milliseconds, and 5000 is noted as 5.
            if (m_pController->reconnectDialog().isWaiting())
                waits.push_back(m_pController->reconnectDialog().remainingWaitDuration() / 1000);
            break;
        case EStep::ConnectionImpossible:
            emit current.connectionImpossible(step.text);
            break;
        case EStep::LoginError:
            emit current.gameLoginErrorMessage(step.text);
            break;
        case EStep::LoginWait:
            emit current.gameLoginWaitMessage(step.text, step.value);
            break;
        case EStep::PingTimeout:
            emit current.pingTimeout();
            break;
        case EStep::PingRecovered:
            emit current.pingTimeoutRecovered();
            break;
        case EStep::Quit:
        case EStep::Logout:
            // The two steps share one action whose flag tells them apart: true logs out to the
            // character list, false leaves the program.
            m_pController->handleGameAction(
                std::make_shared<orvan::input::TGameActionQuitGame>(step.kind == EStep::Logout));
            break;
        case EStep::Click:
            // Calls the slot the page would call, so the sequence needs no laid-out button. The
            // identifier is passed as an int inside a QVariant.
            static_cast<TMessageDialogController*>(dialog(step.dialog))
                ->onDialogButtonClicked(QVariant(static_cast<int>(step.value)), false);
            break;
        case EStep::Elapse:
            runOut(*static_cast<TWaitDialogController*>(dialog(step.dialog)));
            break;
        case EStep::Abort:
            static_cast<TWaitDialogController*>(dialog(step.dialog))->abortWait();
            break;
        case EStep::NewSession:
            newSession();
            break;
        case EStep::ReplayAttempts:
            // Sets the count to 10 directly, without playing the errors. The next connection error
            // then shows the failure at once and starts no wait.
            m_pController->setReconnectAttempts(10);
            break;
        }
    }

    // Gathers everything a sequence can have changed. The waits and the two signal counts come in
    // as arguments, because the caller holds the list and the spies.
    TOutcome outcome(std::vector<qint64> waits, int loginAgain, int quitAndPatch) const
    {
        TOutcome result;
        for (EDialog which : {EDialog::LoginError, EDialog::ConnectionError, EDialog::ClientTooOld, EDialog::LoginWait,
                              EDialog::PingTimeout, EDialog::Reconnect}) {
            TDialogControllerBase* pDialog = dialog(which);
            // A dialog counts as shown only if it also has a page, which the look-ups below rely
            // on.
            if (!pDialog->isShown() || pDialog->dialogItem() == nullptr)
                continue;
            // At most one dialog may be open after any sequence. A second one fails here and then
            // overwrites the first, so the comparison later speaks of the last one found.
            EXPECT_EQ(result.shown, EDialog::None) << "more than one dialog is shown";
            result.shown = which;
            // Wait dialogs give their texts and remaining time through getters. Message dialogs
            // are read from the page itself, and waitSeconds stays 0 for them.
            if (auto* pWait = qobject_cast<TWaitDialogController*>(pDialog)) {
                result.caption = pWait->dialogCaption();
                result.text = pWait->dialogText();
                result.waitSeconds = pWait->remainingWaitDuration() / 1000;
            } else {
                result.caption =
                    findItem(pDialog->dialogItem(), QStringLiteral("caption"))->property("text").toString();
                QQuickItem* pMessage = findItem(pDialog->dialogItem(), QStringLiteral("message"));
                result.text = pMessage->property("text").toString();
                // Login errors and world addresses come from the server.
                EXPECT_EQ(pMessage->property("textFormat").toInt(), 0) << "the message is not shown as plain text";
            }
        }
        result.disconnectExpected = m_pController->disconnectExpected();
        result.backToCharacterList = m_pController->backToCharacterList();
        result.exitRequested = m_pController->exitRequested();
        result.attempts = m_pController->reconnectAttempts();
        result.returns = m_pLoginFlow->returns;
        result.resets = m_pLoginFlow->resets;
        result.startScreens = m_pStartScreen->shows;
        // Adds up the old sessions too. After a NewSession the one that was shut down need not be
        // the current one.
        int shutdowns = 0;
        for (const auto& pSession : m_Sessions)
            shutdowns += pSession->shutdownCount;
        result.shutdowns = shutdowns;
        result.loginAgain = loginAgain;
        result.quitAndPatch = quitAndPatch;
        result.waits = std::move(waits);
        return result;
    }

    std::unique_ptr<orvan::testsupport::TScopedTranslator> m_pTranslator;
    std::shared_ptr<TCountingLoginFlow> m_pLoginFlow;
    std::shared_ptr<TCountingStartScreen> m_pStartScreen;
    // The rows of a test share this clock. runOut() only moves it forward, so a row starts at
    // whatever time the row before has left, and what matters is the time that passes.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(1'000'000);
    std::unique_ptr<TGameSessionDisconnectReactionController> m_pController;
    // All sessions given to the current controller, oldest first, with the one in use at the back.
    // makeController() empties the list.
    std::vector<std::shared_ptr<orvan::testsupport::TFakeGameSession>> m_Sessions;
};

// Uses EXPECT throughout, so a failing row reports every field that differs and not just the
// first.
void expectOutcome(const TOutcome& actual, const TOutcome& expected)
{
    EXPECT_EQ(actual.shown, expected.shown);
    // The table holds text identifiers such as "connection_lost_caption" beside ready texts such
    // as "Attempt 9". The expected side goes through shownText() to get what the page displays;
    // the actual side is already displayed text.
    EXPECT_EQ(actual.caption, shownText(expected.caption));
    EXPECT_EQ(actual.text, shownText(expected.text));
    EXPECT_EQ(actual.waitSeconds, expected.waitSeconds);
    EXPECT_EQ(actual.disconnectExpected, expected.disconnectExpected);
    EXPECT_EQ(actual.backToCharacterList, expected.backToCharacterList);
    EXPECT_EQ(actual.exitRequested, expected.exitRequested);
    EXPECT_EQ(actual.attempts, expected.attempts);
    EXPECT_EQ(actual.returns, expected.returns);
    EXPECT_EQ(actual.resets, expected.resets);
    EXPECT_EQ(actual.startScreens, expected.startScreens);
    EXPECT_EQ(actual.shutdowns, expected.shutdowns);
    EXPECT_EQ(actual.loginAgain, expected.loginAgain);
    EXPECT_EQ(actual.quitAndPatch, expected.quitAndPatch);
    EXPECT_EQ(actual.waits, expected.waits);
}

// Connection errors before any challenge, each count-down run out and a new
// session made for the next attempt, as the client does.
std::vector<TStep> retried(int count)
{
    // retried(8) leaves 8 attempts, 8 waits and 8 requests to log in again, with no dialog open.
    // The ninth error then starts a wait of 5 s with "Attempt 9".
    std::vector<TStep> steps;
    for (int attempt = 0; attempt < count; ++attempt) {
        steps.push_back(connectionError(QStringLiteral("refused")));
        steps.push_back(elapse(EDialog::Reconnect));
        // The attempt count has to survive this change of session, or every error would count as
        // the first and the waits would stay at 1 s.
        steps.push_back({EStep::NewSession});
    }
    return steps;
}

// Takes the first list by value and appends to that copy, so shared lists such as played stay as
// they are.
std::vector<TStep> operator+(std::vector<TStep> first, const std::vector<TStep>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A character in the world. After the login success a connection error means "lost"; before it,
// even with the challenge already received, it means "failed".
const std::vector<TStep> played = {{EStep::Challenge}, {EStep::LoginSuccess}, {EStep::WorldEntered}};
// The waits in seconds before attempts one to nine: three of 1, then 2 and 4, then 5 to the end.
// There is no tenth entry, because the tenth error gives up.
const std::vector<qint64> schedule = {1, 1, 1, 2, 4, 5, 5, 5, 5};

// Plays each row on a fresh controller and compares the whole outcome, so one return too many
// fails just like a missing one. Take the row for OK on the connection message: after played, the
// error opens the "lost" message and the start screen, count 1. The disconnect asks for the start
// screen again, count 2, but does not return while the message is open. OK then returns to the
// list, which gives returns 1 and startScreens 2.
TEST_F(DisconnectReaction, EventSequences)
{
    using EB = TButton::EMessageDialogButtonIdentifier;
    // Caption of both the login wait and the reconnect wait, so the field shown is what tells them
    // apart. A login wait makes the following disconnect expected and keeps the list away; when it
    // elapses it asks for a new login with returns still 0, and only an abort returns to the list.
    const QString pleaseWait = QStringLiteral("login_wait_please_wait");
    // Used for errors before the login success. A row with it has backToCharacterList false and no
    // return until OK is clicked, since the message is still waiting for its button.
    const QString failedCaption = QStringLiteral("connection_failed_caption");
    // Used after the login success, if the end was not expected. A quit makes it expected and a
    // confirmation keeps it so, which leaves the same error silent. A take-over after the quit
    // withdraws that: disconnectExpected is false again and the message appears, while
    // exitRequested stays true.
    const QString lostCaption = QStringLiteral("connection_lost_caption");
    // The reason in the count-down rows. retried(9) followed by one more such error gives up: the
    // count goes back to 0, the message opens and the waits equal the full schedule. A challenge
    // ends the automatic attempts as well, so an error after it shows the message even on the
    // third try.
    const QString refused = QStringLiteral("refused");
    // Sent as connectionImpossible, not as connectionError. Trying again could not help, so no
    // count-down starts and no attempt is counted. After retried(3) it even sets the count from 3
    // back to 0, and the waits stay at 1, 1, 1.
    const QString hostless = QStringLiteral("Invalid gameserver address 'tcp://:0': no host");
    // Markup that came with the host name must reach the page unchanged. The row compares the
    // text, and outcome() checks that the item shows it as plain text.
    const QString markedHost =
        QStringLiteral("Invalid gameserver address '<a href=\"x\">w</a>' with port 7171: the host is no valid name");

    // Fields of TOutcome in order: shown, caption, text, waitSeconds,
    // disconnectExpected, backToCharacterList, exitRequested, attempts,
    // returns, resets, startScreens, shutdowns, loginAgain, quitAndPatch, waits.
    const TCase cases[] = {
        {"nine errors before any challenge count down 1,1,1,2,4,5,5,5,5 s",
         retried(8) + std::vector<TStep>{connectionError(refused)},
         {EDialog::Reconnect, pleaseWait, QStringLiteral("Attempt 9"), 5, false, true, false, 9, 0, 0, 0, 0, 8, 0,
          schedule}},
        {"the tenth error shows the connection-failed message",
         retried(9) + std::vector<TStep>{connectionError(refused)},
         {EDialog::ConnectionError, failedCaption, QStringLiteral("Failed: refused"), 0, false, false, false, 0, 0, 0,
          1, 0, 9, 0, schedule}},
        {"a replay's attempt count shows the failure at once",
         {{EStep::ReplayAttempts}, connectionError(refused)},
         {EDialog::ConnectionError,
          failedCaption,
          QStringLiteral("Failed: refused"),
          0,
          false,
          false,
          false,
          0,
          0,
          0,
          1,
          0,
          0,
          0,
          {}}},
        {"an elapsed reconnect wait logs in again; the next challenge resets the count",
         {connectionError(refused),
          elapse(EDialog::Reconnect),
          {EStep::NewSession},
          connectionError(refused),
          elapse(EDialog::Reconnect),
          {EStep::NewSession},
          {EStep::Challenge},
          connectionError(QStringLiteral("reset"))},
         {EDialog::ConnectionError,
          failedCaption,
          QStringLiteral("Failed: reset"),
          0,
          false,
          false,
          false,
          0,
          0,
          0,
          1,
          0,
          2,
          0,
          {1, 1}}},
        {"an address that cannot connect shows the connection-failed message at once, without an attempt",
         {{EStep::ConnectionImpossible, hostless}, {EStep::Disconnected}},
         {EDialog::ConnectionError,
          failedCaption,
          QStringLiteral("Failed: ") + hostless,
          0,
          false,
          false,
          false,
          0,
          0,
          0,
          2,
          0,
          0,
          0,
          {}}},
        {"a host with markup from the login reply is shown as sent",
         {{EStep::ConnectionImpossible, markedHost}},
         {EDialog::ConnectionError,
          failedCaption,
          QStringLiteral("Failed: ") + markedHost,
          0,
          false,
          false,
          false,
          0,
          0,
          0,
          1,
          0,
          0,
          0,
          {}}},
        {"an address that cannot connect ends the automatic attempts; OK returns to the list",
         retried(3) + std::vector<TStep>{{EStep::ConnectionImpossible, hostless},
                                         {EStep::Disconnected},
                                         click(EDialog::ConnectionError, EB::OK)},
         {EDialog::None, {}, {}, 0, false, true, false, 0, 1, 0, 2, 0, 3, 0, {1, 1, 1}}},
        // The disconnect that the failed attempt reports as well: the error
        // that started the count-down was the whole reaction.
        {"the failed attempt's disconnect leaves the count-down alone, without the list",
         {connectionError(refused), {EStep::Disconnected}},
         {EDialog::Reconnect,
          pleaseWait,
          QStringLiteral("Attempt 1"),
          1,
          false,
          true,
          false,
          1,
          0,
          0,
          1,
          0,
          0,
          0,
          {1}}},
        {"a disconnect after the count-down's end, before the next attempt's session, returns nothing",
         {connectionError(refused), elapse(EDialog::Reconnect), {EStep::Disconnected}, {EStep::NewSession}},
         {EDialog::None, {}, {}, 0, false, true, false, 1, 0, 0, 1, 0, 1, 0, {1}}},
        {"the count-down aborted after the disconnect forgets the login, with no list on the way",
         {connectionError(refused), {EStep::Disconnected}, abortWait(EDialog::Reconnect)},
         {EDialog::None, {}, {}, 0, false, true, false, 0, 0, 1, 2, 0, 0, 0, {1}}},
        {"the next attempt's session hears its own disconnect again",
         retried(2) + std::vector<TStep>{{EStep::Challenge}, {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, false, true, false, 0, 1, 0, 1, 0, 2, 0, {1, 1}}},
        {"an aborted reconnect wait forgets the login",
         {connectionError(refused), connectionError(refused), abortWait(EDialog::Reconnect)},
         {EDialog::None, {}, {}, 0, false, true, false, 0, 0, 1, 1, 0, 0, 0, {1, 1}}},
        {"an error after the challenge but before the login success: failed",
         {{EStep::Challenge}, connectionError(QStringLiteral("reset"))},
         {EDialog::ConnectionError,
          failedCaption,
          QStringLiteral("Failed: reset"),
          0,
          false,
          false,
          false,
          0,
          0,
          0,
          1,
          0,
          0,
          0,
          {}}},
        {"an error after the login success: lost",
         {{EStep::Connected}, {EStep::Challenge}, {EStep::LoginSuccess}, connectionError(QStringLiteral("reset"))},
         {EDialog::ConnectionError,
          lostCaption,
          QStringLiteral("Lost: reset"),
          0,
          false,
          false,
          false,
          0,
          0,
          0,
          1,
          0,
          0,
          0,
          {}}},
        {"OK on the connection message returns to the list once; the disconnect does not again",
         played + std::vector<TStep>{connectionError(QStringLiteral("reset")),
                                     {EStep::Disconnected},
                                     click(EDialog::ConnectionError, EB::OK)},
         {EDialog::None, {}, {}, 0, false, true, false, 0, 1, 0, 2, 0, 0, 0, {}}},
        {"client version too old offers the update without the start screen",
         {{EStep::Challenge}, {EStep::LoginError, tooOld}},
         {EDialog::ClientTooOld,
          QStringLiteral("info"),
          QStringLiteral("client_too_old"),
          0,
          true,
          false,
          false,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          {}}},
        {"Client with a capital C is an ordinary login error",
         {{EStep::Challenge}, {EStep::LoginError, QStringLiteral("Client version is too old.")}},
         {EDialog::LoginError,
          QStringLiteral("loginerror_caption"),
          QStringLiteral("Client version is too old."),
          0,
          true,
          false,
          false,
          0,
          0,
          0,
          1,
          0,
          0,
          0,
          {}}},
        {"a login error with markup is shown as sent",
         {{EStep::Challenge}, {EStep::LoginError, QStringLiteral("<b>Banned</b> until <img src=\"x\">")}},
         {EDialog::LoginError,
          QStringLiteral("loginerror_caption"),
          QStringLiteral("<b>Banned</b> until <img src=\"x\">"),
          0,
          true,
          false,
          false,
          0,
          0,
          0,
          1,
          0,
          0,
          0,
          {}}},
        {"restart quits to patch the client",
         {{EStep::LoginError, tooOld}, click(EDialog::ClientTooOld, EB::YES)},
         {EDialog::None, {}, {}, 0, true, false, false, 0, 0, 0, 0, 0, 0, 1, {}}},
        {"cancel on the update offer returns to the list",
         {{EStep::LoginError, tooOld}, click(EDialog::ClientTooOld, EB::CANCEL)},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 1, 0, 0, 0, {}}},
        {"OK on a login error returns to the list once; the disconnect neither shows nor returns again",
         {{EStep::Challenge},
          {EStep::LoginError, QStringLiteral("Wrong password.")},
          click(EDialog::LoginError, EB::OK),
          connectionError(QStringLiteral("closed")),
          {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 3, 0, 0, 0, {}}},
        {"an aborted login wait returns to the list once; the disconnect does not again",
         {{EStep::Challenge},
          {EStep::LoginWait, QStringLiteral("Too many players."), 30},
          abortWait(EDialog::LoginWait),
          {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 2, 0, 0, 0, {}}},
        {"a logout confirmed by the server returns silently",
         played + std::vector<TStep>{{EStep::Logout},
                                     sessionEnd(orvan::game::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME),
                                     connectionError(QStringLiteral("closed")),
                                     {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 2, 0, 0, 0, {}}},
        {"a quit confirmed by the server neither shows a message nor returns",
         played + std::vector<TStep>{{EStep::Quit},
                                     sessionEnd(orvan::game::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME),
                                     connectionError(QStringLiteral("closed")),
                                     {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, false, true, 0, 0, 0, 2, 0, 0, 0, {}}},
        {"a rejected quit clears only the exit request",
         played + std::vector<TStep>{{EStep::Quit}, sessionEnd(orvan::game::SESSION_END_INFORMATION_REJECTQUITGAME)},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 0, 0, 0, 0, 0, 0, {}}},
        {"a take-over after a quit makes the error a lost connection",
         played + std::vector<TStep>{{EStep::Quit},
                                     sessionEnd(orvan::game::SESSION_END_INFORMATION_TAKEOVER),
                                     connectionError(QStringLiteral("closed")),
                                     {EStep::Disconnected}},
         {EDialog::ConnectionError,
          lostCaption,
          QStringLiteral("Lost: closed"),
          0,
          false,
          false,
          true,
          0,
          0,
          0,
          2,
          0,
          0,
          0,
          {}}},
        {"any other end after a quit makes the error a lost connection",
         played + std::vector<TStep>{{EStep::Quit},
                                     sessionEnd(orvan::game::SESSION_END_INFORMATION_OTHER),
                                     connectionError(QStringLiteral("closed")),
                                     {EStep::Disconnected}},
         {EDialog::ConnectionError,
          lostCaption,
          QStringLiteral("Lost: closed"),
          0,
          false,
          false,
          true,
          0,
          0,
          0,
          2,
          0,
          0,
          0,
          {}}},
        {"death returns to the list without a message",
         played + std::vector<TStep>{{EStep::Dead}, connectionError(QStringLiteral("closed")), {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 2, 0, 0, 0, {}}},
        {"offline training returns to the list without a message",
         played + std::vector<TStep>{sessionEnd(orvan::game::SESSION_END_INFORMATION_OFFLINE_TRAINING),
                                     {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 1, 0, 0, 0, {}}},
        {"a dead character's time-out returns to the list without a message",
         played + std::vector<TStep>{sessionEnd(orvan::game::SESSION_END_INFORMATION_CHARACTER_DEAD_TIMEOUT),
                                     {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 1, 0, 0, 0, {}}},
        {"a character trade returns to the list without a message",
         played + std::vector<TStep>{sessionEnd(orvan::game::SESSION_END_INFORMATION_CHARACTER_TRADE),
                                     {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 1, 0, 0, 0, {}}},
        {"reason 101 returns to the list without a message",
         played + std::vector<TStep>{sessionEnd(static_cast<ESessionEndInformation>(101)), {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 1, 0, 0, 0, {}}},
        {"a ping time-out warns for 60 s",
         played + std::vector<TStep>{{EStep::PingTimeout}},
         {EDialog::PingTimeout,
          QStringLiteral("warning"),
          QStringLiteral("game_server_not_responding"),
          60,
          false,
          true,
          false,
          0,
          0,
          0,
          0,
          0,
          0,
          0,
          {}}},
        {"an elapsed ping time-out ends the session and returns silently",
         played + std::vector<TStep>{{EStep::PingTimeout},
                                     elapse(EDialog::PingTimeout),
                                     connectionError(QStringLiteral("closed")),
                                     {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 2, 1, 0, 0, {}}},
        {"an aborted ping time-out ends the session too",
         played + std::vector<TStep>{{EStep::PingTimeout}, abortWait(EDialog::PingTimeout), {EStep::Disconnected}},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 1, 1, 0, 0, {}}},
        {"a recovery only closes the warning",
         played + std::vector<TStep>{{EStep::PingTimeout}, {EStep::PingRecovered}},
         {EDialog::None, {}, {}, 0, false, true, false, 0, 0, 0, 0, 0, 0, 0, {}}},
        {"a login wait shows the server's text and seconds",
         {{EStep::Challenge}, {EStep::LoginWait, QStringLiteral("The world is full."), 7}},
         {EDialog::LoginWait,
          pleaseWait,
          QStringLiteral("The world is full."),
          7,
          true,
          false,
          false,
          0,
          0,
          0,
          1,
          0,
          0,
          0,
          {}}},
        {"an elapsed login wait logs in again",
         {{EStep::Challenge},
          {EStep::LoginWait, QStringLiteral("The world is full."), 2},
          {EStep::Disconnected},
          elapse(EDialog::LoginWait)},
         {EDialog::None, {}, {}, 0, true, false, false, 0, 0, 0, 2, 0, 1, 0, {}}},
        {"an aborted login wait returns to the list",
         {{EStep::Challenge},
          {EStep::LoginWait, QStringLiteral("The world is full."), 2},
          abortWait(EDialog::LoginWait)},
         {EDialog::None, {}, {}, 0, true, true, false, 0, 1, 0, 1, 0, 0, 0, {}}},
        {"a new session resets the expected disconnect but keeps the exit request",
         played + std::vector<TStep>{{EStep::Quit}, {EStep::NewSession}},
         {EDialog::None, {}, {}, 0, false, true, true, 0, 0, 0, 0, 0, 0, 0, {}}},
    };

    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        makeController();
        // The spies are made anew for each row, because each belongs to that row's controller, and
        // before the first step, so no signal is missed.
        QSignalSpy loginAgain(m_pController.get(),
                              &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
        QSignalSpy quitAndPatch(m_pController.get(), &TGameSessionDisconnectReactionController::quitAndPatchClient);
        std::vector<qint64> waits;
        for (const TStep& step : testCase.steps)
            run(step, waits);
        // Evaluated while the controller still exists, since outcome() reads its dialogs and their
        // pages. The spies are reduced to plain counts here.
        expectOutcome(outcome(std::move(waits), loginAgain.count(), quitAndPatch.count()), testCase.outcome);
        // Destroys the controller before the next row builds its own, so two sets of dialogs never
        // share the root.
        m_pController.reset();
        // No event loop runs between the rows, so objects given to deleteLater() would pile up
        // under the root. The null receiver means the pending deletions of all objects are carried
        // out now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DisconnectReaction, ClientTooOldNeedsTheLowerCaseVersionAndOneReason)
{
    // The text needs "client version" together with one of three reasons: "too old", "outdated" or
    // "invalid". The order does not matter, but upper and lower case do, in both parts. Neither
    // "client version" nor "client too old" is enough alone.
    const std::pair<const char*, bool> cases[] = {
        {"client version too old", true},
        {"Your client version is outdated.", true},
        {"The client version is invalid.", true},
        {"too old: client version", true},
        {"Client version too old", false},
        {"client Version too old", false},
        {"client version Too Old", false},
        {"client version", false},
        {"client too old", false},
    };
    for (const auto& [text, tooOldExpected] : cases)
        EXPECT_EQ(TGameSessionDisconnectReactionController::isClientTooOldError(QString::fromUtf8(text)),
                  tooOldExpected)
            << text;
}

TEST_F(DisconnectReaction, RestartIsPressedByReturnAndCancelByEscape)
{
    makeController();
    QSignalSpy quitAndPatch(m_pController.get(), &TGameSessionDisconnectReactionController::quitAndPatchClient);
    // No challenge or login success comes before it: the update offer depends on the error's text
    // alone.
    emit session().gameLoginErrorMessage(tooOld);
    const auto& buttons = m_pController->clientTooOldDialog().buttons();
    // Stops the test before the two buttons are accessed by index.
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(buttons[0]->identifier(), TButton::YES);
    EXPECT_EQ(buttons[0]->label(), qtTrId("restart"));
    EXPECT_EQ(buttons[1]->identifier(), TButton::CANCEL);
    EXPECT_EQ(buttons[1]->label(), qtTrId("cancel"));

    // Escape has to act like the cancel button: back to the list once, without the patch signal,
    // and the dialog closes.
    m_pController->clientTooOldDialog().onDialogEscapeKeyPressed();
    EXPECT_EQ(m_pLoginFlow->returns, 1);
    EXPECT_EQ(quitAndPatch.count(), 0);
    EXPECT_FALSE(m_pController->clientTooOldDialog().isShown());

    // A second error opens the same dialog again, which shows that closing it by Escape did not
    // use it up.
    emit session().gameLoginErrorMessage(tooOld);
    m_pController->clientTooOldDialog().onDialogReturnKeyPressed();
    EXPECT_EQ(quitAndPatch.count(), 1);
    // Still 1 from the Escape above, so Return on the restart button did not go back to the list
    // as well.
    EXPECT_EQ(m_pLoginFlow->returns, 1);
    EXPECT_FALSE(m_pController->clientTooOldDialog().isShown());
}

TEST_F(DisconnectReaction, OnlyTheCurrentSessionIsHeardAndAChangeClosesThePingWarning)
{
    makeController();
    // The reference stays valid after newSession(), because m_Sessions keeps the old session
    // alive. The late signals below are emitted through it.
    orvan::testsupport::TFakeGameSession& first = session();
    emit first.pingTimeout();
    ASSERT_TRUE(m_pController->pingTimeoutDialog().isShown());
    newSession();
    EXPECT_FALSE(m_pController->pingTimeoutDialog().isShown());
    // The old warning's late abort ends no session, least of all the new one.
    m_pController->pingTimeoutDialog().abortWait();
    // An abort of a running warning would shut its session down, as the table shows with shutdowns
    // 1. Both sessions are added up, so it does not matter which one would be hit.
    EXPECT_EQ(first.shutdownCount + session().shutdownCount, 0);
    EXPECT_FALSE(m_pController->disconnectExpected());

    // From the current session this error would open the reconnect dialog and count attempt 1, and
    // a disconnect alone would return to the list. From a replaced one, neither may happen.
    emit first.connectionError(QStringLiteral("old"));
    emit first.disconnected();
    EXPECT_FALSE(m_pController->reconnectDialog().isShown());
    EXPECT_EQ(m_pController->reconnectAttempts(), 0);
    EXPECT_EQ(m_pLoginFlow->returns, 0);

    // Without a session an elapsed warning has nothing to end.
    m_pController->setGameSession(nullptr);
    // Called directly, as there is no open warning left whose count-down could elapse. The flag
    // must stay false: with no session to end, no disconnect is to be expected.
    m_pController->onPingTimeoutWaitTimeElapsed();
    EXPECT_FALSE(m_pController->disconnectExpected());
    // session() still returns the last fake, although the controller no longer holds it, so its
    // count can be checked.
    EXPECT_EQ(first.shutdownCount + session().shutdownCount, 0);
}

TEST_F(DisconnectReaction, WithoutTargetsTheirCallsAreSkipped)
{
    // Both targets are null, and the clock is left to the default argument. The steps below pass
    // through the reactions that would otherwise call them.
    TGameSessionDisconnectReactionController controller(nullptr, nullptr, m_pEngine.get(), root(), nullptr);
    auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
    controller.setGameSession(pSession);
    emit pSession->connectionError(QStringLiteral("refused"));
    // With a login flow, aborting the reconnect wait would reset the login and ask for the start
    // screen. Here both calls have to be left out without a crash.
    controller.reconnectDialog().abortWait();
    emit pSession->gameLoginErrorMessage(tooOld);
    // Cancelling the update offer would return to the character list, and the disconnect after it
    // would ask for the start screen.
    controller.clientTooOldDialog().onDialogEscapeKeyPressed();
    emit pSession->disconnected();
    // Leaving out the calls must not leave out the controller's own state: the abort has set the
    // count back to 0, and the cancel has made backToCharacterList true again.
    EXPECT_EQ(controller.reconnectAttempts(), 0);
    EXPECT_TRUE(controller.backToCharacterList());
}

TEST_F(DisconnectReaction, TheReconnectFlagIsTheClients)
{
    makeController();
    EXPECT_FALSE(m_pController->reconnectRequested());
    // Set by the client only. The steps below go through a change of session, a challenge and a
    // disconnect, and none of them may clear it.
    m_pController->setReconnectRequested(true);
    // Sessions and their ends leave it alone.
    newSession();
    emit session().gameLoginChallengeMessage();
    // The challenge is the first sign that the server was reached. Unlike the reconnect flag this
    // belongs to the session, so the newSession() below sets it back to false.
    EXPECT_TRUE(m_pController->serverReached());
    emit session().disconnected();
    EXPECT_TRUE(m_pController->reconnectRequested());
    newSession();
    EXPECT_FALSE(m_pController->serverReached());
}

} // namespace
} // namespace orvan::gamewindow::test
