/*
 * Builds identifiers through named factories and compares them. Each factory starts from plain,
 * which fills in only the type id, then sets its own detail kind and the one member that goes with
 * it. The rest keep their zero defaults, and the member-by-member comparison relies on that: two
 * identifiers built by the same factory from the same arguments come out equal.
 */
#include "instances/objectappearanceinstancetypeid.h"

namespace orvan::appearances {

TObjectAppearanceInstanceTypeID TObjectAppearanceInstanceTypeID::plain(std::uint16_t typeID)
{
    TObjectAppearanceInstanceTypeID result;
    result.m_TypeID = typeID;
    return result;
}

TObjectAppearanceInstanceTypeID TObjectAppearanceInstanceTypeID::liquid(std::uint16_t typeID, ELiquidType liquidType)
{
    TObjectAppearanceInstanceTypeID result = plain(typeID);
    result.m_DetailKind = Liquid;
    result.m_LiquidType = static_cast<std::uint8_t>(liquidType);
    return result;
}

TObjectAppearanceInstanceTypeID TObjectAppearanceInstanceTypeID::cumulative(std::uint16_t typeID, std::uint8_t count)
{
    TObjectAppearanceInstanceTypeID result = plain(typeID);
    result.m_DetailKind = Cumulative;
    result.m_Count = count;
    return result;
}

TObjectAppearanceInstanceTypeID TObjectAppearanceInstanceTypeID::hangable(std::uint16_t typeID,
                                                                          std::int32_t hookDirection)
{
    TObjectAppearanceInstanceTypeID result = plain(typeID);
    result.m_DetailKind = Hangable;
    result.m_HookDirection = hookDirection;
    return result;
}

TObjectAppearanceInstanceTypeID TObjectAppearanceInstanceTypeID::upgradeable(std::uint16_t typeID, std::uint8_t tier)
{
    TObjectAppearanceInstanceTypeID result = plain(typeID);
    result.m_DetailKind = Upgradeable;
    result.m_UpgradeTier = tier;
    return result;
}

TObjectAppearanceInstanceTypeID TObjectAppearanceInstanceTypeID::decorationKit(std::uint16_t typeID,
                                                                               std::uint16_t decorationObjectID)
{
    // With typeID 100, a decorationObjectID of 250 gives type id 250, while 0 gives type id 100.
    // The kind is DecorationKit in both cases, and the decorationObjectID is stored as passed, so
    // a 0 there still shows that typeID was used.
    TObjectAppearanceInstanceTypeID result = plain(decorationObjectID != 0 ? decorationObjectID : typeID);
    result.m_DetailKind = DecorationKit;
    result.m_DecorationObjectID = decorationObjectID;
    return result;
}

bool TObjectAppearanceInstanceTypeID::operator==(const TObjectAppearanceInstanceTypeID& other) const
{
    // The count takes part here, unlike in TCompareWithoutCount: stacks of 5 and 10 of one type
    // are unequal, yet form one key there.
    return m_TypeID == other.m_TypeID && m_DetailKind == other.m_DetailKind && m_LiquidType == other.m_LiquidType &&
           m_Count == other.m_Count && m_HookDirection == other.m_HookDirection &&
           m_UpgradeTier == other.m_UpgradeTier && m_DecorationObjectID == other.m_DecorationObjectID;
}

} // namespace orvan::appearances
