// The balances outside the store (the helper QML reads as
// "storeAndResourceBalanceHelper") and the store button's highlight,
// deeplink and marks, over a fake session.
#include "storeui/storebalancehelper.h"

#include "appearances/appearancesmanager.h"
#include "game/playerdata.h"
#include "input/dialoggameactions.h"
#include "market/marketstorage.h"
#include "sidebarpanels/sidebarbuttoncontrollers.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "support/fakegamesession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::gamewindow {
namespace {

namespace pp = orvan::protobuf::protocol;

// The fixture fills the fake session with player data and a store storage only, and leaves the
// helper unattached. Each test calls setGameSession itself, so it can first set amounts, install
// readers or place a spy, and so decide whether the signals of attaching are counted.
class StoreBalance : public ::testing::Test
{
protected:
    StoreBalance()
    {
        m_pSession->playerData = std::make_shared<game::TPlayerData>();
        m_pSession->storeStorage = std::make_shared<store::TStoreStorage>();
    }

    // Looks the object up again on each call, because the helper replaces it when the coins
    // change. A reference kept across a setBalance call could name the old object.
    const store::TQmlStoreBalance& balance() const
    {
        return *qobject_cast<store::TQmlStoreBalance*>(m_Helper.storeBalance());
    }

    // Declared before the helper, so it is built first and the fixture lets go of it last.
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    TStoreAndResourceBalanceHelperController m_Helper;
};

TEST_F(StoreBalance, BeforeTheFirstSessionTheCoinsAreUpdatingAndTheDustMaximumIs100)
{
    EXPECT_TRUE(balance().isUpdating());
    EXPECT_FALSE(balance().isValid());
    EXPECT_EQ(m_Helper.exaltedDustMaximum(), 100);
    // One sum checks five amounts at once: zero means that each is zero as long as none is
    // negative.
    EXPECT_EQ(m_Helper.exaltedDustBalance() + m_Helper.exaltedSliversCount() + m_Helper.exaltedCoreCount() +
                  m_Helper.preyWildcards() + m_Helper.preyHuntingTaskTokens(),
              0);
    EXPECT_EQ(m_Helper.totalGoldBalance(), 0u);

    // A session without prey and forge storages reads them as without one.
    m_Helper.setGameSession(m_pSession);
    EXPECT_EQ(m_Helper.exaltedDustMaximum(), 100);
    EXPECT_EQ(m_Helper.preyWildcards(), 0);
}

TEST_F(StoreBalance, TheCoinObjectIsRenewedOnlyByTotalTransferableOrValidity)
{
    m_Helper.setGameSession(m_pSession);
    // Placed after the session is attached, so the counts below start at zero and cover balance
    // changes alone.
    QSignalSpy changed(&m_Helper, &TStoreAndResourceBalanceHelperController::storeBalanceChanged);
    // The flag has to be set before the balance: the coin object copies it when it is built, and
    // setBalance is what causes the building.
    m_pSession->storeStorage->setBalanceUpdating(true);
    m_pSession->storeStorage->setBalance({1250, 1000, 0, true});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(balance().totalBalanceString(), QStringLiteral("1,250"));
    EXPECT_EQ(balance().confirmedBalance(), 1000);
    EXPECT_TRUE(balance().isUpdating()) << "the flag as it was when the object was built";

    // Identity is the test here: the same address afterwards means that the helper kept its
    // object, and with it the old updating flag.
    const QObject* pBefore = m_Helper.storeBalance();
    m_pSession->storeStorage->setBalanceUpdating(false);
    EXPECT_EQ(m_Helper.storeBalance(), pBefore) << "the updating flag alone renews nothing";
    EXPECT_TRUE(balance().isUpdating());
    // The storage keeps no change of the reserved coins alone; the helper
    // neither.
    m_pSession->storeStorage->setBalance({1250, 1000, 75, true});
    EXPECT_EQ(m_Helper.storeBalance(), pBefore);
    EXPECT_EQ(changed.count(), 1);
    // The second value falls from 1000 to 900, which is enough for a new object. That one also
    // picks up what changed without a renewal before: the cleared updating flag and the 75
    // reserved coins.
    m_pSession->storeStorage->setBalance({1250, 900, 75, true});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(balance().isUpdating());
    EXPECT_EQ(balance().reservedOrvanCoinsString(), QStringLiteral("75"));

    // The same coins turning invalid renew the object too.
    const QObject* pValid = m_Helper.storeBalance();
    // Only the last value differs from the call before. The total still reads 1,250 afterwards, so
    // an invalid balance keeps its numbers and is told apart by isValid alone.
    m_pSession->storeStorage->setBalance({1250, 900, 75, false});
    EXPECT_EQ(changed.count(), 3);
    EXPECT_NE(m_Helper.storeBalance(), pValid);
    EXPECT_FALSE(balance().isValid());
    EXPECT_EQ(balance().totalBalanceString(), QStringLiteral("1,250"));
}

TEST_F(StoreBalance, GoldFromTheSessionAndWhatItCanAfford)
{
    // Bank and inventory add up to 1,500,000 + 250 = 1,500,250. The guild bank's amount is large
    // enough that counting it would make the last affordability check below succeed.
    m_pSession->playerData->setBankGold(1500000);
    m_pSession->playerData->setInventoryGold(250);
    m_pSession->playerData->setGuildBankGold(99999999);
    // Placed before the session is attached, since attaching is what reads the gold: the amounts
    // set above arrive together as one signal.
    QSignalSpy gold(&m_Helper, &TStoreAndResourceBalanceHelperController::goldBalanceChanged);
    m_Helper.setGameSession(m_pSession);
    EXPECT_EQ(gold.count(), 1);
    EXPECT_EQ(m_Helper.totalGoldBalance(), 1500250u);
    EXPECT_EQ(m_Helper.totalGoldBalanceString(), QStringLiteral("1,500,250"));
    // Zero and negative prices can be paid, and the limit is inclusive: exactly 1,500,250 passes,
    // one more fails.
    EXPECT_TRUE(m_Helper.canAffordWithTotalGoldBalance(0));
    EXPECT_TRUE(m_Helper.canAffordWithTotalGoldBalance(-5));
    EXPECT_TRUE(m_Helper.canAffordWithTotalGoldBalance(1500250));
    EXPECT_FALSE(m_Helper.canAffordWithTotalGoldBalance(1500251)) << "the guild bank never counts";

    m_Helper.setGameSession(nullptr);
    EXPECT_EQ(m_Helper.totalGoldBalance(), 1500250u) << "the end of a session changes nothing";
}

TEST_F(StoreBalance, TheForgeAndPreyAmountsComeThroughTheirReaders)
{
    // Both readers are installed before setGameSession, which calls them to fill the amounts. Of
    // the four values, the second (225) comes out as the dust maximum and the third (3) as the
    // slivers.
    m_Helper.setExaltedCurrenciesReader([](const game::IGameSession&) {
        return std::optional<TStoreAndResourceBalanceHelperController::TExaltedCurrencies>({40, 225, 3, 1});
    });
    m_Helper.setPreyWildcardsReader([](const game::IGameSession&) { return std::optional<int>(12); });
    QSignalSpy exalted(&m_Helper, &TStoreAndResourceBalanceHelperController::exaltedCurrencyBalanceChanged);
    m_Helper.setGameSession(m_pSession);
    EXPECT_EQ(m_Helper.exaltedDustMaximum(), 225);
    EXPECT_EQ(m_Helper.exaltedSliversCount(), 3);
    EXPECT_EQ(m_Helper.preyWildcards(), 12);
    // Reads the same amounts a second time. The count of one below therefore belongs to the
    // attaching, not to this call.
    m_Helper.onExaltedCurrencyBalanceChanged();
    EXPECT_EQ(exalted.count(), 1) << "unchanged amounts signal nothing";
}

// ---- store button -----------------------------------------------------------

class StoreButton : public ::testing::Test
{
protected:
    // The message handler takes the storage, so the storage comes first, and both are in the
    // session before the button connects to it. The lambda collects the published actions for
    // clickedParameters.
    StoreButton()
    {
        m_pSession->storeStorage = std::make_shared<store::TStoreStorage>();
        m_pSession->storeProtocolMessageHandler = std::make_shared<store::TStoreProtocolMessageHandler>(
            m_pSession->storeStorage, std::make_shared<market::TMarketStorage>(nullptr, nullptr));
        m_Button.connectToGameSession(m_pSession);
        QObject::connect(&m_Button, &TSidebarButtonControllerBase::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }

    // Clicks the button and reads the newest published action. It needs the click to publish a
    // TGameActionOpenStore at once, as no event loop runs in between.
    store::TStoreOpenParameters clickedParameters()
    {
        m_Button.onOpenStoreButtonClicked();
        return std::dynamic_pointer_cast<input::TGameActionOpenStore>(m_Published.back())->getParameters();
    }

    // Sends both flags through the protocol handler, so a test covers the way from the message to
    // the button and not just the button's own slot.
    void indicators(bool sale, bool isNew)
    {
        pp::GameserverMessageStoreButtonIndicators message;
        message.set_sale_indicator(sale);
        message.set_new_indicator(isNew);
        m_pSession->storeProtocolMessageHandler->handleStoreButtonIndicatorsMessage(message);
    }

    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    TStoreButtonController m_Button;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(StoreButton, TheServersDeeplinkHighlightsUntilTheStoreOpens)
{
    pp::GameserverMessageSetStoreButtonDeeplink deeplink;
    deeplink.mutable_storeopenparameters()->set_type(pp::STORE_CATEGORY_DEEPLINK);
    deeplink.mutable_storeopenparameters()->set_category_deeplink(pp::STORE_CATEGORY_DEEPLINK_XP_BOOST);
    m_pSession->storeProtocolMessageHandler->handleSetStoreButtonDeeplinkMessage(deeplink);
    EXPECT_TRUE(m_Button.highlighted());
    // The XP boost category of the message reaches the click as the value 1.
    EXPECT_EQ(clickedParameters().kind1Value, 1);

    // Opening the store from anywhere ends the highlight and the deeplink.
    emit m_pSession->storeProtocolMessageHandler->requestOpenStoreDialog();
    EXPECT_FALSE(m_Button.highlighted());
    EXPECT_EQ(clickedParameters(), store::TStoreOpenParameters());

    // A deeplink's own highlight is unprotected: a cleared deeplink ends it.
    m_pSession->storeProtocolMessageHandler->handleSetStoreButtonDeeplinkMessage(deeplink);
    // Asserted first, because the check for a dark button below would prove nothing if the second
    // deeplink had not lit it again.
    ASSERT_TRUE(m_Button.highlighted());
    m_Button.onStoreDeeplinkChanged(store::TStoreOpenParameters());
    EXPECT_FALSE(m_Button.highlighted());
}

TEST_F(StoreButton, ASaleHighlightIsProtectedAgainstAClearedDeeplink)
{
    QSignalSpy changed(&m_Button, &TSidebarButtonControllerBase::changed);
    indicators(true, false);
    EXPECT_TRUE(m_Button.saleFlag());
    EXPECT_TRUE(m_Button.highlighted());
    // Drops the signals of the first indicator message, so that the count covers the repeated one
    // alone.
    changed.clear();
    indicators(true, false);
    EXPECT_EQ(changed.count(), 1) << "set again: the ten minutes restart, one change through the timer";

    // A deeplink arrives while the sale is already lit and is then cleared by default parameters,
    // the same step that ends the highlight in the test above.
    m_Button.onStoreDeeplinkChanged(store::TStoreOpenParameters(0, 1));
    m_Button.onStoreDeeplinkChanged(store::TStoreOpenParameters());
    EXPECT_TRUE(m_Button.highlighted()) << "the sale keeps it lit";
    EXPECT_EQ(clickedParameters(), store::TStoreOpenParameters()) << "but the deeplink is gone";

    // The timer's expiry carries the protection and ends it.
    m_Button.onHighlightStoreButtonEnds(true);
    EXPECT_FALSE(m_Button.highlighted());
}

} // namespace
} // namespace orvan::gamewindow
