// The store on its real pages over a session whose store storage holds the
// stand-in's catalogue (categories, home page, offers): opening and closing,
// the category list, view-offer events, sorting, filtering and searching;
// the purchase flow with its confirmation, configured purchases and notices;
// the coin transfer and its refusals; and the hireling, outfit memorial and
// blessings dialogs.
#include "graphicsdialogtest.h"

#include "config/clientoptions.h"
#include "dialogsession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "qmlcomponents/dynamicallyloadedimagequickitem.h"
#include "qmlcomponents/tooltipquickitems.h"
#include "qmlservices/imageproviders.h"
#include "shared/downloadpool/downloadpool.h"
#include "shared/downloadpool/networkwrappers.h"
#include "sprites/spritesheetdecompressor.h"
#include "store/dynamicallyloadedimagemanager.h"
#include "store/qmlstoreobjects.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "storeui/blessingsdialogcontroller.h"
#include "storeui/hirelingconfigurationdialogcontroller.h"
#include "storeui/outfitmemorialdialogcontroller.h"
#include "storeui/storebalancehelper.h"
#include "storeui/storecharacterdialogs.h"
#include "storeui/storedialogcontroller.h"
#include "storeui/storepurchasedialogcontrollers.h"
#include "storeui/transfercreditsdialogcontroller.h"
#include "support/standinprocess.h"
#include "support/visibletexts.h"

#include <QDateTime>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using store::TStoreOffer;

// The stand-in's offers: a gold pouch in three sizes, a potion, an outfit
// for both genders that can be tried on, and a hireling that needs input.
TStoreOffer offer(const char* name, std::vector<store::TOfferID> ids, std::uint32_t price, const char* tag = "",
                  std::int32_t kind = 0, bool configure = false)
{
    // Builds one offer with one quantity configuration per id. The defaults give an offer that can
    // be bought, costs the same in all its sizes and is not on sale; tests that need a sale,
    // another currency or a sold-out size change the returned struct afterwards.
    TStoreOffer result;
    result.name = QString::fromLatin1(name);
    for (const auto id : ids) {
        store::TStoreOfferQuantityConfigurationData quantity;
        quantity.offerId = id;
        // With several ids the size comes from the last two digits, so 101, 105 and 110 become 1,
        // 5 and 10 pieces. A single id gives one piece whatever its digits are: 202 is one potion,
        // not two.
        quantity.quantity = ids.size() > 1 ? id % 100 : 1;
        quantity.price = price;
        // An equal base price means no discount. The sale tests raise basePrice above price, for
        // example 40 against 30, to get a struck price.
        quantity.basePrice = price;
        quantity.canBeBought = true;
        result.quantityConfigurations.push_back(quantity);
    }
    result.visualisation.kind = kind;
    result.visualisation.imageIdentifier = QStringLiteral("offer-gold-pouch");
    result.visualisation.appearanceTypeId = 128;
    // The male and female types differ on purpose. A test can tell from the number alone which
    // gender was drawn or tried on: 128 for male, 136 for female.
    result.visualisation.maleAppearanceTypeId = 128;
    result.visualisation.femaleAppearanceTypeId = 136;
    // Every offer may be tried on; only outfits and mounts can be.
    result.tryOnKind = configure ? 2 : 1;
    result.filterTag = QString::fromLatin1(tag);
    // Set for the hireling alone in the catalogue. Buying such an offer needs a further dialog for
    // its input before the purchase can be completed.
    result.needsUserConfiguration = configure;
    return result;
}

// In order of popularity.
std::vector<TStoreOffer> catalogue()
{
    // Tests address these offers by list index: 0 is the pouch, 1 the potion, 2 the tunic and 3
    // the hireling. Adding or moving an entry shifts those indexes and changes the counts the
    // tests expect, such as three view events for the pouch and four offers without a filter.
    std::vector<TStoreOffer> offers{offer("Gold Pouch", {101, 105, 110}, 250, "pouches"),
                                    offer("Blue Potion", {201}, 40, "potions"), offer("Green Tunic", {301}, 750, "", 4),
                                    offer("Hireling", {401}, 1500, "", 2, true)};
    // Popularity falls by ten per entry: 40, 30, 20, 10. Sorting by popularity therefore keeps the
    // order written above, which is what makes the fixed indexes hold.
    std::uint32_t popularity = 40;
    for (auto& entry : offers) {
        entry.popularity = popularity;
        popularity -= 10;
    }
    return offers;
}

// Fixture that plays the server's side of the store. Tests push answers into m_pStorage or emit
// the handler's signals, act on the controllers, and then read what came out of the recording
// vectors. No message goes over a network here, because the handler's send signals are merely
// collected.
class StorePages : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since the engine and the root item it provides are handed to the
        // store controller below.
        TGraphicsDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        // Storage and handler are put into the session before setGameSession, so the controller
        // finds both when it takes the session over.
        m_pSession->storeStorage = m_pStorage;
        m_pSession->storeProtocolMessageHandler = m_pHandler;
        m_pSession->playerData = std::make_shared<game::TPlayerData>();
        m_pStore = std::make_unique<TStoreDialogController>(nullptr, m_pOptions, m_pEngine.get(), root(), m_pClock);
        m_pStore->setGameSession(m_pSession);
        // From here on the outgoing traffic is copied into vectors: game actions, store events,
        // purchases, transfers and requests for offers. The vectors are not emptied between steps
        // of a test, so a test either clears them or compares with a count taken earlier.
        QObject::connect(m_pStore.get(), &TStoreDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        QObject::connect(m_pHandler.get(), &store::TStoreProtocolMessageHandler::sendStoreEvent,
                         [this](const pp::GameclientMessageStoreEvent& event) { m_Events.push_back(event); });
        QObject::connect(m_pHandler.get(), &store::TStoreProtocolMessageHandler::sendBuyStoreOffer,
                         [this](const pp::GameclientMessageBuyStoreOffer& buy) { m_Purchases.push_back(buy); });
        QObject::connect(
            m_pHandler.get(), &store::TStoreProtocolMessageHandler::sendTransferCurrency,
            [this](const pp::GameclientMessageTransferCurrency& transfer) { m_Transfers.push_back(transfer); });
        QObject::connect(
            m_pHandler.get(), &store::TStoreProtocolMessageHandler::sendRequestStoreOffers,
            [this](const pp::GameclientMessageRequestStoreOffers& request) { m_Requests.push_back(request); });
        // Two top-level categories and one subcategory below Mounts. With the Home entry the store
        // puts in front, the category list has three entries, because the subcategory is not
        // counted at the top level.
        store::TStoreCategoryData mounts{QStringLiteral("Mounts"), 0, {QStringLiteral("category-mounts")}, {}, {}};
        store::TStoreCategoryData potions{QStringLiteral("Potions"), 0, {}, {}, {}};
        m_pStorage->addCategory(mounts, QString());
        m_pStorage->addCategory(potions, QString());
        m_pStorage->addCategory({QStringLiteral("Fast Mounts"), 0, {}, {}, {}}, QStringLiteral("Mounts"));
        // The second number is what the transfer dialog works with. With 1234 coins and packets of
        // 250, four whole packets fit, so the slider ends at 1000 and 234 coins stay out of reach.
        m_pStorage->setBalance({2000, 1234, 0, true});
        m_pStorage->setCreditPacketSize(250);
    }
    void TearDown() override
    {
        // The controllers were built on the base fixture's engine and root item, so they are
        // destroyed before the base tears down. Left to the fixture's destructor they would go
        // after it.
        m_pStore.reset();
        m_pBlessings.reset();
        m_pMemorial.reset();
        TGraphicsDialogTest::TearDown();
    }

    void open()
    {
        // Opens the store the way the server does, through the handler's signal, and waits until
        // the page item exists as well. An ASSERT inside a helper ends just the helper; the
        // calling test runs on and has to cope with a missing dialog.
        emit m_pHandler->requestOpenStoreDialog();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStore->isShown() && m_pStore->dialogItem(); }));
    }
    void showCategory(const char* name, std::vector<TStoreOffer> offers = catalogue())
    {
        // Plays the server's answer for a category. The store reacts to the storage's change by
        // selecting that category, without a request having to come first. The 0 names no offer to
        // preselect, so the first one is selected unless a purchase is pending.
        m_pStorage->setCategoryOffers(QString::fromLatin1(name), offers, 0, store::STORE_SORT_ORDER_POPULARITY);
    }
    std::vector<pp::EStoreEventType> eventTypes() const
    {
        // Reduces the recorded events to their types, so that a test can compare count and order
        // in one expression.
        std::vector<pp::EStoreEventType> types;
        for (const auto& event : m_Events)
            types.push_back(event.event_type());
        return types;
    }
    QString loadedPage() const
    {
        // Reads the source of the loader that holds the current page. The result is an empty
        // string when there is no loader, so a check with endsWith fails cleanly instead of
        // crashing.
        auto* pLoader = findItem(m_pStore->dialogItem(), QStringLiteral("pageLoader"));
        return pLoader ? QQmlProperty::read(pLoader, QStringLiteral("source")).toUrl().toString() : QString();
    }
    template <class TAction>
    std::vector<std::shared_ptr<TAction>> published() const
    {
        // Picks the published actions of one class by a dynamic cast; actions of other classes
        // give a null pointer and are skipped. The result covers everything since the last clear,
        // so counts grow from step to step within a test.
        std::vector<std::shared_ptr<TAction>> actions;
        for (const auto& pAction : m_Published)
            if (auto pTyped = std::dynamic_pointer_cast<TAction>(pAction))
                actions.push_back(pTyped);
        return actions;
    }

    std::shared_ptr<TDialogSession> m_pSession = std::make_shared<TDialogSession>();
    // Has to stay declared before m_pHandler, whose initializer takes this pointer. Members are
    // initialised in the order of their declaration.
    std::shared_ptr<store::TStoreStorage> m_pStorage = std::make_shared<store::TStoreStorage>();
    std::shared_ptr<store::TStoreProtocolMessageHandler> m_pHandler =
        std::make_shared<store::TStoreProtocolMessageHandler>(m_pStorage, nullptr);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    // The clock starts at 1000 seconds but is set in milliseconds later on. A time is therefore
    // written as 1000 * 1000 plus the milliseconds gone by since the start.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock = testsupport::TSettableClockService::atSeconds(1000);
    std::unique_ptr<TStoreDialogController> m_pStore;
    // Left empty by SetUp. Tests of the blessings and the outfit memorial create their controllers
    // themselves; TearDown's reset does nothing on an empty pointer.
    std::unique_ptr<TBlessingsDialogController> m_pBlessings;
    std::unique_ptr<TOutfitMemorialDialogController> m_pMemorial;
    // What the store asked the rest of the client to do, in order. Actions of the blessings
    // controller do not arrive here, since those tests connect a vector of their own.
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    std::vector<pp::GameclientMessageStoreEvent> m_Events;
    std::vector<pp::GameclientMessageBuyStoreOffer> m_Purchases;
    std::vector<pp::GameclientMessageTransferCurrency> m_Transfers;
    std::vector<pp::GameclientMessageRequestStoreOffers> m_Requests;
};

TEST_F(StorePages, OpeningTwiceShowsOnceAndAnUnchangedCategoryListStays)
{
    // The spy is created before the store opens, so the list built by the opening itself is
    // counted as the first change.
    QSignalSpy categories(m_pStore.get(), &TStoreDialogController::categoryListChanged);
    open();
    ASSERT_EQ(categories.count(), 1);
    // Home, Mounts and Potions; Fast Mounts sits under Mounts and does not add to the count.
    ASSERT_EQ(m_pStore->categoryList().size(), 3);
    EXPECT_EQ(m_pStore->categoryList()[0]->property("name").toString(), QStringLiteral("Home"));
    EXPECT_TRUE(loadedPage().endsWith(QLatin1String("StoreMainPage.qml")));
    auto* pFirstItem = m_pStore->dialogItem();

    // A second request while the store is shown must neither rebuild the page nor announce the
    // category list again. The same item pointer and the unchanged count show both.
    emit m_pHandler->requestOpenStoreDialog();
    EXPECT_EQ(categories.count(), 1);
    EXPECT_EQ(m_pStore->dialogItem(), pFirstItem);

    // A changed tree is rebuilt.
    m_pStorage->addCategory({QStringLiteral("Boosts"), 0, {}, {}, {}}, QString());
    emit m_pHandler->requestOpenStoreDialog();
    // One more than before: a new top-level category makes the trees differ, so this time the
    // repeated request does announce a list.
    EXPECT_EQ(categories.count(), 2);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(StorePages, ClosingSendsTheSecondsOpenAndResetsTheSortOrder)
{
    // A link of a description may have left the pointing hand on.
    const auto pCursor =
        std::make_shared<TMouseCursorController>(m_pEngine.get(), std::make_shared<config::TClientOptions>(), m_pClock);
    TMouseCursorController::setInstance(pCursor);
    // The cursor controller is a global instance, so it has to be withdrawn even when an ASSERT
    // leaves the test early. A shared_ptr calls its deleter for a null pointer too, which makes it
    // usable as a scope guard here; a unique_ptr would not call it.
    const std::shared_ptr<void> resetCursor(nullptr, [](void*) { TMouseCursorController::setInstance(nullptr); });
    open();
    showCategory("Mounts");
    // The sort model has popularity at 0, name at 1 and newest at 2. Choosing an entry other than
    // the first is what makes the reset after closing visible.
    m_pStore->setSelectedSortOrderIndex(1);
    EXPECT_EQ(m_pStorage->getSortOrder(), store::STORE_SORT_ORDER_NAME);
    // The store was opened at 1,000,000 ms and closes 900 ms later. The duration is sent in whole
    // seconds and cut off rather than rounded, so 0.9 seconds is reported as 0.
    m_pClock->set(1000 * 1000 + 900);
    pCursor->setPointingHand(true);
    m_pStore->requestClose();
    EXPECT_FALSE(m_pStore->isShown());
    EXPECT_FALSE(pCursor->isPointingHand());
    ASSERT_FALSE(m_Events.empty());
    EXPECT_EQ(m_Events.back().event_type(), pp::STORE_EVENT_TYPE_STORECLOSED);
    EXPECT_EQ(m_Events.back().open_duration(), 0u);
    EXPECT_EQ(m_pStorage->getSortOrder(), store::STORE_SORT_ORDER_POPULARITY);
    // Closing also forgets that the categories were received, in addition to putting the sort
    // order back to popularity and its index to 0.
    EXPECT_FALSE(m_pStorage->categoriesReceived());
    EXPECT_EQ(m_pStore->selectedSortOrderIndex(), 0);

    // Open for a while; the session's end closes the store through the old
    // session, before the store hears of the next.
    beginDialogSession();
    open();
    // The clock still stood at 900 ms when the store opened again, so 61,000 − 900 = 60,100 ms
    // have passed, which is reported as 60 seconds.
    m_pClock->set(1000 * 1000 + 61000);
    const auto before = m_Events.size();
    endDialogSession();
    m_pStore->setGameSession(nullptr);
    // Exactly one event for both steps: the end of the session has already closed the store, and
    // setting the null session afterwards must not report a second closing.
    ASSERT_EQ(m_Events.size(), before + 1);
    EXPECT_EQ(m_Events.back().open_duration(), 60u);
    EXPECT_FALSE(m_pStore->isShown());
}

TEST_F(StorePages, ALinkInAnOffersDescriptionOpensItsAddress)
{
    open();
    showCategory("Mounts");
    // The lambda assigns and tests the pointer in one go, so after the wait it refers to the item
    // that was found. The page is loaded by a loader, hence the wait instead of a single lookup.
    QQuickItem* pDescription = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (pDescription = findItem(m_pStore->dialogItem(), QStringLiteral("offerDescription"))); }));
    // Anything published while opening is dropped, so that the link's action is the single entry
    // checked below.
    m_Published.clear();
    const QString link = QStringLiteral("https://example.invalid/offer?id=3");
    // Emits the QML signal by its name, without needing a mouse position over the link.
    // invokeMethod answers false when the item has no such signal with one string argument.
    ASSERT_TRUE(QMetaObject::invokeMethod(pDescription, "linkActivated", Q_ARG(QString, link)));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pOpen = std::dynamic_pointer_cast<input::TGameActionOpenUrl>(m_Published[0]);
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getValue(), link);
}

TEST_F(StorePages, OffersAreViewedAfterTwoSecondsOnlyInACategory)
{
    open();
    showCategory("Mounts");
    EXPECT_TRUE(loadedPage().endsWith(QLatin1String("StoreOfferPage.qml")));
    // New offers select the first entry by themselves, and that selection alone already starts the
    // view timer.
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 0);
    EXPECT_TRUE(m_pStore->viewEventTimer().isActive());
    // A second selection before the timer ends restarts it: the first offer
    // is never reported.
    m_pStore->setSelectedOfferIndex(1);
    EXPECT_TRUE(m_Events.empty());
    // The timeout handler is called directly, so the test does not sleep for two seconds. It
    // reports whatever offer is selected at this moment, which is 201 after the change of
    // selection.
    m_pStore->onViewEventTimeoutElapsed();
    ASSERT_EQ(m_Events.size(), 1u);
    EXPECT_EQ(m_Events[0].event_type(), pp::STORE_EVENT_TYPE_VIEWOFFER);
    EXPECT_EQ(m_Events[0].offer_id(), 201u);
    // A further timeout for the same selection reports nothing, so an offer counts as viewed once
    // per selection.
    m_pStore->onViewEventTimeoutElapsed();
    EXPECT_EQ(m_Events.size(), 1u);

    // Outside the model nothing changes; the gold pouch reports each size.
    m_pStore->setSelectedOfferIndex(17);
    m_pStore->setSelectedOfferIndex(-1);
    // Neither 17 nor −1 lies in the model of four offers. Both calls are ignored rather than
    // clamped, so the potion at index 1 stays selected.
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 1);
    m_pStore->setSelectedOfferIndex(0);
    m_pStore->onViewEventTimeoutElapsed();
    // One event for the potion plus three for the pouch, one for each of the ids 101, 105 and 110.
    EXPECT_EQ(m_Events.size(), 4u);

    // The home page never reports.
    m_pStorage->setHomePage({}, 5, catalogue(), store::STORE_SORT_ORDER_POPULARITY);
    // Home page offers arriving also switch the selected category. The timeout that follows must
    // then stay silent, although offers are present.
    EXPECT_EQ(m_pStore->selectedCategoryName(), QStringLiteral("Home"));
    m_pStore->onViewEventTimeoutElapsed();
    EXPECT_EQ(m_Events.size(), 4u);

    // Empty offers keep the index; the page then shows no offer.
    showCategory("Potions", {});
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 0);
    // With an empty list the index remains 0 but points to nothing. The page has to handle this
    // state itself, which is why the name shown below is a placeholder text.
    EXPECT_TRUE(m_pStore->availableOffers().isEmpty());
    auto* pName = findItem(m_pStore->dialogItem(), QStringLiteral("selectedOfferName"));
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->property("text").toString(), shownText(QStringLiteral("dummy_unknown")));
}

// Clicking a category that has subcategories opens them below it; they stay
// open while one of them is selected, and close when another category is.
TEST_F(StorePages, ACategoryOpensItsSubcategoriesWhenSelected)
{
    open();
    // Collects the labels of the visible subcategory buttons by walking the item tree. The walk is
    // a std::function because a lambda cannot otherwise call itself. The label is read from the
    // button's first child and cut at the first double space, so whatever follows it does not
    // disturb the comparison.
    const auto subcategoryButtons = [&] {
        QStringList names;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QLatin1String("subcategoryButton") && pItem->isVisible())
                names << pItem->childItems().value(0)->property("text").toString().section(QStringLiteral("  "), 0, 0);
            for (QQuickItem* pChild : pItem->childItems())
                walk(pChild);
        };
        walk(m_pStore->dialogItem());
        return names;
    };
    // Finds a visible category button by its label, which sits two levels below the button. The
    // result is null when no button shows the name, and callers look the button up again for the
    // click instead of keeping a pointer.
    const auto categoryButton = [&](const QString& name) -> QQuickItem* {
        QQuickItem* pFound = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* pItem) {
            if (pItem->objectName() == QLatin1String("categoryButton") && pItem->isVisible()) {
                for (QQuickItem* pRow : pItem->childItems())
                    for (QQuickItem* pText : pRow->childItems())
                        if (pText->property("text").toString() == name)
                            pFound = pItem;
            }
            for (QQuickItem* pChild : pItem->childItems())
                walk(pChild);
        };
        walk(m_pStore->dialogItem());
        return pFound;
    };
    EXPECT_TRUE(subcategoryButtons().isEmpty()) << "closed on the home page";
    // As after the server's categories: a request keeps them.
    m_pStorage->setCategoriesReceived(true);

    // The click asks for the category; its offers arriving select it.
    ASSERT_NE(categoryButton(QStringLiteral("Mounts")), nullptr);
    clickItem(categoryButton(QStringLiteral("Mounts")));
    // The click by itself just sends a request. The selection, and with it the opened
    // subcategories, follows when the offers arrive, so showCategory plays the answer next.
    ASSERT_FALSE(m_Requests.empty());
    EXPECT_EQ(m_Requests.back().store_open_parameters().category_and_filter().category_name(), "Mounts");
    showCategory("Mounts");
    // Waited for rather than checked at once, since the list's delegates are updated by QML
    // bindings. The failure text names what is shown and what is selected, to tell a missing
    // selection from a missing list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return subcategoryButtons() == QStringList{QStringLiteral("Fast Mounts")}; }))
        << subcategoryButtons().join(QLatin1Char(',')).toStdString() << " while "
        << m_pStore->selectedCategoryName().toStdString() << " is selected";

    // The subcategory is reachable by a click, and the list stays open.
    QQuickItem* pFast = findItem(m_pStore->dialogItem(), QStringLiteral("subcategoryButton"));
    ASSERT_NE(pFast, nullptr);
    clickItem(pFast);
    EXPECT_EQ(m_Requests.back().store_open_parameters().category_and_filter().category_name(), "Fast Mounts");
    showCategory("Fast Mounts");
    // The selected category is now the subcategory itself, and its parent has to count as open.
    // Otherwise the list would fold up under the button that was just clicked.
    EXPECT_EQ(subcategoryButtons(), QStringList{QStringLiteral("Fast Mounts")});

    // A category without subcategories closes the list.
    showCategory("Potions");
    EXPECT_TRUE(QTest::qWaitFor([&] { return subcategoryButtons().isEmpty(); }));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(StorePages, SortAndFilterIndexesOutsideTheirModelsChangeNothing)
{
    open();
    showCategory("Mounts");
    m_pStorage->setFilterTags({QStringLiteral("pouches"), QStringLiteral("potions")});
    // Two tags from the server and the "All" entry in front of them. Valid filter indexes are thus
    // 0 to 2, and the tag at position n of the server's list has index n + 1.
    EXPECT_EQ(m_pStore->filterTagsModel().size(), 3);
    // 3 is one past the last entry of both models. Such an index must leave the storage alone and
    // also send no usage event, which the empty event list proves.
    m_pStore->setSelectedSortOrderIndex(3);
    m_pStore->setSelectedFilterTagIndex(3);
    m_pStore->setSelectedFilterTagIndex(-1);
    EXPECT_TRUE(m_Events.empty());

    m_pStore->setSelectedFilterTagIndex(2);
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), QStringLiteral("potions"));
    // Just the Blue Potion carries the tag "potions". The tunic and the hireling have an empty tag
    // and appear only without a filter.
    ASSERT_EQ(m_pStore->availableOffers().size(), 1);
    ASSERT_EQ(m_Events.size(), 1u);
    EXPECT_EQ(m_Events[0].event_type(), pp::STORE_EVENT_TYPE_FILTER_USED);
    EXPECT_EQ(m_pStore->selectedFilterTagIndex(), 2);
    // "All" clears the filter and reports nothing.
    m_pStore->setSelectedFilterTagIndex(0);
    EXPECT_TRUE(m_pStorage->getActiveFilterTag().isEmpty());
    EXPECT_EQ(m_pStore->availableOffers().size(), 4);
    // Still the one event from choosing the tag: taking the filter away is not reported as using
    // it.
    EXPECT_EQ(m_Events.size(), 1u);

    m_pStore->setSelectedSortOrderIndex(2);
    EXPECT_EQ(m_pStorage->getSortOrder(), store::STORE_SORT_ORDER_NEWEST);
    ASSERT_EQ(m_Events.size(), 2u);
    EXPECT_EQ(m_Events[1].event_type(), pp::STORE_EVENT_TYPE_SORT_USED);
}

TEST_F(StorePages, TheUsersOwnSearchBringsItsNoticesTheAutomaticRepeatDoesNot)
{
    open();
    // Marks the next search answer as the user's own. Whether a notice may appear depends on this,
    // not on the contents of the answer.
    m_pStore->requestSearch(QStringLiteral("pouch"));
    ASSERT_EQ(m_Requests.size(), 1u);
    EXPECT_EQ(m_Requests.back().store_open_parameters().search_text(), "pouch");
    // The last argument is what brings the notice for a search with results. With false in the
    // same place, as in the home page test, no notice is shown.
    m_pStorage->setSearchResults(catalogue(), 0, store::STORE_SORT_ORDER_POPULARITY, true);
    EXPECT_EQ(m_pStore->selectedCategoryName(), shownText(QStringLiteral("store_search_result_catergory_name")));
    ASSERT_TRUE(m_pStore->searchNoticeDialog()->isShown());
    // Closed by hand, so that the later check really sees whether the refresh would open it again.
    m_pStore->searchNoticeDialog()->close();

    // A purchase success refreshes the search; its answers show no notice.
    pp::GameserverMessageStoreSuccess success;
    success.set_success_type(pp::STORE_SUCCESS_PURCHASE);
    success.set_message("Thanks!");
    // Goes through the real message handler instead of emitting a signal, because the handler
    // itself remembers that the next search is an automatic repeat.
    m_pHandler->handleStoreSuccessMessage(success);
    ASSERT_TRUE(m_pHandler->isSearchRefresh());
    // The very same answer as before, including its flag. The sole difference is the refresh
    // state, so the missing notice can have no other cause.
    m_pStorage->setSearchResults(catalogue(), 0, store::STORE_SORT_ORDER_POPULARITY, true);
    EXPECT_FALSE(m_pStore->searchNoticeDialog()->isShown());
    m_pStore->purchaseSuccessDialog()->close();

    // An empty answer to the user's search returns home with its notice.
    m_pStore->requestSearch(QStringLiteral("zzz"));
    // Counted after the user's own search was sent. The one request added afterwards must then be
    // the return to the main page caused by the empty answer.
    const auto requests = m_Requests.size();
    m_pStorage->setSearchResults({}, 0, store::STORE_SORT_ORDER_POPULARITY, false);
    ASSERT_EQ(m_Requests.size(), requests + 1);
    EXPECT_EQ(m_Requests.back().store_open_parameters().type(), pp::STORE_MAIN_PAGE);
    ASSERT_TRUE(m_pStore->searchNoticeDialog()->isShown());
    auto* pMessage = findItem(m_pStore->searchNoticeDialog()->dialogItem(), QStringLiteral("message"));
    ASSERT_NE(pMessage, nullptr);
    // The notice quotes the searched text, so the user sees what was not found after the page has
    // already changed to home.
    EXPECT_TRUE(pMessage->property("text").toString().contains(QStringLiteral("zzz")));
}

TEST_F(StorePages, AskingBeforeBuyingAndTheCheckboxThatTurnsItOff)
{
    open();
    showCategory("Mounts");
    // With asking switched on, this merely opens the confirmation. The purchase message is sent
    // when the dialog's buy button is clicked, as the empty list of purchases shows.
    m_pStore->buyOffer(201);
    auto* pConfirmation = m_pStore->purchaseConfirmationDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pConfirmation->isShown() && pConfirmation->dialogItem(); }));
    EXPECT_TRUE(m_Purchases.empty());
    auto* pCheckBox = findItem(pConfirmation->dialogItem(), QStringLiteral("askAgainCheckBox"));
    ASSERT_NE(pCheckBox, nullptr);
    EXPECT_TRUE(pCheckBox->isVisible());
    // The property is written directly, and the dialog reads it when buying. A ticked box means
    // asking is no longer wanted, so the option turns false with the purchase.
    QQmlProperty::write(pCheckBox, QStringLiteral("checked"), true);
    clickItem(findItem(pConfirmation->dialogItem(), QStringLiteral("buyButton")));
    ASSERT_EQ(m_Purchases.size(), 1u);
    EXPECT_EQ(m_Purchases[0].offer_id(), 201u);
    EXPECT_FALSE(pConfirmation->isShown());
    EXPECT_FALSE(m_pOptions->getBoolOption(config::EClientOption::storeAskBeforeBuyingProducts));
    EXPECT_TRUE(m_pStore->storeMessageDialog()->isShown());
    // The bought offer is remembered until the refreshed offers arrive, so that the list can
    // select it again.
    EXPECT_EQ(m_pStore->pendingPreselectedOfferId(), 201u);

    // Off: the purchase goes at once, with the view events of a selection
    // shorter than two seconds first.
    m_pStore->setSelectedOfferIndex(0);
    // Cleared after selecting the pouch, whose view timer is still running. The three events that
    // follow can then come from the purchase alone, which reports the pending view early, once for
    // each size.
    m_Events.clear();
    m_pStore->buyOffer(105);
    ASSERT_EQ(m_Purchases.size(), 2u);
    EXPECT_EQ(eventTypes(), (std::vector<pp::EStoreEventType>(3, pp::STORE_EVENT_TYPE_VIEWOFFER)));

    // A configured purchase never confirms directly; its confirmation
    // (without the checkbox) turns asking on again.
    m_pStore->buyOffer(401);
    // The first message for the hireling goes out without its input. It is the server that answers
    // with the request for a name and sex, played by the signal below.
    ASSERT_EQ(m_Purchases.size(), 3u);
    EXPECT_FALSE(pConfirmation->isShown());
    emit m_pHandler->requestHirelingInputDialog(401);
    auto* pHireling = m_pStore->hirelingConfigurationDialog();
    ASSERT_TRUE(pHireling->isShown());
    // Hands over name and sex as the page's button would. The result is not bought yet; it goes
    // through the confirmation, even though asking is switched off at this point.
    pHireling->requestHireling(QStringLiteral("Tom"), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pConfirmation->isShown() && pConfirmation->dialogItem(); }));
    EXPECT_FALSE(findItem(pConfirmation->dialogItem(), QStringLiteral("askAgainCheckBox"))->isVisible());
    // The hireling is shown in the chosen sex.
    EXPECT_EQ(pConfirmation->preparedOffer()->storeVisualisation()->genderToShow(),
              store::TQmlStoreVisualisation::FEMALE);
    // A fresh spy, so that exactly the purchase sent by the confirmation is counted, apart from
    // the three already recorded.
    QSignalSpy hirelings(m_pHandler.get(), &store::TStoreProtocolMessageHandler::sendBuyStoreOffer);
    pConfirmation->purchaseRequested(true);
    ASSERT_EQ(hirelings.count(), 1);
    EXPECT_TRUE(m_pOptions->getBoolOption(config::EClientOption::storeAskBeforeBuyingProducts));
    // 0 means no configured purchase is waiting any more. A value left over would attach the
    // hireling's data to a later purchase.
    EXPECT_EQ(m_pStore->pendingPurchaseKind(), 0);
    EXPECT_TRUE(noQmlWarnings());
}

// A direct purchase keeps the active filter through the refresh that
// follows it; a failed one lets the next list drop it and preselects nothing.
TEST_F(StorePages, ADirectPurchaseKeepsTheFilterUnlessItFails)
{
    open();
    // Purchases below go out at once, without a dialog in between, so the effect on the filter can
    // be tested on its own.
    m_pOptions->setBoolOption(config::EClientOption::storeAskBeforeBuyingProducts, false);
    m_pStorage->setFilterTags({QStringLiteral("pouches"), QStringLiteral("potions")});
    showCategory("Mounts");
    // The filter is set after the offers arrived, because new offers drop an active filter unless
    // a purchase has just asked to keep it.
    m_pStorage->setActiveFilterTag(QStringLiteral("pouches"));
    m_pStore->buyOffer(105);
    ASSERT_EQ(m_Purchases.size(), 1u);
    // The refresh after the purchase. Permission to keep the filter is given by the buying and
    // used by the next list.
    showCategory("Mounts");
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), QStringLiteral("pouches"));

    m_pStore->buyOffer(105);
    ASSERT_EQ(m_Purchases.size(), 2u);
    EXPECT_EQ(m_pStore->pendingPreselectedOfferId(), 105u);
    // The failure takes back both things the purchase had prepared: the offer to preselect and the
    // keeping of the filter. The list that follows is then treated like one without a purchase, so
    // its filter is empty.
    emit m_pHandler->requestPurchaseErrorNotification(QStringLiteral("Not enough coins."));
    EXPECT_EQ(m_pStore->pendingPreselectedOfferId(), 0u);
    showCategory("Mounts");
    EXPECT_TRUE(m_pStorage->getActiveFilterTag().isEmpty());
}

// A Buy that asks no question, given after the store's session ended (the
// next one running), buys nothing; in its session it buys at once.
TEST_F(StorePages, ABuyWithoutAQuestionAfterItsSessionEndedBuysNothing)
{
    // Without the question there is no dialog that would be closed with the session. The purchase
    // path has to notice the ended session on its own.
    m_pOptions->setBoolOption(config::EClientOption::storeAskBeforeBuyingProducts, false);
    beginDialogSession();
    open();
    showCategory("Mounts");
    m_pStore->buyOffer(201);
    // Shows that the same call does buy while its session runs, so the unchanged count at the end
    // cannot be due to a wrong setup.
    ASSERT_EQ(m_Purchases.size(), 1u);

    showCategory("Mounts");
    endDialogSession();
    EXPECT_FALSE(m_pStore->isShown());
    // A new session runs already when the late call comes, but the store was not given it. A check
    // that asks merely whether some session is running would let this purchase through.
    beginDialogSession();
    m_pStore->buyOffer(201);
    EXPECT_EQ(m_Purchases.size(), 1u) << "the late Buy bought";
    endDialogSession();
}

// The offers that follow a purchase select the bought offer; offers that
// name their own preselection select that one.
TEST_F(StorePages, RefreshedOffersSelectTheBoughtOrTheNamedOffer)
{
    open();
    m_pOptions->setBoolOption(config::EClientOption::storeAskBeforeBuyingProducts, false);
    showCategory("Mounts");
    m_pStore->buyOffer(201);
    // Set when buying and used up by the next list. The check for 0 further down matters, because
    // a leftover id would select the potion again on later visits.
    ASSERT_EQ(m_pStore->pendingPreselectedOfferId(), 201u);
    showCategory("Mounts");
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 1) << "the potion";
    EXPECT_EQ(m_pStore->pendingPreselectedOfferId(), 0u);
    // Here the third argument names an offer: 301 is the tunic at index 2. This is the way the
    // server leads to a certain offer, as opposed to the store's memory of a purchase.
    m_pStorage->setCategoryOffers(QStringLiteral("Mounts"), catalogue(), 301, store::STORE_SORT_ORDER_POPULARITY);
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 2) << "the tunic";
    showCategory("Mounts");
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 0) << "nothing named, nothing bought";
    // A purchase from the search results: the repeated search selects it.
    m_pStore->requestSearch(QStringLiteral("potion"));
    m_pStorage->setSearchResults(catalogue(), 0, store::STORE_SORT_ORDER_POPULARITY, false);
    m_pStore->buyOffer(201);
    m_pStorage->setSearchResults(catalogue(), 0, store::STORE_SORT_ORDER_POPULARITY, false);
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 1) << "the potion among the results";
    EXPECT_EQ(m_pStore->pendingPreselectedOfferId(), 0u);
}

TEST_F(StorePages, TheHomePageRotatesItsBannersBothWaysAndTheHistoryAsksForPagesOf26)
{
    open();
    m_pStorage->setHomePage(
        {{QStringLiteral("a.png"), {}}, {QStringLiteral("b.png"), {}}, {QStringLiteral("c.png"), {}}}, 7, catalogue(),
        store::STORE_SORT_ORDER_NO_CHANGE);
    // The home page was given 7 as its display time, and QML timers work in milliseconds, so the
    // value is multiplied by 1000.
    EXPECT_EQ(m_pStore->displayTimePerFeature(), 7000) << "seconds become milliseconds";
    ASSERT_EQ(m_pStore->featuredOffers().size(), 3);
    // These pictures never arrive: the loading picture stands in for them.
    QQuickItem* pLoading = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pLoading = findItem(m_pStore->dialogItem(), QStringLiteral("featuredLoadingImage"));
        return pLoading != nullptr && pLoading->isVisible();
    }));
    // 1 is the Ready status of a Qt Quick Image. Visibility alone would also hold for an item
    // whose picture file could not be loaded.
    EXPECT_EQ(pLoading->property("status").toInt(), 1) << "the loading picture is there";
    EXPECT_NE(findItem(m_pStore->dialogItem(), QStringLiteral("featuredImage"))->property("status").toInt(), 1);
    // Goes forward to the last banner from wherever the rotation stands. The limit of three steps,
    // one per banner, makes a rotation that does not move fail at the next check instead of
    // looping without end.
    for (int step = 0; step < 3 && m_pStore->featuredOfferIndex() != 2; ++step)
        m_pStore->getNextFeaturedOffer();
    ASSERT_EQ(m_pStore->featuredOfferIndex(), 2);
    // With three banners the index wraps from 2 to 0, and going back wraps from 0 to 2. Both edges
    // are needed, since a plain remainder of −1 in C++ would be negative.
    m_pStore->getNextFeaturedOffer();
    EXPECT_EQ(m_pStore->featuredOfferIndex(), 0) << "past the last comes the first";
    m_pStore->getPreviousFeaturedOffer();
    EXPECT_EQ(m_pStore->featuredOfferIndex(), 2) << "before the first comes the last";

    // A search that found everything it looked for brings no notice.
    m_pStore->requestSearch(QStringLiteral("pouch"));
    m_pStorage->setSearchResults(catalogue(), 0, store::STORE_SORT_ORDER_POPULARITY, false);
    EXPECT_FALSE(m_pStore->searchNoticeDialog()->isShown());

    // This signal is not among those the fixture records, so the test connects its own list.
    std::vector<pp::GameclientMessageOpenTransactionHistory> histories;
    QObject::connect(m_pHandler.get(), &store::TStoreProtocolMessageHandler::sendOpenTransactionHistory,
                     [&](const pp::GameclientMessageOpenTransactionHistory& m) { histories.push_back(m); });
    m_pStore->openTransactionHistory();
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_EQ(histories[0].entries_per_page(), 26u);
}

// The confirmation's highlight flag names the sale in its tooltip, and the
// price's coin icon names its coin kind; a free quantity shows no icon. Its
// buy button is blue.
TEST_F(StorePages, TheConfirmationsFlagAndCoinIconShowTheirTooltipsOnHover)
{
    // Rests the mouse on the tooltip area until its tooltip shows; answers
    // the shown tooltip's text.
    const auto hoveredText = [this](QQuickItem* pTip) -> QString {
        // A null item ends here as well, because qobject_cast of null gives null. The marker texts
        // in angle brackets make a failed comparison tell which step went wrong.
        auto* pArea = qobject_cast<qmlcomponents::TManualTooltipAreaQuickItem*>(pTip);
        if (pArea == nullptr)
            return QStringLiteral("<no tooltip area>");
        // Laid out and drawn, so that the pointer finds it.
        QSignalSpy frames(m_pWindow.get(), &QQuickWindow::frameSwapped);
        // Waits for two finished frames. The window draws only when something changes, so update()
        // asks for a frame in every round of the wait; without it a still scene might bring none.
        QTest::qWaitFor([&] {
            m_pWindow->update();
            return frames.count() > 1;
        });
        const QPoint centre = pArea->mapToScene(QPointF(pArea->width() / 2, pArea->height() / 2)).toPoint();
        // From outside, so that the area sees the pointer enter.
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        // The first move went to a point outside the area, so this one crosses its border. A
        // pointer already resting inside would cause no enter event, and the tooltip would not
        // start.
        QTest::mouseMove(m_pWindow.get(), centre);
        const bool shown = QTest::qWaitFor([&] { return pArea->tooltipVisible(); });
        if (!shown)
            return QStringLiteral("<no tooltip>");
        const QString text = pArea->tooltipItem()->property("text").toString();
        // Leaves the area and waits for the tooltip to go, so the next call begins with nothing
        // shown and cannot read the old text.
        QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
        QTest::qWaitFor([&] { return !pArea->tooltipVisible(); });
        return text;
    };
    auto* pConfirmation = m_pStore->purchaseConfirmationDialog();
    // Shows the confirmation for a single quantity. The offer is built with the helper and its
    // quantity then replaced as a whole, so currency, sale and highlight fields reach the dialog
    // too. The answer is null when the dialog does not appear, and callers must fetch items anew
    // from the returned dialog.
    const auto confirm = [&](store::TStoreOfferQuantityConfigurationData quantity) -> QQuickItem* {
        TStoreOffer sold = offer("Blue Potion", {quantity.offerId}, quantity.price);
        sold.quantityConfigurations[0] = quantity;
        pConfirmation->showDialog(quantity.offerId, sold, nullptr, false, true);
        if (!QTest::qWaitFor([&] { return pConfirmation->isShown() && pConfirmation->dialogItem(); }))
            return nullptr;
        return pConfirmation->dialogItem();
    };
    store::TStoreOfferQuantityConfigurationData sale;
    sale.offerId = 201;
    sale.quantity = 1;
    sale.price = 30;
    sale.basePrice = 40;
    sale.canBeBought = true;
    sale.highlightState = 2;
    // Three days and ten minutes ahead of now. The ten spare minutes keep the remaining time above
    // three full days while the test runs, so the sale text does not change between reading and
    // comparing it.
    sale.saleEnd = static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch() + 3 * 86400 + 600);
    QQuickItem* pDialog = confirm(sale);
    ASSERT_NE(pDialog, nullptr);
    // The expected text is taken from the prepared offer, not written out, since it depends on the
    // current time and the language.
    const QString saleText = pConfirmation->preparedOffer()->quantities().at(0)->property("saleStringShort").toString();
    ASSERT_FALSE(saleText.isEmpty());
    QQuickItem* pBuy = findItem(pDialog, QStringLiteral("buyButton"));
    ASSERT_NE(pBuy, nullptr);
    const QColor buyColour = pBuy->property("color").value<QColor>();
    // Tests for a kind of colour rather than an exact one: hue 200 to 240 is blue, and the
    // saturation limit rules out grey, which could have a hue in that range as well.
    EXPECT_TRUE(buyColour.hue() >= 200 && buyColour.hue() <= 240 && buyColour.saturation() > 100)
        << buyColour.name().toStdString();
    EXPECT_EQ(hoveredText(findItem(pDialog, QStringLiteral("highlightFlagTooltip"))), saleText);
    EXPECT_EQ(hoveredText(findItem(pDialog, QStringLiteral("confirmationCurrencyTooltip"))),
              shownText(QStringLiteral("currency_view_orvancoins_tooltip")));

    // Transferable coins, new rather than on sale: the flag has nothing to
    // say, the icon names the transferable coins.
    store::TStoreOfferQuantityConfigurationData fresh = sale;
    // The rest is copied from the sale, including its end time. With equal prices and another
    // highlight state, the leftover end time must not bring a sale text into the tooltip.
    fresh.offerId = 202;
    fresh.basePrice = fresh.price;
    fresh.highlightState = 1;
    fresh.currency = 1;
    pDialog = confirm(fresh);
    ASSERT_NE(pDialog, nullptr);
    QQuickItem* pFlag = findItem(pDialog, QStringLiteral("confirmationHighlightFlag"));
    ASSERT_NE(pFlag, nullptr);
    EXPECT_TRUE(pFlag->isVisible());
    // The flag is visible but its tooltip is empty, so hovering is not tried here; hoveredText
    // would just wait for a tooltip that does not come.
    EXPECT_TRUE(findItem(pFlag, QStringLiteral("highlightFlagTooltip"))->property("text").toString().isEmpty());
    QQuickItem* pIcon = findItem(pDialog, QStringLiteral("confirmationCurrencyIcon"));
    EXPECT_EQ(pIcon->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/icon-orvancointransferable.png")));
    EXPECT_EQ(hoveredText(findItem(pIcon, QStringLiteral("confirmationCurrencyTooltip"))),
              shownText(QStringLiteral("currency_view_orvancoins_transferable_tooltip")));

    // Keeps the transferable currency, so the hidden icon is due to the price of 0 and not to a
    // missing coin kind.
    store::TStoreOfferQuantityConfigurationData gift = fresh;
    gift.offerId = 203;
    gift.price = 0;
    gift.basePrice = 0;
    pDialog = confirm(gift);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_FALSE(findItem(pDialog, QStringLiteral("confirmationCurrencyIcon"))->isVisible());
    pConfirmation->closeRequested();
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(StorePages, TheHirelingConfirmationShowsSexOneAsMaleAndAnyOtherAsFemale)
{
    open();
    auto* pConfirmation = m_pStore->purchaseConfirmationDialog();
    const auto male = store::TQmlStoreVisualisation::MALE;
    const auto female = store::TQmlStoreVisualisation::FEMALE;
    // Besides the two values the hireling page offers, 0 and 3 are tried as well. Anything other
    // than 1 falls to female, so an unexpected number still shows a defined figure.
    const std::vector<std::pair<std::int32_t, decltype(male)>> cases{{1, male}, {2, female}, {0, female}, {3, female}};
    for (const auto& [sex, shown] : cases) {
        // The dialog is shown again for each case without closing it first. The prepared offer
        // therefore has to be replaced each time, or the second case would still show male.
        pConfirmation->showHirelingPurchaseDialog(401, offer("Hireling", {401}, 1500, "", 2, true), sex, nullptr, false,
                                                  false);
        ASSERT_TRUE(pConfirmation->preparedOffer());
        EXPECT_EQ(pConfirmation->preparedOffer()->storeVisualisation()->genderToShow(), shown) << sex;
    }
}

TEST_F(StorePages, TheExtraConfirmationSendsKindFiveWithoutAConfirmationDialog)
{
    open();
    showCategory("Mounts");
    m_pOptions->setBoolOption(config::EClientOption::storeAskBeforeBuyingProducts, false);
    // The server asks its own question with its own text about an offer. Answering OK is the
    // consent, so the usual confirmation is not put on top of it.
    emit m_pHandler->requestConfirmationDialog(201, QStringLiteral("Really?"));
    ASSERT_TRUE(m_pStore->extraConfirmationDialog()->isShown());
    m_pStore->extraConfirmationDialog()->onDialogButtonClicked(TMessageDialogButton::OK, false);
    ASSERT_EQ(m_Purchases.size(), 1u);
    EXPECT_EQ(m_Purchases[0].offer_id(), 201u);
    EXPECT_FALSE(m_pStore->purchaseConfirmationDialog()->isShown());
    EXPECT_FALSE(m_pStore->extraConfirmationDialog()->isShown());
    // Unlike a configured purchase, this way leaves the user's choice not to be asked untouched.
    EXPECT_FALSE(m_pOptions->getBoolOption(config::EClientOption::storeAskBeforeBuyingProducts));

    // Cancel sends nothing; an unknown offer ends the step silently.
    emit m_pHandler->requestConfirmationDialog(201, QStringLiteral("Really?"));
    m_pStore->extraConfirmationDialog()->onDialogButtonClicked(TMessageDialogButton::CANCEL, false);
    // 999 is in no list, so OK finds no offer to buy. Together with the direct buyOffer for the
    // same id, the count stays at the single purchase from above.
    emit m_pHandler->requestConfirmationDialog(999, QStringLiteral("Really?"));
    m_pStore->extraConfirmationDialog()->onDialogButtonClicked(TMessageDialogButton::OK, false);
    m_pStore->buyOffer(999);
    EXPECT_EQ(m_Purchases.size(), 1u);
}

TEST_F(StorePages, ASuccessWhileFightingGoesToTheGameWindow)
{
    open();
    // This player state is what sends the notice to the game window. A dialog would cover the
    // screen during a fight.
    m_pSession->playerData->setPlayerStates({7});
    emit m_pHandler->requestPurchaseSuccessNotification(QStringLiteral("  Bought.  "));
    EXPECT_FALSE(m_pStore->purchaseSuccessDialog()->isShown());
    auto texts = published<input::TGameActionAddTextMessage>();
    // One success gives two text messages, type 157 before 156. The second carries the server's
    // message with the surrounding spaces removed.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->type(), 157);
    EXPECT_EQ(texts[1]->type(), 156);
    EXPECT_EQ(texts[1]->getText(), QStringLiteral("Bought."));

    m_pOptions->setBoolOption(config::EClientOption::gameWindowShowStoreMessages, false);
    emit m_pHandler->requestPurchaseSuccessNotification(QStringLiteral("Bought."));
    // Two from before and one now: with the option off, a success adds a single message instead of
    // two.
    EXPECT_EQ(published<input::TGameActionAddTextMessage>().size(), 3u);

    // With no state set the notice becomes a dialog again, although the option for messages in the
    // game window is still off. Its text is trimmed as well.
    m_pSession->playerData->setPlayerStates({});
    emit m_pHandler->requestPurchaseSuccessNotification(QStringLiteral(" Bought again. "));
    auto* pSuccess = m_pStore->purchaseSuccessDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSuccess->isShown() && pSuccess->dialogItem(); }));
    EXPECT_EQ(pSuccess->message(), QStringLiteral("Bought again."));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(StorePages, TheTransferDialogOffersWholePacketsAndRefusesTheRest)
{
    open();
    // The button under its hover text still takes the click.
    clickItem(findItem(m_pStore->dialogItem(), QStringLiteral("transferButton")));
    auto* pTransfer = m_pStore->transferCreditsDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pTransfer->isShown() && pTransfer->dialogItem(); }));
    // The range covers whole packets: one packet of 250 at the lower end, and 1234 / 250 = 4
    // packets, so 1000, at the upper end. The step of one packet keeps amounts in between out of
    // reach of the slider.
    EXPECT_EQ(pTransfer->sliderMinimum(), 250);
    EXPECT_EQ(pTransfer->sliderMaximum(), 1000);
    auto* pSlider = findItem(pTransfer->dialogItem(), QStringLiteral("amountSlider"));
    ASSERT_NE(pSlider, nullptr);
    EXPECT_EQ(pSlider->property("stepSize").toDouble(), 250.0);
    EXPECT_EQ(pSlider->property("value").toDouble(), 250.0);
    // The gift button waits for a name.
    EXPECT_FALSE(findItem(pTransfer->dialogItem(), QStringLiteral("giftButton"))->isEnabled());

    // Amounts the slider cannot give, passed directly to the controller, which checks for itself.
    // 1250 is five whole packets but above 1234; 300 is affordable but no whole packet. 4294967296
    // is 2^32, one more than fits an unsigned 32-bit amount, and is refused as too large although
    // it also breaks the two other rules.
    const struct
    {
        const char* recipient;
        qlonglong amount;
        const char* refusal;
    } refused[] = {{"Aldo", 0, "store_transfer_refused_not_positive"},
                   {"Aldo", -250, "store_transfer_refused_not_positive"},
                   {"Aldo", 1250, "store_transfer_refused_above_balance"},
                   {"Aldo", 300, "store_transfer_refused_not_whole_packets"},
                   {"Aldo", 4294967296LL, "store_transfer_refused_too_large"},
                   {"", 250, "store_transfer_refused_no_recipient"}};
    for (const auto& entry : refused) {
        pTransfer->requestTransfer(QString::fromLatin1(entry.recipient), entry.amount);
        EXPECT_TRUE(pTransfer->isShown()) << entry.amount;
        // The text is compared up to its first placeholder, because the real text has a number
        // filled in there.
        EXPECT_TRUE(pTransfer->refusalText().startsWith(
            shownText(QString::fromLatin1(entry.refusal)).section(QLatin1Char('%'), 0, 0)))
            << entry.refusal;
    }
    auto* pRefusal = findItem(pTransfer->dialogItem(), QStringLiteral("refusalText"));
    ASSERT_NE(pRefusal, nullptr);
    EXPECT_TRUE(pRefusal->isVisible());
    // None of the six refusals may have sent anything; the dialog stays open so that the user can
    // correct the input.
    EXPECT_TRUE(m_Transfers.empty());

    pTransfer->requestTransfer(QStringLiteral("Aldo"), 1000);
    ASSERT_EQ(m_Transfers.size(), 1u);
    EXPECT_EQ(m_Transfers[0].amount(), 1000u);
    EXPECT_FALSE(pTransfer->isShown());

    // A packet-sized balance gives one position; one coin less, a notice.
    m_pStorage->setBalance({2000, 250, 0, true});
    m_pStore->requestTransferCredits();
    // 250 coins are exactly one packet, so the range shrinks to a single value. With 249 there is
    // no valid amount at all, and the dialog is replaced by a notice.
    EXPECT_EQ(pTransfer->sliderMinimum(), pTransfer->sliderMaximum());
    pTransfer->requestCancel();
    m_pStorage->setBalance({2000, 249, 0, true});
    m_pStore->requestTransferCredits();
    EXPECT_FALSE(pTransfer->isShown());
    EXPECT_TRUE(m_pStore->storeMessageDialog()->isShown());

    // A whole packet one coin above the balance is refused all the same.
    m_pStorage->setBalance({2000, 999, 0, true});
    m_pStore->requestTransferCredits();
    ASSERT_TRUE(pTransfer->isShown());
    // The slider would end at 750 here. 1000 is four whole packets, so the packet rule is met and
    // the balance must be what refuses it.
    pTransfer->requestTransfer(QStringLiteral("Aldo"), 1000);
    EXPECT_EQ(m_Transfers.size(), 1u);
    EXPECT_TRUE(pTransfer->refusalText().startsWith(
        shownText(QStringLiteral("store_transfer_refused_above_balance")).section(QLatin1Char('%'), 0, 0)));

    // Credit numbers are written with English digit grouping, also in a refusal.
    const std::pair<qlonglong, const char*> numbers[] = {
        {0, "0"}, {999, "999"}, {12500, "12,500"}, {1234567, "1,234,567"}, {4294967296LL, "4,294,967,296"}};
    // The last number needs more than 32 bits, so the formatting has to work on the 64-bit type
    // throughout.
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(pTransfer->formatCreditNumber(value), QString::fromLatin1(text));
    pTransfer->requestCancel();
    m_pStorage->setBalance({20000, 12500, 0, true});
    m_pStore->requestTransferCredits();
    ASSERT_TRUE(pTransfer->isShown());
    // 12,750 is 51 whole packets and 250 coins above the balance. The refusal names the balance of
    // 12,500, not the amount asked for.
    pTransfer->requestTransfer(QStringLiteral("Aldo"), 12750);
    EXPECT_EQ(pTransfer->refusalText(),
              shownText(QStringLiteral("store_transfer_refused_above_balance")).arg(QStringLiteral("12,500")));
}

// A footer button's hover text lies over its neighbours while the pointer
// rests on the button, and goes with the pointer also after a dialog above
// the store (the character trade, the coin gift) was closed by a key while
// the pointer rested there: before, it stayed half under "History" for as
// long as the store was open.
TEST_F(StorePages, AFooterHoverTextGoesWithThePointerAfterADialogAboveClosed)
{
    open();
    QQuickItem* pPage = m_pStore->dialogItem();
    for (const char* pName : {"tradeCharacterButton", "transferButton"}) {
        SCOPED_TRACE(pName);
        QQuickItem* pButton = findItem(pPage, QLatin1String(pName));
        QQuickItem* pHistory = findItem(pPage, QStringLiteral("historyButton"));
        ASSERT_NE(pButton, nullptr);
        ASSERT_NE(pHistory, nullptr);
        QQuickItem* pTip = findItem(pButton, QStringLiteral("toolTip"));
        ASSERT_NE(pTip, nullptr);
        // The centre in scene coordinates, which is what the simulated mouse moves on the window
        // expect.
        const auto centreOf = [](QQuickItem* pItem) {
            return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
        };
        // The pointer rests on the neighbour first, so that moving to the button is a real entry
        // and starts its hover text.
        QTest::mouseMove(m_pWindow.get(), centreOf(pHistory));
        QTest::mouseMove(m_pWindow.get(), centreOf(pButton));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pTip->isVisible(); }));
        // Siblings in Qt Quick are drawn by their z value. The hovered button must be strictly
        // above the others, otherwise its text would be covered by the neighbours that come later
        // in the row.
        for (QQuickItem* pSibling : pButton->parentItem()->childItems())
            if (pSibling != pButton)
                EXPECT_GT(pButton->z(), pSibling->z()) << "the hover text lies over the neighbouring buttons";

        // A dialog comes over the store; the pointer moves over it and comes
        // to rest where the button is, and a key closes the dialog.
        TStubDialog above(m_pEngine.get(), root());
        above.createQmlObject();
        above.show();
        // The store's page is hidden while a dialog is above it, so its items miss the pointer's
        // movements from now on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pPage->isVisible(); }));
        QTest::mouseMove(m_pWindow.get(), centreOf(above.dialogItem()));
        // The pointer stops over the hidden button. Closing from code then stands for a key press,
        // since the pointer does not move while the store comes back.
        QTest::mouseMove(m_pWindow.get(), centreOf(pButton));
        QCoreApplication::processEvents();
        above.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pPage->isVisible(); }));
        // The pointer goes to "History" in one move.
        QTest::mouseMove(m_pWindow.get(), centreOf(pHistory));
        QSignalSpy frames(m_pWindow.get(), &QQuickWindow::frameSwapped);
        // Two frames are awaited, so that the hover state has been brought up to date before
        // checking that the text is gone. Without them the check could read the state from before
        // the move.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            m_pWindow->update();
            return frames.count() > 1;
        }));
        EXPECT_FALSE(pTip->isVisible());
        // The raised z has to go back to 0 together with the text; a button left above its
        // siblings would spoil the stacking for the next one hovered.
        EXPECT_EQ(pButton->z(), 0.0);
        // Back on the button, the text shows again.
        QTest::mouseMove(m_pWindow.get(), centreOf(pButton));
        EXPECT_TRUE(QTest::qWaitFor([&] { return pTip->isVisible(); }));
        QTest::mouseMove(m_pWindow.get(), centreOf(pHistory));
        // Leaves the pointer on the neighbour with nothing shown, the same state the second
        // button's round starts from.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pTip->isVisible(); }));
    }
}

TEST_F(StorePages, OnlyOutfitOffersCanBeTriedOn)
{
    open();
    showCategory("Mounts");
    // The pouch has a try-on value as well, but its kind is neither outfit nor mount. The request
    // must be stopped by the kind.
    m_pStore->setSelectedOfferIndex(0);
    m_pStore->tryOutfitForCurrentOffer();
    EXPECT_TRUE(published<input::TGameActionRequestOutfitsFromServer>().empty());
    m_pStore->setSelectedOfferIndex(2);
    m_pStore->tryOutfitForCurrentOffer();
    auto tries = published<input::TGameActionRequestOutfitsFromServer>();
    ASSERT_EQ(tries.size(), 1u);
    EXPECT_EQ(tries[0]->getWindowKind(), 1);
    // The male type of the tunic, as no gender was chosen. The female type is 136.
    EXPECT_EQ(tries[0]->getValue(), 128);
    // The hireling's outfit is tried on as a hireling's.
    m_pStore->setSelectedOfferIndex(3);
    m_pStore->tryOutfitForCurrentOffer();
    tries = published<input::TGameActionRequestOutfitsFromServer>();
    ASSERT_EQ(tries.size(), 2u);
    EXPECT_EQ(tries[1]->getWindowKind(), 3);
    // An outfit for both genders shown as female is tried on as female.
    auto offers = catalogue();
    // 2 selects female, so the same offer must now send its female type. The changed list is
    // passed through showCategory, because the store works on its own copies of the offers.
    offers[2].visualisation.genderToShow = 2;
    showCategory("Mounts", offers);
    m_pStore->setSelectedOfferIndex(2);
    m_pStore->tryOutfitForCurrentOffer();
    tries = published<input::TGameActionRequestOutfitsFromServer>();
    ASSERT_EQ(tries.size(), 3u);
    EXPECT_EQ(tries[2]->getValue(), 136);
    // Get coins goes only through the website handler's action.
    m_pStore->openGetCoinsUrl();
    ASSERT_FALSE(m_Published.empty());
    // The last published action must be this kind, so the store hands opening the website to
    // another part of the client and does not start it itself.
    EXPECT_EQ(m_Published.back()->type(), 172);
}

// The visible items of one name under an item, depth first.
std::vector<QQuickItem*> visibleItemsNamed(QQuickItem* pRoot, const QString& name)
{
    // Walks the tree and puts a parent before its children. An invisible item ends its branch at
    // once, so pictures on a hidden part of a page are not counted; a null root gives an empty
    // list.
    std::vector<QQuickItem*> found;
    if (!pRoot || !pRoot->isVisible())
        return found;
    // An empty name matches the items that have no object name. The check for stray type numbers
    // makes use of that.
    if (pRoot->objectName() == name)
        found.push_back(pRoot);
    for (QQuickItem* pChild : pRoot->childItems()) {
        const auto more = visibleItemsNamed(pChild, name);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// The appearance types the visible pictures of one kind draw: the objects'
// type ids, the outfits' and mounts' first instance's.
std::multiset<int> drawnTypes(QQuickItem* pRoot, const char* name)
{
    // A multiset keeps duplicates, so a test can tell a picture drawn twice from one drawn once,
    // as with {189, 189}.
    std::multiset<int> types;
    for (QQuickItem* pItem : visibleItemsNamed(pRoot, QString::fromLatin1(name))) {
        // Object pictures carry the type id themselves. Outfits and mounts keep it in the first
        // entry of a list property, read below; a picture with an empty list adds nothing.
        if (std::string(name) == "offerObject") {
            types.insert(pItem->property("typeid").toInt());
            continue;
        }
        QQmlListReference instances(pItem, "appearanceInstances");
        if (instances.count() > 0)
            types.insert(instances.at(0)->property("typeid").toInt());
    }
    return types;
}

TEST_F(StorePages, ObjectMountAndOutfitOffersAreDrawnAsTheirAppearances)
{
    open();
    // One offer per kind: 3 is an object, 1 a mount, 2 an outfit and 4 an outfit for both genders.
    // They get different type ids, so that each picture can be recognised by its number.
    std::vector<TStoreOffer> offers{offer("Light Rune", {501}, 60, "", 3), offer("Swift Horse", {502}, 700, "", 1),
                                    offer("Wanderer Outfit", {503}, 500, "", 2),
                                    offer("Green Tunic", {504}, 750, "", 4)};
    offers[0].visualisation.appearanceTypeId = 189;
    offers[1].visualisation.appearanceTypeId = 370;
    offers[2].visualisation.appearanceTypeId = 129;
    std::uint32_t popularity = 40;
    // Falls by one per entry, 40 to 37, which keeps the list in the order written and the tunic at
    // index 3.
    for (auto& entry : offers)
        entry.popularity = popularity--;
    showCategory("Mounts", offers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loadedPage().endsWith(QLatin1String("StoreOfferPage.qml")); }));
    m_pStore->setSelectedOfferIndex(0);
    QQuickItem* pDialog = m_pStore->dialogItem();
    // Each entry of the list draws its picture; the selected rune's details
    // draw it once more. No type number is shown as text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawnTypes(pDialog, "offerObject").size() == 2; }));
    EXPECT_EQ(drawnTypes(pDialog, "offerObject"), (std::multiset<int>{189, 189}));
    // The mount and the two outfits are drawn once each in the list. The tunic appears with 128,
    // its male type.
    EXPECT_EQ(drawnTypes(pDialog, "offerAppearance"), (std::multiset<int>{370, 129, 128}));
    for (const char* number : {"189", "370", "129", "128"})
        for (QQuickItem* pText : visibleItemsNamed(pDialog, QString()))
            EXPECT_NE(pText->property("text").toString(), QString::fromLatin1(number));

    // Both genders: the one shown is drawn.
    auto* pTunic = qobject_cast<store::TQmlStoreOffer*>(m_pStore->availableOffers().at(3));
    ASSERT_NE(pTunic, nullptr);
    auto* pLook = qobject_cast<store::TQmlStoreVisualisation*>(pTunic->visualisation());
    ASSERT_NE(pLook, nullptr);
    // Changes the gender on the live object. The picture has to follow by its binding, without the
    // list being delivered again: 128 becomes 136.
    pLook->setGenderToShow(store::TQmlStoreVisualisation::FEMALE);
    EXPECT_EQ(drawnTypes(pDialog, "offerAppearance"), (std::multiset<int>{370, 129, 136}));
    EXPECT_TRUE(noQmlWarnings());
}

// A bundle lists what it holds: each product by its name and its own
// picture, under the bundle's caption.
TEST_F(StorePages, ABundleShowsEachProductsNameAndPicture)
{
    open();
    // The bundle has a picture of its own with the same type as one of its products. The number of
    // pictures, not their type, therefore shows whether the products are drawn.
    TStoreOffer bundle = offer("Rider's Bundle", {601}, 900, "", 3);
    bundle.visualisation.appearanceTypeId = 189;
    store::TStoreProductData rune;
    rune.name = QStringLiteral("Light Rune");
    rune.visualisation.kind = 3;
    rune.visualisation.appearanceTypeId = 189;
    store::TStoreProductData horse;
    horse.name = QStringLiteral("Swift Horse");
    horse.visualisation.kind = 1;
    horse.visualisation.appearanceTypeId = 370;
    bundle.products = {rune, horse};
    // The list holds this bundle alone, so no other offer adds pictures to the counts below.
    showCategory("Mounts", {bundle});
    ASSERT_TRUE(QTest::qWaitFor([&] { return loadedPage().endsWith(QLatin1String("StoreOfferPage.qml")); }));
    m_pStore->setSelectedOfferIndex(0);
    QQuickItem* pDialog = m_pStore->dialogItem();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return testsupport::visibleItemShowing(pDialog, QStringLiteral("Swift Horse")) != nullptr; }));
    // The caption marks the list of products. Waiting for the horse's name first ensures that the
    // list has been built, since that name occurs nowhere else on the page.
    EXPECT_NE(testsupport::visibleItemShowing(pDialog, qtTrId("store_offer_bundle_contents")), nullptr);
    EXPECT_NE(testsupport::visibleItemShowing(pDialog, QStringLiteral("Light Rune")), nullptr);
    // The bundle's own picture in the list and its details, the rune once
    // more as a product; the horse as a product alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawnTypes(pDialog, "offerObject").size() == 3; }));
    EXPECT_EQ(drawnTypes(pDialog, "offerAppearance"), (std::multiset<int>{370}));
    EXPECT_TRUE(noQmlWarnings());
}

// Records what the store hands to the character trade area's dialogs.
class TRecordingCharacterDialogs : public TStoreCharacterDialogs
{
public:
    void showWorldTransfer(store::TOfferID offerId, const QString& /*ownCharacterName*/,
                           const store::TWorldTransferInformation& /*information*/) override
    {
        worldTransfers.push_back(offerId);
    }
    void showMainCharacterChange(store::TOfferID offerId,
                                 const std::vector<store::TPossibleMainCharacterInformation>& characters) override
    {
        // Keeps the number of characters rather than their data, which is enough to show that the
        // list was passed on.
        mainCharacterChanges.emplace_back(offerId, characters.size());
    }
    void showTransactionDetails(const store::TStoreTransactionDetailsData& details) override
    {
        shownDetails.push_back(details.transactionId);
    }
    void closeTransactionDetails() override { ++detailsClosed; }

    std::vector<store::TOfferID> worldTransfers;
    std::vector<std::pair<store::TOfferID, std::size_t>> mainCharacterChanges;
    std::vector<std::uint32_t> shownDetails;
    // Counted rather than flagged, because the store may close the details at other moments too.
    // Tests compare with the count taken just before their step.
    int detailsClosed = 0;
};

// The store's lines while alive, as "type: text".
class TStoreLogCapture
{
public:
    TStoreLogCapture()
    {
        // Set before the handler is installed, so a line logged right after that already finds its
        // target.
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TStoreLogCapture::handle);
    }
    ~TStoreLogCapture()
    {
        // The reverse order of the constructor: the former handler is back before the pointer is
        // cleared.
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Anything that is not a warning is labelled as info, so debug or critical lines would get
        // that label as well.
        if (s_pCurrent && QString::fromLatin1(context.category) == QLatin1String("orvan.gamewindow.store"))
            s_pCurrent->lines << (type == QtWarningMsg ? QStringLiteral("warning: ") : QStringLiteral("info: ")) +
                                     message;
    }
    // Qt takes a plain function as handler, so the object has to be reached through a static
    // pointer. There can be just one capture at a time; a second one would take over the lines of
    // the first.
    static inline TStoreLogCapture* s_pCurrent = nullptr;
    QtMessageHandler m_Previous = nullptr;
};

// Without the character trade area's dialogs the store says what waits and
// shows nothing in their place.
TEST_F(StorePages, WithoutCharacterDialogsARequestOnlySaysWhatWaits)
{
    open();
    // Created after the opening, so lines logged while the store opens are not part of the
    // comparison.
    TStoreLogCapture log;
    emit m_pHandler->requestCharacterWorldChangeInputDialog(201, {});
    emit m_pHandler->requestMainCharacterChangeInputDialog(
        202, {{QStringLiteral("Ansgar"), QStringLiteral("Westmark"), QStringLiteral("Knight"), 80}});
    // The details are asked for first, so that their arrival below belongs to the requested
    // transaction. Both the request and the arrival leave a line of their own.
    m_pStore->requestTransactionDetailsAndShowPage(7);
    m_pStorage->setTransactionDetails({7, 0, {}, {}});
    EXPECT_EQ(log.lines, (QStringList{QStringLiteral("warning: No world transfer dialog is installed; offer 201 waits"),
                                      QStringLiteral("warning: No main-character dialog is installed; offer 202 waits"),
                                      QStringLiteral("warning: No transaction details dialog is installed"),
                                      QStringLiteral("info: Details of transaction 7 arrived; no dialog shows them")}));
    // No purchase may go on without the missing input, so the confirmation must stay away too.
    EXPECT_FALSE(m_pStore->purchaseConfirmationDialog()->isShown());
}

TEST_F(StorePages, TheHistoryShowsItsPageAndIgnoresOtherDetails)
{
    auto pDialogs = std::make_shared<TRecordingCharacterDialogs>();
    m_pStore->setCharacterDialogs(pDialogs);
    open();
    QQuickItem* pHistoryButton = findItem(m_pStore->dialogItem(), QStringLiteral("historyButton"));
    ASSERT_TRUE(pHistoryButton != nullptr && pHistoryButton->isEnabled());
    clickItem(pHistoryButton);
    // The click sends the request and puts the page into its waiting state; the storage's answer
    // further down ends it.
    EXPECT_TRUE(m_pStore->transactionHistoryLoading());
    QQuickItem* pLoading = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pLoading = findItem(m_pStore->dialogItem(), QStringLiteral("historyLoadingImage"));
        return pLoading != nullptr && pLoading->isVisible();
    })) << "the wait shows the loading picture";
    EXPECT_EQ(pLoading->property("status").toInt(), 1) << "the picture is there";
    store::TStoreTransactionHistoryPageData page;
    // With the current page left at its default, a second page makes going forward possible, which
    // is checked after the rows.
    page.numberOfPages = 2;
    // Each balance names its coins by their icon, except a gift, a refund
    // and a change of nothing.
    page.entries.push_back({7, 1800000000, 0, -250, QStringLiteral("<b>Gold Pouch</b>"), 0, true});
    // The fields tested here are the third, which marks a gift (1) or a refund (2), the amount,
    // and the coin kind after the description. The last one is true for the first entry alone, the
    // one whose details button is used later.
    page.entries.push_back({8, 1800000000, 0, 100, QStringLiteral("sold"), 1, false});
    page.entries.push_back({9, 1800000000, 0, 30, QStringLiteral("won"), 2, false});
    page.entries.push_back({10, 1800000000, 1, 50, QStringLiteral("a gift"), 0, false});
    page.entries.push_back({11, 1800000000, 2, 50, QStringLiteral("a refund"), 0, false});
    page.entries.push_back({12, 1800000000, 0, 0, QStringLiteral("free"), 0, false});
    m_pStorage->setTransactionHistory(page);
    EXPECT_FALSE(m_pStore->transactionHistoryLoading());
    EXPECT_FALSE(pLoading->isVisible());
    QStringList icons;
    int missingPictures = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // qWaitFor calls the lambda again and again, so both results are reset at the start of
        // each round. Otherwise icons from an unfinished round would pile up.
        icons.clear();
        missingPictures = 0;
        QQuickItem* pList = findItem(m_pStore->dialogItem(), QStringLiteral("historyList"));
        if (pList == nullptr)
            return false;
        auto rows = pList->property("contentItem").value<QQuickItem*>()->childItems();
        // The children of the list's content item come in no order one could rely on, so they are
        // sorted by their position to get the rows from top to bottom.
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        for (QQuickItem* pRow : rows) {
            // Children without a currency icon are not rows and are passed over. A hidden icon is
            // noted as "-", so that its row keeps its place in the comparison.
            if (QQuickItem* pIcon = findItem(pRow, QStringLiteral("currencyIcon"))) {
                icons << (pIcon->isVisible() ? QFileInfo(pIcon->property("source").toUrl().path()).fileName()
                                             : QStringLiteral("-"));
                if (pIcon->isVisible() && pIcon->property("status").toInt() != 1)
                    ++missingPictures;
            }
        }
        return icons.size() == 6;
    }));
    // Three ordinary changes, one for each coin kind, then the gift, the refund and the change of
    // 0, which show no icon.
    EXPECT_EQ(icons,
              (QStringList{QStringLiteral("icon-orvancoin.png"), QStringLiteral("icon-orvancointransferable.png"),
                           QStringLiteral("icon-tournamentcoin.png"), QStringLiteral("-"), QStringLiteral("-"),
                           QStringLiteral("-")}));
    EXPECT_EQ(missingPictures, 0) << "every shown icon is there";
    // The history is no category, so the category list must not keep one marked as selected.
    EXPECT_TRUE(m_pStore->selectedCategoryName().isEmpty());
    ASSERT_NE(m_pStore->transactionPage(), nullptr);
    EXPECT_TRUE(m_pStore->transactionPage()->property("canLoadNextPage").toBool());

    // The first row's details button asks for its own transaction.
    QQuickItem* pDetails = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem* pList = findItem(m_pStore->dialogItem(), QStringLiteral("historyList"));
        auto rows = pList->property("contentItem").value<QQuickItem*>()->childItems();
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        // The topmost row is transaction 7. It has to send its own id, which is checked at the end
        // by which details are accepted.
        pDetails = rows.isEmpty() ? nullptr : findItem(rows.front(), QStringLiteral("detailsButton"));
        return pDetails != nullptr && pDetails->isVisible();
    }));
    clickItem(pDetails);
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->type(), 276);
    QSignalSpy details(m_pStorage.get(), &store::TStoreStorage::transactionDetailsLoaded);
    m_pStorage->setTransactionDetails({8, 0, {}, {}});
    m_pStorage->setTransactionDetails({7, 0, {}, {}});
    // The storage announced both answers, so the store itself is what held back transaction 8.
    EXPECT_EQ(details.count(), 2);
    EXPECT_EQ(pDialogs->shownDetails, std::vector<std::uint32_t>{7}) << "only the requested transaction is shown";
}

TEST_F(StorePages, HirelingNamesGoOnAsTypedAndASecondOfferRestarts)
{
    // The dialog is used without opening the store first; the controller creates it on its own.
    auto* pHireling = m_pStore->hirelingConfigurationDialog();
    QSignalSpy done(pHireling, &THirelingConfigurationDialogController::hirelingConfigurationDone);
    pHireling->showDialog(401);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pHireling->isShown() && pHireling->dialogItem(); }));
    auto* pFirstPage = pHireling->dialogItem();
    // One character cannot be confirmed on the page.
    auto* pName = findItem(pHireling->dialogItem(), QStringLiteral("hirelingName"));
    // The page demands at least two characters. Both the enabled state and the blue colour are
    // checked, because the button shows by its colour that it can be used.
    QQmlProperty::write(pName, QStringLiteral("text"), QStringLiteral("T"));
    auto* pBuy = findItem(pHireling->dialogItem(), QStringLiteral("buyNowButton"));
    EXPECT_FALSE(pBuy->isEnabled());
    EXPECT_FALSE(pBuy->property("blue").toBool());
    // Two characters make the buying button blue and clickable.
    QQmlProperty::write(pName, QStringLiteral("text"), QStringLiteral("Tm"));
    EXPECT_TRUE(pBuy->isEnabled());
    EXPECT_TRUE(pBuy->property("blue").toBool());
    pHireling->requestHireling(QString(), 1);
    // An empty name is ignored even when it is passed directly to the controller, so the dialog
    // stays open.
    EXPECT_TRUE(pHireling->isShown());

    pHireling->showDialog(402);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pHireling->dialogItem() != nullptr; }));
    // A second offer gets a new page. What was typed for the first must not be carried over to
    // another purchase.
    EXPECT_NE(pHireling->dialogItem(), pFirstPage);
    pHireling->requestHireling(QStringLiteral(" t "), 2);
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done[0][0].value<store::TOfferID>(), 402u);
    // The spaces arrive unchanged: the name is passed on as typed and not trimmed here.
    EXPECT_EQ(done[0][1].toString(), QStringLiteral(" t "));
    EXPECT_FALSE(pHireling->isShown());

    // Called directly, one character is enough: the page holds the minimum.
    pHireling->showDialog(403);
    // The controller itself refuses just the empty name. The minimum of two characters belongs to
    // the page, so other callers of this method are not held to it.
    pHireling->requestHireling(QStringLiteral("T"), 1);
    ASSERT_EQ(done.count(), 2);
    EXPECT_EQ(done[1][0].value<store::TOfferID>(), 403u);
    EXPECT_EQ(done[1][1].toString(), QStringLiteral("T"));
}

TEST_F(StorePages, TheMemorialListsFullOutfitsFirstAndShowsEachNewMessage)
{
    m_pMemorial = std::make_unique<TOutfitMemorialDialogController>(m_pEngine.get(), root());
    m_pMemorial->setGameSession(m_pSession);
    game::TOutfitMemorialData data;
    // A level is listed when it has owners. Here just the full outfit has one, so the text
    // consists of the header, that level with its price, the name and a blank line.
    data.m_FullGoldenOutfitCost = 20000000;
    data.m_FullGoldenOutfitOwners = QStringList{QStringLiteral("Aldo")};
    emit m_pSession->gameProtocolMessageHandler->requestOpenOutfitMemorialDialog(data);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pMemorial->isShown() && m_pMemorial->dialogItem(); }));
    EXPECT_EQ(
        m_pMemorial->goldenOutfitText(),
        shownText(QStringLiteral("outfitmemorial_goldenoutfit_header")) +
            shownText(QStringLiteral("outfitmemorial_goldenoutfit_fulloutfit")).arg(QStringLiteral("20,000,000")) +
            shownText(QStringLiteral("outfitmemorial_list_entry")).arg(QStringLiteral("Aldo")) +
            QStringLiteral("\n\n"));
    // The token part is independent of the golden one: without any owner it shows its own sentence
    // instead of an empty list.
    EXPECT_EQ(m_pMemorial->tokenOutfitText(), shownText(QStringLiteral("outfitmemorial_tokenoutfit_noowner")));
    auto* pText = findItem(m_pMemorial->dialogItem(), QStringLiteral("memorialText"));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), m_pMemorial->goldenOutfitText());
    // The owners read as every page's text does, not dimmed as read-only.
    QQmlExpression textColour(qmlContext(pText), pText, QStringLiteral("OrvanStyle.textColor"));
    // The expected colour is evaluated in the text item's own QML context, so the test follows the
    // style and contains no fixed colour.
    EXPECT_EQ(pText->property("color").value<QColor>(), textColour.evaluate().value<QColor>());

    emit m_pSession->gameProtocolMessageHandler->requestOpenOutfitMemorialDialog(game::TOutfitMemorialData());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pMemorial->dialogItem() != nullptr; }));
    // Looked up again after the second message and not reused, so that the check reads the page
    // now shown.
    pText = findItem(m_pMemorial->dialogItem(), QStringLiteral("memorialText"));
    EXPECT_EQ(pText->property("text").toString(), shownText(QStringLiteral("outfitmemorial_goldenoutfit_noowner")));
    EXPECT_TRUE(noQmlWarnings());
}

// The levels come in the order full, one add-on, base, each with its own
// price; token prices name the silver tokens before the gold ones.
TEST_F(StorePages, TheMemorialsLevelsComeInOrderWithTheirPrices)
{
    m_pMemorial = std::make_unique<TOutfitMemorialDialogController>(m_pEngine.get(), root());
    m_pMemorial->setGameSession(m_pSession);
    game::TOutfitMemorialData data;
    data.m_FullGoldenOutfitCost = 3000;
    // The three prices and the numbers of owners differ, so a swapped level, price or list would
    // change the text.
    data.m_OneAddonGoldenOutfitCost = 2000;
    data.m_BaseGoldenOutfitCost = 1000;
    data.m_FullGoldenOutfitOwners = QStringList{QStringLiteral("Aldo")};
    data.m_OneAddonGoldenOutfitOwners = QStringList{QStringLiteral("Bea"), QStringLiteral("Cid")};
    data.m_BaseGoldenOutfitOwners = QStringList{QStringLiteral("Dov")};
    // The token outfits have owners at the middle level alone. The full and base levels must
    // therefore be missing from the token text altogether, without a heading that has no names.
    data.m_OneAddonTokenOutfitSilverTokens = 7;
    data.m_OneAddonTokenOutfitGoldTokens = 3;
    data.m_OneAddonTokenOutfitOwners = QStringList{QStringLiteral("Eve")};
    emit m_pSession->gameProtocolMessageHandler->requestOpenOutfitMemorialDialog(data);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pMemorial->isShown(); }));
    const auto text = [this](const char* pId) { return shownText(QString::fromLatin1(pId)); };
    // An owner's line ends with one line break, and each level closes with another. The expected
    // texts below are put together from these parts in the order in which the dialog writes them.
    const auto entry = [&](const char* pName) { return text("outfitmemorial_list_entry").arg(pName) + "\n"; };
    EXPECT_EQ(m_pMemorial->goldenOutfitText(),
              text("outfitmemorial_goldenoutfit_header") + text("outfitmemorial_goldenoutfit_fulloutfit").arg("3,000") +
                  entry("Aldo") + "\n" + text("outfitmemorial_goldenoutfit_oneaddonoutfit").arg("2,000") +
                  entry("Bea") + entry("Cid") + "\n" + text("outfitmemorial_goldenoutfit_baseoutfit").arg("1,000") +
                  entry("Dov") + "\n");
    // Both numbers are filled in with one call: 7 silver tokens for the first placeholder and 3
    // gold ones for the second.
    EXPECT_EQ(m_pMemorial->tokenOutfitText(), text("outfitmemorial_tokenoutfit_header") +
                                                  text("outfitmemorial_tokenoutfit_oneaddonoutfit").arg("7", "3") +
                                                  entry("Eve") + "\n");
}

// The coin balance with its icons' tooltips, the home category and the
// reasons a buy button is disabled show texts, not ids.
TEST_F(StorePages, TheBalanceTheHomeCategoryAndDisabledBuyButtonsShowTheirTexts)
{
    // Two states of the balance: one still updating, and one with 2000 coins, 300 of them
    // transferable, and 25 reserved. Both live on the stack, so the store has to be closed before
    // the test ends.
    store::TQmlStoreBalance updating(0, 0, 0, false, true);
    store::TQmlStoreBalance reserved(2000, 300, 25, true, false);
    QQmlPropertyMap helper;
    helper.insert(QStringLiteral("storeBalance"), QVariant::fromValue<QObject*>(&updating));
    // The page reads the balance from this context property, so it is set before opening.
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &helper);
    open();
    QQuickItem* pDialog = m_pStore->dialogItem();
    // While updating, the text says so and the zeros of the balance are not shown as if they were
    // the real amount.
    EXPECT_TRUE(showsText(pDialog, QStringLiteral("balanceAmount"), "text", QStringLiteral("store_balance_updating")));
    EXPECT_TRUE(
        showsText(pDialog, QStringLiteral("coinsTooltip"), "text", QStringLiteral("currency_view_orvancoins_tooltip")));
    EXPECT_TRUE(showsText(pDialog, QStringLiteral("transferableCoinsTooltip"), "text",
                          QStringLiteral("currency_view_orvancoins_transferable_tooltip")));
    EXPECT_TRUE(
        showsText(pDialog, QStringLiteral("categoryName"), "text", QStringLiteral("store_home_catergory_name")));
    // Reserved coins are named in the transferable coins' tooltip.
    helper.insert(QStringLiteral("storeBalance"), QVariant::fromValue<QObject*>(&reserved));
    // Replacing the entry in the property map notifies the bindings, so the open page shows the
    // new balance without being built again.
    EXPECT_EQ(findItem(pDialog, QStringLiteral("balanceAmount"))->property("text").toString(), QStringLiteral("2,000"));
    EXPECT_TRUE(showsText(pDialog, QStringLiteral("transferableCoinsTooltip"), "text",
                          QStringLiteral("currency_view_orvancoins_transferable_tooltip_reserved_coins"),
                          {QStringLiteral("25")}));

    // One offer sold out, one too dear in coins, one in transferable coins,
    // one affordable; of equal popularity, they are listed by name.
    std::vector<TStoreOffer> offers{offer("A Pouch", {101}, 250), offer("B Potion", {201}, 4000),
                                    offer("C Potion", {202}, 500), offer("D Potion", {203}, 40)};
    // One reason why each button is disabled: the pouch by the server, with two reasons; B costs
    // 4000 of 2000 coins; C costs 500 in transferable coins, of which there are 300 although 2000
    // would do. D at 40 can be paid.
    offers[0].quantityConfigurations[0].canBeBought = false;
    offers[0].quantityConfigurations[0].disabledReasons = {QStringLiteral("Sold out"), QStringLiteral("Not today")};
    offers[2].quantityConfigurations[0].currency = 1;
    showCategory("Mounts", offers);
    // Puts the reasons into the surrounding sentence. Several reasons are joined before they are
    // filled in, so the sentence appears once.
    const auto disabled = [](const QString& reasons) {
        return shownText(QStringLiteral("store_offer_quantity_disabled")).arg(reasons);
    };
    const struct
    {
        int index;
        QString tooltip;
    } cases[] = {
        {0, disabled(shownText(QStringLiteral("store_offer_disabled_reason")).arg(QStringLiteral("Sold out")) +
                     shownText(QStringLiteral("store_offer_disabled_reason")).arg(QStringLiteral("Not today")))},
        {1, disabled(shownText(QStringLiteral("store_offer_disabled_reason_not_enough_coins")))},
        {2, disabled(shownText(QStringLiteral("store_offer_disabled_reason_not_enough_transferable_coins")))},
        {3, QString()},
    };
    for (const auto& check : cases) {
        // The offers have equal popularity and fall back to the order of their names, which is why
        // A to D match the indexes 0 to 3.
        m_pStore->setSelectedOfferIndex(check.index);
        QQuickItem* pTooltip = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            pTooltip = findItem(m_pStore->dialogItem(), QStringLiteral("buyButtonTooltip"));
            return pTooltip != nullptr;
        }));
        EXPECT_EQ(pTooltip->property("text").toString(), check.tooltip) << check.index;
        // An empty tooltip and an enabled button belong together, so the same expectation decides
        // both.
        EXPECT_EQ(findItem(m_pStore->dialogItem(), QStringLiteral("buyButton"))->isEnabled(), check.tooltip.isEmpty())
            << check.index;
    }
    // The page is closed and the context property taken back before the map and the balances go
    // out of scope. QML would otherwise refer to objects that no longer exist.
    m_pStore->closeDialog();
    m_pEngine->rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), nullptr);
    EXPECT_TRUE(noQmlWarnings());
}

// Under each buy button the price names its coins by their icon (none for a
// free quantity); a sale's short text is the tooltip of its struck price, on
// the offer page and in the offer list alike.
TEST_F(StorePages, PricesShowTheirCoinIconAndTheSaleTextUnderThePointer)
{
    // Collects items by name whether visible or not, unlike visibleItemsNamed. It uses an explicit
    // stack instead of recursion, so the order of the results is not that of the page; just their
    // number and texts are used.
    const auto allNamed = [](QQuickItem* pRoot, const QString& name) {
        std::vector<QQuickItem*> found;
        std::vector<QQuickItem*> items{pRoot};
        while (!items.empty()) {
            QQuickItem* pItem = items.back();
            items.pop_back();
            if (pItem->objectName() == name)
                found.push_back(pItem);
            const auto children = pItem->childItems();
            items.insert(items.end(), children.begin(), children.end());
        }
        return found;
    };
    std::vector<TStoreOffer> offers{offer("A Potion", {101}, 250), offer("B Potion", {201}, 300),
                                    offer("C Potion", {202}, 0), offer("D Potion", {203}, 30)};
    offers[1].quantityConfigurations[0].currency = 1;
    auto& sale = offers[3].quantityConfigurations[0];
    // Only the fourth offer is on sale, 30 instead of 40. The other three keep equal prices, so
    // their tooltips must be empty.
    sale.basePrice = 40;
    sale.highlightState = 2;
    sale.saleEnd = static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch() + 3 * 86400 + 600);
    open();
    showCategory("Potions", offers);
    // Expected icon per offer: ordinary coins, transferable coins, none for the free one, and
    // ordinary coins with a sale. The source is compared only where an icon is shown.
    const struct
    {
        int index;
        bool icon;
        const char* pSource;
        bool onSale;
    } cases[] = {
        {0, true, "qrc:/images/icon-orvancoin.png", false},
        {1, true, "qrc:/images/icon-orvancointransferable.png", false},
        {2, false, "", false},
        {3, true, "qrc:/images/icon-orvancoin.png", true},
    };
    for (const auto& check : cases) {
        m_pStore->setSelectedOfferIndex(check.index);
        QQuickItem* pIcon = nullptr;
        // Waits for both the icon and the selection, since the same page serves the four offers
        // one after another.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            pIcon = findItem(m_pStore->dialogItem(), QStringLiteral("priceCoinIcon"));
            return pIcon != nullptr && m_pStore->selectedOfferIndex() == check.index;
        })) << check.index;
        EXPECT_EQ(pIcon->isVisible(), check.icon) << check.index;
        if (check.icon)
            EXPECT_EQ(pIcon->property("source").toUrl(), QUrl(QString::fromLatin1(check.pSource))) << check.index;
        QQuickItem* pPrice = findItem(m_pStore->dialogItem(), QStringLiteral("priceText"));
        ASSERT_NE(pPrice, nullptr);
        QQuickItem* pSaleTip = findItem(pPrice, QStringLiteral("saleTooltip"));
        ASSERT_NE(pSaleTip, nullptr) << check.index;
        const QString saleText = m_pStore->availableOffers()
                                     .at(check.index)
                                     ->property("quantities")
                                     .value<QList<QObject*>>()
                                     .at(0)
                                     ->property("saleStringShort")
                                     .toString();
        // The offer's sale text is used as the expectation only for the sale. For the others the
        // tooltip has to be empty whatever the offer object answers.
        EXPECT_EQ(pSaleTip->property("text").toString(), check.onSale ? saleText : QString()) << check.index;
        if (check.onSale) {
            EXPECT_FALSE(saleText.isEmpty());
            // The old price is struck by markup inside the text, so the label has to be shown as
            // rich text and not as plain characters.
            EXPECT_TRUE(pPrice->property("text").toString().contains(QStringLiteral("<s>"))) << "the base price struck";
        }
    }
    // The list's entry of the sale names it too.
    int saleTips = 0;
    for (QQuickItem* pLine : allNamed(m_pStore->dialogItem(), QStringLiteral("displayPriceText"))) {
        QQuickItem* pTip = findItem(pLine, QStringLiteral("saleTooltip"));
        ASSERT_NE(pTip, nullptr);
        if (!pTip->property("text").toString().isEmpty())
            ++saleTips;
    }
    // The list shows four offers at the same time. Exactly one filled tooltip proves that the sale
    // is named there and that it does not spread to its neighbours.
    EXPECT_EQ(saleTips, 1);
    m_pStore->closeDialog();
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(StorePages, BlessingsShowTheirPenaltiesAndLinkToTheStore)
{
    // SetUp does not create this handler, so the blessings tests add it before they hand over the
    // session, which is when the controller connects to it.
    m_pSession->blessingsProtocolMessageHandler = std::make_shared<game::TBlessingsProtocolMessageHandler>();
    m_pBlessings = std::make_unique<TBlessingsDialogController>(m_pEngine.get(), root());
    m_pBlessings->setGameSession(m_pSession);
    auto pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    m_pBlessings->setPremiumTimeStorage(pPremium);
    // A local list under the name of the fixture's helper, which it hides in this test. It
    // receives what the blessings controller publishes, since the fixture listens to the store
    // alone.
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pBlessings.get(), &TBlessingsDialogController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });

    game::TBlessingDialogData data;
    // Each entry holds the blessing, the player's own charges and the charges from the store. The
    // first has three from the store, the second has none of either kind.
    data.blessings = {{1, 0, 3}, {2, 0, 0}};
    data.history = {{1800000000, 5, QStringLiteral("used")}, {1800000000, 3, QStringLiteral("bought")}};
    // The two chances differ, so the first line of the penalties must give a range from 10 to 20
    // and not a single chance.
    data.pvpDeathChanceMinimum = 10;
    data.pvpDeathChanceMaximum = 20;
    data.wearsAmuletOfLoss = true;
    // Worn together with the amulet, the skull changes the amulet's line to say that it does not
    // help, and adds a line of its own after it.
    data.hasSkull = true;
    data.isPromoted = true;
    data.promotionLossReduction = 30;
    emit m_pSession->blessingsProtocolMessageHandler->requestBlessingsDialog(data);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBlessings->isShown() && m_pBlessings->dialogItem(); }));
    auto* pData = m_pBlessings->dialogData();
    ASSERT_NE(pData, nullptr);
    // The adventurer's blessing has no tile and, without own charges, no line.
    ASSERT_EQ(pData->blessingsWithCharges().size(), 1);
    const QStringList lines = pData->deathPenaltyText();
    EXPECT_EQ(lines[0], shownText(QStringLiteral("blessings_dialog_pvp_death_range_chance")).arg(10).arg(20));
    // Compared from the end, because the lines in between depend on losses that this test leaves
    // at their defaults.
    EXPECT_EQ(lines.mid(lines.size() - 2),
              (QStringList{shownText(QStringLiteral("blessings_dialog_amulet_of_loss_disabled_by_skull")),
                           shownText(QStringLiteral("blessings_dialog_has_skull"))}));
    EXPECT_FALSE(lines.contains(shownText(QStringLiteral("blessings_dialog_adventurers_blessing"))));
    // The kind of the history entry decides: 5 counts as lost, 3 as gained. The list holds plain
    // QObject pointers, hence the cast.
    EXPECT_FALSE(static_cast<game::TQmlBlessingHistoryEntry*>(pData->blessingHistory()[0])->blessingWasGained());
    EXPECT_TRUE(static_cast<game::TQmlBlessingHistoryEntry*>(pData->blessingHistory()[1])->blessingWasGained());
    EXPECT_EQ(pData->promotionLossReductionText(),
              shownText(QStringLiteral("blessings_dialog_nopremium_promoted")).arg(30));
    // A blessing without charges is screened; without premium the premium
    // button is blue and clickable, with premium grey, ticked and disabled.
    auto* pDither = findItem(m_pBlessings->dialogItem(), QStringLiteral("blessingDither_2"));
    ASSERT_NE(pDither, nullptr);
    EXPECT_TRUE(pDither->isVisible());
    auto* pPremiumButton = findItem(m_pBlessings->dialogItem(), QStringLiteral("premiumButton"));
    ASSERT_NE(pPremiumButton, nullptr);
    EXPECT_TRUE(pPremiumButton->property("blue").toBool());
    EXPECT_FALSE(pPremiumButton->property("checked").toBool());
    EXPECT_TRUE(pPremiumButton->isEnabled());
    // Changes the premium storage while the dialog is open. The button has to follow by itself, as
    // a player may become premium with the dialog on the screen.
    pPremium->setPremiumTime(true, 0xFFFFFFFFu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPremiumButton->property("checked").toBool(); }));
    EXPECT_FALSE(pPremiumButton->property("blue").toBool());
    EXPECT_FALSE(pPremiumButton->isEnabled());
    pPremium->setPremiumTime(false, 0);
    // The history's column headers.
    EXPECT_TRUE(showsText(m_pBlessings->dialogItem(), QStringLiteral("historyDateHeader"), "text",
                          QStringLiteral("date_column_header")));
    EXPECT_TRUE(showsText(m_pBlessings->dialogItem(), QStringLiteral("historyEventHeader"), "text",
                          QStringLiteral("blessings_dialog_history_event_header")));

    // 1 has no offer: nothing, the dialog stays; 2 opens deep link 12.
    m_pBlessings->requestOpenStoreWithBlessingOffer(1);
    m_pBlessings->requestOpenStoreWithBlessingOffer(4096);
    // Neither the blessing without an offer nor an unknown number may open the store. The dialog
    // remains, since there is nothing to replace it.
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(m_pBlessings->isShown());
    m_pBlessings->requestOpenStoreWithBlessingOffer(2);
    ASSERT_EQ(published.size(), 1u);
    const auto pOpen = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[0]);
    ASSERT_NE(pOpen, nullptr);
    // The request names the offer by a deep link rather than an offer id; blessing 2 leads to
    // number 12. The dialog closes as soon as the store is asked for.
    EXPECT_EQ(pOpen->getParameters().kind, store::STORE_OFFER_DEEPLINK);
    EXPECT_EQ(pOpen->getParameters().kind3Value, 12);
    EXPECT_FALSE(m_pBlessings->isShown());
    EXPECT_TRUE(noQmlWarnings());
}

// Cancel on the hireling page closes it and chooses nothing.
TEST_F(StorePages, TheHirelingPagesCancelClosesWithoutAChoice)
{
    auto* pHireling = m_pStore->hirelingConfigurationDialog();
    QSignalSpy done(pHireling, &THirelingConfigurationDialogController::hirelingConfigurationDone);
    pHireling->showDialog(401);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pHireling->isShown() && pHireling->dialogItem(); }));
    clickItem(findItem(pHireling->dialogItem(), QStringLiteral("cancelButton")));
    EXPECT_FALSE(pHireling->isShown());
    // The page item is gone and not just hidden, so text typed before cannot turn up the next
    // time. The spy shows that cancelling does not count as a finished configuration.
    EXPECT_EQ(pHireling->dialogItem(), nullptr);
    EXPECT_EQ(done.count(), 0);
}

// The premium button of the blessings opens the store's premium-time
// category and closes the blessings.
TEST_F(StorePages, TheBlessingsPremiumButtonOpensThePremiumCategory)
{
    m_pSession->blessingsProtocolMessageHandler = std::make_shared<game::TBlessingsProtocolMessageHandler>();
    m_pBlessings = std::make_unique<TBlessingsDialogController>(m_pEngine.get(), root());
    m_pBlessings->setGameSession(m_pSession);
    // A new storage reports no premium time, which keeps the button enabled. With premium it would
    // be disabled and the click would have no effect.
    m_pBlessings->setPremiumTimeStorage(std::make_shared<game::TPremiumTimeStorage>(m_pClock));
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pBlessings.get(), &TBlessingsDialogController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    game::TBlessingDialogData data;
    data.blessings = {{1, 0, 3}};
    emit m_pSession->blessingsProtocolMessageHandler->requestBlessingsDialog(data);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBlessings->isShown() && m_pBlessings->dialogItem(); }));
    auto* pPremiumButton = findItem(m_pBlessings->dialogItem(), QStringLiteral("premiumButton"));
    ASSERT_NE(pPremiumButton, nullptr);
    clickItem(pPremiumButton);
    ASSERT_EQ(published.size(), 1u);
    const auto pOpen = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[0]);
    ASSERT_NE(pOpen, nullptr);
    // A category link this time, where the blessing tiles use an offer link. The value for offers
    // stays at −1, so the receiver does not mistake it for one.
    EXPECT_EQ(pOpen->getParameters().kind, store::STORE_CATEGORY_DEEPLINK);
    EXPECT_EQ(pOpen->getParameters().kind1Value, 0) << "premium time";
    EXPECT_EQ(pOpen->getParameters().kind3Value, -1);
    EXPECT_FALSE(m_pBlessings->isShown());
}

// Each line of the death penalty picks its text by its own rule: one chance
// or a range, one loss or a first and a second, the adventurer's blessing
// only with own charges, the amulet's line by the skull.
TEST_F(StorePages, TheDeathPenaltyAndPromotionTextsFollowTheirRules)
{
    const auto text = [this](const char* pId) { return shownText(QString::fromLatin1(pId)); };
    game::TBlessingDialogData equal;
    // The first case has equal values everywhere, which selects the short form of each line: one
    // chance of 15, one loss of 100 and one of 10.
    equal.pvpDeathChanceMinimum = equal.pvpDeathChanceMaximum = 15;
    equal.pveDeathLoss = 8;
    equal.backpackLossFirst = equal.backpackLossSecond = 100;
    equal.itemsLossFirst = equal.itemsLossSecond = 10;
    // The adventurer's blessing with two own charges, so its line appears.
    equal.blessings = {{1, 2, 0}};
    equal.wearsAmuletOfLoss = true;
    // A copy of the first case with the second values changed. The loss of 8 is left alone, so its
    // line is the same in both and shows that it has just one form.
    game::TBlessingDialogData differing = equal;
    differing.pvpDeathChanceMaximum = 25;
    differing.backpackLossSecond = 50;
    differing.itemsLossSecond = 5;
    // Four charges from the store but none of the player's own, so the line is left out although
    // the blessing can be had.
    differing.blessings = {{1, 0, 4}};
    differing.wearsAmuletOfLoss = false;
    const struct
    {
        const char* name;
        game::TBlessingDialogData data;
        QStringList lines;
    } cases[] = {
        {"equal values",
         equal,
         {text("blessings_dialog_pvp_death_single_chance").arg(15), text("blessings_dialog_pve_death").arg(8),
          text("blessings_dialog_backpack_loss").arg(100), text("blessings_dialog_items_loss").arg(10),
          text("blessings_dialog_adventurers_blessing"), text("blessings_dialog_amulet_of_loss")}},
        {"differing values",
         differing,
         {text("blessings_dialog_pvp_death_range_chance").arg(15).arg(25), text("blessings_dialog_pve_death").arg(8),
          text("blessings_dialog_backpack_loss_pvp_pve").arg(100).arg(50),
          text("blessings_dialog_items_loss_pvp_pve").arg(10).arg(5)}},
    };
    // The data object is built directly, without a dialog, as these texts depend on nothing but
    // the data and the premium flag. Comparing the whole list also checks the order of the lines
    // and that no others appear.
    for (const auto& c : cases)
        EXPECT_EQ(game::TQmlBlessingDialogData(c.data, false).deathPenaltyText(), c.lines) << c.name;

    game::TBlessingDialogData promotion;
    promotion.promotionLossReduction = 30;
    // All four combinations of premium and promotion, with the text each one selects. The
    // reduction of 30 is filled into every one of them.
    const std::tuple<bool, bool, const char*> texts[] = {
        {true, true, "blessings_dialog_premium_promoted"},
        {true, false, "blessings_dialog_premium_unpromoted"},
        {false, true, "blessings_dialog_nopremium_promoted"},
        {false, false, "blessings_dialog_nopremium_unpromoted"},
    };
    for (const auto& [premium, promoted, pId] : texts) {
        promotion.isPromoted = promoted;
        EXPECT_EQ(game::TQmlBlessingDialogData(promotion, premium).promotionLossReductionText(), text(pId).arg(30))
            << pId;
    }
}

// Answers only when the test says so.
// A tile's charges are read as words, not as two bare numbers.
TEST_F(StorePages, BlessingChargesSayWhatTheirTwoNumbersAre)
{
    m_pSession->blessingsProtocolMessageHandler = std::make_shared<game::TBlessingsProtocolMessageHandler>();
    m_pBlessings = std::make_unique<TBlessingsDialogController>(m_pEngine.get(), root());
    m_pBlessings->setGameSession(m_pSession);
    game::TBlessingDialogData data;
    // Blessing 4 with two own charges and one from the store. The numbers differ, so mixing them
    // up would show in the text.
    data.blessings = {{4, 2, 1}};
    emit m_pSession->blessingsProtocolMessageHandler->requestBlessingsDialog(data);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pBlessings->isShown() && m_pBlessings->dialogItem(); }));
    // The object name ends with the blessing's number, which finds the tile without relying on its
    // position.
    QQuickItem* pCharges = findItem(m_pBlessings->dialogItem(), QStringLiteral("blessingCharges_4"));
    ASSERT_TRUE(pCharges);
    EXPECT_TRUE(showsText(m_pBlessings->dialogItem(), QStringLiteral("blessingCharges_4"), "text",
                          QStringLiteral("blessings_dialog_charges_value"),
                          {QStringLiteral("2"), QStringLiteral("1")}));
    // The finished text is written out here on purpose. The check before it compares with the
    // text's id and would not notice a wrong wording or a missing line break.
    EXPECT_EQ(pCharges->property("text").toString(), QStringLiteral("Charges: 2\n(store: 1)"));
    // Two lines, each whole within the tile.
    EXPECT_EQ(pCharges->property("lineCount").toInt(), 2);
    EXPECT_TRUE(noQmlWarnings());
}

// Each configured purchase: the server asks for its data, the answer opens
// the confirmation without its checkbox, and the confirmed request carries
// the purchase's own kind and value; asking before buying is on again.
TEST_F(StorePages, EachConfiguredPurchaseSendsItsKindWithItsValue)
{
    auto pDialogs = std::make_shared<TRecordingCharacterDialogs>();
    m_pStore->setCharacterDialogs(pDialogs);
    open();
    showCategory("Mounts");
    auto* pConfirmation = m_pStore->purchaseConfirmationDialog();
    // One way of configuring a purchase: how the server asks and the user answers, the kind that
    // must be sent, and the three possible values, of which one is filled per case.
    struct TCase
    {
        const char* what;
        std::function<void()> askAndAnswer;
        pp::EStorePurchaseDataType type;
        std::string name, world, mainCharacter;
    };
    const std::vector<TCase> cases{
        {"name change",
         [&] {
             emit m_pHandler->requestCharacterNameChangeInputDialog(201);
             m_pStore->onNewCharacterNameEntered(QStringLiteral("Nova"));
         },
         pp::CHARACTER_NAME_CHANGE, "Nova", "", ""},
        {"world transfer",
         [&] {
             emit m_pHandler->requestCharacterWorldChangeInputDialog(201, {});
             // An ASSERT in this lambda leaves just the lambda. The loop below notices it at the
             // latest when the confirmation does not appear.
             ASSERT_EQ(pDialogs->worldTransfers, std::vector<store::TOfferID>{201});
             emit pDialogs->targetWorldConfirmed(201, QStringLiteral("Westmark"));
         },
         pp::CHARACTER_WORLD_CHANGE, "", "Westmark", ""},
        {"main character",
         [&] {
             emit m_pHandler->requestMainCharacterChangeInputDialog(
                 201, {{QStringLiteral("Ansgar"), QStringLiteral("Westmark"), QStringLiteral("Knight"), 80}});
             ASSERT_EQ(pDialogs->mainCharacterChanges.size(), 1u);
             // One character was offered for offer 201, so the pair holds the id and a count of 1.
             EXPECT_EQ(pDialogs->mainCharacterChanges[0], std::make_pair(store::TOfferID(201), std::size_t(1)));
             emit pDialogs->mainCharChangeConfirmed(201, QStringLiteral("Ansgar"));
         },
         pp::MAIN_CHARACTER_CHANGE, "", "", "Ansgar"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Switched off again for each case, because the confirmed purchase of the case before has
        // turned it on. Otherwise the check at the end would pass without anything having
        // happened.
        m_pOptions->setBoolOption(config::EClientOption::storeAskBeforeBuyingProducts, false);
        // Puts up the notice that is shown while a purchase waits for the server. The request for
        // data has to close it, or it would lie over the dialog for the input.
        m_pStore->storeMessageDialog()->showMessage(QStringLiteral("configuring"), QStringLiteral("configuring"),
                                                    TMessageDialogButton::okButtons());
        c.askAndAnswer();
        EXPECT_FALSE(m_pStore->storeMessageDialog()->isShown()) << "the request for data closes the notice";
        ASSERT_TRUE(QTest::qWaitFor([&] { return pConfirmation->isShown() && pConfirmation->dialogItem(); }));
        EXPECT_FALSE(findItem(pConfirmation->dialogItem(), QStringLiteral("askAgainCheckBox"))->isVisible());
        const auto before = m_Purchases.size();
        pConfirmation->purchaseRequested(true);
        ASSERT_EQ(m_Purchases.size(), before + 1);
        const auto& sent = m_Purchases.back();
        EXPECT_EQ(sent.offer_id(), 201u);
        // The two empty values are compared as well, so a name or world left from the previous
        // case would be found.
        EXPECT_EQ(sent.type(), c.type);
        EXPECT_EQ(sent.name(), c.name);
        EXPECT_EQ(sent.world_name(), c.world);
        EXPECT_EQ(sent.main_character_name(), c.mainCharacter);
        EXPECT_TRUE(m_pOptions->getBoolOption(config::EClientOption::storeAskBeforeBuyingProducts));
        // The configured purchase is finished, while the offer stays remembered for the refresh
        // that follows.
        EXPECT_EQ(m_pStore->pendingPurchaseKind(), 0);
        EXPECT_EQ(m_pStore->pendingPreselectedOfferId(), 201u);
    }
    // An answer for an offer the storage does not know ends the step.
    pConfirmation->close();
    // The user's answer can come after the offers have changed. An id that is no longer known must
    // not open a confirmation without an offer.
    emit pDialogs->targetWorldConfirmed(999, QStringLiteral("Westmark"));
    emit pDialogs->mainCharChangeConfirmed(999, QStringLiteral("Ansgar"));
    EXPECT_FALSE(pConfirmation->isShown());
}

// The store's own navigation names the store as the source of each request;
// a banner asks for what its record says.
TEST_F(StorePages, NavigationRequestsCarryTheirKindAndTheStoreAsSource)
{
    open();
    // Gives the parameters of the latest request. It is called anew for each check, because a new
    // request may move the vector's contents and leave an older reference dangling; it must not be
    // called while the vector is empty.
    const auto requested = [&]() -> const pp::StoreOpenParameters& {
        return m_Requests.back().store_open_parameters();
    };
    // Drops what the opening itself sent, so the counts start at zero.
    m_Requests.clear();
    m_pStore->selectCategory(QStringLiteral("Home"));
    ASSERT_EQ(m_Requests.size(), 1u);
    EXPECT_EQ(requested().type(), pp::STORE_MAIN_PAGE);
    EXPECT_EQ(requested().source(), pp::STORE_DEEPLINK_SOURCE_STORE);
    // Home is not a category of the server. It is asked for as the main page, and a category name
    // sent along would contradict that.
    EXPECT_FALSE(requested().has_category_and_filter());

    m_pStore->selectCategory(QStringLiteral("Potions"));
    ASSERT_EQ(m_Requests.size(), 2u);
    EXPECT_EQ(requested().type(), pp::STORE_CATEGORY_NAME_DEEPLINK);
    EXPECT_EQ(requested().category_and_filter().category_name(), "Potions");
    EXPECT_EQ(requested().source(), pp::STORE_DEEPLINK_SOURCE_STORE);

    m_pStore->requestJumpToOfferWithID(105);
    ASSERT_EQ(m_Requests.size(), 3u);
    EXPECT_EQ(requested().type(), pp::STORE_OFFERID_DEEPLINK);
    EXPECT_EQ(requested().offer_id(), 105u);
    EXPECT_EQ(requested().source(), pp::STORE_DEEPLINK_SOURCE_STORE);

    // A banner's click asks with the banner's own parameters; without
    // banners it asks nothing.
    store::TStoreOpenParameters potions(store::STORE_DEEPLINK_SOURCE_GENERICCLIENTDIALOG, 3);
    // The banner's link was made with another source on purpose. The request must replace it with
    // the one for featured offers and keep just the target, category 3.
    potions.field8Value = 2;
    m_pStorage->setHomePage({{QStringLiteral("a.png"), potions}}, 5, catalogue(), store::STORE_SORT_ORDER_NO_CHANGE);
    ASSERT_EQ(m_pStore->featuredOfferIndex(), 0);
    m_pStore->onFeaturedOfferClicked();
    ASSERT_EQ(m_Requests.size(), 4u);
    EXPECT_EQ(requested().type(), pp::STORE_CATEGORY_DEEPLINK);
    EXPECT_EQ(requested().category_deeplink(), 3);
    EXPECT_EQ(requested().source(), pp::STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
    m_pStorage->setHomePage({}, 5, catalogue(), store::STORE_SORT_ORDER_NO_CHANGE);
    // Without banners the index is −1 and not 0, so nothing can be looked up by mistake. Clicking
    // and moving on must both leave it there; a step that wraps by the number of banners would
    // divide by zero.
    EXPECT_EQ(m_pStore->featuredOfferIndex(), -1);
    m_pStore->onFeaturedOfferClicked();
    m_pStore->getNextFeaturedOffer();
    EXPECT_EQ(m_pStore->featuredOfferIndex(), -1);
    EXPECT_EQ(m_Requests.size(), 4u);

    // The footer's coin and character trade buttons.
    m_pStore->openGetCoinsUrl();
    m_pStore->requestTradeCharacter();
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(m_Published[0]->type(), 172);
    EXPECT_EQ(m_Published[1]->type(), 281);
}

// The history pages go one up or down from the shown one, bounds unchecked;
// its error ends the waiting and closes the details.
TEST_F(StorePages, TheHistoryPagesStepFromTheShownOneAndAnErrorEndsTheWait)
{
    auto pDialogs = std::make_shared<TRecordingCharacterDialogs>();
    m_pStore->setCharacterDialogs(pDialogs);
    open();
    std::vector<pp::GameclientMessageGetTransactionHistory> pages;
    QObject::connect(m_pHandler.get(), &store::TStoreProtocolMessageHandler::sendGetTransactionHistory,
                     [&](const pp::GameclientMessageGetTransactionHistory& m) { pages.push_back(m); });
    store::TStoreTransactionHistoryPageData page;
    // Pages count from 0, so 1 is the last of two. Next gives 2 and previous gives 0: each step
    // starts from the page shown, not from the page requested last, as no answer came in between.
    page.currentPage = 1;
    page.numberOfPages = 2;
    m_pStorage->setTransactionHistory(page);
    m_pStore->nextTransactionPage();
    m_pStore->previousTransactionPage();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].page(), 2u) << "past the last page all the same";
    EXPECT_EQ(pages[1].page(), 0u);
    // The page size matches the one used when the history is opened. With another size the page
    // numbers would refer to different entries.
    EXPECT_EQ(pages[0].entries_per_page(), 26u);
    EXPECT_EQ(pages[1].entries_per_page(), 26u);

    m_pStore->openTransactionHistory();
    ASSERT_TRUE(m_pStore->transactionHistoryLoading());
    // Taken right before the error, since opening the history may close the details as well.
    // Exactly one more closing then belongs to the error.
    const int closedBefore = pDialogs->detailsClosed;
    emit m_pHandler->requestTransactionHistoryErrorNotification(QStringLiteral("No history."));
    EXPECT_FALSE(m_pStore->transactionHistoryLoading());
    EXPECT_EQ(pDialogs->detailsClosed, closedBefore + 1);
    EXPECT_TRUE(m_pStore->storeMessageDialog()->isShown());
}

// Each server notice has its own caption; the message is shown as it came.
TEST_F(StorePages, EachNoticeShowsItsCaptionWithTheServersMessage)
{
    open();
    using TNotice = void (store::TStoreProtocolMessageHandler::*)(QString);
    // Pairs of a signal and its caption. The signals share one signature, so the loop can emit
    // them through a member pointer.
    const std::vector<std::pair<TNotice, const char*>> cases{
        {&store::TStoreProtocolMessageHandler::requestTransferSuccessNotification, "store_success_caption"},
        {&store::TStoreProtocolMessageHandler::requestTransferErrorNotification, "store_transfer_failed"},
        {&store::TStoreProtocolMessageHandler::requestInformationNotification, "store_information"},
        {&store::TStoreProtocolMessageHandler::requestPurchaseErrorNotification, "store_purchase_failed"},
        {&store::TStoreProtocolMessageHandler::requestTransactionHistoryErrorNotification, "store_history_error"},
    };
    for (const auto& [notice, caption] : cases) {
        SCOPED_TRACE(caption);
        // Closed before each notice, so that the wait cannot succeed on the dialog of the case
        // before.
        m_pStore->storeMessageDialog()->close();
        (m_pHandler.get()->*notice)(QStringLiteral("  The <b>server</b> says so. "));
        auto* pDialog = m_pStore->storeMessageDialog();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pDialog->isShown() && pDialog->dialogItem(); }));
        EXPECT_EQ(pDialog->dialogItem()->property("caption").toString(), shownText(QString::fromLatin1(caption)));
        // Spaces and markup come through untouched, whereas the notice of a successful purchase
        // removes the spaces around its text.
        EXPECT_EQ(pDialog->dialogItem()->property("message").toString(),
                  QStringLiteral("  The <b>server</b> says so. "));
    }
    // The game action that closes the notice; any other leaves it.
    m_pStore->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(static_cast<input::EGameActionType>(219)));
    EXPECT_TRUE(m_pStore->storeMessageDialog()->isShown());
    m_pStore->handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(static_cast<input::EGameActionType>(220)));
    EXPECT_FALSE(m_pStore->storeMessageDialog()->isShown());
}

// Takes requests and keeps them without loading anything. The test emits the manager's signals
// itself and so decides when, and for which request, an answer arrives.
class TManualImageManager : public store::IDynamicallyLoadedImageManager
{
public:
    void requestImage(const store::TImageRequest& request) override { requests.push_back(request); }
    std::vector<store::TImageRequest> requests;
};

class DynamicallyLoadedImages : public TGraphicsDialogTest
{
protected:
    qmlcomponents::TDynamicallyLoadedImageQuickItem* makeItem(int side, const QString& key)
    {
        QQmlComponent component(m_pEngine.get());
        // The side is filled in twice from the same argument, so the item is square. The QML comes
        // from a string and has an empty base address, so it cannot refer to files next to it.
        component.setData(QStringLiteral("import QtQuick 2.15\nimport com.quenmar.qmlcomponents 1.0\n"
                                         "DynamicallyLoadedImage { width: %1; height: %1 }")
                              .arg(side)
                              .toUtf8(),
                          QUrl());
        auto* pItem = qobject_cast<qmlcomponents::TDynamicallyLoadedImageQuickItem*>(component.create());
        // EXPECT and a separate return are needed, because an ASSERT cannot be used in a function
        // that returns a value. The error text names the QML problem.
        EXPECT_NE(pItem, nullptr) << component.errorString().toStdString();
        if (pItem == nullptr)
            return nullptr;
        pItem->setParentItem(root());
        // The two parents differ: the item parent places it in the scene, the object parent owns
        // it and deletes it. An item created through a component has no owner until one is set.
        pItem->setParent(root());
        // The key is set while no manager is attached, so nothing is requested yet. The test
        // starts the loading by attaching one.
        pItem->setImageKey(key);
        return pItem;
    }
};

TEST_F(DynamicallyLoadedImages, TheLoadingIconAfterTheDelayAndTheErrorIcon)
{
    TManualImageManager manager;
    auto* pItem = makeItem(64, QStringLiteral("offer-gold-pouch"));
    ASSERT_NE(pItem, nullptr);
    pItem->setDynamicallyLoadedImageManager(&manager);
    ASSERT_EQ(manager.requests.size(), 1u);
    // The request holds the key and the size in pixels. The whole request, not the key alone,
    // identifies the answer that belongs to this item.
    EXPECT_EQ(manager.requests[0], (store::TImageRequest{QStringLiteral("offer-gold-pouch"), 64, 64}));
    // Nothing is drawn at first; the loading icon comes after a delay, so a picture that arrives
    // quickly does not flicker.
    EXPECT_TRUE(pItem->shownImage().isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pItem->showsLoadingIcon(); }));
    // A second identical request is not sent again; an answer for another
    // request is ignored.
    pItem->setSourceImageSize(64);
    EXPECT_EQ(manager.requests.size(), 1u);
    // The size matches but the key does not. The manager is shared by several items and its
    // signals reach them all, so an item has to sort out the answers that are not its own.
    emit manager.imageDownloadOrDecodingError({QStringLiteral("other"), 64, 64});
    EXPECT_TRUE(pItem->showsLoadingIcon());
    emit manager.imageDownloadOrDecodingError(manager.requests[0]);
    EXPECT_TRUE(pItem->showsErrorIcon());
    // The error icon is itself a picture, so the shown image is no longer empty.
    EXPECT_FALSE(pItem->shownImage().isNull());

    // Another class of manager counts as none; a width that is no served
    // size asks nothing and shows the loading icon later.
    QObject stranger;
    auto* pOdd = makeItem(40, QStringLiteral("offer-gold-pouch"));
    // The property takes a plain QObject, as QML may assign anything. An object of the wrong class
    // is stored as null instead of being used.
    pOdd->setDynamicallyLoadedImageManager(&stranger);
    EXPECT_EQ(pOdd->dynamicallyLoadedImageManager(), nullptr);
    pOdd->setDynamicallyLoadedImageManager(&manager);
    // Still the one request of the first item. A side of 40 sends none, yet the item does not stay
    // blank: its loading icon appears as usual.
    EXPECT_EQ(manager.requests.size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pOdd->showsLoadingIcon(); }));
}

TEST_F(DynamicallyLoadedImages, TheShownPicturesAreTheImageServersFlatColours)
{
    // Here the real manager downloads over HTTP from a server process that the test starts. Its
    // failure text is shown if it does not run, since each later wait would otherwise end without
    // a reason.
    testsupport::TStandinProcess standin(QStringLiteral("normal"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    // Decompression runs synchronously, so the time the pictures take depends on the download and
    // not on a further thread.
    auto pManager = std::make_shared<store::TDynamicallyLoadedImageManager>(
        std::make_shared<::shared::TDownloadPool>(
            6, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>())),
        nullptr, std::make_shared<sprites::TSpritesheetDecompressorSynchronous>());
    // The process announces its address when it starts, so the test asks for it and contains no
    // fixed one.
    pManager->setImageBaseUrl(standin.announcedUrl(QStringLiteral("store_image_base")));
    const struct
    {
        const char* key;
        int side;
        QColor colour;
    } pictures[] = {{"offer-gold-pouch", 64, QColor(0xc8, 0xa0, 0x40)},
                    {"offer-blue-potion", 32, QColor(0x20, 0x60, 0xd0)},
                    {"category-mounts", 13, QColor(0xc0, 0x30, 0x30)}};
    for (const auto& picture : pictures) {
        auto* pItem = makeItem(picture.side, QString::fromLatin1(picture.key));
        pItem->setDynamicallyLoadedImageManager(pManager.get());
        // The size of the image is what tells the real picture from nothing or from a placeholder
        // icon. Twenty seconds leave room for a real download on a slow machine; the wait ends as
        // soon as the picture is there.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return pItem->shownImage().size() == QSize(picture.side, picture.side); }, 20000))
            << picture.key;
        // The pictures have one flat colour, so the pixel in the middle is enough, for example (6,
        // 6) for a side of 13. Reading away from the border avoids effects of scaling at the
        // edges.
        EXPECT_EQ(pItem->shownImage().pixelColor(picture.side / 2, picture.side / 2), picture.colour) << picture.key;
    }
    auto* pWide = makeItem(64, QStringLiteral("wide"));
    pWide->setDynamicallyLoadedImageManager(pManager.get());
    // This picture has to end in the error icon and not in a loading icon that stays for good, so
    // the failure must reach the item through the real manager.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWide->showsErrorIcon(); }, 20000));
}

} // namespace
} // namespace orvan::gamewindow::test
