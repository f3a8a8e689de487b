// Trading: at the market a sell offer accepted and one created, a
// trade with the second player completed, and the NPC's vial bought into
// the backpack.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

#include <QRegularExpression>

namespace orvan::endtoend::test {
namespace {

// What the stand-in's NPC sells for five gold, and its object type.
const QString vial = QStringLiteral("vial");
// The type the stand-in's market trades that the asset set's market lists.
const QString marketWeapon = QStringLiteral("imbuable weapon");
// The request sent to the NPC, the object that arrives in the backpack and the later inspection
// are compared with this same number.
constexpr int vialType = 140;
// The balance has to be above this before the purchase and lower by exactly this after it: from
// 100 gold shown, 95 is awaited.
constexpr int vialPrice = 5;

// Looks the dialog up afresh at every call, so null means that it is not visible at that moment.
// The market test uses this both to await the opening and to await the closing.
QQuickItem* market()
{
    return findVisibleItem(root(), QStringLiteral("marketDialog"));
}

// The visible delegate of the view that shows a text holding the words.
QQuickItem* delegateShowing(QQuickItem* pView, const QString& words)
{
    // The first delegate that fits wins, in the order the view hands them out, so words that fit
    // several rows give the earliest of them.
    for (QQuickItem* pDelegate : viewDelegates(pView)) {
        for (const QString& text : visibleTexts(pDelegate)) {
            // A part of the text is enough and the case is ignored: a row with "Vial (5 gold)"
            // fits the word "vial".
            if (text.contains(words, Qt::CaseInsensitive))
                return pDelegate;
        }
    }
    // Null also stands for a row that has not been built yet, which is why the tests call this
    // from inside a wait.
    return nullptr;
}

// The first amount a text shows ("Gold: 12,107 (12K)" is 12107); -1
// without any.
qint64 shownAmount(const QString& text)
{
    // The match begins at a digit and runs over digits and commas, so it ends at a space, a point
    // or a letter: "1,250 of 3,000" gives "1,250". A minus sign in front is not taken along.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\d[\\d,]*")).match(text);
    bool ok = false;
    // The commas have to go before the conversion, as toLongLong does not accept them. Without a
    // match ok keeps its false from above, and a number too large for a qint64 sets it to false,
    // so both cases end as -1.
    const qint64 amount = match.hasMatch() ? match.captured().remove(QLatin1Char(',')).toLongLong(&ok) : -1;
    return ok ? amount : -1;
}

// Opens the context menu of an item; the tests then choose from it with clickMenuEntry.
void rightClick(QQuickItem& item)
{
    orvan::endtoend::clickItem(item, Qt::RightButton);
}

// The inspections the stand-in received, the last first.
QJsonObject lastInspection()
{
    const QList<QJsonObject> events = areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("InspectObject"));
    // Without an event the result is an empty object, whose fields read as 0 or as an empty
    // string. A wait can therefore poll a field of it directly.
    return events.isEmpty() ? QJsonObject() : events.last();
}

// Gives the last event of that name, or an empty object while there is none. Waiting for it to be
// no longer empty detects a first request, but could not tell a second one from the first.
QJsonObject lastCommerceEvent(const QString& request)
{
    const QList<QJsonObject> events = areaEvents(QStringLiteral("commerce"), request);
    return events.isEmpty() ? QJsonObject() : events.last();
}

// Walks from the map into the market dialog, buys from another trader's offer, places an own one
// and closes the dialog. The amounts are read from the dialog before the button is pressed and
// compared with the request that follows. Steps that later lines build on are ASSERTs and end the
// test, while the checks of a request's fields are mostly EXPECTs, so that one wrong field still
// lets the others be reported.
TEST_F(EndToEndFeatures, AtTheMarketASellOfferIsAcceptedAndAnotherCreated)
{
    // The market's object four fields east and one north of the spawn.
    const std::optional<TOwnCharacter> own = ownFieldInTranscript();
    ASSERT_TRUE(own.has_value());
    // East is a larger x and north a smaller y: from a spawn at (100, 200) the click goes to (104,
    // 199).
    clickField(own->m_Position.getX() + 4, own->m_Position.getY() - 1);
    ASSERT_TRUE(waitFor([] { return market() != nullptr; })) << failure(QStringLiteral("market"));

    // The marketable weapon found by name.
    QQuickItem* pSearch = findVisibleItem(market(), QStringLiteral("marketSearchField"));
    ASSERT_NE(pSearch, nullptr);
    orvan::endtoend::typeInto(*pSearch, QStringLiteral("imbuable"));
    QQuickItem* pWeapon = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // The list is looked up again at each poll, since its rows change while the search takes
        // effect. The assignment inside the condition keeps the row that ended the wait.
        return (pWeapon = delegateShowing(findVisibleItem(market(), QStringLiteral("objectList")), marketWeapon)) !=
               nullptr;
    })) << failure(QStringLiteral("marketsearch"));
    orvan::endtoend::clickItem(pWeapon);

    // Another trader's sell offer accepted: the character buys some.
    QQuickItem* pSellOffers = nullptr;
    QQuickItem* pOffer = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // The row is searched inside the sell table rather than in the whole dialog, so that a row
        // of another table cannot be taken for it. The table pointer stays set for the button,
        // slider and amount below.
        pSellOffers = findVisibleItem(market(), QStringLiteral("sellOffersTable"));
        pOffer = pSellOffers != nullptr ? findVisibleItem(pSellOffers, QStringLiteral("offerRow")) : nullptr;
        return pOffer != nullptr;
    })) << failure(QStringLiteral("marketoffers"));
    orvan::endtoend::clickItem(pOffer);
    QQuickItem* pAccept = findVisibleItem(pSellOffers, QStringLiteral("acceptButton"));
    // The wait gives the dialog time to take up the selected row before the slider is moved and
    // the amount read.
    ASSERT_TRUE(waitFor([&] { return pAccept->isEnabled(); })) << failure(QStringLiteral("acceptenabled"));
    orvan::endtoend::clickItem(findVisibleItem(pSellOffers, QStringLiteral("acceptSlider")));
    // Read after the slider was clicked and before the offer is accepted, so it is the amount the
    // player sees when pressing the button. If no amount is shown, value(0) gives an empty string,
    // shownAmount turns it into -1 and the assertion below stops the test.
    const qint64 accepted = shownAmount(shownTexts(pSellOffers, QStringLiteral("acceptAmount")).value(0));
    ASSERT_GT(accepted, 0);
    orvan::endtoend::clickItem(pAccept);
    ASSERT_TRUE(waitFor([] { return !lastCommerceEvent(QStringLiteral("MarketAccept")).isEmpty(); }))
        << failure(QStringLiteral("marketaccept"));
    const QJsonObject acceptance = lastCommerceEvent(QStringLiteral("MarketAccept"));
    EXPECT_EQ(acceptance.value(QLatin1String("amount")).toInt(), accepted);
    // A refusal shows as a field of this name in the event, so success means that the field is
    // absent. Its text goes into the failure message.
    EXPECT_TRUE(acceptance.value(QLatin1String("refused")).isUndefined())
        << acceptance.value(QLatin1String("refused")).toString().toStdString();

    // An own sell offer: a piece price, an amount from the slider, created.
    QQuickItem* pPrice = findVisibleItem(market(), QStringLiteral("piecePriceField"));
    ASSERT_NE(pPrice, nullptr);
    // Typed without a comma; the created offer has to carry the same 1000 as its price.
    orvan::endtoend::typeInto(*pPrice, QStringLiteral("1000"));
    QQuickItem* pCreate = findVisibleItem(market(), QStringLiteral("createOfferButton"));
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* pSlider = findVisibleItem(market(), QStringLiteral("creationSlider"));
        // A slider whose range ends at 0 has no amount to choose from, so the poll goes on until
        // the upper end is positive.
        if (pSlider == nullptr || pSlider->property("to").toInt() <= 0)
            return false;
        // The click is part of the poll and is made just while no positive amount is shown. Once
        // there is one, further rounds leave the slider alone and wait for the button.
        if (shownAmount(shownTexts(market(), QStringLiteral("creationAmount")).value(0)) <= 0)
            orvan::endtoend::clickItem(pSlider);
        return pCreate->isEnabled();
    })) << failure(QStringLiteral("offeramount"));
    // Taken before the click for the same reason as the accepted amount: the dialog may show
    // something else once the offer is sent.
    const qint64 offered = shownAmount(shownTexts(market(), QStringLiteral("creationAmount")).value(0));
    orvan::endtoend::clickItem(pCreate);
    ASSERT_TRUE(waitFor([] { return !lastCommerceEvent(QStringLiteral("MarketCreate")).isEmpty(); }))
        << failure(QStringLiteral("marketcreate"));
    const QJsonObject creation = lastCommerceEvent(QStringLiteral("MarketCreate"));
    EXPECT_EQ(creation.value(QLatin1String("amount")).toInt(), offered);
    EXPECT_EQ(creation.value(QLatin1String("price")).toInt(), 1000);
    EXPECT_EQ(creation.value(QLatin1String("offer_type")).toInt(), 1) << "not a sell offer";
    EXPECT_TRUE(creation.value(QLatin1String("refused")).isUndefined())
        << creation.value(QLatin1String("refused")).toString().toStdString();
    saveScreenshot(QStringLiteral("market.png"));
    expectReadable(QStringLiteral("market"));

    orvan::endtoend::clickItem(findVisibleItem(market(), QStringLiteral("closeButton")));
    // The dialog has to be gone before the test ends, because the window carries over and the next
    // test clicks the inventory and the map in it.
    ASSERT_TRUE(waitFor([] { return market() == nullptr; })) << failure(QStringLiteral("marketclosed"));
}

// Offers a backpack object by its context menu and a click on the partner's field, then checks the
// trade window, inspects the offered object and accepts. The inspection has to come before the
// acceptance, since the window with its slots closes when the trade completes.
TEST_F(EndToEndFeatures, ATradeWithTheSecondPlayerCompletes)
{
    // An object of the backpack offered to the second player, two fields east
    // and three south of the spawn.
    QQuickItem* pSlot = findVisibleItem(root(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(pSlot, nullptr) << failure(QStringLiteral("backpackslot"));
    // Clicked just when the backpack's window is missing, so that one already open stays as it is.
    if (containerWindow(QStringLiteral("backpack")) == nullptr)
        orvan::endtoend::clickItem(pSlot);
    ASSERT_TRUE(waitFor([] { return containerSlotObject(QStringLiteral("backpack"), QStringLiteral("1")) != nullptr; }))
        << failure(QStringLiteral("backpackwindow"));
    // Slots count from 0, so "1" is the second slot. It is looked up once more because the wait
    // above does not hand out what it found.
    QQuickItem* pObject = containerSlotObject(QStringLiteral("backpack"), QStringLiteral("1"));
    orvan::endtoend::clickItem(pObject, Qt::RightButton);
    // The wait does the click itself: clickMenuEntry is tried until it reports success, which
    // covers the time the menu takes to open.
    ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("context_trade")); }))
        << failure(QStringLiteral("trademenu"));
    const std::optional<TOwnCharacter> own = ownFieldInTranscript();
    ASSERT_TRUE(own.has_value());
    // After the menu entry, this click chooses the partner. From a spawn at (100, 200) it goes to
    // (102, 203).
    clickField(own->m_Position.getX() + 2, own->m_Position.getY() + 3);
    ASSERT_TRUE(waitFor([] { return !lastCommerceEvent(QStringLiteral("TradeObject")).isEmpty(); }))
        << failure(QStringLiteral("tradeobject"));
    const QJsonObject offer = lastCommerceEvent(QStringLiteral("TradeObject"));
    // The creature's number shows that the click met the second player and not just the field.
    EXPECT_EQ(offer.value(QLatin1String("creature")).toInt(), int(secondPlayerId));
    EXPECT_TRUE(offer.value(QLatin1String("refused")).isUndefined())
        << offer.value(QLatin1String("refused")).toString().toStdString();

    // Both sides shown; the accept completes it (the second player accepted).
    QQuickItem* pTrade = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pTrade = findVisibleItem(root(), QStringLiteral("playerTradeWidget"));
        // The window alone is not enough: the counter offer may come in later than the own one,
        // and the checks below need both sides and the button.
        return pTrade != nullptr && findVisibleItem(pTrade, QStringLiteral("acceptButton")) != nullptr &&
               findVisibleItem(pTrade, QStringLiteral("ownSlot0")) != nullptr &&
               findVisibleItem(pTrade, QStringLiteral("counterSlot0")) != nullptr;
    })) << failure(QStringLiteral("tradewindow"));
    EXPECT_EQ(shownTexts(pTrade, QStringLiteral("partnerName")).value(0), secondPlayer);
    saveScreenshot(QStringLiteral("trade.png"));
    expectReadableIn(*pTrade, QStringLiteral("trade"));
    pageSweep().check(QStringLiteral("player trade"), shownItemOfFile(root(), QStringLiteral("playertrade.qml")));

    // The offered object inspected from its menu: the server is asked about
    // the own side's first slot.
    const int inspectionsBefore = areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("InspectObject")).size();
    rightClick(*findVisibleItem(pTrade, QStringLiteral("ownSlot0")));
    ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("context_inspect_object")); }))
        << failure(QStringLiteral("tradeinspectmenu"));
    ASSERT_TRUE(waitFor([&] {
        return areaEvents(QStringLiteral("cyclopedia"), QStringLiteral("InspectObject")).size() > inspectionsBefore;
    })) << failure(QStringLiteral("tradeinspect"));
    const QJsonObject inspection = lastInspection();
    EXPECT_EQ(inspection.value(QLatin1String("location")).toInt(), 2) << "the trade's location";
    EXPECT_EQ(inspection.value(QLatin1String("side")).toInt(), 0) << "the own offer";
    // Index 0 belongs to the slot named ownSlot0 that was clicked.
    EXPECT_EQ(inspection.value(QLatin1String("index")).toInt(), 0);
    orvan::endtoend::clickItem(findVisibleItem(pTrade, QStringLiteral("acceptButton")));
    ASSERT_TRUE(waitFor([] { return !lastCommerceEvent(QStringLiteral("AcceptTrade")).isEmpty(); }))
        << failure(QStringLiteral("accepttrade"));
    EXPECT_TRUE(lastCommerceEvent(QStringLiteral("AcceptTrade")).value(QLatin1String("refused")).isUndefined());
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("playerTradeWidget")) == nullptr; }))
        << failure(QStringLiteral("tradeclosed"));
}

TEST_F(EndToEndFeatures, TheNpcSellsAVialIntoTheBackpackForGold)
{
    const QString localChat = qtTrId("chat_channel_name_local_chat");
    ASSERT_TRUE(showChatTab(localChat)) << failure(QStringLiteral("localchat"));
    // The greeting goes into the local chat. The NPC tab is awaited after it, and the word that
    // opens the trade is said there.
    sayInChat(QStringLiteral("hi"));
    const QString npcs = qtTrId("chat_channel_name_npcs");
    ASSERT_TRUE(waitFor([&] { return chatTab(npcs) != nullptr; })) << failure(QStringLiteral("npctab"));
    ASSERT_TRUE(showChatTab(npcs));
    sayInChat(QStringLiteral("trade"));
    QQuickItem* pTrade = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (pTrade = findVisibleItem(root(), QStringLiteral("npcTradeWidget"))) != nullptr;
    })) << failure(QStringLiteral("npctrade"));
    // The buying side is chosen before the filter is typed, so that the list and the balance are
    // read on that side.
    orvan::endtoend::clickItem(findVisibleItem(pTrade, QStringLiteral("buyButton")));

    // The narrow widget shows a few goods: the name filter finds the vial.
    QQuickItem* pFilter = findVisibleItem(pTrade, QStringLiteral("searchField"));
    ASSERT_NE(pFilter, nullptr) << failure(QStringLiteral("npcfilter"));
    orvan::endtoend::typeInto(*pFilter, vial);
    QQuickItem* pVial = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // Waits until the filter has left a single row, so that the row clicked below is not taken
        // from a list that is still being narrowed.
        if (viewDelegates(findVisibleItem(pTrade, QStringLiteral("goodsList"))).size() != 1)
            return false;
        return (pVial = delegateShowing(findVisibleItem(pTrade, QStringLiteral("goodsList")), vial)) != nullptr;
    })) << failure(QStringLiteral("npcgoods"));
    const qint64 before = shownAmount(shownTexts(pTrade, QStringLiteral("balanceText")).value(0));
    // The start for the comparison after the purchase. Being strict, this also stops on a balance
    // of exactly 5, and on the -1 that stands for no shown amount.
    ASSERT_GT(before, vialPrice);
    orvan::endtoend::clickItem(pVial);
    QQuickItem* pAmount = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pAmount = findVisibleItem(pTrade, QStringLiteral("amountSlider"));
        // An amount of at least 1 is the sign that the clicked row has reached the slider.
        return pAmount != nullptr && pAmount->property("amount").toInt() >= 1;
    })) << failure(QStringLiteral("npcselection"));
    pageSweep().check(QStringLiteral("npc trade"), shownItemOfFile(root(), QStringLiteral("npctrade.qml")));
    const int shownAmountToBuy = pAmount->property("amount").toInt();
    orvan::endtoend::clickItem(findVisibleItem(pTrade, QStringLiteral("okButton")));
    ASSERT_TRUE(waitFor([] { return !lastCommerceEvent(QStringLiteral("BuyObject")).isEmpty(); }))
        << failure(QStringLiteral("buyobject"));
    const QJsonObject purchase = lastCommerceEvent(QStringLiteral("BuyObject"));
    EXPECT_EQ(purchase.value(QLatin1String("type_id")).toInt(), vialType);
    // One vial is expected whatever the slider shows. The block below compares the request with
    // the shown amount as well, and notes a difference among the sweep's findings.
    EXPECT_EQ(purchase.value(QLatin1String("amount")).toInt(), 1);
    // What is bought is the row and the amount shown.
    if (purchase.value(QLatin1String("type_id")).toInt() != vialType ||
        purchase.value(QLatin1String("amount")).toInt() != shownAmountToBuy)
        pageSweep().findings().sent << QStringLiteral("npc trade: %1 vial shown, sent %2")
                                           .arg(shownAmountToBuy)
                                           .arg(QString::fromUtf8(
                                               QJsonDocument(purchase).toJson(QJsonDocument::Compact)));

    // The gold balance five lower; the vial in the backpack's first slot.
    const auto shownGold = [] {
        QQuickItem* pWidget = findVisibleItem(root(), QStringLiteral("npcTradeWidget"));
        // The -1 for a missing widget cannot pass as the awaited balance: before is above 5, so
        // the balance less the price is at least 1.
        return pWidget != nullptr ? shownAmount(shownTexts(pWidget, QStringLiteral("balanceText")).value(0)) : -1;
    };
    EXPECT_TRUE(waitFor([&] { return shownGold() == before - vialPrice; }))
        << shownGold() << ": " << failure(QStringLiteral("vialpaid"));
    saveScreenshot(QStringLiteral("npctrade.png"));
    if (QQuickItem* pWidget = findVisibleItem(root(), QStringLiteral("npcTradeWidget")))
        expectReadableIn(*pWidget, QStringLiteral("npctrade"));
    if (containerWindow(QStringLiteral("backpack")) == nullptr)
        orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("inventorySlot3")));
    EXPECT_TRUE(waitFor([&] {
        // Looked up at each poll, as the slot may hold another object, or none, until the vial has
        // arrived.
        QQuickItem* pFirst = containerSlotObject(QStringLiteral("backpack"), QStringLiteral("0"));
        return pFirst != nullptr && pFirst->property("typeid").toInt() == vialType;
    })) << failure(QStringLiteral("vialinbackpack"));
    saveScreenshot(QStringLiteral("npctrade-backpack.png"));
}

// Builds on the preceding test: the NPC tab is expected to exist already, and no greeting is said
// again. It opens the trade anew, inspects the vial's row and closes both the inspection and the
// trade.
TEST_F(EndToEndFeatures, TheNpcsVialIsInspectedFromItsRow)
{
    // The trade asked for again: the backpack's window took the sidebar's room.
    ASSERT_TRUE(showChatTab(qtTrId("chat_channel_name_npcs"))) << failure(QStringLiteral("npctab"));
    sayInChat(QStringLiteral("trade"));
    QQuickItem* pTrade = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (pTrade = findVisibleItem(root(), QStringLiteral("npcTradeWidget"))) != nullptr;
    })) << failure(QStringLiteral("npctradeagain"));
    orvan::endtoend::clickItem(findVisibleItem(pTrade, QStringLiteral("buyButton")));
    QQuickItem* pFilter = findVisibleItem(pTrade, QStringLiteral("searchField"));
    ASSERT_NE(pFilter, nullptr) << failure(QStringLiteral("npcfilteragain"));
    orvan::endtoend::typeInto(*pFilter, vial);
    QQuickItem* pVial = nullptr;
    ASSERT_TRUE(waitFor([&] {
        return (pVial = delegateShowing(findVisibleItem(pTrade, QStringLiteral("goodsList")), vial)) != nullptr;
    })) << failure(QStringLiteral("npcvialrow"));
    rightClick(*pVial);
    ASSERT_TRUE(waitFor([] { return clickMenuEntry(qtTrId("context_inspect_object")); }))
        << failure(QStringLiteral("npcinspectmenu"));

    // The server is asked about the row's object type, and its answer opens
    // the inspection with the vial.
    ASSERT_TRUE(waitFor([] { return lastInspection().value(QLatin1String("location")).toInt() == 1; }))
        << failure(QStringLiteral("npcinspect"));
    // The wait above asked for location 1. The player trade's inspection carries 2 and a missing
    // one reads as 0, so neither could end it, and the type read here belongs to the NPC's row.
    EXPECT_EQ(lastInspection().value(QLatin1String("type_id")).toInt(), vialType);
    QQuickItem* pObjects = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pObjects = findVisibleItem(root(), QStringLiteral("inspectedObjects"));
        return pObjects != nullptr && visibleTexts(pObjects).filter(vial, Qt::CaseInsensitive).size() > 0;
    })) << failure(QStringLiteral("npcinspectdialog"));
    saveScreenshot(QStringLiteral("npctrade-inspect.png"));
    // The dialog's own close button, beside its list.
    QQuickItem* pClose = nullptr;
    // Several windows name their button closeButton, so a search from the root could find the
    // wrong one. Climbing from the list finds the button of the nearest frame around it.
    for (QQuickItem* pAbove = pObjects->parentItem(); pAbove != nullptr && pClose == nullptr;
         pAbove = pAbove->parentItem())
        pClose = findVisibleItem(pAbove, QStringLiteral("closeButton"));
    ASSERT_NE(pClose, nullptr) << failure(QStringLiteral("npcinspectclose"));
    orvan::endtoend::clickItem(pClose);
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("inspectedObjects")) == nullptr; }))
        << failure(QStringLiteral("npcinspectclosed"));

    // The trade widget closed again through its frame, so that the sidebar
    // has the room the later steps' widgets need, as before this step.
    QQuickItem* pTradeClose = nullptr;
    // The same climb, starting at the trade widget itself, so a button inside it would be found
    // before one in the frame around it.
    for (QQuickItem* pAbove = pTrade; pAbove != nullptr && pTradeClose == nullptr; pAbove = pAbove->parentItem())
        pTradeClose = findVisibleItem(pAbove, QStringLiteral("closeButton"));
    ASSERT_NE(pTradeClose, nullptr) << failure(QStringLiteral("npctradeclose"));
    orvan::endtoend::clickItem(pTradeClose);
    EXPECT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("npcTradeWidget")) == nullptr; }))
        << failure(QStringLiteral("npctradeclosed"));
}

} // namespace
} // namespace orvan::endtoend::test
