// The account-creation service's exchange: every reply is read as the reply
// to its kind of request, and one that does not fit fails (logged, naming
// what was wrong) instead of passing for a success; a service that stalls or
// sends too much ends the request in its usual failure.
#include "authentication/accountcreationservice.h"
#include "shared/webrequest/webreplyguard.h"

#include "shared/support/httptestserver.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace orvan::authentication {
namespace {

using namespace std::chrono_literals;
using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;

// Checks how replies of the account service are judged, at three levels. A table feeds finished
// replies straight to evaluateAccountServiceReply; a fixture runs requests against a local
// THttpTestServer under tightened limits; the last test sends to addresses that may or may not
// carry a password. The table's status bodies come from one valid world, which worldWith alters in
// a single place and statusWith wraps, so a case fails for the member it names. Log lines are
// checked as well, so a TLogCapture has to exist before the call that logs.
const char* const kWorld = R"({"Name":"Standin","Region":"Europe","PvPType":"Open PvP","PlayersOnline":7,)"
                           R"("CreationDate":1704067200,"PremiumOnly":0,"TransferType":"regular"})";

// The argument goes in as raw JSON text, neither quoted nor checked, so a case can also pass a
// value of the wrong type: "{}" gives an object where the list belongs.
QByteArray statusWith(const QByteArray& worlds)
{
    return R"({"Worlds":)" + worlds + R"(,"IsCaptchaDeactivated":false,"RecommendedWorld":"Standin"})";
}

// The search text must match the sample world exactly, without added spaces. If it is not found,
// replace changes nothing, the world stays valid and a case expecting a refusal fails. Replacing
// "PlayersOnline":7 by "PlayersOnline":7.5 spoils that one member and leaves the rest as it was.
QByteArray worldWith(const char* from, const char* to)
{
    return QByteArray(kWorld).replace(from, to);
}

// Picks the group of checks a case goes through. Read covers refusals by the service too: a reply
// with errorCode 3 is Read, yet succeeded() is false. The other two both set transferFailed and
// differ in their text and in what is logged.
enum class EOutcome {
    // Read: a success, or the service's refusal with its code and text.
    Read,
    // Does not fit: failed with the invalid-reply text, and logged.
    Refused,
    // The transfer or the HTTP status failed.
    TransferFailed,
};

// One row of the table, filled by position, so the order of the fields matters. The last three
// have defaults and may be left off, as the rows for plain successes do.
struct TReplyCase
{
    const char* name;
    EAccountRequest kind;
    // 200 is passed on with QNetworkReply::NoError, another status with ServiceUnavailableError.
    int status;
    QByteArray body;
    EOutcome outcome;
    // Compared for Read rows, where 0 also means that succeeded() must be true.
    int errorCode = 0;
    // Compared for Read and TransferFailed rows; a Refused row is held to the common invalid-reply
    // text instead.
    QString errorText = {};
    // What the log line names (Refused only).
    QString logged = {};
};

TEST(AccountServiceReplies, EachReplyIsReadAsTheReplyToItsKindOfRequest)
{
    using K = EAccountRequest;
    // The errorCode rows guard against a lossy conversion. 4294967296 is 2^32, whose low 32 bits
    // are all 0, so cutting it to 32 bits would turn the reply into a success; 2.5 must not become
    // 2 either. A list of messages is joined with ", ", so "taken" and "invalid" give "taken,
    // invalid". A refusal with errorCode 4 may lack "Worlds", while a status reply without an
    // error code may not.
    const TReplyCase cases[] = {
        // The transfer and the status.
        {"503", K::Status, 503, "{}", EOutcome::TransferFailed, 0, QStringLiteral("Service Unavailable")},
        // The body.
        {"garbage", K::PasswordCheck, 200, "{\"Password1\": ", EOutcome::Refused, 0, {}, "no JSON"},
        {"array body", K::EMailCheck, 200, "[1]", EOutcome::Refused, 0, {}, "no JSON object"},
        // The members every reply shares.
        {"errorCode as text", K::EMailCheck, 200, R"({"errorCode":"7"})", EOutcome::Refused, 0, {}, "\"errorCode\""},
        {"fractional errorCode", K::EMailCheck, 200, R"({"errorCode":2.5})", EOutcome::Refused, 0, {}, "\"errorCode\""},
        {"huge errorCode", K::Status, 200, R"({"errorCode":1e300})", EOutcome::Refused, 0, {}, "\"errorCode\""},
        {"errorCode beyond 32 bits",
         K::Status,
         200,
         R"({"errorCode":4294967296})",
         EOutcome::Refused,
         0,
         {},
         "\"errorCode\""},
        {"message of numbers",
         K::Creation,
         200,
         R"({"errorCode":2,"errorMessage":[1,2,3]})",
         EOutcome::Refused,
         0,
         {},
         "\"errorMessage\""},
        {"message as number",
         K::Creation,
         200,
         R"({"errorCode":2,"errorMessage":5})",
         EOutcome::Refused,
         0,
         {},
         "\"errorMessage\""},
        {"message list", K::Creation, 200, R"({"errorCode":2,"errorMessage":["Service busy","try again later"]})",
         EOutcome::Read, 2, QStringLiteral("Service busy, try again later")},
        {"refusal without members", K::Status, 200, R"({"errorCode":4,"errorMessage":"Closed"})", EOutcome::Read, 4,
         QStringLiteral("Closed")},
        // The status reply.
        {"empty status", K::Status, 200, "{}", EOutcome::Refused, 0, {}, "lacks \"Worlds\""},
        {"status without worlds",
         K::Status,
         200,
         R"({"IsCaptchaDeactivated":true,"RecommendedWorld":"Standin"})",
         EOutcome::Refused,
         0,
         {},
         "lacks \"Worlds\""},
        {"worlds not a list", K::Status, 200, statusWith("{}"), EOutcome::Refused, 0, {}, "\"Worlds\" of the wrong"},
        {"world not an object",
         K::Status,
         200,
         statusWith(QByteArray("[") + kWorld + ",3]"),
         EOutcome::Refused,
         0,
         {},
         "world 1 is not an object"},
        {"world without a name",
         K::Status,
         200,
         statusWith("[" + worldWith("\"Name\":\"Standin\",", "") + "]"),
         EOutcome::Refused,
         0,
         {},
         "world 0 lacks \"Name\""},
        {"fractional players",
         K::Status,
         200,
         statusWith("[" + worldWith("\"PlayersOnline\":7", "\"PlayersOnline\":7.5") + "]"),
         EOutcome::Refused,
         0,
         {},
         "\"PlayersOnline\""},
        {"creation date past a 64-bit time",
         K::Status,
         200,
         statusWith("[" + worldWith("\"CreationDate\":1704067200", "\"CreationDate\":1e300") + "]"),
         EOutcome::Refused,
         0,
         {},
         "\"CreationDate\""},
        {"premium as text",
         K::Status,
         200,
         statusWith("[" + worldWith("\"PremiumOnly\":0", "\"PremiumOnly\":\"0\"") + "]"),
         EOutcome::Refused,
         0,
         {},
         "\"PremiumOnly\""},
        {"captcha flag as text",
         K::Status,
         200,
         QByteArray(R"({"Worlds":[],"IsCaptchaDeactivated":"no","RecommendedWorld":"Standin"})"),
         EOutcome::Refused,
         0,
         {},
         "\"IsCaptchaDeactivated\""},
        {"status", K::Status, 200, statusWith(QByteArray("[") + kWorld + "]"), EOutcome::Read},
        {"status without worlds offered", K::Status, 200, statusWith("[]"), EOutcome::Read},
        // The e-mail check.
        {"empty e-mail reply", K::EMailCheck, 200, "{}", EOutcome::Refused, 0, {}, "lacks \"IsValid\""},
        {"e-mail without its echo",
         K::EMailCheck,
         200,
         R"({"IsValid":true})",
         EOutcome::Refused,
         0,
         {},
         "lacks \"EMail\""},
        {"e-mail", K::EMailCheck, 200, R"({"IsValid":true,"EMail":"a@b.c"})", EOutcome::Read},
        {"e-mail refused", K::EMailCheck, 200, R"({"errorCode":3})", EOutcome::Read, 3},
        // The password check.
        {"password", K::PasswordCheck, 200,
         R"({"Password1":"pw","PasswordValid":true,"PasswordStrength":5,"PasswordStrengthColor":"#30c030"})",
         EOutcome::Read},
        {"strength as text",
         K::PasswordCheck,
         200,
         R"({"Password1":"pw","PasswordValid":true,"PasswordStrength":"5","PasswordStrengthColor":"#30c030"})",
         EOutcome::Refused,
         0,
         {},
         "\"PasswordStrength\""},
        {"rule as text",
         K::PasswordCheck,
         200,
         R"({"Password1":"pw","PasswordValid":true,"PasswordStrength":5,"PasswordStrengthColor":"red",)"
         R"("PasswordRequirements":{"HasNumber":"yes"}})",
         EOutcome::Refused,
         0,
         {},
         "\"HasNumber\""},
        // The name check: a refusal still carries the name it is about.
        {"name taken", K::NameCheck, 200,
         R"({"errorCode":3,"CharacterName":"Mira","IsAvailable":false,"errorMessage":["taken","invalid"]})",
         EOutcome::Read, 3, QStringLiteral("taken, invalid")},
        {"name echo as number",
         K::NameCheck,
         200,
         R"({"errorCode":3,"CharacterName":5})",
         EOutcome::Refused,
         0,
         {},
         "\"CharacterName\""},
        {"empty name reply", K::NameCheck, 200, "{}", EOutcome::Refused, 0, {}, "lacks \"CharacterName\""},
        // The name suggestion.
        {"suggestion", K::NameSuggestion, 200, R"({"GeneratedName":"Mira"})", EOutcome::Read},
        {"empty suggestion", K::NameSuggestion, 200, "{}", EOutcome::Refused, 0, {}, "lacks \"GeneratedName\""},
        {"remark as number",
         K::NameSuggestion,
         200,
         R"({"GeneratedName":"Mira","Error":5})",
         EOutcome::Refused,
         0,
         {},
         "\"Error\""},
        // The creation: a success without "Success" leaves the dialog as it is.
        {"creation without outcome", K::Creation, 200, "{}", EOutcome::Read},
        {"created", K::Creation, 200, R"({"Success":true})", EOutcome::Read},
        {"success as text", K::Creation, 200, R"({"Success":"yes"})", EOutcome::Refused, 0, {}, "\"Success\""},
        {"challenge wanted", K::Creation, 200, R"({"errorCode":5,"Success":false,"IsRecaptcha2Requested":true})",
         EOutcome::Read, 5},
    };
    for (const TReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so a line logged for an earlier row cannot satisfy this one.
        orvan::testsupport::TLogCapture log;
        // The transport's error text is handed in for each row, even those with status 200. A Read
        // row without a text of its own therefore also proves that this text does not leak into a
        // reply that arrived.
        const TAccountServiceReply reply = evaluateAccountServiceReply(
            c.kind, c.status, c.status == 200 ? QNetworkReply::NoError : QNetworkReply::ServiceUnavailableError,
            QStringLiteral("Service Unavailable"), c.body);
        EXPECT_EQ(reply.httpStatus, c.status);
        switch (c.outcome) {
        case EOutcome::Read:
            EXPECT_FALSE(reply.transferFailed);
            EXPECT_EQ(reply.errorCode, c.errorCode);
            EXPECT_EQ(reply.errorText, c.errorText);
            // Success hangs on the code alone here: "creation without outcome" has no "Success"
            // member and still counts as succeeded.
            EXPECT_EQ(reply.succeeded(), c.errorCode == 0);
            break;
        case EOutcome::Refused:
            EXPECT_TRUE(reply.transferFailed);
            EXPECT_FALSE(reply.succeeded());
            // The user gets one general text, whatever was wrong; the detail goes to the log,
            // which the checks below read.
            EXPECT_EQ(reply.errorText, qtTrId("create_account_dialog_error_invalid_reply"));
            EXPECT_TRUE(reply.object.isEmpty()) << "nothing of it is read";
            EXPECT_TRUE(log.contains(QStringLiteral("does not fit"))) << log.messages().join('\n').toStdString();
            EXPECT_TRUE(log.contains(c.logged)) << log.messages().join('\n').toStdString();
            break;
        case EOutcome::TransferFailed:
            // The 503 row has the body "{}", which as a status reply would be refused for lacking
            // "Worlds". Getting the transport's text instead shows that the HTTP status is judged
            // first.
            EXPECT_TRUE(reply.transferFailed);
            EXPECT_EQ(reply.errorText, c.errorText);
            break;
        }
    }
}

// The service on a loopback server whose answers the test chooses.
class AccountServiceTransferTest : public ::testing::Test
{
protected:
    // Sends one request to a server that answers with the given response and returns the reply
    // from the signal. Limits a test wants to apply must be set before the call, since the service
    // is created and used in here. Without a reply the test is marked as failed and a default
    // reply comes back, so the caller's checks still run.
    TAccountServiceReply exchange(EAccountRequest kind, const THttpTestResponse& response)
    {
        // Declared before the service, the server is destroyed after it and stays up for the whole
        // exchange.
        THttpTestServer server([&](const auto&) { return response; });
        TAccountCreationService service(server.url(QStringLiteral("/accountcreation")));
        // The spy has to be connected before send, or a reply emitted early would be lost.
        QSignalSpy replied(&service, &IAccountCreationService::replied);
        const quint64 number = service.send(kind, accountStatusRequest());
        // ADD_FAILURE with a return stands in for ASSERT, which cannot be used in a function that
        // returns a value.
        if (!QTest::qWaitFor([&] { return replied.count() == 1; }, 20000)) {
            ADD_FAILURE() << "no reply";
            return {};
        }
        // The first signal argument is the number send returned, which ties the reply to its
        // request; the third is the reply itself.
        EXPECT_EQ(replied.at(0).at(0).value<quint64>(), number);
        return replied.at(0).at(2).value<TAccountServiceReply>();
    }
};

TEST_F(AccountServiceTransferTest, AServiceThatStallsAfterItsHeadersEndsTheRequestAsFailed)
{
    // The time limit of 300 ms runs out well within the 20 seconds exchange waits. The size limit
    // of 1 << 20, or 1048576 bytes, is kept large so that it plays no part. The limits hold as
    // long as this object lives.
    const ::shared::TScopedWebRequestLimits limits(::shared::EWebRequestKind::Service, {300ms, 1 << 20});
    const TAccountServiceReply reply = exchange(EAccountRequest::Status, THttpTestResponse::stall());
    EXPECT_TRUE(reply.transferFailed);
    EXPECT_FALSE(reply.succeeded());
    EXPECT_EQ(reply.errorText, qtTrId("web_request_timed_out"));
}

TEST_F(AccountServiceTransferTest, AnOversizedReplyEndsTheRequestAsFailed)
{
    // The reverse of the test above: 60 seconds is longer than exchange waits, so a request that
    // ends in time was ended by the 1024 bytes.
    const ::shared::TScopedWebRequestLimits limits(::shared::EWebRequestKind::Service, {60s, 1024});
    // Three ways to exceed the limit. The second is valid JSON, as trailing spaces are allowed: 71
    // bytes of status and 2048 spaces make 2119, so its length is all that is wrong with it. The
    // first stalls and must still fail for its size, not for its time.
    for (const THttpTestResponse& response : {THttpTestResponse::stall(200LL * 1024 * 1024),
                                              THttpTestResponse::ok(statusWith("[]") + QByteArray(2048, ' ')),
                                              THttpTestResponse::closeDelimitedBody(QByteArray(64 * 1024, ' '))}) {
        const TAccountServiceReply reply = exchange(EAccountRequest::Status, response);
        EXPECT_TRUE(reply.transferFailed);
        EXPECT_EQ(reply.errorText, qtTrId("web_request_reply_too_large"));
    }
    // Within the limit the same reply is read.
    const TAccountServiceReply reply = exchange(EAccountRequest::Status, THttpTestResponse::ok(statusWith("[]")));
    // The 1024-byte limit is still in force here; the 71 bytes of this reply fit.
    EXPECT_TRUE(reply.succeeded());
}

// The password check and the creation carry the password: over an address
// that cannot protect it they fail without a transfer; the other requests
// carry none and go out.
TEST(AccountServicePasswordAddress, RequestsWithThePasswordNeedAProtectedAddress)
{
    // One address and request kind, with the id of the text the refusal must show.
    struct TAddressCase
    {
        const char* address;
        EAccountRequest kind;
        const char* refusal; // null: sent
    };
    // The last row uses the same address as the first two with a kind that carries no password,
    // which shows that the kind decides and not the address alone.
    const TAddressCase cases[] = {
        {"http://accounts.invalid/create", EAccountRequest::PasswordCheck, "web_service_address_unprotected"},
        {"http://accounts.invalid/create", EAccountRequest::Creation, "web_service_address_unprotected"},
        {"", EAccountRequest::Creation, "web_service_address_missing"},
        {"http://accounts.invalid/create", EAccountRequest::NameCheck, nullptr},
    };
    for (const TAddressCase& c : cases) {
        // The kind is part of the trace because several rows share an address.
        SCOPED_TRACE(std::string(c.address) + " " + std::to_string(int(c.kind)));
        orvan::testsupport::TLogCapture log;
        TAccountCreationService service{QUrl(QString::fromLatin1(c.address))};
        QSignalSpy replied(&service, &IAccountCreationService::replied);
        // Each row sends the same status request object, so the refusal has to follow from the
        // kind passed to send, not from what the request holds.
        const quint64 number = service.send(c.kind, accountStatusRequest());
        // Read straight after send, before the event loop runs again: the refusal must already be
        // logged when send returns.
        const bool refused = log.contains(QStringLiteral("the address cannot carry a password"));
        if (!c.refusal) {
            EXPECT_FALSE(refused);
            // The reply of a request that went out is not awaited; its host name lies in the
            // reserved "invalid" domain and has no server to answer.
            continue;
        }
        EXPECT_TRUE(refused) << log.messages().join('\n').toStdString();
        // A refused request still reports through the signal, under the number send returned, so a
        // caller handles it like another failed request.
        ASSERT_TRUE(QTest::qWaitFor([&] { return replied.count() == 1; }, 20000));
        EXPECT_EQ(replied.at(0).at(0).value<quint64>(), number);
        const auto reply = replied.at(0).at(2).value<TAccountServiceReply>();
        EXPECT_TRUE(reply.transferFailed);
        // Comparing the first 20 characters leaves the rest of the text open, such as a part
        // filled in when the message is built.
        EXPECT_TRUE(reply.errorText.startsWith(qtTrId(c.refusal).left(20))) << reply.errorText.toStdString();
    }
}

} // namespace
} // namespace orvan::authentication
