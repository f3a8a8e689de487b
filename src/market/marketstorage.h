// The market of one session: the player's market counts (from the market
// entry) and store coins, the active offer count, the details of the
// browsed type and the three offer lists, with the rule that one browse
// result replaces a view and further results for the same view merge into
// it. Answers the offer form's question of the largest amount it may offer.
#pragma once

#include "container/objectcountstorage.h"
#include "market/markettypes.h"

#include <memory>
#include <set>

namespace orvan::appearances {
class TAppearancesManager;
}

namespace orvan::game {
class TPlayerData;
}

namespace orvan::market {

class TMarketStorage : public container::TObjectCountStorage
{
    Q_OBJECT

public:
    // The most pieces of one offer by stackability; amount times piece price
    // of an offer stays at or below this sum.
    static constexpr std::uint32_t maximumStackableAmount = 64000;
    static constexpr std::uint32_t maximumNonStackableAmount = 2000;
    static constexpr std::uint64_t maximumOfferValue = 999999999999ull;

    TMarketStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                   std::shared_ptr<game::TPlayerData> pPlayerData);
    ~TMarketStorage() override;

    // The store-currency coin reads the confirmed coins' low half.
    std::uint32_t getObjectCount(std::uint16_t typeId, std::uint8_t tier) const override;
    std::uint32_t getObjectCount(std::uint16_t typeId) const override;

    // Back to the construction values except the counts and coins; no signal.
    virtual void resetMarketData();
    virtual void setCoinCounts(std::uint32_t lowHalf, std::uint32_t highHalf);
    virtual std::uint32_t getMaximumOfferAmount(std::uint16_t typeId, std::optional<std::uint8_t> tier,
                                                EMarketOfferType offerType, std::uint64_t piecePrice) const;
    virtual TActiveOfferCount getActiveOfferCount() const;
    virtual void setActiveOfferCount(TActiveOfferCount count);
    virtual const TMarketItemDetails& getItemDetails() const;
    // Emits every time, also unchanged.
    virtual void setItemDetails(const TMarketItemDetails& details);
    virtual const TMarketOfferList& getItemOffers() const;
    virtual void setItemOffers(const TMarketBrowseKey& key, const TMarketOfferList& offers);
    virtual const TMarketOfferList& getHistoryOffers() const;
    virtual void setHistoryOffers(const TMarketOfferList& offers);
    virtual const TMarketOfferList& getOwnOffers() const;
    virtual void setOwnOffers(const TMarketOfferList& offers);
    // 64000 for a stackable type, 2000 otherwise, 0 for type 0; an unknown
    // type answers 0 and is logged once.
    virtual std::uint32_t getMaximumAmountForObjectType(std::uint16_t typeId) const;

    const TMarketBrowseKey& getBrowseKey() const { return m_BrowseKey; }

    // Updates one side in place: each update overwrites (or, with amount 0,
    // removes) the first stored offer of its id, or is appended when new.
    static void mergeOfferUpdates(std::vector<TMarketOffer>& stored, const std::vector<TMarketOffer>& updates);
    static void setOffers(bool merge, bool sort, const TMarketOfferList& updates, TMarketOfferList& stored);

signals:
    void activeOfferCountChanged(orvan::market::TActiveOfferCount NewOfferCount);
    void marketItemDetailsChanged(orvan::market::TMarketItemDetails NewItemDetails);
    void marketOffersChanged(orvan::market::TMarketOfferList NewMarketOffers);
    void marketHistoryChanged(orvan::market::TMarketOfferList NewHistoryOffers);
    void marketOwnOffersChanged(orvan::market::TMarketOfferList NewHistoryOffers);

private:
    std::uint64_t totalGold() const;

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::uint32_t m_CoinsLowHalf = 0;
    std::uint32_t m_CoinsHighHalf = 0;
    TActiveOfferCount m_ActiveOfferCount = 0;
    TMarketBrowseKey m_BrowseKey;
    TMarketItemDetails m_ItemDetails;
    TMarketOfferList m_ItemOffers;
    TMarketOfferList m_OwnOffers;
    TMarketOfferList m_HistoryOffers;
    mutable std::set<std::uint16_t> m_LoggedUnknownTypes;
};

} // namespace orvan::market
