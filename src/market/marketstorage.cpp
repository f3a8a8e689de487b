/*
 * Keeps the market state of one session and works out how many pieces an offer may have. The three
 * offer lists share one browse key, which names the view shown last: a result for that same view
 * is merged into its list, any other replaces the list, and the key then moves to the new view.
 * Setters store first and emit afterwards, so a slot that reads back sees the new state. Prices
 * and gold are added and multiplied with saturation, so a huge value stays huge instead of
 * wrapping to a small one.
 */
#include "market/marketstorage.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "game/playerdata.h"
#include "qmlservices/calculationhelpers.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

Q_LOGGING_CATEGORY(lcMarketStorage, "orvan.market.storage")

namespace orvan::market {

namespace {

constexpr std::uint64_t maxU64 = std::numeric_limits<std::uint64_t>::max();

std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b)
{
    // Dividing tests for overflow without causing one; the check for zero keeps the division
    // valid.
    if (a != 0 && b > maxU64 / a)
        return maxU64;
    return a * b;
}

std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b)
{
    // The subtraction cannot wrap, as a is at most the maximum.
    return b > maxU64 - a ? maxU64 : a + b;
}

// The offer fees are bounded (20 to 250000) far below money that matters.
constexpr std::uint64_t smallestFee = 20;
constexpr std::uint64_t largestFee = 250000;

} // namespace

// ---- records --------------------------------------------------------------

TMarketStatistics TMarketStatistics::fromDays(std::vector<TMarketStatisticsDay> days)
{
    TMarketStatistics statistics;
    statistics.m_Days = std::move(days);
    for (const TMarketStatisticsDay& day : statistics.m_Days) {
        // Added in 64 bits and then capped: 4294967295 plus 1 stays 4294967295 instead of wrapping
        // to 0.
        const std::uint64_t transactions = std::uint64_t(statistics.m_Transactions) + day.m_Transactions;
        statistics.m_Transactions = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(transactions, std::numeric_limits<std::uint32_t>::max()));
        statistics.m_TotalPrice = saturatingSum(statistics.m_TotalPrice, day.m_TotalPrice);
        statistics.m_HighestPiecePrice = std::max(statistics.m_HighestPiecePrice, day.m_HighestPiecePrice);
        statistics.m_LowestPiecePrice = std::min(statistics.m_LowestPiecePrice, day.m_LowestPiecePrice);
    }
    // The maximum is where a running minimum ends when no day lowered it, so it is turned into 0
    // rather than passed on as a price.
    if (statistics.m_LowestPiecePrice == maxU64)
        statistics.m_LowestPiecePrice = 0;
    return statistics;
}

// Rounds down: a total of 10 over 4 transactions gives 2. Without transactions the answer is 0,
// which also avoids the division by zero.
std::uint64_t TMarketStatistics::averagePiecePrice() const
{
    if (m_Transactions == 0)
        return 0;
    const double average = static_cast<double>(m_TotalPrice) / static_cast<double>(m_Transactions);
    // 2^64 itself does not fit; a double this large rounds up to it.
    if (average >= 18446744073709551616.0)
        return maxU64;
    return static_cast<std::uint64_t>(average);
}

// The sort order of the offer lists, best price first: buy offers fall from the highest price,
// sell offers rise from the lowest. Equal prices go by the earlier termination, then by the
// identifier read as a signed number, so 0xFFFFFFFF (-1) comes before 0. Equal offers must compare
// false both ways, as std::sort requires.
bool marketOfferLess(const TMarketOffer& first, const TMarketOffer& second)
{
    if (first.m_OfferType != second.m_OfferType)
        return first.m_OfferType < second.m_OfferType;
    if (first.m_PiecePrice != second.m_PiecePrice) {
        if (first.m_OfferType == OFFER_TYPE_BUY)
            return first.m_PiecePrice > second.m_PiecePrice;
        return first.m_PiecePrice < second.m_PiecePrice;
    }
    if (first.m_OfferID.m_TerminationTimestamp != second.m_OfferID.m_TerminationTimestamp)
        return first.m_OfferID.m_TerminationTimestamp < second.m_OfferID.m_TerminationTimestamp;
    return static_cast<std::int32_t>(first.m_OfferID.m_UniqueIdentifier) <
           static_cast<std::int32_t>(second.m_OfferID.m_UniqueIdentifier);
}

// Matches exactly, including case; any other text, also an empty one, throws
// std::invalid_argument.
EMarketOfferType offerTypeFromString(const QString& text)
{
    if (text == QLatin1String("buy"))
        return OFFER_TYPE_BUY;
    if (text == QLatin1String("sell"))
        return OFFER_TYPE_SELL;
    throw std::invalid_argument(QStringLiteral("Invalid offer type %1").arg(text).toStdString());
}

// ---- storage --------------------------------------------------------------

TMarketStorage::TMarketStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                               std::shared_ptr<game::TPlayerData> pPlayerData)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPlayerData(std::move(pPlayerData))
{
    // The signals' argument types, for queued connections and spies.
    static const bool registered = [] {
        qRegisterMetaType<TActiveOfferCount>("orvan::market::TActiveOfferCount");
        qRegisterMetaType<TMarketOfferList>("orvan::market::TMarketOfferList");
        qRegisterMetaType<TMarketItemDetails>("orvan::market::TMarketItemDetails");
        return true;
    }();
    Q_UNUSED(registered);
}

TMarketStorage::~TMarketStorage() = default;

std::uint32_t TMarketStorage::getObjectCount(std::uint16_t typeId, std::uint8_t tier) const
{
    const std::uint16_t coinId = appearances::specialMeaningAppearanceIDs().m_OrvanCoinID;
    // The coin's tier is ignored. A coin id of 0 counts as not set, so that type 0 does not answer
    // with the coins.
    if (coinId != 0 && typeId == coinId)
        return m_CoinsLowHalf;
    return TObjectCountStorage::getObjectCount(typeId, tier);
}

std::uint32_t TMarketStorage::getObjectCount(std::uint16_t typeId) const
{
    // Goes through the tiered overload, so the coin rule holds here too.
    return getObjectCount(typeId, 0);
}

void TMarketStorage::resetMarketData()
{
    // The set of logged unknown types also survives, so a reset does not bring their warnings
    // back.
    m_ActiveOfferCount = 0;
    m_BrowseKey = TMarketBrowseKey();
    m_ItemDetails = TMarketItemDetails();
    m_ItemOffers = TMarketOfferList();
    m_OwnOffers = TMarketOfferList();
    m_HistoryOffers = TMarketOfferList();
}

void TMarketStorage::setCoinCounts(std::uint32_t lowHalf, std::uint32_t highHalf)
{
    // A change in either half emits, though getObjectCount answers with the low half alone.
    if (lowHalf == m_CoinsLowHalf && highHalf == m_CoinsHighHalf)
        return;
    m_CoinsLowHalf = lowHalf;
    m_CoinsHighHalf = highHalf;
    emit objectCountsChanged();
}

std::uint64_t TMarketStorage::totalGold() const
{
    if (!m_pPlayerData)
        return 0;
    // Negative amounts are raised to 0 before the cast, which would otherwise turn -1 into the
    // largest unsigned value.
    const qint64 bank = std::max<qint64>(0, m_pPlayerData->getBankGold());
    const qint64 inventory = std::max<qint64>(0, m_pPlayerData->getInventoryGold());
    return saturatingSum(static_cast<std::uint64_t>(bank), static_cast<std::uint64_t>(inventory));
}

// Takes the smallest of several limits: the type's maximum, the value limit and what the money
// covers, for a sale also the pieces owned. All results fit 32 bits because the type's maximum is
// at most 64000.
std::uint32_t TMarketStorage::getMaximumOfferAmount(std::uint16_t typeId, std::optional<std::uint8_t> tier,
                                                    EMarketOfferType offerType, std::uint64_t piecePrice) const
{
    std::uint64_t limit = getMaximumAmountForObjectType(typeId);
    const std::uint64_t quotient = maximumOfferValue / (piecePrice == 0 ? 1 : piecePrice);
    limit = std::min(limit, quotient);
    const std::uint64_t money = totalGold();
    if (piecePrice == 0)
        return 0;
    if (offerType == OFFER_TYPE_SELL) {
        const std::uint64_t owned = tier ? getObjectCount(typeId, *tier) : getObjectCount(typeId);
        // The fee never exceeds this sum, so the money no longer limits the sale.
        if (money >= largestFee)
            return static_cast<std::uint32_t>(std::min(owned, limit));
        if (money < smallestFee)
            return 0;
        // Takes the fee as 2 percent of the offer's value: 1000 gold at a piece price of 500 gives
        // 100000 / 1000 = 100 pieces, worth 50000 with a fee of 1000.
        const std::uint64_t affordable = saturatingProduct(money, 100) / saturatingProduct(piecePrice, 2);
        return static_cast<std::uint32_t>(std::min({owned, limit, affordable}));
    }
    // Buying: the most pieces whose price and fee the money covers. The limit
    // is at most 64000, so the search starts there at the latest.
    std::uint64_t candidate = std::min(money / piecePrice, limit);
    // Starts from the amount the money covers without a fee and steps down until the fee fits too.
    // With 1000 gold at a price of 100, 10 pieces cost 1000 plus a fee of at least 20, which is
    // too much; 9 pieces with a fee of 20 cost 920 and are taken. Ends at 0 when not even one
    // piece is affordable.
    while (candidate != 0) {
        const std::uint64_t cost = saturatingSum(saturatingProduct(piecePrice, candidate),
                                                 calculateMarketFee(static_cast<std::uint32_t>(candidate), piecePrice));
        if (cost <= money)
            break;
        --candidate;
    }
    return static_cast<std::uint32_t>(candidate);
}

TActiveOfferCount TMarketStorage::getActiveOfferCount() const
{
    return m_ActiveOfferCount;
}

void TMarketStorage::setActiveOfferCount(TActiveOfferCount count)
{
    if (count == m_ActiveOfferCount)
        return;
    m_ActiveOfferCount = count;
    emit activeOfferCountChanged(m_ActiveOfferCount);
}

const TMarketItemDetails& TMarketStorage::getItemDetails() const
{
    return m_ItemDetails;
}

void TMarketStorage::setItemDetails(const TMarketItemDetails& details)
{
    m_ItemDetails = details;
    emit marketItemDetailsChanged(m_ItemDetails);
}

const TMarketOfferList& TMarketStorage::getItemOffers() const
{
    return m_ItemOffers;
}

void TMarketStorage::setItemOffers(const TMarketBrowseKey& key, const TMarketOfferList& offers)
{
    // The comparison needs the key of the previous result, so it must come before the key is
    // overwritten.
    setOffers(m_BrowseKey.sameView(key), true, offers, m_ItemOffers);
    m_BrowseKey = key;
    emit marketOffersChanged(m_ItemOffers);
}

const TMarketOfferList& TMarketStorage::getHistoryOffers() const
{
    return m_HistoryOffers;
}

void TMarketStorage::setHistoryOffers(const TMarketOfferList& offers)
{
    // History keeps the order it arrives in, with new offers of a merge at the end. Since the key
    // is shared, an item or own-offers result in between makes the next history result replace the
    // list.
    setOffers(m_BrowseKey.m_ObjectTypeID == TMarketBrowseKey::historyTypeID, false, offers, m_HistoryOffers);
    m_BrowseKey = TMarketBrowseKey{TMarketBrowseKey::historyTypeID, std::nullopt};
    emit marketHistoryChanged(m_HistoryOffers);
}

const TMarketOfferList& TMarketStorage::getOwnOffers() const
{
    return m_OwnOffers;
}

void TMarketStorage::setOwnOffers(const TMarketOfferList& offers)
{
    setOffers(m_BrowseKey.m_ObjectTypeID == TMarketBrowseKey::ownOffersTypeID, false, offers, m_OwnOffers);
    m_BrowseKey = TMarketBrowseKey{TMarketBrowseKey::ownOffersTypeID, std::nullopt};
    emit marketOwnOffersChanged(m_OwnOffers);
}

std::uint32_t TMarketStorage::getMaximumAmountForObjectType(std::uint16_t typeId) const
{
    if (typeId == 0)
        return 0;
    if (!m_pAppearancesManager ||
        !m_pAppearancesManager->hasAppearanceType(appearances::EAppearanceKind::Object, typeId)) {
        // No amount can be offered of a type the client does not know.
        if (m_LoggedUnknownTypes.insert(typeId).second)
            qCWarning(lcMarketStorage) << "Object type" << typeId << "is unknown; no amount can be offered of it";
        return 0;
    }
    const appearances::TAppearanceType& type =
        m_pAppearancesManager->getAppearanceType(appearances::EAppearanceKind::Object, typeId);
    return type.isCumulative() ? maximumStackableAmount : maximumNonStackableAmount;
}

void TMarketStorage::mergeOfferUpdates(std::vector<TMarketOffer>& stored, const std::vector<TMarketOffer>& updates)
{
    // The first stored offer of each id, and from each offer the next one of
    // the same id, so that an update finds the first match in constant time.
    // Removed rows are only marked and dropped at the end, so positions stay
    // valid; an offer is appended only while no stored one has its id.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::unordered_map<std::uint64_t, std::size_t> first;
    first.reserve(stored.size() + updates.size());
    std::vector<std::size_t> next(stored.size(), none);
    // Walks backwards so that each id ends up at its lowest position. For ids A, B, A, position 2
    // is entered first; position 0 then links to it and becomes the first.
    for (std::size_t index = stored.size(); index-- > 0;) {
        auto [found, inserted] = first.try_emplace(stored[index].m_OfferID.key(), index);
        if (!inserted) {
            next[index] = found->second;
            found->second = index;
        }
    }
    std::vector<bool> removed(stored.size(), false);
    stored.reserve(stored.size() + updates.size());
    // Updates apply in order, so a later one can overwrite or remove an offer appended by an
    // earlier one.
    for (const TMarketOffer& update : updates) {
        const auto found = first.find(update.m_OfferID.key());
        // An id whose stored offers were all removed stays in the map with the value none and
        // counts as new again.
        const bool known = found != first.end() && found->second != none;
        if (known) {
            const std::size_t index = found->second;
            if (update.m_Amount != 0) {
                stored[index] = update;
            } else {
                removed[index] = true;
                // Moves on to the next offer of the same id, so a second removal of that id takes
                // the duplicate and not the same row again.
                found->second = next[index];
            }
        } else if (update.m_Amount != 0) {
            // The position is read before the append, while size is still the index of the new
            // row. next and removed grow along with stored, so one index fits all three.
            first[update.m_OfferID.key()] = stored.size();
            stored.push_back(update);
            next.push_back(none);
            removed.push_back(false);
        }
    }
    // Closes the gaps in one pass and keeps the order of the remaining offers; the index check
    // avoids moving an offer onto itself.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < stored.size(); ++index) {
        if (removed[index])
            continue;
        if (kept != index)
            stored[kept] = std::move(stored[index]);
        ++kept;
    }
    stored.resize(kept);
}

void TMarketStorage::setOffers(bool merge, bool sort, const TMarketOfferList& updates, TMarketOfferList& stored)
{
    // Offers with amount 0 are removals, so a fresh list leaves them out. The updates must not be
    // the stored list itself, because the side is cleared before the copy.
    const auto replace = [](std::vector<TMarketOffer>& side, const std::vector<TMarketOffer>& newSide) {
        side.clear();
        std::copy_if(newSide.begin(), newSide.end(), std::back_inserter(side),
                     [](const TMarketOffer& offer) { return offer.m_Amount != 0; });
    };
    if (merge) {
        mergeOfferUpdates(stored.m_BuyOffers, updates.m_BuyOffers);
        mergeOfferUpdates(stored.m_SellOffers, updates.m_SellOffers);
    } else {
        replace(stored.m_BuyOffers, updates.m_BuyOffers);
        replace(stored.m_SellOffers, updates.m_SellOffers);
    }
    // Sorting comes after the merge, which appends new offers at the end and may change a price in
    // place.
    if (sort) {
        std::sort(stored.m_BuyOffers.begin(), stored.m_BuyOffers.end(), marketOfferLess);
        std::sort(stored.m_SellOffers.begin(), stored.m_SellOffers.end(), marketOfferLess);
    }
}

} // namespace orvan::market
