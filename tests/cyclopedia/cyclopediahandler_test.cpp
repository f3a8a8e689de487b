// The cyclopedia handler: every request with exactly its fields, the small
// replies, the bestiary and charm replies, the house replies and the
// character-information pages, and what an out-of-table value does (one log
// line naming the message kind, the storages as before, the next message
// applied).
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "creatures/appearanceinstancefactory.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/playerstatisticsproviders.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/types_analyser.pb.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "staticdata/staticdata.h"
#include "staticdata/staticmapdata.h"

#include "support/settableclockservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace orvan;
using namespace orvan::cyclopedia;
namespace pp = orvan::protobuf::protocol;

namespace {

// Critical lines of the cyclopedia's protocol category, while alive.
class TLogCapture
{
public:
    // Qt takes a plain function as message handler, so the object is reached through the static
    // pointer. The pointer is set before the handler is installed, and as there is one pointer,
    // two captures must not be alive at once.
    TLogCapture()
    {
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TLogCapture::handle);
    }
    // The previous handler comes back first and the pointer is cleared after it, so the capturing
    // function is not left installed for a log that is going away.
    ~TLogCapture()
    {
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    QStringList lines;

private:
    // A message that does not match is dropped and not passed on to the previous handler, so other
    // output stays silent while a capture is alive. The category is compared by its beginning,
    // which lets subcategories of orvan.cyclopedia count as well.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_pCurrent && type == QtCriticalMsg && QString(context.category).startsWith("orvan.cyclopedia"))
            s_pCurrent->lines << message;
    }
    static inline TLogCapture* s_pCurrent = nullptr;
    QtMessageHandler m_Previous = nullptr;
};

// Appearances whose market list is given.
class TMarketAppearances : public appearances::TAppearancesManager
{
public:
    // The ids run from 100 upwards without gaps, so a count of 3 gives 100, 101 and 102. The party
    // price test relies on this run to work out which type comes next.
    explicit TMarketAppearances(int count)
    {
        for (int id = 0; id < count; ++id)
            m_Market.emplace_back(appearances::TAppearanceType::ID(100 + id), appearances::EAppearanceKind::Object);
    }
    std::vector<appearances::TAppearanceType> getMarketAppearanceTypes() const override { return m_Market; }

private:
    std::vector<appearances::TAppearanceType> m_Market;
};

// The storage's two signals, as they arrive.
struct TInfoSignals
{
    // Updates and errors go into separate lists, so the order among the updates is kept but not
    // the order between an update and an error.
    explicit TInfoSignals(TCharacterInfoStorage& storage)
    {
        QObject::connect(&storage, &TCharacterInfoStorage::infoUpdated,
                         [this](ECharacterInfoDataType page) { updated.push_back(page); });
        QObject::connect(
            &storage, &TCharacterInfoStorage::errorReceived,
            [this](ECharacterInfoDataType page, ECharacterInfoErrorType error) { errors.emplace_back(page, error); });
    }
    std::vector<ECharacterInfoDataType> updated;
    std::vector<std::pair<ECharacterInfoDataType, ECharacterInfoErrorType>> errors;
};

class TFixedPrices : public IItemPrices
{
public:
    // The price follows from the type, 3031 giving 30,310, so a test can compute what it expects
    // and a price attached to the wrong type is noticed.
    std::uint64_t priceOf(std::uint16_t objectType) const override { return objectType * 10u; }
    std::uint32_t lootValueCategoryOf(std::uint16_t objectType) const override { return objectType % 3u; }
    // The given map replaces the earlier one as a whole. The call counter tells one hand-over per
    // message from one per entry, which the map alone could not show.
    void setMarketPrices(std::map<std::uint16_t, std::uint64_t> prices) override
    {
        marketPrices = std::move(prices);
        ++calls;
    }
    std::map<std::uint16_t, std::uint64_t> marketPrices;
    int calls = 0;
};

// Every request the handler sends, as the serialised message with its kind.
struct TSent
{
    // Messages of different types share one list because they are kept as bytes. The bytes do not
    // name their type, so the kind is stored beside them.
    QString kind;
    std::string bytes;
};

class CyclopediaHandler : public ::testing::Test
{
public:
    // The member initialisers have already built the clock and the storages when this body runs,
    // so remake can hand them to the handler.
    CyclopediaHandler() { remake(); }

    // Builds the appearances, the factory and the handler anew but keeps the storages the members
    // point to. A test that wants another storage must replace the pointer before calling this, as
    // the handler gets its storages at construction. Item prices and the map's static data are set
    // afterwards by the tests that need them, and have to be set again after each call.
    void remake(int marketTypes = 0)
    {
        m_pAppearances = std::make_shared<TMarketAppearances>(marketTypes);
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(m_pAppearances);
        m_pHandler = std::make_unique<TCyclopediaProtocolMessageHandler>(
            m_pFactory, m_pClock, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, m_pRaces,
            m_pCharms, nullptr, m_pCharacterInfo, m_pHouses, m_pAppearances);
        // Connections end with the old handler, but what it had sent would remain and shift the
        // indexes that the tests use.
        m_Sent.clear();
        // All these signals are recorded in every test, so a check on the number of messages also
        // catches an extra one of another kind. A further request signal has to be added here to
        // be seen.
        record(&TCyclopediaProtocolMessageHandler::sendInspectObject, "InspectObject");
        record(&TCyclopediaProtocolMessageHandler::sendMarketStatistics, "MarketStatistics");
        record(&TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopedia, "OpenMonsterCyclopedia");
        record(&TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaMonsters, "OpenMonsterCyclopediaMonsters");
        record(&TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaRace, "OpenMonsterCyclopediaRace");
        record(&TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction, "MonsterBonusEffectAction");
        record(&TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction, "CyclopediaMapAction");
        record(&TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo, "OpenCyclopediaCharacterInfo");
        record(&TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction, "CyclopediaHouseAction");
        record(&TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser, "PartyHuntAnalyser");
    }

    // The message type is deduced from the signal. The kind is captured as a bare pointer, so it
    // must be a string literal or otherwise live as long as the connection.
    template <class TMessage>
    void record(void (TCyclopediaProtocolMessageHandler::*signal)(const TMessage&), const char* kind)
    {
        QObject::connect(m_pHandler.get(), signal, [this, kind](const TMessage& message) {
            m_Sent.push_back({kind, message.SerializeAsString()});
        });
    }

    // Parses the recorded bytes back. The caller must name the type that was sent at that index,
    // since the bytes cannot tell.
    template <class TMessage>
    TMessage sent(std::size_t index) const
    {
        TMessage message;
        // A fatal assertion cannot be used in a function that returns a value. A missing message
        // is therefore recorded as a failure and an empty message is returned, without reading
        // past the end of the list.
        EXPECT_LT(index, m_Sent.size());
        if (index < m_Sent.size())
            message.ParseFromString(m_Sent[index].bytes);
        return message;
    }

    // The houses stand side by side: 200 at x 100, 201 at x 101 and 202 at x 102, all at y 100 and
    // z 7. Tests that use another id, such as 999, mean a house the storage has no entry for.
    static std::vector<THouseInfo> houseTable()
    {
        std::vector<THouseInfo> houses;
        for (std::uint32_t id : {200u, 201u, 202u}) {
            THouseInfo house;
            house.houseId = id;
            house.name = QStringLiteral("House %1").arg(id);
            house.town = "Harbour";
            house.position = worldmap::TWorldMapCoordinate(100 + int(id) - 200, 100, 7);
            houses.push_back(house);
        }
        return houses;
    }

    // The time is fixed, so durations can be compared exactly. This member must stay above the
    // houses storage, whose initialiser uses it.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        testsupport::TSettableClockService::atSeconds(1'700'000'000);
    std::shared_ptr<TMarketAppearances> m_pAppearances;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<TMonsterRaceStorage> m_pRaces = std::make_shared<TMonsterRaceStorage>();
    std::shared_ptr<TMonsterBonusEffectStorage> m_pCharms = std::make_shared<TMonsterBonusEffectStorage>();
    std::shared_ptr<TCharacterInfoStorage> m_pCharacterInfo = std::make_shared<TCharacterInfoStorage>();
    std::shared_ptr<THousesStorage> m_pHouses = std::make_shared<THousesStorage>(m_pClock, houseTable());
    std::unique_ptr<TCyclopediaProtocolMessageHandler> m_pHandler;
    std::vector<TSent> m_Sent;
};

// Each request operation, with the message it sends field by field: what is
// named is present with its value, everything else absent.
TEST_F(CyclopediaHandler, EveryRequestCarriesExactlyItsFields)
{
    // The check is a std::function because the helper below returns a different closure type for
    // each message type, and the rows have to share one.
    struct TCase
    {
        const char* name;
        std::function<void(TCyclopediaProtocolMessageHandler&)> call;
        const char* kind;
        std::function<void(const CyclopediaHandler&)> check;
    };
    // Checked against the serialised bytes of a message with the same fields.
    const auto same = [](auto expected) {
        // The expected message is captured by value, so it can be copied into the table and needs
        // no object that outlives it.
        return [expected](const CyclopediaHandler& test) {
            using TMessage = decltype(expected);
            // Comparing bytes and not single fields also catches a field that was set although the
            // row does not name it. The type name is printed because the bytes say little when a
            // check fails.
            EXPECT_EQ(test.m_Sent.at(0).bytes, expected.SerializeAsString()) << TMessage().GetTypeName();
        };
    };
    pp::GameclientMessageInspectObject inspect;
    inspect.set_location(pp::LOCATION_IDENTIFIER_ITEMINFO);
    inspect.mutable_object()->set_type_id(3031);
    pp::GameclientMessageOpenMonsterCyclopediaMonsters byName;
    byName.set_search_type(pp::MONSTER_SEARCH_CLASSIFICATION);
    // The umlauts show that the QString of the call arrives as UTF-8 in the message.
    byName.set_classification("Dragons äö");
    pp::GameclientMessageOpenMonsterCyclopediaMonsters byRaces;
    byRaces.set_search_type(pp::MONSTER_SEARCH_RACEID);
    byRaces.add_race_ids(1001);
    byRaces.add_race_ids(1002);
    // A search by race without a single id is still a request with its search type, so an empty
    // list must not be swallowed.
    pp::GameclientMessageOpenMonsterCyclopediaMonsters noRaces;
    noRaces.set_search_type(pp::MONSTER_SEARCH_RACEID);
    pp::GameclientMessageOpenMonsterCyclopediaRace race;
    race.set_race_id(1500);
    // Of the three charm actions, assigning is the one that names a race; unlocking and
    // unassigning must leave that field absent.
    pp::GameclientMessageMonsterBonusEffectAction unlock;
    unlock.set_bonus_effect_id(4);
    unlock.set_action(pp::BONUS_EFFECT_ACTION_UNLOCK);
    pp::GameclientMessageMonsterBonusEffectAction assign;
    assign.set_bonus_effect_id(4);
    assign.set_action(pp::BONUS_EFFECT_ACTION_ASSIGN);
    assign.set_race_id(1500);
    pp::GameclientMessageMonsterBonusEffectAction unassign;
    unassign.set_bonus_effect_id(4);
    unassign.set_action(pp::BONUS_EFFECT_ACTION_UNASSIGN);
    // These two requests are told apart by the fields they carry: the reset names its area alone,
    // the donation has its own area field and an amount.
    pp::GameclientMessageCyclopediaMapAction reset;
    reset.set_reset_area_id(12);
    pp::GameclientMessageCyclopediaMapAction donate;
    donate.set_donation_area_id(13);
    donate.set_donation_amount(2500);
    pp::GameclientMessageOpenCyclopediaCharacterInfo info;
    info.set_character_id(77);
    info.set_info_type(pp::CHARACTERINFO_DATA_TITLES);
    pp::GameclientMessageOpenCyclopediaCharacterInfo deaths;
    deaths.set_character_id(77);
    deaths.set_info_type(pp::CHARACTERINFO_DATA_DEATHS);
    deaths.set_entries_per_page(30);
    deaths.set_page(2);
    pp::GameclientMessageCyclopediaHouseAction town;
    town.set_action(pp::HOUSE_ACTION_REQUESTHOUSEDATA);
    town.set_town_name("Harbour");
    pp::GameclientMessageCyclopediaHouseAction own;
    own.set_action(pp::HOUSE_ACTION_REQUESTHOUSEDATA);
    // Setting the empty string marks the field as present, which makes the bytes differ from a
    // request where the town was never set.
    own.set_town_name("");
    pp::GameclientMessageCyclopediaHouseAction bid;
    bid.set_action(pp::HOUSE_ACTION_BID);
    bid.set_house_id(200);
    bid.set_amount(50000);
    pp::GameclientMessageCyclopediaHouseAction moveOut;
    moveOut.set_action(pp::HOUSE_ACTION_MOVEOUT);
    moveOut.set_house_id(200);
    moveOut.set_date(1'700'100'000);
    // A transfer uses all of house, date, new owner and amount, with values that differ from each
    // other, so two swapped arguments would change the bytes.
    pp::GameclientMessageCyclopediaHouseAction transfer;
    transfer.set_action(pp::HOUSE_ACTION_TRANSFER);
    transfer.set_house_id(200);
    transfer.set_date(1'700'100'000);
    transfer.set_new_owner("Näme");
    transfer.set_amount(777);
    // Four actions carry a house id and nothing more. They use house 201, where bid, move-out and
    // transfer use 200.
    const auto houseOnly = [](pp::EHouseAction action) {
        pp::GameclientMessageCyclopediaHouseAction request;
        request.set_action(action);
        request.set_house_id(201);
        return request;
    };
    pp::GameclientMessagePartyHuntAnalyser partyReset;
    partyReset.set_action(pp::PARTY_HUNT_ACTION_RESET);
    pp::GameclientMessagePartyHuntAnalyser marketMode;
    // Mode 0 stands for the average market prices. It must give this one message and no price list
    // after it, which the count in the loop below checks.
    marketMode.set_action(pp::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    marketMode.set_price_mode(pp::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);

    using H = TCyclopediaProtocolMessageHandler;
    const std::vector<TCase> cases = {
        {"inspectObjectType", [](H& h) { h.inspectObjectType(3031); }, "InspectObject", same(inspect)},
        {"requestMarketStatistics", [](H& h) { h.requestMarketStatistics(); }, "MarketStatistics",
         same(pp::GameclientMessageMarketStatistics())},
        {"openMonsterCyclopedia", [](H& h) { h.openMonsterCyclopedia(); }, "OpenMonsterCyclopedia",
         same(pp::GameclientMessageOpenMonsterCyclopedia())},
        {"openMonsterClassification", [](H& h) { h.openMonsterClassification(QStringLiteral("Dragons äö")); },
         "OpenMonsterCyclopediaMonsters", same(byName)},
        {"openMonsterRaces",
         [](H& h) {
             h.openMonsterRaces({1001, 1002});
         },
         "OpenMonsterCyclopediaMonsters", same(byRaces)},
        {"openMonsterRaces empty", [](H& h) { h.openMonsterRaces({}); }, "OpenMonsterCyclopediaMonsters",
         same(noRaces)},
        {"openMonsterRace", [](H& h) { h.openMonsterRace(1500); }, "OpenMonsterCyclopediaRace", same(race)},
        {"unlockMonsterBonusEffect", [](H& h) { h.unlockMonsterBonusEffect(4); }, "MonsterBonusEffectAction",
         same(unlock)},
        {"assignMonsterBonusEffect", [](H& h) { h.assignMonsterBonusEffect(4, 1500); }, "MonsterBonusEffectAction",
         same(assign)},
        {"unassignMonsterBonusEffect", [](H& h) { h.unassignMonsterBonusEffect(4); }, "MonsterBonusEffectAction",
         same(unassign)},
        {"resetCyclopediaMapViewpoints", [](H& h) { h.resetCyclopediaMapViewpoints(12); }, "CyclopediaMapAction",
         same(reset)},
        {"donateForCyclopediaMapArea", [](H& h) { h.donateForCyclopediaMapArea(13, 2500); }, "CyclopediaMapAction",
         same(donate)},
        {"openCyclopediaCharacterInfo", [](H& h) { h.openCyclopediaCharacterInfo(77, ECharacterInfoDataType::Titles); },
         "OpenCyclopediaCharacterInfo", same(info)},
        {"openCyclopediaCharacterInfoPage",
         [](H& h) { h.openCyclopediaCharacterInfoPage(77, ECharacterInfoDataType::Deaths, 30, 2); },
         "OpenCyclopediaCharacterInfo", same(deaths)},
        {"requestHouseData town", [](H& h) { h.requestHouseData("Harbour"); }, "CyclopediaHouseAction", same(town)},
        // The own-houses pseudo-town (here its id, as no translator is
        // loaded) in another letter case: an empty but present town.
        {"requestHouseData own", [](H& h) { h.requestHouseData("HOUSES_my_houses_TOWN_NAME"); },
         "CyclopediaHouseAction", same(own)},
        {"bidForHouse", [](H& h) { h.bidForHouse(200, 50000); }, "CyclopediaHouseAction", same(bid)},
        {"moveOutOfHouse", [](H& h) { h.moveOutOfHouse(200, 1'700'100'000); }, "CyclopediaHouseAction", same(moveOut)},
        {"transferHouse", [](H& h) { h.transferHouse(200, 1'700'100'000, QStringLiteral("Näme"), 777); },
         "CyclopediaHouseAction", same(transfer)},
        {"cancelHouseMoveOut", [](H& h) { h.cancelHouseMoveOut(201); }, "CyclopediaHouseAction",
         same(houseOnly(pp::HOUSE_ACTION_CANCELMOVEOUT))},
        {"cancelHouseTransfer", [](H& h) { h.cancelHouseTransfer(201); }, "CyclopediaHouseAction",
         same(houseOnly(pp::HOUSE_ACTION_CANCELTRANSFER))},
        {"acceptHouseTransfer", [](H& h) { h.acceptHouseTransfer(201); }, "CyclopediaHouseAction",
         same(houseOnly(pp::HOUSE_ACTION_ACCEPTTRANSFER))},
        {"rejectHouseTransfer", [](H& h) { h.rejectHouseTransfer(201); }, "CyclopediaHouseAction",
         same(houseOnly(pp::HOUSE_ACTION_REJECTTRANSFER))},
        {"resetPartyHuntAnalyser", [](H& h) { h.resetPartyHuntAnalyser(); }, "PartyHuntAnalyser", same(partyReset)},
        {"setPartyHuntLootPriceMode 0", [](H& h) { h.setPartyHuntLootPriceMode(0); }, "PartyHuntAnalyser",
         same(marketMode)},
    };
    for (const TCase& test : cases) {
        // Cleared for each row, so that index 0 is the message of this row.
        m_Sent.clear();
        test.call(*m_pHandler);
        // The byte check reads entry 0, so the number must be right before it runs. The row's name
        // is printed because many rows share a message kind.
        ASSERT_EQ(m_Sent.size(), 1u) << test.name;
        EXPECT_EQ(m_Sent[0].kind, test.kind) << test.name;
        test.check(*this);
    }
}

TEST_F(CyclopediaHandler, GeneralStatisticsAlsoAskForTheAccountInformationWithoutPaging)
{
    // One call gives two messages in a fixed order: the requested page with its paging, then the
    // account information of the same character. The second must leave the paging fields absent,
    // not set them to 0.
    m_pHandler->openCyclopediaCharacterInfoPage(77, ECharacterInfoDataType::GeneralStats, 10, 1);
    ASSERT_EQ(m_Sent.size(), 2u);
    const auto first = sent<pp::GameclientMessageOpenCyclopediaCharacterInfo>(0);
    EXPECT_EQ(first.info_type(), pp::CHARACTERINFO_DATA_GENERALSTATS);
    EXPECT_EQ(first.entries_per_page(), 10u);
    const auto second = sent<pp::GameclientMessageOpenCyclopediaCharacterInfo>(1);
    EXPECT_EQ(second.character_id(), 77u);
    EXPECT_EQ(second.info_type(), pp::CHARACTERINFO_DATA_ACCOUNTINFOS);
    EXPECT_FALSE(second.has_entries_per_page());
    EXPECT_FALSE(second.has_page());

    // The single-page operation never adds the second request.
    m_Sent.clear();
    // This is the same page asked for through the other operation, so the extra request depends on
    // the operation and not on the page alone.
    m_pHandler->openCyclopediaCharacterInfo(77, ECharacterInfoDataType::GeneralStats);
    EXPECT_EQ(m_Sent.size(), 1u);
}

TEST_F(CyclopediaHandler, TheLeadersPricesFollowTheModeInRequestsOfAtMost400)
{
    struct TCase
    {
        int marketTypes;
        std::vector<int> priceCounts;
    };
    // 1000 types split into 400, 400 and 200. Exactly 400 give one message and no empty second
    // one, and with no types the mode message stands alone.
    for (const TCase& test : {TCase{1000, {400, 400, 200}}, TCase{400, {400}}, TCase{0, {}}}) {
        // The number of market types is fixed when the appearances are built, so each row needs a
        // new handler, and that handler needs its prices set again.
        remake(test.marketTypes);
        auto pPrices = std::make_shared<TFixedPrices>();
        m_pHandler->setItemPrices(pPrices);
        m_pHandler->setPartyHuntLootPriceMode(1);
        // One message for the mode comes first and the price messages follow, so price message n
        // is at index n + 1 below.
        ASSERT_EQ(m_Sent.size(), 1 + test.priceCounts.size()) << test.marketTypes;
        const auto mode = sent<pp::GameclientMessagePartyHuntAnalyser>(0);
        EXPECT_EQ(mode.action(), pp::PARTY_HUNT_ACTION_SET_PRICE_MODE);
        EXPECT_EQ(mode.price_mode(), pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
        EXPECT_EQ(mode.prices_size(), 0);
        // The expected type runs on across the messages. With 1000 types the first holds 100 to
        // 499, the second 500 to 899 and the third 900 to 1099, so an entry lost, doubled or
        // reordered where two messages meet is noticed.
        int nextType = 100;
        for (std::size_t index = 0; index < test.priceCounts.size(); ++index) {
            const auto prices = sent<pp::GameclientMessagePartyHuntAnalyser>(index + 1);
            EXPECT_EQ(prices.action(), pp::PARTY_HUNT_ACTION_UPDATE_PRICES);
            EXPECT_FALSE(prices.has_price_mode());
            ASSERT_EQ(prices.prices_size(), test.priceCounts[index]);
            for (const pp::PartyLootPrice& price : prices.prices()) {
                EXPECT_EQ(price.object_type_id(), std::uint32_t(nextType));
                EXPECT_EQ(price.price(), std::uint64_t(nextType) * 10u);
                ++nextType;
            }
        }
    }
    // Without the price storage a price entry carries 0; an empty list sends
    // nothing.
    remake(3);
    // Mode 7 brings the price list just as mode 1 does. Three types fit into one message, so there
    // are two in all, and index 2 is the last price entry.
    m_pHandler->setPartyHuntLootPriceMode(7);
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(sent<pp::GameclientMessagePartyHuntAnalyser>(1).prices(2).price(), 0u);
    m_Sent.clear();
    // This calls the sending step directly, so the empty result comes from the empty list and not
    // from the mode.
    m_pHandler->sendPartyHuntLootPrices({});
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(CyclopediaHandler, SmallReplies)
{
    // Death closes the cyclopedia.
    QSignalSpy close(m_pHandler.get(), &TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog);
    m_pHandler->handleDeadMessage(pp::GameserverMessageDead());
    EXPECT_EQ(close.count(), 1);

    // New details name the race by its low 16 bits.
    std::vector<TMonsterRaceID> detailed;
    QObject::connect(m_pHandler.get(), &TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster,
                     [&](TMonsterRaceID race) { detailed.push_back(race); });
    pp::GameserverMessageMonsterCyclopediaNewDetails details;
    // 66,770 is 65,536 + 1234, so 1234 is left when the upper bits are cut off.
    details.set_race_id(0x10000u + 1234u);
    m_pHandler->handleMonsterCyclopediaNewDetailsMessage(details);
    EXPECT_EQ(detailed, std::vector<TMonsterRaceID>{1234});

    // Only the charm-point balance counts, and only a change announces.
    QSignalSpy points(m_pCharms.get(), &TMonsterBonusEffectStorage::bonusPointsChanged);
    pp::GameserverMessageResourceBalance balance;
    balance.set_resource(pp::RESOURCE_BANK_GOLD_BALANCE);
    // The gold balance is set in the very field that counts for charm points, so the points stay
    // at 0 because of the resource kind and not because of a missing number.
    balance.set_signed_balance(50);
    m_pHandler->handleResourceBalanceMessage(balance);
    EXPECT_EQ(m_pCharms->bonusPoints(), 0);
    balance.set_resource(pp::RESOURCE_MONSTER_BONUSEFFECT_POINTS);
    // The message still carries the signed balance of 50 from above. The result of 50 and not 999
    // shows that the signed field is the one that is read when both are present.
    balance.set_balance(999);
    m_pHandler->handleResourceBalanceMessage(balance);
    EXPECT_EQ(m_pCharms->bonusPoints(), 50);
    // The same balance again leaves the number of signals at one.
    m_pHandler->handleResourceBalanceMessage(balance);
    EXPECT_EQ(points.count(), 1);

    // The house-action result goes to the houses dialog unchanged.
    std::vector<std::tuple<THouseID, EHouseAction, THouseActionErrorCode, bool>> results;
    QObject::connect(m_pHandler.get(), &TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog,
                     [&](THouseID id, EHouseAction action, THouseActionErrorCode code, bool outbidden) {
                         results.emplace_back(id, action, code, outbidden);
                     });
    pp::GameserverMessageCyclopediaHouseActionResult result;
    result.set_action(pp::HOUSE_ACTION_BID);
    result.set_house_id(201);
    // 0x104 is 260. The code is expected as 4, which is what its low eight bits hold.
    result.set_result_code(0x104);
    result.set_has_been_outbidden(true);
    m_pHandler->handleCyclopediaHouseActionResulMessage(result);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_tuple(THouseID(201), EHouseAction::Bid, THouseActionErrorCode(4), true));
}

TEST_F(CyclopediaHandler, MarketStatisticsReplaceThePricesKeepingTheLaterEntryAndNoTier)
{
    pp::GameserverMessageMarketStatistics statistics;
    // The tier is optional so that an entry without a tier can be told from one with tier 0.
    const auto add = [&](std::uint32_t type, std::uint64_t price, std::optional<std::uint32_t> tier) {
        pp::AverageMarketPrice* pEntry = statistics.add_average_prices();
        pEntry->set_type_id(type);
        pEntry->set_average_price(price);
        if (tier)
            pEntry->set_tier(*tier);
    };
    // Type 3031 comes first without a tier at 10 and then with tier 0 at 12. Both count as
    // untiered, so the later 12 stays. Type 3035 has tier 1 and must not reach the prices at all.
    add(3031, 10, std::nullopt);
    add(3031, 12, 0);
    add(3035, 90, 1);
    add(3043, 1000, std::nullopt);
    // Without the price storage nothing is kept and nothing fails.
    m_pHandler->handleMarketStatisticsMessage(statistics);
    auto pPrices = std::make_shared<TFixedPrices>();
    m_pHandler->setItemPrices(pPrices);
    m_pHandler->handleMarketStatisticsMessage(statistics);
    // The prices are handed over once for the whole message. The call made before the storage was
    // set is not made up for later.
    EXPECT_EQ(pPrices->calls, 1);
    EXPECT_EQ(pPrices->marketPrices, (std::map<std::uint16_t, std::uint64_t>{{3031, 12}, {3043, 1000}}));
}

TEST_F(CyclopediaHandler, ClassificationSummariesAndTheRacesOfAClassification)
{
    QSignalSpy summaries(m_pRaces.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    pp::GameserverMessageMonsterCyclopedia summary;
    const auto classification = [&](const char* name, std::uint32_t total, std::uint32_t known) {
        pp::MonsterClassification* pEntry = summary.add_classifications();
        pEntry->set_name(name);
        pEntry->set_race_count(total);
        pEntry->set_known_race_count(known);
    };
    classification("Bird", 7, 0);
    classification("Dragon", 12, 3);
    m_pHandler->handleMonsterCyclopediaMessage(summary);
    // The second, identical summary must not be announced, so the count is still one.
    m_pHandler->handleMonsterCyclopediaMessage(summary);
    EXPECT_EQ(summaries.count(), 1);
    // Swapping the two entries changes nothing but their order. That is enough for a new signal,
    // so the order belongs to what is compared and kept.
    summary.mutable_classifications()->SwapElements(0, 1);
    m_pHandler->handleMonsterCyclopediaMessage(summary);
    EXPECT_EQ(summaries.count(), 2);
    EXPECT_EQ(m_pRaces->classificationSummaries().front().name, "Dragon");

    staticdata::TStaticData data;
    // The name is in lower case with two spaces. The race shows it as "Cave  Rat": every word gets
    // its capital and both spaces stay.
    data.monsters.push_back({1001, QStringLiteral("cave  rat"), 21, 0, {}, false});
    // The static data is installed for the whole process and not for this handler, so the test
    // puts an empty set back at its end.
    staticdata::installStaticData(data);
    QSignalSpy races(m_pRaces.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged);
    pp::GameserverMessageMonsterCyclopediaMonsters monsters;
    monsters.set_classification("Mammal");
    pp::MonsterInClassification* pKnown = monsters.add_monsters();
    pKnown->set_race_id(1001);
    pKnown->set_unlock_state(pp::MONSTER_UNLOCK_ONE_OR_MORE);
    pKnown->set_rarity(pp::MONSTER_RARITY_RARE);
    // Unlock state 0: the unknown name, even though the static data has it.
    pp::MonsterInClassification* pUnknown = monsters.add_monsters();
    // The same race id as in the entry before is used on purpose. The two entries still become two
    // rows, and the names differ through the unlock state alone.
    pUnknown->set_race_id(1001);
    pUnknown->set_unlock_state(pp::MONSTER_UNLOCK_UNKOWN);
    m_pHandler->handleMonsterCyclopediaMonstersMessage(monsters);
    m_pHandler->handleMonsterCyclopediaMonstersMessage(monsters);
    // Unlike the summaries, a repeated list of races is announced again.
    EXPECT_EQ(races.count(), 2);
    EXPECT_EQ(m_pRaces->currentClassification(), "Mammal");
    ASSERT_EQ(m_pRaces->monsterRaces().size(), 2u);
    const TMonsterRace& known = m_pRaces->monsterRaces()[0];
    EXPECT_EQ(known.displayName, "Cave  Rat");
    ASSERT_TRUE(known.summaryDetails);
    // No difficulty was set on this entry, and the details then read as Trivial.
    EXPECT_EQ(known.summaryDetails->difficulty, EMonsterDifficulty::Trivial);
    EXPECT_EQ(known.summaryDetails->rarity, EMonsterRarity::Rare);
    EXPECT_FALSE(known.combatDetails);
    const TMonsterRace& unknown = m_pRaces->monsterRaces()[1];
    // No translator is loaded, so the text's id appears where the translated name would be.
    EXPECT_EQ(unknown.displayName, "monsters_unknown_name");
    EXPECT_FALSE(unknown.summaryDetails);
    staticdata::installStaticData({});
}

TEST_F(CyclopediaHandler, RaceDetailsRevealABlockPerUnlockState)
{
    // The race message names its charm by id alone. The charm has to be in the storage beforehand
    // for the name "Wound" to be found.
    TMonsterBonusEffect assigned;
    assigned.id = 6;
    assigned.name = "Wound";
    m_pCharms->setBonusEffects({assigned});

    // The message is filled completely whatever the state is. A block missing from the stored race
    // is therefore held back because of the unlock state and not for want of data.
    const auto raceMessage = [](pp::EMonsterUnlock state, pp::EMonsterAttackRange range) {
        pp::GameserverMessageMonsterCyclopediaRace message;
        message.set_race_id(1002);
        message.set_classification("Reptile");
        message.set_unlock_state(state);
        // The kill count and the third threshold are both 70,000. The count comes back whole,
        // while the threshold stops at 65,535.
        message.set_kill_count(70'000);
        message.set_detail_grade1_kills(25);
        message.set_detail_grade2_kills(250);
        message.set_detail_grade3_kills(70'000);
        message.set_difficulty(pp::MONSTER_DIFFICULTY_HARD);
        message.set_rarity(pp::MONSTER_RARITY_UNCOMMON);
        // Type 0 stands for loot that is not revealed. It keeps its place in the list but has no
        // appearance, and its drop kind reads NotGiven.
        pp::MonsterLoot* pHidden = message.add_loot();
        pHidden->set_type_id(0);
        pHidden->set_rarity(pp::LOOT_RARITY_RARE);
        pp::MonsterLoot* pShown = message.add_loot();
        pShown->set_type_id(3031);
        pShown->set_name("gold coin");
        pShown->set_drop_count(pp::LOOT_DROP_SEVERAL);
        pShown->set_rarity(pp::LOOT_RARITY_COMMON);
        message.set_bonus_points(15);
        message.set_attack_range(range);
        message.set_hitpoints(900);
        message.set_speed(70'000);
        message.set_mitigation(3.5);
        pp::CreatureResistance* pResistance = message.add_resistances();
        pResistance->set_damage_type(pp::TYPE_HOLY);
        // -40,000 does not fit into a signed 16-bit number and stops at the lower end, -32,768.
        // The speed of 70,000 above stops at the upper end of its own range, 65,535.
        pResistance->set_sensitivity(-40'000);
        message.add_locations("North cave");
        message.mutable_assigned_bonus_effect()->set_bonus_effect_id(6);
        return message;
    };
    // The rows with a combat block hold each of the three attack ranges.
    struct TCase
    {
        pp::EMonsterUnlock state;
        bool summary, combat, sensitivities, charm;
        pp::EMonsterAttackRange range;
        EMonsterAttackType attackType;
    };
    for (const TCase& test : {TCase{pp::MONSTER_UNLOCK_UNKOWN, false, false, false, false,
                                    pp::MONSTER_ATTACK_RANGE_NONE, EMonsterAttackType::None},
                              TCase{pp::MONSTER_UNLOCK_ONE_OR_MORE, true, false, false, false,
                                    pp::MONSTER_ATTACK_RANGE_NONE, EMonsterAttackType::None},
                              TCase{pp::MONSTER_UNLOCK_DETAIL_GRADE1, true, true, false, false,
                                    pp::MONSTER_ATTACK_RANGE_MELEE, EMonsterAttackType::Melee},
                              TCase{pp::MONSTER_UNLOCK_DETAIL_GRADE2, true, true, true, false,
                                    pp::MONSTER_ATTACK_RANGE_RANGED, EMonsterAttackType::Ranged},
                              TCase{pp::MONSTER_UNLOCK_DETAIL_GRADE3, true, true, true, true,
                                    pp::MONSTER_ATTACK_RANGE_NONE, EMonsterAttackType::None}}) {
        // The race is removed before each row, so that it is new every time. The spy is made
        // afterwards and does not count a signal that the clearing may send.
        m_pRaces->clearRaceDetails();
        QSignalSpy changed(m_pRaces.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged);
        m_pHandler->handleMonsterCyclopediaRaceMessage(raceMessage(test.state, test.range));
        // A race not in the list is appended and announced.
        ASSERT_EQ(changed.count(), 1) << test.state;
        ASSERT_EQ(m_pRaces->monsterRaces().size(), 1u);
        const TMonsterRace& race = m_pRaces->monsterRaces()[0];
        EXPECT_EQ(race.classification, "Reptile");
        EXPECT_EQ(race.totalKills, 70'000u);
        EXPECT_EQ(race.killsForGrade3, 65'535) << "a threshold saturates";
        EXPECT_EQ(bool(race.summaryDetails), test.summary) << test.state;
        EXPECT_EQ(bool(race.combatDetails), test.combat) << test.state;
        EXPECT_EQ(bool(race.sensitivitiesAndLocations), test.sensitivities) << test.state;
        EXPECT_EQ(bool(race.charmDetails), test.charm) << test.state;
        // Whether the block should be there was checked just above. The condition keeps the checks
        // inside from reading an empty block.
        if (race.summaryDetails) {
            ASSERT_EQ(race.summaryDetails->loot.size(), 2u);
            EXPECT_EQ(race.summaryDetails->loot[0].dropKind, ELootDropKind::NotGiven);
            EXPECT_FALSE(race.summaryDetails->loot[0].appearance);
            EXPECT_EQ(race.summaryDetails->loot[1].dropKind, ELootDropKind::Several);
            EXPECT_EQ(race.summaryDetails->difficulty, EMonsterDifficulty::Hard);
        }
        if (race.combatDetails) {
            EXPECT_EQ(race.combatDetails->attackType, test.attackType) << test.range;
            EXPECT_EQ(race.combatDetails->speed, 65'535);
            EXPECT_EQ(race.combatDetails->mitigation, 3.5);
        }
        if (race.sensitivitiesAndLocations) {
            ASSERT_EQ(race.sensitivitiesAndLocations->sensitivities.size(), 1u);
            EXPECT_EQ(race.sensitivitiesAndLocations->sensitivities[0].element, EMonsterElement::Holy);
            EXPECT_EQ(race.sensitivitiesAndLocations->sensitivities[0].value, -32'768);
            EXPECT_EQ(race.sensitivitiesAndLocations->locations, QStringList{"North cave"});
        }
        if (race.charmDetails) {
            EXPECT_TRUE(race.charmDetails->hasCharm);
            EXPECT_EQ(race.charmDetails->charm.name, "Wound");
        }
    }
}

TEST_F(CyclopediaHandler, CharmRepliesAndTheAssignableNumber)
{
    pp::GameserverMessageMonsterCyclopediaBonusEffects message;
    message.set_bonus_points(300);
    pp::MonsterBonusEffectDetails* pCharm = message.add_bonus_effects();
    pCharm->set_bonus_effect_id(3);
    pCharm->set_name("Zap");
    pCharm->set_bonus_type(pp::MONSTER_BONUS_TYPE_PASSIVE);
    // The price is above 65,535 and saturates there, while the removal price of 5000 comes through
    // unchanged.
    pCharm->set_price(80'000);
    pCharm->set_unlocked(true);
    // The charm's assignment names race 1004, which is not in the list of fully unlocked races
    // below. It is still expected among them, so that map has two entries: 1004 with its charm and
    // 1005 without charm details.
    pCharm->mutable_assignment()->set_race_id(1004);
    pCharm->mutable_assignment()->set_removal_price(5000);
    message.add_fully_unlocked_race_ids(1005);
    message.set_remaining_assignable_bonus_effects(2);

    QSignalSpy assignable(m_pCharms.get(), &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged);
    QSignalSpy races(m_pRaces.get(), &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);
    m_pHandler->handleMonsterCyclopediaBonusEffectsMessage(message);
    EXPECT_EQ(races.count(), 1);
    const TMonsterBonusEffect charm = m_pCharms->getBonusEffect(3);
    EXPECT_EQ(charm.type, EMonsterBonusEffectType::Passive);
    EXPECT_EQ(charm.cost, 65'535);
    EXPECT_EQ(charm.assignedRace, 1004);
    EXPECT_EQ(charm.clearCost, 5000u);
    EXPECT_EQ(m_pCharms->bonusPoints(), 300);
    ASSERT_EQ(m_pRaces->fullyUnlockedMonsterRaces().size(), 2u);
    EXPECT_TRUE(m_pRaces->fullyUnlockedMonsterRaces().at(1004).charmDetails->hasCharm);
    EXPECT_FALSE(m_pRaces->fullyUnlockedMonsterRaces().at(1005).charmDetails);
    EXPECT_EQ(m_pCharms->remainingNumberOfAssignableBonusEffects(), 2);

    // Without field 3 there is no limit; announced only when it was one.
    message.clear_remaining_assignable_bonus_effects();
    m_pHandler->handleMonsterCyclopediaBonusEffectsMessage(message);
    // 255 is the value that stands for no limit, so an absent field must not read as 0, which
    // would mean that nothing can be assigned.
    EXPECT_EQ(m_pCharms->remainingNumberOfAssignableBonusEffects(), 255);
    m_pHandler->handleMonsterCyclopediaBonusEffectsMessage(message);
    // The first message sets 2 and the second lifts the limit to 255, which makes two signals. The
    // third changes nothing.
    EXPECT_EQ(assignable.count(), 2);
}

namespace {

// Every field is filled whatever the state, so a block that turns up in the wrong state has data
// to show. The error codes differ from each other, which makes a reason taken from the wrong field
// visible.
pp::HouseData houseData(std::uint32_t id, std::optional<pp::EHouseState> state)
{
    pp::HouseData house;
    house.set_house_id(id);
    house.set_is_rentable(false);
    if (state)
        house.set_state(*state);
    house.set_highest_bidder_name("Bidder");
    house.set_own_bid_limit_set(true);
    // 0x105 is 261. The stored reason is expected as 5, the low eight bits.
    house.set_bid_error_code(0x105);
    // This is 100 seconds after the fixture's fixed clock, which gives the 100 seconds that the
    // auction test expects to be left.
    house.set_auction_end(1'700'000'100);
    house.set_highest_bid(40'000);
    house.set_own_bid_limit(60'000);
    house.set_renter_name("Renter <b>");
    house.set_paid_until(1'700'500'000);
    house.set_is_own_house(true);
    house.set_move_out_error_code(3);
    house.set_transfer_error_code(4);
    house.set_transfer_date(1'700'600'000);
    house.set_new_owner_name("Heir");
    house.set_new_owner_accepted(true);
    house.set_transfer_price(9'000);
    house.set_is_offered_to_me(true);
    house.set_accept_transfer_error_code(5);
    house.set_reject_transfer_error_code(6);
    house.set_cancel_transfer_error_code(7);
    house.set_move_out_date(1'700'700'000);
    house.set_cancel_move_out_error_code(8);
    return house;
}

} // namespace

TEST_F(CyclopediaHandler, EachHouseStateInOneUpdateWithOneSignal)
{
    struct TCase
    {
        std::optional<pp::EHouseState> state;
        std::int32_t stored;
        bool auction, rental, transfer, moveOut;
    };
    // The unset state is what the reader leaves of a state it does not know
    // (5 and above): only the rentable flag changes.
    const std::vector<TCase> cases = {
        {pp::HOUSE_STATE_AUCTIONED, housestate::auctioned, true, false, false, false},
        {pp::HOUSE_STATE_UNOCCUPIED, housestate::unoccupied, false, false, false, false},
        {pp::HOUSE_STATE_RENTED, housestate::rented, false, true, false, false},
        {pp::HOUSE_STATE_TRANSFERPENDING, housestate::transferPending, false, true, true, false},
        {pp::HOUSE_STATE_MOVEOUTPENDING, housestate::moveOutPending, false, true, false, true},
        {std::nullopt, housestate::unknown, false, false, false, false},
    };
    for (const TCase& test : cases) {
        // The states are reset so that a block left from the row before cannot pass for one of
        // this row. The spy comes after the reset and counts the update alone.
        m_pHouses->resetHouseStates();
        QSignalSpy changed(m_pHouses.get(), &THousesStorage::houseInformationChanged);
        pp::GameserverMessageCyclopediaCurrentHouseData message;
        *message.add_houses() = houseData(201, test.state);
        *message.add_houses() = houseData(999, test.state);
        // The message holds house 201 and house 999, which is not in the table. The unknown one
        // must neither stop the update nor cause a second signal.
        m_pHandler->handleCyclopediaCurrentHouseDataMessage(message);
        EXPECT_EQ(changed.count(), 1);
        const THouseInformation& house = m_pHouses->getHouse(201);
        EXPECT_EQ(house.state(), test.stored);
        EXPECT_FALSE(house.isRentable());
        EXPECT_EQ(house.hasAuction(), test.auction);
        EXPECT_EQ(house.hasRental(), test.rental);
        EXPECT_EQ(house.hasTransfer(), test.transfer);
        EXPECT_EQ(house.hasMoveOut(), test.moveOut);
        if (test.auction) {
            EXPECT_EQ(house.auction().disableBidReason, 5);
            EXPECT_EQ(house.auction().highestBid, 40'000u);
            EXPECT_EQ(house.auction().ownBidLimit, 60'000u);
            EXPECT_EQ(house.auction().timeUntilAuctionEnd, 100);
        }
        if (test.rental) {
            EXPECT_EQ(house.rental().renterName, "Renter <b>");
            EXPECT_EQ(house.rental().disableTransferReason, 4);
        }
        if (test.transfer) {
            EXPECT_EQ(house.transfer().disableCancelTransferReason, 7);
        }
        if (test.moveOut) {
            EXPECT_EQ(house.moveOut().moveOutTime, 1'700'700'000u);
        }
    }
    // No entries: no update at all.
    QSignalSpy changed(m_pHouses.get(), &THousesStorage::houseInformationChanged);
    m_pHandler->handleCyclopediaCurrentHouseDataMessage(pp::GameserverMessageCyclopediaCurrentHouseData());
    EXPECT_EQ(changed.count(), 0);
}

// The amounts and reasons that hang on a flag or a name read as 0 without
// it, whatever the message carries.
TEST_F(CyclopediaHandler, HouseFieldsBehindAFlagReadAsZeroWithoutIt)
{
    pp::GameserverMessageCyclopediaCurrentHouseData message;
    pp::HouseData auctioned = houseData(201, pp::HOUSE_STATE_AUCTIONED);
    // The highest bid hangs on the bidder's name. The message still carries 40,000, but without a
    // name it reads as 0.
    auctioned.clear_highest_bidder_name();
    auctioned.set_own_bid_limit_set(false);
    *message.add_houses() = auctioned;
    // A pending move-out brings both a rental and a move-out block, so one house shows which
    // reasons depend on the ownership flag and which do not.
    pp::HouseData rented = houseData(202, pp::HOUSE_STATE_MOVEOUTPENDING);
    rented.set_is_own_house(false);
    *message.add_houses() = rented;
    m_pHandler->handleCyclopediaCurrentHouseDataMessage(message);

    const THouseInformation& auction = m_pHouses->getHouse(201);
    ASSERT_TRUE(auction.hasAuction());
    EXPECT_EQ(auction.auction().highestBid, 0u);
    EXPECT_EQ(auction.auction().ownBidLimit, 0u);
    EXPECT_FALSE(auction.auction().ownLimitSet);
    const THouseInformation& rental = m_pHouses->getHouse(202);
    ASSERT_TRUE(rental.hasRental());
    EXPECT_FALSE(rental.rental().isOwnHouse);
    // The message carries 3 and 4 for these two reasons. They read as 0 because the house is not
    // the player's own.
    EXPECT_EQ(rental.rental().disableMoveOutReason, 0);
    EXPECT_EQ(rental.rental().disableTransferReason, 0);
    // The move-out's own reason does not hang on the flag.
    EXPECT_EQ(rental.moveOut().disableCancelMoveOutReason, 8);
}

TEST_F(CyclopediaHandler, StaticHouseDataReachesTheStorageAndTheMapsHouseMarkers)
{
    staticdata::THouseMapArea area;
    area.houseId = 200;
    // The box starts at 95, 95 on level 7 and measures 10 by 10 by 1, so it covers house 200 at
    // 100, 100. The other two houses get no area.
    area.area =
        worldmap::TWorldMapCuboid(worldmap::TWorldMapCoordinate(95, 95, 7), worldmap::TWorldMapExtent(10, 10, 1));
    // The map data is installed for the whole process, before the storage that is built from it
    // here, and an empty set is put back at the end.
    staticdata::installStaticMapData({area});
    auto pStaticData =
        std::make_shared<TCyclopediaMapStaticDataStorage>(std::make_shared<minimap::TMinimapMarkerStorage>());
    m_pHandler->setCyclopediaMapStaticDataStorage(pStaticData);

    QSignalSpy info(m_pHouses.get(), &THousesStorage::characterHousesInfoChanged);
    QSignalSpy limits(m_pHouses.get(), &THousesStorage::housesLimitsChanged);
    pp::GameserverMessageCyclopediaStaticHouseData message;
    message.set_info_date(1'700'000'000);
    // 300 does not fit into eight bits and is kept as 255 and not cut to 44.
    message.set_total_count(300);
    message.set_house_count(1);
    message.set_guildhall_limit(2);
    message.add_first_house_ids(200);
    message.add_second_house_ids(201);
    m_pHandler->handleCyclopediaStaticHouseDataMessage(message);
    EXPECT_EQ(info.count(), 1);
    EXPECT_EQ(limits.count(), 1);
    EXPECT_EQ(m_pHouses->getCharacterHousesInfo().totalCount, 255) << "a count saturates";
    EXPECT_EQ(m_pHouses->getHousesLimits().maximumGuildHalls, 2);
    // The category follows from the list that names the house: 0 for the first, 1 for the second
    // and 2 for a house in neither.
    EXPECT_EQ(m_pHouses->getHouse(200).mapCategory(), 0);
    EXPECT_EQ(m_pHouses->getHouse(201).mapCategory(), 1);
    EXPECT_EQ(m_pHouses->getHouse(202).mapCategory(), 2);

    // The searched box covers all three houses, but house 200 is the one with an area in the
    // static map data, so there is exactly one marker.
    const auto markers = pStaticData->getMarkersNpcsAndHousesIn(
        worldmap::TWorldMapCuboid(worldmap::TWorldMapCoordinate(0, 0, 7), worldmap::TWorldMapExtent(300, 300, 1)));
    ASSERT_EQ(markers.size(), 1u);
    // std::get throws if the marker is of another kind, so a wrong kind fails the test at this
    // line.
    const auto& house = std::get<worldmap::THouseMarkerWorldMapAreaData>(markers.front().second);
    EXPECT_EQ(house.houseId, 200u);
    // The marker's state is the map category that the house message gave to house 200, so the
    // message has to reach the map's storage as well as the houses storage.
    EXPECT_EQ(house.state, 0);
    staticdata::installStaticMapData({});
}

TEST_F(CyclopediaHandler, CharacterInformationPages)
{
    TInfoSignals seen(*m_pCharacterInfo);

    // An error never touches page data.
    pp::GameserverMessageCyclopediaCharacterInfo error;
    error.set_info_type(pp::CHARACTERINFO_DATA_DEATHS);
    error.set_error(pp::CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_INSPECT);
    // The error message carries a death entry too. The page must still count as not received, so
    // the error is looked at before the data.
    error.add_deaths()->set_time(5);
    m_pHandler->handleCyclopediaCharacterInfoMessage(error);
    ASSERT_EQ(seen.errors.size(), 1u);
    EXPECT_EQ(seen.errors[0],
              std::make_pair(ECharacterInfoDataType::Deaths, ECharacterInfoErrorType::NoPermissionsForInspect));
    EXPECT_FALSE(m_pCharacterInfo->hasInfo(ECharacterInfoDataType::Deaths));
    EXPECT_TRUE(seen.updated.empty());

    // Base information: colours through the palette, add-on bits.
    pp::GameserverMessageCyclopediaCharacterInfo base;
    base.set_info_type(pp::CHARACTERINFO_DATA_CHARACTER);
    base.set_error(pp::CHARACTERINFO_ERROR_NO_ERROR);
    base.mutable_base_information()->set_name("Knight");
    base.mutable_base_information()->set_level(70'000);
    // 0x10080 is 65,536 + 128, so the outfit keeps 0x80. The level of 70,000 saturates at 65,535
    // instead: ids are cut, amounts stop.
    base.mutable_base_information()->mutable_outfit()->set_outfit_id(0x10080);
    base.mutable_base_information()->mutable_outfit()->mutable_colors()->set_head(140);
    base.mutable_base_information()->mutable_outfit()->mutable_colors()->set_legs(77);
    // The add-ons are bits. 2 has the second bit set and the first one clear.
    base.mutable_base_information()->mutable_outfit()->set_addons(2);
    m_pHandler->handleCyclopediaCharacterInfoMessage(base);
    const TCharacterInfoBaseData data = m_pCharacterInfo->baseInformation();
    EXPECT_EQ(data.name, "Knight");
    EXPECT_EQ(data.level, 65'535);
    EXPECT_EQ(data.outfitType, 0x80);
    // 140 is sent to the palette function, and the expected colour is taken from that function so
    // that the test does not fix its rule. 77 comes through as it is.
    EXPECT_EQ(data.headColor, ::orvan::shared::normalizedPaletteIndex(140));
    EXPECT_EQ(data.legsColor, 77);
    EXPECT_FALSE(data.firstAddon);
    EXPECT_TRUE(data.secondAddon);

    // Kills and deaths keep their page numbers, also with an empty list.
    pp::GameserverMessageCyclopediaCharacterInfo deaths;
    deaths.set_info_type(pp::CHARACTERINFO_DATA_DEATHS);
    deaths.set_error(pp::CHARACTERINFO_ERROR_NO_ERROR);
    deaths.set_current_page(2);
    deaths.set_number_of_pages(3);
    m_pHandler->handleCyclopediaCharacterInfoMessage(deaths);
    // An empty list counts as a received page, which sets it apart from a page that was never
    // answered.
    EXPECT_TRUE(m_pCharacterInfo->hasInfo(ECharacterInfoDataType::Deaths));
    EXPECT_EQ(m_pCharacterInfo->currentPage(ECharacterInfoDataType::Deaths), 2);
    EXPECT_EQ(m_pCharacterInfo->numberOfPages(ECharacterInfoDataType::Deaths), 3);

    // The skill wheel's page changes nothing here.
    const std::size_t before = seen.updated.size();
    pp::GameserverMessageCyclopediaCharacterInfo wheel;
    wheel.set_info_type(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL);
    wheel.set_error(pp::CHARACTERINFO_ERROR_NO_ERROR);
    m_pHandler->handleCyclopediaCharacterInfoMessage(wheel);
    // The number of updates is compared with the one from before the message, as the pages above
    // have already left their own.
    EXPECT_EQ(seen.updated.size(), before);

    // An inspected object without slot gets slot 99.
    pp::GameserverMessageCyclopediaCharacterInfo inspect;
    inspect.set_info_type(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER);
    inspect.set_error(pp::CHARACTERINFO_ERROR_NO_ERROR);
    inspect.add_inspected_objects()->set_name("ring");
    pp::InspectObjectInformation* pHelmet = inspect.add_inspected_objects();
    pHelmet->set_name("helmet");
    pHelmet->set_inventory_position(pp::INVENTORY_POSITION_HEAD);
    m_pHandler->handleCyclopediaCharacterInfoMessage(inspect);
    const auto objects = m_pCharacterInfo->inspectedItems();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].m_InventoryPosition, 99);
    // The head position is stored as 1. The two objects keep the order in which they were sent.
    EXPECT_EQ(objects[1].m_InventoryPosition, 1);
}

TEST_F(CyclopediaHandler, TheItemsPageMergesTheFivePlacesByTypeAndTier)
{
    pp::GameserverMessageCyclopediaCharacterInfo message;
    message.set_info_type(pp::CHARACTERINFO_DATA_ITEMS);
    message.set_error(pp::CHARACTERINFO_ERROR_NO_ERROR);
    // The tier is set only when one is given, so an item without a tier stays different from an
    // item with tier 0.
    const auto add = [](google::protobuf::RepeatedPtrField<pp::CharacterInfoItemDetail>* pList, std::uint32_t type,
                        std::optional<std::uint32_t> tier, std::uint32_t amount) {
        pp::CharacterInfoItemDetail* pItem = pList->Add();
        pItem->set_object_type_id(type);
        if (tier)
            pItem->set_tier(*tier);
        pItem->set_amount(amount);
    };
    pp::CharacterInfoItemList& items = *message.mutable_items();
    // Type 3031 with tier 1 lies in the inventory, the depot and the store inbox. These become one
    // line with the counts 3, 5 and 7, each under its own place and not added up.
    add(items.mutable_inventory_items(), 3031, 1, 3);
    add(items.mutable_inventory_items(), 500, std::nullopt, 1);
    add(items.mutable_depot_items(), 3031, 1, 5);
    // Tier 0 and no tier sort alike but stay two lines.
    add(items.mutable_depot_items(), 500, 0, 2);
    add(items.mutable_stash_items(), 500, std::nullopt, 4);
    add(items.mutable_inbox_items(), 3031, std::nullopt, 6);
    add(items.mutable_store_inbox_items(), 3031, 1, 7);
    auto pPrices = std::make_shared<TFixedPrices>();
    // The prices have to be set before the page is handled, because the loot category of each line
    // is worked out with them.
    m_pHandler->setItemPrices(pPrices);
    m_pHandler->handleCyclopediaCharacterInfoMessage(message);

    const auto lines = m_pCharacterInfo->items();
    // The seven entries fall into four pairs of type and tier: 500 without a tier, 500 with tier
    // 0, 3031 without a tier and 3031 with tier 1. The lines come sorted by type and then by tier.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].objectType, 500);
    EXPECT_EQ(lines[1].objectType, 500);
    EXPECT_NE(lines[0].hasTier, lines[1].hasTier);
    // The two lines of type 500 sort alike, so their order is left open and they are picked by
    // whether they have a tier.
    const TItemInformation& untiered = lines[0].hasTier ? lines[1] : lines[0];
    const TItemInformation& tierZero = lines[0].hasTier ? lines[0] : lines[1];
    EXPECT_EQ(untiered.inventoryCount, 1u);
    EXPECT_EQ(untiered.stashCount, 4u);
    EXPECT_EQ(tierZero.depotCount, 2u);
    EXPECT_EQ(lines[2].objectType, 3031);
    EXPECT_FALSE(lines[2].hasTier);
    EXPECT_EQ(lines[2].inboxCount, 6u);
    EXPECT_TRUE(lines[3].hasTier);
    EXPECT_EQ(lines[3].inventoryCount, 3u);
    EXPECT_EQ(lines[3].depotCount, 5u);
    EXPECT_EQ(lines[3].storeInboxCount, 7u);
    // For type 3031 the test prices give category 1, the remainder of 3031 divided by 3.
    EXPECT_EQ(lines[3].lootValueCategory, 3031u % 3u);
}

TEST_F(CyclopediaHandler, AchievementsAccumulateAndComplete)
{
    staticdata::TStaticData data;
    data.achievements.push_back({12, 2, QStringLiteral("Explorer"), QStringLiteral("Saw it all")});
    staticdata::installStaticData(data);
    // A new storage is made after the static data is installed, and the handler is rebuilt to hold
    // it. Without the rebuild the handler would go on filling the storage it was given at first.
    m_pCharacterInfo = std::make_shared<TCharacterInfoStorage>();
    remake();
    pp::GameserverMessageCyclopediaCharacterInfo message;
    message.set_info_type(pp::CHARACTERINFO_DATA_ACHIEVEMENTS);
    message.set_error(pp::CHARACTERINFO_ERROR_NO_ERROR);
    message.mutable_achievements()->set_achievement_points(80'000);
    message.mutable_achievements()->set_secret_achievement_count(9);
    const auto add = [&](std::uint32_t id, bool secret) {
        pp::AchievementData* pEntry = message.mutable_achievements()->add_achievements();
        pEntry->set_achievement_id(id);
        pEntry->set_is_secret(secret);
        pEntry->set_name("Sent name");
        pEntry->set_grade(3);
    };
    // The three entries take three ways to a name. Id 12 is in the static data and shows
    // "Explorer" in spite of the sent name. Id 65,635 is cut to 99, which is unknown and not
    // secret, and gets the placeholder. Id 50 is secret and takes its name and grade from the
    // message.
    add(12, false);
    add(0x10000u + 99, false);
    add(50, true);
    TInfoSignals seen(*m_pCharacterInfo);
    m_pHandler->handleCyclopediaCharacterInfoMessage(message);
    // The page is announced once for the whole message and not once per achievement.
    EXPECT_EQ(seen.updated, std::vector{ECharacterInfoDataType::Achievements});
    const auto& storage = *m_pCharacterInfo->achievementStorage();
    EXPECT_TRUE(storage.isComplete());
    EXPECT_EQ(storage.achievementPoints(), 65'535);
    EXPECT_EQ(storage.numberOfSecretAchievements(), 9);
    ASSERT_EQ(storage.achievements().size(), 3u);
    EXPECT_EQ(storage.achievements()[0].name, "Explorer");
    EXPECT_EQ(storage.achievements()[1].achievementId, 99);
    EXPECT_EQ(storage.achievements()[1].name, "dummy_unknown");
    EXPECT_EQ(storage.achievements()[2].name, "Sent name");
    EXPECT_EQ(storage.achievements()[2].grade, 3);
    staticdata::installStaticData({});
}

// The "cyclopedia-edge" values: each gives one log line naming its message
// kind, leaves the storage as it was, and the next message applies.
TEST_F(CyclopediaHandler, OutOfTableValuesAreLoggedAndDropTheirMessageOnly)
{
    // Gives a valid message without content. The cases below spoil one value of it, and the
    // follow-up message uses it as it is.
    const auto page = [](pp::ECharacterInfoType type) {
        pp::GameserverMessageCyclopediaCharacterInfo message;
        message.set_info_type(type);
        message.set_error(pp::CHARACTERINFO_ERROR_NO_ERROR);
        return message;
    };
    pp::GameserverMessageCyclopediaCharacterInfo unknownPage = page(pp::CHARACTERINFO_DATA_DEATHS);
    // Clearing the field gives the handler what the reader leaves of a number it does not know: a
    // message whose page is unset.
    unknownPage.clear_info_type(); // page 13
    pp::GameserverMessageCyclopediaCharacterInfo unknownError = page(pp::CHARACTERINFO_DATA_DEATHS);
    unknownError.clear_error(); // error 4
    pp::GameserverMessageCyclopediaCharacterInfo slotZero = page(pp::CHARACTERINFO_DATA_INSPECT_CHARACTER);
    slotZero.add_inspected_objects()->set_inventory_position(pp::INVENTORY_POSITION_ANY);
    pp::GameserverMessageCyclopediaCharacterInfo killStatus = page(pp::CHARACTERINFO_DATA_KILLS);
    killStatus.add_kills()->set_description("status 7"); // the reader left it unset
    pp::GameserverMessageCyclopediaCharacterInfo element = page(pp::CHARACTERINFO_DATA_GENERALSTATS);
    // The boost is given but the element is left unset, which makes the value unusable although
    // the entry is there.
    element.mutable_general_statistics()->add_magic_boosts()->set_boost(5); // element 12
    pp::GameserverMessageCyclopediaCharacterInfo source = page(pp::CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS);
    source.mutable_outfits_mounts_summon_skins()->add_outfits()->set_name("no source");

    struct TCase
    {
        const char* name;
        pp::GameserverMessageCyclopediaCharacterInfo message;
        ECharacterInfoDataType page;
    };
    // The last column is the page that must stay empty. The row with the unknown page cannot name
    // one from its message, so Deaths, the page the message was built from, is checked.
    const std::vector<TCase> cases = {
        {"page 13", unknownPage, ECharacterInfoDataType::Deaths},
        {"error 4", unknownError, ECharacterInfoDataType::Deaths},
        {"inventory position 0", slotZero, ECharacterInfoDataType::InspectCharacter},
        {"kill status 7", killStatus, ECharacterInfoDataType::Kills},
        {"element 12", element, ECharacterInfoDataType::GeneralStats},
        {"unknown outfit source", source, ECharacterInfoDataType::OutfitsMountsSummons},
    };
    for (const TCase& test : cases) {
        // The follow-up message of the row before has filled its page. Without the reset the next
        // row could find data that it did not cause.
        m_pCharacterInfo->resetAllInfo();
        TInfoSignals seen(*m_pCharacterInfo);
        {
            // The capture lives in its own block, so it has ended before the follow-up message is
            // handled and before the next capture is made.
            TLogCapture log;
            m_pHandler->handleCyclopediaCharacterInfoMessage(test.message);
            // Exactly one line is expected: a silent drop fails here as much as a value that is
            // reported twice.
            ASSERT_EQ(log.lines.size(), 1) << test.name;
            EXPECT_TRUE(log.lines[0].contains("CyclopediaCharacterInfo")) << test.name << log.lines[0].toStdString();
        }
        EXPECT_TRUE(seen.updated.empty()) << test.name;
        EXPECT_FALSE(m_pCharacterInfo->hasInfo(test.page)) << test.name;
        // The next message of the kind applies.
        m_pHandler->handleCyclopediaCharacterInfoMessage(page(pp::ECharacterInfoType(int(test.page))));
        EXPECT_TRUE(m_pCharacterInfo->hasInfo(test.page)) << test.name;
    }

    // An element missing from a race's sensitivities drops the whole race.
    pp::GameserverMessageMonsterCyclopediaRace race;
    // Everything but the resistance is valid here. The empty race list at the end shows that no
    // part of the race is stored before its sensitivities have been read.
    race.set_race_id(1003);
    race.set_unlock_state(pp::MONSTER_UNLOCK_DETAIL_GRADE2);
    race.set_difficulty(pp::MONSTER_DIFFICULTY_EASY);
    race.set_rarity(pp::MONSTER_RARITY_COMMON);
    race.set_attack_range(pp::MONSTER_ATTACK_RANGE_MELEE);
    race.add_resistances()->set_sensitivity(10);
    TLogCapture log;
    m_pHandler->handleMonsterCyclopediaRaceMessage(race);
    EXPECT_EQ(log.lines.size(), 1);
    // value(0) gives an empty string for an empty list, so a missing line fails this check without
    // an access outside the list.
    EXPECT_TRUE(log.lines.value(0).contains("MonsterCyclopediaRace"));
    EXPECT_TRUE(m_pRaces->monsterRaces().empty());
}

} // namespace
