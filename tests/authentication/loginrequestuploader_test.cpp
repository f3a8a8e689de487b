// The login request uploader: every reply of the login web service (the
// stand-in on 127.0.0.1) becomes exactly one signal; what the last login reply
// held is kept; secrets go only to https or loopback addresses and never to
// the log.
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/logincredentials.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoptions.h"
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/webrequest/webreplyguard.h"

#include "shared/support/httptestserver.h"

#include "support/logcapture.h"
#include "support/settableclockservice.h"
#include "support/standinprocess.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace orvan::authentication {
namespace {

using orvan::testsupport::TStandinProcess;

// Answers every post at once (from the event loop) with a canned body and
// records what it was asked to post.
class TCannedSender : public ::shared::TJsonDocumentHttpPostSender
{
public:
    void post(const QUrl& url, const QJsonDocument& document) override
    {
        m_Posts.push_back({url, document});
        QMetaObject::invokeMethod(
            this, [this, body = m_Body] { emit finished(QNetworkReply::NoError, QString(), body); },
            Qt::QueuedConnection);
    }

    QByteArray m_Body;
    std::vector<std::pair<QUrl, QJsonDocument>> m_Posts;
};

// One spy per signal of the uploader, so a test can say that exactly one fired.
struct TUploaderSignals
{
    explicit TUploaderSignals(TLoginRequestUploader& uploader)
        : loginSuccessful(&uploader, &TLoginRequestUploader::loginSuccessful)
        , loginFailed(&uploader, &TLoginRequestUploader::loginFailed)
        , missingToken(&uploader, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken)
        , missingEMailCode(&uploader, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode)
        , invalidResponse(&uploader, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse)
        , tooManyRequests(&uploader, &TLoginRequestUploader::tooManyEmailCodeRequests)
        , requestedRecently(&uploader, &TLoginRequestUploader::alreadyRequestedEMailCodeRecently)
        , emailCodeRequested(&uploader, &TLoginRequestUploader::emailCodeRequestSuccessful)
    {
    }

    int total() const
    {
        return loginSuccessful.count() + loginFailed.count() + missingToken.count() + missingEMailCode.count() +
               invalidResponse.count() + tooManyRequests.count() + requestedRecently.count() +
               emailCodeRequested.count();
    }

    QSignalSpy loginSuccessful;
    QSignalSpy loginFailed;
    QSignalSpy missingToken;
    QSignalSpy missingEMailCode;
    QSignalSpy invalidResponse;
    QSignalSpy tooManyRequests;
    QSignalSpy requestedRecently;
    QSignalSpy emailCodeRequested;
};

TLoginCredentials demoCredentials()
{
    TLoginCredentials credentials;
    credentials.m_EMailAddress = TStandinProcess::demoEMail();
    credentials.m_Password = TStandinProcess::demoPassword();
    return credentials;
}

// At the epoch, telling date-times in UTC.
std::shared_ptr<orvan::testsupport::TSettableClockService> utcClock()
{
    auto pClock = orvan::testsupport::TSettableClockService::atSeconds(0);
    pClock->setTimeSpec(Qt::UTC);
    return pClock;
}

std::shared_ptr<TLoginRequestUploader>
makeUploader(const QUrl& address, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
             std::shared_ptr<orvan::testsupport::TSettableClockService> pClock = utcClock(),
             std::shared_ptr<orvan::config::TClientOptions> pOptions = {})
{
    registerLoginWebServiceMetaTypes();
    return std::make_shared<TLoginRequestUploader>(address, std::move(pSender),
                                                   std::make_shared<TAuthenticationJsonDocumentHelper>(),
                                                   std::move(pClock), std::move(pOptions));
}

// One login request, answered with a canned body, with its signals and the
// log of its reading; answered once total() is above 0.
struct TCannedLogin
{
    explicit TCannedLogin(const char* body)
    {
        pSender->m_Body = body;
        pUploader->uploadLoginRequest(demoCredentials());
    }
    std::shared_ptr<TCannedSender> pSender = std::make_shared<TCannedSender>();
    std::shared_ptr<TLoginRequestUploader> pUploader =
        makeUploader(QUrl(QStringLiteral("https://login.example.invalid/")), pSender);
    TUploaderSignals spies{*pUploader};
    orvan::testsupport::TLogCapture log;
};

// --- against the stand-in login web service --------------------------------

enum class ERequest {
    Login,
    EMailCode
};

struct TStandinCase
{
    const char* scenario;
    ERequest request;
    QSignalSpy TUploaderSignals::*expected;
    int errorCode;
};

class LoginReplyTableTest : public ::testing::TestWithParam<TStandinCase>
{};

TEST_P(LoginReplyTableTest, EveryReplyBecomesExactlyItsSignal)
{
    const TStandinCase& testCase = GetParam();
    TStandinProcess standin(QLatin1String(testCase.scenario));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();

    auto pUploader = makeUploader(standin.loginUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    TUploaderSignals spies(*pUploader);
    orvan::testsupport::TLogCapture log;
    if (testCase.request == ERequest::Login)
        pUploader->uploadLoginRequest(demoCredentials());
    else
        pUploader->uploadEMailCodeRequest(demoCredentials());

    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.total() > 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(spies.total(), 1);
    EXPECT_EQ((spies.*testCase.expected).count(), 1);
    EXPECT_EQ(pUploader->getLastErrorCode(), testCase.errorCode);
    EXPECT_FALSE(log.contains(TStandinProcess::demoPassword()));
    EXPECT_FALSE(log.contains(standin.sessionKey()));
}

INSTANTIATE_TEST_SUITE_P(
    Standin, LoginReplyTableTest,
    ::testing::Values(TStandinCase{"normal", ERequest::Login, &TUploaderSignals::loginSuccessful, 0},
                      TStandinCase{"normal", ERequest::EMailCode, &TUploaderSignals::emailCodeRequested, 0},
                      TStandinCase{"token-required", ERequest::Login, &TUploaderSignals::missingToken, 6},
                      TStandinCase{"emailcode-required", ERequest::Login, &TUploaderSignals::missingEMailCode, 8},
                      TStandinCase{"emailcode-too-many", ERequest::EMailCode, &TUploaderSignals::tooManyRequests, 9},
                      TStandinCase{"emailcode-recent", ERequest::EMailCode, &TUploaderSignals::requestedRecently, 10},
                      TStandinCase{"web-refused", ERequest::Login, &TUploaderSignals::loginFailed, 3},
                      TStandinCase{"web-invalid-json", ERequest::Login, &TUploaderSignals::invalidResponse, -100},
                      TStandinCase{"web-http-500", ERequest::Login, &TUploaderSignals::loginFailed, 0},
                      TStandinCase{"web-drop", ERequest::Login, &TUploaderSignals::loginFailed, 0}),
    [](const ::testing::TestParamInfo<TStandinCase>& info) {
        std::string name =
            std::string(info.param.scenario) + (info.param.request == ERequest::Login ? "_login" : "_emailcode");
        for (char& c : name) {
            if (c == '-')
                c = '_';
        }
        return name;
    });

TEST(LoginRequestUploaderStandinTest, SuccessfulLoginFillsTheListsAndTheSession)
{
    TStandinProcess standin(QStringLiteral("normal"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    auto pUploader = makeUploader(standin.loginUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy succeeded(pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    pUploader->uploadLoginRequest(demoCredentials());
    ASSERT_TRUE(succeeded.wait(10000));

    const auto characters = succeeded.at(0).at(0).value<TCharacterList>();
    const auto worlds = succeeded.at(0).at(1).value<TWorldList>();
    const auto session = succeeded.at(0).at(2).value<TPlaySessionData>();
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].m_Name, QStringLiteral("Aldo Vance"));
    EXPECT_EQ(characters[1].m_DetailColor, 3);
    EXPECT_TRUE(characters[1].m_FirstAddOn && characters[1].m_SecondAddOn);
    EXPECT_TRUE(characters[2].m_Tutorial);
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds.at(1).m_Name, TStandinProcess::demoWorld());
    EXPECT_EQ(worlds.at(1).m_ProtectedPort, standin.protectedPort());
    EXPECT_EQ(worlds.at(1).m_UnprotectedPort, standin.unprotectedPort());
    EXPECT_EQ(worlds.at(2).m_PreviewState, 1);
    EXPECT_EQ(session.m_SessionKey, standin.sessionKey());
    EXPECT_TRUE(session.m_IsPremium);
    EXPECT_EQ(session.m_AccountStatus, AccountStatusNormal);
    EXPECT_EQ(pUploader->characters(), characters);
    EXPECT_EQ(pUploader->playSessionData(), session);

    // Held until the next reply, which empties them whatever it carries.
    QSignalSpy failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
    TLoginCredentials wrong = demoCredentials();
    wrong.m_Password = QStringLiteral("wrong");
    pUploader->uploadLoginRequest(wrong);
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("Email address or password is not correct."));
    EXPECT_TRUE(pUploader->characters().empty());
    EXPECT_TRUE(pUploader->worlds().empty());
    EXPECT_EQ(pUploader->playSessionData(), TPlaySessionData());
}

TEST(LoginRequestUploaderStandinTest, ResendButtonComesWithTheEMailCodeDemand)
{
    TStandinProcess standin(QStringLiteral("emailcode-required"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    auto pUploader = makeUploader(standin.loginUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy demanded(pUploader.get(), &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode);
    pUploader->uploadLoginRequest(demoCredentials());
    ASSERT_TRUE(demanded.wait(10000));
    EXPECT_TRUE(pUploader->showResendButton());

    QSignalSpy succeeded(pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    TLoginCredentials withCode = demoCredentials();
    withCode.m_EMailLoginCode = QStringLiteral("654321");
    pUploader->uploadLoginRequest(withCode);
    ASSERT_TRUE(succeeded.wait(10000));
    EXPECT_EQ(pUploader->characters().size(), 3u);
}

TEST(LoginRequestUploaderStandinTest, DroppedConnectionGivesTheTransferErrorText)
{
    TStandinProcess standin(QStringLiteral("web-drop"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    auto pUploader = makeUploader(standin.loginUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
    pUploader->uploadLoginRequest(demoCredentials());
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_FALSE(failed.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(pUploader->getLastErrorText(), failed.at(0).at(0).toString());
}

// --- replies that do not fit, and transfers that do not end ------------------

// Waits for the canned login's answer: exactly one signal, the expected one.
void expectTheOneAnswer(TCannedLogin& login, QSignalSpy TUploaderSignals::*expected)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return login.spies.total() > 0; }));
    EXPECT_EQ(login.spies.total(), 1);
    EXPECT_EQ((login.spies.*expected).count(), 1);
}

TEST(LoginRequestUploaderReplyReadingTest, AReplyWhoseSharedMembersDoNotFitIsAnInvalidResponse)
{
    struct TCase
    {
        const char* body;
        QSignalSpy TUploaderSignals::*expected;
        int errorCode;
    };
    const TCase cases[] = {
        {R"({"errorCode":"7"})", &TUploaderSignals::invalidResponse, -100},
        {R"({"errorCode":"6"})", &TUploaderSignals::invalidResponse, -100},
        {R"({"errorCode":2.5})", &TUploaderSignals::invalidResponse, -100},
        {R"({"errorCode":1e300})", &TUploaderSignals::invalidResponse, -100},
        {R"({"errorCode":3,"errorMessage":[1,2,3]})", &TUploaderSignals::invalidResponse, -100},
        {R"({"errorCode":3,"errorMessage":true})", &TUploaderSignals::invalidResponse, -100},
        {"[]", &TUploaderSignals::invalidResponse, -100},
        {"null", &TUploaderSignals::invalidResponse, -100},
        {R"({"errorCode":3,"errorMessage":"Locked"})", &TUploaderSignals::loginFailed, 3},
        {R"({"errorCode":6.0})", &TUploaderSignals::missingToken, 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.body);
        TCannedLogin login(c.body);
        auto& pUploader = login.pUploader;
        auto& log = login.log;
        expectTheOneAnswer(login, c.expected);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(pUploader->getLastErrorCode(), c.errorCode);
        if (c.errorCode == -100) {
            EXPECT_TRUE(log.contains(QStringLiteral("JSON web request failed: -100")))
                << log.messages().join('\n').toStdString();
        }
    }
}

TEST(LoginRequestUploaderReplyReadingTest, ASuccessWithoutItsListsOrSessionIsAnInvalidResponse)
{
    // A login reply always carries "playdata" with its two lists and
    // "session", and the session's members with their types; the lists'
    // entries are read one by one. A refusal or an e-mail code reply carries
    // neither.
    struct TCase
    {
        const char* body;
        QSignalSpy TUploaderSignals::*expected;
        const char* logged;
    };
    const TCase cases[] = {
        {"{}", &TUploaderSignals::invalidResponse, "lacks \"playdata\""},
        {R"({"errorCode":0,"session":{}})", &TUploaderSignals::invalidResponse, "lacks \"playdata\""},
        {R"({"playdata":[],"session":{}})", &TUploaderSignals::invalidResponse, "\"playdata\" is not an object"},
        {R"({"playdata":{"characters":[]},"session":{}})", &TUploaderSignals::invalidResponse,
         "\"playdata\" lacks \"worlds\""},
        {R"({"playdata":{"characters":{},"worlds":[]},"session":{}})", &TUploaderSignals::invalidResponse,
         "\"characters\" that is not an array"},
        {R"({"playdata":{"characters":[],"worlds":null},"session":{}})", &TUploaderSignals::invalidResponse,
         "\"worlds\" that is not an array"},
        {R"({"playdata":{"characters":[],"worlds":[]}})", &TUploaderSignals::invalidResponse, "lacks \"session\""},
        {R"({"playdata":{"characters":[],"worlds":[]},"session":"key"})", &TUploaderSignals::invalidResponse,
         "\"session\" is not an object"},
        {R"({"playdata":{"characters":[],"worlds":[]},"session":{}})", &TUploaderSignals::loginSuccessful, nullptr},
        {R"({"playdata":{"characters":[7,{"name":"A"}],"worlds":[{}]},"session":{"ispremium":"yes"}})",
         &TUploaderSignals::invalidResponse, "session.ispremium holds a string where a boolean belongs"},
        {R"({"playdata":{"characters":[],"worlds":[]},"session":{"sessionkey":5,"ispremium":true}})",
         &TUploaderSignals::invalidResponse, "session.sessionkey holds a number where a string belongs"},
        {R"({"playdata":{"characters":[],"worlds":[]},"session":{"sessionkey":"k","premiumuntil":"never"}})",
         &TUploaderSignals::invalidResponse, "session.premiumuntil holds a string where a number belongs"},
        {R"({"playdata":{"characters":[],"worlds":[]},"session":{"sessionkey":"k","status":null}})",
         &TUploaderSignals::invalidResponse, "session.status holds null where a string belongs"},
        {R"({"playdata":{"characters":[7,{"name":"A"}],"worlds":[{}]},"session":{"sessionkey":"k"}})",
         &TUploaderSignals::loginSuccessful, nullptr},
        {R"({"errorCode":3,"errorMessage":"Locked"})", &TUploaderSignals::loginFailed, nullptr},
        {R"({"emailcoderequestsuccessful":true})", &TUploaderSignals::emailCodeRequested, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.body);
        TCannedLogin login(c.body);
        auto& pUploader = login.pUploader;
        auto& log = login.log;
        expectTheOneAnswer(login, c.expected);
        if (HasFatalFailure())
            return;
        if (c.logged) {
            EXPECT_EQ(pUploader->getLastErrorCode(), -100);
            EXPECT_TRUE(log.contains(QLatin1String(c.logged))) << log.messages().join('\n').toStdString();
            EXPECT_TRUE(pUploader->characters().empty());
            EXPECT_TRUE(pUploader->worlds().empty());
        }
    }
}

TEST(LoginRequestUploaderReplyReadingTest, AListEntryWithAMistypedNameOrWorldIsLeftOutWithALogLine)
{
    TCannedLogin login(R"({"playdata":{"characters":[{"name":"Aldo","worldid":1},{"name":7,"worldid":1},)"
                       R"({"name":"Bryn","worldid":"x"}],"worlds":[{"id":1,"name":"Nord",)"
                       R"("externaladdressprotected":"p.invalid","externaladdressunprotected":"u.invalid",)"
                       R"("externalportprotected":7171,"externalportunprotected":7172,"previewstate":0,)"
                       R"("location":"EU","pvptype":"open"}]},"session":{"sessionkey":"k","ispremium":true}})");
    expectTheOneAnswer(login, &TUploaderSignals::loginSuccessful);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(login.pUploader->characters().size(), 1u);
    EXPECT_EQ(login.pUploader->characters()[0].m_Name, QStringLiteral("Aldo"));
    EXPECT_TRUE(login.pUploader->worlds().empty());
    EXPECT_EQ(login.pUploader->playSessionData().m_SessionKey, QStringLiteral("k"));
    for (const char* logged : {"character.name holds a number where a string belongs",
                               "character.worldid holds a string where a number belongs",
                               "world.pvptype holds a string where a number belongs"})
        EXPECT_TRUE(login.log.contains(QLatin1String(logged))) << logged << "\n"
                                                               << login.log.messages().join('\n').toStdString();
}

TEST(LoginRequestUploaderReplyReadingTest, AServiceThatStallsOrSendsTooMuchEndsTheLoginAsFailed)
{
    using namespace std::chrono_literals;
    using orvan::testsupport::THttpTestResponse;
    struct TCase
    {
        const char* name;
        ::shared::TWebRequestLimits limits;
        THttpTestResponse response;
        QString text;
    };
    const TCase cases[] = {
        {"stalled", {300ms, 1 << 20}, THttpTestResponse::stall(), qtTrId("web_request_timed_out")},
        {"oversized",
         {60s, 1024},
         THttpTestResponse::stall(200LL * 1024 * 1024),
         qtTrId("web_request_reply_too_large")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ::shared::TScopedWebRequestLimits limits(::shared::EWebRequestKind::Service, c.limits);
        orvan::testsupport::THttpTestServer server([&](const auto&) { return c.response; });
        auto pUploader = makeUploader(server.url(QStringLiteral("/login")),
                                      std::make_shared<::shared::TJsonDocumentHttpPostSender>());
        TUploaderSignals spies(*pUploader);
        pUploader->uploadLoginRequest(demoCredentials());
        ASSERT_TRUE(QTest::qWaitFor([&] { return spies.total() > 0; }, 20000));
        EXPECT_EQ(spies.total(), 1);
        ASSERT_EQ(spies.loginFailed.count(), 1);
        EXPECT_EQ(spies.loginFailed.at(0).at(0).toString(), c.text);
    }
}

TEST(LoginRequestUploaderReplyReadingTest, AServiceThatTricklesEndsTheLoginAtItsDeadline)
{
    // Headers, then a byte now and again: each byte keeps the transfer alive,
    // but a minute after sending the login ends as timed out.
    auto pClock = orvan::testsupport::TSettableClockService::atSeconds(1000);
    const ::shared::TScopedWebRequestClock clockInPlace(pClock);
    orvan::testsupport::THttpTestServer server(
        [](const auto&) { return orvan::testsupport::THttpTestResponse::stall(100002); });
    auto pUploader =
        makeUploader(server.url(QStringLiteral("/login")), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    TUploaderSignals spies(*pUploader);
    pUploader->uploadLoginRequest(demoCredentials());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.partialCount() == 1; }, 20000));
    pClock->advanceSeconds(61);
    server.sendPart("{");
    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.total() > 0; }, 20000));
    EXPECT_EQ(spies.total(), 1);
    ASSERT_EQ(spies.loginFailed.count(), 1);
    EXPECT_EQ(spies.loginFailed.at(0).at(0).toString(), qtTrId("web_request_timed_out"));
}

// --- the address rule ----------------------------------------------------------

TEST(LoginRequestUploaderAddressTest, SecretsGoOnlyToHttpsOrALoopbackHost)
{
    const std::pair<const char*, bool> addresses[] = {
        {"https://login.example.invalid/login", true},
        {"HTTPS://login.example.invalid/", true},
        {"http://127.0.0.1:8080/login", true},
        {"http://127.8.9.10/login", true},
        {"http://localhost/login", true},
        {"http://LocalHost:81/", true},
        {"http://[::1]:8080/login", true},
        {"http://login.example.invalid/login", false},
        {"http://127.0.0.1.example.invalid/login", false},
        {"http://localhost.example.invalid/", false},
        {"http://10.0.0.1/login", false},
        {"ftp://127.0.0.1/login", false},
        {"file:///tmp/login", false},
        {"", false},
        {"https://", false},
    };
    for (const auto& [address, allowed] : addresses) {
        const QString problem = TLoginRequestUploader::loginServiceAddressProblem(QUrl(QLatin1String(address)));
        EXPECT_EQ(problem.isEmpty(), allowed) << address << ": " << problem.toStdString();
    }
}

TEST(LoginRequestUploaderAddressTest, RefusedAddressFailsLaterWithAClearErrorAndSendsNothing)
{
    auto pSender = std::make_shared<TCannedSender>();
    auto pUploader = makeUploader(QUrl(QStringLiteral("http://user:pw@login.example.invalid/login")), pSender);
    TUploaderSignals spies(*pUploader);
    orvan::testsupport::TLogCapture log;

    pUploader->uploadLoginRequest(demoCredentials());
    EXPECT_EQ(spies.total(), 0) << "reported from the event loop, like a reply";
    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.total() > 0; }));
    EXPECT_TRUE(pSender->m_Posts.empty());
    ASSERT_EQ(spies.loginFailed.count(), 1);
    // The translated refusal (the id itself without a catalogue).
    EXPECT_EQ(spies.loginFailed.at(0).at(0).toString(), qtTrId("web_service_address_unprotected"));
    EXPECT_TRUE(log.contains(QStringLiteral("login.example.invalid")));
    EXPECT_FALSE(log.contains(QStringLiteral("pw@")));
    EXPECT_FALSE(log.contains(TStandinProcess::demoPassword()));

    pUploader->uploadEMailCodeRequest(demoCredentials());
    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.loginFailed.count() == 2; }));
    EXPECT_TRUE(pSender->m_Posts.empty());

    // An abandoned request's refusal is not reported: only the later one is.
    pUploader->uploadLoginRequest(demoCredentials());
    pUploader->abandonRequests();
    pUploader->uploadLoginRequest(demoCredentials());
    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.loginFailed.count() == 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(spies.total(), 3);
}

// --- what the last reply leaves behind ----------------------------------------

// A successful login of an account without characters.
constexpr char kEmptyAccountReply[] = R"({"playdata":{"characters":[],"worlds":[]},"session":{}})";

class LoginRequestUploaderReplyTest : public ::testing::Test
{
protected:
    LoginRequestUploaderReplyTest()
        : m_pUploader(
              makeUploader(QUrl(QStringLiteral("https://login.example.invalid/")), m_pSender, m_pClock, m_pOptions))
    {
    }

    // Posts a login request answered with the body; true once it is answered.
    bool answerLogin(const QByteArray& body)
    {
        m_pSender->m_Body = body;
        TUploaderSignals spies(*m_pUploader);
        m_pUploader->uploadLoginRequest(demoCredentials());
        return QTest::qWaitFor([&] { return spies.total() == 1; });
    }

    std::shared_ptr<TCannedSender> m_pSender = std::make_shared<TCannedSender>();
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock = utcClock();
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    std::shared_ptr<TLoginRequestUploader> m_pUploader;
};

TEST_F(LoginRequestUploaderReplyTest, SurveyAndPaymentsLastUntilTheNextSuccessfulLogin)
{
    ASSERT_TRUE(answerLogin(R"({"survey":{"id":5},"charactertradepayments":[{"name":"A"}],)"
                            R"("playdata":{"characters":[],"worlds":[]},"session":{"returnernotification":true}})"));
    ASSERT_TRUE(m_pUploader->survey().has_value());
    EXPECT_EQ(m_pUploader->survey()->m_Id, 5u);
    EXPECT_EQ(m_pUploader->tradePayments().size(), 1u);
    EXPECT_TRUE(m_pUploader->returnerNotification());
    ASSERT_EQ(m_pSender->m_Posts.size(), 1u);
    EXPECT_EQ(m_pSender->m_Posts[0].second.object().value(QLatin1String("type")).toString(), QStringLiteral("login"));

    // A failed reply keeps them.
    ASSERT_TRUE(answerLogin(R"({"errorCode":3,"errorMessage":"no"})"));
    EXPECT_TRUE(m_pUploader->survey().has_value());
    EXPECT_EQ(m_pUploader->tradePayments().size(), 1u);

    // So does an e-mail code reply, which reads nothing else.
    ASSERT_TRUE(
        answerLogin(R"({"emailcoderequestsuccessful":false,"playdata":{"characters":[{"name":"A","worldid":1}],)"
                    R"("worlds":[]}})"));
    EXPECT_TRUE(m_pUploader->characters().empty());
    EXPECT_TRUE(m_pUploader->survey().has_value());

    ASSERT_TRUE(answerLogin(kEmptyAccountReply));
    EXPECT_FALSE(m_pUploader->survey().has_value());
    EXPECT_TRUE(m_pUploader->tradePayments().empty());
    EXPECT_FALSE(m_pUploader->returnerNotification());
}

TEST_F(LoginRequestUploaderReplyTest, BalancingNoticeIsDueForTwentyEightDaysUntilItsVersionIsSeen)
{
    QFile file(QString::fromLatin1(TLoginRequestUploader::balancingNoticeFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject notice = QJsonDocument::fromJson(file.readAll()).object();
    const qint64 changed = notice.value(QLatin1String("dateOfCurrentChanges")).toVariant().toLongLong();
    const qint32 id = notice.value(QLatin1String("id")).toInt();
    ASSERT_GT(id, 0);

    struct
    {
        qint64 now;
        qint32 seenVersion;
        bool due;
    } const cases[] = {
        {changed, id - 1, true},      {changed + 2419200, id - 1, true}, {changed + 2419201, id - 1, false},
        {changed - 1, id - 1, false}, {changed + 10, id, false},         {changed + 10, -1, false},
    };
    for (const auto& testCase : cases) {
        m_pClock->setSeconds(testCase.now);
        m_pOptions->setIntOption(orvan::config::emergencyDialogVersion, testCase.seenVersion);
        ASSERT_TRUE(answerLogin(kEmptyAccountReply));
        EXPECT_EQ(m_pUploader->showBalancingNotice(), testCase.due)
            << "now " << testCase.now - changed << " after, seen " << testCase.seenVersion;
    }
}

TEST_F(LoginRequestUploaderReplyTest, TutorialFlagClearsOnlyForTheExactName)
{
    ASSERT_TRUE(answerLogin(R"({"playdata":{"characters":[{"name":"Cato","worldid":1,"tutorial":true},)"
                            R"({"name":"cato","worldid":1,"tutorial":true}],"worlds":[]},"session":{}})"));
    m_pUploader->clearTutorialFlag(QStringLiteral("CATO"));
    EXPECT_TRUE(m_pUploader->characters()[0].m_Tutorial);
    m_pUploader->clearTutorialFlag(QStringLiteral("Cato"));
    EXPECT_FALSE(m_pUploader->characters()[0].m_Tutorial);
    EXPECT_TRUE(m_pUploader->characters()[1].m_Tutorial);
}

} // namespace
} // namespace orvan::authentication
