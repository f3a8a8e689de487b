// The monster cyclopedia, the bestiary and bosstiary trackers, the
// bosstiary and boss slots, and object and player inspection.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_imbuing.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// Unlock stages of a race, in rising order. A higher stage means that more of the race body is
// present, so the reader stops at the first stage that matches.
constexpr quint8 progressUnknown = 0;
constexpr quint8 progressKnown = 1;
constexpr quint8 progressFirstDetails = 2;
constexpr quint8 progressSecondDetails = 3;

// Marks a remaining count that is not to be stored; 0 is an ordinary count.
constexpr quint8 noRemainingBonusEffects = 255;
// This inspection type makes each listed object one byte longer and puts a character after the
// list.
constexpr quint8 inspectPlayer = 1;

// name, object type id, icon count, pair count.
constexpr quint64 inspectedObjectBytes = textBytes + objectBytes + 2;

// Reads 5 bytes: a 32-bit race id and the rarity. The bosstiary list and the selectable bosses
// both use it, so a change here also changes their entry sizes of 11 and 5. Monster messages in
// this file use 16-bit race ids instead.
void readBossDetail(TServerMessageBodyReader& r, pp::BosstiaryBossDetail* boss)
{
    boss->set_race_id(r.u32());
    r.setEnum(boss, &pp::BosstiaryBossDetail::set_rarity, pp::EBossRarity_IsValid, r.u8(), "boss rarity");
}

// Two overloads read the same layout, three 16-bit values or 6 bytes, into different message
// types. The type of the pointer passed in picks the overload.
void readBosstiaryValues(TServerMessageBodyReader& r, pp::BosstiaryUnlockKills* values)
{
    values->set_prowess(r.u16());
    values->set_expertise(r.u16());
    values->set_mastery(r.u16());
}

void readBosstiaryValues(TServerMessageBodyReader& r, pp::BosstiaryBossPointsGranted* values)
{
    values->set_prowess(r.u16());
    values->set_expertise(r.u16());
    values->set_mastery(r.u16());
}

// The entry length depends on the type id. With type id 0 it is 2 + 1 + 1 = 4 bytes, the size the
// race reader passes for its loot list; otherwise a name and a drop count byte follow.
void readMonsterLoot(TServerMessageBodyReader& r, pp::MonsterLoot* loot)
{
    const quint16 typeId = r.u16();
    loot->set_type_id(typeId);
    r.setEnum(loot, &pp::MonsterLoot::set_rarity, pp::ELootRarity_IsValid, r.u8(), "loot rarity");
    loot->set_special_event_only(r.boolean());
    // An object not yet revealed has no name and no drop count.
    if (typeId == 0)
        return;
    loot->set_name(r.text());
    r.setEnum(loot, &pp::MonsterLoot::set_drop_count, pp::ELootDrop_IsValid, r.u8(), "loot drop count");
}

} // namespace

void TServerMessageBodyReader::read(pp::GameserverMessageMonsterCyclopedia* message)
{
    // An entry is a name and two 16-bit counts, hence textBytes + 4.
    readList(*this, u16(), textBytes + 4, message->mutable_classifications(),
             [this](pp::MonsterClassification* classification) {
                 classification->set_name(text());
                 classification->set_race_count(u16());
                 classification->set_known_race_count(u16());
             });
}

void TServerMessageBodyReader::read(pp::GameserverMessageMonsterCyclopediaMonsters* message)
{
    message->set_classification(text());
    // The size of 3 covers the race id and the unlock state, the shortest entry. A monster with
    // progress 0 ends there, while any other progress adds a rarity byte, making 4.
    readList(*this, u16(), 3, message->mutable_monsters(), [this](pp::MonsterInClassification* monster) {
        monster->set_race_id(u16());
        const quint8 progress = u8();
        setEnum(monster, &pp::MonsterInClassification::set_unlock_state, pp::EMonsterUnlock_IsValid, progress,
                "monster unlock state");
        if (progress != progressUnknown)
            setEnum(monster, &pp::MonsterInClassification::set_rarity, pp::EMonsterRarity_IsValid, u8(),
                    "monster rarity");
    });
}

// The body grows with the unlock state. Progress 0 ends after the kill thresholds, 1 after the
// loot, 2 after the mitigation and 3 after the locations. Any other value, such as 4, reads
// through to the bonus effect. A new field must go into the right stage, or the reads after it
// take the wrong bytes.
void TServerMessageBodyReader::read(pp::GameserverMessageMonsterCyclopediaRace* message)
{
    message->set_race_id(u16());
    message->set_classification(text());
    // Kept as the raw byte because the early returns below test it, whatever setEnum makes of the
    // value.
    const quint8 progress = u8();
    setEnum(message, &pp::GameserverMessageMonsterCyclopediaRace::set_unlock_state, pp::EMonsterUnlock_IsValid,
            progress, "monster unlock state");
    // Kill count and thresholds come with every unlock state, so they are read before the first
    // return.
    message->set_kill_count(u32());
    message->set_detail_grade1_kills(u16());
    message->set_detail_grade2_kills(u16());
    message->set_detail_grade3_kills(u16());
    if (progress == progressUnknown)
        return;

    setEnum(message, &pp::GameserverMessageMonsterCyclopediaRace::set_difficulty, pp::EMonsterDifficulty_IsValid, u8(),
            "monster difficulty");
    setEnum(message, &pp::GameserverMessageMonsterCyclopediaRace::set_rarity, pp::EMonsterRarity_IsValid, u8(),
            "monster rarity");
    // type id, rarity, flag.
    readList(*this, u8(), 4, message->mutable_loot(), [this](pp::MonsterLoot* loot) { readMonsterLoot(*this, loot); });
    // From here on progress is neither 0 nor 1, so the combat values are present.
    if (progress == progressKnown)
        return;

    message->set_bonus_points(u16());
    setEnum(message, &pp::GameserverMessageMonsterCyclopediaRace::set_attack_range, pp::EMonsterAttackRange_IsValid,
            u8(), "monster attack range");
    message->set_is_spellcaster(boolean());
    message->set_hitpoints(u32());
    message->set_experience(u32());
    message->set_speed(u16());
    message->set_armor(u16());
    message->set_mitigation(decimal());
    if (progress == progressFirstDetails)
        return;

    // Each entry is a damage type byte and a signed 16-bit sensitivity, 3 bytes, so a sensitivity
    // can be below zero.
    readList(*this, u8(), 3, message->mutable_resistances(), [this](pp::CreatureResistance* resistance) {
        setEnum(resistance, &pp::CreatureResistance::set_damage_type, pp::EDamageType_IsValid, u8(), "damage type");
        resistance->set_sensitivity(s16());
    });
    readTexts(*this, u16(), message->mutable_locations());
    if (progress == progressSecondDetails)
        return;

    // The first flag tells whether an effect is assigned. If so, an effect id and a 32-bit removal
    // price follow, 5 bytes. If not, one more flag says whether an effect can be assigned. The
    // message thus gets one or the other.
    if (boolean()) {
        pp::MonsterBonusEffectDetails* bonus = message->mutable_assigned_bonus_effect();
        bonus->set_bonus_effect_id(u8());
        bonus->mutable_assignment()->set_removal_price(u32());
    } else {
        message->set_can_assign_bonus_effect(boolean());
    }
}

void TServerMessageBodyReader::read(pp::GameserverMessageMonsterCyclopediaBonusEffects* message)
{
    message->set_bonus_points(s32());
    // id, name, description, type, price, two flags.
    readList(*this, u8(), 1 + 2 * textBytes + 1 + 2 + 2, message->mutable_bonus_effects(),
             [this](pp::MonsterBonusEffectDetails* bonus) {
                 bonus->set_bonus_effect_id(u8());
                 bonus->set_name(text());
                 bonus->set_description(text());
                 setEnum(bonus, &pp::MonsterBonusEffectDetails::set_bonus_type, pp::EMonsterBonusType_IsValid, u8(),
                         "monster bonus type");
                 bonus->set_price(u16());
                 bonus->set_unlocked(boolean());
                 // Calling mutable_assignment creates the submessage, so it is done only when the
                 // flag is set. An effect without an assignment keeps the field unset.
                 if (boolean()) {
                     pp::MonsterBonusAssignmentDetails* assignment = bonus->mutable_assignment();
                     assignment->set_race_id(u16());
                     assignment->set_removal_price(u32());
                 }
             });
    // 255 leaves the field unset, whereas 0 is stored as a real count. The byte is consumed either
    // way, so the race id list after it starts at the right place.
    const quint8 remaining = u8();
    if (remaining != noRemainingBonusEffects)
        message->set_remaining_assignable_bonus_effects(remaining);
    readU16Values(*this, u16(), message->mutable_fully_unlocked_race_ids());
}

void TServerMessageBodyReader::read(pp::GameserverMessageBestiaryTracker* message)
{
    setEnum(message, &pp::GameserverMessageBestiaryTracker::set_tracker_type, pp::ECreatureTrackerType_IsValid, u8(),
            "creature tracker type");
    // The 13 bytes are the race id 2, the current kills 4, three thresholds of 2 and the flag 1.
    readList(*this, u8(), 13, message->mutable_entries(), [this](pp::BestiaryTrackerEntry* entry) {
        entry->set_race_id(u16());
        entry->set_current_kills(u32());
        entry->set_kills_for_details_1(u16());
        entry->set_kills_for_details_2(u16());
        entry->set_kills_for_details_3(u16());
        entry->set_is_fully_unlocked(boolean());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageBosstiaryStaticData* message)
{
    // Three sets of kills come first, then three sets of points, both in the order bane, archfoe,
    // nemesis. That is 6 times 6, or 36 bytes. Since the sets look alike on the wire, a swapped
    // pair of calls would read without an error and give wrong values.
    readBosstiaryValues(*this, message->mutable_bane_unlock_kills());
    readBosstiaryValues(*this, message->mutable_archfoe_unlock_kills());
    readBosstiaryValues(*this, message->mutable_nemesis_unlock_kills());
    readBosstiaryValues(*this, message->mutable_bane_boss_points());
    readBosstiaryValues(*this, message->mutable_archfoe_boss_points());
    readBosstiaryValues(*this, message->mutable_nemesis_boss_points());
}

void TServerMessageBodyReader::read(pp::GameserverMessageBosstiary* message)
{
    // The 11 bytes are the boss detail 5, the kill count 4, the unlock grade 1 and the tracked
    // flag 1.
    readList(*this, u16(), 11, message->mutable_entries(), [this](pp::BosstiaryEntry* entry) {
        readBossDetail(*this, entry->mutable_boss());
        entry->set_kill_count(u32());
        setEnum(entry, &pp::BosstiaryEntry::set_unlock_grade, pp::EBossUnlockGrade_IsValid, u8(), "boss unlock grade");
        entry->set_is_tracked(boolean());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageBossSlots* message)
{
    message->set_current_boss_points(u32());
    message->set_maximum_boss_points(u32());
    message->set_current_loot_bonus(u16());
    message->set_next_loot_bonus(u16());
    // The slots follow one another without a marker, so the order of these calls alone tells them
    // apart.
    readBossSlotData(message->mutable_first_slot());
    readBossSlotData(message->mutable_second_slot());
    readBossSlotData(message->mutable_boosted_slot());
    // The list of selectable bosses is present only when this flag is set; otherwise the body ends
    // here.
    if (!boolean())
        return;
    readList(*this, u16(), 5, message->mutable_selectable_bosses(),
             [this](pp::BosstiaryBossDetail* boss) { readBossDetail(*this, boss); });
}

void TServerMessageBodyReader::read(pp::GameserverMessageInspectionState* message)
{
    pp::CreatureData* creature = message->mutable_creature();
    // The body holds one id, which fills both fields. Reading it twice would consume the state
    // byte and whatever follows.
    const quint32 id = u32();
    creature->set_replaced_creature_id(id);
    creature->set_creature_id(id);
    creature->set_inspection_state(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageInspectionList* message)
{
    const quint8 kind = u8();
    setEnum(message, &pp::GameserverMessageInspectionList::set_inspection_type, pp::EInspectionType_IsValid, kind,
            "inspection type");
    setEnum(message, &pp::GameserverMessageInspectionList::set_client_window, pp::EInspectWindow_IsValid, u8(),
            "inspection window");
    message->set_inspected_player_id(u32());
    const bool player = kind == inspectPlayer;
    // The size per object grows by one byte for a player inspection, and the same flag is handed
    // to readInspectedObject so that size and reads agree.
    readList(*this, u8(), inspectedObjectBytes + (player ? 1 : 0), message->mutable_objects(),
             [this, player](pp::InspectObjectInformation* object) { readInspectedObject(*this, object, player); });
    // The character follows the list and is not part of its count. It is appended to the same
    // field, so in a player inspection the last element of objects is the character.
    if (player)
        readInspectedCharacter(*this, message->add_objects());
}

} // namespace orvan::protocol
