// Body edge cases: what each variant reads, and the faults the translator
// guards against (counts beyond the data, values outside closed
// enumerations).
#include "translatorfixture.h"

#include <gtest/gtest.h>

using namespace orvan::protocol::test;

TEST(ServerTranslatorBodies, VariantsReadWhatTheirKindSays)
{
    runCases({
        {"dead, regular: kind, number, flag", "28 00 3c 01", 4,
         [](const pp::GameserverMessage& m) {
             EXPECT_EQ(m.GetExtension(pp::gameserver_message_dead).fair_fight_factor(), 60u);
         }},
        {"dead, no penalty zone: kind and flag only", "28 02 01", 3,
         [](const pp::GameserverMessage& m) {
             const auto& dead = m.GetExtension(pp::gameserver_message_dead);
             EXPECT_EQ(dead.death_type(), pp::NO_PENALTY_ZONE);
             EXPECT_FALSE(dead.has_fair_fight_factor());
             EXPECT_TRUE(dead.applicable_for_subsequent_blessing());
         }},
        {"login error and advice: same body, different kinds", "14 0200 6f6b", 5,
         [](const pp::GameserverMessage& m) {
             EXPECT_EQ(m.GetExtension(pp::gameserver_message_login_error).message(), "ok");
         }},
        {"creature type: a monster has no master", "95 11000040 01", 6, nullptr},
        {"creature type: a summon has its master", "95 11000040 03 23010010", 10,
         [](const pp::GameserverMessage& m) {
             EXPECT_EQ(m.GetExtension(pp::gameserver_message_creature_type).master_id(), 0x10000123u);
         }},
        {"vocation 10 is the promoted form of none", "9f 01 00000000 0a 00 0000 00", 11,
         [](const pp::GameserverMessage& m) {
             const auto& basic = m.GetExtension(pp::gameserver_message_player_data_basic);
             EXPECT_EQ(basic.vocation(), pp::VOCATION_NONE);
             EXPECT_TRUE(basic.is_promoted());
         }},
        {"passive ability with an unknown data kind ends after it", "5e 01 02", 3,
         [](const pp::GameserverMessage& m) {
             const auto& data = m.GetExtension(pp::gameserver_message_passive_ability_data);
             EXPECT_FALSE(data.has_cooldown_remaining());
             EXPECT_FALSE(data.has_counter());
         }},
        {"sound trigger of an unknown kind sets no sound", "85 03", 2,
         [](const pp::GameserverMessage& m) {
             const auto& sound = m.GetExtension(pp::gameserver_message_sound_trigger);
             EXPECT_EQ(sound.sound_case(), pp::GameserverMessageSoundTrigger::SOUND_NOT_SET);
         }},
        {"talk without statement id has no flag byte", "aa 00000000 0100 41 0100 04 0000", 13,
         [](const pp::GameserverMessage& m) {
             const auto& talk = m.GetExtension(pp::gameserver_message_talk);
             EXPECT_FALSE(talk.has_speaker_recently_traded());
             EXPECT_FALSE(talk.has_position());
             EXPECT_FALSE(talk.has_channel_id());
         }},
        {"message in a plain mode is mode and text", "b4 14 0200 6869", 6,
         [](const pp::GameserverMessage& m) {
             EXPECT_EQ(m.GetExtension(pp::gameserver_message_message).text(), "hi");
         }},
        {"message heal value is four bytes, sign-extended", "b4 19 0a001400 07 ffffffff 1e 0000", 14,
         [](const pp::GameserverMessage& m) { EXPECT_EQ(m.GetExtension(pp::gameserver_message_message).value(), -1); }},
        {"open channel with two empty name lists", "ac 0100 0000 0000 0000", 9,
         [](const pp::GameserverMessage& m) {
             const auto& channel = m.GetExtension(pp::gameserver_message_open_channel);
             EXPECT_TRUE(channel.has_participants());
             EXPECT_EQ(channel.participants().participants_size(), 0);
         }},
        {"modal dialog without buttons or choices", "fa 01000000 0000 0000 00 00 01 02 01", 14, nullptr},
        {"boss tracking without entries", "bd 0000", 3,
         [](const pp::GameserverMessage& m) {
             EXPECT_EQ(m.GetExtension(pp::gameserver_message_boss_tracking).entries_size(), 0);
         }},
        {"creature update kind 0 with another marker reads the marker only", "8b 11000040 00 0500", 8,
         [](const pp::GameserverMessage& m) {
             const auto& creature = m.GetExtension(pp::gameserver_message_creature_update).creature();
             EXPECT_FALSE(creature.has_replaced_creature_id());
             EXPECT_EQ(creature.creature_id(), 0x40000011u);
         }},
        {"creature update kind 0 with marker 99 reads the turn of a known creature",
         "8b 11000040 00 6300 12000040 03 00", 14,
         [](const pp::GameserverMessage& m) {
             const auto& creature = m.GetExtension(pp::gameserver_message_creature_update).creature();
             EXPECT_EQ(creature.replaced_creature_id(), 0x40000012u);
             EXPECT_EQ(creature.direction(), pp::CREATURE_DIRECTION_WEST);
         }},
        {"player state: bits 0 and 31 and level 9", "a2 01000080 09", 6,
         [](const pp::GameserverMessage& m) {
             const auto& state = m.GetExtension(pp::gameserver_message_player_state);
             ASSERT_EQ(state.states_size(), 2);
             EXPECT_EQ(state.states(0), pp::PLAYER_STATE_POISONED);
             EXPECT_EQ(state.states(1), pp::PLAYER_STATE_ROTTEN_BLOOD_MORE_DAMAGE_WITH_FINAL_TAINT);
         }},
        {"player state: level above 9 adds nothing", "a2 00000000 0a", 6,
         [](const pp::GameserverMessage& m) {
             EXPECT_EQ(m.GetExtension(pp::gameserver_message_player_state).states_size(), 0);
         }},
    });
}

TEST(ServerTranslatorBodies, CountsBeyondTheRemainingBytesFailBeforeTheLoop)
{
    runCountCases({
        {"boss tracking", "bd ffff 01020304 0506070809", 3},
        {"channels", "ab ff 0100 0000", 2},
        {"known spells", "9f 01 00000000 01 00 ffff 0100", 10},
        {"spell modifications", "60 0300 0100 00 00000000", 3},
        {"premium triggers", "9e 05 0001", 2},
        {"channel members", "ac 0100 0000 ffff 0000", 7},
        {"dialog buttons", "fa 01000000 0000 0000 09 0000 01", 10},
        {"creature icons", "8b 11000040 0e 02 01000000", 7},
    });
}

TEST(ServerTranslatorBodies, ValuesOutsideClosedEnumerationsLeaveTheFieldUnsetAndAreLogged)
{
    TLogCapture log;
    runCases({
        {"talk in a mode that does not exist still reads its text", "aa 00000000 0100 41 0100 29 0200 6869", 15,
         [](const pp::GameserverMessage& m) {
             const auto& talk = m.GetExtension(pp::gameserver_message_talk);
             EXPECT_FALSE(talk.has_mode());
             EXPECT_EQ(talk.text(), "hi");
         }},
        {"dead of an unknown kind reads no number", "28 05 01", 3,
         [](const pp::GameserverMessage& m) {
             const auto& dead = m.GetExtension(pp::gameserver_message_dead);
             EXPECT_FALSE(dead.has_death_type());
             EXPECT_FALSE(dead.has_fair_fight_factor());
         }},
        {"creature type 4 is no summon: no master follows", "95 11000040 04", 6,
         [](const pp::GameserverMessage& m) {
             const auto& type = m.GetExtension(pp::gameserver_message_creature_type);
             EXPECT_FALSE(type.has_creature_type());
             EXPECT_FALSE(type.has_master_id());
         }},
        {"vocation 25 is 5 after the promotion is taken off", "9f 01 00000000 19 00 0000 00", 11,
         [](const pp::GameserverMessage& m) {
             const auto& basic = m.GetExtension(pp::gameserver_message_player_data_basic);
             EXPECT_FALSE(basic.has_vocation());
             EXPECT_TRUE(basic.is_promoted());
         }},
        {"premium triggers keep the known ones", "9e 03 01 28 02", 5,
         [](const pp::GameserverMessage& m) {
             const auto& triggers = m.GetExtension(pp::gameserver_message_premium_trigger);
             ASSERT_EQ(triggers.features_size(), 2);
             EXPECT_EQ(triggers.features(1), pp::PREMIUM_TRIGGER_ALL_SPELLS);
         }},
        {"a 32-bit vocation far outside the list", "9d 01000080", 5,
         [](const pp::GameserverMessage& m) {
             EXPECT_FALSE(m.GetExtension(pp::gameserver_message_switch_preset).has_vocation());
         }},
        {"session end reason between the known ones", "18 32", 2,
         [](const pp::GameserverMessage& m) {
             EXPECT_FALSE(m.GetExtension(pp::gameserver_message_session_end_information).has_reason());
         }},
        {"the second creature type of a new creature stands, also when unknown",
         // marker 97 in creature data: replaced 0, id, type 1 (monster), name "",
         // health, direction, outfit 0/0, mount 0, light, speed, no icons, skull,
         // party, guild, type 9, NPC flag, mark, inspection, unpassable.
         "03 00000000 11000040 01 0000 64 02 0000 0000 0000 00 00 6400 00 00 00 00 09 00 ff 00 01", 33,
         [](const pp::GameserverMessage& m) {
             const auto& creature = m.GetExtension(pp::gameserver_message_creature_data).creature();
             EXPECT_FALSE(creature.has_creature_type());
             EXPECT_FALSE(creature.has_vocation());
             EXPECT_FALSE(creature.has_master_id());
             EXPECT_TRUE(creature.unpassable());
         }},
    });
    const QString all = log.messages().join(QLatin1Char('\n'));
    for (const char* kind :
         {"Talk", "Dead", "PlayerDataBasic", "PremiumTrigger", "SwitchPreset", "SessionEndInformation", "CreatureData"})
        EXPECT_TRUE(all.contains(QLatin1String(kind))) << kind << "\n" << all.toStdString();
    EXPECT_TRUE(all.contains(QLatin1String("value 41 of chat mode"))) << all.toStdString();
}
