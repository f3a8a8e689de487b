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
    // Sends nothing anywhere. The answer is queued instead of emitted here, so the uploader
    // returns to its caller first, as it would with a network reply.
    void post(const QUrl& url, const QJsonDocument& document) override
    {
        // Recorded before the answer is queued; a test that expects a refused address checks that
        // this list stayed empty.
        m_Posts.push_back({url, document});
        // The body is copied into the queued call, so a later change of m_Body affects only later
        // posts. As the call is bound to this object, it is dropped if the sender is destroyed
        // first. The transfer itself is reported as free of errors, which leaves the outcome to
        // what the body says.
        QMetaObject::invokeMethod(
            this, [this, body = m_Body] { emit finished(QNetworkReply::NoError, QString(), body); },
            Qt::QueuedConnection);
    }

    // The body for the next posts; it has to be set before the request is made.
    QByteArray m_Body;
    std::vector<std::pair<QUrl, QJsonDocument>> m_Posts;
};

// One spy per signal of the uploader, so a test can say that exactly one fired.
struct TUploaderSignals
{
    // Has to be built before the request starts, because a spy counts only what is emitted after
    // its creation.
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

    // The sum over the eight spies. Tests wait until it is above 0 and then demand exactly 1,
    // which catches a second signal for the same reply as well as a wrong one.
    int total() const
    {
        return loginSuccessful.count() + loginFailed.count() + missingToken.count() + missingEMailCode.count() +
               invalidResponse.count() + tooManyRequests.count() + requestedRecently.count() +
               emailCodeRequested.count();
    }

    // All spies have the same type and are plain members, so a table can name the expected one
    // with a pointer to member.
    QSignalSpy loginSuccessful;
    QSignalSpy loginFailed;
    QSignalSpy missingToken;
    QSignalSpy missingEMailCode;
    QSignalSpy invalidResponse;
    QSignalSpy tooManyRequests;
    QSignalSpy requestedRecently;
    QSignalSpy emailCodeRequested;
};

// The account that the local service knows. The tests with canned answers use it too, although
// their outcome does not depend on it.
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

// Builds an uploader from the parts a test wants to control. The defaults are a UTC clock at
// second 0 and no client options; only the tests that look at the balancing notice or move the
// clock need to pass their own.
std::shared_ptr<TLoginRequestUploader>
makeUploader(const QUrl& address, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
             std::shared_ptr<orvan::testsupport::TSettableClockService> pClock = utcClock(),
             std::shared_ptr<orvan::config::TClientOptions> pOptions = {})
{
    // The spies keep signal arguments as QVariant, which needs the list and session types
    // registered before the first spy is made. Doing it here covers every test that creates its
    // uploader through this function.
    registerLoginWebServiceMetaTypes();
    return std::make_shared<TLoginRequestUploader>(address, std::move(pSender),
                                                   std::make_shared<TAuthenticationJsonDocumentHelper>(),
                                                   std::move(pClock), std::move(pOptions));
}

// One login request, answered with a canned body, with its signals and the
// log of its reading; answered once total() is above 0.
struct TCannedLogin
{
    // The members below are complete before this body runs, so the spies and the log capture are
    // already in place when the request goes out. The answer arrives only once the caller runs the
    // event loop.
    explicit TCannedLogin(const char* body)
    {
        // The sender copies its body at the moment of the post, so it has to be set first.
        pSender->m_Body = body;
        pUploader->uploadLoginRequest(demoCredentials());
    }
    // Declared before the uploader, whose initializer uses it; the spies in turn need the finished
    // uploader. This order of members has to be kept.
    std::shared_ptr<TCannedSender> pSender = std::make_shared<TCannedSender>();
    // An https address, because a plain one would be refused before the sender is asked. The
    // sender does not contact the host.
    std::shared_ptr<TLoginRequestUploader> pUploader =
        makeUploader(QUrl(QStringLiteral("https://login.example.invalid/")), pSender);
    TUploaderSignals spies{*pUploader};
    orvan::testsupport::TLogCapture log;
};

// --- against the stand-in login web service --------------------------------

enum class ERequest {
    // Chooses which of the uploader's two requests a case of the table makes.
    Login,
    EMailCode
};

// One row: how the local service behaves, what is asked of it, and the single signal and error
// code that must follow.
struct TStandinCase
{
    const char* scenario;
    ERequest request;
    // Names a spy without having one yet; it is applied to the signals of the running test with
    // the .* operator.
    QSignalSpy TUploaderSignals::*expected;
    // What getLastErrorCode returns afterwards: the code from the reply where it has one, -100 for
    // a body that is no valid JSON, and 0 after a success. A transfer that fails also leaves 0, so
    // 0 alone does not mean that the login worked.
    int errorCode;
};

class LoginReplyTableTest : public ::testing::TestWithParam<TStandinCase>
{};

// Runs each case over a real local connection, from the request to the signal, with a service
// process and an uploader of its own.
TEST_P(LoginReplyTableTest, EveryReplyBecomesExactlyItsSignal)
{
    const TStandinCase& testCase = GetParam();
    // The scenario is fixed when the process starts. If it does not come up, the test stops with
    // the process's error text instead of waiting for an answer.
    TStandinProcess standin(QLatin1String(testCase.scenario));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();

    auto pUploader = makeUploader(standin.loginUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    TUploaderSignals spies(*pUploader);
    orvan::testsupport::TLogCapture log;
    if (testCase.request == ERequest::Login)
        pUploader->uploadLoginRequest(demoCredentials());
    else
        pUploader->uploadEMailCodeRequest(demoCredentials());

    // Waits up to ten seconds for some signal instead of the expected one, so that a wrong signal
    // fails at the checks below and not by running out of time. The pending events are then
    // handled once more to let a second signal show itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.total() > 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(spies.total(), 1);
    // The .* operator binds more loosely than the dot, so this reads the pointer from the case
    // first and then picks that spy.
    EXPECT_EQ((spies.*testCase.expected).count(), 1);
    EXPECT_EQ(pUploader->getLastErrorCode(), testCase.errorCode);
    // Holds in every scenario, failed ones included: neither the password sent nor the session key
    // of the service may turn up in the log.
    EXPECT_FALSE(log.contains(TStandinProcess::demoPassword()));
    EXPECT_FALSE(log.contains(standin.sessionKey()));
}

// Covers both kinds of request. Refusals in the reply keep their own code (3, 6, 8, 9 or 10), and
// an HTTP error and a dropped connection both end as loginFailed.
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
        // The request kind belongs to the name because the scenario "normal" is used for both
        // requests and test names have to be unique.
        std::string name =
            std::string(info.param.scenario) + (info.param.request == ERequest::Login ? "_login" : "_emailcode");
        for (char& c : name) {
            // The test framework accepts only letters, digits and underscores in names, so
            // "web-http-500" with a login becomes "web_http_500_login".
            if (c == '-')
                c = '_';
        }
        return name;
    });

// Reads the whole content of one good reply, then shows with a second request on the same uploader
// that the stored content goes away again.
TEST(LoginRequestUploaderStandinTest, SuccessfulLoginFillsTheListsAndTheSession)
{
    TStandinProcess standin(QStringLiteral("normal"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    auto pUploader = makeUploader(standin.loginUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy succeeded(pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    pUploader->uploadLoginRequest(demoCredentials());
    ASSERT_TRUE(succeeded.wait(10000));

    // The signal carries characters, worlds and session in this order; value() gives back an empty
    // list if the type does not match, so the size checks that follow also guard the types.
    const auto characters = succeeded.at(0).at(0).value<TCharacterList>();
    const auto worlds = succeeded.at(0).at(1).value<TWorldList>();
    const auto session = succeeded.at(0).at(2).value<TPlaySessionData>();
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].m_Name, QStringLiteral("Aldo Vance"));
    // One character for each sort of flag: the second has a detail colour and both add-ons, the
    // third is marked for the tutorial.
    EXPECT_EQ(characters[1].m_DetailColor, 3);
    EXPECT_TRUE(characters[1].m_FirstAddOn && characters[1].m_SecondAddOn);
    EXPECT_TRUE(characters[2].m_Tutorial);
    ASSERT_EQ(worlds.size(), 2u);
    // Worlds are looked up by their id, not by their position: the list has two entries and at(2)
    // is valid.
    EXPECT_EQ(worlds.at(1).m_Name, TStandinProcess::demoWorld());
    // The ports belong to the running process, so they are asked from it instead of being written
    // here as numbers.
    EXPECT_EQ(worlds.at(1).m_ProtectedPort, standin.protectedPort());
    EXPECT_EQ(worlds.at(1).m_UnprotectedPort, standin.unprotectedPort());
    EXPECT_EQ(worlds.at(2).m_PreviewState, 1);
    EXPECT_EQ(session.m_SessionKey, standin.sessionKey());
    EXPECT_TRUE(session.m_IsPremium);
    EXPECT_EQ(session.m_AccountStatus, AccountStatusNormal);
    // The getters must tell the same as the signal did, since code that comes later reads the
    // result from the uploader.
    EXPECT_EQ(pUploader->characters(), characters);
    EXPECT_EQ(pUploader->playSessionData(), session);

    // Held until the next reply, which empties them whatever it carries.
    QSignalSpy failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
    // Only the password differs, so the refusal comes from the service's own check and brings its
    // text along.
    TLoginCredentials wrong = demoCredentials();
    wrong.m_Password = QStringLiteral("wrong");
    pUploader->uploadLoginRequest(wrong);
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("Email address or password is not correct."));
    // An error reply clears characters, worlds and session alike; without that, data from the
    // earlier login could still be read after a failed one.
    EXPECT_TRUE(pUploader->characters().empty());
    EXPECT_TRUE(pUploader->worlds().empty());
    EXPECT_EQ(pUploader->playSessionData(), TPlaySessionData());
}

// The code demand is an intermediate step: the same uploader is asked again with the code added
// and must then succeed.
TEST(LoginRequestUploaderStandinTest, ResendButtonComesWithTheEMailCodeDemand)
{
    TStandinProcess standin(QStringLiteral("emailcode-required"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    auto pUploader = makeUploader(standin.loginUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy demanded(pUploader.get(), &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode);
    pUploader->uploadLoginRequest(demoCredentials());
    ASSERT_TRUE(demanded.wait(10000));
    // Read only after the demand has arrived, since the reply is what sets it.
    EXPECT_TRUE(pUploader->showResendButton());

    QSignalSpy succeeded(pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    TLoginCredentials withCode = demoCredentials();
    // Address and password are sent again along with the code; the second request is a complete
    // login of its own.
    withCode.m_EMailLoginCode = QStringLiteral("654321");
    pUploader->uploadLoginRequest(withCode);
    ASSERT_TRUE(succeeded.wait(10000));
    EXPECT_EQ(pUploader->characters().size(), 3u);
}

// With no reply to take a message from, the text comes from the transfer. Its wording is left
// open, and the test asks only that there is one and that getter and signal agree.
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

// Waits for the canned login's answer: true once it came, as exactly one
// signal, the expected one.
bool expectTheOneAnswer(TCannedLogin& login, QSignalSpy TUploaderSignals::*expected)
{
    // Uses the default waiting time, which is ample for an answer queued in the same process.
    if (!QTest::qWaitFor([&] { return login.spies.total() > 0; })) {
        // Reports the failure without leaving the function, because the ASSERT macros work only in
        // functions that return nothing.
        ADD_FAILURE() << "no answer";
        return false;
    }
    EXPECT_EQ(login.spies.total(), 1);
    EXPECT_EQ((login.spies.*expected).count(), 1);
    // True means that an answer came, not that it was the right one: the two checks above record
    // their failure and let the caller go on with its own.
    return true;
}

// The body of a login reply that lists Aldo on world 1, with the session
// object given (its text, or nothing for no "session" member).
QByteArray aldoWithSession(const char* session)
{
    // The outer brace is left open here so that the session can be added; the last line closes it.
    QByteArray body = R"({"playdata":{"characters":[{"name":"Aldo","worldid":1}],"worlds":[]})";
    // A null pointer leaves the member out completely, which the reply reading tells apart from an
    // empty session: aldoWithSession("{}") gives "session":{} while aldoWithSession(nullptr) ends
    // after the play data.
    if (session)
        body += QByteArray(R"(,"session":)") + session;
    return body + "}";
}

// A world of the reply with one member replaced (or removed, for an empty
// value text).
QByteArray worldReply(const char* member, const char* value)
{
    // A world with all the members this reply needs, so that the one member a case replaces or
    // removes is the only thing wrong with it.
    QJsonObject world{{QStringLiteral("id"), 1},
                      {QStringLiteral("name"), QStringLiteral("Nord")},
                      {QStringLiteral("externaladdressprotected"), QStringLiteral("p.invalid")},
                      {QStringLiteral("externaladdressunprotected"), QStringLiteral("u.invalid")},
                      {QStringLiteral("externalportprotected"), 7171},
                      {QStringLiteral("externalportunprotected"), 7172},
                      {QStringLiteral("previewstate"), 0},
                      {QStringLiteral("location"), QStringLiteral("EU")},
                      {QStringLiteral("pvptype"), 0}};
    // The value is JSON text and may be a bare one such as null or "open". It is wrapped in
    // brackets to make a document that can be parsed, ["open"] for instance, and taken out again
    // as the first element.
    if (*value)
        world.insert(QLatin1String(member), QJsonDocument::fromJson(QByteArray("[") + value + "]").array().at(0));
    else
        world.remove(QLatin1String(member));
    // The character list is empty, so the outcome depends on the world alone; a session key is
    // supplied all the same.
    return R"({"playdata":{"characters":[],"worlds":[)" + QJsonDocument(world).toJson(QJsonDocument::Compact) +
           R"(]},"session":{"sessionkey":"k"}})";
}

const TLoginRequestUploader& uploaderOf(const TCannedLogin& login)
{
    return *login.pUploader;
}

// Every reply, as a whole: the signal it ends in, the one warning its
// reading logs (none where the line is empty) and what it leaves behind. A
// reply is refused only where its shared members do not fit, or where it
// lists characters without a session key; every other member the reply
// reads leniently, a member of another JSON type named once by its path and
// read as its default, null or absence read as the default without a word.
TEST(LoginRequestUploaderReplyReadingTest, EveryReplyEndsInItsSignalWithItsLogLine)
{
    using TCheck = void (*)(const TLoginRequestUploader&);
    // One row of the table. The outcome, the log line and what is left in the uploader are checked
    // together, because a fault may be read as a default, drop an entry or refuse the whole reply,
    // and each of these leaves a different trace.
    struct TCase
    {
        QByteArray body;
        QSignalSpy TUploaderSignals::*outcome;
        // Part of the expected log message, looked for as a substring. An empty text asks for the
        // opposite: no message of the login code at all.
        const char* logged;
        // Left out where signal and log line already say enough. The lambdas capture nothing,
        // which is what lets them be stored as plain function pointers.
        TCheck check = nullptr;
    };
    // What is left after a refusal and after a login without characters alike, so the outcome
    // column is needed to tell the two apart.
    const TCheck nothingHeld = [](const TLoginRequestUploader& uploader) {
        EXPECT_TRUE(uploader.characters().empty());
        EXPECT_TRUE(uploader.worlds().empty());
        EXPECT_EQ(uploader.playSessionData(), TPlaySessionData());
    };
    // Used where a fault sits beside the character: it must not cost Aldo his place or the session
    // its key.
    const TCheck aldoHeld = [](const TLoginRequestUploader& uploader) {
        ASSERT_EQ(uploader.characters().size(), 1u);
        EXPECT_EQ(uploader.characters()[0].m_Name, QStringLiteral("Aldo"));
        EXPECT_EQ(uploader.playSessionData().m_SessionKey, QStringLiteral("k"));
    };
    const auto invalid = &TUploaderSignals::invalidResponse;
    const auto success = &TUploaderSignals::loginSuccessful;
    // The general failure message with the same -100 that getLastErrorCode returns for these
    // replies.
    const char* const refusedAsInvalid = "JSON web request failed: -100";
    // The shared members are strict about type but not about notation: an errorCode of 6.0 counts
    // as 6 and asks for the token, while "6", 2.5 and 1e300 make the reply invalid. The word
    // sEcReT stands where a value has the wrong type, so the loop below can search the log for
    // leaked values.
    const TCase cases[] = {
        // The members every service's reply shares.
        {R"({"errorCode":"7"})", invalid, refusedAsInvalid},
        {R"({"errorCode":"6"})", invalid, refusedAsInvalid},
        {R"({"errorCode":2.5})", invalid, refusedAsInvalid},
        {R"({"errorCode":1e300})", invalid, refusedAsInvalid},
        {R"({"errorCode":3,"errorMessage":[1,2,3]})", invalid, refusedAsInvalid},
        {R"({"errorCode":3,"errorMessage":true})", invalid, refusedAsInvalid},
        {"[]", invalid, refusedAsInvalid},
        {"null", invalid, refusedAsInvalid},
        {R"({"errorCode":3,"errorMessage":"Locked"})", &TUploaderSignals::loginFailed, ""},
        {R"({"errorCode":6.0})", &TUploaderSignals::missingToken, ""},
        {R"({"emailcoderequestsuccessful":true})", &TUploaderSignals::emailCodeRequested, ""},
        {R"({"emailcoderequestsuccessful":"sEcReT"})", &TUploaderSignals::emailCodeRequested,
         "Login reply: emailcoderequestsuccessful holds a string where a boolean belongs; it reads as its default"},

        // Without lists or a session: a login of an account without characters.
        {"{}", success, "", nothingHeld},
        {R"({"errorCode":0,"session":{}})", success, "", nothingHeld},
        {R"({"playdata":[],"session":{}})", success,
         "Login reply: playdata holds an array where an object belongs; it reads as absent", nothingHeld},
        {R"({"playdata":{"characters":[{"name":"Aldo","worldid":1}]},"session":{}})", success, "", nothingHeld},
        {R"({"playdata":{"characters":{},"worlds":[]},"session":{}})", success,
         "Login reply: playdata.characters holds an object where an array belongs; it reads as absent", nothingHeld},
        {R"({"playdata":{"characters":[{"name":"Aldo","worldid":1}],"worlds":null}})", success, "", nothingHeld},
        {R"({"playdata":{"characters":[],"worlds":[]},"session":"sEcReT"})", success,
         "Login reply: session holds a string where an object belongs; it reads as absent", nothingHeld},
        {R"({"playdata":{"characters":[],"worlds":[]}})", success, "", nothingHeld},

        // A reply that lists characters needs its session key.
        {aldoWithSession(R"({"sessionkey":"k"})"), success, "", aldoHeld},
        {aldoWithSession(nullptr), invalid, "The login reply is refused: session.sessionkey is missing", nothingHeld},
        {aldoWithSession(R"({"ispremium":true})"), invalid, "The login reply is refused: session.sessionkey is missing",
         nothingHeld},
        {aldoWithSession(R"("sEcReT")"), invalid, "The login reply is refused: session.sessionkey is missing",
         nothingHeld},
        {aldoWithSession(R"({"sessionkey":""})"), invalid, "The login reply is refused: session.sessionkey is empty",
         nothingHeld},
        {aldoWithSession(R"({"sessionkey":null})"), invalid,
         "The login reply is refused: session.sessionkey holds null where a string belongs", nothingHeld},
        {aldoWithSession(R"({"sessionkey":5})"), invalid,
         "The login reply is refused: session.sessionkey holds a number where a string belongs", nothingHeld},
        {R"({"playdata":{"characters":[{"name":"Aldo"}],"worlds":[]},"session":{}})", success,
         "Login reply: playdata.characters[0].worldid is missing; the character is left out", nothingHeld},

        // The session's members, each read as the service's members are.
        {aldoWithSession(R"({"sessionkey":"k","status":null})"), success, "",
         [](const TLoginRequestUploader& uploader) {
             // A null status means the normal account state and is not worth a warning, unlike the
             // number 0 in the next case, which gives the same state with one.
             EXPECT_EQ(uploader.playSessionData().m_AccountStatus, AccountStatusNormal);
         }},
        {aldoWithSession(R"({"sessionkey":"k","status":0})"), success,
         "Login reply: session.status holds a number where a string belongs; it reads as its default",
         [](const TLoginRequestUploader& uploader) {
             EXPECT_EQ(uploader.playSessionData().m_AccountStatus, AccountStatusNormal);
         }},
        {aldoWithSession(R"({"sessionkey":"k","status":"suspended"})"), success, "",
         [](const TLoginRequestUploader& uploader) {
             // A valid text that differs from the default, which shows that the status is really
             // read and not just left as normal.
             EXPECT_EQ(uploader.playSessionData().m_AccountStatus, AccountStatusSuspended);
         }},
        {aldoWithSession(R"({"sessionkey":"k","returnernotification":0})"), success,
         "Login reply: session.returnernotification holds a number where a boolean belongs; it reads as its "
         "default",
         [](const TLoginRequestUploader& uploader) { EXPECT_FALSE(uploader.returnerNotification()); }},
        {aldoWithSession(R"({"sessionkey":"k","returnernotification":null})"), success, "",
         [](const TLoginRequestUploader& uploader) { EXPECT_FALSE(uploader.returnerNotification()); }},
        {aldoWithSession(R"({"sessionkey":"k","returnernotification":true})"), success, "",
         [](const TLoginRequestUploader& uploader) { EXPECT_TRUE(uploader.returnerNotification()); }},
        {aldoWithSession(R"({"sessionkey":"k","ispremium":"sEcReT","isreturner":true})"), success,
         "Login reply: session.ispremium holds a string where a boolean belongs; it reads as its default",
         [](const TLoginRequestUploader& uploader) {
             // The faulty member falls back to false while its neighbour keeps the value sent: a
             // fault stays limited to one member.
             EXPECT_FALSE(uploader.playSessionData().m_IsPremium);
             EXPECT_TRUE(uploader.playSessionData().m_IsReturner);
         }},
        {aldoWithSession(R"({"sessionkey":"k","ispremium":null,"premiumuntil":null})"), success, "", aldoHeld},
        {aldoWithSession(R"({"sessionkey":"k","premiumuntil":"sEcReT"})"), success,
         "Login reply: session.premiumuntil holds a string where a number belongs; it reads as its default",
         [](const TLoginRequestUploader& uploader) { EXPECT_EQ(uploader.playSessionData().m_PremiumUntil, 0); }},

        // The lists' entries: a character of another world type is kept, on
        // world 0, as a server written from the reply's description sends it.
        {R"({"playdata":{"characters":[{"name":"Aldo","worldid":1},{"name":"Bryn","worldid":"1"}],"worlds":[]},)"
         R"("session":{"sessionkey":"k"}})",
         success,
         "Login reply: playdata.characters[1].worldid holds a string where a number belongs; it reads as its default",
         [](const TLoginRequestUploader& uploader) {
             // Both characters stay in the list. The text "1" is not turned into the number 1;
             // Bryn lands on world 0, the default.
             ASSERT_EQ(uploader.characters().size(), 2u);
             EXPECT_EQ(uploader.characters()[1].m_Name, QStringLiteral("Bryn"));
             EXPECT_EQ(uploader.characters()[1].m_WorldId, 0);
         }},
        {R"({"playdata":{"characters":[{"name":"Aldo","worldid":1,"level":"sEcReT"}],"worlds":[]},)"
         R"("session":{"sessionkey":"k"}})",
         success,
         "Login reply: playdata.characters[0].level holds a string where a number belongs; it reads as its default",
         aldoHeld},
        {R"({"playdata":{"characters":[7,{"name":"Aldo","worldid":1}],"worlds":[]},"session":{"sessionkey":"k"}})",
         success,
         "Login reply: playdata.characters[0] holds a number where an object belongs; the character is left out",
         aldoHeld},
        {R"({"playdata":{"characters":[null,{"name":"Aldo","worldid":1}],"worlds":[]},"session":{"sessionkey":"k"}})",
         success, "Login reply: playdata.characters[0].name is missing; the character is left out", aldoHeld},
        {R"({"playdata":{"characters":[],"worlds":["sEcReT"]}})", success,
         "Login reply: playdata.worlds[0] holds a string where an object belongs; the world is left out", nothingHeld},
        {worldReply("pvptype", R"("open")"), success,
         "Login reply: playdata.worlds[0].pvptype holds a string where a number belongs; it reads as its default",
         [](const TLoginRequestUploader& uploader) {
             // The world is kept with the default type. A missing location, by contrast, drops the
             // world in the next case, and a null location does not.
             ASSERT_EQ(uploader.worlds().size(), 1u);
             EXPECT_EQ(uploader.worlds().at(1).m_PvpType, 0);
         }},
        {worldReply("location", ""), success,
         "Login reply: playdata.worlds[0].location is missing; the world is left out",
         [](const TLoginRequestUploader& uploader) { EXPECT_TRUE(uploader.worlds().empty()); }},
        {worldReply("location", "null"), success, "",
         [](const TLoginRequestUploader& uploader) { EXPECT_EQ(uploader.worlds().size(), 1u); }},

        // The notices' members.
        {R"({"survey":{"id":true,"endtimestamp":"1700000000"}})", success,
         "Login reply: survey.id holds a boolean where a number belongs; it reads as its default",
         [](const TLoginRequestUploader& uploader) {
             // A survey counts as present even when its id cannot be used. The end time shows a
             // more generous member: sent as the text "1700000000", it is read as that number
             // without a further warning.
             ASSERT_TRUE(uploader.survey().has_value());
             EXPECT_EQ(uploader.survey()->m_EndTimeStamp, 1700000000u);
         }},
        {R"({"charactertradepayments":[{"name":"Bryn","dueamount":"sEcReT"}]})", success,
         "Login reply: charactertradepayments[0].dueamount holds a string where a number belongs; it reads as its "
         "default",
         [](const TLoginRequestUploader& uploader) {
             // The payment stays in the list with an amount of 0, so a bad amount does not hide
             // that there is a payment.
             ASSERT_EQ(uploader.tradePayments().size(), 1u);
             EXPECT_EQ(uploader.tradePayments()[0].m_DueAmount, 0u);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        // A new uploader and log for every row, so nothing stored or logged by one case can
        // satisfy the next.
        TCannedLogin login(c.body.constData());
        // Without an answer the other checks would say nothing, so the loop moves on and the
        // remaining cases still run.
        if (!expectTheOneAnswer(login, c.outcome))
            continue;
        // Every refusal gives the same code, whether a shared member was wrong or the session key
        // was missing; only the log line tells the reason.
        if (c.outcome == invalid)
            EXPECT_EQ(uploaderOf(login).getLastErrorCode(), -100);
        const QStringList messages = login.log.messages();
        const QString logged = QLatin1String(c.logged);
        if (logged.isEmpty()) {
            // The messages are searched for the login code's logging category instead of for a
            // certain text, so a warning nobody expected is found too.
            EXPECT_TRUE(messages.filter(QLatin1String("orvan.authentication")).isEmpty())
                << messages.join('\n').toStdString();
        } else {
            // Exactly one match: the same fault may not be logged twice.
            EXPECT_EQ(messages.filter(logged).size(), 1) << messages.join('\n').toStdString();
        }
        // One line for one fault of the reading, never a second for its
        // consequence.
        EXPECT_LE(messages.filter(QLatin1String("Login reply:")).size(), 1) << messages.join('\n').toStdString();
        // Names, never values, nor the entry around them.
        EXPECT_TRUE(messages.filter(QLatin1String("sEcReT")).isEmpty()) << messages.join('\n').toStdString();
        // The name is in many of the bodies, so this shows that a warning gives only the path of a
        // member, such as playdata.characters[0].level, and not the entry it belongs to.
        EXPECT_TRUE(messages.filter(QLatin1String("Aldo")).isEmpty()) << messages.join('\n').toStdString();
        if (c.check)
            c.check(uploaderOf(login));
    }
}

// Two ways for a service to keep a transfer from ending, each stopped by its own limit. Both have
// to end as one loginFailed with a text that names the cause.
TEST(LoginRequestUploaderReplyReadingTest, AServiceThatStallsOrSendsTooMuchEndsTheLoginAsFailed)
{
    using namespace std::chrono_literals;
    using orvan::testsupport::THttpTestResponse;
    // The request is aborted either way: its reply is closed and nothing is
    // read from it, and the log names the transport's error by name, with
    // the HTTP status the headers gave.
    struct TCase
    {
        // Shown in the trace of a failed check, so that the case can be told from the output.
        const char* name;
        ::shared::TWebRequestLimits limits;
        THttpTestResponse response;
        QString text;
        // The log line without its end; the user's text is added when it is compared.
        const char* logged;
    };
    // In each case only one limit can take effect within the test's 20 seconds. The first waits
    // 300 ms and allows 1 << 20 = 1048576 bytes; the second allows only 1024 bytes but 60 seconds,
    // so a size limit that did nothing would fail the test by time.
    const TCase cases[] = {
        {"stalled",
         {300ms, 1 << 20},
         THttpTestResponse::stall(),
         qtTrId("web_request_timed_out"),
         "JSON web request failed: transport error TimeoutError (HTTP status 200): "},
        {"oversized",
         {60s, 1024},
         THttpTestResponse::stall(200LL * 1024 * 1024),
         qtTrId("web_request_reply_too_large"),
         "JSON web request failed: transport error UnknownContentError (HTTP status 200): "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the limits for service requests as long as this object lives, that is for one
        // pass of the loop. It has to stand before the upload so that the request starts under
        // them.
        const ::shared::TScopedWebRequestLimits limits(::shared::EWebRequestKind::Service, c.limits);
        orvan::testsupport::THttpTestServer server([&](const auto&) { return c.response; });
        auto pUploader = makeUploader(server.url(QStringLiteral("/login")),
                                      std::make_shared<::shared::TJsonDocumentHttpPostSender>());
        TUploaderSignals spies(*pUploader);
        const orvan::testsupport::TLogCapture log;
        pUploader->uploadLoginRequest(demoCredentials());
        ASSERT_TRUE(QTest::qWaitFor([&] { return spies.total() > 0; }, 20000));
        EXPECT_EQ(spies.total(), 1);
        ASSERT_EQ(spies.loginFailed.count(), 1);
        // The user sees the translated cause, not the transport's own error text.
        EXPECT_EQ(spies.loginFailed.at(0).at(0).toString(), c.text);
        // Chosen by the text id, which differs between the two cases even when no translation is
        // loaded and qtTrId returns the id itself.
        const QString transportError = c.text == qtTrId("web_request_timed_out")
                                           ? QStringLiteral("transport error TimeoutError (HTTP status 200)")
                                           : QStringLiteral("transport error UnknownContentError (HTTP status 200)");
        EXPECT_TRUE(pUploader->describeLastError().startsWith(transportError))
            << pUploader->describeLastError().toStdString();
        const QStringList messages = log.messages();
        EXPECT_EQ(messages.filter(QLatin1String(c.logged) + c.text).size(), 1) << messages.join('\n').toStdString();
        // Qt prints "device not open" when something reads from a closed reply, so its absence
        // shows that the aborted reply was left alone.
        EXPECT_TRUE(messages.filter(QLatin1String("device not open")).isEmpty()) << messages.join('\n').toStdString();
    }
}

// An HTTP error is logged with the status the service sent, not with the
// number of Qt's error for it (InternalServerError is 401).
TEST(LoginRequestUploaderReplyReadingTest, AnHttpErrorIsLoggedWithItsOwnStatus)
{
    using orvan::testsupport::THttpTestResponse;
    const struct
    {
        int status;
        const char* logged;
    } cases[] = {
        {500, "transport error InternalServerError (HTTP status 500): "},
        {503, "transport error ServiceUnavailableError (HTTP status 503): "},
        {404, "transport error ContentNotFoundError (HTTP status 404): "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Answers every request with the status of the current case. The server is created anew in
        // each pass, so the reference to the case stays valid for as long as it is used.
        orvan::testsupport::THttpTestServer server(
            [&](const auto&) { return THttpTestResponse::withStatus(c.status); });
        auto pUploader = makeUploader(server.url(QStringLiteral("/login")),
                                      std::make_shared<::shared::TJsonDocumentHttpPostSender>());
        TUploaderSignals spies(*pUploader);
        const orvan::testsupport::TLogCapture log;
        pUploader->uploadLoginRequest(demoCredentials());
        ASSERT_TRUE(QTest::qWaitFor([&] { return spies.total() > 0; }, 20000));
        // The description offered to callers and the log line have to start alike; the text after
        // the colon is left open.
        EXPECT_TRUE(pUploader->describeLastError().startsWith(QLatin1String(c.logged)))
            << pUploader->describeLastError().toStdString();
        const QStringList messages = log.messages();
        EXPECT_EQ(messages.filter(QStringLiteral("JSON web request failed: ") + QLatin1String(c.logged)).size(), 1)
            << messages.join('\n').toStdString();
    }
}

// A limit on silence alone would not end such a transfer, as every byte starts the waiting again.
// The test moves a clock by hand, so the minute takes no real time.
TEST(LoginRequestUploaderReplyReadingTest, AServiceThatTricklesEndsTheLoginAtItsDeadline)
{
    // Headers, then a byte now and again: each byte keeps the transfer alive,
    // but a minute after sending the login ends as timed out.
    auto pClock = orvan::testsupport::TSettableClockService::atSeconds(1000);
    // Puts the settable clock in place of the one used by web requests. It must be there before
    // the request is sent, so that the sending time and the later check are taken from the same
    // clock.
    const ::shared::TScopedWebRequestClock clockInPlace(pClock);
    orvan::testsupport::THttpTestServer server(
        [](const auto&) { return orvan::testsupport::THttpTestResponse::stall(100002); });
    auto pUploader =
        makeUploader(server.url(QStringLiteral("/login")), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    TUploaderSignals spies(*pUploader);
    pUploader->uploadLoginRequest(demoCredentials());
    // The clock may move only once the request is under way and the server holds it half answered;
    // earlier, the sending time itself could fall after the jump and the deadline would move along
    // with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.partialCount() == 1; }, 20000));
    // One second more than the minute allowed, from 1000 to 1061.
    pClock->advanceSeconds(61);
    // A byte that arrives after the deadline: it must not give the transfer more time.
    server.sendPart("{");
    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.total() > 0; }, 20000));
    EXPECT_EQ(spies.total(), 1);
    ASSERT_EQ(spies.loginFailed.count(), 1);
    EXPECT_EQ(spies.loginFailed.at(0).at(0).toString(), qtTrId("web_request_timed_out"));
}

// --- the address rule ----------------------------------------------------------

TEST(LoginRequestUploaderAddressTest, SecretsGoOnlyToHttpsOrALoopbackHost)
{
    // The scheme and the name localhost are compared without regard to case, and the whole 127
    // range counts as loopback. A host that merely begins with a loopback name is refused, as are
    // a private network address, other schemes even towards loopback, and an https address without
    // a host.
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
        // Returns the reason as text, and an empty text means that the address may be used.
        const QString problem = TLoginRequestUploader::loginServiceAddressProblem(QUrl(QLatin1String(address)));
        EXPECT_EQ(problem.isEmpty(), allowed) << address << ": " << problem.toStdString();
    }
}

// The refusal has to look like any other failed request to its caller: one signal, later, from the
// event loop. The sender's list of posts proves that nothing left.
TEST(LoginRequestUploaderAddressTest, RefusedAddressFailsLaterWithAClearErrorAndSendsNothing)
{
    auto pSender = std::make_shared<TCannedSender>();
    // The address carries a user name and password of its own, which gives the log check below
    // something to find.
    auto pUploader = makeUploader(QUrl(QStringLiteral("http://user:pw@login.example.invalid/login")), pSender);
    TUploaderSignals spies(*pUploader);
    orvan::testsupport::TLogCapture log;

    pUploader->uploadLoginRequest(demoCredentials());
    // Still silent right after the call. A signal emitted inside the upload would reach callers
    // before they have finished starting the request.
    EXPECT_EQ(spies.total(), 0) << "reported from the event loop, like a reply";
    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.total() > 0; }));
    EXPECT_TRUE(pSender->m_Posts.empty());
    ASSERT_EQ(spies.loginFailed.count(), 1);
    // The translated refusal (the id itself without a catalogue).
    EXPECT_EQ(spies.loginFailed.at(0).at(0).toString(), qtTrId("web_service_address_unprotected"));
    // The host is named so that the wrong setting can be found, but without the password that
    // stands in front of it.
    EXPECT_TRUE(log.contains(QStringLiteral("login.example.invalid")));
    EXPECT_FALSE(log.contains(QStringLiteral("pw@")));
    EXPECT_FALSE(log.contains(TStandinProcess::demoPassword()));

    // The e-mail code request carries the same credentials and so is held to the same rule.
    pUploader->uploadEMailCodeRequest(demoCredentials());
    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.loginFailed.count() == 2; }));
    EXPECT_TRUE(pSender->m_Posts.empty());

    // An abandoned request's refusal is not reported: only the later one is.
    pUploader->uploadLoginRequest(demoCredentials());
    // Called while the first refusal is still waiting in the event loop. Of the two uploads around
    // it only the second may report, which brings the count from 2 to 3 and not to 4.
    pUploader->abandonRequests();
    pUploader->uploadLoginRequest(demoCredentials());
    ASSERT_TRUE(QTest::qWaitFor([&] { return spies.loginFailed.count() == 3; }));
    // Gives a refusal that was wrongly kept the chance to arrive before the total is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(spies.total(), 3);
}

// --- what the last reply leaves behind ----------------------------------------

// A successful login of an account without characters.
constexpr char kEmptyAccountReply[] = R"({"playdata":{"characters":[],"worlds":[]},"session":{}})";

// Unlike the canned login above, this keeps one uploader for several replies in a row, so that a
// test can see what a reply leaves of the one before.
class LoginRequestUploaderReplyTest : public ::testing::Test
{
protected:
    // The initializer uses sender, clock and options, which have their own initializers and are
    // declared before the uploader; moved behind it, they would be used before they exist.
    LoginRequestUploaderReplyTest()
        : m_pUploader(
              makeUploader(QUrl(QStringLiteral("https://login.example.invalid/")), m_pSender, m_pClock, m_pOptions))
    {
    }

    // Posts a login request answered with the body; true once it is answered.
    bool answerLogin(const QByteArray& body)
    {
        // Set anew for each call, since the sender repeats its last body for every post.
        m_pSender->m_Body = body;
        // New spies per call count from zero, so a total of 1 means this request's answer and not
        // an earlier one.
        TUploaderSignals spies(*m_pUploader);
        m_pUploader->uploadLoginRequest(demoCredentials());
        return QTest::qWaitFor([&] { return spies.total() == 1; });
    }

    std::shared_ptr<TCannedSender> m_pSender = std::make_shared<TCannedSender>();
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock = utcClock();
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    std::shared_ptr<TLoginRequestUploader> m_pUploader;
};

// Goes through five replies on one uploader. The survey, the payments and the returner notice
// follow another rule than characters and session: not every reply replaces them, only a login
// that succeeds.
TEST_F(LoginRequestUploaderReplyTest, SurveyAndPaymentsLastUntilTheNextSuccessfulLogin)
{
    ASSERT_TRUE(answerLogin(R"({"survey":{"id":5},"charactertradepayments":[{"name":"A"}],)"
                            R"("playdata":{"characters":[],"worlds":[]},"session":{"returnernotification":true}})"));
    ASSERT_TRUE(m_pUploader->survey().has_value());
    EXPECT_EQ(m_pUploader->survey()->m_Id, 5u);
    EXPECT_EQ(m_pUploader->tradePayments().size(), 1u);
    EXPECT_TRUE(m_pUploader->returnerNotification());
    // One request makes one post, and its "type" member tells the service that it is a login.
    ASSERT_EQ(m_pSender->m_Posts.size(), 1u);
    EXPECT_EQ(m_pSender->m_Posts[0].second.object().value(QLatin1String("type")).toString(), QStringLiteral("login"));

    // A failed reply keeps them.
    ASSERT_TRUE(answerLogin(R"({"errorCode":3,"errorMessage":"no"})"));
    // The error reply says nothing about a survey, and the notices of the last good login stay
    // available.
    EXPECT_TRUE(m_pUploader->survey().has_value());
    EXPECT_EQ(m_pUploader->tradePayments().size(), 1u);

    // So does an e-mail code reply, which reads nothing else.
    ASSERT_TRUE(
        answerLogin(R"({"emailcoderequestsuccessful":false,"playdata":{"characters":[{"name":"A","worldid":1}],)"
                    R"("worlds":[]}})"));
    // The reply lists a character, but because it holds the e-mail code member its lists are not
    // read at all. The list is empty and not left as it was.
    EXPECT_TRUE(m_pUploader->characters().empty());
    EXPECT_TRUE(m_pUploader->survey().has_value());

    // And so does a login reply refused for its missing session key.
    ASSERT_TRUE(answerLogin(R"({"playdata":{"characters":[{"name":"A","worldid":1}],"worlds":[]},"session":{}})"));
    // The refused reply gives up its character, and the survey is untouched: the missing key is
    // noticed before the notices are replaced.
    EXPECT_TRUE(m_pUploader->characters().empty());
    EXPECT_TRUE(m_pUploader->survey().has_value());

    ASSERT_TRUE(answerLogin(kEmptyAccountReply));
    // This successful reply has no survey, payments or returner notice, and that absence is now
    // taken over as the new state.
    EXPECT_FALSE(m_pUploader->survey().has_value());
    EXPECT_TRUE(m_pUploader->tradePayments().empty());
    EXPECT_FALSE(m_pUploader->returnerNotification());
}

TEST_F(LoginRequestUploaderReplyTest, BalancingNoticeIsDueForTwentyEightDaysUntilItsVersionIsSeen)
{
    // Reads the same notice file as the uploader, so the test follows its date and version and
    // does not need to change with each new notice.
    QFile file(QString::fromLatin1(TLoginRequestUploader::balancingNoticeFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject notice = QJsonDocument::fromJson(file.readAll()).object();
    // Taken through QVariant so that the date can be a number or a text in the file.
    const qint64 changed = notice.value(QLatin1String("dateOfCurrentChanges")).toVariant().toLongLong();
    const qint32 id = notice.value(QLatin1String("id")).toInt();
    // A version above 0 keeps id - 1 at 0 or more. Otherwise the cases with the version before
    // could coincide with the one for -1, which expects the opposite.
    ASSERT_GT(id, 0);

    struct
    {
        // The limits are tested to the second: 28 days are 28 * 86400 = 2419200 seconds, at which
        // the notice is still due, and one second later it is not. Before the date of the changes
        // it is not due either. Within the period it is held back once its own version was seen,
        // and also for a seen version of -1.
        qint64 now;
        qint32 seenVersion;
        bool due;
    } const cases[] = {
        {changed, id - 1, true},      {changed + 2419200, id - 1, true}, {changed + 2419201, id - 1, false},
        {changed - 1, id - 1, false}, {changed + 10, id, false},         {changed + 10, -1, false},
    };
    for (const auto& testCase : cases) {
        // Clock and option are set before the login, so that the reply is read under the
        // conditions of this case.
        m_pClock->setSeconds(testCase.now);
        m_pOptions->setIntOption(orvan::config::emergencyDialogVersion, testCase.seenVersion);
        ASSERT_TRUE(answerLogin(kEmptyAccountReply));
        EXPECT_EQ(m_pUploader->showBalancingNotice(), testCase.due)
            << "now " << testCase.now - changed << " after, seen " << testCase.seenVersion;
    }
}

// Two characters whose names differ only in the case of one letter, so a comparison that ignored
// case would clear the wrong flag or both.
TEST_F(LoginRequestUploaderReplyTest, TutorialFlagClearsOnlyForTheExactName)
{
    ASSERT_TRUE(
        answerLogin(R"({"playdata":{"characters":[{"name":"Cato","worldid":1,"tutorial":true},)"
                    R"({"name":"cato","worldid":1,"tutorial":true}],"worlds":[]},"session":{"sessionkey":"k"}})"));
    // Matches neither name exactly and therefore changes nothing; an unknown name is no error.
    m_pUploader->clearTutorialFlag(QStringLiteral("CATO"));
    EXPECT_TRUE(m_pUploader->characters()[0].m_Tutorial);
    m_pUploader->clearTutorialFlag(QStringLiteral("Cato"));
    EXPECT_FALSE(m_pUploader->characters()[0].m_Tutorial);
    // The near namesake keeps its flag after the exact match cleared the other.
    EXPECT_TRUE(m_pUploader->characters()[1].m_Tutorial);
}

} // namespace
} // namespace orvan::authentication
