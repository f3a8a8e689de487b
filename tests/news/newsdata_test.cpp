/*
 * Checks the news data on its way from JSON to objects and back. Reading is lenient: wrong types
 * and unknown names fall back to defaults, and only an entry without an id is dropped. Writing is
 * strict and throws for enum values that have no text. The remaining tests cover the query for
 * more news and the image filter, which changes what an entry shows but not what is stored.
 */
#include "news/newsdata.h"
#include "newstestsupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using namespace orvan::news;

namespace {

// Text that is no valid JSON gives a null document, which the test of malformed documents relies
// on.
QJsonDocument parse(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json));
}

} // namespace

TEST(NewsData, EntriesReadTheirMembersAndDropOnlyThoseWithoutId)
{
    // The second object has no id and is dropped, so entries[1] and entries[2] below are the third
    // and fourth objects.
    const auto pData = readNewsData(parse(R"({"gamenews": [
        {"id": 0, "index": 4, "category": "MAJOR UPDATES", "type": "TUTORIAL", "headline": "<b>H</b>",
         "message": "<p>Body</p>", "publishdate": 0, "campaignid": -3},
        {"index": 1, "category": "SUPPORT"},
        {"id": 2.5, "type": "returner", "category": "EVENTS"},
        {"id": 9, "type": "NEW CUSTOMER", "category": "CLIENT FEATURES", "publishdate": 1767225600}
    ]})"));
    ASSERT_EQ(pData->entries.size(), 3u);
    const auto& first = *pData->entries[0];
    // An id of 0 is kept, so it is the missing member that drops an entry and not the value.
    EXPECT_EQ(first.id(), 0u);
    EXPECT_EQ(first.index(), 4u);
    EXPECT_EQ(first.category(), ENewsCategory::MajorUpdates);
    EXPECT_EQ(first.type(), ENewsType::Tutorial);
    EXPECT_EQ(first.headline(), QStringLiteral("<b>H</b>"));
    EXPECT_EQ(first.text(), QStringLiteral("<p>Body</p>"));
    // A publish date of 0 is a real time, the start of the epoch in UTC, and does not mean unset.
    EXPECT_EQ(first.displayFrom(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(first.campaignId(), -3);
    EXPECT_FALSE(first.isRead());
    // A fractional id reads as 0; lower-case types and unknown categories
    // fall back.
    EXPECT_EQ(pData->entries[1]->id(), 0u);
    EXPECT_EQ(pData->entries[1]->type(), ENewsType::Regular);
    EXPECT_EQ(pData->entries[1]->category(), ENewsCategory::UsefulInfo);
    EXPECT_EQ(pData->entries[2]->type(), ENewsType::NewCustomer);
    EXPECT_EQ(pData->entries[2]->displayFrom(), orvan::newstest::utc(2026, 1, 1));
}

TEST(NewsData, CategoryCountsTakeTheFirstMemberInKeyOrderPerCategory)
{
    const auto pData = readNewsData(
        parse(R"({"categorycounts": {"USEFUL INFO": 5, "EVENTS": 3, "SUPPORT": "x", "GAME CONTENTS": 12}})"));
    // QJsonObject walks its keys in sorted order, so EVENTS comes before USEFUL INFO. EVENTS is no
    // known category and falls back to UsefulInfo with 3, and the 5 that follows finds the
    // category taken. SUPPORT holds a text, which counts as 0 but still makes an entry.
    const std::map<ENewsCategory, int> expected{
        {ENewsCategory::UsefulInfo, 3}, {ENewsCategory::Support, 0}, {ENewsCategory::GameContents, 12}};
    EXPECT_EQ(pData->categoryCounts, expected);
}

TEST(NewsData, MalformedDocumentsReadAsDefaults)
{
    // An array instead of an object, members of the wrong type and no document at all. The text
    // "5" is not converted to a number, nor the 1 to a flag.
    for (const char* json : {"[1, 2]", "{\"maxeditdate\": \"5\", \"isreturner\": 1, \"gamenews\": {}}", ""}) {
        const auto pData = readNewsData(parse(json));
        ASSERT_TRUE(pData) << json;
        EXPECT_EQ(pData->maxEditDate, 0) << json;
        EXPECT_FALSE(pData->isReturner) << json;
        EXPECT_TRUE(pData->entries.empty()) << json;
        EXPECT_TRUE(pData->categoryCounts.empty()) << json;
    }
}

TEST(NewsData, WritingAndReadingBackGivesTheSameDataButUnread)
{
    TNewsData data;
    data.maxEditDate = 1767225600;
    data.idOfNewestReadEntry = 17;
    data.isReturner = true;
    data.showRewardNews = true;
    data.lastUpdateTime = 1767300000;
    data.categoryCounts = {{ENewsCategory::Support, 2}, {ENewsCategory::ClientFeatures, 1}};
    // Covers the values 0 to 3 of both enums. Each entry also gets its own id, index, time and
    // campaign, so mixed-up members or entries would be noticed.
    for (int i = 0; i < 4; ++i) {
        auto pEntry = std::make_shared<TNewsEntry>(
            10 + i, i, static_cast<ENewsCategory>(i), static_cast<ENewsType>(i), QStringLiteral("h%1").arg(i),
            QStringLiteral("<a href=\"x\">%1</a>").arg(i), QDateTime::fromSecsSinceEpoch(1767225600 - i, Qt::UTC), i);
        // Set so that the last check in the loop below means something: the read mark is not part
        // of the written document.
        pEntry->setIsRead(true);
        data.entries.push_back(pEntry);
    }
    // Goes through the JSON text and not just the document object, so the values must survive
    // being printed and parsed as well.
    const auto pBack = readNewsData(QJsonDocument::fromJson(writeNewsData(data).toJson()));
    EXPECT_EQ(pBack->maxEditDate, data.maxEditDate);
    EXPECT_EQ(pBack->idOfNewestReadEntry, 17);
    EXPECT_TRUE(pBack->isReturner);
    EXPECT_TRUE(pBack->showRewardNews);
    EXPECT_EQ(pBack->lastUpdateTime, data.lastUpdateTime);
    EXPECT_EQ(pBack->categoryCounts, data.categoryCounts);
    ASSERT_EQ(pBack->entries.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& a = *data.entries[i];
        const auto& b = *pBack->entries[i];
        EXPECT_EQ(b.id(), a.id());
        EXPECT_EQ(b.index(), a.index());
        EXPECT_EQ(b.category(), a.category());
        EXPECT_EQ(b.type(), a.type());
        EXPECT_EQ(b.headline(), a.headline());
        EXPECT_EQ(b.text(), a.text());
        EXPECT_EQ(b.displayFrom(), a.displayFrom());
        EXPECT_EQ(b.campaignId(), a.campaignId());
        EXPECT_FALSE(b.isRead());
    }
}

TEST(NewsData, QueriesAndTextsOutsideTheTables)
{
    const QJsonObject query = newsQueryToJson({10, 10, true, false}).object();
    EXPECT_EQ(query, (QJsonObject{{QStringLiteral("type"), QStringLiteral("news")},
                                  {QStringLiteral("offset"), 10},
                                  {QStringLiteral("count"), 10},
                                  {QStringLiteral("isreturner"), true},
                                  {QStringLiteral("showrewardnews"), false}}));
    EXPECT_THROW(newsCategoryText(static_cast<ENewsCategory>(5)), std::invalid_argument);
    // The types end at 3, so 4 is the first value without a text. The constructor accepts it, and
    // writing the entry is what throws.
    TNewsEntry badType(1, 0, ENewsCategory::Support, static_cast<ENewsType>(4), {}, {}, {}, 0);
    EXPECT_THROW(writeNewsEntry(badType), std::invalid_argument);
}

TEST(NewsData, ImagesLoadOnlyFromQrcAndLinksStay)
{
    // refused tells whether an image was taken out, which the caller could not see from the
    // returned text alone.
    struct TCase
    {
        const char* markup;
        const char* shown;
        bool refused;
    };
    const TCase cases[] = {
        {R"(<img src="http://127.0.0.1:9/news.png"/> <a href="https://x">a link</a>)",
         R"( <a href="https://x">a link</a>)", true},
        {R"(<p><IMG alt="x" SRC='//host/p.png' width=3></p>)", R"(<p></p>)", true},
        {R"(<img src=file:///etc/passwd>)", "", true},
        {R"(<img src="qrc:/images/news/icon.png">)", R"(<img src="qrc:/images/news/icon.png">)", false},
        {R"(<p>no pictures</p>)", R"(<p>no pictures</p>)", false},
    };
    for (const auto& c : cases) {
        // Starts as false for each case, so a true left by the previous one cannot hide a missing
        // result.
        bool refused = false;
        EXPECT_EQ(withoutForeignImages(QString::fromUtf8(c.markup), &refused), QString::fromUtf8(c.shown)) << c.markup;
        EXPECT_EQ(refused, c.refused) << c.markup;
    }
    TNewsEntry entry(3, 0, ENewsCategory::Support, ENewsType::Regular, QString(),
                     QStringLiteral(R"(<img src="http://a/b.png">)"), QDateTime(), 0);
    // The filter applies to the shown text only. text() and the written message keep the original
    // markup, so reading it back filters again from the full text.
    EXPECT_TRUE(entry.shownText().isEmpty());
    EXPECT_EQ(writeNewsEntry(entry).value(QStringLiteral("message")).toString(), entry.text()) << "the cache keeps it";
}
