/*
 * Sends JSON documents over HTTP to a local test server and checks both what arrives there and
 * what is reported back. TJsonDocumentHttpPostSender posts and emits finished with the network
 * error, its text and the raw reply; TJsonDocumentUploaderBase turns that into success or failure,
 * an error code and text, and a document. TClientOptionsUploader wraps an account, a configuration
 * and the client id into one report and sends it a single time. Results arrive through the event
 * loop, so the tests wait with qWaitFor before they look. The client id provider is shared by the
 * whole process and is reset after use.
 */
#include "shared/crashhandler/anonymousclientid.h"
#include "shared/jsonwebrequest/anonymousclientidprovider.h"
#include "shared/jsonwebrequest/clientoptionsuploader.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include "shared/support/httptestserver.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;

// Nested and with a list, yet without a space in any key or value, so a space or line break in the
// posted body can only come from formatting.
QJsonDocument sampleDocument()
{
    return QJsonDocument(QJsonObject{{"type", "login"}, {"nested", QJsonObject{{"list", QJsonArray({1, 2, 3})}}}});
}

TEST(JsonDocumentHttpPostSender, PostsCompactJsonWithTheHeaders)
{
    THttpTestServer server;
    shared::TJsonDocumentHttpPostSender sender;
    // The spy has to be connected before the post, or it could miss the signal. The same order is
    // kept in the tests below.
    QSignalSpy finished(&sender, &shared::TJsonDocumentHttpPostSender::finished);
    sender.post(server.url("/service"), sampleDocument());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }));

    // A fatal check, because front() on an empty list would be undefined.
    ASSERT_EQ(server.requests().size(), 1u);
    const auto& request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/service");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("content-disposition"), "form-data; name=\"metadata\"");
    EXPECT_EQ(request.body, sampleDocument().toJson(QJsonDocument::Compact));
    EXPECT_FALSE(request.body.contains('\n'));
    EXPECT_FALSE(request.body.contains(' '));
    EXPECT_EQ(finished.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
    // Argument 2 is the raw reply; the server answers "{}" when it was given no handler.
    EXPECT_EQ(finished.at(0).at(2).toByteArray(), "{}");
}

TEST(JsonDocumentUploaderBase, ReplyRules)
{
    // The expected outcome of one reply. A refusal by the server keeps its own errorCode, a reply
    // that cannot be used gives -100, and a failed transfer gives 0, so the code alone does not
    // tell a network failure from a success.
    struct TCase
    {
        const char* name;
        THttpTestResponse response;
        bool success;
        int errorCode;
        bool errorTextEmpty;
        bool documentEmpty;
    };
    const TCase cases[] = {
        {"errorCode 0", THttpTestResponse::ok(R"({"errorCode":0,"session":"s"})"), true, 0, true, false},
        {"no errorCode", THttpTestResponse::ok(R"({"session":"s"})"), true, 0, true, false},
        {"refusal", THttpTestResponse::ok(R"({"errorCode":3,"errorMessage":"Account locked"})"), false, 3, false,
         false},
        {"refusal without message", THttpTestResponse::ok(R"({"errorCode":-7})"), false, -7, true, false},
        {"not JSON", THttpTestResponse::ok("<html>oops</html>"), false, -100, false, true},
        // Replies that parse but do not fit answer nothing, and never pass
        // for a success.
        {"array body", THttpTestResponse::ok("[1]"), false, -100, false, true},
        {"text body", THttpTestResponse::ok("\"ok\""), false, -100, false, true},
        {"errorCode as text", THttpTestResponse::ok(R"({"errorCode":"7"})"), false, -100, false, true},
        {"fractional errorCode", THttpTestResponse::ok(R"({"errorCode":2.5})"), false, -100, false, true},
        {"huge errorCode", THttpTestResponse::ok(R"({"errorCode":1e300})"), false, -100, false, true},
        {"null errorCode", THttpTestResponse::ok(R"({"errorCode":null})"), false, -100, false, true},
        {"message of numbers", THttpTestResponse::ok(R"({"errorCode":3,"errorMessage":[1,2,3]})"), false, -100, false,
         true},
        {"message as object", THttpTestResponse::ok(R"({"errorCode":3,"errorMessage":{}})"), false, -100, false, true},
        {"message as list", THttpTestResponse::ok(R"({"errorCode":4,"errorMessage":["Busy","later"]})"), false, 4,
         false, false},
        {"whole errorCode written with a fraction", THttpTestResponse::ok(R"({"errorCode":0.0})"), true, 0, true,
         false},
        {"empty body", THttpTestResponse::ok(""), false, -100, false, true},
        {"dropped connection", THttpTestResponse::drop(), false, 0, false, true},
        {"server error status", THttpTestResponse::withStatus(500), false, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler refers to the case of this round. The server is declared before the
        // uploader, so it is destroyed after it.
        THttpTestServer server([&](const auto&) { return c.response; });
        shared::TJsonDocumentUploaderBase uploader(nullptr, std::make_shared<shared::TJsonDocumentHttpPostSender>());
        QSignalSpy finished(&uploader, &shared::TJsonDocumentUploaderBase::finished);
        uploader.upload(server.url("/x"), sampleDocument());
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }));
        EXPECT_EQ(finished.at(0).at(0).toBool(), c.success);
        EXPECT_EQ(uploader.getLastErrorCode(), c.errorCode);
        EXPECT_EQ(uploader.getLastErrorText().isEmpty(), c.errorTextEmpty) << uploader.getLastErrorText().toStdString();
        const auto document = finished.at(0).at(1).value<QJsonDocument>();
        // A refusal still hands over its document, so a caller can read further members of it.
        // Unusable replies and network failures come with an empty one.
        EXPECT_EQ(document.isEmpty(), c.documentEmpty);
        // In the table the expected codes 3 and 4 each belong to a single row, so they serve to
        // pick out the rows with a known message.
        if (c.errorCode == 3) {
            EXPECT_EQ(uploader.getLastErrorText(), "Account locked");
        }
        if (c.errorCode == 4) {
            // The texts in the list are joined with a comma and a space. A list of numbers is
            // refused instead, which gives -100 in the table.
            EXPECT_EQ(uploader.getLastErrorText(), "Busy, later");
        }
        // The text (which is also logged) names the member that does not fit.
        const QString name = QString::fromLatin1(c.name);
        // Relies on the names of the cases: a failing case about the code must have "errorCode" in
        // its name, and one about the message must start with "message". A new row with another
        // name would skip these checks.
        if (name.contains("errorCode") && !c.success) {
            EXPECT_TRUE(uploader.getLastErrorText().contains("\"errorCode\""))
                << uploader.getLastErrorText().toStdString();
        }
        if (name.startsWith("message") && c.errorCode == -100) {
            EXPECT_TRUE(uploader.getLastErrorText().contains("\"errorMessage\""));
        }
    }
}

// A server that asks for credentials: the question reaches whoever hears
// the uploader, once, and without an answer the upload fails.
TEST(JsonDocumentUploaderBase, ACredentialsChallengeIsPassedOnAndTheUploadFails)
{
    THttpTestServer server([](const auto&) { return THttpTestResponse::basicChallenge(); });
    const auto pSender = std::make_shared<shared::TJsonDocumentHttpPostSender>();
    shared::TJsonDocumentUploaderBase uploader(nullptr, pSender);
    // Spies on both ends tell a question that was never raised from one that was not passed on.
    QSignalSpy asked(pSender.get(), &shared::TJsonDocumentHttpPostSender::authenticationRequired);
    QSignalSpy passedOn(&uploader, &shared::TJsonDocumentUploaderBase::authenticationRequired);
    QSignalSpy finished(&uploader, &shared::TJsonDocumentUploaderBase::finished);
    uploader.upload(server.url("/x"), sampleDocument());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(passedOn.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
}

TEST(JsonDocumentUploaderBase, ErrorFieldsAreClearedBySuccess)
{
    THttpTestServer server;
    server.setHandler([](const auto&) { return THttpTestResponse::ok(R"({"errorCode":9,"errorMessage":"no"})"); });
    shared::TJsonDocumentUploaderBase uploader(nullptr, std::make_shared<shared::TJsonDocumentHttpPostSender>());
    QSignalSpy finished(&uploader, &shared::TJsonDocumentUploaderBase::finished);
    // The first upload fails with code 9 to leave something behind. The same uploader is used
    // again below, since a new one would start without an error anyway.
    uploader.upload(server.url("/x"), sampleDocument());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(uploader.getLastErrorCode(), 9);
    server.setHandler([](const auto&) { return THttpTestResponse::ok(R"({"ok":true})"); });
    uploader.upload(server.url("/x"), sampleDocument());
    // The spy keeps counting across uploads, so the second result is the signal at index 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }));
    EXPECT_TRUE(finished.at(1).at(0).toBool());
    EXPECT_EQ(uploader.getLastErrorCode(), 0);
    EXPECT_TRUE(uploader.getLastErrorText().isEmpty());
}

TEST(JsonDocumentUploaderBase, ReplyAfterTheRequesterIsGoneReachesNothing)
{
    // The server keeps the request without answering until releaseOne, which lets the test destroy
    // the uploader while the reply is pending.
    THttpTestServer server([](const auto&) { return THttpTestResponse::hold(); });
    // Owned here as well as by the uploader, so it survives when the uploader is destroyed.
    auto sender = std::make_shared<shared::TJsonDocumentHttpPostSender>();
    QSignalSpy senderFinished(sender.get(), &shared::TJsonDocumentHttpPostSender::finished);
    {
        auto uploader = std::make_unique<shared::TJsonDocumentUploaderBase>(nullptr, sender);
        uploader->upload(server.url("/late"), sampleDocument());
        // Waits until the request has reached the server; otherwise the uploader might be gone
        // before anything was sent.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 1; }));
    }
    server.releaseOne(THttpTestResponse::ok(R"({"errorCode":1})"));
    // The uploader's connection to the sender is exercised here: if it outlived the uploader, the
    // arriving reply would call into a destroyed object.
    ASSERT_TRUE(QTest::qWaitFor([&] { return senderFinished.count() == 1; }));
    // The answer did come back, to a sender whose requester is gone.
    EXPECT_EQ(senderFinished.at(0).at(2).toByteArray(), R"({"errorCode":1})");

    // And the sender itself going away with a request in flight: the request
    // is cut off, and nothing is reported on the way out.
    auto lonely = std::make_unique<shared::TJsonDocumentHttpPostSender>();
    // The spy outlives the sender it watches. It keeps its count, so it can still be asked after
    // the reset.
    QSignalSpy lonelyFinished(lonely.get(), &shared::TJsonDocumentHttpPostSender::finished);
    lonely->post(server.url("/later"), sampleDocument());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 1; }));
    lonely.reset();
    // Aborting a network reply emits that reply's own finished signal at once, so a sender still
    // listening during its destruction would have reported by now.
    EXPECT_EQ(lonelyFinished.count(), 0);
    // Shows that the connection is really closed and not merely forgotten on the client's side.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openHeldCount() == 0; })) << "the connection stays open";
    server.releaseOne(THttpTestResponse::ok("{}"));
    EXPECT_EQ(lonelyFinished.count(), 0);
}

TEST(ClientOptionsUploader, SendsOnceWithTheClientId)
{
    // The server drops each connection, so no report is ever answered and the first send counts as
    // failed.
    THttpTestServer server([](const auto&) { return THttpTestResponse::drop(); });
    shared::setAnonymousClientIdProvider([] { return QStringLiteral("machine-42"); });
    orvan::config::TClientOptionsUploader uploader(server.url("/options"));
    EXPECT_FALSE(uploader.wasSent());
    // The configuration is not valid JSON. It travels as a plain string inside the report, so its
    // content does not matter to the sender.
    uploader.upload("someone", QByteArray("{\"volume\":\xc3\xa9}"));
    // True as soon as upload returns, before the event loop has run: it records the attempt, not
    // the delivery.
    EXPECT_TRUE(uploader.wasSent());
    // Waiting here also makes sure that the first report is at the front of the request list,
    // ahead of the marker.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().empty(); }));
    // The first send failed; a second call still sends nothing. A report sent
    // after it by a second uploader marks when a send of the second call would
    // have arrived.
    uploader.upload("someone", QByteArray("{}"));
    // The limit of one report applies to each uploader object, so this second one does send.
    orvan::config::TClientOptionsUploader marker(server.url("/marker"));
    marker.upload("marker", QByteArray("{}"));
    const auto markerArrived = [&] {
        for (const auto& request : server.requests()) {
            if (request.path == "/marker")
                return true;
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(markerArrived));
    // An empty provider removes the override, so later tests get the ordinary id again. The last
    // check of this test relies on it too.
    shared::setAnonymousClientIdProvider({});

    const QByteArray firstBody = server.requests().front().body;
    for (const auto& request : server.requests()) {
        // Compares bodies instead of counting requests: a repeat of the first report would pass,
        // while the "{}" of the second call would not.
        if (request.path != "/marker")
            EXPECT_EQ(request.body, firstBody) << "only the first report may be sent";
    }
    const QJsonObject document = QJsonDocument::fromJson(firstBody).object();
    EXPECT_EQ(document.value("dataType").toInt(), 4);
    // The id comes from the provider set above, not from an argument of upload.
    EXPECT_EQ(document.value("clientID").toString(), "machine-42");
    EXPECT_EQ(document.value("account").toString(), "someone");
    EXPECT_EQ(document.value("config").toString(), QString::fromUtf8("{\"volume\":\xc3\xa9}"));
    // With the provider removed, the id for requests falls back to the one from
    // getAnonymousClientId.
    EXPECT_EQ(shared::anonymousClientIdForRequests(), shared::getAnonymousClientId());
}

} // namespace

namespace {

// Records the documents it is asked to post and answers each with a network
// failure, without a network.
class TRecordingSender : public shared::TJsonDocumentHttpPostSender
{
public:
    // Emits finished before it returns, so a listener must already be connected when post is
    // called, and no event loop is needed. The post is recorded first, so it is in the list when a
    // listener reacts.
    void post(const QUrl& url, const QJsonDocument& document) override
    {
        m_Posts.emplace_back(url, document);
        emit finished(QNetworkReply::ConnectionRefusedError, QStringLiteral("refused"), QByteArray());
    }
    std::vector<std::pair<QUrl, QJsonDocument>> m_Posts;
};

TEST(ClientOptionsUploader, ASecondCallSendsNothingAfterAFailedFirst)
{
    const auto pSender = std::make_shared<TRecordingSender>();
    shared::setAnonymousClientIdProvider([] { return QStringLiteral("machine-7"); });
    // Nothing connects to this address, as the sender passed along replaces the posting. It only
    // has to come through unchanged.
    orvan::config::TClientOptionsUploader uploader(QUrl(QStringLiteral("http://127.0.0.1:1/options")), pSender);
    uploader.upload(QStringLiteral("someone"), QByteArray("{\"a\":1}"));
    // Account and configuration differ from the first call, so the checks below would also notice
    // if the second call had replaced the recorded report.
    uploader.upload(QStringLiteral("someone else"), QByteArray("{}"));
    shared::setAnonymousClientIdProvider({});
    ASSERT_EQ(pSender->m_Posts.size(), 1u);
    EXPECT_EQ(pSender->m_Posts.front().first, QUrl(QStringLiteral("http://127.0.0.1:1/options")));
    const QJsonObject document = pSender->m_Posts.front().second.object();
    EXPECT_EQ(document.value("account").toString(), "someone");
    EXPECT_EQ(document.value("config").toString(), "{\"a\":1}");
    EXPECT_EQ(document.value("clientID").toString(), "machine-7");
    // Still true although the send has failed, which is what keeps the second call silent.
    EXPECT_TRUE(uploader.wasSent());
}

} // namespace
