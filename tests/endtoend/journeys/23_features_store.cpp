// The store from the button bar: an offer's picture from the loopback image
// service, a purchase confirmed and answered with the success dialog and a
// lower balance; the coin transfer keeps within the transferable coins; the
// world transfer, reached through the "Extras" category's subcategory,
// bought with the world its dialog offers.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

// The stand-in's store: a category, its offer, the offer's price and the
// flat colour of its picture at the loopback image service.
const QString premiumTime = QStringLiteral("Premium Time");
// Compared with the whole text of the selected offer, so it has to match to the letter.
const QString premiumOffer = QStringLiteral("30 Days of Premium Time");
// The purchase request names the offer by this number, not by its title.
constexpr int premiumOfferId = 101;
constexpr int premiumPrice = 250;
constexpr QRgb offerPictureColour = qRgb(0xc8, 0xa0, 0x40);
// The first test waits for exactly this balance, so it has to run before anything is bought. The
// premium time takes 1250 to 1000, and the world transfer then leaves 250.
constexpr int coinsAtStart = 1250;
// Smaller than the whole balance at the start, so a slider that ran up to all 1250 coins would be
// noticed.
constexpr int transferableAtStart = 1000;
// The world transfer: the parent category, its subcategory and the offer.
const QString extras = QStringLiteral("Extras");
const QString services = QStringLiteral("Services");
const QString worldTransferOffer = QStringLiteral("Character World Transfer");
constexpr int worldTransferOfferId = 302;
constexpr int worldTransferPrice = 750;

// Recognises the store by its category column and returns the dialog frame around it. Null means
// that the column is not visible, which the tests use to await the closing.
QQuickItem* store()
{
    QQuickItem* pColumn = findVisibleItem(root(), QStringLiteral("categoryColumn"));
    return pColumn != nullptr ? dialogFrameAround(pColumn) : nullptr;
}

// The coins the store's balance shows; -1 while it shows none.
qint64 shownCoins()
{
    // A std::function, because the search calls itself for the children and a plain lambda has no
    // name to call itself by.
    std::function<qint64(QQuickItem*)> search = [&](QQuickItem* pItem) -> qint64 {
        // An invisible item ends its whole branch, so a balance inside a hidden part is not read.
        // A closed store arrives here as null and gives -1.
        if (pItem == nullptr || !pItem->isVisible())
            return -1;
        // An item without this property yields an empty string and is passed over, as is a balance
        // of another type.
        if (pItem->property("balanceType").toString() == QLatin1String("OrvanCoinLong"))
            return shownAmount(pItem->property("amountText").toString());
        for (QQuickItem* pChild : pItem->childItems()) {
            const qint64 amount = search(pChild);
            // A balance of 0 counts as found and ends the search; the negative result alone sends
            // it on to the next child.
            if (amount >= 0)
                return amount;
        }
        return -1;
    };
    return search(store());
}

// The number of pixels of the colour inside the item's rectangle.
int pixelsOfColour(const QImage& picture, QQuickItem& item, QRgb colour)
{
    // One known pixel format, so that the colours read below can be compared whatever format the
    // window was grabbed in.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // Cut to the picture, so that no pixel outside it is asked for. Without an overlap the
    // rectangle is empty, the loops make no pass and the count is 0.
    const QRect area = orvan::endtoend::sceneArea(item).toAlignedRect() & pixels.rect();
    int count = 0;
    // The last row and column of a QRect belong to it, hence the <=: a top of 10 with a height of
    // 3 covers the rows 10, 11 and 12.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Both sides get full opacity before they are compared, so that red, green and blue alone
        // decide. The match is exact: a shade one step off does not count.
        for (int x = area.left(); x <= area.right(); ++x)
            count += (pixels.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u) ? 1 : 0;
    }
    return count;
}

QQuickItem* categoryButton(const QString& name)
{
    for (QQuickItem* pButton : findItems(root(), QStringLiteral("categoryButton"))) {
        // The name has to be one of the button's texts in full, as contains on a list compares
        // whole strings.
        if (visibleTexts(pButton).contains(name))
            return pButton;
    }
    return nullptr;
}

// Buys the premium offer and follows it from the category to the lower balance. The store stays
// open at the end, and the coin transfer test starts from there.
TEST_F(EndToEndFeatures, AStorePurchaseCompletesAndTheBalanceDrops)
{
    QQuickItem* pStoreButton = findVisibleItem(root(), QStringLiteral("storeButton"));
    ASSERT_NE(pStoreButton, nullptr) << failure(QStringLiteral("storebutton"));
    orvan::endtoend::clickItem(pStoreButton);
    // The frame may be there before its categories are, so both are awaited.
    ASSERT_TRUE(waitFor([] { return store() != nullptr && categoryButton(premiumTime) != nullptr; }))
        << failure(QStringLiteral("store"));
    ASSERT_TRUE(waitFor([] { return shownCoins() == coinsAtStart; }))
        << shownCoins() << ": " << failure(QStringLiteral("storecoins"));

    // The category's offer with its picture in the image service's colour.
    orvan::endtoend::clickItem(categoryButton(premiumTime));
    ASSERT_TRUE(waitFor([] {
        const QStringList shown = shownTexts(root(), QStringLiteral("selectedOfferName"));
        return !shown.isEmpty() && shown.first() == premiumOffer;
    })) << failure(QStringLiteral("storeoffer"));
    QQuickItem* pOffers = findVisibleItem(store(), QStringLiteral("offerList"));
    ASSERT_NE(pOffers, nullptr);
    // The window is grabbed anew at each poll, since the picture arrives some time after the offer
    // is shown. At least 64 * 64 = 4096 pixels of the exact colour are asked for, so a few stray
    // ones are not enough.
    EXPECT_TRUE(waitFor([&] { return pixelsOfColour(window().grabWindow(), *store(), offerPictureColour) >= 64 * 64; }))
        << failure(QStringLiteral("storeimage"));
    EXPECT_TRUE(waitFor([&] {
        // The colour alone does not tell where the picture came from; this looks for the request
        // for it among the noted web events.
        for (const QJsonValue& value : transcript()) {
            const QJsonObject event = value.toObject();
            if (event.value(QLatin1String("service")).toString() == QLatin1String("web") &&
                event.value(QLatin1String("path")).toString().endsWith(QLatin1String("/offer-gold-pouch")))
                return true;
        }
        return false;
    })) << "the offer's picture was not asked for at the image service";
    saveScreenshot(QStringLiteral("store-offer.png"));
    expectReadable(QStringLiteral("storeoffer"));

    // Bought and confirmed: the success dialog, the balance lower.
    QQuickItem* pBuy = findVisibleItem(store(), QStringLiteral("buyButton"));
    ASSERT_NE(pBuy, nullptr);
    // The button is shown before it can be used, so its state is awaited and not just its
    // presence.
    ASSERT_TRUE(waitFor([&] { return pBuy->isEnabled(); })) << failure(QStringLiteral("buyenabled"));
    orvan::endtoend::clickItem(pBuy);
    QQuickItem* pConfirmation = nullptr;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* pText = findVisibleItem(root(), QStringLiteral("confirmationText"));
        // The confirmation has no name of its own here: it is found by its text, and the frame
        // around that text is kept for the button below.
        pConfirmation = pText != nullptr ? dialogFrameAround(pText) : nullptr;
        return pConfirmation != nullptr;
    })) << failure(QStringLiteral("storeconfirmation"));
    expectReadable(QStringLiteral("storeconfirmation"));
    // Expects no purchase at all in the transcript so far, so no earlier step may have bought from
    // the store.
    EXPECT_TRUE(areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).isEmpty())
        << "bought before the confirmation";
    // The store and the confirmation both have a buyButton, so the search is limited to the
    // confirmation's frame.
    orvan::endtoend::clickItem(findVisibleItem(pConfirmation, QStringLiteral("buyButton")));
    ASSERT_TRUE(waitFor([] {
        return !areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).isEmpty();
    })) << failure(QStringLiteral("buystoreoffer"));
    const QJsonObject purchase = areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).last();
    EXPECT_EQ(purchase.value(QLatin1String("offer")).toInt(), premiumOfferId);
    QQuickItem* pSuccess = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pSuccess = findVisibleItem(root(), QStringLiteral("successMessage"));
        // The message may be visible before it has its text, so a non-empty text is part of the
        // condition.
        return pSuccess != nullptr && !pSuccess->property("text").toString().isEmpty();
    })) << failure(QStringLiteral("storesuccess"));
    saveScreenshot(QStringLiteral("store.png"));
    expectReadable(QStringLiteral("storesuccess"));
    // Closes the success dialog and is not meant to close the store, whose balance is read right
    // after: with the store gone, shownCoins would stay at -1.
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("successMessage")) == nullptr; }))
        << failure(QStringLiteral("storesuccessclosed"));
    // 1250 less 250: the balance has to reach exactly 1000.
    EXPECT_TRUE(waitFor([] { return shownCoins() == coinsAtStart - premiumPrice; }))
        << shownCoins() << ": " << failure(QStringLiteral("storebalance"));
}

// Needs the store that the purchase test left open. It tries the limits of the slider, cancels
// without sending a transfer and closes the store, so that the next test can open it by its
// button.
TEST_F(EndToEndFeatures, ACoinTransferStaysWithinTheTransferableCoins)
{
    ASSERT_NE(store(), nullptr) << failure(QStringLiteral("storeopen"));
    orvan::endtoend::clickItem(findVisibleItem(store(), QStringLiteral("transferButton")));
    QQuickItem* pRecipient = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pRecipient = findVisibleItem(root(), QStringLiteral("recipientField"))); }))
        << failure(QStringLiteral("transferdialog"));
    // The slider and the cancel button are searched in this frame, not in the store behind it.
    QQuickItem* pTransfer = dialogFrameAround(pRecipient);
    orvan::endtoend::typeInto(*pRecipient, secondCharacter);

    // The slider's far end is the transferable coins; a key further on
    // leaves it there.
    QQuickItem* pSlider = findVisibleItem(pTransfer, QStringLiteral("amountSlider"));
    ASSERT_NE(pSlider, nullptr);
    // The click gives the slider the keys that are sent to the window below. Where it leaves the
    // value does not matter, since the presses are enough for the whole range.
    orvan::endtoend::clickItem(pSlider);
    // A packet a key: more presses than the transferable coins have packets.
    const int packets = transferableAtStart / pSlider->property("stepSize").toInt();
    // The three presses beyond the full range are the actual test: without a limit they would
    // carry the value past the transferable coins.
    for (int press = 0; press < packets + 3; ++press)
        QTest::keyClick(&window(), Qt::Key_Right);
    EXPECT_TRUE(waitFor([&] { return pSlider->property("value").toInt() == transferableAtStart; }))
        << pSlider->property("value").toInt();
    saveScreenshot(QStringLiteral("storetransfer.png"));
    expectReadable(QStringLiteral("storetransfer"));

    orvan::endtoend::clickItem(findVisibleItem(pTransfer, QStringLiteral("cancelButton")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("recipientField")) == nullptr; }))
        << failure(QStringLiteral("transferclosed"));
    // The dialog was cancelled, so no transfer may have been requested.
    EXPECT_TRUE(areaEvents(QStringLiteral("commerce"), QStringLiteral("TransferCurrency")).isEmpty());
    orvan::endtoend::clickItem(findVisibleItem(store(), QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([] { return store() == nullptr; })) << failure(QStringLiteral("storeclosed"));
}

// The visible subcategory button of the open category that shows the name.
QQuickItem* subcategoryButton(const QString& name)
{
    for (QQuickItem* pButton : findItems(root(), QStringLiteral("subcategoryButton"))) {
        // The texts are joined and compared from the start, so a button still fits when something
        // follows its name: "Services" and "New" join to "ServicesNew". The visibility is checked
        // because findItems is not relied on to leave hidden buttons out.
        if (pButton->isVisible() && visibleTexts(pButton).join(QString()).startsWith(name))
            return pButton;
    }
    return nullptr;
}

// The offer list's entry that shows the offer's name, or null.
QQuickItem* offerEntry(const QString& name)
{
    // Fetched once, as the store may be closed at the moment of a poll, and its list can be
    // searched just when it is there.
    QQuickItem* pStore = store();
    for (QQuickItem* pEntry :
         viewDelegates(pStore != nullptr ? findVisibleItem(pStore, QStringLiteral("offerList")) : nullptr)) {
        if (shownTexts(pEntry, QStringLiteral("offerName")).contains(name))
            return pEntry;
    }
    return nullptr;
}

// Buys an offer that takes two requests. The first, after a confirmation, brings the dialog with
// the worlds; the second, after the choice and another confirmation, buys. The count of purchase
// events is followed throughout, to show that neither request goes out before its confirmation.
TEST_F(EndToEndFeatures, AWorldTransferIsBoughtThroughTheExtrasSubcategory)
{
    QQuickItem* pStoreButton = findVisibleItem(root(), QStringLiteral("storeButton"));
    ASSERT_NE(pStoreButton, nullptr) << failure(QStringLiteral("storebutton"));
    orvan::endtoend::clickItem(pStoreButton);
    ASSERT_TRUE(waitFor([] { return store() != nullptr && categoryButton(extras) != nullptr; }))
        << failure(QStringLiteral("storeextras"));
    // The balance is taken as found and not from the constants, so the check at the end holds
    // whatever was bought before.
    const qint64 coinsBefore = shownCoins();

    // The parent category opens its subcategories; the world transfer is a
    // service among them.
    ASSERT_TRUE(clickWhenPlaced([] { return categoryButton(extras); }));
    // A lookup is passed, not an item, because the subcategories appear after the parent category
    // was opened.
    ASSERT_TRUE(clickWhenPlaced([] { return subcategoryButton(services); }))
        << failure(QStringLiteral("storesubcategories"));
    ASSERT_TRUE(clickWhenPlaced([] { return offerEntry(worldTransferOffer); }))
        << failure(QStringLiteral("storeservices"));
    // The selection has to have changed to this offer before the buy button is used, as that
    // button acts on the selected offer.
    ASSERT_TRUE(waitFor([] {
        return shownTexts(root(), QStringLiteral("selectedOfferName")).value(0) == worldTransferOffer;
    })) << failure(QStringLiteral("worldtransferoffer"));
    saveScreenshot(QStringLiteral("store-extras.png"));
    expectReadable(QStringLiteral("store-extras"));

    // The offer needs the player's choice: the stand-in asks for it with the
    // worlds, which the transfer dialog offers.
    QQuickItem* pConfigure = findVisibleItem(store(), QStringLiteral("buyButton"));
    ASSERT_NE(pConfigure, nullptr);
    ASSERT_TRUE(waitFor([&] { return pConfigure->isEnabled(); })) << failure(QStringLiteral("worldtransferbuy"));
    // Earlier purchases are in the transcript too, so the steps below compare with this count.
    // From 1 before, it is still 1 at the confirmation, 2 after the worlds were asked for and 3
    // after the purchase.
    const int purchasesBefore = int(areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).size());
    orvan::endtoend::clickItem(pConfigure);
    // The store asks before anything is bought, as for any offer.
    QQuickItem* pConfirmation = nullptr;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* pText = findVisibleItem(root(), QStringLiteral("confirmationText"));
        pConfirmation = pText != nullptr ? dialogFrameAround(pText) : nullptr;
        return pConfirmation != nullptr;
    })) << failure(QStringLiteral("worldtransferconfirmation"));
    EXPECT_EQ(int(areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).size()), purchasesBefore)
        << "asked the stand-in before the confirmation";
    ASSERT_TRUE(clickWhenPlaced([&] { return findVisibleItem(pConfirmation, QStringLiteral("buyButton")); }));
    QQuickItem* pWorlds = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pWorlds = findVisibleItem(root(), QStringLiteral("worldChoice"))) != nullptr; }))
        << failure(QStringLiteral("worldtransferdialog"));
    // The stand-in notes a request in its transcript after it has answered
    // it: the dialog may be up before the note.
    ASSERT_TRUE(waitFor([&] {
        return areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).size() == purchasesBefore + 1;
    })) << areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).size();
    const QList<QJsonObject> asked = areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer"));
    // The first request already names the offer, although no world has been chosen yet.
    EXPECT_EQ(asked.last().value(QLatin1String("offer")).toInt(), worldTransferOfferId);
    EXPECT_EQ(asked.last().value(QLatin1String("asked")).toInt(), 2);
    QQuickItem* pDialog = dialogFrameAround(pWorlds);
    ASSERT_NE(pDialog, nullptr);
    // The chosen world is read once the list has entries, since before that there may be none to
    // choose.
    ASSERT_TRUE(waitFor([&] { return pWorlds->property("count").toInt() > 0; }))
        << failure(QStringLiteral("worldtransferworlds"));
    // A property that is missing or holds no object gives null here, which the assertion catches
    // before the name is read.
    QObject* pWorld = pDialog->property("chosenWorld").value<QObject*>();
    ASSERT_NE(pWorld, nullptr);
    // Kept as a string, because the dialog is gone by the time the purchase is compared with it.
    const QString world = pWorld->property("worldName").toString();
    EXPECT_FALSE(world.isEmpty());
    saveScreenshot(QStringLiteral("worldtransfer.png"));
    expectReadable(QStringLiteral("worldtransfer"));

    // Next, the confirmation ticked, then bought: the request names the world.
    ASSERT_TRUE(clickWhenPlaced([&] { return findVisibleItem(pDialog, QStringLiteral("defaultButton")); }));
    QQuickItem* pConfirm = nullptr;
    // The box belongs to the page that follows the choice, so finding it shows that the dialog has
    // moved on.
    ASSERT_TRUE(waitFor([&] { return (pConfirm = findVisibleItem(pDialog, QStringLiteral("confirmBox"))) != nullptr; }))
        << failure(QStringLiteral("worldtransferconfirm"));
    expectReadable(QStringLiteral("worldtransferconfirm"));
    orvan::endtoend::clickItem(pConfirm);
    // The button that led on from the choice and the one that buys share this name, so it is
    // looked up again on the new page.
    QQuickItem* pBuyNow = findVisibleItem(pDialog, QStringLiteral("defaultButton"));
    ASSERT_NE(pBuyNow, nullptr);
    // Enabled after the box was ticked; a click before that would have no effect.
    ASSERT_TRUE(waitFor([&] { return pBuyNow->isEnabled(); })) << failure(QStringLiteral("worldtransferbuynow"));
    orvan::endtoend::clickItem(pBuyNow);
    // The store confirms the configured purchase once more.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* pText = findVisibleItem(root(), QStringLiteral("confirmationText"));
        pConfirmation = pText != nullptr ? dialogFrameAround(pText) : nullptr;
        // The world choice has to be gone as well, so that the wait ends with the transfer dialog
        // closed and the second confirmation up.
        return pConfirmation != nullptr && findVisibleItem(root(), QStringLiteral("worldChoice")) == nullptr;
    })) << failure(QStringLiteral("worldtransferbuyconfirmation"));
    EXPECT_EQ(int(areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).size()), purchasesBefore + 1)
        << "bought before the confirmation";
    ASSERT_TRUE(clickWhenPlaced([&] { return findVisibleItem(pConfirmation, QStringLiteral("buyButton")); }));
    ASSERT_TRUE(waitFor([&] {
        // Exactly two more than at the start: the question for the worlds and the purchase itself.
        // A request sent twice would go past this number.
        return areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).size() == purchasesBefore + 2;
    })) << failure(QStringLiteral("worldtransferbought"));
    const QJsonObject bought = areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).last();
    EXPECT_EQ(bought.value(QLatin1String("offer")).toInt(), worldTransferOfferId);
    EXPECT_EQ(bought.value(QLatin1String("purchase_type")).toInt(), 2);
    // The purchase has to name the world that the dialog showed as chosen.
    EXPECT_EQ(bought.value(QLatin1String("world")).toString(), world);
    // A refused field that is present but null counts as no refusal, just like an absent one.
    EXPECT_TRUE(bought.value(QLatin1String("refused")).isUndefined() || bought.value(QLatin1String("refused")).isNull())
        << bought.value(QLatin1String("refused")).toString().toStdString();

    // The stand-in's success, and the balance lower by the price.
    QQuickItem* pSuccess = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pSuccess = findVisibleItem(root(), QStringLiteral("successMessage"));
        // The message has to contain the offer's number, 302, so that a message about another
        // purchase does not end the wait.
        return pSuccess != nullptr &&
               pSuccess->property("text").toString().contains(QString::number(worldTransferOfferId));
    })) << failure(QStringLiteral("worldtransfersuccess"));
    EXPECT_EQ(findVisibleItem(root(), QStringLiteral("worldChoice")), nullptr) << "the transfer dialog stays open";
    expectReadable(QStringLiteral("worldtransfersuccess"));
    // Escape again closes just the message, as the balance is still to be read from the open
    // store.
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("successMessage")) == nullptr; }))
        << failure(QStringLiteral("worldtransfersuccessclosed"));
    // With 1000 coins before, 250 are awaited.
    EXPECT_TRUE(waitFor([&] { return shownCoins() == coinsBefore - worldTransferPrice; }))
        << shownCoins() << ": " << failure(QStringLiteral("worldtransferbalance"));
    orvan::endtoend::clickItem(findVisibleItem(store(), QStringLiteral("closeButton")));
    // Leaves the window without the store, as it was when this test began.
    ASSERT_TRUE(waitFor([] { return store() == nullptr; })) << failure(QStringLiteral("storeclosedagain"));
}

} // namespace
} // namespace orvan::endtoend::test
