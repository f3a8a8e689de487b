// The NPC trade's storage and protocol handler: the trader's offer, the
// currency, the player's goods and what can be sold, capacity changes, and
// the requests with their refused amounts.
#include "trade/npctradeprotocolmessagehandler.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "config/sidebaroptions.h"
#include "container/containerstorage.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/playerdata.h"
#include "instances/objectappearanceinstances.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"
#include "support/standinwire.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::trade {
namespace {

namespace pp = orvan::protobuf::protocol;

// tools/standin/servermessages.py's writers:
// npc_offer("Aldo", [(3031, 100, "gold", 10, 1, 1), (3100, 0, "rune", 120, 40, 10)], 3031, "Tokens")
const char* const goldOffer = "7a0400416c646fd70b0600546f6b656e730200d70b640400676f6c640a0000000100000001000000"
                              "1c0c00040072756e6578000000280000000a000000";
// npc_offer("Aldo", [(3100, 0, "rune", 120, 40, 10)], 0, "Festival Tokens")
const char* const questFlagOffer =
    "7a0400416c646f00000f00466573746976616c20546f6b656e7301001c0c00040072756e6578000000280000000a000000";
// npc_offer("Aldo", [(3100, 0, "rune", 120, 0, 10), (3101, 0, "vial", 180, 0, 5)], 3043): sells nothing
const char* const buyingOnlyOffer = "7a0400416c646fe30b000002001c0c00040072756e6578000000000000000a0000001d0c000400"
                                    "7669616cb40000000000000005000000";
// player_goods([(3100, 3), (3101, 7)])
const char* const goods = "7b02001c0c03001d0c0700";
// resource_balance(60, 25) and resource_balance(0, 99)
const char* const questFlagBalance = "ee3c19000000";
// The same message for another resource number, which the trade storage has to ignore.
const char* const bankBalance = "ee006300000000000000";
const char* const closeNPCTrade = "7c";

// The fixture installs this as the gold coin's identifier, which makes the currency 3031 in
// goldOffer count as gold.
constexpr std::uint16_t goldCoinId = 3031;

// Works for any message extension: the return type is deduced from the extension identifier, and
// decay strips the const reference so that a copy is returned.
template <class TExtension>
auto read(const char* hex, const TExtension& extension)
{
    const auto pMessage = test::readStandinMessage(hex);
    using TMessage = std::decay_t<decltype(pMessage->GetExtension(extension))>;
    EXPECT_TRUE(pMessage && pMessage->HasExtension(extension)) << hex;
    // A failed read is reported above but does not stop the test, so a default message stands in
    // for the missing one.
    return pMessage && pMessage->HasExtension(extension) ? pMessage->GetExtension(extension) : TMessage();
}

// Worn objects as the inventory counts them.
class TWornObjects : public container::TInventoryContainer
{
public:
    // A type that is not listed counts as zero, without adding an entry as operator[] would.
    std::uint8_t countObjectsOfType(std::uint16_t typeId) const override
    {
        const auto it = worn.find(typeId);
        return it == worn.end() ? 0 : it->second;
    }
    // Public, so that a test can set the worn counts directly.
    std::map<std::uint16_t, std::uint8_t> worn;
};

// Builds the storage on real player data and options but on a settable inventory, and collects the
// buy and sell messages the handler sends out.
class NPCTrade : public ::testing::Test
{
protected:
    NPCTrade()
    {
        // The special identifiers are shared by the whole process, so the old set is kept for the
        // destructor to put back. Only the gold coin is changed in the copy.
        m_SavedIds = appearances::specialMeaningAppearanceIDs();
        auto ids = m_SavedIds;
        ids.m_GoldCoinID = goldCoinId;
        appearances::setSpecialMeaningAppearanceIDs(ids);
        QObject::connect(&m_Handler, &TNPCTradeProtocolMessageHandler::sendBuyObject,
                         [this](const pp::GameclientMessageBuyObject& m) { m_Buys.push_back(m); });
        QObject::connect(&m_Handler, &TNPCTradeProtocolMessageHandler::sendSellObject,
                         [this](const pp::GameclientMessageSellObject& m) { m_Sells.push_back(m); });
    }
    // Without this, tests that run later in the same process would see this fixture's gold coin.
    ~NPCTrade() override { appearances::setSpecialMeaningAppearanceIDs(m_SavedIds); }

    void offer(const char* hex) { m_Handler.handleNPCOfferMessage(read(hex, pp::gameserver_message_npc_offer)); }

    appearances::TSpecialMeaningAppearanceIDs m_SavedIds;
    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<TWornObjects> m_pInventory = std::make_shared<TWornObjects>();
    std::shared_ptr<config::TSidebarOptions> m_pOptions = std::make_shared<config::TSidebarOptions>();
    // Order matters here: the storage takes the three objects above it, and the handler below
    // takes the storage.
    std::shared_ptr<TNPCTradeStorage> m_pStorage =
        std::make_shared<TNPCTradeStorage>(m_pPlayerData, m_pInventory, m_pOptions);
    TNPCTradeProtocolMessageHandler m_Handler{
        m_pStorage,
        std::make_shared<appearances::TAppearanceInstanceFactory>(test::TGeneratedAppearances::instance().manager()),
        std::make_shared<testsupport::TSettableClockService>()};
    std::vector<pp::GameclientMessageBuyObject> m_Buys;
    std::vector<pp::GameclientMessageSellObject> m_Sells;
};

TEST_F(NPCTrade, AnOfferFillsTheRowsAndOpensTheWidget)
{
    // Set to SELL beforehand, so that the return to BUY is visible as the work of the offer.
    m_pStorage->setTradeDirection(SELL);
    QSignalSpy open(&m_Handler, &TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    // Created after the direction was set, so a signal from that call is not counted.
    QSignalSpy changed(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    offer(goldOffer);
    EXPECT_EQ(open.count(), 1);
    // Offer and direction must be stored together before anything is announced; a listener would
    // otherwise redraw twice, once with a half-changed state.
    EXPECT_EQ(changed.count(), 1) << "one signal for the offer and its direction";
    EXPECT_EQ(m_pStorage->tradeDirection(), BUY);
    EXPECT_EQ(m_pStorage->traderName(), QStringLiteral("Aldo"));
    const auto rows = m_pStorage->tradableGoods();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, QStringLiteral("rune"));
    // Names are from the trader's side: the sale price of 40 is what the trader asks, the purchase
    // price of 10 what the trader gives.
    EXPECT_EQ(rows[1].salePrice, 40u) << "what the player pays";
    EXPECT_EQ(rows[1].purchasePrice, 10u) << "what the trader pays";
    EXPECT_EQ(rows[1].weight, 120u);
    ASSERT_TRUE(rows[1].appearance);
}

// The currency: gold wins over a quest-flag name; 0 falls through to it; an
// object type other than gold is an object currency.
TEST_F(NPCTrade, TheCurrencyOfAnOffer)
{
    QSignalSpy currencyChanged(m_pStorage.get(), &TNPCTradeStorage::tradeCurrencyChanged);
    offer(goldOffer);
    // The offer also carries the name "Tokens", but gold takes precedence and is expressed as
    // having no trade currency at all.
    EXPECT_FALSE(m_pStorage->hasTradeCurrency()) << "the gold coin id with field 4 set is gold";
    // No currency before and none after, so there is no change to tell.
    EXPECT_EQ(currencyChanged.count(), 0);

    offer(questFlagOffer);
    // ASSERT, since the next line dereferences the optional and std::get throws if another kind of
    // currency is held.
    ASSERT_TRUE(m_pStorage->tradeCurrencyIsQuestFlag());
    EXPECT_EQ(std::get<TQuestFlagCurrency>(*m_pStorage->tradeCurrency()).displayName,
              QStringLiteral("Festival Tokens"));
    offer(questFlagOffer);
    // The second identical offer is compared by value; the count stays at the one change from gold
    // to the quest flag.
    EXPECT_EQ(currencyChanged.count(), 1) << "the same currency again is no change";

    offer(buyingOnlyOffer);
    ASSERT_TRUE(m_pStorage->tradeCurrencyIsObjectType());
    EXPECT_EQ(std::get<TObjectTypeCurrency>(*m_pStorage->tradeCurrency()).typeId, 3043);
    // Going from the quest flag to an object type is the second change.
    EXPECT_EQ(currencyChanged.count(), 2);
}

TEST_F(NPCTrade, RowsOfSalePriceZeroOnlyAreNotBuyable)
{
    offer(buyingOnlyOffer);
    // Both rows have a sale price of 0, so they are left out while the player is buying.
    EXPECT_TRUE(m_pStorage->tradableGoods().empty());
    m_pStorage->setTradeDirection(SELL);
    // No new offer is needed: the rows were kept, and the direction only decides which of them are
    // shown.
    EXPECT_EQ(m_pStorage->tradableGoods().size(), 2u) << "the trader buys both";
}

TEST_F(NPCTrade, GoodsAreStoredAndAnEqualSecondMessageIsQuiet)
{
    QSignalSpy inventoryChanged(m_pStorage.get(), &TNPCTradeStorage::playerInventoryChanged);
    const auto message = read(goods, pp::gameserver_message_player_goods);
    m_Handler.handlePlayerGoodsMessage(message);
    // Sent twice on purpose: the second equals what is stored, so only the first may signal.
    m_Handler.handlePlayerGoodsMessage(message);
    EXPECT_EQ(inventoryChanged.count(), 1);
    EXPECT_EQ(m_pStorage->playerGoods(), (TNPCTradeGoods{{3100, 3}, {3101, 7}}));

    // 70,000 units saturate; a type above 16 bits keeps its low bits.
    pp::GameserverMessagePlayerGoods large;
    auto* pEntry = large.add_goods();
    pEntry->set_type_id(3100);
    pEntry->set_count(70000);
    m_Handler.handlePlayerGoodsMessage(large);
    // The count is clamped to 65535, where truncation would give 4464. Type 3101 is gone because
    // each message replaces the whole list instead of merging into it.
    EXPECT_EQ(m_pStorage->playerGoods(), (TNPCTradeGoods{{3100, 65535}}));
    EXPECT_EQ(inventoryChanged.count(), 2);
}

// What can be sold is the goods count less the worn count, never below zero, unless the options
// allow selling worn objects.
TEST_F(NPCTrade, WornObjectsAreNotSellableUnlessAllowed)
{
    m_pStorage->setPlayerGoods({{3100, 3}, {3101, 1}});
    m_pInventory->worn = {{3100, 1}, {3101, 2}};
    EXPECT_EQ(m_pStorage->sellableAmount(3100), 2) << "3 carried, 1 worn";
    // 1 carried less 2 worn would be -1, which as an unsigned 16-bit number would offer 65535
    // objects for sale.
    EXPECT_EQ(m_pStorage->sellableAmount(3101), 0) << "more worn than the goods count never wraps";
    EXPECT_EQ(m_pStorage->sellableAmount(4000), 0) << "not carried";

    QSignalSpy changed(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    // The options are read, changed and set again as a whole; the setter is what notifies the
    // storage.
    auto options = m_pOptions->getNpcTradeOptions();
    options.allowSellingEquippedItems = true;
    m_pOptions->setNpcTradeOptions(options);
    EXPECT_EQ(changed.count(), 1) << "an option change changes what can be traded";
    // With the option on, worn objects are no longer subtracted: all 3 count instead of 2.
    EXPECT_EQ(m_pStorage->sellableAmount(3100), 3);

    // Player data and options may both be null. Without options the answer is 0, although 3
    // carried and 1 worn would otherwise leave 2.
    TNPCTradeStorage withoutOptions(nullptr, m_pInventory, nullptr);
    withoutOptions.setPlayerGoods({{3100, 3}});
    EXPECT_EQ(withoutOptions.sellableAmount(3100), 0);
}

TEST_F(NPCTrade, ACapacityChangeCountsOnlyWhileBuying)
{
    QSignalSpy changed(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    m_pPlayerData->setFreeCapacity(5000);
    // Waits with the event loop running, so the test holds even if the new capacity does not reach
    // the storage within the setter call.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pStorage->freeCapacity() == 5000; }));
    EXPECT_EQ(changed.count(), 1);

    m_pStorage->setTradeDirection(SELL);
    // Cleared only after the switch to SELL, so that a signal from the switch itself does not
    // count.
    changed.clear();
    m_pPlayerData->setFreeCapacity(4000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pStorage->freeCapacity() == 4000; }))
        << "kept, but nothing to tell while selling";
    // Checked after the wait has seen 4000 arrive, so a zero here means the change was taken over
    // silently and not that it is still to come.
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(NPCTrade, OnlyTheQuestFlagBalanceIsTaken)
{
    QSignalSpy balanceChanged(m_pStorage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged);
    // The other resource comes first, while the balance is still 0; had its 99 been taken, both
    // checks below would show it.
    m_Handler.handleResourceBalanceMessage(read(bankBalance, pp::gameserver_message_resource_balance));
    EXPECT_EQ(m_pStorage->questFlagCurrencyBalance(), 0);
    EXPECT_EQ(balanceChanged.count(), 0);
    m_Handler.handleResourceBalanceMessage(read(questFlagBalance, pp::gameserver_message_resource_balance));
    EXPECT_EQ(m_pStorage->questFlagCurrencyBalance(), 25);
    EXPECT_EQ(balanceChanged.count(), 1);
}

TEST_F(NPCTrade, ClosingEmptiesTheOfferAndDeathOnlyClosesTheWidget)
{
    offer(goldOffer);
    m_pStorage->setPlayerGoods({{3100, 3}});
    QSignalSpy close(&m_Handler, &TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    // Death asks for the widget to be closed but leaves the storage alone.
    m_Handler.handleDeadMessage(pp::GameserverMessageDead());
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(m_pStorage->tradableGoods().size(), 2u) << "death keeps the offer";

    const auto pMessage = test::readStandinMessage(closeNPCTrade);
    ASSERT_TRUE(pMessage && pMessage->HasExtension(pp::gameserver_message_close_npc_trade));
    m_Handler.handleCloseNPCTradeMessage(pMessage->GetExtension(pp::gameserver_message_close_npc_trade));
    EXPECT_EQ(close.count(), 2);
    EXPECT_TRUE(m_pStorage->tradableGoods().empty());
    // With the offer gone, the name falls back to the translated placeholder rather than to an
    // empty string.
    EXPECT_EQ(m_pStorage->traderName(), qtTrId("dummy_unknown"));
    EXPECT_EQ(m_pStorage->playerGoods().size(), 1u) << "the goods stay until the next message";

    // A new offer, so that closing from the player's side again has something to empty.
    offer(goldOffer);
    QSignalSpy sentClose(&m_Handler, &TNPCTradeProtocolMessageHandler::sendCloseNPCTrade);
    // Sends the message and empties the offer at once, without waiting for the server to answer.
    m_Handler.closeNPCTrade();
    EXPECT_EQ(sentClose.count(), 1);
    EXPECT_TRUE(m_pStorage->tradableGoods().empty());
}

// A row's identifier: a stack's count or a liquid's kind as the detail, else 0.
TEST_F(NPCTrade, BuyingAndSellingSendTheRowsIdentifierAndRefuseAmountsTheWireCannotHold)
{
    const auto& set = test::TGeneratedAppearances::instance();
    // The generated set must have loaded, or the roles looked up below would mean nothing.
    ASSERT_TRUE(set.error().isEmpty()) << set.error().toStdString();
    const auto idOf = [&](const char* role) { return set.role(QString::fromLatin1(role)).second; };
    pp::GameserverMessageNPCOffer message;
    message.set_npc_name("Aldo");
    // Both prices are above zero, so the row is listed for either direction. The object is
    // returned so that the caller can attach the extension that gives the row its detail.
    const auto add = [&](std::uint32_t typeId) {
        auto* pOffer = message.add_offers();
        pOffer->set_buy_price(5);
        pOffer->set_sell_price(1);
        pOffer->mutable_object()->set_type_id(typeId);
        return pOffer->mutable_object();
    };
    // No extension, so this row's detail is expected to be 0.
    add(idOf("table:bag"));
    add(idOf("table:light_rune"))->MutableExtension(pp::cumulative_object)->set_amount(7);
    add(idOf("liquid_pool"))->MutableExtension(pp::liquid_object)->set_liquid_type(2);
    m_Handler.handleNPCOfferMessage(message);
    const auto rows = m_pStorage->tradableGoods();
    ASSERT_EQ(rows.size(), 3u);
    // A reference into rows, which is a local and stays unchanged to the end of the test.
    const TNPCTradeItem& bag = rows[0];
    struct Case
    {
        std::uint32_t amount;
        bool sent;
    };
    // The amount has to fit 16 bits and be at least 1, so the cases sit on both edges: 0 and 1,
    // 65535 and 65536. 70000 would turn into a plausible 4464 if it were truncated instead of
    // refused.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{65535, true}, Case{65536, false}, Case{70000, false}}) {
        m_Buys.clear();
        m_Sells.clear();
        // The return value must agree with what is really sent, which the sizes below check.
        EXPECT_EQ(m_Handler.buyObject(bag, c.amount, true, false), c.sent) << c.amount;
        EXPECT_EQ(m_Handler.sellObject(bag, c.amount, true), c.sent) << c.amount;
        // ASSERT, since the first element is read further down.
        ASSERT_EQ(m_Buys.size(), c.sent ? 1u : 0u) << c.amount;
        ASSERT_EQ(m_Sells.size(), c.sent ? 1u : 0u) << c.amount;
        if (!c.sent)
            continue;
        EXPECT_EQ(m_Buys[0].amount(), c.amount);
        EXPECT_EQ(m_Buys[0].object().type_id(), idOf("table:bag"));
        EXPECT_EQ(m_Buys[0].object().detail(), 0u);
        // The two flags are given opposite values here and the reverse in the calls after the
        // loop, so swapping them would be noticed.
        EXPECT_TRUE(m_Buys[0].ignore_capacity());
        EXPECT_FALSE(m_Buys[0].buy_in_backpacks());
        EXPECT_EQ(m_Sells[0].amount(), c.amount);
        EXPECT_TRUE(m_Sells[0].ignore_equipped());
    }
    m_Buys.clear();
    // The amount bought is 3 both times, which keeps it distinct from the details 7 and 2 that
    // describe the row's own object.
    m_Handler.buyObject(rows[1], 3, false, true);
    m_Handler.buyObject(rows[2], 3, false, true);
    ASSERT_EQ(m_Buys.size(), 2u);
    EXPECT_EQ(m_Buys[0].object().detail(), 7u) << "a stack's count";
    EXPECT_TRUE(m_Buys[0].buy_in_backpacks());
    EXPECT_EQ(m_Buys[1].object().detail(), 2u) << "a liquid's kind";

    std::vector<pp::GameclientMessageInspectObject> inspections;
    // The lambda writes to a local vector by reference, so nothing may send an inspection after
    // this test body ends.
    QObject::connect(&m_Handler, &TNPCTradeProtocolMessageHandler::sendInspectObject,
                     [&](const pp::GameclientMessageInspectObject& m) { inspections.push_back(m); });
    m_Handler.inspectObject(bag.appearance);
    ASSERT_EQ(inspections.size(), 1u);
    EXPECT_EQ(inspections[0].location(), pp::LOCATION_IDENTIFIER_NPCTRADE);
    EXPECT_EQ(inspections[0].object().type_id(), idOf("table:bag"));
    // An object in the trade window lies at no place on the map, so the location identifier stands
    // alone and the position stays unset.
    EXPECT_FALSE(inspections[0].has_position());
}

} // namespace
} // namespace orvan::trade
