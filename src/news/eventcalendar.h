// What the start screen and the calendar make of the event schedule. Days
// begin at the game-day start (10:00 in the game-day zone). The entry
// objects made here belong to the caller, which deletes them when it
// replaces the lists.
#pragma once

#include "news/events.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

namespace orvan::news {

struct TStartScreenSchedule
{
    QList<QObject*> current;
    QList<QObject*> upcoming;
    bool newEventToday = false;
    QString currentSeasonalTooltip;
    QString upcomingSeasonalTooltip;
    QString currentTooltip;
    QString upcomingTooltip;
};

// Current events run from their start date at 10:00 to their end date at
// 10:00; upcoming are those that share the first upcoming start date met
// in list order. Lists sorted by priority, then title.
TStartScreenSchedule buildStartScreenSchedule(const EventList& events, const QDateTime& now);

struct TCalendarDays
{
    // "yyyy-MM-dd" to the day's entries.
    QMap<QString, QList<QObject*>> regular;
    QMap<QString, QList<QObject*>> seasonal;
};

// Only the days from First through Last get entries: those the calendar can
// show. An event of the schedule may span the whole range its dates can
// hold (1901 to 2038), whose days would otherwise each get an entry object.
TCalendarDays buildCalendarDays(const EventList& events, const QDate& first, const QDate& last);
// The tooltip of the day's entries; empty for a day without.
QString calendarTooltip(const QList<QObject*>& entries);
// Deferred: a binding of the page that showed them may still read them.
void deleteEntries(const QList<QObject*>& entries);

} // namespace orvan::news
