// The in-game store of one session: the category tree, the offers shown now
// (home page, a category or a search), the home page's featured offers, the
// filter tags, the sort order, the coin balance, one page of the coin
// history and the details of one coin transaction. The store's handler
// writes it; the store's dialogs and the balance helper read it.
#pragma once

#include "store/storetypes.h"

#include <QObject>
#include <QTimer>

namespace orvan::store {

class TStoreStorage : public QObject
{
    Q_OBJECT

public:
    TStoreStorage();
    ~TStoreStorage() override;
    TStoreStorage(const TStoreStorage&) = delete;
    TStoreStorage& operator=(const TStoreStorage&) = delete;

    virtual bool categoriesReceived() const;
    virtual void setCategoriesReceived(bool received);
    virtual bool isBalanceUpdating() const;
    virtual void setBalanceUpdating(bool updating);
    virtual const TStoreBalance& getBalance() const;
    // A change of the reserved coins alone is neither stored nor signalled.
    virtual void setBalance(const TStoreBalance& balance);
    virtual const std::vector<TStoreCategoryData>& getCategories() const;
    // categoriesChanged follows once per event-loop pass.
    virtual void addCategory(const TStoreCategoryData& category, const QString& parentName);
    virtual TStoreCategoryData* findCategory(const QString& name);
    virtual void clearCategories();
    virtual void setHomePage(const std::vector<TStoreFeaturedOfferData>& featuredOffers, std::uint64_t rotationInterval,
                             const std::vector<TStoreOffer>& offers, EStoreSortOrder sortOrder);
    virtual void setSearchResults(const std::vector<TStoreOffer>& offers, TOfferID ignored, EStoreSortOrder sortOrder,
                                  bool moreResultsAvailable);
    virtual void setCategoryOffers(const QString& categoryName, const std::vector<TStoreOffer>& offers,
                                   TOfferID preselectedOfferId, EStoreSortOrder sortOrder);
    virtual const TStoreOffer* findOfferByOfferID(TOfferID offerId) const;
    virtual std::vector<TStoreOffer> getFilteredOffers() const;
    virtual const std::vector<TStoreFeaturedOfferData>& getFeaturedOffers() const;
    virtual std::uint64_t getFeaturedOfferRotationInterval() const;
    virtual EStoreSortOrder getSortOrder() const;
    virtual void setSortOrder(EStoreSortOrder sortOrder);
    virtual const std::vector<QString>& getFilterTags() const;
    virtual void setFilterTags(const std::vector<QString>& tags);
    virtual const QString& getActiveFilterTag() const;
    virtual void setActiveFilterTag(const QString& tag);
    virtual void revalidateActiveFilterTag();
    virtual void setKeepActiveFilterTag(bool keep);
    virtual const TStoreTransactionHistoryPageData& getTransactionHistory() const;
    virtual void setTransactionHistory(const TStoreTransactionHistoryPageData& page);
    virtual TStoreCredits getCreditPacketSize() const;
    virtual void setCreditPacketSize(TStoreCredits packetSize);
    virtual const QString& getSearchText() const;
    virtual void setSearchText(const QString& text);
    virtual const TStoreCategoryData* getCurrentCategory() const;
    virtual const TStoreTransactionDetailsData& getTransactionDetails() const;
    virtual void setTransactionDetails(const TStoreTransactionDetailsData& details);

    // Sorts offers in the store's order for a sort order (0 reads as name).
    static void sortOffers(std::vector<TStoreOffer>& offers, EStoreSortOrder order);

signals:
    void balanceUpdatingChanged();
    void balanceChanged();
    void categoriesChanged();
    void transactionHistoryChanged();
    void homePageChanged();
    void searchResultsChanged(bool MoreResultsAvailable);
    void emptySearchResultReceived();
    void offersChanged(orvan::store::TOfferID PreselectedOfferID);
    void sortOrderChanged();
    void activeFilterTagChanged();
    void transactionDetailsLoaded();

private:
    bool m_CategoriesReceived = false;
    bool m_BalanceUpdating = false;
    TStoreBalance m_Balance;
    std::vector<TStoreCategoryData> m_Categories;
    std::vector<TStoreOffer> m_Offers;
    EStoreSortOrder m_SortOrder = STORE_SORT_ORDER_POPULARITY;
    std::vector<QString> m_FilterTags;
    QString m_ActiveFilterTag;
    bool m_KeepActiveFilterTag = false;
    std::vector<TStoreFeaturedOfferData> m_FeaturedOffers;
    std::uint64_t m_FeaturedOfferRotationInterval = 0;
    QString m_SearchText;
    TStoreTransactionHistoryPageData m_TransactionHistory;
    TStoreCredits m_CreditPacketSize = 1;
    // Points into m_Categories; reset whenever that tree may move.
    const TStoreCategoryData* m_pCurrentCategory = nullptr;
    TStoreTransactionDetailsData m_TransactionDetails;
    QTimer m_CategoriesTimer;
};

} // namespace orvan::store
