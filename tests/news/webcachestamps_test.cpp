/*
 * Checks the stamp that cached web answers carry and the rule by which a file goes out of date at
 * the game day's start, 10:00 in Berlin. stampLastUpdate() writes a moment into a document and
 * isLastUpdateOutdated() compares it with the current time, so most cases send one moment through
 * both. The time zone matters: the same 10:00 is 09:00 UTC in winter and 08:00 UTC in summer.
 */
#include "news/webcachestamps.h"
#include "newstestsupport.h"

#include <gtest/gtest.h>

#include <QJsonObject>

using namespace orvan::news;
using orvan::newstest::berlin;
using orvan::newstest::utc;

namespace {

// Starts from a document that already has a member, so the first test can see that stamping adds
// to it and does not replace it.
QJsonDocument stampedAt(const QDateTime& moment)
{
    QJsonDocument document(QJsonObject{{QStringLiteral("other"), 7}});
    stampLastUpdate(document, moment);
    return document;
}

} // namespace

TEST(WebCacheStamps, StampingKeepsOtherMembersAndWritesSecondsOfTheInstant)
{
    const QJsonDocument document = stampedAt(utc(2026, 1, 10, 9, 0, 0));
    EXPECT_EQ(document.object().value(QStringLiteral("other")).toInt(), 7);
    // Compared as doubles because JSON numbers are read as such; a count of seconds this size is
    // held exactly.
    EXPECT_EQ(document.object().value(QStringLiteral("lastupdatetimestamp")).toDouble(),
              static_cast<double>(utc(2026, 1, 10, 9).toSecsSinceEpoch()));
}

// One row of the table below: a file stamped at one moment and looked at in another. The name is
// printed when the row fails.
struct TStampCase
{
    const char* name;
    QDateTime stamp;
    QDateTime now;
    bool outdated;
};

TEST(WebCacheStamps, TheGameDayStartsAtTenInBerlinInWinterAndSummer)
{
    // A stamp is outdated when it lies before the latest 10:00 Berlin time that now has reached.
    // At 09:59:59 on the 11th that is 10:00 on the 10th, so a stamp of exactly then still holds;
    // one second later the start moves to the 11th and the same stamp is outdated.
    const TStampCase cases[] = {
        {"day before at 10:00, now 09:59:59", berlin(2026, 1, 10, 10), berlin(2026, 1, 11, 9, 59, 59), false},
        {"day before at 10:00, now 10:00:00", berlin(2026, 1, 10, 10), berlin(2026, 1, 11, 10), true},
        {"exactly the day's start", berlin(2026, 1, 11, 10), berlin(2026, 1, 11, 17), false},
        {"one second before the day's start", berlin(2026, 1, 11, 9, 59, 59), berlin(2026, 1, 11, 17), true},
        {"summer: day's start is 08:00 UTC", utc(2026, 7, 1, 8), utc(2026, 7, 1, 12), false},
        {"summer: 07:59:59 UTC is the day before", utc(2026, 7, 1, 7, 59, 59), utc(2026, 7, 1, 12), true},
        {"winter: 08:30 UTC is before the start", utc(2026, 1, 15, 8, 30), utc(2026, 1, 15, 12), true},
        // 29 March 2026: the clocks go forward at 01:00 UTC; the day starts
        // at 10:00 CEST, 08:00 UTC.
        {"spring change: 08:00 UTC", utc(2026, 3, 29, 8), utc(2026, 3, 29, 8, 30), false},
        {"spring change: 09:00 CET the day before", berlin(2026, 3, 28, 10), utc(2026, 3, 29, 8, 30), true},
        {"spring change, before 10:00 CEST", berlin(2026, 3, 28, 10), utc(2026, 3, 29, 7, 59, 59), false},
        // 25 October 2026: back at 01:00 UTC; the day starts at 10:00 CET,
        // 09:00 UTC.
        {"autumn change: 08:30 UTC still the day before", berlin(2026, 10, 24, 10), utc(2026, 10, 25, 8, 30), false},
        {"autumn change: 09:00 UTC starts the day", berlin(2026, 10, 24, 10), utc(2026, 10, 25, 9), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isLastUpdateOutdated(stampedAt(c.stamp), c.now), c.outdated) << c.name;
}

TEST(WebCacheStamps, AMissingTextOrFractionalStampIsOutdated)
{
    const QDateTime now = utc(2026, 1, 11, 12);
    // No stamp at all, digits as text, and a fraction of a second: the stamp has to be a whole
    // JSON number, and anything else means asking the web service again.
    const QJsonObject objects[] = {
        QJsonObject{},
        QJsonObject{{QStringLiteral("lastupdatetimestamp"), QStringLiteral("1768118400")}},
        QJsonObject{{QStringLiteral("lastupdatetimestamp"), 1768118400.5}},
    };
    for (const auto& object : objects)
        EXPECT_TRUE(isLastUpdateOutdated(QJsonDocument(object), now)) << QJsonDocument(object).toJson().constData();
    // A null document has no object to hold a stamp and counts as outdated too, so an absent cache
    // needs no check of its own.
    EXPECT_TRUE(isLastUpdateOutdated(QJsonDocument(), now));
}
