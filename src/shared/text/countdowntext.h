// Short texts of numbers for prey slots, hunting tasks, action-button
// cooldowns and skill-wheel descriptions. English notation whatever the
// system locale.
#pragma once

#include <QString>
#include <QtGlobal>

namespace orvan::gamewindow {

// Seconds until the next free list reroll: the free texts at 0, "less than a
// minute" up to 60 (and for negative counts), else hours and minutes "02:00".
QString formatFreeListRerollTime(qint64 seconds);
// A cooldown: "9.5" up to 10 seconds, "59", "10:59", "11m", "1h5", "10h".
QString formatMillisecondsCountdown(qint64 milliseconds);
// The fraction times 100 with that many decimals, no percent sign; 0 has
// no decimals.
QString percentageText(int decimals, double fraction);
// Subtractive Roman numeral; empty for 0 and below.
QString toRomanNumeral(int number);

} // namespace orvan::gamewindow
