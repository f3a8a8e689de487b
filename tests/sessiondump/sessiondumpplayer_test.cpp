// The player on fake clocks over a loader that plays a list of packet times:
// pacing, stop time, speed, seek points and skips, lagging, and the filter of
// fast and skipped playback.

#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprogressclockservice.h"

#include "input/gameactiontype.h"
#include "input/mapgameactions.h"

#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace orvan::sessiondump::test {

namespace pp = orvan::protobuf::protocol;

// Packets at fixed times, one ping each; the file position of packet i is
// 100 + i. A budget lets through at most budgetPackets per call, each
// costing costPerPacket real milliseconds.
class TFakeLoader : public TSessiondumpAsyncLoader
{
public:
    // The times have to ascend, because processUntil stops at the first one that is not before its
    // target. The base class gets an empty address, as the packets come from the list.
    TFakeLoader(std::vector<qint64> times, std::shared_ptr<orvan::testsupport::TSettableClockService> pRealClock)
        : TSessiondumpAsyncLoader(QUrl(), {})
        , m_Times(std::move(times))
        , m_pRealClock(std::move(pRealClock))
    {
    }

    void startLoading() override { ++startCount; }
    void createReplayChain() override { ++chainCount; }
    TSessiondumpMetadata getMetadata() const override
    {
        TSessiondumpMetadata metadata;
        metadata.loaded = true;
        metadata.timestamp = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
        return metadata;
    }
    // Plays the packets strictly before the target. True means that none before it is left, false
    // that the budget ran out. With a target of 2000, the packets at 0 and 1000 play and the one
    // at 2000 stays pending.
    bool processUntil(qint64 target, qint64) override
    {
        int processed = 0;
        while (m_Next < m_Times.size()) {
            // Stored before the comparison, so that after a stop at the target getNextPacketTime
            // names the packet still waiting.
            m_NextTime = m_Times[m_Next];
            if (m_NextTime >= target)
                return true;
            auto pMessage = std::make_shared<pp::GameserverMessage>();
            pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_PING);
            pMessage->mutable_meta_data()->set_receive_time(static_cast<quint64>(m_NextTime));
            emit gameserverMessageAvailable(pMessage);
            m_Last = m_NextTime;
            ++m_Next;
            // The cost moves only the real clock. Decoding thus seems to take time while the
            // replay's own clock stands still.
            m_pRealClock->advance(costPerPacket);
            // Counted after the packet has gone out, so a call with a due packet plays at least
            // one, whatever the budget.
            if (++processed >= budgetPackets)
                return false;
        }
        // The list is used up: noTime tells the player that no packet follows.
        m_NextTime = noTime;
        return true;
    }
    qint64 getLastProcessedTime() const override { return m_Last; }
    qint64 getNextPacketTime() const override { return m_NextTime; }
    void seekTo(quint32 position) override
    {
        seeks.push_back(position);
        // Turns the file position back into an index: 100 becomes 0 and 103 becomes 3. Positions
        // below 100 belong to no packet.
        m_Next = position - 100;
        // Otherwise the last processed time would still be the one reached before the seek.
        m_Last = 0;
    }

    int startCount = 0;
    int chainCount = 0;
    int budgetPackets = 1000000;
    qint64 costPerPacket = 0;
    std::vector<quint32> seeks;

private:
    std::vector<qint64> m_Times;
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pRealClock;
    std::size_t m_Next = 0;
    qint64 m_Last = 0;
    qint64 m_NextTime = 0;
};

// Keeps two clocks apart: pClock drives the progress, pRealClock measures what decoding costs. The
// members are initialised in the order of their declaration and later ones use earlier ones, so
// the clocks have to stay ahead of the loader and the progress clock, and the player ahead of its
// spy.
struct TPlayerFixture : ::testing::Test
{
    std::shared_ptr<orvan::testsupport::TSettableClockService> pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(1000);
    std::shared_ptr<orvan::testsupport::TSettableClockService> pRealClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(1000);
    std::shared_ptr<TFakeLoader> pLoader =
        std::make_shared<TFakeLoader>(std::vector<qint64>{0, 1000, 2000, 3000, 4000, 5000, 6000}, pRealClock);
    std::shared_ptr<TSessiondumpProgressClockService> pProgress =
        std::make_shared<TSessiondumpProgressClockService>(pClock);
    TSessiondumpPlayer player{pLoader, pProgress};
    std::vector<qint64> played;
    QSignalSpy resetSpy{&player, &TSessiondumpPlayer::requestResetOfStorages};

    void SetUp() override
    {
        // Connected before loading starts, so that no message is missed. A packet is recorded by
        // its receive time, which the fake loader sets to the packet's own time.
        QObject::connect(&player, &TSessiondumpPlayer::gameserverMessageAvailable, &player,
                         [this](const orvan::protobuf::TGameserverMessagePointer& p) {
                             played.push_back(static_cast<qint64>(p->meta_data().receive_time()));
                         });
        player.setRealTimeClock(pRealClock);
        player.loadSessiondump();
        // The fake's startLoading only counts its calls, so the signal that sets the replay going
        // has to be emitted by hand.
        emit pLoader->sessiondumpMetadataLoaded();
        // A single seek point puts the whole list into one segment: time 0 at file position 100,
        // which is the first packet.
        player.addSeekPoint(0, 100);
    }

    // Moves the replay clock and runs exactly one processing step, however long the jump. Tests of
    // lagging rely on that single step.
    void advance(qint64 milliseconds)
    {
        pClock->advance(milliseconds);
        player.processSessiondump();
    }
};

namespace {

// Hands the message out through the reference, which owns it. The returned pointer is valid only
// as long as that owner or a copy of it lives.
pp::GameserverMessage* chatMessage(std::shared_ptr<pp::GameserverMessage>& pMessage, pp::EChatMessageMode mode)
{
    pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_MESSAGE);
    pMessage->MutableExtension(pp::gameserver_message_message)->set_mode(mode);
    return pMessage.get();
}

} // namespace

TEST_F(TPlayerFixture, MetadataStartsTheReplayClockAtTheRecordingsDate)
{
    EXPECT_EQ(pLoader->startCount, 1);
    EXPECT_EQ(pLoader->chainCount, 1);
    EXPECT_TRUE(player.isMetadataLoaded());
    EXPECT_TRUE(player.isPlaying());
    // The clock counts in milliseconds, so the metadata's 1767225600 seconds appear here times
    // 1000.
    EXPECT_EQ(pProgress->getMilliseconds(), 1767225600000LL);
    advance(1500);
    EXPECT_EQ(pProgress->getMilliseconds(), 1767225601500LL);
}

TEST_F(TPlayerFixture, PlaysEachPacketWhenTheProgressPassesItsTime)
{
    // At progress 0 the packet at 0 is not yet due, because a packet plays only once the progress
    // is past its time. One millisecond later it does.
    player.processSessiondump();
    EXPECT_TRUE(played.empty());
    advance(1);
    EXPECT_EQ(played, (std::vector<qint64>{0}));
    // The progress is now exactly 2000, so the packet at 2000 still waits.
    advance(1999);
    EXPECT_EQ(played, (std::vector<qint64>{0, 1000}));
    player.pause();
    advance(5000);
    EXPECT_EQ(played.size(), 2u);
    player.play();
    player.setPlayspeed(2.0);
    // The 5000 ms spent paused do not count. From 2000 the progress gains 600 × 2.0 and reaches
    // 3200, which passes the packets at 2000 and 3000.
    advance(600);
    EXPECT_EQ(played, (std::vector<qint64>{0, 1000, 2000, 3000}));
}

TEST_F(TPlayerFixture, SuspendHoldsTheReplayUntilResumedAtItsOwnSpeed)
{
    QSignalSpy pausedSpy{&player, &TSessiondumpPlayer::paused};
    player.setPlayspeed(2.0);
    // 501 ms at double speed give a progress of 1002, just past the packet at 1000.
    advance(501);
    EXPECT_EQ(played, (std::vector<qint64>{0, 1000}));
    player.suspend();
    EXPECT_EQ(pausedSpy.count(), 1);
    advance(5000);
    EXPECT_EQ(played.size(), 2u);
    player.resumeSuspended();
    // Goes on from 1002 at the restored speed of 2.0 and reaches 2002. At speed 1.0 it would stop
    // at 1502 and play nothing.
    advance(500);
    EXPECT_EQ(played, (std::vector<qint64>{0, 1000, 2000}));
    // Not suspended: resuming again leaves the speed alone.
    player.setPlayspeed(1.0);
    player.resumeSuspended();
    // Reaches 3002 at speed 1.0. Had the second resume brought back 2.0, the progress would be
    // 4002 and the packet at 4000 would play too.
    advance(1000);
    EXPECT_EQ(played, (std::vector<qint64>{0, 1000, 2000, 3000}));
}

TEST_F(TPlayerFixture, StopTimeInThePastFreezesTheProgressAtIt)
{
    advance(2500);
    // The progress already stands at 2500, so the next step has to take it back to 1200 and not
    // merely stop it where it is.
    player.setStopTime(1200);
    advance(100);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.getProgress(), 1200);
    EXPECT_EQ(player.getCurrentTime(), 1200);
    // Playing on clears the stop time, so it does not hold the replay a second time.
    player.play();
    EXPECT_EQ(player.getStopTime(), noTime);
}

// The step whose progress lands exactly on the stop time freezes there.
TEST_F(TPlayerFixture, ProgressReachingTheStopTimeExactlyFreezesIt)
{
    player.setStopTime(1200);
    advance(1200);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.getProgress(), 1200);
}

// A skip to the time the replay stands at stays in its segment: no seek,
// no reset.
TEST_F(TPlayerFixture, SkipToTheCurrentTimeNeitherSeeksNorResets)
{
    advance(2500);
    // A skip is only noted here. The processing step that follows carries it out and ends it.
    player.skipTo(player.getCurrentTime(), 1.0);
    player.processSessiondump();
    EXPECT_TRUE(pLoader->seeks.empty());
    EXPECT_EQ(resetSpy.count(), 0);
    EXPECT_FALSE(player.isSkipping());
}

TEST_F(TPlayerFixture, AReplayHeldAtItsStopTimeKeepsItWhileLaggingStepsCatchUp)
{
    pLoader->budgetPackets = 1;
    player.setStopTime(3500);
    // One step plays only the packet at 0 under this budget. The progress is held at 3500 all the
    // same, not at the last decoded packet as in a lag without a stop time.
    advance(4000);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.isLagging());
    EXPECT_EQ(player.getProgress(), 3500);
    // Three steps play 1000, 2000 and 3000, and a further one finds nothing due and ends the lag,
    // so five are enough. The packet at 4000 lies past the stop time and stays out.
    for (int step = 0; step < 5; ++step)
        player.processSessiondump();
    EXPECT_EQ(played, (std::vector<qint64>{0, 1000, 2000, 3000}));
    EXPECT_FALSE(player.isLagging());
    EXPECT_EQ(player.getProgress(), 3500);
}

TEST_F(TPlayerFixture, SpeedRules)
{
    // Below normal speed one step up goes straight to 1.0, so 0.25 does not become 0.5. From 2.0
    // the speed doubles.
    const struct
    {
        double before;
        double after;
    } speedUps[] = {{0.25, 1.0}, {0.5, 1.0}, {2.0, 4.0}};
    for (const auto& c : speedUps) {
        player.setPlayspeed(c.before);
        player.speedUp();
        EXPECT_EQ(player.getCurrentPlayspeed(), c.after) << c.before;
    }
    player.setDuration(5000);
    // A shorter duration does not replace a longer one, so 5000 stays.
    player.setDuration(3000);
    EXPECT_EQ(player.getDuration(), 5000);
    player.setLoadedDuration(2500);
    EXPECT_DOUBLE_EQ(player.getLoadedFraction(), 0.5);
    // Loading past the known duration stretches it: 8000 loaded against 5000 known makes the
    // duration 8000.
    player.setLoadedDuration(8000);
    EXPECT_EQ(player.getDuration(), 8000);
}

TEST_F(TPlayerFixture, SkipForwardWithinTheSegmentPlaysUpToTheTargetWithoutReset)
{
    advance(500);
    // The replay clock does not move after this call, so the packets from 1000 to 4000 are due to
    // the skip alone and come in a single step.
    player.skipTo(4500, 1.0);
    player.processSessiondump();
    EXPECT_EQ(played, (std::vector<qint64>{0, 1000, 2000, 3000, 4000}));
    EXPECT_EQ(resetSpy.count(), 0);
    EXPECT_TRUE(pLoader->seeks.empty());
    EXPECT_FALSE(player.isSkipping());
    // The progress ends at the requested time, not at the last packet played, which is the one at
    // 4000.
    EXPECT_EQ(player.getProgress(), 4500);
}

TEST_F(TPlayerFixture, SkipBackwardsSeeksToTheSeekPointResetsAndReplaysFromThere)
{
    advance(5500);
    ASSERT_EQ(played.size(), 6u);
    // Emptied so that the number noted at the reset signal tells the order: 0 means that nothing
    // was replayed before it, 1 or more that messages went into storages about to be emptied.
    played.clear();
    std::vector<int> orderOfEvents;
    QObject::connect(&player, &TSessiondumpPlayer::requestResetOfStorages, &player,
                     [&] { orderOfEvents.push_back(static_cast<int>(played.size())); });
    player.skipTo(2500, 1.0);
    player.processSessiondump();
    EXPECT_EQ(pLoader->seeks, (std::vector<quint32>{100}));
    EXPECT_EQ(resetSpy.count(), 1);
    // The reset comes before any message is played again.
    EXPECT_EQ(orderOfEvents, (std::vector<int>{0}));
    EXPECT_EQ(played, (std::vector<qint64>{0, 1000, 2000}));
    EXPECT_EQ(player.getProgress(), 2500);
    // The replay goes on from 2500 at speed 1.0: 3100 passes the packet at 3000.
    advance(600);
    EXPECT_EQ(played.back(), 3000);
}

TEST_F(TPlayerFixture, SkipByGameActionRestoresAtMostSpeedOne)
{
    // A speed above normal comes back as 1.0, a slower one comes back unchanged.
    const struct
    {
        double speed;
        double restored;
    } cases[] = {{4.0, 1.0}, {0.5, 0.5}};
    for (const auto& c : cases) {
        player.setPlayspeed(c.speed);
        // Both rows ask for the same target. Even the second request counts as skipping until a
        // processing step has run.
        player.handleGameAction(std::make_shared<orvan::input::TGameActionSessiondumpSkipTo>(6500));
        ASSERT_TRUE(player.isSkipping());
        player.processSessiondump();
        EXPECT_FALSE(player.isSkipping());
        EXPECT_EQ(player.getCurrentPlayspeed(), c.restored);
    }
    player.handleGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        orvan::input::EGameActionType::PauseSessiondump));
    EXPECT_TRUE(player.isPaused());
    player.handleGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(
        orvan::input::EGameActionType::ResumeSessiondump));
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(TPlayerFixture, LaggingHoldsTheProgressAtTheLastDecodedPacketUntilItCatchesUp)
{
    pLoader->budgetPackets = 4;
    pLoader->costPerPacket = 150;
    // Packets 0 to 3000 use up the budget of four and cost 4 × 150 = 600 real ms. The packets at
    // 4000 and 5000 are due as well, so the player lags.
    advance(5500);
    EXPECT_EQ(played.size(), 4u);
    EXPECT_TRUE(player.isLagging());
    EXPECT_EQ(player.getProgress(), 3000);
    // 3000 ms of recording over 600 real ms.
    EXPECT_DOUBLE_EQ(player.getCurrentPlayspeed(), 5.0);
    pLoader->budgetPackets = 100;
    // Counts on from the held 3000 to 5500, which plays 4000 and 5000. Counting from the 5500 of
    // the first jump would give 8000 and play the packet at 6000 too.
    advance(2500);
    EXPECT_EQ(played.size(), 6u);
    EXPECT_FALSE(player.isLagging());
    EXPECT_EQ(player.getCurrentPlayspeed(), 1.0);
    EXPECT_EQ(player.getProgress(), 5500);
}

TEST_F(TPlayerFixture, FastOrSkippedPlaybackLeavesOutEffectsAndChat)
{
    const auto effects = [] {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS);
        return pMessage;
    };
    std::shared_ptr<pp::GameserverMessage> pSay, pMarket;
    chatMessage(pSay, pp::CHATMESSAGE_MODE_SAY);
    chatMessage(pMarket, pp::CHATMESSAGE_MODE_MARKET);
    // 16.0 is still played in full and 16.5 is not, while a skip leaves messages out even at speed
    // 1.0. The market mode is left out at normal and slow speed too, so its rows do not depend on
    // the speed limit.
    const struct
    {
        double speed;
        bool skipping;
        std::shared_ptr<pp::GameserverMessage> pMessage;
        bool replayed;
    } cases[] = {
        {16.0, false, effects(), true}, {16.5, false, effects(), false}, {1.0, true, effects(), false},
        {16.0, false, pSay, true},      {16.5, false, pSay, false},      {1.0, true, pSay, false},
        {1.0, false, pMarket, false},   {0.5, false, pMarket, false},
    };
    for (const auto& c : cases) {
        player.setPlayspeed(c.speed);
        // The target lies far past the last packet and no step runs, so the skip is still pending
        // when the message is handed in. The other rows cancel what an earlier row may have left.
        if (c.skipping)
            player.skipTo(100000, 1.0);
        else
            player.cancelSkip();
        // The list grows over all rows, so only the difference tells whether this message went
        // through.
        const std::size_t before = played.size();
        player.onGameserverMessageAvailable(c.pMessage);
        EXPECT_EQ(played.size() - before, c.replayed ? 1u : 0u)
            << c.speed << ' ' << c.skipping << ' ' << c.pMessage->type();
    }
}

TEST_F(TPlayerFixture, EndOfTheDumpPausesAndStopsTheClock)
{
    QSignalSpy finishedSpy(&player, &TSessiondumpPlayer::finished);
    emit pLoader->sessiondumpFinished();
    EXPECT_EQ(finishedSpy.count(), 1);
    EXPECT_TRUE(player.isPaused());
    // The paused player reports speed 0, not the speed it was set to.
    EXPECT_EQ(player.getCurrentPlayspeed(), 0.0);
}

} // namespace orvan::sessiondump::test
