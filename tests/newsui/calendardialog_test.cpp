/*
 * Tests the calendar dialog's controller and its page on top of an event storage and a clock set
 * to 15 March 2026. Events go into the storage first; opening the dialog then builds a map from
 * ISO date to that day's regular events, which the page, the tooltips and the day count draw on.
 * Seasonal events are kept apart from that map. A changed schedule is therefore seen by opening
 * the dialog again, which first closes the one on show.
 */
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "news/events.h"
#include "newsui/calendardialogcontroller.h"

#include "dialogtestfixture.h"
#include "newstestsupport.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <QTest>
#include <functional>

using namespace orvan::news;
using orvan::gamewindow::TCalendarDialogController;
using orvan::gamewindow::test::findItem;

namespace {

// The description puts the name in angle brackets, so the tooltip tests can see that event text is
// escaped before it goes between the tooltip's own tags.
TEventInformation event(const char* name, QDate start, QDate end, int priority = 1, bool seasonal = false)
{
    return TEventInformation{start,
                             end,
                             QLatin1String(name),
                             QStringLiteral("About <") + QLatin1String(name) + QLatin1Char('>'),
                             QColor(QStringLiteral("#ffe080")),
                             QColor(QStringLiteral("#806000")),
                             priority,
                             seasonal};
}

// The bare action that opens the calendar, for the test that goes through handleGameAction(). The
// others call showDialog() directly.
class TOpenCalendar : public orvan::input::gameactions::TGameActionSimple
{
public:
    TOpenCalendar()
        : TGameActionSimple(orvan::input::EGameActionType::OpenCalendar)
    {
    }
};

} // namespace

class CalendarDialogTest : public orvan::gamewindow::test::TDialogTest
{
protected:
    void SetUp() override
    {
        // Comes first because the controller below is given the engine and root item that the base
        // class provides.
        TDialogTest::SetUp();
        m_pEvents = std::make_shared<TEventsStorage>();
        // The fair and the bounty days overlap on the 15th with equal priority, and the season
        // covers all of March. So the 15th has two regular events and a seasonal one, and the 1st
        // a seasonal one alone.
        m_pEvents->onEventsUpdated({event("Spring Fair", QDate(2026, 3, 14), QDate(2026, 3, 16), 2),
                                    event("Bounty Days", QDate(2026, 3, 15), QDate(2026, 3, 15), 2),
                                    event("Season", QDate(2026, 3, 1), QDate(2026, 3, 31), 0, true)});
        m_pDialog = std::make_unique<TCalendarDialogController>(m_pClock, m_pEvents, m_pEngine.get(), root());
    }
    void TearDown() override
    {
        // The controller was given the engine as a raw pointer, so it has to go before the base
        // class takes its fixture down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        orvan::testsupport::TSettableClockService::at(orvan::newstest::berlin(2026, 3, 15, 12));
    std::shared_ptr<TEventsStorage> m_pEvents;
    std::unique_ptr<TCalendarDialogController> m_pDialog;
};

TEST_F(CalendarDialogTest, TheMonthsRunFromThisServerMonthThroughElevenMore)
{
    EXPECT_EQ(m_pDialog->todayDateServer(), QDate(2026, 3, 15));
    EXPECT_EQ(m_pDialog->minimumDate(), QDate(2026, 3, 1));
    // The range starts on the first of the current month and ends with the last day of the
    // eleventh month after it. March 2026 plus eleven is February 2027, which has 28 days.
    EXPECT_EQ(m_pDialog->maximumDate(), QDate(2027, 2, 28));
    // 22:30 UTC on 31 March is 00:30 CEST on 1 April. Today has to follow Berlin's date, not
    // UTC's.
    m_pClock->setDateTime(orvan::newstest::utc(2026, 3, 31, 22, 30));
    EXPECT_EQ(m_pDialog->todayDateServer(), QDate(2026, 4, 1)) << "server time is ahead";
    EXPECT_TRUE(m_pDialog->currentTimeServer().endsWith(QStringLiteral("CEST")));
}

TEST_F(CalendarDialogTest, TheMonthViewShowsTheDaysEventsAndTheirTooltips)
{
    m_pDialog->handleGameAction(std::make_shared<TOpenCalendar>());
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    // Day cells are named after their ISO date, the same form that the map's keys and the tooltip
    // calls use.
    QQuickItem* pDay = findItem(m_pDialog->dialogItem(), QStringLiteral("day-2026-03-15"));
    ASSERT_NE(pDay, nullptr);
    // Walks the whole item tree below a day, since the events need not be its direct children. It
    // is a std::function because the lambda calls itself through the captured reference.
    const std::function<int(QQuickItem*)> countEvents = [&countEvents](QQuickItem* pItem) {
        int count = pItem->objectName() == QLatin1String("calendarEvent") ? 1 : 0;
        for (QQuickItem* pChild : pItem->childItems())
            count += countEvents(pChild);
        return count;
    };
    const auto shownEvents = [&] { return countEvents(pDay); };
    // Counts again until both events are there or two seconds have passed, so the page may create
    // them late. The season is not among the two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownEvents() == 2; }, 2000)) << shownEvents();
    EXPECT_EQ(findItem(m_pDialog->dialogItem(), QStringLiteral("monthTitle"))->property("text").toString(),
              QStringLiteral("March 2026"));
    // Both events have priority 2, so the title decides and Bounty Days leads although it was
    // stored second. The brackets of the descriptions arrive escaped.
    EXPECT_EQ(m_pDialog->getTooltipForDay(QStringLiteral("2026-03-15")),
              QStringLiteral("<u>Bounty Days:</u><br>\nAbout &lt;Bounty Days&gt;<br><br>\n"
                             "<u>Spring Fair:</u><br>\nAbout &lt;Spring Fair&gt;"));
    EXPECT_EQ(m_pDialog->getSeasonalTooltipForDay(QStringLiteral("2026-03-15")),
              QStringLiteral("<u>Season:</u><br>\nAbout &lt;Season&gt;"));
    // Month 13 is no date; such a text gives an empty tooltip and no error.
    EXPECT_TRUE(m_pDialog->getTooltipForDay(QStringLiteral("2026-13-40")).isEmpty());
    EXPECT_FALSE(m_pDialog->eventsMap().contains(QStringLiteral("2026-03-01"))) << "seasonal only";
    // March is the first month of the range, so there is nothing to go back to.
    EXPECT_FALSE(findItem(m_pDialog->dialogItem(), QStringLiteral("previousMonthButton"))->isEnabled());
    EXPECT_TRUE(findItem(m_pDialog->dialogItem(), QStringLiteral("nextMonthButton"))->isEnabled());
}

// A schedule whose event spans every day its dates can hold: the calendar
// makes entries for the twelve months it shows, not for the 136 years.
TEST_F(CalendarDialogTest, AnEventWithoutBoundsGivesEntriesOnlyForTheShownMonths)
{
    m_pEvents->onEventsUpdated({event("Always", QDate(1901, 12, 14), QDate(2038, 1, 19))});
    m_pDialog->showDialog();
    const QVariantMap days = m_pDialog->eventsMap();
    // daysTo() gives the distance, 364; counting both ends makes 365 entries, one for each day
    // shown.
    EXPECT_EQ(days.size(), QDate(2026, 3, 1).daysTo(QDate(2027, 2, 28)) + 1);
    // A QVariantMap is sorted by key, and ISO dates sort as text just as they do in time, so the
    // first and last keys are the earliest and latest days.
    EXPECT_EQ(days.firstKey(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(days.lastKey(), QStringLiteral("2027-02-28"));
}

TEST_F(CalendarDialogTest, OpeningAgainWhileShownClosesBeforeTheDaysAreRebuilt)
{
    m_pDialog->showDialog();
    // A QPointer turns null when its item is deleted. With a plain pointer, a new item created at
    // the old address would look like the same one.
    QPointer<QQuickItem> pFirst = m_pDialog->dialogItem();
    ASSERT_TRUE(pFirst);
    // Replaces the schedule while the dialog is on show.
    m_pEvents->onEventsUpdated({event("Later", QDate(2026, 3, 20), QDate(2026, 3, 20))});
    int closed = 0;
    QObject::connect(m_pDialog.get(), &TCalendarDialogController::dialogClosed, [&closed] { ++closed; });
    m_pDialog->showDialog();
    // Read before the close button is used, so this one close is the one made by opening again.
    EXPECT_EQ(closed, 1);
    EXPECT_NE(m_pDialog->dialogItem(), pFirst.data());
    // Only the 20th is left. Had the old days stayed, the 14th to 16th would be counted too and
    // make it 4.
    EXPECT_EQ(m_pDialog->regularDayCount(), 1);
    m_pDialog->closeButtonClicked();
    // Closing also drops the day entries; they are built again at the next opening.
    EXPECT_EQ(m_pDialog->regularDayCount(), 0);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
}

// Each day lists its regular events by priority, then title; only an event's
// first and last day are marked as its start or end.
TEST_F(CalendarDialogTest, OnlyTheFirstAndLastDayOfAnEventAreMarked)
{
    m_pDialog->showDialog();
    const QVariantMap days = m_pDialog->eventsMap();
    // Gives a day's events as pairs of title and start-or-end mark, in the order listed. A date
    // missing from the map yields an invalid QVariant, whose list is empty, so a day without
    // events needs no special case.
    const auto marks = [&days](const char* date) {
        std::vector<std::pair<QString, bool>> result;
        for (const QVariant& entry : days.value(QLatin1String(date)).toList()) {
            const QObject* pEntry = entry.value<QObject*>();
            result.emplace_back(pEntry->property("title").toString(), pEntry->property("startsOrEndsThatDay").toBool());
        }
        return result;
    };
    using TMarks = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(marks("2026-03-14"), (TMarks{{QStringLiteral("Spring Fair"), true}}));
    // Bounty Days starts and ends on the 15th and is marked; for the fair, which runs from the
    // 14th to the 16th, it is the middle day.
    EXPECT_EQ(marks("2026-03-15"),
              (TMarks{{QStringLiteral("Bounty Days"), true}, {QStringLiteral("Spring Fair"), false}}));
    EXPECT_EQ(marks("2026-03-16"), (TMarks{{QStringLiteral("Spring Fair"), true}}));
    // The season does cover the 17th, but seasonal events do not enter this map.
    EXPECT_TRUE(marks("2026-03-17").empty());
}

// A lower display priority comes first whatever the titles say; equal
// priorities go by title.
TEST_F(CalendarDialogTest, ADaysEventsGoByPriorityThenTitle)
{
    // Takes the place of the events from SetUp(), so the 15th holds just these three.
    m_pEvents->onEventsUpdated({event("Bounty Days", QDate(2026, 3, 15), QDate(2026, 3, 15), 2),
                                event("Zebra Race", QDate(2026, 3, 15), QDate(2026, 3, 15), 1),
                                event("Apple Feast", QDate(2026, 3, 15), QDate(2026, 3, 15), 2)});
    m_pDialog->showDialog();
    QStringList titles;
    for (const QVariant& entry : m_pDialog->eventsMap().value(QStringLiteral("2026-03-15")).toList())
        titles << entry.value<QObject*>()->property("title").toString();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Zebra Race"), QStringLiteral("Apple Feast"),
                                   QStringLiteral("Bounty Days")}));
}
