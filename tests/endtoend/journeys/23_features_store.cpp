// The store from the button bar: an offer's picture from the loopback image
// service, a purchase confirmed and answered with the success dialog and a
// lower balance; the coin transfer keeps within the transferable coins.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

// The stand-in's store: a category, its offer, the offer's price and the
// flat colour of its picture at the loopback image service.
const QString premiumTime = QStringLiteral("Premium Time");
const QString premiumOffer = QStringLiteral("30 Days of Premium Time");
constexpr int premiumOfferId = 101;
constexpr int premiumPrice = 250;
constexpr QRgb offerPictureColour = qRgb(0xc8, 0xa0, 0x40);
constexpr int coinsAtStart = 1250;
constexpr int transferableAtStart = 1000;

QQuickItem* store()
{
    QQuickItem* pColumn = findVisibleItem(root(), QStringLiteral("categoryColumn"));
    return pColumn != nullptr ? dialogFrameAround(pColumn) : nullptr;
}

// The coins the store's balance shows; -1 while it shows none.
qint64 shownCoins()
{
    std::function<qint64(QQuickItem*)> search = [&](QQuickItem* pItem) -> qint64 {
        if (pItem == nullptr || !pItem->isVisible())
            return -1;
        if (pItem->property("balanceType").toString() == QLatin1String("OrvanCoinLong"))
            return shownAmount(pItem->property("amountText").toString());
        for (QQuickItem* pChild : pItem->childItems()) {
            const qint64 amount = search(pChild);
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
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRect area = item.mapRectToScene(QRectF(0, 0, item.width(), item.height())).toAlignedRect() & pixels.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += (pixels.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u) ? 1 : 0;
    }
    return count;
}

QQuickItem* categoryButton(const QString& name)
{
    for (QQuickItem* pButton : findItems(root(), QStringLiteral("categoryButton"))) {
        if (visibleTexts(pButton).contains(name))
            return pButton;
    }
    return nullptr;
}

TEST_F(EndToEndFeatures, AStorePurchaseCompletesAndTheBalanceDrops)
{
    QQuickItem* pStoreButton = findVisibleItem(root(), QStringLiteral("storeButton"));
    ASSERT_NE(pStoreButton, nullptr) << failure(QStringLiteral("storebutton"));
    orvan::endtoend::clickItem(*pStoreButton);
    ASSERT_TRUE(waitFor([] { return store() != nullptr && categoryButton(premiumTime) != nullptr; }))
        << failure(QStringLiteral("store"));
    ASSERT_TRUE(waitFor([] { return shownCoins() == coinsAtStart; })) << shownCoins() << ": "
                                                                      << failure(QStringLiteral("storecoins"));

    // The category's offer with its picture in the image service's colour.
    orvan::endtoend::clickItem(*categoryButton(premiumTime));
    ASSERT_TRUE(waitFor([] {
        const QStringList shown = shownTexts(root(), QStringLiteral("selectedOfferName"));
        return !shown.isEmpty() && shown.first() == premiumOffer;
    })) << failure(QStringLiteral("storeoffer"));
    QQuickItem* pOffers = findVisibleItem(store(), QStringLiteral("offerList"));
    ASSERT_NE(pOffers, nullptr);
    EXPECT_TRUE(waitFor([&] { return pixelsOfColour(window().grabWindow(), *store(), offerPictureColour) >= 64 * 64; }))
        << failure(QStringLiteral("storeimage"));
    EXPECT_TRUE(waitFor([&] {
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
    ASSERT_TRUE(waitFor([&] { return pBuy->isEnabled(); })) << failure(QStringLiteral("buyenabled"));
    orvan::endtoend::clickItem(*pBuy);
    QQuickItem* pConfirmation = nullptr;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem* pText = findVisibleItem(root(), QStringLiteral("confirmationText"));
        pConfirmation = pText != nullptr ? dialogFrameAround(pText) : nullptr;
        return pConfirmation != nullptr;
    })) << failure(QStringLiteral("storeconfirmation"));
    expectReadable(QStringLiteral("storeconfirmation"));
    EXPECT_TRUE(areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).isEmpty())
        << "bought before the confirmation";
    orvan::endtoend::clickItem(*findVisibleItem(pConfirmation, QStringLiteral("buyButton")));
    ASSERT_TRUE(waitFor([] { return !areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).isEmpty(); }))
        << failure(QStringLiteral("buystoreoffer"));
    const QJsonObject purchase = areaEvents(QStringLiteral("commerce"), QStringLiteral("BuyStoreOffer")).last();
    EXPECT_EQ(purchase.value(QLatin1String("offer")).toInt(), premiumOfferId);
    QQuickItem* pSuccess = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pSuccess = findVisibleItem(root(), QStringLiteral("successMessage"));
        return pSuccess != nullptr && !pSuccess->property("text").toString().isEmpty();
    })) << failure(QStringLiteral("storesuccess"));
    saveScreenshot(QStringLiteral("store.png"));
    expectReadable(QStringLiteral("storesuccess"));
    QTest::keyClick(&window(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("successMessage")) == nullptr; }))
        << failure(QStringLiteral("storesuccessclosed"));
    EXPECT_TRUE(waitFor([] { return shownCoins() == coinsAtStart - premiumPrice; }))
        << shownCoins() << ": " << failure(QStringLiteral("storebalance"));
}

TEST_F(EndToEndFeatures, ACoinTransferStaysWithinTheTransferableCoins)
{
    ASSERT_NE(store(), nullptr) << failure(QStringLiteral("storeopen"));
    orvan::endtoend::clickItem(*findVisibleItem(store(), QStringLiteral("transferButton")));
    QQuickItem* pRecipient = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pRecipient = findVisibleItem(root(), QStringLiteral("recipientField"))); }))
        << failure(QStringLiteral("transferdialog"));
    QQuickItem* pTransfer = dialogFrameAround(pRecipient);
    orvan::endtoend::typeInto(*pRecipient, secondCharacter);

    // The slider's far end is the transferable coins; a key further on
    // leaves it there.
    QQuickItem* pSlider = findVisibleItem(pTransfer, QStringLiteral("amountSlider"));
    ASSERT_NE(pSlider, nullptr);
    orvan::endtoend::clickItem(*pSlider);
    // A packet a key: more presses than the transferable coins have packets.
    const int packets = transferableAtStart / pSlider->property("stepSize").toInt();
    for (int press = 0; press < packets + 3; ++press)
        QTest::keyClick(&window(), Qt::Key_Right);
    EXPECT_TRUE(waitFor([&] { return pSlider->property("value").toInt() == transferableAtStart; }))
        << pSlider->property("value").toInt();
    saveScreenshot(QStringLiteral("storetransfer.png"));
    expectReadable(QStringLiteral("storetransfer"));

    orvan::endtoend::clickItem(*findVisibleItem(pTransfer, QStringLiteral("cancelButton")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("recipientField")) == nullptr; }))
        << failure(QStringLiteral("transferclosed"));
    EXPECT_TRUE(areaEvents(QStringLiteral("commerce"), QStringLiteral("TransferCurrency")).isEmpty());
    orvan::endtoend::clickItem(*findVisibleItem(store(), QStringLiteral("closeButton")));
    ASSERT_TRUE(waitFor([] { return store() == nullptr; })) << failure(QStringLiteral("storeclosed"));
}

} // namespace
} // namespace orvan::endtoend::test
