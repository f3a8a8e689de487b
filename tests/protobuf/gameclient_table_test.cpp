// Every request kind against the registered extensions of the envelope.
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <google/protobuf/extension_set.h>
#include <google/protobuf/wire_format_lite.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace orvan::protobuf::protocol;
using google::protobuf::MessageLite;
using google::protobuf::internal::ExtensionInfo;
using google::protobuf::internal::GeneratedExtensionFinder;
using google::protobuf::internal::WireFormatLite;

struct KindRow
{
    EGameclientMessageType type;
    const char* valueName; // the part after GAMECLIENT_MESSAGE_TYPE_
    const char* className; // the part after GameclientMessage
    const MessageLite* prototype;
    int extensionNumber;
    // The body held under the kind's extension, or null when absent.
    const MessageLite* (*body)(const GameclientMessage&);
};

#define KIND(NAME, CLASS, EXT)                                                                                         \
    KindRow                                                                                                            \
    {                                                                                                                  \
        GAMECLIENT_MESSAGE_TYPE_##NAME, #NAME, #CLASS, &GameclientMessage##CLASS::default_instance(), EXT.number(),    \
            [](const GameclientMessage& m) -> const MessageLite* {                                                     \
                return m.HasExtension(EXT) ? &m.GetExtension(EXT) : nullptr;                                           \
            }                                                                                                          \
    }

// Every request kind that has a body class, in value order.
const std::vector<KindRow>& kindTable()
{
    static const std::vector<KindRow> rows = {
        KIND(LOGIN, Login, gameclient_message_login),
        KIND(SECONDARYLOGIN, SecondaryLogin, gameclient_message_secondary_login),
        KIND(ENTERWORLD, EnterWorld, gameclient_message_enter_world),
        KIND(QUITGAME, QuitGame, gameclient_message_quit_game),
        KIND(CONNECTION_PINGBACK, ConnectionPingBack, gameclient_message_connection_ping_back),
        KIND(PING, Ping, gameclient_message_ping),
        KIND(PINGBACK, PingBack, gameclient_message_ping_back),
        KIND(STASHACTION, StashAction, gameclient_message_stash_action),
        KIND(DEPOTSEARCHRETRIEVE, DepotSearchRetrieve, gameclient_message_depot_search_retrieve),
        KIND(TRACKBESTIARYRACE, TrackBestiaryRace, gameclient_message_track_bestiary_race),
        KIND(PARTYHUNTANALYSER, PartyHuntAnalyser, gameclient_message_party_hunt_analyser),
        KIND(TEAMFINDERASSEMBLETEAM, TeamFinderAssembleTeam, gameclient_message_team_finder_assemble_team),
        KIND(TEAMFINDERJOINTEAM, TeamFinderJoinTeam, gameclient_message_team_finder_join_team),
        KIND(TRACKIMBUEMENTS, TrackImbuements, gameclient_message_track_imbuements),
        KIND(REQUESTSKILLWHEEL, RequestSkillWheel, gameclient_message_request_skill_wheel),
        KIND(APPLYSKILLWHEEL, ApplySkillWheel, gameclient_message_apply_skill_wheel),
        KIND(GOPATH, GoPath, gameclient_message_go_path),
        KIND(GONORTH, GoNorth, gameclient_message_go_north),
        KIND(GOEAST, GoEast, gameclient_message_go_east),
        KIND(GOSOUTH, GoSouth, gameclient_message_go_south),
        KIND(GOWEST, GoWest, gameclient_message_go_west),
        KIND(STOP, Stop, gameclient_message_stop),
        KIND(GONORTHEAST, GoNorthEast, gameclient_message_go_north_east),
        KIND(GOSOUTHEAST, GoSouthEast, gameclient_message_go_south_east),
        KIND(GOSOUTHWEST, GoSouthWest, gameclient_message_go_south_west),
        KIND(GONORTHWEST, GoNorthWest, gameclient_message_go_north_west),
        KIND(ROTATENORTH, RotateNorth, gameclient_message_rotate_north),
        KIND(ROTATEEAST, RotateEast, gameclient_message_rotate_east),
        KIND(ROTATESOUTH, RotateSouth, gameclient_message_rotate_south),
        KIND(ROTATEWEST, RotateWest, gameclient_message_rotate_west),
        KIND(TELEPORT, Teleport, gameclient_message_teleport),
        KIND(CHARACTERTRADECONFIGURATIONACTION, CharacterTradeConfigurationAction,
             gameclient_message_character_trade_configuration_action),
        KIND(EQUIPOBJECT, EquipObject, gameclient_message_equip_object),
        KIND(MOVEOBJECT, MoveObject, gameclient_message_move_object),
        KIND(LOOKNPCTRADE, LookNPCTrade, gameclient_message_look_npc_trade),
        KIND(BUYOBJECT, BuyObject, gameclient_message_buy_object),
        KIND(SELLOBJECT, SellObject, gameclient_message_sell_object),
        KIND(CLOSENPCTRADE, CloseNPCTrade, gameclient_message_close_npc_trade),
        KIND(TRADEOBJECT, TradeObject, gameclient_message_trade_object),
        KIND(LOOKTRADE, LookTrade, gameclient_message_look_trade),
        KIND(ACCEPTTRADE, AcceptTrade, gameclient_message_accept_trade),
        KIND(REJECTTRADE, RejectTrade, gameclient_message_reject_trade),
        KIND(FRIENDSYSTEMACTION, FriendSystemAction, gameclient_message_friend_system_action),
        KIND(USEOBJECT, UseObject, gameclient_message_use_object),
        KIND(USETWOOBJECTS, UseTwoObjects, gameclient_message_use_two_objects),
        KIND(USEONCREATURE, UseOnCreature, gameclient_message_use_on_creature),
        KIND(TURNOBJECT, TurnObject, gameclient_message_turn_object),
        KIND(CONFIGURE_SHOW_OFF_SOCKET, ConfigureShowOffSocket, gameclient_message_configure_show_off_socket),
        KIND(CLOSECONTAINER, CloseContainer, gameclient_message_close_container),
        KIND(UPCONTAINER, UpContainer, gameclient_message_up_container),
        KIND(EDITTEXT, EditText, gameclient_message_edit_text),
        KIND(EDITLIST, EditList, gameclient_message_edit_list),
        KIND(TOGGLEWRAPSTATE, ToggleWrapState, gameclient_message_toggle_wrap_state),
        KIND(LOOK, Look, gameclient_message_look),
        KIND(LOOKATCREATURE, LookAtCreature, gameclient_message_look_at_creature),
        KIND(JOINAGGRESSION, JoinAggression, gameclient_message_join_aggression),
        KIND(QUICKLOOT, QuickLoot, gameclient_message_quick_loot),
        KIND(MANAGED_CONTAINER, ManagedContainer, gameclient_message_managed_container),
        KIND(QUICKLOOTBLACKWHITELIST, QuickLootBlackWhitelist, gameclient_message_quick_loot_black_whitelist),
        KIND(OPENDEPOTSEARCH, OpenDepotSearch, gameclient_message_open_depot_search),
        KIND(CLOSEDEPOTSEARCH, CloseDepotSearch, gameclient_message_close_depot_search),
        KIND(DEPOTSEARCHTYPET, DepotSearchType, gameclient_message_depot_search_type),
        KIND(OPENPARENTCONTAINER, OpenParentContainer, gameclient_message_open_parent_container),
        KIND(TALK, Talk, gameclient_message_talk),
        KIND(GETCHANNELS, GetChannels, gameclient_message_get_channels),
        KIND(JOINCHANNEL, JoinChannel, gameclient_message_join_channel),
        KIND(LEAVECHANNEL, LeaveChannel, gameclient_message_leave_channel),
        KIND(PRIVATECHANNEL, PrivateChannel, gameclient_message_private_channel),
        KIND(GUILDMESSAGE, GuildMessage, gameclient_message_guild_message),
        KIND(EDITGUILDMESSAGE, EditGuildMessage, gameclient_message_edit_guild_message),
        KIND(GETTEXTFORREPORT, GetTextForReport, gameclient_message_get_text_for_report),
        KIND(CLOSENPCCHANNEL, CloseNPCChannel, gameclient_message_close_npc_channel),
        KIND(SETCREATUREPODIUMCONFIGURATION, SetCreaturePodiumConfiguration,
             gameclient_message_set_creature_podium_configuration),
        KIND(SETTACTICS, SetTactics, gameclient_message_set_tactics),
        KIND(ATTACK, Attack, gameclient_message_attack),
        KIND(FOLLOW, Follow, gameclient_message_follow),
        KIND(INVITETOPARTY, InviteToParty, gameclient_message_invite_to_party),
        KIND(JOINPARTY, JoinParty, gameclient_message_join_party),
        KIND(REVOKEINVITATION, RevokeInvitation, gameclient_message_revoke_invitation),
        KIND(PASSLEADERSHIP, PassLeadership, gameclient_message_pass_leadership),
        KIND(LEAVEPARTY, LeaveParty, gameclient_message_leave_party),
        KIND(SHAREEXPERIENCE, ShareExperience, gameclient_message_share_experience),
        KIND(DISBANDPARTY, DisbandParty, gameclient_message_disband_party),
        KIND(OPENCHANNEL, OpenChannel, gameclient_message_open_channel),
        KIND(INVITETOCHANNEL, InviteToChannel, gameclient_message_invite_to_channel),
        KIND(EXCLUDEFROMCHANNEL, ExcludeFromChannel, gameclient_message_exclude_from_channel),
        KIND(CYCLOPEDIAHOUSEACTION, CyclopediaHouseAction, gameclient_message_cyclopedia_house_action),
        KIND(OPENBOSSTIARY, OpenBosstiary, gameclient_message_open_bosstiary),
        KIND(OPENBOSSSLOTS, OpenBossSlots, gameclient_message_open_boss_slots),
        KIND(EDITBOSSSLOT, EditBossSlot, gameclient_message_edit_boss_slot),
        KIND(HIGHSCORES, Highscores, gameclient_message_highscores),
        KIND(PREYHUNTINGTASKACTION, PreyHuntingTaskAction, gameclient_message_prey_hunting_task_action),
        KIND(CANCEL, Cancel, gameclient_message_cancel),
        KIND(EXALTATIONACTION, ExaltationAction, gameclient_message_exaltation_action),
        KIND(OPENEXALTATIONHISTORY, OpenExaltationHistory, gameclient_message_open_exaltation_history),
        KIND(GETTRANSACTIONDETAILS, GetTransactionDetails, gameclient_message_get_transaction_details),
        KIND(SETEXIVAOPTIONS, UpdateExivaOptions, gameclient_message_update_exiva_options),
        KIND(BROWSEFIELD, BrowseField, gameclient_message_browse_field),
        KIND(SEEKINCONTAINER, SeekInContainer, gameclient_message_seek_in_container),
        KIND(INSPECTOBJECT, InspectObject, gameclient_message_inspect_object),
        KIND(INSPECTPLAYER, InspectPlayer, gameclient_message_inspect_player),
        KIND(BLESSINGSDIALOG, BlessingsDialog, gameclient_message_blessings_dialog),
        KIND(TRACKQUESTFLAGS, TrackQuestflags, gameclient_message_track_questflags),
        KIND(MARKETSTATISTICS, MarketStatistics, gameclient_message_market_statistics),
        KIND(GETOUTFIT, GetOutfit, gameclient_message_get_outfit),
        KIND(SETOUTFIT, SetOutfit, gameclient_message_set_outfit),
        KIND(MOUNT, Mount, gameclient_message_mount),
        KIND(APPLYIMBUEMENT, ApplyImbuement, gameclient_message_apply_imbuement),
        KIND(APPLYCLEARINGCHARM, ApplyClearingCharm, gameclient_message_apply_clearing_charm),
        KIND(CLOSEIMBUINGDIALOG, CloseImbuingDialog, gameclient_message_close_imbuing_dialog),
        KIND(OPENREWARDWALL, OpenRewardWall, gameclient_message_open_reward_wall),
        KIND(DAILYREWARDHISTORY, DailyRewardHistory, gameclient_message_daily_reward_history),
        KIND(COLLECTDAILYREWARD, CollectDailyReward, gameclient_message_collect_daily_reward),
        KIND(CYLOPEDIAMAPACTION, CyclopediaMapAction, gameclient_message_cyclopedia_map_action),
        KIND(ADDBUDDY, AddBuddy, gameclient_message_add_buddy),
        KIND(REMOVEBUDDY, RemoveBuddy, gameclient_message_remove_buddy),
        KIND(EDITBUDDY, EditBuddy, gameclient_message_edit_buddy),
        KIND(BUDDYGROUP, BuddyGroup, gameclient_message_buddy_group),
        KIND(MARKGAMENEWSASREAD, MarkGameNewsAsRead, gameclient_message_mark_game_news_as_read),
        KIND(OPENMONSTERCYCLOPEDIA, OpenMonsterCyclopedia, gameclient_message_open_monster_cyclopedia),
        KIND(OPENMONSTERCYCLOPEDIAMONSTERS, OpenMonsterCyclopediaMonsters,
             gameclient_message_open_monster_cyclopedia_monsters),
        KIND(OPENMONSTERCYCLOPEDIARACE, OpenMonsterCyclopediaRace, gameclient_message_open_monster_cyclopedia_race),
        KIND(MONSTERBONUSEFFECTACTION, MonsterBonusEffectAction, gameclient_message_monster_bonus_effect_action),
        KIND(OPENCYCLOPEDIACHARACTERINFO, OpenCyclopediaCharacterInfo,
             gameclient_message_open_cyclopedia_character_info),
        KIND(BUGREPORT, BugReport, gameclient_message_bug_report),
        KIND(GEMATELIER, GemAtelier, gameclient_message_gem_atelier),
        KIND(GETOFFERDESCRIPTION, GetOfferDescription, gameclient_message_get_offer_description),
        KIND(STOREEVENT, StoreEvent, gameclient_message_store_event),
        KIND(PREYACTION, PreyAction, gameclient_message_prey_action),
        KIND(SETHIRELINGNAME, SetHirelingName, gameclient_message_set_hireling_name),
        KIND(REQUESTRESOURCEBALANCE, RequestResourceBalance, gameclient_message_request_resource_balance),
        KIND(GREET, Greet, gameclient_message_greet),
        KIND(TRANSFERCURRENCY, TransferCurrency, gameclient_message_transfer_currency),
        KIND(GETQUESTLOG, GetQuestLog, gameclient_message_get_quest_log),
        KIND(GETQUESTLINE, GetQuestLine, gameclient_message_get_quest_line),
        KIND(RULEVIOLATIONREPORT, RuleViolationReport, gameclient_message_rule_violation_report),
        KIND(GETOBJECTINFO, GetObjectInfo, gameclient_message_get_object_info),
        KIND(MARKETLEAVE, MarketLeave, gameclient_message_market_leave),
        KIND(MARKETBROWSE, MarketBrowse, gameclient_message_market_browse),
        KIND(MARKETCREATE, MarketCreate, gameclient_message_market_create),
        KIND(MARKETCANCEL, MarketCancel, gameclient_message_market_cancel),
        KIND(MARKETACCEPT, MarketAccept, gameclient_message_market_accept),
        KIND(ANSWERMODALDIALOG, AnswerModalDialog, gameclient_message_answer_modal_dialog),
        KIND(REQUESTSTORECATEGORIES, RequestStoreCategories, gameclient_message_request_store_categories),
        KIND(REQUESTSTOREOFFERS, RequestStoreOffers, gameclient_message_request_store_offers),
        KIND(BUYSTOREOFFER, BuyStoreOffer, gameclient_message_buy_store_offer),
        KIND(OPENTRANSACTIONHISTORY, OpenTransactionHistory, gameclient_message_open_transaction_history),
        KIND(GETTRANSACTIONHISTORY, GetTransactionHistory, gameclient_message_get_transaction_history),
        KIND(GATHER_ALL, GatherAll, gameclient_message_gather_all),
    };
    return rows;
}

#undef KIND

const std::string kPackage = "orvan.protobuf.protocol.";

// Looks up what the generated code registered on an extendee under a number.
bool findRegistered(const MessageLite& extendee, int number, ExtensionInfo* info)
{
    GeneratedExtensionFinder finder(&extendee);
    return finder.Find(number, info);
}

void expectSingularMessageExtension(const ExtensionInfo& info, const MessageLite* prototype,
                                    const std::string& className)
{
    EXPECT_EQ(info.type, WireFormatLite::TYPE_MESSAGE);
    EXPECT_FALSE(info.is_repeated);
    EXPECT_FALSE(info.is_packed);
    EXPECT_EQ(info.message_info.prototype, prototype);
    EXPECT_EQ(info.message_info.prototype->GetTypeName(), kPackage + className);
}

// The bytes of an envelope: field 1 the kind and an empty body under `number`.
std::string envelopeBytes(int type, int number)
{
    std::string bytes;
    auto varint = [&bytes](uint64_t v) {
        do {
            uint8_t b = v & 0x7F;
            v >>= 7;
            bytes.push_back(static_cast<char>(v ? b | 0x80 : b));
        } while (v);
    };
    varint(1 << 3);
    varint(static_cast<uint64_t>(type));
    varint((static_cast<uint64_t>(number) << 3) | 2);
    varint(0);
    return bytes;
}

TEST(GameclientMessageTypes, EveryKindHasItsBodyRegisteredUnderItsOwnNumber)
{
    for (const KindRow& row : kindTable()) {
        SCOPED_TRACE(row.valueName);
        const int value = static_cast<int>(row.type);

        EXPECT_EQ(EGameclientMessageType_Name(row.type), std::string("GAMECLIENT_MESSAGE_TYPE_") + row.valueName);
        EXPECT_EQ(row.extensionNumber, value);

        ExtensionInfo info;
        ASSERT_TRUE(findRegistered(GameclientMessage::default_instance(), value, &info));
        expectSingularMessageExtension(info, row.prototype, std::string("GameclientMessage") + row.className);

        // Parsed from bytes, the body lands in the kind's own extension.
        GameclientMessage parsed;
        ASSERT_TRUE(parsed.ParseFromString(envelopeBytes(value, value)));
        EXPECT_EQ(parsed.type(), row.type);
        const MessageLite* body = row.body(parsed);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetTypeName(), kPackage + "GameclientMessage" + row.className);
        EXPECT_EQ(parsed.SerializeAsString(), envelopeBytes(value, value));
    }
}

TEST(GameclientMessageTypes, EnumerationHoldsExactlyTheTableKindsAndUnknown)
{
    std::map<int, const KindRow*> byValue;
    for (const KindRow& row : kindTable())
        byValue[static_cast<int>(row.type)] = &row;
    EXPECT_EQ(byValue.size(), 149u);

    int valid = 0;
    for (int value = -1; value <= 1000; ++value) {
        const bool expected = value == 0 || byValue.count(value) > 0;
        EXPECT_EQ(EGameclientMessageType_IsValid(value), expected) << value;
        valid += EGameclientMessageType_IsValid(value) ? 1 : 0;
    }
    EXPECT_EQ(valid, 150);
    EXPECT_EQ(EGameclientMessageType_Name(GAMECLIENT_MESSAGE_TYPE_UNKNOWN), "GAMECLIENT_MESSAGE_TYPE_UNKNOWN");
    // The type byte of the envelope defaults to the unknown kind.
    EXPECT_EQ(GameclientMessage::default_instance().type(), GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
}

TEST(GameclientMessageTypes, OnlyTheKindsAndTheTwoOutsidersAreRegistered)
{
    std::map<int, std::pair<const MessageLite*, std::string>> expected;
    for (const KindRow& row : kindTable())
        expected[static_cast<int>(row.type)] = {row.prototype, std::string("GameclientMessage") + row.className};
    // No kind names 16 or 300, but both bodies are registered.
    expected[16] = {&GameclientMessageBuyToContainerChanged::default_instance(),
                    "GameclientMessageBuyToContainerChanged"};
    expected[300] = {&GameclientMessageUnknown::default_instance(), "GameclientMessageUnknown"};
    EXPECT_FALSE(EGameclientMessageType_IsValid(16));
    EXPECT_FALSE(EGameclientMessageType_IsValid(300));
    EXPECT_EQ(gameclient_message_buy_to_container_changed.number(), 16);
    EXPECT_EQ(gameclient_message_unknown.number(), 300);

    int registered = 0;
    for (int number = 2; number <= 999; ++number) {
        SCOPED_TRACE(number);
        ExtensionInfo info;
        const bool found = findRegistered(GameclientMessage::default_instance(), number, &info);
        const auto it = expected.find(number);
        ASSERT_EQ(found, it != expected.end());
        if (!found)
            continue;
        ++registered;
        expectSingularMessageExtension(info, it->second.first, it->second.second);
    }
    EXPECT_EQ(registered, 151);
}

TEST(GameclientMessageTypes, WorldTypeExtensionsAreRegistered)
{
    struct WorldRow
    {
        const MessageLite* extendee;
        int number;
        const MessageLite* prototype;
        const char* className;
    };
    const MessageLite* instance = &AppearanceInstance::default_instance();
    const std::vector<WorldRow> rows = {
        {&MapField::default_instance(), 100, &MapFieldExtraData::default_instance(), "MapFieldExtraData"},
        {instance, 100, &CreatureData::default_instance(), "CreatureData"},
        {instance, 101, &CumulativeObject::default_instance(), "CumulativeObject"},
        {instance, 102, &LiquidObject::default_instance(), "LiquidObject"},
        {instance, 104, &GraphicalEffectAppearanceInstance::default_instance(), "GraphicalEffectAppearanceInstance"},
        {instance, 105, &MissileEffectAppearanceInstance::default_instance(), "MissileEffectAppearanceInstance"},
        {instance, 106, &ContainerObject::default_instance(), "ContainerObject"},
        {instance, 107, &ShowOffSocketObject::default_instance(), "ShowOffSocketObject"},
        {instance, 108, &UpgradeableObject::default_instance(), "UpgradeableObject"},
        {instance, 109, &WearoutObject::default_instance(), "WearoutObject"},
        {instance, 110, &ExpireObject::default_instance(), "ExpireObject"},
        {instance, 111, &SoundEffectAppearanceInstance::default_instance(), "SoundEffectAppearanceInstance"},
        {instance, 112, &DecoItemKitObject::default_instance(), "DecoItemKitObject"},
    };
    for (const WorldRow& row : rows) {
        SCOPED_TRACE(row.className);
        ExtensionInfo info;
        ASSERT_TRUE(findRegistered(*row.extendee, row.number, &info));
        expectSingularMessageExtension(info, row.prototype, row.className);
    }
    ExtensionInfo none;
    EXPECT_FALSE(findRegistered(*instance, 103, &none));
}

} // namespace
