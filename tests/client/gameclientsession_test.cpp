// Session switching of the client object, driven through its seams: the
// login flow is a list of characters and a counter of returns to that list,
// the live sessions are fakes that record their meta information and are
// told when to disconnect, the dialogs record whether they are up. The
// reaction controller is the real one, for its reconnect flag.
#include "analysers/itempricestorage.h"
#include "client/gameclient.h"
#include "game/characterconfigurationmanager.h"

#include "authentication/characterlogindata.h"
#include "authentication/logincredentials.h"
#include "authentication/loginpublickey.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "game/fpsdropslogger.h"
#include "game/gamesession.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"
#include "gamesession/gameserversession.h"
#include "gamesession/sessiondumpgamesession.h"
#include "gamesession/tutorialsessiondumpgamesession.h"
#include "gamewindow/targetselectioncontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/dialoggameactions.h"
#include "input/sessiondumpgameactions.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/jsonwebrequest/clientoptionsuploader.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "shared/support/httptestserver.h"
#include "support/clientfixture.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace orvan::client::test {
namespace {

using orvan::authentication::TCharacterLoginData;
using orvan::authentication::TLoginCredentials;
using orvan::game::TGameserverGameSessionMetaInfo;
using orvan::testsupport::THttpTestRequest;
using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;

// The live session's meta information the client handed the fake session.
std::shared_ptr<TGameserverGameSessionMetaInfo> liveMetaInfo(const orvan::testsupport::TFakeGameSession& session)
{
    // The cast gives null when the session was handed another kind of meta information, such as a
    // replay's, or none at all. Only the first test checks for null; the others dereference the
    // result directly, so use it there only on sessions that came from the live factory.
    return std::dynamic_pointer_cast<TGameserverGameSessionMetaInfo>(session.metaInfo);
}

// A message dialog without a page (the client's tests have no QML): it only
// says whether it is up, and keeps the base's rules of showing and closing.
class TRecordingDialog : public orvan::gamewindow::TMessageDialogController
{
public:
    using TMessageDialogController::TMessageDialogController;
    // Reflects the last call of show() or close(), while showCount never goes down. Together they
    // tell a dialog that stayed up from one that was closed and put up again: after a second show
    // the count is 2 although shown is true in both cases.
    bool shown = false;
    int showCount = 0;

    void createQmlObject() override {}
    void show() override
    {
        TMessageDialogController::show();
        shown = true;
        ++showCount;
    }
    void close() override
    {
        // The record falls before the base closes, so whatever the base runs while closing already
        // finds the dialog down.
        shown = false;
        TMessageDialogController::close();
    }
};

// The client under test, with its factories and login flow replaced. Each factory override keeps a
// shared pointer to the session it hands out, so a test can still inspect or compare a session
// after the client has let it go. The using-declarations only make the client's own handlers
// callable, which lets a test play an event without a server behind it.
class TSessionSwitchingClient : public TGameClient
{
public:
    using TGameClient::connectClientToGameserverWithExistingCredentials;
    using TGameClient::gameSessionServices;
    using TGameClient::m_pFPSDropsLogger;
    using TGameClient::onAbortConnectClientToGameserver;
    using TGameClient::onGameSessionConnected;
    using TGameClient::onGameSessionDisconnected;
    using TGameClient::onGameSessionLoginSuccessful;
    using TGameClient::onStartTargetSelection;
    using TGameClient::TGameClient;

    // Copied out on each call of characterLoginData(), so a test can change the list while a
    // session is running and the next login sees the new one.
    std::vector<TCharacterLoginData> characters;
    TLoginCredentials credentials;
    int returnsToCharacterList = 0;
    // Copied into a fake when it is created and not reset afterwards, so it holds for all later
    // live fakes until the test clears it.
    bool nextSessionFailsToInitialize = false;
    // Live fakes in order of creation. It stays empty while realLiveSessions is set, because the
    // factory then fills realSessions instead.
    std::vector<std::shared_ptr<orvan::testsupport::TFakeGameSession>> sessions;
    // The client's own live sessions, with their network stacks, instead of
    // fakes.
    bool realLiveSessions = false;
    // Takes both the live and the plain replay sessions the client makes itself. Tutorial sessions
    // never land here, since their factory hands out a fake whatever realLiveSessions says.
    std::vector<std::shared_ptr<orvan::game::IGameSession>> realSessions;
    // Why the real sessions' worlds could not be connected to, in order.
    QStringList refusals;

    // Must run before reactions(), connectingDialog() or adviceDialog() is used: they dereference
    // the pointers set here without a check. The engine and the item are passed as raw pointers
    // and stay the caller's, who has to keep them alive as long as the client.
    void wire(QQmlEngine* pEngine, QQuickItem* pItem)
    {
        m_DialogsUi.session.pDisconnectReaction =
            std::make_shared<orvan::gamewindow::TGameSessionDisconnectReactionController>(nullptr, nullptr, pEngine,
                                                                                          pItem, nullptr);
        m_pConnectingMessageDialog = std::make_shared<TRecordingDialog>(pEngine, pItem);
        m_pLoginAdviceMessageDialog = std::make_shared<TRecordingDialog>(pEngine, pItem);
        // Bound to the session as the client's own are.
        m_pConnectingMessageDialog->setSessionBound(true);
        // The test of the session's signals depends on this: it puts the advice dialog up and
        // expects the end of the session alone to take it down.
        m_pLoginAdviceMessageDialog->setSessionBound(true);
    }
    orvan::gamewindow::TGameSessionDisconnectReactionController& reactions()
    {
        return *m_DialogsUi.session.pDisconnectReaction;
    }
    // The static cast is right only because wire() put a TRecordingDialog into this member. Should
    // anything else replace the dialog, the cast would not notice.
    TRecordingDialog& connectingDialog() { return static_cast<TRecordingDialog&>(*m_pConnectingMessageDialog); }
    TRecordingDialog& adviceDialog() { return static_cast<TRecordingDialog&>(*m_pLoginAdviceMessageDialog); }
    std::shared_ptr<orvan::game::IGameSession> currentSession() const { return currentGameSession(); }
    void queueEntry(std::shared_ptr<orvan::game::TGameSessionMetaInfo> pMetaInfo)
    {
        // Entries are opened in the order they were added: after "First" and "Second" are queued,
        // runNextQueued() opens "First", and the end of that session opens "Second".
        m_GameSessionQueue.push_back(std::move(pMetaInfo));
    }
    void runNextQueued() { autoconnectNextGameSessionInQueue(); }
    void setOptionsUploader(std::shared_ptr<orvan::config::TClientOptionsUploader> pUploader)
    {
        m_pClientOptionsUploader = std::move(pUploader);
    }

    // Each kind of fake has its own list, so a test can tell which factory the client called and
    // not merely that some session was made.
    std::vector<std::shared_ptr<orvan::testsupport::TFakeGameSession>> replays;
    std::vector<std::shared_ptr<orvan::testsupport::TFakeGameSession>> tutorials;
    // Empty unless a test fills it, so a character with the tutorial flag goes straight to the
    // live session by default.
    QByteArray tutorialCatalog;
    bool nextTutorialFailsToInitialize = false;

protected:
    std::shared_ptr<orvan::game::IGameSession> createTutorialSessiondumpGameSession() override
    {
        auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
        pSession->failInitialize = nextTutorialFailsToInitialize;
        // Recorded before the client gets to initialize it, so a tutorial that fails to set up
        // still counts as one that was made.
        tutorials.push_back(pSession);
        return pSession;
    }
    QByteArray readTutorialCatalog() const override { return tutorialCatalog; }
    std::shared_ptr<orvan::game::IGameSession> createSessiondumpGameSession() override
    {
        if (realLiveSessions) {
            // The qualified name is needed: an unqualified call would come back to this override
            // and recurse without end.
            std::shared_ptr<orvan::game::IGameSession> pReal = TGameClient::createSessiondumpGameSession();
            realSessions.push_back(pReal);
            return pReal;
        }
        auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
        replays.push_back(pSession);
        return pSession;
    }
    std::shared_ptr<orvan::game::IGameSession> createGameserverGameSession() override
    {
        if (realLiveSessions) {
            std::shared_ptr<orvan::game::IGameSession> pReal = TGameClient::createGameserverGameSession();
            realSessions.push_back(pReal);
            // The client is the context object of the connection, so the lambda, which captures
            // it, cannot run once the client is gone.
            QObject::connect(pReal.get(), &orvan::game::IGameSession::connectionImpossible, this,
                             [this](const QString& reason) { refusals.append(reason); });
            return pReal;
        }
        auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
        // The flag has to be on the fake before it is returned, as the client initializes the
        // session only after that.
        pSession->failInitialize = nextSessionFailsToInitialize;
        sessions.push_back(pSession);
        return pSession;
    }
    TLoginCredentials loginCredentials() const override { return credentials; }
    std::vector<TCharacterLoginData> characterLoginData() const override { return characters; }
    // Only counts, since there is no list to show. Tests read it as proof that the client gave up
    // connecting or was told to go back.
    void returnLoginFlowToCharacterSelection() override { ++returnsToCharacterList; }
};

// Fills only the unprotected address and port and leaves the protected pair at its defaults. That
// is enough where fakes stand for the live sessions; the test that lets the client open its own
// builds its record by hand.
TCharacterLoginData character(const char* name, const char* world, bool tutorial = false)
{
    TCharacterLoginData data;
    data.m_CharacterName = QString::fromLatin1(name);
    data.m_WorldName = QString::fromLatin1(world);
    data.m_UnprotectedAddress = QStringLiteral("127.0.0.1");
    data.m_UnprotectedPort = 7172;
    data.m_Tutorial = tutorial;
    return data;
}

QString annotation(const char* key)
{
    // The crash handler is one object for the whole process, so annotations outlive a client and a
    // test. A value read here proves something only if the test's own login, or the test itself,
    // has set it.
    return ::shared::TCrashHandler::instance().annotation(QString::fromLatin1(key));
}

// Makes a client for each test and can replace it in the middle of one. Tests that go through
// several cases call makeClient() per case, because the client's counters and session lists only
// grow and would carry over from one case to the next.
class GameClientSessionTest : public orvan::test::TClientTest<TSessionSwitchingClient>
{
protected:
    void SetUp() override
    {
        TClientTest::SetUp();
        makeClient();
    }

    // A fresh client with the reaction controller and the two dialogs, over
    // the options and configuration the folder holds now.
    void makeClient()
    {
        // The old client goes first. Its dialogs and its reaction controller were handed the
        // placeholder item as a raw pointer, so replacing the item while they still exist would
        // leave them pointing at a deleted one.
        m_pClient.reset();
        // Cleared after the old client is gone, so anything it published up to its end is dropped
        // too.
        m_Published.clear();
        readUserFiles();
        m_pPlaceholder = std::make_unique<QQuickItem>();
        TClientTest::makeClient();
        m_pClient->initialize();
        // Comes after initialize(), so that the recording dialogs and this reaction controller are
        // what the members hold in the end, whatever initialize() put there.
        m_pClient->wire(&m_Engine, m_pPlaceholder.get());
        m_pClient->credentials.m_EMailAddress = QStringLiteral("player@example.invalid");
        // The value turns up again in the tests: as the session key of the login request and as
        // the client session id of the tutorial's meta information.
        m_pClient->credentials.m_SessionKey = QStringLiteral("web-session-key");
        // The client is the context as well as the sender, so the connection ends with it and a
        // later makeClient() does not record actions twice.
        QObject::connect(m_pClient.get(), &TGameClient::publishGameAction, m_pClient.get(),
                         [this](std::shared_ptr<orvan::input::IGameAction> pAction) { m_Published << pAction; });
    }

    TSessionSwitchingClient& client() { return *m_pClient; }
    // Reads a property of the placeholder item by name. A property that was never set also reads
    // as an empty string, so an empty result shows that the title was cleared only if it was seen
    // filled before.
    QString windowTitleExtension() const { return m_pPlaceholder->property("windowTitleExtension").toString(); }

    // Chooses the characters and waits until the choice has run: a session
    // exists or the player is back at the list.
    void choose(std::vector<TCharacterLoginData> characters)
    {
        client().characters = std::move(characters);
        // Both counts are taken before the login starts, so the wait also works when the client
        // already has sessions or returns from earlier in the test.
        const std::size_t sessionsBefore = client().sessions.size();
        const int returnsBefore = client().returnsToCharacterList;
        client().connectClientToGameserverWithExistingCredentials();
        // A failed assertion leaves only this helper, not the test that called it. Callers
        // therefore check the number of sessions themselves before they take the first one.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Tutorials are not watched. A choice that starts a tutorial replay satisfies neither
            // condition until that replay ends, which is why the tutorial test calls the client
            // directly instead of using this helper.
            return client().sessions.size() > sessionsBefore || client().returnsToCharacterList > returnsBefore;
        }));
    }

    QList<std::shared_ptr<orvan::input::IGameAction>> m_Published;
};

// Each case runs on a fresh client, so the expected counts are absolute: one dialog shown, and
// then either one session or one return to the list.
TEST_F(GameClientSessionTest, TheChoiceConnectsTheFirstCharacterOrReturnsToTheList)
{
    const struct
    {
        const char* name;
        std::vector<TCharacterLoginData> characters;
        bool connects;
    } cases[] = {
        {"one record", {character("Arin", "Westmark")}, true},
        {"two records connect the first", {character("Arin", "Westmark"), character("Bela", "Eastmoor")}, true},
        // The catalogue has no replay yet: the live session comes alone.
        {"tutorial flag", {character("Arin", "Westmark", true)}, true},
        {"no record", {}, false},
    };
    for (const auto& c : cases) {
        makeClient();
        // Set beforehand so that the case without a record proves the flag is cleared, and not
        // merely that nobody ever raised it.
        client().reactions().setReconnectRequested(true);
        choose(c.characters);
        // Holds for the empty list too: the dialog goes up before the client finds that there is
        // nothing to connect, and is closed again afterwards.
        EXPECT_EQ(client().connectingDialog().showCount, 1) << c.name;
        if (!c.connects) {
            // What the dialog's cancel does: no reconnect, back to the list.
            EXPECT_TRUE(client().sessions.empty()) << c.name;
            EXPECT_EQ(client().returnsToCharacterList, 1) << c.name;
            EXPECT_FALSE(client().reactions().reconnectRequested()) << c.name;
            EXPECT_EQ(client().currentSession(), nullptr) << c.name;
            EXPECT_FALSE(client().connectingDialog().shown) << c.name;
            continue;
        }
        ASSERT_EQ(client().sessions.size(), 1U) << c.name;
        const std::shared_ptr<orvan::testsupport::TFakeGameSession>& pSession = client().sessions.front();
        EXPECT_EQ(client().currentSession(), pSession) << c.name;
        EXPECT_EQ(pSession->startCount, 1) << c.name;
        EXPECT_EQ(client().returnsToCharacterList, 0) << c.name;
        const auto pMetaInfo = liveMetaInfo(*pSession);
        ASSERT_NE(pMetaInfo, nullptr) << c.name;
        // The whole record is compared, not just the name. With Arin and Bela in the list, the
        // request must carry Arin's world, address and port as well.
        EXPECT_EQ(pMetaInfo->loginRequestData.m_Character, c.characters.front()) << c.name;
        EXPECT_EQ(pMetaInfo->loginRequestData.m_Credentials.m_SessionKey, QStringLiteral("web-session-key"));
        EXPECT_EQ(pMetaInfo->loginPublicKey, orvan::authentication::loginPublicKeyModulus(*m_pConfig)) << c.name;
        // Both sides of the comparison above come from the same configuration, so two empty keys
        // would also be equal. The length rules that out.
        EXPECT_EQ(pMetaInfo->loginPublicKey.size(), orvan::authentication::loginPublicKeyLength) << c.name;
        EXPECT_EQ(pMetaInfo->pCrashHandler, &::shared::TCrashHandler::instance()) << c.name;
        ASSERT_NE(pMetaInfo->queueConfiguration, nullptr) << c.name;
        ASSERT_NE(pMetaInfo->movementIntentConfiguration, nullptr) << c.name;
        EXPECT_EQ(pMetaInfo->maxChatBacklogLength, 1000) << c.name;
        // No login success has been reported at this point: the annotations are set as soon as the
        // session is opened, earlier than the window title.
        EXPECT_EQ(annotation("Character"), c.characters.front().m_CharacterName) << c.name;
        EXPECT_EQ(annotation("Server"), c.characters.front().m_WorldName) << c.name;
    }
}

// A second login cannot open a session next to the running one. It raises the reconnect flag and
// publishes one quit action; the disconnect handler later finds the flag, clears it and starts the
// login that was put off.
TEST_F(GameClientSessionTest, ALoginDuringASessionQuitsItAndLogsInAgainAfterTheDisconnect)
{
    choose({character("Arin", "Westmark")});
    const std::shared_ptr<orvan::game::IGameSession> pFirst = client().currentSession();
    ASSERT_NE(pFirst, nullptr);

    // Replaced while Arin's session is still running. The login after the disconnect must read the
    // list afresh, or it would log Arin in again.
    client().characters = {character("Bela", "Eastmoor")};
    client().connectClientToGameserverWithExistingCredentials();
    // Asked twice before the server answers: still one logout.
    client().connectClientToGameserverWithExistingCredentials();
    // Lets work that the two calls may have left in the event loop run, so that a second quit
    // action would show in the list.
    QCoreApplication::processEvents();
    ASSERT_EQ(m_Published.size(), 1);
    EXPECT_EQ(m_Published.front()->type(), 68);
    auto pQuit = std::dynamic_pointer_cast<orvan::input::TGameActionQuitGame>(m_Published.front());
    ASSERT_NE(pQuit, nullptr);
    EXPECT_FALSE(pQuit->getValue());
    EXPECT_EQ(client().sessions.size(), 1U);
    // Still 1: the connecting dialog does not go up again while the old session waits for its end.
    // The count reaches 2 only in the disconnect handler.
    EXPECT_EQ(client().connectingDialog().showCount, 1);
    EXPECT_TRUE(client().reactions().reconnectRequested());

    // Stands for the server's answer to the logout. The flag and the dialog are checked right
    // after the call, whereas the new session is waited for through the event loop.
    client().onGameSessionDisconnected();
    EXPECT_FALSE(client().reactions().reconnectRequested());
    EXPECT_EQ(client().connectingDialog().showCount, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return client().sessions.size() == 2; }));
    EXPECT_EQ(liveMetaInfo(*client().sessions.back())->loginRequestData.m_Character.m_CharacterName,
              QStringLiteral("Bela"));
    EXPECT_EQ(client().currentSession(), client().sessions.back());
    // The login that follows the disconnect finds no session to quit, so the number of published
    // actions stays at 1.
    EXPECT_EQ(m_Published.size(), 1);
}

TEST_F(GameClientSessionTest, AbortClearsTheReconnectFlagAndEndsTheSession)
{
    choose({character("Arin", "Westmark")});
    // Raised by hand, so the session ends with a reconnect pending. Aborting has to drop that
    // request, or the end of the session would start a new login.
    client().reactions().setReconnectRequested(true);

    client().onAbortConnectClientToGameserver();
    EXPECT_FALSE(client().reactions().reconnectRequested());
    EXPECT_EQ(client().currentSession(), nullptr);
    EXPECT_EQ(client().returnsToCharacterList, 1);
    EXPECT_FALSE(client().connectingDialog().shown);
    // No login follows.
    QCoreApplication::processEvents();
    // Still the one session from the choice above. The fake stays in the list after the client has
    // let it go, so 1 means that nothing was opened after the abort.
    EXPECT_EQ(client().sessions.size(), 1U);
    EXPECT_EQ(client().connectingDialog().showCount, 1);
}

TEST_F(GameClientSessionTest, TitleAndAnnotationsFollowTheLoginAndGoAfterTheLastSession)
{
    choose({character("Arin", "Westmark")});
    client().onGameSessionLoginSuccessful();
    // The title takes the name only once the login has succeeded, so the handler above has to be
    // called before this check.
    EXPECT_EQ(windowTitleExtension(), QStringLiteral("Arin"));
    EXPECT_EQ(annotation("Character"), QStringLiteral("Arin"));
    EXPECT_EQ(annotation("Server"), QStringLiteral("Westmark"));

    ::shared::TCrashHandler& crashHandler = ::shared::TCrashHandler::instance();
    // The test sets all five keys itself, so their removal is checked without relying on which of
    // them a fake session would have filled.
    const QStringList sessionKeys = {QStringLiteral("Character"), QStringLiteral("Server"), QStringLiteral("Position"),
                                     QStringLiteral("UnprotectedWorldAddress"),
                                     QStringLiteral("ProtectedWorldAddress")};
    for (const QString& key : sessionKeys)
        crashHandler.setAnnotation(key, QStringLiteral("set"));
    // Not one of the session's keys. It shows that the end of a session removes its own
    // annotations and does not wipe the whole set.
    crashHandler.setAnnotation(QStringLiteral("Version"), QStringLiteral("kept"));

    client().onGameSessionDisconnected();
    EXPECT_EQ(client().currentSession(), nullptr);
    EXPECT_EQ(windowTitleExtension(), QString());
    for (const QString& key : sessionKeys)
        EXPECT_FALSE(crashHandler.annotations().count(key)) << key.toStdString();
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("Version")), QStringLiteral("kept"));
    // Without a reconnect request nothing else happens.
    QCoreApplication::processEvents();
    EXPECT_EQ(client().sessions.size(), 1U);
}

TEST_F(GameClientSessionTest, AQueuedSessionOpensWhenTheCurrentOneEnds)
{
    // Deliberately a name that is not in the queue. A queued session must log in with the
    // character of its own entry, so finding "Arin" in the second session would mean the list had
    // been read instead.
    client().characters = {character("Arin", "Westmark")};
    for (const char* name : {"First", "Second"}) {
        auto pMetaInfo = std::make_shared<TGameserverGameSessionMetaInfo>();
        pMetaInfo->loginRequestData.m_Character = character(name, "Westmark");
        client().queueEntry(pMetaInfo);
    }
    client().runNextQueued();
    ASSERT_EQ(client().sessions.size(), 1U);

    // Through the session's own signal, from the event loop: the client
    // reacts first (here it opens the next session), and only then reports
    // the end, naming the session that ended, not the one opened next.
    QObject receiver;
    std::vector<std::shared_ptr<orvan::game::IGameSession>> reported;
    // Notes which session the client holds at the moment of each report. Looking at it after the
    // wait would not show whether the next session was opened before or after the report.
    std::vector<std::shared_ptr<orvan::game::IGameSession>> currentWhenReported;
    // The receiver lives only as long as the test body, while the client lives on in the fixture.
    // Without it as context, a late signal could reach the lambda after the local lists it refers
    // to are gone.
    QObject::connect(&client(), &TGameClient::currentGamesessionDisconnected, &receiver,
                     [&](std::shared_ptr<orvan::game::IGameSession> pSession) {
                         reported.push_back(pSession);
                         currentWhenReported.push_back(client().currentSession());
                     });
    const std::shared_ptr<orvan::game::IGameSession> pFirst = client().sessions.front();
    emit client().sessions.front()->disconnected();
    // Nothing may have happened yet: the client handles the signal from the event loop, so the
    // session that emits it is not replaced while its own signal is still being delivered.
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(client().sessions.size(), 1U);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reported.empty(); }));
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported.front(), pFirst);
    ASSERT_EQ(client().sessions.size(), 2U);
    EXPECT_EQ(currentWhenReported.front(), client().sessions.back());
    EXPECT_EQ(client().currentSession(), client().sessions.back());
    EXPECT_EQ(liveMetaInfo(*client().sessions.back())->loginRequestData.m_Character.m_CharacterName,
              QStringLiteral("Second"));
    EXPECT_EQ(annotation("Character"), QStringLiteral("Second"));

    // The last one ends: the report comes once the client holds no session.
    const std::shared_ptr<orvan::game::IGameSession> pSecond = client().sessions.back();
    emit client().sessions.back()->disconnected();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.size() == 2U; }));
    EXPECT_EQ(reported.back(), pSecond);
    EXPECT_EQ(currentWhenReported.back(), nullptr);
    EXPECT_EQ(client().currentSession(), nullptr);
    // The queue is empty now and no reconnect was requested, so the end of the second session
    // opens no third one.
    EXPECT_EQ(client().sessions.size(), 2U);
}

TEST_F(GameClientSessionTest, ASessionThatCannotBeSetUpReturnsToTheList)
{
    client().nextSessionFailsToInitialize = true;
    choose({character("Arin", "Westmark")});
    // choose() can return as soon as the fake exists, which may be before its failed
    // initialization has been dealt with, so the return to the list is waited for separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client().returnsToCharacterList == 1; }));
    EXPECT_EQ(client().currentSession(), nullptr);
    // A session whose initialization failed must never be started.
    EXPECT_EQ(client().sessions.front()->startCount, 0);
}

TEST_F(GameClientSessionTest, ACharacterWhoseWorldCannotConnectFailsAtOnceNamingTheReason)
{
    // The login reply's character without a listed world (world 0, no
    // addresses), or a world whose addresses can never connect. Choosing it
    // ends the live session before any connection attempt, with the
    // connection-failed message naming the protected address as the reply
    // gave it and why, and without the automatic attempts and their
    // count-downs.
    struct TCase
    {
        const char* name;
        QString host;
        qint32 port;
        QString reason;
    };
    const QString longHost(5000, QLatin1Char('w'));
    // The host is judged before the port: the first case has port 0 as well, yet its reason is "no
    // host". The port cases sit just outside the range of 1 to 65535, with 65536 as the first
    // number above it.
    const TCase cases[] = {
        {"world not listed", QString(), 0, QStringLiteral("address '' with port 0: no host")},
        {"port above the range", QStringLiteral("10.0.0.9"), 65536,
         QStringLiteral("address '10.0.0.9' with port 65536: port 65536 is not between 1 and 65535")},
        {"negative port", QStringLiteral("game.example.test"), -1,
         QStringLiteral("address 'game.example.test' with port -1: port -1 is not between 1 and 65535")},
        {"host with spaces", QStringLiteral("game world"), 7171,
         QStringLiteral("address 'game world' with port 7171: the host is no valid name")},
        {"5000-character host", longHost, 7171,
         QStringLiteral("address '%1' with port 7171: the host is no valid name").arg(longHost)},
        {"a percent escape in the host", QStringLiteral("127.0.0.%31"), 7171,
         QStringLiteral("address '127.0.0.%31' with port 7171: the host holds a percent escape")},
    };
    client().realLiveSessions = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        client().realSessions.clear();
        client().refusals.clear();
        // The dialog belongs to the client, which all the cases share. Left open by one case, it
        // would satisfy the wait of the next before anything had been tried.
        client().reactions().connectionErrorDialog().close();
        TCharacterLoginData refused;
        refused.m_CharacterName = QStringLiteral("Wren");
        refused.m_WorldName = QStringLiteral("Westmark");
        refused.m_ProtectedAddress = c.host;
        refused.m_ProtectedPort = c.port;
        // Both address pairs carry the same bad values, so the unprotected one offers no way to
        // connect after all.
        refused.m_UnprotectedAddress = c.host;
        refused.m_UnprotectedPort = c.port;
        client().characters = {refused};
        // Made anew for each case, so its count starts at zero and covers this case only.
        QSignalSpy loginAgain(
            &client().reactions(),
            &orvan::gamewindow::TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);

        // Called directly because choose() waits for the list of fakes to grow, which it does not
        // do while the client's own sessions are in use.
        client().connectClientToGameserverWithExistingCredentials();
        ASSERT_TRUE(QTest::qWaitFor([&] { return client().reactions().connectionErrorDialog().isShown(); }, 10000))
            << "reconnection attempts: " << client().reactions().reconnectAttempts();
        ASSERT_EQ(client().realSessions.size(), 1U);
        // The client's one price table takes the world of the session's
        // character.
        const auto pCharacterParts = client().realSessions.front()->getCharacterConfigurationManager();
        ASSERT_NE(pCharacterParts, nullptr);
        ASSERT_NE(pCharacterParts->itemPriceStorage(), nullptr);
        EXPECT_EQ(pCharacterParts->itemPriceStorage()->currentWorld(), QStringLiteral("Westmark"));
        // The failure is final, so neither the dialog of the automatic attempts nor their counter
        // may have moved.
        EXPECT_FALSE(client().reactions().reconnectDialog().isShown());
        EXPECT_EQ(client().reactions().reconnectAttempts(), 0);
        QQuickItem* pMessage = client().reactions().connectionErrorDialog().dialogItem();
        ASSERT_NE(pMessage, nullptr);
        EXPECT_EQ(pMessage->property("caption").toString(), QStringLiteral("connection_failed_caption"));
        // The reason the message shows (its text is the test's id only).
        ASSERT_EQ(client().refusals.size(), 1);
        // The output is cut to 300 characters, because the reason repeats the host and one case
        // has a host of 5000.
        EXPECT_TRUE(client().refusals.front().contains(c.reason)) << client().refusals.front().left(300).toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return client().currentSession() == nullptr; }));
        EXPECT_FALSE(client().connectingDialog().shown);
        // Nothing more follows: no second session, no login again.
        QTest::qWait(0);
        // Counted after the event loop has run once more, so a second attempt that was only
        // waiting there would show up.
        EXPECT_EQ(client().realSessions.size(), 1U);
        EXPECT_EQ(loginAgain.count(), 0);
    }
}

// Every session is made from the client's services, and its one price
// table takes the world of the character the session logs in: the first.
TEST_F(GameClientSessionTest, EachSessionsServicesPriceItemsInTheWorldOfTheCharacterLoggingIn)
{
    client().characters = {character("Arin", "Westmark"), character("Bela", "Eastmoor")};
    // Asking for the services is what sets the world of the price table, as a side effect. The
    // pointer is kept so the next steps can watch the same table change.
    const auto pPrices = client().gameSessionServices().pItemPriceStorage;
    ASSERT_NE(pPrices, nullptr);
    EXPECT_EQ(pPrices->currentWorld(), QStringLiteral("Westmark"));
    client().characters = {character("Bela", "Eastmoor")};
    // The same table must come back. Sessions share it, so whoever still holds the pointer from
    // before also sees Eastmoor after this call.
    EXPECT_EQ(client().gameSessionServices().pItemPriceStorage, pPrices);
    EXPECT_EQ(pPrices->currentWorld(), QStringLiteral("Eastmoor"));
}

TEST_F(GameClientSessionTest, TheSessionsSignalsReachTheDialogsAndTheLoginFlow)
{
    choose({character("Arin", "Westmark")});
    // The reference stays valid to the end of the test because the client's list of fakes owns the
    // session too, even after the client has let it go.
    orvan::testsupport::TFakeGameSession& session = *client().sessions.front();

    emit session.gameLoginAdviceMessage(QStringLiteral("Mind the bridge."));
    EXPECT_TRUE(client().adviceDialog().shown);

    // Checked first, so that the dialog found down after the error message was closed by that
    // message and not by something earlier.
    ASSERT_TRUE(client().connectingDialog().shown);
    emit session.gameLoginErrorMessage(QStringLiteral("The world is full."));
    EXPECT_FALSE(client().connectingDialog().shown);

    emit session.showCharacterSelectionDialog();
    // Read straight after the signal, with no event loop in between, as for the two messages
    // above. The session's disconnected() signal differs: it is handled later.
    EXPECT_EQ(client().returnsToCharacterList, 1);

    // The session-bound dialogs close with the session.
    client().onGameSessionDisconnected();
    EXPECT_FALSE(client().adviceDialog().shown);
}

TEST_F(GameClientSessionTest, TargetSelectionStartsThroughTheControllerInTheQmlContext)
{
    // Without a controller in the context nothing happens and nothing throws.
    client().onStartTargetSelection();

    QQuickItem root;
    // Declared after the item it is given, so it is destroyed before that item.
    orvan::gamewindow::TTargetSelectionController controller(&root);
    m_Engine.rootContext()->setContextProperty(
        QString::fromLatin1(orvan::gamewindow::TTargetSelectionController::rootContextName), &controller);
    choose({character("Arin", "Westmark")});
    emit client().sessions.front()->startTargetSelection();
    EXPECT_TRUE(controller.isSelecting());
    controller.onTargetSelectionFinished();
    // The engine belongs to the fixture and outlives this controller. Without the reset, its
    // context would keep a name that pointed at a destroyed local object.
    m_Engine.rootContext()->setContextProperty(
        QString::fromLatin1(orvan::gamewindow::TTargetSelectionController::rootContextName), nullptr);
}

// The report's "config" member: Base64 of a zlib stream of the options' compact
// JSON text.
QJsonObject decodedOptionsReport(const QByteArray& body)
{
    // If the body is no JSON or lacks the member, this yields an empty array, and the size check
    // below turns that into an empty object instead of reading past the end.
    const QByteArray zlib = QByteArray::fromBase64(
        QJsonDocument::fromJson(body).object().value(QStringLiteral("config")).toString().toLatin1());
    if (zlib.size() < 2 || static_cast<quint8>(zlib[0]) != 0x78)
        return {};
    // qUncompress wants the inflated size in front; a small guess grows.
    QByteArray sized(4, '\0');
    // The size is a four-byte big-endian number, so the last byte is the lowest and the bytes 0,
    // 0, 0, 1 announce a single byte. Data that cannot be inflated gives an empty array and in the
    // end an empty object.
    sized[3] = 1;
    return QJsonDocument::fromJson(qUncompress(sized + zlib)).object();
}

TEST_F(GameClientSessionTest, TheOptionsReportCarriesTheEMailAddressAndNoSecret)
{
    // Answers any request with success, so the test depends on what the client sends and not on a
    // real service.
    THttpTestServer server([](const THttpTestRequest&) { return THttpTestResponse::ok("{}"); });
    client().setOptionsUploader(
        std::make_shared<orvan::config::TClientOptionsUploader>(server.url(QStringLiteral("/options"))));
    TLoginCredentials& credentials = client().credentials;
    // Each credential has a value of its own, so a failed check names the one that got into the
    // report. The session key set by the fixture is replaced for the same reason.
    credentials.m_Password = QStringLiteral("pw-secret-1");
    credentials.m_TwoFactorToken = QStringLiteral("token-secret-2");
    credentials.m_EMailLoginCode = QStringLiteral("code-secret-3");
    credentials.m_SessionKey = QStringLiteral("key-secret-4");
    choose({character("Arin", "Westmark")});

    client().onGameSessionConnected();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().empty(); }));
    const QByteArray body = server.requests().front().body;
    EXPECT_TRUE(body.contains("player@example.invalid")) << body.toStdString();
    // This search covers what the body carries as plain text. The compressed member cannot be
    // searched that way and is compared as a whole further down.
    for (const char* secret : {"pw-secret-1", "token-secret-2", "code-secret-3", "key-secret-4"})
        EXPECT_FALSE(body.contains(secret)) << secret;
    // The options travel compressed: the inflated text is the options' own JSON.
    const QJsonObject options = decodedOptionsReport(body);
    // The decoder returns an empty object on failure. This check reports that case by itself, with
    // the body, before the comparison.
    EXPECT_FALSE(options.isEmpty()) << body.toStdString();
    EXPECT_EQ(options, m_pClientOptions->writeToJson().object());
}

// Stands in for the upload of spike reports: it overrides the one call the logger makes and keeps
// the document, so no request leaves the test. That is also why the null pointers for the base and
// the empty address given to the logger do not matter here.
class TRecordingSpikeUploader : public ::shared::TJsonDocumentUploaderBase
{
public:
    TRecordingSpikeUploader()
        : TJsonDocumentUploaderBase(nullptr, nullptr)
    {
    }
    void upload(const QUrl&, const QJsonDocument& document) override { reports.push_back(document.object()); }

    std::vector<QJsonObject> reports;
};

// A frame-time spike names the first character of the login and its world.
TEST_F(GameClientSessionTest, TheSpikeLoggerLearnsTheFirstCharacterOnConnection)
{
    // Time stands still on this clock except when the test advances it, so the logger's silent
    // start does not depend on how fast the test runs.
    auto pClock = orvan::testsupport::TSettableClockService::atMicroseconds(1700000000000000);
    auto pUploader = std::make_shared<TRecordingSpikeUploader>();
    // Put in place before the connection is reported, because that is when the client tells the
    // logger the character and the world.
    client().m_pFPSDropsLogger = std::make_shared<orvan::game::FPSDropsLogger>(
        QUrl(), m_pClientOptions, QStringLiteral("OpenGL"), pClock, pUploader);
    choose({character("Arin", "Westmark"), character("Bryn", "Eastfold")});
    client().onGameSessionConnected();

    // Spikes are not reported during the silent start, so it has to be over before the frames
    // below count.
    pClock->advance(orvan::game::FPSDropsLogger::kSilentStartMilliseconds);
    for (std::size_t i = 0; i < orvan::game::FPSDropsLogger::kWatchedFrames; ++i)
        client().m_pFPSDropsLogger->onFrameDuration(16);
    // Stands out against a full window of even frames. The loop below then adds half the window
    // less one: with 100 watched frames, 49 would follow, leaving 50 before the spike and 49 after
    // it.
    client().m_pFPSDropsLogger->onFrameDuration(400);
    // The spike is judged once it is the middle of the watched frames.
    for (std::size_t i = 1; i < orvan::game::FPSDropsLogger::kWatchedFrames / 2; ++i)
        client().m_pFPSDropsLogger->onFrameDuration(16);
    // Exactly one report: neither the even frames nor the spike's way through the window may cause
    // another. The index-free check of the list's size also guards the access to its front below.
    ASSERT_EQ(pUploader->reports.size(), 1u);
    EXPECT_EQ(pUploader->reports.front().value("characterName").toString(), QStringLiteral("Arin"));
    EXPECT_EQ(pUploader->reports.front().value("worldName").toString(), QStringLiteral("Westmark"));
}

TEST_F(GameClientSessionTest, SessiondumpStartReplacesTheQueueAndPlaysWithoutTheConnectingDialog)
{
    // A live session is waiting and a reconnect is requested, so two things could open a live
    // session after the replay. The last check of this test shows that neither does.
    client().queueEntry(std::make_shared<TGameserverGameSessionMetaInfo>());
    client().reactions().setReconnectRequested(true);
    const QUrl dump(QStringLiteral("http://127.0.0.1:1/tutorial/replay.dump"));
    const QUrl hints(QStringLiteral("http://127.0.0.1:1/tutorial/hints.json"));
    // The arguments after the two addresses are the size, the duration, the kind of replay and the
    // character id, as the checks below read them back. Kind 0 selects the plain replay.
    client().handleGameAction(
        std::make_shared<orvan::input::TGameActionSessiondumpStart>(dump, hints, 4321, 120000, 0, 77));
    // Checked without waiting: the action opens the replay within the call, unlike a login, which
    // goes through the event loop.
    ASSERT_EQ(client().replays.size(), 1u);
    const auto pReplay = client().replays.front();
    const auto pMetaInfo = std::dynamic_pointer_cast<orvan::game::TSessiondumpGameSessionMetaInfo>(pReplay->metaInfo);
    ASSERT_TRUE(pMetaInfo);
    EXPECT_EQ(pMetaInfo->sessiondumpUrl, dump);
    EXPECT_EQ(pMetaInfo->hintsUrl, hints);
    EXPECT_EQ(pMetaInfo->sessiondumpSize, 4321u);
    EXPECT_EQ(pMetaInfo->duration, 120000);
    EXPECT_EQ(pMetaInfo->characterId, 77u);
    EXPECT_TRUE(pMetaInfo->filled);
    EXPECT_TRUE(pMetaInfo->queueConfiguration);
    EXPECT_EQ(pReplay->startCount, 1);
    EXPECT_EQ(client().currentSession(), pReplay);
    EXPECT_EQ(client().connectingDialog().showCount, 0);
    EXPECT_EQ(client().reactions().reconnectAttempts(), 10);
    // The queued live session was replaced: a broken dump ends the replay as
    // a lost connection does, and nothing follows it.
    emit pReplay->connectionError(QStringLiteral("Packet type of sessiondump packet is invalid"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client().currentSession(); }));
    EXPECT_TRUE(client().sessions.empty());
}

// The client's own replay session, not a stand-in: a replay of kind 0 is
// the plain session-dump session (kind 1 would be the tutorial's), and it
// becomes the current session at once.
TEST_F(GameClientSessionTest, APlainSessiondumpStartPlaysTheSessiondumpSession)
{
    // The switch covers the plain replay factory as well as the live one, so the session made here
    // is the client's own.
    client().realLiveSessions = true;
    client().handleGameAction(std::make_shared<orvan::input::TGameActionSessiondumpStart>(
        QUrl(QStringLiteral("http://127.0.0.1:1/replay.dump")), QUrl(QStringLiteral("http://127.0.0.1:1/hints.json")),
        4321, 120000, 0, 77));
    ASSERT_EQ(client().realSessions.size(), 1u);
    const std::shared_ptr<orvan::game::IGameSession> pReal = client().realSessions.front();
    EXPECT_TRUE(std::dynamic_pointer_cast<orvan::game::TSessiondumpGameSession>(pReal));
    // The first cast would also succeed for a class derived from the plain replay session, so the
    // tutorial's class has to be ruled out separately.
    EXPECT_FALSE(std::dynamic_pointer_cast<orvan::game::TTutorialSessiondumpGameSession>(pReal));
    EXPECT_TRUE(client().replays.empty() && client().tutorials.empty());
    EXPECT_EQ(client().currentSession(), pReal);
    // Nothing answers at the dump's address: the replay ends as a lost
    // connection does, and the client lets the session go.
    EXPECT_TRUE(QTest::qWaitFor([&] { return client().currentSession() == nullptr; }, 10000));
}

TEST_F(GameClientSessionTest, ASessiondumpStartOfKindOnePlaysAsTheTutorial)
{
    const QUrl dump(QStringLiteral("qrc:/tutorial/tutorial.dump"));
    const QUrl hints(QStringLiteral("qrc:/tutorial/tutorial-hints.json"));
    client().handleGameAction(std::make_shared<orvan::input::TGameActionSessiondumpStart>(dump, hints, 99, 5000, 1, 3));
    // The fifth argument, 1 instead of 0, is all that sends the same action to the tutorial's
    // factory.
    EXPECT_TRUE(client().replays.empty());
    ASSERT_EQ(client().tutorials.size(), 1u);
    const auto pTutorial = client().tutorials.front();
    const auto pMetaInfo =
        std::dynamic_pointer_cast<orvan::game::TTutorialSessiondumpGameSessionMetaInfo>(pTutorial->metaInfo);
    ASSERT_TRUE(pMetaInfo);
    EXPECT_EQ(pMetaInfo->sessiondumpUrl, dump);
    EXPECT_EQ(pMetaInfo->hintsUrl, hints);
    EXPECT_EQ(pMetaInfo->replayKind, 1);
    // The action carries no such address. The client has to add it from the configuration when it
    // fills the meta information.
    EXPECT_EQ(pMetaInfo->progressServiceUrl, m_pConfig->tutorialProgressWebServiceUrl());
    EXPECT_TRUE(pMetaInfo->filled);
    EXPECT_EQ(pTutorial->startCount, 1);
    EXPECT_EQ(client().currentSession(), pTutorial);
}

TEST_F(GameClientSessionTest, ATutorialCharacterPlaysTheCataloguesFirstDumpBeforeEnteringTheWorld)
{
    // Two entries, of which only the first may be played. The second has other addresses and no
    // size or duration, so a wrong pick would show in the checks below.
    client().tutorialCatalog = R"({"sessiondumps": [
        {"url": "qrc:/tutorial/tutorial.dump", "hints": "qrc:/tutorial/tutorial-hints.json",
         "filesize": 4307, "durationMilliseconds": 120000},
        {"url": "qrc:/tutorial/other.dump", "hints": "qrc:/tutorial/other.json"}]})";
    TCharacterLoginData tutor = character("Ann", "Westmark", true);
    tutor.m_IsMale = true;
    client().characters = {tutor};
    client().connectClientToGameserverWithExistingCredentials();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client().tutorials.size() == 1; }));
    const auto pTutorial = client().tutorials.front();
    const auto pMetaInfo =
        std::dynamic_pointer_cast<orvan::game::TTutorialSessiondumpGameSessionMetaInfo>(pTutorial->metaInfo);
    ASSERT_TRUE(pMetaInfo);
    EXPECT_EQ(pMetaInfo->sessiondumpUrl, QUrl(QStringLiteral("qrc:/tutorial/tutorial.dump")));
    EXPECT_EQ(pMetaInfo->hintsUrl, QUrl(QStringLiteral("qrc:/tutorial/tutorial-hints.json")));
    EXPECT_EQ(pMetaInfo->sessiondumpSize, 4307u);
    EXPECT_EQ(pMetaInfo->duration, 120000);
    EXPECT_EQ(pMetaInfo->replayKind, 1);
    // The catalogue knows nothing of the player: name and sex come from the character record and
    // the session id from the credentials.
    EXPECT_EQ(pMetaInfo->characterName, QStringLiteral("Ann"));
    EXPECT_TRUE(pMetaInfo->male);
    EXPECT_EQ(pMetaInfo->clientSessionId, QStringLiteral("web-session-key"));
    EXPECT_EQ(pMetaInfo->progressServiceUrl, m_pConfig->tutorialProgressWebServiceUrl());
    EXPECT_EQ(pTutorial->startCount, 1);
    EXPECT_TRUE(client().sessions.empty()) << "the live session waits for the tutorial's end";

    // Ends the tutorial by calling the handler directly. The live session is then expected at
    // once, without a wait, and for the same character, since it was already lined up behind the
    // replay.
    client().onGameSessionDisconnected();
    ASSERT_EQ(client().sessions.size(), 1U);
    EXPECT_EQ(liveMetaInfo(*client().sessions.front())->loginRequestData.m_Character.m_CharacterName,
              QStringLiteral("Ann"));
}

TEST_F(GameClientSessionTest, ATutorialThatIsMissingOrCannotBeSetUpIsSkipped)
{
    // The two ways to end up without a tutorial: first a catalogue with an empty list, then one
    // with an entry whose session refuses to initialize.
    for (const bool failing : {false, true}) {
        makeClient();
        client().tutorialCatalog = failing ? QByteArray(R"({"sessiondumps": [{"url": "qrc:/tutorial/x.dump"}]})")
                                           : QByteArray(R"({"sessiondumps": []})");
        client().nextTutorialFailsToInitialize = failing;
        choose({character("Ann", "Westmark", true)});
        // The failing tutorial was created and recorded before it refused, which gives 1. With the
        // empty list the factory is never called, which gives 0.
        EXPECT_EQ(client().tutorials.size(), failing ? 1U : 0U);
        ASSERT_EQ(client().sessions.size(), 1U) << "the live session follows";
        // In the failing case this also shows that the client does not hold on to the tutorial
        // session that could not be set up.
        EXPECT_EQ(client().currentSession(), client().sessions.front());
    }
}

} // namespace
} // namespace orvan::client::test
