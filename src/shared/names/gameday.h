// A game day begins at 10:00 in the game-day time zone.
#pragma once

#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace orvan::shared {

inline constexpr char gameDayTimeZoneId[] = "Europe/Berlin";

const QTimeZone& gameDayTimeZone();
QTime gameDayStartTime();
// The start of the game day that contains the moment, in the game-day zone.
QDateTime startOfGameDay(const QDateTime& moment);

} // namespace orvan::shared
