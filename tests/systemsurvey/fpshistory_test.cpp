/*
 * Tests the frame-rate figures from single frames up to the JSON post: two counters on a settable
 * clock, the history that samples one of them, the converter to a document, and the uploader and
 * timers that send it to an HTTP test server. The counters' time moves only where a case sets the
 * clock, so rates can be stated exactly, while posts and timers run in the Qt event loop and are
 * awaited with qWaitFor. In the posting tests frames are stamped first, then sampled, which resets
 * the counter, then uploaded, which empties the history.
 */
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/anonymousclientidprovider.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "systemsurvey/fpscounter.h"
#include "systemsurvey/fpshistory.h"
#include "systemsurvey/fpshistoryupload.h"
#include "systemsurvey/fpstracking.h"
#include "systemsurvey/slidingfpscounter.h"

#include "shared/support/httptestserver.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using orvan::testsupport::THttpTestResponse;
using orvan::testsupport::THttpTestServer;
using namespace systemsurvey;

constexpr qint64 kMillisecond = 1000000; // in nanoseconds

using orvan::testsupport::TSettableClockService;

// At the epoch; its date-time stays where a case puts it.
std::shared_ptr<TSettableClockService> makeClock()
{
    auto pClock = std::make_shared<TSettableClockService>(0);
    // Pinned, because the cases move the readings freely for the frame times and a sample's time
    // stamp must not follow them.
    pClock->pinDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89)));
    return pClock;
}

// The anonymous client id every document carries, fixed for the tests.
class TClientIdScope
{
public:
    // The provider is set through a free function and so outlasts a test; keep the scope alive
    // until the document has been built.
    TClientIdScope()
    {
        ::shared::setAnonymousClientIdProvider([] { return QStringLiteral("machine-7"); });
    }
    // Sets an empty provider rather than the one before, so scopes must not be nested: the inner
    // one would end the outer one's id.
    ~TClientIdScope() { ::shared::setAnonymousClientIdProvider({}); }
};

// Sliding counter ------------------------------------------------------------

TEST(SlidingFPSCounter, FramesTenMillisecondsApartGiveOneHundredAfterAFullSecond)
{
    auto clock = makeClock();
    TSlidingFPSCounter counter(clock, 1000);
    // Starts at a whole second, so the refresh comes exactly one second on.
    const qint64 start = 1700000000000;
    for (qint64 t = start; t < start + 1000; t += 10) {
        clock->set(t);
        counter.startNewFrame();
    }
    EXPECT_EQ(counter.currentFPS(), 0.0) << "no refresh within the first second";
    EXPECT_EQ(counter.lastFrameDuration(), 10);

    // The window now holds the 101 stamps from 0 to 1000 ms, which are 100 intervals over 1000 ms.
    // The rate counts intervals, not stamps, or it would be 101.
    clock->set(start + 1000);
    counter.startNewFrame();
    EXPECT_DOUBLE_EQ(counter.currentFPS(), 100.0);

    // A further second: the stamps before the window are gone, so the rate
    // does not sink as the queue would otherwise grow.
    for (qint64 t = start + 1010; t <= start + 2000; t += 10) {
        clock->set(t);
        counter.startNewFrame();
    }
    EXPECT_DOUBLE_EQ(counter.currentFPS(), 100.0);
}

TEST(SlidingFPSCounter, AFrameAfterALongPauseRefreshesAtOnce)
{
    auto clock = makeClock();
    TSlidingFPSCounter counter(clock, 1000);
    const qint64 start = 1700000000100;
    for (qint64 t = start; t <= start + 500; t += 10) {
        clock->set(t);
        counter.startNewFrame();
    }
    // 2,500 ms later in the same position of the second: only the pause
    // itself triggers the refresh, and only two stamps stay in the window.
    clock->set(start + 500 + 2000);
    counter.startNewFrame();
    // Two stamps 2000 ms apart make one interval, so 0.5 frames a second. The earlier stamp still
    // counts although it is older than the window of 1000 ms, as one stamp alone would give no
    // rate.
    EXPECT_DOUBLE_EQ(counter.currentFPS(), 1000.0 / 2000.0);
    EXPECT_EQ(counter.lastFrameDuration(), 2000);
}

// The figure after the last of the frames, each at a millisecond offset from
// a whole second: it refreshes only at a new whole second (whatever the
// window) or after more than 1000 ms, and a stamp exactly one window older
// than the newest stays in the window.
TEST(SlidingFPSCounter, RefreshAndWindowBoundaries)
{
    const struct
    {
        const char* name;
        qint64 window;
        // Milliseconds after a whole second. With {0, 400, 1000} all three stamps stay: two
        // intervals over 1000 ms give 2.0. With {100, 1100} the position in the second is 100 both
        // times and the pause is not above 1000 ms, so the figure remains 0. In the last case the
        // stamps 0 and 250 fall out of the window at 1000, and 500, 750 and 1000 leave two
        // intervals over 500 ms, hence 4.0.
        std::vector<qint64> offsets;
        double rate;
    } cases[] = {
        {"a stamp exactly one window old stays", 1000, {0, 400, 1000}, 2.0},
        {"a pause of exactly 1000 ms at the same place in the second", 1000, {100, 1100}, 0.0},
        {"half a second is no new second for a window of 500 ms", 500, {0, 250, 500, 750}, 0.0},
        {"the next whole second refreshes over the window of 500 ms", 500, {0, 250, 500, 750, 1000}, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = makeClock();
        // A new counter for each case, since stamps left from the one before would count as
        // earlier frames.
        TSlidingFPSCounter counter(clock, c.window);
        for (const qint64 offset : c.offsets) {
            clock->set(1700000000000 + offset);
            counter.startNewFrame();
        }
        EXPECT_DOUBLE_EQ(counter.currentFPS(), c.rate);
    }
}

TEST(SlidingFPSCounter, NoFiguresBeforeTwoFrames)
{
    auto clock = makeClock();
    clock->set(1700000000999);
    TSlidingFPSCounter counter(clock, 1000);
    EXPECT_EQ(counter.lastFrameDuration(), 0);
    counter.startNewFrame();
    // A duration needs an earlier stamp, so the first frame gives 0 and not the time since the
    // epoch.
    EXPECT_EQ(counter.lastFrameDuration(), 0);
    EXPECT_EQ(counter.currentFPS(), 0.0);
}

// Min/max/average counter ---------------------------------------------------

TEST(FPSCounter, RatesFromFrameDurations)
{
    struct TCase
    {
        const char* name;
        // Clock readings, not durations: {0, 10 ms, 30 ms} is a frame of 10 ms and one of 20 ms.
        // The shortest gives the maximum of 100, the longest the minimum of 50, and the mean of 15
        // ms the average of about 66.7.
        std::vector<qint64> frameTimes; // nanoseconds
        double maxFPS;
        double minFPS;
        double averageFPS;
        quint32 frameCount;
    };
    // The maximum before any duration is known: the shortest duration then counts as the largest
    // qint64, which gives a rate of about 1e-10 and not exactly 0. The document rounds it to 0.
    const double noShortest = 1e9 / static_cast<double>(std::numeric_limits<qint64>::max());
    const TCase cases[] = {
        {"no frame", {}, noShortest, 0.0, 0.0, 0},
        {"one frame: average and minimum 0", {5 * kMillisecond}, noShortest, 0.0, 0.0, 1},
        {"10 ms then 20 ms", {0, 10 * kMillisecond, 30 * kMillisecond}, 100.0, 50.0, 1e9 / 15e6, 3},
        // The mean duration is divided as an integer: 1,000,000,001 / 3.
        {"integer mean",
         {0, 333333333, 666666667, 1000000001},
         1e9 / 333333333.0,
         1e9 / 333333334.0,
         1e9 / 333333333.0,
         4},
        {"same instant twice: duration 0 gives rate 0", {7, 7}, 0.0, 0.0, 0.0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = makeClock();
        TFPSCounter counter(clock);
        for (const qint64 t : c.frameTimes) {
            // Set in nanoseconds, as the integer-mean case differs by single nanoseconds that the
            // millisecond setter could not express.
            clock->setNanoseconds(t);
            counter.startNewFrame();
        }
        EXPECT_DOUBLE_EQ(counter.maxFPS(), c.maxFPS);
        EXPECT_DOUBLE_EQ(counter.minFPS(), c.minFPS);
        EXPECT_DOUBLE_EQ(counter.averageFPS(), c.averageFPS);
        EXPECT_EQ(counter.frameCount(), c.frameCount);

        counter.reset();
        EXPECT_EQ(counter.frameCount(), 0u);
        EXPECT_EQ(counter.elapsedTime(), 0);
        // A reset counter must report what a new one does, so the maximum goes back to the tiny
        // start value, while the minimum goes back to 0.
        EXPECT_DOUBLE_EQ(counter.maxFPS(), noShortest);
        EXPECT_EQ(counter.minFPS(), 0.0);
    }
}

// The document ---------------------------------------------------------------

// A counter that reports fixed figures, for the rounding of the document.
class TFixedFPSCounter : public TFPSCounter
{
public:
    explicit TFixedFPSCounter(std::shared_ptr<::shared::IClockService> clock)
        : TFPSCounter(std::move(clock))
    {
    }
    // The three overrides replace the measured rates, so no frames are needed and a case can place
    // a figure exactly on a rounding edge.
    double maxFPS() const override { return max; }
    double minFPS() const override { return min; }
    double averageFPS() const override { return average; }

    double max = 0.0;
    double min = 0.0;
    double average = 0.0;
};

TEST(FPSHistoryToJsonConverter, OneObjectPerSampleOldestFirstWithRatesRoundedHalfUp)
{
    TClientIdScope clientId;
    auto clock = makeClock();
    auto counter = std::make_shared<TFixedFPSCounter>(clock);
    TFPSHistory history(counter, clock);

    // The history has to take the figures at the moment of addSample: the same counter is changed
    // below for the second sample, and both sets are expected in the document.
    counter->max = 59.5;
    counter->min = 59.4;
    counter->average = 0.49;
    history.addSample(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)));
    counter->max = 144.0;
    // 0.5 must become 1. This value tells rounding half up from rounding half to even, which would
    // give 0; 59.5 becomes 60 either way.
    counter->min = 0.5;
    counter->average = 99.99;
    history.addSample(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)));

    const QJsonObject document = TFPSHistoryToJsonConverter().convert(history, 2).object();
    const QJsonObject expected{
        {"dataType", 1},
        {"clientID", "machine-7"},
        {"renderer", 2},
        {"FPSHistory",
         QJsonArray{
             QJsonObject{{"maxFPS", 60}, {"minFPS", 59}, {"averageFPS", 0}, {"timeStamp", "2026-01-02 03:04:05,006"}},
             QJsonObject{{"maxFPS", 144}, {"minFPS", 1}, {"averageFPS", 100}, {"timeStamp", "2026-12-31 23:59:59,999"}},
         }},
    };
    // Compares whole objects, so an extra or missing key fails as well as a wrong value; the order
    // of keys does not matter, that of the samples does.
    EXPECT_EQ(document, expected);
}

// Sampling and posting -------------------------------------------------------

struct TTrackingFixture
{
    // Members are built in the order of their declaration below, each from those above it, so the
    // two orders must stay the same. The counter and the history share one clock. The 3 is the
    // renderer number that the posted document carries.
    explicit TTrackingFixture(const QUrl& recipient)
        : clock(makeClock())
        , counter(std::make_shared<TFPSCounter>(clock))
        , history(std::make_shared<TFPSHistory>(counter, clock))
        , uploader(std::make_shared<TFPSHistoryUploader>(recipient, std::make_shared<TFPSHistoryToJsonConverter>(),
                                                         std::make_shared<::shared::TJsonDocumentHttpPostSender>()))
        , controller(uploader, history, 3)
        , uploadsFinished(uploader.get(), &TFPSHistoryUploader::finished)
    {
    }

    void frames(std::initializer_list<qint64> timesNanoseconds)
    {
        for (const qint64 t : timesNanoseconds) {
            clock->setNanoseconds(t);
            counter->startNewFrame();
        }
    }

    std::shared_ptr<TSettableClockService> clock;
    std::shared_ptr<TFPSCounter> counter;
    std::shared_ptr<TFPSHistory> history;
    std::shared_ptr<TFPSHistoryUploader> uploader;
    TFPSHistoryController controller;
    // Declared last, so that it watches from before the first upload and is destroyed before the
    // uploader it listens to.
    QSignalSpy uploadsFinished;
};

// Call it only once the upload has finished, as the request must already have arrived. A body that
// does not parse gives an empty array, which the callers' checks then catch.
QJsonArray postedSamples(const THttpTestServer& server, std::size_t index)
{
    const QJsonObject document = QJsonDocument::fromJson(server.requests().at(index).body).object();
    return document.value("FPSHistory").toArray();
}

TEST(FPSHistoryController, SamplesReachTheReceiverAsTheCounterSawThem)
{
    struct TCase
    {
        const char* name;
        // For {0, 16 ms, 33 ms} the frames last 16 and 17 ms: 62.5 rounds to 63, 58.8 to 59, and
        // the mean of 16.5 ms gives 60.6, so 61. In the last case 10, 250 and 10 ms have a mean of
        // 90 ms, so the average is 11, far below the mean of the three rates.
        std::vector<qint64> frameTimes; // nanoseconds
        int maxFPS;
        int minFPS;
        int averageFPS;
    };
    const TCase cases[] = {
        {"no frame", {}, 0, 0, 0},
        {"one frame", {1 * kMillisecond}, 0, 0, 0},
        {"16 ms and 17 ms", {0, 16 * kMillisecond, 33 * kMillisecond}, 63, 59, 61},
        {"a 250 ms frame among 10 ms ones", {0, 10 * kMillisecond, 260 * kMillisecond, 270 * kMillisecond}, 100, 4, 11},
    };
    TClientIdScope clientId;
    THttpTestServer server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One server serves all the cases; without this, front() would still be the first case's
        // post.
        server.clearRequests();
        TTrackingFixture fixture(server.url("/fps"));
        fixture.clock->pinDateTime(QDateTime(QDate(2026, 7, 8), QTime(9, 10, 11, 12)));
        for (const qint64 t : c.frameTimes) {
            fixture.clock->setNanoseconds(t);
            fixture.counter->startNewFrame();
        }
        fixture.history->sampleCurrentFPSInformationAndClearFPSCounter();
        EXPECT_EQ(fixture.counter->frameCount(), 0u) << "sampling resets the counter";

        fixture.controller.uploadHistoryAndClearIt();
        // Checked before any waiting: the history is emptied by the call itself, not when the
        // reply comes.
        EXPECT_EQ(fixture.history->size(), 0u);
        // The post needs the event loop, which runs inside this wait. Look at the requests only
        // afterwards.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.uploadsFinished.count() == 1; }));
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests().front().method, "POST");
        EXPECT_EQ(server.requests().front().path, "/fps");
        const QJsonObject document = QJsonDocument::fromJson(server.requests().front().body).object();
        EXPECT_EQ(document.value("dataType").toInt(), 1);
        EXPECT_EQ(document.value("clientID").toString(), "machine-7");
        EXPECT_EQ(document.value("renderer").toInt(), 3);
        const QJsonArray samples = document.value("FPSHistory").toArray();
        ASSERT_EQ(samples.size(), 1);
        EXPECT_EQ(samples[0].toObject(), (QJsonObject{{"maxFPS", c.maxFPS},
                                                      {"minFPS", c.minFPS},
                                                      {"averageFPS", c.averageFPS},
                                                      {"timeStamp", "2026-07-08 09:10:11,012"}}));
    }
}

TEST(FPSHistoryController, AnEmptyHistoryIsNeverPosted)
{
    THttpTestServer server;
    TTrackingFixture fixture(server.url("/fps"));
    fixture.frames({0, 20 * kMillisecond});
    fixture.history->sampleCurrentFPSInformationAndClearFPSCounter();
    fixture.controller.uploadHistoryAndClearIt();
    // The second upload in a row finds nothing to post.
    fixture.controller.uploadHistoryAndClearIt();
    // A shortest frame of 10 ms gives 100 where the first post has 50, so the two posts can be
    // told apart.
    fixture.frames({100 * kMillisecond, 110 * kMillisecond});
    fixture.history->sampleCurrentFPSInformationAndClearFPSCounter();
    fixture.controller.uploadHistoryAndClearIt();

    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.uploadsFinished.count() == 2; }));
    // Three uploads were asked for; two requests show that the middle one sent nothing.
    ASSERT_EQ(server.requests().size(), 2u);
    // The two posts travel side by side and may arrive in either order.
    std::vector<int> posted{postedSamples(server, 0).at(0).toObject().value("maxFPS").toInt(),
                            postedSamples(server, 1).at(0).toObject().value("maxFPS").toInt()};
    // Sorted because the order of arrival is not fixed.
    std::sort(posted.begin(), posted.end());
    EXPECT_EQ(posted, (std::vector<int>{50, 100}));
}

TEST(FPSHistoryController, AFailedPostDropsTheSamples)
{
    THttpTestServer server([](const auto&) { return THttpTestResponse::withStatus(500); });
    TTrackingFixture fixture(server.url("/fps"));
    fixture.frames({0, 20 * kMillisecond});
    fixture.history->sampleCurrentFPSInformationAndClearFPSCounter();
    // No frames since the last sample, yet sampling still adds an entry, so two are expected in
    // the post.
    fixture.history->sampleCurrentFPSInformationAndClearFPSCounter();
    fixture.controller.uploadHistoryAndClearIt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.uploadsFinished.count() == 1; }));
    // The first argument of finished tells whether the post succeeded; here the server answers
    // 500.
    EXPECT_FALSE(fixture.uploadsFinished.at(0).at(0).toBool());
    EXPECT_EQ(postedSamples(server, 0).size(), 2);

    // From here the server accepts posts, so the single sample below shows what is left of the
    // failed upload: nothing.
    server.setHandler([](const auto&) { return THttpTestResponse::ok("{}"); });
    fixture.history->sampleCurrentFPSInformationAndClearFPSCounter();
    fixture.controller.uploadHistoryAndClearIt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.uploadsFinished.count() == 2; }));
    EXPECT_TRUE(fixture.uploadsFinished.at(1).at(0).toBool());
    EXPECT_EQ(postedSamples(server, 1).size(), 1) << "the failed samples are not sent again";
}

TEST(FPSHistoryController, AnEmptyRecipientFailsInTheUploaderAndStillClears)
{
    // Braces, because with parentheses this would declare a function instead of an object.
    TTrackingFixture fixture{QUrl()};
    // An entry is needed first: an empty history is not posted, and no finished signal would come.
    fixture.history->sampleCurrentFPSInformationAndClearFPSCounter();
    fixture.controller.uploadHistoryAndClearIt();
    EXPECT_EQ(fixture.history->size(), 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.uploadsFinished.count() == 1; }));
    EXPECT_FALSE(fixture.uploadsFinished.at(0).at(0).toBool());
}

// The client's wiring ----------------------------------------------------------

TEST(FPSTracking, TimersSampleAndPostUntilTheTrackingIsReleased)
{
    THttpTestServer server;
    auto clock = makeClock();
    TFPSTracking tracking = createFPSTracking(clock, server.url("/tracking"), 5);
    ASSERT_TRUE(tracking.counter && tracking.history && tracking.controller);
    EXPECT_EQ(tracking.history->fpsCounter(), tracking.counter);

    clock->setNanoseconds(0);
    tracking.counter->startNewFrame();
    clock->setNanoseconds(25 * kMillisecond);
    // One frame of 25 ms, hence the 40 expected below. Both frames are stamped before the timers
    // start, so the first sample holds them; later samples see a reset counter, which is why only
    // the sample at index 0 is checked.
    tracking.counter->startNewFrame();

    QTimer sampleTimer;
    QTimer uploadTimer;
    // The last argument is in seconds, as the interval of 1000 ms checked below shows.
    startFPSTrackingTimers(tracking, sampleTimer, 5, uploadTimer, 1);
    EXPECT_TRUE(sampleTimer.isActive());
    EXPECT_TRUE(uploadTimer.isActive());
    EXPECT_EQ(uploadTimer.interval(), 1000);
    EXPECT_FALSE(uploadTimer.isSingleShot());

    // Real time passes here; the limit of 10 seconds leaves ample room over the upload interval of
    // one second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().empty(); }, 10000));
    const QJsonObject document = QJsonDocument::fromJson(server.requests().front().body).object();
    EXPECT_EQ(document.value("renderer").toInt(), 5);
    const QJsonArray samples = document.value("FPSHistory").toArray();
    ASSERT_FALSE(samples.isEmpty());
    EXPECT_EQ(samples.at(0).toObject().value("maxFPS").toInt(), 40);

    // Released while the timers go on: their connections end with it.
    std::weak_ptr<TFPSHistory> weakHistory = tracking.history;
    tracking = TFPSTracking();
    EXPECT_TRUE(weakHistory.expired());
    QSignalSpy sampleTicks(&sampleTimer, &QTimer::timeout);
    // Lets the sample timer fire at least twice more after the release, so that a connection still
    // reaching for the released objects would act while the test is running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampleTicks.count() >= 2; }));
}

} // namespace
