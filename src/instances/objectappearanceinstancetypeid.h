// The liquid kinds and the identifier that names what an object shows
// without its instance: plain values, so that the dialogs and lists that keep
// them need none of the instance and sprite headers.
#pragma once

#include <cstdint>

namespace orvan::appearances {

enum class ELiquidType : std::uint8_t {
    EMPTY = 0,
    WATER = 1,
    WINE = 2,
    BEER = 3,
    MUD = 4,
    BLOOD = 5,
    SLIME = 6,
    OIL = 7,
    URINE = 8,
    MILK = 9,
    MANAFLUID = 10,
    LIFEFLUID = 11,
    LEMONADE = 12,
    RUM = 13,
    FRUIT_JUICE = 14,
    COCONUT_MILK = 15,
    MEAD = 16,
    TEA = 17,
    INK = 18,
};

// What an object instance shows, without the instance (hotkeys, action
// buttons, object-info requests, quick-loot lists). Members the detail kind
// does not use are 0.
struct TObjectAppearanceInstanceTypeID
{
    enum EDetailKind : std::int32_t {
        Plain = 0,
        Liquid = 1,
        Cumulative = 2,
        Hangable = 3,
        Upgradeable = 4,
        DecorationKit = 5,
    };

    static TObjectAppearanceInstanceTypeID plain(std::uint16_t typeID);
    static TObjectAppearanceInstanceTypeID liquid(std::uint16_t typeID, ELiquidType liquidType);
    static TObjectAppearanceInstanceTypeID cumulative(std::uint16_t typeID, std::uint8_t count);
    static TObjectAppearanceInstanceTypeID hangable(std::uint16_t typeID, std::int32_t hookDirection);
    static TObjectAppearanceInstanceTypeID upgradeable(std::uint16_t typeID, std::uint8_t tier);
    // The type id is the decoration object id when that is not 0.
    static TObjectAppearanceInstanceTypeID decorationKit(std::uint16_t typeID, std::uint16_t decorationObjectID);

    bool operator==(const TObjectAppearanceInstanceTypeID& other) const;
    bool operator!=(const TObjectAppearanceInstanceTypeID& other) const { return !(*this == other); }

    // Orders by type id, liquid kind and tier: two identifiers that differ
    // only in kind or count are one key (object-info requests, owned counts).
    struct TCompareWithoutCount
    {
        bool operator()(const TObjectAppearanceInstanceTypeID& a, const TObjectAppearanceInstanceTypeID& b) const
        {
            if (a.m_TypeID != b.m_TypeID)
                return a.m_TypeID < b.m_TypeID;
            if (a.m_LiquidType != b.m_LiquidType)
                return a.m_LiquidType < b.m_LiquidType;
            return a.m_UpgradeTier < b.m_UpgradeTier;
        }
    };

    std::uint16_t m_TypeID = 0;
    EDetailKind m_DetailKind = Plain;
    std::uint8_t m_LiquidType = 0;
    std::uint8_t m_Count = 0;
    std::int32_t m_HookDirection = 0;
    std::uint8_t m_UpgradeTier = 0;
    std::uint16_t m_DecorationObjectID = 0;
};

} // namespace orvan::appearances
