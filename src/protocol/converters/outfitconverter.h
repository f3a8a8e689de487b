// The client's outfit value made from a protocol outfit: the one place where
// the server's look type, colours, add-ons and object look are cut to the
// widths and ranges the client draws with.
#pragma once

#include <cstdint>

namespace orvan::protobuf::protocol {
class Outfit;
}

namespace orvan::protocol {

struct TClientOutfit
{
    bool operator==(const TClientOutfit& other) const
    {
        return m_OutfitID == other.m_OutfitID && m_Head == other.m_Head && m_Torso == other.m_Torso &&
               m_Legs == other.m_Legs && m_Detail == other.m_Detail && m_FirstAddon == other.m_FirstAddon &&
               m_SecondAddon == other.m_SecondAddon && m_IsObjectOutfit == other.m_IsObjectOutfit;
    }
    bool operator!=(const TClientOutfit& other) const { return !(*this == other); }

    std::uint16_t m_OutfitID = 0;
    // Outfit palette indices, 0 to 133.
    std::uint8_t m_Head = 0;
    std::uint8_t m_Torso = 0;
    std::uint8_t m_Legs = 0;
    std::uint8_t m_Detail = 0;
    bool m_FirstAddon = false;
    bool m_SecondAddon = false;
    // The outfit id is an object type id: the creature looks like the object.
    bool m_IsObjectOutfit = false;
};

// Absent fields read as 0. Each colour keeps its low 8 bits, then at most
// 133; the add-ons are bits 0 and 1 of the low byte; an object type, when
// present, replaces the look type and marks the outfit as an object.
TClientOutfit toClientOutfit(const orvan::protobuf::protocol::Outfit& outfit);

} // namespace orvan::protocol
