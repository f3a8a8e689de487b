// Numbers and durations as the prey views show them.
#pragma once

#include "shared/text/numberformatting.h"

#include <QString>

#include <cstdint>

namespace orvan::gamewindow {

// A free list reroll recharges over this many seconds.
inline constexpr double freeRerollIntervalSeconds = 72000.0;

// English digit grouping whatever the system locale.
inline QString englishNumber(qint64 number)
{
    return ::shared::formatInt64WithDigitGrouping(number);
}

// The question before prey wildcards are spent: the "last" text when the
// price takes them all.
inline QString wildcardSpendingText(std::uint32_t price, std::uint32_t balance)
{
    const QString currency = qtTrId("currency_view_preywildcard_tooltip");
    if (price == balance)
        return qtTrId("prey_confirm_use_prey_wildcard_last").arg(englishNumber(price), currency);
    return qtTrId("prey_confirm_use_prey_wildcard").arg(englishNumber(price), englishNumber(balance), currency);
}

} // namespace orvan::gamewindow
