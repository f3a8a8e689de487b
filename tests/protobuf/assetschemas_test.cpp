// The asset-file schemas against bytes from an independent writer
// (tests/protobuf/tools/asset_golden.py, run at test time): proto2 presence
// and first-value enum defaults, ten-byte negative varints, packed and
// unpacked repeated scalars, closed enums, unknown fields and the oneof.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <string>

#include "protobuf/assets/appearances.pb.h"
#include "protobuf/assets/map.pb.h"
#include "protobuf/assets/shared.pb.h"
#include "protobuf/assets/sounds-common.pb.h"
#include "protobuf/assets/sounds.pb.h"
#include "protobuf/staticdata/minimapmarkers.pb.h"
#include "protobuf/staticdata/staticdata.pb.h"

#include "hexbytes.h"

namespace pa = orvan::protobuf::appearances;
namespace pmap = orvan::protobuf::map;
namespace pshared = orvan::protobuf::shared;
namespace psound = orvan::protobuf::sound;
namespace pstatic = orvan::protobuf::staticdata;
namespace pmini = orvan::protobuf::minimap;
using orvan::protobuf::test::toHex;

namespace {

// Runs the Python writer and returns its output as one JSON object of case names and hex strings.
// If the script cannot start, takes over a minute or exits with an error, the running test fails
// and the result is empty. Output that is not a JSON object also ends as an empty object.
QJsonObject runWriter()
{
    QProcess process;
    // Both macros have to expand to string literals, because the script path is formed by joining
    // adjacent literals and QStringLiteral accepts nothing else.
    process.start(QStringLiteral(ORVAN_PYTHON3),
                  {QStringLiteral(ORVAN_SOURCE_DIR "/tests/protobuf/tools/asset_golden.py")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        // ADD_FAILURE records the failure and lets the function go on to return. The ASSERT macros
        // cannot be used here, as they return without a value. The script's error output goes into
        // the message, or its cause would be lost.
        ADD_FAILURE() << "asset_golden.py failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// The writer's bytes for one case; an unknown name fails the test.
std::string golden(const char* name)
{
    // The static makes the script run once per process, at the first call, and all later calls
    // share its result. An empty result after a failed run is kept as well, so the tests that
    // follow then report their missing cases.
    static const QJsonObject cases = runWriter();
    const QJsonValue value = cases.value(QLatin1String(name));
    // The check is for a string and not for content, because a case may rightly have no bytes:
    // "markers_empty" is an empty string, while a missing name is no string at all. After a
    // failure the function still returns, with empty bytes.
    EXPECT_TRUE(value.isString()) << "no golden case " << name;
    // The conversion takes the length from the byte array, so zero bytes inside a message do not
    // cut it short.
    return QByteArray::fromHex(value.toString().toLatin1()).toStdString();
}

// Parses one golden case into a message of type T. Since a value must be returned, a parsing error
// is recorded without stopping the test, and the caller then goes on with whatever was read. The
// case name in the message tells which bytes were refused.
template <typename T>
T parsed(const char* name)
{
    T message;
    EXPECT_TRUE(message.ParseFromString(golden(name))) << name;
    return message;
}

// Setting a field makes it present even when the value is 0, so a coordinate filled in here has
// all three fields on the wire.
void setCoordinate(pshared::Coordinate* c, uint32_t x, uint32_t y, uint32_t z)
{
    c->set_x(x);
    c->set_y(y);
    c->set_z(z);
}

// The protocol's coordinate is a separate generated class with the same three fields. The overload
// lets the tests write both in the same way, and the pointer type of the mutable accessor selects
// the right one.
void setCoordinate(orvan::protobuf::protocol::Coordinate* c, uint32_t x, uint32_t y, uint32_t z)
{
    c->set_x(x);
    c->set_y(y);
    c->set_z(z);
}

} // namespace

// In proto2 an absent enum field reads as the first value declared in the schema, which need not
// be 0. The order of the declarations is therefore part of what the readers rely on, and sorting
// an enumeration by number would change these results.
TEST(AssetSchemas, AbsentEnumFieldsReadAsTheFirstDeclaredValue)
{
    const auto appearances = parsed<pa::Appearances>("appearances_absent_enums");
    ASSERT_EQ(appearances.object_size(), 1);
    const auto& object = appearances.object(0);
    const auto& group = object.frame_group(0);
    const auto& animation = group.sprite_info().animation();

    // The has-call and the value belong together: the field is absent and still reads as PINGPONG.
    // That value is -1, so code that took an absent loop type for 0 would get another meaning.
    EXPECT_FALSE(animation.has_loop_type());
    EXPECT_EQ(animation.loop_type(), pshared::ANIMATION_LOOP_TYPE_PINGPONG);
    EXPECT_EQ(animation.loop_type(), -1);
    // Here the message itself is present and only the enum inside it is absent. Presence is kept
    // separately on each level, so an empty market entry still says that there is one.
    EXPECT_TRUE(object.flags().has_market());
    EXPECT_EQ(object.flags().market().category(), pshared::ITEM_CATEGORY_ARMORS);
    EXPECT_EQ(object.flags().hook().direction(), pshared::HOOK_TYPE_SOUTH);
    EXPECT_EQ(object.flags().default_action().action(), pshared::PLAYER_ACTION_NONE);
    EXPECT_FALSE(group.has_fixed_frame_group());
    EXPECT_EQ(group.fixed_frame_group(), pa::FIXED_FRAME_GROUP_OUTFIT_IDLE);

    // Absent scalars and messages read as zero values and empty instances.
    EXPECT_EQ(object.name(), "");
    EXPECT_FALSE(object.has_name());
    EXPECT_FALSE(object.flags().has_light());
    // Reading through an absent message is allowed: the accessor returns a shared default
    // instance, so no null check is needed. Only the has-call tells an absent light from one with
    // brightness 0.
    EXPECT_EQ(object.flags().light().brightness(), 0u);
    EXPECT_FALSE(object.flags().clip());

    const auto area = parsed<pmap::Area>("area_absent");
    EXPECT_EQ(area.area_type(), pmap::AREA_TYPE_NONE);
    EXPECT_EQ(area.label_coordinate().x() + area.label_coordinate().y() + area.label_coordinate().z(), 0u);
    EXPECT_EQ(parsed<pmap::MapFile>("mapfile_absent").file_type(), pmap::MAP_FILE_TYPE_SUBAREA);

    const auto effect = parsed<psound::NumericSoundEffect>("numeric_effect_absent");
    EXPECT_EQ(effect.numeric_sound_type(), psound::NUMERIC_SOUND_TYPE_UNKNOWN);
    EXPECT_FLOAT_EQ(effect.random_pitch().min(), 0.0f);
    EXPECT_FLOAT_EQ(effect.random_pitch().max(), 0.0f);
    // A oneof has no default member. As long as none was read, its case is the NOT_SET value,
    // which a reader must handle before it picks a member.
    EXPECT_EQ(effect.numericsoundeffect_oneof_case(), psound::NumericSoundEffect::NUMERICSOUNDEFFECT_ONEOF_NOT_SET);
    // A newly made message gives the same defaults as one read from bytes without the field, so no
    // parsing is needed to see them.
    EXPECT_EQ(psound::MusicTemplate().music_type(), psound::MUSIC_TYPE_UNKNOWN);
}

// A complete message in field-number order: our writer must produce the
// independent writer's bytes, ten-byte varints for -1 included, and read
// them back.
TEST(AssetSchemas, FullAppearancesMatchTheIndependentWriter)
{
    // The setters may be called in any order, since the serializer writes known fields by number
    // and not by the time they were set. What does matter is the order of the entries in a
    // repeated field and whether a field is set at all.
    pa::Appearances appearances;
    auto* object = appearances.add_object();
    object->set_id(3264);
    auto* group = object->add_frame_group();
    group->set_fixed_frame_group(pa::FIXED_FRAME_GROUP_OBJECT_INITIAL);
    // An explicit 0 is not the same as leaving the field out: proto2 tracks presence, so the id is
    // written with its zero. Dropping this call would shorten the message and break the
    // comparison. The same holds for the false given to the random start phase.
    group->set_id(0);
    auto* info = group->mutable_sprite_info();
    info->set_pattern_width(2);
    info->set_pattern_height(1);
    info->set_pattern_depth(1);
    info->set_layers(1);
    // The three ids need varints of different lengths: 1 fits in one byte, 300 needs nine bits and
    // so two bytes, and 70000 needs seventeen bits and so three.
    for (uint32_t id : {1u, 300u, 70000u})
        info->add_sprite_id(id);
    auto* animation = info->mutable_animation();
    animation->set_default_start_phase(1);
    animation->set_synchronized(true);
    animation->set_random_start_phase(false);
    // This value is -1. A negative enum is extended to 64 bits before it is written, which takes
    // ten groups of seven bits and hence ten bytes.
    animation->set_loop_type(pshared::ANIMATION_LOOP_TYPE_PINGPONG);
    animation->set_loop_count(3);
    auto* phase = animation->add_sprite_phase();
    phase->set_duration_min(100);
    phase->set_duration_max(150);
    phase = animation->add_sprite_phase();
    phase->set_duration_min(200);
    phase->set_duration_max(250);
    info->set_bounding_square(64);
    info->set_is_opaque(true);
    auto* box = info->add_bounding_box_per_direction();
    box->set_x(1);
    box->set_y(2);
    box->set_width(30);
    box->set_height(31);
    auto* flags = object->mutable_flags();
    flags->mutable_bank()->set_waypoints(50);
    flags->set_clip(true);
    flags->mutable_hook()->set_direction(pshared::HOOK_TYPE_EAST);
    flags->mutable_light()->set_brightness(7);
    flags->mutable_light()->set_color(215);
    flags->mutable_default_action()->set_action(pshared::PLAYER_ACTION_OPEN);
    auto* market = flags->mutable_market();
    market->set_category(pshared::ITEM_CATEGORY_SWORDS);
    market->set_trade_as_object_id(3264);
    market->set_show_as_object_id(3265);
    // The unrestricted vocation is -1 as well, so the long form is also tested in a repeated
    // field, next to values that fit in one byte.
    market->add_restrict_to_vocation(pshared::VOCATION_ANY);
    market->add_restrict_to_vocation(pshared::VOCATION_KNIGHT);
    market->add_restrict_to_vocation(pshared::VOCATION_PROMOTED);
    market->set_minimum_level(20);
    auto* npc = flags->add_npcsaledata();
    npc->set_name("Ida");
    npc->set_location("Harbour");
    npc->set_sale_price(10);
    npc->set_buy_price(25);
    npc->set_currency_object_type_id(3031);
    // The second seller has only a name and a currency text. Its location and prices are left
    // unset and must not appear in the bytes, whereas the first seller has them all.
    npc = flags->add_npcsaledata();
    npc->set_name("Bo");
    npc->set_currency_quest_flag_display_name("Tokens");
    flags->set_deco_item_kit(true);
    flags->mutable_skillwheel_gem()->set_gem_quality_id(2);
    flags->mutable_skillwheel_gem()->set_vocation_id(4);
    object->set_name("sword");
    object->set_description("sharp");
    appearances.add_outfit()->set_id(128);
    appearances.add_effect()->set_id(1);
    appearances.add_missile()->set_id(2);
    auto* special = appearances.mutable_special_meaning_appearance_ids();
    special->set_gold_coin_id(3031);
    special->set_platinum_coin_id(3035);
    special->set_crystal_coin_id(3043);
    special->set_orvan_coin_id(22118);
    special->set_standard_reward_chest_id(19202);

    const std::string bytes = golden("appearances_full");
    // The bytes are compared as hex so that a mismatch prints as readable text. Comparing with an
    // independent writer finds a wrong field number or type, which writing and reading with the
    // same schema alone would not show.
    EXPECT_EQ(toHex(appearances.SerializeAsString()), toHex(bytes));

    pa::Appearances read;
    ASSERT_TRUE(read.ParseFromString(bytes));
    EXPECT_EQ(read.object(0).frame_group(0).sprite_info().animation().loop_type(), -1);
    EXPECT_EQ(read.object(0).flags().market().restrict_to_vocation(0), pshared::VOCATION_ANY);
    EXPECT_TRUE(read.special_meaning_appearance_ids().has_standard_reward_chest_id());
    // An id that was not set stays absent after reading, although its neighbours in the same
    // message are present.
    EXPECT_FALSE(read.special_meaning_appearance_ids().has_stamped_letter_id());
    // Serializing the parsed message has to give the very same bytes, so reading neither loses a
    // field nor adds a default.
    EXPECT_EQ(read.SerializeAsString(), bytes);
}

// A descriptor lists its fields as the schema declares them and not by number. In SpriteInfo the
// field at index 5 has number 7 and the one at index 6 has number 6, so sorting the declarations
// by number would fail here.
TEST(AssetSchemas, DescriptorsKeepTheDeclarationOrder)
{
    const auto* descriptor = pa::SpriteInfo::descriptor();
    ASSERT_EQ(descriptor->field_count(), 9);
    EXPECT_EQ(descriptor->field(5)->number(), 7);
    EXPECT_EQ(descriptor->field(6)->number(), 6);
    // The counts catch a field or value that was added or removed unnoticed. Anyone who extends
    // one of these schemas on purpose has to change the count with it.
    EXPECT_EQ(pa::AppearanceFlags::descriptor()->field_count(), 58);
    EXPECT_EQ(pa::FIXED_FRAME_GROUP_descriptor()->value_count(), 3);
    EXPECT_EQ(pshared::ITEM_CATEGORY_descriptor()->value_count(), 25);
    // Number 4 is a gap in the market message. A lookup of a number that no field has returns
    // null, and the check keeps a new field from taking that number.
    EXPECT_EQ(pa::AppearanceFlagMarket::descriptor()->FindFieldByNumber(4), nullptr);
    EXPECT_EQ(psound::ENumericSoundType_descriptor()->value_count(), 20);
    EXPECT_EQ(psound::EMusicType_descriptor()->value_count(), 4);
    EXPECT_EQ(pmap::Map::descriptor()->full_name(), "orvan.protobuf.map.Map");
    // GetTypeName exists for lite messages too, which have no descriptor to ask. The static data
    // is read with the lite runtime, so its full name is checked in this way.
    EXPECT_EQ(pstatic::StaticData().GetTypeName(), "orvan.protobuf.staticdata.StaticData");
    EXPECT_EQ(pmini::MinimapMarker().GetTypeName(), "orvan.protobuf.minimap.MinimapMarker");
}

TEST(AssetSchemas, RepeatedScalarsAreReadPackedAndUnpacked)
{
    // Each pair holds the same values in the two encodings.
    const auto spriteIds = [](const char* name) {
        const auto info = parsed<pa::SpriteInfo>(name);
        return std::vector<uint32_t>(info.sprite_id().begin(), info.sprite_id().end());
    };
    // The unpacked form is held against literal values first, and the packed form then against the
    // unpacked one. Without that first step two equally wrong or empty lists would pass as equal.
    EXPECT_EQ(spriteIds("sprite_ids_unpacked"), (std::vector<uint32_t>{1, 300, 70000}));
    EXPECT_EQ(spriteIds("sprite_ids_packed"), spriteIds("sprite_ids_unpacked"));

    // A repeated enum is stored as plain integers, so the values are compared as numbers. The list
    // starts with -1, so the packed block also has to hold a varint of ten bytes.
    const auto vocations = [](const char* name) {
        const auto market = parsed<pa::AppearanceFlagMarket>(name);
        return std::vector<int>(market.restrict_to_vocation().begin(), market.restrict_to_vocation().end());
    };
    EXPECT_EQ(vocations("vocations_unpacked"), (std::vector<int>{-1, 2, 10}));
    EXPECT_EQ(vocations("vocations_packed"), vocations("vocations_unpacked"));

    const auto subareas = [](const char* name) {
        const auto area = parsed<pmap::Area>(name);
        return std::vector<uint32_t>(area.subarea_ids().begin(), area.subarea_ids().end());
    };
    EXPECT_EQ(subareas("area_subareas_unpacked"), (std::vector<uint32_t>{10, 11, 200}));
    EXPECT_EQ(subareas("area_subareas_packed"), subareas("area_subareas_unpacked"));

    const auto randomIds = [](const char* name) {
        const auto effect = parsed<psound::RandomSoundEffect>(name);
        return std::vector<uint32_t>(effect.random_sound_id().begin(), effect.random_sound_id().end());
    };
    EXPECT_EQ(randomIds("random_ids_unpacked"), (std::vector<uint32_t>{4, 5, 600}));
    EXPECT_EQ(randomIds("random_ids_packed"), randomIds("random_ids_unpacked"));

    const auto counted = [](const char* name) {
        const auto stream = parsed<psound::AmbienceObjectStream>(name);
        return std::vector<uint32_t>(stream.counted_appearance_types().begin(),
                                     stream.counted_appearance_types().end());
    };
    EXPECT_EQ(counted("counted_types_unpacked"), (std::vector<uint32_t>{3031, 3035}));
    EXPECT_EQ(counted("counted_types_packed"), counted("counted_types_unpacked"));
}

// Closed enums: an undeclared number is set aside with the unknown fields;
// the field reads as absent and a repeated field leaves the entry out.
TEST(AssetSchemas, UndeclaredEnumNumbersAreSetAside)
{
    // In both encodings the declared entries 1 and 2 keep their order and the undeclared one is
    // missing between or beside them. A reader can therefore not rely on the list having as many
    // entries as were written.
    for (const char* name : {"vocations_undeclared", "vocations_packed_undeclared"}) {
        SCOPED_TRACE(name);
        const auto market = parsed<pa::AppearanceFlagMarket>(name);
        EXPECT_EQ(std::vector<int>(market.restrict_to_vocation().begin(), market.restrict_to_vocation().end()),
                  (std::vector<int>{1, 2}));
        // The unknown fields are the only trace of the entry that was left out. A test for
        // emptiness is enough, since the way it is stored may differ between the two encodings.
        EXPECT_FALSE(market.GetReflection()->GetUnknownFields(market).empty());
    }

    // Only the undeclared value is affected. The animation still parses, the loop type reads as
    // its default and the start phase beside it keeps its 4.
    const auto animation = parsed<pa::SpriteAnimation>("loop_type_undeclared");
    EXPECT_FALSE(animation.has_loop_type());
    EXPECT_EQ(animation.loop_type(), pshared::ANIMATION_LOOP_TYPE_PINGPONG);
    EXPECT_EQ(animation.default_start_phase(), 4u);

    const auto hook = parsed<pa::AppearanceFlagHook>("hook_undeclared");
    EXPECT_FALSE(hook.has_direction());
    EXPECT_EQ(hook.direction(), pshared::HOOK_TYPE_SOUTH);

    const auto area = parsed<pmap::Area>("area_type_undeclared");
    EXPECT_FALSE(area.has_area_type());
    EXPECT_EQ(area.area_id(), 4u);

    const auto effect = parsed<psound::NumericSoundEffect>("numeric_effect_undeclared_type");
    EXPECT_FALSE(effect.has_numeric_sound_type());
    // The number in question is 17, outside the four declared music types. On the wire it is the
    // tag 0x18, meaning field 3 as a varint (3 * 8 + 0), followed by 0x11. That pair is what must
    // turn up again when the message is written.
    const auto music = parsed<psound::MusicTemplate>("music_undeclared_type");
    EXPECT_FALSE(music.has_music_type());
    EXPECT_EQ(music.id(), 9u);

    // Set aside, not lost: writing the message back keeps the number.
    EXPECT_NE(toHex(music.SerializeAsString()).find("1811"), std::string::npos);
}

// Data with fields that this schema does not know can be read, passed on and written without loss.
// That matters when the other side uses a newer schema.
TEST(AssetSchemas, UndeclaredFieldNumbersTravelAlong)
{
    const std::string bytes = golden("appearance_unknown_field");
    pa::Appearance appearance;
    ASSERT_TRUE(appearance.ParseFromString(bytes));
    EXPECT_EQ(appearance.id(), 5u);
    // The two undeclared fields are counted through reflection. The serializer writes the known
    // fields first and the unknown ones after them, so the equality of the bytes also relies on
    // golden bytes that have the unknown fields last.
    EXPECT_EQ(appearance.GetReflection()->GetUnknownFields(appearance).field_count(), 2);
    EXPECT_EQ(appearance.SerializeAsString(), bytes);

    // The lite runtime keeps them as raw bytes.
    const std::string houseBytes = golden("house_unknown_field");
    // A lite message offers no reflection to count with. The unchanged bytes after a round trip
    // are the proof that the undeclared fields were kept.
    pstatic::House house;
    ASSERT_TRUE(house.ParseFromString(houseBytes));
    EXPECT_EQ(house.house_id(), 7u);
    EXPECT_EQ(house.SerializeAsString(), houseBytes);
}

// A oneof holds one member at a time. When the bytes contain two, reading the second clears the
// first, so the order on the wire decides. Both orders are tested, to rule out that one of the
// members is simply preferred.
TEST(AssetSchemas, TheLaterOneofFieldWins)
{
    const auto simpleLast = parsed<psound::NumericSoundEffect>("numeric_effect_random_then_simple");
    EXPECT_EQ(simpleLast.numericsoundeffect_oneof_case(), psound::NumericSoundEffect::kSimpleSoundEffect);
    EXPECT_EQ(simpleLast.simple_sound_effect().sound_id(), 9u);
    EXPECT_FALSE(simpleLast.has_random_sound_effect());

    const auto randomLast = parsed<psound::NumericSoundEffect>("numeric_effect_simple_then_random");
    EXPECT_EQ(randomLast.numericsoundeffect_oneof_case(), psound::NumericSoundEffect::kRandomSoundEffect);
    // The winning member is complete with its two ids, and the has-call of the other confirms that
    // its data is gone and not just hidden by the case.
    EXPECT_EQ(randomLast.random_sound_effect().random_sound_id_size(), 2);
    EXPECT_FALSE(randomLast.has_simple_sound_effect());
}

TEST(AssetSchemas, FullSoundsMatchTheIndependentWriter)
{
    psound::Sounds sounds;
    auto* sound = sounds.add_sound();
    sound->set_id(1);
    sound->set_filename("a.ogg");
    sound->set_original_filename("a.wav");
    sound->set_is_stream(true);
    auto* effect = sounds.add_numeric_sound_effect();
    effect->set_id(5);
    effect->set_numeric_sound_type(psound::NUMERIC_SOUND_TYPE_WEAPON_ATTACK);
    // All the pitch and volume limits are sums of powers of two and so exact as floats. Their
    // bytes are thus the same whichever writer rounds them.
    effect->mutable_random_pitch()->set_min(0.5f);
    effect->mutable_random_pitch()->set_max(1.5f);
    effect->mutable_random_volume()->set_min(0.25f);
    effect->mutable_random_volume()->set_max(1.0f);
    // The first effect takes the simple member of the oneof and the second, below, the random one.
    // Two entries are needed, because setting the other member on the same effect would discard
    // this one.
    effect->mutable_simple_sound_effect()->set_sound_id(1);
    effect = sounds.add_numeric_sound_effect();
    // This effect gets neither a type nor a pitch or volume range, so the message also covers a
    // sparse entry directly after a full one.
    effect->set_id(6);
    for (uint32_t id : {1u, 2u, 3u})
        effect->mutable_random_sound_effect()->add_random_sound_id(id);
    auto* ambience = sounds.add_ambience_stream();
    ambience->set_id(7);
    ambience->set_looping_sound_id(1);
    auto* delayed = ambience->add_delayed_effects();
    delayed->set_numeric_sound_effect_id(5);
    delayed->set_delay_seconds(30);
    auto* objectStream = sounds.add_ambience_object_stream();
    objectStream->set_id(8);
    objectStream->add_counted_appearance_types(3031);
    objectStream->add_counted_appearance_types(3035);
    auto* countEffect = objectStream->add_sound_effects();
    countEffect->set_count(2);
    countEffect->set_looping_sound_id(1);
    objectStream->set_max_sound_distance(9);
    auto* music = sounds.add_music_template();
    music->set_id(9);
    music->set_sound_id(1);
    music->set_music_type(psound::MUSIC_TYPE_MUSIC_TITLE);

    const std::string bytes = golden("sounds_full");
    EXPECT_EQ(toHex(sounds.SerializeAsString()), toHex(bytes));
    psound::Sounds read;
    ASSERT_TRUE(read.ParseFromString(bytes));
    EXPECT_FLOAT_EQ(read.numeric_sound_effect(0).random_pitch().max(), 1.5f);
}

// The enumeration no field uses: its size and each group of consecutive
// numbers by its first and last value.
TEST(AssetSchemas, SoundEffectTypeHasEveryGroup)
{
    // Both ends belong to the group, and a group of a single number has the same first and last.
    // The names are given without the prefix they all share, which is added when they are
    // compared.
    struct TGroup
    {
        int first;
        int last;
        const char* firstName;
        const char* lastName;
    };
    const TGroup groups[] = {
        {0, 20, "Silence", "NoDamage"},
        {100, 107, "MonsterMeleeAttackFist", "MonsterMeleeAttackConstruct"},
        {1001, 1033, "SpellLightHealing", "SpellEnergyWallRune"},
        {1036, 1036, "SpellSalvation", "SpellSalvation"},
        {1038, 1039, "SpellCreatureIllusion", "SpellStrongHaste"},
        {1042, 1045, "SpellFood", "SpellInvisible"},
        {1049, 1051, "SpellConjureExplosiveArrow", "SpellConjureArrow"},
        {1054, 1057, "SpellParalyseRune", "SpellStrongEtherealSpear"},
        {1059, 1059, "SpellFrontSweep", "SpellFrontSweep"},
        {1061, 1062, "SpellBrutalStrike", "SpellAnnihilation"},
        {1071, 1078, "SpellInviteGuests", "SpellDisintegrateRune"},
        {1080, 1094, "SpellBerserk", "SpellWildGrowthRune"},
        {1105, 1107, "SpellFierceBerserk", "SpellWhirlwindThrow"},
        {1110, 1135, "SpellEnchantSpear", "SpellSharpshooter"},
        {1138, 1160, "SpellIgnite", "SpellIntenseRecovery"},
        {1166, 1169, "SpellPractiseHealing", "SpellApprenticesStrike"},
        {1172, 1180, "SpellMudAttack", "SpellLightStoneShowerRune"},
        {1194, 1197, "SpellSummonKnightFamiliar", "SpellSummonDruidFamiliar"},
        {1237, 1245, "SpellChivalrousChallenge", "SpellCancelMagicShield"},
        {2002, 2013, "MonsterSpellSingleTargetFire", "MonsterSpellSingleTargetHealing"},
        {2015, 2026, "MonsterSpellSmallAreaFire", "MonsterSpellSmallAreaHealing"},
        {2028, 2039, "MonsterSpellLargeAreaFire", "MonsterSpellLargeAreaHealing"},
        {2041, 2052, "MonsterSpellWaveFire", "MonsterSpellWaveHealing"},
        {2054, 2069, "MonsterSpellDeleteField", "MonsterSpellAgony"},
        {2500, 2544, "AmphibicBark", "ApeBark"},
        {2600, 2644, "AmphibicDeath", "ApeDeath"},
        {10001, 10001, "GodspellKillAllMonsters", "GodspellKillAllMonsters"},
    };
    const auto* descriptor = psound::ESoundEffectType_descriptor();
    EXPECT_EQ(descriptor->value_count(), 335);

    int total = 0;
    for (const auto& group : groups) {
        SCOPED_TRACE(group.first);
        // The lookups return null for an undeclared number, and the names are read from the
        // results just below. The assertions therefore have to end the test before that.
        const auto* first = descriptor->FindValueByNumber(group.first);
        const auto* last = descriptor->FindValueByNumber(group.last);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(first->name(), std::string("SOUND_EFFECT_TYPE_") + group.firstName);
        EXPECT_EQ(last->name(), std::string("SOUND_EFFECT_TYPE_") + group.lastName);
        // The numbers next to either end must be undeclared, so a group cannot be shorter in the
        // table than in the schema. Two table rows may not touch for the same reason: 1036 and
        // 1038 are separate groups because 1037 does not exist.
        EXPECT_EQ(descriptor->FindValueByNumber(group.first - 1), nullptr);
        EXPECT_EQ(descriptor->FindValueByNumber(group.last + 1), nullptr);
        for (int number = group.first; number <= group.last; ++number)
            EXPECT_NE(descriptor->FindValueByNumber(number), nullptr) << number;
        // Both ends count, hence the added 1: the group from 100 to 107 adds 107 - 100 + 1 = 8
        // values.
        total += group.last - group.first + 1;
    }
    // With every group complete and bounded, the count leaves no room for a
    // value outside them.
    EXPECT_EQ(total, 335);
}

TEST(AssetSchemas, FullMapMatchesTheIndependentWriter)
{
    pmap::Map map;
    auto* area = map.add_areas();
    area->set_area_id(1);
    area->set_name("Northreach");
    area->set_area_type(pmap::AREA_TYPE_AREA);
    // Unlike most fields here, the subareas are repeated, so each call appends an entry and the
    // order of the two calls shows in the bytes.
    area->add_subarea_ids(10);
    area->add_subarea_ids(11);
    setCoordinate(area->mutable_label_coordinate(), 100, 200, 7);
    area->set_reject_donations(true);
    area->set_alias("North");
    auto* npc = map.add_npcs();
    npc->set_name("Ida");
    setCoordinate(npc->mutable_tile_coordinate(), 101, 201, 7);
    npc->set_subarea_id(10);
    auto* file = map.add_resource_files();
    file->set_file_type(pmap::MAP_FILE_TYPE_MINIMAP);
    setCoordinate(file->mutable_top_left_coordinate(), 0, 0, 7);
    file->set_file_name("minimap-7.png");
    file->set_fields_width(256);
    file->set_fields_height(256);
    file->set_area_id(1);
    // One half is exact in binary, so the bytes match without regard to rounding and the value can
    // be read back exactly.
    file->set_scale_factor(0.5);
    // All three parts are 0, yet they are set. The corner must therefore be written and be present
    // after reading, as the last check of this test confirms. A map starting at the origin thus
    // differs from a map that gives no corner.
    setCoordinate(map.mutable_top_left_tile_coordinate(), 0, 0, 0);
    setCoordinate(map.mutable_bottom_right_tile_coordinate(), 2047, 2047, 15);

    const std::string bytes = golden("map_full");
    EXPECT_EQ(toHex(map.SerializeAsString()), toHex(bytes));
    pmap::Map read;
    ASSERT_TRUE(read.ParseFromString(bytes));
    EXPECT_DOUBLE_EQ(read.resource_files(0).scale_factor(), 0.5);
    EXPECT_TRUE(read.has_top_left_tile_coordinate());
}

TEST(AssetSchemas, StaticDataMatchesTheIndependentWriter)
{
    pstatic::StaticData data;
    auto* monster = data.add_monsters();
    monster->set_race_id(21);
    monster->set_name("Rat");
    auto* outfit = monster->mutable_outfit();
    outfit->set_outfit_id(21);
    outfit->mutable_colors()->set_head(78);
    outfit->mutable_colors()->set_torso(69);
    outfit->mutable_colors()->set_legs(58);
    outfit->mutable_colors()->set_detail(76);
    outfit->set_addons(3);
    auto* achievement = data.add_achievements();
    achievement->set_id(1);
    achievement->set_name("First Steps");
    achievement->set_description("Walk.");
    achievement->set_grade(1);
    auto* house = data.add_houses();
    house->set_house_id(2001);
    house->set_name("Harbour Flat");
    house->set_description("Small.");
    // A rent below zero is legal for the field and has to come back with its sign, which is
    // checked after reading.
    house->set_rent(-2500);
    house->set_max_beds(2);
    setCoordinate(house->mutable_position(), 32000, 31000, 7);
    house->set_size(24);
    // False is set on purpose and must appear in the bytes, in contrast to a house that says
    // nothing about a guild hall.
    house->set_is_guild_hall(false);
    house->set_town("Port");
    house->set_is_shop(true);
    auto* boss = data.add_boss_monsters();
    boss->set_race_id(900);
    boss->set_name("Old One");
    // The boss is shown by an object type, while the monster above uses an outfit id with colours
    // and addons. Together they cover both ways to fill the same outfit message.
    boss->mutable_outfit()->set_object_type_id(3031);
    boss->set_hidden_from_team_finder(true);
    auto* quest = data.add_quests();
    quest->set_quest_id(3);
    quest->set_name("The Well");

    const std::string bytes = golden("staticdata_full");
    EXPECT_EQ(toHex(data.SerializeAsString()), toHex(bytes));
    pstatic::StaticData read;
    ASSERT_TRUE(read.ParseFromString(bytes));
    EXPECT_EQ(read.houses(0).rent(), -2500);

    // All the fields read here are absent. Numbers give 0, flags give false and the position reads
    // as an empty coordinate, so only the has-call can tell a house without a position from one at
    // the origin.
    const auto absent = parsed<pstatic::House>("house_absent");
    EXPECT_FALSE(absent.has_position());
    EXPECT_EQ(absent.position().x() + absent.position().y() + absent.position().z(), 0u);
    EXPECT_EQ(absent.rent(), 0);
    EXPECT_FALSE(absent.is_shop());
    // Defaults also work through several levels of absent messages, on objects that were never
    // filled at all.
    EXPECT_EQ(pstatic::Monster().outfit().outfit_id(), 0u);
    EXPECT_FALSE(pstatic::HouseMapArea().area().has_origin());

    const auto mapData = parsed<pstatic::StaticMapData>("staticmapdata_full");
    ASSERT_EQ(mapData.house_map_areas_size(), 1);
    const auto& mapArea = mapData.house_map_areas(0).area();
    EXPECT_EQ(mapData.house_map_areas(0).house_id(), 2001u);
    EXPECT_EQ(mapArea.extent().y(), 3u);
    // The field data is handed over as four undecoded bytes. They are compared as hex, since they
    // are not text.
    EXPECT_EQ(toHex(mapArea.field_data().raw_fields()), "1a021005");
}

TEST(AssetSchemas, MarkersMatchTheIndependentWriter)
{
    pmini::MinimapMarkerFileContent content;
    auto* marker = content.add_markers();
    setCoordinate(marker->mutable_position(), 32000, 31000, 7);
    marker->set_symbol_id(3);
    // The two escaped bytes are the UTF-8 form of a single letter outside ASCII, written as
    // escapes so that the test does not depend on the encoding of the source. The length on the
    // wire counts bytes and not letters.
    marker->set_description("Depot \xc3\xa4");
    marker->set_last_modified_timestamp(1700000000000);
    marker = content.add_markers();
    setCoordinate(marker->mutable_position(), 1, 2, 0);
    marker->set_symbol_id(255);
    // An empty text that was set is still written, with length 0. Without this call the field
    // would be missing and the message two bytes shorter.
    marker->set_description("");
    marker->set_last_modified_timestamp(-86400000); // a day before 1970

    const std::string bytes = golden("markers_two");
    // The computed size is checked before the content. It must agree with the real number of
    // bytes, or a buffer allocated from it would not fit, and on a mismatch the test ends here.
    ASSERT_EQ(static_cast<size_t>(content.ByteSizeLong()), bytes.size());
    EXPECT_EQ(toHex(content.SerializeAsString()), toHex(bytes));
    pmini::MinimapMarkerFileContent read;
    ASSERT_TRUE(read.ParseFromString(bytes));
    // Timestamps count milliseconds and are signed: a day is 24 * 3600 * 1000 = 86400000, and
    // times before 1970 are negative. They have to survive reading without turning into a large
    // positive number.
    EXPECT_EQ(read.markers(1).last_modified_timestamp(), -86400000);

    // Only the symbol is among the values read here that differs from its default. The missing
    // time reads as 0, which is the same as a marker changed exactly at the start of 1970 unless
    // the has-call is asked.
    const auto partial = parsed<pmini::MinimapMarker>("marker_absent");
    EXPECT_EQ(partial.position().x() + partial.position().y() + partial.position().z(), 0u);
    EXPECT_EQ(partial.last_modified_timestamp(), 0);
    EXPECT_EQ(partial.symbol_id(), 3u);

    // No markers: zero bytes each way.
    EXPECT_TRUE(golden("markers_empty").empty());
    // Parsing no bytes at all succeeds and gives a message without markers, so an empty content
    // needs no special case when read.
    const auto empty = parsed<pmini::MinimapMarkerFileContent>("markers_empty");
    EXPECT_EQ(empty.markers_size(), 0);
    EXPECT_EQ(pmini::MinimapMarkerFileContent().ByteSizeLong(), 0u);
}
