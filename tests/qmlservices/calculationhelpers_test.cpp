/*
 * Checks free calculation functions for the market fee, a chart's upper bound, the start of the
 * server day and cutting one rectangle out of a list of others. The tests are mostly tables whose
 * rows carry a reason that is printed on failure. The server day tests use a fixture that supplies
 * the Berlin time zone and skips them where it isn't available. The rectangle tests check exact
 * pieces in order first, then the properties that the pieces must have together.
 */
#include "qmlservices/calculationhelpers.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The fee is 2 % of amount times piece price, rounded up and then kept between 20 and 250000. For
// 3 pieces at 1001 the product is 3003, 2 % of it is 60.06, and the fee is 61.
TEST(MarketFee, TwoPercentRoundedUpBetweenTheBounds)
{
    struct TCase
    {
        quint32 amount;
        quint64 piecePrice;
        quint64 fee;
        const char* reason;
    };
    // The last row is the one that reveals a wrapped product: 2 times 2^63 would become 0 and cost
    // 20. In the row before it even a wrapped product would still be huge and reach the cap.
    const TCase cases[] = {
        {1, 1, 20, "raised to the smallest fee"},
        {0, 123456, 20, "nothing offered still costs the smallest fee"},
        {10, 1000, 200, "2 % exactly"},
        {3, 1001, 61, "the ceiling of 60.06"},
        {1, 1000, 20, "20 exactly is kept"},
        {1, 1050, 21, "just above the smallest fee"},
        {1, 12500000, 250000, "250000 exactly is kept"},
        {1, 100000000, 250000, "capped at the largest fee"},
        {0xFFFFFFFFu, 0xFFFFFFFFFFFFFFFFull, 250000, "a product past 64 bits is capped"},
        {2, 0x8000000000000000ull, 250000, "a product of exactly 2^64 saturates, never wraps to 0"},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(orvan::market::calculateMarketFee(testCase.amount, testCase.piecePrice), testCase.fee)
            << testCase.reason;
}

// The bound changes only when the value exceeds it or when it lies more than 40 % above the value;
// it then becomes 120 % of the value, rounded up and at least 1. The gap between 120 % and 140 %
// keeps the axis from jumping with each small change.
TEST(ChartMaximum, GrowsWithHeadroomAndShrinksOnlyWellAboveTheValue)
{
    struct TCase
    {
        double current;
        double value;
        double expected;
        const char* reason;
    };
    // With a bound of 5 and a value of 0.1, the new bound would be 0.12, which rounds up to 1. A
    // bound of 0 with a value of 0 meets neither condition and so stays 0, below the usual
    // minimum.
    const TCase cases[] = {
        {100, 90, 100, "within 40 % above the value: kept"},
        {100, 101, 122, "the value passed the bound: ceiling of 121.2"},
        {200, 100, 120, "more than 40 % above the value: shrinks to 120 %"},
        {140, 100, 140, "exactly 40 % above is kept"},
        {145, 100, 120, "45 % above shrinks"},
        {100, 100, 100, "the value at the bound is kept"},
        {0, 0, 0, "nothing to show keeps 0"},
        {5, 0.1, 1, "never below 1"},
        {0, 0.5, 1, "a first small value gives 1"},
        {10, -5, 1, "a negative value gives the smallest bound"},
    };
    // The expected bounds are whole numbers, which a double holds exactly, so no tolerance is
    // needed.
    for (const TCase& testCase : cases)
        EXPECT_EQ(orvan::shared::adaptChartMaximum(testCase.current, testCase.value), testCase.expected)
            << testCase.reason;
}

// Gives the day tests a Berlin zone and a short way to write local times in it.
class ServerDayStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the bodies can rely on a valid
        // zone.
        if (!m_Berlin.isValid())
            GTEST_SKIP() << "the time-zone database is not installed";
    }

    QDateTime berlin(int year, int month, int day, int hour, int minute, int second = 0) const
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second), m_Berlin);
    }

    QTimeZone m_Berlin{QByteArray("Europe/Berlin")};
};

// A moment before 10:00 Berlin time belongs to the day that started on the previous date. On 12
// June 09:59 is 07:59 UTC and gives 11 June 10:00; one minute later gives 12 June.
TEST_F(ServerDayStart, StartsAtTenInTheMorningBerlinTime)
{
    struct TCase
    {
        QDateTime now;
        QDate expectedDate;
        const char* reason;
    };
    // The row at 02:30 on 27 October names an hour that occurs twice, but both readings are before
    // 10:00 and give the same day.
    const TCase cases[] = {
        {berlin(2024, 6, 12, 9, 59), QDate(2024, 6, 11), "09:59 belongs to the previous day"},
        {berlin(2024, 6, 12, 9, 59, 59), QDate(2024, 6, 11), "the last second before"},
        {berlin(2024, 6, 12, 10, 0), QDate(2024, 6, 12), "10:00 exactly starts the day"},
        {berlin(2024, 6, 12, 23, 59), QDate(2024, 6, 12), "late evening"},
        {berlin(2024, 1, 1, 0, 30), QDate(2023, 12, 31), "across the turn of the year"},
        // Spring: the clocks jump from 02:00 to 03:00 on 31 March 2024.
        {berlin(2024, 3, 31, 9, 59), QDate(2024, 3, 30), "summer time, the day before in winter time"},
        {berlin(2024, 3, 31, 10, 0), QDate(2024, 3, 31), "first game day in summer time"},
        // Autumn: the clocks go back from 03:00 to 02:00 on 27 October 2024.
        {berlin(2024, 10, 27, 9, 59), QDate(2024, 10, 26), "winter time, the day before in summer time"},
        {berlin(2024, 10, 27, 10, 0), QDate(2024, 10, 27), "first game day in winter time"},
        {berlin(2024, 10, 27, 2, 30), QDate(2024, 10, 26), "in the repeated hour"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.reason);
        // The same moment given in UTC.
        const QDateTime result = orvan::shared::serverDayStartAt(testCase.now.toUTC());
        // QDateTime's equality compares moments and ignores the zone, so the zone, date and local
        // time are checked separately from the final comparison.
        EXPECT_EQ(result.timeSpec(), Qt::TimeZone);
        EXPECT_EQ(result.timeZone().id(), QByteArray("Europe/Berlin"));
        EXPECT_EQ(result.date(), testCase.expectedDate);
        EXPECT_EQ(result.time(), QTime(10, 0));
        EXPECT_EQ(result, QDateTime(testCase.expectedDate, QTime(10, 0), m_Berlin));
    }
    // The previous day's 10:00 after the spring change lies 23 hours back.
    EXPECT_EQ(orvan::shared::serverDayStartAt(berlin(2024, 3, 31, 9, 59)).secsTo(berlin(2024, 3, 31, 10, 0)),
              23 * 3600);
}

// Uses the real clock, so it can only set limits for the result. The moment is taken before the
// call, and one second is allowed in case 10:00 passes in between.
TEST_F(ServerDayStart, CurrentDayStartIsTheLastTenOClockBeforeNow)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime start = orvan::shared::currentServerDayStart();
    EXPECT_EQ(start.time(), QTime(10, 0));
    EXPECT_LE(start, before.addSecs(1));
    // addDays keeps the local time of day, so this is the next 10:00 even when the clocks change
    // and the day has 23 or 25 hours.
    EXPECT_GT(start.addDays(1), before);
}

using TRects = std::vector<QRectF>;

// The left and right pieces take the full height, and the top and bottom pieces only the width of
// the overlap. Cutting (40, 20, 20, 10) from 100 by 50 leaves areas 2000, 2000, 400 and 400, which
// is 5000 less the 200 cut out.
TEST(SubtractRectFromRects, KeepsOnlyThePartsOutsideTheCut)
{
    const QRectF r(0, 0, 100, 50);
    struct TCase
    {
        QRectF cut;
        TRects before;
        TRects after;
        const char* reason;
    };
    // Sharing only an edge isn't an overlap, so such a rectangle stays whole. Pieces take the
    // place of the rectangle they came from, and the list comparison depends on that order.
    const TCase cases[] = {
        {QRectF(-10, -10, 200, 200), {r}, {}, "covered completely: removed"},
        {QRectF(200, 200, 10, 10), {r}, {r}, "not touching: kept"},
        {QRectF(100, 0, 10, 50), {r}, {r}, "touching the right edge: kept"},
        {QRectF(0, 50, 100, 10), {r}, {r}, "touching the bottom edge: kept"},
        {QRectF(40, 20, 20, 10),
         {r},
         {QRectF(0, 0, 40, 50), QRectF(60, 0, 40, 50), QRectF(40, 0, 20, 20), QRectF(40, 30, 20, 20)},
         "from the middle: left, right, top, bottom"},
        {QRectF(-10, 20, 50, 10),
         {r},
         {QRectF(40, 0, 60, 50), QRectF(0, 0, 40, 20), QRectF(0, 30, 40, 20)},
         "over the left edge: no left piece"},
        {QRectF(0, 0, 100, 20), {r}, {QRectF(0, 20, 100, 30)}, "the top strip: only a bottom piece"},
        {QRectF(40, 20, 20, 10),
         {QRectF(200, 0, 10, 10), r, QRectF(45, 25, 5, 2)},
         {QRectF(200, 0, 10, 10), QRectF(0, 0, 40, 50), QRectF(60, 0, 40, 50), QRectF(40, 0, 20, 20),
          QRectF(40, 30, 20, 20)},
         "each of the list in order"},
        {QRectF(1, 1, 1, 1), {}, {}, "an empty list stays empty"},
    };
    for (const TCase& testCase : cases) {
        TRects rects = testCase.before;
        orvan::shared::subtractRectFromRects(testCase.cut, rects);
        EXPECT_EQ(rects, testCase.after) << testCase.reason;
    }
}

// The cut lies wholly inside the rectangle, so the remaining area is a plain difference: 4800 less
// 772.5, or 4027.5. The check at the end would fail if the pieces left a gap.
TEST(SubtractRectFromRects, PiecesCoverTheRestWithoutOverlap)
{
    const QRectF r(0.5, 1.25, 80, 60);
    const QRectF cut(20.25, 10.5, 30, 25.75);
    TRects rects{r};
    orvan::shared::subtractRectFromRects(cut, rects);
    double area = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        area += rects[i].width() * rects[i].height();
        EXPECT_FALSE(rects[i].intersects(cut));
        // Starts after the current piece, so each pair is tested once and no piece is compared
        // with itself. Touching edges don't count as intersecting.
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " and " << j;
    }
    EXPECT_DOUBLE_EQ(area, r.width() * r.height() - cut.width() * cut.height());
}

} // namespace
