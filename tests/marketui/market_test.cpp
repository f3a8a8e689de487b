// The market dialog on its page over a test session, fed the stand-in's
// market messages (pasted from tests/market/tools/market_golden.py): entry,
// the offer rows' order and marks, the offer form's limits, and closing by
// the player and by the server.
#include "dialogtestfixture.h"
#include "gamesession/testsession.h"
#include "graphicsdialogtest.h"

#include "analysers/itempricestorage.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "config/clientoptions.h"
#include "container/appearancelistmodels.h"
#include "container/marketcategories.h"
#include "exaltation/exaltationstorage.h"
#include "game/playerdata.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "marketui/marketcontroller.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "qmlservices/imageproviders.h"
#include "store/storestorage.h"
#include "support/appearancetypebuilder.h"
#include "support/standinwire.h"

// Declares the meta type of the QList<QObject*> that rowsOf reads, before
// any use instantiates it (the unity build may put a QML test after this one).
#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;

// These tests drive the real market controller and its QML page without a network: a message is
// read from a constant, handed to the session's protocol handler, and the result is read back from
// page properties, controller getters or the storage. Traffic the other way is checked by
// connecting lambdas to the handler's send signals and counting what arrives. The fixture builds
// session, controller and leave counter anew for each test, and the market itself stays closed
// until a test calls enter(). The two MarketRows suites at the end need no page and call the row
// functions directly.
const std::string pageEnter = "f6630100d70b0500";
const std::string pageDetailsWithDubiousPrices =
    "f8d70b00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000502000000"
    "d0070000000000004c04000000000000840300000000000002000000d0070000000000004c040000000000008403000000000000020000"
    "00d0070000000000004c04000000000000840300000000000002000000d0070000000000004c0400000000000084030000000000000200"
    "0000d0070000000000004c040000000000008403000000000000";
// Several tests depend on what this message holds: two buy and three sell offers, with prices from
// 700 up to one beyond the signed range, and the counter 4 on the cheapest sell offer. Replacing
// it means revising the row counts, the expected marks and the accepted offer's counter together.
const std::string pageBrowse =
    "f903d70b02000000e803000001000500bc020000000000000a004c6f7720426964646572e80300000200050084030000000000000b0048"
    "6967682042696464657203000000e803000003000200e2040000000000000600477265656479e8030000040002004c040000000000000400"
    "46616972e8030000050001000500000000000080040048756765";
const std::string pageLeave = "f7";

// Turns one of the constants into the typed message a handler method takes. The extension argument
// picks the payload, so it has to match the constant: pageBrowse goes with the market_browse
// extension and no other.
template <class TExtension>
auto body(const std::string& hex, const TExtension& extension)
{
    const auto pMessage = orvan::test::readStandinMessage(hex.c_str());
    // GetExtension hands out a reference into the outer message, which goes away with pMessage at
    // the end of this function. The plain auto makes a copy that outlives it.
    auto copy = pMessage->GetExtension(extension);
    return copy;
}

// Fixture with one session, one controller and the page it opens. The messages go in through
// handler(), the page's state comes out through page() and rowsOf(), and a test that needs another
// session replaces m_pSession and tells the controller.
class MarketPage : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the engine, the window and the root item used below come from
        // it.
        TGraphicsDialogTest::SetUp();
        // The object list draws the rows' loot-value frames through them.
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pSession = m_Services.makeSession();
        m_pSession->initialize(orvan::test::makeMetaInfo());
        // Gold enough for the ordinary sell offers but not for the extreme one: two pieces at 1100
        // cost 2200 and stay acceptable, while the price past the 64-bit range leaves an
        // acceptable amount of 0.
        m_pSession->getPlayerData()->setBankGold(100000);
        m_pController = std::make_shared<market::TMarketController>(m_pEngine.get(), root(), m_pOptions);
        m_pController->onSessionChanged(m_pSession);
        // The counter hangs on the handler of this session. A test that swaps the session gets a
        // new handler, whose leaves are not counted here.
        QObject::connect(handler().get(), &market::TMarketProtocolMessageHandler::sendMarketLeave,
                         [this] { ++m_Leaves; });
    }
    void TearDown() override
    {
        // The controller goes before the session and the base, because it was given the engine as
        // a plain pointer and items below the root. Taking the base down first would leave it with
        // a dead engine.
        m_pController.reset();
        m_pSession.reset();
        TGraphicsDialogTest::TearDown();
    }

    std::shared_ptr<market::TMarketProtocolMessageHandler> handler() const
    {
        return m_pSession->getMarketProtocolMessageHandler();
    }
    // Null while the market is closed, which the tests use as the sign of a closed dialog.
    // Anything that reads a property through it needs enter() first.
    QQuickItem* page() const { return m_pController->dialogItem(); }
    void enter() { handler()->handleMarketEnterMessage(body(pageEnter, pp::gameserver_message_market_enter)); }
    // The page keeps the rows in a JavaScript array.
    QList<QObject*> rowsOf(const char* property) const
    {
        // Two forms of the model are read: a list of objects set from C++, as one test does with
        // an empty list, and the page's own array, which is unpacked element by element. A
        // property name the page does not have gives an invalid variant and so an empty list, so a
        // test for emptiness cannot notice a misspelt name.
        QList<QObject*> rows;
        const QVariant value = page()->property(property);
        // The exact type is compared as well as the conversion, so the direct path is taken for a
        // real object list and whatever else converts goes through toList below.
        if (value.canConvert<QList<QObject*>>() && value.userType() == qMetaTypeId<QList<QObject*>>())
            return value.value<QList<QObject*>>();
        for (const QVariant& row : value.toList())
            rows << row.value<QObject*>();
        return rows;
    }

    // The generated assets hold no classified type: the open market lists
    // one sword of class 2, whose tiers the forge's data knows. Opens the
    // market first.
    TAppearanceTypeListModelSortFilterProxy* listTheClassifiedSword()
    {
        // The forge data has to be in the storage before upgradeTierLists reads it further down.
        // Both entries are for class 2, at tiers 0 and 1, the same class the sword is given below.
        exaltation::TExaltationBaseData forge;
        forge.fusionGoldCosts = {{2, 0, 100}, {2, 1, 200}};
        m_pSession->getExaltationStorage()->setBaseData(forge);
        namespace pa = orvan::protobuf::appearances;
        pa::Appearance message =
            orvan::test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, classifiedSword).message();
        message.set_name("class sword");
        auto* pMarket = message.mutable_flags()->mutable_market();
        pMarket->set_category(orvan::protobuf::shared::ITEM_CATEGORY_SWORDS);
        // The sword trades and shows as itself, so the id that the controller reports as selected
        // is the same 3990 that the tests put into their item details.
        pMarket->set_trade_as_object_id(classifiedSword);
        pMarket->set_show_as_object_id(classifiedSword);
        message.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(2);
        const auto type = appearances::createAppearanceType(appearances::EAppearanceKind::Object, message,
                                                            orvan::test::builderMetadata());
        // Entering comes before the replacement of the list, because opening the market fills the
        // object list and would overwrite the sword.
        enter();
        auto* pProxy = qobject_cast<TAppearanceTypeListModelSortFilterProxy*>(
            m_pController->appearanceTypeListModel().value<QObject*>());
        // The items go into the source model, unfiltered, with one row per tier; what the proxy
        // shows still depends on the category, search and filters. Without a proxy nothing is
        // listed and null is returned, which the callers assert against.
        if (pProxy != nullptr)
            pProxy->sourceListModel().setItems(
                appearances::expandObjectsByTier({type}, appearances::upgradeTierLists(m_pSession.get())));
        return pProxy;
    }
    static constexpr std::uint16_t classifiedSword = 3990;

    orvan::test::TSessionServices m_Services;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<orvan::test::TTestSession> m_pSession;
    std::shared_ptr<market::TMarketController> m_pController;
    // Leave messages sent to the server since SetUp. It is not reset within a test, so a second
    // close is judged against the earlier count.
    int m_Leaves = 0;
};

TEST_F(MarketPage, EnteringOpensTheDialogAndTheOfferCountLimitsNewOffers)
{
    EXPECT_EQ(page(), nullptr);
    enter();
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->property("canCreateNewOffer").toBool()) << "99 active offers";
    // The limit is reached at 100: the entry message leaves 99 active offers and creation allowed,
    // one more forbids it. The page follows the storage at once, without a wait.
    m_pSession->getMarketStorage()->setActiveOfferCount(100);
    EXPECT_FALSE(page()->property("canCreateNewOffer").toBool());
    EXPECT_EQ(m_pController->categories().size(), 25);
    EXPECT_TRUE(noQmlWarnings());
}

// The server's market message goes with the session that sent it, like the
// market itself; the next session starts with neither.
TEST_F(MarketPage, TheSessionsEndClosesTheMarketAndItsMessage)
{
    // The session's dialogs begin and end as the client hands sessions over.
    gamewindow::beginDialogSession();
    enter();
    ASSERT_NE(page(), nullptr);
    // The signal is emitted by hand in place of a server message, which tests the controller's
    // connection to the handler without needing another constant.
    emit handler()->requestMarketMessageDialog(QStringLiteral("Your offer was accepted."));
    ASSERT_TRUE(m_pController->messageDialog().isShown());

    gamewindow::endDialogSession();
    // A null session is a valid argument and means that none is left. It must take down the page
    // and the message dialog together, or the next session would start with the old one's windows.
    m_pController->onSessionChanged(nullptr);
    EXPECT_EQ(page(), nullptr);
    EXPECT_FALSE(m_pController->isShown());
    EXPECT_FALSE(m_pController->messageDialog().isShown());
    EXPECT_EQ(m_pController->messageDialog().dialogItem(), nullptr);
}

TEST_F(MarketPage, BrowseRowsFollowTheMarketsOrderWithTheStatisticsDubiousMarks)
{
    enter();
    // The statistics are stored before the offers arrive, so that the rows have an average to be
    // judged against. With no statistics there are too few sales and no price would be marked.
    handler()->handleMarketDetailMessage(body(pageDetailsWithDubiousPrices, pp::gameserver_message_market_detail));
    handler()->handleMarketBrowseMessage(body(pageBrowse, pp::gameserver_message_market_browse));
    const QList<QObject*> buy = rowsOf("buyOffersModel");
    const QList<QObject*> sell = rowsOf("sellOffersModel");
    // Both sides put the best offer for the player first: the buy side falls from 900 to 700, the
    // sell side rises from 1100 over 1250 to the extreme price. The indexes used below rest on
    // this order.
    ASSERT_EQ(buy.size(), 2);
    ASSERT_EQ(sell.size(), 3);
    EXPECT_EQ(buy[0]->property("bidder").toString(), QStringLiteral("High Bidder"));
    // An average of 1000 from ten sales on five days: a quarter below or
    // above it is dubious.
    EXPECT_FALSE(buy[0]->property("isDubious").toBool()) << "900";
    EXPECT_TRUE(buy[1]->property("isDubious").toBool()) << "700";
    EXPECT_EQ(sell[0]->property("bidder").toString(), QStringLiteral("Fair"));
    EXPECT_FALSE(sell[0]->property("isDubious").toBool()) << "1100";
    EXPECT_TRUE(sell[1]->property("isDubious").toBool()) << "1250";
    // A price past the signed 64-bit range is shown at its largest value,
    // never negative; so is its total.
    EXPECT_TRUE(sell[2]->property("piecePriceText").toString().startsWith(QStringLiteral("9,223,372,036,854,775,807")));
    EXPECT_TRUE(sell[2]->property("totalPriceText").toString().startsWith(QStringLiteral("9,223,372,036,854,775,807")));
    EXPECT_EQ(sell[2]->property("maximumAcceptAmount").toInt(), 0) << "not affordable";
    EXPECT_EQ(sell[0]->property("maximumAcceptAmount").toInt(), 2);
    // A buy offer is limited by what the player owns and a sell offer by the gold at hand, so the
    // two sides come to their amounts by different rules.
    EXPECT_EQ(buy[0]->property("maximumAcceptAmount").toInt(), 5) << "the five owned pieces";
    EXPECT_TRUE(m_pController->getPriceOrProfitMultistring(2, std::numeric_limits<qlonglong>::max())
                    .startsWith(QStringLiteral("9,223,372,036,854,775,807")));

    const QString statistics = page()->property("itemStatisticsModel").toString();
    EXPECT_TRUE(statistics.contains(QStringLiteral("10"))) << statistics.toStdString();
    EXPECT_TRUE(page()->property("itemDetailsModel").toString().isEmpty()) << "no detail texts";
}

// Goes the whole way from a mouse click on a row to the outgoing accept message, so it covers the
// page's own selection handling as well as the controller.
TEST_F(MarketPage, ARowChosenOnThePageIsAcceptedInItsPackets)
{
    enter();
    handler()->handleMarketBrowseMessage(body(pageBrowse, pp::gameserver_message_market_browse));
    std::vector<pp::GameclientMessageMarketAccept> accepts;
    QObject::connect(handler().get(), &market::TMarketProtocolMessageHandler::sendMarketAccept,
                     [&](const pp::GameclientMessageMarketAccept& m) { accepts.push_back(m); });
    QQuickItem* pRow = nullptr;
    // The rows are made by the view some time after the model is set, so the test lets the event
    // loop run until one exists instead of looking for it straight away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pRow = findItem(page(), QStringLiteral("offerRow"))) != nullptr; }));
    // Starting the search at the sell table keeps the lookup on that side, as the buy and the sell
    // table use the same object names inside.
    QQuickItem* pAccept = findItem(findItem(page(), QStringLiteral("sellOffersTable")), QStringLiteral("acceptButton"));
    ASSERT_NE(pAccept, nullptr);
    EXPECT_FALSE(pAccept->isEnabled()) << "nothing chosen";
    // The first sell row: the fair offer of two pieces.
    QQuickItem* pFirstRow = findItem(findItem(page(), QStringLiteral("sellOffersTable")), QStringLiteral("offerRow"));
    ASSERT_NE(pFirstRow, nullptr);
    // The point lies 20 pixels into the row at half its height and is mapped to the scene, because
    // the click is sent to the window and not to the item.
    const QPointF first = pFirstRow->mapToScene(QPointF(20, pFirstRow->height() / 2));
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, first.toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pAccept->isEnabled(); }));
    clickItem(pAccept);
    ASSERT_EQ(accepts.size(), 1u);
    // The counter identifies the offer, so this proves that the clicked row and not merely some
    // row was accepted. The offer has two pieces, yet the amount starts at a single one.
    EXPECT_EQ(accepts[0].offer_id().counter(), 4u);
    EXPECT_EQ(accepts[0].amount(), 1u) << "one packet of one piece";
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(MarketPage, TheCoinsAreOfferedInTheStoresPackets)
{
    // These ids are read and set through free functions and not through the session, so a change
    // here would outlast the test. The copy keeps the other ids as they were and replaces the
    // coin's alone.
    const appearances::TSpecialMeaningAppearanceIDs saved = appearances::specialMeaningAppearanceIDs();
    appearances::TSpecialMeaningAppearanceIDs ids = saved;
    ids.m_OrvanCoinID = 3040;
    appearances::setSpecialMeaningAppearanceIDs(ids);
    // The packet size belongs to the store and is set before the object is selected, since the
    // selection decides which size the page shows.
    m_pSession->getStoreStorage()->setCreditPacketSize(25);
    enter();
    m_pController->onMarketCategoryItemSelected(3040, 0);
    EXPECT_EQ(page()->property("tradePacketSize").toInt(), 25);
    // The slider moves in whole packets: of 110 possible coins four packets of 25 fit, so it ends
    // at 100 and the last 10 cannot be offered. Its lower end is one packet, not one coin.
    page()->setProperty("maximumOfferCreationAmount", 110);
    QQuickItem* pSlider = findItem(page(), QStringLiteral("creationSlider"));
    ASSERT_NE(pSlider, nullptr);
    EXPECT_EQ(pSlider->property("from").toInt(), 25);
    EXPECT_EQ(pSlider->property("to").toInt(), 100);
    EXPECT_EQ(pSlider->property("stepSize").toInt(), 25);
    // An ordinary object puts the size back to 1, so the coins' packets do not stay behind for the
    // next selection.
    m_pController->onMarketCategoryItemSelected(3031, 0);
    EXPECT_EQ(page()->property("tradePacketSize").toInt(), 1);
    appearances::setSpecialMeaningAppearanceIDs(saved);
}

// The object list's rows show the loot-value frames of the session's item
// prices: the frame of the type's value class, one that follows a new price,
// and again when the market opens anew.
TEST_F(MarketPage, TheObjectListShowsTheLootValueFramesOfTheSessionsPrices)
{
    game::TGameSessionServices services = m_Services.gameSessionServices();
    // The test keeps its own pointer to the price storage so that it can change prices behind the
    // running session. The services have to hold it before the session is made from them.
    auto pPrices = std::make_shared<cyclopedia::TItemPriceStorage>(m_Services.m_pAppearancesManager);
    services.pItemPriceStorage = pPrices;
    m_pSession = std::make_shared<orvan::test::TTestSession>(services);
    m_pSession->initialize(orvan::test::makeMetaInfo());
    // The controller still holds the fixture's first session until this call. Entering the market
    // before it would send the message to a session the controller does not listen to.
    m_pController->onSessionChanged(m_pSession);
    m_pOptions->setIntOption(config::EClientOption::colorizeLootStyle, 1);

    // The generated assets' market type that the cyclopedia knows.
    const auto marketTypes = m_Services.m_pAppearancesManager->getMarketAppearanceTypes();
    // The predicate returns an optional, which counts as true when it holds an id. The iterator
    // points into marketTypes, so that list has to live as long as the lambdas that read known.
    const auto known = std::find_if(marketTypes.begin(), marketTypes.end(),
                                    [](const appearances::TAppearanceType& type) { return type.cyclopediaType(); });
    ASSERT_NE(known, marketTypes.end());
    const int category = static_cast<int>(known->category());
    const std::uint16_t cyclopediaType = *known->cyclopediaType();
    enter();
    ASSERT_NE(page(), nullptr);
    m_pController->onMarketCategorySelected(category, false, false, false, false, false);

    // The row of that type on the page.
    const auto picture = [&]() -> QQuickItem* {
        // Rows are looked up by number from 0 upwards, and the first number without an item ends
        // the loop. That works while the created rows are numbered without gaps.
        for (int row = 0;; ++row) {
            QQuickItem* pRow = findItem(page(), QStringLiteral("objectRow%1").arg(row));
            if (pRow == nullptr)
                return nullptr;
            QQuickItem* pPicture = findItem(pRow, QStringLiteral("objectPicture"));
            if (pPicture && pPicture->property("typeID").toInt() == static_cast<int>(known->id()))
                return pPicture;
        }
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture() != nullptr; }));
    // The picture is searched again at each call, because the view may replace its rows when the
    // list changes. A missing row gives a marker text, so it cannot be mistaken for a row without
    // a frame, whose two sources are both empty.
    const auto frames = [&] {
        QQuickItem* pPicture = picture();
        return pPicture ? std::pair{pPicture->property("lootvalueImageSourceUnderItem").toString(),
                                    pPicture->property("lootvalueImageSourceOverItem").toString()}
                        : std::pair{QStringLiteral("<no row>"), QString()};
    };
    // Tier 0 has no frame at all, and the pictures are counted from 0 while the framed tiers start
    // at 1: tier 3 gives the source ending in /2. The source over the item stays empty for the
    // loot style set above.
    const auto frameOf = [](int tier) {
        return tier > 0 ? std::pair{QStringLiteral("image://containerslot-glowingborders/%1").arg(tier - 1), QString()}
                        : std::pair{QString(), QString()};
    };
    const int npcTier = pPrices->getValueTier(cyclopediaType);
    EXPECT_EQ(frames(), frameOf(npcTier)) << "the value of the session's own prices";

    // The player values the type by its market price, of another class: the
    // row follows.
    std::uint64_t price = 1000000000;
    // The new price must land in another value class, or the row would have nothing to follow. If
    // a billion is in the class the type already has, a price of 1 is taken instead.
    if (cyclopedia::TItemPriceStorage::valueTierOf(price) == npcTier)
        price = 1;
    pPrices->setMarketPrices({{cyclopediaType, price}});
    // Setting the market price alone is not enough for this test; the type is also switched to
    // take its value from the market, and the tier read next reflects both steps.
    pPrices->setPrimaryLootValueSource(cyclopediaType, cyclopedia::EPrimaryLootValueSource::MARKET);
    const int tier = pPrices->getValueTier(cyclopediaType);
    ASSERT_NE(tier, npcTier);
    const auto expected = frameOf(tier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames() == expected; })) << frames().first.toStdString();

    // The list is filled anew at the next entry, with its frames.
    m_pController->closeDialog();
    enter();
    // A new entry starts without a chosen category, so the rows exist again after this selection
    // and not after enter() alone.
    m_pController->onMarketCategorySelected(category, false, false, false, false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture() != nullptr; }));
    EXPECT_EQ(frames(), expected);
    EXPECT_TRUE(noQmlWarnings());
}

// The clear button beside the search field empties it, and the object the
// search had chosen is let go as after an emptied search; with nothing
// typed it does nothing.
TEST_F(MarketPage, TheClearButtonEmptiesTheSearch)
{
    enter();
    QQuickItem* pField = findItem(page(), QStringLiteral("marketSearchField"));
    QQuickItem* pClear = findItem(page(), QStringLiteral("clearSearchButton"));
    ASSERT_TRUE(pField != nullptr && pClear != nullptr);
    // The two items may sit in different parents, so their rectangles are compared in scene
    // coordinates.
    const QRectF field = pField->mapRectToScene(QRectF(0, 0, pField->width(), pField->height()));
    const QRectF clear = pClear->mapRectToScene(QRectF(0, 0, pClear->width(), pClear->height()));
    EXPECT_FALSE(field.intersects(clear)) << "beside the field";
    // The surrounding selection pane is taken as the field's parent's parent. Nesting the field
    // one level deeper or shallower in the QML changes which item the button is measured against.
    QQuickItem* pSelection = pField->parentItem()->parentItem();
    // The button must end within the pane; half a pixel is allowed for positions that are not
    // whole numbers.
    EXPECT_LE(clear.right(), pSelection->mapRectToScene(QRectF(0, 0, pSelection->width(), 1)).right() + 0.5);

    // Both a text and a chosen object are needed before the click, since clearing has to undo the
    // two of them. A selected type of 0 afterwards means no object is chosen.
    QQmlProperty::write(pField, QStringLiteral("text"), QStringLiteral("a"));
    m_pController->onMarketCategoryItemSelected(3031, 0);
    ASSERT_EQ(m_pController->selectedTypeId(), 3031);
    clickItem(pClear);
    EXPECT_TRUE(pField->property("text").toString().isEmpty());
    EXPECT_EQ(m_pController->selectedTypeId(), 0);

    // The spy is created after the first clear, so it sees the second click alone. That click
    // finds an empty field and must not ask the list for another selection.
    QSignalSpy selections(m_pController.get(), &market::TMarketController::itemListSelectionRequest);
    clickItem(pClear);
    EXPECT_EQ(selections.count(), 0);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(MarketPage, ThePlayersCloseSendsOneLeaveAndTheServersNone)
{
    enter();
    handler()->handleMarketBrowseMessage(body(pageBrowse, pp::gameserver_message_market_browse));
    // The player's close has to tell the server, whereas a leave from the server must not be
    // answered with another. Either way the storage loses its offers, so old rows cannot appear at
    // the next entry.
    m_pController->onCloseButtonPressed();
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(m_Leaves, 1);
    EXPECT_TRUE(m_pSession->getMarketStorage()->getItemOffers().m_SellOffers.empty());

    enter();
    handler()->handleMarketBrowseMessage(body(pageBrowse, pp::gameserver_message_market_browse));
    handler()->handleMarketLeaveMessage(body(pageLeave, pp::gameserver_message_market_leave));
    EXPECT_EQ(page(), nullptr);
    // The counter still stands at 1 from the first half; a reply to the server's leave would make
    // it 2.
    EXPECT_EQ(m_Leaves, 1) << "the server's leave sends none";
    EXPECT_TRUE(m_pSession->getMarketStorage()->getItemOffers().m_BuyOffers.empty());
}

TEST_F(MarketPage, ACategoryWithoutClassifiedTypesTurnsTheFiltersOff)
{
    enter();
    QSignalSpy category(m_pController.get(), &market::TMarketController::selectedCategoryChanged);
    m_pController->onMarketCategorySelected(13, false, false, false, false, false);
    EXPECT_EQ(category.count(), 1);
    EXPECT_FALSE(m_pController->enableTierAndClassificationSelection());
    // An index of -1 means that no row is selected, which differs from row 0, the first real
    // choice. The list of classes does not become empty but keeps a single blank entry.
    EXPECT_EQ(m_pController->indexOfSelectedClassification(), -1);
    EXPECT_EQ(m_pController->indexOfSelectedTier(), -1);
    EXPECT_EQ(m_pController->availableClassifications(), QStringList{QString()});
    EXPECT_FALSE(m_pController->showStoreDeeplink());

    // Potions have a store shortcut, which closes the market first.
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pController.get(), &market::TMarketController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    // The categories used here are 10 for potions and 12 for runes, which have a shortcut, and 13,
    // which has none.
    m_pController->onMarketCategorySelected(10, false, false, false, false, false);
    EXPECT_TRUE(m_pController->showStoreDeeplink());
    m_pController->onStoreDeeplinkClicked();
    // The click closes the market in the way a player's close does, so the server gets its leave.
    // For this reason the test enters again before it picks another category.
    EXPECT_EQ(m_Leaves, 1);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->type(), 219);
    const auto deeplinkOf = [&](std::size_t index) {
        // The cast checks nothing at run time, which is why the action's type is compared first.
        // The access through at() throws for an index that was not published instead of reading
        // past the end.
        return std::static_pointer_cast<input::TGameActionOpenStore>(published.at(index))->getParameters();
    };
    EXPECT_EQ(deeplinkOf(0), store::TStoreOpenParameters(0, 3)) << "the potions' category deeplink";

    // Runes have one too; a category without one opens nothing.
    enter();
    m_pController->onMarketCategorySelected(12, false, false, false, false, false);
    EXPECT_TRUE(m_pController->showStoreDeeplink());
    m_pController->onStoreDeeplinkClicked();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(deeplinkOf(1), store::TStoreOpenParameters(0, 4)) << "the runes' category deeplink";
    enter();
    m_pController->onMarketCategorySelected(13, false, false, false, false, false);
    m_pController->onStoreDeeplinkClicked();
    // The count is unchanged after a click in a category without a shortcut, so the click was
    // ignored and did not open the store at some default place.
    EXPECT_EQ(published.size(), 2u);
}

TEST_F(MarketPage, ACategoryWithAClassifiedTypeTurnsTheFiltersOnAndAnotherRestartsThem)
{
    auto* pProxy = listTheClassifiedSword();
    ASSERT_NE(pProxy, nullptr);

    // The order gives the row numbers used below: 0 for all classes, 1 for objects without a
    // class, 2 for class 2. A class appears here because a listed object has it, so a second
    // classified object would add a row.
    const QStringList classes = {qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none"),
                                 qtTrId("market_filter_class").arg(2)};
    QStringList tiers;
    // The expected tier rows are built from the storage the controller reads, so they follow the
    // forge data of the fixture. At least two are needed, as row 1 is chosen below.
    for (const std::uint8_t tier : m_pSession->getExaltationStorage()->allTiers())
        tiers << qtTrId("market_filter_tier").arg(tier);
    ASSERT_GE(tiers.size(), 2);
    // Checks both filters in one go. The what text goes into each failure message, since the
    // helper is called for several categories and the line alone would not tell which one failed.
    const auto expectRows = [&](int classification, int tier, const char* what) {
        EXPECT_TRUE(m_pController->enableTierAndClassificationSelection()) << what;
        EXPECT_TRUE(m_pController->enableTierSelection()) << what;
        EXPECT_EQ(m_pController->indexOfSelectedClassification(), classification) << what;
        EXPECT_EQ(m_pController->indexOfSelectedTier(), tier) << what;
        EXPECT_EQ(m_pController->availableClassifications(), classes) << what;
    };
    m_pController->onMarketCategorySelected(20, false, false, false, false, false);
    expectRows(0, 0, "swords");
    EXPECT_EQ(m_pController->availableTiers(), tiers) << "all classes: every tier";

    // The first argument is a row of the filter and not a class or tier number: row 2 happens to
    // be class 2, while row 1 would mean no class at all.
    m_pController->onClassificationFilterWasSelected(2, QString(), false, false, false, false, false);
    m_pController->onTierFilterWasSelected(1, QString(), false, false, false, false, false);
    m_pController->onMarketCategorySelected(20, false, false, false, false, false);
    expectRows(2, 1, "the same category keeps the rows");
    // All weapons and all categories hold the sword too; each is another
    // category, so the rows start again.
    for (const int category : {29, 255}) {
        // The class filter is moved off row 0 in each round; otherwise the second category would
        // find it at 0 already and the test could not tell a restart from no change.
        m_pController->onClassificationFilterWasSelected(1, QString(), false, false, false, false, false);
        m_pController->onMarketCategorySelected(category, false, false, false, false, false);
        expectRows(0, 0, category == 29 ? "all weapons" : "all categories");
    }
    m_pController->onMarketCategorySelected(13, false, false, false, false, false);
    EXPECT_FALSE(m_pController->enableTierAndClassificationSelection());
    EXPECT_FALSE(m_pController->enableTierSelection());
    EXPECT_EQ(m_pController->indexOfSelectedClassification(), -1);
    EXPECT_EQ(m_pController->indexOfSelectedTier(), -1);
}

TEST_F(MarketPage, ASearchStartsTheFiltersAtTheirFirstRowsAndAnEmptiedOneDeselects)
{
    enter();
    // Without a chosen classification a search starts the filters at their
    // first rows; an emptied search deselects the object.
    m_pController->onMarketCategorySelected(13, false, false, false, false, false);
    // The filters have to be off at this point, or finding them at row 0 after the search would
    // prove nothing.
    ASSERT_EQ(m_pController->indexOfSelectedClassification(), -1);
    m_pController->onMarketFilterSelected(QStringLiteral("a"), false, false, false, false, false);
    EXPECT_TRUE(m_pController->enableTierAndClassificationSelection());
    EXPECT_EQ(m_pController->indexOfSelectedClassification(), 0);
    EXPECT_EQ(m_pController->indexOfSelectedTier(), 0);
    m_pController->onMarketCategoryItemSelected(3031, 0);
    ASSERT_EQ(m_pController->selectedTypeId(), 3031);
    // The empty text stands for a search field that was cleared. It drops the selected object
    // along with the search, giving the type 0.
    m_pController->onMarketFilterSelected(QString(), false, false, false, false, false);
    EXPECT_EQ(m_pController->selectedTypeId(), 0);
}

// A second entry while the market is open rebuilds the offer tables from
// the storage and nothing else: the page and the object list stay.
TEST_F(MarketPage, ASecondEntryOnlyRefreshesTheOfferTables)
{
    enter();
    handler()->handleMarketBrowseMessage(body(pageBrowse, pp::gameserver_message_market_browse));
    QQuickItem* pFirst = page();
    auto* pProxy = qobject_cast<TAppearanceTypeListModelSortFilterProxy*>(
        m_pController->appearanceTypeListModel().value<QObject*>());
    ASSERT_NE(pProxy, nullptr);
    ASSERT_GT(pProxy->sourceListModel().rowCount(), 0);
    // The object list and the sell table are emptied by hand, so that what the second entry fills
    // again can be told from what it leaves alone.
    pProxy->sourceListModel().setItems({});
    page()->setProperty("sellOffersModel", QVariant::fromValue(QList<QObject*>()));
    ASSERT_TRUE(rowsOf("sellOffersModel").isEmpty());

    enter();
    // The same pointer means that the page was kept, along with whatever the player had typed or
    // selected on it. The three sell and two buy rows can only come from the storage, as no new
    // browse message was sent.
    EXPECT_EQ(page(), pFirst);
    EXPECT_EQ(rowsOf("sellOffersModel").size(), 3);
    EXPECT_EQ(rowsOf("buyOffersModel").size(), 2);
    EXPECT_EQ(pProxy->sourceListModel().rowCount(), 0) << "the object list is not filled again";
}

// Details shown while the list shows nothing select their own type; their
// filled texts get their labels in order, the description a full stop, and
// each side's statistics its four lines under its header.
TEST_F(MarketPage, DetailsLabelTheirFilledTextsAndListBothSidesStatistics)
{
    enter();
    auto* pProxy = qobject_cast<TAppearanceTypeListModelSortFilterProxy*>(
        m_pController->appearanceTypeListModel().value<QObject*>());
    ASSERT_NE(pProxy, nullptr);
    // The empty list is the condition for this path: the details have no row to select, so the
    // controller has to put their type into the list itself.
    ASSERT_EQ(pProxy->rowCount(), 0) << "no category and no search yet";
    QSignalSpy selections(m_pController.get(), &market::TMarketController::itemListSelectionRequest);
    market::TMarketItemDetails details;
    details.m_ObjectTypeID = 150;
    // Three texts are filled, at the first place, the description's and the last. The others stay
    // empty and must leave no line, so three labelled lines come out.
    details.m_Texts[0] = QStringLiteral("5");
    details.m_Texts[market::DetailDescription] = QStringLiteral("A plain coin");
    details.m_Texts[market::DetailTextCount - 1] = QStringLiteral("3");
    // A day holds the number of sales, the gold they brought, the lowest and the highest price.
    // Four sales for 6000 give the average of 1500 expected below, and a side without days shows
    // zeros instead of dividing by none.
    details.m_BuyStatistics = market::TMarketStatistics::fromDays({{4, 6000, 1000, 2000}});
    details.m_SellStatistics = market::TMarketStatistics::fromDays({});
    m_pSession->getMarketStorage()->setItemDetails(details);

    EXPECT_EQ(m_pController->selectedTypeId(), 150);
    EXPECT_EQ(pProxy->rowCount(), 1) << "the list shows the detailed type";
    ASSERT_GE(selections.count(), 1);
    // The last request is read and not the first, because the list may ask for more than one
    // selection on its way. Its argument is a row, here the only one shown.
    EXPECT_EQ(selections.last().at(0).toInt(), 0);
    EXPECT_EQ(page()->property("itemDetailsModel").toString(),
              QStringList({qtTrId("market_stats_armor").arg(QStringLiteral("5")),
                           qtTrId("market_stats_description").arg(QStringLiteral("A plain coin")) + QLatin1Char('.'),
                           qtTrId("market_stats_tier").arg(QStringLiteral("3"))})
                  .join(QLatin1Char('\n')));
    const QString blanks = QStringLiteral("  ");
    // Builds one side as the page prints it, a header and four lines set in by two blanks. The
    // prices are passed as finished texts, so the grouping of the thousands is checked too.
    const auto sideLines = [&](const char* header, const char* transactions, const char* highest, const char* average,
                               const char* lowest) {
        return QStringList{qtTrId(header),
                           blanks +
                               qtTrId("market_stats_number_of_transactions").arg(QString::fromLatin1(transactions)),
                           blanks + qtTrId("market_stats_highest_price").arg(QString::fromLatin1(highest)),
                           blanks + qtTrId("market_stats_average_price").arg(QString::fromLatin1(average)),
                           blanks + qtTrId("market_stats_lowest_price").arg(QString::fromLatin1(lowest))};
    };
    EXPECT_EQ(page()->property("itemStatisticsModel").toString(),
              (sideLines("market_buy_offers_nocount", "4", "2,000", "1,500", "1,000") +
               sideLines("market_sell_offers_nocount", "0", "0", "0", "0"))
                  .join(QLatin1Char('\n')));
}

// Details of one tier that answer a browse from elsewhere put the list on
// that tier's row among the rows the list shows.
TEST_F(MarketPage, DetailsFromElsewhereSelectTheirTiersRow)
{
    auto* pProxy = listTheClassifiedSword();
    ASSERT_NE(pProxy, nullptr);
    ASSERT_EQ(pProxy->rowCount(), 0);
    // The source model already has the tier rows while the proxy shows none, which makes the
    // details responsible for what becomes visible.
    ASSERT_GE(pProxy->sourceListModel().rowCount(), 2) << "a row per tier";
    market::TMarketItemDetails details;
    details.m_ObjectTypeID = classifiedSword;
    // The rows follow the tiers from 0, so tier 1 is the row with index 1. Matching the type alone
    // would stop at row 0, which has the same id.
    details.m_Tier = std::uint8_t(1);
    m_pSession->getMarketStorage()->setItemDetails(details);
    EXPECT_EQ(m_pController->selectedTypeId(), classifiedSword);
    QQuickItem* pList = findItem(page(), QStringLiteral("marketCategorySelection"));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->property("selectedRow").toInt(), 1);
}

// The form's offer, the cancel, the history and own-offer buttons and the
// refresh each ask the server for their own thing.
TEST_F(MarketPage, TheOfferButtonsAndViewsAskTheServerForTheirOwnThing)
{
    enter();
    std::vector<pp::GameclientMessageMarketCreate> creates;
    std::vector<pp::GameclientMessageMarketBrowse> browses;
    std::vector<pp::GameclientMessageMarketCancel> cancels;
    QObject::connect(handler().get(), &market::TMarketProtocolMessageHandler::sendMarketCreate,
                     [&](const pp::GameclientMessageMarketCreate& m) { creates.push_back(m); });
    QObject::connect(handler().get(), &market::TMarketProtocolMessageHandler::sendMarketBrowse,
                     [&](const pp::GameclientMessageMarketBrowse& m) { browses.push_back(m); });
    QObject::connect(handler().get(), &market::TMarketProtocolMessageHandler::sendMarketCancel,
                     [&](const pp::GameclientMessageMarketCancel& m) { cancels.push_back(m); });
    m_pController->onMarketCategoryItemSelected(3031, 0);
    // Selecting an object sends a browse by itself. It takes index 0, so the three requests made
    // further down are found at 1 to 3.
    ASSERT_EQ(browses.size(), 1u);

    // One valid offer and two incomplete ones: the first sell call has no amount, the second no
    // price. Both are dropped before a message is made, so one create is left.
    m_pController->onMarketOfferCreate(QStringLiteral("buy"), 3, 250, true);
    m_pController->onMarketOfferCreate(QStringLiteral("sell"), 0, 250, false);
    m_pController->onMarketOfferCreate(QStringLiteral("sell"), 2, 0, false);
    ASSERT_EQ(creates.size(), 1u) << "no amount or no price: nothing is offered";
    EXPECT_EQ(creates[0].offer_type(), pp::OFFER_TYPE_BUY);
    EXPECT_EQ(creates[0].object().type_id(), 3031u);
    EXPECT_EQ(creates[0].amount(), 3u);
    EXPECT_EQ(creates[0].piece_price(), 250u);
    EXPECT_TRUE(creates[0].is_anonymous());

    m_pController->onMarketOfferCancel(1700000000, 7);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].offer_id().termination_timestamp(), 1700000000u);
    EXPECT_EQ(cancels[0].offer_id().counter(), 7u);

    m_pController->onMarketHistoryOpened();
    m_pController->onMarketOwnOffersOpened();
    m_pController->onMarketRefreshOffers();
    ASSERT_EQ(browses.size(), 4u);
    EXPECT_EQ(browses[1].browse_type(), pp::EXPIRED_OFFER);
    EXPECT_EQ(browses[2].browse_type(), pp::ACTIVE_OFFER);
    EXPECT_EQ(browses[3].browse_type(), pp::SINGLE_OBJECT);
    // Opening the history and the own offers does not change the selected type, so the refresh can
    // still ask for object 3031.
    EXPECT_EQ(browses[3].object().type_id(), 3031u) << "the refresh asks for the selected type again";

    // The own offers fill their own tables.
    market::TMarketOffer own;
    own.m_OfferID = {1700000000, 7};
    own.m_OfferType = market::OFFER_TYPE_BUY;
    own.m_ObjectTypeID = 3031;
    own.m_Amount = 2;
    own.m_PiecePrice = 10;
    // The pair holds the buy offers first and the sell offers second. The one offer stands in the
    // first part, so the table of own sell offers has to stay empty.
    m_pSession->getMarketStorage()->setOwnOffers({{own}, {}});
    EXPECT_EQ(rowsOf("ownBuyOffersModel").size(), 1);
    EXPECT_TRUE(rowsOf("ownSellOffersModel").isEmpty());

    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(m_pController.get(), &market::TMarketController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    m_pController->onGetCoinsButtonClicked();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->type(), 172);

    // The market message closes on its OK.
    m_pController->showMarketMessage(QStringLiteral("Your offer was accepted."));
    ASSERT_TRUE(m_pController->messageDialog().isShown());
    m_pController->messageDialog().onDialogButtonClicked(TMessageDialogButton::OK, false);
    EXPECT_FALSE(m_pController->messageDialog().isShown());
}

// The locker-only flag follows its option, and a search that changes only
// the flag writes it back (a new search text takes the flag silently).
TEST_F(MarketPage, TheLockerOnlyFlagFollowsItsOptionBothWays)
{
    enter();
    QSignalSpy changed(m_pController.get(), &market::TMarketController::showLockerOnlyChanged);
    // The option starts out as false; the steps below count changes from there.
    ASSERT_FALSE(m_pController->showLockerOnly());
    m_pOptions->setBoolOption(config::marketShowLockerOnly, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pController->showLockerOnly(); }));
    EXPECT_EQ(changed.count(), 1);
    // A new text with the flag already on: the search is taken over and no change is reported. The
    // next call repeats the text and differs in the flag alone, which is the case that writes the
    // option and raises the count to 2.
    m_pController->onMarketFilterSelected(QStringLiteral("a"), false, false, false, false, true);
    EXPECT_EQ(changed.count(), 1);
    m_pController->onMarketFilterSelected(QStringLiteral("a"), false, false, false, false, false);
    EXPECT_FALSE(m_pController->showLockerOnly());
    EXPECT_FALSE(m_pOptions->getBoolOption(config::marketShowLockerOnly));
    EXPECT_EQ(changed.count(), 2);
}

// The texts of the items directly below the row of the given name.
QStringList textsOfRow(QQuickItem* pRow)
{
    QStringList texts;
    if (pRow == nullptr)
        return texts;
    // Hidden items are left out, so a column that a table does not show is missing from the
    // result. Items without a text property are skipped as well, while an empty text still counts
    // as an entry.
    for (QQuickItem* pChild : pRow->childItems()) {
        if (pChild->isVisible() && pChild->property("text").isValid())
            texts << pChild->property("text").toString();
    }
    return texts;
}

TEST_F(MarketPage, TheTablesAreHeadedAndTheFormStaysInPlace)
{
    enter();
    handler()->handleMarketBrowseMessage(body(pageBrowse, pp::gameserver_message_market_browse));
    const QStringList offerHeaders{QStringLiteral("Name"), QStringLiteral("Amount"), QStringLiteral("Piece Price"),
                                   QStringLiteral("Total Price"), QStringLiteral("Ends at")};
    // Drawing a frame makes the scene finish its layout, so visibility and positions are settled
    // before they are read.
    m_pWindow->grabWindow();
    for (const char* table : {"sellOffersTable", "buyOffersTable"}) {
        EXPECT_EQ(textsOfRow(findItem(findItem(page(), QString::fromLatin1(table)), QStringLiteral("offerHeaders"))),
                  offerHeaders)
            << table;
    }
    // The history's tables add the status to offers that ended; the own
    // offers' tables show the same columns without it, for offers that are
    // still on and end in the future.
    const auto shownHistoryHeaders = [&] {
        QStringList shown;
        // The own offers and the history use the same table name, so a plain search by name could
        // find the table of the view that is hidden. Invisible branches are not entered, which
        // leaves the table on show; the std::function is there so that the lambda can call itself.
        const std::function<void(QQuickItem*)> search = [&](QQuickItem* pItem) {
            if (!pItem->isVisible())
                return;
            if (pItem->objectName() == QLatin1String("historySellTable")) {
                shown = textsOfRow(findItem(pItem, QStringLiteral("historyHeaders")));
                return;
            }
            for (QQuickItem* pChild : pItem->childItems())
                search(pChild);
        };
        search(page());
        return shown;
    };
    const QStringList columns{QStringLiteral("Item Name"), QStringLiteral("Amount"), QStringLiteral("Piece Price"),
                              QStringLiteral("Total Price")};
    const QStringList ownHeaders = columns + QStringList{QStringLiteral("Ends at")};
    const QStringList historyHeaders = columns + QStringList{QStringLiteral("Ended at"), QStringLiteral("Status")};
    page()->setProperty("pageState", QStringLiteral("MYOFFERS"));
    EXPECT_EQ(shownHistoryHeaders(), ownHeaders);
    page()->setProperty("pageState", QStringLiteral("OFFERHISTORY"));
    EXPECT_EQ(shownHistoryHeaders(), historyHeaders);
    // The field and button checks below belong to the offers view, so the page goes back to it
    // first.
    page()->setProperty("pageState", QStringLiteral("OFFERS"));

    // Twelve digits fit the price field's height.
    QQuickItem* pPrice = findItem(page(), QStringLiteral("piecePriceField"));
    ASSERT_NE(pPrice, nullptr);
    pPrice->setProperty("text", QStringLiteral("999999999999"));
    // The height left between the paddings must hold the text's own height. A larger font or
    // padding fails here, where a check against the full height of the field would still pass.
    const qreal room =
        pPrice->height() - pPrice->property("topPadding").toReal() - pPrice->property("bottomPadding").toReal();
    EXPECT_GE(room, pPrice->property("contentHeight").toReal()) << "the digits are cut";

    // The create button does not move when the amount and its totals grow.
    QQuickItem* pCreate = findItem(page(), QStringLiteral("createOfferButton"));
    ASSERT_NE(pCreate, nullptr);
    // The maximum is raised first so that the later amount of 5000 lies within it.
    page()->setProperty("maximumOfferCreationAmount", 5000);
    page()->setProperty("creationAmount", 1);
    m_pWindow->grabWindow();
    const qreal before = pCreate->mapToScene(QPointF(0, 0)).x();
    page()->setProperty("creationAmount", 5000);
    m_pWindow->grabWindow();
    // The positions are compared exactly and in the scene, so a shift by a part of a pixel in any
    // surrounding item fails too.
    EXPECT_EQ(pCreate->mapToScene(QPointF(0, 0)).x(), before);
    EXPECT_TRUE(pCreate->isEnabled());
    EXPECT_TRUE(noQmlWarnings());
}

// A sell offer of gold coins that ended sold.
market::TMarketOffer soldOffer(std::uint32_t amount, std::uint64_t piecePrice)
{
    market::TMarketOffer offer;
    offer.m_OfferID = {1000, 1};
    offer.m_OfferType = market::OFFER_TYPE_SELL;
    offer.m_ObjectTypeID = 3031;
    offer.m_Amount = amount;
    offer.m_PiecePrice = piecePrice;
    offer.m_State = market::MARKET_OFFER_EXECUTED;
    return offer;
}

TEST_F(MarketPage, TheHistoryNamesTheTierOfATieredOffer)
{
    enter();
    market::TMarketOffer tiered = soldOffer(1, 10);
    tiered.m_Tier = std::uint8_t(2);
    // A copy that differs in its id and its missing tier alone, so a difference between the two
    // shown names can only come from the tier.
    market::TMarketOffer plain = tiered;
    plain.m_OfferID = {1000, 2};
    plain.m_Tier.reset();
    m_pSession->getMarketStorage()->setHistoryOffers({{}, {tiered, plain}});
    const QList<QObject*> rows = rowsOf("historicSellOffersModel");
    ASSERT_EQ(rows.size(), 2);
    const QString name = rows[0]->property("itemName").toString();
    EXPECT_EQ(rows[0]->property("itemNameWithTier").toString(), qtTrId("market_name_with_tier").arg(name).arg(2));
    // Without a tier the name stays as it is, with no mention of a tier 0.
    EXPECT_EQ(rows[1]->property("itemNameWithTier").toString(), rows[1]->property("itemName").toString());
}

// The history's numbers are length variants: each column shows the longest
// that fits its width, never one running into the next column; the name
// column takes the width the others leave.
TEST_F(MarketPage, TheHistorysNumbersFitTheirColumns)
{
    enter();
    // Large on purpose: 64000 pieces at 9,999,999,999 make a total of 639,999,999,936,000, whose
    // full form is the most likely to be too wide for its column.
    const market::TMarketOffer huge = soldOffer(64000, 9999999999ull);
    m_pSession->getMarketStorage()->setHistoryOffers({{}, {huge}});
    m_pSession->getMarketStorage()->setOwnOffers({{}, {huge}});
    // The cells of the rows the history and the own offers show.
    const auto cells = [&](const QString& name) {
        // Gathers the visible items of one name below the page. Several can match, since each row
        // has its own cells, and the views that are not on show contribute none.
        std::vector<QQuickItem*> found;
        const std::function<void(QQuickItem*)> search = [&](QQuickItem* pItem) {
            if (!pItem->isVisible())
                return;
            if (pItem->objectName() == name)
                found.push_back(pItem);
            for (QQuickItem* pChild : pItem->childItems())
                search(pChild);
        };
        search(page());
        return found;
    };
    for (const char* state : {"OFFERHISTORY", "MYOFFERS"}) {
        SCOPED_TRACE(state);
        page()->setProperty("pageState", QString::fromLatin1(state));
        // A frame is drawn in each round of the wait, so the view gets to build its rows. Exactly
        // one total price means that the one offer is shown and the other view is hidden.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            m_pWindow->grabWindow();
            return cells(QStringLiteral("historyTotalPrice")).size() == 1;
        }));
        for (const char* column : {"historyAmount", "historyPiecePrice", "historyTotalPrice"}) {
            // contentWidth is the width of the text really drawn, and width is what the column
            // allows. Comparing them shows whether a variant that fits was chosen.
            for (QQuickItem* pText : cells(QString::fromLatin1(column)))
                EXPECT_LE(pText->property("contentWidth").toReal(), pText->width()) << column;
        }
        // The character 0x9c separates the length variants that Qt's text item chooses from,
        // longest first. Without it the width check above could pass with a single short text.
        EXPECT_TRUE(cells(QStringLiteral("historyTotalPrice"))[0]->property("text").toString().contains(QChar(0x9c)))
            << "the row gives the variants";
        // The name takes what the other columns leave: the row fills its list.
        ASSERT_EQ(cells(QStringLiteral("historyName")).size(), 1u);
        QQuickItem* pRow = cells(QStringLiteral("historyName"))[0]->parentItem();
        // A list view places its rows in a content item, so the list is two parents above the row.
        // The implicit width is what the columns ask for together, and it has to come out as
        // exactly the list's width.
        QQuickItem* pList = pRow->parentItem()->parentItem();
        EXPECT_EQ(pRow->implicitWidth(), pList->width());
    }
}

// The store shortcut of the potions and runes carries the store's icon
// beside its label.
TEST_F(MarketPage, TheStoreShortcutShowsTheStoresIcon)
{
    enter();
    m_pController->onMarketCategorySelected(10, false, false, false, false, false);
    ASSERT_TRUE(m_pController->showStoreDeeplink());
    QQuickItem* pShortcut = findItem(page(), QStringLiteral("storeShortcut"));
    ASSERT_NE(pShortcut, nullptr);
    m_pWindow->grabWindow();
    EXPECT_GT(pShortcut->opacity(), 0);
    QQuickItem* pIcon = findItem(pShortcut, QStringLiteral("storeShortcutIcon"));
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/icon-orvanstore.png")));
    // The value 1 is Ready in the status of a QML image. A wrong path would give an error status,
    // although the source compared above would still be equal.
    EXPECT_EQ(pIcon->property("status").toInt(), 1) << "the picture loads";
    // The label stands beside the icon, not over it.
    for (QQuickItem* pChild : pShortcut->childItems()) {
        // The label is found by its class name, so no header of the private Qt Quick type is
        // needed. The x values are compared directly, which fits while icon and label share a
        // parent.
        if (pChild->inherits("QQuickText"))
            EXPECT_GE(pChild->x(), pIcon->x() + pIcon->width());
    }
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(MarketPage, TheFormsTextsAndTheirEdges)
{
    // The market is not entered here, since these texts come from the controller's own arithmetic.
    // Selling subtracts the fee, which is why a cheap offer can end below zero: 10 less 20 is -10.
    EXPECT_EQ(m_pController->getTotalPriceOrProfitMultistring(QStringLiteral("sell"), 1, 10), QStringLiteral("-10"))
        << "1 piece at 10 less the smallest fee of 20";
    EXPECT_EQ(m_pController->getMarketFeeMultistring(0, 1000), QStringLiteral("20")) << "amount 0: one piece's fee";
    // The fee here is two percent: 1500 gives 30, and 1000 gives 20, the point where the
    // percentage meets the smallest fee. An amount of 0 is reckoned as one piece.
    EXPECT_EQ(m_pController->getMarketFeeMultistring(0, 1500), QStringLiteral("30")) << "above the smallest fee";
    // A price of 0 gives no fee at all, so the smallest fee does not apply to an offer without a
    // price.
    EXPECT_EQ(m_pController->getMarketFeeMultistring(5, 0), QStringLiteral("0"));
    // Twice the largest value does not fit into 64 bits even before the fee is added. The total
    // has to stop at the limit, as a wrapped one would show up as a small or negative number.
    EXPECT_TRUE(
        m_pController->getTotalPriceOrProfitMultistring(QStringLiteral("buy"), 2, std::numeric_limits<qlonglong>::max())
            .startsWith(QStringLiteral("9,223,372,036,854,775,807")))
        << "a total with its fee stays at the largest value";
    EXPECT_EQ(m_pController->getTotalPriceOrProfitMultistring(QStringLiteral("nonsense"), 1, 10), QString())
        << "an unknown offer type is refused at the border";
}

// The state comes as a plain number so that a test can also pass one without a name, such as 9.
// Left out, it is 0, an active offer.
market::TMarketOffer offerAt(market::EMarketOfferType type, std::uint64_t price, std::int32_t state = 0)
{
    market::TMarketOffer offer;
    offer.m_OfferType = type;
    offer.m_PiecePrice = price;
    offer.m_State = static_cast<market::EMarketOfferState>(state);
    return offer;
}

// Ten sales on five days make an average trustworthy; a price a quarter of
// it away, in the direction that hurts the other side, is marked.
TEST(MarketRows, DubiousMarksNeedTenSalesOnFiveDaysAndAQuarterOff)
{
    using market::TMarketStatistics;
    const TMarketStatistics tenOnFive = TMarketStatistics::fromDays(
        {{2, 2000, 0, 0}, {2, 2000, 0, 0}, {2, 2000, 0, 0}, {2, 2000, 0, 0}, {2, 2000, 0, 0}});
    // Nine sales for 9000 gold keep the average at 1000, so the count of sales is the one thing
    // that differs from the trusted case.
    const TMarketStatistics nineOnFive = TMarketStatistics::fromDays(
        {{2, 2000, 0, 0}, {2, 2000, 0, 0}, {2, 2000, 0, 0}, {2, 2000, 0, 0}, {1, 1000, 0, 0}});
    // Again ten sales with an average of 1000, but the fifth day sold nothing. It shows that days
    // with sales are counted, not days in the list.
    const TMarketStatistics tenOnFour =
        TMarketStatistics::fromDays({{3, 3000, 0, 0}, {3, 3000, 0, 0}, {2, 2000, 0, 0}, {2, 2000, 0, 0}, {0, 0, 0, 0}});
    struct TCase
    {
        const char* what;
        // A reference, so the statistics have to be declared before the table and outlive it, as
        // the three constants above do.
        const TMarketStatistics& statistics;
        market::EMarketOfferType type;
        std::uint64_t price;
        bool dubious;
    };
    // The limits are tested on both sides with an average of 1000: 1250 and 750 are marked, 1249
    // and 751 are not, so the quarter itself counts as dubious. The two cases with too little data
    // use five times the average, a price that could not pass for any other reason.
    const TCase cases[] = {
        {"sell at the average plus a quarter", tenOnFive, market::OFFER_TYPE_SELL, 1250, true},
        {"sell just below it", tenOnFive, market::OFFER_TYPE_SELL, 1249, false},
        {"buy at the average minus a quarter", tenOnFive, market::OFFER_TYPE_BUY, 750, true},
        {"buy just above it", tenOnFive, market::OFFER_TYPE_BUY, 751, false},
        {"nine sales are too few", nineOnFive, market::OFFER_TYPE_SELL, 5000, false},
        {"four days with sales are too few", tenOnFour, market::OFFER_TYPE_SELL, 5000, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(market::isDubiousOffer(offerAt(c.type, c.price), c.statistics), c.dubious);
    }
}

TEST(MarketRows, EachStateHasItsStatusText)
{
    using market::OFFER_TYPE_BUY;
    using market::OFFER_TYPE_SELL;
    EXPECT_EQ(market::offerStatusText(offerAt(OFFER_TYPE_SELL, 1, 0)), qtTrId("market_status_active"));
    EXPECT_EQ(market::offerStatusText(offerAt(OFFER_TYPE_SELL, 1, 1)), qtTrId("market_status_canceled"));
    EXPECT_EQ(market::offerStatusText(offerAt(OFFER_TYPE_SELL, 1, 2)), qtTrId("expired"));
    // State 3 is worded from the player's side: the same number reads as sold for a sell offer and
    // as bought for a buy offer. The other states tested here use one text.
    EXPECT_EQ(market::offerStatusText(offerAt(OFFER_TYPE_SELL, 1, 3)), qtTrId("market_status_sold"));
    EXPECT_EQ(market::offerStatusText(offerAt(OFFER_TYPE_BUY, 1, 3)), qtTrId("market_status_bought"));
    // A number outside the known states gives a fixed text instead of an empty cell, so a new
    // state from the server still shows something.
    EXPECT_EQ(market::offerStatusText(offerAt(OFFER_TYPE_BUY, 1, 9)), QStringLiteral("unknown"));
    EXPECT_NE(qtTrId("market_status_canceled"), qtTrId("expired")) << "the texts tell the states apart";
}

} // namespace
} // namespace orvan::gamewindow::test
