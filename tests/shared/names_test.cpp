#include "shared/coordinate/coordinate.h"
#include "shared/names/gameday.h"
#include "shared/names/numbermaps.h"
#include "shared/names/twowaymap.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

QDateTime berlin(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), orvan::shared::gameDayTimeZone());
}

TEST(GameDay, BeginsAtTenInTheGameDayZone)
{
    ASSERT_TRUE(orvan::shared::gameDayTimeZone().isValid());
    const struct
    {
        QDateTime moment, start;
    } cases[] = {
        {berlin(2024, 3, 5, 9, 59), berlin(2024, 3, 4, 10, 0)},
        {berlin(2024, 3, 5, 10, 0), berlin(2024, 3, 5, 10, 0)},
        {berlin(2024, 3, 5, 23, 59), berlin(2024, 3, 5, 10, 0)},
        {berlin(2024, 1, 1, 0, 30), berlin(2023, 12, 31, 10, 0)},
        // Summer time: 08:30 UTC is 10:30 in the zone.
        {QDateTime(QDate(2024, 7, 1), QTime(8, 30), Qt::UTC), berlin(2024, 7, 1, 10, 0)},
        {QDateTime(QDate(2024, 7, 1), QTime(7, 59), Qt::UTC), berlin(2024, 6, 30, 10, 0)},
        // The day after the switch to summer time is 23 hours long.
        {berlin(2024, 3, 31, 9, 0), berlin(2024, 3, 30, 10, 0)},
    };
    for (const auto& c : cases) {
        const QDateTime start = orvan::shared::startOfGameDay(c.moment);
        EXPECT_EQ(start.toMSecsSinceEpoch(), c.start.toMSecsSinceEpoch())
            << c.moment.toString(Qt::ISODate).toStdString();
    }
}

TEST(NumberMaps, PairsAreOneToOneAndOutsidersHaveNoPartner)
{
    const auto& screenshots = orvan::shared::screenshotEventKindMap();
    for (int kind = 1; kind <= 13; ++kind) {
        EXPECT_EQ(screenshots.toRight(kind), kind);
        EXPECT_EQ(screenshots.toLeft(kind), kind);
    }
    EXPECT_FALSE(screenshots.toRight(0).has_value());
    EXPECT_FALSE(screenshots.toRight(14).has_value());
    EXPECT_FALSE(screenshots.toLeft(14).has_value());

    const auto& bugReports = orvan::shared::bugReportCategoryMap();
    for (int category = 0; category <= 3; ++category) {
        EXPECT_EQ(bugReports.toRight(category), category);
        EXPECT_EQ(bugReports.toLeft(category), category);
    }
    EXPECT_FALSE(bugReports.toRight(-1).has_value());
    EXPECT_FALSE(bugReports.toRight(4).has_value());
    EXPECT_FALSE(bugReports.toLeft(4).has_value());

    const shared::TTwoWayMap<int, char> distinct{{1, 'a'}, {2, 'b'}};
    EXPECT_EQ(distinct.toRight(2), 'b');
    EXPECT_EQ(distinct.toLeft('a'), 1);
}

TEST(TwoWayMap, ThrowingLookUpsRefuseNumbersWithoutPartner)
{
    enum class EClient {
        First = -1,
        Second = 0,
        Third = 1
    };
    const auto map = shared::TTwoWayMap<int, EClient>::identity(-1, 1);
    EXPECT_EQ(map.toRightOrThrow(-1), EClient::First);
    EXPECT_EQ(map.toLeftOrThrow(EClient::Third), 1);
    EXPECT_FALSE(map.toRight(2).has_value());
    for (const auto& lookUp :
         std::vector<std::function<void()>>{[&] { map.toRightOrThrow(-2); }, [&] { map.toRightOrThrow(2); },
                                            [&] { map.toLeftOrThrow(static_cast<EClient>(5)); }}) {
        try {
            lookUp();
            ADD_FAILURE() << "a number without partner was converted";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
    }
}

TEST(Coordinate, AddsComparesAndPrintsComponentWise)
{
    const shared::TCoordinate field(10, 20, 7);
    EXPECT_EQ(field.add(shared::TExtent(-1, 2, 1)), shared::TCoordinate(9, 22, 8));
    EXPECT_NE(field, shared::TCoordinate(10, 20, 8));
    EXPECT_EQ(shared::TExtent(10, 20, 7), field);
    std::ostringstream text;
    text << field;
    EXPECT_EQ(text.str(), "10,20,7");
}

} // namespace
