// The imbuing storages and protocol handler, fed messages that carry the
// stand-in's imbuing data (its station's three strike imbuements, the vials
// and light runes the character holds, one slot imbued with 90 minutes left).
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "instances/objectappearanceinstances.h"
#include "support/appearancetypebuilder.h"
#include "support/settableclockservice.h"

#include "common/warningcapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::imbuing {
namespace {

namespace pp = orvan::protobuf::protocol;

// These type ids tie the messages to the expectations. Only `imbuable` is also registered as an
// appearance type, in makeFactory; the other two are used just as material ids.
constexpr std::uint32_t astral = 140;
constexpr std::uint32_t lightRune = 189;
constexpr std::uint32_t imbuable = 183;

// One row of the table that fill() turns into a protobuf message. Each pair in `sources` is a
// material's type id and the count needed, and `chance` is in whole percent.
struct TStandinImbuement
{
    std::uint32_t id;
    const char* name;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sources;
    const char* category;
    std::uint32_t chance;
};

// Several fields are derived from the id, so expectations must follow this arithmetic: id 3 costs
// 5000 * 3 = 15000 gold and is premium, while ids 1 and 2 are not.
void fill(pp::ImbuementData& data, const TStandinImbuement& imbuement)
{
    data.set_imbuement_id(imbuement.id);
    data.set_name(imbuement.name);
    // The std::string is needed because two C strings cannot be joined with +.
    data.set_description(std::string(imbuement.name) + " for twenty hours.");
    data.set_category(imbuement.category);
    data.set_icon_id(imbuement.id);
    // In seconds: 72000 / 3600 = 20 hours, the time the description states.
    data.set_duration(72000);
    data.set_premium_only(imbuement.id > 2);
    for (const auto& [type, count] : imbuement.sources) {
        auto* pSource = data.add_astral_sources();
        pSource->mutable_object()->set_type_id(type);
        pSource->mutable_object()->set_count(count);
        pSource->set_name(type == astral ? "vial" : "light rune");
    }
    data.set_gold_cost(5000 * imbuement.id);
    data.set_success_rate(imbuement.chance);
    data.set_protection_gold_cost(10000);
}

// The order matters, since tests address these rows by index: row 0 also fills the imbued slot,
// row 1 is the one with two materials, and row 2 has the chance below 100.
const std::vector<TStandinImbuement>& standinImbuements()
{
    static const std::vector<TStandinImbuement> imbuements = {
        {1, "Basic Strike", {{astral, 5}}, "Strike", 100},
        {2, "Intricate Strike", {{astral, 5}, {lightRune, 20}}, "Strike", 100},
        {3, "Powerful Strike", {{astral, 50}}, "Strike", 55}};
    return imbuements;
}

// The stand-in's station: slot 0 imbued (90 of the 1,200 minutes left),
// slots 1 and 2 empty, its three imbuements, 10 vials and 273 light runes.
pp::GameserverMessageImbuingDialogRefresh standinRefresh()
{
    // Each call builds a new message, so a test may change its copy freely. The upgrade tier is
    // left unset on purpose of the tests that expect no tier from a plain refresh.
    pp::GameserverMessageImbuingDialogRefresh message;
    message.set_object_type_id(imbuable);
    auto* pImbued = message.add_imbuement_slots();
    pImbued->set_is_imbued(true);
    fill(*pImbued->mutable_imbuement(), standinImbuements()[0]);
    pImbued->set_remaining_time(90 * 60);
    pImbued->set_clearing_gold_cost(15000);
    message.add_imbuement_slots()->set_is_imbued(false);
    message.add_imbuement_slots()->set_is_imbued(false);
    for (const auto& imbuement : standinImbuements())
        fill(*message.add_imbuements(), imbuement);
    // The first element spells out its pair type because the list's type is deduced from it; the
    // bare braces of the second then convert to that type.
    for (const auto& [type, count] : {std::pair<std::uint32_t, std::uint32_t>{astral, 10}, {lightRune, 273}}) {
        auto* pAmount = message.add_astral_source_counts();
        pAmount->set_type_id(type);
        pAmount->set_count(count);
    }
    return message;
}

// The factory can only resolve type ids known to its manager, so an object built in these tests
// needs the type `imbuable`. A test that tracks another type has to register it here first.
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeFactory()
{
    auto pManager = std::make_shared<appearances::TAppearancesManager>();
    pManager->addAppearanceType(appearances::EAppearanceKind::Object, imbuable,
                                test::TAppearanceTypeBuilder(appearances::EAppearanceKind::Object, imbuable).build());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);
}

// The test framework constructs a new fixture for each test, so every test starts with empty
// storages and a handler of its own.
class ImbuingHandler : public ::testing::Test
{
protected:
    std::shared_ptr<TImbuingStorage> m_pStorage = std::make_shared<TImbuingStorage>();
    std::shared_ptr<TImbuementDurationsStorage> m_pDurations = std::make_shared<TImbuementDurationsStorage>();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory = makeFactory();
    // No test in this file moves the clock after this start value.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(5000);
    // Has to stay the last member: members are initialised in the order they are declared, and
    // this one takes the four pointers above.
    TImbuingProtocolMessageHandler m_Handler{m_pStorage, m_pDurations, m_pFactory, m_pClock};
};

// Both signals write to one list, which checks their order and their number together. The data has
// to be in the storage before the dialog is asked for, or the dialog would read the previous
// state; a second data signal would make the list longer and fail too.
TEST_F(ImbuingHandler, ARefreshFillsTheStorageOnceAndThenAsksForTheDialog)
{
    std::vector<std::string> order;
    // The lambdas hold references to locals while the senders belong to the fixture and outlive
    // them, so nothing may emit these signals once the test body has ended.
    QObject::connect(m_pStorage.get(), &TImbuingStorage::imbuingDataChanged, [&] { order.push_back("data"); });
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog,
                     [&] { order.push_back("show"); });
    m_Handler.handleImbuingDialogRefreshMessage(standinRefresh());

    EXPECT_EQ(order, (std::vector<std::string>{"data", "show"}));
    EXPECT_EQ(m_pStorage->itemTypeId(), imbuable);
    EXPECT_FALSE(m_pStorage->upgradeTier().has_value());
    const auto& slotInfos = m_pStorage->imbuementSlots();
    ASSERT_EQ(slotInfos.size(), 3u);
    EXPECT_FALSE(slotInfos[0].isEmpty);
    EXPECT_EQ(slotInfos[0].imbuement.id, 1u);
    EXPECT_EQ(slotInfos[0].imbuement.durationSeconds, 72000u);
    // The time left in this slot, 90 * 60 = 5400 seconds, is kept apart from the full duration of
    // its imbuement.
    EXPECT_EQ(slotInfos[0].remainingSeconds, 5400u);
    EXPECT_EQ(slotInfos[0].clearingGoldCost, 15000u);
    // An empty slot: no imbuement, no time, no cost.
    EXPECT_TRUE(slotInfos[1].isEmpty);
    EXPECT_EQ(slotInfos[1].imbuement.id, 0u);
    EXPECT_EQ(slotInfos[1].remainingSeconds, 0u);
    EXPECT_EQ(slotInfos[1].clearingGoldCost, 0u);
    const auto& offer = m_pStorage->availableImbuements();
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(offer[1].name, "Intricate Strike");
    EXPECT_EQ(offer[1].description, "Intricate Strike for twenty hours.");
    ASSERT_EQ(offer[1].astralSources.size(), 2u);
    EXPECT_EQ(offer[1].astralSources[1].objectTypeId, lightRune);
    EXPECT_EQ(offer[1].astralSources[1].count, 20u);
    EXPECT_EQ(offer[1].astralSources[1].name, "light rune");
    // The message gives percent and the storage a fraction: 100 becomes 1.0 and, below, 55 becomes
    // 0.55.
    EXPECT_DOUBLE_EQ(offer[0].successRate, 1.0);
    EXPECT_DOUBLE_EQ(offer[2].successRate, 0.55);
    EXPECT_TRUE(offer[2].premiumOnly);
    EXPECT_EQ(offer[2].goldCost, 15000u);
    EXPECT_EQ(offer[2].protectionGoldCost, 10000u);
    ASSERT_EQ(m_pStorage->astralSourceAmounts().size(), 2u);
    // Held amounts arrive as type and count alone, so the name stays empty, unlike the materials
    // of an imbuement.
    EXPECT_EQ(m_pStorage->astralSourceAmounts()[1], (TAstralSourceInfo{lightRune, 273, QString()}));
}

// Tier 0 and no tier are different states: the handler has to go by the presence of the field, not
// by its value. The steps go from unset to 0 to 3 on one message.
TEST_F(ImbuingHandler, TheTierIsKeptOnlyWhenTheServerSendsOne)
{
    auto message = standinRefresh();
    // A list without slots is stored as it is and not padded to three.
    message.clear_imbuement_slots();
    m_Handler.handleImbuingDialogRefreshMessage(message);
    EXPECT_FALSE(m_pStorage->upgradeTier().has_value());
    EXPECT_TRUE(m_pStorage->imbuementSlots().empty());

    message.set_upgrade_tier(0);
    m_Handler.handleImbuingDialogRefreshMessage(message);
    ASSERT_TRUE(m_pStorage->upgradeTier().has_value());
    EXPECT_EQ(*m_pStorage->upgradeTier(), 0);
    message.set_upgrade_tier(3);
    m_Handler.handleImbuingDialogRefreshMessage(message);
    EXPECT_EQ(m_pStorage->upgradeTier().value_or(0), 3);
}

// The dialog shows three slots, tiers 1 to 10 and chances up to 100 percent;
// a message beyond these is logged and shown within them.
TEST_F(ImbuingHandler, SlotsTiersAndChancesBeyondTheDialogsBoundsAreLoggedAndBounded)
{
    auto message = standinRefresh();
    // Adds 252 empty slots behind the existing three, so the imbued one stays at index 0 and shows
    // below that the first slots are the ones kept.
    while (message.imbuement_slots_size() < 255)
        message.add_imbuement_slots()->set_is_imbued(false);
    message.set_upgrade_tier(255);
    message.mutable_imbuements(1)->set_success_rate(250);
    testsupport::TWarningCapture capture;
    m_Handler.handleImbuingDialogRefreshMessage(message);
    EXPECT_EQ(m_pStorage->imbuementSlots().size(), 3u);
    EXPECT_EQ(m_pStorage->imbuementSlots()[0].imbuement.id, 1u);
    // The bounds are not applied alike: a tier of 255 is dropped and reads as no tier, whereas a
    // chance of 250 percent is lowered to 1.0.
    EXPECT_FALSE(m_pStorage->upgradeTier().has_value());
    EXPECT_DOUBLE_EQ(m_pStorage->availableImbuements()[1].successRate, 1.0);
    EXPECT_DOUBLE_EQ(m_pStorage->availableImbuements()[2].successRate, 0.55);
    const QStringList& warnings = capture.warnings();
    // One warning for each broken bound: the 252 surplus slots together give a single line.
    ASSERT_EQ(warnings.size(), 3) << warnings.join('\n').toStdString();
    for (const QString& warning : warnings)
        EXPECT_TRUE(warning.startsWith("GameserverMessageImbuingDialogRefresh: ")) << warning.toStdString();
    EXPECT_EQ(warnings.filter("255 imbuement slots").size(), 1);
    EXPECT_EQ(warnings.filter("tier 255").size(), 1);
    EXPECT_EQ(warnings.filter("Intricate Strike has a success rate of 250 percent").size(), 1);

    // The highest of each is shown as it is, without a line.
    message = standinRefresh();
    message.set_upgrade_tier(10);
    message.mutable_imbuements(1)->set_success_rate(100);
    // Without this the three warnings from the first half would still be in the capture and fail
    // the last check.
    capture.clear();
    m_Handler.handleImbuingDialogRefreshMessage(message);
    EXPECT_EQ(m_pStorage->upgradeTier().value_or(0), 10);
    EXPECT_EQ(m_pStorage->imbuementSlots().size(), 3u);
    EXPECT_TRUE(capture.warnings().isEmpty());
}

// The material's nested object is never set. Reading an unset submessage in protobuf yields its
// default instance, hence type 0 and count 0, and the entry is kept with its name instead of being
// skipped.
TEST_F(ImbuingHandler, AMissingNestedMaterialReadsAsTypeZeroAndCountZero)
{
    pp::GameserverMessageImbuingDialogRefresh message;
    auto* pImbuement = message.add_imbuements();
    pImbuement->set_imbuement_id(9);
    pImbuement->add_astral_sources()->set_name("nothing");
    m_Handler.handleImbuingDialogRefreshMessage(message);
    ASSERT_EQ(m_pStorage->availableImbuements().size(), 1u);
    EXPECT_EQ(m_pStorage->availableImbuements()[0].astralSources.at(0), (TAstralSourceInfo{0, 0, "nothing"}));
}

// Sorting and lookup are case-sensitive. "B" sorts before "a" because capitals have lower
// character codes, the two "b" entries give one category, and looking up "b" finds ids 1 and 3 in
// the order of the offer but not id 4.
TEST(ImbuingStorage, CategoriesAreSortedOnceAndImbuementsFoundByCategory)
{
    TImbuingStorage storage;
    std::vector<TImbuementInfo> offer;
    for (const auto& [id, category] : {std::pair<std::uint32_t, const char*>{1, "b"}, {2, "a"}, {3, "b"}, {4, "B"}}) {
        TImbuementInfo info(id);
        info.category = category;
        offer.push_back(info);
    }
    storage.setImbuingData(1, std::nullopt, {}, offer, {});
    EXPECT_EQ(storage.imbuementCategories(), (QStringList{"B", "a", "b"}));
    const auto inB = storage.imbuementsForCategory("b");
    ASSERT_EQ(inB.size(), 2u);
    EXPECT_EQ(inB[0].id, 1u);
    EXPECT_EQ(inB[1].id, 3u);
    EXPECT_TRUE(storage.imbuementsForCategory("c").empty());
}

// The result lists what the player holds, not what the imbuement needs, and the out parameter
// tells whether every material suffices. Holding 5 of type 100 where 2 are needed returns the 5
// and true.
TEST(ImbuingStorage, MaterialsOfAnImbuementAreThePlayersAmounts)
{
    TImbuementInfo needsTwo(7);
    needsTwo.astralSources = {{100, 2, "dust"}, {101, 1, "ash"}};
    TImbuementInfo needsOne(8);
    needsOne.astralSources = {{100, 2, "dust"}};
    struct TCase
    {
        const char* name;
        std::uint32_t id;
        std::vector<TAstralSourceInfo> owned;
        std::vector<TAstralSourceInfo> expected;
        bool enough;
    };
    // A material the player lacks gets no entry: id 7 needs types 100 and 101, so holding only 100
    // returns one entry and false. With both held, the result follows the imbuement's order, 100
    // before 101, though they were stored the other way round. An unknown id returns nothing and
    // false.
    const TCase cases[] = {
        {"not on offer", 99, {{100, 5, {}}}, {}, false},
        {"enough of the one material", 8, {{100, 5, {}}}, {{100, 5, {}}}, true},
        {"exactly enough", 8, {{100, 2, {}}}, {{100, 2, {}}}, true},
        {"too few", 8, {{100, 1, {}}}, {{100, 1, {}}}, false},
        {"none held", 8, {}, {}, false},
        {"one of two materials missing", 7, {{100, 5, {}}}, {{100, 5, {}}}, false},
        {"both in the imbuement's order", 7, {{101, 3, {}}, {100, 5, {}}}, {{100, 5, {}}, {101, 3, {}}}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TImbuingStorage storage;
        storage.setImbuingData(1, std::nullopt, {}, {needsTwo, needsOne}, c.owned);
        // Starts as the opposite of the expected answer, so a call that leaves the parameter
        // untouched fails.
        bool enough = !c.enough;
        EXPECT_EQ(storage.astralSourcesForImbuement(c.id, enough), c.expected);
        EXPECT_EQ(enough, c.enough);
    }
}

TEST_F(ImbuingHandler, OnlyTheImbuingKindsOfAMessageDialogShowAResult)
{
    QSignalSpy results(&m_Handler, &TImbuingProtocolMessageHandler::requestShowResultDialog);
    // The same message type also serves dialogs of other features. The six imbuement and clearing
    // kinds raise the result signal; the prey, daily reward and capacity kinds have to pass
    // silently.
    const std::pair<pp::EMessageDialogType, bool> kinds[] = {
        {pp::MESSAGE_IMBUMENT_SUCCESS, true},        {pp::MESSAGE_IMBUEMENT_ERROR, true},
        {pp::MESSAGE_IMBUEMENT_CHANCE_FAILED, true}, {pp::MESSAGE_IMBUEMENT_STATION_GONE, true},
        {pp::MESSAGE_CLEARING_SUCCESS, true},        {pp::MESSAGE_CLEARING_ERROR, true},
        {pp::MESSAGE_PREY_MESSAGE, false},           {pp::MESSAGE_PREY_ERROR, false},
        {pp::MESSAGE_DAILY_REWARDS_DISABLED, false}, {pp::MESSAGE_CAPACITY_WARNING, false},
    };
    for (const auto& [kind, shown] : kinds) {
        SCOPED_TRACE(kind);
        // The spy is shared by all rounds, so it is emptied to make the count that of one message.
        results.clear();
        pp::GameserverMessageShowMessageDialog message;
        message.set_dialog_type(kind);
        // The two escaped bytes are one accented letter in UTF-8; decoding them as Latin-1 would
        // give two characters and fail the comparison. The space after them is needed, as a hex
        // escape takes in every hex digit that follows, including the d of "done".
        message.set_text("Imbuing \xc3\xa9 done.");
        m_Handler.handleShowMessageDialogMessage(message);
        ASSERT_EQ(results.count(), shown ? 1 : 0);
        if (shown) {
            EXPECT_EQ(results.at(0).at(0).toString(), QString::fromUtf8("Imbuing \xc3\xa9 done."));
        }
    }
}

// The second close is signalled although the first has already asked for it, so each message
// counts by itself. Neither clears the storage, which still holds the three slots afterwards.
TEST_F(ImbuingHandler, DeathAndTheServersCloseEachCloseTheDialogOnceAndKeepTheData)
{
    m_Handler.handleImbuingDialogRefreshMessage(standinRefresh());
    QSignalSpy closes(&m_Handler, &TImbuingProtocolMessageHandler::requestCloseImbuingDialog);
    m_Handler.handleDeadMessage(pp::GameserverMessageDead());
    EXPECT_EQ(closes.count(), 1);
    m_Handler.handleCloseImbuingDialogMessage(pp::GameserverMessageCloseImbuingDialog());
    EXPECT_EQ(closes.count(), 2);
    EXPECT_EQ(m_pStorage->imbuementSlots().size(), 3u);
}

// One object in the left hand with two slots: the first active with an hour left and its time
// running, the second empty with no other field set.
pp::ImbueableItemInfo standinTrackedSword()
{
    pp::ImbueableItemInfo item;
    item.set_inventory_position(pp::INVENTORY_POSITION_LEFT_HAND);
    item.mutable_object()->set_type_id(imbuable);
    auto* pActive = item.add_imbuement_slots();
    pActive->set_has_imbuement(true);
    pActive->set_name("Basic Strike");
    pActive->set_icon_id(1);
    pActive->set_remaining_seconds(3600);
    pActive->set_time_running(true);
    item.add_imbuement_slots()->set_has_imbuement(false);
    return item;
}

// The message counts in seconds and the storage in milliseconds: 3600 becomes 3600000. One message
// raises one change signal.
TEST_F(ImbuingHandler, DurationsBecomeTrackedObjectsInMilliseconds)
{
    pp::GameserverMessageImbuementDurations message;
    *message.add_items() = standinTrackedSword();
    QSignalSpy changes(m_pDurations.get(), &TImbuementDurationsStorage::imbuedObjectsChanged);
    m_Handler.handleImbuementDurationsMessage(message);

    EXPECT_EQ(changes.count(), 1);
    const auto& objects = m_pDurations->imbuedObjects();
    ASSERT_EQ(objects.size(), 1u);
    // The stored position is the number of the schema's left hand value.
    EXPECT_EQ(objects[0].inventoryPosition, 6);
    // The object comes from the factory by its type id; the assertion guards the dereference that
    // follows.
    ASSERT_TRUE(objects[0].object);
    EXPECT_EQ(objects[0].object->typeId(), imbuable);
    ASSERT_EQ(objects[0].imbuements.size(), 2u);
    const auto& active = objects[0].imbuements[0];
    EXPECT_TRUE(active.isActive);
    EXPECT_EQ(active.name, "Basic Strike");
    EXPECT_EQ(active.iconId, 1u);
    EXPECT_EQ(active.remainingTimeMs, 3600000);
    EXPECT_TRUE(active.isTimeRunning);
    const auto& empty = objects[0].imbuements[1];
    EXPECT_FALSE(empty.isActive);
    EXPECT_TRUE(empty.name.isEmpty());
    EXPECT_EQ(empty.remainingTimeMs, 0);

    // A paused imbuement (the object lies outside its slot) keeps its time.
    auto paused = standinTrackedSword();
    paused.mutable_imbuement_slots(0)->set_time_running(false);
    *message.mutable_items(0) = paused;
    m_Handler.handleImbuementDurationsMessage(message);
    EXPECT_FALSE(m_pDurations->imbuedObjects().at(0).imbuements.at(0).isTimeRunning);
}

// The multiplication has to be done in 64 bits. In 32 bits, 4294967295 * 1000 would wrap to
// 4294966296 milliseconds, less than 50 days instead of about 136 years.
TEST_F(ImbuingHandler, ARemainingTimeAboveFourBillionSecondsWorthOfMillisecondsDoesNotWrap)
{
    pp::GameserverMessageImbuementDurations message;
    auto item = standinTrackedSword();
    item.mutable_imbuement_slots(0)->set_remaining_seconds(4294967295u);
    *message.add_items() = item;
    m_Handler.handleImbuementDurationsMessage(message);
    EXPECT_EQ(m_pDurations->imbuedObjects().at(0).imbuements.at(0).remainingTimeMs, 4294967295000LL);
}

TEST_F(ImbuingHandler, APositionOutsideTheInventoryDropsTheWholeMessage)
{
    // A valid message comes first so that the storage holds a known object. Only then can a
    // dropped message be told from one that empties the storage.
    pp::GameserverMessageImbuementDurations first;
    *first.add_items() = standinTrackedSword();
    m_Handler.handleImbuementDurationsMessage(first);

    // Position 14 is unknown to the schema: read from the wire it leaves the
    // field unset. Position 0 is "any", no inventory slot.
    pp::ImbueableItemInfo sword = standinTrackedSword();
    // The valid position has to go before serialising, otherwise it would follow the hand-written
    // one on the wire and the field would be set after all.
    sword.clear_inventory_position();
    // Wire format by hand: 0x08 is the key of field 1 as a varint and 0x0e is its value, 14.
    const std::string item = std::string("\x08\x0e", 2) + sword.SerializeAsString();
    pp::GameserverMessageImbuementDurations fourteen;
    // Wraps the item as field 1 with a length prefix. The length is written as a single byte,
    // which is a valid varint only below 128, so the item has to stay shorter than that.
    ASSERT_TRUE(fourteen.ParseFromString(std::string("\x0a", 1) + static_cast<char>(item.size()) + item));
    ASSERT_FALSE(fourteen.items(0).has_inventory_position());
    pp::GameserverMessageImbuementDurations zero;
    *zero.add_items() = standinTrackedSword();
    zero.mutable_items(0)->set_inventory_position(pp::INVENTORY_POSITION_ANY);
    // The good item comes before the bad one, so a handler that stored items while still checking
    // them would be caught.
    pp::GameserverMessageImbuementDurations secondBad;
    *secondBad.add_items() = standinTrackedSword();
    *secondBad.add_items() = fourteen.items(0);

    // Created after the valid message, whose own change signal must not be counted.
    QSignalSpy changes(m_pDurations.get(), &TImbuementDurationsStorage::imbuedObjectsChanged);
    for (const auto* pMessage : {&fourteen, &zero, &secondBad}) {
        m_Handler.handleImbuementDurationsMessage(*pMessage);
        EXPECT_EQ(changes.count(), 0);
        ASSERT_EQ(m_pDurations->imbuedObjects().size(), 1u);
        EXPECT_EQ(m_pDurations->imbuedObjects()[0].inventoryPosition, 6);
    }
}

// A field that equals its default must still be set explicitly, so that the receiver can tell slot
// 0 or "off" from a value that was left out. The has_ checks test this presence, which the values
// alone would not show.
TEST_F(ImbuingHandler, RequestsCarryEveryFieldAlsoWhenItIsZero)
{
    std::vector<pp::GameclientMessageApplyImbuement> applies;
    std::vector<pp::GameclientMessageApplyClearingCharm> clears;
    std::vector<pp::GameclientMessageTrackImbuements> tracks;
    int closes = 0;
    // A connection to a lambda without a context object runs directly inside the emission, so the
    // requests are in the vectors as soon as each handler call returns. They are copied there
    // because the reference ends with the signal.
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::sendApplyImbuement,
                     [&](const auto& request) { applies.push_back(request); });
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::sendApplyClearingCharm,
                     [&](const auto& request) { clears.push_back(request); });
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::sendTrackImbuementsMessage,
                     [&](const auto& request) { tracks.push_back(request); });
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::sendCloseImbuingDialog, [&] { ++closes; });
    m_Handler.applyImbuement(0, 0, false);
    // Slot and imbuement id differ so that swapping the two would show.
    m_Handler.applyImbuement(2, 3, true);
    m_Handler.applyClearingCharm(0);
    m_Handler.closeImbuingDialog();
    m_Handler.trackImbuements(false);
    m_Handler.trackImbuements(true);

    ASSERT_EQ(applies.size(), 2u);
    EXPECT_TRUE(applies[0].has_slot() && applies[0].has_imbuement_id() && applies[0].has_use_protection_charm());
    EXPECT_EQ(applies[1].slot(), 2u);
    EXPECT_EQ(applies[1].imbuement_id(), 3u);
    EXPECT_TRUE(applies[1].use_protection_charm());
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_TRUE(clears[0].has_slot());
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_TRUE(tracks[0].has_enabled());
    EXPECT_FALSE(tracks[0].enabled());
    EXPECT_TRUE(tracks[1].enabled());
}

} // namespace
} // namespace orvan::imbuing
