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

#include "shared/support/httptestserver.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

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
#include <thread>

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
        if (!runGuardTimerOut())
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
    // The guard's timer waits in real time, which hardly passes here: it is
    // made to run out now, so that the guard judges the moved clock as it
    // would after a real wait. True once the guard has done so.
    bool runGuardTimerOut()
    {
        const auto* pGuard = m_pReply->findChild<shared::TWebReplyGuard*>(QString(), Qt::FindDirectChildrenOnly);
        QTimer* pTimer = pGuard ? pGuard->findChild<QTimer*>() : nullptr;
        if (pTimer == nullptr || !pTimer->isActive())
            return pGuard != nullptr;
        pTimer->start(0);
        // It either ends the reply or waits again, for a time yet to come.
        return QTest::qWaitFor([&] { return !pTimer->isActive() || pTimer->interval() > 0; }, kWaitMs);
    }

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
