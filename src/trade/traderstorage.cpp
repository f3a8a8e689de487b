/*
 * Turns the offers stored per appearance type into an index by NPC name, so a lookup needs no walk
 * over the types.
 */
#include "trade/traderstorage.h"

#include "appearances/appearancetype.h"

namespace orvan::game {

void TTraderStorage::fillFromAppearanceTypes(const std::vector<orvan::appearances::TAppearanceType>& types)
{
    for (const auto& type : types) {
        const auto pOffers = type.npcTradeData();
        if (!pOffers)
            continue;
        // The set absorbs an NPC listed twice for one type, and a repeated fill adds no
        // duplicates.
        for (const auto& offer : *pOffers)
            if (offer.m_BuyPrice > 0)
                m_ObjectTypesByTrader[offer.m_NpcName].insert(type.id());
    }
}

TTraderStorage::TObjectTypeIDs TTraderStorage::objectTypesBoughtBy(const QString& npcName) const
{
    const auto found = m_ObjectTypesByTrader.find(npcName);
    return found == m_ObjectTypesByTrader.end() ? TObjectTypeIDs() : found->second;
}

} // namespace orvan::game
