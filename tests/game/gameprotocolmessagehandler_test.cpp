// The game handler: the enter-world handshake around a death, death types,
// inspection lists by kind and window, the outfit memorial, the spell
// modifications handed on whole, and the movement timing of a login. A bad
// value ends its message only.
#include "game/gameprotocolmessagehandler.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "creatures/appearanceinstancefactory.h"
#include "input/gameactioncontext.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_forge.pb.h"
#include "protobuf/protocol/types_imbuing.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/clock/clockservice.h"
#include "spells/spellinfostorage.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;

// Keeps what reaches the storage.
class TRecordingSpellInfoStorage : public TSpellInfoStorage
{
public:
    // The copy has to be taken before the base call, since the argument is moved from there.
    // Passing it on keeps the storage behaving as it normally does while the test watches.
    void setSpellModifications(TSpellModifications&& modifications) override
    {
        received.push_back(modifications);
        TSpellInfoStorage::setSpellModifications(std::move(modifications));
    }
    // One element per call, so the size shows how often the handler handed over a set and not how
    // many modifications there were.
    std::vector<TSpellModifications> received;
};

// The arguments of one request for the death dialog. It serves both as the record of what was
// emitted and as the expected value in the table of death types.
struct TDeath
{
    EDeathType type;
    TFairFightFactor factor;
    bool applicable;
};

// One emitted object inspection, with the window it is meant for.
struct TInspection
{
    std::vector<TInspectObjectData> list;
    EInspectionListWindow window;
};

// One request for the player inspection dialog. It is recorded apart from object inspections, so a
// test can show that a message took one route and not the other.
struct TPlayerInspection
{
    std::vector<TInspectObjectData> list;
    std::uint32_t playerID;
};

// Calls the handler's slots directly, without a queue, and records what it emits. Short texts in
// one shared list keep the order across different signals, while the arguments that need a closer
// look go into vectors of their own.
class TGameHandlerFixture : public ::testing::Test
{
protected:
    TGameHandlerFixture()
    {
        using H = TGameProtocolMessageHandler;
        QObject::connect(&handler, &H::sendEnterWorldMessage, [this](const auto&) { events.push_back("enter"); });
        QObject::connect(&handler, &H::sendInspectObject, [this](const pp::GameclientMessageInspectObject& request) {
            inspectRequests.push_back(request);
        });
        QObject::connect(&handler, &H::loginSuccess, [this] { events.push_back("login"); });
        // The enumerator is written as its number, so a test compares the numeric value itself and
        // notices when the handler's enum drifts from the protocol's.
        QObject::connect(&handler, &H::sessionEndInformation, [this](ESessionEndInformation reason) {
            events.push_back("end " + std::to_string(static_cast<int>(reason)));
        });
        QObject::connect(&handler, &H::requestOpenDeathDialog,
                         [this](EDeathType type, TFairFightFactor factor, bool applicable) {
                             // Recorded twice on purpose: the text shows when the request came
                             // relative to other signals, the entry below shows its arguments.
                             events.push_back("deathdialog");
                             deaths.push_back({type, factor, applicable});
                         });
        QObject::connect(&handler, &H::deadMessage, [this] { events.push_back("dead"); });
        QObject::connect(&handler, &H::settingHintsFromServer,
                         [this](bool canChange) { events.push_back(canChange ? "hint 1" : "hint 0"); });
        QObject::connect(&handler, &H::worldTypeReceived, [this](EWorldType type) {
            events.push_back("world " + std::to_string(static_cast<int>(type)));
        });
        QObject::connect(&handler, &H::inspectObjectDataReceived,
                         [this](std::vector<TInspectObjectData> list, EInspectionListWindow window) {
                             inspections.push_back({std::move(list), window});
                         });
        QObject::connect(&handler, &H::requestOpenInspectPlayerDialog,
                         [this](std::vector<TInspectObjectData> list, std::uint32_t id) {
                             playerInspections.push_back({std::move(list), id});
                         });
        QObject::connect(&handler, &H::requestOpenOutfitMemorialDialog,
                         [this](const TOutfitMemorialData& data) { memorials.push_back(data); });
    }

    // Matches whole texts only, so counting one event does not pick up another that merely starts
    // the same way. An event that never came counts as 0.
    int count(const std::string& event) const
    {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // The returned object belongs to the message and is valid only as long as that lives. Fields
    // the caller leaves alone stay unset, which several tests rely on.
    static pp::InspectObjectInformation* addObject(pp::GameserverMessageInspectionList& message, const char* name)
    {
        pp::InspectObjectInformation* pObject = message.add_objects();
        pObject->set_name(name);
        return pObject;
    }

    // Shared with the handler, so a test can read back the timing that a login or a dump wrote
    // into it.
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeed =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    // Real types from the generated small set, so instances carry their ids.
    static const test::TGeneratedAppearances& set() { return test::TGeneratedAppearances::instance(); }
    // Looks a type id up by its role in the generated set, so the tests name what they need and
    // don't depend on fixed ids.
    static appearances::TAppearanceType::ID roleID(const char* role)
    {
        return set().role(QString::fromUtf8(role)).second;
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(set().manager());
    // Stands at 0 until a test sets it, which makes the start time of an animation an exact value
    // to compare.
    std::shared_ptr<orvan::testsupport::TSettableClockService> pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(0);
    // Must be declared before the handler, which keeps working with its address.
    TRecordingSpellInfoStorage spells;
    TGameProtocolMessageHandler handler{pSpeed, pFactory, pClock, &spells};

    std::vector<std::string> events;
    std::vector<TDeath> deaths;
    std::vector<TInspection> inspections;
    std::vector<TPlayerInspection> playerInspections;
    std::vector<TOutfitMemorialData> memorials;
    std::vector<pp::GameclientMessageInspectObject> inspectRequests;
};

// The count of requests runs 2, 2, 3, 4: two pending states, one held back by the death, the
// accept itself, and one more pending state once the gate is open again.
TEST_F(TGameHandlerFixture, EnterWorldWaitsForTheAcceptedDeath)
{
    const pp::GameserverMessagePendingStateEntered pending;
    handler.handlePendingStateEnteredMessage(pending);
    handler.handlePendingStateEnteredMessage(pending);
    EXPECT_EQ(count("enter"), 2); // one request per pending state

    handler.handleDeadMessage(pp::GameserverMessageDead());
    handler.handlePendingStateEnteredMessage(pending);
    EXPECT_EQ(count("enter"), 2);
    // The state is checked as well as the count, because a missing request alone would not show
    // that the handler is deliberately waiting.
    EXPECT_FALSE(handler.isEnterWorldAllowed());

    handler.emitSendEnterWorldMessage(); // the death dialog's accept
    EXPECT_EQ(count("enter"), 3);
    handler.handlePendingStateEnteredMessage(pending);
    EXPECT_EQ(count("enter"), 4);
}

// A regular death is unfair when a factor was sent and lies below 100; that factor is then passed
// on. From 100 up, or for another kind of death, the factor is reported as 0.
TEST_F(TGameHandlerFixture, DeathTypes)
{
    struct TCase
    {
        const char* name;
        pp::EDeathType kind;
        // Keeps "not sent" apart from "sent as 0". For a regular death the two differ: a sent 0
        // gives an unfair death, a missing factor a regular one.
        bool hasFactor;
        std::uint32_t factor;
        TDeath expected;
    };
    const TCase cases[] = {
        {"regular, factor 99: unfair", pp::REGULAR, true, 99, {EDeathType::Unfair, 99, true}},
        {"regular, factor 0: unfair", pp::REGULAR, true, 0, {EDeathType::Unfair, 0, true}},
        {"regular, factor 100: regular", pp::REGULAR, true, 100, {EDeathType::Regular, 0, true}},
        {"regular, factor 300: regular", pp::REGULAR, true, 300, {EDeathType::Regular, 0, true}},
        {"regular, no factor", pp::REGULAR, false, 0, {EDeathType::Regular, 0, true}},
        {"blessing ignores the factor", pp::PVP_WITH_BLESSING, true, 50, {EDeathType::AdventurersBlessing, 0, true}},
        {"no penalty ignores the factor", pp::NO_PENALTY_ZONE, true, 50, {EDeathType::NoPenalty, 0, true}},
    };
    for (const TCase& c : cases) {
        // Runs the seven cases with both flag values on one handler, fourteen deaths without an
        // accept between them. A death must therefore be reported even while an earlier one is
        // still waiting.
        for (const bool applicable : {true, false}) {
            events.clear();
            deaths.clear();
            pp::GameserverMessageDead message;
            message.set_death_type(c.kind);
            // Setting the field, even to 0, would mark it as present, so the case without a factor
            // must skip the call.
            if (c.hasFactor)
                message.set_fair_fight_factor(c.factor);
            message.set_applicable_for_subsequent_blessing(applicable);
            handler.handleDeadMessage(message);
            ASSERT_EQ(deaths.size(), 1u) << c.name;
            EXPECT_EQ(deaths[0].type, c.expected.type) << c.name;
            EXPECT_EQ(deaths[0].factor, c.expected.factor) << c.name;
            // Compared with the loop's flag and not with the table, whose entries hold true
            // throughout.
            EXPECT_EQ(deaths[0].applicable, applicable) << c.name;
            // The general death signal has to come before the request for the dialog.
            EXPECT_EQ(events, (std::vector<std::string>{"dead", "deathdialog"})) << c.name;
        }
    }
}

// Covers the two messages that carry movement timing. They must fill the calculator in the same
// way, but only the login tells the rest of the program about it.
TEST_F(TGameHandlerFixture, LoginSuccessSetsTheTimingThenEmitsInOrder)
{
    pp::GameserverMessageLoginSuccess message;
    message.set_beat_duration(0x10032); // low 16 bits: 50
    // Fractions and a negative value show that the three parameters travel as doubles. A detour
    // through float would shift 857.36 by more than the comparison allows.
    message.set_speed_formula_a(857.36);
    message.set_speed_formula_b(261.29);
    message.set_speed_formula_c(-4795.01);
    message.set_can_change_pvp_frame_setting(true);
    message.set_pvp_type(pp::RETRO_OPEN_PVP);
    handler.handleLoginSuccessMessage(message);
    EXPECT_DOUBLE_EQ(pSpeed->parameterA(), 857.36);
    EXPECT_DOUBLE_EQ(pSpeed->parameterB(), 261.29);
    EXPECT_DOUBLE_EQ(pSpeed->parameterC(), -4795.01);
    EXPECT_EQ(pSpeed->beat(), 50);
    // The login signal comes last, after the frame setting hint and the world type, so a listener
    // to it can count on both having been announced.
    EXPECT_EQ(events, (std::vector<std::string>{"hint 1", "world 3", "login"}));

    // The dump's start sets the same timing and emits nothing.
    events.clear();
    pp::GameserverMessageSessionDumpStart dump;
    // These values all differ from those of the login above, so a parameter the dump failed to set
    // would show its old value.
    dump.set_beat_duration(75);
    dump.set_speed_formula_a(1);
    dump.set_speed_formula_b(2);
    dump.set_speed_formula_c(3);
    handler.handleSessionDumpStartMessage(dump);
    EXPECT_EQ(pSpeed->beat(), 75);
    EXPECT_DOUBLE_EQ(pSpeed->parameterA(), 1);
    EXPECT_DOUBLE_EQ(pSpeed->parameterB(), 2);
    EXPECT_DOUBLE_EQ(pSpeed->parameterC(), 3);
    EXPECT_TRUE(events.empty());
}

TEST_F(TGameHandlerFixture, SessionEndReasonsKeepTheirNumbers)
{
    // The reasons are not numbered without gaps, so a mapping by position in the list would fail
    // here: the third one must come out as 99, not 2.
    for (const pp::ESessionEndInformation reason :
         {pp::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME, pp::SESSION_END_INFORMATION_CHARACTER_TRADE,
          pp::SESSION_END_INFORMATION_OTHER, pp::SESSION_END_INFORMATION_REJECTQUITGAME}) {
        pp::GameserverMessageSessionEndInformation message;
        message.set_reason(reason);
        handler.handleSessionEndInformationMessage(message);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"end 0", "end 4", "end 99", "end 100"}));
}

// Four objects in one message cover a stack, a single item, an outfit and an entry with nothing to
// show. Each keeps its place in the resulting list.
TEST_F(TGameHandlerFixture, InspectionOfObjects)
{
    // Without the generated set the role ids below would mean nothing, so the test stops here with
    // the reason.
    ASSERT_TRUE(set().error().isEmpty()) << set().error().toStdString();
    const auto coin = roleID("orvan_coin");
    const auto citizen = roleID("table:citizen");
    // Has to be set before the message is handled, since the instance takes its start time while
    // it is being created.
    pClock->set(5000);
    pp::GameserverMessageInspectionList message;
    message.set_inspection_type(pp::INSPECT_OBJECT);
    message.set_client_window(pp::INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO);
    pp::InspectObjectInformation* pCoins = addObject(message, "gold coin");
    pCoins->mutable_object()->set_type_id(coin);
    pCoins->mutable_object()->MutableExtension(pp::cumulative_object)->set_amount(57);
    // Given in falling order, so that sorting the ids on the way would be noticed.
    pCoins->add_imbuement_icon_ids(4);
    pCoins->add_imbuement_icon_ids(2);
    pp::KeyValuePair* pDetail = pCoins->add_details();
    pDetail->set_key("Weight");
    pDetail->set_value("5.70 oz");
    // A detail with a key but no value. It must stay in the list with an empty text and not be
    // dropped.
    pCoins->add_details()->set_key("Value");
    pCoins->set_inventory_position(pp::INVENTORY_POSITION_RIGHT_HAND);
    // No inventory position is set here, and the result must say so with its own marker instead of
    // a slot number.
    pp::InspectObjectInformation* pOne = addObject(message, "single coin");
    pOne->mutable_object()->set_type_id(coin);
    pOne->mutable_object()->MutableExtension(pp::cumulative_object)->set_amount(1);
    addObject(message, "a look")->mutable_outfit()->set_outfit_id(citizen);
    // Type id 0 and no outfit: no instance.
    addObject(message, "nothing")->mutable_object()->set_type_id(0);
    handler.handleInspectionListMessage(message);

    ASSERT_EQ(inspections.size(), 1u);
    EXPECT_TRUE(playerInspections.empty());
    EXPECT_EQ(inspections[0].window, EInspectionListWindow::CyclopediaItemInformation);
    const std::vector<TInspectObjectData>& list = inspections[0].list;
    // The entry without an instance still counts, so names and details survive even when there is
    // nothing to draw.
    ASSERT_EQ(list.size(), 4u);

    EXPECT_EQ(list[0].m_Name, QStringLiteral("gold coin"));
    EXPECT_EQ(list[0].m_InventoryPosition, 5);
    const std::vector<std::pair<QString, QString>> details{{QStringLiteral("Weight"), QStringLiteral("5.70 oz")},
                                                           {QStringLiteral("Value"), QString()}};
    EXPECT_EQ(list[0].m_Details, details);
    EXPECT_EQ(list[0].m_NumberList, (std::vector<std::uint32_t>{4, 2}));
    ASSERT_TRUE(list[0].m_pAppearanceInstance);
    EXPECT_EQ(list[0].m_pAppearanceInstance->typeId(), coin);
    EXPECT_EQ(list[0].m_pAppearanceInstance->animationInfo().m_StartTime, 5000);
    EXPECT_EQ(list[0].m_CountText, QStringLiteral("57"));

    EXPECT_EQ(list[1].m_InventoryPosition, TInspectObjectData::noInventoryPosition);
    EXPECT_TRUE(list[1].m_CountText.isEmpty()); // a count of 1 shows none

    // The cast gives null for any other kind of instance, so this also proves that the outfit
    // field led to an outfit and not to an object.
    const auto pLook = std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(list[2].m_pAppearanceInstance);
    ASSERT_TRUE(pLook);
    EXPECT_EQ(pLook->typeId(), citizen);
    EXPECT_EQ(pLook->idleDirection(), 2) << "an inspected outfit faces south";
    EXPECT_FALSE(list[3].m_pAppearanceInstance);
}

// Player inspections go to their own dialog and need the inspect window. The id is optional: a
// missing one is reported as 4294967295, so the dialog opens all the same.
TEST_F(TGameHandlerFixture, InspectionOfPlayers)
{
    struct TCase
    {
        const char* name;
        pp::EInspectWindow window;
        bool hasID;
        // The expected number of dialog requests. Where it is 0, the id in the table is not looked
        // at.
        std::size_t dialogs;
        std::uint32_t id;
    };
    const TCase cases[] = {
        {"with id", pp::INSPECT_WINDOW_INSPECT, true, 1, 0x40000001},
        {"without id: all bits", pp::INSPECT_WINDOW_INSPECT, false, 1, 4294967295u},
        {"item information window: nothing", pp::INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO, true, 0, 0},
    };
    for (const TCase& c : cases) {
        // The record is emptied for each case, so index 0 below is always that case's own request.
        playerInspections.clear();
        pp::GameserverMessageInspectionList message;
        message.set_inspection_type(pp::INSPECT_PLAYER);
        message.set_client_window(c.window);
        if (c.hasID)
            message.set_inspected_player_id(0x40000001);
        addObject(message, "helmet")->set_inventory_position(pp::INVENTORY_POSITION_HEAD);
        handler.handleInspectionListMessage(message);
        ASSERT_EQ(playerInspections.size(), c.dialogs) << c.name;
        if (c.dialogs) {
            EXPECT_EQ(playerInspections[0].playerID, c.id) << c.name;
            ASSERT_EQ(playerInspections[0].list.size(), 1u);
            EXPECT_EQ(playerInspections[0].list[0].m_InventoryPosition, 1);
        }
    }
    // This record is never cleared in the loop, so one check after it covers the three cases: a
    // player message must not reach the object route, not even when its window is refused.
    EXPECT_TRUE(inspections.empty());

    // An empty list opens nothing.
    pp::GameserverMessageInspectionList empty;
    // The same message is sent once as each kind, since both routes have to stop at an empty list.
    empty.set_inspection_type(pp::INSPECT_PLAYER);
    handler.handleInspectionListMessage(empty);
    empty.set_inspection_type(pp::INSPECT_OBJECT);
    handler.handleInspectionListMessage(empty);
    EXPECT_TRUE(inspections.empty());
    EXPECT_TRUE(playerInspections.empty());
}

// A list is emitted whole or not at all. The valid object in front of the bad one is lost with it,
// and the handler goes on with the next message as usual.
TEST_F(TGameHandlerFixture, InventoryPositionZeroEndsThatMessageOnly)
{
    pp::GameserverMessageInspectionList message;
    addObject(message, "fine");
    addObject(message, "anywhere")->set_inventory_position(pp::INVENTORY_POSITION_ANY);
    handler.handleInspectionListMessage(message); // logged, nothing emitted
    EXPECT_TRUE(inspections.empty());

    pp::GameserverMessageInspectionList next;
    addObject(next, "fine");
    handler.handleInspectionListMessage(next);
    // No inspection type was set on this message, so the check also shows that an unset type takes
    // the object route.
    EXPECT_EQ(inspections.size(), 1u);
}

TEST_F(TGameHandlerFixture, OutfitMemorial)
{
    // A message with no fields set still opens the dialog, with costs of 0 and empty owner lists.
    // Missing data is not an error here.
    handler.handleOutfitMemorialMessage(pp::GameserverMessageOutfitMemorial());
    ASSERT_EQ(memorials.size(), 1u);
    EXPECT_EQ(memorials[0].m_BaseGoldenOutfitCost, 0u);
    EXPECT_EQ(memorials[0].m_FullTokenOutfitGoldTokens, 0u);
    EXPECT_TRUE(memorials[0].m_BaseGoldenOutfitOwners.isEmpty());
    EXPECT_TRUE(memorials[0].m_FullTokenOutfitOwners.isEmpty());

    // Each field in its member: distinct values show a swap.
    pp::GameserverMessageOutfitMemorial message;
    message.set_base_golden_outfit_cost(1);
    message.set_one_addon_golden_outfit_cost(2);
    message.set_full_golden_outfit_cost(3);
    message.add_base_golden_outfit_owners("Anna");
    message.add_base_golden_outfit_owners("Bert");
    // The repeated name must survive: the owners are an ordered list with duplicates, not a set.
    message.add_base_golden_outfit_owners("Anna");
    // The two escaped bytes are one letter in UTF-8. Read byte by byte as Latin-1 they would
    // become two characters, and the comparison below would fail.
    message.add_one_addon_golden_outfit_owners("C\xc3\xa4sar");
    message.add_full_golden_outfit_owners("Dora");
    message.set_base_token_outfit_silver_tokens(7);
    message.set_base_token_outfit_gold_tokens(8);
    message.set_one_addon_token_outfit_silver_tokens(9);
    message.set_one_addon_token_outfit_gold_tokens(10);
    message.set_full_token_outfit_silver_tokens(11);
    // Above 2147483647, so a signed 32-bit step on the way would turn it negative.
    message.set_full_token_outfit_gold_tokens(4000000000u);
    message.add_base_token_outfit_owners("Emil");
    message.add_one_addon_token_outfit_owners("Fritz");
    message.add_full_token_outfit_owners("Greta");
    handler.handleOutfitMemorialMessage(message);
    ASSERT_EQ(memorials.size(), 2u);
    const TOutfitMemorialData& data = memorials[1];
    EXPECT_EQ(data.m_BaseGoldenOutfitCost, 1u);
    EXPECT_EQ(data.m_OneAddonGoldenOutfitCost, 2u);
    EXPECT_EQ(data.m_FullGoldenOutfitCost, 3u);
    EXPECT_EQ(data.m_BaseGoldenOutfitOwners,
              (QStringList{QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Anna")}));
    EXPECT_EQ(data.m_OneAddonGoldenOutfitOwners, QStringList{QString::fromUtf8("C\xc3\xa4sar")});
    EXPECT_EQ(data.m_FullGoldenOutfitOwners, QStringList{QStringLiteral("Dora")});
    EXPECT_EQ(data.m_BaseTokenOutfitSilverTokens, 7u);
    EXPECT_EQ(data.m_BaseTokenOutfitGoldTokens, 8u);
    EXPECT_EQ(data.m_OneAddonTokenOutfitSilverTokens, 9u);
    EXPECT_EQ(data.m_OneAddonTokenOutfitGoldTokens, 10u);
    EXPECT_EQ(data.m_FullTokenOutfitSilverTokens, 11u);
    EXPECT_EQ(data.m_FullTokenOutfitGoldTokens, 4000000000u);
    EXPECT_EQ(data.m_BaseTokenOutfitOwners, QStringList{QStringLiteral("Emil")});
    EXPECT_EQ(data.m_OneAddonTokenOutfitOwners, QStringList{QStringLiteral("Fritz")});
    EXPECT_EQ(data.m_FullTokenOutfitOwners, QStringList{QStringLiteral("Greta")});
}

// The handler groups the entries by spell and passes them on in a single call. The order within a
// spell has to be that of the message.
TEST_F(TGameHandlerFixture, SpellModificationsReachTheStorageWholeAndInOrder)
{
    pp::GameserverMessageSpellDataModification message;
    const auto add = [&message](std::uint32_t spell, pp::ESpellModification kind, std::int32_t amount) {
        pp::SpellDataModification* pEntry = message.add_modifications();
        pEntry->set_spell_id(spell);
        pEntry->set_modification(kind);
        pEntry->set_amount(amount);
    };
    add(3, pp::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, -500);
    add(0x10007, pp::SPELL_MODIFICATION_MANA, 20); // low 16 bits: spell 7
    // Spell 3 returns after an entry for another spell, so grouping only neighbouring entries
    // would split or overwrite its list.
    add(3, pp::SPELL_MODIFICATION_MANA, 10);
    add(3, pp::SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS, 1000);
    handler.handleSpellDataModificationMessage(message);

    ASSERT_EQ(spells.received.size(), 1u);
    // Refers into the recording, which may move its elements when it grows, so it must not be used
    // after the second message below.
    const TSpellModifications& received = spells.received[0];
    // Four entries fall into two groups, three for spell 3 and one for spell 7.
    ASSERT_EQ(received.size(), 2u);
    const std::vector<TSpellModification>& three = received.at(static_cast<ESpell>(3));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].type, ESpellModificationType::CooldownMilliseconds);
    EXPECT_EQ(three[0].amount, -500);
    EXPECT_EQ(three[1].type, ESpellModificationType::Mana);
    EXPECT_EQ(three[1].amount, 10);
    EXPECT_EQ(three[2].type, ESpellModificationType::SecondaryGroupCooldownMilliseconds);
    EXPECT_EQ(three[2].amount, 1000);
    ASSERT_EQ(received.at(static_cast<ESpell>(7)).size(), 1u);

    // An empty message replaces them with none.
    handler.handleSpellDataModificationMessage(pp::GameserverMessageSpellDataModification());
    // The storage must be called for an empty message too. Returning early would leave the earlier
    // modifications in force.
    ASSERT_EQ(spells.received.size(), 2u);
    EXPECT_TRUE(spells.received[1].empty());
}

// An inventory slot is requested by position alone: the location says that a position follows, and
// no object is filled in.
TEST_F(TGameHandlerFixture, InspectObjectRequestForAContext)
{
    handler.sendInspectObjectForContext(input::TLocationInventoryGameActionContext(5));
    ASSERT_EQ(inspectRequests.size(), 1u);
    EXPECT_TRUE(inspectRequests[0].has_location());
    EXPECT_EQ(inspectRequests[0].location(), pp::LOCATION_IDENTIFIER_POSITION);
    EXPECT_TRUE(inspectRequests[0].has_position());
    EXPECT_FALSE(inspectRequests[0].has_object());

    // An inventory slot the protocol does not list sends nothing and throws
    // nothing at the dialog.
    EXPECT_NO_THROW(handler.sendInspectObjectForContext(input::TLocationInventoryGameActionContext(200)));
    // Still the one request from slot 5, so the refused slot did not send a half-filled message
    // either.
    EXPECT_EQ(inspectRequests.size(), 1u);
}

} // namespace
} // namespace orvan::game
