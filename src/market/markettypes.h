// The market's records: one offer row, the offer lists of one view, the
// price statistics of one offer side and the details of the browsed object
// type. Plain values, copied into signals and rows.
#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace orvan::market {

// The termination time stamp and a counter that tells apart offers ending
// in the same second.
struct TMarketOfferID
{
    std::uint32_t m_TerminationTimestamp = 0;
    std::uint32_t m_UniqueIdentifier = 0;

    bool operator==(const TMarketOfferID& other) const
    {
        return m_TerminationTimestamp == other.m_TerminationTimestamp && m_UniqueIdentifier == other.m_UniqueIdentifier;
    }
    bool operator!=(const TMarketOfferID& other) const { return !(*this == other); }
    std::uint64_t key() const { return (std::uint64_t(m_TerminationTimestamp) << 32) | m_UniqueIdentifier; }
};

enum EMarketOfferType : std::int32_t {
    OFFER_TYPE_BUY = 0,
    OFFER_TYPE_SELL = 1,
};

// 0 is an open offer (the server sends no state then).
enum EMarketOfferState : std::int32_t {
    MARKET_OFFER_ACTIVE = 0,
    MARKET_OFFER_CANCELLED = 1,
    MARKET_OFFER_EXPIRED = 2,
    MARKET_OFFER_EXECUTED = 3,
};

struct TMarketOffer
{
    TMarketOfferID m_OfferID;
    EMarketOfferType m_OfferType = OFFER_TYPE_BUY;
    std::uint16_t m_ObjectTypeID = 0;
    std::optional<std::uint8_t> m_Tier;
    std::uint32_t m_Amount = 0;
    std::uint64_t m_PiecePrice = 0;
    EMarketOfferState m_State = MARKET_OFFER_ACTIVE;
    QString m_CharacterName;
};

struct TMarketOfferList
{
    std::vector<TMarketOffer> m_BuyOffers;
    std::vector<TMarketOffer> m_SellOffers;
};

struct TMarketStatisticsDay
{
    std::uint32_t m_Transactions = 0;
    std::uint64_t m_TotalPrice = 0;
    std::uint64_t m_LowestPiecePrice = 0;
    std::uint64_t m_HighestPiecePrice = 0;
};

struct TMarketStatistics
{
    std::vector<TMarketStatisticsDay> m_Days;
    // Sums saturate at their largest value instead of wrapping.
    std::uint32_t m_Transactions = 0;
    std::uint64_t m_TotalPrice = 0;
    std::uint64_t m_HighestPiecePrice = 0;
    std::uint64_t m_LowestPiecePrice = std::numeric_limits<std::uint64_t>::max();

    // Computes the four aggregates from the days.
    static TMarketStatistics fromDays(std::vector<TMarketStatisticsDay> days);
    // 0 without transactions; the total divided by the transactions, rounded down.
    std::uint64_t averagePiecePrice() const;
};

// The 23 detail texts in display order.
enum EMarketDetailText : std::int32_t {
    DetailArmor,
    DetailAttack,
    DetailCapacity,
    DetailDefence,
    DetailDescription,
    DetailExpiresAfter,
    DetailProtection,
    DetailMinimumLevel,
    DetailMinimumMagicLevel,
    DetailVocations,
    DetailSpell,
    DetailSkillBoost,
    DetailCharges,
    DetailWeaponType,
    DetailWeight,
    DetailAugments,
    DetailImbuementSlots,
    DetailMagicShieldCapacity,
    DetailCleave,
    DetailDamageReflection,
    DetailMaximumRangeBonus,
    DetailClassification,
    DetailTier,
    DetailTextCount
};

struct TMarketItemDetails
{
    std::uint16_t m_ObjectTypeID = 0;
    std::optional<std::uint8_t> m_Tier;
    std::array<QString, DetailTextCount> m_Texts;
    TMarketStatistics m_BuyStatistics;
    TMarketStatistics m_SellStatistics;
};

using TActiveOfferCount = std::uint16_t;

// What the three lists were last filled for.
struct TMarketBrowseKey
{
    static constexpr std::uint16_t historyTypeID = 0xFFFF;
    static constexpr std::uint16_t ownOffersTypeID = 0xFFFE;

    std::uint16_t m_ObjectTypeID = 0;
    std::optional<std::uint8_t> m_Tier;

    // Same type, and the same tier or no tier on both.
    bool sameView(const TMarketBrowseKey& other) const
    {
        return m_ObjectTypeID == other.m_ObjectTypeID && m_Tier == other.m_Tier;
    }
};

// The market's order: buy before sell; buy offers by price descending,
// others ascending; then earlier termination; then the smaller counter
// (signed, as the server compares it).
bool marketOfferLess(const TMarketOffer& first, const TMarketOffer& second);

// "buy" → 0, "sell" → 1; anything else throws std::invalid_argument
// "Invalid offer type <text>".
EMarketOfferType offerTypeFromString(const QString& text);

} // namespace orvan::market

Q_DECLARE_METATYPE(orvan::market::TMarketOfferList)
Q_DECLARE_METATYPE(orvan::market::TMarketItemDetails)
