/*
 * Turns store records into objects whose properties the pages read. Constructors keep the record
 * or its parts and build the child objects; most texts are put together from translated strings at
 * each read, so the sale texts depend on the time of reading. Numbers outside an enumeration's
 * range fall back to its first value. An offer's description runs in a loop with the description
 * manager: a read without a cached text requests it and shows a loading text, and the manager's
 * signal then makes the page read again.
 */
#include "store/qmlstoreobjects.h"

#include "shared/clock/clockservice.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"
#include "store/storedescriptionmanager.h"

#include <QDateTime>

#include <cmath>

namespace orvan::store {

namespace {

// Seconds since the epoch, the same unit as the saleEnd values they are subtracted from.
qint64 nowSeconds(const TStoreClock& pClock)
{
    return pClock ? pClock->getCurrentDateTime().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}

QString priceText(std::uint32_t price)
{
    if (price == 0)
        return qtTrId("store_offer_price_free");
    return ::shared::formatInt64WithDigitGrouping(price);
}

// A price of 0 takes the plural text, with the word for "free" in the place of the number.
QString coinAmountText(std::uint32_t price)
{
    return (price == 1 ? qtTrId("store_coin_amount") : qtTrId("store_coin_amount_plural")).arg(priceText(price));
}

// Clears the list as well, so that no dangling pointers stay behind.
void deleteAll(QList<QObject*>& objects)
{
    qDeleteAll(objects);
    objects.clear();
}

} // namespace

// --- category ---------------------------------------------------------------

TQmlStoreCategory::TQmlStoreCategory(QString name, const std::vector<QString>& imageIdentifiers,
                                     QList<QObject*> subcategories)
    : m_Name(std::move(name))
    , m_Subcategories(std::move(subcategories))
{
    for (const auto& identifier : imageIdentifiers)
        m_ImageIdentifiers.append(identifier);
}

// The subcategories passed to the constructor belong to this object, so they must come from new
// and have no other owner. Each deletes its own in turn.
TQmlStoreCategory::~TQmlStoreCategory()
{
    deleteAll(m_Subcategories);
}

// Order counts: the same subcategories in another order are a difference.
bool TQmlStoreCategory::differsFrom(const TQmlStoreCategory& other) const
{
    // The equal sizes established here keep the index loop below within both lists.
    if (m_Name != other.m_Name || m_ImageIdentifiers != other.m_ImageIdentifiers ||
        m_Subcategories.size() != other.m_Subcategories.size())
        return true;
    for (int index = 0; index < m_Subcategories.size(); ++index) {
        const auto* pMine = qobject_cast<const TQmlStoreCategory*>(m_Subcategories[index]);
        const auto* pTheirs = qobject_cast<const TQmlStoreCategory*>(other.m_Subcategories[index]);
        // An element that is not a category cannot be compared and counts as a difference.
        if (pMine == nullptr || pTheirs == nullptr || pMine->differsFrom(*pTheirs))
            return true;
    }
    return false;
}

// --- visualisation ----------------------------------------------------------

TQmlStoreVisualisation::TQmlStoreVisualisation(TStoreVisualisationData data, QObject* pParent)
    : QObject(pParent)
    , m_Data(std::move(data))
{
}

TQmlStoreVisualisation::~TQmlStoreVisualisation() = default;

TQmlStoreVisualisation::EQmlVisualisationType TQmlStoreVisualisation::visualisationType() const
{
    // Checked before the cast, so that QML gets only named values: a kind of 7 is shown as an
    // image identifier.
    if (m_Data.kind < VISUALISATION_IMAGE_IDENTIFIER || m_Data.kind > VISUALISATION_BOTH_GENDER_OUTFITS)
        return VISUALISATION_IMAGE_IDENTIFIER;
    return static_cast<EQmlVisualisationType>(m_Data.kind);
}

QColor TQmlStoreVisualisation::headColor() const
{
    return orvan::shared::colorFromPaletteIndex(m_Data.headColor);
}
QColor TQmlStoreVisualisation::torsoColor() const
{
    return orvan::shared::colorFromPaletteIndex(m_Data.torsoColor);
}
QColor TQmlStoreVisualisation::legsColor() const
{
    return orvan::shared::colorFromPaletteIndex(m_Data.legsColor);
}
QColor TQmlStoreVisualisation::detailColor() const
{
    return orvan::shared::colorFromPaletteIndex(m_Data.detailColor);
}

int TQmlStoreVisualisation::appearanceTypeForGenderToShow() const
{
    // In the record 1 stands for male; any other number selects the female appearance, the same
    // rule as in genderToShow().
    return m_Data.genderToShow == 1 ? m_Data.maleAppearanceTypeId : m_Data.femaleAppearanceTypeId;
}

void TQmlStoreVisualisation::setGenderToShow(EQmlGender Gender)
{
    // Without this return, a binding that writes the value back would set off another change
    // signal. A record value of 0 already reads as FEMALE, so setting FEMALE then leaves it at 0.
    if (Gender == genderToShow())
        return;
    // The enumeration counts from 0 and the record from 1, so MALE (0) is stored as 1 and FEMALE
    // (1) as 2.
    m_Data.genderToShow = Gender == MALE ? 1 : 2;
    emit genderToShowChanged();
}

// --- product ----------------------------------------------------------------

TQmlStoreProduct::TQmlStoreProduct(const TStoreProductData& data)
    : m_Name(data.name)
    , m_Visualisation(data.visualisation)
{
}

TQmlStoreProduct::~TQmlStoreProduct() = default;

// --- quantity configuration -------------------------------------------------

TQmlStoreOfferQuantityConfiguration::TQmlStoreOfferQuantityConfiguration(TStoreOfferQuantityConfigurationData data,
                                                                         TStoreClock pClock)
    : m_Data(std::move(data))
    , m_pClock(std::move(pClock))
{
}

TQmlStoreOfferQuantityConfiguration::~TQmlStoreOfferQuantityConfiguration() = default;

QString TQmlStoreOfferQuantityConfiguration::priceString() const
{
    return priceText(m_Data.price);
}

QString TQmlStoreOfferQuantityConfiguration::basePriceString() const
{
    return priceText(m_Data.basePrice);
}

TQmlStoreOfferQuantityConfiguration::EQmlHighlightState TQmlStoreOfferQuantityConfiguration::highlightState() const
{
    if (m_Data.highlightState < STATE_NONE || m_Data.highlightState > STATE_TIMED)
        return STATE_NONE;
    return static_cast<EQmlHighlightState>(m_Data.highlightState);
}

QStringList TQmlStoreOfferQuantityConfiguration::disabledReasons() const
{
    QStringList reasons;
    // The loop variable is a copy on purpose: replace() changes the string in place, and the
    // record must keep its line breaks.
    for (QString reason : m_Data.disabledReasons)
        reasons.append(reason.replace(QLatin1String("\n"), QLatin1String("<br/>")));
    return reasons;
}

bool TQmlStoreOfferQuantityConfiguration::isOnSale() const
{
    // The clock is not asked, so this stays true after the end of the sale; remainingSaleTimeText
    // is what turns empty then.
    return m_Data.highlightState == STATE_SALE && m_Data.basePrice > m_Data.price && m_Data.saleEnd > 0;
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency TQmlStoreOfferQuantityConfiguration::currencyType() const
{
    if (m_Data.currency < ORVAN_COINS || m_Data.currency > TOURNAMENT_COINS)
        return ORVAN_COINS;
    return static_cast<EQmlStoreCurrency>(m_Data.currency);
}

bool TQmlStoreOfferQuantityConfiguration::showsCoinIcon() const
{
    // Uses the corrected currency, so an unknown number counts as ORVAN_COINS and shows the icon
    // too.
    const EQmlStoreCurrency currency = currencyType();
    return m_Data.price > 0 && (currency == ORVAN_COINS || currency == TRUSTED_ORVAN_COINS);
}

QString TQmlStoreOfferQuantityConfiguration::priceAmountText() const
{
    return coinAmountText(m_Data.price);
}

QString TQmlStoreOfferQuantityConfiguration::basePriceAmountText() const
{
    return coinAmountText(m_Data.basePrice);
}

long TQmlStoreOfferQuantityConfiguration::discountPercent() const
{
    // Guards the division; without a base price there is no discount.
    if (m_Data.basePrice == 0)
        return 0;
    // Calculated in floating point, as whole numbers would cut the fraction: 175 instead of 200 is
    // 12.5 and gives 13. A price above the base gives a negative result: 150 instead of 100 is
    // -50.
    return std::lround((1.0 - static_cast<double>(m_Data.price) / static_cast<double>(m_Data.basePrice)) * 100.0);
}

QString TQmlStoreOfferQuantityConfiguration::remainingSaleTimeText(bool shortForm) const
{
    // Signed 64-bit arithmetic, so an end in the past gives a negative number and does not wrap
    // around.
    const qint64 remaining = static_cast<qint64>(m_Data.saleEnd) - nowSeconds(m_pClock);
    if (remaining <= 0)
        return {};
    // Only the largest unit is shown, rounded down. 100000 seconds are 1 day and 3 hours and read
    // as one day; 5400 seconds read as one hour.
    const qint64 days = remaining / 86400;
    const qint64 hours = (remaining - days * 86400) / 3600;
    if (days > 0) {
        if (shortForm)
            return qtTrId("store_offer_sale_timed_day_short").arg(days);
        return days == 1 ? qtTrId("store_offer_sale_timed_day").arg(1)
                         : qtTrId("store_offer_sale_timed_day_plural").arg(days);
    }
    // Below 3600 seconds the text is fixed and takes no number.
    if (hours == 0)
        return shortForm ? qtTrId("store_offer_sale_timed_minutes_short") : qtTrId("store_offer_sale_timed_minutes");
    if (shortForm)
        return qtTrId("store_offer_sale_timed_hour_short").arg(hours);
    return hours == 1 ? qtTrId("store_offer_sale_timed_hour").arg(1)
                      : qtTrId("store_offer_sale_timed_hour_plural").arg(hours);
}

QString TQmlStoreOfferQuantityConfiguration::saleStringShort() const
{
    // The opposite of isOnSale: all three of its conditions must hold for a text to appear.
    if (m_Data.highlightState != STATE_SALE || m_Data.price >= m_Data.basePrice || m_Data.saleEnd == 0)
        return {};
    // The discount goes in first. It is a plain number, so it cannot bring in a place marker that
    // the second arg() would fill by mistake.
    return qtTrId("store_offer_sale_short").arg(discountPercent()).arg(remainingSaleTimeText(true));
}

// --- offer ------------------------------------------------------------------

TQmlStoreOffer::TQmlStoreOffer(TStoreOffer offer, std::shared_ptr<TStoreDescriptionManager> pDescriptionManager,
                               TStoreClock pClock)
    : m_Offer(std::move(offer))
    , m_pDescriptionManager(std::move(pDescriptionManager))
    , m_Visualisation(m_Offer.visualisation)
{
    // Reads m_Offer and not the parameter, which has been moved from. Both lists keep the record's
    // order, so a quantity object and its configuration share an index.
    for (const auto& product : m_Offer.products)
        m_Products.append(new TQmlStoreProduct(product));
    for (const auto& quantity : m_Offer.quantityConfigurations)
        m_Quantities.append(new TQmlStoreOfferQuantityConfiguration(quantity, pClock));
    // The manager announces every loaded description to all offers; the slot picks out its own.
    if (m_pDescriptionManager)
        connect(m_pDescriptionManager.get(), &TStoreDescriptionManager::offerDescriptionLoaded, this,
                &TQmlStoreOffer::onOfferDescriptionLoaded);
}

// The children are created without a QObject parent, so nothing else deletes them.
TQmlStoreOffer::~TQmlStoreOffer()
{
    deleteAll(m_Products);
    deleteAll(m_Quantities);
}

// Also the key under which the description is requested and cached. Since 0 stands for "no
// quantities", description() tests for an empty list before it uses the key.
TOfferID TQmlStoreOffer::firstOfferId() const
{
    return m_Offer.quantityConfigurations.empty() ? 0 : m_Offer.quantityConfigurations.front().offerId;
}

bool TQmlStoreOffer::hasOfferId(TOfferID offerId) const
{
    for (const auto& quantity : m_Offer.quantityConfigurations)
        if (quantity.offerId == offerId)
            return true;
    return false;
}

// Reading has a side effect: it may send a request. The text is built anew each time, so the
// remaining sale time is current as of the read.
QString TQmlStoreOffer::description() const
{
    QString text;
    for (QObject* pObject : m_Quantities) {
        // The constructor fills the list with this type alone, so the cast needs no check.
        const auto* pQuantity = static_cast<const TQmlStoreOfferQuantityConfiguration*>(pObject);
        if (!pQuantity->isOnSale())
            continue;
        // One pass: the offer's name is the server's text, never a format.
        text += qtTrId("store_offer_sale_description")
                    .arg(::orvan::shared::formatLocalDateTimeWithSeconds(pQuantity->saleEnd()),
                         pQuantity->remainingSaleTimeText(false), pQuantity->priceAmountText(),
                         QString::number(pQuantity->discountPercent()), pQuantity->basePriceAmountText(), m_Offer.name,
                         QString::number(pQuantity->quantity()));
    }
    // An offer without quantities has no description key: only its sale
    // paragraphs (none) are shown.
    if (m_pDescriptionManager && !m_Offer.quantityConfigurations.empty()) {
        const TOfferID key = firstOfferId();
        if (const auto cached = m_pDescriptionManager->cachedDescription(key)) {
            text += *cached;
        } else {
            // Each further read before the answer arrives comes through here again. Once the text
            // is cached, onOfferDescriptionLoaded makes the page read it.
            m_pDescriptionManager->requestDescription(key);
            text += qtTrId("store_description_loading");
        }
    }
    // Done last and on the whole text, so the sale paragraphs and the offer's name are covered
    // too. Placeholders come first, so that pictures they bring in also pass through the filter.
    return ::orvan::shared::withoutForeignImages(resolveDescriptionPlaceholders(text));
}

// True as soon as one quantity can be bought. With one buyable and one disabled quantity,
// oneOrMoreQuantitiesDisabled is true as well; without quantities both are false.
bool TQmlStoreOffer::canBeBought() const
{
    for (const auto& quantity : m_Offer.quantityConfigurations)
        if (quantity.canBeBought)
            return true;
    return false;
}

bool TQmlStoreOffer::oneOrMoreQuantitiesDisabled() const
{
    for (const auto& quantity : m_Offer.quantityConfigurations)
        if (!quantity.canBeBought)
            return true;
    return false;
}

void TQmlStoreOffer::onOfferDescriptionLoaded(TOfferID OfferID)
{
    // Any of the offer's ids is accepted, not just the first one used as the key.
    if (m_pDescriptionManager && hasOfferId(OfferID))
        emit descriptionChanged();
}

// --- history ----------------------------------------------------------------

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(TStoreTransactionHistoryEntryData data)
    : m_Data(std::move(data))
{
}

TQmlTransactionHistoryEntry::~TQmlTransactionHistoryEntry() = default;

QString TQmlTransactionHistoryEntry::dateString() const
{
    return ::orvan::shared::formatLocalDateTimeWithSeconds(m_Data.time);
}

QString TQmlTransactionHistoryEntry::changeText() const
{
    // Gifts and refunds show their word whatever the amount is, so these tests come before the one
    // for 0.
    if (m_Data.kind == 1)
        return qtTrId("store_transaction_gift");
    if (m_Data.kind == 2)
        return qtTrId("store_transaction_refund");
    if (m_Data.amount == 0)
        return qtTrId("store_offer_price_free");
    const QString grouped = ::shared::formatInt64WithDigitGrouping(m_Data.amount);
    // Only a gain needs a sign added: 25 gets a plus in front, while a negative number is shown as
    // the formatter returns it.
    return m_Data.amount > 0 ? QLatin1Char('+') + grouped : grouped;
}

TQmlTransactionHistoryEntry::EQmlTransactionType TQmlTransactionHistoryEntry::transactionType() const
{
    if (m_Data.kind == 1 || m_Data.kind == 2)
        return TRANSACTION_TYPE_GIFT_OR_REFUND;
    // An amount of 0 counts as positive.
    return m_Data.amount < 0 ? TRANSACTION_TYPE_NEGATIVE : TRANSACTION_TYPE_POSITIVE;
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency TQmlTransactionHistoryEntry::currencyType() const
{
    // The bounds are the first and last values of EQmlStoreCurrency; a currency added there has to
    // be allowed here too.
    if (m_Data.currency < 0 || m_Data.currency > 2)
        return TQmlStoreOfferQuantityConfiguration::ORVAN_COINS;
    return static_cast<TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency>(m_Data.currency);
}

TQmlStoreTransactionHistoryPage::TQmlStoreTransactionHistoryPage(const TStoreTransactionHistoryPageData& data)
    : m_CurrentPage(data.currentPage)
    , m_NumberOfPages(data.numberOfPages)
{
    for (const auto& entry : data.entries)
        m_Entries.append(new TQmlTransactionHistoryEntry(entry));
}

TQmlStoreTransactionHistoryPage::~TQmlStoreTransactionHistoryPage()
{
    deleteAll(m_Entries);
}

} // namespace orvan::store
