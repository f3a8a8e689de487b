// The start screen's and the news dialog's requests against the stand-in's
// loopback client web service, over the network: news pages, the event
// schedule across the clock changes, the boosted creature and live numbers,
// and the edge scenario's broken answers.
#include "news/events.h"
#include "news/newsstorage.h"
#include "news/newsuploaders.h"
#include "news/startscreenuploaders.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"

#include "newstestsupport.h"
#include "support/settableclockservice.h"
#include "support/standinprocess.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace orvan::news;
using orvan::newstest::TTestFiles;
using orvan::testsupport::TStandinProcess;

// Holds what the uploaders share within one test: a temporary directory with the cache files in
// it, and one clock. GoogleTest builds a new fixture for each test, so a file cached by one test
// is not there for the other.
class StandinWebServicesTest : public ::testing::Test
{
protected:
    // Without a usable temporary directory the cache files have nowhere to go; a fatal failure
    // here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(m_Base.isValid()); }
    // Makes a new sender for each call, so no two uploaders in a test share one.
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender()
    {
        return std::make_shared<::shared::TJsonDocumentHttpPostSender>();
    }

    // Has to stay declared before m_pFiles: members are initialised in declaration order, and
    // m_pFiles takes its path from this one.
    QTemporaryDir m_Base;
    std::shared_ptr<TTestFiles> m_pFiles = std::make_shared<TTestFiles>(m_Base.path());
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        orvan::testsupport::TSettableClockService::at(QDateTime::currentDateTimeUtc());
};

TEST_F(StandinWebServicesTest, NewsScheduleAndBoostedCreatureArrive)
{
    TStandinProcess standin(QStringLiteral("normal"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    const QUrl service = standin.announcedUrl(QStringLiteral("client_web_service_url"));

    auto pStorage = std::make_shared<TNewsStorage>(m_pClock);
    TNewsRequestUploader news(sender(), service, pStorage, m_pFiles, m_pClock);
    // The test itself wires the reply to the storage. Both this slot and the spy have run by the
    // time the emission returns, so when the wait below sees a count of 1 the storage is already
    // filled.
    QObject::connect(&news, &TNewsRequestUploader::receivedNewsEntries, pStorage.get(),
                     &TNewsStorage::mergeServerNewsData);
    QSignalSpy received(&news, &TNewsRequestUploader::receivedNewsEntries);
    news.requestNews({0, 0, false, false});
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 10000));
    EXPECT_EQ(pStorage->categoryCount(ENewsCategory::GameContents), 25);
    // The total of 25 comes from the category count, while a range returns the entries held for
    // it. The range 0 to 10 gives ten entries, so its end is exclusive.
    EXPECT_EQ(pStorage->entriesInIndexRange(ENewsCategory::GameContents, 0, 10).size(), 10);
    const auto pPicture = pStorage->entryById(3);
    ASSERT_NE(pPicture, nullptr);
    // text() keeps the body as it was sent, picture address included; shownText() is the form
    // without it. A page must therefore display shownText().
    EXPECT_TRUE(pPicture->text().contains(QStringLiteral("http://127.0.0.1:9/")));
    EXPECT_FALSE(pPicture->shownText().contains(QStringLiteral("http://127.0.0.1:9/")));

    TEventsUploader events(service, sender(), m_pFiles, m_pClock);
    QSignalSpy updated(&events, &TEventsUploader::updated);
    events.requestUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return updated.count() == 1; }, 10000));
    const auto& list = events.currentList();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(list.size(), 6u);
    // 22:30 UTC is the same Berlin day in winter time, the next in summer.
    EXPECT_EQ(list[0].startDate, QDate(2026, 3, 28));
    // Worked through: 22:30 UTC on 28 March is 23:30 CET, still the 28th. The clocks go forward on
    // 29 March at 01:00 UTC, so 22:30 UTC on that day is already 00:30 CEST on the 30th.
    EXPECT_EQ(list[1].startDate, QDate(2026, 3, 30));
    EXPECT_EQ(list[2].startDate, QDate(2026, 10, 25));
    EXPECT_TRUE(list[3].isSeasonal);
    EXPECT_EQ(list[2].colorLight, QColor(QStringLiteral("orange")));

    orvan::game::TBoostedCreatureRequestUploader boosted(sender(), service, m_pFiles, m_pClock);
    QSignalSpy boostedReceived(&boosted, &orvan::game::TBoostedCreatureRequestUploader::boostedCreatureReceived);
    boosted.requestUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boostedReceived.count() == 1; }, 10000));
    EXPECT_EQ(boosted.creatureRaceId(), 1003);
    EXPECT_EQ(boosted.bossRaceId(), 5000);

    orvan::game::TLiveInformationRequestUploader live(sender(), service, m_pFiles, m_pClock);
    QSignalSpy liveReceived(&live, &orvan::game::TLiveInformationRequestUploader::newLiveInformationReceived);
    live.requestUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveReceived.count() == 1; }, 10000));
    EXPECT_EQ(live.playersOnline(), 1234);
    EXPECT_EQ(live.youTubeViewers(), 78);
}

TEST_F(StandinWebServicesTest, TheEdgeScenarioLeavesEverythingAsItWas)
{
    TStandinProcess standin(QStringLiteral("web-services-edge"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    const QUrl service = standin.announcedUrl(QStringLiteral("client_web_service_url"));

    auto pStorage = std::make_shared<TNewsStorage>(m_pClock);
    TNewsRequestUploader news(sender(), service, pStorage, m_pFiles, m_pClock);
    // Watches the failure signal instead of the received one: a broken news answer has to be
    // reported, not passed on as an empty page.
    QSignalSpy failed(&news, &TNewsRequestUploader::newsQueryFailed);
    news.requestNews({0, 10, false, false});
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }, 10000));

    TEventsUploader events(service, sender(), m_pFiles, m_pClock);
    QSignalSpy updated(&events, &TEventsUploader::updated);
    events.requestUpdate();
    // The signal comes even though the answer is of no use, so whoever waits for the schedule is
    // not left hanging; the list is simply empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return updated.count() == 1; }, 10000));
    EXPECT_TRUE(events.currentList().empty());
    // A broken schedule must not reach the cache file, where a later start could take it for a
    // good one.
    EXPECT_TRUE(m_pFiles->readEventSchedule().isNull()) << "nothing cached";

    orvan::game::TBoostedCreatureRequestUploader boosted(sender(), service, m_pFiles, m_pClock);
    QSignalSpy boostedReceived(&boosted, &orvan::game::TBoostedCreatureRequestUploader::boostedCreatureReceived);
    boosted.requestUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boostedReceived.count() == 1; }, 10000));
    // No race id was ever taken over, so the getter gives 0.
    EXPECT_EQ(boosted.creatureRaceId(), 0);

    orvan::game::TLiveInformationRequestUploader live(sender(), service, m_pFiles, m_pClock);
    QSignalSpy liveReceived(&live, &orvan::game::TLiveInformationRequestUploader::newLiveInformationReceived);
    live.requestUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return liveReceived.count() == 1; }, 10000));
    // The two zeros have different causes. A negative count such as -5 reads as 0, while a
    // fractional one such as 12.5 is ignored and leaves the 0 of a new uploader.
    // LiveNumbersAreFreshFor600SecondsAndKeepOnlyIntegralValues tells the two apart by starting
    // from other values.
    EXPECT_EQ(live.playersOnline(), 0);
    EXPECT_EQ(live.twitchStreams(), 0);
}
