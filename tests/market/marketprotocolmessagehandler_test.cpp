// The market's handlers fed the stand-in's bytes (pasted from
// tests/market/tools/market_golden.py): what reaches the storage and the
// dialog, and the requests they build.
#include "market/marketprotocolmessagehandler.h"

#include "appearances/appearancesmanager.h"
#include "game/playerdata.h"
#include "input/containergameactions.h"
#include "input/dialoggameactions.h"
#include "market/marketstorage.h"
#include "support/standinwire.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::market {
namespace {

namespace pp = orvan::protobuf::protocol;

const std::string enterWithRepeatedKey = "f6630300d70b0500db0b0200d70b0900";
const std::string detailsWithTwoDays =
    "f8d70b0600746578742031060074657874203206007465787420330600746578742034060074657874203506007465787420360600"
    "746578742037060074657874203806007465787420390700746578742031300700746578742031310700746578742031320700746578"
    "742031330700746578742031340700746578742031350700746578742031360700746578742031370700746578742031380700746578"
    "742031390700746578742032300700746578742032310700746578742032320700746578742032330204000000a00f00000000000"
    "0b004000000000000200300000000000002000000e8030000000000005802000000000000900100000000000000";
const std::string browseOfOneType =
    "f903d70b02000000e8030000010005009001000000000000070042757965722041e803000002000300f40100000000000007004275"
    "796572204202000000d0070000010007008403000000000000080053656c6c65722041e8030000030000006400000000000000080053"
    "656c6c65722042";
const std::string historyWithBadState =
    "f90102000000e80300000100d70b0500900100000000000003e80300000200d70b01000a000000000000000400000000";
const std::string history =
    "f90101000000e80300000100d70b050090010000000000000301000000e80300000200d70b01000a0000000000000001";
const std::string leave = "f7";

// Every string constant goes through here: the hex text is read into a full message and one
// extension is taken out, the same typed message a handler slot expects. The template accepts
// whichever extension identifier matches that message.
template <class TExtension>
auto body(const std::string& hex, const TExtension& extension)
{
    const auto pMessage = test::readStandinMessage(hex.c_str());
    // GetExtension gives a reference into the parsed message, so the extension is copied into a
    // value of its own that stays valid once pMessage is gone.
    auto copy = pMessage->GetExtension(extension);
    return copy;
}

// Each test gets a fresh storage and handler, so lists, counts and keys stored by one test cannot
// reach the next. The handler's input is checked through m_pStorage, its outgoing browse requests
// through m_Browses.
class MarketHandler : public ::testing::Test
{
protected:
    MarketHandler()
    {
        // The connection has no separate receiver object, so the lambda runs directly inside the
        // emit. A test can therefore read m_Browses right after the call that should have sent the
        // request.
        QObject::connect(&m_Handler, &TMarketProtocolMessageHandler::sendMarketBrowse,
                         [this](const pp::GameclientMessageMarketBrowse& m) { m_Browses.push_back(m); });
    }

    // Must stay declared before m_Handler, whose initializer takes this pointer; members are
    // initialized in declaration order.
    std::shared_ptr<TMarketStorage> m_pStorage = std::make_shared<TMarketStorage>(
        std::make_shared<appearances::TAppearancesManager>(), std::make_shared<game::TPlayerData>());
    TMarketProtocolMessageHandler m_Handler{m_pStorage};
    std::vector<pp::GameclientMessageMarketBrowse> m_Browses;
};

TEST_F(MarketHandler, EnteringStoresCountsAndOfferCountBeforeTheDialogOpens)
{
    // One list shared by three signals records their relative order, which separate spies with
    // their own counts could not show. The lambdas hold it by reference while the connections last
    // as long as the fixture, so nothing may emit after the test body returns.
    std::vector<std::string> order;
    QObject::connect(m_pStorage.get(), &TMarketStorage::activeOfferCountChanged, [&] { order.push_back("count"); });
    QObject::connect(m_pStorage.get(), &TMarketStorage::objectCountsChanged, [&] { order.push_back("objects"); });
    QObject::connect(&m_Handler, &TMarketProtocolMessageHandler::requestOpenMarketDialog,
                     [&] { order.push_back("open"); });
    m_Handler.handleMarketEnterMessage(body(enterWithRepeatedKey, pp::gameserver_message_market_enter));
    // The dialog reads the storage once it opens, so both stored values have to be in place before
    // the open request. Comparing the whole vector also fails on a signal that is emitted twice.
    EXPECT_EQ(order, (std::vector<std::string>{"count", "objects", "open"}));
    EXPECT_EQ(m_pStorage->getActiveOfferCount(), 99);
    EXPECT_EQ(m_pStorage->getObjectCount(3031), 9u) << "the later entry of a key wins";
    EXPECT_EQ(m_pStorage->getObjectCount(3035), 2u);
}

TEST_F(MarketHandler, DetailsCarryTheTextsInDisplayOrderAndTheStatistics)
{
    // Counts the emissions for the whole message: the texts and both statistics have to arrive as
    // one change, not as one change per part.
    QSignalSpy details(m_pStorage.get(), &TMarketStorage::marketItemDetailsChanged);
    m_Handler.handleMarketDetailMessage(body(detailsWithTwoDays, pp::gameserver_message_market_detail));
    ASSERT_EQ(details.count(), 1);
    const TMarketItemDetails& stored = m_pStorage->getItemDetails();
    EXPECT_EQ(stored.m_ObjectTypeID, 3031);
    EXPECT_EQ(stored.m_Texts[DetailArmor], QStringLiteral("text 1"));
    // The augments are field 17 and the imbuement slots field 16 of the
    // message; the stand-in writes them in display order.
    EXPECT_EQ(stored.m_Texts[DetailAugments], QStringLiteral("text 16"));
    EXPECT_EQ(stored.m_Texts[DetailImbuementSlots], QStringLiteral("text 17"));
    EXPECT_EQ(stored.m_Texts[DetailTier], QStringLiteral("text 23"));
    // These are aggregates over the days rather than the values of one day: transactions are
    // summed, while the highest and lowest prices are the extremes across the days.
    EXPECT_EQ(stored.m_BuyStatistics.m_Transactions, 6u);
    EXPECT_EQ(stored.m_BuyStatistics.m_HighestPiecePrice, 1200u);
    EXPECT_EQ(stored.m_BuyStatistics.m_LowestPiecePrice, 400u);
    // With no days on the sell side the lowest price has to be 0. A running minimum that starts at
    // the largest value would otherwise show up here.
    EXPECT_TRUE(stored.m_SellStatistics.m_Days.empty());
    EXPECT_EQ(stored.m_SellStatistics.m_LowestPiecePrice, 0u);

    // Field by field: 17 is the augments, 16 the imbuement slots.
    pp::GameserverMessageMarketDetail message;
    // The fields are set by name here, so a swap of the two in the handler shows up regardless of
    // the order in which the byte sequence above lists its texts. Both calls to mutable_details
    // work on the same submessage.
    message.mutable_details()->set_augments("aug");
    message.mutable_details()->set_imbuement_slots("slots");
    m_Handler.handleMarketDetailMessage(message);
    // The second message replaces the stored details, so the text is now "aug" and no longer "text
    // 16".
    EXPECT_EQ(m_pStorage->getItemDetails().m_Texts[DetailAugments], QStringLiteral("aug"));
    EXPECT_EQ(m_pStorage->getItemDetails().m_Texts[DetailImbuementSlots], QStringLiteral("slots"));
}

TEST_F(MarketHandler, ABrowseOfOneTypeIsSortedAndDropsEmptyOffers)
{
    m_Handler.handleMarketBrowseMessage(body(browseOfOneType, pp::gameserver_message_market_browse));
    const TMarketOfferList& offers = m_pStorage->getItemOffers();
    // A fatal check, because the lines below index into the list and must not run when it is
    // shorter.
    ASSERT_EQ(offers.m_BuyOffers.size(), 2u);
    EXPECT_EQ(offers.m_BuyOffers[0].m_PiecePrice, 500u) << "the highest bid first";
    EXPECT_EQ(offers.m_BuyOffers[0].m_CharacterName, QStringLiteral("Buyer B"));
    // The side is kept in the offer itself as well as by the list it sits in, so an offer taken
    // out of its list still tells whether it buys or sells.
    EXPECT_EQ(offers.m_BuyOffers[0].m_OfferType, OFFER_TYPE_BUY);
    ASSERT_EQ(offers.m_SellOffers.size(), 1u) << "the offer of amount 0 is not stored";
    EXPECT_EQ(offers.m_SellOffers[0].m_OfferType, OFFER_TYPE_SELL);
    EXPECT_EQ(offers.m_SellOffers[0].m_State, MARKET_OFFER_ACTIVE);
    // The key has to name the browsed type, because the storage compares it with the next result
    // to decide between merging and replacing.
    EXPECT_EQ(m_pStorage->getBrowseKey().m_ObjectTypeID, 3031);
}

TEST_F(MarketHandler, AHistoryOfferWithAStateOutsideItsTableDropsTheWholeMessage)
{
    // A valid history goes in first. Against an empty storage, a dropped message and one that
    // cleared the lists would look the same.
    m_Handler.handleMarketBrowseMessage(body(history, pp::gameserver_message_market_browse));
    ASSERT_EQ(m_pStorage->getHistoryOffers().m_BuyOffers.size(), 1u);
    EXPECT_EQ(m_pStorage->getHistoryOffers().m_BuyOffers[0].m_State, MARKET_OFFER_EXECUTED);
    EXPECT_EQ(m_pStorage->getHistoryOffers().m_SellOffers[0].m_State, MARKET_OFFER_CANCELLED);

    // Created after the first message, so it counts signals of the second one only. From here on
    // the name hides the string constant of the same name, which is why that constant is used
    // above.
    QSignalSpy history(m_pStorage.get(), &TMarketStorage::marketHistoryChanged);
    // State 4: the reader leaves the field unset, the handler refuses the
    // offer and the slot catches; nothing of the message is stored.
    m_Handler.handleMarketBrowseMessage(body(historyWithBadState, pp::gameserver_message_market_browse));
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(m_pStorage->getHistoryOffers().m_BuyOffers.size(), 1u);
    EXPECT_EQ(m_pStorage->getHistoryOffers().m_SellOffers.size(), 1u);
}

TEST_F(MarketHandler, EachBrowseKindFillsOnlyItsOwnList)
{
    struct TCase
    {
        const char* what;
        pp::EMarketBrowseType kind;
        // The expected number of sell offers in each of the three lists after one message; a row
        // has a single 1 because a kind may fill one list only.
        std::size_t item, own, history;
    };
    const TCase cases[] = {
        {"kind 3: the offers of one type", pp::SINGLE_OBJECT, 1, 0, 0},
        {"kind 2: the own offers", pp::ACTIVE_OFFER, 0, 1, 0},
        {"kind 1: the history", pp::EXPIRED_OFFER, 0, 0, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset the offer of the previous row would stay: after kind 3 the item list
        // holds 1, while the row for kind 2 expects 0 there.
        m_pStorage->resetMarketData();
        pp::GameserverMessageMarketBrowse message;
        message.set_browse_type(c.kind);
        // Set for all three kinds, so that the browse type alone, and not the presence of an
        // object, decides which list is filled.
        message.mutable_object()->set_type_id(3031);
        pp::MarketOffer* pOffer = message.add_sell_offers();
        pOffer->mutable_offer_id()->set_termination_timestamp(1000);
        pOffer->mutable_offer_id()->set_counter(1);
        pOffer->mutable_object()->set_type_id(3031);
        // Has to be above 0, since an offer of amount 0 is not stored and each list would then
        // stay empty.
        pOffer->set_amount(2);
        pOffer->set_piece_price(10);
        // The history row needs a state, because the handler refuses a history offer whose state
        // is unset. The other two rows carry the same one so that the rows differ in nothing but
        // the kind.
        pOffer->set_state(pp::MARKET_OFFER_EXPIRED);
        m_Handler.handleMarketBrowseMessage(message);
        EXPECT_EQ(m_pStorage->getItemOffers().m_SellOffers.size(), c.item);
        EXPECT_EQ(m_pStorage->getOwnOffers().m_SellOffers.size(), c.own);
        EXPECT_EQ(m_pStorage->getHistoryOffers().m_SellOffers.size(), c.history);
    }
}

TEST_F(MarketHandler, LeaveAndMarketMessagesAskTheDialog)
{
    QSignalSpy close(&m_Handler, &TMarketProtocolMessageHandler::requestCloseMarketDialog);
    QSignalSpy dialog(&m_Handler, &TMarketProtocolMessageHandler::requestMarketMessageDialog);
    m_Handler.handleMarketLeaveMessage(body(leave, pp::gameserver_message_market_leave));
    EXPECT_EQ(close.count(), 1);
    pp::GameserverMessageMessage message;
    // Mode 42 asks for the dialog and mode 43 does not. The numbers are cast because the field
    // takes the enum type.
    message.set_mode(static_cast<pp::EChatMessageMode>(42));
    message.set_text("Your offer was accepted.");
    m_Handler.handleMessageMessage(message);
    // Text and message object stay the same and only the mode changes, so a count that remains 1
    // shows that the mode decides.
    message.set_mode(static_cast<pp::EChatMessageMode>(43));
    m_Handler.handleMessageMessage(message);
    ASSERT_EQ(dialog.count(), 1);
    // The first index picks the emission, the second its argument.
    EXPECT_EQ(dialog.at(0).at(0).toString(), QStringLiteral("Your offer was accepted."));
}

TEST_F(MarketHandler, RequestsCarryTheirFields)
{
    m_Handler.browseObjectType(0, std::nullopt);
    EXPECT_TRUE(m_Browses.empty()) << "type 0 sends nothing";
    // An optional that holds 0 is not the same as an empty one: here the tier field has to be
    // present, while the nullopt given to createOffer below has to leave it unset.
    m_Handler.browseObjectType(3031, std::uint8_t(0));
    ASSERT_EQ(m_Browses.size(), 1u);
    EXPECT_EQ(m_Browses[0].browse_type(), pp::SINGLE_OBJECT);
    EXPECT_TRUE(m_Browses[0].object().has_tier()) << "a tier of 0 that is present is sent";
    m_Handler.browseOwnOffers();
    m_Handler.browseOfferHistory();
    ASSERT_EQ(m_Browses.size(), 3u);
    EXPECT_EQ(m_Browses[1].browse_type(), pp::ACTIVE_OFFER);
    // Own offers are not tied to a type, so the request leaves the object out instead of sending
    // one with type 0.
    EXPECT_FALSE(m_Browses[1].has_object());
    EXPECT_EQ(m_Browses[2].browse_type(), pp::EXPIRED_OFFER);

    std::vector<pp::GameclientMessageMarketCreate> creates;
    QObject::connect(&m_Handler, &TMarketProtocolMessageHandler::sendMarketCreate,
                     [&](const pp::GameclientMessageMarketCreate& m) { creates.push_back(m); });
    // The price does not fit into 32 bits (the largest such value is 4294967295), so a narrowing
    // anywhere on the way to the message would change it.
    m_Handler.createOffer(OFFER_TYPE_SELL, 3031, std::nullopt, 25, 1234567890123ull, true);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].offer_type(), pp::OFFER_TYPE_SELL);
    EXPECT_FALSE(creates[0].object().has_tier());
    EXPECT_EQ(creates[0].piece_price(), 1234567890123ull);
    EXPECT_TRUE(creates[0].is_anonymous());

    std::vector<pp::GameclientMessageMarketAccept> accepts;
    QObject::connect(&m_Handler, &TMarketProtocolMessageHandler::sendMarketAccept,
                     [&](const pp::GameclientMessageMarketAccept& m) { accepts.push_back(m); });
    // The id is given as end time and then counter, the two parts that together identify an offer.
    m_Handler.acceptOffer({1000, 7}, 3);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].offer_id().termination_timestamp(), 1000u);
    EXPECT_EQ(accepts[0].offer_id().counter(), 7u);
    EXPECT_EQ(accepts[0].amount(), 3u);
}

TEST_F(MarketHandler, TheGameActionBrowsesOnlyForMarketBrowse)
{
    TMarketGameActionHandler actions(std::make_shared<TMarketProtocolMessageHandler>(m_pStorage));
    // The action handler wants a shared pointer, but m_Handler is a member of the fixture. The
    // empty deleter keeps the pointer from deleting it; the fixture outlives this local, so the
    // pointer stays valid.
    TMarketGameActionHandler ownActions(
        std::shared_ptr<TMarketProtocolMessageHandler>(&m_Handler, [](TMarketProtocolMessageHandler*) {}));
    ownActions.handleGameAction(std::make_shared<input::TGameActionMarketBrowse>(input::TMarketObjectType{0, 0, 0}));
    EXPECT_TRUE(m_Browses.empty()) << "type 0";
    // A different action passes through the same entry point and has to be ignored rather than
    // read as a market browse.
    ownActions.handleGameAction(std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters()));
    EXPECT_TRUE(m_Browses.empty()) << "another action";
    ownActions.handleGameAction(std::make_shared<input::TGameActionMarketBrowse>(input::TMarketObjectType{3031, 1, 2}));
    ASSERT_EQ(m_Browses.size(), 1u);
    // The third number of the object type, 2, arrives as the tier.
    EXPECT_EQ(m_Browses[0].object().tier(), 2u);
}

} // namespace
} // namespace orvan::market

#include "creatures/appearanceinstancefactory.h"
#include "instances/objectappearanceinstances.h"
#include "instances/objectappearanceinstancetypeid.h"
#include "support/generatedappearances.h"

namespace orvan::market {
namespace {

TEST(MarketObjectIdentifier, CarriesALiquidsKindAStacksCountOrZero)
{
    const auto& set = test::TGeneratedAppearances::instance();
    // Stops here when the generated appearances failed to load, since the role lookups below
    // depend on them.
    ASSERT_TRUE(set.error().isEmpty()) << set.error().toStdString();
    appearances::TAppearanceInstanceFactory factory(set.manager());
    const auto idOf = [&](const char* role) { return set.role(QString::fromLatin1(role)).second; };
    const appearances::TAnimationInfo anim{0};
    // Reduces an identifier to its type and detail. The 999 stands for a detail that is not set,
    // so an expected 0 further down can only come from a field that was really sent.
    const auto identify = [](const appearances::TObjectAppearanceInstance& object) {
        pp::ObjectIdentifier identifier;
        fillObjectTypeAndSubtype(object, &identifier);
        return std::make_pair(identifier.type_id(), identifier.has_detail() ? identifier.detail() : 999u);
    };
    const auto pCoins = factory.createCumulativeObject(idOf("orvan_coin"), 50, anim);
    EXPECT_EQ(identify(*pCoins), std::make_pair(std::uint32_t(idOf("orvan_coin")), 50u));
    const auto pPool = factory.createObjectFromIdentifier(
        appearances::TObjectAppearanceInstanceTypeID::liquid(idOf("liquid_pool"), appearances::ELiquidType::WINE),
        anim);
    // For a liquid the detail carries the kind of liquid; for the stack of coins above it carries
    // the count, 50.
    EXPECT_EQ(identify(*pPool).second, static_cast<std::uint32_t>(appearances::ELiquidType::WINE));
    const auto pPlain = factory.createObject(idOf("hangable"), {1, 1, 7}, anim);
    EXPECT_EQ(identify(*pPlain).second, 0u) << "always sent, 0 for other objects";
}

} // namespace
} // namespace orvan::market
