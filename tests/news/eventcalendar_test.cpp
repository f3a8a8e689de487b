/*
 * Checks how a list of events turns into what the start screen and the calendar show.
 * buildStartScreenSchedule sorts the events into current and upcoming for one moment in time,
 * while buildCalendarDays spreads them over a range of days, with regular and seasonal events in
 * separate maps keyed by ISO date. Both return raw entry objects that the tests must delete,
 * through TScheduleHolder or a qDeleteAll per day. The tests compare titles in order, since the
 * order of the entries is part of the result.
 */
#include "news/eventcalendar.h"

#include "newstestsupport.h"

#include <gtest/gtest.h>

using namespace orvan::news;
using orvan::newstest::berlin;

namespace {

// The description follows from the name, so the expected tooltips can be written out by hand. Both
// dates are inclusive: a one-day event has the same start and end.
TEventInformation event(const char* name, QDate start, QDate end, int priority = 1, bool seasonal = false)
{
    return TEventInformation{start,
                             end,
                             QLatin1String(name),
                             QStringLiteral("About ") + QLatin1String(name),
                             QColor(Qt::red),
                             QColor(Qt::blue),
                             priority,
                             seasonal};
}

// Keeps the order of the entries. Each object must be a TEventQMLEntry, as the result of the cast
// is used directly.
QStringList titles(const QList<QObject*>& entries)
{
    QStringList result;
    for (const QObject* pEntry : entries)
        result.append(qobject_cast<const TEventQMLEntry*>(pEntry)->title());
    return result;
}

// Deletes the lists' entries at the end of a test.
struct TScheduleHolder
{
    // Takes over the entries, so a schedule may be given to one holder only; a second one would
    // delete the same objects again.
    explicit TScheduleHolder(TStartScreenSchedule s)
        : schedule(std::move(s))
    {
    }
    ~TScheduleHolder()
    {
        qDeleteAll(schedule.current);
        qDeleteAll(schedule.upcoming);
    }
    TStartScreenSchedule schedule;
};

} // namespace

// The event day changes at 10:00 Berlin time, not at midnight. One second before, the event ending
// on the 15th is still current and the one starting on the 15th still upcoming. At 10:00 the first
// has ended, and the one-day event is in neither list because its end has come as well; it still
// sets newEventToday.
TEST(StartScreenSchedule, CurrentAndUpcomingAcross10)
{
    const QDate today(2026, 3, 15);
    const EventList events{event("Today only", today, today), event("Running", today.addDays(-2), today.addDays(2)),
                           event("Ends today", today.addDays(-3), today)};
    struct TCase
    {
        const char* name;
        QDateTime now;
        QStringList current;
        QStringList upcoming;
        bool newToday;
    };
    const TCase cases[] = {
        {"09:59:59",
         berlin(2026, 3, 15, 9, 59, 59),
         {QStringLiteral("Ends today"), QStringLiteral("Running")},
         {QStringLiteral("Today only")},
         false},
        {"10:00", berlin(2026, 3, 15, 10), {QStringLiteral("Running")}, {}, true},
    };
    for (const auto& c : cases) {
        TScheduleHolder holder(buildStartScreenSchedule(events, c.now));
        EXPECT_EQ(titles(holder.schedule.current), c.current) << c.name;
        EXPECT_EQ(titles(holder.schedule.upcoming), c.upcoming) << c.name;
        EXPECT_EQ(holder.schedule.newEventToday, c.newToday) << c.name;
    }
}

TEST(StartScreenSchedule, OnlyTheFirstUpcomingDateMetIsListedAndSeasonalEventsOnlyInTooltips)
{
    // The events start on the 18th, 16th, 18th and 14th, in this storage order. A is the first
    // upcoming one met, so its date is taken and B is left out although it starts earlier.
    const QDate today(2026, 3, 15);
    const EventList events{event("A", today.addDays(3), today.addDays(5)),
                           event("B", today.addDays(1), today.addDays(2)),
                           event("Same day as A", today.addDays(3), today.addDays(4), 0),
                           event("Season <now>", today.addDays(-1), today.addDays(30), 0, true)};
    TScheduleHolder holder(buildStartScreenSchedule(events, berlin(2026, 3, 15, 12)));
    // The list is sorted, and priority 0 goes before A's priority 1.
    EXPECT_EQ(titles(holder.schedule.upcoming), (QStringList{QStringLiteral("Same day as A"), QStringLiteral("A")}));
    EXPECT_TRUE(holder.schedule.current.isEmpty());
    // The seasonal event is running but shows up only here, with the angle brackets of its name
    // escaped in both title and description.
    EXPECT_EQ(holder.schedule.currentSeasonalTooltip,
              QStringLiteral("<u>Season &lt;now&gt;:</u><br>\nAbout Season &lt;now&gt;"));
    // Unlike the list above, the tooltip keeps the storage order, so A comes first.
    EXPECT_EQ(holder.schedule.upcomingTooltip,
              QStringLiteral("<u>A:</u><br>\nAbout A<br><br>\n<u>Same day as A:</u><br>\nAbout Same day as A"));
    EXPECT_TRUE(holder.schedule.currentTooltip.isEmpty());
}

TEST(StartScreenSchedule, AnEmptyListGivesEmptyListsAndTooltips)
{
    TScheduleHolder holder(buildStartScreenSchedule({}, berlin(2026, 3, 15, 12)));
    EXPECT_TRUE(holder.schedule.current.isEmpty());
    EXPECT_TRUE(holder.schedule.upcoming.isEmpty());
    EXPECT_TRUE(holder.schedule.upcomingSeasonalTooltip.isEmpty());
    EXPECT_FALSE(holder.schedule.newEventToday);
}

TEST(CalendarDays, EntriesPerDayWithTheirEdgesAndTooltips)
{
    // The 2nd of March is covered by all the events but the backwards one, which ends a day before
    // it starts.
    const EventList events{event("Three days", QDate(2026, 3, 1), QDate(2026, 3, 3), 2),
                           event("One day", QDate(2026, 3, 2), QDate(2026, 3, 2), 2),
                           event("Before", QDate(2026, 3, 2), QDate(2026, 3, 2), 1),
                           event("Season", QDate(2026, 3, 2), QDate(2026, 3, 3), 0, true),
                           event("Backwards", QDate(2026, 3, 9), QDate(2026, 3, 8))};
    TCalendarDays days = buildCalendarDays(events, QDate(2026, 3, 1), QDate(2027, 2, 28));
    // "Before" leads by its lower priority number; the other two share priority 2 and go by title.
    const auto second = days.regular.value(QStringLiteral("2026-03-02"));
    EXPECT_EQ(titles(second),
              (QStringList{QStringLiteral("Before"), QStringLiteral("One day"), QStringLiteral("Three days")}));
    // Each day has its own entry object, so one event can carry the edge flag on some days and not
    // on others.
    const auto edge = [](const QObject* p) { return qobject_cast<const TEventQMLEntry*>(p)->startsOrEndsThatDay(); };
    EXPECT_TRUE(edge(second.at(1))) << "a one-day event starts and ends that day";
    EXPECT_FALSE(edge(second.at(2))) << "the middle day of three";
    EXPECT_TRUE(edge(days.regular.value(QStringLiteral("2026-03-01")).front()));
    EXPECT_TRUE(edge(days.regular.value(QStringLiteral("2026-03-03")).front()));
    // The backwards event leaves nothing on its end date.
    EXPECT_FALSE(days.regular.contains(QStringLiteral("2026-03-08")));
    EXPECT_EQ(calendarTooltip(days.seasonal.value(QStringLiteral("2026-03-03"))),
              QStringLiteral("<u>Season:</u><br>\nAbout Season"));
    EXPECT_EQ(calendarTooltip(days.regular.value(QStringLiteral("2026-03-03"))),
              QStringLiteral("<u>Three days:</u><br>\nAbout Three days"));
    // A day without entries gives an empty tooltip.
    EXPECT_TRUE(calendarTooltip({}).isEmpty());
    // The entries of different days are separate objects, so deleting day by day frees each one
    // once.
    for (const auto& list : days.regular)
        qDeleteAll(list);
    for (const auto& list : days.seasonal)
        qDeleteAll(list);
}

// Both maps order a day's entries by priority, then title, whatever the
// storage order; the seasonal tooltip follows that order.
TEST(CalendarDays, EachDaysEntriesGoByPriorityThenTitleInBothMaps)
{
    const QDate day(2026, 3, 10);
    // Zeta 1, Alpha 2, Beta 1, Gamma 0: Gamma leads by priority, Beta goes before Zeta by title,
    // and Alpha comes last although its name sorts first.
    const char* const names[] = {"Zeta", "Alpha", "Beta", "Gamma"};
    const int priorities[] = {1, 2, 1, 0};
    const QStringList expected{QStringLiteral("Gamma"), QStringLiteral("Beta"), QStringLiteral("Zeta"),
                               QStringLiteral("Alpha")};
    for (const bool seasonal : {false, true}) {
        SCOPED_TRACE(seasonal ? "seasonal" : "regular");
        EventList events;
        for (std::size_t i = 0; i < std::size(names); ++i)
            events.push_back(event(names[i], day, day, priorities[i], seasonal));
        TCalendarDays days = buildCalendarDays(events, QDate(2026, 3, 1), QDate(2027, 2, 28));
        const auto& map = seasonal ? days.seasonal : days.regular;
        // The flag decides the map alone, so the other map must not get even an empty day.
        EXPECT_TRUE((seasonal ? days.regular : days.seasonal).isEmpty());
        EXPECT_EQ(titles(map.value(QStringLiteral("2026-03-10"))), expected);
        EXPECT_EQ(calendarTooltip(map.value(QStringLiteral("2026-03-10"))),
                  QStringLiteral("<u>Gamma:</u><br>\nAbout Gamma<br><br>\n<u>Beta:</u><br>\nAbout Beta<br><br>\n"
                                 "<u>Zeta:</u><br>\nAbout Zeta<br><br>\n<u>Alpha:</u><br>\nAbout Alpha"));
        for (const auto& list : days.regular)
            qDeleteAll(list);
        for (const auto& list : days.seasonal)
            qDeleteAll(list);
    }
}

// A schedule's event may span every day its dates can hold; only the days the
// calendar shows get entry objects, the first and last of them without the
// event's edge unless the event starts or ends there.
TEST(CalendarDays, OnlyTheShownDaysGetEntries)
{
    const QDate first(2026, 3, 1);
    const QDate last(2027, 2, 28);
    // The two long events span 49711 days each, of which the shown range keeps 365.
    const EventList events{event("Always", QDate(1901, 12, 14), QDate(2038, 1, 19)),
                           event("Always seasonal", QDate(1901, 12, 14), QDate(2038, 1, 19), 1, true),
                           event("Ends on the first", QDate(2026, 2, 20), first),
                           event("Long gone", QDate(2020, 1, 1), QDate(2020, 1, 5))};
    TCalendarDays days = buildCalendarDays(events, first, last);
    // 364 days lie between first and last, so 365 keys with both ends. "Always" alone fills them
    // all; the event ending on the first joins an existing day, and the one from 2020 adds none.
    EXPECT_EQ(days.regular.size(), first.daysTo(last) + 1);
    EXPECT_EQ(days.seasonal.size(), first.daysTo(last) + 1);
    // ISO dates sort as text in calendar order, so the map's outer keys are the ends of the range.
    EXPECT_EQ(days.regular.firstKey(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(days.regular.lastKey(), QStringLiteral("2027-02-28"));
    // Marks the entries that carry the edge flag, so title, order and flag are checked in one
    // comparison.
    const auto edges = [&](const QString& day) {
        QStringList titled;
        for (const QObject* pObject : days.regular.value(day)) {
            const auto* pEntry = qobject_cast<const TEventQMLEntry*>(pObject);
            titled << pEntry->title() + (pEntry->startsOrEndsThatDay() ? QStringLiteral(" edge") : QString());
        }
        return titled;
    };
    EXPECT_EQ(edges(QStringLiteral("2026-03-01")),
              (QStringList{QStringLiteral("Always"), QStringLiteral("Ends on the first edge")}));
    // The range ends here but the event does not, so there is no edge.
    EXPECT_EQ(edges(QStringLiteral("2027-02-28")), QStringList{QStringLiteral("Always")});
    for (const auto& list : days.regular)
        qDeleteAll(list);
    for (const auto& list : days.seasonal)
        qDeleteAll(list);
}
