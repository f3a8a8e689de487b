// The store storage and its handlers without a window, fed the stand-in's
// bytes (pasted from tests/store/tools/store_golden.py) where the stand-in
// sends the message, and hand-made messages for the edges it never sends.
#include "store/storeprotocolmessagehandler.h"

#include "appearances/appearancesmanager.h"
#include "game/playerdata.h"
#include "input/dialoggameactions.h"
#include "market/marketstorage.h"
#include "store/storestorage.h"
#include "support/standinwire.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace orvan::store {
namespace {

namespace pp = orvan::protobuf::protocol;

// Drives TStoreStorage directly first and then through TStoreProtocolMessageHandler, checking the
// stored state, the Qt signals and the outgoing messages. The hex constants become protobuf
// messages in body(), the handler converts these and writes to the storage, and the tests read the
// result through getters and signal spies. The StoreHandler fixture collects what the handler
// sends, so a test can check the order of requests. Two orders matter throughout: a category must
// be stored before its children or offers arrive, and the category signal is counted only after
// the event loop has run.
const std::string thirtyCategories =
    "fb1e000a0043617465676f72792030000000000a0043617465676f72792031000000000a0043617465676f72792032000000000a0043"
    "617465676f72792033000000000a0043617465676f72792034000000000a0043617465676f72792035000000000a0043617465676f72"
    "792036000000000a0043617465676f72792037000000000a0043617465676f72792038000000000a0043617465676f72792039000000"
    "000b0043617465676f7279203130000000000b0043617465676f7279203131000000000b0043617465676f7279203132000000000b00"
    "43617465676f7279203133000000000b0043617465676f7279203134000000000b0043617465676f7279203135000000000b00436174"
    "65676f7279203136000000000b0043617465676f7279203137000000000b0043617465676f7279203138000000000b0043617465676f"
    "7279203139000000000b0043617465676f7279203230000000000b0043617465676f7279203231000000000b0043617465676f727920"
    "3232000000000b0043617465676f7279203233000000000b0043617465676f7279203234000000000b0043617465676f727920323500"
    "0000000b0043617465676f7279203236000000000b0043617465676f7279203237000000000b0043617465676f727920323800000000"
    "0b0043617465676f727920323900000000";
// The balance test reads a total of 1250 from this message, with 1000 coins confirmed and 50
// reserved.
const std::string balance = "df01e2040000e803000032000000";
// Handling this one after the full balance must bring the total back to 0, not leave the earlier
// 1250 standing.
const std::string balanceWithoutValidFlag = "df00";
// This page has to come out as Newer, Older, and it brings one banner whose kind-1 value is 3.
const std::string homeUnsorted =
    "fc0400486f6d6500000000000000000000020005004f6c646572010b0000000100fa00000000000003d70b0000000900010000000000"
    "0005004e65776572010c0000000100fa00000000000003d70b00000001000500000000000001060062616e6e65720103000000";
// Used where an answer without offers is needed: it raises the empty-search signal and leaves the
// shown offers alone.
const std::string emptySearch = "fc060053656172636800000000000000000000000000";
const std::string offersOfAnUnknownCategory =
    "fc07004e6f776865726500000000000000000000010004004c6f7374010d0000000100fa00000000000003d70b00000001000100000"
    "0000000";
const std::string transferError = "e00311004e6f7420656e6f75676820636f696e732e";

// The extension is copied into a local and returned by value, so the result does not depend on the
// lifetime of pMessage. GetExtension gives a default message when the extension is not set, so
// pairing a hex string with the wrong extension yields an empty message, not an error.
template <class TExtension>
auto body(const std::string& hex, const TExtension& extension)
{
    const auto pMessage = test::readStandinMessage(hex.c_str());
    auto copy = pMessage->GetExtension(extension);
    return copy;
}

// Fills just the fields that sorting and filtering look at. Without a tag argument the offer has
// an empty filter tag.
TStoreOffer offer(const char* name, std::uint32_t popularity, std::uint32_t newness, const char* tag = "")
{
    TStoreOffer result;
    result.name = QString::fromLatin1(name);
    result.popularity = popularity;
    result.newness = newness;
    result.filterTag = QString::fromLatin1(tag);
    return result;
}

// Keeps the order of the list, so comparing the result with a QStringList checks the sorting as
// well as the content.
QStringList names(const std::vector<TStoreOffer>& offers)
{
    QStringList result;
    for (const TStoreOffer& o : offers)
        result << o.name;
    return result;
}

// The parent is not part of this record; it goes to addCategory as a separate argument, and the
// storage fills in parentName.
TStoreCategoryData category(const char* name)
{
    TStoreCategoryData data;
    data.name = QString::fromLatin1(name);
    return data;
}

// ---- storage --------------------------------------------------------------

TEST(StoreStorage, CategoriesAreAddedIntoTheTreeAndSignalledOncePerPass)
{
    TStoreStorage storage;
    // A spy counts only what is emitted after it was constructed, so it has to exist before the
    // first category is added.
    QSignalSpy changed(&storage, &TStoreStorage::categoriesChanged);
    storage.addCategory(category("Premium"), QString());
    storage.addCategory(category("Outfits"), QString());
    // The parent is looked up by name at the moment of the call, which is why Outfits has to be
    // added first. Orphan names a parent that is not there and is not stored at all.
    storage.addCategory(category("Mounts"), QStringLiteral("Outfits"));
    storage.addCategory(category("Orphan"), QStringLiteral("Nowhere"));
    EXPECT_EQ(changed.count(), 0) << "not before the event loop runs";
    // This runs the event loop until the first signal arrives or the wait times out. The signal is
    // deferred so that several additions in a row share one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }));
    // The wait above ends at the first signal. One more pass gives a second queued signal the
    // chance to show, which makes the exact count below meaningful.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(storage.getCategories().size(), 2u);
    ASSERT_EQ(storage.getCategories()[1].subcategories.size(), 1u);
    EXPECT_EQ(storage.getCategories()[1].subcategories[0].parentName, QStringLiteral("Outfits"));
    EXPECT_EQ(storage.findCategory(QStringLiteral("Orphan")), nullptr) << "a child before its parent is lost";

    // A category that arrives again replaces its record in place and loses
    // the subcategories it had collected.
    TStoreCategoryData again = category("Outfits");
    again.highlightState = 2;
    // The repeated record names Premium as its parent, yet it is found again at index 1 of the top
    // level: the match goes by name, and the new parent does not move the category.
    storage.addCategory(again, QStringLiteral("Premium"));
    EXPECT_EQ(storage.getCategories()[1].highlightState, 2);
    EXPECT_TRUE(storage.getCategories()[1].subcategories.empty());

    // Clearing resets the received flag together with the list, so the two cannot disagree.
    storage.setCategoriesReceived(true);
    storage.clearCategories();
    EXPECT_FALSE(storage.categoriesReceived());
    EXPECT_TRUE(storage.getCategories().empty());
}

TEST(StoreStorage, ABalanceSignalsOnlyWhenTotalConfirmedOrValidityChange)
{
    TStoreStorage storage;
    QSignalSpy changed(&storage, &TStoreStorage::balanceChanged);
    // The third number is the reserved amount. The first call differs from the default balance and
    // signals; the second changes the reserved amount from 0 to 7 and is ignored as a whole.
    storage.setBalance({100, 50, 0, true});
    storage.setBalance({100, 50, 7, true});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.getBalance().reserved, 0) << "a change of the reserved coins alone is not stored";
    // The amounts equal those of the call before; the validity flag alone is enough to signal
    // again.
    storage.setBalance({100, 50, 7, false});
    EXPECT_EQ(changed.count(), 2);
}

TEST(StoreStorage, OffersAreOrderedByTheSortOrder)
{
    // The client runs in the English locale, whose collation orders numbers
    // by value.
    const QLocale saved;
    // The default locale belongs to the whole process. The previous one was captured by the
    // default-constructed QLocale above and is put back at the end, so that later tests do not
    // sort under this one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TStoreStorage storage;
    storage.addCategory(category("Potions"), QString());
    // Higher popularity comes first, so B with 5 goes behind A and C with 9. The tie leaves A
    // before C, which fits both their order of arrival and their names.
    storage.setCategoryOffers(QStringLiteral("Potions"), {offer("B", 5, 0), offer("A", 9, 0), offer("C", 9, 0)}, 0,
                              STORE_SORT_ORDER_POPULARITY);
    EXPECT_EQ(names(storage.getFilteredOffers()), (QStringList{"A", "C", "B"}));
    QSignalSpy sortChanged(&storage, &TStoreStorage::sortOrderChanged);
    storage.setSortOrder(STORE_SORT_ORDER_NAME);
    EXPECT_EQ(sortChanged.count(), 1);
    // NO_CHANGE keeps the order stored by setSortOrder, which is by name here. A plain character
    // comparison would put Potion 10 first, because 1 sorts before 2.
    storage.setCategoryOffers(QStringLiteral("Potions"), {offer("Potion 10", 0, 0), offer("Potion 2", 0, 0)}, 0,
                              STORE_SORT_ORDER_NO_CHANGE);
    EXPECT_EQ(names(storage.getFilteredOffers()), (QStringList{"Potion 2", "Potion 10"})) << "numeric names";
    ASSERT_NE(storage.getCurrentCategory(), nullptr);
    EXPECT_EQ(storage.getCurrentCategory()->name, QStringLiteral("Potions"));

    // The home page sorts newest first when its order is 0 and keeps the
    // stored order as it is.
    storage.setHomePage({}, 30, {offer("Old", 0, 1), offer("New", 0, 5)}, STORE_SORT_ORDER_NO_CHANGE);
    EXPECT_EQ(names(storage.getFilteredOffers()), (QStringList{"New", "Old"}));
    // The home page's own sorting does not overwrite the player's choice, so the stored order is
    // still by name.
    EXPECT_EQ(storage.getSortOrder(), STORE_SORT_ORDER_NAME);
    // A home page belongs to no category, so the pointer is null afterwards. Callers have to check
    // it before use.
    EXPECT_EQ(storage.getCurrentCategory(), nullptr);
    QLocale::setDefault(saved);
}

TEST(StoreStorage, EmptySearchesAndUnknownCategoriesKeepTheShownOffers)
{
    TStoreStorage storage;
    storage.addCategory(category("Potions"), QString());
    // Gives the storage something to lose: the checks below compare against this one shown offer
    // and its current category.
    storage.setCategoryOffers(QStringLiteral("Potions"), {offer("Mana", 0, 0)}, 0, STORE_SORT_ORDER_NO_CHANGE);
    QSignalSpy empty(&storage, &TStoreStorage::emptySearchResultReceived);
    QSignalSpy results(&storage, &TStoreStorage::searchResultsChanged);
    storage.setSearchText(QStringLiteral("mana"));
    // An empty result touches neither the list nor the current category. It raises its own signal
    // instead of searchResultsChanged, so a view can report it while the old offers stay visible.
    storage.setSearchResults({}, 0, STORE_SORT_ORDER_NO_CHANGE, false);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(results.count(), 0);
    EXPECT_EQ(names(storage.getFilteredOffers()), QStringList{"Mana"});
    EXPECT_NE(storage.getCurrentCategory(), nullptr);
    storage.setSearchResults({offer("Mana", 0, 0)}, 0, STORE_SORT_ORDER_NO_CHANGE, false);
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(storage.getCurrentCategory(), nullptr) << "a search result belongs to no category";
    // The search result above cleared the current category. Showing Potions again gives the
    // unknown-category check a normal category page to start from.
    storage.setCategoryOffers(QStringLiteral("Potions"), {offer("Mana", 0, 0)}, 0, STORE_SORT_ORDER_NO_CHANGE);

    // Created only now, so that the signals of the lists set earlier are not counted.
    QSignalSpy offers(&storage, &TStoreStorage::offersChanged);
    storage.setCategoryOffers(QStringLiteral("Nowhere"), {offer("Lost", 0, 0)}, 0, STORE_SORT_ORDER_NO_CHANGE);
    EXPECT_EQ(offers.count(), 0);
    EXPECT_EQ(names(storage.getFilteredOffers()), QStringList{"Mana"});
    EXPECT_TRUE(storage.getSearchText().isEmpty()) << "cleared before the category is looked up";
}

TEST(StoreStorage, AnActiveFilterSurvivesANewListOnlyWhenAskedAndStillOffered)
{
    TStoreStorage storage;
    storage.addCategory(category("Potions"), QString());
    // Sends the tags before the offers, so that the new tag list is already stored when the offers
    // arrive. The same two offers are sent on each call; only the list of tags varies.
    const auto show = [&](std::vector<QString> tags) {
        storage.setFilterTags(tags);
        storage.setCategoryOffers(QStringLiteral("Potions"), {offer("Mana", 0, 0, "mana"), offer("Life", 0, 0, "life")},
                                  0, STORE_SORT_ORDER_NO_CHANGE);
    };
    show({QStringLiteral("mana"), QStringLiteral("life")});
    storage.setActiveFilterTag(QStringLiteral("mana"));
    EXPECT_EQ(names(storage.getFilteredOffers()), QStringList{"Mana"});
    show({QStringLiteral("mana")});
    EXPECT_TRUE(storage.getActiveFilterTag().isEmpty()) << "not asked to keep it";

    storage.setActiveFilterTag(QStringLiteral("mana"));
    // The keep request comes after the active tag is set. In the opposite order the tag setter
    // would cancel it, as shown further down.
    storage.setKeepActiveFilterTag(true);
    show({QStringLiteral("mana")});
    EXPECT_EQ(storage.getActiveFilterTag(), QStringLiteral("mana"));
    storage.setKeepActiveFilterTag(true);
    // The offer tagged mana is still in this list, yet the active tag is dropped. What counts as
    // offered is the list of filter tags, not the tags found on the offers.
    show({QStringLiteral("life")});
    EXPECT_TRUE(storage.getActiveFilterTag().isEmpty()) << "no longer offered";

    // Setting a tag ends a request to keep the one before.
    storage.setKeepActiveFilterTag(true);
    storage.setActiveFilterTag(QStringLiteral("mana"));
    show({QStringLiteral("mana")});
    EXPECT_TRUE(storage.getActiveFilterTag().isEmpty()) << "the keep flag went with the new tag";

    // Tags match exactly, letter case included.
    storage.setActiveFilterTag(QStringLiteral("MANA"));
    // Both offers are still stored, but neither has the tag MANA, so the filtered list is empty.
    // An unmatched tag does not fall back to showing everything.
    EXPECT_TRUE(storage.getFilteredOffers().empty());

    // The home page always drops the active tag.
    storage.setActiveFilterTag(QStringLiteral("mana"));
    storage.setKeepActiveFilterTag(true);
    // Here the tag was asked to be kept and an offer even carries it, and the home page clears it
    // all the same.
    storage.setHomePage({}, 30, {offer("Mana", 0, 0, "mana")}, STORE_SORT_ORDER_NO_CHANGE);
    EXPECT_TRUE(storage.getActiveFilterTag().isEmpty());

    QSignalSpy history(&storage, &TStoreStorage::transactionHistoryChanged);
    storage.setTransactionHistory(TStoreTransactionHistoryPageData());
    // The second page equals the first. The storage does not compare them, so a listener can rely
    // on one signal per stored page.
    storage.setTransactionHistory(TStoreTransactionHistoryPageData());
    EXPECT_EQ(history.count(), 2) << "an unchanged page still signals";
}

// ---- handlers -------------------------------------------------------------

class StoreHandler : public ::testing::Test
{
protected:
    // Connects the handler's outgoing signals to the vectors below. Both kinds of request go into
    // the one m_Requests list, which is what lets a test check that categories are asked for
    // before offers. All members are built before this body runs, so the lambdas can use them.
    StoreHandler()
    {
        QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::sendRequestStoreCategories,
                         [this] { m_Requests.push_back("categories"); });
        QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::sendRequestStoreOffers,
                         [this](const pp::GameclientMessageRequestStoreOffers& m) {
                             // The short name records the order and the copied message records the
                             // content, so m_Requests can be cleared while m_Offers keeps
                             // counting.
                             m_Requests.push_back("offers");
                             m_Offers.push_back(m);
                         });
        QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::sendTransferCurrency,
                         [this](const pp::GameclientMessageTransferCurrency& m) { m_Transfers.push_back(m); });
    }

    // Shared with the handler, so a test can set up state here and see what the handler stored
    // without asking the handler.
    std::shared_ptr<TStoreStorage> m_pStorage = std::make_shared<TStoreStorage>();
    // Built on a fresh appearances manager and fresh player data. It goes to the handler because a
    // coin balance has to reach the market too.
    std::shared_ptr<market::TMarketStorage> m_pMarket = std::make_shared<market::TMarketStorage>(
        std::make_shared<appearances::TAppearancesManager>(), std::make_shared<game::TPlayerData>());
    // Must stay declared after m_pStorage and m_pMarket. Members are initialized in order of
    // declaration, and this initializer reads both pointers.
    TStoreProtocolMessageHandler m_Handler{m_pStorage, m_pMarket};
    std::vector<std::string> m_Requests;
    std::vector<pp::GameclientMessageRequestStoreOffers> m_Offers;
    std::vector<pp::GameclientMessageTransferCurrency> m_Transfers;
};

TEST_F(StoreHandler, TheFirstOpeningAsksForTheCategoriesFirst)
{
    // The second argument is the category value: 3 goes out as the POTIONS deeplink checked below,
    // while 42 at the end of the test lies outside the table.
    m_Handler.requestStoreOffers(TStoreOpenParameters(0, 3));
    // An empty category message does not count as an answer, so the next opening asks for the
    // categories again before the offers.
    m_Handler.handleStoreCategoriesMessage(pp::GameserverMessageStoreCategories());
    m_Handler.requestStoreOffers(TStoreOpenParameters(0, 3));
    EXPECT_EQ(m_Requests, (std::vector<std::string>{"categories", "offers", "categories", "offers"}))
        << "a message without categories leaves them unknown";

    m_Handler.handleStoreCategoriesMessage(body(thirtyCategories, pp::gameserver_message_store_categories));
    // Created after the handler has already returned. It still catches the signal, which shows
    // that the signal comes from the event loop and not from inside the handler.
    QSignalSpy categories(m_pStorage.get(), &TStoreStorage::categoriesChanged);
    EXPECT_TRUE(QTest::qWaitFor([&] { return categories.count() > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(categories.count(), 1) << "thirty categories, one signal after the handler returned";
    EXPECT_EQ(m_pStorage->getCategories().size(), 30u);
    m_Requests.clear();
    // The categories are known by now, so only the offers are requested.
    m_Handler.requestStoreOffers(storeOpenParametersForSearch(STORE_DEEPLINK_SOURCE_STORE, QStringLiteral("mana")));
    EXPECT_EQ(m_Requests, std::vector<std::string>{"offers"});
    // Two openings before the categories arrived and this search make three. m_Offers was not
    // cleared along with m_Requests.
    ASSERT_EQ(m_Offers.size(), 3u);
    EXPECT_EQ(m_Offers.back().store_open_parameters().search_text(), "mana");
    EXPECT_EQ(m_Offers[0].store_open_parameters().category_deeplink(), pp::STORE_CATEGORY_DEEPLINK_POTIONS);
    EXPECT_EQ(m_pStorage->getSearchText(), QStringLiteral("mana"));
    // An opening by category is a valid request and becomes the fourth entry in m_Offers, but it
    // leaves the stored search text as it was.
    m_Handler.requestStoreOffers(
        storeOpenParametersForCategory(STORE_DEEPLINK_SOURCE_STORE, QStringLiteral("Potions"), QString()));
    EXPECT_EQ(m_pStorage->getSearchText(), QStringLiteral("mana")) << "only a search names the searched text";

    // A record outside the protocol's tables is refused before anything
    // leaves.
    TStoreOpenParameters bad(0, 42);
    // The check runs before the signal is emitted, so the exception leaves nothing half sent and
    // the count stays at four.
    EXPECT_THROW(m_Handler.requestStoreOffers(bad), std::runtime_error);
    EXPECT_EQ(m_Offers.size(), 4u);
}

// The kind decides which member is read; a choice that holds another
// member gives that member's default, never the other member's value.
TEST(StoreOpenParametersConversion, TheKindNamesTheMemberThatIsRead)
{
    using Fill = void (*)(pp::StoreOpenParameters&);
    // Builds the expected record in full, so each row also states the members that must stay
    // untouched. A text value or offer id that is not read is empty or 0, but an unread kind-1 or
    // kind-3 value is -1. That sets "not read" apart from "read, but the choice held something
    // else", which gives 0.
    const auto record = [](qint32 kind, qint32 kind1, const char* first, const char* second, qint32 kind3,
                           quint32 offerId, qint32 field7, qint32 field8) {
        TStoreOpenParameters expected;
        expected.kind = kind;
        expected.kind1Value = kind1;
        expected.firstText = QString::fromUtf8(first);
        expected.secondText = QString::fromUtf8(second);
        expected.kind3Value = kind3;
        expected.offerId = offerId;
        expected.field7Value = field7;
        expected.field8Value = field8;
        return expected;
    };
    const struct
    {
        const char* name;
        Fill fill;
        TStoreOpenParameters expected;
    } cases[] = {
        {"kind 1 with its value",
         [](pp::StoreOpenParameters& p) {
             // RUNES arrives as the number 4, the kind-1 value expected in this row.
             p.set_type(pp::STORE_CATEGORY_DEEPLINK);
             p.set_category_deeplink(pp::STORE_CATEGORY_DEEPLINK_RUNES);
         },
         record(1, 4, "", "", -1, 0, 1, 2)},
        {"kind 1 whose choice is an offer id",
         [](pp::StoreOpenParameters& p) {
             // The kind says to read the category value, but the choice holds an offer id. The
             // result is 0 for the category value, and 77 must not appear anywhere.
             p.set_type(pp::STORE_CATEGORY_DEEPLINK);
             p.set_offer_id(77);
         },
         record(1, 0, "", "", -1, 0, 1, 2)},
        {"kind 1 whose choice is a search text",
         [](pp::StoreOpenParameters& p) {
             p.set_type(pp::STORE_CATEGORY_DEEPLINK);
             p.set_search_text("mana");
         },
         record(1, 0, "", "", -1, 0, 1, 2)},
        {"kind 0 keeps neither its choice nor its source",
         [](pp::StoreOpenParameters& p) {
             // The category value is set but not read, so it stays at -1. The source set in the
             // loop is dropped as well, hence the final 0 where the other kinds expect 2.
             p.set_type(pp::STORE_MAIN_PAGE);
             p.set_category_deeplink(pp::STORE_CATEGORY_DEEPLINK_RUNES);
         },
         record(0, -1, "", "", -1, 0, 1, 0)},
        {"no kind at all is kind 0", [](pp::StoreOpenParameters& p) { p.set_offer_id(77); },
         record(0, -1, "", "", -1, 0, 1, 0)},
        {"kind 2 with its texts",
         [](pp::StoreOpenParameters& p) {
             // Kind 2 is the one that uses both texts: the category name goes into the first and
             // the filter into the second.
             p.set_type(pp::STORE_CATEGORY_NAME_DEEPLINK);
             p.mutable_category_and_filter()->set_category_name("Potions");
             p.mutable_category_and_filter()->set_filter("mana");
         },
         record(2, -1, "Potions", "mana", -1, 0, 1, 2)},
        {"kind 2 whose choice is a search text",
         [](pp::StoreOpenParameters& p) {
             // The choice holds a search text instead of the name and filter pair, so both texts
             // are empty. Taking mana as the first text would open a category that was never
             // named.
             p.set_type(pp::STORE_CATEGORY_NAME_DEEPLINK);
             p.set_search_text("mana");
         },
         record(2, -1, "", "", -1, 0, 1, 2)},
        {"kind 3 with its value",
         [](pp::StoreOpenParameters& p) {
             // DEATH_REDEMPTION arrives as 11 in the kind-3 value, while the kind-1 value keeps
             // its -1.
             p.set_type(pp::STORE_OFFER_DEEPLINK);
             p.set_offer_deeplink(pp::STORE_OFFER_DEEPLINK_DEATH_REDEMPTION);
         },
         record(3, -1, "", "", 11, 0, 1, 2)},
        {"kind 3 whose choice is a kind-1 value",
         [](pp::StoreOpenParameters& p) {
             // The RUNES value of 4 must not turn up as an offer value. The kind-3 member reads as
             // its default of 0.
             p.set_type(pp::STORE_OFFER_DEEPLINK);
             p.set_category_deeplink(pp::STORE_CATEGORY_DEEPLINK_RUNES);
         },
         record(3, -1, "", "", 0, 0, 1, 2)},
        {"kind 4 with its offer id",
         [](pp::StoreOpenParameters& p) {
             // The only row in which the offer id is taken over. In the other rows that set 77,
             // the kind does not name that member.
             p.set_type(pp::STORE_OFFERID_DEEPLINK);
             p.set_offer_id(77);
         },
         record(4, -1, "", "", -1, 77, 1, 2)},
        {"kind 4 whose choice is a kind-1 value",
         [](pp::StoreOpenParameters& p) {
             p.set_type(pp::STORE_OFFERID_DEEPLINK);
             p.set_category_deeplink(pp::STORE_CATEGORY_DEEPLINK_RUNES);
         },
         record(4, -1, "", "", -1, 0, 1, 2)},
        {"kind 5 with its text",
         [](pp::StoreOpenParameters& p) {
             // The search text shares the first text field with the category name of kind 2, so a
             // reader has to check the kind before using that field.
             p.set_type(pp::STORE_OFFER_NAME_SEARCH_DEEPLINK);
             p.set_search_text("mana");
         },
         record(5, -1, "mana", "", -1, 0, 1, 2)},
        {"kind 5 whose choice is the category and filter",
         [](pp::StoreOpenParameters& p) {
             // The category name would fit into the same first text field, but the kind asks for a
             // search text, so the field stays empty.
             p.set_type(pp::STORE_OFFER_NAME_SEARCH_DEEPLINK);
             p.mutable_category_and_filter()->set_category_name("Potions");
         },
         record(5, -1, "", "", -1, 0, 1, 2)},
    };
    for (const auto& check : cases) {
        // Adds the row's name to a failure message; without it a failing check inside the loop
        // would not say which row it belongs to.
        SCOPED_TRACE(check.name);
        pp::StoreOpenParameters message;
        // Sort order and source are set before the row's own part, so they are the same for all
        // rows. They account for the last two expected numbers, 1 and 2.
        message.set_sort_order(pp::STORE_SORT_ORDER_POPULARITY);
        message.set_source(pp::STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
        check.fill(message);
        const TStoreOpenParameters converted = convertStoreOpenParameters(message);
        EXPECT_EQ(converted.kind, check.expected.kind);
        EXPECT_EQ(converted.kind1Value, check.expected.kind1Value);
        EXPECT_EQ(converted.firstText, check.expected.firstText);
        EXPECT_EQ(converted.secondText, check.expected.secondText);
        EXPECT_EQ(converted.kind3Value, check.expected.kind3Value);
        EXPECT_EQ(converted.offerId, check.expected.offerId);
        EXPECT_EQ(converted.field7Value, check.expected.field7Value);
        EXPECT_EQ(converted.field8Value, check.expected.field8Value);
    }
}

// A kind-1 or kind-3 value the reader could not take arrives as no member at
// all: the message is refused as one with a value outside the table, and
// nothing it carried is kept.
TEST_F(StoreHandler, AKindValueOutsideItsTableDropsTheWholeMessage)
{
    // Both kinds run in one fixture, so the second round starts from the state the first one left.
    // The spies are created anew in each round and count from zero.
    for (const auto kind : {pp::STORE_CATEGORY_DEEPLINK, pp::STORE_OFFER_DEEPLINK}) {
        SCOPED_TRACE(kind);
        // Kind and source are set, but no member of the choice. This differs from a choice that
        // holds the wrong member, which converts to 0 without an error.
        pp::StoreOpenParameters unset;
        unset.set_type(kind);
        unset.set_source(pp::STORE_DEEPLINK_SOURCE_STORE_BUTTON);
        EXPECT_THROW(convertStoreOpenParameters(unset), std::runtime_error);

        // The store button's deep link: no new link reaches the button.
        QSignalSpy deeplink(&m_Handler, &TStoreProtocolMessageHandler::storeButtonDeeplinkChanged);
        pp::GameserverMessageSetStoreButtonDeeplink link;
        *link.mutable_storeopenparameters() = unset;
        // The conversion throws, as checked above, but the exception does not leave the handler.
        // The test sees just a signal that never comes.
        m_Handler.handleSetStoreButtonDeeplinkMessage(link);
        EXPECT_EQ(deeplink.count(), 0);

        // A home page with such a banner: the page shown before stays, tags
        // included, and the dialog is not asked for.
        m_Handler.handleStoreOffersMessage(body(homeUnsorted, pp::gameserver_message_store_offers));
        // A good page has to be in place first, otherwise an unchanged storage would prove
        // nothing.
        ASSERT_EQ(m_pStorage->getFeaturedOffers().size(), 1u);
        const std::vector<QString> tags = m_pStorage->getFilterTags();
        // Created after the good page, so its own home-page signal and dialog request are not
        // counted.
        QSignalSpy open(&m_Handler, &TStoreProtocolMessageHandler::requestOpenStoreDialog);
        QSignalSpy home(m_pStorage.get(), &TStoreStorage::homePageChanged);
        // A copy of the good page with one tag and one bad banner added. The bad banner is
        // converted last, so this passes only if the whole page is converted before any part of it
        // is stored.
        pp::GameserverMessageStoreOffers page = body(homeUnsorted, pp::gameserver_message_store_offers);
        page.add_filter_tags("refused");
        pp::StoreFeaturedOffer* pBanner = page.add_featured_offers();
        pBanner->set_image_identifier("refused");
        *pBanner->mutable_store_open_parameters() = unset;
        m_Handler.handleStoreOffersMessage(page);
        EXPECT_EQ(home.count(), 0);
        EXPECT_EQ(open.count(), 0);
        // Two banners here would mean that the refused page was stored in part or in full.
        EXPECT_EQ(m_pStorage->getFeaturedOffers().size(), 1u);
        EXPECT_EQ(m_pStorage->getFilterTags(), tags);
    }
}

TEST_F(StoreHandler, EachStoreEventCarriesItsTypeAndItsOneDetail)
{
    std::vector<pp::GameclientMessageStoreEvent> events;
    // The event messages have their own signal, so the fixture does not collect them and the test
    // connects its own list.
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::sendStoreEvent,
                     [&](const pp::GameclientMessageStoreEvent& m) { events.push_back(m); });
    m_Handler.sendStoreEventViewOffer(17);
    m_Handler.sendStoreEventFilterUsed(QStringLiteral("mana"));
    m_Handler.sendStoreEventSortUsed(STORE_SORT_ORDER_NAME);
    m_Handler.sendStoreEventStoreClosed(75);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].event_type(), pp::STORE_EVENT_TYPE_VIEWOFFER);
    // The details are a choice of one member. Checking which case is set also shows that no other
    // detail travels along, which reading the value alone would not.
    EXPECT_EQ(events[0].details_case(), pp::GameclientMessageStoreEvent::kOfferId);
    EXPECT_EQ(events[0].offer_id(), 17u);
    EXPECT_EQ(events[1].event_type(), pp::STORE_EVENT_TYPE_FILTER_USED);
    EXPECT_EQ(events[1].details_case(), pp::GameclientMessageStoreEvent::kFilterTag);
    EXPECT_EQ(events[1].filter_tag(), "mana");
    EXPECT_EQ(events[2].event_type(), pp::STORE_EVENT_TYPE_SORT_USED);
    EXPECT_EQ(events[2].details_case(), pp::GameclientMessageStoreEvent::kSortOrder);
    EXPECT_EQ(events[2].sort_order(), pp::STORE_SORT_ORDER_NAME);
    EXPECT_EQ(events[3].event_type(), pp::STORE_EVENT_TYPE_STORECLOSED);
    EXPECT_EQ(events[3].details_case(), pp::GameclientMessageStoreEvent::kOpenDuration);
    EXPECT_EQ(events[3].open_duration(), 75u) << "whole seconds";
}

TEST_F(StoreHandler, TheBalanceFeedsTheMarketsCoins)
{
    m_Handler.handleCreditBalanceMessage(body(balance, pp::gameserver_message_credit_balance));
    EXPECT_TRUE(m_pStorage->getBalance().valid);
    // The total is more than confirmed and reserved together: 1000 + 50 is 1050, not 1250. Neither
    // part can be derived from the other two numbers.
    EXPECT_EQ(m_pStorage->getBalance().total, 1250);
    EXPECT_EQ(m_pStorage->getBalance().reserved, 50);
    // These ids are shared by the process. They are saved here and put back in the last line, so
    // that other tests do not see 3040 as the coin.
    appearances::TSpecialMeaningAppearanceIDs saved = appearances::specialMeaningAppearanceIDs();
    appearances::TSpecialMeaningAppearanceIDs ids = saved;
    // Makes object 3040 stand for the coin. The market then answers a count of that object from
    // the coin balance, not from the player's items.
    ids.m_OrvanCoinID = 3040;
    appearances::setSpecialMeaningAppearanceIDs(ids);
    EXPECT_EQ(m_pMarket->getObjectCount(3040), 1000u) << "the confirmed coins";

    // A balance that is not valid replaces the old one and does not merely mark it. Total and
    // market count both drop to 0, so nothing can be offered against coins that are no longer
    // confirmed.
    m_Handler.handleCreditBalanceMessage(body(balanceWithoutValidFlag, pp::gameserver_message_credit_balance));
    EXPECT_FALSE(m_pStorage->getBalance().valid);
    EXPECT_EQ(m_pStorage->getBalance().total, 0);
    EXPECT_EQ(m_pMarket->getObjectCount(3040), 0u);
    appearances::setSpecialMeaningAppearanceIDs(saved);
}

TEST_F(StoreHandler, OfferPagesReachTheirStorageOperationsAndAlwaysOpenTheDialog)
{
    QSignalSpy open(&m_Handler, &TStoreProtocolMessageHandler::requestOpenStoreDialog);
    QSignalSpy home(m_pStorage.get(), &TStoreStorage::homePageChanged);
    m_Handler.handleStoreOffersMessage(body(homeUnsorted, pp::gameserver_message_store_offers));
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(names(m_pStorage->getFilteredOffers()), (QStringList{"Newer", "Older"})) << "newest first";
    ASSERT_EQ(m_pStorage->getFeaturedOffers().size(), 1u);
    // The banner carries its own open parameters, converted by the same rules as a deeplink: its
    // category value arrives as 3.
    EXPECT_EQ(m_pStorage->getFeaturedOffers()[0].openParameters.kind1Value, 3);

    QSignalSpy empty(m_pStorage.get(), &TStoreStorage::emptySearchResultReceived);
    m_Handler.handleStoreOffersMessage(body(emptySearch, pp::gameserver_message_store_offers));
    EXPECT_EQ(empty.count(), 1);
    m_Handler.handleStoreOffersMessage(body(offersOfAnUnknownCategory, pp::gameserver_message_store_offers));
    // Neither the empty search nor the unknown category has replaced the home page's offers.
    EXPECT_EQ(names(m_pStorage->getFilteredOffers()), (QStringList{"Newer", "Older"}));
    // One request for each of the three messages, including the two whose offers the storage did
    // not take. The dialog does not depend on whether the list changed.
    EXPECT_EQ(open.count(), 3);

    // A page with an active tag applies it after the dialog is asked for.
    pp::GameserverMessageStoreOffers tagged;
    // The storage does not know this category and ignores the list, so the tag checked below must
    // have been set by the handler in a step of its own.
    tagged.set_category_name("Nowhere");
    tagged.set_active_filter_tag("mana");
    m_Handler.handleStoreOffersMessage(tagged);
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), QStringLiteral("mana"));
}

TEST_F(StoreHandler, DisabledReasonsAreReadOnlyForUnbuyableQuantitiesAndNeverPastTheirList)
{
    pp::GameserverMessageStoreOffers message;
    // No category has been added, yet the offers are found afterwards. This name is therefore
    // handled as a search result and not looked up among the categories like Nowhere.
    message.set_category_name("Search");
    message.add_disabled_reasons("Too many");
    for (const bool canBeBought : {true, false}) {
        pp::StoreOffer* pOffer = message.add_offers();
        pOffer->set_name(canBeBought ? "Buyable" : "Blocked");
        pp::StoreOfferQuantityConfiguration* pQuantity = pOffer->add_quantities();
        pQuantity->set_offer_id(canBeBought ? 1 : 2);
        pQuantity->set_can_be_bought(canBeBought);
        // Both offers get the same two indices into a list of one text: 0 is valid, 5 is past the
        // end. Any difference between the results can then come only from can_be_bought.
        pQuantity->add_disabled_reason_indices(0);
        pQuantity->add_disabled_reason_indices(5);
    }
    m_Handler.handleStoreOffersMessage(message);
    // Stops the test if the offer was not stored, because the next line dereferences the pointer.
    ASSERT_NE(m_pStorage->findOfferByOfferID(1), nullptr);
    // Index 0 would give a text, but a quantity that can be bought shows no reason, so the indices
    // are not resolved for it.
    EXPECT_TRUE(m_pStorage->findOfferByOfferID(1)->quantityConfigurations[0].disabledReasons.empty());
    const auto& reasons = m_pStorage->findOfferByOfferID(2)->quantityConfigurations[0].disabledReasons;
    EXPECT_EQ(reasons, std::vector<QString>{QStringLiteral("Too many")}) << "index 5 of one text is skipped";
}

TEST_F(StoreHandler, ErrorsAndSuccessesBecomeTheirNotifications)
{
    QSignalSpy transferErrors(&m_Handler, &TStoreProtocolMessageHandler::requestTransferErrorNotification);
    QSignalSpy purchaseError(&m_Handler, &TStoreProtocolMessageHandler::requestPurchaseErrorNotification);
    QSignalSpy information(&m_Handler, &TStoreProtocolMessageHandler::requestInformationNotification);
    m_Handler.handleStoreErrorMessage(body(transferError, pp::gameserver_message_store_error));
    ASSERT_EQ(transferErrors.count(), 1);
    EXPECT_EQ(transferErrors.at(0).at(0).toString(), QStringLiteral("Not enough coins."));
    // The sum is zero only if both spies are, so the transfer error has raised no second
    // notification.
    EXPECT_EQ(purchaseError.count() + information.count(), 0);

    // A purchase success refreshes only while the dialog is open; on a
    // search it repeats the search and says so.
    pp::GameserverMessageStoreSuccess success;
    success.set_success_type(pp::STORE_SUCCESS_PURCHASE);
    // With a search text stored, a refresh after the purchase repeats the search instead of asking
    // for a category.
    m_pStorage->setSearchText(QStringLiteral("mana"));
    m_Handler.handleStoreSuccessMessage(success);
    EXPECT_TRUE(m_Requests.empty());
    m_Handler.setStoreDialogOpen(true);
    m_Handler.handleStoreSuccessMessage(success);
    // The fixture never received any categories, so the refresh asks for them first, just as a
    // normal opening does.
    EXPECT_EQ(m_Requests, (std::vector<std::string>{"categories", "offers"}));
    EXPECT_TRUE(m_Handler.isSearchRefresh());

    // Its answer opens the store only while it is still open: a player who
    // closed it meanwhile does not see it again. Any other answer opens it.
    QSignalSpy open(&m_Handler, &TStoreProtocolMessageHandler::requestOpenStoreDialog);
    // Closed between the request and its answer, which is the case the next lines are about.
    m_Handler.setStoreDialogOpen(false);
    m_Handler.handleStoreOffersMessage(body(emptySearch, pp::gameserver_message_store_offers));
    EXPECT_EQ(open.count(), 0);
    // The same message again, with the dialog still closed. The first answer used up the pending
    // refresh, so this one counts as an ordinary page and asks for the dialog.
    m_Handler.handleStoreOffersMessage(body(emptySearch, pp::gameserver_message_store_offers));
    EXPECT_EQ(open.count(), 1);
    // The third case: the refresh is requested and answered while the dialog stays open, and the
    // request for the dialog goes out as usual.
    m_Handler.setStoreDialogOpen(true);
    m_Handler.handleStoreSuccessMessage(success);
    m_Handler.handleStoreOffersMessage(body(emptySearch, pp::gameserver_message_store_offers));
    EXPECT_EQ(open.count(), 2);
}

TEST_F(StoreHandler, TransfersThatDoNotFitTheRequestAreRefused)
{
    struct TCase
    {
        TStoreCredits amount;
        bool sent;
    };
    // The message field is an unsigned 32-bit number, so 4294967295 is the largest amount that
    // fits. One more would wrap to 0, and -25 would become 4294967271, which is why both are
    // refused before the conversion.
    const TCase cases[] = {{0, false}, {-25, false}, {25, true}, {4294967295LL, true}, {4294967296LL, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.amount);
        // m_Transfers grows from case to case, so each one compares with the count before its own
        // call.
        const std::size_t before = m_Transfers.size();
        EXPECT_EQ(m_Handler.transferCurrency(QStringLiteral("Friend"), c.amount), c.sent);
        // The return value and the message have to agree: a refused amount returns false and sends
        // nothing, an accepted one returns true and sends exactly one.
        EXPECT_EQ(m_Transfers.size(), before + (c.sent ? 1 : 0));
        if (c.sent)
            EXPECT_EQ(m_Transfers.back().amount(), static_cast<std::uint32_t>(c.amount));
    }
}

TEST_F(StoreHandler, TheLoginKeepsThePacketSizeAndTheHistoryShowsEmptyAtOnce)
{
    QSignalSpy base(&m_Handler, &TStoreProtocolMessageHandler::storeImageBaseUrlChanged);
    pp::GameserverMessageLoginSuccess login;
    login.set_credit_packet_size(25);
    login.set_store_image_base_url("http://127.0.0.1/store");
    m_Handler.handleLoginSuccessMessage(login);
    EXPECT_EQ(m_pStorage->getCreditPacketSize(), 25);
    // The base URL is passed on as a signal. Stops here if none came, since the next line reads
    // its argument.
    ASSERT_EQ(base.count(), 1);
    EXPECT_EQ(base.at(0).at(0).toUrl(), QUrl(QStringLiteral("http://127.0.0.1/store")));

    QSignalSpy history(m_pStorage.get(), &TStoreStorage::transactionHistoryChanged);
    m_Handler.openTransactionHistory(26);
    // No server message has been handled at this point. The signal comes from the opening itself,
    // so the view can show its page without waiting for an answer.
    EXPECT_EQ(history.count(), 1);

    std::vector<pp::GameclientMessageGetTransactionHistory> pages;
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::sendGetTransactionHistory,
                     [&](const pp::GameclientMessageGetTransactionHistory& m) { pages.push_back(m); });
    // The entries per page come first and the page second: 26 and 3 arrive as entries_per_page and
    // page. Both are plain numbers, so swapped arguments would compile.
    m_Handler.getTransactionHistory(26, 3);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].page(), 3u);
    EXPECT_EQ(pages[0].entries_per_page(), 26u);
}

TEST_F(StoreHandler, EachStoreErrorKindBecomesItsOwnNotification)
{
    QSignalSpy purchase(&m_Handler, &TStoreProtocolMessageHandler::requestPurchaseErrorNotification);
    QSignalSpy history(&m_Handler, &TStoreProtocolMessageHandler::requestTransactionHistoryErrorNotification);
    QSignalSpy transfer(&m_Handler, &TStoreProtocolMessageHandler::requestTransferErrorNotification);
    QSignalSpy information(&m_Handler, &TStoreProtocolMessageHandler::requestInformationNotification);
    struct TCase
    {
        pp::EStoreErrorType kind;
        // Points to one of the four spies above, so the checks can compare addresses and find the
        // one that is allowed to fire.
        QSignalSpy* pExpected;
    };
    // Five kinds share four notifications, because both purchase errors lead to the same one.
    const TCase cases[] = {{pp::STORE_ERROR_PURCHASE_FAILED, &purchase},
                           {pp::STORE_ERROR_PURCHASE_ERROR, &purchase},
                           {pp::STORE_ERROR_TRANSACTION_HISTORY_ERROR, &history},
                           {pp::STORE_ERROR_TRANSFER_ERROR, &transfer},
                           {pp::STORE_ERROR_INFORMATION_ONLY, &information}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // The spies collect over the whole loop, so the counts of the case before have to go
        // first.
        for (QSignalSpy* pSpy : {&purchase, &history, &transfer, &information})
            pSpy->clear();
        pp::GameserverMessageStoreError error;
        error.set_error_type(c.kind);
        error.set_message("why");
        m_Handler.handleStoreErrorMessage(error);
        // Looks at all four spies, so a kind that raises its own notification and another one as
        // well fails here.
        for (QSignalSpy* pSpy : {&purchase, &history, &transfer, &information})
            EXPECT_EQ(pSpy->count(), pSpy == c.pExpected ? 1 : 0);
        ASSERT_EQ(c.pExpected->count(), 1);
        EXPECT_EQ(c.pExpected->at(0).at(0).toString(), QStringLiteral("why"));
    }
}

TEST_F(StoreHandler, PurchaseDataOpensTheInputDialogItsKindNames)
{
    // Which request each kind gives, as "<signal> <offer id>"; the regular
    // offer asks for nothing more.
    std::vector<std::string> requests;
    // Makes one recording slot per signal. The extra parameters differ from signal to signal and
    // are swallowed by the trailing pack; only the offer id is kept.
    const auto record = [&requests](const char* what) {
        // The inner parentheses matter: they build a std::string first, because two character
        // pointers cannot be added.
        return [&requests, what](TOfferID id, auto&&...) { requests.push_back(what + (" " + std::to_string(id))); };
    };
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::requestCharacterNameChangeInputDialog, record("name"));
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::requestCharacterWorldChangeInputDialog,
                     record("world"));
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::requestHirelingInputDialog, record("hireling"));
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::requestMainCharacterChangeInputDialog, record("main"));
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::requestConfirmationDialog, record("confirm"));

    const struct
    {
        pp::EStorePurchaseDataType kind;
        const char* expected;
    } cases[] = {
        {pp::REGULAR_OFFER, ""},       {pp::CHARACTER_NAME_CHANGE, "name 41"}, {pp::CHARACTER_WORLD_CHANGE, "world 41"},
        {pp::HIRELING, "hireling 41"}, {pp::MAIN_CHARACTER_CHANGE, "main 41"}, {pp::CONFIRMATION_NEEDED, "confirm 41"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Each kind starts with an empty list, so a request left over from the previous kind
        // cannot pass for its own.
        requests.clear();
        pp::GameserverMessageRequestPurchaseData message;
        message.set_offer_id(41);
        message.set_type(c.kind);
        m_Handler.handleRequestPurchaseDataMessage(message);
        // An empty expected text stands for no request at all and is turned into an empty list,
        // not into a list holding one empty string.
        EXPECT_EQ(requests, *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
    }
}

TEST_F(StoreHandler, PurchaseDataCarriesTheWorldsTheObstaclesTheCharactersAndTheQuestion)
{
    // The slots copy their arguments into these locals, because a reference passed with a signal
    // is not to be relied on after the emission.
    TWorldTransferInformation information;
    std::vector<TPossibleMainCharacterInformation> characters;
    QString question;
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::requestCharacterWorldChangeInputDialog,
                     [&](TOfferID, const TWorldTransferInformation& i) { information = i; });
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::requestMainCharacterChangeInputDialog,
                     [&](TOfferID, const std::vector<TPossibleMainCharacterInformation>& c) { characters = c; });
    QObject::connect(&m_Handler, &TStoreProtocolMessageHandler::requestConfirmationDialog,
                     [&](TOfferID, const QString& text) { question = text; });

    pp::GameserverMessageRequestPurchaseData world;
    world.set_type(pp::CHARACTER_WORLD_CHANGE);
    pp::StoreServiceTypeCharacterWorldTransfer& transfer = *world.mutable_character_world_transfer();
    transfer.set_is_express_world_transfer(true);
    pp::WorldTransferTargetWorld& first = *transfer.add_target_worlds();
    first.set_world_name("Aldmere");
    // The first world is premium only and not locked, the second is locked and not premium only.
    // Flags read from the wrong field or the wrong world would therefore show.
    first.set_premium_only(true);
    first.set_pvp_type(pp::RETRO_HARDCORE_PVP);
    pp::WorldTransferTargetWorld& second = *transfer.add_target_worlds();
    second.set_world_name("Brisk");
    second.set_locked_for_transfer(true);
    second.set_pvp_type(pp::OPTIONAL_PVP);
    // One obstacle on each side of each neighbour, so that a flag read from
    // its neighbour's field shows.
    transfer.mutable_conditions()->set_has_black_skull(true);
    transfer.mutable_conditions()->set_is_house_owner(true);
    m_Handler.handleRequestPurchaseDataMessage(world);
    EXPECT_TRUE(information.isExpressTransfer);
    ASSERT_EQ(information.targetWorlds.size(), 2u);
    EXPECT_EQ(information.targetWorlds[0].worldName, QStringLiteral("Aldmere"));
    EXPECT_TRUE(information.targetWorlds[0].premiumOnly);
    EXPECT_FALSE(information.targetWorlds[0].lockedForTransfer);
    // The world type is handed on as a number: RETRO_HARDCORE_PVP is 4 here and OPTIONAL_PVP below
    // is 1.
    EXPECT_EQ(information.targetWorlds[0].worldType, 4);
    EXPECT_EQ(information.targetWorlds[1].worldName, QStringLiteral("Brisk"));
    EXPECT_FALSE(information.targetWorlds[1].premiumOnly);
    EXPECT_TRUE(information.targetWorlds[1].lockedForTransfer);
    EXPECT_EQ(information.targetWorlds[1].worldType, 1);
    // Set and unset flags alternate through these five checks, so a mapping shifted by one field
    // fails at least once.
    EXPECT_FALSE(information.hasRedSkull);
    EXPECT_TRUE(information.hasBlackSkull);
    EXPECT_FALSE(information.isGuildLeader);
    EXPECT_TRUE(information.isHouseOwner);
    EXPECT_FALSE(information.hasCoinOffers);

    pp::GameserverMessageRequestPurchaseData main;
    main.set_type(pp::MAIN_CHARACTER_CHANGE);
    // Two characters that differ in every field, so neither a mixed-up field nor a swapped entry
    // can pass unnoticed.
    for (const auto& [name, world, vocation, level] :
         {std::tuple{"Ann", "Aldmere", "Knight", 80u}, std::tuple{"Bo", "Brisk", "Druid", 7u}}) {
        pp::PossibleMainCharData& character = *main.add_possible_main_characters();
        character.set_character_name(name);
        character.set_world_name(world);
        character.set_vocation(vocation);
        character.set_level(level);
    }
    m_Handler.handleRequestPurchaseDataMessage(main);
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].characterName, QStringLiteral("Ann"));
    EXPECT_EQ(characters[0].worldName, QStringLiteral("Aldmere"));
    EXPECT_EQ(characters[0].vocation, QStringLiteral("Knight"));
    EXPECT_EQ(characters[0].level, 80u);
    EXPECT_EQ(characters[1].characterName, QStringLiteral("Bo")) << "in the server's order";

    pp::GameserverMessageRequestPurchaseData confirm;
    confirm.set_type(pp::CONFIRMATION_NEEDED);
    confirm.set_confirmation_text("Sure?");
    m_Handler.handleRequestPurchaseDataMessage(confirm);
    EXPECT_EQ(question, QStringLiteral("Sure?"));
}

TEST_F(StoreHandler, AHistoryPageKeepsItsPlaceAndEachEntrysFields)
{
    pp::GameserverMessageTransactionHistory message;
    message.set_current_page(2);
    message.set_page_count(5);
    pp::StoreTransactionHistory& refund = *message.add_entries();
    refund.set_transaction_id(900);
    refund.set_transaction_time(1700000000);
    refund.set_type(pp::HISTORY_TYPE_REFUND);
    // A negative amount: read as unsigned it would turn into a huge credit.
    refund.set_amount(-250);
    refund.set_description("Refund");
    refund.set_currency(pp::STORE_CURRENCY_TOURNAMENT_COINS);
    refund.set_details_available(true);
    // Time, amount, description and details flag are left unset, so this entry also shows that
    // nothing carries over from the refund before it.
    pp::StoreTransactionHistory& gift = *message.add_entries();
    gift.set_transaction_id(901);
    gift.set_type(pp::HISTORY_TYPE_GIFT);
    gift.set_currency(pp::STORE_CURRENCY_TRUSTED_ORVAN_COINS);
    m_Handler.handleTransactionHistoryMessage(message);

    const TStoreTransactionHistoryPageData& page = m_pStorage->getTransactionHistory();
    EXPECT_EQ(page.currentPage, 2);
    EXPECT_EQ(page.numberOfPages, 5);
    ASSERT_EQ(page.entries.size(), 2u);
    EXPECT_EQ(page.entries[0].transactionId, 900u);
    EXPECT_EQ(page.entries[0].time, 1700000000u);
    // Kind and currency are stored as numbers. The refund gives 2 and 2, the gift below 1 and 1,
    // so the two entries together tell the values apart.
    EXPECT_EQ(page.entries[0].kind, 2);
    EXPECT_EQ(page.entries[0].amount, -250) << "signed";
    EXPECT_EQ(page.entries[0].description, QStringLiteral("Refund"));
    EXPECT_EQ(page.entries[0].currency, 2);
    EXPECT_TRUE(page.entries[0].detailsAvailable);
    EXPECT_EQ(page.entries[1].transactionId, 901u);
    EXPECT_EQ(page.entries[1].kind, 1);
    EXPECT_EQ(page.entries[1].currency, 1);
    EXPECT_FALSE(page.entries[1].detailsAvailable);
}

TEST_F(StoreHandler, TransactionDetailsFillOnlyTheRecordTheirKindNames)
{
    // The sample amounts fit together: 25 coins at 300 each make the 7500 gold. Both changes are
    // negative, so the test also covers the sign.
    pp::GameserverMessageTransactionDetails single;
    single.set_transaction_id(41);
    single.set_details_type(pp::SINGLE_TRANSACTION);
    pp::SingleTransactionDetails* pSingle = single.mutable_single_transaction_details();
    pSingle->set_date(1700000000);
    pSingle->set_description("Coins bought");
    pSingle->set_character_name("Seller");
    pSingle->set_coin_balance_change(-25);
    pSingle->set_piece_price(300);
    pSingle->set_gold_balance_change(-7500);
    m_Handler.handleTransactionDetailsMessage(single);
    const TStoreTransactionDetailsData& first = m_pStorage->getTransactionDetails();
    EXPECT_EQ(first.transactionId, 41u);
    EXPECT_EQ(first.kind, int(pp::SINGLE_TRANSACTION));
    EXPECT_EQ(first.single.date, 1700000000u);
    EXPECT_EQ(first.single.description, QStringLiteral("Coins bought"));
    EXPECT_EQ(first.single.characterName, QStringLiteral("Seller"));
    EXPECT_EQ(first.single.coinBalanceChange, -25);
    EXPECT_EQ(first.single.piecePrice, 300);
    EXPECT_EQ(first.single.goldBalanceChange, -7500);
    // The record for the other kind stays empty, so a view that reads the wrong one gets blanks
    // and not the data of this transaction.
    EXPECT_TRUE(first.multi.characterName.isEmpty());

    pp::GameserverMessageTransactionDetails multi;
    multi.set_transaction_id(42);
    multi.set_details_type(pp::MULTI_TRANSACTION);
    pp::MultiTransactionDetails* pMulti = multi.mutable_multi_transaction_details();
    pMulti->set_character_name("Offerer");
    // Again consistent numbers: 100 coins less 60 sold leave 40 in the market, and 60 at 250 each
    // bring 15000 gold.
    pMulti->set_total_coins(100);
    pMulti->set_sold_coins(60);
    pMulti->set_coins_remaining_in_market(40);
    pMulti->set_piece_price(250);
    pMulti->set_received_gold(15000);
    pp::ChildTransactionDetails* pChild = pMulti->add_child_transactions();
    pChild->set_date(1700000100);
    pChild->set_description("Part sold");
    pChild->set_currency(pp::GOLD);
    pChild->set_balance_change(15000);
    // Single-transaction data beside a multi kind stays unread.
    multi.mutable_single_transaction_details()->set_description("ignored");
    m_Handler.handleTransactionDetailsMessage(multi);
    // Read again after the second message, because the storage holds the details of one
    // transaction at a time.
    const TStoreTransactionDetailsData& second = m_pStorage->getTransactionDetails();
    EXPECT_EQ(second.transactionId, 42u);
    EXPECT_EQ(second.kind, int(pp::MULTI_TRANSACTION));
    EXPECT_EQ(second.multi.characterName, QStringLiteral("Offerer"));
    EXPECT_EQ(second.multi.totalCoins, 100u);
    EXPECT_EQ(second.multi.soldCoins, 60u);
    EXPECT_EQ(second.multi.coinsRemainingInMarket, 40u);
    EXPECT_EQ(second.multi.piecePrice, 250u);
    EXPECT_EQ(second.multi.receivedGold, 15000u);
    ASSERT_EQ(second.multi.children.size(), 1u);
    EXPECT_EQ(second.multi.children[0].date, 1700000100u);
    EXPECT_EQ(second.multi.children[0].description, QStringLiteral("Part sold"));
    EXPECT_EQ(second.multi.children[0].currency, int(pp::GOLD));
    EXPECT_EQ(second.multi.children[0].balanceChange, 15000);
    // Empty for two reasons at once: the text beside the multi kind was not read, and the
    // description from the first message did not survive the new one.
    EXPECT_TRUE(second.single.description.isEmpty());
}

TEST_F(StoreHandler, TheGameActionHandlerOpensTheStoreAndAsksForDetails)
{
    // The handler is a member of the fixture, while the action handler wants a shared pointer. The
    // deleter does nothing, because otherwise the last pointer would destroy an object it does not
    // own.
    auto pHandler = std::shared_ptr<TStoreProtocolMessageHandler>(&m_Handler, [](TStoreProtocolMessageHandler*) {});
    TStoreGameActionHandler actions(pHandler);
    std::vector<std::uint32_t> details;
    QObject::connect(
        &m_Handler, &TStoreProtocolMessageHandler::sendRequestTransactionDetails,
        [&](const pp::GameclientMessageGetTransactionDetails& m) { details.push_back(m.transaction_id()); });
    actions.handleGameAction(std::make_shared<input::TGameActionOpenStore>(TStoreOpenParameters(0, 1)));
    actions.handleGameAction(std::make_shared<input::TGameActionRequestTransactionDetailsFromServer>(77));
    // 99 is outside the category table, so requestStoreOffers throws before it sends. The action
    // handler has to catch this, or the exception would end the test here.
    actions.handleGameAction(std::make_shared<input::TGameActionOpenStore>(TStoreOpenParameters(0, 99)));
    EXPECT_EQ(m_Requests, (std::vector<std::string>{"categories", "offers"})) << "a bad record is caught and dropped";
    EXPECT_EQ(details, std::vector<std::uint32_t>{77});

    // A hireling's name or sex change opens the house extra services.
    m_Offers.clear();
    // Both texts are empty; the action itself decides the target, so the request goes out without
    // them.
    actions.handleGameAction(std::make_shared<input::TGameActionBuyHirelingNameOrSexChange>(QString(), QString()));
    // m_Offers was cleared just before, so the single entry can only come from this action.
    ASSERT_EQ(m_Offers.size(), 1u);
    EXPECT_EQ(m_Offers[0].store_open_parameters().category_deeplink(),
              pp::STORE_CATEGORY_DEEPLINK_HOUSE_EXTRA_SERVICES);
}

} // namespace
} // namespace orvan::store
