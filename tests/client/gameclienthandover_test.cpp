// The hand-over of the current session on fake sessions: what the old
// session keeps of the client afterwards, what the new one gets, the one
// deferred disconnection report, the routers linked both ways, and the
// small reactions (the creatures' highlight flag, the 50 ms check).
#include "creatures/creature.h"
#include "input/gameaction.h"
#include "input/gameactionrouter.h"
#include "support/clientfixture.h"
#include "support/probegameclient.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using orvan::test::makeClientSession;
using orvan::test::ProbeGameClientTest;
using orvan::testsupport::TFakeGameSession;
using TSessionPointer = std::shared_ptr<TFakeGameSession>;

constexpr qint64 sessionAClockMicroseconds = 5'000'000;
constexpr qint64 sessionBClockMicroseconds = 7'000'000;

// Runs queued work (the wrappers' zero-interval timers) until none is left.
void drainEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct THandOverCase
{
    const char* name;
    // What the client is given, in order; null entries drop the session.
    std::function<std::vector<TSessionPointer>(const TSessionPointer& a, const TSessionPointer& b)> handOvers;
    // Emitted by session A, then by B, after the hand-overs.
    std::function<void(TFakeGameSession&)> emitFromA;
    std::function<void(TFakeGameSession&)> emitFromB;
    int expectedDisconnectionReports;
    // Of A's connected, disconnected, connectionError, login and
    // player-creature signals; the sound controller's among them, as these
    // tests run with the null audio driver.
    int expectedConnectionsOfA;
    int expectedConnectionsOfB;
    int expectedShutdownsOfA;
    bool expectAHoldsPremiumStorage;
    // The next-frame predictor runs on this session's clock; none: the client's.
    char expectedFrameClock;
};

void emitDisconnectedTwice(TFakeGameSession& s)
{
    emit s.disconnected();
    emit s.disconnected();
}
void emitErrorThenDisconnected(TFakeGameSession& s)
{
    emit s.connectionError(QStringLiteral("reset by peer"));
    emit s.disconnected();
}
void emitEverything(TFakeGameSession& s)
{
    emit s.connected();
    emit s.gameLoginSuccessful();
    emit s.connectionError(QStringLiteral("gone"));
    emit s.disconnected();
}
void emitNothing(TFakeGameSession&)
{
}

const THandOverCase handOverCases[] = {
    {"empty hand-over without a session", [](auto&, auto&) { return std::vector<TSessionPointer>{nullptr}; },
     emitEverything, emitEverything, 0, 0, 0, 0, false, '-'},
    {"first disconnection is reported once", [](auto& a, auto&) { return std::vector<TSessionPointer>{a}; },
     emitDisconnectedTwice, emitNothing, 1, 6, 0, 0, true, 'A'},
    {"connection error and disconnection are one report",
     [](auto& a, auto&) { return std::vector<TSessionPointer>{a}; }, emitErrorThenDisconnected, emitNothing, 1, 6, 0, 0,
     true, 'A'},
    {"a dropped session no longer reaches the client",
     [](auto& a, auto&) {
         return std::vector<TSessionPointer>{a, nullptr};
     },
     emitEverything, emitNothing, 0, 0, 0, 1, false, '-'},
    {"a second empty hand-over shuts the old session down only once",
     [](auto& a, auto&) {
         return std::vector<TSessionPointer>{a, nullptr, nullptr};
     },
     emitEverything, emitNothing, 0, 0, 0, 1, false, '-'},
    {"switching straight to another session",
     [](auto& a, auto& b) {
         return std::vector<TSessionPointer>{a, b};
     },
     emitEverything, emitDisconnectedTwice, 1, 0, 6, 1, false, 'B'},
    {"a session handed over again after a drop is watched anew",
     [](auto& a, auto&) {
         return std::vector<TSessionPointer>{a, nullptr, a};
     },
     emitErrorThenDisconnected, emitNothing, 1, 6, 0, 1, true, 'A'},
};

class HandOverTable : public ProbeGameClientTest
{};

TEST_F(HandOverTable, EachCaseLeavesTheSessionsAndTheClientAsExpected)
{
    for (const THandOverCase& row : handOverCases) {
        SCOPED_TRACE(row.name);
        // A fresh client per case.
        TearDown();
        SetUp();
        // The limit would hold the frame back; these cases only read its time.
        m_pOptions->setBoolOption(orvan::config::EClientOption::frameRateLimitEnabled, false);
        auto a = makeClientSession(sessionAClockMicroseconds);
        auto b = makeClientSession(sessionBClockMicroseconds);
        QSignalSpy reports(m_pClient.get(), &orvan::client::TGameClient::currentGamesessionDisconnected);

        TSessionPointer pCurrent;
        for (const TSessionPointer& pSession : row.handOvers(a, b)) {
            m_pClient->setCurrentGameSession(pSession);
            pCurrent = pSession;
        }
        row.emitFromA(*a);
        row.emitFromB(*b);
        if (row.expectedDisconnectionReports > 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return reports.count() >= row.expectedDisconnectionReports; }));
        }
        drainEvents();

        EXPECT_EQ(reports.count(), row.expectedDisconnectionReports);
        EXPECT_EQ(orvan::test::clientFacingConnectionCount(*a), row.expectedConnectionsOfA);
        EXPECT_EQ(orvan::test::clientFacingConnectionCount(*b), row.expectedConnectionsOfB);
        EXPECT_EQ(a->shutdownCount, row.expectedShutdownsOfA);
        EXPECT_EQ(b->shutdownCount, 0);
        EXPECT_EQ(a->premiumTimeStorage != nullptr, row.expectAHoldsPremiumStorage);
        // Only the current session holds the client's tile storage.
        if (a->minimapServicesCalls > 0) {
            EXPECT_EQ(a->holdsMinimapServices, pCurrent == a);
        }

        m_pClient->onBeforeRenderFrameMainThread();
        ASSERT_FALSE(m_pClient->updates.empty());
        const qint64 expectedTime = row.expectedFrameClock == 'A'   ? sessionAClockMicroseconds / 1000
                                    : row.expectedFrameClock == 'B' ? sessionBClockMicroseconds / 1000
                                                                    : m_pClient->clock->getMilliseconds();
        EXPECT_EQ(m_pClient->updates.back(), expectedTime);
        // Only the current session prepares frames.
        EXPECT_EQ(a->preparedFrames.size(), row.expectedFrameClock == 'A' ? 1u : 0u);
        EXPECT_EQ(b->preparedFrames.size(), row.expectedFrameClock == 'B' ? 1u : 0u);
    }
}

TEST_F(HandOverTable, AnEndReportedButNotYetDeliveredStaysWithTheSessionThatEnded)
{
    // The reports wait for the event loop; a hand-over in between must not
    // let them arrive as the next session's.
    auto a = makeClientSession(sessionAClockMicroseconds);
    auto b = makeClientSession(sessionBClockMicroseconds);
    QSignalSpy reports(m_pClient.get(), &orvan::client::TGameClient::currentGamesessionDisconnected);
    m_pClient->setCurrentGameSession(a);
    emit a->connectionError(QStringLiteral("reset by peer"));
    emit a->disconnected();
    m_pClient->setCurrentGameSession(b);
    drainEvents();
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(m_pClient->disconnectionReports, 0);
    EXPECT_EQ(b->shutdownCount, 0);

    // The new session's own end is reported as before.
    emit b->disconnected();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.count() == 1; }));
    EXPECT_EQ(m_pClient->disconnectionReports, 1);
}

class HandOverRouting : public ProbeGameClientTest
{
protected:
    // Counts what reaches the receivers of a router.
    static std::shared_ptr<int> countReceived(const std::shared_ptr<orvan::game::TGameActionRouter>& pRouter)
    {
        auto pCount = std::make_shared<int>(0);
        QObject::connect(pRouter->getInternalRouter().get(),
                         &orvan::game::TInternalGameActionRouter::publishGameActionInternal,
                         [pCount](const std::shared_ptr<orvan::input::IGameAction>&) { ++*pCount; });
        return pCount;
    }
    static void publish(const std::shared_ptr<orvan::game::TGameActionRouter>& pRouter)
    {
        pRouter->getInternalRouter()->handleGameActionInternal(
            std::make_shared<orvan::input::gameactions::TGameActionSimple>(7));
    }
};

TEST_F(HandOverRouting, ActionsCrossBetweenClientAndCurrentSessionOnceEachWay)
{
    auto a = makeClientSession();
    auto b = makeClientSession();
    const auto pClientRouter = m_pClient->getGameActionRouter();
    const auto clientCount = countReceived(pClientRouter);
    const auto aCount = countReceived(a->gameActionRouter);
    const auto bCount = countReceived(b->gameActionRouter);

    m_pClient->setCurrentGameSession(a);
    publish(pClientRouter);
    EXPECT_EQ(*clientCount, 1);
    EXPECT_EQ(*aCount, 1);
    publish(a->gameActionRouter);
    EXPECT_EQ(*clientCount, 2);
    EXPECT_EQ(*aCount, 2);

    // Straight to B: A, still alive here, hears nothing more of the client.
    m_pClient->setCurrentGameSession(b);
    publish(pClientRouter);
    publish(b->gameActionRouter);
    EXPECT_EQ(*clientCount, 4);
    EXPECT_EQ(*aCount, 2);
    EXPECT_EQ(*bCount, 2);
    publish(a->gameActionRouter);
    EXPECT_EQ(*clientCount, 4);

    // Handing B over again after a drop links it once, not twice.
    m_pClient->setCurrentGameSession(nullptr);
    publish(pClientRouter);
    EXPECT_EQ(*bCount, 2);
    m_pClient->setCurrentGameSession(b);
    publish(pClientRouter);
    EXPECT_EQ(*bCount, 3);
}

TEST_F(HandOverRouting, AHandOverBeforeInitializeThrowsTheRouterMessage)
{
    auto pFileSystemHelper = orvan::test::clientFilesIn(m_UserFolder.path());
    orvan::test::TProbeGameClient client(&m_Engine, nullptr, pFileSystemHelper, m_pOptions,
                                         std::make_shared<orvan::config::TOrvanConfig>(*pFileSystemHelper), nullptr);
    auto a = makeClientSession();
    try {
        client.setCurrentGameSession(a);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "m_pGameActionRouter was not initialized yet");
    }
    EXPECT_EQ(orvan::test::clientFacingConnectionCount(*a), 0);
}

using SmallReactions = ProbeGameClientTest;

TEST_F(SmallReactions, MouseHighlightTargetDrivesTheCreatureFlagAndOtherOptionsLeaveIt)
{
    using orvan::config::EClientOption;
    using orvan::creatures::TCreature;
    EXPECT_EQ(TCreature::mouseHighlighting(), m_pOptions->getBoolOption(EClientOption::mouseHighlightTarget));
    for (const bool on : {false, true, false, true}) {
        m_pOptions->setBoolOption(EClientOption::mouseHighlightTarget, on);
        EXPECT_EQ(TCreature::mouseHighlighting(), on);
    }
    // Out of step on purpose: other options must not touch it.
    TCreature::setMouseHighlighting(false);
    m_pOptions->setBoolOption(EClientOption::frameRateLimitEnabled, false);
    m_pOptions->setIntOption(EClientOption::frameRateLimit, 90);
    EXPECT_FALSE(TCreature::mouseHighlighting());
    TCreature::setMouseHighlighting(true);
}

TEST_F(SmallReactions, TheFiftyMillisecondTimerChecksOnlyTheCurrentSession)
{
    m_pClient->onSessionTickTimer(); // no session: nothing, no throw
    auto a = makeClientSession();
    m_pClient->setCurrentGameSession(a);
    m_pClient->onSessionTickTimer();
    EXPECT_EQ(a->tickCount, 1);
    m_pClient->setCurrentGameSession(nullptr);
    m_pClient->onSessionTickTimer();
    EXPECT_EQ(a->tickCount, 1);

    // Scheduled twice, the timer still checks once per timeout.
    m_pClient->scheduleShowGameWindow();
    m_pClient->scheduleShowGameWindow();
    EXPECT_EQ(m_pClient->sessionTickTimer().interval(), 50);
    m_pClient->setCurrentGameSession(a);
    QSignalSpy timeouts(&m_pClient->sessionTickTimer(), &QTimer::timeout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeouts.count() >= 1; }));
    EXPECT_EQ(a->tickCount, 1 + timeouts.count());
}

} // namespace
