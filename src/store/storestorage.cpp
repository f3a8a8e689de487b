/*
 * Keeps the store's state for one client: the category tree, the offers on show, balance, filter,
 * sort order and transaction data, and announces changes by signals. Offers arrive through one of
 * three entries, for the home page, a search or a category; each replaces the list, sorts it,
 * settles the active filter and then emits its own signal. The current category is a raw pointer
 * into the category tree, so whatever changes the tree resets it. Filter tags and the wish to keep
 * the active one have to be set before search or category offers come in.
 */
#include "store/storestorage.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace orvan::store {

TStoreOpenParameters storeOpenParametersForCategory(std::int32_t source, const QString& categoryName,
                                                    const QString& filterName)
{
    TStoreOpenParameters parameters;
    parameters.kind = STORE_CATEGORY_NAME_DEEPLINK;
    parameters.field8Value = source;
    parameters.firstText = categoryName;
    parameters.secondText = filterName;
    return parameters;
}

TStoreOpenParameters storeOpenParametersForSearch(std::int32_t source, const QString& searchText)
{
    TStoreOpenParameters parameters;
    parameters.kind = STORE_OFFER_NAME_SEARCH_DEEPLINK;
    parameters.field8Value = source;
    parameters.firstText = searchText;
    return parameters;
}

namespace {

// Searches depth first, a category before its own subcategories, and returns the first match. The
// pointer leads into the vectors themselves, so it lasts only until the one holding the record
// grows or is cleared.
TStoreCategoryData* findCategoryIn(std::vector<TStoreCategoryData>& categories, const QString& name)
{
    for (TStoreCategoryData& category : categories) {
        if (category.name == name)
            return &category;
        if (TStoreCategoryData* pFound = findCategoryIn(category.subcategories, name))
            return pFound;
    }
    return nullptr;
}

} // namespace

TStoreStorage::TStoreStorage()
{
    // The initialiser of a function static runs once, so further storages do not register again.
    // Queued signals look up their argument types by these full names.
    static const bool registered = [] {
        qRegisterMetaType<TOfferID>("orvan::store::TOfferID");
        qRegisterMetaType<TStoreOpenParameters>("orvan::store::TStoreOpenParameters");
        qRegisterMetaType<TWorldTransferInformation>("orvan::store::TWorldTransferInformation");
        return true;
    }();
    Q_UNUSED(registered);
    m_CategoriesTimer.setSingleShot(true);
    // With an interval of 0 the timer fires when control returns to the event loop, so a burst of
    // addCategory calls ends in one categoriesChanged: ten categories added in one go give one
    // signal, not ten.
    m_CategoriesTimer.setInterval(0);
    connect(&m_CategoriesTimer, &QTimer::timeout, this, &TStoreStorage::categoriesChanged);
}

TStoreStorage::~TStoreStorage() = default;

bool TStoreStorage::categoriesReceived() const
{
    return m_CategoriesReceived;
}

void TStoreStorage::setCategoriesReceived(bool received)
{
    m_CategoriesReceived = received;
}

bool TStoreStorage::isBalanceUpdating() const
{
    return m_BalanceUpdating;
}

void TStoreStorage::setBalanceUpdating(bool updating)
{
    if (updating == m_BalanceUpdating)
        return;
    m_BalanceUpdating = updating;
    emit balanceUpdatingChanged();
}

const TStoreBalance& TStoreStorage::getBalance() const
{
    return m_Balance;
}

void TStoreStorage::setBalance(const TStoreBalance& balance)
{
    // An unchanged balance stays silent, so listeners are not woken by repeated messages.
    if (balance.total == m_Balance.total && balance.confirmed == m_Balance.confirmed &&
        balance.valid == m_Balance.valid)
        return;
    m_Balance = balance;
    emit balanceChanged();
}

const std::vector<TStoreCategoryData>& TStoreStorage::getCategories() const
{
    return m_Categories;
}

// Replaces a category of the same name wherever it sits in the tree; otherwise appends it at the
// top level, or under its parent if one is named. Parents therefore have to be added before their
// children.
void TStoreStorage::addCategory(const TStoreCategoryData& category, const QString& parentName)
{
    if (TStoreCategoryData* pExisting = findCategory(category.name)) {
        *pExisting = category;
    } else if (parentName.isEmpty()) {
        m_Categories.push_back(category);
    } else {
        TStoreCategoryData* pParent = findCategory(parentName);
        if (!pParent) {
            // A subcategory before its parent is lost.
            m_pCurrentCategory = nullptr;
            return;
        }
        TStoreCategoryData child = category;
        child.parentName = pParent->name;
        pParent->subcategories.push_back(std::move(child));
    }
    if (!m_CategoriesTimer.isActive())
        m_CategoriesTimer.start();
    // Growing a vector can move its records, which would leave this pointer dangling.
    m_pCurrentCategory = nullptr;
}

TStoreCategoryData* TStoreStorage::findCategory(const QString& name)
{
    return findCategoryIn(m_Categories, name);
}

void TStoreStorage::clearCategories()
{
    m_CategoriesReceived = false;
    // Dropped before the tree is cleared, since it points into it.
    m_pCurrentCategory = nullptr;
    if (m_Categories.empty())
        return;
    m_Categories.clear();
    emit categoriesChanged();
}

// Sorts by newness or popularity, highest first, with the name deciding ties; other orders go by
// name alone. With newest, B of newness 5, A of 3 and C of 5 become B, C, A.
void TStoreStorage::sortOffers(std::vector<TStoreOffer>& offers, EStoreSortOrder order)
{
    // One collator and one sort key per name for the whole sort: a collator
    // made for each comparison costs far more than the comparison itself.
    QCollator collator;
    // Compares digit runs as numbers, so "Item 2" comes before "Item 10".
    collator.setNumericMode(true);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(offers.size());
    for (const auto& offer : offers)
        keys.push_back(collator.sortKey(offer.name));
    std::vector<std::size_t> positions(offers.size());
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    // Sorts indices rather than offers, because the keys are matched to the offers by position.
    // The offers stay in place until the order is settled and are then moved once each.
    std::sort(positions.begin(), positions.end(), [&](std::size_t first, std::size_t second) {
        const TStoreOffer& a = offers[first];
        const TStoreOffer& b = offers[second];
        if (order == STORE_SORT_ORDER_NEWEST && a.newness != b.newness)
            return a.newness > b.newness;
        if (order == STORE_SORT_ORDER_POPULARITY && a.popularity != b.popularity)
            return a.popularity > b.popularity;
        return keys[first].compare(keys[second]) < 0;
    });
    std::vector<TStoreOffer> sorted;
    sorted.reserve(offers.size());
    for (const std::size_t position : positions)
        sorted.push_back(std::move(offers[position]));
    offers = std::move(sorted);
}

void TStoreStorage::setHomePage(const std::vector<TStoreFeaturedOfferData>& featuredOffers,
                                std::uint64_t rotationInterval, const std::vector<TStoreOffer>& offers,
                                EStoreSortOrder sortOrder)
{
    m_pCurrentCategory = nullptr;
    m_SearchText.clear();
    m_FeaturedOffers = featuredOffers;
    m_FeaturedOfferRotationInterval = rotationInterval;
    m_Offers = offers;
    // The order applies to this list alone: m_SortOrder keeps its value for later category and
    // search results.
    sortOffers(m_Offers, sortOrder == STORE_SORT_ORDER_NO_CHANGE ? STORE_SORT_ORDER_NEWEST : sortOrder);
    setActiveFilterTag(QString());
    emit homePageChanged();
}

void TStoreStorage::setSearchResults(const std::vector<TStoreOffer>& offers, TOfferID, EStoreSortOrder sortOrder,
                                     bool moreResultsAvailable)
{
    // An empty result leaves the offers, category and filter on show as they were and is only
    // announced.
    if (offers.empty()) {
        emit emptySearchResultReceived();
        return;
    }
    m_pCurrentCategory = nullptr;
    m_Offers = offers;
    if (sortOrder != STORE_SORT_ORDER_NO_CHANGE)
        setSortOrder(sortOrder);
    // Needed even after setSortOrder, which returns without sorting when the order is the same as
    // before.
    sortOffers(m_Offers, m_SortOrder);
    revalidateActiveFilterTag();
    emit searchResultsChanged(moreResultsAvailable);
}

void TStoreStorage::setCategoryOffers(const QString& categoryName, const std::vector<TStoreOffer>& offers,
                                      TOfferID preselectedOfferId, EStoreSortOrder sortOrder)
{
    m_SearchText.clear();
    const TStoreCategoryData* pCategory = findCategory(categoryName);
    if (!pCategory)
        return;
    // Points into the category tree; addCategory and clearCategories reset it.
    m_pCurrentCategory = pCategory;
    m_Offers = offers;
    if (sortOrder != STORE_SORT_ORDER_NO_CHANGE)
        setSortOrder(sortOrder);
    sortOffers(m_Offers, m_SortOrder);
    revalidateActiveFilterTag();
    emit offersChanged(preselectedOfferId);
}

// Offer ids belong to the quantity configurations, so an offer sold in two quantities is found
// under either id. The pointer holds until the offer list is next replaced or sorted.
const TStoreOffer* TStoreStorage::findOfferByOfferID(TOfferID offerId) const
{
    for (const TStoreOffer& offer : m_Offers) {
        for (const TStoreOfferQuantityConfigurationData& quantity : offer.quantityConfigurations) {
            if (quantity.offerId == offerId)
                return &offer;
        }
    }
    return nullptr;
}

std::vector<TStoreOffer> TStoreStorage::getFilteredOffers() const
{
    // An empty tag means no filter. Either way the caller gets copies, in the sorted order.
    if (m_ActiveFilterTag.isEmpty())
        return m_Offers;
    std::vector<TStoreOffer> filtered;
    std::copy_if(m_Offers.begin(), m_Offers.end(), std::back_inserter(filtered),
                 [this](const TStoreOffer& offer) { return offer.filterTag == m_ActiveFilterTag; });
    return filtered;
}

const std::vector<TStoreFeaturedOfferData>& TStoreStorage::getFeaturedOffers() const
{
    return m_FeaturedOffers;
}

std::uint64_t TStoreStorage::getFeaturedOfferRotationInterval() const
{
    return m_FeaturedOfferRotationInterval;
}

EStoreSortOrder TStoreStorage::getSortOrder() const
{
    return m_SortOrder;
}

// Re-sorts the offers already held before signalling, so listeners read them in the new order.
void TStoreStorage::setSortOrder(EStoreSortOrder sortOrder)
{
    if (sortOrder == m_SortOrder)
        return;
    m_SortOrder = sortOrder;
    sortOffers(m_Offers, m_SortOrder);
    emit sortOrderChanged();
}

const std::vector<QString>& TStoreStorage::getFilterTags() const
{
    return m_FilterTags;
}

void TStoreStorage::setFilterTags(const std::vector<QString>& tags)
{
    m_FilterTags = tags;
}

const QString& TStoreStorage::getActiveFilterTag() const
{
    return m_ActiveFilterTag;
}

void TStoreStorage::setActiveFilterTag(const QString& tag)
{
    const bool changed = tag != m_ActiveFilterTag;
    m_ActiveFilterTag = tag;
    // The wish to keep a tag is spent by any call, even one that leaves the tag unchanged.
    m_KeepActiveFilterTag = false;
    if (changed)
        emit activeFilterTagChanged();
}

// Keeps the active tag only if that was asked for and the tag is still in m_FilterTags; otherwise
// clears it. With the tag "A" active and the list now "A", "B", it survives one set of offers; the
// next clears it unless setKeepActiveFilterTag is called again.
void TStoreStorage::revalidateActiveFilterTag()
{
    const bool stillOffered =
        std::find(m_FilterTags.begin(), m_FilterTags.end(), m_ActiveFilterTag) != m_FilterTags.end();
    if (m_KeepActiveFilterTag && stillOffered)
        setActiveFilterTag(m_ActiveFilterTag);
    else
        setActiveFilterTag(QString());
}

void TStoreStorage::setKeepActiveFilterTag(bool keep)
{
    m_KeepActiveFilterTag = keep;
}

const TStoreTransactionHistoryPageData& TStoreStorage::getTransactionHistory() const
{
    return m_TransactionHistory;
}

// Signals even when the page equals the last one, so a repeated request still gets its answer.
void TStoreStorage::setTransactionHistory(const TStoreTransactionHistoryPageData& page)
{
    m_TransactionHistory = page;
    emit transactionHistoryChanged();
}

TStoreCredits TStoreStorage::getCreditPacketSize() const
{
    return m_CreditPacketSize;
}

void TStoreStorage::setCreditPacketSize(TStoreCredits packetSize)
{
    m_CreditPacketSize = packetSize;
}

const QString& TStoreStorage::getSearchText() const
{
    return m_SearchText;
}

void TStoreStorage::setSearchText(const QString& text)
{
    m_SearchText = text;
}

const TStoreCategoryData* TStoreStorage::getCurrentCategory() const
{
    return m_pCurrentCategory;
}

const TStoreTransactionDetailsData& TStoreStorage::getTransactionDetails() const
{
    return m_TransactionDetails;
}

void TStoreStorage::setTransactionDetails(const TStoreTransactionDetailsData& details)
{
    m_TransactionDetails = details;
    emit transactionDetailsLoaded();
}

} // namespace orvan::store
