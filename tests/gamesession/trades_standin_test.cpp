// The NPC trade and the character auction over a live session on the
// stand-in: "trade" to the NPC opens the widget with its offer, buying and
// selling reach the transcript and the goods and gold follow the answers;
// the character auction's exchange runs to its summary.
#include "standinlivesession.h"

#include "game/gamesession.h"
#include "game/playerdata.h"
#include "input/chatgameactions.h"
#include "input/gameactionrouter.h"
#include "instances/objectappearanceinstances.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/npctradeprotocolmessagehandler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using namespace orvan::input;

// Appearance id of the object both tests use: traded with the NPC in one, highlighted in the
// auction in the other.
constexpr std::uint16_t tradedRune = 189;

// Each test gets its own fixture object and with it a new live session, so the request counts
// checked at the end belong to that test alone.
class TradesStandinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Live.start()) << m_Live.errorText().toStdString();
        m_Live.session().connectToGameserver();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // character having entered the world.
        ASSERT_TRUE(m_Live.tickUntil([&] { return m_Live.requests(QStringLiteral("EnterWorld")) == 1; }));
    }

    // Only sends the line, through the internal router; the NPC's answer arrives while the test
    // ticks the session afterwards.
    void say(const char* text)
    {
        m_Live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<TGameActionSendChatMessageToNpc>(QString::fromLatin1(text), QStringLiteral("Aldo Vance"),
                                                              8));
    }

    test::TStandinLiveSession m_Live{"normal"};
};

TEST_F(TradesStandinTest, TheNpcTradeOpensAndFollowsTheStandinsAnswers)
{
    const auto pHandler = m_Live.session().getNPCTradeProtocolMessageHandler();
    const auto pStorage = m_Live.session().getNPCTradeStorage();
    ASSERT_NE(pHandler, nullptr);
    ASSERT_NE(pStorage, nullptr);
    // Both spies exist before the greeting, so that no open or close signal is missed.
    QSignalSpy opened(pHandler.get(), &trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    QSignalSpy closed(pHandler.get(), &trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    say("hi");
    say("trade");
    // The goods are awaited along with the signal because the carried amount is read from them
    // below.
    ASSERT_TRUE(m_Live.tickUntil([&] { return opened.count() == 1 && !pStorage->playerGoods().empty(); }));
    // A copy of the offer, so the iterator to the rune stays valid while later answers change the
    // storage.
    const auto goods = pStorage->tradableGoods();
    const auto rune = std::find_if(goods.begin(), goods.end(), [](const trade::TNPCTradeItem& row) {
        return row.appearance && row.appearance->appearanceType().id() == tradedRune;
    });
    ASSERT_NE(rune, goods.end());
    EXPECT_EQ(rune->salePrice, 40u);
    EXPECT_EQ(rune->purchasePrice, 10u);
    EXPECT_FALSE(pStorage->hasTradeCurrency()) << "paid in gold";
    const std::uint16_t carried = pStorage->playerGoods().at(tradedRune);
    const auto pPlayer = m_Live.session().getPlayerData();
    // Waits for a real amount first; a baseline of 0 would make the later comparison meaningless.
    ASSERT_TRUE(m_Live.tickUntil([&] { return pPlayer->getInventoryGold() > 0; }));
    const qint64 gold = pPlayer->getInventoryGold();

    // Two runes at the sale price of 40 cost 80, which is the drop in gold awaited below.
    ASSERT_TRUE(pHandler->buyObject(*rune, 2, false, false));
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStorage->playerGoods().at(tradedRune) == carried + 2; }));
    ASSERT_TRUE(m_Live.tickUntil([&] { return pPlayer->getInventoryGold() == gold - 80; }));
    // From carried + 2, selling 3 leaves carried - 1, so the player has to start with at least one
    // rune.
    ASSERT_TRUE(pHandler->sellObject(*rune, 3, true));
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStorage->playerGoods().at(tradedRune) == carried - 1; }));
    // The amount lies above the 16-bit maximum of 65535; cut to 16 bits it would turn into 4464.
    // The single BuyObject counted at the end shows that nothing was sent for it.
    EXPECT_FALSE(pHandler->buyObject(*rune, 70000, false, false)) << "refused, never cut";

    pHandler->closeNPCTrade();
    ASSERT_TRUE(m_Live.tickUntil([&] { return closed.count() >= 1; }));
    EXPECT_TRUE(pStorage->tradableGoods().empty());
    EXPECT_EQ(m_Live.requests(QStringLiteral("BuyObject")), 1);
    EXPECT_EQ(m_Live.requests(QStringLiteral("SellObject")), 1);
    EXPECT_EQ(m_Live.requests(QStringLiteral("CloseNPCTrade")), 1);
}

TEST_F(TradesStandinTest, TheCharacterAuctionRunsToItsSummary)
{
    const auto pHandler = m_Live.session().getCharacterTradeProtocolMessageHandler();
    const auto pStorage = m_Live.session().getCharacterTradeStorage();
    ASSERT_NE(pHandler, nullptr);
    pHandler->requestSellConditions();
    pHandler->requestHighlights();
    // The two requests return before their answers are in, so the test ticks until the name, the
    // textual highlights and the store items are all filled.
    ASSERT_TRUE(m_Live.tickUntil([&] {
        return !pStorage->characterBaseData().characterName.isEmpty() && !pStorage->textualHighlights().empty() &&
               !pStorage->storeItems().empty();
    }));
    EXPECT_EQ(pStorage->characterBaseData().sellConditions.size(), 2u);
    EXPECT_FALSE(pStorage->highlightItems().empty());

    trade::TCharacterTradeConfiguration configuration;
    configuration.minimumBid = 300;
    configuration.highlightedItems = {{tradedRune, 0}};
    configuration.textualHighlightIds = {4};
    pHandler->checkConfiguration(configuration);
    // A fee other than 0 serves as the sign that the answer has arrived.
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStorage->auctionFee() != 0; }));
    EXPECT_EQ(pStorage->auctionFee(), 300);
    // Fatal on a wrong size, because the next check reads the first element.
    ASSERT_EQ(pStorage->summaryTexts().size(), 3u);
    EXPECT_EQ(pStorage->summaryTexts()[0], QStringLiteral("1 objects"));
    // The sell conditions, the highlights and the configuration check are all recorded under this
    // one request name, hence three.
    EXPECT_EQ(m_Live.requests(QStringLiteral("CharacterTradeConfigurationAction")), 3);
}

} // namespace
} // namespace orvan::game
