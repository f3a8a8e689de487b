// A fixed one-to-one relation between two number spaces (the client's and
// the protocol's), looked up in either direction.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace shared {

template <typename TLeft, typename TRight>
class TTwoWayMap
{
public:
    TTwoWayMap(std::initializer_list<std::pair<TLeft, TRight>> pairs)
    {
        for (const auto& [left, right] : pairs) {
            m_LeftToRight.emplace(left, right);
            m_RightToLeft.emplace(right, left);
        }
    }

    std::optional<TRight> toRight(const TLeft& left) const { return find(m_LeftToRight, left); }
    std::optional<TLeft> toLeft(const TRight& right) const { return find(m_RightToLeft, right); }

private:
    template <typename TMap, typename TKey>
    static std::optional<typename TMap::mapped_type> find(const TMap& map, const TKey& key)
    {
        const auto it = map.find(key);
        if (it == map.end())
            return std::nullopt;
        return it->second;
    }

    std::map<TLeft, TRight> m_LeftToRight;
    std::map<TRight, TLeft> m_RightToLeft;
};

} // namespace shared
