// The friend system, the VIP list, team finding and the highscores.
#include "protocol/protocollogging.h"
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_social.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "shared/enummirror.h"

#include <functional>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// The kind byte of the friend system body, which selects one of seven layouts. The values 1 and 7
// have no name here and fall into the default branch, which reads nothing after the kind byte.
enum EFriendSystemDataType : quint8 {
    FriendError = 0,
    FriendList = 2,
    FriendInviteList = 3,
    FriendBlacklist = 4,
    FriendAccountSearch = 5,
    FriendBadgeList = 6,
    FriendSettings = 8,
};

// EFriendSystemDataType mirrors EFriendSystemDataType of the schema by number.
static_assert(::shared::sameNumber(FriendError, pp::FRIENDSYSTEM_DATATYPE_ERROR));
// As the numbers select the layout, a mismatch with the schema has to stop the build; at run time
// an invite list would be read as some other list.
static_assert(::shared::sameNumber(FriendInviteList, pp::FRIENDSYSTEM_DATATYPE_INVITELIST));
static_assert(::shared::sameNumber(FriendBlacklist, pp::FRIENDSYSTEM_DATATYPE_BLACKLIST));
static_assert(::shared::sameNumber(FriendAccountSearch, pp::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH));
static_assert(::shared::sameNumber(FriendBadgeList, pp::FRIENDSYSTEM_DATATYPE_BADGELIST));
static_assert(::shared::sameNumber(FriendSettings, pp::FRIENDSYSTEM_DATATYPE_SETTINGS));
static_assert(::shared::sameNumber(FriendList, pp::FRIENDSYSTEM_DATATYPE_FRIENDLIST));

// The one error code that is followed by a text.
constexpr quint8 friendErrorOther = 1;

// Decides how many ids close the team finder settings: one u16 for a boss or a quest, two for a
// hunt and none for any other value.
enum ETeamFinderActivity : quint8 {
    ActivityBoss = 1,
    ActivityHunt = 2,
    ActivityQuest = 3,
};

// ETeamFinderActivity mirrors ETeamFinderActivity of the schema by number.
static_assert(::shared::sameNumber(ActivityBoss, pp::TEAM_FINDER_ACTIVTY_BOSS));
static_assert(::shared::sameNumber(ActivityHunt, pp::TEAM_FINDER_ACTIVTY_HUNT));
static_assert(::shared::sameNumber(ActivityQuest, pp::TEAM_FINDER_ACTIVTY_QUEST));

// Six numbers and the activity kind.
constexpr quint64 teamFinderSettingsBytes = 13 + 1;

// The vocation filter comes as a signed number (-1 for any vocation), which
// the unsigned check of the body reader cannot take.
void setVocationFilter(TServerMessageBodyReader& r, qint32 value, const std::function<void(pp::EVocationFilter)>& set)
{
    // The test uses the signed value, so -1 reaches the enumeration check as -1 and not as a large
    // unsigned number. The target is passed as a function because the filter goes into a list
    // entry in one place and into the message itself in the other.
    if (!pp::EVocationFilter_IsValid(value)) {
        qCWarning(lcServerTranslator).nospace()
            << "Gameserver message " << r.messageKind() << ": value " << value
            << " of vocation filter is not in its enumeration; the field is left unset";
        // Leaving here loses only the field. The four bytes were consumed by the caller, so
        // reading goes on at the right place.
        return;
    }
    set(static_cast<pp::EVocationFilter>(value));
}

// Shared by the leader and member bodies. The first 13 bytes are fixed, then the activity byte
// decides the rest: 16 bytes in total for a boss or quest, 18 for a hunt. teamFinderSettingsBytes
// counts the 14 bytes that are there for any activity and must follow a change made here.
void readTeamFinderSettings(TServerMessageBodyReader& r, pp::TeamFinderSettings* settings)
{
    settings->set_min_level(r.u16());
    settings->set_max_level(r.u16());
    settings->set_vocation_mask(r.u8());
    settings->set_team_size(r.u16());
    settings->set_free_slots(r.u16());
    settings->set_start_time(r.u32());
    pp::TeamFinderActivity* activity = settings->mutable_activity();
    const quint8 kind = r.u8();
    r.setEnum(activity, &pp::TeamFinderActivity::set_activity_type, pp::ETeamFinderActivity_IsValid, kind,
              "team finder activity");
    switch (kind) {
    case ActivityBoss:
        activity->set_boss_race_id(r.u16());
        break;
    case ActivityHunt:
        activity->set_hunt_area_id(r.u16());
        activity->set_hunt_subarea_id(r.u16());
        break;
    case ActivityQuest:
        activity->set_quest_id(r.u16());
        break;
    default:
        break;
    }
}

// The ids, texts and level describe the character, while the group and the closing number belong
// to the entry around it. The calls follow the wire, so the entry's own fields come after the
// outfit.
void readFriendListEntry(TServerMessageBodyReader& r, pp::FriendListEntry* entry)
{
    pp::FriendCharacterData* character = entry->mutable_character();
    // Not on the wire: the friend, invite and blacklist readers fill in true, and only the account
    // search sends this flag for each character.
    character->set_is_main_character(true);
    character->set_account_id(r.u32());
    character->set_character_id(r.u32());
    character->set_character_name(r.text());
    character->set_title(r.text());
    character->set_world_name(r.text());
    character->set_vocation(r.text());
    character->set_level(r.u16());
    r.readOutfit(character->mutable_outfit(), true, true, true);
    r.setEnum(entry, &pp::FriendListEntry::set_group, pp::EFriendSystemGroup_IsValid, r.u8(), "friend group");
    entry->set_extra_value(r.u32());
}

// Holds less than a friend entry: there is no character id, world, vocation, level or outfit, so
// those fields stay unset. The fixed part is nine bytes, the flag, the account id and the date,
// beside three texts.
void readFriendInvite(TServerMessageBodyReader& r, pp::FriendInviteListEntry* entry)
{
    entry->set_is_sent_invitation(r.boolean());
    pp::FriendCharacterData* character = entry->mutable_character();
    character->set_is_main_character(true);
    character->set_account_id(r.u32());
    character->set_character_name(r.text());
    character->set_title(r.text());
    entry->set_inviter_name(r.text());
    entry->set_invite_date(r.u32());
}

void readAccountSearchResults(TServerMessageBodyReader& r, pp::FriendAccountSearchResults* results)
{
    results->set_account_id(r.u32());
    results->set_is_friend_or_invited(r.boolean());
    results->set_is_on_blacklist(r.boolean());
    const bool shown = r.boolean();
    results->set_show_account_info(shown);
    // When the flag is false, the online state, login time, premium flag, loyalty title and the
    // whole badge list are missing, including the badge count. The next byte is then the character
    // count.
    if (shown) {
        results->set_is_online(r.boolean());
        results->set_last_game_login(r.u32());
        results->set_is_premium(r.boolean());
        results->set_loyalty_title(r.text());
        readList(r, r.u8(), 4 + textBytes, results->mutable_badges(), [&r](pp::FriendAccountSearchBadgeInfo* badge) {
            badge->set_badge_id(r.u32());
            badge->set_badge_name(r.text());
        });
    }
    // id, name, flag, three texts, level, flag, outfit.
    readList(r, r.u8(), 4 + textBytes + 1 + 3 * textBytes + 2 + 1 + outfitBytes + 2, results->mutable_characters(),
             [&r](pp::FriendCharacterData* character) {
                 // The order differs from a friend entry: the main character flag is read after
                 // the name, and an online flag stands between level and outfit. There is no
                 // account id per character, since the results carry one for them all.
                 character->set_character_id(r.u32());
                 character->set_character_name(r.text());
                 character->set_is_main_character(r.boolean());
                 character->set_title(r.text());
                 character->set_world_name(r.text());
                 character->set_vocation(r.text());
                 character->set_level(r.u16());
                 character->set_is_online(r.boolean());
                 r.readOutfit(character->mutable_outfit(), true, true, true);
             });
}

// The fixed part is 16 bytes, rank 4, vocation 1, level 2, own flag 1 and score 8, beside three
// texts. The highscores reader spells out the same sum as the element size, so both have to change
// together.
void readHighscoreEntry(TServerMessageBodyReader& r, pp::HighscoreEntry* entry)
{
    entry->set_rank(r.u32());
    entry->set_character_name(r.text());
    entry->set_loyalty_title(r.text());
    readVocationAndPromotion(r, entry);
    entry->set_world_name(r.text());
    entry->set_level(r.u16());
    entry->set_is_own_character(r.boolean());
    // The score is read as unsigned and stored in a signed field, so values from 2^63 upwards
    // would turn negative.
    entry->set_score(static_cast<qint64>(r.u64()));
}

} // namespace

// The kind byte picks one layout, and one section of the message is filled for it; the others stay
// untouched. The counts differ in width: friends, invites and blacklist use u16, badges and
// settings u8.
void TServerMessageBodyReader::read(pp::GameserverMessageFriendSystemData* message)
{
    const quint8 kind = u8();
    setEnum(message, &pp::GameserverMessageFriendSystemData::set_data_type, pp::EFriendSystemDataType_IsValid, kind,
            "friend system data type");
    switch (kind) {
    case FriendError: {
        pp::FriendDataError* error = message->mutable_error();
        const quint8 code = u8();
        setEnum(error, &pp::FriendDataError::set_error_code, pp::EFriendSystemError_IsValid, code,
                "friend system error");
        // Only this code brings a text. For the others the body ends with the code byte.
        if (code == friendErrorOther)
            error->set_message(text());
        break;
    }
    case FriendList:
        // ids, four texts, level, outfit, group, number.
        readList(*this, u16(), 8 + 4 * textBytes + 2 + outfitBytes + 2 + 1 + 4, message->mutable_friends(),
                 [this](pp::FriendListEntry* entry) { readFriendListEntry(*this, entry); });
        break;
    case FriendInviteList:
        readList(*this, u16(), 1 + 4 + 3 * textBytes + 4, message->mutable_invites(),
                 [this](pp::FriendInviteListEntry* entry) { readFriendInvite(*this, entry); });
        break;
    case FriendBlacklist:
        // The 8 fixed bytes are the account id and the date, which stand on either side of the
        // name.
        readList(*this, u16(), 8 + textBytes, message->mutable_blacklist(), [this](pp::FriendBlacklistEntry* entry) {
            pp::FriendCharacterData* character = entry->mutable_character();
            character->set_is_main_character(true);
            character->set_account_id(u32());
            character->set_character_name(text());
            entry->set_blacklist_date(u32());
        });
        break;
    case FriendAccountSearch:
        readAccountSearchResults(*this, message->mutable_account_search_results());
        break;
    case FriendBadgeList:
        readList(*this, u8(), 4 + 2 * textBytes + 2, message->mutable_badges(), [this](pp::FriendBadgeEntry* badge) {
            badge->set_badge_id(u32());
            badge->set_badge_name(text());
            badge->set_badge_description(text());
            badge->set_is_visible(boolean());
            badge->set_is_unlocked(boolean());
        });
        break;
    case FriendSettings:
        // Four bytes per setting: the group and three flags, so a body with two groups has 8 bytes
        // after the count.
        readList(*this, u8(), 4, message->mutable_settings(), [this](pp::FriendSettingsEntry* setting) {
            setEnum(setting, &pp::FriendSettingsEntry::set_friend_group, pp::EFriendSystemGroup_IsValid, u8(),
                    "friend group");
            setting->set_show_character_info(boolean());
            setting->set_show_account_info(boolean());
            setting->set_allow_inspect(boolean());
        });
        break;
    default:
        break;
    }
}

// Fills the same nested message as the status change body, but with the full description of the
// buddy and a closing list of one-byte group ids.
void TServerMessageBodyReader::read(pp::GameserverMessageBuddyData* message)
{
    pp::BuddyInfo* buddy = message->mutable_buddyinfo();
    buddy->set_character_id(u32());
    buddy->set_name(text());
    buddy->set_description(text());
    buddy->set_icon_id(u32());
    buddy->set_notify_at_login(boolean());
    setEnum(buddy, &pp::BuddyInfo::set_status, pp::EBuddyStatus_IsValid, u8(), "buddy status");
    readU8Values(*this, u8(), buddy->mutable_group_ids());
}

// Sets only the id and the status. The name, icon and groups stay unset, so whoever handles the
// message has to find the buddy by its id.
void TServerMessageBodyReader::read(pp::GameserverMessageBuddyStatusChange* message)
{
    pp::BuddyInfo* buddy = message->mutable_buddyinfo();
    buddy->set_character_id(u32());
    setEnum(buddy, &pp::BuddyInfo::set_status, pp::EBuddyStatus_IsValid, u8(), "buddy status");
}

void TServerMessageBodyReader::read(pp::GameserverMessageBuddyGroupData* message)
{
    readList(*this, u8(), 1 + textBytes + 1, message->mutable_groups(), [this](pp::BuddyGroupInfo* group) {
        group->set_group_id(u8());
        group->set_name(text());
        group->set_editable(boolean());
    });
    // Stands after the list, so it can be read only once all the groups have been consumed.
    message->set_remaining_groups(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageTeamFinderTeamLeader* message)
{
    const quint8 result = u8();
    setEnum(message, &pp::GameserverMessageTeamFinderTeamLeader::set_info_type, pp::ETeamFinderServerInfo_IsValid,
            result, "team finder result");
    // A result other than 0 ends the body: neither settings nor a member count follow, and both
    // fields stay unset.
    if (result != 0)
        return;
    readTeamFinderSettings(*this, message->mutable_settings());
    // The last 4 in the element size covers the u16 level and the two bytes for vocation and
    // status.
    readList(*this, u16(), 4 + textBytes + 4, message->mutable_members(), [this](pp::TeamFinderMember* member) {
        member->set_character_id(u32());
        member->set_name(text());
        member->set_level(u16());
        setEnum(member, &pp::TeamFinderMember::set_vocation, pp::EVocation_IsValid, u8(), "vocation");
        setEnum(member, &pp::TeamFinderMember::set_status, pp::ETeamFinderStatus_IsValid, u8(), "team finder status");
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageTeamFinderTeamMember* message)
{
    const quint8 result = u8();
    setEnum(message, &pp::GameserverMessageTeamFinderTeamMember::set_info_type, pp::ETeamFinderServerInfo_IsValid,
            result, "team finder result");
    if (result != 0)
        return;
    // Here the settings belong to each team, not to the message, so the element size includes
    // their 14-byte minimum. A hunt makes an element 4 bytes longer than that. The status byte
    // comes after the settings and its position therefore depends on the activity.
    readList(*this, u16(), 4 + textBytes + teamFinderSettingsBytes + 1, message->mutable_teams(),
             [this](pp::TeamFinderTeam* team) {
                 team->set_leader_id(u32());
                 team->set_leader_name(text());
                 readTeamFinderSettings(*this, team->mutable_settings());
                 setEnum(team, &pp::TeamFinderTeam::set_status, pp::ETeamFinderStatus_IsValid, u8(),
                         "team finder status");
             });
}

// After the error byte come the choices offered to the player, worlds, world types, vocations and
// categories, mixed with the current selections, and then the page itself. The fields have fixed
// positions only relative to one another, since the lists and texts vary in length.
void TServerMessageBodyReader::read(pp::GameserverMessageHighscores* message)
{
    const quint8 error = u8();
    setEnum(message, &pp::GameserverMessageHighscores::set_error, pp::EHighscoresError_IsValid, error,
            "highscores error");
    // With an error nothing else is on the wire, so the lists stay empty and the selections unset.
    if (error != 0)
        return;
    readTexts(*this, u8(), message->mutable_worlds());
    message->set_selected_world(text());
    const quint8 worldTypes = u8();
    // The world types are bare enumeration bytes, so they go through setEnum with the adding
    // method as the setter. A plain loop does this, which is why the count is checked by hand, one
    // byte per element.
    checkCount(worldTypes, 1);
    for (quint8 i = 0; i < worldTypes; ++i)
        setEnum(message, &pp::GameserverMessageHighscores::add_world_types, pp::EPvpType_IsValid, u8(), "world type");
    message->set_filter_value(s8());
    readList(*this, u8(), 4 + textBytes, message->mutable_vocation_filters(),
             [this](pp::HighscoreVocationFilterInfo* filter) {
                 // The signed read takes the four bytes before setVocationFilter judges them, so
                 // an unknown filter still gets its name from the right place and stays in the
                 // list without a filter value.
                 setVocationFilter(*this, s32(),
                                   [filter](pp::EVocationFilter value) { filter->set_vocation_filter(value); });
                 filter->set_name(text());
             });
    // The selected filter uses the same signed form as the list entries but has no name after it.
    setVocationFilter(*this, s32(),
                      [message](pp::EVocationFilter value) { message->set_selected_vocation_filter(value); });
    readList(*this, u8(), 1 + textBytes, message->mutable_categories(), [this](pp::HighscoreCategoryInfo* category) {
        category->set_category_id(u8());
        category->set_name(text());
    });
    message->set_selected_category(u8());
    message->set_page(u16());
    message->set_total_pages(u16());
    // The count is a single byte, so one page holds at most 255 entries, whatever total_pages
    // says.
    readList(*this, u8(), 4 + 2 * textBytes + 1 + textBytes + 2 + 1 + 8, message->mutable_entries(),
             [this](pp::HighscoreEntry* entry) { readHighscoreEntry(*this, entry); });
    // Read as signed, unlike the page numbers above, so the byte 0xFF arrives as -1 and not as
    // 255.
    message->set_selected_index(s8());
    message->set_show_loyalty_title(boolean());
    setEnum(message, &pp::GameserverMessageHighscores::set_score_type, pp::EHighscoresScoreType_IsValid, u8(),
            "highscores score type");
    message->set_data_age(u32());
}

} // namespace orvan::protocol
