// The limits of every web request: a reply that stalls after its headers, or
// that announces or delivers more than the size limit, ends in the usual
// failure of whoever asked, with an error of its own; a reply within the
// limits is not touched. The limits are lowered for the tests, which wait for
// the outcome, never for a fixed time.
#include "shared/crashreportsender/crashreportsender.h"
#include "shared/downloadpool/downloadpool.h"
#include "shared/downloadpool/networkwrappers.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"
#include "shared/webrequest/webreplyguard.h"

#include "shared/support/httptestserver.h"

#include <gtest/gtest.h>

#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace std::chrono_literals;
using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;
using shared::EWebRequestKind;
using shared::TScopedWebRequestLimits;

constexpr int kWaitMs = 20000;
constexpr qint64 kLimit = 4096;

const QString kTimedOutText = qtTrId("web_request_timed_out");
const QString kTooLargeText = qtTrId("web_request_reply_too_large");

struct TOutcome
{
    bool success = false;
    QNetworkReply::NetworkError code = QNetworkReply::NoError;
    QString text;
    qint64 bytes = 0;
};

// A JSON service request through the uploader base, as every service asks.
TOutcome askService(const QUrl& url)
{
    shared::TJsonDocumentUploaderBase uploader(nullptr, std::make_shared<shared::TJsonDocumentHttpPostSender>());
    QSignalSpy senderFinished(&uploader, &shared::TJsonDocumentUploaderBase::finished);
    uploader.upload(url, QJsonDocument(QJsonObject{{"type", "news"}}));
    TOutcome outcome;
    if (!QTest::qWaitFor([&] { return senderFinished.count() == 1; }, kWaitMs))
        return outcome;
    outcome.success = senderFinished.at(0).at(0).toBool();
    outcome.text = uploader.getLastErrorText();
    outcome.bytes = senderFinished.at(0).at(1).value<QJsonDocument>().toJson(QJsonDocument::Compact).size();
    return outcome;
}

// The transfer's own outcome as the sender hands it to the uploader.
TOutcome postDocument(const QUrl& url)
{
    shared::TJsonDocumentHttpPostSender sender;
    QSignalSpy finished(&sender, &shared::TJsonDocumentHttpPostSender::finished);
    sender.post(url, QJsonDocument(QJsonObject{{"type", "news"}}));
    TOutcome outcome;
    if (!QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs))
        return outcome;
    outcome.code = finished.at(0).at(0).value<QNetworkReply::NetworkError>();
    outcome.success = outcome.code == QNetworkReply::NoError;
    outcome.text = finished.at(0).at(1).toString();
    outcome.bytes = finished.at(0).at(2).toByteArray().size();
    return outcome;
}

// A file of a download pool over the real network wrappers.
TOutcome download(const QUrl& url)
{
    shared::TDownloadPool pool(
        2, std::make_shared<shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));
    QSignalSpy succeeded(&pool, &shared::TDownloadPool::success);
    QSignalSpy failed(&pool, &shared::TDownloadPool::failed);
    pool.request(url);
    TOutcome outcome;
    if (!QTest::qWaitFor([&] { return succeeded.count() + failed.count() == 1; }, kWaitMs))
        return outcome;
    outcome.success = succeeded.count() == 1;
    if (outcome.success) {
        outcome.bytes = succeeded.at(0).at(1).toByteArray().size();
    } else {
        outcome.code = failed.at(0).at(1).value<QNetworkReply::NetworkError>();
        outcome.text = failed.at(0).at(2).toString();
    }
    return outcome;
}

// The crash-report upload, whose reply is only judged by its transfer.
TOutcome uploadCrashReport(const QUrl& url)
{
    shared::TCrashReportSender sender(QString(), QString(), std::make_shared<shared::TCrashReportData>());
    QSignalSpy finished(&sender, &shared::TCrashReportSender::crashReportSendingFinished);
    const QPointer<QNetworkReply> reply = sender.post(QNetworkRequest(url), sender.buildMultiPart({}, {}, false));
    TOutcome outcome;
    if (!QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs))
        return outcome;
    outcome.success = finished.at(0).at(0).toBool();
    outcome.code = shared::webReplyError(reply);
    outcome.text = shared::webReplyErrorText(reply);
    return outcome;
}

using TAsk = TOutcome (*)(const QUrl&);

struct TAsker
{
    const char* name;
    TAsk ask;
    // Whether the asker sees the error code (the uploader base keeps only the
    // text).
    bool seesCode;
};

const TAsker kAskers[] = {
    {"JSON service", &askService, false},
    {"JSON sender", &postDocument, true},
    {"download pool", &download, true},
    {"crash report", &uploadCrashReport, true},
};

class WebReplyGuardTest : public ::testing::Test
{
protected:
    void lowerLimits(std::chrono::milliseconds timeout)
    {
        for (const EWebRequestKind kind : {EWebRequestKind::Service, EWebRequestKind::Download})
            m_Limits.push_back(std::make_unique<TScopedWebRequestLimits>(kind, shared::TWebRequestLimits{timeout, kLimit}));
    }

    std::vector<std::unique_ptr<TScopedWebRequestLimits>> m_Limits;
};

TEST_F(WebReplyGuardTest, AReplyThatStallsAfterItsHeadersEndsAsTimedOut)
{
    lowerLimits(300ms);
    for (const TAsker& asker : kAskers) {
        SCOPED_TRACE(asker.name);
        THttpTestServer server([](const auto&) { return THttpTestResponse::stall(); });
        const TOutcome outcome = asker.ask(server.url("/stalled"));
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.text, kTimedOutText);
        if (asker.seesCode) {
            EXPECT_EQ(outcome.code, QNetworkReply::TimeoutError);
        }
    }
}

TEST_F(WebReplyGuardTest, AServerThatNeverAnswersEndsAsTimedOut)
{
    lowerLimits(300ms);
    THttpTestServer server([](const auto&) { return THttpTestResponse::hold(); });
    const TOutcome outcome = askService(server.url("/silent"));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.text, kTimedOutText);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openHeldCount() == 0; }, kWaitMs)) << "the connection is closed";
}

TEST_F(WebReplyGuardTest, AReplyOverTheLimitEndsAsTooLarge)
{
    // Generous time-out: these replies come at once, and a loaded machine
    // must not turn them into time-outs.
    lowerLimits(60s);
    const QByteArray fitting = "{\"text\":\"" + QByteArray(kLimit - 11, 'a') + "\"}";
    ASSERT_EQ(fitting.size(), kLimit);
    struct TCase
    {
        const char* name;
        THttpTestResponse response;
        bool fits;
    };
    const TCase cases[] = {
        {"exactly the limit", THttpTestResponse::ok(fitting), true},
        {"one byte more", THttpTestResponse::ok(fitting + ' '), false},
        // Refused on the headers alone: the 200 MiB never have to come.
        {"announced 200 MiB", THttpTestResponse::stall(200LL * 1024 * 1024), false},
        {"no length, one byte more", THttpTestResponse::closeDelimitedBody(fitting + ' '), false},
        {"no length, far more", THttpTestResponse::closeDelimitedBody(QByteArray(64 * kLimit, ' ')), false},
    };
    for (const TAsker& asker : kAskers) {
        if (asker.ask == &uploadCrashReport)
            continue; // its reply is not read
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(asker.name) + ": " + c.name);
            THttpTestServer server([&](const auto&) { return c.response; });
            const TOutcome outcome = asker.ask(server.url("/large"));
            EXPECT_EQ(outcome.success, c.fits) << outcome.text.toStdString();
            if (c.fits) {
                EXPECT_GT(outcome.bytes, 0);
                continue;
            }
            EXPECT_EQ(outcome.text, kTooLargeText);
            if (asker.seesCode) {
                EXPECT_EQ(outcome.code, QNetworkReply::UnknownContentError);
            }
        }
    }
}

TEST(WebRequestLimits, AScopedOverrideComesBackOff)
{
    const shared::TWebRequestLimits before = shared::webRequestLimits(EWebRequestKind::Recording);
    const shared::TWebRequestLimits service = shared::webRequestLimits(EWebRequestKind::Service);
    EXPECT_GT(before.transferTimeout, 0ms);
    EXPECT_GT(before.maximumReplyBytes, 0);
    {
        TScopedWebRequestLimits lowered(EWebRequestKind::Recording, {5ms, 7});
        EXPECT_EQ(shared::webRequestLimits(EWebRequestKind::Recording).maximumReplyBytes, 7);
        EXPECT_EQ(shared::webRequestLimits(EWebRequestKind::Service).maximumReplyBytes, service.maximumReplyBytes)
            << "the other kinds keep theirs";
    }
    EXPECT_EQ(shared::webRequestLimits(EWebRequestKind::Recording).transferTimeout, before.transferTimeout);
    EXPECT_EQ(shared::webRequestLimits(EWebRequestKind::Recording).maximumReplyBytes, before.maximumReplyBytes);
}

} // namespace
