/*
 * Holds the latest copy of each answer part and names the replaced part in infoUpdated. Setters
 * assign before they emit, so a directly connected slot already reads the new content through the
 * getters.
 */
#include "trade/charactertradestorage.h"

namespace orvan::trade {

namespace {

std::uint32_t mix(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x21f0aaadu;
    x ^= x >> 15;
    x *= 0x735a2d97u;
    x ^= x >> 15;
    return x;
}

std::uint32_t combine(std::uint32_t seed, std::uint32_t value)
{
    // The added constant matters for zeros: mix(0) is 0, so a zero value on a zero seed would
    // otherwise stay 0.
    return mix(seed + 0x9e3779b9u + value);
}

} // namespace

std::size_t THighlightedObjectHash::operator()(const THighlightedObject& object) const
{
    return combine(combine(0, object.typeId), object.upgradeTier);
}

TCharacterTradeStorage::TCharacterTradeStorage()
{
    // Queued connections need the type registered under the qualified name the signal uses.
    qRegisterMetaType<ECharacterTradeDataType>("orvan::trade::ECharacterTradeDataType");
}

TCharacterTradeStorage::~TCharacterTradeStorage() = default;

void TCharacterTradeStorage::setCharacterBaseData(const TCharacterTradeBaseInfo& baseData)
{
    m_BaseData = baseData;
    emit infoUpdated(CharacterBaseData);
}

void TCharacterTradeStorage::setHighlightItems(const std::vector<TCharacterTradeItem>& items)
{
    m_HighlightItems = items;
    emit infoUpdated(HighlightItems);
}

void TCharacterTradeStorage::setStoreItems(const std::vector<TCharacterTradeItem>& items)
{
    m_StoreItems = items;
    emit infoUpdated(StoreItems);
}

void TCharacterTradeStorage::setTextualHighlights(const std::vector<TCharacterTradeHighlightCategory>& categories)
{
    m_TextualHighlights = categories;
    emit infoUpdated(TextualHighlights);
}

void TCharacterTradeStorage::setSummary(const std::vector<QString>& texts, std::uint16_t auctionFee)
{
    // Both fields are set before the one signal, so no observer sees new lines with an old fee.
    m_SummaryTexts = texts;
    m_AuctionFee = auctionFee;
    emit infoUpdated(Summary);
}

} // namespace orvan::trade
