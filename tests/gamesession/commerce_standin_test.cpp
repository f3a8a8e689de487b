// The market, the player trade and the store over a live session on the
// stand-in: the requests arrive decoded in its transcript and the storages
// follow its answers.
#include "standinlivesession.h"

#include "config/clientoptions.h"
#include "game/gamesession.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "sidebarpanels/statusbarcontroller.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using namespace orvan::input;

using orvan::test::lightRune;
constexpr std::uint32_t secondPlayer = 0x10000010;

// Matches an offer by the counter part of its id together with the amount still on offer; the
// other part of the id is not compared. An empty side gives false, so the check can be polled
// before an answer has arrived.
bool hasOffer(const std::vector<market::TMarketOffer>& side, std::uint32_t counter, std::uint32_t amount)
{
    return std::any_of(side.begin(), side.end(), [&](const market::TMarketOffer& offer) {
        return offer.m_OfferID.m_UniqueIdentifier == counter && offer.m_Amount == amount;
    });
}

// Google Test builds a new fixture for each test, so the transcript counts of one test do not
// carry over into the next and can be compared with exact numbers.
class CommerceStandinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and Google Test then skips the test body, so the bodies
        // can rely on a started session.
        ASSERT_TRUE(m_Live.start()) << m_Live.errorText().toStdString();
        m_pIndicators =
            std::make_unique<QSignalSpy>(m_Live.session().getStoreProtocolMessageHandler().get(),
                                         &store::TStoreProtocolMessageHandler::storeButtonIndicatorsChanged);
        m_Live.session().connectToGameserver();
        // The bodies start once the world entry stands in the transcript, so their own requests
        // come after it.
        ASSERT_TRUE(m_Live.tickUntil([&] { return m_Live.requests(QStringLiteral("EnterWorld")) == 1; }));
    }

    // Hands an action to the session's internal router, the way a widget's action would get there.
    // The pointer is taken by value and moved on, so a caller that still needs the action must
    // keep its own copy.
    void publish(TGameActionPtr pAction)
    {
        m_Live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }

    // Declared before the spy and therefore destroyed after it: the spy is gone before the session
    // whose handler it watches.
    test::TStandinLiveSession m_Live{"normal"};
    std::unique_ptr<QSignalSpy> m_pIndicators;
};

TEST_F(CommerceStandinTest, MarketOffersAreCreatedAcceptedAndCancelled)
{
    const auto pHandler = m_Live.session().getMarketProtocolMessageHandler();
    const auto pStorage = m_Live.session().getMarketStorage();
    ASSERT_NE(pHandler, nullptr);

    // The light rune's page: the stand-in's buy offer at 35 and sell offers.
    pHandler->browseObjectType(lightRune, std::nullopt);
    // Only the sell side is waited for. The buy offers, details and statistics are read straight
    // after it, so they have to be in the storage by the tick in which the sell side fills.
    ASSERT_TRUE(m_Live.tickUntil([&] { return !pStorage->getItemOffers().m_SellOffers.empty(); }));
    EXPECT_TRUE(hasOffer(pStorage->getItemOffers().m_BuyOffers, 1, 100));
    EXPECT_EQ(pStorage->getItemDetails().m_ObjectTypeID, lightRune);
    EXPECT_EQ(pStorage->getItemDetails().m_SellStatistics.m_Transactions, 7u);

    // A sell offer of 20 runes at 50: the page's own list now shows it.
    pHandler->createOffer(market::OFFER_TYPE_SELL, lightRune, std::nullopt, 20, 50, false);
    // The new offer is looked up by its price, since the test does not choose the id; the 50
    // differs from the 45 of the offer accepted below. The own offers later show it under counter
    // 8.
    ASSERT_TRUE(m_Live.tickUntil([&] {
        const auto& sell = pStorage->getItemOffers().m_SellOffers;
        return std::any_of(sell.begin(), sell.end(),
                           [](const market::TMarketOffer& offer) { return offer.m_PiecePrice == 50; });
    }));

    // Accepting five of the stand-in's 40 runes at 45.
    pHandler->acceptOffer({1801000000, 2}, 5);
    // The offer keeps its counter 2 and only its amount shrinks: 40 runes less the 5 accepted
    // leave 35.
    ASSERT_TRUE(m_Live.tickUntil([&] { return hasOffer(pStorage->getItemOffers().m_SellOffers, 2, 35); }));

    // Cancelling the own offer of 10 runes: the history shows it cancelled.
    pHandler->browseOwnOffers();
    // Waiting for the older own offer, counter 3 with 10 runes, shows that the own list has
    // arrived before the new one is checked in it.
    ASSERT_TRUE(m_Live.tickUntil([&] { return hasOffer(pStorage->getOwnOffers().m_SellOffers, 3, 10); }));
    EXPECT_TRUE(hasOffer(pStorage->getOwnOffers().m_SellOffers, 8, 20)) << "the offer made above";
    pHandler->cancelOffer({1801000001, 3});
    // The history is asked for only once the cancel is in the transcript, so its answer can
    // already include the cancelled offer.
    ASSERT_TRUE(m_Live.tickUntil([&] { return m_Live.requests(QStringLiteral("MarketCancel")) == 1; }));
    pHandler->browseOfferHistory();
    ASSERT_TRUE(m_Live.tickUntil([&] {
        const auto& sell = pStorage->getHistoryOffers().m_SellOffers;
        return std::any_of(sell.begin(), sell.end(), [](const market::TMarketOffer& offer) {
            return offer.m_OfferID.m_UniqueIdentifier == 3 && offer.m_State == market::MARKET_OFFER_CANCELLED;
        });
    }));
    // The name filter leaves out the login and other requests and keeps the order. The three
    // browses are the rune's page, the own offers and the history; creating, accepting and
    // cancelling an offer send no browse of their own.
    QStringList market;
    for (const QString& name : m_Live.requestNames())
        if (name.startsWith(QStringLiteral("Market")))
            market << name;
    EXPECT_EQ(market, (QStringList{"MarketBrowse", "MarketCreate", "MarketAccept", "MarketBrowse", "MarketCancel",
                                   "MarketBrowse"}));
}

TEST_F(CommerceStandinTest, ATradeWithTheSecondPlayerIsAcceptedOnBothSides)
{
    const auto pTrade = m_Live.session().getPlayerTradeProtocolMessageHandler();
    const auto pStorage = m_Live.session().getPlayerTradeStorage();
    // Both spies are connected before the trade is requested, so the opening cannot slip past
    // them.
    QSignalSpy opened(pTrade.get(), &trade::TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    QSignalSpy closed(pTrade.get(), &trade::TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget);
    const auto slot = std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 1);
    const auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(lightRune);
    publish(std::make_shared<TGameActionPlayerTradeItem>(slot, object, secondPlayer));
    // The partner's side is the signal to go on: the own offer, the partner's name and the open
    // request are then checked without a further wait.
    ASSERT_TRUE(m_Live.tickUntil([&] { return !pStorage->counterOffer().empty(); }));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(pStorage->ownOffer().size(), 1u);
    EXPECT_EQ(pStorage->tradePartnerName(), QStringLiteral("Party Lumen"));

    // The look at the partner's first object comes before the acceptance, because the accepted
    // trade closes and its offers are emptied.
    pTrade->lookTrade(0, trade::COUNTER_OFFER);
    pTrade->acceptTrade();
    // The single close signal marks the end of the trade. The requests counted below were sent
    // before it, so they need no wait.
    ASSERT_TRUE(m_Live.tickUntil([&] { return closed.count() == 1; }));
    EXPECT_TRUE(pStorage->ownOffer().empty());
    EXPECT_EQ(m_Live.requests(QStringLiteral("TradeObject")), 1);
    EXPECT_EQ(m_Live.requests(QStringLiteral("LookTrade")), 1);
    EXPECT_EQ(m_Live.requests(QStringLiteral("AcceptTrade")), 1);
}

TEST_F(CommerceStandinTest, TheStatusBarsExperienceBoostLinkAsksTheStore)
{
    // The controller is built apart from the session; the connection below is its only link to it.
    // It is a local object, so it goes away before the fixture that the lambda captures.
    gamewindow::TStatusBarController statusBar(std::make_shared<config::TClientOptions>());
    QObject::connect(&statusBar, &gamewindow::TStatusBarController::publishGameAction,
                     [this](std::shared_ptr<IGameAction> pAction) { publish(std::move(pAction)); });
    statusBar.onClickedOpenStoreXPBoost();
    ASSERT_TRUE(m_Live.tickUntil([&] { return m_Live.requests(QStringLiteral("RequestStoreOffers")) == 1; }));
    // This count also supports the order check below: indexOf gives -1 for a missing name, and -1
    // would pass as smaller than the position of the offers request.
    EXPECT_EQ(m_Live.requests(QStringLiteral("RequestStoreCategories")), 1) << "the first opening asks for them";
    const QStringList names = m_Live.requestNames();
    EXPECT_LT(names.indexOf(QStringLiteral("RequestStoreCategories")),
              names.indexOf(QStringLiteral("RequestStoreOffers")));
    // The category deep link to the experience boosts (kind 1, value 1), as
    // the stand-in decoded it; its record follows the request's.
    const auto deeplinkDecoded = [&] {
        // The first store offers record decides the result, and a later one is not looked at.
        // While no such record exists the answer is false and the polling goes on.
        for (const QJsonObject& event : m_Live.events(QStringLiteral("commerce"))) {
            if (event.value(QLatin1String("request")).toString() == QLatin1String("RequestStoreOffers"))
                return event.value(QLatin1String("open")).toInt() == 1 &&
                       event.value(QLatin1String("value")).toInt() == 1;
        }
        return false;
    };
    EXPECT_TRUE(m_Live.tickUntil(deeplinkDecoded));
    // The stand-in's sale mark arrived after the world entry.
    ASSERT_TRUE(m_Live.tickUntil([&] { return m_pIndicators->count() > 0; }));
    // The first front is the earliest emission, the second its first argument, which is the
    // indicator flag.
    EXPECT_TRUE(m_pIndicators->front().front().toBool());
    // The stand-in's answers reach the storage.
    const auto pStore = m_Live.session().getStoreStorage();
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStore->categoriesReceived(); }));
    EXPECT_EQ(pStore->getCreditPacketSize(), 25);
}

} // namespace
} // namespace orvan::game
