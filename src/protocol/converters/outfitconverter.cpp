/*
 * Copies an outfit message field by field into a plain value that starts out zeroed, so a field is
 * assigned only when the message carries it. The colours go through one shared limiter, and the
 * object look is applied last because it shares the id field with the look type.
 */
#include "protocol/converters/outfitconverter.h"

#include "protobuf/protocol/worldtypes.pb.h"

#include <algorithm>

namespace orvan::protocol {

namespace {

constexpr std::uint8_t highestPaletteIndex = 133;

std::uint8_t toPaletteIndex(std::uint32_t value)
{
    // The cut to 8 bits comes before the cap: 200 becomes 133, but 256 becomes 0 and 300 becomes
    // 44.
    return std::min(static_cast<std::uint8_t>(value & 0xFFu), highestPaletteIndex);
}

} // namespace

TClientOutfit toClientOutfit(const orvan::protobuf::protocol::Outfit& outfit)
{
    TClientOutfit result;
    if (outfit.has_outfit_id())
        result.m_OutfitID = static_cast<std::uint16_t>(outfit.outfit_id());
    // A missing colour message reads as the empty one: every colour 0.
    const auto& colors = outfit.colors();
    if (colors.has_head())
        result.m_Head = toPaletteIndex(colors.head());
    if (colors.has_torso())
        result.m_Torso = toPaletteIndex(colors.torso());
    if (colors.has_legs())
        result.m_Legs = toPaletteIndex(colors.legs());
    if (colors.has_detail())
        result.m_Detail = toPaletteIndex(colors.detail());
    if (outfit.has_addons()) {
        const auto addons = static_cast<std::uint8_t>(outfit.addons());
        result.m_FirstAddon = (addons & 0x1u) != 0;
        result.m_SecondAddon = (addons & 0x2u) != 0;
    }
    // Has to follow the look type above: with both present, this assignment wins.
    if (outfit.has_object_type_id()) {
        result.m_OutfitID = static_cast<std::uint16_t>(outfit.object_type_id());
        result.m_IsObjectOutfit = true;
    }
    return result;
}

} // namespace orvan::protocol
