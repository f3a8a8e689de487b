// Numbers and durations as the prey views show them.
#pragma once

#include "shared/text/numberformatting.h"

#include <QString>

namespace orvan::gamewindow {

// A free list reroll recharges over this many seconds.
inline constexpr double freeRerollIntervalSeconds = 72000.0;

// English digit grouping whatever the system locale.
inline QString englishNumber(qint64 number)
{
    return ::shared::formatInt64WithDigitGrouping(number);
}

} // namespace orvan::gamewindow
