/*
 * Checks the texts for durations, clock times, key sequences, counts and dates. The worded
 * durations run with a translator that prints the chosen id and its arguments, so both the choice
 * of form and the numbers passed to it are visible. The date tests replace process-wide state, the
 * default locale and for the local forms also the time zone, and put it back afterwards. Server
 * times must come out in Berlin time whatever the zone of the machine or of the given moment.
 */
#include "shared/text/textformatting.h"

#include "common/idtranslator.h"

#include <QDateTime>
#include <QKeySequence>
#include <QLocale>
#include <QTimeZone>

#include "support/scopedtimezone.h"

#include <gtest/gtest.h>

#include <optional>

#include <ctime>
#include <limits>

namespace {

using namespace orvan::shared;

// The number beside each id is how many arguments its text takes, and it has to match the brackets
// in the expected texts: an id with 2 prints as (1,0). An id used by a new case needs an entry
// here as well.
QHash<QString, int> durationIds()
{
    return {{QStringLiteral("time_second_short"), 1},
            {QStringLiteral("time_minutes_and_seconds_short"), 2},
            {QStringLiteral("time_minutes_short"), 1},
            {QStringLiteral("time_hour_short"), 1},
            {QStringLiteral("time_hours_and_minutes_short"), 2},
            {QStringLiteral("time_days_hours_and_minutes_short"), 3},
            {QStringLiteral("time_hours_and_minutes"), 2},
            {QStringLiteral("time_second"), 1},
            {QStringLiteral("time_seconds_plural"), 1},
            {QStringLiteral("time_minutes"), 1},
            {QStringLiteral("time_less_than_one_minute"), 0}};
}

// The translator is a member, so it exists before a test body starts and goes away with the
// fixture object, which is created anew for each test. Tests outside this fixture see untranslated
// ids.
class WordedDurationTest : public ::testing::Test
{
protected:
    orvan::testsupport::TIdTranslator m_Translator{durationIds()};
};

TEST_F(WordedDurationTest, ShortFormsChooseTheirIdByTheSizeOfTheDuration)
{
    // The texts are produced while the table is initialised, inside the test body, when the
    // translator is already there. Negative durations stay in the smallest form and keep only a
    // remainder: -61 minutes gives -1. The days form starts above 1440 minutes, so exactly one day
    // is still 24 hours and 0 minutes.
    struct
    {
        QString text;
        const char* expected;
    } const cases[] = {
        {formatMinutesAndSecondsShortText(59), "time_second_short(59)"},
        {formatMinutesAndSecondsShortText(60), "time_minutes_and_seconds_short(1,0)"},
        {formatMinutesAndSecondsShortText(3600), "time_minutes_and_seconds_short(60,0)"},
        {formatMinutesAndSecondsShortText(-5), "time_second_short(-5)"},
        {formatMillisecondsShortText(61999), "time_minutes_and_seconds_short(1,1)"},
        {formatMillisecondsShortText(-999), "time_second_short(0)"},
        {formatHoursAndMinutesShortText(59), "time_minutes_short(59)"},
        {formatHoursAndMinutesShortText(60), "time_hours_and_minutes_short(1,0)"},
        {formatHoursAndMinutesShortText(-61), "time_minutes_short(-1)"},
        {formatHoursOrMinutesShortText(0), "time_minutes_short(0)"},
        {formatHoursOrMinutesShortText(120), "time_hour_short(2)"},
        {formatHoursOrMinutesShortText(121), "time_hours_and_minutes_short(2,1)"},
        {formatDaysHoursAndMinutesShortText(1440), "time_hours_and_minutes_short(24,0)"},
        {formatDaysHoursAndMinutesShortText(1441), "time_days_hours_and_minutes_short(1,0,1)"},
        {formatDaysHoursAndMinutesShortText(3 * 1440 + 5 * 60 + 7), "time_days_hours_and_minutes_short(3,5,7)"},
        {formatHoursAndMinutesText(125), "time_hours_and_minutes(2,5)"},
        {formatHoursAndMinutesText(0), "time_hours_and_minutes(0,0)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected));
}

TEST_F(WordedDurationTest, MillisecondsAsSecondsRoundUp)
{
    // Both steps round up: 60001 ms is 61 s, which is above 60 s and so becomes 2 minutes, while
    // exactly 60 s stays in seconds. The singular id is for 1 second only, so 0 takes the plural.
    // The largest value shows that rounding up does not overflow: it is 9223372036854776 s, or
    // 153722867280913 minutes.
    struct
    {
        qint64 milliseconds;
        const char* expected;
    } const cases[] = {
        {1, "time_second(1)"},
        {1000, "time_second(1)"},
        {1001, "time_seconds_plural(2)"},
        {0, "time_seconds_plural(0)"},
        {60000, "time_seconds_plural(60)"},
        {60001, "time_minutes(2)"},
        {120000, "time_minutes(2)"},
        {120001, "time_minutes(3)"},
        // A negative count has no unsigned number of seconds.
        {-5000, "time_seconds_plural(0)"},
        {std::numeric_limits<qint64>::max(), "time_minutes(153722867280913)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatMillisecondsAsSecondsText(c.milliseconds), QString::fromUtf8(c.expected)) << c.milliseconds;
}

TEST(UntranslatedDuration, IsTheIdItself)
{
    // The test is outside the fixture, so the id comes back without the argument 2.
    EXPECT_EQ(formatMillisecondsAsSecondsText(60001), QStringLiteral("time_minutes"));
}

TEST(ClockTexts, PadEachNumberToTwoDigits)
{
    // The leading unit is not wrapped into a larger one and may grow past two digits: 6000 s is
    // 100 minutes. The hours form drops the seconds, so 3725 s, which is 1 h 2 min 5 s, gives
    // 01:02.
    EXPECT_EQ(formatSecondsAsMinutesAndSeconds(65), QStringLiteral("01:05"));
    EXPECT_EQ(formatSecondsAsMinutesAndSeconds(6000), QStringLiteral("100:00"));
    EXPECT_EQ(formatSecondsAsMinutesAndSeconds(0), QStringLiteral("00:00"));
    EXPECT_EQ(formatSecondsAsHoursAndMinutes(3725), QStringLiteral("01:02"));
    EXPECT_EQ(formatSecondsAsHoursAndMinutes(360059), QStringLiteral("100:00"));
}

TEST(CompactUnitForm, TakesTheFirstMatchingUnit)
{
    // From ten of a unit upwards it stands alone; below that the next smaller unit follows, padded
    // to two digits. 863999 s is one second short of ten days and shows 9d23, with the rest cut
    // off. A negative number matches no larger unit and is shown in plain seconds.
    struct
    {
        qint64 seconds;
        const char* expected;
    } const cases[] = {
        {863999, "9d23"}, {864000, "10d"}, {86400 + 5 * 3600, "1d05"},
        {86400, "1d00"},  {36000, "10h"},  {35999, "9h59"},
        {3660, "1h01"},   {600, "10m"},    {599, "9m59"},
        {65, "1m05"},     {59, "59s"},     {0, "0s"},
        {-5, "-5s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSecondsAsDaysHoursMinutes(c.seconds), QString::fromUtf8(c.expected)) << c.seconds;
}

TEST(KeySequenceShort, KeepsTheModifiersInitialsAndTheKey)
{
    // In the portable text, Ctrl with the plus key is Ctrl++, so the last plus is the key and must
    // survive while the one before it is a separator. In AA the first letter stands for Alt and
    // the second is the key.
    struct
    {
        QKeySequence sequence;
        const char* expected;
    } const cases[] = {
        {QKeySequence(), ""},
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_F1), "CSF1"},
        {QKeySequence(Qt::CTRL + Qt::Key_Plus), "C+"},
        {QKeySequence(Qt::Key_Plus), "+"},
        {QKeySequence(Qt::ALT + Qt::Key_A), "AA"},
        {QKeySequence(Qt::Key_Escape), "Esc"},
        {QKeySequence(Qt::KeypadModifier + Qt::Key_Plus), "N+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatKeySequenceShort(c.sequence), QString::fromUtf8(c.expected))
            << c.sequence.toString(QKeySequence::PortableText).toStdString();
    }
}

TEST(CountShort, AbbreviatesFromTenThousandAndCapsAtSixtyFiveThousand)
{
    // Thousands are cut, so 64999 is 64k. From 65000 on the text stays the same up to the largest
    // value. Below 10000 the digits are shown without grouping.
    EXPECT_EQ(formatCountShort(0), QStringLiteral("0"));
    EXPECT_EQ(formatCountShort(9999), QStringLiteral("9999"));
    EXPECT_EQ(formatCountShort(10000), QStringLiteral("10k"));
    EXPECT_EQ(formatCountShort(64999), QStringLiteral("64k"));
    EXPECT_EQ(formatCountShort(65000), QStringLiteral("65k+"));
    EXPECT_EQ(formatCountShort(std::numeric_limits<quint32>::max()), QStringLiteral("65k+"));
}

// Builds a moment in UTC, so the expected texts show the full shift to the zone under test.
QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Goes through 32 unsigned bits, the form in which the timestamps are passed as int. Moments from
// 2038-01-19 03:14:08 UTC on come out negative.
int timestampOf(const QDateTime& dateTime)
{
    return static_cast<int>(static_cast<quint32>(dateTime.toSecsSinceEpoch()));
}

// Names through the default locale, which the application sets to US
// English at start; the machine's zone must not matter for server times.
class ServerTimeTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_PreviousLocale); }

private:
    // A default-constructed QLocale takes the default locale of that moment. The member is built
    // before SetUp changes the default, so it holds the one to restore.
    QLocale m_PreviousLocale;
};

TEST_F(ServerTimeTest, IsShownInBerlinWithCetOrCest)
{
    // Berlin is one hour ahead of UTC in winter and two in summer. In spring one second leads from
    // 01:59:59 to 03:00:00. In autumn the hour from 02:00 occurs twice, and only the suffix tells
    // the two apart. The Tokyo noon is 03:00 UTC and therefore 05:00 in Berlin.
    struct
    {
        QDateTime moment;
        bool withSeconds;
        const char* expected;
    } const cases[] = {
        {utc(2024, 7, 1, 10, 0), false, "2024-07-01, 12:00 CEST"},
        {utc(2024, 1, 15, 12, 0, 30), true, "2024-01-15, 13:00:30 CET"},
        // Across the spring change (01:00 UTC) and the autumn one.
        {utc(2024, 3, 31, 0, 59, 59), true, "2024-03-31, 01:59:59 CET"},
        {utc(2024, 3, 31, 1, 0), true, "2024-03-31, 03:00:00 CEST"},
        {utc(2024, 10, 27, 0, 59, 59), true, "2024-10-27, 02:59:59 CEST"},
        {utc(2024, 10, 27, 1, 0), true, "2024-10-27, 02:00:00 CET"},
        // A moment given in another zone is converted, not reinterpreted.
        {QDateTime(QDate(2024, 7, 1), QTime(12, 0), QTimeZone(QByteArrayLiteral("Asia/Tokyo"))), false,
         "2024-07-01, 05:00 CEST"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatServerDateTime(c.moment, c.withSeconds), QString::fromUtf8(c.expected));
    // The 59 seconds are dropped and do not round the minute up.
    EXPECT_EQ(formatDateTimeInServerTimeZone(utc(2024, 7, 1, 10, 0, 59)), QStringLiteral("2024-07-01, 12:00 CEST"));
}

TEST_F(ServerTimeTest, NamedPatternsUseTheDefaultLocale)
{
    // 23:30 UTC is already past midnight in Berlin, so the day must come from the converted time
    // too.
    EXPECT_EQ(formatServerDateTimeShort(utc(2024, 1, 5, 23, 30)), QStringLiteral("Jan 06, 00:30 CET"));
    EXPECT_EQ(formatServerDateTimeWithWeekday(timestampOf(utc(2024, 7, 1, 10, 0))),
              QStringLiteral("Mon 2024-07-01, 12:00 CEST"));
}

TEST_F(ServerTimeTest, ANegativeTimestampIsAMomentAfter2038)
{
    // 4294967295 s after the epoch: 2106-02-07 06:28:15 UTC.
    EXPECT_EQ(formatServerDateTimeWithWeekday(-1), QStringLiteral("Sun 2106-02-07, 07:28 CET"));
}

// The machine's zone set to one without daylight saving, for the local
// forms.
class LocalTimeTest : public ServerTimeTest
{
protected:
    void SetUp() override
    {
        // The zone is created after the base has set the locale, and TearDown undoes both in the
        // opposite order. The optional is what lets the zone object start and end at these points.
        ServerTimeTest::SetUp();
        m_TimeZone.emplace("Asia/Tokyo");
    }
    void TearDown() override
    {
        m_TimeZone.reset();
        ServerTimeTest::TearDown();
    }

private:
    std::optional<orvan::testsupport::TScopedTimeZone> m_TimeZone;
};

TEST_F(LocalTimeTest, LocalFormsUseTheMachinesZone)
{
    // Tokyo is nine hours ahead, so this is 05:00 on the next day. In Berlin it would still be
    // July 1, so a mix-up of the two zones shows in the date alone.
    const int timestamp = timestampOf(utc(2024, 7, 1, 20, 0));
    EXPECT_EQ(formatDate(timestamp), QStringLiteral("2024-07-02"));
    EXPECT_EQ(formatDateTimeWithWeekday(timestamp), QStringLiteral("Tue 2024-07-02, 05:00"));
    // The int is read as unsigned here too; as a signed value it would be a moment in 1969.
    EXPECT_EQ(formatDate(-1), QStringLiteral("2106-02-07"));
}

} // namespace

TEST(ServerTime, UnixSecondsShowInTheServerZoneWithSummerTime)
{
    using orvan::shared::dateTimeFromUnixSeconds;
    // The returned value is already in the server zone, so the epoch reads 01:00 when formatted
    // without any conversion.
    const QDateTime epoch = dateTimeFromUnixSeconds(0);
    EXPECT_EQ(epoch.toString(QStringLiteral("yyyy-MM-dd HH:mm")), QStringLiteral("1970-01-01 01:00"));
    const QDateTime july = dateTimeFromUnixSeconds(1783857600); // 2026-07-12 12:00 UTC
    EXPECT_EQ(july.toString(QStringLiteral("HH:mm")), QStringLiteral("14:00"));
    // The largest 32-bit count must not turn negative, and its milliseconds need 64 bits. This
    // check does not depend on the zone.
    EXPECT_EQ(dateTimeFromUnixSeconds(4294967295U).toMSecsSinceEpoch(), Q_INT64_C(4294967295000));
}
