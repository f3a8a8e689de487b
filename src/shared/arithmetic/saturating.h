// Sums and products of money and amounts that stop at the largest value of
// their type instead of wrapping: a total that overflows shows the largest
// figure, never a small one.
#pragma once

#include <cstdint>
#include <limits>

namespace orvan::shared {

constexpr std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t sum = a + b;
    return sum < a ? std::numeric_limits<std::uint64_t>::max() : sum;
}

constexpr std::uint64_t saturatingMultiply(std::uint64_t a, std::uint64_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return a > std::numeric_limits<std::uint64_t>::max() / b ? std::numeric_limits<std::uint64_t>::max() : a * b;
}

// The value narrowed to a smaller unsigned type, stopping at its largest.
template <typename TNarrow>
constexpr TNarrow saturatingNarrow(std::uint64_t value)
{
    return value > std::numeric_limits<TNarrow>::max() ? std::numeric_limits<TNarrow>::max()
                                                       : static_cast<TNarrow>(value);
}

// a − b of two unsigned amounts as a signed balance, stopping at the signed
// type's limits: a loss stays negative, never wraps to a large gain.
constexpr std::int64_t saturatingDifference(std::uint64_t a, std::uint64_t b)
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (a >= b)
        return a - b > largest ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(a - b);
    return b - a > largest ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(b - a);
}

constexpr std::int64_t saturatingAddSigned(std::int64_t a, std::int64_t b)
{
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b)
        return std::numeric_limits<std::int64_t>::max();
    if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b)
        return std::numeric_limits<std::int64_t>::min();
    return a + b;
}

} // namespace orvan::shared
