/*
 * Drives the download pool over real HTTP against a test server that can hold its answers back,
 * and through hand-driven replies where the order of a reply's signals matters. A test makes a
 * pool with a limit, records its signals with QSignalSpy, queues URLs and lets the event loop run
 * in qWaitFor until the expected count is reached. Held answers keep downloads running, so the
 * pool's counters can be read at a known moment. To show that nothing more was reported, some
 * tests download a marker afterwards and check the counts once it is back.
 */
#include "shared/downloadpool/downloadpool.h"
#include "shared/downloadpool/networkwrappers.h"

#include "shared/support/httptestserver.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

using orvan::testsupport::THttpTestRequest;
using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;

// Each call builds a new network manager, so no connection is carried over from one test to the
// next.
std::shared_ptr<shared::QNetworkAccessManagerWrapper> makeManager()
{
    return std::make_shared<shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>());
}

// Answers each path with its own name, so a success can be matched to its URL.
THttpTestResponse echoPath(const THttpTestRequest& request)
{
    return THttpTestResponse::ok("body of " + request.path);
}

// For lists whose order is not fixed. Duplicates collapse, so {"/a", "/a"} has size 1: where
// repeats matter, the list's own size has to be checked too.
template <typename TList>
auto asSet(const TList& list)
{
    return QSet<typename TList::value_type>(list.begin(), list.end());
}

// Argument 0 of the signal is the URL. Only its path is kept, in the order the signals came, so
// expectations need not know the server's address.
QStringList succeededUrls(const QSignalSpy& spy)
{
    QStringList urls;
    for (const auto& arguments : spy)
        urls << arguments.at(0).toUrl().path();
    return urls;
}

TEST(DownloadPool, LimitKeepsAtMostTwoRunningAndStartsTheRestInOrder)
{
    // Holding every answer keeps a started download running until the test releases it.
    THttpTestServer server([](const auto&) { return THttpTestResponse::hold(); });
    shared::TDownloadPool pool(2, makeManager());
    QSignalSpy success(&pool, &shared::TDownloadPool::success);
    for (int i = 1; i <= 5; ++i)
        pool.request(server.url(QStringLiteral("/file%1").arg(i)));
    // Both counts are right before the event loop has run, so request() itself starts downloads up
    // to the limit. Unfinished covers running and queued: 2 + 3 = 5.
    EXPECT_EQ(pool.getRunningDownloadCount(), 2);
    EXPECT_EQ(pool.getUnfinishedDownloadCount(), 5);

    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 2; }));
    for (int answered = 0; answered < 5; ++answered) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() >= 1; }));
        // Answered requests stay in requests(), so the index moves on with the loop: when answered
        // is 2, this reads the third request that arrived.
        const QByteArray path = server.requests()[static_cast<std::size_t>(answered)].path;
        server.releaseOne(THttpTestResponse::ok("body of " + path));
        // Waiting for each success before the next release makes last() the download just
        // answered.
        ASSERT_TRUE(QTest::qWaitFor([&] { return success.count() == answered + 1; }));
        EXPECT_EQ(success.last().at(1).toByteArray(), "body of " + path);
        EXPECT_LE(pool.getRunningDownloadCount(), 2);
    }
    // The server's own count, independent of what the pool says about itself.
    EXPECT_EQ(server.maximumHeldAtOnce(), 2);
    // Compared as a list, so a URL requested twice would fail here as well.
    EXPECT_EQ(server.requestedPaths(), (QList<QByteArray>{"/file1", "/file2", "/file3", "/file4", "/file5"}));
    EXPECT_EQ(pool.getUnfinishedDownloadCount(), 0);
}

TEST(DownloadPool, QueueOrderDeduplicationAndRaisingTheLimit)
{
    // The handler reads this by reference, so changing it later affects new requests, while those
    // already held stay held.
    bool holdAnswers = true;
    THttpTestServer server(
        [&](const THttpTestRequest& request) { return holdAnswers ? THttpTestResponse::hold() : echoPath(request); });
    // With a limit of 0 nothing starts, so the whole queue can be arranged first.
    shared::TDownloadPool pool(0, makeManager());
    QSignalSpy success(&pool, &shared::TDownloadPool::success);
    pool.request(server.url("/a"));
    pool.request(server.url("/b"));
    pool.request(server.url("/c"));
    pool.request(server.url("/d"));
    pool.request(server.url("/a"));      // queued again: moves to the back
    pool.requestFirst(server.url("/c")); // moves to the front
    pool.requestFirst(server.url("/e")); // new: ahead of everything
    EXPECT_EQ(pool.getRunningDownloadCount(), 0);
    // The queue went from a b c d to b c d a, then c b d a, then e c b d a. Seven requests name
    // five different URLs, hence 5.
    EXPECT_EQ(pool.getUnfinishedDownloadCount(), 5);

    pool.setMaxConcurrentDownloads(3);
    EXPECT_EQ(pool.getMaxConcurrentDownloads(), 3);
    // Raising the limit starts queued downloads inside the setter, before any event is processed.
    EXPECT_EQ(pool.getRunningDownloadCount(), 3);
    pool.request(server.url("/e")); // running: nothing happens
    EXPECT_EQ(pool.getUnfinishedDownloadCount(), 5);

    // The three started first, whichever of their connections reaches the
    // server first; the rest start only as these finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 3; }));
    EXPECT_EQ(asSet(server.requestedPaths()), (QSet<QByteArray>{"/e", "/c", "/b"}));
    // Has to come before the releases: /d and /a start as soon as slots come free, and if they
    // were held too, the wait for five successes would time out.
    holdAnswers = false;
    for (int i = 0; i < 3; ++i)
        server.releaseOne(echoPath(server.requests()[static_cast<std::size_t>(i)]));

    ASSERT_TRUE(QTest::qWaitFor([&] { return success.count() == 5; }));
    const auto paths = server.requestedPaths();
    EXPECT_EQ(paths.size(), 5);
    // With three slots /d and /a can run side by side, so only their membership is checked, not
    // their order.
    EXPECT_EQ(asSet(paths.mid(3)), (QSet<QByteArray>{"/d", "/a"}));
    EXPECT_EQ(asSet(succeededUrls(success)).size(), 5);
}

// With one slot, downloads finish in the order they start, so the full queue order can be compared
// as a list.
TEST(DownloadPool, StrictOrderWithLimitOne)
{
    THttpTestServer server(echoPath);
    shared::TDownloadPool pool(0, makeManager());
    QSignalSpy success(&pool, &shared::TDownloadPool::success);
    for (const char* path : {"/a", "/b", "/c", "/d"})
        pool.request(server.url(path));
    pool.request(server.url("/a"));
    pool.requestFirst(server.url("/c"));
    // By now a b c d has become b c d a through the repeated /a, and c b d a through requestFirst.
    pool.setMaxConcurrentDownloads(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.count() == 4; }));
    EXPECT_EQ(succeededUrls(success), (QStringList{"/c", "/b", "/d", "/a"}));
}

TEST(DownloadPool, Failures)
{
    THttpTestServer server([](const THttpTestRequest& request) {
        if (request.path == "/missing")
            return THttpTestResponse::withStatus(404);
        if (request.path == "/drop")
            return THttpTestResponse::drop();
        return THttpTestResponse::ok("fine");
    });
    shared::TDownloadPool pool(1, makeManager());
    QSignalSpy success(&pool, &shared::TDownloadPool::success);
    QSignalSpy failed(&pool, &shared::TDownloadPool::failed);

    // A relative URL fails inside request() itself, so the signal is already recorded without
    // waiting, and the download is not counted as unfinished.
    pool.request(QUrl("relative/path.png"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::ProtocolInvalidOperationError);
    EXPECT_EQ(failed.at(0).at(2).toString(), "Invalid URL");
    EXPECT_EQ(pool.getUnfinishedDownloadCount(), 0);

    pool.request(server.url("/missing"));
    pool.request(server.url("/drop"));
    pool.request(server.url("/ok"));
    // The three failures are the relative URL, /missing and /drop. The >= lets a surplus report
    // pass the wait, so that the exact check below can catch it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.count() == 1 && failed.count() >= 3; }))
        << failed.count() << " failures";
    // The pool runs one download at a time: once a download asked for after
    // them has come back, a second report of a failure would have shown up.
    pool.request(server.url("/marker"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.count() == 2; }));
    EXPECT_EQ(success.at(1).at(0).toUrl().path(), "/marker");
    ASSERT_EQ(failed.count(), 3) << "each failed download reports exactly once";
    // Entry 0 is the relative URL; the server's failures follow in queue order because the limit
    // is 1.
    EXPECT_EQ(failed.at(1).at(0).toUrl().path(), "/missing");
    EXPECT_EQ(failed.at(1).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(failed.at(2).at(0).toUrl().path(), "/drop");
    // Only the presence of an error is checked; which code a dropped connection gives is left
    // open.
    EXPECT_NE(failed.at(2).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
    EXPECT_EQ(success.at(0).at(1).toByteArray(), "fine");
    EXPECT_EQ(pool.getUnfinishedDownloadCount(), 0);
}

// A server that asks for credentials: the manager passes the question on
// once, nobody answers, and the download fails as refused.
TEST(DownloadPool, ACredentialsChallengeIsPassedOnAndTheDownloadFails)
{
    THttpTestServer server([](const THttpTestRequest&) { return THttpTestResponse::basicChallenge(); });
    const auto pManager = makeManager();
    shared::TDownloadPool pool(1, pManager);
    // Listens on the wrapper, not on the pool, which is why the test keeps its own pointer to the
    // manager.
    QSignalSpy asked(pManager.get(), &shared::QNetworkAccessManagerWrapper::authenticationRequired);
    QSignalSpy failed(&pool, &shared::TDownloadPool::failed);
    pool.request(server.url("/secret.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }));
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(failed.at(0).at(1).value<QNetworkReply::NetworkError>(), QNetworkReply::AuthenticationRequiredError);
}

// After a failure the receiver asks again at once: the old reply's late end
// must not be taken for the new download of the same URL.
TEST(DownloadPool, RequestingAgainFromTheFailureSignalGetsItsOwnOutcome)
{
    // Counts requests for /retry alone, as the marker returns before it: the first gets a 503,
    // later ones are held.
    int calls = 0;
    THttpTestServer server([&](const THttpTestRequest& request) {
        if (request.path == "/marker")
            return THttpTestResponse::ok("marker");
        return ++calls == 1 ? THttpTestResponse::withStatus(503) : THttpTestResponse::hold();
    });
    // The second slot is for the marker. With a limit of 1 it would queue behind the held retry
    // and the wait for it would time out.
    shared::TDownloadPool pool(2, makeManager());
    QSignalSpy success(&pool, &shared::TDownloadPool::success);
    QSignalSpy failed(&pool, &shared::TDownloadPool::failed);
    const QUrl url = server.url("/retry");
    // Slots run in the order they were connected, so the spy above has already counted the
    // failure: the count is 1 on the first one. A further failure makes it 2 and is not retried,
    // which rules out an endless loop.
    QObject::connect(&pool, &shared::TDownloadPool::failed, &pool, [&](const QUrl& failedUrl) {
        if (failed.count() == 1)
            pool.request(failedUrl);
    });
    pool.request(url);
    // The first request was answered with an error, so the one held can only be the retry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 1; }));
    // A download asked for after the retry: once it has come back, a late end
    // of the failed reply would have shown up.
    pool.request(server.url("/marker"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.count() == 1; }));
    EXPECT_EQ(success.at(0).at(0).toUrl().path(), "/marker");
    EXPECT_EQ(pool.getRunningDownloadCount(), 1) << "the retry is still running";
    server.releaseOne(THttpTestResponse::ok("second time"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.count() == 2; }));
    EXPECT_EQ(success.at(1).at(0).toUrl(), url);
    EXPECT_EQ(success.at(1).at(1).toByteArray(), "second time");
    EXPECT_EQ(failed.count(), 1);
}

TEST(DownloadPool, ProgressCarriesTheUrl)
{
    const QByteArray big(512 * 1024, 'x');
    THttpTestServer server([&](const auto&) { return THttpTestResponse::ok(big); });
    shared::TDownloadPool pool(1, makeManager());
    QSignalSpy success(&pool, &shared::TDownloadPool::success);
    QSignalSpy progress(&pool, &shared::TDownloadPool::progress);
    pool.request(server.url("/big"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.count() == 1; }));
    EXPECT_EQ(success.at(0).at(1).toByteArray().size(), big.size());
    ASSERT_GE(progress.count(), 1);
    EXPECT_EQ(progress.last().at(0).toUrl(), server.url("/big"));
    // Argument 1 of the last report has to reach the whole body, 512 * 1024 = 524288 bytes.
    EXPECT_EQ(progress.last().at(1).toLongLong(), big.size());
}

TEST(DownloadPool, DestroyedWithDownloadsRunningReportsNothingLater)
{
    THttpTestServer server([](const THttpTestRequest& request) {
        return request.path == "/marker" ? THttpTestResponse::ok("marker") : THttpTestResponse::hold();
    });
    // Kept outside the block so that the manager outlives the pool; its replies would otherwise go
    // with it and no late answer could arrive.
    auto manager = makeManager();
    // A plain counter instead of spies, declared out here so it can still be read when the pool is
    // gone.
    int outcomes = 0;
    {
        shared::TDownloadPool pool(2, manager);
        QObject::connect(&pool, &shared::TDownloadPool::success, [&] { ++outcomes; });
        QObject::connect(&pool, &shared::TDownloadPool::failed, [&] { ++outcomes; });
        pool.request(server.url("/one"));
        pool.request(server.url("/two"));
        pool.request(server.url("/three"));
        // Both slots are taken, so /three is still queued when the block ends and the pool is
        // destroyed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 2; }));
    }
    server.releaseOne(THttpTestResponse::ok("late"));
    server.releaseOne(THttpTestResponse::ok("late"));
    // A download through the same manager after the released answers: once it
    // has come back, a late report of the gone pool would have shown up.
    shared::TDownloadPool markerPool(1, manager);
    QSignalSpy markerSuccess(&markerPool, &shared::TDownloadPool::success);
    markerPool.request(server.url("/marker"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return markerSuccess.count() == 1; }));
    EXPECT_EQ(outcomes, 0);
    // /one, /two and the marker make 3; a started /three would make 4.
    EXPECT_EQ(server.requests().size(), 3u) << "the third download was never started";
}

} // namespace

namespace {

// A reply the test drives by hand: it reports what the test tells it to.
class TScriptedReply : public shared::QNetworkReplyWrapper
{
public:
    explicit TScriptedReply(QUrl url)
        : m_Url(std::move(url))
    {
    }
    // The error signal as well as the error code.
    using shared::QNetworkReplyWrapper::error;
    [[nodiscard]] QNetworkReply::NetworkError error() const override { return QNetworkReply::ConnectionRefusedError; }
    [[nodiscard]] QString errorString() const override { return QStringLiteral("refused"); }
    QByteArray readAll() override { return {}; }
    [[nodiscard]] QUrl url() const override { return m_Url; }
    // Emits nothing, so the signals of this reply are just those the test sends.
    void abort() override {}
    // Deletion has to wait for the event loop: release() may be called from a slot of this very
    // reply, and the test goes on emitting from it afterwards.
    void release() override { deleteLater(); }

private:
    QUrl m_Url;
};

// Hands out scripted replies. The base gets no real manager, and the overrides here touch no
// network.
class TScriptedManager : public shared::QNetworkAccessManagerWrapper
{
public:
    TScriptedManager()
        : shared::QNetworkAccessManagerWrapper(nullptr)
    {
    }
    shared::QNetworkReplyWrapper* get(const QNetworkRequest& request) override
    {
        // Nothing in this class deletes the reply; it goes when release() is called on it.
        m_Replies.push_back(new TScriptedReply(request.url()));
        return m_Replies.back();
    }
    void setCache(QAbstractNetworkCache*) override {}
    void setRedirectPolicy(QNetworkRequest::RedirectPolicy) override {}
    // In the order of the get() calls. A QPointer turns null once its reply is deleted, so an
    // entry does not dangle.
    std::vector<QPointer<TScriptedReply>> m_Replies;
};

// A reply that reports its error again, or an error after its end, is
// reported once: the download is no longer running by then.
TEST(DownloadPool, AReplyReportingAgainAfterItsFailureIsReportedOnce)
{
    const auto pManager = std::make_shared<TScriptedManager>();
    shared::TDownloadPool pool(1, pManager);
    QSignalSpy failed(&pool, &shared::TDownloadPool::failed);
    pool.request(QUrl(QStringLiteral("http://127.0.0.1:1/first")));
    pool.request(QUrl(QStringLiteral("http://127.0.0.1:1/second")));
    // With a limit of 1 only /first has reached get(), and it did so inside request().
    ASSERT_EQ(pManager->m_Replies.size(), 1u);
    TScriptedReply* pFirst = pManager->m_Replies.front();
    // The first emit fails /first and frees its slot for /second. The second emit and finished()
    // then come from a reply that is no longer running, and must neither report again nor touch
    // /second.
    emit pFirst->error(QNetworkReply::ConnectionRefusedError);
    emit pFirst->error(QNetworkReply::ConnectionRefusedError);
    emit pFirst->finished();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toUrl().path(), "/first");
    // The first failure started the next download, and only it.
    ASSERT_EQ(pManager->m_Replies.size(), 2u);
    EXPECT_EQ(pool.getRunningDownloadCount(), 1);
    EXPECT_EQ(pManager->m_Replies.back()->url().path(), "/second");
}

} // namespace
