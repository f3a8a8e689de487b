// The cyclopedia: every page of the character information, the map data and
// the houses.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_cyclopedia.pb.h"
#include "protobuf/protocol/types_general.pb.h"
#include "protobuf/protocol/types_imbuing.pb.h"
#include "protobuf/protocol/types_outfit.pb.h"
#include "protobuf/protocol/types_social.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/enummirror.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// Pages of the character information.
enum ECharacterInfoPage : quint8 {
    // The numbers are those of the page byte in the body. The switch compares the raw byte with
    // them, so a byte without a name here goes to the default branch. The asserts below tie all
    // twelve to the schema, because the same byte is also stored as the schema's info_type.
    PageCharacter = 0,
    PageGeneralStatistics = 1,
    PageCombatStatistics = 2,
    PageDeaths = 3,
    PageKills = 4,
    PageAchievements = 5,
    PageItems = 6,
    PageOutfitsMountsSummons = 7,
    PageStorePurchases = 8,
    PageInspectCharacter = 9,
    PageAccountInfos = 10,
    PageTitles = 11,
};

// ECharacterInfoPage mirrors ECharacterInfoType of the schema by number.
static_assert(::shared::sameNumber(PageCharacter, pp::CHARACTERINFO_DATA_CHARACTER));
static_assert(::shared::sameNumber(PageDeaths, pp::CHARACTERINFO_DATA_DEATHS));
static_assert(::shared::sameNumber(PageKills, pp::CHARACTERINFO_DATA_KILLS));
static_assert(::shared::sameNumber(PageAchievements, pp::CHARACTERINFO_DATA_ACHIEVEMENTS));
static_assert(::shared::sameNumber(PageItems, pp::CHARACTERINFO_DATA_ITEMS));
static_assert(::shared::sameNumber(PageOutfitsMountsSummons, pp::CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS));
static_assert(::shared::sameNumber(PageStorePurchases, pp::CHARACTERINFO_DATA_STORE_PURCHASES));
static_assert(::shared::sameNumber(PageInspectCharacter, pp::CHARACTERINFO_DATA_INSPECT_CHARACTER));
static_assert(::shared::sameNumber(PageAccountInfos, pp::CHARACTERINFO_DATA_ACCOUNTINFOS));
static_assert(::shared::sameNumber(PageTitles, pp::CHARACTERINFO_DATA_TITLES));
static_assert(::shared::sameNumber(PageGeneralStatistics, pp::CHARACTERINFO_DATA_GENERALSTATS));
static_assert(::shared::sameNumber(PageCombatStatistics, pp::CHARACTERINFO_DATA_COMBATSTATS));

// Kinds of cyclopedia map data.
enum EMapDataKind : quint8 {
    // The kind byte selects which part of the map data message is filled. It is not stored itself,
    // so a receiver learns the kind from the part that is present.
    MapStaticMarker = 0,
    MapAreaUnlock = 1,
    MapRaid = 2,
    MapImminentRaidArea = 3,
    MapImminentRaidSubArea = 4,
    MapViewpoints = 5,
    MapPassage = 6,
    MapSubAreaMonsters = 7,
    MapMonsterKnowledge = 8,
    MapAreaDonations = 9,
    MapPlayerArea = 10,
};

// Shares its name with the schema's enum, so the pp:: prefix decides which of the two is meant.
// This one names the raw state byte in readHouseData, where the state decides which fields follow.
enum EHouseState : quint8 {
    HouseAuctioned = 0,
    HouseUnoccupied = 1,
    HouseRented = 2,
    HouseTransferPending = 3,
    HouseMoveOutPending = 4,
};

// EHouseState mirrors EHouseState of the schema by number.
static_assert(::shared::sameNumber(HouseAuctioned, pp::HOUSE_STATE_AUCTIONED));
static_assert(::shared::sameNumber(HouseUnoccupied, pp::HOUSE_STATE_UNOCCUPIED));
static_assert(::shared::sameNumber(HouseRented, pp::HOUSE_STATE_RENTED));
static_assert(::shared::sameNumber(HouseTransferPending, pp::HOUSE_STATE_TRANSFERPENDING));
static_assert(::shared::sameNumber(HouseMoveOutPending, pp::HOUSE_STATE_MOVEOUTPENDING));
// Protobuf sets EHouseState_MAX to the largest value of the schema's enum, so a state added there
// with a higher number stops the build here. readHouseData has to learn its layout first: it ends
// the record after a state byte it does not know, and extra fields would then be read as the next
// house.
static_assert(::shared::sameNumber(HouseMoveOutPending, pp::EHouseState_MAX));

constexpr quint8 houseActionBid = 1;
// Size of one coordinate in the body. It gives the smallest size of a viewpoint: 5 + 1 for its
// type = 6.
constexpr quint64 coordinateBytes = 5;

// Four bytes with no look type in front, for colours that belong to a whole list of outfits or
// mounts and not to one entry.
void readOutfitColours(TServerMessageBodyReader& r, pp::OutfitColor* colours)
{
    colours->set_head(r.u8());
    colours->set_torso(r.u8());
    colours->set_legs(r.u8());
    colours->set_detail(r.u8());
}

void readGeneralStatistics(TServerMessageBodyReader& r, pp::CharacterInfoGeneralStatistics* stats)
{
    stats->set_experience(r.u64());
    stats->set_level(r.u16());
    stats->set_level_percent(r.u8());
    // The numbered fields still have to be read at their own widths to keep hit_points and what
    // follows in place: these five take two bytes each, general_value_17 further down takes one.
    stats->set_general_value_4(r.u16());
    stats->set_general_value_6(r.u16());
    stats->set_general_value_7(r.u16());
    stats->set_general_value_8(r.u16());
    stats->set_general_value_9(r.u16());
    stats->set_general_flag_10(r.boolean());
    stats->set_hit_points(r.u32());
    stats->set_max_hit_points(r.u32());
    stats->set_mana(r.u32());
    stats->set_max_mana(r.u32());
    stats->set_general_value_17(r.u8());
    stats->set_stamina(r.u16());
    stats->set_food_time(r.u16());
    stats->set_offline_training(r.u16());
    // SkillInfo is filled at two widths: this pair takes 2 + 2 bytes, the capacity after it 4 + 4.
    // One shared reader for both would misplace free_capacity and the two lists.
    pp::SkillInfo* pair = stats->mutable_general_pair_21();
    pair->set_level(r.u16());
    pair->set_base_level(r.u16());
    pp::SkillInfo* capacity = stats->mutable_capacity();
    capacity->set_level(r.u32());
    capacity->set_base_level(r.u32());
    stats->set_free_capacity(r.u32());
    // The smallest size of 9 is one byte for the skill type and eight for the part that
    // readSkillInfo takes.
    readList(r, r.u8(), 9, stats->mutable_skills(), [&r](pp::CharacterInfoSkill* skill) {
        r.setEnum(skill, &pp::CharacterInfoSkill::set_skill_type, pp::ECharacterInfoSkillType_IsValid, r.u8(),
                  "character information skill type");
        readSkillInfo(r, skill->mutable_skill());
    });
    readList(r, r.u8(), 3, stats->mutable_magic_boosts(), [&r](pp::CharacterInfoMagicSkillBoost* boost) {
        r.setEnum(boost, &pp::CharacterInfoMagicSkillBoost::set_damage_type, pp::EDamageType_IsValid, r.u8(),
                  "damage type");
        boost->set_boost(r.s16());
    });
}

void readCombatStatistics(TServerMessageBodyReader& r, pp::CharacterInfoCombatStatistics* stats)
{
    using TStats = pp::CharacterInfoCombatStatistics;
    // Loops over pointers to the mutable_ methods, so the order of this list is the order in the
    // body. The eight skills lie back to back here, while the player skills message has the magic
    // boosts between mana leech and onslaught.
    for (pp::PercentSkillInfo* (TStats::*percent)() :
         {&TStats::mutable_critical_hit_chance, &TStats::mutable_critical_extra_damage, &TStats::mutable_life_leech,
          &TStats::mutable_mana_leech, &TStats::mutable_onslaught, &TStats::mutable_ruse, &TStats::mutable_momentum,
          &TStats::mutable_transcendence})
        readPercentSkillInfo(r, (stats->*percent)());
    stats->set_cleave_percent(r.u16());
    stats->set_magic_shield_capacity_flat(r.u16());
    stats->set_magic_shield_capacity_percent(r.u16());
    // There is no count in front of the five ranges, so all five values are read every time.
    stats->set_perfect_shot_damage_range_1(r.u16());
    stats->set_perfect_shot_damage_range_2(r.u16());
    stats->set_perfect_shot_damage_range_3(r.u16());
    stats->set_perfect_shot_damage_range_4(r.u16());
    stats->set_perfect_shot_damage_range_5(r.u16());
    stats->set_damage_reflection(r.u16());
    stats->set_current_blessings(r.u8());
    stats->set_max_blessings(r.u8());
    stats->set_attack_value(r.u16());
    r.setEnum(stats, &TStats::set_attack_damage_type, pp::EDamageType_IsValid, r.u8(), "damage type");
    stats->set_special_attack_conversion_percent(r.u8());
    r.setEnum(stats, &TStats::set_special_attack_damage_type, pp::EDamageType_IsValid, r.u8(), "damage type");
    stats->set_armor_value(r.u16());
    stats->set_defense_value(r.u16());
    stats->set_mitigation_percent(r.decimal());
    readList(r, r.u8(), 3, stats->mutable_damage_reductions(), [&r](pp::EquipmentDamageReduction* reduction) {
        r.setEnum(reduction, &pp::EquipmentDamageReduction::set_damage_type, pp::EDamageType_IsValid, r.u8(),
                  "damage type");
        reduction->set_reduction(r.s16());
    });
    // 4 bytes an entry. The remaining time has 16 bits and so ends at 65535 seconds, a little over
    // 18 hours.
    readList(r, r.u8(), 4, stats->mutable_concoctions(), [&r](pp::ConcoctionInformation* concoction) {
        concoction->set_object_type_id(r.u16());
        concoction->set_seconds_remaining(r.u16());
    });
}

void readAchievements(TServerMessageBodyReader& r, pp::CharacterInfoAchievements* achievements)
{
    achievements->set_achievement_points(r.u16());
    achievements->set_secret_achievement_count(r.u16());
    // The smallest size of 7 is id 2, unlock time 4 and secret flag 1. That is the whole entry of
    // an achievement that is not secret; a secret one goes on with its name, description and
    // grade.
    readList(r, r.u16(), 7, achievements->mutable_achievements(), [&r](pp::AchievementData* achievement) {
        achievement->set_achievement_id(r.u16());
        achievement->set_unlock_time(r.u32());
        const bool secret = r.boolean();
        achievement->set_is_secret(secret);
        // Leaves the lambda, not the list: the next achievement starts right after this flag.
        if (!secret)
            return;
        achievement->set_name(r.text());
        achievement->set_description(r.text());
        achievement->set_grade(r.u8());
    });
}

void readItemDetails(TServerMessageBodyReader& r, google::protobuf::RepeatedPtrField<pp::CharacterInfoItemDetail>* list)
{
    // The 6 bytes are the type id (2) and the amount (4). Where readTypeWithTier takes tier bytes
    // as well, they come on top of this smallest size.
    readList(r, r.u16(), 6, list, [&r](pp::CharacterInfoItemDetail* item) {
        readTypeWithTier(r, item, &pp::CharacterInfoItemDetail::set_object_type_id,
                         &pp::CharacterInfoItemDetail::set_tier);
        item->set_amount(r.u32());
    });
}

// Look type, name, [add-ons,] source and store offer id.
void readOwnedAppearances(TServerMessageBodyReader& r,
                          google::protobuf::RepeatedPtrField<pp::AvailableOutfitData>* list, bool withAddons)
{
    // The size has to follow withAddons just as the lambda does: textBytes + 8 with the add-ons
    // byte, textBytes + 7 without it.
    readList(r, r.u16(), 2 + textBytes + (withAddons ? 1 : 0) + 1 + 4, list,
             [&r, withAddons](pp::AvailableOutfitData* outfit) {
                 outfit->set_look_type(r.u16());
                 outfit->set_name(r.text());
                 // Mounts and summon skins come without this byte. Reading it for them would take
                 // the source as add-ons and shift the rest of the list.
                 if (withAddons)
                     outfit->set_addons(r.u8());
                 r.setEnum(outfit, &pp::AvailableOutfitData::set_source, pp::EOutfitSource_IsValid, r.u8(),
                           "outfit source");
                 outfit->set_store_offer_id(r.u32());
             });
}

void readOutfitsMountsSummons(TServerMessageBodyReader& r, pp::CharacterInfoOutfitsMountsSummonSkins* data)
{
    readOwnedAppearances(r, data->mutable_outfits(), true);
    // The colours follow only a list with entries; after an empty one the next bytes are already
    // the count of the mounts. The test uses the size of the message field, which relies on the
    // field having been empty before the call. Summon skins have no colours after them.
    if (data->outfits_size() != 0)
        readOutfitColours(r, data->mutable_outfit_colors());
    readOwnedAppearances(r, data->mutable_mounts(), false);
    if (data->mounts_size() != 0)
        readOutfitColours(r, data->mutable_mount_colors());
    readOwnedAppearances(r, data->mutable_summon_skins(), false);
}

void readStorePurchases(TServerMessageBodyReader& r, pp::CharacterInfoStorePurchases* purchases)
{
    purchases->set_remaining_store_xp_boost(r.u32());
    purchases->set_remaining_daily_reward_xp_boost(r.u32());
    readList(r, r.u8(), textBytes + 1, purchases->mutable_store_blessings(),
             [&r](pp::CharacterInfoStoreBlessingDetail* blessing) {
                 blessing->set_name(r.text());
                 blessing->set_count(r.u8());
             });
    purchases->set_prey_slots(r.u8());
    purchases->set_prey_wildcards(r.u8());
    purchases->set_collection_tokens(r.u8());
    purchases->set_has_charm_expansion(r.boolean());
    purchases->set_hirelings(r.u8());
    const quint8 jobs = r.u8();
    // The jobs have a count of their own, apart from the number of hirelings before it. They are
    // enum values, so they are appended through add_hireling_jobs and not through readList.
    r.checkCount(jobs, 1);
    for (quint8 i = 0; i < jobs; ++i)
        r.setEnum(purchases, &pp::CharacterInfoStorePurchases::add_hireling_jobs, pp::EHirelingJob_IsValid, r.u8(),
                  "hireling job");
    readList(r, r.u8(), textBytes + 1, purchases->mutable_hireling_outfits(),
             [&r](pp::CharacterInfoHirelingOutfitDetail* outfit) {
                 outfit->set_name(r.text());
                 outfit->set_count(r.u8());
             });
    // The one list on this page with a 16-bit count. Its smallest entry is the type id (2), the
    // name and the count (1).
    readList(r, r.u16(), 2 + textBytes + 1, purchases->mutable_house_items(),
             [&r](pp::CharacterInfoHouseItemDetail* item) {
                 item->set_object_type_id(r.u16());
                 item->set_name(r.text());
                 item->set_count(r.u8());
             });
}

void readAccountInfos(TServerMessageBodyReader& r, pp::CharacterInfoAccountInfos* infos)
{
    // A false flag is the whole page: the other fields stay unset, and can_show_account_info tells
    // the receiver why.
    const bool shown = r.boolean();
    infos->set_can_show_account_info(shown);
    if (!shown)
        return;
    infos->set_is_online(r.boolean());
    infos->set_is_premium(r.boolean());
    infos->set_loyalty_title(r.text());
    readList(r, r.u8(), 4 + textBytes, infos->mutable_badges(), [&r](pp::FriendAccountSearchBadgeInfo* badge) {
        badge->set_badge_id(r.u32());
        badge->set_badge_name(r.text());
    });
}

void readTitles(TServerMessageBodyReader& r, pp::CharacterInfoTitles* titles)
{
    titles->set_current_title_id(r.u8());
    // The smallest size is one byte of id, two texts and two flags of one byte each.
    readList(r, r.u8(), 1 + 2 * textBytes + 2, titles->mutable_titles(), [&r](pp::CharacterTitle* title) {
        title->set_title_id(r.u8());
        title->set_name(r.text());
        title->set_description(r.text());
        title->set_is_permanent(r.boolean());
        title->set_is_unlocked(r.boolean());
    });
}

// The page numbers of the death and kill lists.
void readListPages(TServerMessageBodyReader& r, pp::GameserverMessageCyclopediaCharacterInfo* message)
{
    // These four bytes come before the count of the list, so both page cases call this first.
    // current_page is a place in a longer list and has nothing to do with ECharacterInfoPage.
    message->set_current_page(r.u16());
    message->set_number_of_pages(r.u16());
}

// Reads just the fields that the state calls for. The shortest record is an unoccupied house, 4 +
// 1 + 1 = 6 bytes, which is the smallest size given to readList for the current houses. Longer
// forms depend on flags read on the way, so the order of reads and tests must stay as it is.
void readHouseData(TServerMessageBodyReader& r, pp::HouseData* house)
{
    house->set_house_id(r.u32());
    house->set_is_rentable(r.boolean());
    const quint8 state = r.u8();
    r.setEnum(house, &pp::HouseData::set_state, pp::EHouseState_IsValid, state, "house state");
    if (state == HouseAuctioned) {
        house->set_highest_bidder_name(r.text());
        // The flag is read here, but the limit it announces comes last, after the error code and
        // the bid details, hence the local.
        const bool limitSet = r.boolean();
        house->set_own_bid_limit_set(limitSet);
        house->set_bid_error_code(r.u8());
        // An empty name means that no bid details follow. Without a bidder and a limit, the
        // auction part is the name, the flag and the error code; a bidder adds 12 bytes (4 + 8)
        // and a limit another 8.
        if (!house->highest_bidder_name().empty()) {
            house->set_auction_end(r.u32());
            house->set_highest_bid(r.u64());
        }
        if (limitSet)
            house->set_own_bid_limit(r.u64());
        return;
    }
    // Unoccupied houses and unknown state bytes end after the state. The three states that go on
    // share the renter part below, and a rented house has nothing after that part.
    if (state != HouseRented && state != HouseTransferPending && state != HouseMoveOutPending)
        return;
    house->set_renter_name(r.text());
    house->set_paid_until(r.u32());
    // Decides about error codes in two places: the two right below, and a cancel code at the end
    // of a pending transfer or move-out. Without the flag none of them is in the body.
    const bool ownHouse = r.boolean();
    house->set_is_own_house(ownHouse);
    if (ownHouse) {
        house->set_move_out_error_code(r.u8());
        house->set_transfer_error_code(r.u8());
    }
    if (state == HouseTransferPending) {
        house->set_transfer_date(r.u32());
        house->set_new_owner_name(r.text());
        house->set_new_owner_accepted(r.boolean());
        house->set_transfer_price(r.u64());
        const bool offeredToMe = r.boolean();
        house->set_is_offered_to_me(offeredToMe);
        // The accept and reject codes come before the cancel code in the body. The two flags are
        // tested independently, so either group can be there without the other.
        if (offeredToMe) {
            house->set_accept_transfer_error_code(r.u8());
            house->set_reject_transfer_error_code(r.u8());
        }
        if (ownHouse)
            house->set_cancel_transfer_error_code(r.u8());
    } else if (state == HouseMoveOutPending) {
        house->set_move_out_date(r.u32());
        if (ownHouse)
            house->set_cancel_move_out_error_code(r.u8());
    }
}

} // namespace

void TServerMessageBodyReader::read(pp::GameserverMessageCyclopediaCharacterInfo* message)
{
    const quint8 page = u8();
    setEnum(message, &pp::GameserverMessageCyclopediaCharacterInfo::set_info_type, pp::ECharacterInfoType_IsValid, page,
            "character information page");
    const quint8 error = u8();
    setEnum(message, &pp::GameserverMessageCyclopediaCharacterInfo::set_error, pp::ECharacterInfoError_IsValid, error,
            "character information error");
    // With an error no page content follows, and the body is just these two bytes. Info type and
    // error are set by then, so a receiver can still see which page failed.
    if (error != 0)
        return;
    switch (page) {
    case PageCharacter: {
        pp::CharacterInfoBaseInformation* base = message->mutable_base_information();
        base->set_name(text());
        base->set_vocation(text());
        base->set_level(u16());
        readOutfit(base->mutable_outfit(), true, true, true);
        base->set_is_own_character(boolean());
        base->set_title(text());
        break;
    }
    case PageGeneralStatistics:
        readGeneralStatistics(*this, message->mutable_general_statistics());
        break;
    case PageCombatStatistics:
        readCombatStatistics(*this, message->mutable_combat_statistics());
        break;
    case PageDeaths:
        readListPages(*this, message);
        readList(*this, u16(), 4 + textBytes, message->mutable_deaths(), [this](pp::CharacterInfoDeath* death) {
            death->set_time(u32());
            death->set_description(text());
        });
        break;
    case PageKills:
        readListPages(*this, message);
        // A kill has the same time and description as a death plus one status byte, hence the
        // extra 1.
        readList(*this, u16(), 4 + textBytes + 1, message->mutable_kills(), [this](pp::CharacterInfoKill* kill) {
            kill->set_time(u32());
            kill->set_description(text());
            setEnum(kill, &pp::CharacterInfoKill::set_status, pp::EUnjustifiedStatus_IsValid, u8(),
                    "unjustified kill status");
        });
        break;
    case PageAchievements:
        readAchievements(*this, message->mutable_achievements());
        break;
    case PageItems: {
        pp::CharacterInfoItemList* items = message->mutable_items();
        // Five lists of the same form, one after the other. Nothing in them says which is which,
        // so the order of the calls decides where an item is filed. An empty list still takes its
        // two count bytes.
        readItemDetails(*this, items->mutable_inventory_items());
        readItemDetails(*this, items->mutable_store_inbox_items());
        readItemDetails(*this, items->mutable_stash_items());
        readItemDetails(*this, items->mutable_depot_items());
        readItemDetails(*this, items->mutable_inbox_items());
        break;
    }
    case PageOutfitsMountsSummons:
        readOutfitsMountsSummons(*this, message->mutable_outfits_mounts_summon_skins());
        break;
    case PageStorePurchases:
        readStorePurchases(*this, message->mutable_store_purchases());
        break;
    case PageInspectCharacter:
        // position, name, object, icon count, pair count.
        readList(*this, u8(), 1 + textBytes + objectBytes + 2, message->mutable_inspected_objects(),
                 [this](pp::InspectObjectInformation* object) { readInspectedObject(*this, object, true); });
        // The character comes after the counted objects and is not part of their count. It is
        // appended to the same field, so with three objects it is the entry at index 3; the last
        // entry is the character.
        readInspectedCharacter(*this, message->add_inspected_objects());
        break;
    case PageAccountInfos:
        readAccountInfos(*this, message->mutable_account_infos());
        break;
    case PageTitles:
        readTitles(*this, message->mutable_titles());
        break;
    default:
        // The skill wheel page and unknown pages carry nothing more.
        break;
    }
}

void TServerMessageBodyReader::read(pp::GameserverMessageCyclopediaMapData* message)
{
    switch (u8()) {
    case MapStaticMarker: {
        pp::CyclopediaMapDataStaticMarker* marker = message->mutable_static_marker();
        readCoordinate(marker->mutable_position());
        marker->set_icon(u8());
        marker->set_description(text());
        break;
    }
    case MapAreaUnlock: {
        pp::CyclopediaMapDataAreaUnlock* unlock = message->mutable_area_unlock();
        readList(*this, u16(), 4, unlock->mutable_unlocked_areas(), [this](pp::CyclopediaMapUnlockedArea* area) {
            area->set_area_id(u16());
            setEnum(area, &pp::CyclopediaMapUnlockedArea::set_explore_grade, pp::EExploreGrade_IsValid, u8(),
                    "explore grade");
            // Dividing by 100.0 keeps the fraction: 75 becomes 0.75, where an integer division by
            // 100 would give 0.
            area->set_explored_fraction(static_cast<float>(u8() / 100.0));
        });
        readU16Values(*this, u16(), unlock->mutable_first_area_ids());
        readU16Values(*this, u16(), unlock->mutable_second_area_ids());
        break;
    }
    case MapRaid: {
        pp::CyclopediaMapDataRaid* raid = message->mutable_raid();
        readCoordinate(raid->mutable_position());
        setEnum(raid, &pp::CyclopediaMapDataRaid::set_raid_change, pp::ERaidChange_IsValid, u8(), "raid change");
        break;
    }
    case MapImminentRaidArea: {
        // Area and subarea raids fill the same submessage. Which of area_id and subarea_id is
        // filled tells them apart.
        pp::CyclopediaMapDataImminentRaid* raid = message->mutable_imminent_raid();
        raid->set_area_id(u16());
        raid->set_raid_stage(u8());
        break;
    }
    case MapImminentRaidSubArea: {
        pp::CyclopediaMapDataImminentRaid* raid = message->mutable_imminent_raid();
        raid->set_subarea_id(u16());
        raid->set_raid_stage(u8());
        break;
    }
    case MapViewpoints: {
        pp::CyclopediaMapDataViewpoints* viewpoints = message->mutable_viewpoints();
        viewpoints->set_subarea_id(u16());
        // This number is separate from the count byte of the list that follows, so the list can
        // have a different length.
        viewpoints->set_viewpoint_count(u8());
        readList(*this, u8(), coordinateBytes + 1, viewpoints->mutable_viewpoints(),
                 [this](pp::CyclopediaMapDataViewpointFound* viewpoint) {
                     readCoordinate(viewpoint->mutable_position());
                     setEnum(viewpoint, &pp::CyclopediaMapDataViewpointFound::set_viewpoint_type,
                             pp::EViewpointType_IsValid, u8(), "viewpoint type");
                 });
        break;
    }
    case MapPassage: {
        // The field is repeated, but one body carries a single passage, so one element is
        // appended.
        pp::CyclopediaMapDataPassage* passage = message->add_passages();
        readCoordinate(passage->mutable_position());
        readU16Values(*this, u8(), passage->mutable_reachable_race_ids());
        break;
    }
    case MapSubAreaMonsters:
        // A list inside a list. An area without monsters takes 3 bytes (id 2, count 1) and each
        // race adds 4 (id 2, flag 1, occurrence 1), so an area with two races takes 11. The inner
        // list must be read to its end before the next area starts.
        readList(*this, u8(), 3, message->mutable_subarea_monsters(),
                 [this](pp::CyclopediaMapDataSubAreaMonsters* area) {
                     area->set_subarea_id(u16());
                     readList(*this, u8(), 4, area->mutable_races(), [this](pp::CyclopediaMapMonsterRace* race) {
                         race->set_race_id(u16());
                         race->set_race_flag(boolean());
                         setEnum(race, &pp::CyclopediaMapMonsterRace::set_occurrence,
                                 pp::EMonsterOccurrencesInVicinity_IsValid, u8(), "monster occurrence");
                     });
                 });
        break;
    case MapMonsterKnowledge: {
        pp::CyclopediaMonsterKnowledge* knowledge = message->mutable_monster_knowledge();
        knowledge->set_race_id(u16());
        knowledge->set_is_known(boolean());
        break;
    }
    case MapAreaDonations: {
        pp::CyclopediaMapDataAreaDonations* donations = message->mutable_area_donations();
        donations->set_total_gold_balance(u64());
        // 11 bytes per area: id 2, flag 1 and the 64-bit gold amount 8.
        readList(*this, u8(), 11, donations->mutable_area_donations(), [this](pp::CyclopediaMapAreaDonation* donation) {
            donation->set_area_id(u16());
            donation->set_donation_flag(boolean());
            donation->set_donated_gold(u64());
        });
        break;
    }
    case MapPlayerArea:
        message->mutable_player_area()->set_area_id(u16());
        break;
    default:
        break;
    }
}

void TServerMessageBodyReader::read(pp::GameserverMessageCyclopediaStaticHouseData* message)
{
    message->set_info_date(u32());
    message->set_total_count(u8());
    message->set_house_count(u8());
    message->set_guildhall_count(u8());
    message->set_total_limit(u8());
    message->set_house_limit(u8());
    message->set_guildhall_limit(u8());
    // The two lists differ in the width of their counts, one byte here and two for the second, so
    // the calls cannot be swapped.
    readU32Values(*this, u8(), message->mutable_first_house_ids());
    readU32Values(*this, u16(), message->mutable_second_house_ids());
}

void TServerMessageBodyReader::read(pp::GameserverMessageCyclopediaCurrentHouseData* message)
{
    readList(*this, u16(), 6, message->mutable_houses(), [this](pp::HouseData* house) { readHouseData(*this, house); });
}

void TServerMessageBodyReader::read(pp::GameserverMessageCyclopediaHouseActionResult* message)
{
    message->set_house_id(u32());
    const quint8 action = u8();
    setEnum(message, &pp::GameserverMessageCyclopediaHouseActionResult::set_action, pp::EHouseAction_IsValid, action,
            "house action");
    const quint8 result = u8();
    message->set_result_code(result);
    // One more byte follows only for a bid with result 0. A bid with another result, or another
    // action, ends with the result code and leaves has_been_outbidden unset. The test works on the
    // bytes from the stream, which is why both are kept in locals.
    if (action == houseActionBid && result == 0)
        message->set_has_been_outbidden(boolean());
}

} // namespace orvan::protocol
