/*
 * Feeds made-up frame durations to the frame-drop logger and checks which long frames lead to a
 * report and what the report holds. A settable clock decides whether the silent start is over,
 * while the durations alone decide what counts as a spike, so no test waits for real time. Reports
 * go to a recording uploader, except in the last test, which posts to a local HTTP server. A spike
 * is reported when the 99th frame after it arrives, so the tests feed usual frames, one long frame
 * and then 99 more. The silent start has to be passed first, or nothing is reported.
 */
#include "game/fpsdropslogger.h"

#include "config/clientoptions.h"
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/anonymousclientidprovider.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include "shared/support/httptestserver.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTest>

#include <utility>
#include <vector>

namespace {

using orvan::game::FPSDropsLogger;
using orvan::testsupport::THttpTestServer;

// Keeps what would be posted instead of posting it.
class TRecordingUploader : public ::shared::TJsonDocumentUploaderBase
{
public:
    TRecordingUploader()
        : TJsonDocumentUploaderBase(nullptr, nullptr)
    {
    }
    void upload(const QUrl& url, const QJsonDocument& document) override { posts.emplace_back(url, document.object()); }

    std::vector<std::pair<QUrl, QJsonObject>> posts;
};

class FPSDropsLoggerTest : public ::testing::Test
{
protected:
    // The logger is built last because it takes the clock, options and uploader. Tests still
    // change the options and the clock afterwards through the shared pointers, and the report
    // shows the options as they were set after construction.
    FPSDropsLoggerTest()
        : m_pClock(std::make_shared<orvan::testsupport::TSettableClockService>(1700000000000))
        , m_pOptions(std::make_shared<orvan::config::TClientOptions>())
        , m_pUploader(std::make_shared<TRecordingUploader>())
    {
        ::shared::setAnonymousClientIdProvider([] { return QStringLiteral("machine-7"); });
        m_pLogger = std::make_unique<FPSDropsLogger>(QUrl(QStringLiteral("http://receiver.test/fps")), m_pOptions,
                                                     QStringLiteral("OpenGL"), m_pClock, m_pUploader);
    }
    // The id provider is set through a free function and outlives the fixture, so it is taken back
    // here to keep the id from reaching later tests.
    ~FPSDropsLoggerTest() override { ::shared::setAnonymousClientIdProvider({}); }

    // Passes equal frames without moving the clock; the duration is just an argument. A minute of
    // silence can therefore not end by feeding frames.
    void frames(int count, qint64 duration)
    {
        for (int i = 0; i < count; ++i)
            m_pLogger->onFrameDuration(duration);
    }
    // Advances by exactly the silent period, which is already enough for reports to go out; one
    // millisecond less is not.
    void pastTheFirstMinute() { m_pClock->advance(FPSDropsLogger::kSilentStartMilliseconds); }
    std::size_t reports() const { return m_pUploader->posts.size(); }
    // Needs at least one report, since it reads the last element; callers check the count first.
    qint64 lastSpike() const
    {
        return m_pUploader->posts.back().second.value("durationOfSpike").toVariant().toLongLong();
    }

    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock;
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions;
    std::shared_ptr<TRecordingUploader> m_pUploader;
    // Held by pointer so that a test can replace the logger and start with no earlier spike
    // remembered.
    std::unique_ptr<FPSDropsLogger> m_pLogger;
};

TEST_F(FPSDropsLoggerTest, ASpikeIsReportedOnceItReachesTheMiddleOfTheWatchedFrames)
{
    m_pOptions->setBoolOption(orvan::config::lightEffectsEnabled, false);
    m_pOptions->setBoolOption(orvan::config::frameRateLimitEnabled, true);
    m_pOptions->setIntOption(orvan::config::frameRateLimit, 144);
    m_pOptions->setBoolOption(orvan::config::vSyncEnabled, true);
    m_pLogger->setCharacter(QStringLiteral("Ayla Brook"), QStringLiteral("Westmarch"));
    m_pLogger->setPlayerPosition(orvan::worldmap::TWorldMapCoordinate(32100, 31900, 7));
    pastTheFirstMinute();

    // With 98 frames after it the spike is one short of being judged. The 115 ms frame is the
    // 99th, so it triggers the report and also counts in the mean after the spike.
    frames(199, 16);
    m_pLogger->onFrameDuration(400);
    frames(98, 16);
    EXPECT_EQ(reports(), 0u) << "the long frame is not in the middle yet";
    // Frames around the spike that differ a little, to see the two means.
    m_pLogger->onFrameDuration(115);
    ASSERT_EQ(reports(), 1u);

    const auto& [url, report] = m_pUploader->posts.front();
    EXPECT_EQ(url, QUrl(QStringLiteral("http://receiver.test/fps")));
    const QJsonObject expected{
        {"dataType", 3},
        {"clientID", "machine-7"},
        {"playerPosition", "32100,31900,7"},
        {"characterName", "Ayla Brook"},
        {"worldName", "Westmarch"},
        {"renderer", "OpenGL"},
        {"lightEffectsActive", false},
        {"frameRateLimitActive", true},
        {"frameRateLimit", 144},
        {"vsyncActive", true},
        {"durationOfSpike", 400},
        {"averageDurationBeforeSpike", 16},
        // (98 × 16 + 115) / 99 = 17.0 → 17
        {"averageDurationAfterSpike", 17},
    };
    EXPECT_EQ(report, expected);

    // The buffer stays as it was; the same spike is not sent twice.
    frames(1, 16);
    EXPECT_EQ(reports(), 1u);
}

TEST_F(FPSDropsLoggerTest, WhichLongFramesAreReported)
{
    struct TCase
    {
        const char* name;
        qint64 usualFrame;
        std::vector<qint64> spikes; // each followed by 199 usual frames
        std::vector<qint64> reported;
    };
    // A spike has to be longer than 300, longer than ten times the mean of the other frames, and
    // longer than the spikes reported before. With usual frames of 40 the second limit is 10 × 40
    // = 400, so 400 fails; with 16 it is 160, so 400 passes.
    const TCase cases[] = {
        {"400 among 16", 16, {400}, {400}},
        {"250 never exceeds the initial 300", 10, {250}, {}},
        {"exactly 300 is not more than 300", 10, {300}, {}},
        {"not more than ten times the others' mean", 40, {400}, {}},
        {"only a new largest spike counts", 16, {400, 350, 500}, {400, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied together with replacing the logger, because the count below is compared with a
        // list that starts empty for each case.
        m_pUploader->posts.clear();
        m_pLogger = std::make_unique<FPSDropsLogger>(QUrl(), m_pOptions, QString(), m_pClock, m_pUploader);
        pastTheFirstMinute();
        frames(199, c.usualFrame);
        std::vector<qint64> reported;
        for (const qint64 spike : c.spikes) {
            m_pLogger->onFrameDuration(spike);
            // More than the 99 frames a report needs, so each spike is judged before the next one
            // is fed.
            frames(199, c.usualFrame);
            // Picks up a new report only if this spike caused one; a spike that was passed over
            // leaves the count as it was.
            if (reports() > reported.size())
                reported.push_back(lastSpike());
        }
        EXPECT_EQ(reported, c.reported);
    }
}

TEST_F(FPSDropsLoggerTest, TheFirstMinuteIsNeverReported)
{
    // One millisecond short of the silent period, with frames that would otherwise give a report.
    m_pClock->advance(FPSDropsLogger::kSilentStartMilliseconds - 1);
    frames(199, 16);
    m_pLogger->onFrameDuration(400);
    frames(99, 16);
    EXPECT_EQ(reports(), 0u);

    // A clock that went back is silent as well.
    m_pClock->advance(-10 * FPSDropsLogger::kSilentStartMilliseconds);
    // Each spike in this test is longer than the one before, so the rule about the largest spike
    // cannot be what keeps it quiet. The clock now stands before the creation of the logger, which
    // makes the elapsed time negative.
    m_pLogger->onFrameDuration(500);
    frames(99, 16);
    EXPECT_EQ(reports(), 0u);

    // A minute past the creation once more, reports go out.
    m_pClock->advance(20 * FPSDropsLogger::kSilentStartMilliseconds);
    m_pLogger->onFrameDuration(600);
    frames(99, 16);
    ASSERT_EQ(reports(), 1u);
    EXPECT_EQ(lastSpike(), 600);
}

TEST_F(FPSDropsLoggerTest, AnOpenDialogEmptiesTheWatchedFrames)
{
    pastTheFirstMinute();
    frames(150, 16);
    m_pLogger->onDialogVisibleChanged(true);
    // Not watched while the dialog is open, not even a perfect spike.
    frames(199, 16);
    m_pLogger->onFrameDuration(400);
    frames(99, 16);
    EXPECT_EQ(reports(), 0u);
    // Reporting the dialog as open twice in a row must not upset the state; one closing is enough
    // to start watching again.
    m_pLogger->onDialogVisibleChanged(true);
    m_pLogger->onDialogVisibleChanged(false);

    // 150 frames after the dialog would fill the buffer had it kept the
    // earlier ones.
    frames(50, 16);
    m_pLogger->onFrameDuration(400);
    frames(99, 16);
    EXPECT_EQ(reports(), 0u);

    // 200 frames after the dialog closed.
    frames(50, 16);
    // The length 450 tells this report apart from the 400 ms frame above, which came too early
    // after the dialog to be reported.
    m_pLogger->onFrameDuration(450);
    frames(99, 16);
    ASSERT_EQ(reports(), 1u);
    EXPECT_EQ(lastSpike(), 450);
}

// Builds the logger without an uploader argument, so its own default does the posting.
TEST(FPSDropsLogger, PostsTheReportToTheReceiver)
{
    THttpTestServer server;
    auto clock = std::make_shared<orvan::testsupport::TSettableClockService>(1700000000000);
    FPSDropsLogger logger(server.url("/spikes"), std::make_shared<orvan::config::TClientOptions>(),
                          QStringLiteral("Software"), clock);
    clock->advance(FPSDropsLogger::kSilentStartMilliseconds);
    for (int i = 0; i < 199; ++i)
        logger.onFrameDuration(16);
    logger.onFrameDuration(400);
    for (int i = 0; i < 99; ++i)
        logger.onFrameDuration(16);
    // The request is sent asynchronously, so the event loop has to run until the server has seen
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(server.requests().front().path, "/spikes");
    const QJsonObject report = QJsonDocument::fromJson(server.requests().front().body).object();
    EXPECT_EQ(report.value("durationOfSpike").toInt(), 400);
    EXPECT_EQ(report.value("renderer").toString(), "Software");
    // No position was set on this logger, and the report then carries zeros instead of leaving the
    // field out.
    EXPECT_EQ(report.value("playerPosition").toString(), "0,0,0");
}

} // namespace
