/*
 * Compares the texts returned by the static functions of TTextHelperQmlService with exact expected
 * strings, for numbers, durations, clock times, capitalization, colour codings, tooltip markup,
 * placeholders and dates. Where many inputs are checked, a test walks a local table and uses
 * EXPECT checks, so one failing row does not hide the others. No service object is created, but
 * two groups depend on surroundings that their fixtures set up first: the worded durations need
 * the registered translation ids, and the local dates need a fixed machine time zone.
 */
#include "qmlservices/texthelperqmlservice.h"

#include "common/idtranslator.h"
#include "shared/text/numberformatting.h"

#include <QDateTime>

#include "support/scopedtimezone.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>

namespace {

using orvan::qmlcomponents::TTextHelperQmlService;

// Expands a readable list such as "2,000;2 k;2k" into the form the service returns, with the
// shared separator in place of each semicolon. An expected text passed through here therefore
// cannot contain a semicolon of its own.
QString variants(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char(';'), orvan::shared::multiStringSeparator());
}

// Digits below the chosen unit are cut off, not rounded: 999999 gives "999 k" and moves to "kk"
// only at 1000000. The thresholds apply to the magnitude, so -9999 stays written out while -10000
// is shortened. The smallest qlonglong is included because its magnitude does not fit into the
// same type, so simply negating it would overflow.
TEST(TextHelperNumbers, ShortestShortcutStartsThousandsAtTenThousand)
{
    struct
    {
        qlonglong number;
        const char* expected;
    } const cases[] = {
        {9999, "9,999"},
        {10000, "10 k"},
        {999999, "999 k"},
        {1000000, "1 kk"},
        {-10000, "-10 k"},
        {-9999, "-9,999"},
        {-1000000, "-1 kk"},
        {1234567890, "1,234 kk"},
        {0, "0"},
        {std::numeric_limits<qlonglong>::min(), "-9,223,372,036,854 kk"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TTextHelperQmlService::formatNumberWithThousandSeparatorsShortestShortcut(c.number),
                  QString::fromUtf8(c.expected))
            << c.number;
    }
}

// The order of the variants is part of the expectation: the first function gives the grouped
// number, the plain number, thousands and then millions. Small values still produce all four, so
// 500 ends in "0k" and "0kk".
TEST(TextHelperNumbers, MultiStrings)
{
    EXPECT_EQ(TTextHelperQmlService::formatNumberWithThousandShortcutsAsMultiString(0), variants("0;0;0k;0kk"));
    EXPECT_EQ(TTextHelperQmlService::formatNumberWithThousandShortcutsAsMultiString(500), variants("500;500;0k;0kk"));
    // Negative values are cut towards zero: -1234567 becomes -1234k and -1kk, where rounding down
    // would give -1235k and -2kk.
    EXPECT_EQ(TTextHelperQmlService::formatNumberWithThousandShortcutsAsMultiString(-1234567),
              variants("-1,234,567;-1234567;-1234k;-1kk"));
    EXPECT_EQ(TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(2000),
              variants("2,000;2 k;2k"));
    // With the second argument true, a positive number carries its plus sign in each of the three
    // variants, not only in the first.
    EXPECT_EQ(TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(2000, true),
              variants("+2,000;+2 k;+2k"));
    EXPECT_EQ(TTextHelperQmlService::formatNumberWithThousandSeparators(-1234567), QStringLiteral("-1,234,567"));
    EXPECT_EQ(TTextHelperQmlService::createQmlMultiString(QStringLiteral("long"), QStringLiteral("short")),
              variants("long;short"));
    // An empty short variant still ends with the separator.
    EXPECT_EQ(TTextHelperQmlService::createQmlMultiString(QStringLiteral("long"), QString()), variants("long;"));
}

class TextHelperDurationTest : public ::testing::Test
{
protected:
    // Each id is paired with the number of arguments its text takes, and the translated text comes
    // out as the id followed by those arguments in brackets. The tests thus check which form was
    // chosen and with which values, independent of any real wording. An id with 0 arguments gives
    // empty brackets.
    orvan::testsupport::TIdTranslator m_Translator{{{QStringLiteral("time_second_short"), 1},
                                                    {QStringLiteral("time_minutes_and_seconds_short"), 2},
                                                    {QStringLiteral("time_minutes_short"), 1},
                                                    {QStringLiteral("time_hours_and_minutes_short"), 2},
                                                    {QStringLiteral("time_days_hours_and_minutes_short"), 3},
                                                    {QStringLiteral("time_minutes"), 1},
                                                    {QStringLiteral("time_less_than_one_minute"), 0}}};
};

// Both upper limits are inclusive: 3600 seconds is still 60 minutes and 0 seconds, and 86400 is
// still 24 hours and 0 minutes. Past the hour the leftover seconds are dropped, so 3601 reads as 1
// hour and 0 minutes. For the largest int, 2147483647 / 60 gives 35791394 minutes, which is 24855
// days with 194 minutes left, or 3 hours and 14 minutes. Negative input stays in the seconds form.
TEST_F(TextHelperDurationTest, WordedShortDurationSwitchesFormsAfterAnHourAndADay)
{
    struct
    {
        // Has to be 64 bits wide, since the last row holds far more seconds than an int can.
        qint64 seconds;
        const char* expected;
    } const cases[] = {
        {59, "time_second_short(59)"},
        {-30, "time_second_short(-30)"},
        {61, "time_minutes_and_seconds_short(1,1)"},
        {3600, "time_minutes_and_seconds_short(60,0)"},
        {3601, "time_hours_and_minutes_short(1,0)"},
        {86400, "time_hours_and_minutes_short(24,0)"},
        {86460, "time_days_hours_and_minutes_short(1,0,1)"},
        {std::numeric_limits<int>::max(), "time_days_hours_and_minutes_short(24855,3,14)"},
        // Minutes beyond the int range keep their 64-bit value.
        {Q_INT64_C(1440) * 60 * 3000000000, "time_days_hours_and_minutes_short(3000000000,0,0)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(c.seconds),
            QString::fromUtf8(c.expected))
            << c.seconds;
    }
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(3601),
              QStringLiteral("time_hours_and_minutes_short(1,0)"));
}

// From one minute on, the result equals (seconds + 30) / 60 in whole numbers: 89 gives 119 / 60 =
// 1 and 90 gives 120 / 60 = 2. The 150 row tells this apart from rounding halves to even, which
// would turn 2.5 into 2. Below 60 a separate text is used, so 59 is not rounded up to a minute.
TEST_F(TextHelperDurationTest, MinutesRoundHalvesUp)
{
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToMinutesTimeString(59),
              QStringLiteral("time_less_than_one_minute()"));
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToMinutesTimeString(60), QStringLiteral("time_minutes(1)"));
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToMinutesTimeString(89), QStringLiteral("time_minutes(1)"));
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToMinutesTimeString(90), QStringLiteral("time_minutes(2)"));
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToMinutesTimeString(149), QStringLiteral("time_minutes(2)"));
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToMinutesTimeString(150), QStringLiteral("time_minutes(3)"));
}

// 3725 splits into 3600 + 2 * 60 + 5. Hours are padded to two digits but neither wrap at a day nor
// stop at 99, so 360000 seconds show as 100 hours.
TEST(TextHelperClock, HoursMinutesAndSecondsWithColons)
{
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToShortHoursMinutesSecondsTimeString(3725),
              QStringLiteral("01:02:05"));
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToShortHoursMinutesSecondsTimeString(0), QStringLiteral("00:00:00"));
    EXPECT_EQ(TTextHelperQmlService::formatSecondsToShortHoursMinutesSecondsTimeString(360000),
              QStringLiteral("100:00:00"));
}

TEST(TextHelperCapitalization, UpperCasesTheFirstLetterOfEveryWordAndKeepsEveryBlank)
{
    struct
    {
        QString text;
        QString expected;
    } const cases[] = {
        {QStringLiteral("dragon lord"), QStringLiteral("Dragon Lord")},
        {QStringLiteral("a  b"), QStringLiteral("A  B")},
        {QStringLiteral(" leading"), QStringLiteral(" Leading")},
        {QStringLiteral("trailing "), QStringLiteral("Trailing ")},
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QStringLiteral("mIXED cASE"), QStringLiteral("MIXED CASE")},
        {QStringLiteral("3rd try"), QStringLiteral("3rd Try")},
        // Only blanks separate words.
        {QStringLiteral("wolf-like\tbeast"), QStringLiteral("Wolf-like\tbeast")},
        {QString::fromUtf8("\xC3\xA9lan vital"), QString::fromUtf8("\xC3\x89lan Vital")},
        // A letter outside the basic plane spans two UTF-16 units and stays.
        {QString::fromUtf8("\xF0\x90\x90\xA8x"), QString::fromUtf8("\xF0\x90\x90\xA8x")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TTextHelperQmlService::capitalizeEachWordInString(c.text), c.expected) << c.text.toStdString();

    // A null string comes back empty but not null, which isEmpty() alone could not tell apart.
    const QString empty = TTextHelperQmlService::capitalizeEachWordInString(QString());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
}

TEST(TextHelperColorCodings, BecomeFontTags)
{
    // The colour comes out in lower case even though the coding has upper-case hex digits, so the
    // comparison is sensitive to case.
    EXPECT_EQ(TTextHelperQmlService::replaceColorCodingsWithHtmlTags(QStringLiteral("a {#FF8000|hot} b")),
              QStringLiteral("a <font color=\"#ff8000\">hot</font> b"));
    // Five digits are no colour coding.
    EXPECT_EQ(TTextHelperQmlService::replaceColorCodingsWithHtmlTags(QStringLiteral("{#12345|x}")),
              QStringLiteral("{#12345|x}"));
}

// A player's or the server's text for a tooltip that detects markup: text
// that detection reads as plain is left alone (escaped, "a & b" would show
// "&amp;"); text it reads as markup is escaped so that it is still read as
// markup and shows its brackets, its line breaks kept.
TEST(TextHelperTooltipText, EscapedOnlyWhereDetectionWouldReadMarkup)
{
    // In the second row the line break stands before the first tag and the text counts as plain,
    // so its tags remain. In the third row the tag comes first, so the whole text is escaped,
    // including the ampersand and the line break after it.
    const struct
    {
        const char* m_Text;
        const char* m_Shown;
    } cases[] = {
        {"a & b", "a & b"},
        {"first line\n<b>second</b>", "first line\n<b>second</b>"},
        {"<b>boss</b> & co\nnext", "&lt;b&gt;boss&lt;/b&gt; &amp; co<br>next"},
        {"cave <table>", "cave &lt;table&gt;"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Text);
        const QString shown = TTextHelperQmlService::escapedForMarkup(QString::fromUtf8(c.m_Text));
        EXPECT_EQ(shown, QString::fromUtf8(c.m_Shown));
        // Whatever it became, the tooltip draws it in the format that shows
        // the text as written.
        const bool escaped = shown != QString::fromUtf8(c.m_Text);
        // AutoText asks the function to decide from the text it is given. It must therefore
        // recognise the escaped form as rich text without being told that escaping took place.
        EXPECT_EQ(TTextHelperQmlService::tooltipTextFormat(shown, Qt::AutoText),
                  escaped ? Qt::RichText : Qt::PlainText);
    }
    // A format that the page names stays.
    EXPECT_EQ(TTextHelperQmlService::tooltipTextFormat(QStringLiteral("<b>x</b>"), Qt::PlainText), Qt::PlainText);
    EXPECT_EQ(TTextHelperQmlService::tooltipTextFormat(QStringLiteral("x"), Qt::RichText), Qt::RichText);
}

// Filled in one pass, as QString::arg with several arguments fills them: a
// name holding a placeholder stays as it came, whatever place it takes.
TEST(TextHelperArguments, FillsEveryPlaceholderInOnePass)
{
    // Placeholders are ranked by number, not by position or by counting from 1. In "%10 then %2"
    // the lower number 2 takes "a" and 10 takes "b"; %10 is read as one two-digit placeholder, not
    // as %1 followed by a zero. Repeats share one argument, a placeholder without an argument
    // stays in the text, and surplus arguments are ignored.
    const struct
    {
        const char* text;
        QVariantList arguments;
        const char* expected;
    } cases[] = {
        {"%1x %2", {5, QStringLiteral("Sword %2 of %1")}, "5x Sword %2 of %1"},
        {"%1 is %2", {QStringLiteral("Ann %2"), QStringLiteral("online")}, "Ann %2 is online"},
        {"%2 before %1", {QStringLiteral("a"), QStringLiteral("b")}, "b before a"},
        // The lowest-numbered placeholder takes the first argument.
        {"%3 and %5", {QStringLiteral("a"), QStringLiteral("b")}, "a and b"},
        {"%1 %1 %2", {QStringLiteral("x"), 2}, "x x 2"},
        {"%10 then %2", {QStringLiteral("a"), QStringLiteral("b")}, "b then a"},
        {"%1 and %2", {QStringLiteral("only")}, "only and %2"},
        {"100% of %1", {1.5}, "100% of 1.5"},
        {"%1", {true}, "1"},
        {"no placeholder", {QStringLiteral("x")}, "no placeholder"},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TTextHelperQmlService::arg(QString::fromUtf8(c.text), c.arguments).toStdString(),
                  std::string(c.expected))
            << c.text;
}

// The local forms in a machine zone without daylight saving; server times
// in Berlin whatever the machine's zone.
class TextHelperDateTest : public ::testing::Test
{
protected:
    // Builds the moment in UTC, so the number does not depend on the zone the fixture sets. Going
    // through quint32 keeps the low 32 bits, and moments from 2038 onwards come out as negative
    // ints, which the date functions are expected to read as unsigned again.
    static int timestampOf(int year, int month, int day, int hour, int minute, int second)
    {
        const QDateTime moment(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
        return static_cast<int>(static_cast<quint32>(moment.toSecsSinceEpoch()));
    }

private:
    // The fixture is built anew for each test, so the zone is in place before the test body runs.
    // The expected local times are nine hours ahead of UTC and fail under another zone.
    orvan::testsupport::TScopedTimeZone m_TimeZone{"Asia/Tokyo"};
};

TEST_F(TextHelperDateTest, LocalDateTimeShowsSecondsUnlessAskedNotTo)
{
    const int timestamp = timestampOf(2024, 7, 1, 10, 0, 5);
    EXPECT_EQ(TTextHelperQmlService::formatDateTime(timestamp), QStringLiteral("2024-07-01, 19:00:05"));
    EXPECT_EQ(TTextHelperQmlService::formatDateTime(timestamp, false), QStringLiteral("2024-07-01, 19:00"));
    // -1 is 4294967295 seconds after the epoch, not a second before it.
    EXPECT_EQ(TTextHelperQmlService::formatDateTime(-1), QStringLiteral("2106-02-07, 15:28:15"));
}

TEST_F(TextHelperDateTest, BerlinTimeLeavesSecondsOutUnlessAsked)
{
    // July is in summer time, two hours ahead of UTC, so 10:00 becomes 12:00 CEST; December is one
    // hour ahead, so 17:30:05 becomes 18:30:05 CET. With Tokyo as the machine zone, a result in
    // local time would show up here.
    EXPECT_EQ(TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(timestampOf(2024, 7, 1, 10, 0, 5)),
              QStringLiteral("2024-07-01, 12:00 CEST"));
    EXPECT_EQ(TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(timestampOf(2024, 12, 24, 17, 30, 5), true),
              QStringLiteral("2024-12-24, 18:30:05 CET"));
    EXPECT_EQ(TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(-1, true),
              QStringLiteral("2106-02-07, 07:28:15 CET"));
}

} // namespace
