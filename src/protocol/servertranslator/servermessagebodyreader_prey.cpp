// Prey and hunting tasks, imbuing, and daily rewards.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/types_bestiary.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_imbuing.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/types_prey.pb.h"
#include "protobuf/protocol/types_prey_shared.pb.h"
#include "shared/enummirror.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// These numbers are the state byte on the wire, and the prey data reader branches on them to
// decide which fields follow. The value 1 has no name here: a body with that state takes the
// default branches and carries nothing between the state byte and the reroll time. A state with
// fields of its own needs an enumerator, an assertion below and a branch in that reader.
enum EPreyState : quint8 {
    PreyLocked = 0,
    PreyActive = 2,
    PreyGridSelection = 3,
    PreyGridSelectionChangeMonster = 4,
    PreyBestiarySelection = 5,
    PreyBestiarySelectionChangeMonster = 6,
};

// EPreyState mirrors EPreyState of the schema by number.
static_assert(::shared::sameNumber(PreyLocked, pp::PREY_STATE_LOCKED));
// Checked while compiling: a schema value that is renumbered stops the build here instead of
// letting a state byte select the wrong layout at run time.
static_assert(::shared::sameNumber(PreyActive, pp::PREY_STATE_ACTIVE));
static_assert(::shared::sameNumber(PreyGridSelection, pp::PREY_STATE_GRID_SELECTION));
static_assert(::shared::sameNumber(PreyGridSelectionChangeMonster, pp::PREY_STATE_GRID_SELECTION_CHANGE_MONSTER));
static_assert(::shared::sameNumber(PreyBestiarySelection, pp::PREY_STATE_BESTIARY_SELECTION));
static_assert(::shared::sameNumber(PreyBestiarySelectionChangeMonster,
                                   pp::PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER));

// The numbering is separate from EPreyState although both use 0 for locked: 2 is a selection here
// and an active prey there, so the constants must not be exchanged. The two selection states share
// one layout, and so do running and finished.
enum EHuntingTaskState : quint8 {
    TaskLocked = 0,
    TaskSelectionGrid = 2,
    TaskSelectionAll = 3,
    TaskRunning = 4,
    TaskFinished = 5,
};

// EHuntingTaskState mirrors EPreyHuntingTaskState of the schema by number.
static_assert(::shared::sameNumber(TaskLocked, pp::PREY_HUNTING_TASK_STATE_LOCKED));
static_assert(::shared::sameNumber(TaskSelectionGrid, pp::PREY_HUNTING_TASK_STATE_SELECTION_GRID));
static_assert(::shared::sameNumber(TaskSelectionAll, pp::PREY_HUNTING_TASK_STATE_SELECTION_ALL));
static_assert(::shared::sameNumber(TaskRunning, pp::PREY_HUNTING_TASK_STATE_RUNNING));
static_assert(::shared::sameNumber(TaskFinished, pp::PREY_HUNTING_TASK_STATE_FINISHED));

// The first two values are the kind byte of a whole reward, the three rewardEntry values the kind
// byte of one entry inside a fixed reward. The numbers overlap: 1 is a list to pick from in the
// first set and a single object in the second, so each set fits only its own comparison in
// readDailyReward.
constexpr quint8 rewardPickObjects = 1;
constexpr quint8 rewardFixedObjects = 2;
constexpr quint8 rewardEntryObject = 1;
constexpr quint8 rewardEntryPreyWildcards = 2;
constexpr quint8 rewardEntryXpBoost = 3;

// Two unrelated bytes of the reward wall body use these numbers: the first constant is compared
// with the collectable byte, the other two with the streak byte. Both comparisons decide which
// optional fields follow.
constexpr quint8 notFullyCollectable = 0;
constexpr quint8 streakExpired = 1;
constexpr quint8 streakRunning = 2;

// Name and an outfit whose look type is 0 and object look follows.
constexpr quint64 nameAndOutfitBytes = textBytes + outfitBytes + 2;
// id, three texts, u16, u32, bool, source count, u32, u8, u32.
constexpr quint64 imbuementBytes = 4 + 3 * textBytes + 2 + 4 + 1 + 1 + 4 + 1 + 4;

// Used both for an imbued slot and for the list of imbuements in the imbuing dialog, so a change
// of layout affects both. It must also be matched in imbuementBytes, which counts 21 bytes and
// three texts for an imbuement without astral sources.
void readImbuementData(TServerMessageBodyReader& r, pp::ImbuementData* imbuement)
{
    imbuement->set_imbuement_id(r.u32());
    imbuement->set_name(r.text());
    imbuement->set_description(r.text());
    imbuement->set_category(r.text());
    imbuement->set_icon_id(r.u16());
    imbuement->set_duration(r.u32());
    imbuement->set_premium_only(r.boolean());
    // On the wire the name lies between the type id and the count, although both numbers go into
    // the nested object. Moving the two object calls together would read the count out of the
    // start of the name.
    readList(r, r.u8(), 4 + textBytes, imbuement->mutable_astral_sources(), [&r](pp::ImbuementAstralSource* source) {
        pp::AppearanceTypeAndCount* object = source->mutable_object();
        object->set_type_id(r.u16());
        source->set_name(r.text());
        object->set_count(r.u16());
    });
    imbuement->set_gold_cost(r.u32());
    imbuement->set_success_rate(r.u8());
    imbuement->set_protection_gold_cost(r.u32());
}

// Ends in a u32 weight where the fixed object ends in a u8 count, so the two object readers cannot
// stand in for each other. The caller's element size, 2 + textBytes + 4, describes this layout and
// has to change with it.
void readDailyRewardPickObject(TServerMessageBodyReader& r, pp::DailyRewardObjectInfo* object)
{
    object->mutable_object()->set_type_id(r.u16());
    object->set_name(r.text());
    object->set_weight(r.u32());
}

// The entry's kind byte has already been consumed by the loop in readDailyReward, so reading
// starts at the type id.
void readDailyRewardFixedObject(TServerMessageBodyReader& r, pp::DailyRewardObjectInfo* object)
{
    object->mutable_object()->set_type_id(r.u16());
    object->set_name(r.text());
    object->set_count(r.u8());
}

// One kind byte selects between a list to pick from and a sequence of mixed entries. Any other
// kind reads nothing further, so the smallest reward is a single byte; the size given for a reward
// set in the daily reward body relies on that.
void readDailyReward(TServerMessageBodyReader& r, pp::DailyReward* reward)
{
    const quint8 kind = r.u8();
    r.setEnum(reward, &pp::DailyReward::set_type, pp::EDailyRewardType_IsValid, kind, "daily reward type");
    if (kind == rewardPickObjects) {
        reward->set_pick_count(r.u8());
        readList(r, r.u8(), 2 + textBytes + 4, reward->mutable_objects(),
                 [&r](pp::DailyRewardObjectInfo* object) { readDailyRewardPickObject(r, object); });
    } else if (kind == rewardFixedObjects) {
        // Both totals start at 0 because entries of the same kind add up. Three entries of 5
        // wildcards, 3 wildcards and a boost of 30 leave 8 wildcards, a boost of 30 and no object.
        reward->set_prey_wildcards(0);
        reward->set_xp_boost(0);
        const quint8 entries = r.u8();
        // A plain loop is used because an entry does not always become a list element: only the
        // object kind adds one. The minimum of 1 is the kind byte that starts each entry.
        r.checkCount(entries, 1);
        for (quint8 i = 0; i < entries; ++i) {
            switch (r.u8()) {
            case rewardEntryObject:
                readDailyRewardFixedObject(r, reward->add_objects());
                break;
            case rewardEntryPreyWildcards:
                reward->set_prey_wildcards(reward->prey_wildcards() + r.u8());
                break;
            case rewardEntryXpBoost:
                reward->set_xp_boost(reward->xp_boost() + r.u16());
                break;
            default:
                break;
            }
        }
    }
}

// The text stands between the type and the streak length. The fixed part is 4 + 1 + 2 bytes, which
// is the 7 in the history list's element size.
void readDailyRewardHistoryEntry(TServerMessageBodyReader& r, pp::DailyRewardHistoryEntry* entry)
{
    entry->set_time(r.u32());
    r.setEnum(entry, &pp::DailyRewardHistoryEntry::set_type, pp::EDailyRewardHistoryType_IsValid, r.u8(),
              "daily reward history type");
    entry->set_description(r.text());
    entry->set_reward_streak_length(r.u16());
}

// Takes four bytes, amount first. It runs twice per reward rating, so 8 of the 10 bytes given for
// a rating come from here.
void readHuntingAmountReward(TServerMessageBodyReader& r, pp::PreyHuntingTaskAmountReward* reward)
{
    reward->set_amount(r.u16());
    reward->set_reward(r.u16());
}

} // namespace

// The slot id, the state and the two closing fields are read for every state; what lies between
// them depends on the state byte. The order is bonus first, then monsters, except in the active
// state, where the single monster precedes the bonus.
void TServerMessageBodyReader::read(pp::GameserverMessagePreyData* message)
{
    message->set_slot_id(u8());
    // The raw byte is kept for the switches, so the layout does not depend on what setEnum stores
    // in the message.
    const quint8 state = u8();
    setEnum(message, &pp::GameserverMessagePreyData::set_state, pp::EPreyState_IsValid, state, "prey state");
    // The bonus is four bytes: type, u16 value and grade. Three states contain it, at different
    // places, so it is read through one lambda called where each layout needs it.
    const auto readBonus = [this, message] {
        setEnum(message, &pp::GameserverMessagePreyData::set_bonus_type, pp::EPreyBonusType_IsValid, u8(),
                "prey bonus type");
        message->set_bonus_value(u16());
        message->set_bonus_grade(u8());
    };
    switch (state) {
    case PreyLocked:
        setEnum(message, &pp::GameserverMessagePreyData::set_unlock_option, pp::EPreyUnlockOption_IsValid, u8(),
                "prey unlock option");
        break;
    case PreyActive:
        // An active prey has exactly one monster and no count byte in front of it, unlike the grid
        // states, so it is added directly instead of through readList.
        readNameAndOutfit(*this, message->add_monsters());
        readBonus();
        message->set_time_left(u16());
        break;
    case PreyGridSelectionChangeMonster:
    case PreyBestiarySelectionChangeMonster:
        readBonus();
        break;
    default:
        break;
    }
    // A second switch lets the states that change a monster share list code with the plain
    // selections. State 4 reads its bonus above and then the same grid as state 3; state 6 does
    // likewise with the race ids of state 5.
    switch (state) {
    case PreyGridSelection:
    case PreyGridSelectionChangeMonster:
        readList(*this, u8(), nameAndOutfitBytes, message->mutable_monsters(),
                 [this](pp::NameAndOutfit* monster) { readNameAndOutfit(*this, monster); });
        break;
    case PreyBestiarySelection:
    case PreyBestiarySelectionChangeMonster:
        // The bestiary selection sends bare race ids with a u16 count, while the grid sends names
        // and outfits with a u8 count.
        readU16Values(*this, u16(), message->mutable_monster_race_ids());
        break;
    default:
        break;
    }
    message->set_time_until_free_list_reroll(u32());
    setEnum(message, &pp::GameserverMessagePreyData::set_automatic_extend_type, pp::EPreyAutoExtendType_IsValid, u8(),
            "prey automatic extension");
}

void TServerMessageBodyReader::read(pp::GameserverMessagePreyTimeLeft* message)
{
    message->set_slot_id(u8());
    message->set_time_left(u16());
}

// The widths are mixed: both list reroll prices and the cancel price take four bytes, the other
// four prices one byte each. The body is 16 bytes in all, and one wrong width shifts each price
// after it.
void TServerMessageBodyReader::read(pp::GameserverMessagePreyPrices* message)
{
    message->set_list_reroll_price(u32());
    message->set_bonus_reroll_price(u8());
    message->set_choose_prey_price(u8());
    message->set_hunting_task_list_reroll_price(u32());
    message->set_hunting_task_cancel_price(u32());
    message->set_hunting_task_race_selection_price(u8());
    message->set_hunting_task_reward_reroll_price(u8());
}

// Two lists follow one another: a u16 count with three bytes per race, then a u8 count with ten
// bytes per rating. Each rating holds the rewards of the small hunt before those of the big hunt.
void TServerMessageBodyReader::read(pp::GameserverMessagePreyHuntingTaskBaseData* message)
{
    readList(*this, u16(), 3, message->mutable_race_difficulties(), [this](pp::PreyHuntingTaskRaceAndDifficulty* race) {
        race->set_race_id(u16());
        setEnum(race, &pp::PreyHuntingTaskRaceAndDifficulty::set_difficulty, pp::EMonsterDifficulty_IsValid, u8(),
                "monster difficulty");
    });
    readList(*this, u8(), 10, message->mutable_reward_ratings(),
             [this](pp::PreyHuntingTaskDifficultyRewardRating* rating) {
                 setEnum(rating, &pp::PreyHuntingTaskDifficultyRewardRating::set_difficulty,
                         pp::EMonsterDifficulty_IsValid, u8(), "monster difficulty");
                 rating->set_reward_rating(u8());
                 readHuntingAmountReward(*this, rating->mutable_small_hunt());
                 readHuntingAmountReward(*this, rating->mutable_big_hunt());
             });
}

// Laid out like the prey data body: slot and state first, the state's own fields next, and the
// reroll time last whatever the state is.
void TServerMessageBodyReader::read(pp::GameserverMessagePreyHuntingTaskData* message)
{
    message->set_slot_id(u8());
    const quint8 state = u8();
    setEnum(message, &pp::GameserverMessagePreyHuntingTaskData::set_state, pp::EPreyHuntingTaskState_IsValid, state,
            "hunting task state");
    switch (state) {
    case TaskLocked:
        setEnum(message, &pp::GameserverMessagePreyHuntingTaskData::set_unlock_option, pp::EPreyUnlockOption_IsValid,
                u8(), "prey unlock option");
        break;
    case TaskSelectionGrid:
    case TaskSelectionAll:
        readList(*this, u16(), 3, message->mutable_races(), [this](pp::PreyHuntingTaskRaceAndUnlockState* race) {
            race->set_race_id(u16());
            race->set_big_hunt_amount_unlocked(boolean());
        });
        break;
    case TaskRunning:
    case TaskFinished: {
        // A running or finished task concerns one race, sent without a count. It still goes into
        // the races list, so a reader of the message finds it in the same field as a selection.
        pp::PreyHuntingTaskRaceAndUnlockState* race = message->add_races();
        race->set_race_id(u16());
        // The wire has no unlock flag in these states, so false is filled in here. The boolean
        // that follows says whether the big amount was selected and belongs to the message, not to
        // the race.
        race->set_big_hunt_amount_unlocked(false);
        message->set_big_hunt_amount_selected(boolean());
        message->set_amount_to_hunt(u16());
        message->set_amount_hunted(u16());
        message->set_reward_rating(u8());
        break;
    }
    default:
        break;
    }
    message->set_time_until_free_list_reroll(u32());
}

void TServerMessageBodyReader::read(pp::GameserverMessageImbuingDialogRefresh* message)
{
    readTypeWithTier(*this, message, &pp::GameserverMessageImbuingDialogRefresh::set_object_type_id,
                     &pp::GameserverMessageImbuingDialogRefresh::set_upgrade_tier);
    readList(*this, u8(), 1, message->mutable_imbuement_slots(), [this](pp::ImbuementSlotData* slot) {
        const bool imbued = boolean();
        slot->set_is_imbued(imbued);
        // An empty slot consists of its flag alone, which is why the list counts only one byte per
        // slot. The return leaves the lambda for this slot; the slots after it are still read.
        if (!imbued)
            return;
        readImbuementData(*this, slot->mutable_imbuement());
        slot->set_remaining_time(u32());
        slot->set_clearing_gold_cost(u32());
    });
    readList(*this, u16(), imbuementBytes, message->mutable_imbuements(),
             [this](pp::ImbuementData* imbuement) { readImbuementData(*this, imbuement); });
    // This count is four bytes wide, unlike the u8 slot count and the u16 imbuement count before
    // it.
    readList(*this, u32(), 4, message->mutable_astral_source_counts(),
             [this](pp::AppearanceTypeAndCount* element) { readTypeAndCount16(*this, element); });
}

void TServerMessageBodyReader::read(pp::GameserverMessageImbuementDurations* message)
{
    // position, object type id, slot count.
    readList(*this, u8(), 1 + objectBytes + 1, message->mutable_items(), [this](pp::ImbueableItemInfo* item) {
        setEnum(item, &pp::ImbueableItemInfo::set_inventory_position, pp::EInventoryPosition_IsValid, u8(),
                "inventory position");
        readAppearanceInstance(item->mutable_object());
        // The slot count belongs to the item just read, so it follows the object and not the item
        // count. As in the imbuing dialog, a slot without an imbuement ends after its flag.
        readList(*this, u8(), 1, item->mutable_imbuement_slots(), [this](pp::ImbuementInfo* slot) {
            const bool imbued = boolean();
            slot->set_has_imbuement(imbued);
            if (!imbued)
                return;
            slot->set_name(text());
            slot->set_icon_id(u16());
            slot->set_remaining_seconds(u32());
            slot->set_time_running(boolean());
        });
    });
}

// Two bytes steer the optional fields. A collectable byte other than 0 is followed by a text.
// Streak state 2 adds a u32 end time and a u16 joker count, state 1 the joker count alone, and any
// other state goes straight on to the streak length.
void TServerMessageBodyReader::read(pp::GameserverMessageOpenRewardWall* message)
{
    message->set_is_using_reward_shrine(boolean());
    message->set_next_reward_unlock_time(u32());
    message->set_next_reward_position(u8());
    const quint8 collectable = u8();
    setEnum(message, &pp::GameserverMessageOpenRewardWall::set_collectable, pp::EDailyRewardCollectable_IsValid,
            collectable, "daily reward collectability");
    if (collectable != notFullyCollectable)
        message->set_not_collectable_text(text());
    const quint8 streak = u8();
    setEnum(message, &pp::GameserverMessageOpenRewardWall::set_streak_state, pp::EDailyRewardStreak_IsValid, streak,
            "daily reward streak state");
    // The end time has to be read before the jokers, since a running streak carries both in this
    // order.
    if (streak == streakRunning)
        message->set_streak_end_time(u32());
    if (streak == streakExpired || streak == streakRunning)
        message->set_jokers_needed(u16());
    message->set_reward_streak_length(u16());
}

void TServerMessageBodyReader::read(pp::GameserverMessageDailyRewardBasic* message)
{
    // Two rewards of one kind byte each at least.
    readList(*this, u8(), 2, message->mutable_reward_sets(), [this](pp::DailyRewardSet* set) {
        // The free reward precedes the premium one, and each starts with its own kind byte, so the
        // two halves of a set may have different layouts.
        readDailyReward(*this, set->mutable_free_reward());
        readDailyReward(*this, set->mutable_premium_reward());
    });
    readList(*this, u8(), textBytes + 1, message->mutable_resting_area_bonuses(),
             [this](pp::RestingAreaBonusEntry* bonus) {
                 bonus->set_name(text());
                 bonus->set_required_reward_streak_length(u8());
             });
    message->set_max_free_reward_streak_length(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageDailyRewardHistory* message)
{
    readList(*this, u8(), 7 + textBytes, message->mutable_entries(),
             [this](pp::DailyRewardHistoryEntry* entry) { readDailyRewardHistoryEntry(*this, entry); });
}

void TServerMessageBodyReader::read(pp::GameserverMessageDailyRewardCollectionState* message)
{
    message->set_reward_ready(boolean());
}

// The bonus text is read whatever the two flags say, so it is present on the wire even when there
// is no bonus.
void TServerMessageBodyReader::read(pp::GameserverMessageRestingAreaState* message)
{
    message->set_in_resting_area(boolean());
    message->set_has_bonus(boolean());
    message->set_bonus_text(text());
}

} // namespace orvan::protocol
