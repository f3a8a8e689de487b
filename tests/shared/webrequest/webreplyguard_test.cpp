// The limits of every web request: a reply that stalls after its headers, one
// that trickles past its deadline, or one that announces or delivers more than
// the size limit, ends in the usual failure of whoever asked, with an error of
// its own; a reply within the limits is not touched, and an endless reply
// never holds much more than the limit in memory. The limits are lowered, or
// the guards' clock is a fake one that the tests move, and the tests wait for
// the outcome, never for a fixed time.
#include "shared/crashreportsender/crashreportsender.h"
#include "shared/downloadpool/downloadpool.h"
#include "shared/downloadpool/networkwrappers.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"
#include "shared/webrequest/webreplyguard.h"

#include "common/warningcapture.h"
#include "shared/support/httptestserver.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <atomic>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <thread>
#include <vector>

namespace shared {
struct TCrashReportSenderTestPeer
{
    // Posts a form holding the dump bytes (none: no dump files) to the address.
    static QNetworkReply* post(TCrashReportSender& sender, const QUrl& url, const QByteArray& minidump)
    {
        return sender.post(QNetworkRequest(url), sender.buildMultiPart(minidump, {}, !minidump.isEmpty()));
    }
};
} // namespace shared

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

// Runs on the GUI thread between the start of a request and the wait for its
// end, as a busy client would.
using TBusy = std::function<void()>;

// The transfer's own outcome as the sender hands it to the uploader.
TOutcome postDocument(const QUrl& url, const TBusy& busy)
{
    shared::TJsonDocumentHttpPostSender sender;
    QSignalSpy finished(&sender, &shared::TJsonDocumentHttpPostSender::finished);
    sender.post(url, QJsonDocument(QJsonObject{{"type", "news"}}));
    if (busy)
        busy();
    TOutcome outcome;
    if (!QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs))
        return outcome;
    outcome.code = finished.at(0).at(0).value<QNetworkReply::NetworkError>();
    outcome.success = outcome.code == QNetworkReply::NoError;
    outcome.text = finished.at(0).at(1).toString();
    outcome.bytes = finished.at(0).at(2).toByteArray().size();
    return outcome;
}

TOutcome postDocument(const QUrl& url)
{
    return postDocument(url, {});
}

// A file of a download pool over the real network wrappers.
TOutcome download(const QUrl& url, const TBusy& busy)
{
    shared::TDownloadPool pool(
        2, std::make_shared<shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));
    QSignalSpy succeeded(&pool, &shared::TDownloadPool::success);
    QSignalSpy failed(&pool, &shared::TDownloadPool::failed);
    pool.request(url);
    if (busy)
        busy();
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

TOutcome download(const QUrl& url)
{
    return download(url, {});
}

// The crash-report upload, whose reply is only judged by its transfer.
TOutcome uploadCrashReport(const QUrl& url)
{
    shared::TCrashReportSender sender(QString(), QString(), std::make_shared<shared::TCrashReportData>());
    QSignalSpy finished(&sender, &shared::TCrashReportSender::crashReportSendingFinished);
    const QPointer<QNetworkReply> reply = shared::TCrashReportSenderTestPeer::post(sender, url, {});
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
        for (const EWebRequestKind kind :
             {EWebRequestKind::Service, EWebRequestKind::Download, EWebRequestKind::Recording, EWebRequestKind::Upload})
            m_Limits.push_back(
                std::make_unique<TScopedWebRequestLimits>(kind, shared::TWebRequestLimits{timeout, kLimit}));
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

// --- deadlines, on a clock the test moves ---------------------------------------

// The guard's timer waits in real time, which hardly passes here: it is made
// to run out now, so that the guard judges the moved clock as it would after
// a real wait. True once the guard has done so.
bool runGuardTimerOut(const QNetworkReply& reply)
{
    const auto* pGuard = reply.findChild<shared::TWebReplyGuard*>(QString(), Qt::FindDirectChildrenOnly);
    QTimer* pTimer = pGuard ? pGuard->findChild<QTimer*>() : nullptr;
    if (pTimer == nullptr || !pTimer->isActive())
        return pGuard != nullptr;
    pTimer->start(0);
    // It either ends the reply or waits again, for a time yet to come.
    return QTest::qWaitFor([&] { return !pTimer->isActive() || pTimer->interval() > 0; }, kWaitMs);
}

// One request under the limits of its kind, its time measured on a fake clock.
class TFakeClockRequest
{
public:
    TFakeClockRequest(EWebRequestKind kind, THttpTestResponse response)
        : m_Server([response](const auto&) { return response; })
        , m_ClockInPlace(m_pClock)
    {
        m_pReply = m_Manager.get(QNetworkRequest(m_Server.url(QStringLiteral("/slow"))));
        shared::guardWebReply(m_pReply, kind);
    }

    // The next step of the transfer, after seconds of waiting: the clock
    // moves on, the guard looks at it as its timer would have made it meanwhile,
    // then the bytes come. True once the reply has either taken some of them
    // or ended.
    bool waitThenSend(qint64 seconds, const QByteArray& bytes)
    {
        const qint64 before = m_pReply->bytesAvailable();
        m_pClock->advanceSeconds(seconds);
        if (!runGuardTimerOut(*m_pReply))
            return false;
        m_Server.sendPart(bytes);
        return QTest::qWaitFor([&] { return m_pReply->isFinished() || m_pReply->bytesAvailable() > before; }, kWaitMs);
    }

    bool waitThenSendByte(qint64 seconds) { return waitThenSend(seconds, "a"); }

    bool waitForHeaders()
    {
        return QTest::qWaitFor(
            [&] {
                return m_Server.partialCount() == 1 && m_pReply->isRunning() &&
                       m_pReply->header(QNetworkRequest::ContentLengthHeader).isValid();
            },
            kWaitMs);
    }

    QNetworkReply& reply() { return *m_pReply; }

private:
    QNetworkAccessManager m_Manager;
    THttpTestServer m_Server;
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        orvan::testsupport::TSettableClockService::atSeconds(1000);
    shared::TScopedWebRequestClock m_ClockInPlace;
    QNetworkReply* m_pReply = nullptr;
};

TEST(WebReplyGuardDeadlineTest, ATrickleThatKeepsTheTransferAliveEndsAtTheDeadline)
{
    // Headers announcing as much as the kind takes, then one byte every ten
    // seconds: the idle time-out (30 s) never runs out, the deadline (one
    // minute) does. The announced length does not put it off, though a
    // download of that size at the slowest rate it accepts would last
    // eighteen minutes, and a recording nine hours.
    for (const EWebRequestKind kind :
         {EWebRequestKind::Service, EWebRequestKind::Download, EWebRequestKind::Recording, EWebRequestKind::Upload}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TFakeClockRequest request(kind, THttpTestResponse::stall(shared::webRequestLimits(kind).maximumReplyBytes));
        ASSERT_TRUE(request.waitForHeaders());
        int second = 0;
        while (!request.reply().isFinished() && second < 120) {
            ASSERT_TRUE(request.waitThenSendByte(10));
            second += 10;
            if (second < 60) {
                EXPECT_FALSE(request.reply().isFinished()) << "cut at " << second << " s";
            }
        }
        EXPECT_EQ(second, 60);
        EXPECT_EQ(shared::webReplyError(&request.reply()), QNetworkReply::TimeoutError);
        EXPECT_EQ(shared::webReplyErrorText(&request.reply()), kTimedOutText);
    }
}

TEST(WebReplyGuardDeadlineTest, ASteadyTransferIsNotCut)
{
    // Each step, some seconds pass and then a part arrives. A byte every five
    // seconds keeps starting the idle time-out (30 s) again, within the
    // deadline; a download of 64 KiB a second, twice the slowest rate it
    // accepts, goes on well past its first minute.
    struct TCase
    {
        const char* name;
        EWebRequestKind kind;
        int stepSeconds;
        int partBytes;
        int parts;
    };
    const TCase cases[] = {
        {"JSON service, fifty seconds", EWebRequestKind::Service, 5, 1, 10},
        {"download, fifty seconds", EWebRequestKind::Download, 5, 1, 10},
        {"download at twice the slowest rate, ninety seconds", EWebRequestKind::Download, 1, 64 * 1024, 90},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray part(c.partBytes, 'a');
        TFakeClockRequest request(c.kind, THttpTestResponse::partial(part.repeated(c.parts), 0));
        ASSERT_TRUE(request.waitForHeaders());
        for (int step = 0; step < c.parts; ++step) {
            ASSERT_TRUE(request.waitThenSend(c.stepSeconds, part));
            ASSERT_TRUE(step + 1 == c.parts || !request.reply().isFinished())
                << "cut after " << (step + 1) * c.stepSeconds << " s";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return request.reply().isFinished(); }, kWaitMs));
        EXPECT_EQ(shared::webReplyError(&request.reply()), QNetworkReply::NoError);
        EXPECT_EQ(request.reply().readAll(), part.repeated(c.parts));
    }
}

// --- uploads, whose bytes drain out of sight --------------------------------------

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;

// A request whose transfer the test plays on the fake clock: Qt's reports of
// the body handed to the system (as Qt gives them: the first, then one at most
// every 100 ms, and always the last) and the receiver's answer.
class TPlayedReply : public QNetworkReply
{
public:
    TPlayedReply()
    {
        setUrl(QUrl(QStringLiteral("http://127.0.0.1/played")));
        setOperation(QNetworkAccessManager::PostOperation);
        open(QIODevice::ReadOnly);
    }

    void abort() override
    {
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        setFinished(true);
        emit errorOccurred(OperationCanceledError);
        emit finished();
    }

    void handOver(qint64 sent, qint64 total) { emit uploadProgress(sent, total); }

    void answer()
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setHeader(QNetworkRequest::ContentLengthHeader, 0);
        emit metaDataChanged();
        setFinished(true);
        emit finished();
    }

protected:
    qint64 readData(char* /*data*/, qint64 /*maxSize*/) override { return isFinished() ? -1 : 0; }
};

struct TPlayedEvent
{
    qint64 atMs;
    // Bytes of the body handed over so far, of its length; a negative count
    // is the receiver's answer.
    qint64 sent;
    qint64 total;
};

constexpr qint64 kAnswer = -1;

// Plays the events on a fake clock under the kind's limits and returns when
// the guard cut the request (milliseconds after it was sent), or -1 when it
// was answered. The clock jumps from event to event and to each time the
// guard asked to be woken, so every end is seen at its exact time.
qint64 playUpload(EWebRequestKind kind, const std::vector<TPlayedEvent>& events)
{
    auto pClock = orvan::testsupport::TSettableClockService::atSeconds(1000);
    TPlayedReply reply;
    new shared::TWebReplyGuard(&reply, shared::webRequestLimits(kind), pClock);
    QTimer* pTimer = reply.findChild<shared::TWebReplyGuard*>()->findChild<QTimer*>();
    constexpr qint64 kNever = std::numeric_limits<qint64>::max();
    qint64 nowMs = 0;
    std::size_t next = 0;
    for (;;) {
        while (next < events.size() && events[next].atMs == nowMs) {
            const TPlayedEvent& event = events[next++];
            if (event.sent == kAnswer)
                reply.answer();
            else
                reply.handOver(event.sent, event.total);
        }
        if (reply.isFinished())
            return shared::webReplyError(&reply) == QNetworkReply::NoError ? -1 : nowMs;
        const qint64 wakeAt = pTimer->isActive() ? nowMs + pTimer->interval() : kNever;
        const qint64 eventAt = next < events.size() ? events[next].atMs : kNever;
        if (wakeAt == kNever && eventAt == kNever) {
            ADD_FAILURE() << "nothing left to happen at " << nowMs << " ms";
            return -2;
        }
        pClock->advance(std::min(wakeAt, eventAt) - nowMs);
        nowMs = std::min(wakeAt, eventAt);
        if (wakeAt <= eventAt && !runGuardTimerOut(reply)) {
            ADD_FAILURE() << "the guard did not wake at " << nowMs << " ms";
            return -2;
        }
    }
}

TEST(WebReplyGuardUploadTest, ABodyDrainingOutOfSightIsNotIdleAndAStalledOneStillEnds)
{
    // The crash-report upload: idle time-out 30 s, deadline 60 s, minimum
    // rate 16 KiB/s. A body of 6 MiB takes 384 s at that rate, so its
    // deadline is 444 s. The system takes some MiB of it at once and more
    // only as the receiver reads; Qt reports only the first hand-over of
    // such a burst (the rest come within 100 ms), so the count it shows lags
    // a whole refill of the system's queue.
    const qint64 body = 6 * kMiB;
    const qint64 fill = 3400 * kKiB;
    const qint64 refill = 1100 * kKiB;
    struct TCase
    {
        const char* name;
        EWebRequestKind kind;
        std::vector<TPlayedEvent> events;
        // When it is cut, -1 for answered.
        qint64 cutAtMs;
    };
    const TCase cases[] = {
        {"the whole body taken at once, read at 24 KiB/s, answered",
         EWebRequestKind::Upload,
         {{0, 16 * kKiB, body}, {0, body, body}, {256'000, kAnswer, 0}},
         -1},
        {"read at 24 KiB/s: a refill every 46 s",
         EWebRequestKind::Upload,
         {{0, 16 * kKiB, body},
          {46'000, fill + refill, body},
          {92'000, fill + 2 * refill, body},
          {138'000, body, body},
          {256'000, kAnswer, 0}},
         -1},
        {"read at the minimum rate, answered within a minute of the last byte",
         EWebRequestKind::Upload,
         {{0, 16 * kKiB, body},
          {69'000, fill + refill, body},
          {138'000, fill + 2 * refill, body},
          {207'000, body, body},
          {443'000, kAnswer, 0}},
         -1},
        {"stalled after the first fill: ends at the deadline",
         EWebRequestKind::Upload,
         {{0, 16 * kKiB, body}},
         444'000},
        {"stalled after the last refill: ends at the deadline",
         EWebRequestKind::Upload,
         {{0, 16 * kKiB, body}, {46'000, fill + refill, body}, {92'000, body, body}},
         444'000},
        {"taken at once, never answered: idle from when the body would have drained",
         EWebRequestKind::Upload,
         {{0, 16 * kKiB, body}, {0, body, body}},
         384'000 + 30'000},
        {"a small form, never answered", EWebRequestKind::Upload, {{0, 16 * kKiB, 16 * kKiB}}, 1'000 + 30'000},
        {"a service's small body, never answered: the kind has no rate",
         EWebRequestKind::Service,
         {{0, 2 * kKiB, 2 * kKiB}},
         30'000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(playUpload(c.kind, c.events), c.cutAtMs);
    }
}

// Takes a request at the pace the test sets: its socket holds little unread,
// so what it has not taken stays in the system's queues and the sender's.
// Answers once it has taken the whole request.
class TSlowReceiver
{
public:
    TSlowReceiver()
    {
        m_Server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_Server, &QTcpServer::newConnection, &m_Server, [this] {
            m_pSocket = m_Server.nextPendingConnection();
            m_pSocket->setReadBufferSize(256 * kKiB);
        });
    }

    [[nodiscard]] QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/crashreport").arg(m_Server.serverPort()));
    }

    // Takes bytes of the request until it has taken count more, the whole
    // request or the connection has ended. True unless that took too long.
    // It waits for the socket's signals, not in steps of its own, so that
    // the fake clock sets the pace.
    bool take(qint64 count)
    {
        if (!QTest::qWaitFor([&] { return m_pSocket != nullptr; }, kWaitMs))
            return false;
        const qint64 until = m_Taken + count;
        while (m_Taken < std::min(until, requestLength())) {
            if (m_pSocket->bytesAvailable() > 0)
                takeSome(std::min(until, requestLength()) - m_Taken);
            else if (m_pSocket->state() != QAbstractSocket::ConnectedState)
                return true;
            else if (!waitForBytes())
                return false;
        }
        return true;
    }

    [[nodiscard]] bool tookAll() const { return m_Taken == requestLength(); }

    void answer() { m_pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok"); }

private:
    // The client hands its body over through the event loop, which runs
    // meanwhile. False when nothing came in time.
    bool waitForBytes()
    {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(m_pSocket, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
        QObject::connect(m_pSocket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(kWaitMs);
        loop.exec();
        return limit.isActive();
    }

    void takeSome(qint64 count)
    {
        const QByteArray bytes = m_pSocket->read(count);
        m_Taken += bytes.size();
        if (m_Head.size() < 4096 && m_BodyStart < 0) {
            m_Head += bytes;
            const int end = m_Head.indexOf("\r\n\r\n");
            if (end >= 0) {
                m_BodyStart = end + 4;
                for (const QByteArray& line : m_Head.left(end).split('\n')) {
                    if (line.toLower().startsWith("content-length:"))
                        m_BodyLength = line.mid(15).trimmed().toLongLong();
                }
            }
        }
    }

    // Until the headers are in, as much as there may be.
    [[nodiscard]] qint64 requestLength() const
    {
        return m_BodyStart < 0 ? std::numeric_limits<qint64>::max() : m_BodyStart + m_BodyLength;
    }

    QTcpServer m_Server;
    QPointer<QTcpSocket> m_pSocket;
    qint64 m_Taken = 0;
    QByteArray m_Head;
    qint64 m_BodyStart = -1;
    qint64 m_BodyLength = 0;
};

TEST(WebReplyGuardUploadTest, ACrashReportToASlowReceiverIsNotCutWhileItMoves)
{
    // A crash report with a dump of 4 MiB over loopback, its time on the
    // fake clock, ten seconds a step: the system takes a part of it before
    // the receiver reads a byte, and more only as the receiver reads, and Qt
    // reports a hand-over at most every 100 ms of real time, so the guard
    // hears of the upload seldom. Read at 24 KiB a second (one and a half
    // times the upload's minimum rate), it takes 171 s. One too slow to keep
    // the minimum rate, or a receiver that stops reading after the first
    // byte, still ends: by the deadline, 60 s plus the body's 256 s at the
    // minimum rate, or idle 30 s after the body would have drained, when all
    // of it was handed over. Whatever Qt's network thread still asks of the
    // form after that end finds it in place.
    struct TCase
    {
        const char* name;
        qint64 bytesPerStep;
        bool answered;
        qint64 endsFromSecond;
        qint64 endsBySecond;
    };
    constexpr qint64 kStepSeconds = 10;
    constexpr qint64 kBodySeconds = 256;
    const TCase cases[] = {
        {"read at 24 KiB a second", 240 * kKiB, true, 0, 0},
        {"read at 4 KiB a second", 40 * kKiB, false, 60 + kBodySeconds, 60 + kBodySeconds + kStepSeconds},
        {"stops reading", 0, false, kBodySeconds + 30, 60 + kBodySeconds + kStepSeconds},
    };
    const QByteArray dump(4 * kMiB, 'd');
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto pClock = orvan::testsupport::TSettableClockService::atSeconds(1000);
        const shared::TScopedWebRequestClock clockInPlace(pClock);
        TSlowReceiver receiver;
        shared::TCrashReportSender sender(QStringLiteral("crash.dmp"), QString(),
                                          std::make_shared<shared::TCrashReportData>());
        QSignalSpy finished(&sender, &shared::TCrashReportSender::crashReportSendingFinished);
        const QPointer<QNetworkReply> pReply = shared::TCrashReportSenderTestPeer::post(sender, receiver.url(), dump);
        ASSERT_TRUE(receiver.take(1));
        qint64 seconds = 0;
        while (!pReply->isFinished() && !receiver.tookAll() && seconds < 600) {
            pClock->advanceSeconds(kStepSeconds);
            seconds += kStepSeconds;
            ASSERT_TRUE(runGuardTimerOut(*pReply));
            if (c.bytesPerStep > 0 && !pReply->isFinished()) {
                ASSERT_TRUE(receiver.take(c.bytesPerStep));
            }
        }
        if (c.answered) {
            ASSERT_TRUE(receiver.tookAll())
                << "cut after " << seconds << " s: " << shared::webReplyErrorText(pReply).toStdString();
            receiver.answer();
            ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
            EXPECT_TRUE(finished.at(0).at(0).toBool());
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
        EXPECT_FALSE(finished.at(0).at(0).toBool());
        EXPECT_EQ(shared::webReplyError(pReply), QNetworkReply::TimeoutError);
        EXPECT_GE(seconds, c.endsFromSecond);
        EXPECT_LE(seconds, c.endsBySecond);
        // The receiver takes what is still on its way until the connection
        // closes, while Qt's network thread winds down.
        EXPECT_TRUE(receiver.take(2 * dump.size()));
    }
}

// Takes the first bytes of each request, then ends the connection in the
// ordinary way: with an answer, or without one (Qt then sends the request
// again on a new connection, a few times, before it gives up).
class TEarlyClosingReceiver
{
public:
    TEarlyClosingReceiver(qint64 takeBytes, QByteArray answer)
        : m_TakeBytes(takeBytes)
        , m_Answer(std::move(answer))
    {
        m_Server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_Server, &QTcpServer::newConnection, &m_Server, [this] {
            QTcpSocket* pSocket = m_Server.nextPendingConnection();
            auto pTaken = std::make_shared<qint64>(0);
            QObject::connect(pSocket, &QTcpSocket::readyRead, pSocket, [this, pSocket, pTaken] {
                if (*pTaken >= m_TakeBytes)
                    return;
                *pTaken += pSocket->readAll().size();
                if (*pTaken < m_TakeBytes)
                    return;
                m_Closed = true;
                pSocket->write(m_Answer);
                pSocket->disconnectFromHost();
            });
        });
    }

    [[nodiscard]] QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/crashreport").arg(m_Server.serverPort()));
    }
    [[nodiscard]] bool closed() const { return m_Closed; }

private:
    QTcpServer m_Server;
    qint64 m_TakeBytes;
    QByteArray m_Answer;
    bool m_Closed = false;
};

TEST(WebReplyGuardUploadTest, AReceiverThatEndsTheConnectionBeforeTheUploadEndedIsToldSo)
{
    // Qt calls an answer that comes before the end of the upload an unknown
    // error, and a close without one a closed connection; either way the
    // receiver stopped taking the upload, and the report and its log say so.
    const struct
    {
        const char* name;
        QByteArray answer;
    } cases[] = {
        {"answers and closes", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok"},
        {"refuses and closes", "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"closes without an answer", {}},
    };
    const QString closedText = qtTrId("web_request_receiver_closed_during_upload");
    const QByteArray dump(8 * kMiB, 'd');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEarlyClosingReceiver receiver(64 * kKiB, c.answer);
        shared::TCrashReportSender sender(QStringLiteral("crash.dmp"), QString(),
                                          std::make_shared<shared::TCrashReportData>());
        QSignalSpy finished(&sender, &shared::TCrashReportSender::crashReportSendingFinished);
        const orvan::testsupport::TWarningCapture log(QtCriticalMsg);
        const QPointer<QNetworkReply> pReply = shared::TCrashReportSenderTestPeer::post(sender, receiver.url(), dump);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kWaitMs));
        EXPECT_TRUE(receiver.closed());
        EXPECT_FALSE(finished.at(0).at(0).toBool());
        ASSERT_FALSE(pReply.isNull());
        EXPECT_EQ(shared::webReplyError(pReply), QNetworkReply::RemoteHostClosedError);
        EXPECT_EQ(shared::webReplyErrorText(pReply).toStdString(), closedText.toStdString());
        EXPECT_EQ(log.warnings().join('\n').toStdString(),
                  (QStringLiteral("Uploading crash report failed: ") + closedText).toStdString());
    }
}

// --- memory ------------------------------------------------------------------------

// The process's peak resident size since the last reset, in bytes; -1 when
// the system does not tell.
qint64 peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    }
    return -1;
}

// Lets the peak start again from the present resident size.
bool resetPeakResident()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return clearRefs.good();
}

// Answers one request with headers and then bytes without end, as fast as the
// client takes them, from a thread of its own; stops when the client hangs up.
// It counts what the client has taken.
class TEndlessServer
{
public:
    TEndlessServer()
    {
        std::promise<quint16> port;
        std::future<quint16> portReady = port.get_future();
        m_Thread = std::thread([this, port = std::move(port)]() mutable { serve(port); });
        m_Port = portReady.get();
    }

    ~TEndlessServer()
    {
        m_Stop = true;
        m_Thread.join();
    }

    [[nodiscard]] QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/endless").arg(m_Port)); }

private:
    void serve(std::promise<quint16>& port)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        port.set_value(server.serverPort());
        while (!m_Stop && !server.waitForNewConnection(100)) {}
        std::unique_ptr<QTcpSocket> pSocket(server.nextPendingConnection());
        if (!pSocket)
            return;
        QByteArray request;
        while (!m_Stop && !request.contains("\r\n\r\n") && pSocket->state() == QAbstractSocket::ConnectedState) {
            if (pSocket->waitForReadyRead(100))
                request += pSocket->readAll();
        }
        pSocket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
        const QByteArray block(64 * 1024, 'x');
        while (!m_Stop && pSocket->state() == QAbstractSocket::ConnectedState) {
            // A little unsent at a time: the server's own memory stays small.
            if (pSocket->bytesToWrite() < 4 * block.size())
                pSocket->write(block);
            const qint64 unsent = pSocket->bytesToWrite();
            if (pSocket->waitForBytesWritten(100))
                m_Sent += unsent - pSocket->bytesToWrite();
            else
                ++m_IdleRounds;
        }
    }

public:
    [[nodiscard]] qint64 sent() const { return m_Sent; }
    // Rounds of 100 ms in which the client took nothing.
    [[nodiscard]] int idleRounds() const { return m_IdleRounds; }

private:
    std::atomic<qint64> m_Sent{0};
    std::atomic<int> m_IdleRounds{0};

    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
    quint16 m_Port = 0;
};

TEST_F(WebReplyGuardTest, AnEndlessFastReplyHoldsLittleMoreThanTheLimitInMemory)
{
    if (peakResidentBytes() < 0 || !resetPeakResident())
        GTEST_SKIP() << "the system tells no peak resident size";
    constexpr qint64 kBound = 8 * 1024 * 1024;
    for (const EWebRequestKind kind : {EWebRequestKind::Service, EWebRequestKind::Download})
        m_Limits.push_back(std::make_unique<TScopedWebRequestLimits>(kind, shared::TWebRequestLimits{60s, kBound}));
    {
        // Whatever the first request of a kind sets up once is not counted.
        THttpTestServer small([](const auto&) { return THttpTestResponse::ok("{}"); });
        ASSERT_TRUE(postDocument(small.url("/warm")).success);
        ASSERT_TRUE(download(small.url("/warm")).success);
    }
    using TAskWhileBusy = TOutcome (*)(const QUrl&, const TBusy&);
    const std::pair<const char*, TAskWhileBusy> askers[] = {{"JSON sender", &postDocument},
                                                            {"download pool", &download}};
    for (const auto& [name, ask] : askers) {
        SCOPED_TRACE(name);
        TEndlessServer server;
        ASSERT_TRUE(resetPeakResident());
        const qint64 before = peakResidentBytes();
        // The GUI thread is busy (drawing, say) while the reply arrives: the
        // network thread must stop once the reply's buffer is full, rather than
        // take on eight times the limit. Busy until the client has taken that
        // much, or has taken nothing for half a second.
        const TOutcome outcome = ask(server.url(), [&server] {
            // The request starts from the event loop.
            if (!QTest::qWaitFor([&] { return server.sent() > 0; }, kWaitMs))
                return;
            const int idleBefore = server.idleRounds();
            while (server.sent() < 8 * kBound && server.idleRounds() < idleBefore + 5)
                std::this_thread::sleep_for(1ms);
        });
        const qint64 growth = peakResidentBytes() - before;
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.text, kTooLargeText);
        // The reply's buffer, and the copy its owner reads once it ends.
        EXPECT_LT(growth, 4 * kBound) << "grew by " << growth / (1024 * 1024) << " MiB; the client took "
                                      << server.sent() / (1024 * 1024) << " MiB";
    }
}

TEST(WebReplyGuardReadBufferTest, AStreamedReplyLargerThanItsReadBufferArrivesWhole)
{
    // A recording is read while it arrives: its small read buffer empties as
    // often as it fills, and the reply goes on to its end.
    const TScopedWebRequestLimits limits(EWebRequestKind::Recording,
                                         shared::TWebRequestLimits{60s, 64 * 1024 * 1024, 0s, 0, 64 * 1024});
    QByteArray body(2 * 1024 * 1024, '\0');
    for (int i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7);
    THttpTestServer server([&](const auto&) { return THttpTestResponse::ok(body); });
    QNetworkAccessManager manager;
    QNetworkReply* pReply = manager.get(QNetworkRequest(server.url(QStringLiteral("/recording"))));
    shared::guardWebReply(pReply, EWebRequestKind::Recording);
    QByteArray received;
    qint64 mostHeld = 0;
    QObject::connect(pReply, &QNetworkReply::readyRead, pReply, [&] {
        mostHeld = std::max(mostHeld, pReply->bytesAvailable());
        received += pReply->readAll();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return pReply->isFinished(); }, kWaitMs));
    received += pReply->readAll();
    EXPECT_EQ(shared::webReplyError(pReply), QNetworkReply::NoError);
    EXPECT_TRUE(received == body);
    // The buffer's size reaches Qt's network thread only once the request
    // runs there, so one network block (at most 128 KiB) may come before it.
    EXPECT_LE(mostHeld, 64 * 1024 + 128 * 1024);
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
