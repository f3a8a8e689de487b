// The login flow end to end on real pages: web replies from a local HTTP
// server (or the stand-in login service), the two-factor prompts, the notice
// chain, the character list and the wait for the game files, all driven the
// way the pages drive the controllers.
#include "assets/assetasyncloader.h"
#include "assets/assetmanager.h"
#include "authentication/loginrequestuploader.h"
#include "authentication/loginwebservicerecords.h"
#include "authenticationstatemachine/authenticationprocesscontroller.h"
#include "authenticationstatemachine/authenticationprocesscontrollerfactory.h"
#include "authenticationui/characterselectioncontroller.h"
#include "authenticationui/twofactoremailcodeentertextdialogcontroller.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamesession/gameserversession.h"
#include "gamesession/gamesessionbase.h"
#include "gamewindowbase/disconnectreactiontargets.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/waitdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "news/newsstorage.h"
#include "qmlservices/imageproviders.h"
#include "shared/clock/clockservice.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/text/gamedatanames.h"

#include "graphicsdialogtest.h"
#include "shared/support/httptestserver.h"
#include "support/generatedappearances.h"
#include "support/standinprocess.h"

#include "creatures/appearanceinstancefactory.h"
#include "spells/spellinfostorage.h"
#include "support/settableclockservice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>

namespace orvan::authentication {
namespace {

using orvan::assets::EAssetType;
using orvan::assets::TAsset;
using orvan::assets::TAssetManager;
using orvan::gamewindow::TMessageDialogButton;
using orvan::testsupport::THttpTestRequest;
using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;
using ENewCodeReply = orvan::gamewindow::TTwoFactorEMailCodeEnterTextDialogController::ENewCodeReply;

// The upper bound for the waits, not a delay: qWaitFor returns as soon as its condition holds, so
// only a failing test spends the full 15 seconds.
constexpr int waitMilliseconds = 15000;
// Past the 28 days of the balancing notice that the client carries, so that
// it is not due unless a test moves the clock back.
constexpr qint64 defaultNowSeconds = 1790000000;
// Inside those 28 days.
constexpr qint64 balancingNoticeDueSeconds = 1767225600 + 86400;

// Loads nothing: the test hands the manager each asset when it wants the
// manager to move on.
class TControllableAssetLoader : public orvan::assets::TAssetAsyncLoader
{
public:
    TControllableAssetLoader()
        : TAssetAsyncLoader(nullptr, 1)
    {
    }
    void addAsset(const TAsset& /*asset*/, bool /*prioritized*/) override {}
    void terminate() override {}

    // Raises the inherited assetLoaded signal itself, so whoever is connected gets the asset with
    // no file being read. The tests pass real JSON for the two catalogs only; the binary files get
    // the single byte "x".
    void deliver(EAssetType type, const char* file, const QByteArray& bytes = QByteArray("x"))
    {
        emit assetLoaded(TAsset(type, QString::fromLatin1(file), true, true),
                         std::make_shared<::shared::TReadOnlyMemoryBlob>(bytes));
    }
};

// Only held: the flow asks whether a session is being played.
class TIdleGameSession : public orvan::game::TGameSessionBase
{
public:
    // Built from default services and empty overrides, it never connects or ticks. Tests hold it
    // as a pointer and, for the connection attempts, emit its signals by hand.
    TIdleGameSession()
        : TGameSessionBase(orvan::game::TGameSessionServices())
    {
    }
    void onStarted() override {}
    void shutdown() override {}
    void tick() override {}
};

// How far reachAssetStage() lets the game files arrive. The stages build on one another: Complete
// includes what Appearances delivers, and that includes the catalogs.
enum class EAssetStage {
    Catalogs,    // appearances not yet passed on
    Appearances, // appearances passed on, other assets outstanding
    Complete,
};

// One entry of the reply's character list. The default worldId of 1 equals the id in world(), so a
// chosen character gets that world's addresses and ports. The tutorial flag decides whether a lone
// character skips the list.
QJsonObject character(const QString& name, qint32 worldId = 1, bool tutorial = false)
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("worldid"), worldId},
                       {QStringLiteral("level"), 12},
                       {QStringLiteral("vocation"), QStringLiteral("Knight")},
                       {QStringLiteral("tutorial"), tutorial}};
}

QJsonObject world()
{
    return QJsonObject{{QStringLiteral("id"), 1},
                       {QStringLiteral("name"), QStringLiteral("Testworld")},
                       {QStringLiteral("externaladdressprotected"), QStringLiteral("127.0.0.2")},
                       {QStringLiteral("externaladdressunprotected"), QStringLiteral("127.0.0.3")},
                       {QStringLiteral("externalportprotected"), 7171},
                       {QStringLiteral("externalportunprotected"), 7172},
                       {QStringLiteral("previewstate"), 0},
                       {QStringLiteral("location"), QStringLiteral("Local")},
                       {QStringLiteral("pvptype"), 0}};
}

// The usual account: two characters, neither in the tutorial, so that the list is shown. It is the
// default argument of successReply() and has to be declared before it.
const QJsonArray twoCharacters{character(QStringLiteral("Ada Quill")), character(QStringLiteral("Bryn Tallow"))};

// A successful login reply; `extra` adds or replaces top-level members and
// `sessionExtra` members of "session".
QByteArray successReply(const QJsonArray& characters = twoCharacters, const QJsonObject& sessionExtra = {},
                        const QJsonObject& extra = {})
{
    QJsonObject session{{QStringLiteral("sessionkey"), QStringLiteral("session-key-1")},
                        {QStringLiteral("fpstracking"), true},
                        {QStringLiteral("optiontracking"), false}};
    for (auto it = sessionExtra.begin(); it != sessionExtra.end(); ++it)
        session.insert(it.key(), it.value());
    QJsonObject reply{{QStringLiteral("session"), session},
                      {QStringLiteral("playdata"), QJsonObject{{QStringLiteral("characters"), characters},
                                                               {QStringLiteral("worlds"), QJsonArray{world()}}}}};
    // Replacement works on whole top-level members. An extra that contained "session" would throw
    // away the session object built above, together with what sessionExtra put into it; single
    // session flags therefore go through sessionExtra.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        reply.insert(it.key(), it.value());
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// A reply without a session, used for refusals and for second-factor prompts alike. Going by the
// states and signals the tests expect, 6 asks for the token and 8 for the e-mail code, 9 and 10
// say that codes were requested too often or too recently, and 3 is a plain refusal.
QByteArray errorReply(int code, const QString& message = QStringLiteral("refused"), const QJsonObject& extra = {})
{
    QJsonObject reply{{QStringLiteral("errorCode"), code}, {QStringLiteral("errorMessage"), message}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        reply.insert(it.key(), it.value());
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Returns an object whose only key is "survey", ready to be passed as the extra members of
// successReply(). The id is widened to qint64 because QJsonValue has no constructor for an
// unsigned 32-bit number and the call would be ambiguous. The end lies 16451200 seconds, about 190
// days, after the fixture's default time.
QJsonObject surveyMember(quint32 id)
{
    return QJsonObject{
        {QStringLiteral("survey"), QJsonObject{{QStringLiteral("id"), static_cast<qint64>(id)},
                                               {QStringLiteral("invitationtext"), QStringLiteral("Tell us")},
                                               {QStringLiteral("invitationtoken"), QStringLiteral("tok")},
                                               {QStringLiteral("endtimestamp"), 1806451200}}}};
}

// The due time is 9971200 seconds, about 115 days, after the fixture's default time. The tests
// still expect the reminder, so a payment need not be overdue to raise it.
QJsonObject paymentsMember()
{
    return QJsonObject{{QStringLiteral("charactertradepayments"),
                        QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Ada Quill")},
                                               {QStringLiteral("dueamount"), 250},
                                               {QStringLiteral("duetimestamp"), 1799971200}}}}};
}

// The login notices draw the painted pictures.
class AuthenticationProcessTest : public orvan::gamewindow::test::TGraphicsDialogTest
{
protected:
    // The order counts: the options, clock, storages and asset manager are handed to the
    // controller, so they are created before createController() runs, and the server gets its
    // handler before a login can reach it.
    void SetUp() override
    {
        TDialogTest::SetUp();
        // The character list draws the premium teasers' pictures.
        orvan::shared::registerImageProviders(*m_pEngine);
        // These types travel as signal arguments. They have to be registered before a signal
        // carries them, or QSignalSpy cannot record the arguments and queued connections cannot
        // copy them.
        registerLoginWebServiceMetaTypes();
        qRegisterMetaType<std::shared_ptr<orvan::input::IGameAction>>();
        qRegisterMetaType<TCharacterLoginData>();
        m_pOptions = std::make_shared<orvan::config::TClientOptions>();
        // Without quick login a chosen character waits until all game files have arrived. The
        // asset tests set the option again for each of their cases.
        m_pOptions->setBoolOption(orvan::config::quickLogin, false);
        // The default time is 22774400 seconds, about 263 days, after the start of the balancing
        // notice's 28 days, so a login meets no emergency dialog unless a test sets the clock
        // back.
        m_pClock = orvan::testsupport::TSettableClockService::atSeconds(defaultNowSeconds);
        m_pClock->setTimeSpec(Qt::UTC);
        m_pPremium = std::make_shared<orvan::game::TPremiumTimeStorage>(m_pClock);
        m_pNews = std::make_shared<orvan::news::TNewsStorage>(m_pClock);
        m_pLoader = std::make_shared<TControllableAssetLoader>();
        m_pAssets = std::make_shared<TAssetManager>(QStringLiteral("digest"), m_pLoader);
        // The manager is running from here on, but files reach it only through deliver(). A test
        // that never calls reachAssetStage() logs in with nothing loaded, which is enough to get
        // to the character list but not to the game server.
        m_pAssets->start();
        // Records the request, then answers it from the front of m_Replies. With the queue empty
        // it sends the plain success, so a test queues only the replies that differ: after
        // errorReply(6) and errorReply(8) the third request succeeds without a reply of its own.
        m_Server.setHandler([this](const THttpTestRequest& request) {
            m_Bodies.push_back(QJsonDocument::fromJson(request.body).object());
            if (m_Replies.empty())
                return THttpTestResponse::ok(successReply());
            THttpTestResponse response = m_Replies.front();
            m_Replies.pop_front();
            return response;
        });
        createController(m_Server.url(QStringLiteral("/login")));
    }

    void TearDown() override
    {
        m_pController->stopLoginProcess();
        // The stop takes effect in the event loop, so the loop gets a round before the controller
        // is destroyed.
        QCoreApplication::processEvents();
        // The controller goes first: it was built with the asset manager and with the engine and
        // root item of the base fixture, and those are taken down after it.
        m_pController.reset();
        m_pAssets.reset();
        m_pLoader.reset();
        TDialogTest::TearDown();
    }

    void createController(const QUrl& loginAddress)
    {
        m_pController = createAuthenticationProcessController(m_pOptions, m_pPremium, m_pNews, m_pAssets, m_pClock,
                                                              m_pEngine.get(), root(), nullptr, loginAddress);
        m_pAbortSpy = std::make_unique<QSignalSpy>(m_pController.get(), &TAuthenticationProcessController::abort);
        m_pGameServerLoginSpy = std::make_unique<QSignalSpy>(
            m_pController.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin);
        m_pAuthenticatedSpy =
            std::make_unique<QSignalSpy>(m_pController.get(), &TAuthenticationProcessController::authenticatedChanged);
        m_pPublishSpy =
            std::make_unique<QSignalSpy>(m_pController.get(), &TAuthenticationProcessController::publishGameAction);
    }

    // The catalogs come first because they name the files: the first lists appearances.bin and
    // staticdata.bin, the second sounds.bin. The deliveries after them use those same names.
    void reachAssetStage(EAssetStage stage)
    {
        m_pLoader->deliver(
            EAssetType::CONTENT_CATALOG, TAssetManager::contentCatalogFileName,
            R"([{"type":"appearances","file":"appearances.bin"},{"type":"staticdata","file":"staticdata.bin"}])");
        m_pLoader->deliver(EAssetType::SOUND_CATALOG, TAssetManager::soundCatalogFileName,
                           R"([{"type":"sounds","file":"sounds.bin"}])");
        if (stage == EAssetStage::Catalogs)
            return;
        m_pLoader->deliver(EAssetType::APPEARANCES, "appearances.bin");
        if (stage == EAssetStage::Appearances)
            return;
        completeAssets();
    }
    // Delivers what the Appearances stage leaves outstanding. Coming from the Catalogs stage, the
    // appearances have to be delivered first, or the set stays one file short.
    void completeAssets()
    {
        m_pLoader->deliver(EAssetType::STATIC_DATA, "staticdata.bin");
        m_pLoader->deliver(EAssetType::SOUNDS, "sounds.bin");
    }

    // Only sets the login going. The request, its reply and the changes of state need the event
    // loop, so the callers follow it with a wait.
    void login()
    {
        m_pController->startLoginWithCredentials(QStringLiteral("player@example.invalid"), QStringLiteral("secret"));
    }

    // Looks at the active state between rounds of the event loop. A state that the machine passes
    // straight through can be missed, so wait for states that hold for input. A time-out is
    // reported here with the state that was active instead; the result lets the caller stop with
    // ASSERT_TRUE before it touches a dialog that is not there.
    [[nodiscard]] bool waitForState(const QString& name)
    {
        const bool reached =
            QTest::qWaitFor([&] { return m_pController->activeStateName() == name; }, waitMilliseconds);
        EXPECT_TRUE(reached) << "state " << name.toStdString()
                             << " not reached; active: " << m_pController->activeStateName().toStdString();
        return reached;
    }
    // Returns at once when the machine is not running. It shows that a run has ended, not that one
    // had begun, so it belongs after a state or signal that proves the run.
    [[nodiscard]] bool waitForStopped()
    {
        return QTest::qWaitFor([&] { return !m_pController->isRunning(); }, waitMilliseconds);
    }
    // Counts over the whole test, since m_Bodies is not cleared between logins. A test that wants
    // the next request passes the earlier size plus one.
    [[nodiscard]] bool waitForRequests(std::size_t count)
    {
        return QTest::qWaitFor([&] { return m_Bodies.size() >= count; }, waitMilliseconds);
    }

    // Calls the dialog's handler with the button's number in a QVariant instead of clicking an
    // item. It does not check that a message is open, so tests first wait for the state that shows
    // one.
    void pressMessageButton(TMessageDialogButton::EMessageDialogButtonIdentifier identifier)
    {
        m_pController->messageDialog().onDialogButtonClicked(QVariant(static_cast<int>(identifier)), false);
    }
    // Reads the text from the QML item rather than from the controller, so it tells what the page
    // really shows. With no dialog open the result is an empty string.
    QString shownMessage() const
    {
        QQuickItem* pItem = m_pController->messageDialog().dialogItem();
        return pItem != nullptr ? pItem->property("message").toString() : QString();
    }

    // Asks the controller on each call, so the reference fits the current controller even after
    // createController() has replaced it.
    orvan::gamewindow::TCharacterSelectionController& selection() { return *m_pController->characterSelection(); }

    static std::shared_ptr<orvan::game::IGameSession> aGameSession() { return std::make_shared<TIdleGameSession>(); }

    THttpTestServer m_Server;
    std::deque<THttpTestResponse> m_Replies;
    std::vector<QJsonObject> m_Bodies;
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions;
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock;
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremium;
    std::shared_ptr<orvan::news::TNewsStorage> m_pNews;
    std::shared_ptr<TControllableAssetLoader> m_pLoader;
    std::shared_ptr<TAssetManager> m_pAssets;
    std::shared_ptr<TAuthenticationProcessController> m_pController;
    std::unique_ptr<QSignalSpy> m_pAbortSpy;
    std::unique_ptr<QSignalSpy> m_pGameServerLoginSpy;
    std::unique_ptr<QSignalSpy> m_pAuthenticatedSpy;
    std::unique_ptr<QSignalSpy> m_pPublishSpy;
};

// --- web login --------------------------------------------------------------

TEST_F(AuthenticationProcessTest, PlainLoginShowsTheListAndHandsOverTheChosenCharacter)
{
    // With all files in place beforehand, choosing a character leads straight to the game server
    // login and not into the wait for the files.
    reachAssetStage(EAssetStage::Complete);
    m_pOptions->setBoolOption(orvan::config::rememberLoginEmail, true);
    // Has to listen before the login starts, because the "fpstracking" value of the reply is
    // reported while the login is being handled.
    QSignalSpy fpsSpy(m_pController.get(), &TAuthenticationProcessController::fpsTrackingActiveChanged);
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));

    ASSERT_EQ(m_Bodies.size(), 1u);
    EXPECT_EQ(m_Bodies[0].value(QStringLiteral("type")).toString(), QStringLiteral("login"));
    // The members have to be absent, not just empty: a first login knows of no second factor.
    EXPECT_FALSE(m_Bodies[0].contains(QStringLiteral("token")));
    EXPECT_FALSE(m_Bodies[0].contains(QStringLiteral("emailcode")));
    EXPECT_EQ(m_pOptions->getStringOption(orvan::config::loginEmailAddress), QStringLiteral("player@example.invalid"));
    ASSERT_EQ(m_pAuthenticatedSpy->count(), 1);
    EXPECT_TRUE(m_pAuthenticatedSpy->at(0).at(0).toBool());
    ASSERT_EQ(fpsSpy.count(), 1);
    EXPECT_TRUE(fpsSpy.at(0).at(0).toBool());
    EXPECT_EQ(m_pController->loginCredentials().m_SessionKey, QStringLiteral("session-key-1"));
    EXPECT_TRUE(selection().isShown());
    EXPECT_EQ(selection().premiumFeaturesModel().size(), 3) << "a free account sees three premium teasers";
    EXPECT_EQ(m_pController->messageDialog().dialogItem(), nullptr) << "the waiting message is closed";

    // The second of the two characters is chosen, so a flow that simply handed over the first one
    // would fail the name check below.
    selection().loginWithCharacter(QStringLiteral("Bryn Tallow"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pGameServerLoginSpy->count() == 1; }, waitMilliseconds));
    ASSERT_TRUE(waitForStopped());
    ASSERT_EQ(m_pController->characterLoginData().size(), 1u);
    const TCharacterLoginData& data = m_pController->characterLoginData().front();
    EXPECT_EQ(data.m_CharacterName, QStringLiteral("Bryn Tallow"));
    EXPECT_EQ(data.m_ProtectedAddress, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(data.m_UnprotectedPort, 7172);
    // Handing over the character ends the run and closes the list, but it is not an abort, and the
    // account stays logged in for the session that follows.
    EXPECT_FALSE(selection().isShown());
    EXPECT_EQ(m_pAbortSpy->count(), 0);
    EXPECT_TRUE(m_pController->isAuthenticated());
}

struct TRefusalCase
{
    // Becomes the suffix of the test's name, so it has to be unique within the suite and made of
    // letters and digits.
    const char* name;
    QByteArray body;
    QString expectedText;
};

class AuthenticationRefusalTest : public AuthenticationProcessTest, public ::testing::WithParamInterface<TRefusalCase>
{};

TEST_P(AuthenticationRefusalTest, ShowsTheErrorThenForgetsTheAccount)
{
    // The refusal arrives as an ordinary successful HTTP response; the body alone makes it a
    // failed login.
    m_Replies.push_back(THttpTestResponse::ok(GetParam().body));
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("LoginFailed")));
    EXPECT_EQ(shownMessage(), orvan::gamewindow::test::shownText(GetParam().expectedText));

    // The message holds the machine until it is confirmed. The run then ends with exactly one
    // abort, and neither address nor password is left behind.
    pressMessageButton(TMessageDialogButton::OK);
    ASSERT_TRUE(waitForStopped());
    EXPECT_EQ(m_pAbortSpy->count(), 1);
    EXPECT_FALSE(m_pController->isAuthenticated());
    EXPECT_TRUE(m_pController->loginCredentials().m_Password.isEmpty());
    EXPECT_TRUE(m_pController->loginCredentials().m_EMailAddress.isEmpty());
    EXPECT_EQ(m_pController->messageDialog().dialogItem(), nullptr);
}

// Covers a text from the service, a text that looks like markup, and a body that is no JSON at
// all. The last one brings no message with it, so the client's own is expected.
INSTANTIATE_TEST_SUITE_P(
    Replies, AuthenticationRefusalTest,
    ::testing::Values(TRefusalCase{"ServiceText", errorReply(3, QStringLiteral("Account or password is not correct.")),
                                   QStringLiteral("Account or password is not correct.")},
                      // Markup from the service stays text.
                      TRefusalCase{"ServiceMarkup", errorReply(3, QStringLiteral("<b>no</b>")),
                                   QStringLiteral("<b>no</b>")},
                      TRefusalCase{"Unreadable", QByteArray("not json"), QStringLiteral("login_failed_error_message")}),
    [](const ::testing::TestParamInfo<TRefusalCase>& info) { return std::string(info.param.name); });

// Four requests are made in all: a plain one answered by 6, one with the token answered by 8, one
// with token and code that gets the default success, and a plain one again after the list was
// cancelled. The token has to survive the second prompt but not the cancel.
TEST_F(AuthenticationProcessTest, TokenThenEMailCodeAreBothSentAndANewLoginSendsNeither)
{
    m_Replies.push_back(THttpTestResponse::ok(errorReply(6)));
    m_Replies.push_back(
        THttpTestResponse::ok(errorReply(8, QStringLiteral("code"), {{QStringLiteral("showresendbutton"), true}})));
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowTwoFactorTokenInput")));
    m_pController->twoFactorTokenDialog()->onOkClicked(QStringLiteral("12345678"));
    ASSERT_TRUE(waitForState(QStringLiteral("ShowTwoFactorEMailInput")));
    // The "showresendbutton" member of the reply makes the button visible. The additional info
    // stays hidden, as no new code has been asked for yet.
    EXPECT_TRUE(m_pController->eMailCodeDialog()->buttonVisible());
    EXPECT_FALSE(m_pController->eMailCodeDialog()->additionalInfoVisible());
    m_pController->eMailCodeDialog()->onOkClicked(QStringLiteral("654321"));
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));

    ASSERT_EQ(m_Bodies.size(), 3u);
    EXPECT_EQ(m_Bodies[1].value(QStringLiteral("token")).toString(), QStringLiteral("12345678"));
    EXPECT_FALSE(m_Bodies[1].contains(QStringLiteral("emailcode")));
    EXPECT_EQ(m_Bodies[2].value(QStringLiteral("token")).toString(), QStringLiteral("12345678"));
    EXPECT_EQ(m_Bodies[2].value(QStringLiteral("emailcode")).toString(), QStringLiteral("654321"));

    // Giving up the list before any game session forgets the account ...
    selection().onCancelClicked();
    ASSERT_TRUE(waitForStopped());
    // Entry 0 is the change to logged in, entry 1 the change back that came with the cancel.
    ASSERT_EQ(m_pAuthenticatedSpy->count(), 2);
    EXPECT_FALSE(m_pAuthenticatedSpy->at(1).at(0).toBool());
    EXPECT_TRUE(m_pController->loginCredentials().m_SessionKey.isEmpty());
    // ... and the next login starts without the earlier second factors.
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    ASSERT_EQ(m_Bodies.size(), 4u);
    EXPECT_FALSE(m_Bodies[3].contains(QStringLiteral("token")));
    EXPECT_FALSE(m_Bodies[3].contains(QStringLiteral("emailcode")));
}

// Against the stand-in's login service: a second factor that is wrong is
// refused with the service's text, shown in the error message, and does not
// bring the same empty prompt back; the right one then logs in.
TEST_F(AuthenticationProcessTest, AWrongSecondFactorShowsTheServicesRefusalInsteadOfTheSamePrompt)
{
    using orvan::testsupport::TStandinProcess;
    struct TCase
    {
        const char* scenario;
        const char* prompt;
        // Hides which of the two dialogs takes the value, so that one loop body serves both the
        // token and the e-mail code.
        std::function<void(TAuthenticationProcessController&, const QString&)> enter;
        const char* rightValue;
        const char* refusal;
    };
    const TCase cases[] = {
        {"token-required", "ShowTwoFactorTokenInput",
         [](auto& controller, const QString& text) { controller.twoFactorTokenDialog()->onOkClicked(text); }, "123456",
         "The two-factor token is not correct."},
        {"emailcode-required", "ShowTwoFactorEMailInput",
         [](auto& controller, const QString& text) { controller.eMailCodeDialog()->onOkClicked(text); }, "654321",
         "The e-mail login code is not correct."},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.scenario);
        // Each scenario needs a process of its own, and its address is known only once it has
        // announced itself. The fixture's controller, built for the local HTTP server, is
        // therefore replaced in every pass.
        TStandinProcess standin(QString::fromLatin1(testCase.scenario));
        ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
        m_pController.reset();
        createController(standin.loginUrl());
        m_pController->startLoginWithCredentials(TStandinProcess::demoEMail(), TStandinProcess::demoPassword());
        ASSERT_TRUE(waitForState(QString::fromLatin1(testCase.prompt)));

        // Differs from both right values, 123456 and 654321, so it is wrong in either scenario.
        testCase.enter(*m_pController, QStringLiteral("000000"));
        ASSERT_TRUE(waitForState(QStringLiteral("LoginFailed")));
        EXPECT_EQ(shownMessage(), QString::fromLatin1(testCase.refusal));
        pressMessageButton(TMessageDialogButton::OK);
        ASSERT_TRUE(waitForStopped());

        // The refusal has ended the run, so the second try begins with the credentials and comes
        // to the prompt anew.
        m_pController->startLoginWithCredentials(TStandinProcess::demoEMail(), TStandinProcess::demoPassword());
        ASSERT_TRUE(waitForState(QString::fromLatin1(testCase.prompt)));
        testCase.enter(*m_pController, QString::fromLatin1(testCase.rightValue));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // Either state counts as logged in: a returner notice may stand before the list,
                // and which of the two comes is not the point of this test.
                const QString state = m_pController->activeStateName();
                return state == QLatin1String("ShowReturnerReward") || state == QLatin1String("ShowCharacterSelection");
            },
            waitMilliseconds))
            << m_pController->activeStateName().toStdString();
        m_pController->stopLoginProcess();
        QCoreApplication::processEvents();
    }
}

enum class EPrompt {
    Token,
    EMailCode
};

struct TPromptCancelCase
{
    const char* name;
    EPrompt prompt;
    bool confirmEmpty; // otherwise cancel
};

class AuthenticationPromptCancelTest : public AuthenticationProcessTest,
                                       public ::testing::WithParamInterface<TPromptCancelCase>
{};

TEST_P(AuthenticationPromptCancelTest, AbortsTheLogin)
{
    const TPromptCancelCase& testCase = GetParam();
    m_Replies.push_back(THttpTestResponse::ok(errorReply(testCase.prompt == EPrompt::Token ? 6 : 8)));
    login();
    if (testCase.prompt == EPrompt::Token) {
        ASSERT_TRUE(waitForState(QStringLiteral("ShowTwoFactorTokenInput")));
        // Confirming an empty field is expected to end just like Cancel. The count of one request
        // at the end shows that no empty token or code was sent to the service.
        if (testCase.confirmEmpty)
            m_pController->twoFactorTokenDialog()->onOkClicked(QString());
        else
            m_pController->twoFactorTokenDialog()->onCancelClicked();
    } else {
        ASSERT_TRUE(waitForState(QStringLiteral("ShowTwoFactorEMailInput")));
        if (testCase.confirmEmpty)
            m_pController->eMailCodeDialog()->onOkClicked(QString());
        else
            m_pController->eMailCodeDialog()->onCancelClicked();
    }
    ASSERT_TRUE(waitForStopped());
    EXPECT_EQ(m_pAbortSpy->count(), 1);
    EXPECT_TRUE(m_pController->loginCredentials().m_Password.isEmpty());
    EXPECT_EQ(m_Bodies.size(), 1u) << "no further login request";
}

INSTANTIATE_TEST_SUITE_P(Prompts, AuthenticationPromptCancelTest,
                         ::testing::Values(TPromptCancelCase{"TokenCancelled", EPrompt::Token, false},
                                           TPromptCancelCase{"TokenEmpty", EPrompt::Token, true},
                                           TPromptCancelCase{"EMailCodeCancelled", EPrompt::EMailCode, false},
                                           TPromptCancelCase{"EMailCodeEmpty", EPrompt::EMailCode, true}),
                         [](const ::testing::TestParamInfo<TPromptCancelCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AuthenticationProcessTest, NewEMailCodeAnswersShowInThePromptWhichStaysOpen)
{
    struct TAnswer
    {
        QByteArray body;
        const char* expectedInfo; // nullptr: nothing changes
        bool buttonVisibleAfter;
    };
    // In this order: the button is gone only after "too many".
    const std::vector<TAnswer> answers{
        {R"({"emailcoderequestsuccessful":true})", "request_two_factor_email_code_new_request_reply_success", true},
        {R"({"emailcoderequestsuccessful":false})", "request_two_factor_email_code_new_request_reply_fail", true},
        {errorReply(10), "request_two_factor_email_code_new_request_reply_already_requested_recently", true},
        {errorReply(3), nullptr, true},
        {errorReply(9), "request_two_factor_email_code_new_request_reply_too_many_requests", false},
    };
    // The prompt has to come up with its button, because the loop below presses it and expects it
    // to stay visible until the last answer.
    m_Replies.push_back(
        THttpTestResponse::ok(errorReply(8, QStringLiteral("code"), {{QStringLiteral("showresendbutton"), true}})));
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowTwoFactorEMailInput")));
    // One and the same dialog takes all five answers without being reopened, so what one answer
    // changes is still there for the next.
    const auto& pDialog = m_pController->eMailCodeDialog();
    ASSERT_NE(pDialog->dialogItem(), nullptr);

    for (const TAnswer& answer : answers) {
        SCOPED_TRACE(answer.body.toStdString());
        // Removes what the previous answer left. Otherwise the wait for the info to become visible
        // would be met at once by the old text, before the new reply had arrived.
        pDialog->setAdditionalInfoVisible(false);
        pDialog->setAdditionalInfo(QString());
        // The login itself has already left one body, so the press is recognised by growth: the
        // first pass starts at 1 and waits for 2.
        const std::size_t before = m_Bodies.size();
        // Needed for the answer that changes nothing. Its loginFailed signal shows that the reply
        // has been handled; without waiting for it, the check that the info is still hidden could
        // pass before there was a reply.
        QSignalSpy failedSpy(m_pController->loginRequestUploader().get(), &TLoginRequestUploader::loginFailed);
        m_Replies.push_back(THttpTestResponse::ok(answer.body));
        pDialog->onButtonClicked();
        ASSERT_TRUE(waitForRequests(before + 1));
        EXPECT_EQ(m_Bodies.back().value(QStringLiteral("type")).toString(), QStringLiteral("emailcoderequest"));
        if (answer.expectedInfo != nullptr) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return pDialog->additionalInfoVisible(); }, waitMilliseconds));
            EXPECT_EQ(pDialog->additionalInfo(), qtTrId(answer.expectedInfo));
            // The page's own property is checked as well, which shows that the controller's value
            // has reached the QML item.
            EXPECT_EQ(pDialog->dialogItem()->property("additionalInfoTextVisible").toBool(), true);
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return failedSpy.count() == 1; }, waitMilliseconds));
            EXPECT_FALSE(pDialog->additionalInfoVisible());
        }
        EXPECT_EQ(pDialog->buttonVisible(), answer.buttonVisibleAfter);
        // Holds for every answer, even for code 3, which as the reply to a login would have led to
        // the error message.
        EXPECT_EQ(m_pController->activeStateName(), QStringLiteral("ShowTwoFactorEMailInput"));
        EXPECT_NE(pDialog->dialogItem(), nullptr);
    }
}

TEST_F(AuthenticationProcessTest, CodesNineAndTenOnALoginKeepTheWaitUntilCancelled)
{
    for (const int code : {9, 10}) {
        SCOPED_TRACE(code);
        // On a login these codes are reported through the signals about code requests and not as a
        // failure. The machine has no step to take on them, so the waiting message stays until the
        // user cancels.
        QSignalSpy tooMany(m_pController->loginRequestUploader().get(),
                           &TLoginRequestUploader::tooManyEmailCodeRequests);
        QSignalSpy recently(m_pController->loginRequestUploader().get(),
                            &TLoginRequestUploader::alreadyRequestedEMailCodeRecently);
        m_Replies.push_back(THttpTestResponse::ok(errorReply(code)));
        // The spy runs on through both codes, so each pass compares with the count it started
        // from.
        const int aborts = m_pAbortSpy->count();
        login();
        // Which of the two signals comes depends on the code, so the test asks for one in total.
        // The round of events after it gives a change of state the chance to happen before the
        // test checks that there was none.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tooMany.count() + recently.count() == 1; }, waitMilliseconds));
        QCoreApplication::processEvents();
        EXPECT_EQ(m_pController->activeStateName(), QStringLiteral("ShowLoginWaitingDialog"));
        EXPECT_EQ(shownMessage(), qtTrId("loginwait_text"));

        pressMessageButton(TMessageDialogButton::CANCEL);
        ASSERT_TRUE(waitForStopped());
        EXPECT_EQ(m_pAbortSpy->count(), aborts + 1);
    }
}

TEST_F(AuthenticationProcessTest, CancellingTheWaitAbortsItsRequestSoTheNextLoginTakesOnlyItsOwnReply)
{
    // Leaves requests unanswered until the test releases one. This replaces the fixture's handler,
    // so neither m_Replies nor m_Bodies plays a part here.
    m_Server.setHandler([](const THttpTestRequest&) { return THttpTestResponse::hold(); });
    QSignalSpy successSpy(m_pController->loginRequestUploader().get(), &TLoginRequestUploader::loginSuccessful);
    login();
    // The cancel has to meet a request that the server already holds. Cancelling earlier would say
    // nothing about what happens to an open connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Server.heldCount() == 1; }, waitMilliseconds));
    ASSERT_TRUE(waitForState(QStringLiteral("ShowLoginWaitingDialog")));
    pressMessageButton(TMessageDialogButton::CANCEL);
    ASSERT_TRUE(waitForStopped());
    EXPECT_EQ(m_pAbortSpy->count(), 1);
    // The client hangs up: the service's answer can no longer arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Server.openHeldCount() == 0; }, waitMilliseconds));

    // The next login's wait ends with its own reply only.
    login();
    // The count of open requests was back at 0 after the cancel, so the 1 seen here is the request
    // of the second login.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Server.openHeldCount() == 1; }, waitMilliseconds));
    ASSERT_TRUE(waitForState(QStringLiteral("ShowLoginWaitingDialog")));
    // This text occurs nowhere else in the test, so the message shown next can only stem from this
    // reply.
    m_Server.releaseOne(THttpTestResponse::ok(errorReply(3, QStringLiteral("second login refused"))));
    ASSERT_TRUE(waitForState(QStringLiteral("LoginFailed")));
    EXPECT_EQ(shownMessage(), QStringLiteral("second login refused"));
    EXPECT_EQ(successSpy.count(), 0);
    EXPECT_FALSE(m_pController->isAuthenticated());
    EXPECT_EQ(m_pAuthenticatedSpy->count(), 0);
    EXPECT_FALSE(selection().isShown());
}

// --- character list and the game files --------------------------------------

struct TAssetCase
{
    const char* name;
    bool quickLogin;
    // What has arrived before the login starts.
    EAssetStage stage;
    // With quick login the appearances are enough, without it every file is needed. The same
    // Appearances stage therefore gives true in one case and false in the other.
    bool loginsAtOnce;
};

class AuthenticationAssetTest : public AuthenticationProcessTest, public ::testing::WithParamInterface<TAssetCase>
{};

TEST_P(AuthenticationAssetTest, GameServerLoginWaitsForEnoughGameFiles)
{
    const TAssetCase& testCase = GetParam();
    m_pOptions->setBoolOption(orvan::config::quickLogin, testCase.quickLogin);
    reachAssetStage(testCase.stage);
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    selection().loginWithCharacter(QStringLiteral("Ada Quill"));
    if (testCase.loginsAtOnce) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pGameServerLoginSpy->count() == 1; }, waitMilliseconds));
        ASSERT_TRUE(waitForStopped());
        return;
    }
    // Too few files: the machine holds here with a message of its own and must not have asked for
    // the game server login yet.
    ASSERT_TRUE(waitForState(QStringLiteral("WaitForAssetsCompletion")));
    EXPECT_EQ(shownMessage(), qtTrId("gamefiles_wait_text"));
    EXPECT_EQ(m_pGameServerLoginSpy->count(), 0);
    // completeAssets() does not include the appearances, so the case that began with the catalogs
    // alone gets them first. As that case uses quick login, this delivery already meets its
    // condition.
    if (testCase.stage == EAssetStage::Catalogs)
        m_pLoader->deliver(EAssetType::APPEARANCES, "appearances.bin");
    completeAssets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pGameServerLoginSpy->count() == 1; }, waitMilliseconds));
    ASSERT_TRUE(waitForStopped());
    EXPECT_EQ(m_pController->characterLoginData().front().m_CharacterName, QStringLiteral("Ada Quill"));
    EXPECT_EQ(m_pController->messageDialog().dialogItem(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stages, AuthenticationAssetTest,
                         ::testing::Values(TAssetCase{"QuickAppearancesLoaded", true, EAssetStage::Appearances, true},
                                           TAssetCase{"QuickCatalogsOnly", true, EAssetStage::Catalogs, false},
                                           TAssetCase{"PlainAppearancesLoaded", false, EAssetStage::Appearances, false},
                                           TAssetCase{"PlainComplete", false, EAssetStage::Complete, true}),
                         [](const ::testing::TestParamInfo<TAssetCase>& info) { return std::string(info.param.name); });

TEST_F(AuthenticationProcessTest, CancellingTheGameFileWaitReturnsToTheList)
{
    // No file has been delivered. The list appears all the same, but the character chosen from it
    // has to wait.
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    selection().loginWithCharacter(QStringLiteral("Ada Quill"));
    ASSERT_TRUE(waitForState(QStringLiteral("WaitForAssetsCompletion")));
    // Gives up the wait for the files and not the login: unlike Cancel on the login's waiting
    // message, it leads back to the list without an abort.
    pressMessageButton(TMessageDialogButton::CANCEL);
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    EXPECT_TRUE(selection().isShown());
    // Completion no longer logs in from the list.
    reachAssetStage(EAssetStage::Complete);
    // A login still pending from the cancelled choice would get its chance here, before the test
    // checks that none took place.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pGameServerLoginSpy->count(), 0);
    EXPECT_EQ(m_pAbortSpy->count(), 0);
}

TEST_F(AuthenticationProcessTest, ALoginWhileTheListIsShownGoesStraightToTheGameServer)
{
    reachAssetStage(EAssetStage::Complete);
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    // The account is already logged in and its list is open, so the second call moves on from the
    // list instead of sending the credentials again. The body count stays at 1.
    login();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pGameServerLoginSpy->count() == 1; }, waitMilliseconds));
    EXPECT_EQ(m_Bodies.size(), 1u) << "no second web login";
}

TEST_F(AuthenticationProcessTest, AnOnlyCharacterInTheTutorialIsLoggedInWithoutTheList)
{
    // The files are complete, so nothing but the list could stand between the web login and the
    // game server login.
    reachAssetStage(EAssetStage::Complete);
    m_Replies.push_back(
        THttpTestResponse::ok(successReply(QJsonArray{character(QStringLiteral("Nova Sprout"), 1, true)})));
    login();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pGameServerLoginSpy->count() == 1; }, waitMilliseconds));
    ASSERT_TRUE(waitForStopped());
    EXPECT_EQ(selection().dialogItem(), nullptr) << "the list was never shown";
    ASSERT_EQ(m_pController->characterLoginData().size(), 1u);
    EXPECT_TRUE(m_pController->characterLoginData().front().m_Tutorial);

    // The finished tutorial is reported by the character's name. Two records have to follow: the
    // one handed over for this login and the uploader's own, or the two would disagree about the
    // same character.
    m_pController->handleGameAction(
        std::make_shared<orvan::input::TGameActionFinishedTutorialForCharacter>(QStringLiteral("Nova Sprout")));
    EXPECT_FALSE(m_pController->characterLoginData().front().m_Tutorial);
    EXPECT_FALSE(m_pController->loginRequestUploader()->characters().front().m_Tutorial);
    // Another action, or another name, changes nothing.
    m_pController->handleGameAction(std::make_shared<orvan::input::TGameActionRefreshCompendiumNews>());
    // A null action has to be accepted too and must leave everything as it is.
    m_pController->handleGameAction(nullptr);
}

struct TTutorialListCase
{
    const char* name;
    QJsonArray characters;
    bool loggedInAtOnce;
};

// Found by gtest through the namespace of the type when it prints a parameter. Without it a
// failure would show the struct as raw bytes instead of the name of the case.
void PrintTo(const TTutorialListCase& tutorialCase, std::ostream* pStream)
{
    *pStream << tutorialCase.name;
}

class AuthenticationTutorialListTest : public AuthenticationProcessTest,
                                       public ::testing::WithParamInterface<TTutorialListCase>
{};

// Only an account whose one and only character is in the tutorial skips the
// list; any second character, wherever the tutorial one stands, shows it.
TEST_P(AuthenticationTutorialListTest, OnlyALoneTutorialCharacterSkipsTheList)
{
    reachAssetStage(EAssetStage::Complete);
    m_Replies.push_back(THttpTestResponse::ok(successReply(GetParam().characters)));
    login();
    // With the files complete, the game server login itself is the sign that the list was skipped.
    // The other cases end at the list, with no such login.
    if (GetParam().loggedInAtOnce) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pGameServerLoginSpy->count() == 1; }, waitMilliseconds));
        EXPECT_EQ(selection().dialogItem(), nullptr) << "the list was never shown";
        return;
    }
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    EXPECT_TRUE(selection().isShown());
    EXPECT_EQ(m_pGameServerLoginSpy->count(), 0);
}

// The tutorial character stands alone, first, last and beside another one in the tutorial. A check
// of the first entry only would fail on TutorialFirstOfTwo, and a search for any tutorial
// character on TutorialLastOfThree.
INSTANTIATE_TEST_SUITE_P(
    Characters, AuthenticationTutorialListTest,
    ::testing::Values(
        TTutorialListCase{"LoneTutorial", QJsonArray{character(QStringLiteral("Nova Sprout"), 1, true)}, true},
        TTutorialListCase{"LoneVeteran", QJsonArray{character(QStringLiteral("Ada Quill"))}, false},
        TTutorialListCase{
            "TutorialFirstOfTwo",
            QJsonArray{character(QStringLiteral("Nova Sprout"), 1, true), character(QStringLiteral("Ada Quill"))},
            false},
        TTutorialListCase{"TutorialLastOfThree",
                          QJsonArray{character(QStringLiteral("Ada Quill")), character(QStringLiteral("Bryn Tallow")),
                                     character(QStringLiteral("Nova Sprout"), 1, true)},
                          false},
        TTutorialListCase{"TwoInTheTutorial",
                          QJsonArray{character(QStringLiteral("Nova Sprout"), 1, true),
                                     character(QStringLiteral("Mira Fen"), 1, true)},
                          false}),
    [](const ::testing::TestParamInfo<TTutorialListCase>& info) { return std::string(info.param.name); });

TEST_F(AuthenticationProcessTest, AbortingTheListDuringPlayKeepsTheAccount)
{
    m_pController->returnToCharacterSelection();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pController->isRunning()) << "not authenticated: nothing to return to";

    reachAssetStage(EAssetStage::Complete);
    // A returner is used because each display of the list then publishes a request for the news,
    // which makes the displays countable.
    m_Replies.push_back(THttpTestResponse::ok(successReply(twoCharacters, {{QStringLiteral("isreturner"), true}})));
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    selection().loginWithCharacter(QStringLiteral("Ada Quill"));
    ASSERT_TRUE(waitForStopped());
    // The list has been shown once, hence one action. The count after the return is measured
    // against this one.
    const int refreshesAfterLogin = m_pPublishSpy->count();
    EXPECT_EQ(refreshesAfterLogin, 1);
    // The news storage has the reply's flags: a returner without reward news.
    EXPECT_TRUE(m_pNews->accountFlagsKnown());
    EXPECT_TRUE(m_pNews->isReturner());
    EXPECT_FALSE(m_pNews->showRewardNews());

    // Holding a session is what makes the coming cancel one during play. The idle session is
    // enough, since it only has to be there.
    m_pController->setGameSession(aGameSession());
    m_pController->returnToCharacterSelection();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    // Going back to the list sends no request: the characters and the session key are still held
    // from the first login.
    EXPECT_EQ(m_Bodies.size(), 1u);
    EXPECT_EQ(m_pPublishSpy->count(), refreshesAfterLogin + 1) << "a returner's news refresh on every display";
    selection().onCancelClicked();
    ASSERT_TRUE(waitForStopped());
    // The cancel is reported as an abort in this case too. The difference lies in the account,
    // which keeps its session key and password.
    EXPECT_EQ(m_pAbortSpy->count(), 1);
    EXPECT_TRUE(m_pController->isAuthenticated());
    EXPECT_EQ(m_pController->loginCredentials().m_SessionKey, QStringLiteral("session-key-1"));
    EXPECT_EQ(m_pController->loginCredentials().m_Password, QStringLiteral("secret"));

    // Without the session the same cancel logs the account out.
    m_pController->setGameSession(nullptr);
    m_pController->returnToCharacterSelection();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    selection().onCancelClicked();
    ASSERT_TRUE(waitForStopped());
    EXPECT_FALSE(m_pController->isAuthenticated());
    EXPECT_FALSE(m_pAuthenticatedSpy->last().at(0).toBool());
    EXPECT_TRUE(m_pController->loginCredentials().m_SessionKey.isEmpty());
    EXPECT_FALSE(m_pPremium->isPremiumOrHasEndTime());
}

// The client ends the machine's run and at once asks for the list (the exit
// question's logout between two attempts of a login) or logs in anew. The
// stop is carried out by the event loop; what is asked for after it takes
// effect once the machine has stopped, and a stop asked for last wins.
TEST_F(AuthenticationProcessTest, WhatIsAskedForRightAfterAStopFollowsOnceTheMachineHasStopped)
{
    struct TCase
    {
        const char* name;
        // Called directly after the stop, before the event loop has run, so the request meets a
        // machine that is still on its way out.
        std::function<void(TAuthenticationProcessController&)> ask;
        bool listBack;
        // Growth of m_Bodies during the case: the list comes back from what is already held, a new
        // login asks the service once.
        std::size_t webRequests;
    };
    const TCase cases[] = {
        {"the list", [](auto& controller) { controller.returnToCharacterSelection(); }, true, 0},
        {"a new login",
         [](auto& controller) {
             controller.startLoginWithCredentials(QStringLiteral("player@example.invalid"), QStringLiteral("secret"));
         },
         true, 1},
        {"the list, then a stop",
         [](auto& controller) {
             controller.returnToCharacterSelection();
             controller.stopLoginProcess();
         },
         false, 0},
    };
    reachAssetStage(EAssetStage::Complete);
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case has to begin with the list open, whatever the case before left behind.
        if (!selection().isShown()) {
            m_pController->returnToCharacterSelection();
            ASSERT_TRUE(QTest::qWaitFor([&] { return selection().isShown(); }, waitMilliseconds));
        }
        const std::size_t requestsBefore = m_Bodies.size();
        m_pController->stopLoginProcess();
        // The list closes at once although the machine stops later. The wait below therefore
        // cannot be met by the old list; it has to be opened again.
        EXPECT_FALSE(selection().isShown());
        testCase.ask(*m_pController);

        if (testCase.listBack) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return selection().isShown() &&
                           m_pController->activeStateName() == QLatin1String("ShowCharacterSelection");
                },
                waitMilliseconds))
                << "active: " << m_pController->activeStateName().toStdString();
        } else {
            ASSERT_TRUE(waitForStopped());
            // Rounds of the event loop in which a return to the list that was still pending would
            // show itself before the checks.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            EXPECT_FALSE(m_pController->isRunning());
            EXPECT_FALSE(selection().isShown());
        }
        EXPECT_EQ(m_Bodies.size() - requestsBefore, testCase.webRequests);
        EXPECT_EQ(m_pGameServerLoginSpy->count(), 0) << "no character was chosen";
        EXPECT_EQ(m_pAbortSpy->count(), 0);
        // Stopping the run is neither an abort nor a logout, in contrast to cancelling the list
        // while no session is held.
        EXPECT_TRUE(m_pController->isAuthenticated());
    }
}

TEST_F(AuthenticationProcessTest, TheListHandsTheAccountFlagsToTheNewsAndARefreshToAReturner)
{
    struct TCase
    {
        bool isReturner;
        bool showRewardNews;
    };
    // Each flag is set alone once, so the test would notice if the two were swapped on their way
    // to the news storage.
    for (const TCase testCase : {TCase{true, false}, TCase{false, true}, TCase{false, false}}) {
        SCOPED_TRACE(testing::Message() << "isreturner " << testCase.isReturner << ", showrewardnews "
                                        << testCase.showRewardNews);
        // The fixture's spy lives through all passes; clearing it lets each pass count its own
        // actions.
        m_pPublishSpy->clear();
        m_Replies.push_back(THttpTestResponse::ok(
            successReply(twoCharacters, {{QStringLiteral("isreturner"), testCase.isReturner},
                                         {QStringLiteral("showrewardnews"), testCase.showRewardNews}})));
        login();
        ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
        EXPECT_TRUE(m_pNews->accountFlagsKnown());
        EXPECT_EQ(m_pNews->isReturner(), testCase.isReturner);
        EXPECT_EQ(m_pNews->showRewardNews(), testCase.showRewardNews);
        int refreshes = 0;
        for (const QList<QVariant>& arguments : *m_pPublishSpy) {
            // The spy keeps the action as a QVariant. A value of another type gives a null
            // pointer, which is why the pointer is tested before its type is read.
            const auto pAction = arguments.at(0).value<std::shared_ptr<orvan::input::IGameAction>>();
            // Type 224 is the action with which the list asks for the news. Other actions may be
            // published as well and are not counted.
            if (pAction && pAction->type() == 224)
                ++refreshes;
        }
        EXPECT_EQ(refreshes, testCase.isReturner ? 1 : 0);
        // No session is held, so this logs the account out, and the next pass makes a new web
        // login that brings its own flags.
        selection().onCancelClicked();
        ASSERT_TRUE(waitForStopped());
    }
}

// --- the list during connection attempts ----------------------------------------

class TStartScreenStub : public orvan::gamewindow::IStartScreenHost
{
public:
    void showStartScreen() override { ++shown; }
    int shown = 0;
};

TEST_F(AuthenticationProcessTest, TheListStaysAwayDuringQuietConnectionAttemptsAndComesBackAfterTheirFailure)
{
    // Nothing listens on the world's ports: each attempt ends in a connection
    // error before the server is reached, the reactions count down to the
    // next one and, after the ninth, say that the connection failed. The
    // count-down is the whole reaction to each failed attempt: the list does
    // not come back beside it (its OK and Cancel would run beside the
    // attempts), and the account stays logged in all that time; the
    // failure's OK brings the list back.
    constexpr int quietMilliseconds = 100; // for the 30 seconds
    using orvan::gamewindow::TGameSessionDisconnectReactionController;
    reachAssetStage(EAssetStage::Complete);
    selection().setAutoCloseInterval(quietMilliseconds);
    // Takes the same login controller, so that the OK of its failure message can bring the
    // character list back.
    TGameSessionDisconnectReactionController reactions(m_pController, std::make_shared<TStartScreenStub>(),
                                                       m_pEngine.get(), root(), nullptr, m_pClock);
    orvan::gamewindow::TMessageDialogController connecting(m_pEngine.get(), root());

    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    selection().loginWithCharacter(QStringLiteral("Ada Quill"));
    ASSERT_TRUE(waitForStopped());

    // One attempt as the client runs it after the count-down of the last one
    // ran out: its connecting message, a session that cannot reach the
    // server, and no session until the next attempt.
    const auto attempt = [&] {
        reactions.reconnectDialog().close();
        connecting.showMessage(QStringLiteral("connecting_caption"), QStringLiteral("connecting_description"),
                               TMessageDialogButton::cancelButtons());
        // Each attempt has a session of its own. The login controller and the reactions both get
        // it before its signals are emitted, because signals sent earlier would find nobody
        // listening.
        const std::shared_ptr<orvan::game::IGameSession> pSession = aGameSession();
        m_pController->setGameSession(pSession);
        reactions.setGameSession(pSession);
        emit pSession->connectionError(QStringLiteral("Connection refused"));
        connecting.close();
        emit pSession->disconnected();
        // The session is let go in both places before the next attempt. A list that was open now
        // would close itself after its quiet time and count as an abort, and the checks after the
        // probe look for that.
        m_pController->setGameSession(nullptr);
        reactions.setGameSession(nullptr);
    };
    // Two attempts, so that the second one follows a count-down, as all later ones do.
    attempt();
    attempt();
    ASSERT_TRUE(reactions.reconnectDialog().isShown());

    // A timer of the list's length started now runs out after the list's own
    // would have.
    QTimer probe;
    probe.setSingleShot(true);
    QSignalSpy probed(&probe, &QTimer::timeout);
    probe.start(quietMilliseconds);
    ASSERT_TRUE(QTest::qWaitFor([&] { return probed.count() == 1; }, waitMilliseconds));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pAbortSpy->count(), 0);
    EXPECT_TRUE(m_pController->isAuthenticated());
    EXPECT_NE(m_pController->activeStateName(), QStringLiteral("ShowCharacterSelection"))
        << "the list is back beside the count-down";
    EXPECT_FALSE(selection().isShown());

    // Together with the two above this makes ten attempts: the first connection and nine further
    // tries. After the last one the error message takes the place of the count-down.
    for (int next = 3; next <= 10; ++next)
        attempt();
    ASSERT_TRUE(reactions.connectionErrorDialog().isShown());
    QQuickItem* pFailed = reactions.connectionErrorDialog().dialogItem();
    ASSERT_NE(pFailed, nullptr);
    EXPECT_EQ(pFailed->property("caption").toString(), qtTrId("connection_failed_caption"));
    EXPECT_EQ(m_pAbortSpy->count(), 0);
    EXPECT_FALSE(selection().isShown());

    // OK leads back to the list, in sight and waiting for input again.
    reactions.connectionErrorDialog().onDialogButtonClicked(QVariant(static_cast<int>(TMessageDialogButton::OK)),
                                                            false);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pController->activeStateName(), QStringLiteral("ShowCharacterSelection"));
    EXPECT_TRUE(m_pController->isAuthenticated());
    // The state name alone is not enough: the list also has to be open, in sight and visible as an
    // item on the page, since an open list could still be hidden.
    ASSERT_TRUE(selection().isShown());
    EXPECT_TRUE(selection().isInSight());
    ASSERT_NE(selection().dialogItem(), nullptr);
    EXPECT_TRUE(selection().dialogItem()->isVisible());
    EXPECT_EQ(m_pAbortSpy->count(), 0);

    // In sight, the list closes itself after the quiet time as before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pAbortSpy->count() == 1; }, waitMilliseconds));
}

// --- notices after a login -----------------------------------------------------

TEST_F(AuthenticationProcessTest, WithoutNoticesEachStepAdvancesByItself)
{
    QSignalSpy advanceSpy(m_pController.get(), &TAuthenticationProcessController::advanceStateMachine);
    login();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    // One step for each of the four possible notices: returner reward, emergency, due payment and
    // survey. None is due, so each passes on by itself.
    EXPECT_EQ(advanceSpy.count(), 4);
}

TEST_F(AuthenticationProcessTest, EachDueNoticeHoldsTheChainUntilItsDialogCloses)
{
    // One day into the notice's 28 days, which makes the emergency dialog due. With the default
    // time the chain would pass over it.
    m_pClock->setSeconds(balancingNoticeDueSeconds);
    // All four notices get their cause in one login: the clock for the emergency dialog, the
    // payment and the survey as top-level members, and "returnernotification" in the session. The
    // survey is taken out of its wrapper so that it can stand beside the payment.
    QJsonObject extra = paymentsMember();
    extra.insert(QStringLiteral("survey"), surveyMember(7).value(QStringLiteral("survey")));
    m_Replies.push_back(
        THttpTestResponse::ok(successReply(twoCharacters, {{QStringLiteral("returnernotification"), true}}, extra)));
    login();

    ASSERT_TRUE(waitForState(QStringLiteral("ShowReturnerReward")));
    ASSERT_NE(m_pController->returnerRewardDialog().dialogItem(), nullptr);
    // Its continue reports the close twice; the chain moves one step only.
    m_pController->returnerRewardDialog().onContinueClicked();
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowEmergencyDialog")));
    // A second step caused by the doubled close would take effect in this round and move the chain
    // past the emergency dialog.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pController->activeStateName(), QStringLiteral("ShowEmergencyDialog"));
    ASSERT_NE(m_pController->emergencyDialog().dialogItem(), nullptr);

    m_pController->emergencyDialog().onOKClicked();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterTradeDuePayment")));
    ASSERT_NE(m_pController->duePaymentDialog().dialogItem(), nullptr);

    // The false means that the reminder is closed without the tick that would silence it.
    m_pController->duePaymentDialog().onClosePressed(false);
    ASSERT_TRUE(waitForState(QStringLiteral("ShowSurveyInvitation")));
    ASSERT_NE(m_pController->surveyInvitationDialog().dialogItem(), nullptr);

    // No answers the survey but gives up nothing.
    m_pController->surveyInvitationDialog().onNoClicked();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    EXPECT_EQ(m_pAbortSpy->count(), 0);
    // State 2 marks the survey as answered; SurveyIsOfferedByItsStoredState shows that the same
    // survey is then not offered again.
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().status, 2);
}

TEST_F(AuthenticationProcessTest, SurveyIsOfferedByItsStoredState)
{
    struct TCase
    {
        quint32 storedId;
        // As the cases and checks use it, 0 is the state before a first invitation, 1 the state
        // once it has been shown and 2 the state after an answer. It applies to the survey with
        // the stored id only.
        qint32 storedState;
        bool shown;
        bool askLater;
    };
    const TCase cases[] = {
        {0, 0, true, true},  // never seen
        {7, 1, true, false}, // postponed once: no ask-later any more
        {7, 2, false, false},
        {5, 2, true, true}, // a new survey starts over
    };
    for (const TCase& testCase : cases) {
        // Puts id and state into one number for the trace: id 7 with state 1 reads 71. That works
        // because the state has a single digit.
        SCOPED_TRACE(testCase.storedId * 10 + testCase.storedState);
        // Overwrites what the pass before has stored, so that each row starts from its own values.
        // The service offers survey 7 in every pass.
        m_pOptions->setSurveyInvitationOptions({testCase.storedId, testCase.storedState});
        m_Replies.push_back(THttpTestResponse::ok(successReply(twoCharacters, {}, surveyMember(7))));
        login();
        const QString expected =
            testCase.shown ? QStringLiteral("ShowSurveyInvitation") : QStringLiteral("ShowCharacterSelection");
        ASSERT_TRUE(waitForState(expected));
        if (testCase.shown) {
            EXPECT_EQ(m_pController->surveyInvitationDialog().showAskLater(), testCase.askLater);
            // Already 1 while the dialog is still open: the showing is recorded, not the answer.
            // Closing the client at this point would thus count as the one postponement.
            EXPECT_EQ(m_pOptions->getSurveyInvitationOptions().status, 1);
            // Called on the controller directly, so it also serves to close the dialog in the row
            // where the page does not offer the choice.
            m_pController->surveyInvitationDialog().onAskLaterClicked();
            ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
        }
        selection().onCancelClicked();
        ASSERT_TRUE(waitForStopped());
    }
}

TEST_F(AuthenticationProcessTest, TicksOnTheReminderSilenceItForADay)
{
    // The service sends the same payment at each of the three logins. Whether the reminder appears
    // depends on the stored option alone, as the clock is not moved either.
    const auto loginWithPayments = [this] {
        m_Replies.push_back(THttpTestResponse::ok(successReply(twoCharacters, {}, paymentsMember())));
        login();
    };
    loginWithPayments();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterTradeDuePayment")));
    // The true is the tick on the dialog, which the positive option value below records.
    m_pController->duePaymentDialog().onClosePressed(true);
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    EXPECT_GT(m_pOptions->getIntOption(orvan::config::charTradePaymentRemindAgain), 0);
    selection().onCancelClicked();
    ASSERT_TRUE(waitForStopped());

    // A new spy, so that the steps of the first login are not counted.
    QSignalSpy advanceSpy(m_pController.get(), &TAuthenticationProcessController::advanceStateMachine);
    loginWithPayments();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    EXPECT_EQ(advanceSpy.count(), 4) << "the reminder was not shown";
    selection().onCancelClicked();
    ASSERT_TRUE(waitForStopped());

    // Instead of moving the clock on by a day, this puts the stored time far into the past, and
    // the reminder is due again.
    m_pOptions->setIntOption(orvan::config::charTradePaymentRemindAgain, 1);
    loginWithPayments();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterTradeDuePayment")));
}

// --- the stand-in login service ---------------------------------------------------

TEST_F(AuthenticationProcessTest, StandinNoticesThenCharacterListThenGameServerLogin)
{
    using orvan::testsupport::TStandinProcess;
    TStandinProcess standin(QStringLiteral("notices"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    m_pController.reset();
    createController(standin.loginUrl());
    // The new controller shares the fixture's asset manager, so files delivered now reach it just
    // as they would have reached the first one.
    reachAssetStage(EAssetStage::Complete);

    m_pController->startLoginWithCredentials(TStandinProcess::demoEMail(), TStandinProcess::demoPassword());
    ASSERT_TRUE(waitForState(QStringLiteral("ShowReturnerReward")));
    m_pController->returnerRewardDialog().onContinueClicked();
    // The emergency dialog does not appear in between: the fixture's clock is past the balancing
    // notice, so that step passes by itself.
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterTradeDuePayment")));
    EXPECT_EQ(m_pController->loginRequestUploader()->tradePayments().size(), 2u);
    m_pController->duePaymentDialog().onClosePressed(false);
    ASSERT_TRUE(waitForState(QStringLiteral("ShowSurveyInvitation")));
    m_pController->surveyInvitationDialog().onYesClicked();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));

    // The actions are collected as bare types to compare their order as well as their number.
    std::vector<qint32> publishedTypes;
    for (const QList<QVariant>& arguments : *m_pPublishSpy)
        publishedTypes.push_back(arguments.at(0).value<std::shared_ptr<orvan::input::IGameAction>>()->type());
    // The survey's yes closes its dialog (the chain moves on and the list,
    // shown for a returner, asks for the news) before it opens the page.
    EXPECT_EQ(publishedTypes, (std::vector<qint32>{224, 179}));

    selection().loginWithCharacter(TStandinProcess::demoCharacter());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pGameServerLoginSpy->count() == 1; }, waitMilliseconds));
    ASSERT_TRUE(waitForStopped());
    ASSERT_FALSE(m_pController->characterLoginData().empty());
    const TCharacterLoginData& data = m_pController->characterLoginData().front();
    EXPECT_EQ(data.m_CharacterName, TStandinProcess::demoCharacter());
    EXPECT_EQ(data.m_WorldName, TStandinProcess::demoWorld());
    EXPECT_EQ(data.m_ProtectedPort, standin.protectedPort());
    EXPECT_EQ(data.m_UnprotectedPort, standin.unprotectedPort());
    EXPECT_EQ(m_pController->loginCredentials().m_SessionKey, standin.sessionKey());
    m_pController->stopLoginProcess();
}

// The two ways back to the list after a session: after "Connection Lost" and
// its OK the session has been let go first; after a logout or a silent ping
// time-out the list comes back at the session's disconnect, while the
// session is still held.
enum class EWayBack {
    AfterTheSessionWasLetGo,
    WhileTheSessionIsHeld,
};

// A scoped enum does not convert to a number by itself, so gtest needs this to print the parameter
// in readable form.
void PrintTo(EWayBack way, std::ostream* pStream)
{
    *pStream << (way == EWayBack::AfterTheSessionWasLetGo ? "AfterTheSessionWasLetGo" : "WhileTheSessionIsHeld");
}

class AuthenticationWayBackTest : public AuthenticationProcessTest, public ::testing::WithParamInterface<EWayBack>
{};

// The whole way from the credentials to a played character: the stand-in's
// web service answers the login (with its notices), its game server takes
// the chosen character into the world, and the list shown afterwards, either
// way back, carries what the game server said about that character, not the
// web list's values.
TEST_P(AuthenticationWayBackTest, StandinLoginPlaysTheChosenCharacterAndTheListShowsThePlayedValues)
{
    using orvan::gamewindow::TCharacterInformationModelData;
    using orvan::gamewindow::TOutfitQMLInformation;
    using orvan::testsupport::TStandinProcess;
    // The session further down is built on these appearances, so a failure to generate them is
    // reported before a process is started.
    const auto& generated = orvan::test::TGeneratedAppearances::instance();
    ASSERT_TRUE(generated.error().isEmpty()) << generated.error().toStdString();
    QTemporaryDir folder;
    const QString transcriptPath = folder.filePath(QStringLiteral("transcript.json"));
    TStandinProcess standin(QStringLiteral("notices"), {QStringLiteral("--transcript"), transcriptPath});
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    const auto transcript = [&transcriptPath](const QString& kind) {
        std::vector<QJsonObject> found;
        QFile file(transcriptPath);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QJsonValue& event : QJsonDocument::fromJson(file.readAll()).array()) {
                if (event.toObject().value(QLatin1String("kind")).toString() == kind)
                    found.push_back(event.toObject());
            }
        }
        return found;
    };
    // Gives null when no row has the name, and passes over objects of other types. The row belongs
    // to the list; after playing the test looks it up again instead of keeping the first pointer.
    const auto findRow = [this](const QString& name) -> TCharacterInformationModelData* {
        for (QObject* pObject : selection().characterList()) {
            auto* pRow = qobject_cast<TCharacterInformationModelData*>(pObject);
            if (pRow != nullptr && pRow->characterName() == name)
                return pRow;
        }
        return nullptr;
    };
    m_pController.reset();
    createController(standin.loginUrl());
    reachAssetStage(EAssetStage::Complete);

    // Web login, through every notice, to the list with the web values.
    m_pController->startLoginWithCredentials(TStandinProcess::demoEMail(), TStandinProcess::demoPassword());
    ASSERT_TRUE(waitForState(QStringLiteral("ShowReturnerReward")));
    m_pController->returnerRewardDialog().onContinueClicked();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterTradeDuePayment")));
    m_pController->duePaymentDialog().onClosePressed(false);
    ASSERT_TRUE(waitForState(QStringLiteral("ShowSurveyInvitation")));
    m_pController->surveyInvitationDialog().onNoClicked();
    ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    const QString played = TStandinProcess::demoCharacter();
    const TCharacterInformationModelData* pWebRow = findRow(played);
    ASSERT_NE(pWebRow, nullptr);
    // The web service reports level 8 and outfit 128, the game server later level 9 and outfit
    // 129. Because they differ, the list at the end shows which of the two it took its values
    // from.
    EXPECT_EQ(pWebRow->level(), QLatin1String("8"));
    EXPECT_EQ(pWebRow->outfitInformation()->id(), 128);

    selection().loginWithCharacter(played);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pGameServerLoginSpy->count() == 1; }, waitMilliseconds));
    ASSERT_TRUE(waitForStopped());
    ASSERT_EQ(m_pController->characterLoginData().size(), 1u);

    // The live session, built from what the login flow handed over. The
    // crash handler outlives it: the session asks it once more as it goes.
    orvan::game::TSpellInfoStorage spellInfo;
    orvan::game::TPassiveAbilityInfoStorage passiveAbilityInfo;
    ::shared::TCrashHandler crashHandler;
    orvan::game::TGameSessionServices services;
    services.pAppearancesManager = generated.manager();
    services.pAppearanceInstanceFactory =
        std::make_shared<orvan::appearances::TAppearanceInstanceFactory>(generated.manager());
    services.pClientOptions = m_pOptions;
    // The session runs on the real clock, while the login flow keeps the fixture's settable one,
    // which governs the notices.
    services.pClock = std::make_shared<::shared::TClockService>();
    // Plain pointers to locals of this test. Both storages are declared before the session, so
    // they are destroyed after it.
    services.pSpellInfoStorage = &spellInfo;
    services.pPassiveAbilityInfoStorage = &passiveAbilityInfo;
    auto pSession = std::make_shared<orvan::game::TGameserverGameSession>(services);
    auto pMetaInfo = std::make_shared<orvan::game::TGameserverGameSessionMetaInfo>();
    pMetaInfo->maximumNumberOfEffects = 100;
    pMetaInfo->millisecondsForAmbientLightChange = 1000;
    pMetaInfo->pCrashHandler = &crashHandler;
    // Credentials and character go in exactly as the login flow left them, so a mistake in the
    // hand-over would show in what the game server receives.
    pMetaInfo->loginRequestData.m_Credentials = m_pController->loginCredentials();
    pMetaInfo->loginRequestData.m_Character = m_pController->characterLoginData().front();
    pSession->initialize(pMetaInfo);
    // The spies are attached before the connection is opened, so that neither signal can pass
    // unseen.
    QSignalSpy creature(pSession.get(), &orvan::game::IGameSession::playerCreatureAddedToCreatureStorage);
    QSignalSpy entered(pSession.get(), &orvan::game::IGameSession::worldEntered);
    pSession->connectToGameserver();
    pSession->onStarted();
    // Nothing else ticks the session here, so each look at the condition is preceded by one tick.
    // Between the looks qWaitFor runs the event loop, which the connection needs in order to move
    // data.
    const auto tickUntil = [&pSession](const std::function<bool()>& condition) {
        return QTest::qWaitFor(
            [&] {
                pSession->tick();
                return condition();
            },
            waitMilliseconds);
    };
    // The player data may follow the world in a later packet; the refreshed
    // list below reads it.
    ASSERT_TRUE(tickUntil(
        [&] { return creature.count() > 0 && entered.count() > 0 && pSession->getPlayerData()->getLevel() == 9; }));
    const auto pPlayer = pSession->getPlayerCreature().lock();
    ASSERT_TRUE(pPlayer);
    EXPECT_EQ(pPlayer->displayName(), played);
    const auto logins = transcript(QStringLiteral("login"));
    // Exactly one login event: the chosen character reached the game server, and the session did
    // not log in a second time.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].value(QLatin1String("request")).toObject().value(QLatin1String("character_name")).toString(),
              played);
    // The transcript is written by another process, so the client can be in the world before the
    // file says so. The session is ticked on during this wait.
    ASSERT_TRUE(tickUntil([&] { return !transcript(QStringLiteral("world_entered")).empty(); }));
    int enterWorldRequests = 0;
    for (const QJsonObject& event : transcript(QStringLiteral("request")))
        enterWorldRequests += event.value(QLatin1String("name")).toString() == QLatin1String("EnterWorld") ? 1 : 0;
    // Entering must be asked for once. A client that repeated the request on a later packet would
    // give 2 here, even if the world still opened only once.
    EXPECT_EQ(enterWorldRequests, 1);
    EXPECT_EQ(entered.count(), 1);

    // Playing ends; the list takes the session's values either way back.
    m_pController->setGameSession(pSession);
    // The login controller and the uploader each hold the session on their own, so it has to be
    // set and let go in both.
    m_pController->loginRequestUploader()->setGameSession(pSession);
    // Shut down while both still hold it: the level and outfit have to outlast the end of the
    // connection.
    pSession->shutdown();
    // In this case the list is built first and the session let go afterwards. In the other case
    // both holders have let go before the list is asked for, so the played values must have been
    // taken over by then.
    if (GetParam() == EWayBack::WhileTheSessionIsHeld) {
        m_pController->returnToCharacterSelection();
        ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    }
    m_pController->loginRequestUploader()->setGameSession({});
    m_pController->setGameSession({});
    if (GetParam() == EWayBack::AfterTheSessionWasLetGo) {
        m_pController->returnToCharacterSelection();
        ASSERT_TRUE(waitForState(QStringLiteral("ShowCharacterSelection")));
    }
    const TCharacterInformationModelData* pPlayedRow = findRow(played);
    ASSERT_NE(pPlayedRow, nullptr);
    // The game server's level, where the row showed 8 before playing.
    EXPECT_EQ(pPlayedRow->level(), QLatin1String("9"));
    EXPECT_EQ(pPlayedRow->vocation(), orvan::shared::vocationName(true, 1));
    const TOutfitQMLInformation* pOutfit = pPlayedRow->outfitInformation();
    // An object of the row's own type is used for the comparison, so the form in which the class
    // gives out its colours does not matter to the test.
    const TOutfitQMLInformation expectedOutfit(129, 95, 113, 21, 114, true, false);
    EXPECT_EQ(pOutfit->id(), expectedOutfit.id());
    EXPECT_EQ(pOutfit->headColor(), expectedOutfit.headColor());
    EXPECT_EQ(pOutfit->torsoColor(), expectedOutfit.torsoColor());
    EXPECT_EQ(pOutfit->legsColor(), expectedOutfit.legsColor());
    EXPECT_EQ(pOutfit->detailColor(), expectedOutfit.detailColor());
    EXPECT_TRUE(pOutfit->firstAddOn());
    EXPECT_FALSE(pOutfit->secondAddOn());
    // The other characters keep their web values.
    const TCharacterInformationModelData* pOtherRow = findRow(QStringLiteral("Bryn Halloway"));
    ASSERT_NE(pOtherRow, nullptr);
    // The web service's level for a character that was not played: taking over the session's
    // values must touch the played row only.
    EXPECT_EQ(pOtherRow->level(), QLatin1String("60"));
    m_pController->stopLoginProcess();
}

INSTANTIATE_TEST_SUITE_P(BothWaysBack, AuthenticationWayBackTest,
                         ::testing::Values(EWayBack::AfterTheSessionWasLetGo, EWayBack::WhileTheSessionIsHeld),
                         [](const ::testing::TestParamInfo<EWayBack>& info) {
                             // Spells the names out again because the generator has to return a
                             // string that can be part of a test's name.
                             return info.param == EWayBack::AfterTheSessionWasLetGo
                                        ? std::string("AfterTheSessionWasLetGo")
                                        : std::string("WhileTheSessionIsHeld");
                         });

} // namespace
} // namespace orvan::authentication
