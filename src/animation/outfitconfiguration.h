// The four outfit colour indices and the two add-ons of a customizable outfit.
#pragma once

#include <cstdint>

namespace orvan::appearances {

struct TOutfitConfiguration
{
    bool operator==(const TOutfitConfiguration& other) const
    {
        return m_Head == other.m_Head && m_Torso == other.m_Torso && m_Legs == other.m_Legs &&
               m_Detail == other.m_Detail && m_FirstAddon == other.m_FirstAddon && m_SecondAddon == other.m_SecondAddon;
    }
    bool operator!=(const TOutfitConfiguration& other) const { return !(*this == other); }

    // Indices into the outfit colour palette.
    std::uint8_t m_Head = 0;
    std::uint8_t m_Torso = 0;
    std::uint8_t m_Legs = 0;
    std::uint8_t m_Detail = 0;
    bool m_FirstAddon = false;
    bool m_SecondAddon = false;
};

} // namespace orvan::appearances
