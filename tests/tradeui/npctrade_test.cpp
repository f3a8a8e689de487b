// The NPC trade widget on its real page over a session with the NPC trade
// storage and handler: preselected amounts, the large-trade warning, prices
// with backpacks, currencies, the name filter, sorting and the list's
// scroll requests.
#include "charactersession.h"
#include "graphicsdialogtest.h"

#include "config/sidebaroptions.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "instances/objectappearanceinstances.h"
#include "support/generatedappearances.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "tradeui/npctradecontroller.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;
using trade::TNPCTradeItem;

// Each test drives the controller directly or through its page, and reads the result from the
// proxy, the saved options or the messages caught in m_Buys and m_Sells. After changing goods,
// offer or options, a test calls updateListNow() before it reads rows or amounts.
class NPCTradeWidget : public TGraphicsDialogTest
{
protected:
    // Session, storage and handler are complete before the widget gets the session, and the offer
    // is in the storage before the first list update.
    void SetUp() override
    {
        TDialogTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test's body, so no test runs without its
        // generated appearances.
        ASSERT_TRUE(set().error().isEmpty());
        m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
        m_pSession->appearancesManager = set().manager();
        m_pStorage =
            std::make_shared<trade::TNPCTradeStorage>(m_pSession->playerData, nullptr, m_pSession->m_pSidebarOptions);
        m_pHandler = std::make_shared<trade::TNPCTradeProtocolMessageHandler>(m_pStorage, m_pFactory, nullptr);
        m_pSession->npcTradeStorage = m_pStorage;
        m_pSession->npcTradeProtocolMessageHandler = m_pHandler;
        m_pSession->objectAppearanceInstanceInfoStorage =
            std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
        // The handler's outgoing messages end in these vectors, which makes "nothing was sent"
        // checkable as an unchanged size.
        QObject::connect(m_pHandler.get(), &trade::TNPCTradeProtocolMessageHandler::sendBuyObject,
                         [this](const pp::GameclientMessageBuyObject& m) { m_Buys.push_back(m); });
        QObject::connect(m_pHandler.get(), &trade::TNPCTradeProtocolMessageHandler::sendSellObject,
                         [this](const pp::GameclientMessageSellObject& m) { m_Sells.push_back(m); });
        // Gold and capacity are large enough that neither limits a trade by default; tests about
        // these limits lower them. Capacity counts in hundredths, so 1,000,000 is 10,000.00 oz.
        m_pSession->playerData->setBankGold(1000000);
        m_pSession->playerData->setFreeCapacity(1000000);
        // Called directly so that the storage takes over the figures at once. Tests that change
        // them later wait with qWaitFor until the new value has arrived.
        m_pStorage->onPlayerDataChanged();
        // The numbers are sale price, purchase price and weight. The player pays the sale price: a
        // light rune costs 1 and a bag 10, and the bag weighs 800 hundredths.
        m_pStorage->setTraderOffer(QStringLiteral("Aldo"), {row("table:light_rune", "light rune", 1, 1, 10),
                                                            row("table:bag", "bag", 10, 5, 800)});
        m_pWidget = std::make_unique<TNPCTradeController>(root(), m_pEngine.get());
        m_pWidget->setGameSession(m_pSession);
        m_pWidget->updateListNow();
    }
    void TearDown() override
    {
        // The widget was built with the base fixture's root item and engine, so it goes before the
        // base tears down.
        m_pWidget.reset();
        TDialogTest::TearDown();
    }

    static const orvan::test::TGeneratedAppearances& set() { return orvan::test::TGeneratedAppearances::instance(); }
    // The generated set decides which id a role gets, so tests ask for ids by role and don't write
    // numbers.
    static std::uint16_t idOf(const char* role)
    {
        return static_cast<std::uint16_t>(set().role(QString::fromLatin1(role)).second);
    }
    // Builds one offer entry with a real appearance instance. Sale is what the player pays for one
    // object, purchase what the trader pays for it.
    TNPCTradeItem row(const char* role, const char* name, std::uint32_t sale, std::uint32_t purchase,
                      std::uint32_t weight) const
    {
        TNPCTradeItem item;
        const auto& type = set().roleType(QString::fromLatin1(role));
        // The type decides the kind of instance: cumulative types become a stack with a count of
        // 1, others a plain object. The two kinds have different trade limits, which the amount
        // tests rely on.
        item.appearance = type.isCumulative() ? m_pFactory->createCumulativeObject(type.id(), 1, {})
                                              : m_pFactory->createObject(type.id(), {}, {});
        item.name = QString::fromLatin1(name);
        item.salePrice = sale;
        item.purchasePrice = purchase;
        item.weight = weight;
        return item;
    }
    // Reads through the proxy and not the source model, so the names are already filtered and in
    // sorted order.
    QStringList shownNames() const
    {
        QStringList names;
        auto& proxy = m_pWidget->proxy();
        for (int r = 0; r < proxy.rowCount(); ++r)
            names << proxy.index(r, 0).data(TTraderInventoryModel::NameRole).toString();
        return names;
    }
    // Changes a copy of the saved record and stores it whole, so options that the callback doesn't
    // touch keep their values. The list is updated at once because sorting and amounts depend on
    // the options.
    void setOptions(const std::function<void(config::TNpcTradeOptions&)>& change)
    {
        auto options = m_pSession->m_pSidebarOptions->getNpcTradeOptions();
        change(options);
        m_pSession->m_pSidebarOptions->setNpcTradeOptions(options);
        m_pWidget->updateListNow();
    }

    QTemporaryDir m_Base;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(set().manager());
    std::shared_ptr<TCharacterSession> m_pSession;
    std::shared_ptr<trade::TNPCTradeStorage> m_pStorage;
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> m_pHandler;
    std::unique_ptr<TNPCTradeController> m_pWidget;
    std::vector<pp::GameclientMessageBuyObject> m_Buys;
    std::vector<pp::GameclientMessageSellObject> m_Sells;
};

TEST_F(NPCTradeWidget, SelectingPreselectsWhatCanBeTraded)
{
    const auto rune = idOf("table:light_rune");
    const auto bag = idOf("table:bag");
    m_pWidget->traderObjectSelected(rune, 0);
    EXPECT_EQ(m_pWidget->amountPreselected(), 1) << "buying preselects one";

    // Both holdings exceed what one sale may carry: 20,000 runes are cut to 10,000 and 300 bags to
    // 100.
    m_pStorage->setPlayerGoods({{rune, 20000}, {bag, 300}});
    m_pWidget->switchToSellItems();
    m_pWidget->updateListNow();
    m_pWidget->traderObjectSelected(rune, 0);
    EXPECT_EQ(m_pWidget->amountPreselected(), 10000) << "a stack sells at most 10,000";
    m_pWidget->traderObjectSelected(bag, 0);
    EXPECT_EQ(m_pWidget->amountPreselected(), 100) << "other objects at most 100";
    // The option for selling equipped items is left at its default here, so the sent message has
    // to carry the flag that spares them.
    m_pWidget->buyOrSellSelectedGoods(5);
    ASSERT_EQ(m_Sells.size(), 1u);
    EXPECT_TRUE(m_Sells[0].ignore_equipped()) << "worn objects stay while selling them is not allowed";

    m_pWidget->switchToBuyItems();
    // The balance is read from bank and inventory gold together, so the bank is emptied first and
    // 5 gold remain. A bag costs 10.
    m_pSession->playerData->setBankGold(0);
    m_pSession->playerData->setInventoryGold(5);
    // The changed gold reaches the widget only while events are processed; selecting before that
    // would still count the old balance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidget->availableBalance() == 5; }));
    m_pWidget->updateListNow();
    m_pWidget->traderObjectSelected(bag, 0);
    EXPECT_EQ(m_pWidget->amountPreselected(), 0) << "nothing affordable";
    // Money arriving later makes the kept selection preselect one.
    m_pSession->playerData->setInventoryGold(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidget->availableBalance() == 50; }));
    m_pWidget->updateListNow();
    // The bag wasn't selected again. 50 gold would pay for five bags, yet the amount goes from 0
    // to 1, as for a fresh choice when buying.
    EXPECT_EQ(m_pWidget->amountPreselected(), 1);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(NPCTradeWidget, LargeTradesAskFirstUnlessTheWarningIsOff)
{
    m_pWidget->traderObjectSelected(idOf("table:light_rune"), 0);
    // Neither end of the range gets through: 0 trades nothing, and 10001 is one more than the
    // 10,000 allowed for a stackable type.
    m_pWidget->buyOrSellSelectedGoods(0);
    m_pWidget->buyOrSellSelectedGoods(10001);
    EXPECT_TRUE(m_Buys.empty());
    m_pWidget->buyOrSellSelectedGoods(100);
    ASSERT_EQ(m_Buys.size(), 1u) << "100 trades at once";
    EXPECT_EQ(m_Buys[0].amount(), 100u);

    m_pWidget->buyOrSellSelectedGoods(101);
    EXPECT_EQ(m_Buys.size(), 1u) << "101 asks first";
    // The purchase is held back while the dialog is open. Emitting acceptClicked stands for the
    // player's confirmation, and its argument is the state of the box that turns the warning off.
    ASSERT_NE(m_pWidget->largeTradeDialog()->dialogItem(), nullptr);
    emit m_pWidget->largeTradeDialog()->acceptClicked(false);
    ASSERT_EQ(m_Buys.size(), 2u);
    EXPECT_EQ(m_Buys[1].amount(), 101u);
    EXPECT_FALSE(m_pSession->m_pSidebarOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning);

    // The first confirmation left the box unticked, so 150 asks again. This time the box is
    // ticked, which both sends the purchase and saves the option.
    m_pWidget->buyOrSellSelectedGoods(150);
    emit m_pWidget->largeTradeDialog()->acceptClicked(true);
    EXPECT_EQ(m_Buys.size(), 3u);
    EXPECT_TRUE(m_pSession->m_pSidebarOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning)
        << "the ticked box turns the warning off";
    m_pWidget->buyOrSellSelectedGoods(200);
    // No acceptClicked is emitted for the 200, so the fourth message can only come from buying
    // directly.
    EXPECT_EQ(m_Buys.size(), 4u) << "no question any more";
}

TEST_F(NPCTradeWidget, BackpacksAddToThePriceWhenPaidInGold)
{
    setOptions([](config::TNpcTradeOptions& o) { o.purchaseShoppingBagWhenBuying = true; });
    m_pWidget->traderObjectSelected(idOf("table:light_rune"), 0);
    m_pWidget->setAmountPreselected(250);
    // 250 runes at 1 gold are 250. They fill stacks of 100, 100 and 50, which fit one backpack for
    // 20 gold.
    EXPECT_EQ(m_pWidget->buyOrSellPriceValue(), 250u + 20u) << "three stacks, one backpack";
    // Stacks of 100, twenty stacks a backpack.
    const struct
    {
        // The steps lie where a stack or a backpack overflows: 2000 is exactly 20 stacks and needs
        // one backpack, 2001 starts a 21st stack and needs two, and 4001 makes 41 stacks and needs
        // three.
        int amount;
        std::uint64_t backpacks;
    } stackedCases[] = {{1, 1}, {99, 1}, {100, 1}, {2000, 1}, {2001, 2}, {4001, 3}};
    for (const auto& c : stackedCases) {
        SCOPED_TRACE(c.amount);
        m_pWidget->setAmountPreselected(c.amount);
        EXPECT_EQ(m_pWidget->buyOrSellPriceValue(), static_cast<std::uint64_t>(c.amount) + c.backpacks * 20u);
    }
    // Bags don't stack, so each takes a place of its own: 21 bags at 10 gold are 210, and the 21st
    // needs a second backpack, which adds 2 × 20.
    m_pWidget->traderObjectSelected(idOf("table:bag"), 0);
    m_pWidget->setAmountPreselected(21);
    EXPECT_EQ(m_pWidget->buyOrSellPriceValue(), 210u + 40u) << "21 objects, two backpacks";
    m_pWidget->buyOrSellSelectedGoods(21);
    ASSERT_EQ(m_Buys.size(), 1u);
    EXPECT_TRUE(m_Buys[0].buy_in_backpacks());

    // A quest-flag currency: no picture, the stock label, no backpacks.
    m_pStorage->setTradeCurrency(trade::TQuestFlagCurrency{QStringLiteral("Festival Tokens")});
    EXPECT_EQ(m_pWidget->currencyTypeId(), 0);
    EXPECT_FALSE(m_pWidget->currencyIsGold());
    EXPECT_EQ(m_pWidget->currencyName(), QStringLiteral("Festival Tokens"));
    // The backpack option is still on and 21 bags are still selected, but the 40 gold for
    // backpacks drop out of the price with the new currency.
    EXPECT_EQ(m_pWidget->buyOrSellPriceValue(), 210u);
    // Tokens are counted apart from gold, so they get a balance of their own that covers the 210.
    m_pStorage->setQuestFlagCurrencyBalance(100000);
    m_pWidget->updateListNow();
    m_pWidget->buyOrSellSelectedGoods(21);
    ASSERT_EQ(m_Buys.size(), 2u);
    EXPECT_FALSE(m_Buys[1].buy_in_backpacks()) << "backpacks are bought with gold only";
}

TEST_F(NPCTradeWidget, RowsShowPriceAndWeightAndBuyingStopsAtTheCapacity)
{
    // The same offer as in the fixture, except that the rune weighs 0, to show a row without a
    // weight.
    m_pStorage->setTraderOffer(QStringLiteral("Aldo"),
                               {row("table:light_rune", "light rune", 1, 1, 0), row("table:bag", "bag", 10, 5, 800)});
    m_pWidget->updateListNow();
    // Finds the row by name, as its position depends on the sorting. A name that isn't shown gives
    // an empty text, which fails the comparison below.
    const auto textOf = [&](const QString& name) {
        auto& proxy = m_pWidget->proxy();
        for (int r = 0; r < proxy.rowCount(); ++r)
            if (proxy.index(r, 0).data(TTraderInventoryModel::NameRole).toString() == name)
                return proxy.index(r, 0).data(TTraderInventoryModel::PriceAndWeightRole).toString();
        return QString();
    };
    EXPECT_EQ(textOf(QStringLiteral("bag")), QStringLiteral("10 gold, 8.00 oz")) << "hundredths of the unit";
    EXPECT_EQ(textOf(QStringLiteral("light rune")), QStringLiteral("1 gold")) << "no weight, no weight text";

    // 1,600 hundredths carry two bags of 800 unless the capacity is ignored.
    m_pSession->playerData->setFreeCapacity(1600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStorage->freeCapacity() == 1600; }));
    m_pWidget->updateListNow();
    m_pWidget->traderObjectSelected(idOf("table:bag"), 0);
    m_pWidget->setAmountPreselected(50);
    // 50 bags are asked for, but 1600 / 800 = 2 fit, so setAmountPreselected() lowers the amount
    // and doesn't refuse it.
    EXPECT_EQ(m_pWidget->amountPreselected(), 2);
    setOptions([](config::TNpcTradeOptions& o) { o.ignoreCapacityWhenBuying = true; });
    // The same request is made again with the capacity ignored. 50 bags cost 500 gold, which the
    // fixture's gold covers, so nothing lowers it.
    m_pWidget->setAmountPreselected(50);
    EXPECT_EQ(m_pWidget->amountPreselected(), 50);

    // Bought backpacks weigh 1,800 hundredths each (20 bags fill one), and
    // they are carried too.
    setOptions([](config::TNpcTradeOptions& o) {
        o.ignoreCapacityWhenBuying = false;
        o.purchaseShoppingBagWhenBuying = true;
    });
    // The backpack's 1800 come off the capacity first: 1600 can't even carry the backpack, 2599
    // leaves 799 and no bag, 2600 leaves 800 and one bag, 3399 leaves 1599 and still one, 3400
    // leaves 1600 and two.
    const struct
    {
        int capacity;
        int bags;
    } backpackCases[] = {{1600, 0}, {2599, 0}, {2600, 1}, {3399, 1}, {3400, 2}};
    for (const auto& c : backpackCases) {
        SCOPED_TRACE(c.capacity);
        m_pSession->playerData->setFreeCapacity(c.capacity);
        // The storage takes over the capacity while events run. Without the wait, a case could be
        // worked out with the capacity of the one before.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStorage->freeCapacity() == c.capacity; }));
        m_pWidget->updateListNow();
        m_pWidget->traderObjectSelected(idOf("table:bag"), 0);
        m_pWidget->setAmountPreselected(50);
        EXPECT_EQ(m_pWidget->amountPreselected(), c.bags);
    }
}

TEST_F(NPCTradeWidget, TheNameFilterIsTrimmedAndCaseBlindAndSortingFollowsTheOptions)
{
    // Blanks around the text and capitals both have to be ignored for "light rune" to match.
    m_pWidget->requestFilterByName(QStringLiteral("  RUNE "));
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("light rune")});
    // An empty filter shows the whole offer again, sorted by the default field.
    m_pWidget->requestFilterByName(QString());
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("bag"), QStringLiteral("light rune")})) << "by name";

    // By name the bag comes first, by price the rune with 1 against 10, so the reversed order
    // shows that the option took effect.
    setOptions([](config::TNpcTradeOptions& o) { o.sortFieldWhenBuying = config::ENpcTradeSortField::Price; });
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("light rune"), QStringLiteral("bag")})) << "by price";
    // The rune weighs 10 and the bag 800. The selling field is set in the same step but only
    // matters after the switch to selling below.
    setOptions([](config::TNpcTradeOptions& o) {
        o.sortFieldWhenBuying = config::ENpcTradeSortField::Weight;
        o.sortFieldWhenSelling = config::ENpcTradeSortField::Amount;
    });
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("light rune"), QStringLiteral("bag")})) << "lightest first";

    // Selling by amount: the most sellable first.
    m_pStorage->setPlayerGoods({{idOf("table:light_rune"), 5}, {idOf("table:bag"), 300}});
    // Each direction sorts by its own field, so the switch alone changes the order from weight to
    // amount. 300 bags stand against 5 runes, so the bag leads.
    m_pWidget->switchToSellItems();
    m_pWidget->updateListNow();
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("bag"), QStringLiteral("light rune")})) << "most first";

    // Equal names, in any letter case, order by the smaller type id.
    m_pWidget->switchToBuyItems();
    // The buying list still sorts by weight, and both weigh 10. The names differ only in case, so
    // neither weight nor name decides and the type id has to.
    m_pStorage->setTraderOffer(QStringLiteral("Aldo"),
                               {row("table:light_rune", "Bag", 1, 1, 10), row("table:bag", "bag", 10, 5, 10)});
    m_pWidget->updateListNow();
    // The ids come from the generated set, so the expected order is worked out from them and not
    // written down.
    const bool runeFirst = idOf("table:light_rune") < idOf("table:bag");
    EXPECT_EQ(shownNames(), runeFirst ? (QStringList{QStringLiteral("Bag"), QStringLiteral("bag")})
                                      : (QStringList{QStringLiteral("bag"), QStringLiteral("Bag")}));
}

TEST_F(NPCTradeWidget, AmountChangesWhileSellingKeepTheScrollAndARemovedTypeResetsIt)
{
    const auto rune = idOf("table:light_rune");
    const auto bag = idOf("table:bag");
    m_pStorage->setPlayerGoods({{rune, 5}, {bag, 2}});
    m_pWidget->switchToSellItems();
    m_pWidget->updateListNow();
    // The spies start once the selling list is up, so the switch to selling isn't counted.
    QSignalSpy keep(m_pWidget.get(),
                    &TNPCTradeController::requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate);
    QSignalSpy top(m_pWidget.get(), &TNPCTradeController::requestPositionViewAtBeginning);
    // One rune fewer leaves the same two types in the list. The view may stay where the player
    // scrolled it, so the list asks for the position to be kept.
    m_pStorage->setPlayerGoods({{rune, 4}, {bag, 2}});
    m_pWidget->updateListNow();
    EXPECT_EQ(keep.count(), 1);
    EXPECT_EQ(top.count(), 0);

    m_pStorage->setTraderOffer(QStringLiteral("Aldo"), {row("table:bag", "bag", 10, 5, 800)});
    // The direction is set to selling after the new offer, so that the update below concerns the
    // selling list. The rune has gone from it, and the view goes back to the top.
    m_pStorage->setTradeDirection(trade::SELL);
    m_pWidget->updateListNow();
    EXPECT_EQ(top.count(), 1);
}

// At the sidebar's own width the buttons and the amount field lie inside the
// widget.
TEST_F(NPCTradeWidget, TheControlsFitTheSidebarWidth)
{
    // No width is given to the widget here, so the one it sets itself is measured.
    QQuickItem* pWidget = m_pWidget->widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    pWidget->setParentItem(root());
    pWidget->setPosition(QPointF(0, 0));
    pWidget->setProperty("widgetHeight", 400);
    // Until the widget has a width, the controls' positions say nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWidget->width() > 0; }));
    for (const char* name : {"buyButton", "sellButton", "amountField", "okButton"}) {
        QQuickItem* pButton = findItem(pWidget, QString::fromLatin1(name));
        ASSERT_NE(pButton, nullptr) << name;
        // The controls may be nested in other items, so their rectangles are mapped to the
        // widget's coordinates before they are compared with its width.
        const QRectF shown = pButton->mapRectToItem(pWidget, QRectF(0, 0, pButton->width(), pButton->height()));
        EXPECT_LE(shown.right(), pWidget->width())
            << name << " ends at " << shown.right() << " of " << pWidget->width();
        // A control squeezed to no width would pass the check above, so it has to have some.
        EXPECT_GT(shown.width(), 0) << name;
    }
}

// Driven through the page as a player drives it: the buy and sell buttons
// switch the list, a clicked row becomes the current one with its amount on
// the slider, "ok" sends that amount, and does nothing without a row or an
// amount.
TEST_F(NPCTradeWidget, ThePageTradesTheClickedRowsAmount)
{
    // Placed in the window as a sidebar places it, high enough to show rows.
    QQuickItem* pWidget = m_pWidget->widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    pWidget->setParentItem(root());
    pWidget->setPosition(QPointF(0, 0));
    pWidget->setWidth(260);
    pWidget->setProperty("widgetHeight", 400);
    QQuickItem* pList = findItem(pWidget, QStringLiteral("goodsList"));
    QQuickItem* pSlider = findItem(pWidget, QStringLiteral("amountSlider"));
    QQuickItem* pAmount = findItem(pWidget, QStringLiteral("amountField"));
    QQuickItem* pOk = findItem(pWidget, QStringLiteral("okButton"));
    // The helpers and clicks below use these items without checking them again.
    ASSERT_TRUE(pList && pSlider && pAmount && pOk);
    // Follows the page's row layout: a row's first child holds the columns, the second column
    // holds the texts, and the first text is the name. A change to that layout in the page has to
    // be followed here. Children that don't fit the pattern are passed over, and null means that
    // no such row has been created yet, so callers wait for it.
    const auto row = [&](const QString& name) -> QQuickItem* {
        QQuickItem* pContent = pList->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* pRow : pContent != nullptr ? pContent->childItems() : QList<QQuickItem*>()) {
            const QList<QQuickItem*> columns = pRow->childItems().value(0) != nullptr
                                                   ? pRow->childItems().value(0)->childItems()
                                                   : QList<QQuickItem*>();
            QQuickItem* pTexts = columns.value(1);
            if (pTexts != nullptr && pTexts->childItems().value(0) != nullptr &&
                pTexts->childItems().value(0)->property("text").toString() == name)
                return pRow;
        }
        return nullptr;
    };
    // The list's index is negative while no row is current.
    const auto current = [&] { return pList->property("currentIndex").toInt(); };
    const auto shownAmount = [&] { return pAmount->property("text").toString(); };

    // Buying: nothing current, so "ok" sends nothing.
    clickItem(pOk);
    EXPECT_TRUE(m_Buys.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(QStringLiteral("light rune")) != nullptr; }));
    clickItem(row(QStringLiteral("light rune")));
    // The click makes the row current and brings its preselected amount of 1 into the field;
    // typing before both have happened could be overwritten.
    ASSERT_TRUE(QTest::qWaitFor([&] { return current() >= 0 && shownAmount() == QLatin1String("1"); }))
        << current() << " " << shownAmount().toStdString();

    // The typed amount moves the slider and is what "ok" buys.
    clickItem(pAmount);
    // Selects the "1" already in the field so that the typed digits replace it and the result is
    // 12.
    QTest::keyClick(m_pWindow.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_pWindow.get(), Qt::Key_1);
    QTest::keyClick(m_pWindow.get(), Qt::Key_2);
    // The typed text has to reach the controller before "ok" is clicked, as "ok" trades the
    // controller's amount.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidget->amountPreselected() == 12; }))
        << m_pWidget->amountPreselected();
    clickItem(pOk);
    ASSERT_EQ(m_Buys.size(), 1u);
    EXPECT_EQ(m_Buys[0].object().type_id(), idOf("table:light_rune"));
    EXPECT_EQ(m_Buys[0].amount(), 12u);

    // Selling: the button switches the list to what the player holds; the
    // clicked row preselects all of it.
    m_pStorage->setPlayerGoods({{idOf("table:bag"), 3}});
    clickItem(findItem(pWidget, QStringLiteral("sellButton")));
    // The buying list has a "bag" row too, so waiting for that row alone could click the old list.
    // The direction must have changed and the current row must be cleared first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pWidget->npcIsBuying() && current() < 0; }))
        << m_pWidget->npcIsBuying() << " " << current() << " " << m_pWidget->selectedTypeId() << " at "
        << findItem(pWidget, QStringLiteral("sellButton"))->mapToScene(QPointF()).x() << " in " << m_pWindow->width()
        << "x" << m_pWindow->height();
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(QStringLiteral("bag")) != nullptr; }));
    clickItem(row(QStringLiteral("bag")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return current() >= 0 && shownAmount() == QLatin1String("3"); }))
        << shownAmount().toStdString();
    clickItem(pOk);
    ASSERT_EQ(m_Sells.size(), 1u);
    EXPECT_EQ(m_Sells[0].object().type_id(), idOf("table:bag"));
    EXPECT_EQ(m_Sells[0].amount(), 3u);
    // The sale went out as a sale only: the purchase made earlier is still the one message of its
    // kind.
    EXPECT_EQ(m_Buys.size(), 1u);

    // Back to buying with nothing affordable: the row's amount is 0 and
    // "ok" sends nothing.
    m_pSession->playerData->setBankGold(0);
    m_pSession->playerData->setInventoryGold(0);
    clickItem(findItem(pWidget, QStringLiteral("buyButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pWidget->npcIsBuying() && m_pWidget->availableBalance() == 0; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(QStringLiteral("bag")) != nullptr; }));
    clickItem(row(QStringLiteral("bag")));
    // The row becomes current even though nothing can be bought, so it is the amount of 0 that
    // stops "ok" here and not a missing selection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return current() >= 0; }));
    EXPECT_EQ(m_pWidget->amountPreselected(), 0);
    clickItem(pOk);
    EXPECT_EQ(m_Buys.size(), 1u);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(NPCTradeWidget, LookingAtTheSelectedGoodsAsksTheTraderAboutThatType)
{
    std::vector<pp::GameclientMessageLookNPCTrade> looks;
    QObject::connect(m_pHandler.get(), &trade::TNPCTradeProtocolMessageHandler::sendLookNPCTrade,
                     [&](const pp::GameclientMessageLookNPCTrade& m) { looks.push_back(m); });
    m_pWidget->lookSelectedGoods();
    EXPECT_TRUE(looks.empty()) << "nothing selected";
    m_pWidget->traderObjectSelected(idOf("table:bag"), 0);
    m_pWidget->lookSelectedGoods();
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].object().type_id(), idOf("table:bag"));
    // A type the trader no longer offers is not asked about.
    m_pStorage->setTraderOffer(QStringLiteral("Aldo"), {row("table:light_rune", "light rune", 1, 1, 10)});
    m_pWidget->updateListNow();
    // Bag is selected by its id although the offer no longer lists it; the look request is
    // dropped, and the count stays at the one from before.
    m_pWidget->traderObjectSelected(idOf("table:bag"), 0);
    m_pWidget->lookSelectedGoods();
    EXPECT_EQ(looks.size(), 1u);
}

TEST_F(NPCTradeWidget, ResizingOrMinimisingIsKeptInTheCharactersOptions)
{
    QQuickItem* pWidget = m_pWidget->widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    // Fetches the record anew on every call, which the waits below need in order to see the saved
    // change.
    const auto stored = [&] { return m_pSession->m_pSidebarOptions->getNpcTradeOptions(); };
    // The widget has to start maximised, or setting the property to false would change nothing and
    // save nothing.
    ASSERT_TRUE(m_pWidget->isMaximized());
    pWidget->setProperty("maximized", false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stored().contentMaximized; }));
    pWidget->setProperty("maximized", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().contentMaximized; }));
    // Maximising again must leave the saved height equal to the height the widget reports.
    EXPECT_EQ(stored().contentHeight, m_pWidget->maximizedContentHeight());
}

// The configuration menu as "text" rows, "*" after a ticked one, "|" for a
// separator.
QStringList menuRows()
{
    // Reads the global menu, so a test has to install one and open it first. The cast relies on
    // each entry being a TContextMenuEntryItem.
    QStringList rows;
    for (QObject* pObject : globalContextMenu()->entries()) {
        const auto* pEntry = static_cast<TContextMenuEntryItem*>(pObject);
        rows << (pEntry->isSeparator() ? QStringLiteral("|")
                                       : pEntry->text() + (pEntry->checked() ? QStringLiteral("*") : QString()));
    }
    return rows;
}

// Emits the signal of the first row with this text, with no mouse involved. The text is compared
// without the "*" that menuRows() adds. A missing row marks the test as failed but lets it run on.
void triggerRow(const QString& text)
{
    for (QObject* pObject : globalContextMenu()->entries())
        if (static_cast<TContextMenuEntryItem*>(pObject)->text() == text) {
            emit static_cast<TContextMenuEntryItem*>(pObject)->triggered();
            return;
        }
    ADD_FAILURE() << "no row " << text.toStdString();
}

// Each option row of the menu flips its own option in the saved record and
// no other, in each direction of trade that shows it.
TEST_F(NPCTradeWidget, EachOptionRowFlipsItsOwnSavedOptionOnly)
{
    // contextMenuForObject() fills the global menu, which the helpers above read, so it has to be
    // installed before the first use.
    setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
    using O = config::TNpcTradeOptions;
    // Pairs a row's text id with the option it must flip, as a pointer to member. A row that both
    // directions show is listed once for each.
    struct TRow
    {
        const char* id;
        bool selling;
        bool O::*member;
    };
    const TRow rows[] = {
        {"npc_trade_buy_backpacks", false, &O::purchaseShoppingBagWhenBuying},
        {"npc_trade_ignore_capacity", false, &O::ignoreCapacityWhenBuying},
        {"npc_trade_sell_equipped", true, &O::allowSellingEquippedItems},
        {"npc_trade_show_name_filter", false, &O::showNameFilter},
        {"npc_trade_show_name_filter", true, &O::showNameFilter},
        {"npc_trade_allow_large_trades_without_warning_context_menue", false, &O::allowLargeTradesWithoutWarning},
        {"npc_trade_allow_large_trades_without_warning_context_menue", true, &O::allowLargeTradesWithoutWarning},
    };
    // The options compared after each click, clicked or not. A new on/off option has to be added
    // here as well, or an unwanted change to it goes unnoticed.
    bool O::*const flags[] = {&O::allowSellingEquippedItems, &O::ignoreCapacityWhenBuying,
                              &O::purchaseShoppingBagWhenBuying, &O::showNameFilter,
                              &O::allowLargeTradesWithoutWarning};
    for (const TRow& row : rows) {
        SCOPED_TRACE(std::string(row.id) + (row.selling ? ", selling" : ", buying"));
        // The direction decides which rows the menu has, so it is set before the menu is opened
        // for this case.
        row.selling ? m_pWidget->switchToSellItems() : m_pWidget->switchToBuyItems();
        // Read again for every case, since the flips add up. The name filter is flipped once when
        // buying and once when selling, so it is tried from on to off and from off to on.
        const O before = m_pSession->m_pSidebarOptions->getNpcTradeOptions();
        m_pWidget->contextMenuForObject(0, 0);
        triggerRow(qtTrId(row.id));
        const O after = m_pSession->m_pSidebarOptions->getNpcTradeOptions();
        // The clicked row's option must be the opposite of before, and the other four must be
        // equal to before.
        for (bool O::*const flag : flags)
            EXPECT_EQ(after.*flag, flag == row.member ? !(before.*flag) : before.*flag);
        EXPECT_EQ(after.sortFieldWhenBuying, before.sortFieldWhenBuying);
        EXPECT_EQ(after.sortFieldWhenSelling, before.sortFieldWhenSelling);
    }
}

TEST_F(NPCTradeWidget, TheConfigurationMenuOffersTheDirectionsSortsAndOptions)
{
    setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
    // The two directions get different sort fields, so a tick taken from the wrong one would show.
    // Some options are on and some off, so both forms of a row appear.
    setOptions([](config::TNpcTradeOptions& o) {
        o.sortFieldWhenBuying = config::ENpcTradeSortField::Weight;
        o.sortFieldWhenSelling = config::ENpcTradeSortField::Price;
        o.ignoreCapacityWhenBuying = true;
        o.showNameFilter = false;
        o.allowLargeTradesWithoutWarning = true;
    });
    const auto t = [](const char* id) { return qtTrId(id); };
    const QString filter = t("npc_trade_show_name_filter");
    // The "*" is part of the expected text because this option is on; the name filter is off and
    // has none. Both texts serve the buying and the selling menu.
    const QString large = t("npc_trade_allow_large_trades_without_warning_context_menue") + QStringLiteral("*");

    m_pWidget->contextMenuForObject(0, 0);
    EXPECT_EQ(menuRows(),
              (QStringList{t("npc_trade_sort_name"), t("npc_trade_sort_price"),
                           t("npc_trade_sort_weight") + QStringLiteral("*"), QStringLiteral("|"),
                           t("npc_trade_buy_backpacks"), t("npc_trade_ignore_capacity") + QStringLiteral("*"),
                           QStringLiteral("|"), filter, large}))
        << "buying, no row, no currency";

    // A sort row writes the field of its own direction only; an option row
    // toggles its option.
    triggerRow(t("npc_trade_sort_price"));
    // The option was on, so this click turns it off. The backpack option beside it in the menu
    // must stay off.
    triggerRow(t("npc_trade_ignore_capacity"));
    auto options = m_pSession->m_pSidebarOptions->getNpcTradeOptions();
    EXPECT_EQ(options.sortFieldWhenBuying, config::ENpcTradeSortField::Price);
    EXPECT_EQ(options.sortFieldWhenSelling, config::ENpcTradeSortField::Price);
    EXPECT_FALSE(options.ignoreCapacityWhenBuying);
    EXPECT_FALSE(options.purchaseShoppingBagWhenBuying);

    m_pStorage->setTradeCurrency(trade::TQuestFlagCurrency{QStringLiteral("Festival Tokens")});
    m_pWidget->contextMenuForObject(0, 0);
    EXPECT_FALSE(menuRows().contains(t("npc_trade_buy_backpacks"))) << "no backpacks when paid in another currency";

    m_pWidget->switchToSellItems();
    m_pWidget->contextMenuForObject(0, 0);
    // Selling sorts by amount where buying sorts by weight, and offers equipped items in place of
    // backpacks and capacity. The last group is the same in both directions.
    EXPECT_EQ(menuRows(), (QStringList{t("npc_trade_sort_name"), t("npc_trade_sort_price") + QStringLiteral("*"),
                                       t("npc_trade_sort_amount"), QStringLiteral("|"), t("npc_trade_sell_equipped"),
                                       QStringLiteral("|"), filter, large}))
        << "selling";
    triggerRow(t("npc_trade_sort_amount"));
    triggerRow(t("npc_trade_sell_equipped"));
    options = m_pSession->m_pSidebarOptions->getNpcTradeOptions();
    // Only the selling field moves to Amount; the buying field keeps the Price chosen earlier.
    EXPECT_EQ(options.sortFieldWhenSelling, config::ENpcTradeSortField::Amount);
    EXPECT_EQ(options.sortFieldWhenBuying, config::ENpcTradeSortField::Price);
    EXPECT_TRUE(options.allowSellingEquippedItems);

    m_pWidget->switchToBuyItems();
    // The list is updated after the switch so that the menu is asked for a bag in the current
    // buying list.
    m_pWidget->updateListNow();
    m_pWidget->contextMenuForObject(idOf("table:bag"), 0);
    ASSERT_FALSE(menuRows().isEmpty());
    EXPECT_EQ(menuRows().front(), t("context_look")) << "a row's menu starts with looking at it";
    // One separator more than in the two menus opened without a row, which have two.
    EXPECT_EQ(menuRows().count(QStringLiteral("|")), 3);
    // Takes back the global menu, which was built with this test's engine and root item, before
    // the fixture tears down.
    setGlobalContextMenu(nullptr);
}

} // namespace
} // namespace orvan::gamewindow::test
