// The store's values as small objects that the pages bind to: categories,
// offers with their products and quantities, pictures, and the coin
// transaction history. Each is built once from a record; only an offer's
// description and a picture's gender change afterwards. Holders own the
// objects in their lists.
#pragma once

#include "store/storetypes.h"

#include <QColor>
#include <QObject>
#include <QStringList>

#include <memory>

namespace shared {
// The declaration is enough here, since the header only holds a shared pointer to the clock;
// calling it needs the full type, which the source file includes.
class IClockService;
}

namespace orvan::store {

class TStoreDescriptionManager;

// "Now" of the sale texts: the clock's time, or the system's without one.
using TStoreClock = std::shared_ptr<const ::shared::IClockService>;

// A node of the category tree. Its properties are constant and send no change signals, so a
// changed tree needs new objects; differsFrom tells whether two trees would look different.
class TQmlStoreCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList imageIdentifiers READ imageIdentifiers CONSTANT)
    Q_PROPERTY(QList<QObject*> subcategoryList READ subcategoryList CONSTANT)

public:
    // Takes ownership of the subcategories; the caller must not delete them or hand them to a
    // second category.
    TQmlStoreCategory(QString name, const std::vector<QString>& imageIdentifiers, QList<QObject*> subcategories = {});
    ~TQmlStoreCategory() override;

    [[nodiscard]] QString name() const { return m_Name; }
    [[nodiscard]] QStringList imageIdentifiers() const { return m_ImageIdentifiers; }
    // Copies the list but not the objects, whose pointers are valid only as long as this category
    // lives.
    [[nodiscard]] QList<QObject*> subcategoryList() const { return m_Subcategories; }
    // Names, pictures and subcategories, recursively.
    [[nodiscard]] bool differsFrom(const TQmlStoreCategory& other) const;

private:
    QString m_Name;
    QStringList m_ImageIdentifiers;
    // Owned. differsFrom expects each element to be a TQmlStoreCategory.
    QList<QObject*> m_Subcategories;
};

// One type for all kinds of picture: the getters return whatever the record holds, and
// visualisationType tells a page which of them to use. The shown gender is the only value that
// changes, and with it the appearance chosen for it.
class TQmlStoreVisualisation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EQmlVisualisationType visualisationType READ visualisationType CONSTANT)
    Q_PROPERTY(QString imageIdentifier READ imageIdentifier CONSTANT)
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool hasAddon1 READ hasAddon1 CONSTANT)
    Q_PROPERTY(bool hasAddon2 READ hasAddon2 CONSTANT)
    Q_PROPERTY(int femaleAppearanceTypeID READ femaleAppearanceTypeID CONSTANT)
    Q_PROPERTY(int maleAppearanceTypeID READ maleAppearanceTypeID CONSTANT)
    Q_PROPERTY(EQmlGender genderToShow READ genderToShow WRITE setGenderToShow NOTIFY genderToShowChanged)
    Q_PROPERTY(int appearanceTypeForGenderToShow READ appearanceTypeForGenderToShow NOTIFY genderToShowChanged)

public:
    // The numbers equal the record's kind, which is cast directly. visualisationType checks
    // against the first and last entry, so the values must stay without gaps, and a new last entry
    // must move that bound.
    enum EQmlVisualisationType {
        VISUALISATION_IMAGE_IDENTIFIER = 0,
        VISUALISATION_MOUNT = 1,
        VISUALISATION_OUTFIT = 2,
        VISUALISATION_OBJECT = 3,
        VISUALISATION_BOTH_GENDER_OUTFITS = 4,
    };
    Q_ENUM(EQmlVisualisationType)
    enum EQmlGender {
        // These differ from the record's numbers, where 1 is male; genderToShow and
        // setGenderToShow convert between the two.
        MALE = 0,
        FEMALE = 1
    };
    Q_ENUM(EQmlGender)

    explicit TQmlStoreVisualisation(TStoreVisualisationData data, QObject* pParent = nullptr);
    ~TQmlStoreVisualisation() override;

    [[nodiscard]] EQmlVisualisationType visualisationType() const;
    [[nodiscard]] QString imageIdentifier() const { return m_Data.imageIdentifier; }
    // The single appearance; outfits for both genders carry their two ids in the separate fields,
    // from which appearanceTypeForGenderToShow selects.
    [[nodiscard]] int appearanceTypeID() const { return m_Data.appearanceTypeId; }
    [[nodiscard]] QColor headColor() const;
    [[nodiscard]] QColor torsoColor() const;
    [[nodiscard]] QColor legsColor() const;
    [[nodiscard]] QColor detailColor() const;
    [[nodiscard]] bool hasAddon1() const { return m_Data.addon1; }
    [[nodiscard]] bool hasAddon2() const { return m_Data.addon2; }
    [[nodiscard]] int femaleAppearanceTypeID() const { return m_Data.femaleAppearanceTypeId; }
    [[nodiscard]] int maleAppearanceTypeID() const { return m_Data.maleAppearanceTypeId; }
    // Every record value other than 1, including 0, reads as FEMALE.
    [[nodiscard]] EQmlGender genderToShow() const { return m_Data.genderToShow == 1 ? MALE : FEMALE; }
    [[nodiscard]] int appearanceTypeForGenderToShow() const;

public slots:
    // The parameter type is written in full because the meta-object compiler records the name as
    // it stands here.
    void setGenderToShow(orvan::store::TQmlStoreVisualisation::EQmlGender Gender);

signals:
    // Sent only when the gender really changes. Two properties use it, so the appearance to show
    // is read again together with the gender.
    void genderToShowChanged();

private:
    // A copy of its own: a gender chosen in the page does not reach the offer's record.
    TStoreVisualisationData m_Data;
};

// A named part of an offer together with its picture, both taken from the record at construction.
class TQmlStoreProduct : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QObject* visualisation READ visualisation CONSTANT)

public:
    explicit TQmlStoreProduct(const TStoreProductData& data);
    ~TQmlStoreProduct() override;

    [[nodiscard]] QString name() const { return m_Name; }
    // Points into this object, so it must not be deleted and ends with the product. Not const,
    // because the page may change the picture's gender through it.
    [[nodiscard]] QObject* visualisation() { return &m_Visualisation; }

private:
    QString m_Name;
    TQmlStoreVisualisation m_Visualisation;
};

// "TOffer" in QML.
class TQmlStoreOfferQuantityConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int offerID READ offerID CONSTANT)
    Q_PROPERTY(int quantity READ quantity CONSTANT)
    Q_PROPERTY(int price READ price CONSTANT)
    Q_PROPERTY(QString priceString READ priceString CONSTANT)
    Q_PROPERTY(EQmlHighlightState highlightState READ highlightState CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(QStringList disabledReasons READ disabledReasons CONSTANT)
    Q_PROPERTY(QString saleStringShort READ saleStringShort CONSTANT)
    Q_PROPERTY(int basePrice READ basePrice CONSTANT)
    Q_PROPERTY(QString basePriceString READ basePriceString CONSTANT)
    Q_PROPERTY(bool isOnSale READ isOnSale CONSTANT)
    Q_PROPERTY(EQmlStoreCurrency currencyType READ currencyType CONSTANT)
    Q_PROPERTY(bool showsCoinIcon READ showsCoinIcon CONSTANT)

public:
    // The numbers equal the record's and are cast after a range check. STATE_SALE alone does not
    // make a sale: isOnSale also requires a lower price and an end time.
    enum EQmlHighlightState {
        STATE_NONE = 0,
        STATE_NEW = 1,
        STATE_SALE = 2,
        STATE_TIMED = 3
    };
    Q_ENUM(EQmlHighlightState)
    enum EQmlStoreCurrency {
        // Transaction history entries use this enumeration too and check the range on their own,
        // so a new currency touches both currencyType methods.
        ORVAN_COINS = 0,
        TRUSTED_ORVAN_COINS = 1,
        TOURNAMENT_COINS = 2
    };
    Q_ENUM(EQmlStoreCurrency)

    explicit TQmlStoreOfferQuantityConfiguration(TStoreOfferQuantityConfigurationData data,
                                                 TStoreClock pClock = nullptr);
    ~TQmlStoreOfferQuantityConfiguration() override;

    // Narrowed to int for QML; C++ code compares ids as TOfferID through
    // TQmlStoreOffer::hasOfferId.
    [[nodiscard]] int offerID() const { return static_cast<int>(m_Data.offerId); }
    [[nodiscard]] int quantity() const { return static_cast<int>(m_Data.quantity); }
    // The bare number, for calculations; priceString is the one to display, with digit grouping
    // and a word for 0.
    [[nodiscard]] int price() const { return static_cast<int>(m_Data.price); }
    [[nodiscard]] QString priceString() const;
    [[nodiscard]] EQmlHighlightState highlightState() const;
    [[nodiscard]] bool canBeBought() const { return m_Data.canBeBought; }
    // One entry per reason, with line breaks turned into their rich-text form.
    [[nodiscard]] QStringList disabledReasons() const;
    // Discount and remaining time in short form; empty when the quantity is not on sale.
    [[nodiscard]] QString saleStringShort() const;
    [[nodiscard]] int basePrice() const { return static_cast<int>(m_Data.basePrice); }
    [[nodiscard]] QString basePriceString() const;
    [[nodiscard]] bool isOnSale() const;
    // An unknown currency number reads as ORVAN_COINS.
    [[nodiscard]] EQmlStoreCurrency currencyType() const;
    // Whether the price shows a coin beside it: only the two store coin
    // kinds have an icon, and a free quantity shows none.
    [[nodiscard]] bool showsCoinIcon() const;

    // The coin amount texts that an offer's sale paragraph uses.
    [[nodiscard]] QString priceAmountText() const;
    [[nodiscard]] QString basePriceAmountText() const;
    // The discount in whole percent, rounded half away from zero.
    [[nodiscard]] long discountPercent() const;
    // The remaining sale time in words; empty once the sale has ended.
    [[nodiscard]] QString remainingSaleTimeText(bool shortForm) const;
    // Seconds since the epoch; 0 means that there is no end, and then the quantity does not count
    // as on sale.
    [[nodiscard]] std::uint32_t saleEnd() const { return m_Data.saleEnd; }

private:
    TStoreOfferQuantityConfigurationData m_Data;
    // Kept because the remaining time is worked out at each read and not at construction.
    TStoreClock m_pClock;
};

// Brings together one offer's record, its picture, its products and the quantities it is sold in.
// All of it is fixed at construction apart from the description, which may arrive later through
// the description manager, and the picture's gender.
class TQmlStoreOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QObject* visualisation READ visualisation NOTIFY visualisationChanged)
    Q_PROPERTY(bool needsUserConfiguration READ needsUserConfiguration CONSTANT)
    Q_PROPERTY(QList<QObject*> products READ products CONSTANT)
    Q_PROPERTY(QList<QObject*> quantities READ quantities CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(bool canTryOn READ canTryOn CONSTANT)
    Q_PROPERTY(bool oneOrMoreQuantitiesDisabled READ oneOrMoreQuantitiesDisabled CONSTANT)

public:
    // Both pointers may be null. Without a manager the description consists of the sale paragraphs
    // alone; without a clock the system time is used.
    TQmlStoreOffer(TStoreOffer offer, std::shared_ptr<TStoreDescriptionManager> pDescriptionManager,
                   TStoreClock pClock = nullptr);
    ~TQmlStoreOffer() override;

    [[nodiscard]] QString name() const { return m_Offer.name; }
    // Sale paragraphs, then the cached description (asking the server while
    // none is cached), with the placeholders resolved and foreign pictures
    // taken out.
    [[nodiscard]] QString description() const;
    [[nodiscard]] QObject* visualisation() { return &m_Visualisation; }
    // The same object as visualisation(), typed for C++ callers.
    [[nodiscard]] TQmlStoreVisualisation* storeVisualisation() { return &m_Visualisation; }
    [[nodiscard]] bool needsUserConfiguration() const { return m_Offer.needsUserConfiguration; }
    [[nodiscard]] QList<QObject*> products() const { return m_Products; }
    // Still owned by the offer, in the order of the record's quantity configurations.
    [[nodiscard]] QList<QObject*> quantities() const { return m_Quantities; }
    [[nodiscard]] bool canBeBought() const;
    // A kind of 0 means that the offer has nothing to try on.
    [[nodiscard]] bool canTryOn() const { return m_Offer.tryOnKind != 0; }
    [[nodiscard]] bool oneOrMoreQuantitiesDisabled() const;
    // The record as received; a gender chosen in the page does not show up in it. The reference is
    // valid as long as the offer lives.
    [[nodiscard]] const TStoreOffer& record() const { return m_Offer; }
    // The first quantity's offer id; 0 without quantities.
    [[nodiscard]] TOfferID firstOfferId() const;
    // Looks through all quantities, as each has an offer id of its own.
    [[nodiscard]] bool hasOfferId(TOfferID offerId) const;

signals:
    // Tells the page to read the description again, which by then is expected in the manager's
    // cache.
    void descriptionChanged();
    void visualisationChanged();

private slots:
    void onOfferDescriptionLoaded(orvan::store::TOfferID OfferID);

private:
    // Must stay declared before m_Visualisation, which is initialised from it: members are built
    // in the order of declaration, and the other way round the picture would read a record not yet
    // constructed.
    TStoreOffer m_Offer;
    // Shared, so the manager lives at least as long as the offers that use it.
    std::shared_ptr<TStoreDescriptionManager> m_pDescriptionManager;
    TQmlStoreVisualisation m_Visualisation;
    // This list and the next own their objects; the destructor deletes them.
    QList<QObject*> m_Products;
    QList<QObject*> m_Quantities;
};

// "THistoryEntry" in QML.
class TQmlTransactionHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateString READ dateString CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString changeText READ changeText CONSTANT)
    Q_PROPERTY(int changeValue READ changeValue CONSTANT)
    Q_PROPERTY(EQmlTransactionType transactionType READ transactionType CONSTANT)
    // Qualified in full: the meta-type system knows the enumeration only by
    // that name, and QML could not read the property otherwise.
    Q_PROPERTY(
        orvan::store::TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency currencyType READ currencyType CONSTANT)
    Q_PROPERTY(bool detailsAvailable READ detailsAvailable CONSTANT)
    Q_PROPERTY(int transactionID READ transactionID CONSTANT)

public:
    // Gift or refund takes precedence over the sign of the amount, so such an entry is neither
    // positive nor negative.
    enum EQmlTransactionType {
        TRANSACTION_TYPE_POSITIVE = 0,
        TRANSACTION_TYPE_NEGATIVE = 1,
        TRANSACTION_TYPE_GIFT_OR_REFUND = 2,
    };
    Q_ENUM(EQmlTransactionType)

    explicit TQmlTransactionHistoryEntry(TStoreTransactionHistoryEntryData data);
    ~TQmlTransactionHistoryEntry() override;

    [[nodiscard]] QString dateString() const;
    // Escaped, so that markup characters in the description appear as plain text when the page
    // shows rich text.
    [[nodiscard]] QString description() const { return m_Data.description.toHtmlEscaped(); }
    [[nodiscard]] QString changeText() const;
    // Keeps the low 32 bits, and with them the sign of small amounts: -25 becomes 4294967271 and
    // then -25 again. changeText uses the full amount.
    [[nodiscard]] int changeValue() const { return static_cast<int>(static_cast<std::uint32_t>(m_Data.amount)); }
    [[nodiscard]] EQmlTransactionType transactionType() const;
    [[nodiscard]] TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency currencyType() const;
    [[nodiscard]] bool detailsAvailable() const { return m_Data.detailsAvailable; }
    [[nodiscard]] int transactionID() const { return static_cast<int>(m_Data.transactionId); }

private:
    TStoreTransactionHistoryEntryData m_Data;
};

// One page of the transaction history with its entries in the record's order. It loads nothing
// itself; it only tells whether there are pages before and after it.
class TQmlStoreTransactionHistoryPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canLoadNextPage READ canLoadNextPage CONSTANT)
    Q_PROPERTY(bool canLoadPreviousPage READ canLoadPreviousPage CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage CONSTANT)
    Q_PROPERTY(int numberOfPages READ numberOfPages CONSTANT)
    Q_PROPERTY(QList<QObject*> transactionEntries READ transactionEntries CONSTANT)

public:
    explicit TQmlStoreTransactionHistoryPage(const TStoreTransactionHistoryPageData& data);
    ~TQmlStoreTransactionHistoryPage() override;

    // Pages count from 0: of 3 pages, 0 and 1 have a next one and 2 has none. With no pages the
    // comparison is 0 < -1, so the result is false.
    [[nodiscard]] bool canLoadNextPage() const { return m_CurrentPage < m_NumberOfPages - 1; }
    [[nodiscard]] bool canLoadPreviousPage() const { return m_CurrentPage != 0; }
    [[nodiscard]] int currentPage() const { return m_CurrentPage; }
    [[nodiscard]] int numberOfPages() const { return m_NumberOfPages; }
    [[nodiscard]] QList<QObject*> transactionEntries() const { return m_Entries; }

private:
    // An index from 0, whereas m_NumberOfPages is a count, so the last page is one less than that.
    int m_CurrentPage = 0;
    int m_NumberOfPages = 0;
    // Owned; the entries are deleted together with the page, so pointers from transactionEntries
    // must not be kept beyond it.
    QList<QObject*> m_Entries;
};

} // namespace orvan::store
