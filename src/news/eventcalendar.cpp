/*
 * Turns an event list into QML entries and tooltip text, once relative to the current moment and
 * once per calendar day. On the start screen a seasonal event yields only tooltip text, while the
 * calendar gives it an entry in a map of its own. The entries are created without a QObject
 * parent, so they live until deleteEntries gets their lists.
 */
#include "news/eventcalendar.h"

#include "shared/names/gameday.h"

#include <algorithm>

namespace orvan::news {

namespace {

void sortEntries(QList<QObject*>& entries)
{
    std::sort(entries.begin(), entries.end(), eventQmlEntryPointerLessThan);
}

} // namespace

TStartScreenSchedule buildStartScreenSchedule(const EventList& events, const QDateTime& now)
{
    TStartScreenSchedule schedule;
    const QDateTime local = now.toTimeZone(orvan::shared::gameDayTimeZone());
    const QDate today = local.date();
    // The calendar date changes at midnight but the game day does not, so an event starting today
    // still counts as upcoming while this is true.
    const bool before = local.time() < orvan::shared::gameDayStartTime();
    QDate upcomingDate;
    for (const auto& event : events) {
        if (!before && event.startDate == today)
            schedule.newEventToday = true;
        const bool upcoming = event.startDate > today || (event.startDate == today && before);
        if (upcoming) {
            if (!upcomingDate.isValid())
                upcomingDate = event.startDate;
            if (event.startDate == upcomingDate) {
                if (event.isSeasonal) {
                    appendEventTooltip(schedule.upcomingSeasonalTooltip, event.name, event.description);
                } else {
                    appendEventTooltip(schedule.upcomingTooltip, event.name, event.description);
                    schedule.upcoming.append(new TEventQMLEntry(event, false));
                }
            }
        }
        // An event from 1 to 3 May is current from 10:00 on the 1st until just before 10:00 on the
        // 3rd. With equal start and end dates one of the two exclusions always applies, so such an
        // event is not current at any time.
        const bool current = event.startDate <= today && today <= event.endDate &&
                             !(today == event.startDate && before) && !(today == event.endDate && !before);
        if (current) {
            if (event.isSeasonal) {
                appendEventTooltip(schedule.currentSeasonalTooltip, event.name, event.description);
            } else {
                appendEventTooltip(schedule.currentTooltip, event.name, event.description);
                schedule.current.append(new TEventQMLEntry(event, false));
            }
        }
    }
    sortEntries(schedule.current);
    sortEntries(schedule.upcoming);
    return schedule;
}

TCalendarDays buildCalendarDays(const EventList& events, const QDate& first, const QDate& last)
{
    TCalendarDays days;
    for (const auto& event : events) {
        // An invalid QDate compares lower than a valid one, so an invalid start would otherwise
        // pass as running since before the first day.
        if (!event.startDate.isValid() || !event.endDate.isValid())
            continue;
        // With a range of 1 to 31 May, an event from 28 April to 3 May fills 1 to 3 May. An event
        // wholly outside gets from later than through, so the loop does not run and no key is
        // created.
        const QDate from = std::max(event.startDate, first);
        const QDate through = std::min(event.endDate, last);
        for (QDate day = from; day <= through; day = day.addDays(1)) {
            const QString key = day.toString(QStringLiteral("yyyy-MM-dd"));
            if (event.isSeasonal) {
                days.seasonal[key].append(new TEventQMLEntry(event, false));
            } else {
                // Compared with the event's own dates, not the clipped ones: an event cut off at
                // the first shown day has no edge there.
                const bool edge = day == event.startDate || day == event.endDate;
                days.regular[key].append(new TEventQMLEntry(event, edge));
            }
        }
    }
    for (auto& list : days.regular)
        sortEntries(list);
    for (auto& list : days.seasonal)
        sortEntries(list);
    return days;
}

QString calendarTooltip(const QList<QObject*>& entries)
{
    QString tooltip;
    for (const QObject* pObject : entries) {
        if (const auto* pEntry = qobject_cast<const TEventQMLEntry*>(pObject))
            appendEventTooltip(tooltip, pEntry->title(), pEntry->description());
    }
    return tooltip;
}

void deleteEntries(const QList<QObject*>& entries)
{
    for (QObject* pEntry : entries)
        pEntry->deleteLater();
}

} // namespace orvan::news
