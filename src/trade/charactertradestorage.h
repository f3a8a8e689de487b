// The character auction's exchange with the server: the records of its five
// answer parts (base data and sell conditions, highlightable items, store
// items, textual highlights, the checked configuration's summary), the
// storage that keeps the last of each, and what the dialog sends back.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvan::trade {

enum ECharacterTradeDataType : std::int32_t {
    CharacterBaseData = 0,
    HighlightItems = 1,
    StoreItems = 2,
    TextualHighlights = 3,
    Summary = 4,
};

struct TCharacterTradeSellCondition
{
    QString text;
    bool fulfilled = false;
};

struct TCharacterTradeBaseInfo
{
    QString characterName;
    QString vocationText;
    std::uint16_t outfitLookType = 0;
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    QString worldTypeText;
    std::uint16_t level = 0;
    std::uint32_t minimumAuctionEnd = 0;
    std::uint32_t maximumAuctionEnd = 0;
    std::uint32_t lowestMinimumBid = 0;
    std::vector<TCharacterTradeSellCondition> sellConditions;
};

struct TCharacterTradeItem
{
    std::uint16_t typeId = 0;
    std::uint8_t upgradeTier = 0;
    std::uint32_t amount = 0;
};

struct TCharacterTradeTextualHighlight
{
    std::uint32_t id = 0;
    QString text;
};

struct TCharacterTradeHighlightCategory
{
    // 0 to 14, as the server numbers them.
    std::int32_t category = 0;
    QString categoryName;
    std::vector<TCharacterTradeTextualHighlight> entries;
};

struct THighlightedObject
{
    std::uint16_t typeId = 0;
    std::uint8_t upgradeTier = 0;
    bool operator==(const THighlightedObject& other) const
    {
        return typeId == other.typeId && upgradeTier == other.upgradeTier;
    }
};

// Type id, then tier, mixed in the manner of boost's hash_combine over a
// 32-bit murmur finaliser.
struct THighlightedObjectHash
{
    std::size_t operator()(const THighlightedObject& object) const;
};

struct TCharacterTradeConfiguration
{
    std::int32_t minimumBid = 0;
    std::int32_t auctionEnd = 0;
    std::vector<THighlightedObject> highlightedItems;
    std::vector<THighlightedObject> highlightedStoreItems;
    std::vector<std::uint16_t> textualHighlightIds;
};

class TCharacterTradeStorage : public QObject
{
    Q_OBJECT

public:
    TCharacterTradeStorage();
    ~TCharacterTradeStorage() override;

    // Each replaces its part whole and then tells, also for an equal value.
    virtual void setCharacterBaseData(const TCharacterTradeBaseInfo& baseData);
    virtual void setHighlightItems(const std::vector<TCharacterTradeItem>& items);
    virtual void setStoreItems(const std::vector<TCharacterTradeItem>& items);
    virtual void setTextualHighlights(const std::vector<TCharacterTradeHighlightCategory>& categories);
    virtual void setSummary(const std::vector<QString>& texts, std::uint16_t auctionFee);

    const TCharacterTradeBaseInfo& characterBaseData() const { return m_BaseData; }
    const std::vector<TCharacterTradeItem>& highlightItems() const { return m_HighlightItems; }
    const std::vector<TCharacterTradeItem>& storeItems() const { return m_StoreItems; }
    const std::vector<TCharacterTradeHighlightCategory>& textualHighlights() const { return m_TextualHighlights; }
    const std::vector<QString>& summaryTexts() const { return m_SummaryTexts; }
    std::uint16_t auctionFee() const { return m_AuctionFee; }

signals:
    void infoUpdated(orvan::trade::ECharacterTradeDataType DataType);

private:
    TCharacterTradeBaseInfo m_BaseData;
    std::vector<TCharacterTradeItem> m_HighlightItems;
    std::vector<TCharacterTradeItem> m_StoreItems;
    std::vector<TCharacterTradeHighlightCategory> m_TextualHighlights;
    std::vector<QString> m_SummaryTexts;
    std::uint16_t m_AuctionFee = 0;
};

} // namespace orvan::trade

Q_DECLARE_METATYPE(orvan::trade::ECharacterTradeDataType)
