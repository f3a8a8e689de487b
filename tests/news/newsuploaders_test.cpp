/*
 * Tests the two uploaders that post news requests to the client web service, using a sender that
 * records each body and answers only when told. A news request passes a retry limit and, for a
 * plain refresh, a look at the file on disk before anything is posted. Replies come back as a
 * signal that the fixture connects to the storage, and the storage in turn affects later requests
 * through its edit date, known publish dates and newest read id. The clock is set by hand, so what
 * counts as today's file is fixed.
 */
#include "news/newsstorage.h"
#include "news/newsuploaders.h"
#include "news/webcachestamps.h"

#include "common/addressshapes.h"
#include "common/warningcapture.h"
#include "newstestsupport.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>

using namespace orvan::news;
using orvan::newstest::berlin;
using orvan::newstest::TRecordingSender;
using orvan::newstest::TTestFiles;

namespace {

// JSON numbers are doubles, so the seconds are converted explicitly; whole seconds of this size
// keep their exact value.
QJsonObject newsEntryJson(int id, int index, qint64 publish)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("index"), index},
                       {QStringLiteral("category"), QStringLiteral("GAME CONTENTS")},
                       {QStringLiteral("publishdate"), static_cast<double>(publish)}};
}

QJsonObject newsReply(int editDate, std::initializer_list<QJsonObject> entries)
{
    QJsonArray array;
    for (const auto& e : entries)
        array.append(e);
    QJsonObject reply{{QStringLiteral("gamenews"), array},
                      {QStringLiteral("categorycounts"), QJsonObject{{QStringLiteral("GAME CONTENTS"), 25}}}};
    // An edit date of 0 leaves the key out altogether, which is how the tests get a reply without
    // one.
    if (editDate != 0)
        reply.insert(QStringLiteral("maxeditdate"), editDate);
    return reply;
}

} // namespace

class NewsRequestUploaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Base.isValid());
        m_pFiles = std::make_shared<TTestFiles>(m_Base.path());
        m_pStorage = std::make_shared<TNewsStorage>(m_pClock);
        m_pUploader = std::make_shared<TNewsRequestUploader>(m_pSender, m_Url, m_pStorage, m_pFiles, m_pClock);
        // The uploader only emits the parsed data. Without this connection no reply would reach
        // the storage, and its edit date would never change.
        QObject::connect(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries, m_pStorage.get(),
                         &TNewsStorage::mergeServerNewsData);
    }

    QTemporaryDir m_Base;
    QUrl m_Url{QStringLiteral("http://127.0.0.1:1/clientservices/clientwebservice")};
    // Noon in Berlin on 3 February; the test of the daily file depends on this moment.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        orvan::testsupport::TSettableClockService::at(berlin(2026, 2, 3, 12));
    std::shared_ptr<TRecordingSender> m_pSender = std::make_shared<TRecordingSender>();
    std::shared_ptr<TTestFiles> m_pFiles;
    std::shared_ptr<TNewsStorage> m_pStorage;
    std::shared_ptr<TNewsRequestUploader> m_pUploader;
};

TEST_F(NewsRequestUploaderTest, TheFourthEqualQueryIsRefusedUntilTheNewsAreEdited)
{
    const TNewsQueryParameters page{10, 10, false, false};
    // No reply arrives in between, so the first three equal queries are posted and the fourth is
    // refused.
    for (int i = 0; i < 4; ++i)
        m_pUploader->requestNews(page);
    ASSERT_EQ(m_pSender->bodies.size(), 3u);
    EXPECT_EQ(m_pSender->bodies.front(), newsQueryToJson(page).object());
    EXPECT_EQ(m_pSender->urls.front(), m_Url);
    // The storage's edit date goes from 0 to 99 through the merge, and the same query is let
    // through again as the fourth body.
    m_pSender->answer(newsReply(99, {}));
    m_pUploader->requestNews(page);
    EXPECT_EQ(m_pSender->bodies.size(), 4u);
}

// The client web service's address is named in the refusal without its
// user information, whatever the password holds.
TEST_F(NewsRequestUploaderTest, TheRefusalNamesTheServiceWithoutItsUserInformation)
{
    for (const auto& Shape : orvan::testsupport::addressShapes(QStringLiteral("http"), QStringLiteral("127.0.0.1:1"),
                                                               QStringLiteral("/clientservices/clientwebservice"))) {
        SCOPED_TRACE(Shape.name);
        // Each address gets an uploader of its own with an unused retry limit, so the fourth
        // request is refused anew in every round.
        const auto pUploader =
            std::make_shared<TNewsRequestUploader>(m_pSender, QUrl(Shape.address), m_pStorage, m_pFiles, m_pClock);
        orvan::testsupport::TWarningCapture warnings;
        const TNewsQueryParameters page{10, 10, false, false};
        for (int i = 0; i < 4; ++i)
            pUploader->requestNews(page);
        // Exactly one warning: the three requests that are sent log nothing, only the refusal
        // does.
        ASSERT_EQ(warnings.warnings().size(), 1);
        EXPECT_TRUE(warnings.warnings()[0].contains(QStringLiteral("too many retries")));
        EXPECT_FALSE(orvan::testsupport::holdsUserInformation(warnings.warnings()[0]))
            << warnings.warnings()[0].toStdString();
        // Some address shapes have no host that could be looked for in the text.
        if (!Shape.host.isEmpty())
            EXPECT_TRUE(warnings.warnings()[0].contains(Shape.host)) << warnings.warnings()[0].toStdString();
    }
}

// The folder holds no compendium, so every plain refresh has to be posted: five of five. With one
// flag set the limit applies and three of five pass, which makes 8 bodies.
TEST_F(NewsRequestUploaderTest, TheAllZeroRefreshIsNeverRefusedButAFlaggedOneIs)
{
    for (int i = 0; i < 5; ++i)
        m_pUploader->requestNews({0, 0, false, false});
    EXPECT_EQ(m_pSender->bodies.size(), 5u);
    for (int i = 0; i < 5; ++i)
        m_pUploader->requestNews({0, 0, true, false});
    EXPECT_EQ(m_pSender->bodies.size(), 8u);
}

TEST_F(NewsRequestUploaderTest, ARefreshIsAnsweredFromTodaysFileAndWritesItAgain)
{
    QJsonDocument file(newsReply(5, {newsEntryJson(1, 0, 1000)}));
    // The stamp is two hours older than the clock and from the same day, so the file is fresh
    // enough to answer from.
    stampLastUpdate(file, berlin(2026, 2, 3, 10, 0, 1));
    m_pFiles->writeCompendium(file);
    m_pFiles->compendiumWrites = 0;
    QSignalSpy received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);
    QSignalSpy saving(m_pStorage.get(), &TNewsStorage::startSavingNewsDataToDisk);
    m_pUploader->requestNews({0, 0, false, false});
    EXPECT_TRUE(m_pSender->bodies.empty());
    ASSERT_EQ(received.count(), 1);
    const auto pData = received.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    // The data carries the time of this request, 12:00, and not the file's stamp of 10:00:01.
    EXPECT_EQ(pData->lastUpdateTime, berlin(2026, 2, 3, 12).toSecsSinceEpoch());
    // The merge leads the storage to ask for a save. No disk object is connected here, so the file
    // itself keeps its old stamp.
    EXPECT_EQ(saving.count(), 1);
    // Yesterday's file is asked for again.
    m_pClock->setDateTime(berlin(2026, 2, 4, 10));
    m_pUploader->requestNews({0, 0, false, false});
    EXPECT_EQ(m_pSender->bodies.size(), 1u);
}

TEST_F(NewsRequestUploaderTest, ReadStateFollowsTheNewestReadIdAndKnownDates)
{
    auto pDisk = std::make_shared<TNewsData>();
    // The disk data sets up both halves of the rule: the newest read id is 10, and the known dates
    // are 1000 for entry 4 and 1500 for entry 10.
    pDisk->idOfNewestReadEntry = 10;
    pDisk->entries.push_back(std::make_shared<TNewsEntry>(4, 0, ENewsCategory::GameContents, ENewsType::Regular,
                                                          QString(), QString(),
                                                          QDateTime::fromSecsSinceEpoch(1000, Qt::UTC), 0));
    pDisk->entries.push_back(std::make_shared<TNewsEntry>(10, 3, ENewsCategory::GameContents, ENewsType::Regular,
                                                          QString(), QString(),
                                                          QDateTime::fromSecsSinceEpoch(1500, Qt::UTC), 0));
    m_pStorage->mergeDiskNewsData(pDisk);
    QSignalSpy received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);
    m_pUploader->requestNews({0, 10, false, false});
    // An entry is read only if its id is at most 10 and its date equals the known one. Entry 4
    // passes with 1000, 5 has no known date, 11 is above the limit, and 10 passes with 1500.
    m_pSender->answer(newsReply(0, {newsEntryJson(4, 0, 1000), newsEntryJson(5, 1, 2000), newsEntryJson(11, 2, 3000),
                                    newsEntryJson(10, 3, 1500)}));
    ASSERT_EQ(received.count(), 1);
    auto pData = received.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    EXPECT_TRUE(pData->entries[0]->isRead()) << "known under the same date";
    EXPECT_FALSE(pData->entries[1]->isRead()) << "never seen: compares as the epoch";
    EXPECT_FALSE(pData->entries[2]->isRead()) << "above the newest read id";
    EXPECT_TRUE(pData->entries[3]->isRead()) << "the newest read id itself, known under the same date";
    m_pUploader->requestNews({0, 10, false, false});
    // One second's difference, 1001 against 1000, is enough to make entry 4 unread again.
    m_pSender->answer(newsReply(0, {newsEntryJson(4, 0, 1001)}));
    pData = received.at(1).at(0).value<std::shared_ptr<TNewsData>>();
    EXPECT_FALSE(pData->entries[0]->isRead()) << "republished under another date";
}

TEST_F(NewsRequestUploaderTest, FailuresReportTheTextAndAReplyWithoutEditDateCountsAsZero)
{
    QSignalSpy failed(m_pUploader.get(), &TNewsRequestUploader::newsQueryFailed);
    m_pUploader->requestNews({0, 10, false, false});
    m_pSender->fail(QStringLiteral("Connection refused"));
    m_pUploader->requestNews({0, 10, false, false});
    // The transfer itself succeeds here, but a body that is not JSON is reported as a failure too.
    m_pSender->answerBytes("Internal Server Error");
    m_pUploader->requestNews({0, 10, false, false});
    // A well-formed reply with an error code also fails, and its message becomes the reported
    // text.
    m_pSender->answer(
        QJsonObject{{QStringLiteral("errorCode"), 2}, {QStringLiteral("errorMessage"), QStringLiteral("No")}});
    ASSERT_EQ(failed.count(), 3);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("Connection refused"));
    EXPECT_EQ(failed.at(2).at(0).toString(), QStringLiteral("No"));
    // Three sends of the page: refused now, until a reply changes the edit date.
    m_pUploader->requestNews({0, 10, false, false});
    EXPECT_EQ(m_pSender->bodies.size(), 3u);
    // Puts edit date 7 into the storage directly, so that the following reply has a date to
    // change.
    m_pStorage->mergeServerNewsData(std::make_shared<TNewsData>(TNewsData{7, 0, false, false, {}, {}, 0}));
    // This is another page, so the used-up limit of the first one does not hold it back. Its reply
    // has no edit date and counts as 0, which differs from 7 and frees the first page again.
    m_pUploader->requestNews({20, 10, false, false});
    m_pSender->answer(newsReply(0, {}));
    EXPECT_EQ(m_pStorage->maxEditDate(), 0);
    m_pUploader->requestNews({0, 10, false, false});
    // Three failed sends, the other page and the first page once more make five.
    EXPECT_EQ(m_pSender->bodies.size(), 5u);
}

TEST(NewsViewsUploader, ReportsTheViewedId)
{
    auto pSender = std::make_shared<TRecordingSender>();
    TNewsViewsUploader uploader(pSender, QUrl(QStringLiteral("http://127.0.0.1:1/s")));
    uploader.sendNewsViewed(42);
    ASSERT_EQ(pSender->bodies.size(), 1u);
    // The whole object is compared, so an extra key in the body would fail the test as well as a
    // wrong value.
    EXPECT_EQ(pSender->bodies.front(),
              (QJsonObject{{QStringLiteral("type"), QStringLiteral("newsviewed")}, {QStringLiteral("viewedid"), 42}}));
}
