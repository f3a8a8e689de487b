// The store's records: coin amounts and the balance, offers with their
// quantities and pictures, the category tree, featured offers, the coin
// transaction history and the details of one coin transaction, and what the
// purchases that need input carry. Plain values.
#pragma once

#include "input/storeopenparameters.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace orvan::store {

using TOfferID = std::uint32_t;
using TStoreCredits = std::int64_t;

// Unscoped with a fixed 32-bit type, so a value passes as a plain std::int32_t without a cast,
// while turning a number back into the enum needs one.
enum EStoreSortOrder : std::int32_t {
    STORE_SORT_ORDER_NO_CHANGE = 0,
    STORE_SORT_ORDER_POPULARITY = 1,
    STORE_SORT_ORDER_NAME = 2,
    STORE_SORT_ORDER_NEWEST = 3,
};

// The open kinds of TStoreOpenParameters.
enum EStoreOpenKind : std::int32_t {
    STORE_MAIN_PAGE = 0,
    // The blessings dialog opens the premium category with this kind, 0 in kind1Value and -1 in
    // kind3Value.
    STORE_CATEGORY_DEEPLINK = 1,
    STORE_CATEGORY_NAME_DEEPLINK = 2,
    // Here the link travels in kind3Value and kind1Value is -1, the reverse of the category form;
    // the twist of fate blessing gives 12.
    STORE_OFFER_DEEPLINK = 3,
    STORE_OFFERID_DEEPLINK = 4,
    STORE_OFFER_NAME_SEARCH_DEEPLINK = 5,
};

enum EStoreDeeplinkSource : std::int32_t {
    STORE_DEEPLINK_SOURCE_GENERICCLIENTDIALOG = 0,
    STORE_DEEPLINK_SOURCE_STORE = 1,
    STORE_DEEPLINK_SOURCE_FEATUREDOFFER = 2,
    STORE_DEEPLINK_SOURCE_STORE_BUTTON = 3,
};

// The category-name form (kind 2) and the search form (kind 5).
TStoreOpenParameters storeOpenParametersForCategory(std::int32_t source, const QString& categoryName,
                                                    const QString& filterName);
TStoreOpenParameters storeOpenParametersForSearch(std::int32_t source, const QString& searchText);

// A default-made balance has amounts of 0 and valid false, so zero amounts alone don't tell it
// from a filled balance without coins.
struct TStoreBalance
{
    TStoreCredits total = 0;
    TStoreCredits confirmed = 0;
    TStoreCredits reserved = 0;
    bool valid = false;
};

struct TStoreVisualisationData
{
    std::int32_t kind = 0;
    QString imageIdentifier;
    std::uint16_t appearanceTypeId = 0;
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    std::uint16_t maleAppearanceTypeId = 0;
    std::uint16_t femaleAppearanceTypeId = 0;
    // The one default here that is neither zero, false nor empty; clearing the record field by
    // field to zero doesn't give a default-made one.
    std::int32_t genderToShow = 1;
};

struct TStoreProductData
{
    QString name;
    TStoreVisualisationData visualisation;
};

struct TStoreOfferQuantityConfigurationData
{
    // The id belongs to the quantity, not to TStoreOffer, which has none of its own: an offer with
    // three configurations carries three ids, and finding an offer by id means looking through its
    // configurations.
    TOfferID offerId = 0;
    std::uint32_t quantity = 0;
    std::uint32_t price = 0;
    // Both prices are unsigned, so basePrice - price wraps when price is the larger: 5 - 10 gives
    // 4294967291. Compare before subtracting.
    std::uint32_t basePrice = 0;
    std::int32_t highlightState = 0;
    std::vector<QString> disabledReasons;
    std::uint32_t saleEnd = 0;
    // Starts false, so a configuration that nobody filled in doesn't read as buyable. Nothing in
    // the record ties it to disabledReasons; whoever fills one must keep the other in step.
    bool canBeBought = false;
    std::int32_t currency = 0;
};

struct TStoreOffer
{
    QString name;
    std::vector<TStoreOfferQuantityConfigurationData> quantityConfigurations;
    TStoreVisualisationData visualisation;
    std::int32_t tryOnKind = 0;
    QString filterTag;
    std::uint32_t popularity = 0;
    std::uint32_t newness = 0;
    std::vector<TStoreProductData> products;
    bool needsUserConfiguration = false;
};

struct TStoreCategoryData
{
    QString name;
    std::int32_t highlightState = 0;
    std::vector<QString> imageIdentifiers;
    // Held by value, so copying a category copies its whole subtree, and growing this list can
    // move its elements and leave pointers to them dangling.
    std::vector<TStoreCategoryData> subcategories;
    // A name rather than a pointer, so it stays usable when the tree is copied or its lists grow.
    QString parentName;
};

struct TStoreFeaturedOfferData
{
    QString imageIdentifier;
    TStoreOpenParameters openParameters;
};

struct TStoreTransactionHistoryEntryData
{
    std::uint32_t transactionId = 0;
    std::uint32_t time = 0;
    std::int32_t kind = 0;
    std::int64_t amount = 0;
    QString description;
    std::int32_t currency = 0;
    bool detailsAvailable = false;
};

struct TStoreTransactionHistoryPageData
{
    std::int32_t currentPage = 0;
    std::int32_t numberOfPages = 0;
    std::vector<TStoreTransactionHistoryEntryData> entries;
};

struct TSingleTransactionDetailsData
{
    std::uint32_t date = 0;
    QString description;
    QString characterName;
    std::int64_t coinBalanceChange = 0;
    std::int64_t piecePrice = 0;
    std::int64_t goldBalanceChange = 0;
};

struct TChildTransactionDetailsData
{
    std::uint32_t date = 0;
    QString description;
    std::int32_t currency = 0;
    std::int64_t balanceChange = 0;
};

struct TMultiTransactionDetailsData
{
    QString characterName;
    std::uint32_t totalCoins = 0;
    std::uint32_t soldCoins = 0;
    std::uint32_t coinsRemainingInMarket = 0;
    // Unsigned, while the single form's piecePrice is signed; comparing the two directly converts
    // the signed one, and -1 would count as larger than any real price.
    std::uint64_t piecePrice = 0;
    std::uint64_t receivedGold = 0;
    std::vector<TChildTransactionDetailsData> children;
};

// Both forms are members side by side, not a union. The one left unfilled still reads as zeros and
// empty strings, so choosing the wrong one gives blank details instead of an error.
struct TStoreTransactionDetailsData
{
    std::uint32_t transactionId = 0;
    std::int32_t kind = 0;
    TSingleTransactionDetailsData single;
    TMultiTransactionDetailsData multi;
};

// What a world change offers: the target worlds and what stands in the way.
struct TWorldTransferTargetWorld
{
    QString worldName;
    bool premiumOnly = false;
    bool lockedForTransfer = false;
    std::int32_t worldType = 0;
};

// With its defaults the record reports no obstacle at all, but it has no target world either.
struct TWorldTransferInformation
{
    bool isExpressTransfer = false;
    std::vector<TWorldTransferTargetWorld> targetWorlds;
    bool hasRedSkull = false;
    bool hasBlackSkull = false;
    bool isGuildLeader = false;
    bool isHouseOwner = false;
    bool hasCoinOffers = false;
};

struct TPossibleMainCharacterInformation
{
    QString characterName;
    QString worldName;
    QString vocation;
    std::uint32_t level = 0;
};

using TStoreOfferDescription = QString;

} // namespace orvan::store

// Stands outside the namespace and uses full names because the macro specialises a Qt template,
// and after the structs because Qt needs the complete types.
Q_DECLARE_METATYPE(orvan::store::TStoreOpenParameters)
Q_DECLARE_METATYPE(orvan::store::TWorldTransferInformation)
