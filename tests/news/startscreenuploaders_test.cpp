/*
 * Drives the boosted creature and live number uploaders through a sender that records request
 * bodies and lets the test play the reply. Calling requestUpdate() either adds a body to the
 * sender or is served from the cache file, so the number of bodies tells which way was taken. The
 * settable clock decides between the two: the creature file lasts until the game day ends, the
 * live numbers for 600 seconds. An answer() belongs after a requestUpdate() that did send.
 * Uploaders in one test share the files, clock and sender, so body counts add up across them.
 */
#include "news/startscreenuploaders.h"
#include "news/webcachestamps.h"

#include "newstestsupport.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace orvan::game;
using orvan::newstest::berlin;
using orvan::newstest::TRecordingSender;
using orvan::newstest::TTestFiles;

class StartScreenUploadersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Base.isValid());
        // Created here and not at its declaration, so that the directory has been checked first.
        m_pFiles = std::make_shared<TTestFiles>(m_Base.path());
    }

    QTemporaryDir m_Base;
    QUrl m_Url{QStringLiteral("http://127.0.0.1:1/c")};
    // 09:30 in Berlin is half an hour before the game day changes at 10:00, which leaves room to
    // test both sides of that change.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        orvan::testsupport::TSettableClockService::at(berlin(2026, 1, 20, 9, 30));
    std::shared_ptr<TRecordingSender> m_pSender = std::make_shared<TRecordingSender>();
    std::shared_ptr<TTestFiles> m_pFiles;
};

TEST_F(StartScreenUploadersTest, TheBoostedCreatureFileServesUntilTheGameDayEnds)
{
    TBoostedCreatureRequestUploader uploader(m_pSender, m_Url, m_pFiles, m_pClock);
    QSignalSpy received(&uploader, &TBoostedCreatureRequestUploader::boostedCreatureReceived);
    uploader.requestUpdate();
    ASSERT_EQ(m_pSender->bodies.size(), 1u);
    EXPECT_EQ(m_pSender->bodies.front().value(QStringLiteral("type")).toString(), QStringLiteral("boostedcreature"));
    // The third member is there to show that a reply is not copied to the file as it stands: the
    // keys checked below are the two known ids and the stamp.
    m_pSender->answer(QJsonObject{{QStringLiteral("creatureraceid"), 1003},
                                  {QStringLiteral("bossraceid"), 64999},
                                  {QStringLiteral("extra"), QStringLiteral("dropped")}});
    EXPECT_EQ(received.count(), 1);
    EXPECT_EQ(uploader.creatureRaceId(), 1003);
    EXPECT_EQ(uploader.bossRaceId(), 64999);
    // QJsonObject::keys() returns the keys sorted, so the expected list is alphabetical and does
    // not follow the reply's order.
    const QStringList keys = m_pFiles->readBoostedCreature().object().keys();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("bossraceid"), QStringLiteral("creatureraceid"),
                                 QStringLiteral("lastupdatetimestamp")}));

    // Written at 09:30: still today's until 10:00.
    m_pClock->setDateTime(berlin(2026, 1, 20, 9, 59, 59));
    // A second uploader that has seen no reply, so the 1003 it reports can only have come from the
    // file.
    TBoostedCreatureRequestUploader later(m_pSender, m_Url, m_pFiles, m_pClock);
    QSignalSpy laterReceived(&later, &TBoostedCreatureRequestUploader::boostedCreatureReceived);
    later.requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 1u);
    EXPECT_EQ(laterReceived.count(), 1);
    EXPECT_EQ(later.creatureRaceId(), 1003);
    // At 10:00 sharp a new game day starts, and the stamp of 09:30 lies before it. The same
    // uploader asks again although it already holds values: the file's age decides, not what is in
    // memory.
    m_pClock->setDateTime(berlin(2026, 1, 20, 10));
    later.requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 2u);
}

TEST_F(StartScreenUploadersTest, LiveNumbersAreFreshFor600SecondsAndKeepOnlyIntegralValues)
{
    TLiveInformationRequestUploader uploader(m_pSender, m_Url, m_pFiles, m_pClock);
    QSignalSpy received(&uploader, &TLiveInformationRequestUploader::newLiveInformationReceived);
    uploader.requestUpdate();
    m_pSender->answer(QJsonObject{{QStringLiteral("playersonline"), 1234},
                                  {QStringLiteral("twitchstreams"), 3},
                                  {QStringLiteral("twitchviewer"), 456},
                                  {QStringLiteral("gamingyoutubestreams"), 2},
                                  {QStringLiteral("gamingyoutubeviewer"), 78}});
    EXPECT_EQ(uploader.playersOnline(), 1234);
    EXPECT_EQ(uploader.youTubeViewers(), 78);

    // The moment of the reply, from which the file's age is counted. The steps below are all set
    // from this value and do not add up.
    const qint64 written = m_pClock->getCurrentDateTime().toSecsSinceEpoch();
    m_pClock->setSeconds(written + 599);
    uploader.requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 1u);
    m_pClock->setSeconds(written + 600);
    uploader.requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 1u) << "600 seconds old is still fresh";
    // The limit itself still counts as fresh: an age of 600 sends nothing, 601 does.
    m_pClock->setSeconds(written + 601);
    uploader.requestUpdate();
    ASSERT_EQ(m_pSender->bodies.size(), 2u);
    // The live numbers are asked for under the type "cacheinfo"; back() is the second request,
    // front() would be the first.
    EXPECT_EQ(m_pSender->bodies.back().value(QStringLiteral("type")).toString(), QStringLiteral("cacheinfo"));
    // The "web-services-edge" reply.
    m_pSender->answer(QJsonObject{{QStringLiteral("playersonline"), -5},
                                  {QStringLiteral("twitchstreams"), 12.5},
                                  {QStringLiteral("twitchviewer"), QStringLiteral("many")},
                                  {QStringLiteral("gamingyoutubestreams"), QJsonValue::Null}});
    // -5 is integral, so it is taken, but as 0: the earlier 1234 is gone.
    EXPECT_EQ(uploader.playersOnline(), 0);
    // 12.5, a text and null are no integral numbers. Each leaves the value of the first reply: 3,
    // 456 and 2.
    EXPECT_EQ(uploader.twitchStreams(), 3);
    EXPECT_EQ(uploader.twitchViewers(), 456);
    EXPECT_EQ(uploader.youTubeStreams(), 2);
    // Sending a request does not signal by itself: the one at 601 seconds adds to the count only
    // once it is answered.
    EXPECT_EQ(received.count(), 4) << "the reply, the file twice, the second reply";
    // A refused request keeps the values and still signals.
    m_pClock->setSeconds(written + 2000);
    // Even if the second reply was stamped at 601 seconds, the file is now 1399 seconds old, so
    // this call does send a request.
    uploader.requestUpdate();
    // The 9 beside the error code would show up in playersOnline() if a refused reply were read
    // for values.
    m_pSender->answer(QJsonObject{{QStringLiteral("errorCode"), 5}, {QStringLiteral("playersonline"), 9}});
    EXPECT_EQ(uploader.playersOnline(), 0);
    EXPECT_EQ(received.count(), 5);
}

// What a reply leaves in its cache file is each number under its own key,
// and a start within the file's freshness reads each one back from there
// without asking the web service.
TEST_F(StartScreenUploadersTest, EachCachedNumberIsWrittenUnderItsKeyAndReadBackByTheNextStart)
{
    // The two ids differ, so values stored under each other's key would show. 0xF0E1 is 61665,
    // which a signed 16-bit number could not hold: it would come back as -3871.
    const QJsonObject boosted{{QStringLiteral("creatureraceid"), 0x1234}, {QStringLiteral("bossraceid"), 0xF0E1}};
    {
        // The block ends the first uploader's life before the file is read, so what follows rests
        // on the file.
        TBoostedCreatureRequestUploader uploader(m_pSender, m_Url, m_pFiles, m_pClock);
        uploader.requestUpdate();
        m_pSender->answer(boosted);
    }
    QJsonObject file = m_pFiles->readBoostedCreature().object();
    EXPECT_EQ(file.value(QStringLiteral("creatureraceid")).toInt(), 0x1234);
    EXPECT_EQ(file.value(QStringLiteral("bossraceid")).toInt(), 0xF0E1);
    // The clock has not moved since the reply, so the file is fresh for this uploader.
    TBoostedCreatureRequestUploader nextBoosted(m_pSender, m_Url, m_pFiles, m_pClock);
    nextBoosted.requestUpdate();
    EXPECT_EQ(m_pSender->bodies.size(), 1u) << "read from the file";
    EXPECT_EQ(nextBoosted.creatureRaceId(), 0x1234);
    EXPECT_EQ(nextBoosted.bossRaceId(), 0xF0E1);

    // Five different values again, so that a mixed-up key shows. 0x12345 is 74565 and would not
    // fit into 16 bits.
    const QJsonObject live{{QStringLiteral("playersonline"), 0x12345},
                           {QStringLiteral("twitchstreams"), 0x2345},
                           {QStringLiteral("twitchviewer"), 0x34567},
                           {QStringLiteral("gamingyoutubestreams"), 0x4567},
                           {QStringLiteral("gamingyoutubeviewer"), 0x56789}};
    {
        TLiveInformationRequestUploader uploader(m_pSender, m_Url, m_pFiles, m_pClock);
        uploader.requestUpdate();
        m_pSender->answer(live);
    }
    file = m_pFiles->readOnlineNumbers().object();
    // Goes by the keys of the reply, so the stamp that the file holds besides them is not
    // compared.
    for (auto it = live.begin(); it != live.end(); ++it)
        EXPECT_EQ(file.value(it.key()).toInt(), it.value().toInt()) << it.key().toStdString();
    TLiveInformationRequestUploader nextLive(m_pSender, m_Url, m_pFiles, m_pClock);
    nextLive.requestUpdate();
    // The sender is shared with the first half of the test: one body for the creature, one for the
    // live numbers, none for this start.
    EXPECT_EQ(m_pSender->bodies.size(), 2u) << "read from the file";
    EXPECT_EQ(nextLive.playersOnline(), 0x12345);
    EXPECT_EQ(nextLive.twitchStreams(), 0x2345);
    EXPECT_EQ(nextLive.twitchViewers(), 0x34567);
    EXPECT_EQ(nextLive.youTubeStreams(), 0x4567);
    EXPECT_EQ(nextLive.youTubeViewers(), 0x56789);
}
