// A fixed ring of per-period counts, oldest first, the last being the
// current period: it never allocates after construction, so a step costs
// nothing but an index move.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvan::cyclopedia {

template <std::size_t Capacity>
class TCountRing
{
public:
    static constexpr std::size_t capacity = Capacity;

    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    // The period that lies `placesBeforeLast` periods before the current.
    std::uint32_t fromNewest(std::size_t placesBeforeLast) const
    {
        return m_Counts[(m_Head + m_Size - 1 - placesBeforeLast) % Capacity];
    }
    std::uint32_t& back() { return m_Counts[(m_Head + m_Size - 1) % Capacity]; }
    std::uint32_t back() const { return m_Counts[(m_Head + m_Size - 1) % Capacity]; }
    // Appends a period; a full ring loses its oldest.
    void push_back(std::uint32_t count)
    {
        if (m_Size == Capacity) {
            m_Counts[m_Head] = count;
            m_Head = (m_Head + 1) % Capacity;
            return;
        }
        m_Counts[(m_Head + m_Size) % Capacity] = count;
        ++m_Size;
    }

private:
    std::array<std::uint32_t, Capacity> m_Counts{};
    std::size_t m_Head = 0;
    std::size_t m_Size = 0;
};

} // namespace orvan::cyclopedia
