// The client object's quit flow and crash-report request: the exit
// confirmation's buttons and keys on the real message dialog page, closing
// without a game, and the offer and upload of a crash dump of an earlier
// run (to a local HTTP server, from a throw-away base folder).
#include "client/gameclient.h"

#include "common/warningcapture.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "dialogs/crashreportdialogcontroller.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "game/gamesession.h"
#include "gamesession/tutorialsessiondumpgamesession.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/dialoggameactions.h"
#include "input/eventfiltermanager.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"
#include "qmlregistration/registerqmltypes.h"
#include "shared/crashhandler/crashreportdata.h"
#include "shared/crashreportsender/crashreportsender.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "shared/support/httptestserver.h"
#include "support/clientfixture.h"
#include "support/fakegamesession.h"
#include "support/nullgamesession.h"
#include "support/settableclockservice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

namespace orvan::client {

// Sets what showGameWindow and the session hand-over would set.
struct TGameClientTestPeer
{
    // Uses the client's real hand-over, so replacing a session or passing null has the same
    // effects on the old session as in the running client.
    static void setSession(TGameClient& client, std::shared_ptr<orvan::game::IGameSession> pSession)
    {
        client.setCurrentGameSession(pSession);
    }
    // Reads the member directly, so asking changes nothing and can be done in the middle of a
    // signal.
    static bool hasSession(const TGameClient& client) { return client.m_pCurrentGameSession != nullptr; }
    // Takes ownership of the dialog; null leaves the client without one, as before the game window
    // exists. The previous dialog is destroyed by the assignment and its connection goes with it,
    // so repeated calls never leave two dialogs answering.
    static void setExitDialog(TGameClient& client, std::unique_ptr<orvan::gamewindow::TMessageDialogController> p)
    {
        client.m_pExitConfirmationMessageDialog = std::move(p);
        if (client.m_pExitConfirmationMessageDialog)
            QObject::connect(client.m_pExitConfirmationMessageDialog.get(),
                             &orvan::gamewindow::TMessageDialogController::buttonClicked, &client,
                             &TGameClient::onConfirmOrCancelExitGame);
    }
    // The client keeps ownership. The pointer is null when no dialog is set and becomes invalid
    // with the next setExitDialog().
    static orvan::gamewindow::TMessageDialogController* exitDialog(const TGameClient& client)
    {
        return client.m_pExitConfirmationMessageDialog.get();
    }
    // The dialog has to be in its place before connectCrashReportDialog() runs, since that call
    // takes no argument and is not told which dialog to connect.
    static void setCrashReportDialog(TGameClient& client,
                                     std::shared_ptr<orvan::gamewindow::TCrashReportDialogController> pDialog)
    {
        client.m_DialogsUi.general.pCrashReport = std::move(pDialog);
        client.connectCrashReportDialog();
    }
    static void checkForCrashReport(TGameClient& client) { client.checkForCrashReportOfPreviousRun(); }
    // Skips the dialog, so a test can send the request even when no dump was ever looked for.
    static void sendCrashReport(TGameClient& client, bool fullReport) { client.onSendCrashReportRequested(fullReport); }
    // Null as long as no dump has been found. The returned pointer shares ownership, so a caller
    // can go on watching the sender whatever the client does with its own pointer.
    static std::shared_ptr<::shared::TCrashReportSender> sender(const TGameClient& client)
    {
        return client.m_pCrashReportSender;
    }
};

} // namespace orvan::client

namespace {

using orvan::client::TGameClient;
using orvan::client::TGameClientTestPeer;
using orvan::gamewindow::TMessageDialogButton;
using orvan::testsupport::THttpTestRequest;
using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;

// What a focused page gets from the window.
void pressKey(QQuickItem* pItem, Qt::Key key)
{
    // E is the one key here that carries text; the others are sent with their key code alone.
    const QString text = key == Qt::Key_E ? QStringLiteral("e") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent delivers within the call and does not take ownership, so both events can live on
    // the stack. The press may already close the dialog, yet the release goes to the same item,
    // which therefore has to outlive the press.
    QCoreApplication::sendEvent(pItem, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(pItem, &release);
}

// A session that only has to exist: the quit flow asks whether there is one.
using TIdleSession = orvan::testsupport::TNullGameSession;

// Builds a real client on a throw-away base folder with a local crash-report receiver. SetUp
// writes the configuration first, then makes the client and initialises it; the tests add the exit
// dialog, a session or crash files as they need them.
class GameClientQuit : public ::testing::Test
{
protected:
    // The parameterised fixtures below inherit this, so the registration runs once for each suite
    // and not once for the process.
    static void SetUpTestSuite() { orvan::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // Lets QSignalSpy record the argument of publishGameAction, which the key test reads back
        // from the spy.
        qRegisterMetaType<std::shared_ptr<orvan::input::IGameAction>>();
        ASSERT_TRUE(m_BaseFolder.isValid());
        ASSERT_TRUE(QDir(m_BaseFolder.path()).mkpath(QStringLiteral("conf")));
        {
            // The crash-report receiver is this test's server, written as the
            // text a person writes (a QUrl would be stored as a serialised
            // value, which the client refuses as damage).
            QSettings settings(QDir(m_BaseFolder.path()).filePath(QStringLiteral("conf/config.ini")),
                               QSettings::IniFormat);
            // The enclosing block destroys the QSettings before the configuration is read.
            // QSettings may hold writes back until then, and TOrvanConfig would miss the address.
            settings.setValue(QStringLiteral("URLS/crashReportUrl"), receiverAddress());
        }
        m_pFileSystemHelper = orvan::test::clientFilesIn(m_BaseFolder.path());
        auto pClientOptions = std::make_shared<orvan::config::TClientOptions>(m_pFileSystemHelper);
        auto pConfig = std::make_shared<orvan::config::TOrvanConfig>(*m_pFileSystemHelper);
        // Guards the crash tests: were the address not read as written, a test expecting no post
        // could pass for the wrong reason.
        ASSERT_EQ(pConfig->crashReportUrl(), QUrl(receiverAddress()));

        // No window: one would fix the process's scene-graph backend, which
        // other tests of this executable read. Keys go to the page's item.
        m_pPlaceholder = std::make_unique<QQuickItem>();
        // The engine and the placeholder are passed as plain pointers. They stay owned by the
        // fixture and have to outlive the client.
        m_pClient = std::make_unique<TGameClient>(&m_Engine, m_pPlaceholder.get(), m_pFileSystemHelper, pClientOptions,
                                                  pConfig, nullptr);
        // The client looks for the crashdump folder beneath this directory, the place where
        // writeCrashFile() puts its files.
        m_pClient->setDefaultBaseDirectory(QDir(m_BaseFolder.path()));
        // Gives the process-wide dialog stack the real dialogs show on.
        m_pClient->initialize();
    }

    // Runs while the engine, the placeholder and the server are still alive, since members are
    // destroyed after TearDown.
    void TearDown() override { orvan::test::releaseClient(m_pClient); }

    // Called from SetUp and not from a constructor, so a derived fixture's override already takes
    // effect and may use the test parameter.
    virtual QString receiverAddress() const { return m_Server.url(QStringLiteral("/crash")).toString(); }

    // The exit confirmation as the game window makes it.
    void giveExitDialog()
    {
        TGameClientTestPeer::setExitDialog(
            *m_pClient, std::make_unique<orvan::gamewindow::TMessageDialogController>(&m_Engine, m_pPlaceholder.get()));
    }
    orvan::gamewindow::TMessageDialogController* exitDialog() const
    {
        return TGameClientTestPeer::exitDialog(*m_pClient);
    }

    // Gives the path in the form the sender reports it, so the tests compare the two directly.
    QString crashDumpPath(const QString& name) const
    {
        return QDir(m_BaseFolder.path()).filePath(QStringLiteral("crashdump/") + name);
    }
    // Returns void because the fatal ASSERT macros need it; a failed one ends this helper, not the
    // calling test. The modification time is a parameter because it tells the older dump from the
    // newer one.
    void writeCrashFile(const QString& name, const QByteArray& bytes, const QDateTime& modified)
    {
        ASSERT_TRUE(QDir(m_BaseFolder.path()).mkpath(QStringLiteral("crashdump")));
        QFile file(crashDumpPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Written out first, or closing would stamp the file again.
        ASSERT_TRUE(file.flush());
        // Setting the time needs the file to be open still, so this comes before the destructor
        // closes it.
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    // An older dump with both companions, a newer one with none.
    void writeTwoDumps()
    {
        // The older files are two days old and the newer dump is one day old. By name "newer.dmp"
        // sorts before "older.dmp", so a choice by name instead of age would take the wrong one.
        const QDateTime older = QDateTime::currentDateTime().addDays(-2);
        writeCrashFile(QStringLiteral("older.dmp"), "OLDER-DUMP-BYTES", older);
        // The character and the server are what the dialog later lists as submitted information.
        // The log messages are a string that itself holds JSON, and they are expected in the full
        // report alone.
        writeCrashFile(QStringLiteral("older.dmp.json"),
                       QJsonDocument(QJsonObject{{QStringLiteral("Character"), QStringLiteral("Ada")},
                                                 {QStringLiteral("Server"), QStringLiteral("Emberfall")},
                                                 {QStringLiteral("LogMessages"),
                                                  QStringLiteral(R"([{"Timestamp":0,"Message":"LOG-LINE"}])")}})
                           .toJson(),
                       older);
        writeCrashFile(QStringLiteral("older.dmp.session"), "SESSION-BYTES", older);
        writeCrashFile(QStringLiteral("newer.dmp"), "NEWER-DUMP-BYTES", older.addDays(1));
    }
    // What the server received once any upload the client started has
    // ended and a request of the test's own, sent after, was answered.
    std::vector<THttpTestRequest> receivedInTheEnd()
    {
        // Meant for proving that nothing was sent: looking at the requests right after the action
        // could pass merely because a post was still on its way. Without a sender there is no
        // upload to wait for, and the probe alone settles it.
        const auto pSender = TGameClientTestPeer::sender(*m_pClient);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pSender == nullptr || pSender->pendingForm() == nullptr; }));
        EXPECT_TRUE(m_Server.awaitProbe());
        return m_Server.requests();
    }
    // Lists dumps and companions alike, but no folders, so a folder standing in for an annotations
    // file is not counted. A missing crashdump folder gives an empty list.
    QStringList crashDumpFiles() const
    {
        return QDir(QDir(m_BaseFolder.path()).filePath(QStringLiteral("crashdump"))).entryList(QDir::Files);
    }

    // Members are destroyed in reverse order, so the server goes last, after the client that may
    // post to it and the engine the client uses.
    THttpTestServer m_Server{[](const THttpTestRequest&) { return THttpTestResponse::ok("{}"); }};
    QTemporaryDir m_BaseFolder;
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickItem> m_pPlaceholder;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<TGameClient> m_pClient;
};

TEST_F(GameClientQuit, WithoutARunningGameOrWithoutTheDialogTheClientClosesAtOnce)
{
    struct TCase
    {
        const char* name;
        bool withSession;
        bool withDialog;
    };
    // The order matters: the session is set in the last case only, so the first two start without
    // one.
    const TCase cases[] = {
        {"no session, dialog built", false, true},
        {"no session, no game window yet", false, false},
        {"session, but no game window yet", true, false},
    };
    for (const TCase& testCase : cases) {
        // The dialog of an earlier case is kept if there is one; a case without a dialog removes
        // it explicitly below.
        if (testCase.withDialog && exitDialog() == nullptr)
            giveExitDialog();
        if (!testCase.withDialog)
            TGameClientTestPeer::setExitDialog(*m_pClient, nullptr);
        if (testCase.withSession)
            TGameClientTestPeer::setSession(*m_pClient, std::make_shared<TIdleSession>());

        // The handler notes whether the client still has a session at the moment of the signal.
        // For the third case a plain "ready" thus shows that the session was dropped before
        // clientReadyToClose, and the list having one entry shows that the signal came once.
        QStringList events;
        QObject::connect(m_pClient.get(), &TGameClient::clientReadyToClose, m_pPlaceholder.get(), [&] {
            events << (TGameClientTestPeer::hasSession(*m_pClient) ? QStringLiteral("ready with session")
                                                                   : QStringLiteral("ready"));
        });
        QSignalSpy published(m_pClient.get(), &TGameClient::publishGameAction);

        m_pClient->onExitClientRequested();

        EXPECT_EQ(events, QStringList{QStringLiteral("ready")}) << testCase.name;
        EXPECT_EQ(published.count(), 0) << testCase.name;
        // The cases without a game window have no dialog to look at.
        if (exitDialog() != nullptr) {
            EXPECT_FALSE(exitDialog()->isShown()) << testCase.name;
        }
        // The handler refers to this pass's event list, which ends with the pass. Left connected,
        // it would write to a destroyed list when the next case closes.
        QObject::disconnect(m_pClient.get(), &TGameClient::clientReadyToClose, m_pPlaceholder.get(), nullptr);
    }
}

TEST_F(GameClientQuit, ARunningGameAsksWithExitLogoutAndCancel)
{
    giveExitDialog();
    TGameClientTestPeer::setSession(*m_pClient, std::make_shared<TIdleSession>());
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);

    m_pClient->onExitClientRequested();

    EXPECT_EQ(ready.count(), 0);
    ASSERT_TRUE(exitDialog()->isShown());
    ASSERT_NE(exitDialog()->dialogItem(), nullptr);
    // No translation is loaded, and qtTrId then returns the text's identifier, so the texts are
    // compared by their identifiers.
    EXPECT_EQ(exitDialog()->dialogItem()->property("caption").toString(), QStringLiteral("warning"));
    EXPECT_EQ(exitDialog()->dialogItem()->property("message").toString(), QStringLiteral("quit_game_logout_warning"));
    const auto& buttons = exitDialog()->buttons();
    // Fatal, because the lines below index the three buttons.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->identifier(), TMessageDialogButton::OK);
    EXPECT_EQ(buttons[0]->label(), QStringLiteral("quit_game_exit_button"));
    EXPECT_EQ(buttons[0]->triggerKeys(), std::vector<QKeySequence>{QKeySequence(Qt::Key_E)});
    EXPECT_EQ(buttons[1]->identifier(), TMessageDialogButton::USER_DEFINED);
    EXPECT_EQ(buttons[1]->label(), QStringLiteral("quit_game_logout_button"));
    EXPECT_EQ(buttons[2]->identifier(), TMessageDialogButton::CANCEL);
    EXPECT_EQ(buttons[2]->label(), QStringLiteral("cancel"));
}

TEST_F(GameClientQuit, ExitDuringTheTutorialOffersOnlyExitAndCancel)
{
    giveExitDialog();
    orvan::game::TGameSessionServices services;
    // The tutorial session is given a clock that stands under the test's control; the other
    // services keep their default values.
    services.pClock = std::make_shared<orvan::testsupport::TSettableClockService>();
    TGameClientTestPeer::setSession(*m_pClient,
                                    std::make_shared<orvan::game::TTutorialSessiondumpGameSession>(services));

    m_pClient->onExitClientRequested();

    ASSERT_TRUE(exitDialog()->isShown());
    EXPECT_EQ(exitDialog()->dialogItem()->property("message").toString(),
              QStringLiteral("quit_game_end_tutorial_warning"));
    const auto& buttons = exitDialog()->buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->identifier(), TMessageDialogButton::OK);
    EXPECT_EQ(buttons[0]->label(), QStringLiteral("quit_game_exit_button"));
    // No key ends the tutorial by accident: only a click exits, Esc cancels.
    const auto& exitKeys = buttons[0]->triggerKeys();
    // Holds for a button without any trigger key as well as for one whose key sequences are all
    // empty.
    EXPECT_TRUE(std::all_of(exitKeys.begin(), exitKeys.end(), [](const QKeySequence& keys) { return keys.isEmpty(); }));
    EXPECT_EQ(buttons[1]->identifier(), TMessageDialogButton::CANCEL);
    EXPECT_EQ(buttons[1]->label(), QStringLiteral("cancel"));
    EXPECT_EQ(buttons[1]->triggerKeys(), std::vector<QKeySequence>{QKeySequence(Qt::Key_Escape)});
}

TEST_F(GameClientQuit, TheKeysOfTheConfirmationExitLogOutOrCancel)
{
    // What each key leads to: closing drops the session and reports ready, logging out publishes
    // the quit action and keeps the session, and cancelling does neither.
    struct TCase
    {
        const char* name;
        Qt::Key key;
        bool closes;
        bool logsOut;
    };
    const TCase cases[] = {
        {"E exits", Qt::Key_E, true, false},
        {"Return logs out", Qt::Key_Return, false, true},
        {"Enter logs out", Qt::Key_Enter, false, true},
        {"Escape cancels", Qt::Key_Escape, false, false},
    };
    giveExitDialog();
    for (const TCase& testCase : cases) {
        // Needed in each pass, as the E case closes the client's session and without one the next
        // request would close at once instead of asking.
        TGameClientTestPeer::setSession(*m_pClient, std::make_shared<TIdleSession>());
        // New spies for each case, so the counts start from zero.
        QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
        QSignalSpy published(m_pClient.get(), &TGameClient::publishGameAction);
        m_pClient->onExitClientRequested();
        ASSERT_NE(exitDialog()->dialogItem(), nullptr) << testCase.name;

        pressKey(exitDialog()->dialogItem(), testCase.key);

        // Whatever the answer, the question is gone afterwards, so the next pass can show it
        // again.
        EXPECT_FALSE(exitDialog()->isShown()) << testCase.name;
        EXPECT_EQ(ready.count(), testCase.closes ? 1 : 0) << testCase.name;
        EXPECT_EQ(TGameClientTestPeer::hasSession(*m_pClient), !testCase.closes) << testCase.name;
        // Fatal, because the first recorded emission is read below and must exist.
        ASSERT_EQ(published.count(), testCase.logsOut ? 1 : 0) << testCase.name;
        if (testCase.logsOut) {
            // The first emission's first argument, as the shared action pointer the signal
            // carries; the cast then shows that it is the quit action and not some other one.
            const auto pAction = published.at(0).at(0).value<std::shared_ptr<orvan::input::IGameAction>>();
            const auto* pQuit = dynamic_cast<const orvan::input::TGameActionQuitGame*>(pAction.get());
            ASSERT_NE(pQuit, nullptr) << testCase.name;
            EXPECT_TRUE(pQuit->getValue()) << testCase.name;
        }
    }
}

// --- a close request while a wait dialog shows ---------------------------------

// The dialogs that wait for something while a close may come: the reaction
// controller's three count-downs, driven through a session's signals, and the
// message dialogs of the connecting step and the web login. Each is shown as
// it first comes and shown again as it comes back (the next automatic
// attempt, a count-down started anew, the next attempt's connecting dialog).
struct TWaitCase
{
    // Serves as the key by which the fixture picks the dialog, and as the source of the test's
    // name, so a renamed case needs the comparisons in showTheWait() and waitDialog() changed as
    // well.
    const char* name;
    // Empty for the two plain message dialogs, which showTheWait() then shows by itself.
    std::function<void(orvan::testsupport::TFakeGameSession&)> show;
};

// GoogleTest finds this by its name and prints the case's name instead of the bytes of the struct.
void PrintTo(const TWaitCase& waitCase, std::ostream* pStream)
{
    *pStream << waitCase.name;
}

void showMessageDialog(orvan::gamewindow::TMessageDialogController& dialog, const char* caption)
{
    // These waits offer a cancel button only.
    dialog.showMessage(qtTrId(caption), QStringLiteral("waiting"), TMessageDialogButton::cancelButtons());
}

const TWaitCase waitCases[] = {
    {"reconnection wait", [](auto& session) { emit session.connectionError(QStringLiteral("refused")); }},
    {"login wait", [](auto& session) { emit session.gameLoginWaitMessage(QStringLiteral("The world is full."), 30); }},
    {"ping time-out wait", [](auto& session) { emit session.pingTimeout(); }},
    {"connecting dialog", {}},
    {"web login wait", {}},
};

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface instead of TestWithParam, which would add a second Test base.
class GameClientQuitDuringAWait : public GameClientQuit, public ::testing::WithParamInterface<TWaitCase>
{
protected:
    void SetUp() override
    {
        // Comes first, because the controllers below need the engine, the placeholder and the
        // dialog stack that the client's initialize() provides.
        GameClientQuit::SetUp();
        m_pReactions = std::make_unique<orvan::gamewindow::TGameSessionDisconnectReactionController>(
            nullptr, nullptr, &m_Engine, m_pPlaceholder.get(), nullptr);
        // The controller watches a session of its own that the client is never given. The wait can
        // therefore show while the client has no session, which the test of closing at once relies
        // on.
        m_pReactions->setGameSession(m_pWatched);
        m_pMessageWait = std::make_unique<orvan::gamewindow::TMessageDialogController>(&m_Engine, m_pPlaceholder.get());
    }
    void TearDown() override
    {
        // The dialogs go while the client, the engine and the placeholder still exist; the base
        // TearDown then releases the client.
        m_pReactions.reset();
        m_pMessageWait.reset();
        GameClientQuit::TearDown();
    }

    // Called a second time it brings the same wait back, by emitting the session's signal again or
    // by showing the message once more.
    void showTheWait()
    {
        if (GetParam().show)
            GetParam().show(*m_pWatched);
        else
            showMessageDialog(*m_pMessageWait, GetParam().name == std::string("connecting dialog")
                                                   ? "connecting_caption"
                                                   : "loginwait_caption");
    }
    // Gives the dialog that showTheWait() brings up for the same case. The two message dialogs
    // share one controller, so both of their names end at the last return.
    orvan::gamewindow::TDialogControllerBase* waitDialog() const
    {
        const std::string name = GetParam().name;
        if (name == "reconnection wait")
            return &m_pReactions->reconnectDialog();
        if (name == "login wait")
            return &m_pReactions->loginWaitDialog();
        if (name == "ping time-out wait")
            return &m_pReactions->pingTimeoutDialog();
        return m_pMessageWait.get();
    }
    static orvan::gamewindow::TDialogControllerBase* topDialog()
    {
        // The last entry of the stack is the top one. Null stands for no stack or an empty one, so
        // a comparison with a real dialog then fails instead of reading an empty list.
        const auto pStack = orvan::gamewindow::globalDialogStack();
        return pStack && !pStack->dialogs().empty() ? pStack->dialogs().back() : nullptr;
    }

    // Declared before the reaction controller, so it is destroyed after it.
    std::shared_ptr<orvan::testsupport::TFakeGameSession> m_pWatched =
        std::make_shared<orvan::testsupport::TFakeGameSession>();
    std::unique_ptr<orvan::gamewindow::TGameSessionDisconnectReactionController> m_pReactions;
    std::unique_ptr<orvan::gamewindow::TMessageDialogController> m_pMessageWait;
};

TEST_P(GameClientQuitDuringAWait, TheExitQuestionStaysInSightWhenTheWaitComesBack)
{
    giveExitDialog();
    // With a session the close request has to ask; without one it would close at once and there
    // would be no question to keep in sight.
    TGameClientTestPeer::setSession(*m_pClient, std::make_shared<TIdleSession>());
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
    showTheWait();
    // Shows that the wait really is on top first, so that the question above it afterwards means
    // something.
    ASSERT_EQ(topDialog(), waitDialog());

    m_pClient->onExitClientRequested();
    ASSERT_EQ(topDialog(), exitDialog());
    // The wait comes back while the question is open, and this must not lift it above the
    // question.
    showTheWait();

    // The question is the one dialog in sight and takes the keys; the wait
    // waits beneath it.
    EXPECT_EQ(topDialog(), exitDialog());
    ASSERT_NE(exitDialog()->dialogItem(), nullptr);
    EXPECT_TRUE(exitDialog()->dialogItem()->isVisible());
    ASSERT_NE(waitDialog()->dialogItem(), nullptr);
    // Shown and visible are different things here: the wait still counts as shown on the stack,
    // but its item is hidden beneath the question.
    EXPECT_TRUE(waitDialog()->isShown());
    EXPECT_FALSE(waitDialog()->dialogItem()->isVisible());
    // The question has to work still, not just be visible: E is answered and the client closes.
    pressKey(exitDialog()->dialogItem(), Qt::Key_E);
    EXPECT_EQ(ready.count(), 1);
}

TEST_P(GameClientQuitDuringAWait, WithoutASessionTheCloseButtonAndTheSignalsCloseAtOnce)
{
    giveExitDialog();
    showTheWait();
    ASSERT_TRUE(waitDialog()->isShown());
    // Both ways are tried on the same client with the wait still open. A new spy in each pass
    // means that each way has to report ready once by itself.
    for (const bool bySignal : {false, true}) {
        QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);
        if (bySignal)
            m_pClient->exitWithoutConfirmation();
        else
            m_pClient->onExitClientRequested();
        EXPECT_EQ(ready.count(), 1) << (bySignal ? "signal" : "close button");
        EXPECT_FALSE(exitDialog()->isShown());
    }
}

TEST_P(GameClientQuitDuringAWait, WithASessionTheSignalsCloseWithoutAsking)
{
    giveExitDialog();
    showTheWait();
    // The session is set after the wait is shown, so a close that asked would now have a reason to
    // do so.
    TGameClientTestPeer::setSession(*m_pClient, std::make_shared<TIdleSession>());
    QSignalSpy ready(m_pClient.get(), &TGameClient::clientReadyToClose);

    m_pClient->exitWithoutConfirmation();
    EXPECT_EQ(ready.count(), 1);
    EXPECT_FALSE(TGameClientTestPeer::hasSession(*m_pClient));
    EXPECT_FALSE(exitDialog()->isShown());
}

INSTANTIATE_TEST_SUITE_P(EachWaitDialog, GameClientQuitDuringAWait, ::testing::ValuesIn(waitCases),
                         [](const ::testing::TestParamInfo<TWaitCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. Each other character is dropped and makes the next letter
                             // upper case, so "ping time-out wait" becomes "PingTimeOutWait".
                             std::string name;
                             bool upper = true;
                             for (const char c : std::string(info.param.name)) {
                                 // The character functions are undefined for negative values,
                                 // which a plain char may hold, hence the cast to unsigned char.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                                 upper = false;
                             }
                             return name;
                         });

TEST_F(GameClientQuit, WithoutACrashDumpNoReportIsOffered)
{
    auto pDialog = std::make_shared<orvan::gamewindow::TCrashReportDialogController>(&m_Engine, m_pPlaceholder.get());
    TGameClientTestPeer::setCrashReportDialog(*m_pClient, pDialog);
    // Companions without a dump are not a crash.
    writeCrashFile(QStringLiteral("lonely.dmp.json"), "{}", QDateTime::currentDateTime());

    TGameClientTestPeer::checkForCrashReport(*m_pClient);

    EXPECT_FALSE(pDialog->isShown());
    // No sender is made without a dump, so a later send request has nothing to work on.
    EXPECT_EQ(TGameClientTestPeer::sender(*m_pClient), nullptr);
}

// Annotations that cannot serve still let the report be offered, without
// metadata, and say why in the log.
TEST_F(GameClientQuit, DamagedCrashDumpAnnotationsAreLoggedAndTheReportOfferedWithout)
{
    // Three ways to be useless: text that is no JSON, JSON that is no object, and a path that
    // cannot be read as a file.
    const struct
    {
        const char* why;
        QByteArray bytes;
        bool folder;
    } cases[] = {
        {"garbage", "\x01\x02 not json", false},
        {"an array", "[1, 2]", false},
        {"a folder", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Clears the pass before. Otherwise the annotations file of the array case would stand
        // where the last case needs a folder, and mkpath would fail.
        QDir(QDir(m_BaseFolder.path()).filePath(QStringLiteral("crashdump"))).removeRecursively();
        writeCrashFile(QStringLiteral("x.dmp"), "DUMP", QDateTime::currentDateTime());
        if (c.folder)
            ASSERT_TRUE(QDir().mkpath(crashDumpPath(QStringLiteral("x.dmp.json"))));
        else
            writeCrashFile(QStringLiteral("x.dmp.json"), c.bytes, QDateTime::currentDateTime());
        auto pDialog =
            std::make_shared<orvan::gamewindow::TCrashReportDialogController>(&m_Engine, m_pPlaceholder.get());
        TGameClientTestPeer::setCrashReportDialog(*m_pClient, pDialog);
        // Started just before the check, so it holds the warnings of this case alone.
        orvan::testsupport::TWarningCapture capture;
        TGameClientTestPeer::checkForCrashReport(*m_pClient);
        const QStringList warnings = capture.warnings();
        EXPECT_TRUE(pDialog->isShown());
        // Exactly one, so the damage is neither passed over in silence nor logged twice.
        EXPECT_EQ(warnings.filter(QStringLiteral("annotations")).size(), 1) << warnings.join('\n').toStdString();
    }
}

TEST_F(GameClientQuit, TheOldestDumpIsOfferedAndTheChosenReportIsPostedThenEveryDumpRemoved)
{
    // The minimal report carries the comment and the metadata; the full one adds the dump, the
    // session file and the log messages.
    struct TCase
    {
        bool fullReport;
        bool carriesFiles;
        bool carriesLogMessages;
        const char* reportType;
    };
    const TCase cases[] = {
        {false, false, false, "Minimal"},
        {true, true, true, "Full"},
    };
    for (const TCase& testCase : cases) {
        // Each pass expects exactly one request, and the dumps are written anew because the pass
        // before removed them all.
        m_Server.clearRequests();
        writeTwoDumps();
        auto pDialog =
            std::make_shared<orvan::gamewindow::TCrashReportDialogController>(&m_Engine, m_pPlaceholder.get());
        TGameClientTestPeer::setCrashReportDialog(*m_pClient, pDialog);

        TGameClientTestPeer::checkForCrashReport(*m_pClient);

        ASSERT_TRUE(pDialog->isShown()) << testCase.reportType;
        const auto pSender = TGameClientTestPeer::sender(*m_pClient);
        ASSERT_NE(pSender, nullptr);
        EXPECT_EQ(pSender->minidumpPath(), crashDumpPath(QStringLiteral("older.dmp")));
        EXPECT_EQ(pSender->sessionDumpPath(), crashDumpPath(QStringLiteral("older.dmp.session")));
        // The same object, not an equal one: the comment entered in the dialog reaches the report
        // through this sharing.
        EXPECT_EQ(pSender->reportData(), pDialog->crashReportData()) << "the dialog updates the sender's report";
        // The log messages are among the annotations too, but this text names the character and
        // the server only.
        EXPECT_EQ(pDialog->submittedInformation(), QStringLiteral("Character: Ada\nServer: Emberfall"));

        pDialog->sendReport(QStringLiteral("COMMENT-TEXT"), testCase.fullReport);

        // The event loop has not run since the answer. The full report's body still contains the
        // dump's bytes below, so they have to be read into the form before the files are deleted.
        EXPECT_EQ(crashDumpFiles(), QStringList()) << "removed right after posting";
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Server.requests().size() == 1; })) << testCase.reportType;
        const THttpTestRequest& request = m_Server.requests().front();
        EXPECT_EQ(request.method, QByteArray("POST"));
        EXPECT_EQ(request.path, QByteArray("/crash"));
        EXPECT_TRUE(request.body.contains("COMMENT-TEXT"));
        EXPECT_TRUE(request.body.contains(testCase.reportType));
        EXPECT_TRUE(request.body.contains("Emberfall"));
        EXPECT_EQ(request.body.contains("OLDER-DUMP-BYTES"), testCase.carriesFiles);
        EXPECT_EQ(request.body.contains("SESSION-BYTES"), testCase.carriesFiles);
        EXPECT_EQ(request.body.contains("LOG-LINE"), testCase.carriesLogMessages);
        // The newer dump is removed along with the older one but is never sent.
        EXPECT_FALSE(request.body.contains("NEWER-DUMP-BYTES"));
    }
}

// The installation's "crashReportUrl" left empty, as shipped, or one that is
// no http address with a host: this test's server with its "http:" left out,
// or written as "localhost:PORT/crash", whose protocol reads as "localhost";
// a client that guessed would post the report there.
enum class EReceiverAddress {
    Empty,
    WithoutProtocol,
    HostAsProtocol
};

class GameClientQuitWithoutReceiver : public GameClientQuit, public ::testing::WithParamInterface<EReceiverAddress>
{
protected:
    // The server is a member of the base fixture and exists before SetUp asks for this address, so
    // its real port can be used. A post sent on a guess would therefore arrive and be seen.
    QString receiverAddress() const override
    {
        const QUrl server = m_Server.url(QStringLiteral("/crash"));
        switch (GetParam()) {
        case EReceiverAddress::Empty:
            return QString();
        case EReceiverAddress::WithoutProtocol:
            // Leaves a text that starts with two slashes, followed by the host, the port and the
            // path.
            return server.toString(QUrl::RemoveScheme);
        case EReceiverAddress::HostAsProtocol:
            return QStringLiteral("localhost:%1/crash").arg(server.port());
        }
        // Reached only for a value outside the three enumerators.
        return QString();
    }
};

// The dialog tells of the crash without promising a sending; its answer
// removes the dumps, and no dump file is read on the way.
TEST_P(GameClientQuitWithoutReceiver, TheDialogPromisesNoSendingAndNoDumpIsRead)
{
    writeTwoDumps();
    // Annotations that cannot be read: reading them would say so.
    QFile::remove(crashDumpPath(QStringLiteral("older.dmp.json")));
    // A folder in the file's place makes a read attempt log a warning about the annotations, so
    // the absence of that warning shows that no attempt was made. The file has to be removed
    // first, or the folder could not be created.
    ASSERT_TRUE(QDir().mkpath(crashDumpPath(QStringLiteral("older.dmp.json"))));
    auto pDialog = std::make_shared<orvan::gamewindow::TCrashReportDialogController>(&m_Engine, m_pPlaceholder.get());
    TGameClientTestPeer::setCrashReportDialog(*m_pClient, pDialog);
    orvan::testsupport::TWarningCapture capture;

    TGameClientTestPeer::checkForCrashReport(*m_pClient);

    ASSERT_TRUE(pDialog->isShown());
    QQuickItem* pPage = pDialog->dialogItem();
    ASSERT_NE(pPage, nullptr);
    // An item that does not exist counts as not shown. The visible cancel button below shows that
    // the lookup finds items by these names.
    const auto shown = [pPage](const char* name) {
        auto* pItem = pPage->findChild<QQuickItem*>(QString::fromLatin1(name));
        return pItem != nullptr && pItem->isVisible();
    };
    EXPECT_EQ(pPage->findChild<QQuickItem*>(QStringLiteral("description"))->property("text").toString().toStdString(),
              "crashreport_dialog_description_no_receiver");
    EXPECT_FALSE(shown("reportContent")) << "the page describes the report it cannot send";
    EXPECT_FALSE(shown("sendFullReportButton"));
    EXPECT_TRUE(shown("cancelButton"));
    EXPECT_TRUE(capture.warnings().filter(QStringLiteral("annotations")).isEmpty())
        << capture.warnings().join('\n').toStdString();

    // Return answers the dialog, which must close and remove the dumps without posting.
    pressKey(pPage, Qt::Key_Return);

    EXPECT_FALSE(pDialog->isShown());
    EXPECT_EQ(crashDumpFiles().join(' ').toStdString(), "") << "offered once";
    EXPECT_TRUE(receivedInTheEnd().empty()) << "nothing is posted";
    // Checked a second time because the capture is still running and the answer must not read the
    // annotations either.
    EXPECT_TRUE(capture.warnings().filter(QStringLiteral("annotations")).isEmpty())
        << capture.warnings().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EmptyOrNoHttpAddress, GameClientQuitWithoutReceiver,
                         ::testing::Values(EReceiverAddress::Empty, EReceiverAddress::WithoutProtocol,
                                           EReceiverAddress::HostAsProtocol),
                         [](const ::testing::TestParamInfo<EReceiverAddress>& info) {
                             // Turns the parameter into the readable end of the test's name; the
                             // return after the switch serves values outside the enumerators.
                             switch (info.param) {
                             case EReceiverAddress::Empty:
                                 return "Empty";
                             case EReceiverAddress::WithoutProtocol:
                                 return "WithoutProtocol";
                             case EReceiverAddress::HostAsProtocol:
                                 return "HostAsProtocol";
                             }
                             return "";
                         });

TEST_F(GameClientQuit, ASendRequestWithoutAFoundDumpIsIgnored)
{
    writeTwoDumps();
    // No check for a dump has run, so there is no sender, although dumps lie in the folder.
    TGameClientTestPeer::sendCrashReport(*m_pClient, true);
    // All four files are still there: the older dump with its two companions, and the newer dump.
    EXPECT_EQ(crashDumpFiles().size(), 4) << "nothing offered, nothing removed";
    EXPECT_TRUE(receivedInTheEnd().empty()) << "nothing sent";
}

} // namespace
