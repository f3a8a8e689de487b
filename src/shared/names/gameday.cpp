#include "shared/names/gameday.h"

namespace orvan::shared {

const QTimeZone& gameDayTimeZone()
{
    static const QTimeZone zone(gameDayTimeZoneId);
    return zone;
}

QTime gameDayStartTime()
{
    return QTime(10, 0, 0, 0);
}

QDateTime startOfGameDay(const QDateTime& moment)
{
    const QDateTime local = moment.toTimeZone(gameDayTimeZone());
    QDateTime start(local.date(), gameDayStartTime(), gameDayTimeZone());
    if (start > moment)
        start = QDateTime(local.date().addDays(-1), gameDayStartTime(), gameDayTimeZone());
    return start;
}

} // namespace orvan::shared
