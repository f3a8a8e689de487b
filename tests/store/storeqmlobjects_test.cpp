// The objects the store's pages bind to, on a settable clock with the
// client's English texts: prices, sales and their remaining times, the
// description's requests, history entries and pages, and the gender switch.
#include "store/qmlstoreobjects.h"

#include "shared/text/textformatting.h"
#include "store/storedescriptionmanager.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/types_store.pb.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orvan::store {
namespace {

// Sale ends are given as offsets from this second, and the clock starts on it, so no text depends
// on the day the tests run. Its value plus a few days still fits the 32 bits of saleEnd.
constexpr qint64 now = 1800000000;

// Each test gets its own session, storage, handler and description manager, tied together in
// SetUp: the offers ask the manager, the manager sends through the session's handler, and the
// tests emit the answers on that same handler.
class StoreQmlObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loaded before any text is compared: without the catalogue qtTrId returns the bare id on
        // both sides, and many comparisons would pass without showing anything. A failure here
        // stops the test before its body.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(ORVAN_TRANSLATION_FILE)));
        QCoreApplication::installTranslator(&m_Translator);
        m_pSession->storeStorage = std::make_shared<TStoreStorage>();
        // The handler has to be in the session before setGameSession below, because the manager
        // sends and listens through the handler of the session it is handed.
        m_pSession->storeProtocolMessageHandler =
            std::make_shared<TStoreProtocolMessageHandler>(m_pSession->storeStorage, nullptr);
        m_pDescriptions->setGameSession(m_pSession);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    static TStoreOfferQuantityConfigurationData quantity(TOfferID id, std::uint32_t price, std::uint32_t basePrice,
                                                         std::int32_t state = 0, qint64 saleEndFromNow = 0,
                                                         std::uint32_t amount = 1)
    {
        TStoreOfferQuantityConfigurationData data;
        data.offerId = id;
        data.quantity = amount;
        data.price = price;
        data.basePrice = basePrice;
        data.highlightState = state;
        // An offset of 0 means no end at all, not an end at this moment, so a test for the latter
        // sets saleEnd itself. A negative offset gives an end already passed: -10 becomes
        // 1799999990.
        data.saleEnd = saleEndFromNow == 0 ? 0 : static_cast<std::uint32_t>(now + saleEndFromNow);
        data.canBeBought = true;
        return data;
    }

    QTranslator m_Translator;
    std::shared_ptr<testsupport::TSettableClockService> m_pClock = testsupport::TSettableClockService::atSeconds(now);
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::shared_ptr<TStoreDescriptionManager> m_pDescriptions = std::make_shared<TStoreDescriptionManager>();
};

TEST_F(StoreQmlObjects, PricesAndSalesReadAsTheirTexts)
{
    const TQmlStoreOfferQuantityConfiguration free(quantity(1, 0, 0), m_pClock);
    // A price of 0 reads as a word instead of a number, and that word then fills the plural amount
    // text.
    EXPECT_EQ(free.priceString(), qtTrId("store_offer_price_free"));
    EXPECT_EQ(free.priceAmountText(), qtTrId("store_coin_amount_plural").arg(qtTrId("store_offer_price_free")));
    EXPECT_FALSE(free.isOnSale());

    const TQmlStoreOfferQuantityConfiguration one(quantity(2, 1, 1), m_pClock);
    EXPECT_EQ(one.priceAmountText(), qtTrId("store_coin_amount").arg(QStringLiteral("1")));

    // A sale at its base price is no sale.
    const TQmlStoreOfferQuantityConfiguration atBase(quantity(3, 500, 500, 2, 3600), m_pClock);
    EXPECT_FALSE(atBase.isOnSale());
    EXPECT_TRUE(atBase.saleStringShort().isEmpty());

    // The sale ends in 104400 seconds, one day and five hours; the short text names only the day.
    // The discount is (1000 - 750) / 1000, so 25 percent.
    const TQmlStoreOfferQuantityConfiguration sale(quantity(4, 750, 1000, 2, 86400 + 5 * 3600), m_pClock);
    EXPECT_TRUE(sale.isOnSale());
    EXPECT_EQ(sale.priceString(), QStringLiteral("750"));
    EXPECT_EQ(sale.basePriceString(), QStringLiteral("1,000"));
    EXPECT_EQ(sale.discountPercent(), 25);
    EXPECT_EQ(sale.saleStringShort(),
              qtTrId("store_offer_sale_short").arg(25).arg(qtTrId("store_offer_sale_timed_day_short").arg(1)));

    // Unknown states and currencies, from the first one past each table on,
    // read as the first of their tables; the last known ones as themselves.
    using TQuantity = TQmlStoreOfferQuantityConfiguration;
    // States 0 to 3 and currencies 0 to 2 are known. The rows take a value well past each table,
    // the first one past it and the last inside it, so a bound that is off by one shows up.
    const struct
    {
        std::int32_t state;
        std::int32_t currency;
        TQuantity::EQmlHighlightState readState;
        TQuantity::EQmlStoreCurrency readCurrency;
    } tableEnds[] = {{9, 7, TQuantity::STATE_NONE, TQuantity::ORVAN_COINS},
                     {4, 3, TQuantity::STATE_NONE, TQuantity::ORVAN_COINS},
                     {3, 2, TQuantity::STATE_TIMED, TQuantity::TOURNAMENT_COINS}};
    for (const auto& entry : tableEnds) {
        auto odd = quantity(5, 1, 1, entry.state);
        odd.currency = entry.currency;
        const TQuantity oddObject(odd, m_pClock);
        EXPECT_EQ(oddObject.highlightState(), entry.readState) << entry.state;
        EXPECT_EQ(oddObject.currencyType(), entry.readCurrency) << entry.currency;
    }
}

TEST_F(StoreQmlObjects, ASaleNeedsItsEndAndTheDiscountRoundsToTheNearest)
{
    // quantity() leaves saleEnd at 0 here, which counts as no end although state and price would
    // make a sale.
    const TQmlStoreOfferQuantityConfiguration endless(quantity(6, 750, 1000, 2), m_pClock);
    EXPECT_FALSE(endless.isOnSale()) << "a sale without an end is no sale";
    EXPECT_TRUE(endless.saleStringShort().isEmpty());

    // (3 - 1) / 3 is 66.67 percent; cutting off the fraction would give 66.
    const TQmlStoreOfferQuantityConfiguration third(quantity(7, 1, 3, 2, 3600), m_pClock);
    EXPECT_EQ(third.discountPercent(), 67) << "66.7 rounds up";

    auto endingNow = quantity(8, 1, 2, 2);
    // Set by hand because quantity() reads an offset of 0 as no end. With the end equal to the
    // clock no time remains, so the text is empty rather than the one for minutes.
    endingNow.saleEnd = static_cast<std::uint32_t>(now);
    EXPECT_TRUE(TQmlStoreOfferQuantityConfiguration(endingNow, m_pClock).remainingSaleTimeText(false).isEmpty());

    auto negative = quantity(9, 1, 1);
    // A negative value passes a check against the upper end of the table alone, so the lower end
    // matters as well; it reads as the first currency.
    negative.currency = -1;
    EXPECT_EQ(TQmlStoreOfferQuantityConfiguration(negative, m_pClock).currencyType(),
              TQmlStoreOfferQuantityConfiguration::ORVAN_COINS);

    auto unbuyable = quantity(10, 1, 1);
    unbuyable.canBeBought = false;
    unbuyable.disabledReasons = {QStringLiteral("first\nsecond")};
    EXPECT_EQ(TQmlStoreOfferQuantityConfiguration(unbuyable, m_pClock).disabledReasons(),
              QStringList{QStringLiteral("first<br/>second")});
}

// The one rule both the offer page and the purchase question show the coin
// beside a price by.
TEST_F(StoreQmlObjects, OnlyAPriceInStoreCoinsShowsACoin)
{
    // Currency 2 shows no coin, and a price of 0 shows none in currency 0 or 1. The unknown
    // currency 7 shows one because it reads as the first of the table.
    const struct
    {
        std::uint32_t price;
        std::int32_t currency;
        bool shown;
    } cases[] = {{25, 0, true}, {25, 1, true}, {25, 2, false}, {25, 7, true}, {0, 0, false}, {0, 1, false}};
    for (const auto& c : cases) {
        auto data = quantity(11, c.price, c.price);
        data.currency = c.currency;
        EXPECT_EQ(TQmlStoreOfferQuantityConfiguration(data, m_pClock).showsCoinIcon(), c.shown)
            << c.price << " in " << c.currency;
    }
}

TEST_F(StoreQmlObjects, RemainingSaleTimesFollowTheClock)
{
    // The largest whole unit decides and the rest is dropped: 2 days and 1 hour reads as 2 days,
    // 3659 seconds as 1 hour. Below an hour a text without a number is used. The long forms have
    // separate texts for one and for several, while the short ones use a single text for both.
    const struct
    {
        qint64 fromNow;
        QString longText;
        QString shortText;
    } cases[] = {
        {86400 + 5 * 3600, qtTrId("store_offer_sale_timed_day").arg(1),
         qtTrId("store_offer_sale_timed_day_short").arg(1)},
        {2 * 86400 + 3600, qtTrId("store_offer_sale_timed_day_plural").arg(2),
         qtTrId("store_offer_sale_timed_day_short").arg(2)},
        {3 * 86400, qtTrId("store_offer_sale_timed_day_plural").arg(3),
         qtTrId("store_offer_sale_timed_day_short").arg(3)},
        {3600 + 59, qtTrId("store_offer_sale_timed_hour").arg(1), qtTrId("store_offer_sale_timed_hour_short").arg(1)},
        {5 * 3600, qtTrId("store_offer_sale_timed_hour_plural").arg(5),
         qtTrId("store_offer_sale_timed_hour_short").arg(5)},
        {59 * 60, qtTrId("store_offer_sale_timed_minutes"), qtTrId("store_offer_sale_timed_minutes_short")},
        {-10, QString(), QString()},
    };
    for (const auto& entry : cases) {
        const TQmlStoreOfferQuantityConfiguration sale(quantity(1, 1, 2, 2, entry.fromNow), m_pClock);
        EXPECT_EQ(sale.remainingSaleTimeText(false), entry.longText) << entry.fromNow;
        EXPECT_EQ(sale.remainingSaleTimeText(true), entry.shortText) << entry.fromNow;
    }
    // An ended sale still counts as a sale by its state and prices.
    const TQmlStoreOfferQuantityConfiguration ended(quantity(1, 1, 2, 2, -10), m_pClock);
    // isOnSale does not ask the clock; only the remaining time runs out. It cannot tell a running
    // sale from an ended one.
    EXPECT_TRUE(ended.isOnSale());
    // quantity() still counts from the fixed start, so this sale's end at 104400 seconds lies
    // behind a clock moved on by 172800.
    m_pClock->setSeconds(now + 86400 * 2);
    const TQmlStoreOfferQuantityConfiguration later(quantity(1, 1, 2, 2, 86400 + 5 * 3600), m_pClock);
    EXPECT_TRUE(later.remainingSaleTimeText(false).isEmpty());
}

// The offer's name is the server's text: a placeholder in it stays as it
// came, and takes none of the later values.
TEST_F(StoreQmlObjects, TheSaleParagraphNamesTheOfferAsItCame)
{
    TStoreOffer record;
    // QString::arg fills the lowest marker left in the whole string. Put in before the amount by a
    // chain of such calls, this name would have its own %1 replaced by the 3.
    record.name = QStringLiteral("Pouch %1 %7");
    record.quantityConfigurations = {quantity(11, 750, 1000, 2, 3600 * 2, 3)};
    TQmlStoreOffer offer(record, m_pDescriptions, m_pClock);
    const QString description = offer.description();
    EXPECT_TRUE(description.contains(QStringLiteral(" for Pouch %1 %7 (3x)."))) << description.toStdString();
}

TEST_F(StoreQmlObjects, EveryDescriptionReadAsksUntilTheTextArrives)
{
    TStoreOffer record;
    record.name = QStringLiteral("Gold Pouch");
    record.quantityConfigurations = {quantity(11, 750, 1000, 2, 3600 * 2, 3), quantity(12, 10, 10)};
    TQmlStoreOffer offer(record, m_pDescriptions, m_pClock);
    QSignalSpy requests(m_pSession->storeProtocolMessageHandler.get(),
                        &TStoreProtocolMessageHandler::sendGetOfferDescription);
    QSignalSpy changed(&offer, &TQmlStoreOffer::descriptionChanged);

    const QString first = offer.description();
    const QString second = offer.description();
    // Reading the description is what sends the request: two reads make two, one for each read and
    // not one for each quantity.
    EXPECT_EQ(requests.count(), 2);
    // The seven markers are filled in order: end, remaining time, price, percentage, base price,
    // name, amount. Chained arg calls work here because this name holds no marker. Line breaks are
    // replaced last, when the text is complete.
    const QString saleParagraph =
        qtTrId("store_offer_sale_description")
            .arg(::orvan::shared::formatLocalDateTimeWithSeconds(static_cast<quint32>(now + 7200)))
            .arg(qtTrId("store_offer_sale_timed_hour_plural").arg(2))
            .arg(qtTrId("store_coin_amount_plural").arg(QStringLiteral("750")))
            .arg(25)
            .arg(qtTrId("store_coin_amount_plural").arg(QStringLiteral("1,000")))
            .arg(QStringLiteral("Gold Pouch"))
            .arg(3)
            .replace(QLatin1String("\n"), QLatin1String("<br/>"));
    EXPECT_EQ(first, saleParagraph + qtTrId("store_description_loading"));
    EXPECT_EQ(second, first);

    // The answer for another quantity of the offer is its description too;
    // foreign pictures never load and line breaks become markup.
    emit m_pSession->storeProtocolMessageHandler->storeOfferDescriptionReceived(99, QStringLiteral("not ours"));
    EXPECT_EQ(changed.count(), 0);
    emit m_pSession->storeProtocolMessageHandler->storeOfferDescriptionReceived(
        11, QStringLiteral("Shiny\n<img src=\"http://127.0.0.1:9/x.png\"><img src=\"qrc:/images/a.png\">"));
    EXPECT_EQ(changed.count(), 1);
    // The http picture is taken out with its whole tag, the one from the program's resources
    // stays, and the line break turns into markup.
    EXPECT_EQ(offer.description(), saleParagraph + QStringLiteral("Shiny<br/><img src=\"qrc:/images/a.png\">"));
    // The read just above found the text in the manager's cache and sent nothing, so the count is
    // still that of the first two reads.
    EXPECT_EQ(requests.count(), 2);
    emit m_pSession->storeProtocolMessageHandler->storeOfferDescriptionReceived(12, QStringLiteral("x"));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(StoreQmlObjects, OffersWithoutQuantitiesOrManagerAskNothing)
{
    TStoreOffer record;
    record.name = QStringLiteral("Empty");
    TQmlStoreOffer noQuantities(record, m_pDescriptions, m_pClock);
    record.quantityConfigurations = {quantity(1, 1, 1)};
    record.quantityConfigurations[0].canBeBought = false;
    // Without a manager the offer returns an empty description, not the loading text, since no
    // answer could arrive.
    TQmlStoreOffer noManager(record, nullptr, m_pClock);
    QSignalSpy requests(m_pSession->storeProtocolMessageHandler.get(),
                        &TStoreProtocolMessageHandler::sendGetOfferDescription);
    EXPECT_TRUE(noQuantities.description().isEmpty());
    EXPECT_TRUE(noManager.description().isEmpty());
    EXPECT_EQ(requests.count(), 0);
    EXPECT_FALSE(noQuantities.canBeBought());
    EXPECT_FALSE(noManager.canBeBought());
    EXPECT_TRUE(noManager.oneOrMoreQuantitiesDisabled());
}

TEST_F(StoreQmlObjects, HistoryEntriesShowKindsAndSignedAmounts)
{
    // Kinds 1 and 2 take their text from the kind, whatever the sign; kind 0 shows the grouped
    // amount with its sign, and its type follows the sign. An amount of 0 reads as free and counts
    // as positive. 0x100000005 is 4294967296 + 5: the text shows it in full, the value only the 5.
    const struct
    {
        std::int32_t kind;
        std::int64_t amount;
        QString text;
        TQmlTransactionHistoryEntry::EQmlTransactionType type;
        int value;
    } cases[] = {
        {1, -250, qtTrId("store_transaction_gift"), TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND, -250},
        {2, 250, qtTrId("store_transaction_refund"), TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND, 250},
        {0, 1500, QStringLiteral("+1,500"), TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE, 1500},
        {0, -1500, QStringLiteral("-1,500"), TQmlTransactionHistoryEntry::TRANSACTION_TYPE_NEGATIVE, -1500},
        {0, 0, qtTrId("store_offer_price_free"), TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE, 0},
        // The value keeps the amount's low 32 bits.
        {0, 0x100000005LL, QStringLiteral("+4,294,967,301"), TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE, 5},
    };
    for (const auto& entry : cases) {
        TStoreTransactionHistoryEntryData data;
        data.kind = entry.kind;
        data.amount = entry.amount;
        data.description = QStringLiteral("<b>Bought</b>");
        const TQmlTransactionHistoryEntry object(data);
        EXPECT_EQ(object.changeText(), entry.text) << entry.amount;
        EXPECT_EQ(object.transactionType(), entry.type) << entry.amount;
        EXPECT_EQ(object.changeValue(), entry.value) << entry.amount;
        EXPECT_EQ(object.description(), QStringLiteral("&lt;b&gt;Bought&lt;/b&gt;"));
    }
}

TEST_F(StoreQmlObjects, HistoryPagesKnowWhereTheyCanGo)
{
    // Pages count from 0, so a next page exists while current + 1 is below the number of pages:
    // page 2 of 3 is the last. With 0 pages there is no way in either direction.
    const struct
    {
        int current;
        int pages;
        bool next;
        bool previous;
    } cases[] = {{0, 0, false, false}, {0, 1, false, false}, {0, 3, true, false}, {2, 3, false, true}};
    for (const auto& entry : cases) {
        TStoreTransactionHistoryPageData data;
        data.currentPage = entry.current;
        data.numberOfPages = entry.pages;
        data.entries.resize(2);
        const TQmlStoreTransactionHistoryPage page(data);
        EXPECT_EQ(page.canLoadNextPage(), entry.next) << entry.current << "/" << entry.pages;
        EXPECT_EQ(page.canLoadPreviousPage(), entry.previous) << entry.current << "/" << entry.pages;
        EXPECT_EQ(page.transactionEntries().size(), 2);
    }
}

TEST_F(StoreQmlObjects, GenderSwitchesOnceAndCategoriesCompareDeeply)
{
    TStoreVisualisationData data;
    data.kind = 4;
    data.maleAppearanceTypeId = 128;
    data.femaleAppearanceTypeId = 136;
    TQmlStoreVisualisation visualisation(data);
    QSignalSpy changed(&visualisation, &TQmlStoreVisualisation::genderToShowChanged);
    // Kind 4 carries one appearance for each gender, and the gender to show picks between them;
    // with nothing else set it starts with the male one.
    EXPECT_EQ(visualisation.appearanceTypeForGenderToShow(), 128);
    visualisation.setGenderToShow(TQmlStoreVisualisation::FEMALE);
    visualisation.setGenderToShow(TQmlStoreVisualisation::FEMALE);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(visualisation.appearanceTypeForGenderToShow(), 136);
    // Kinds 0 to 4 are known; one far past them and the first one past them both read as an image
    // identifier.
    data.kind = 17;
    EXPECT_EQ(TQmlStoreVisualisation(data).visualisationType(), TQmlStoreVisualisation::VISUALISATION_IMAGE_IDENTIFIER);
    data.kind = 5;
    EXPECT_EQ(TQmlStoreVisualisation(data).visualisationType(), TQmlStoreVisualisation::VISUALISATION_IMAGE_IDENTIFIER)
        << "the first kind past the table";

    // Each call builds a new category with one subcategory, so two trees share no objects and can
    // be equal only by their contents. The unique_ptr lives to the end of the full expression,
    // which covers the differsFrom call on it.
    const auto tree = [](const char* subName, const char* picture) {
        return std::make_unique<TQmlStoreCategory>(
            QStringLiteral("Mounts"), std::vector<QString>{QStringLiteral("category-mounts")},
            QList<QObject*>{new TQmlStoreCategory(QString::fromLatin1(subName), {QString::fromLatin1(picture)})});
    };
    EXPECT_FALSE(tree("Fast", "a")->differsFrom(*tree("Fast", "a")));
    EXPECT_TRUE(tree("Fast", "a")->differsFrom(*tree("Slow", "a")));
    EXPECT_TRUE(tree("Fast", "a")->differsFrom(*tree("Fast", "b")));
    const TQmlStoreCategory flat(QStringLiteral("Mounts"), {QStringLiteral("category-mounts")});
    // Same name and picture, but no subcategory: a missing child counts as a difference too.
    EXPECT_TRUE(tree("Fast", "a")->differsFrom(flat));
}

// The server sends an outfit preview without add-ons: the store shows both,
// and a colour index past the palette as its first colour.
TEST_F(StoreQmlObjects, OutfitPreviewsShowBothAddOnsInPaletteColours)
{
    namespace pp = orvan::protobuf::protocol;
    pp::StoreVisualisation outfit;
    outfit.set_type(pp::STORE_VISUALISATION_OUTFIT_APPEARANCE);
    outfit.mutable_outfit()->set_outfit_id(128);
    // 44 and 133 lie in the palette and are kept; 134, the first index past it, and 255 become 0.
    outfit.mutable_outfit()->mutable_colors()->set_head(44);
    outfit.mutable_outfit()->mutable_colors()->set_torso(134);
    outfit.mutable_outfit()->mutable_colors()->set_legs(133);
    outfit.mutable_outfit()->mutable_colors()->set_detail(255);
    pp::StoreVisualisation both;
    both.set_type(pp::STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
    both.mutable_both_gender_outfits()->set_sex(pp::CREATURE_SEX_FEMALE);
    both.mutable_both_gender_outfits()->set_male_look_type(128);
    both.mutable_both_gender_outfits()->set_female_look_type(136);
    *both.mutable_both_gender_outfits()->mutable_colors() = outfit.outfit().colors();
    for (const pp::StoreVisualisation& message : {outfit, both}) {
        SCOPED_TRACE(message.type());
        const TStoreVisualisationData data = convertStoreVisualisation(message);
        EXPECT_TRUE(data.addon1);
        EXPECT_TRUE(data.addon2);
        EXPECT_EQ(data.headColor, 44);
        EXPECT_EQ(data.torsoColor, 0);
        EXPECT_EQ(data.legsColor, 133);
        EXPECT_EQ(data.detailColor, 0);
    }
    EXPECT_EQ(convertStoreVisualisation(both).genderToShow, 2);

    pp::StoreVisualisation mount;
    mount.set_type(pp::STORE_VISUALISATION_MOUNT_APPEARANCE);
    mount.set_mount_type_id(368);
    const TStoreVisualisationData mountData = convertStoreVisualisation(mount);
    EXPECT_EQ(mountData.appearanceTypeId, 368);
    EXPECT_FALSE(mountData.addon1);
    EXPECT_FALSE(mountData.addon2);
    EXPECT_EQ(mountData.genderToShow, 1);
}

// The picture's kind decides which member is read: a choice holding another
// member gives that member's defaults, and a gender the reader could not take
// refuses the picture.
TEST(StoreVisualisationConversion, TheKindNamesTheMemberThatIsRead)
{
    namespace pp = orvan::protobuf::protocol;
    // The type and the chosen member are set apart from each other, so a message can name one and
    // hold another. Protobuf then returns an empty string or 0 for the member that is read.
    const struct
    {
        const char* name;
        void (*fill)(pp::StoreVisualisation&);
        std::int32_t kind;
        const char* image;
        std::uint16_t appearance;
        bool addons;
    } cases[] = {
        {"an image whose choice is a mount",
         [](pp::StoreVisualisation& v) {
             v.set_type(pp::STORE_VISUALISATION_GRAPHIC);
             v.set_mount_type_id(368);
         },
         0, "", 0, false},
        {"a mount whose choice is an image",
         [](pp::StoreVisualisation& v) {
             v.set_type(pp::STORE_VISUALISATION_MOUNT_APPEARANCE);
             v.set_image_identifier("offer-mount");
         },
         1, "", 0, false},
        {"an outfit whose choice is an object",
         [](pp::StoreVisualisation& v) {
             // The add-ons come from the kind, not from the member, so they are on even though no
             // outfit is there.
             v.set_type(pp::STORE_VISUALISATION_OUTFIT_APPEARANCE);
             v.set_object_type_id(3031);
         },
         2, "", 0, true},
        {"an object",
         [](pp::StoreVisualisation& v) {
             // The only row where kind and member agree; here the id 3031 does come through.
             v.set_type(pp::STORE_VISUALISATION_OBJECT_APPEARANCE);
             v.set_object_type_id(3031);
         },
         3, "", 3031, false},
        {"an object whose choice is an outfit",
         [](pp::StoreVisualisation& v) {
             v.set_type(pp::STORE_VISUALISATION_OBJECT_APPEARANCE);
             v.mutable_outfit()->set_outfit_id(128);
         },
         3, "", 0, false},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        // A new message for each row, so no member set by an earlier row is left in it.
        pp::StoreVisualisation message;
        check.fill(message);
        const TStoreVisualisationData data = convertStoreVisualisation(message);
        EXPECT_EQ(data.kind, check.kind);
        EXPECT_EQ(data.imageIdentifier, QString::fromLatin1(check.image));
        EXPECT_EQ(data.appearanceTypeId, check.appearance);
        EXPECT_EQ(data.addon1, check.addons);
        EXPECT_EQ(data.genderToShow, 1);
    }

    pp::StoreVisualisation both;
    both.set_type(pp::STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
    both.mutable_both_gender_outfits()->set_male_look_type(128);
    // Unlike the defaults above, a gender that was not set is not replaced: the conversion throws.
    EXPECT_THROW(convertStoreVisualisation(both), std::runtime_error) << "no gender to show";
    both.mutable_both_gender_outfits()->set_sex(pp::CREATURE_SEX_MALE);
    EXPECT_EQ(convertStoreVisualisation(both).maleAppearanceTypeId, 128);
}

} // namespace
} // namespace orvan::store
