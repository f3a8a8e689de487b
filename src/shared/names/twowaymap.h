// A fixed one-to-one relation between two number spaces (the client's and
// the protocol's), looked up in either direction.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace shared {

template <typename TLeft, typename TRight>
class TTwoWayMap
{
public:
    TTwoWayMap(std::initializer_list<std::pair<TLeft, TRight>> pairs)
    {
        for (const auto& [left, right] : pairs)
            add(left, right);
    }

    // Pairs every number of [first, last] with itself.
    static TTwoWayMap identity(int first, int last)
    {
        TTwoWayMap map({});
        for (int value = first; value <= last; ++value)
            map.add(static_cast<TLeft>(value), static_cast<TRight>(value));
        return map;
    }

    std::optional<TRight> toRight(const TLeft& left) const { return find(m_LeftToRight, left); }
    std::optional<TLeft> toLeft(const TRight& right) const { return find(m_RightToLeft, right); }

    // For callers to whom a number without partner is bad input: throw
    // std::runtime_error "unhandled enum value"; nothing is clamped.
    TRight toRightOrThrow(const TLeft& left) const { return orThrow(toRight(left)); }
    TLeft toLeftOrThrow(const TRight& right) const { return orThrow(toLeft(right)); }

private:
    void add(const TLeft& left, const TRight& right)
    {
        m_LeftToRight.emplace(left, right);
        m_RightToLeft.emplace(right, left);
    }

    template <typename TMap, typename TKey>
    static std::optional<typename TMap::mapped_type> find(const TMap& map, const TKey& key)
    {
        const auto it = map.find(key);
        if (it == map.end())
            return std::nullopt;
        return it->second;
    }

    template <typename TValue>
    static TValue orThrow(const std::optional<TValue>& value)
    {
        if (!value)
            throw std::runtime_error("unhandled enum value");
        return *value;
    }

    std::map<TLeft, TRight> m_LeftToRight;
    std::map<TRight, TLeft> m_RightToLeft;
};

} // namespace shared
