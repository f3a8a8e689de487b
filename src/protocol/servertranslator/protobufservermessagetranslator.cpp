#include "protocol/servertranslator/protobufservermessagetranslator.h"

#include "protocol/protocolreader.h"
#include "protocol/servertranslator/servermessagebodyreader.h"
#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_imbuing.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_outfits.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_quests.pb.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"

#include <array>
#include <stdexcept>

namespace orvan::protocol {

namespace {

struct TKindEntry
{
    quint8 opcode;
    const char* name;
    bool readable;
};

// Every kind of the opcode table. Kinds marked false have bodies that this
// translator cannot read yet: their messages fail as a whole.
constexpr TKindEntry KindEntries[] = {
    {3, "CreatureData", true},
    {4, "SessionDumpStart", true},
    {10, "PendingStateEntered", true},
    {11, "ReadyForSecondaryConnection", true},
    {15, "WorldEntered", true},
    {20, "LoginError", true},
    {21, "LoginAdvice", true},
    {22, "LoginWait", true},
    {23, "LoginSuccess", true},
    {24, "SessionEndInformation", true},
    {25, "StoreButtonIndicators", true},
    {26, "BugReportsAllowed", true},
    {29, "Ping", true},
    {30, "PingBack", true},
    {31, "LoginChallenge", true},
    {40, "Dead", true},
    {41, "Stash", true},
    {42, "SpecialContainersAvailable", true},
    {43, "PartyHuntAnalyser", true},
    {44, "TeamFinderTeamLeader", true},
    {45, "TeamFinderTeamMember", true},
    {93, "ImbuementDurations", true},
    {94, "PassiveAbilityData", true},
    {95, "SkillWheel", true},
    {96, "SpellDataModification", true},
    {97, "BosstiaryStaticData", true},
    {98, "BossSlots", true},
    {100, "FullMap", true},
    {101, "TopRow", true},
    {102, "RightColumn", true},
    {103, "BottomRow", true},
    {104, "LeftColumn", true},
    {105, "FieldData", true},
    {106, "CreateOnMap", true},
    {107, "ChangeOnMap", true},
    {108, "DeleteOnMap", true},
    {109, "MoveCreature", true},
    {110, "Container", true},
    {111, "CloseContainer", true},
    {112, "CreateInContainer", true},
    {113, "ChangeInContainer", true},
    {114, "DeleteInContainer", true},
    {115, "Bosstiary", true},
    {116, "FriendSystemData", true},
    {117, "ScreenshotEvent", true},
    {118, "InspectionList", true},
    {119, "InspectionState", true},
    {120, "SetInventory", true},
    {121, "DeleteInventory", true},
    {122, "NPCOffer", true},
    {123, "PlayerGoods", true},
    {124, "CloseNPCTrade", true},
    {125, "OwnOffer", true},
    {126, "CounterOffer", true},
    {127, "CloseTrade", true},
    {128, "CharacterTradeConfiguration", true},
    {129, "TextForReport", true},
    {130, "AmbientLight", true},
    {131, "GraphicalEffects", true},
    {132, "RemoveGraphicalEffect", true},
    {133, "SoundTrigger", true},
    {134, "ExaltationBaseData", true},
    {135, "ExaltationDialogRefresh", true},
    {136, "ExaltationHistory", true},
    {137, "CloseExaltationDialog", true},
    {138, "ExaltationResult", true},
    {139, "CreatureUpdate", true},
    {140, "CreatureHealth", true},
    {141, "CreatureLight", true},
    {142, "CreatureOutfit", true},
    {143, "CreatureSpeed", true},
    {144, "CreatureSkull", true},
    {145, "CreatureParty", true},
    {146, "CreatureUnpass", true},
    {147, "CreatureMarks", true},
    {148, "DepotSearchResult", true},
    {149, "CreatureType", true},
    {150, "EditText", true},
    {151, "EditList", true},
    {152, "ShowGameNews", true},
    {153, "DepotSearchDetailList", true},
    {154, "CloseDepotSearch", true},
    {155, "BlessingsDialog", true},
    {156, "Blessings", true},
    {157, "SwitchPreset", true},
    {158, "PremiumTrigger", true},
    {159, "PlayerDataBasic", true},
    {160, "PlayerDataCurrent", true},
    {161, "PlayerSkills", true},
    {162, "PlayerState", true},
    {163, "ClearTarget", true},
    {164, "SpellDelay", true},
    {165, "SpellGroupDelay", true},
    {166, "MultiUseDelay", true},
    {167, "SetTactics", true},
    {168, "SetStoreButtonDeeplink", true},
    {169, "RestingAreaState", true},
    {170, "Talk", true},
    {171, "Channels", true},
    {172, "OpenChannel", true},
    {173, "PrivateChannel", true},
    {174, "EditGuildMessage", true},
    {175, "XpChanged", true},
    {176, "OutfitMemorial", true},
    {177, "Highscores", true},
    {178, "OpenOwnChannel", true},
    {179, "CloseChannel", true},
    {180, "Message", true},
    {181, "SnapBack", true},
    {182, "Wait", true},
    {183, "UnjustifiedPoints", true},
    {184, "PvpSituations", true},
    {185, "BestiaryTracker", true},
    {186, "PreyHuntingTaskBaseData", true},
    {187, "PreyHuntingTaskData", true},
    {188, "Stop", true},
    {189, "BossTracking", true},
    {190, "TopFloor", true},
    {191, "BottomFloor", true},
    {192, "UpdateManagedContainers", true},
    {194, "ConfigureCreaturePodium", true},
    {195, "CyclopediaHouseActionResult", true},
    {197, "GemAtelierGemRevealed", true},
    {198, "CyclopediaStaticHouseData", true},
    {199, "CyclopediaCurrentHouseData", true},
    {200, "Outfit", true},
    {201, "ExivaSuppressed", true},
    {202, "UpdateExivaOptions", true},
    {203, "TransactionDetails", true},
    {204, "ImpactTracking", true},
    {205, "MarketStatistics", true},
    {206, "ItemWasted", true},
    {207, "ItemLooted", true},
    {208, "TrackQuestflags", true},
    {209, "KillTracking", true},
    {210, "BuddyData", true},
    {211, "BuddyStatusChange", true},
    {212, "BuddyGroupData", true},
    {213, "MonsterCyclopedia", true},
    {214, "MonsterCyclopediaMonsters", true},
    {215, "MonsterCyclopediaRace", true},
    {216, "MonsterCyclopediaBonusEffects", true},
    {217, "MonsterCyclopediaNewDetails", true},
    {218, "CyclopediaCharacterInfo", true},
    {219, "HirelingNameChange", true},
    {220, "TutorialHint", true},
    {221, "CyclopediaMapData", true},
    {222, "DailyRewardCollectionState", true},
    {223, "CreditBalance", true},
    {224, "StoreError", true},
    {225, "RequestPurchaseData", true},
    {226, "OpenRewardWall", true},
    {227, "CloseRewardWall", true},
    {228, "DailyRewardBasic", true},
    {229, "DailyRewardHistory", true},
    {230, "BosstiaryHighlight", true},
    {231, "PreyTimeLeft", true},
    {232, "PreyData", true},
    {233, "PreyPrices", true},
    {234, "OfferDescription", true},
    {235, "ImbuingDialogRefresh", true},
    {236, "CloseImbuingDialog", true},
    {237, "ShowMessageDialog", true},
    {238, "ResourceBalance", true},
    {239, "OrvanTime", true},
    {240, "QuestLog", true},
    {241, "QuestLine", true},
    {242, "UpdatingShopBalance", true},
    {243, "ChannelEvent", true},
    {244, "ObjectInfo", true},
    {245, "PlayerInventory", true},
    {246, "MarketEnter", true},
    {247, "MarketLeave", true},
    {248, "MarketDetail", true},
    {249, "MarketBrowse", true},
    {250, "ShowModalDialog", true},
    {251, "StoreCategories", true},
    {252, "StoreOffers", true},
    {253, "TransactionHistory", true},
    {254, "StoreSuccess", true},
};

struct TKindTable
{
    std::array<const char*, 256> names{};
    std::array<bool, 256> readable{};

    TKindTable()
    {
        for (const TKindEntry& entry : KindEntries) {
            names[entry.opcode] = entry.name;
            readable[entry.opcode] = entry.readable;
        }
    }
};

const TKindTable& kindTable()
{
    static const TKindTable table;
    return table;
}

// Creates the kind's extension and fills it.
class TDispatcher
{
public:
    explicit TDispatcher(TServerMessageBodyReader& reader)
        : m_Reader(reader)
    {
    }

    // Returns false when the opcode names no kind.
    bool dispatch(pp::GameserverMessage& message, quint8 opcode)
    {
        switch (opcode) {
        case 3:
            readBody(message, pp::gameserver_message_creature_data);
            break;
        case 4:
            readBody(message, pp::gameserver_message_session_dump_start);
            break;
        case 10:
            readNothing(message, pp::gameserver_message_pending_state_entered);
            break;
        case 11:
            readBody(message, pp::gameserver_message_ready_for_secondary_connection);
            break;
        case 15:
            readNothing(message, pp::gameserver_message_world_entered);
            break;
        case 20:
            readBody(message, pp::gameserver_message_login_error);
            break;
        case 21:
            readBody(message, pp::gameserver_message_login_advice);
            break;
        case 22:
            readBody(message, pp::gameserver_message_login_wait);
            break;
        case 23:
            readBody(message, pp::gameserver_message_login_success);
            break;
        case 24:
            readBody(message, pp::gameserver_message_session_end_information);
            break;
        case 25:
            readBody(message, pp::gameserver_message_store_button_indicators);
            break;
        case 26:
            readBody(message, pp::gameserver_message_bug_reports_allowed);
            break;
        case 29:
            readNothing(message, pp::gameserver_message_ping);
            break;
        case 30:
            readNothing(message, pp::gameserver_message_ping_back);
            break;
        case 31:
            readBody(message, pp::gameserver_message_login_challenge);
            break;
        case 40:
            readBody(message, pp::gameserver_message_dead);
            break;
        case 41:
            readBody(message, pp::gameserver_message_stash);
            break;
        case 42:
            readBody(message, pp::gameserver_message_special_containers_available);
            break;
        case 43:
            readBody(message, pp::gameserver_message_party_hunt_analyser);
            break;
        case 44:
            readBody(message, pp::gameserver_message_team_finder_team_leader);
            break;
        case 45:
            readBody(message, pp::gameserver_message_team_finder_team_member);
            break;
        case 93:
            readBody(message, pp::gameserver_message_imbuement_durations);
            break;
        case 94:
            readBody(message, pp::gameserver_message_passive_ability_data);
            break;
        case 95:
            readBody(message, pp::gameserver_message_skill_wheel);
            break;
        case 96:
            readBody(message, pp::gameserver_message_spell_data_modification);
            break;
        case 97:
            readBody(message, pp::gameserver_message_bosstiary_static_data);
            break;
        case 98:
            readBody(message, pp::gameserver_message_boss_slots);
            break;
        case 100:
            readBody(message, pp::gameserver_message_full_map);
            break;
        case 101:
            readBody(message, pp::gameserver_message_top_row);
            break;
        case 102:
            readBody(message, pp::gameserver_message_right_column);
            break;
        case 103:
            readBody(message, pp::gameserver_message_bottom_row);
            break;
        case 104:
            readBody(message, pp::gameserver_message_left_column);
            break;
        case 105:
            readBody(message, pp::gameserver_message_field_data);
            break;
        case 106:
            readBody(message, pp::gameserver_message_create_on_map);
            break;
        case 107:
            readBody(message, pp::gameserver_message_change_on_map);
            break;
        case 108:
            readBody(message, pp::gameserver_message_delete_on_map);
            break;
        case 109:
            readBody(message, pp::gameserver_message_move_creature);
            break;
        case 110:
            readBody(message, pp::gameserver_message_container);
            break;
        case 111:
            readBody(message, pp::gameserver_message_close_container);
            break;
        case 112:
            readBody(message, pp::gameserver_message_create_in_container);
            break;
        case 113:
            readBody(message, pp::gameserver_message_change_in_container);
            break;
        case 114:
            readBody(message, pp::gameserver_message_delete_in_container);
            break;
        case 115:
            readBody(message, pp::gameserver_message_bosstiary);
            break;
        case 116:
            readBody(message, pp::gameserver_message_friend_system_data);
            break;
        case 117:
            readBody(message, pp::gameserver_message_screenshot_event);
            break;
        case 118:
            readBody(message, pp::gameserver_message_inspection_list);
            break;
        case 119:
            readBody(message, pp::gameserver_message_inspection_state);
            break;
        case 120:
            readBody(message, pp::gameserver_message_set_inventory);
            break;
        case 121:
            readBody(message, pp::gameserver_message_delete_inventory);
            break;
        case 122:
            readBody(message, pp::gameserver_message_npc_offer);
            break;
        case 123:
            readBody(message, pp::gameserver_message_player_goods);
            break;
        case 124:
            readNothing(message, pp::gameserver_message_close_npc_trade);
            break;
        case 125:
            readBody(message, pp::gameserver_message_own_offer);
            break;
        case 126:
            readBody(message, pp::gameserver_message_counter_offer);
            break;
        case 127:
            readNothing(message, pp::gameserver_message_close_trade);
            break;
        case 128:
            readBody(message, pp::gameserver_message_character_trade_configuration);
            break;
        case 129:
            readBody(message, pp::gameserver_message_text_for_report);
            break;
        case 130:
            readBody(message, pp::gameserver_message_ambient_light);
            break;
        case 131:
            readBody(message, pp::gameserver_message_graphical_effects);
            break;
        case 132:
            readBody(message, pp::gameserver_message_remove_graphical_effect);
            break;
        case 133:
            readBody(message, pp::gameserver_message_sound_trigger);
            break;
        case 134:
            readBody(message, pp::gameserver_message_exaltation_base_data);
            break;
        case 135:
            readBody(message, pp::gameserver_message_exaltation_dialog_refresh);
            break;
        case 136:
            readBody(message, pp::gameserver_message_exaltation_history);
            break;
        case 137:
            readNothing(message, pp::gameserver_message_close_exaltation_dialog);
            break;
        case 138:
            readBody(message, pp::gameserver_message_exaltation_result);
            break;
        case 139:
            readBody(message, pp::gameserver_message_creature_update);
            break;
        case 140:
            readBody(message, pp::gameserver_message_creature_health);
            break;
        case 141:
            readBody(message, pp::gameserver_message_creature_light);
            break;
        case 142:
            readBody(message, pp::gameserver_message_creature_outfit);
            break;
        case 143:
            readBody(message, pp::gameserver_message_creature_speed);
            break;
        case 144:
            readBody(message, pp::gameserver_message_creature_skull);
            break;
        case 145:
            readBody(message, pp::gameserver_message_creature_party);
            break;
        case 146:
            readBody(message, pp::gameserver_message_creature_unpass);
            break;
        case 147:
            readBody(message, pp::gameserver_message_creature_marks);
            break;
        case 148:
            readBody(message, pp::gameserver_message_depot_search_result);
            break;
        case 149:
            readBody(message, pp::gameserver_message_creature_type);
            break;
        case 150:
            readBody(message, pp::gameserver_message_edit_text);
            break;
        case 151:
            readBody(message, pp::gameserver_message_edit_list);
            break;
        case 152:
            readBody(message, pp::gameserver_message_show_game_news);
            break;
        case 153:
            readBody(message, pp::gameserver_message_depot_search_detail_list);
            break;
        case 154:
            readNothing(message, pp::gameserver_message_close_depot_search);
            break;
        case 155:
            readBody(message, pp::gameserver_message_blessings_dialog);
            break;
        case 156:
            readBody(message, pp::gameserver_message_blessings);
            break;
        case 157:
            readBody(message, pp::gameserver_message_switch_preset);
            break;
        case 158:
            readBody(message, pp::gameserver_message_premium_trigger);
            break;
        case 159:
            readBody(message, pp::gameserver_message_player_data_basic);
            break;
        case 160:
            readBody(message, pp::gameserver_message_player_data_current);
            break;
        case 161:
            readBody(message, pp::gameserver_message_player_skills);
            break;
        case 162:
            readBody(message, pp::gameserver_message_player_state);
            break;
        case 163:
            readBody(message, pp::gameserver_message_clear_target);
            break;
        case 164:
            readBody(message, pp::gameserver_message_spell_delay);
            break;
        case 165:
            readBody(message, pp::gameserver_message_spell_group_delay);
            break;
        case 166:
            readBody(message, pp::gameserver_message_multi_use_delay);
            break;
        case 167:
            readBody(message, pp::gameserver_message_set_tactics);
            break;
        case 168:
            readBody(message, pp::gameserver_message_set_store_button_deeplink);
            break;
        case 169:
            readBody(message, pp::gameserver_message_resting_area_state);
            break;
        case 170:
            readBody(message, pp::gameserver_message_talk);
            break;
        case 171:
            readBody(message, pp::gameserver_message_channels);
            break;
        case 172:
            readBody(message, pp::gameserver_message_open_channel);
            break;
        case 173:
            readBody(message, pp::gameserver_message_private_channel);
            break;
        case 174:
            readBody(message, pp::gameserver_message_edit_guild_message);
            break;
        case 175:
            readBody(message, pp::gameserver_message_xp_changed);
            break;
        case 176:
            readBody(message, pp::gameserver_message_outfit_memorial);
            break;
        case 177:
            readBody(message, pp::gameserver_message_highscores);
            break;
        case 178:
            readBody(message, pp::gameserver_message_open_own_channel);
            break;
        case 179:
            readBody(message, pp::gameserver_message_close_channel);
            break;
        case 180:
            readBody(message, pp::gameserver_message_message);
            break;
        case 181:
            readBody(message, pp::gameserver_message_snap_back);
            break;
        case 182:
            readBody(message, pp::gameserver_message_wait);
            break;
        case 183:
            readBody(message, pp::gameserver_message_unjustified_points);
            break;
        case 184:
            readBody(message, pp::gameserver_message_pvp_situations);
            break;
        case 185:
            readBody(message, pp::gameserver_message_bestiary_tracker);
            break;
        case 186:
            readBody(message, pp::gameserver_message_prey_hunting_task_base_data);
            break;
        case 187:
            readBody(message, pp::gameserver_message_prey_hunting_task_data);
            break;
        case 188:
            readNothing(message, pp::gameserver_message_stop);
            break;
        case 189:
            readBody(message, pp::gameserver_message_boss_tracking);
            break;
        case 190:
            readBody(message, pp::gameserver_message_top_floor);
            break;
        case 191:
            readBody(message, pp::gameserver_message_bottom_floor);
            break;
        case 192:
            readBody(message, pp::gameserver_message_update_managed_containers);
            break;
        case 194:
            readBody(message, pp::gameserver_message_configure_creature_podium);
            break;
        case 195:
            readBody(message, pp::gameserver_message_cyclopedia_house_action_result);
            break;
        case 197:
            readBody(message, pp::gameserver_message_gem_atelier_gem_revealed);
            break;
        case 198:
            readBody(message, pp::gameserver_message_cyclopedia_static_house_data);
            break;
        case 199:
            readBody(message, pp::gameserver_message_cyclopedia_current_house_data);
            break;
        case 200:
            readBody(message, pp::gameserver_message_outfit);
            break;
        case 201:
            readNothing(message, pp::gameserver_message_exiva_suppressed);
            break;
        case 202:
            readBody(message, pp::gameserver_message_update_exiva_options);
            break;
        case 203:
            readBody(message, pp::gameserver_message_transaction_details);
            break;
        case 204:
            readBody(message, pp::gameserver_message_impact_tracking);
            break;
        case 205:
            readBody(message, pp::gameserver_message_market_statistics);
            break;
        case 206:
            readBody(message, pp::gameserver_message_item_wasted);
            break;
        case 207:
            readBody(message, pp::gameserver_message_item_looted);
            break;
        case 208:
            readBody(message, pp::gameserver_message_track_questflags);
            break;
        case 209:
            readBody(message, pp::gameserver_message_kill_tracking);
            break;
        case 210:
            readBody(message, pp::gameserver_message_buddy_data);
            break;
        case 211:
            readBody(message, pp::gameserver_message_buddy_status_change);
            break;
        case 212:
            readBody(message, pp::gameserver_message_buddy_group_data);
            break;
        case 213:
            readBody(message, pp::gameserver_message_monster_cyclopedia);
            break;
        case 214:
            readBody(message, pp::gameserver_message_monster_cyclopedia_monsters);
            break;
        case 215:
            readBody(message, pp::gameserver_message_monster_cyclopedia_race);
            break;
        case 216:
            readBody(message, pp::gameserver_message_monster_cyclopedia_bonus_effects);
            break;
        case 217:
            readBody(message, pp::gameserver_message_monster_cyclopedia_new_details);
            break;
        case 218:
            readBody(message, pp::gameserver_message_cyclopedia_character_info);
            break;
        case 219:
            readBody(message, pp::gameserver_message_hireling_name_change);
            break;
        case 220:
            readBody(message, pp::gameserver_message_tutorial_hint);
            break;
        case 221:
            readBody(message, pp::gameserver_message_cyclopedia_map_data);
            break;
        case 222:
            readBody(message, pp::gameserver_message_daily_reward_collection_state);
            break;
        case 223:
            readBody(message, pp::gameserver_message_credit_balance);
            break;
        case 224:
            readBody(message, pp::gameserver_message_store_error);
            break;
        case 225:
            readBody(message, pp::gameserver_message_request_purchase_data);
            break;
        case 226:
            readBody(message, pp::gameserver_message_open_reward_wall);
            break;
        case 227:
            readNothing(message, pp::gameserver_message_close_reward_wall);
            break;
        case 228:
            readBody(message, pp::gameserver_message_daily_reward_basic);
            break;
        case 229:
            readBody(message, pp::gameserver_message_daily_reward_history);
            break;
        case 230:
            readBody(message, pp::gameserver_message_bosstiary_highlight);
            break;
        case 231:
            readBody(message, pp::gameserver_message_prey_time_left);
            break;
        case 232:
            readBody(message, pp::gameserver_message_prey_data);
            break;
        case 233:
            readBody(message, pp::gameserver_message_prey_prices);
            break;
        case 234:
            readBody(message, pp::gameserver_message_offer_description);
            break;
        case 235:
            readBody(message, pp::gameserver_message_imbuing_dialog_refresh);
            break;
        case 236:
            readNothing(message, pp::gameserver_message_close_imbuing_dialog);
            break;
        case 237:
            readBody(message, pp::gameserver_message_show_message_dialog);
            break;
        case 238:
            readBody(message, pp::gameserver_message_resource_balance);
            break;
        case 239:
            readBody(message, pp::gameserver_message_orvan_time);
            break;
        case 240:
            readBody(message, pp::gameserver_message_quest_log);
            break;
        case 241:
            readBody(message, pp::gameserver_message_quest_line);
            break;
        case 242:
            readBody(message, pp::gameserver_message_updating_shop_balance);
            break;
        case 243:
            readBody(message, pp::gameserver_message_channel_event);
            break;
        case 244:
            readBody(message, pp::gameserver_message_object_info);
            break;
        case 245:
            readBody(message, pp::gameserver_message_player_inventory);
            break;
        case 246:
            readBody(message, pp::gameserver_message_market_enter);
            break;
        case 247:
            readNothing(message, pp::gameserver_message_market_leave);
            break;
        case 248:
            readBody(message, pp::gameserver_message_market_detail);
            break;
        case 249:
            readBody(message, pp::gameserver_message_market_browse);
            break;
        case 250:
            readBody(message, pp::gameserver_message_show_modal_dialog);
            break;
        case 251:
            readBody(message, pp::gameserver_message_store_categories);
            break;
        case 252:
            readBody(message, pp::gameserver_message_store_offers);
            break;
        case 253:
            readBody(message, pp::gameserver_message_transaction_history);
            break;
        case 254:
            readBody(message, pp::gameserver_message_store_success);
            break;
        default:
            return false;
        }
        return true;
    }

private:
    template <typename TExtension>
    void readBody(pp::GameserverMessage& message, const TExtension& extension)
    {
        m_Reader.read(message.MutableExtension(extension));
    }

    template <typename TExtension>
    void readNothing(pp::GameserverMessage& message, const TExtension& extension)
    {
        message.MutableExtension(extension);
    }

    TServerMessageBodyReader& m_Reader;
};

template <typename TMessage>
std::shared_ptr<TMessage> parseSerialised(orvan::shared::TIODeviceReader& reader, qint64 byteCount, const char* what)
{
    const QByteArray bytes = reader.readBytes(byteCount);
    auto pMessage = std::make_shared<TMessage>();
    if (!pMessage->ParseFromArray(bytes.constData(), bytes.size()))
        throw std::runtime_error(std::string("stored ") + what + " could not be parsed");
    return pMessage;
}

} // namespace

TProtobufServerMessageTranslator::TProtobufServerMessageTranslator(
    const orvan::appearances::TObjectTypeCategories& categories, std::shared_ptr<TProtocolReader> pProtocolReader)
    : m_pProtocolReader(std::move(pProtocolReader))
    , m_pReader(m_pProtocolReader->getSharedMember())
    , m_pBodyReader(std::make_unique<TServerMessageBodyReader>(*m_pReader, *m_pProtocolReader, categories))
{
}

TProtobufServerMessageTranslator::~TProtobufServerMessageTranslator() = default;

const char* TProtobufServerMessageTranslator::messageKindName(quint8 opcode)
{
    return kindTable().names[opcode];
}

bool TProtobufServerMessageTranslator::isBodyReadable(quint8 opcode)
{
    return kindTable().readable[opcode];
}

std::shared_ptr<pp::GameserverMessage> TProtobufServerMessageTranslator::translateServerMessage()
{
    const quint8 opcode = m_pReader->readUInt8();
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(pp::EGameserverMessageType_IsValid(opcode) ? static_cast<pp::EGameserverMessageType>(opcode)
                                                                  : pp::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    const char* kind = messageKindName(opcode);
    m_pBodyReader->setMessageKind(kind ? kind : "Unknown");
    TDispatcher dispatcher(*m_pBodyReader);
    if (!dispatcher.dispatch(*pMessage, opcode))
        pMessage->MutableExtension(pp::gameserver_message_unknown)->set_opcode(opcode);
    return pMessage;
}

std::shared_ptr<pp::GameserverMessage> TProtobufServerMessageTranslator::parseServerMessage(qint64 byteCount)
{
    return parseSerialised<pp::GameserverMessage>(*m_pReader, byteCount, "server message");
}

std::shared_ptr<pp::GameclientMessage> TProtobufServerMessageTranslator::translateClientMessage()
{
    const quint8 type = m_pReader->readUInt8();
    auto pMessage = std::make_shared<pp::GameclientMessage>();
    m_pBodyReader->setMessageKind("client request");
    m_pBodyReader->setEnum(pMessage.get(), &pp::GameclientMessage::set_type, pp::EGameclientMessageType_IsValid, type,
                           "client request type");
    if (!pMessage->has_type())
        pMessage->set_type(pp::GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
    switch (type) {
    case 150:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_talk));
        break;
    case 245:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_market_browse));
        break;
    case 246:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_market_create));
        break;
    case 247:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_market_cancel));
        break;
    case 248:
        m_pBodyReader->read(pMessage->MutableExtension(pp::gameclient_message_market_accept));
        break;
    default:
        pMessage->MutableExtension(pp::gameclient_message_unknown)->set_opcode(type);
        break;
    }
    return pMessage;
}

std::shared_ptr<pp::GameclientMessage> TProtobufServerMessageTranslator::parseClientMessage(qint64 byteCount)
{
    return parseSerialised<pp::GameclientMessage>(*m_pReader, byteCount, "client request");
}

orvan::worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::getCurrentMapPosition() const
{
    return m_pBodyReader->currentMapPosition();
}

} // namespace orvan::protocol
