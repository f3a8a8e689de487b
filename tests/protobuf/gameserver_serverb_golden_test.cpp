// Serialised server-message envelopes of the prey, bestiary, forge, blessings
// and store kinds against an independent writer
// (tests/protobuf/tools/gameserver_serverb_golden.py), and the schema choices
// their receivers depend on: field numbers, enum numbers, presence of zero
// values, enum defaults and closed enums.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hexbytes.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/gameserver_skillwheel.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"

namespace pp = orvan::protobuf::protocol;
using orvan::protobuf::test::fromHex;
using orvan::protobuf::test::toHex;

namespace {

// Callers attach the body as an extension after this returns, yet the metadata still ends up last
// in the bytes: protobuf writes fields in ascending number, and c23e is the tag of field 1000,
// above every extension number in the golden rows. The connection type is set even when its value
// is zero, which is why protected rows end in 1800.
pp::GameserverMessage envelope(pp::EGameserverMessageType type, uint32_t sequenceNumber, pp::EConnectionType connection)
{
    pp::GameserverMessage message;
    message.set_type(type);
    message.mutable_meta_data()->set_sequence_number(sequenceNumber);
    message.mutable_meta_data()->set_connection_type(connection);
    return message;
}

// Both fields are set explicitly, so a tier of 0 is present on the wire and differs from a tier
// that was left out. With 3079 and 0 the object becomes 0887181000, where the final 1000 is the
// zero tier.
void setUpgradeable(pp::AppearanceTypeUpgradeable* object, uint32_t typeId, uint32_t tier)
{
    object->set_type_id(typeId);
    object->set_tier(tier);
}

// Two zeros here are deliberate, the head colour and the reroll time. Each is set, so each is
// written, as 0800 and 4800. The detail colour of 132 is above 127 and therefore needs a two-byte
// varint, 208401 with its tag, which also stretches the lengths of the enclosing messages.
pp::GameserverMessage activePreySlot()
{
    auto message = envelope(pp::GAMESERVER_MESSAGE_TYPE_PREYDATA, 5, pp::CONNECTION_TYPE_UNPROTECTED);
    auto* prey = message.MutableExtension(pp::gameserver_message_prey_data);
    prey->set_slot_id(1);
    prey->set_state(pp::PREY_STATE_ACTIVE);
    auto* monster = prey->add_monsters();
    monster->set_name("Rat");
    auto* outfit = monster->mutable_outfit();
    outfit->set_outfit_id(21);
    outfit->mutable_colors()->set_head(0);
    outfit->mutable_colors()->set_torso(94);
    outfit->mutable_colors()->set_legs(78);
    outfit->mutable_colors()->set_detail(132);
    outfit->set_addons(3);
    prey->set_bonus_type(pp::PREY_BONUS_XP_BONUS);
    prey->set_bonus_value(40);
    prey->set_bonus_grade(7);
    prey->set_time_left(7200);
    prey->set_time_until_free_list_reroll(0);
    prey->set_automatic_extend_type(pp::PREY_LOCK_PREY);
    return message;
}

// The sequence number 70000 needs three varint bytes, f0a204. The mitigation of 1.25 has an exact
// binary form, so its eight bytes, 000000000000f43f, are the same for any correct writer; a value
// such as 1.3 would bring rounding into the comparison.
pp::GameserverMessage raceAtFirstDetailGrade()
{
    auto message = envelope(pp::GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_RACE, 70000, pp::CONNECTION_TYPE_PROTECTED);
    auto* race = message.MutableExtension(pp::gameserver_message_monster_cyclopedia_race);
    race->set_race_id(1234);
    race->set_classification("Mammals");
    race->set_unlock_state(pp::MONSTER_UNLOCK_DETAIL_GRADE1);
    race->set_kill_count(300);
    race->set_detail_grade1_kills(5);
    race->set_detail_grade2_kills(10);
    race->set_detail_grade3_kills(25);
    race->set_difficulty(pp::MONSTER_DIFFICULTY_MEDIUM);
    race->set_rarity(pp::MONSTER_RARITY_COMMON);
    race->set_bonus_points(15);
    race->set_attack_range(pp::MONSTER_ATTACK_RANGE_RANGED);
    race->set_is_spellcaster(true);
    race->set_hitpoints(500);
    race->set_experience(250);
    race->set_speed(220);
    race->set_armor(12);
    race->set_mitigation(1.25);
    return message;
}

// A negative value in this varint field is sign-extended to 64 bits, so -5 takes ten bytes,
// fbffffffffffffffff01. The two race ids each carry their own tag, 2011 and 20ac02, which pins the
// list as unpacked.
pp::GameserverMessage bonusEffectsWithNegativeBalance()
{
    auto message =
        envelope(pp::GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS, 1, pp::CONNECTION_TYPE_PROTECTED);
    auto* effects = message.MutableExtension(pp::gameserver_message_monster_cyclopedia_bonus_effects);
    effects->set_bonus_points(-5);
    effects->set_remaining_assignable_bonus_effects(0);
    effects->add_fully_unlocked_race_ids(17);
    effects->add_fully_unlocked_race_ids(300);
    return message;
}

// The blessings are added out of numeric order: their values on the wire are 1, 256 and 2. Sorted
// output would therefore differ from the golden bytes, and ParsedValuesKeepPresenceSignAndOrder
// reads the same sequence back.
pp::GameserverMessage activeBlessings()
{
    auto message = envelope(pp::GAMESERVER_MESSAGE_TYPE_BLESSINGS, 9, pp::CONNECTION_TYPE_PROTECTED);
    auto* blessings = message.MutableExtension(pp::gameserver_message_blessings);
    blessings->add_active_blessings(pp::BLESSING_ADVENTURER);
    blessings->add_active_blessings(pp::BLESSING_BLOOD_OF_THE_MOUNTAIN);
    blessings->add_active_blessings(pp::BLESSING_TWIST_OF_FATE);
    blessings->set_completion(pp::BLESSING_COMPLETION_PARTIAL_BLESSINGS);
    return message;
}

pp::GameserverMessage purchaseNeedingConfirmation()
{
    auto message = envelope(pp::GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA, 2, pp::CONNECTION_TYPE_UNPROTECTED);
    auto* request = message.MutableExtension(pp::gameserver_message_request_purchase_data);
    request->set_offer_id(70000);
    request->set_type(pp::CONFIRMATION_NEEDED);
    request->set_confirmation_text("Sure?");
    return message;
}

// All three objects share type id 3079 and differ only in tier, 1 for the input, 2 for the result
// and 0 for the bonus object. If two of them traded field numbers, the tier bytes would show it.
pp::GameserverMessage fusionWithDowngradedResource()
{
    auto message = envelope(pp::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT, 3, pp::CONNECTION_TYPE_PROTECTED);
    auto* result = message.MutableExtension(pp::gameserver_message_exaltation_result);
    result->set_action(pp::EXALTATION_ACTION_FUSE);
    result->set_success(true);
    setUpgradeable(result->mutable_input_object(), 3079, 1);
    setUpgradeable(result->mutable_result_object(), 3079, 2);
    result->set_fusion_bonus(pp::EXALTATION_FUSION_BONUS_DOWNGRADE_RESOURCE_OBJECT);
    setUpgradeable(result->mutable_bonus_object(), 3079, 0);
    result->set_is_convergence(true);
    return message;
}

struct TGoldenEnvelope
{
    const char* name;
    std::function<pp::GameserverMessage()> build;
    // Lower-case digits without separators, because the comparison is on text and toHex produces
    // exactly that form.
    const char* expectedHex;
};

// The order of the first four rows is fixed: ParsedValuesKeepPresenceSignAndOrder picks them by
// index 0 to 3 and expects a different extension in each. New rows belong at the end.
const TGoldenEnvelope kGoldenEnvelopes[] = {
    {"prey slot, active", activePreySlot,
     "08e801c20e290801100222160a03526174120f081512090800105e184e208401180328023028380740a03848005002"
     "c23e0410051801"},
    {"bestiary race, first detail grade", raceAtFirstDetailGrade,
     "08d701ba0d3808d20912074d616d6d616c73180220ac022805300a381940034800580f6001680170f40378fa018001"
     "dc0188010c9101000000000000f43fc23e0610f0a2041800"},
    {"bonus effects, negative balance", bonusEffectsWithNegativeBalance,
     "08d801c20d1208fbffffffffffffffff011800201120ac02c23e0410011800"},
    {"blessings, unpacked list", activeBlessings, "089c01e20909080108800208021002c23e0410091800"},
    {"purchase data, confirmation", purchaseNeedingConfirmation,
     "08e1018a0e0d08f0a20410063a05537572653fc23e0410021801"},
    {"exaltation result, downgrade bonus", fusionWithDowngradedResource,
     "088a01d2081d080010011a0508871810012205088718100228043a0508871810004001c23e0410031800"},
};

} // namespace

TEST(GameserverServerBGolden, EnvelopesSerialiseToTheIndependentWritersBytes)
{
    for (const auto& golden : kGoldenEnvelopes) {
        SCOPED_TRACE(golden.name);
        EXPECT_EQ(toHex(golden.build().SerializeAsString()), golden.expectedHex);
    }
}

TEST(GameserverServerBGolden, IndependentBytesParseIntoTheSameEnvelope)
{
    for (const auto& golden : kGoldenEnvelopes) {
        SCOPED_TRACE(golden.name);
        pp::GameserverMessage parsed;
        ASSERT_TRUE(parsed.ParseFromString(fromHex(golden.expectedHex)));
        EXPECT_TRUE(parsed.IsInitialized());
        // The messages are compared through their bytes, with the built message serialised again,
        // so this check does not depend on how the golden text itself is spelled.
        EXPECT_EQ(parsed.SerializeAsString(), golden.build().SerializeAsString());
        // A body whose extension number the client did not know would still parse: protobuf keeps
        // it as an unknown field of the envelope and writes it back. This line turns that silent
        // case into a failure.
        EXPECT_TRUE(parsed.unknown_fields().empty());
    }
}

// Values whose meaning the receivers read from presence or sign survive the
// wire: a zero reroll time is "free reroll now", a zero limit forbids
// assigning, a negative balance stays negative, blessings keep their order.
TEST(GameserverServerBGolden, ParsedValuesKeepPresenceSignAndOrder)
{
    pp::GameserverMessage prey;
    ASSERT_TRUE(prey.ParseFromString(fromHex(kGoldenEnvelopes[0].expectedHex)));
    const auto& slot = prey.GetExtension(pp::gameserver_message_prey_data);
    // Presence is checked apart from the value, since the getter also returns 0 for a field that
    // is absent. The has_ call is what tells a sent zero from a missing one.
    EXPECT_TRUE(slot.has_time_until_free_list_reroll());
    EXPECT_EQ(slot.time_until_free_list_reroll(), 0u);
    EXPECT_FALSE(slot.has_unlock_option());
    EXPECT_TRUE(slot.monster_race_ids().empty());
    ASSERT_EQ(slot.monsters_size(), 1);
    EXPECT_EQ(slot.monsters(0).outfit().colors().detail(), 132u);

    pp::GameserverMessage race;
    ASSERT_TRUE(race.ParseFromString(fromHex(kGoldenEnvelopes[1].expectedHex)));
    const auto& page = race.GetExtension(pp::gameserver_message_monster_cyclopedia_race);
    EXPECT_DOUBLE_EQ(page.mitigation(), 1.25);
    EXPECT_TRUE(page.resistances().empty());
    // These fields were not set by the builder, so they must still read as absent after parsing; a
    // getter alone would hand back a default and hide the difference.
    EXPECT_FALSE(page.has_assigned_bonus_effect());
    EXPECT_FALSE(page.has_can_assign_bonus_effect());

    pp::GameserverMessage effects;
    ASSERT_TRUE(effects.ParseFromString(fromHex(kGoldenEnvelopes[2].expectedHex)));
    const auto& charms = effects.GetExtension(pp::gameserver_message_monster_cyclopedia_bonus_effects);
    EXPECT_EQ(charms.bonus_points(), -5);
    EXPECT_TRUE(charms.has_remaining_assignable_bonus_effects());
    EXPECT_EQ(charms.remaining_assignable_bonus_effects(), 0u);

    pp::GameserverMessage blessings;
    ASSERT_TRUE(blessings.ParseFromString(fromHex(kGoldenEnvelopes[3].expectedHex)));
    const auto& active = blessings.GetExtension(pp::gameserver_message_blessings);
    // A fatal check, because the indexed reads below are out of range if fewer than three entries
    // arrived.
    ASSERT_EQ(active.active_blessings_size(), 3);
    EXPECT_EQ(active.active_blessings(0), pp::BLESSING_ADVENTURER);
    EXPECT_EQ(active.active_blessings(1), pp::BLESSING_BLOOD_OF_THE_MOUNTAIN);
    EXPECT_EQ(active.active_blessings(2), pp::BLESSING_TWIST_OF_FATE);
}

// An absent enum field reads as its enumeration's first value; receivers rely
// on these particular defaults.
TEST(GameserverServerBGolden, AbsentEnumFieldsReadTheDefaultsReceiversExpect)
{
    // Each message here is a fresh temporary with nothing set, so the getter can only return the
    // schema's default. Putting another value first in one of these enumerations, without an
    // explicit default, would change what receivers read for an absent field.
    EXPECT_EQ(pp::GameserverMessageBlessings().completion(), pp::BLESSING_COMPLETION_NO_BLESSINGS);
    EXPECT_EQ(pp::GameserverMessageMarketBrowse().browse_type(), pp::EXPIRED_OFFER);
    EXPECT_EQ(pp::GameserverMessageCyclopediaCharacterInfo().error(), pp::CHARACTERINFO_ERROR_NO_ERROR);
    EXPECT_EQ(pp::GameserverMessageInspectionList().client_window(), pp::INSPECT_WINDOW_INSPECT);
    EXPECT_EQ(pp::GameserverMessagePreyData().automatic_extend_type(), pp::PREY_NOT_EXTENDING);
    EXPECT_EQ(pp::GameserverMessageOpenRewardWall().streak_state(), pp::DAILY_REWARD_STREAK_ALREADY_COLLECTED);
    EXPECT_EQ(pp::GameserverMessageStoreOffers().sort_order(), pp::STORE_SORT_ORDER_NO_CHANGE);
}

// A number outside a closed enumeration leaves the field unset; the raw value
// is kept and written back unchanged.
TEST(GameserverServerBGolden, NumbersOutsideClosedEnumsStayUnknown)
{
    struct TCase
    {
        const char* name;
        const char* wireHex; // type, then the body under its kind's extension
        // Returns the has_ result of the enum field under test, which each row supplies because
        // the extension and the field differ between kinds.
        std::function<bool(const pp::GameserverMessage&)> enumFieldSet;
    };
    // In the first row 0801 is a valid slot id and 1007 gives field 2 the number 7. The second row
    // shows that zero is no exception: 1000 is an explicit 0, and since that number is not in the
    // enumeration the field still counts as unset.
    const TCase cases[] = {
        {"prey state 7",
         "08e801c20e04"
         "0801"
         "1007",
         [](const pp::GameserverMessage& m) { return m.GetExtension(pp::gameserver_message_prey_data).has_state(); }},
        {"blessing completion 0",
         "089c01e20902"
         "1000",
         [](const pp::GameserverMessage& m) {
             return m.GetExtension(pp::gameserver_message_blessings).has_completion();
         }},
        {"purchase data type 5",
         "08e1018a0e02"
         "1005",
         [](const pp::GameserverMessage& m) {
             return m.GetExtension(pp::gameserver_message_request_purchase_data).has_type();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pp::GameserverMessage parsed;
        // Parsing has to succeed even so, as an unlisted enum number is no parse error. The rows
        // carry no metadata, so this also relies on the schema not requiring it.
        ASSERT_TRUE(parsed.ParseFromString(fromHex(c.wireHex)));
        EXPECT_FALSE(c.enumFieldSet(parsed));
        // Unknown fields are written after the known ones of their message. The bytes come back
        // identical because each row puts the unlisted number last in its body, as in 0801
        // followed by 1007.
        EXPECT_EQ(toHex(parsed.SerializeAsString()), c.wireHex);
    }
}
