// Server-message envelopes and bodies of the login, map, creature, player and
// chat kinds, serialised and parsed against an independent writer
// (tests/protobuf/tools/gameserver_servera_golden.py), plus the envelope rules
// the receivers rely on: field order, the unknown body, the required kind,
// closed enumerations and their defaults, and the oneofs.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hexbytes.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/types_social.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

namespace pp = orvan::protobuf::protocol;
using orvan::protobuf::test::fromHex;
using orvan::protobuf::test::toHex;

namespace {

// Output of tools/gameserver_servera_golden.py.
const std::string kPingEnvelope = "081dea0100c23e0b08fbd095ffbc3110071801";
// Kind 0 is 0800. Then comes the body under field 300, whose tag is 300 * 8 + 2 = 2402, written
// e212. Its two bytes 083c hold opcode 60.
const std::string kUnknownOpcode60 = "0800e21202083c";
const std::string kKeyframeBegin = "0801e212020801";
// Kind 143 gives the body tag fa08, from 143 * 8 + 2 = 1146. The nested creature takes 0x0f = 15
// bytes and ends with speed 220 as 68dc01; base speed 110 follows outside it as 106e.
const std::string kCreatureSpeed = "088f01fa08130a0f08818080800110818080800168dc01106e";
const std::string kLoginSuccess = "0817ba01480881808080011032197b14ae47e1ca8a4021713d0ad7a354704029f6285c8f02bbb2c04001"
                                  "4a1d68747470733a2f2f73746f72652e6578616d706c652f696d616765732f50196002";
// The spell ids are not packed: each one repeats the tag 28, so 1 and 300 appear as 2801 and
// 28ac02.
const std::string kPlayerDataBasic = "089f01fa091108011080b1ef86071803280128ac023001";
// The values -25 and -3 take ten bytes each, because protobuf extends a negative plain integer to
// 64 bits before it writes the varint.
const std::string kDamageMessage = "08b401a20b410818120a0880fa011098f201180718e7ffffffffffffffff0120b40128fdfffffffffff"
                                   "fffff0130234216596f75206c6f736520323820686974706f696e74732e";
// The closing 4000 is a false that was set explicitly. An unset flag would leave no bytes at all.
const std::string kTalkSay = "08aa01d20a2008e7241204416c646f187820012a07086410c80118073a0668c3a96c6c6f4000";
const std::string kPlayerSkills =
    "08a1018a0a2c0a040850104b4a0a0d00002841150000a0407a0808f0d71c10d0bb1ba2010d080110feffffffffffffffff01";
// World types 0 and 2 are written as 2000 and 2002, one tag per element. The four long ff runs are
// values of -1, and the data age 600 is the final d804.
const std::string kHighscores =
    "08b1018a0b5708001207417572656c69611a07417572656c69612000200228ffffffffffffffffff01321008ffffffffffffffffff01120341"
    "6c6c38ffffffffffffffffff0148035001583268ffffffffffffffffff0178018001d804";
// Each envelope follows tag 0a and its length: 5 bytes for kind 30 with an empty body, then 8
// bytes for kind 163 with creature id 42 (2a).
const std::string kStream = "0a05081ef201000a0808a3019a0a02082a";

// Bit 28 is set, so the varint needs five bytes, 8180808001. Changing this value changes the
// creature speed and login success strings too.
constexpr uint32_t kCreatureId = 0x10000001;

// Takes the nested message by pointer, so callers pass the result of a mutable_ accessor, which
// also marks that submessage as present in its parent.
void setCoordinate(pp::Coordinate* coordinate, uint32_t x, uint32_t y, uint32_t z)
{
    coordinate->set_x(x);
    coordinate->set_y(y);
    coordinate->set_z(z);
}

// Uses EXPECT because the fatal ASSERT macros only compile in functions returning void. After a
// failed parse the test therefore goes on with whatever message resulted, and the hex is printed
// with the failure.
pp::GameserverMessage parseEnvelope(const std::string& hex)
{
    pp::GameserverMessage message;
    EXPECT_TRUE(message.ParseFromString(fromHex(hex))) << hex;
    return message;
}

} // namespace

TEST(GameserverEnvelope, SerialisesKindThenBodyThenMetaDataWhateverTheOrderOfSetting)
{
    pp::GameserverMessage message;
    // Metadata is set first but must come out last: fields are written by ascending number, here
    // 1, 29 and 1000.
    message.mutable_meta_data()->set_receive_time(1700000000123ull);
    message.mutable_meta_data()->set_sequence_number(7);
    message.mutable_meta_data()->set_connection_type(pp::CONNECTION_TYPE_UNPROTECTED);
    // Asking for the mutable body is enough to make it present, even with no field set. It yields
    // ea0100, the tag of field 29 and length 0; without this call those three bytes would be
    // absent.
    message.MutableExtension(pp::gameserver_message_ping);
    message.set_type(pp::GAMESERVER_MESSAGE_TYPE_PING);

    EXPECT_EQ(toHex(message.SerializeAsString()), kPingEnvelope);

    const pp::GameserverMessage parsed = parseEnvelope(kPingEnvelope);
    EXPECT_EQ(parsed.type(), pp::GAMESERVER_MESSAGE_TYPE_PING);
    // An empty body has no values to compare, so its presence is the only thing to check.
    EXPECT_TRUE(parsed.HasExtension(pp::gameserver_message_ping));
    EXPECT_EQ(parsed.meta_data().receive_time(), 1700000000123ull);
    EXPECT_EQ(parsed.meta_data().sequence_number(), 7u);
    EXPECT_EQ(parsed.meta_data().connection_type(), pp::CONNECTION_TYPE_UNPROTECTED);
    EXPECT_EQ(parsed.GetTypeName(), "orvan.protobuf.protocol.GameserverMessage");
}

TEST(GameserverEnvelope, OpcodesWithoutABodyClassCarryTheUnknownBody)
{
    struct Case
    {
        pp::EGameserverMessageType type;
        uint32_t opcode;
        std::string golden;
    };
    // The rows cover both uses of the unknown body. Opcode 60 has no kind of its own, so the type
    // is 0 and only the body keeps the 60; opcode 1 has a kind, so the number 1 appears in both
    // places.
    for (const Case& c : {Case{pp::GAMESERVER_MESSAGE_TYPE_UNKNOWN, 60, kUnknownOpcode60},
                          Case{pp::GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN, 1, kKeyframeBegin}}) {
        SCOPED_TRACE(c.opcode);
        pp::GameserverMessage message;
        message.set_type(c.type);
        message.MutableExtension(pp::gameserver_message_unknown)->set_opcode(c.opcode);
        EXPECT_EQ(toHex(message.SerializeAsString()), c.golden);

        const pp::GameserverMessage parsed = parseEnvelope(c.golden);
        EXPECT_EQ(parsed.type(), c.type);
        // Fatal, since GetExtension on an absent body would return the default instance and the
        // checks below would compare defaults.
        ASSERT_TRUE(parsed.HasExtension(pp::gameserver_message_unknown));
        EXPECT_EQ(parsed.GetExtension(pp::gameserver_message_unknown).opcode(), c.opcode);
        // Only the opcode was set, so the optional data and the metadata must read as absent, not
        // as present and empty.
        EXPECT_FALSE(parsed.GetExtension(pp::gameserver_message_unknown).has_data());
        EXPECT_FALSE(parsed.has_meta_data());
    }
}

TEST(GameserverEnvelope, KindOutsideTheEnumerationStaysUnknownAndLeavesTheEnvelopeIncomplete)
{
    // Field 1 = 60, which names no kind.
    const std::string bytes = fromHex("083c");
    pp::GameserverMessage message;
    // An unlisted number of a closed enumeration goes to the unknown fields, so the required type
    // counts as missing and the normal parse returns false.
    EXPECT_FALSE(message.ParseFromString(bytes));
    // The partial parse skips the required-field check, which makes the resulting state visible:
    // no type, not initialised.
    ASSERT_TRUE(message.ParsePartialFromString(bytes));
    EXPECT_FALSE(message.has_type());
    EXPECT_FALSE(message.IsInitialized());
    // The 60 is kept among the unknown fields, so the same two bytes come back. The partial
    // variant is needed because the required type is still unset.
    EXPECT_EQ(message.SerializePartialAsString(), bytes);

    pp::GameserverMessage withoutKind;
    withoutKind.MutableExtension(pp::gameserver_message_ping);
    // A body alone does not imply its kind: the sender has to set both the type and the matching
    // extension.
    EXPECT_FALSE(withoutKind.IsInitialized());
}

TEST(GameserverEnvelope, StreamKeepsItsEnvelopesInOrder)
{
    pp::GameserverStream stream;
    // The stream owns the added messages, so these pointers are filled in place and must not be
    // deleted.
    pp::GameserverMessage* first = stream.add_messages();
    first->set_type(pp::GAMESERVER_MESSAGE_TYPE_PINGBACK);
    first->MutableExtension(pp::gameserver_message_ping_back);
    pp::GameserverMessage* second = stream.add_messages();
    second->set_type(pp::GAMESERVER_MESSAGE_TYPE_CLEARTARGET);
    second->MutableExtension(pp::gameserver_message_clear_target)->set_creature_id(42);
    EXPECT_EQ(toHex(stream.SerializeAsString()), kStream);

    pp::GameserverStream parsed;
    ASSERT_TRUE(parsed.ParseFromString(fromHex(kStream)));
    // Checked fatally because the indexed reads below need both elements to exist.
    ASSERT_EQ(parsed.messages_size(), 2);
    EXPECT_TRUE(parsed.messages(0).HasExtension(pp::gameserver_message_ping_back));
    EXPECT_EQ(parsed.messages(1).GetExtension(pp::gameserver_message_clear_target).creature_id(), 42u);
}

TEST(GameserverBodies, SerialiseAsTheIndependentWriterDoes)
{
    // One row per body: build fills an empty envelope, and golden is the exact hex expected from
    // it. A new row needs the kind and the body extension set together, as nothing here links
    // them.
    struct Case
    {
        const char* name;
        std::function<void(pp::GameserverMessage&)> build;
        std::string golden;
    };
    const Case cases[] = {
        {"creature speed",
         [](pp::GameserverMessage& m) {
             m.set_type(pp::GAMESERVER_MESSAGE_TYPE_CREATURESPEED);
             auto* body = m.MutableExtension(pp::gameserver_message_creature_speed);
             // The replaced id and the creature's own id are the same here, yet both are set, and
             // the golden string holds the five-byte id twice in a row.
             body->mutable_creature()->set_replaced_creature_id(kCreatureId);
             body->mutable_creature()->set_creature_id(kCreatureId);
             body->mutable_creature()->set_speed(220);
             body->set_base_speed(110);
         },
         kCreatureSpeed},
        {"login success",
         [](pp::GameserverMessage& m) {
             m.set_type(pp::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
             auto* body = m.MutableExtension(pp::gameserver_message_login_success);
             body->set_player_creature_id(kCreatureId);
             body->set_beat_duration(50);
             // Doubles are compared as raw bytes, so the literal has to round to exactly the same
             // 64-bit value as in the golden string.
             body->set_speed_formula_a(857.36);
             body->set_speed_formula_b(261.29);
             body->set_speed_formula_c(-4795.01);
             body->set_expert_mode_button_enabled(true);
             body->set_store_image_base_url("https://store.example/images/");
             body->set_credit_packet_size(25);
             body->set_pvp_type(pp::HARDCORE_PVP);
         },
         kLoginSuccess},
        {"player data basic",
         [](pp::GameserverMessage& m) {
             m.set_type(pp::GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
             auto* body = m.MutableExtension(pp::gameserver_message_player_data_basic);
             body->set_is_premium(true);
             body->set_premium_until(1893456000);
             body->set_vocation(pp::VOCATION_SORCERER);
             body->add_known_spell_ids(1);
             body->add_known_spell_ids(300);
             body->set_is_promoted(true);
         },
         kPlayerDataBasic},
        {"damage message",
         [](pp::GameserverMessage& m) {
             m.set_type(pp::GAMESERVER_MESSAGE_TYPE_MESSAGE);
             auto* body = m.MutableExtension(pp::gameserver_message_message);
             body->set_mode(pp::CHATMESSAGE_MODE_DAMAGE_RECEIVED);
             setCoordinate(body->mutable_position(), 32000, 31000, 7);
             // Together with the secondary value -3 this matches the 28 in the text, though the
             // message carries the three independently.
             body->set_value(-25);
             body->set_value_color(180);
             body->set_secondary_value(-3);
             body->set_secondary_value_color(35);
             body->set_text("You lose 28 hitpoints.");
         },
         kDamageMessage},
        {"talk",
         [](pp::GameserverMessage& m) {
             m.set_type(pp::GAMESERVER_MESSAGE_TYPE_TALK);
             auto* body = m.MutableExtension(pp::gameserver_message_talk);
             body->set_statement_id(4711);
             body->set_speaker_name("Aldo");
             body->set_speaker_level(120);
             body->set_mode(pp::CHATMESSAGE_MODE_SAY);
             setCoordinate(body->mutable_position(), 100, 200, 7);
             // The two escaped bytes are one UTF-8 character, so the text is 6 bytes long for 5
             // characters. The escape ends at the l because that is not a hex digit; a following
             // letter from a to f would be read as part of it.
             body->set_text("h\xc3\xa9llo");
             // Setting false still marks the field as present, and that produces the trailing
             // 4000.
             body->set_speaker_recently_traded(false);
         },
         kTalkSay},
        {"player skills",
         [](pp::GameserverMessage& m) {
             m.set_type(pp::GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS);
             auto* body = m.MutableExtension(pp::gameserver_message_player_skills);
             body->mutable_magic_level()->set_level(80);
             body->mutable_magic_level()->set_base_level(75);
             // 10.5 and 5.0 are exact in binary, so their four-byte forms 00002841 and 0000a040
             // involve no rounding.
             body->mutable_critical_hit_chance()->set_value(10.5f);
             body->mutable_critical_hit_chance()->set_base_value(5.0f);
             body->mutable_capacity()->set_level(470000);
             body->mutable_capacity()->set_base_level(450000);
             auto* boost = body->add_magic_boosts();
             boost->set_damage_type(pp::TYPE_FIRE);
             boost->set_boost(-2);
         },
         kPlayerSkills},
        {"highscores",
         [](pp::GameserverMessage& m) {
             m.set_type(pp::GAMESERVER_MESSAGE_TYPE_HIGHSCORES);
             auto* body = m.MutableExtension(pp::gameserver_message_highscores);
             // The value is 0 but is written as 0800, because presence and not the value decides
             // what is serialised.
             body->set_error(pp::HIGHSCORES_NO_ERROR);
             body->add_worlds("Aurelia");
             body->set_selected_world("Aurelia");
             body->add_world_types(pp::OPEN_PVP);
             body->add_world_types(pp::HARDCORE_PVP);
             body->set_filter_value(-1);
             auto* filter = body->add_vocation_filters();
             filter->set_vocation_filter(pp::VOCATION_FILTER_ANY);
             filter->set_name("All");
             body->set_selected_vocation_filter(pp::VOCATION_FILTER_ANY);
             body->set_selected_category(3);
             body->set_page(1);
             body->set_total_pages(50);
             body->set_selected_index(-1);
             body->set_score_type(pp::HIGHSCORES_POINTS);
             // This is field 16, the first number whose tag needs two bytes: 16 * 8 = 128 is
             // written 8001, followed by d804 for 600.
             body->set_data_age(600);
         },
         kHighscores},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pp::GameserverMessage built;
        c.build(built);
        EXPECT_EQ(toHex(built.SerializeAsString()), c.golden);

        pp::GameserverMessage parsed = parseEnvelope(c.golden);
        // Checks the other direction: the golden bytes, once parsed and written again, must equal
        // what the setters produced.
        EXPECT_EQ(parsed.SerializeAsString(), built.SerializeAsString());
    }
}

TEST(GameserverBodies, ParsedBodiesKeepTheirValues)
{
    // Each parsed envelope is kept in a named variable because GetExtension returns a reference
    // into it. Calling it directly on the temporary would leave that reference dangling.
    const pp::GameserverMessage speed = parseEnvelope(kCreatureSpeed);
    ASSERT_EQ(speed.type(), pp::GAMESERVER_MESSAGE_TYPE_CREATURESPEED);
    const auto& speedBody = speed.GetExtension(pp::gameserver_message_creature_speed);
    EXPECT_EQ(speedBody.creature().creature_id(), kCreatureId);
    EXPECT_EQ(speedBody.creature().speed(), 220u);
    // Only the ids and the speed were sent, so a receiver must not take the empty name as a new
    // name for the creature.
    EXPECT_FALSE(speedBody.creature().has_name());
    EXPECT_EQ(speedBody.base_speed(), 110u);

    const pp::GameserverMessage damageEnvelope = parseEnvelope(kDamageMessage);
    const auto& damage = damageEnvelope.GetExtension(pp::gameserver_message_message);
    EXPECT_EQ(damage.value(), -25);
    EXPECT_EQ(damage.secondary_value(), -3);
    EXPECT_FALSE(damage.has_channel_id());

    const pp::GameserverMessage talkEnvelope = parseEnvelope(kTalkSay);
    const auto& talk = talkEnvelope.GetExtension(pp::gameserver_message_talk);
    EXPECT_EQ(talk.text(), "h\xc3\xa9llo");
    // The talk carried an explicit false, so the flag is present, unlike the channel id, which was
    // never set.
    EXPECT_TRUE(talk.has_speaker_recently_traded());
    EXPECT_FALSE(talk.has_channel_id());

    const pp::GameserverMessage loginEnvelope = parseEnvelope(kLoginSuccess);
    const auto& login = loginEnvelope.GetExtension(pp::gameserver_message_login_success);
    // Compares with a tolerance of a few units in the last place; the exact bytes are covered by
    // the golden comparison.
    EXPECT_DOUBLE_EQ(login.speed_formula_c(), -4795.01);
    EXPECT_FALSE(login.has_reserved_flag());
    EXPECT_FALSE(login.has_news_parameter());
}

TEST(GameserverBodies, AbsentEnumFieldsReadAsTheirFirstValue)
{
    // Not every enumeration starts at 0: the first value listed is the default.
    EXPECT_EQ(pp::GameserverMessageLoginSuccess().pvp_type(), pp::OPEN_PVP);
    // The attack mode has no value 0, as the next test shows with the bytes 0800, so an unset
    // field reads as a nonzero mode. Use has_attack_mode to tell unset from offensive.
    EXPECT_EQ(pp::GameserverMessageSetTactics().attack_mode(), pp::ATTACK_MODE_OFFENSIVE);
    EXPECT_EQ(pp::GameserverMessageSetTactics().pvp_mode(), pp::TACTICS_PVP_MODE_DOVE);
    EXPECT_EQ(pp::GameserverMessageScreenshotEvent().event(), pp::SCREENSHOT_EVENT_ACHIEVEMENT);
    EXPECT_EQ(pp::GameserverMessageSessionEndInformation().reason(), pp::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME);
    EXPECT_EQ(pp::GameserverMessageShowMessageDialog().dialog_type(), pp::MESSAGE_IMBUMENT_SUCCESS);
    EXPECT_EQ(pp::GameserverMessageMetaData().connection_type(), pp::CONNECTION_TYPE_PROTECTED);
    EXPECT_EQ(pp::GameserverMessageDead().death_type(), pp::REGULAR);
}

TEST(GameserverBodies, ValuesOutsideAClosedEnumerationStayUnknownAndSurviveReserialising)
{
    struct Case
    {
        const char* name;
        std::string body; // hex
        // Returns true only if the bytes parse and the field is then recognised, so the loop
        // expects false for each row.
        std::function<bool(const std::string&)> parseAndHasField;
    };
    // In these bodies 08 is field 1 as a varint and 18 is field 3, so 1805 puts the value 5 into
    // field 3.
    const Case cases[] = {
        {"session end reason 5", "0805",
         [](const std::string& b) {
             pp::GameserverMessageSessionEndInformation m;
             return m.ParseFromString(b) && m.has_reason();
         }},
        {"attack mode 0", "0800",
         [](const std::string& b) {
             pp::GameserverMessageSetTactics m;
             return m.ParseFromString(b) && m.has_attack_mode();
         }},
        {"message dialog type 4", "0804",
         [](const std::string& b) {
             pp::GameserverMessageShowMessageDialog m;
             return m.ParseFromString(b) && m.has_dialog_type();
         }},
        {"screenshot event 0", "0800",
         [](const std::string& b) {
             pp::GameserverMessageScreenshotEvent m;
             return m.ParseFromString(b) && m.has_event();
         }},
        {"channel event 5", "1805",
         [](const std::string& b) {
             pp::GameserverMessageChannelEvent m;
             return m.ParseFromString(b) && m.has_event();
         }},
        {"player state 28 in a list", "0800081c",
         [](const std::string& b) {
             pp::GameserverMessagePlayerState m;
             // The condition is turned round to fit the loop's expected false: the list must hold
             // exactly one state. From 0800081c the 0 is kept, while 28 (1c) goes to the unknown
             // fields.
             return m.ParseFromString(b) && m.states_size() != 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.parseAndHasField(fromHex(c.body)));
    }

    // The unknown value is written back as it came.
    pp::GameserverMessageSessionEndInformation reason;
    ASSERT_TRUE(reason.ParseFromString(fromHex("0805")));
    // The getter falls back to the first listed reason, although the message still holds the 5
    // among its unknown fields.
    EXPECT_EQ(reason.reason(), pp::SESSION_END_INFORMATION_CONFIRM_QUIT_GAME);
    EXPECT_EQ(toHex(reason.SerializeAsString()), "0805");
    // Parsing clears the message first, so nothing of the earlier 5 remains. 0x63 is 99, a listed
    // value far from the low ones, which shows that the numbering has gaps.
    ASSERT_TRUE(reason.ParseFromString(fromHex("0863")));
    EXPECT_EQ(reason.reason(), pp::SESSION_END_INFORMATION_OTHER);
}

TEST(GameserverBodies, OneofMembersReplaceEachOther)
{
    pp::GameserverMessageDeleteOnMap deletion;
    setCoordinate(deletion.mutable_object_position()->mutable_coordinate(), 100, 100, 7);
    // Setting the second member destroys the object position together with its coordinate, so any
    // pointer obtained from it earlier is invalid after this line.
    deletion.set_creature_id(kCreatureId);
    // The qualified kCreatureId is the generated case constant of the oneof, not the creature id
    // defined at the top.
    EXPECT_EQ(deletion.target_case(), pp::GameserverMessageDeleteOnMap::kCreatureId);
    EXPECT_FALSE(deletion.has_object_position());

    // An ambience trigger whose id sits in the music member reads ambience 0.
    pp::GameserverMessageSoundTrigger trigger;
    // The trigger type is an ordinary field outside the oneof, so it neither selects a member nor
    // changes when one is set. Keeping the two consistent is up to the sender.
    trigger.set_trigger_type(pp::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
    trigger.set_ambience_stream_id(12);
    trigger.set_music_template_id(3);
    EXPECT_EQ(trigger.sound_case(), pp::GameserverMessageSoundTrigger::kMusicTemplateId);
    // Reading the inactive member gives its default 0, neither the earlier 12 nor the 3 now
    // stored, so a receiver should look at sound_case first.
    EXPECT_EQ(trigger.ambience_stream_id(), 0u);
}
