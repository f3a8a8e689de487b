#include "shared/hints.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString stylePrefix = QStringLiteral("<style>a { color: #c0c0c0; }</style>");

QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

struct THintCase
{
    const char* name;
    const char* document;
    const char* now;
    // The title the choice must give each time; empty: no hint at all.
    const char* expectedTitle;
    bool hasResult;
};

class THintChoiceTest : public ::testing::TestWithParam<THintCase>
{};

TEST_P(THintChoiceTest, PicksTheExpectedHint)
{
    const THintCase& c = GetParam();
    const auto hints = shared::parseHints(QByteArray(c.document));
    // Every millisecond offset must give the same answer: none of these
    // cases leaves room for the pseudo-random pick.
    for (qint64 offset : {0, 1, 2, 3, 997}) {
        const auto hint = shared::pickHint(hints, utc(c.now).addMSecs(offset));
        ASSERT_EQ(hint.has_value(), c.hasResult) << c.name << " offset " << offset;
        if (hint) {
            EXPECT_EQ(hint->title, QString::fromUtf8(c.expectedTitle)) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hints, THintChoiceTest,
    ::testing::Values(THintCase{"the first of two emergencies wins, even outside its window",
                                R"([{"title":"plain","richText":"p"},
                      {"title":"first","richText":"e1","emergency":true,
                       "displayAfter":"2030-01-01T00:00:00Z","displayUntil":"2030-01-02T00:00:00Z"},
                      {"title":"second","richText":"e2","emergency":true}])",
                                "2026-06-01T12:00:00Z", "first", true},
                      THintCase{"emergency false keeps a hint out of the choice",
                                R"([{"title":"quiet","richText":"q","emergency":false}])", "2026-06-01T12:00:00Z", "",
                                false},
                      THintCase{"a dated hint beats undated ones",
                                R"([{"title":"undated1","richText":"u1"},{"title":"undated2","richText":"u2"},
                      {"title":"today","richText":"d","displayAfter":"2026-06-01T00:00:00Z",
                       "displayUntil":"2026-06-02T00:00:00Z"}])",
                                "2026-06-01T12:00:00Z", "today", true},
                      THintCase{"a hint past its window is left out",
                                R"([{"title":"over","richText":"o","displayUntil":"2026-05-01T00:00:00Z"},
                      {"title":"undated","richText":"u"}])",
                                "2026-06-01T12:00:00Z", "undated", true},
                      THintCase{"an unreadable lower bound is no bound",
                                R"([{"title":"undated","richText":"u"},
                      {"title":"bad date","richText":"b","displayAfter":"next tuesday",
                       "displayUntil":"2026-06-02T00:00:00Z"}])",
                                "2026-06-01T12:00:00Z", "bad date", true},
                      THintCase{"an empty body drops the hint even with a title",
                                R"([{"title":"empty","richText":""},{"richText":"untitled"}])", "2026-06-01T12:00:00Z",
                                "", true},
                      THintCase{"a broken document gives nothing", R"([{"title":)", "2026-06-01T12:00:00Z", "", false},
                      THintCase{"an object document gives nothing", R"({"title":"x","richText":"y"})",
                                "2026-06-01T12:00:00Z", "", false}));

TEST(Hints, ParseKeepsDocumentOrderAndPrefixesTheLinkStyle)
{
    const auto hints = shared::parseHints(R"([{"title":"a","richText":"<b>one</b>","emergency":false},
        7, {"title":3,"richText":"two","displayAfter":"2026-01-01T10:00:00Z"}])");
    ASSERT_EQ(hints.size(), 2U);
    EXPECT_EQ(hints[0].title, QStringLiteral("a"));
    EXPECT_EQ(hints[0].richText, stylePrefix + QStringLiteral("<b>one</b>"));
    EXPECT_TRUE(hints[0].hasEmergency);
    EXPECT_FALSE(hints[0].emergency);
    // A non-string title reads as empty; the date is kept as an instant.
    EXPECT_EQ(hints[1].title, QString());
    EXPECT_EQ(hints[1].displayAfter.toMSecsSinceEpoch(), utc("2026-01-01T10:00:00Z").toMSecsSinceEpoch());
    EXPECT_FALSE(hints[1].displayUntil.isValid());
    EXPECT_FALSE(hints[1].hasEmergency);
}

// Each key of a hint read on its own: its value when well formed, its
// default when missing or of another type.
TEST(Hints, EachKeyGivesItsValueOrItsDefault)
{
    const auto hints = shared::parseHints(R"([
        {"title":"T","richText":"R","displayAfter":"2026-01-01T10:00:00Z",
         "displayUntil":"2026-02-03T04:05:06Z","emergency":true},
        {"richText":"B"},
        {"title":["T"],"richText":5},
        {"title":["T"],"richText":"C","displayAfter":"soon","displayUntil":17,"emergency":"yes"}])");
    // A body that is not a string reads as empty, which drops its hint.
    ASSERT_EQ(hints.size(), 3U);
    const auto& full = hints[0];
    EXPECT_EQ(full.title, QStringLiteral("T"));
    EXPECT_EQ(full.richText, stylePrefix + QStringLiteral("R"));
    EXPECT_EQ(full.displayAfter.toMSecsSinceEpoch(), utc("2026-01-01T10:00:00Z").toMSecsSinceEpoch());
    EXPECT_EQ(full.displayUntil.toMSecsSinceEpoch(), utc("2026-02-03T04:05:06Z").toMSecsSinceEpoch());
    EXPECT_TRUE(full.hasEmergency);
    EXPECT_TRUE(full.emergency);
    for (const std::size_t index : {1U, 2U}) {
        const auto& hint = hints[index];
        EXPECT_EQ(hint.title, QString()) << index;
        EXPECT_EQ(hint.richText, stylePrefix + (index == 1 ? QStringLiteral("B") : QStringLiteral("C"))) << index;
        EXPECT_FALSE(hint.displayAfter.isValid()) << index;
        EXPECT_FALSE(hint.displayUntil.isValid()) << index;
        EXPECT_FALSE(hint.emergency) << index;
    }
    EXPECT_FALSE(hints[1].hasEmergency);
    // Present, though not a bool: the key is there, its value the default.
    EXPECT_TRUE(hints[2].hasEmergency);
}

TEST(Hints, UndatedChoiceFollowsTheLowMillisecondBits)
{
    const auto hints = shared::parseHints(R"([{"title":"a","richText":"1"},{"title":"b","richText":"2"},
                                             {"title":"c","richText":"3"}])");
    // 2^32 + 4 ms: only the low 32 bits count, 4 mod 3 = 1.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch((qint64(1) << 32) + 4, Qt::UTC);
    const auto hint = shared::pickHint(hints, now);
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->title, QStringLiteral("b"));
    QStringList seen;
    for (int ms = 0; ms < 3; ++ms) {
        seen << shared::pickHint(hints, QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC))->title;
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

} // namespace
