// The character auction's protocol handler and storage: the four actions and
// the order of their storage news, each answer part, and the parts that are
// dropped with the previous content kept.
#include "trade/charactertradeprotocolmessagehandler.h"

#include "support/standinwire.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::trade {
namespace {

namespace pp = orvan::protobuf::protocol;

// tools/standin/servermessages.py's writers:
// character_trade_base("Aldo Vance", 120, 14, (130, (10, 20, 30, 40), 3), 1, 1700000000, 1700600000, 10,
//                      [("Not banished", True), ("No house", False)])
const char* const baseData = "80000a00416c646f2056616e636578000e82000a141e28030100f15365c0185d650a00020c004e6f74"
                             "2062616e69736865640108004e6f20686f75736500";
// The same with vocation byte 7, which no vocation has.
const char* const baseDataBadVocation = "8000030042616478000782000a141e28030101000000020000000a0000";
// character_trade_items(1, [(3043, 0, 500), (3100, 0, 1)]) and character_trade_items(2, [(3200, 0, 3)])
const char* const highlightItems = "80010200e30bf40100001c0c01000000";
const char* const storeItems = "80020100800c03000000";
// character_trade_textual([(1, "Gold", [(7, "1,000,000 gold")]),
//                          (0, "Skills", [(8, "Magic level 80"), (9, "Gold digger")])])
const char* const textual = "800302010400476f6c64010007000e00312c3030302c30303020676f6c64000600536b696c6c73020008"
                            "000e004d61676963206c6576656c20383009000b00476f6c6420646967676572";
// character_trade_textual([(15, "Bad", [(7, "x")])])
const char* const textualBadCategory = "8003010f030042616401000700010078";
// character_trade_summary(0, []) and character_trade_summary(25, ["a", "b"])
const char* const summaryFeeZero = "8004000000";
const char* const summary = "8004190002010061010062";
// character_trade_kind_only(5)
const char* const dataType5 = "8005";

// Reads one hex dump into the character trade extension. The result is returned by value, so it
// stays valid after the parsed message goes out of scope.
pp::GameserverMessageCharacterTradeConfiguration read(const char* hex)
{
    const auto pMessage = test::readStandinMessage(hex);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. The test
    // therefore goes on after a failed read, and the hex in the output tells which constant was at
    // fault.
    EXPECT_TRUE(pMessage && pMessage->HasExtension(pp::gameserver_message_character_trade_configuration)) << hex;
    // The null check is needed since the expectation above does not stop the function. A message
    // without the extension yields the extension's default value.
    return pMessage ? pMessage->GetExtension(pp::gameserver_message_character_trade_configuration)
                    : pp::GameserverMessageCharacterTradeConfiguration();
}

// Storage and handler are wired as a pair, and the signals of both go into the single list
// m_Events. With one list the order between a storage change and an outgoing action can be
// compared; two separate spies would only give counts.
class CharacterTrade : public ::testing::Test
{
protected:
    CharacterTrade()
    {
        // Connected without a context object, the lambda runs directly inside the emitting call,
        // so the list keeps the true order of emission. The number in the text is the enumerator's
        // value, for example "info 0" for the base data.
        QObject::connect(m_pStorage.get(), &TCharacterTradeStorage::infoUpdated,
                         [this](ECharacterTradeDataType type) { m_Events.push_back("info " + std::to_string(type)); });
        QObject::connect(&m_Handler, &TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
                         [this](const pp::GameclientMessageCharacterTradeConfigurationAction& m) {
                             // The action is noted twice: its number for the order, the whole
                             // message below for its content.
                             m_Events.push_back("action " + std::to_string(m.action()));
                             m_Actions.push_back(m);
                         });
    }

    // Feeds a dump through the handler as if it had arrived from the server.
    void handle(const char* hex) { m_Handler.handleCharacterTradeConfigurationMessage(read(hex)); }

    // Must be declared before m_Handler, which is initialised from it; members are built in order
    // of declaration.
    std::shared_ptr<TCharacterTradeStorage> m_pStorage = std::make_shared<TCharacterTradeStorage>();
    TCharacterTradeProtocolMessageHandler m_Handler{m_pStorage};
    std::vector<std::string> m_Events;
    std::vector<pp::GameclientMessageCharacterTradeConfigurationAction> m_Actions;
};

// Asking for new data first empties the parts that the answer will fill, and each emptied part is
// announced before the request is sent. A listener thus never shows old content while the answer
// is under way.
TEST_F(CharacterTrade, EachActionTellsItsEmptiedPartsBeforeTheRequestLeaves)
{
    m_Handler.requestSellConditions();
    m_Handler.requestHighlights();
    TCharacterTradeConfiguration configuration;
    configuration.minimumBid = 20;
    configuration.auctionEnd = 1700300000;
    configuration.highlightedItems = {{3100, 2}};
    configuration.highlightedStoreItems = {{3043, 0}};
    configuration.textualHighlightIds = {7, 9};
    m_Handler.checkConfiguration(configuration);
    m_Handler.confirmConfiguration(configuration);
    // Read by call: the sell conditions send action 0 and empty nothing, the highlights empty
    // parts 1 to 3 before action 1, the check empties the summary (4) before action 2, and the
    // confirmation sends action 3 without emptying anything.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"action 0", "info 1", "info 2", "info 3", "action 1", "info 4",
                                                  "action 2", "action 3"}));
    ASSERT_EQ(m_Actions.size(), 4u);
    // Only the check and the confirmation carry a configuration; the first two actions go out
    // bare.
    EXPECT_FALSE(m_Actions[0].has_request());
    EXPECT_FALSE(m_Actions[1].has_request());
    // The check and the confirmation were given the same configuration and must send the same
    // request, so one set of expectations serves both.
    for (const auto& action : {m_Actions[2], m_Actions[3]}) {
        ASSERT_TRUE(action.has_request());
        const auto& request = action.request();
        EXPECT_EQ(request.minimum_bid(), 20u);
        EXPECT_EQ(request.auction_end(), 1700300000u);
        ASSERT_EQ(request.highlighted_items_size(), 1);
        EXPECT_EQ(request.highlighted_items(0).object_type_id(), 3100u);
        EXPECT_EQ(request.highlighted_items(0).upgrade_tier(), 2u);
        ASSERT_EQ(request.highlighted_store_items_size(), 1);
        EXPECT_EQ(request.highlighted_store_items(0).object_type_id(), 3043u);
        EXPECT_EQ(request.highlighted_text_ids_size(), 2);
    }
    EXPECT_EQ(m_pStorage->auctionFee(), 0);

    // The request is there even with nothing chosen.
    m_Actions.clear();
    // The default configuration has no highlights, yet the sub-message must still be set. Presence
    // is tested with has_request(), because reading an absent request would just give default
    // values.
    m_Handler.checkConfiguration({});
    ASSERT_EQ(m_Actions.size(), 1u);
    EXPECT_TRUE(m_Actions[0].has_request());
}

TEST_F(CharacterTrade, TheBaseDataIsStoredWithItsTextsAndBounds)
{
    handle(baseData);
    // One message gives one signal, however many fields it fills.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"info 0"}));
    const TCharacterTradeBaseInfo& info = m_pStorage->characterBaseData();
    EXPECT_EQ(info.characterName, QStringLiteral("Aldo Vance"));
    EXPECT_EQ(info.level, 120);
    EXPECT_FALSE(info.vocationText.isEmpty());
    EXPECT_FALSE(info.worldTypeText.isEmpty());
    EXPECT_EQ(info.outfitLookType, 130);
    EXPECT_EQ(info.headColor, 10);
    EXPECT_EQ(info.detailColor, 40);
    // The writer's add-on value is 3, that is bit 1 and bit 2 together, so both flags are set.
    EXPECT_TRUE(info.firstAddon);
    EXPECT_TRUE(info.secondAddon);
    EXPECT_EQ(info.minimumAuctionEnd, 1700000000u);
    EXPECT_EQ(info.maximumAuctionEnd, 1700600000u);
    EXPECT_EQ(info.lowestMinimumBid, 10u);
    ASSERT_EQ(info.sellConditions.size(), 2u);
    EXPECT_TRUE(info.sellConditions[0].fulfilled);
    EXPECT_EQ(info.sellConditions[1].text, QStringLiteral("No house"));
    EXPECT_FALSE(info.sellConditions[1].fulfilled);

    // Each add-on has its own bit; a level beyond 16 bits saturates.
    auto onlySecondAddon = read(baseData);
    // Value 2 has the second bit alone. A test for "greater than zero" or "at least 1" would
    // wrongly set the first flag here.
    onlySecondAddon.mutable_base_data()->mutable_outfit()->set_addons(2);
    onlySecondAddon.mutable_base_data()->set_level(70000);
    m_Handler.handleCharacterTradeConfigurationMessage(onlySecondAddon);
    EXPECT_FALSE(m_pStorage->characterBaseData().firstAddon);
    EXPECT_TRUE(m_pStorage->characterBaseData().secondAddon);
    // 70000 is clamped to 65535; plain truncation would give 70000 - 65536 = 4464.
    EXPECT_EQ(m_pStorage->characterBaseData().level, 65535);
    // Clearing and then storing the good data again leaves exactly one event, the baseline for the
    // refused message that follows.
    m_Events.clear();
    handle(baseData);

    // An unknown vocation keeps the stored base data.
    handle(baseDataBadVocation);
    // The one event is from the good data stored again, so the refused message announced nothing.
    EXPECT_EQ(m_Events.size(), 1u);
    EXPECT_EQ(m_pStorage->characterBaseData().characterName, QStringLiteral("Aldo Vance"));
}

TEST_F(CharacterTrade, ItemsAndStoreItemsAreApartAndTypeIdsKeepTheirLowBits)
{
    handle(highlightItems);
    handle(storeItems);
    // Both lists arrive in the same kind of message; the data type decides which one is replaced
    // and which number is announced.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"info 1", "info 2"}));
    ASSERT_EQ(m_pStorage->highlightItems().size(), 2u);
    EXPECT_EQ(m_pStorage->highlightItems()[0].typeId, 3043);
    EXPECT_EQ(m_pStorage->highlightItems()[0].amount, 500u);
    ASSERT_EQ(m_pStorage->storeItems().size(), 1u);
    EXPECT_EQ(m_pStorage->storeItems()[0].typeId, 3200);

    pp::GameserverMessageCharacterTradeConfiguration wide;
    // The items go into the same field whichever list is meant, so the data type alone directs
    // this message to the store items.
    wide.set_data_type(pp::HIGHLIGHTS_STORE_ITEMS_DATA);
    auto* pItem = wide.mutable_highlights_items_data()->add_items();
    pItem->set_object_type_id(70000);
    pItem->set_upgrade_tier(2);
    pItem->set_amount(1);
    m_Handler.handleCharacterTradeConfigurationMessage(wide);
    ASSERT_EQ(m_pStorage->storeItems().size(), 1u);
    // 70000 - 65536 = 4464. Identifiers are truncated, unlike the level of the base data, which is
    // clamped.
    EXPECT_EQ(m_pStorage->storeItems()[0].typeId, 4464) << "an identifier keeps its low 16 bits";
    EXPECT_EQ(m_pStorage->storeItems()[0].upgradeTier, 2);
    EXPECT_EQ(m_pStorage->highlightItems().size(), 2u) << "the highlightable items are untouched";
}

TEST_F(CharacterTrade, TextualHighlightsAndUnknownNumbersAreDroppedWhole)
{
    handle(textual);
    ASSERT_EQ(m_pStorage->textualHighlights().size(), 2u);
    EXPECT_EQ(m_pStorage->textualHighlights()[0].category, 1);
    EXPECT_EQ(m_pStorage->textualHighlights()[0].categoryName, QStringLiteral("Gold"));
    ASSERT_EQ(m_pStorage->textualHighlights()[1].entries.size(), 2u);
    EXPECT_EQ(m_pStorage->textualHighlights()[1].entries[1].id, 9u);
    EXPECT_EQ(m_pStorage->textualHighlights()[1].entries[1].text, QStringLiteral("Gold digger"));

    // Three messages that must be dropped: a category number out of range, an unknown data type,
    // and a message built by hand.
    handle(textualBadCategory);
    handle(dataType5);
    pp::GameserverMessageCharacterTradeConfiguration category15;
    category15.set_data_type(pp::HIGHLIGHTS_TEXTUAL_DATA);
    category15.mutable_highlights_textual_data()->add_categories()->set_category(
        static_cast<pp::ECharacterTradeHighlightCategory>(14));
    // A second category left at its defaults. With two categories in the message, the size of 2
    // checked below would be the same had it been stored, so the event list is what proves the
    // drop.
    category15.mutable_highlights_textual_data()->add_categories();
    m_Handler.handleCharacterTradeConfigurationMessage(category15);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"info 3"})) << "nothing stored after the first";
    EXPECT_EQ(m_pStorage->textualHighlights().size(), 2u) << "the previous content stays";
}

TEST_F(CharacterTrade, ASummaryIsStoredAsItComesAlsoWithFeeZero)
{
    handle(summary);
    EXPECT_EQ(m_pStorage->auctionFee(), 25);
    EXPECT_EQ(m_pStorage->summaryTexts(), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    // A fee of zero is a valid answer: it replaces the 25 and also empties the texts, rather than
    // being taken as "no summary".
    handle(summaryFeeZero);
    EXPECT_EQ(m_pStorage->auctionFee(), 0);
    EXPECT_TRUE(m_pStorage->summaryTexts().empty());
    // The second summary is announced like the first.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"info 4", "info 4"}));
}

// Fixed results pin the hash down to its exact mixing steps. Any change to the constants or the
// order of mixing shows up here, even if the hash would still spread well.
TEST(HighlightedObjectHash, MixesTypeThenTier)
{
    const THighlightedObjectHash hash;
    EXPECT_NE(hash({3100, 1}), hash({3100, 2})) << "tiers apart";
    // A symmetric mix, such as a plain sum or xor of both fields, would give these two the same
    // value.
    EXPECT_NE(hash({1, 0}), hash({0, 1})) << "order matters";
    EXPECT_EQ(hash({3100, 1}), hash({3100, 1}));
    // The values of the mix worked out by hand.
    EXPECT_EQ(hash({3100, 1}), 3590471001u);
    // All-zero input still gives a value other than zero.
    EXPECT_EQ(hash({0, 0}), 3385628684u);
    EXPECT_EQ(hash({65535, 255}), 2977254608u);
}

} // namespace
} // namespace orvan::trade
