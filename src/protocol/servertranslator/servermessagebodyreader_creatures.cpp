// Creature updates, current player data, character state and creatures.
#include "protocol/servertranslator/featurebodyhelpers.h"
#include "protocol/servertranslator/servermessagebodyreader.h"

#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_forge.pb.h"
#include "protobuf/protocol/types_gameserver_shared.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

namespace {

// Kinds of creature update, compared with the byte after the creature id. A value not listed here,
// such as 5, falls to the default branch, which reads nothing more.
constexpr quint8 updateKindFullData = 0;
constexpr quint8 updateKindSecondaryPercent = 11;
constexpr quint8 updateKindSecondaryFlag = 12;
constexpr quint8 updateKindVocation = 13;
constexpr quint8 updateKindIcons = 14;

constexpr int playerStateBitCount = 28;
// A level from 1 to 9 becomes the state number 102 + level, so 103 to 111. The states taken from
// the mask end at 27, so the two ranges do not overlap.
constexpr quint32 playerStateLevelBase = 102;
constexpr quint8 playerStateLevelMax = 9;

using bodies::readPercentSkillInfo;
using bodies::readSkillInfo;

} // namespace

// The creature messages begin with the id, stored as both id fields.
template <typename TMessage>
void TServerMessageBodyReader::readCreatureIdInto(TMessage* message)
{
    // The id is read once and written twice. Callers run this first, because the id leads the
    // body, and may then call mutable_creature() again: protobuf returns the same submessage with
    // the ids still in it.
    pp::CreatureData* creature = message->mutable_creature();
    const quint32 id = u32();
    creature->set_replaced_creature_id(id);
    creature->set_creature_id(id);
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureUpdate* message)
{
    readCreatureIdInto(message);
    pp::CreatureData* creature = message->mutable_creature();
    switch (u8()) {
    case updateKindFullData: {
        // The shared prefix has filled both id fields, so the replaced id is cleared again and
        // creature_id stays. This comes before readCreatureData, which gets the same submessage: a
        // later clear would also wipe a replaced id set there.
        creature->clear_replaced_creature_id();
        // The marker goes along to readCreatureData because it has already been taken from the
        // stream. With a value other than these three, the creature keeps just its creature_id.
        const quint16 marker = u16();
        if (marker == 97 || marker == 98 || marker == 99)
            readCreatureData(creature, marker);
        break;
    }
    case updateKindSecondaryPercent:
        creature->set_secondary_percent(u8());
        break;
    case updateKindSecondaryFlag:
        creature->set_secondary_flag(boolean());
        break;
    case updateKindVocation:
        // The remainder drops the tens: 14 becomes 4, the same as a plain 4. That difference is
        // lost here, while PlayerDataBasic stores it as is_promoted.
        setEnum(creature, &pp::CreatureData::set_vocation, pp::EVocation_IsValid, u8() % 10, "vocation");
        break;
    case updateKindIcons:
        // Set whatever the number of icons, so an icon update without icons can still be told from
        // an update of another kind.
        creature->set_icons_present(true);
        readCreatureIcons(creature);
        break;
    default:
        break;
    }
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureHealth* message)
{
    readCreatureIdInto(message);
    message->mutable_creature()->set_health_percent(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureOutfit* message)
{
    readCreatureIdInto(message);
    readOutfit(message->mutable_creature()->mutable_outfit(), true, true, true);
    readOutfit(message->mutable_creature()->mutable_mount_outfit(), true, false, false);
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureSpeed* message)
{
    readCreatureIdInto(message);
    // The two speeds go to different places: the base speed to the message itself, the other to
    // the creature.
    message->set_base_speed(u16());
    message->mutable_creature()->set_speed(u16());
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureSkull* message)
{
    readCreatureIdInto(message);
    setEnum(message->mutable_creature(), &pp::CreatureData::set_player_killer_flag, pp::EPlayerKillerFlag_IsValid, u8(),
            "player killer flag");
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureParty* message)
{
    readCreatureIdInto(message);
    setEnum(message->mutable_creature(), &pp::CreatureData::set_party_flag, pp::EPartyFlag_IsValid, u8(), "party flag");
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureUnpass* message)
{
    readCreatureIdInto(message);
    message->mutable_creature()->set_unpassable(boolean());
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureMarks* message)
{
    // The id goes into the message and no creature submessage is made, so readCreatureIdInto is
    // not used.
    message->set_creature_id(u32());
    message->set_mark_type(u8());
    message->set_color(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessagePlayerDataCurrent* message)
{
    // A fixed layout without counts or optional parts, 59 bytes in all. Widths differ between
    // neighbours, for example 4 bytes for mana and 1 for soul points, so a swapped or resized read
    // shifts the fields after it.
    message->set_hit_points(u32());
    message->set_max_hit_points(u32());
    message->set_free_capacity(u32());
    message->set_experience(u64());
    message->set_level(u16());
    message->set_level_percent(u8());
    message->set_base_xp_gain(u16());
    message->set_low_level_bonus(u16());
    message->set_xp_boost(u16());
    message->set_stamina_multiplier(u16());
    message->set_mana(u32());
    message->set_max_mana(u32());
    message->set_soul_points(u8());
    message->set_stamina_minutes(u16());
    message->set_base_speed(u16());
    message->set_food_seconds(u16());
    message->set_offline_training_minutes(u16());
    message->set_xp_boost_remaining_seconds(u16());
    message->set_can_buy_xp_boost(boolean());
    message->set_mana_shield(u32());
    message->set_max_mana_shield(u32());
}

void TServerMessageBodyReader::read(pp::GameserverMessageSnapBack* message)
{
    setEnum(message, &pp::GameserverMessageSnapBack::set_direction, pp::ECreatureDirection_IsValid, u8(), "direction");
}

void TServerMessageBodyReader::read(pp::GameserverMessagePvpSituations* message)
{
    message->set_count(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureData* message)
{
    // The marker is given as a constant instead of being read here; 97 is also one of the three
    // that a full creature update accepts.
    readCreatureData(message->mutable_creature(), 97);
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureLight* message)
{
    readCreatureIdInto(message);
    pp::CreatureData* creature = message->mutable_creature();
    creature->set_light_intensity(u8());
    creature->set_light_color(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageCreatureType* message)
{
    message->set_creature_id(u32());
    // Kept in a local because it is needed for the enum field and for the test below, which then
    // works on the number from the stream. Type 3 makes the body 4 bytes longer; for other types
    // master_id stays unset.
    const quint8 type = u8();
    setEnum(message, &pp::GameserverMessageCreatureType::set_creature_type, pp::ECreatureType_IsValid, type,
            "creature type");
    if (type == 3)
        message->set_master_id(u32());
}

void TServerMessageBodyReader::read(pp::GameserverMessageSwitchPreset* message)
{
    // The vocation is 32 bits wide here and is passed on whole, without the remainder by 10 used
    // for the vocation byte of other messages.
    setEnum(message, &pp::GameserverMessageSwitchPreset::set_vocation, pp::EVocation_IsValid, u32(), "vocation");
}

void TServerMessageBodyReader::read(pp::GameserverMessageClearTarget* message)
{
    message->set_creature_id(u32());
}

void TServerMessageBodyReader::read(pp::GameserverMessageMultiUseDelay* message)
{
    message->set_delay(u32());
}

void TServerMessageBodyReader::read(pp::GameserverMessagePremiumTrigger* message)
{
    const quint8 count = u8();
    // Tested before the loop, at one byte per feature. The loop is written out because the
    // elements are enum values, not submessages: setEnum is given the add_ method in place of a
    // setter.
    checkCount(count, 1);
    for (quint8 i = 0; i < count; ++i)
        setEnum(message, &pp::GameserverMessagePremiumTrigger::add_features, pp::EPremiumTrigger_IsValid, u8(),
                "premium trigger");
}

void TServerMessageBodyReader::read(pp::GameserverMessagePlayerDataBasic* message)
{
    message->set_is_premium(boolean());
    message->set_premium_until(u32());
    // One byte holds two facts: 14 gives vocation 4 and is_promoted true, 4 gives vocation 4 and
    // false.
    const quint8 vocation = u8();
    setEnum(message, &pp::GameserverMessagePlayerDataBasic::set_vocation, pp::EVocation_IsValid, vocation % 10,
            "vocation");
    message->set_is_promoted(vocation >= 10);
    message->set_has_reached_main(boolean());
    const quint16 count = u16();
    // The count is tested at two bytes per id before Reserve sets memory aside for it.
    checkCount(count, 2);
    message->mutable_known_spell_ids()->Reserve(count);
    for (quint16 i = 0; i < count; ++i)
        message->add_known_spell_ids(u16());
    message->set_show_mana_shield(boolean());
}

void TServerMessageBodyReader::read(pp::GameserverMessagePlayerSkills* message)
{
    // No skill carries an id, so the order of these calls alone decides which field a value ends
    // up in.
    readSkillInfo(*this, message->mutable_magic_level());
    readSkillInfo(*this, message->mutable_fist_fighting());
    readSkillInfo(*this, message->mutable_club_fighting());
    readSkillInfo(*this, message->mutable_sword_fighting());
    readSkillInfo(*this, message->mutable_axe_fighting());
    readSkillInfo(*this, message->mutable_distance_fighting());
    readSkillInfo(*this, message->mutable_shielding());
    readSkillInfo(*this, message->mutable_fishing());
    readPercentSkillInfo(*this, message->mutable_critical_hit_chance());
    readPercentSkillInfo(*this, message->mutable_critical_extra_damage());
    readPercentSkillInfo(*this, message->mutable_life_leech());
    readPercentSkillInfo(*this, message->mutable_mana_leech());
    // The boosts lie between the two groups of four percent skills, so they must be used up
    // exactly, at 3 bytes each (type 1, signed boost 2), before onslaught is read.
    const quint8 count = u8();
    checkCount(count, 3);
    for (quint8 i = 0; i < count; ++i) {
        pp::CharacterInfoMagicSkillBoost* boost = message->add_magic_boosts();
        setEnum(boost, &pp::CharacterInfoMagicSkillBoost::set_damage_type, pp::EDamageType_IsValid, u8(),
                "damage type");
        boost->set_boost(s16());
    }
    readPercentSkillInfo(*this, message->mutable_onslaught());
    readPercentSkillInfo(*this, message->mutable_ruse());
    readPercentSkillInfo(*this, message->mutable_momentum());
    readPercentSkillInfo(*this, message->mutable_transcendence());
    // Capacity reuses SkillInfo but is read by hand as two 32-bit values, and just these two
    // fields are filled.
    pp::SkillInfo* capacity = message->mutable_capacity();
    capacity->set_level(u32());
    capacity->set_base_level(u32());
}

void TServerMessageBodyReader::read(pp::GameserverMessagePlayerState* message)
{
    const quint32 mask = u32();
    const quint8 level = u8();
    // The bit number is the state number: mask 5 (bits 0 and 2) adds states 0 and 2, in rising
    // order. Bits 28 to 31 are passed over.
    for (int bit = 0; bit < playerStateBitCount; ++bit) {
        if (mask & (1u << bit))
            message->add_states(static_cast<pp::EPlayerState>(bit));
    }
    // Level 3 adds state 105, after the states from the mask. Level 0 and levels above 9 add
    // nothing.
    if (level >= 1 && level <= playerStateLevelMax)
        message->add_states(static_cast<pp::EPlayerState>(playerStateLevelBase + level));
}

void TServerMessageBodyReader::read(pp::GameserverMessageSpellDelay* message)
{
    message->set_spell_id(u16());
    message->set_delay(u32());
}

void TServerMessageBodyReader::read(pp::GameserverMessageSpellGroupDelay* message)
{
    setEnum(message, &pp::GameserverMessageSpellGroupDelay::set_spell_group, pp::ESpellGroup_IsValid, u8(),
            "spell group");
    message->set_delay(u32());
}

void TServerMessageBodyReader::read(pp::GameserverMessageSetTactics* message)
{
    setEnum(message, &pp::GameserverMessageSetTactics::set_attack_mode, pp::EAttackMode_IsValid, u8(), "attack mode");
    message->set_chase_opponents(boolean());
    message->set_secure_mode(boolean());
    setEnum(message, &pp::GameserverMessageSetTactics::set_pvp_mode, pp::ETacticsPvpMode_IsValid, u8(), "PvP mode");
}

void TServerMessageBodyReader::read(pp::GameserverMessageXpChanged* message)
{
    // Both values are signed, so a loss of experience fits as well as a gain.
    message->set_base_experience(s64());
    message->set_actual_experience(s64());
}

void TServerMessageBodyReader::read(pp::GameserverMessageUnjustifiedPoints* message)
{
    // The list order is the order in the body: day, week, month, two bytes each, then the skull
    // duration as the seventh byte.
    for (pp::UnjustifiedPointsInfo* info :
         {message->mutable_day(), message->mutable_week(), message->mutable_month()}) {
        info->set_progress(u8());
        info->set_kills_to_next_skull(u8());
    }
    message->set_skull_duration(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessagePassiveAbilityData* message)
{
    setEnum(message, &pp::GameserverMessagePassiveAbilityData::set_passive_ability, pp::EPassiveAbility_IsValid, u8(),
            "passive ability");
    const quint8 kind = u8();
    setEnum(message, &pp::GameserverMessagePassiveAbilityData::set_data_type, pp::EPassiveAbilityDataType_IsValid, kind,
            "passive ability data type");
    // The kind selects the rest of the body: 9 bytes for 0, 2 bytes for 1 and nothing for another
    // value, which leaves both groups of fields unset.
    if (kind == 0) {
        message->set_cooldown_remaining(u32());
        message->set_cooldown_total(u32());
        message->set_cooldown_flag(boolean());
    } else if (kind == 1) {
        message->set_counter(u8());
        message->set_counter_limit(u8());
    }
}

void TServerMessageBodyReader::read(pp::GameserverMessageSpellDataModification* message)
{
    const quint16 count = u16();
    // 7 bytes per entry: 2 for the spell id, 1 for the modification and 4 for the signed amount.
    checkCount(count, 7);
    for (quint16 i = 0; i < count; ++i) {
        pp::SpellDataModification* modification = message->add_modifications();
        modification->set_spell_id(u16());
        setEnum(modification, &pp::SpellDataModification::set_modification, pp::ESpellModification_IsValid, u8(),
                "spell modification");
        modification->set_amount(s32());
    }
}

} // namespace orvan::protocol
