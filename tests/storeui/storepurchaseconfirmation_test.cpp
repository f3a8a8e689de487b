// The purchase confirmation on its page: the name it asks about carries the
// quantity whenever the offer comes in several quantities or the confirmed
// quantity is more than one, and is unknown when the quantity is not the
// offer's.
#include "graphicsdialogtest.h"

#include "qmlservices/imageproviders.h"
#include "store/storetypes.h"
#include "storeui/storepurchasedialogcontrollers.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace orvan::gamewindow::test {
namespace {

// An offer of the given quantities; quantity n has offer id 500 + n.
store::TStoreOffer offerOf(std::vector<std::uint16_t> quantities)
{
    store::TStoreOffer offer;
    offer.name = QStringLiteral("Gold Pouch");
    for (const auto amount : quantities) {
        store::TStoreOfferQuantityConfigurationData quantity;
        // The id follows from the amount, so a quantity of 5 is offer 505 and an id such as 599
        // belongs to an offer only if it has a quantity of 99.
        quantity.offerId = 500u + amount;
        quantity.quantity = amount;
        quantity.price = 250;
        quantity.basePrice = 250;
        quantity.canBeBought = true;
        offer.quantityConfigurations.push_back(quantity);
    }
    offer.visualisation.imageIdentifier = QStringLiteral("offer-gold-pouch");
    return offer;
}

class StorePurchaseConfirmation : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pDialog = std::make_unique<TStorePurchaseConfirmationDialogController>(nullptr, m_pEngine.get(), root());
    }
    void TearDown() override
    {
        // The dialog holds raw pointers to the engine and the root, so it is destroyed before the
        // base class takes its own parts down.
        m_pDialog.reset();
        TGraphicsDialogTest::TearDown();
    }

    std::unique_ptr<TStorePurchaseConfirmationDialogController> m_pDialog;
};

TEST_F(StorePurchaseConfirmation, TheNameCarriesTheQuantityWhenThereAreSeveralOrItIsAboveOne)
{
    const QString named = QStringLiteral("Gold Pouch");
    // The amount fills the lower-numbered place of the translated text and the name the next one.
    const auto withQuantity = [&](int amount) {
        return qtTrId("store_offer_name_with_quantity").arg(amount).arg(named);
    };
    // A sole quantity of one gives the plain name, while 501 among {1, 5, 10} gives "1x Gold
    // Pouch": the number of quantities decides there, not the amount.
    const struct
    {
        const char* name;
        std::vector<std::uint16_t> quantities;
        store::TOfferID confirmed;
        QString shown;
    } cases[] = {
        {"one quantity of one", {1}, 501, named},
        {"one quantity of five", {5}, 505, withQuantity(5)},
        {"several, the one", {1, 5, 10}, 501, withQuantity(1)},
        {"several, the five", {1, 5, 10}, 505, withQuantity(5)},
        {"several, none of one", {5, 10}, 510, withQuantity(10)},
        {"a quantity the offer lacks", {1, 5}, 599, qtTrId("dummy_unknown")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop does not close the dialog between cases, so each call also has to replace the
        // text left by the case before.
        m_pDialog->showDialog(c.confirmed, offerOf(c.quantities), nullptr, false, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pDialog->isShown() && m_pDialog->dialogItem(); }));
        QQuickItem* pText = findItem(m_pDialog->dialogItem(), QStringLiteral("confirmationText"));
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->property("text").toString().toStdString(),
                  qtTrId("store_purchase_confirmation").arg(c.shown).toStdString());
    }
    // The cases build their expected text from the same translation the dialog may use, so a wrong
    // translation could pass them. This fixed string pins the wording.
    EXPECT_EQ(withQuantity(5).toStdString(), "5x Gold Pouch");
}

} // namespace
} // namespace orvan::gamewindow::test
