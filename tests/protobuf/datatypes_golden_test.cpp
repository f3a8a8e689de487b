// Serialised bytes of the protocol data types against an independent writer
// (tests/protobuf/tools/datatype_golden.py), plus the generated behaviours that
// consumers rely on: closed enums, defaults, oneofs, extensions and unknown fields.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "protobuf/protocol/types_analyser.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_charactertrade.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_cyclopedia.pb.h"
#include "protobuf/protocol/types_forge.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/types_market.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/types_prey.pb.h"
#include "protobuf/protocol/types_social.pb.h"
#include "protobuf/protocol/types_store.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include "hexbytes.h"

namespace pp = orvan::protobuf::protocol;
using orvan::protobuf::test::fromHex;
using orvan::protobuf::test::toHex;

namespace {

// Takes a pointer so callers can pass the result of a mutable accessor straight in; that accessor
// creates the nested message when it is absent. The pointer is dereferenced unchecked, so it must
// not be null. All four colours are set explicitly, which puts them all on the wire.
void setColors(pp::OutfitColor* colors, uint32_t head, uint32_t torso, uint32_t legs, uint32_t detail)
{
    colors->set_head(head);
    colors->set_torso(torso);
    colors->set_legs(legs);
    colors->set_detail(detail);
}

// Same pointer convention as setColors, used for plain messages, nested positions and extension
// bodies alike.
void setCoordinate(pp::Coordinate* coordinate, uint32_t x, uint32_t y, uint32_t z)
{
    coordinate->set_x(x);
    coordinate->set_y(y);
    coordinate->set_z(z);
}

using TBuilder = std::function<std::unique_ptr<google::protobuf::MessageLite>()>;

// One row of the golden table: a label for failure traces, the expected wire bytes as lower-case
// hex, and a builder that yields a fresh message on each call. Tests therefore never share a
// message instance.
struct TGoldenCase
{
    std::string name;
    std::string hex;
    TBuilder build;
};

// Adapts a typed fill function to the untyped TBuilder, so rows with different message types fit
// in one vector. T has to be named at the call because it cannot be deduced from a generic lambda.
// The returned closure holds its own copy of fill and can outlive the argument.
template <typename T>
TBuilder make(std::function<void(T&)> fill)
{
    return [fill]() {
        auto message = std::make_unique<T>();
        fill(*message);
        // Ownership passes to the caller through the base class pointer; the concrete type stays
        // reachable through virtual calls such as New and SerializeAsString.
        return std::unique_ptr<google::protobuf::MessageLite>(std::move(message));
    };
}

// The hex in each row is written out by hand rather than computed here, so a changed field number,
// wire type or enum value shows up as a mismatch. ExtensionsAreReadBackAsTypedBodies picks rows by
// index (1 and 4), so append new rows at the end or adjust those indices.
const std::vector<TGoldenCase>& goldenCases()
{
    // Built once on the first call and kept for the rest of the program, so references to rows
    // stay valid across tests.
    static const std::vector<TGoldenCase> cases = {
        {"Coordinate", "08e1fa0110e5f3011807",
         make<pp::Coordinate>([](auto& m) { setCoordinate(&m, 32097, 31205, 7); })},
        {"CreatureInstance",
         "0863a2063510818080800118013203526174386440024a0e08151208084e1045183a204c180368dc019001ff01980101b80101c201041"
         "0051802",
         make<pp::AppearanceInstance>([](auto& m) {
             // Becomes 08 63: tag 08 is field 1 as a varint, and 0x63 is 99.
             m.set_type_id(99);
             // Extensions are written like ordinary length-delimited fields. The tag a2 06 decodes
             // to 0x22 + 6 * 128 = 802, which is field 100 with wire type 2, and the next byte 35
             // gives a body of 53 bytes.
             auto* creature = m.MutableExtension(pp::creature_data);
             // Bit 28 plus bit 0 forces a five-byte varint, 81 80 80 80 01, so the id is checked
             // beyond the short encodings.
             creature->set_creature_id(0x10000001);
             creature->set_creature_type(pp::CREATURE_TYPE_MONSTER);
             creature->set_name("Rat");
             creature->set_health_percent(100);
             creature->set_direction(pp::CREATURE_DIRECTION_SOUTH);
             creature->mutable_outfit()->set_outfit_id(21);
             setColors(creature->mutable_outfit()->mutable_colors(), 78, 69, 58, 76);
             creature->mutable_outfit()->set_addons(3);
             creature->set_speed(220);
             // Field numbers above 15 need a two-byte tag: 90 01 is 16 + 128 = 144, field 18 as a
             // varint. The value 255 follows as ff 01.
             creature->set_mark_color(255);
             creature->set_unpassable(true);
             creature->set_icons_present(true);
             auto* icon = creature->add_other_icons();
             icon->set_creature_icon(pp::CREATUREICON_FIENDISH_MONSTER);
             // The icon body is 10 05 18 02: the icon kind in field 2 and the number in field 3.
             // Field 1 is absent, which the extension test checks through has_player_icon.
             icon->set_number(2);
         })},
        {"GraphicalEffectInstance", "080dc2060c0a07086410c801180710fa01", make<pp::AppearanceInstance>([](auto& m) {
             m.set_type_id(13);
             // Tag c2 06 is 0x42 + 768 = 834, extension number 104. Its 12-byte body holds a
             // 9-byte position followed by the delay, 10 fa 01 (122 + 128 = 250).
             auto* effect = m.MutableExtension(pp::graphical_effect_appearance_instance);
             setCoordinate(effect->mutable_position(), 100, 200, 7);
             effect->set_delay(250);
         })},
        {"SoundEffectInstance", "fa06100a07086410c801180710d20918012002", make<pp::AppearanceInstance>([](auto& m) {
             // No type_id is set here, so the bytes start directly with the extension tag fa 06
             // (number 111) and there is no leading 08.
             auto* sound = m.MutableExtension(pp::sound_effect_appearance_instance);
             setCoordinate(sound->mutable_position(), 100, 200, 7);
             sound->set_sound_effect_id(1234);
             sound->set_effect_kind(pp::MISSILE_HIT);
             sound->set_source(pp::OTHER_PLAYER);
         })},
        {"MapArea", "1a250a231a210a0308ae230a0808e410aa0602103910fb01a2060c0a0a0880fa011098f2011807",
         make<pp::MapArea>([](auto& m) {
             // Three nested levels each add a tag and a length: 1a 25, 0a 23 and 1a 21 wrap bodies
             // of 37, 35 and 33 bytes. A change in the innermost data therefore alters all three
             // lengths.
             auto* field = m.mutable_field_data()->mutable_fields()->add_fields();
             field->add_appearances()->set_type_id(4526);
             auto* stack = field->add_appearances();
             stack->set_type_id(2148);
             // Tag aa 06 is extension number 101. Inside it the amount is 10 39, where 0x39 is 57.
             stack->MutableExtension(pp::cumulative_object)->set_amount(57);
             // Bytes follow field numbers, not the order of the setter calls: skip_count in field
             // 2 comes after the appearances in field 1 and before the coordinate extension in
             // field 100.
             field->set_skip_count(251);
             setCoordinate(field->MutableExtension(pp::map_field_extra_data)->mutable_coordinate(), 32000, 31000, 7);
         })},
        {"HighscoreVocationFilterAny", "08ffffffffffffffffff011203416c6c",
         make<pp::HighscoreVocationFilterInfo>([](auto& m) {
             // The filter value is -1. A negative enum value is sign-extended to 64 bits, so it
             // takes the full ten varint bytes, nine ff and a final 01.
             m.set_vocation_filter(pp::VOCATION_FILTER_ANY);
             m.set_name("All");
         })},
        {"MountAndSummonOutfitData", "10f0021a08080110021803200420a30928013001",
         make<pp::MountAndSummonOutfitData>([](auto& m) {
             // Mount id 368 is f0 02 (112 + 2 * 128) under field 2, so the message starts with tag
             // 10. Field 1 is unused, as UnusedFieldNumbersSurviveAsUnknownFields shows.
             m.set_mount_id(368);
             setColors(m.mutable_mount_colors(), 1, 2, 3, 4);
             m.set_summon_id(1187);
             m.set_random_mount(true);
             m.set_mount_character(true);
         })},
        {"ContainerSlotPosition", "1a0408031007", make<pp::ObjectPosition>([](auto& m) {
             m.mutable_container()->set_container_id(3);
             m.mutable_container()->set_slot_index(7);
         })},
        {"WholeContainerPosition", "1a0408032001", make<pp::ObjectPosition>([](auto& m) {
             m.mutable_container()->set_container_id(3);
             // Written as 20 01 in field 4, in place of the slot index 10 07 of the previous row;
             // the container id 08 03 is the same in both.
             m.mutable_container()->set_whole_container(true);
         })},
        {"UnknownLocationFalse", "3000", make<pp::ObjectPosition>([](auto& m) { m.set_unknown_location(false); })},
        {"BosstiaryBossDetail", "08e8072002", make<pp::BosstiaryBossDetail>([](auto& m) {
             m.set_race_id(1000);
             m.set_rarity(pp::BOSS_RARITY_NEMESIS);
         })},
        {"SpellDataModification", "08171001188cfcffffffffffffff01", make<pp::SpellDataModification>([](auto& m) {
             m.set_spell_id(23);
             m.set_modification(pp::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS);
             // Negative amounts are encoded as 64-bit two's complement, so -500 takes ten bytes,
             // 8c fc ff and so on up to 01, not a short zigzag form.
             m.set_amount(-500);
         })},
        {"PartyMemberStats", "080710011880e497d012208080808010287b3000", make<pp::PartyMemberStats>([](auto& m) {
             m.set_character_id(7);
             m.set_is_in_party(true);
             // Gain and waste both exceed 32 bits. 4294967296 is 2^32, written 80 80 80 80 10, and
             // would come out as 0 if the field were narrowed.
             m.set_gain(5000000000ULL);
             m.set_waste(4294967296ULL);
             m.set_damage(123);
             // An explicitly set zero is still written, as 30 00, because these fields track
             // presence.
             m.set_healing(0);
         })},
        {"CharacterTradeConfigurationRequest", "08391080e2cfaa061a05088718100222020864280528ac02",
         make<pp::CharacterTradeConfigurationRequest>([](auto& m) {
             m.set_minimum_bid(57);
             m.set_auction_end(1700000000);
             auto* item = m.add_highlighted_items();
             item->set_object_type_id(3079);
             item->set_upgrade_tier(2);
             m.add_highlighted_store_items()->set_object_type_id(100);
             // The repeated ids are unpacked: each element carries its own tag, giving 28 05 and
             // then 28 ac 02 (44 + 2 * 128 = 300). Packed encoding would produce one tag with a
             // length instead.
             m.add_highlighted_text_ids(5);
             m.add_highlighted_text_ids(300);
         })},
        {"CharacterInfoStorePurchasesJobs", "400248024800", make<pp::CharacterInfoStorePurchases>([](auto& m) {
             m.set_hirelings(2);
             // Elements keep insertion order, 48 02 then 48 00, and are not sorted by value. The
             // second element is zero and is still written, since a repeated element is not
             // dropped for being zero.
             m.add_hireling_jobs(pp::COOK);
             m.add_hireling_jobs(pp::BANKER);
         })},
        {"TeamFinderSettings", "080810f403181e200528023080e2cfaa063a060802100c18004001",
         make<pp::TeamFinderSettings>([](auto& m) {
             m.set_min_level(8);
             m.set_max_level(500);
             m.set_vocation_mask(0x1E);
             m.set_team_size(5);
             m.set_free_slots(2);
             m.set_start_time(1700000000);
             m.mutable_activity()->set_activity_type(pp::TEAM_FINDER_ACTIVTY_HUNT);
             m.mutable_activity()->set_hunt_area_id(12);
             // Zero is meaningful here and goes out as 18 00, making the activity body six bytes
             // long.
             m.mutable_activity()->set_hunt_subarea_id(0);
             m.set_include_party(1);
         })},
        {"HouseDataAuctionedNoBids", "08cb910210011800220028003000", make<pp::HouseData>([](auto& m) {
             m.set_house_id(35019);
             m.set_is_rentable(true);
             // The state is the enum's zero value. Together with the empty name (22 00), the false
             // flag (28 00) and the zero code (30 00), this row shows that set fields reach the
             // wire even when they equal their defaults.
             m.set_state(pp::HOUSE_STATE_AUCTIONED);
             m.set_highest_bidder_name("");
             m.set_own_bid_limit_set(false);
             m.set_bid_error_code(0);
         })},
        {"StoreVisualisationBothGenders", "0804321208021080011888012208080a1014181e2028",
         make<pp::StoreVisualisation>([](auto& m) {
             m.set_type(pp::STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
             auto* outfits = m.mutable_both_gender_outfits();
             outfits->set_sex(pp::CREATURE_SEX_FEMALE);
             outfits->set_male_look_type(128);
             outfits->set_female_look_type(136);
             setColors(outfits->mutable_colors(), 10, 20, 30, 40);
         })},
        {"MarketOffer", "0a080880e2cfaa061003120508e3171000183220e8072803", make<pp::MarketOffer>([](auto& m) {
             m.mutable_offer_id()->set_termination_timestamp(1700000000);
             m.mutable_offer_id()->set_counter(3);
             m.mutable_object()->set_type_id(3043);
             // Tier 0 adds 10 00 to the object body, which makes its length 5 instead of 3.
             m.mutable_object()->set_tier(0);
             m.set_amount(50);
             m.set_piece_price(1000);
             m.set_state(pp::MARKET_OFFER_EXECUTED);
         })},
        {"SkillInfo", "080c100a180b2514ae3642", make<pp::SkillInfo>([](auto& m) {
             m.set_level(12);
             m.set_base_level(10);
             m.set_base_level_with_loyalty(11);
             // A float is a fixed 32-bit field, tag 25 (field 4, wire type 5), in little-endian
             // order: 45.67f is 0x4236AE14 and appears as 14 ae 36 42.
             m.set_progress(45.67f);
         })},
    };
    return cases;
}

} // namespace

TEST(ProtocolDataTypesGolden, SerialisedBytesMatchIndependentWriter)
{
    for (const auto& golden : goldenCases()) {
        // Adds the row's name to failures inside the loop, which would otherwise show only hex.
        SCOPED_TRACE(golden.name);
        const auto message = golden.build();
        // Compared as hex so that a mismatch prints readable text rather than raw binary.
        EXPECT_EQ(toHex(message->SerializeAsString()), golden.hex);
    }
}

TEST(ProtocolDataTypesGolden, GoldenBytesParseAndRoundTripUnchanged)
{
    for (const auto& golden : goldenCases()) {
        SCOPED_TRACE(golden.name);
        const auto expected = golden.build();
        // New creates an empty message of the same concrete type as expected and hands ownership
        // to the caller, hence the immediate wrapping. The loop can thus parse each row without
        // knowing its type.
        std::unique_ptr<google::protobuf::MessageLite> parsed(expected->New());
        // A failed parse leaves the whole test at once, so later rows are not run after it.
        ASSERT_TRUE(parsed->ParseFromString(fromHex(golden.hex)));
        EXPECT_EQ(toHex(parsed->SerializeAsString()), golden.hex);
        // Parsing must recognise every field (nothing left as unknown bytes),
        // otherwise an extension or field number is registered wrongly.
        EXPECT_EQ(parsed->SerializeAsString(), expected->SerializeAsString());
    }
}

TEST(ProtocolDataTypesGolden, ExtensionsAreReadBackAsTypedBodies)
{
    pp::AppearanceInstance creature;
    // Row 1 is CreatureInstance. The lookup is by position, so inserting a row before it would
    // feed other bytes into these checks.
    ASSERT_TRUE(creature.ParseFromString(fromHex(goldenCases()[1].hex)));
    ASSERT_TRUE(creature.HasExtension(pp::creature_data));
    const auto& data = creature.GetExtension(pp::creature_data);
    EXPECT_EQ(data.name(), "Rat");
    EXPECT_EQ(data.outfit().colors().detail(), 76u);
    EXPECT_TRUE(data.icons_present());
    ASSERT_EQ(data.other_icons_size(), 1);
    EXPECT_FALSE(data.other_icons(0).has_player_icon());
    EXPECT_EQ(data.other_icons(0).creature_icon(), pp::CREATUREICON_FIENDISH_MONSTER);
    // An appearance carries just the extensions that were written, so asking for a different one
    // reports absent.
    EXPECT_FALSE(creature.HasExtension(pp::cumulative_object));

    pp::MapArea area;
    // Row 4 is MapArea, again chosen by position.
    ASSERT_TRUE(area.ParseFromString(fromHex(goldenCases()[4].hex)));
    ASSERT_TRUE(area.field_data().has_fields());
    const auto& field = area.field_data().fields().fields(0);
    EXPECT_EQ(field.GetExtension(pp::map_field_extra_data).coordinate().x(), 32000u);
    EXPECT_EQ(field.appearances(1).GetExtension(pp::cumulative_object).amount(), 57u);
    // The first appearance was given just a type id, so the amount found on its neighbour must not
    // show up here.
    EXPECT_FALSE(field.appearances(0).HasExtension(pp::cumulative_object));
}

TEST(ProtocolDataTypes, TypeNamesCarryThePackage)
{
    EXPECT_EQ(pp::Coordinate().GetTypeName(), "orvan.protobuf.protocol.Coordinate");
    EXPECT_EQ(pp::GraphicalEffectAppearanceInstance().GetTypeName(),
              "orvan.protobuf.protocol.GraphicalEffectAppearanceInstance");
    // The comparison is exact, so the unusual capitals in this name and the next are part of what
    // is checked.
    EXPECT_EQ(pp::HighLightsData().GetTypeName(), "orvan.protobuf.protocol.HighLightsData");
    EXPECT_EQ(pp::NPCOffer().GetTypeName(), "orvan.protobuf.protocol.NPCOffer");
}

// A value outside a closed enumeration must not reach the field: it stays among
// the unknown fields, the field reads absent, and re-serialising keeps the bytes.
TEST(ProtocolDataTypes, OutOfRangeEnumValuesStayUnknown)
{
    struct TCase
    {
        std::string name;
        std::string hex;
        std::function<std::unique_ptr<google::protobuf::MessageLite>()> make;
        // Receives the base type and downcasts with static_cast, which performs no runtime check.
        // The type named in this lambda must match the one created by make in the same row.
        std::function<bool(const google::protobuf::MessageLite&)> fieldPresent;
    };
    // Each hex is one tag and one value. For example 20 04 is field 4 with value 4, and 18 05 is
    // field 3 with value 5.
    const std::vector<TCase> cases = {
        {"BlessingCount blessing 3 (no single bit)", "0803", [] { return std::make_unique<pp::BlessingCount>(); },
         [](const auto& m) { return static_cast<const pp::BlessingCount&>(m).has_blessing(); }},
        {"ManagedContainerInfo category 26", "081a", [] { return std::make_unique<pp::ManagedContainerInfo>(); },
         [](const auto& m) { return static_cast<const pp::ManagedContainerInfo&>(m).has_category(); }},
        {"CharacterInfoSkill skill type 2", "0802", [] { return std::make_unique<pp::CharacterInfoSkill>(); },
         [](const auto& m) { return static_cast<const pp::CharacterInfoSkill&>(m).has_skill_type(); }},
        {"FriendSettingsEntry group 4", "0804", [] { return std::make_unique<pp::FriendSettingsEntry>(); },
         [](const auto& m) { return static_cast<const pp::FriendSettingsEntry&>(m).has_friend_group(); }},
        {"ShowOffSocketData direction 4", "2004", [] { return std::make_unique<pp::ShowOffSocketData>(); },
         [](const auto& m) { return static_cast<const pp::ShowOffSocketData&>(m).has_direction(); }},
        {"HouseData state 5", "1805", [] { return std::make_unique<pp::HouseData>(); },
         [](const auto& m) { return static_cast<const pp::HouseData&>(m).has_state(); }},
        {"CharacterInfoKill status 5", "1805", [] { return std::make_unique<pp::CharacterInfoKill>(); },
         [](const auto& m) { return static_cast<const pp::CharacterInfoKill&>(m).has_status(); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto message = testCase.make();
        ASSERT_TRUE(message->ParseFromString(fromHex(testCase.hex)));
        EXPECT_FALSE(testCase.fieldPresent(*message));
        EXPECT_EQ(toHex(message->SerializeAsString()), testCase.hex);
    }

    // Counterpart to the rejected values: zero is a listed member of the enumeration, so it is
    // accepted and the field reads present.
    pp::BlessingCount none;
    ASSERT_TRUE(none.ParseFromString(fromHex("0800")));
    EXPECT_TRUE(none.has_blessing());
    EXPECT_EQ(none.blessing(), pp::BLESSING_NONE);
}

TEST(ProtocolDataTypes, EnumDefaultsAreTheFirstValue)
{
    pp::HighscoreVocationFilterInfo filter;
    filter.set_vocation_filter(pp::VOCATION_FILTER_DRUID);
    // After Clear the getter falls back to the default, which is the first listed value and need
    // not be zero: the golden row for this filter encodes it as -1.
    filter.Clear();
    EXPECT_FALSE(filter.has_vocation_filter());
    EXPECT_EQ(filter.vocation_filter(), pp::VOCATION_FILTER_ANY);

    EXPECT_EQ(pp::CharacterInfoSkill().skill_type(), pp::CHARACTERINFO_SKILLTYPE_NONE);
    EXPECT_EQ(pp::DailyReward().type(), pp::DAILY_REWARD_PICK_ITEMS);
    EXPECT_EQ(pp::BothGenderOutfits().sex(), pp::CREATURE_SEX_MALE);
    EXPECT_EQ(pp::ManagedContainerInfo().category(), pp::CATEGORY_ARMORS);
    EXPECT_EQ(pp::MarketOffer().state(), pp::MARKET_OFFER_CANCELLED);
    EXPECT_EQ(pp::HouseData().state(), pp::HOUSE_STATE_AUCTIONED);
}

TEST(ProtocolDataTypes, TierPresenceIsKeptEvenWhenZero)
{
    pp::AppearanceTypeUpgradeable withTier;
    withTier.set_type_id(3043);
    // An explicit zero tier must stay distinguishable from no tier at all, so the two messages
    // have to differ in bytes and the presence has to survive a parse.
    withTier.set_tier(0);
    pp::AppearanceTypeUpgradeable withoutTier;
    withoutTier.set_type_id(3043);
    EXPECT_NE(withTier.SerializeAsString(), withoutTier.SerializeAsString());

    pp::AppearanceTypeUpgradeable parsed;
    ASSERT_TRUE(parsed.ParseFromString(withTier.SerializeAsString()));
    EXPECT_TRUE(parsed.has_tier());
}

TEST(ProtocolDataTypes, OneofMembersReplaceEachOther)
{
    pp::ObjectPosition position;
    setCoordinate(position.mutable_worldmap()->mutable_coordinate(), 1, 2, 7);
    // Merely obtaining the mutable inventory switches the oneof and destroys the world map
    // position, so pointers into that earlier member must not be used afterwards.
    position.mutable_inventory()->set_inventory_position(pp::INVENTORY_POSITION_HEAD);
    EXPECT_FALSE(position.has_worldmap());
    EXPECT_EQ(position.position_case(), pp::ObjectPosition::kInventory);

    pp::ContainerObjectPosition container;
    container.set_slot_index(7);
    container.set_parent_container(true);
    EXPECT_FALSE(container.has_slot_index());
    EXPECT_EQ(container.slot_case(), pp::ContainerObjectPosition::kParentContainer);

    pp::MapFieldData data;
    data.set_raw_fields("x");
    // The returned pointer is deliberately unused: the call alone selects the empty fields member
    // and drops the raw bytes. Setting raw bytes again switches it back.
    data.mutable_fields();
    EXPECT_FALSE(data.has_raw_fields());
    data.set_raw_fields("y");
    EXPECT_FALSE(data.has_fields());

    pp::StoreOpenParameters open;
    open.set_offer_id(17);
    open.mutable_category_and_filter()->set_category_name("Mounts");
    // Reading a member that is not selected is allowed and gives its default, so the former 17
    // reads as 0. The case accessor tells a replaced member from a real zero.
    EXPECT_EQ(open.offer_id(), 0u);
    EXPECT_EQ(open.parameter_case(), pp::StoreOpenParameters::kCategoryAndFilter);
    open.clear_parameter();
    EXPECT_EQ(open.parameter_case(), pp::StoreOpenParameters::PARAMETER_NOT_SET);

    pp::StoreVisualisation picture;
    picture.set_type(pp::STORE_VISUALISATION_GRAPHIC);
    picture.set_mount_type_id(5);
    EXPECT_EQ(picture.image_identifier(), "");
}

TEST(ProtocolDataTypes, UnusedFieldNumbersSurviveAsUnknownFields)
{
    // Field 1 of MountAndSummonOutfitData is not used; it must be kept, not
    // dropped (unknown bytes are written after the known fields).
    pp::MountAndSummonOutfitData mount;
    // Input is the unknown 08 05 followed by mount id 10 f0 02. Output has the two swapped, so
    // bytes are kept but their order is not.
    ASSERT_TRUE(mount.ParseFromString(fromHex("080510f002")));
    EXPECT_EQ(mount.mount_id(), 368u);
    EXPECT_EQ(toHex(mount.SerializeAsString()), "10f0020805");

    // BosstiaryBossDetail keeps its rarity under number 4; a stray number 2 is unknown.
    pp::BosstiaryBossDetail boss;
    // The value 2 would be a valid rarity, as the golden row's 20 02 shows; only the field number
    // differs. Here the unknown field already comes last, so the bytes come back unchanged.
    ASSERT_TRUE(boss.ParseFromString(fromHex("08e8071002")));
    EXPECT_FALSE(boss.has_rarity());
    EXPECT_EQ(toHex(boss.SerializeAsString()), "08e8071002");
}

TEST(ProtocolDataTypes, WideAndSignedValuesRoundTrip)
{
    pp::HighscoreEntry entry;
    // The low 32 bits of 2^40 are all zero, so a field narrowed to 32 bits would read back 0 and
    // fail clearly.
    entry.set_score(int64_t{1} << 40);
    pp::HighscoreEntry entryCopy;
    ASSERT_TRUE(entryCopy.ParseFromString(entry.SerializeAsString()));
    EXPECT_EQ(entryCopy.score(), int64_t{1} << 40);

    pp::SingleTransactionDetails single;
    single.set_coin_balance_change(-25);
    // Tests sign and width together: -2^35 does not fit in 32 bits, and its low 32 bits are zero.
    single.set_gold_balance_change(-(int64_t{1} << 35));
    pp::SingleTransactionDetails singleCopy;
    ASSERT_TRUE(singleCopy.ParseFromString(single.SerializeAsString()));
    // Widening before the comparison exposes a lost sign: an unsigned 32-bit getter would give
    // 4294967271 instead of -25.
    EXPECT_EQ(static_cast<int64_t>(singleCopy.coin_balance_change()), -25);
    EXPECT_EQ(singleCopy.gold_balance_change(), -(int64_t{1} << 35));

    pp::ExaltationActionGoldCost cost;
    // 2^33 is likewise beyond 32 bits, this time for an unsigned amount.
    cost.set_gold_cost(uint64_t{1} << 33);
    pp::ExaltationActionGoldCost costCopy;
    ASSERT_TRUE(costCopy.ParseFromString(cost.SerializeAsString()));
    EXPECT_EQ(costCopy.gold_cost(), uint64_t{1} << 33);
}
