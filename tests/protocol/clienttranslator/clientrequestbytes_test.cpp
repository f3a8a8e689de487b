// Wire bytes of single requests: the literal examples of the request layouts
// and, where a layout gives none, bytes written by expected_request_bytes.py.
#include "translatorfixture.h"

namespace orvan::protocol::testing {

namespace {

// One row of the table. The name does double duty: caseName turns it into the test's name, so it
// must hold at least one letter or digit and must stay unique after punctuation and spaces are
// removed.
struct TRequestBytesCase
{
    const char* name;
    std::function<void(pp::GameclientMessage&)> build;
    // The whole request, type byte first, in lower-case hex without separators. Rows that split
    // the literal do so for reading; the compiler joins the pieces.
    const char* expectedHex;
};

using M = pp::GameclientMessage;

// Shared by the outfit rows. Each colour has its own value, so a swapped pair would show: the
// outfit id 128, the colours and the addons come out as 8000 01020304 03.
void setOutfit(pp::Outfit* outfit)
{
    outfit->set_outfit_id(128);
    outfit->mutable_colors()->set_head(1);
    outfit->mutable_colors()->set_torso(2);
    outfit->mutable_colors()->set_legs(3);
    outfit->mutable_colors()->set_detail(4);
    outfit->set_addons(3);
}

// The bodies that several rows below share: every field its own value.
void fillTradeConfiguration(pp::GameclientMessageCharacterTradeConfigurationAction* r)
{
    // Fills everything the configuration rows need except the action, which the caller sets. The
    // check and confirm rows expect the whole configuration on the wire, while the base data row
    // expects none of it from the same body.
    auto* c = r->mutable_request();
    c->set_minimum_bid(0x12345678);
    c->set_auction_end(0x2345678A);
    auto* tiered = c->add_highlighted_items();
    // The type id that counts as upgradeable in these tests, 3031 or d70b on the wire. Its tier
    // 0x0A is expected directly after it, as d70b0a.
    tiered->set_object_type_id(UpgradeableTypeId);
    tiered->set_upgrade_tier(0x0A);
    auto* plain = c->add_highlighted_items();
    plain->set_object_type_id(0x1357);
    // A tier on a type that is not upgradeable must be dropped. 0x0B therefore appears nowhere in
    // the expected bytes, and the item is just 5713.
    plain->set_upgrade_tier(0x0B);
    auto* store = c->add_highlighted_store_items();
    store->set_object_type_id(0x1468);
    store->set_upgrade_tier(0x0C);
    c->add_highlighted_text_ids(0x2345);
    c->add_highlighted_text_ids(0x3456);
    // Does not fit in 16 bits on purpose. The list is written as 16-bit ids, so 0x14567 is
    // expected as 4567, bytes 6745.
    c->add_highlighted_text_ids(0x14567);
}

void fillStash(pp::GameclientMessageStashAction* r)
{
    // Sets the fields for every stash action, although no single action writes them all: stowing
    // uses the position and retrieving uses the amount and source. The rows that share this body
    // differ only in action, so any field leaking into the wrong form is visible.
    setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
    setIdentifier(r->mutable_objectidentifier(), 0xB01, 0x41);
    // Chosen to show its width. Stowing writes one byte, c2, while retrieving writes all four,
    // c2563412.
    r->set_amount(0x123456C2);
    r->set_retrieve_source(pp::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
}

void fillPartyHunt(pp::GameclientMessagePartyHuntAnalyser* r)
{
    // The price mode and the prices are both set, so the rows prove that an action writes its own
    // part alone: a reset is just 2b00, and a price update carries no mode.
    r->set_price_mode(pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    auto* first = r->add_prices();
    first->set_object_type_id(0x1234);
    // Larger than 32 bits, which shows that prices take eight bytes: 0x123456789A becomes
    // 9a78563412000000.
    first->set_price(0x123456789A);
    auto* second = r->add_prices();
    second->set_object_type_id(0x2345);
    second->set_price(0x23456789AB);
}

void fillTalk(pp::GameclientMessageTalk* r)
{
    // Channel, receiver and text are all present whatever the mode. The mode decides which of the
    // first two is written, so the five talk rows that use this body differ in exactly that part.
    r->set_channel_id(0x1234);
    r->set_receiver("Ab");
    r->set_text("Cde");
}

void fillHouse(pp::GameclientMessageCyclopediaHouseAction* r)
{
    // Sets every optional part of a house request at once. The actions then select: house data
    // takes the town, a bid the house and amount, a move-out the house and date, a transfer all
    // but the town, and the remaining actions the house id alone.
    r->set_town_name("Ab");
    r->set_house_id(0x12345678);
    r->set_amount(0x123456789ABCDEF0);
    r->set_date(0x2345678A);
    r->set_new_owner("Cde");
}

void fillHighscores(pp::GameclientMessageHighscores* r)
{
    // Leaves out the request type, the vocation and the world types, which the callers set
    // themselves. The page is set for both request types so that the own-character row can show it
    // being left out.
    r->set_category_id(0xB1);
    r->set_world_name("Ab");
    r->set_page(0x1234);
    r->set_entries_per_page(0xC2);
}

void fillInspectObject(pp::GameclientMessageInspectObject* r)
{
    // Holds a map position, an object and a trade slot together. The location chosen by the caller
    // decides which one of the three is written.
    setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
    setIdentifier(r->mutable_object(), 0xB01, 0x41);
    r->set_trade_side(pp::TRADE_SIDE_COUNTER_OFFER);
    r->set_index(0xC2);
}

void fillForge(pp::GameclientMessageExaltationAction* r)
{
    r->set_type_id(0xB01);
    r->set_tier(0xC2);
    r->set_second_type_id(0xB02);
    // The two options have opposite values, so a swap would turn the expected 0100 into 0001.
    r->set_success_chance_increased(true);
    r->set_tier_loss_improved(false);
}

void fillRuleViolation(pp::GameclientMessageRuleViolationReport* r)
{
    r->set_reported_character_name("Ab");
    r->set_comment("Cde");
    r->set_translation("Fghi");
    // Three different ids for three kinds of report. The statement, hireling name and text reports
    // each end in their own id, while the name and bot reports carry none.
    r->set_statement_id(0x12345678);
    r->set_hireling_id(0x2345678A);
    r->set_text_id(0x3456789B);
}

void fillManagedContainer(pp::GameclientMessageManagedContainer* r)
{
    // Position, object and fallback flag are all set, so a row shows which of them its action
    // uses: the select actions write the object reference, the loot fallback writes the flag, and
    // clear and open write just the category.
    setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
    setIdentifier(r->mutable_object(), 0xB01);
    r->set_use_main_backpack_as_fallback(true);
}

void fillSkillWheelPoints(pp::GameclientMessageApplySkillWheel* r)
{
    // The layout has 36 slots of 16 bits. Adding the slot number to 0x1100 gives each slot its own
    // value, so a missing, repeated or shifted slot is visible; the last one is 0x1123, bytes
    // 2311.
    for (quint32 slot = 0; slot < 36; ++slot)
        r->add_points(0x1100 + slot);
}

// Each row becomes a test of its own, so the order matters to readers alone. In the expected bytes
// the request type comes first, multi-byte numbers have their low byte first, and a text is a
// 16-bit length followed by its characters: Ab is 02004162.
const TRequestBytesCase Cases[] = {
    // Translator and shared forms.
    {"go north", [](M& m) { request(m, pp::gameclient_message_go_north); }, "65"},
    {"type byte from the type field, body from the extension",
     [](M& m) {
         // Type and extension disagree on purpose. The expected 65 is the same byte as in the row
         // above, so the type field picks the request and the extension that happens to be
         // attached does not.
         m.set_type(pp::GAMECLIENT_MESSAGE_TYPE_GONORTH);
         m.MutableExtension(pp::gameclient_message_go_east);
     },
     "65"},
    {"object reference on the map",
     [](M& m) {
         auto* look = request(m, pp::gameclient_message_look);
         // Bytes are x, y and floor, then the type id, then the stack position: 32000 is 007d,
         // 31000 is 1879, the floor is 07, 3031 is d70b, and the 2 given with the position comes
         // last, after the object's id.
         setMapPosition(look->mutable_position(), 32000, 31000, 7, 2);
         setIdentifier(look->mutable_object(), 3031);
     },
     "8c"
     "007d187907d70b02"},
    {"object from an unknown location with detail",
     [](M& m) {
         auto* look = request(m, pp::gameclient_message_look);
         // An unknown location has no coordinates, so ffff and three zero bytes stand in for them.
         // The last byte, a stack position in the map form, holds the object's detail here, 05.
         look->mutable_position()->set_unknown_location(true);
         setIdentifier(look->mutable_object(), 3031, 5);
     },
     "8c"
     "ffff000000d70b05"},
    {"object from an unknown location without detail",
     [](M& m) {
         auto* look = request(m, pp::gameclient_message_look);
         // Same form as the row before but with no detail set, for which the final byte is 00.
         look->mutable_position()->set_unknown_location(true);
         setIdentifier(look->mutable_object(), 3031);
     },
     "8c"
     "ffff000000d70b00"},
    {"object at an unset unknown location writes zeros, not its detail",
     [](M& m) {
         auto* look = request(m, pp::gameclient_message_look);
         // The location kind is selected but its value is false. That must not produce the ffff
         // marker: the coordinates are plain zeros, and the detail of 5 is dropped as well.
         look->mutable_position()->set_unknown_location(false);
         setIdentifier(look->mutable_object(), 3031, 5);
     },
     "8c"
     "0000000000d70b00"},
    {"text with a Latin-1 character", [](M& m) { request(m, pp::gameclient_message_add_buddy)->set_name("A\xC3\x84"); },
     "dc"
     "020041c4"},
    {"text with a character outside Latin-1",
     [](M& m) { request(m, pp::gameclient_message_add_buddy)->set_name("\xE2\x82\xAC"); },
     "dc"
     "01003f"},
    {"absent fields are written as zero", [](M& m) { request(m, pp::gameclient_message_greet); },
     "ee"
     "00000000"},
    {"absent boolean is written as zero", [](M& m) { request(m, pp::gameclient_message_share_experience); },
     "a8"
     "00"},

    // Login and session (the encrypted blocks have their own tests).
    {"ping", [](M& m) { request(m, pp::gameclient_message_ping); }, "1d"},
    {"ping-back", [](M& m) { request(m, pp::gameclient_message_ping_back); }, "1e"},
    {"connection ping-back does not write its connection",
     [](M& m) {
         // The body has a connection type, yet the request is the single byte 1c. Setting the
         // field proves that it stays off the wire.
         request(m, pp::gameclient_message_connection_ping_back)->set_connection_type(pp::CONNECTION_TYPE_UNPROTECTED);
     },
     "1c"},
    {"enter world", [](M& m) { request(m, pp::gameclient_message_enter_world); }, "0f"},
    {"quit", [](M& m) { request(m, pp::gameclient_message_quit_game); }, "14"},

    // Movement, objects, trade and friends.
    {"path north, north, east",
     [](M& m) {
         // The path starts with the number of steps, then one byte for each. North is 3 and east
         // is 1, so three steps give 03 03 03 01, where the first 03 is the count.
         auto* path = request(m, pp::gameclient_message_go_path);
         path->add_steps(pp::STEP_DIRECTION_NORTH);
         path->add_steps(pp::STEP_DIRECTION_NORTH);
         path->add_steps(pp::STEP_DIRECTION_EAST);
     },
     "6403030301"},
    {"move from a container slot to the map",
     [](M& m) {
         auto* move = request(m, pp::gameclient_message_move_object);
         // A container slot uses the coordinate fields: ffff marks it, 40 plus the container
         // number takes the place of y, and the slot takes the floor's place. Container 0, slot 2
         // is ffff400002, and the slot is repeated after the type id.
         setContainerSlot(move->mutable_position(), 0, 2);
         setIdentifier(move->mutable_object(), 3031);
         // The destination is a bare coordinate. Its stack position of 4 is given but not
         // expected, so the amount 01 follows the floor directly.
         setMapPosition(move->mutable_destination(), 32000, 31000, 7, 4);
         move->set_amount(1);
     },
     "78ffff400002d70b02007d18790701"},
    {"buy with ignore-capacity",
     [](M& m) {
         auto* buy = request(m, pp::gameclient_message_buy_object);
         // No detail is set, so a zero byte follows the type id. The amount takes 16 bits, 6400,
         // and the two flags come last; the backpack flag was not set and is written as 00.
         setIdentifier(buy->mutable_object(), 3031);
         buy->set_amount(100);
         buy->set_ignore_capacity(true);
     },
     "7ad70b0064000100"},
    {"sell with a liquid type",
     [](M& m) {
         auto* sell = request(m, pp::gameclient_message_sell_object);
         // Here the detail is set, and 07 takes the place that was zero in the buy row. The amount
         // of 5 is again 16 bits wide.
         setIdentifier(sell->mutable_object(), 3031, 7);
         sell->set_amount(5);
         sell->set_ignore_equipped(true);
     },
     "7bd70b07050001"},
    {"look at the counter-offer",
     [](M& m) {
         auto* look = request(m, pp::gameclient_message_look_trade);
         look->set_trade_side(pp::TRADE_SIDE_COUNTER_OFFER);
         look->set_index(2);
     },
     "7e0102"},
    {"friend search",
     [](M& m) {
         auto* action = request(m, pp::gameclient_message_friend_system_action);
         action->set_action(pp::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
         // The action byte 0b is followed straight by the text, with no target id or group in
         // between, since a search has neither.
         action->set_search_text("abc");
     },
     "810b0300616263"},
    {"friend setting change",
     [](M& m) {
         auto* action = request(m, pp::gameclient_message_friend_system_action);
         action->set_action(pp::FRIENDSYSTEM_ACTION_CHANGESETTING);
         // The settings are a group byte and three flags. Two flags are set here and the one
         // between them is not, so the tail 010001 shows that an unset flag keeps its place as 00
         // and does not shift its neighbour.
         action->mutable_setting()->set_friend_group(static_cast<pp::EFriendSystemGroup>(2));
         action->mutable_setting()->set_show_character_info(true);
         action->mutable_setting()->set_allow_inspect(true);
     },
     "811002010001"},
    {"friend group change",
     [](M& m) {
         auto* action = request(m, pp::gameclient_message_friend_system_action);
         action->set_action(pp::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP);
         action->set_target_id(55);
         action->set_group(static_cast<pp::EFriendSystemGroup>(1));
         // Search text belongs to another action. The request ends after the target, 37000000 for
         // 55, and the group, 01.
         action->set_search_text("not written");
     },
     "810a3700000001"},
    {"friend invite: the target only",
     [](M& m) {
         auto* action = request(m, pp::gameclient_message_friend_system_action);
         action->set_action(pp::FRIENDSYSTEM_ACTION_SENDINVITE);
         action->set_target_id(55);
         // The same target and group as in the row before, but an invite carries the target alone,
         // so nothing follows 37000000.
         action->set_group(static_cast<pp::EFriendSystemGroup>(1));
     },
     "810337000000"},
    {"friend badge visibility",
     [](M& m) {
         auto* action = request(m, pp::gameclient_message_friend_system_action);
         action->set_action(pp::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
         action->set_badge_id(0x01020304);
         action->set_badge_visible(true);
         // The title is set to prove it stays out; this action writes the badge id and the
         // visibility flag.
         action->set_title_id(9);
     },
     "810d0403020101"},
    {"friend character title",
     [](M& m) {
         auto* action = request(m, pp::gameclient_message_friend_system_action);
         action->set_action(pp::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
         action->set_title_id(9);
         // The mirror of the row above: now the title is written, as a single byte, and the badge
         // id is left out.
         action->set_badge_id(0x01020304);
     },
     "810e09"},
    {"character-trade highlights carry a tier only for upgradeable types",
     [](M& m) {
         auto* action = request(m, pp::gameclient_message_character_trade_configuration_action);
         action->set_action(pp::CHECK_CONFIGURATION);
         auto* configuration = action->mutable_request();
         configuration->set_minimum_bid(5000);
         configuration->set_auction_end(1700000000);
         // The first list is 02 d70b02 b80b: two items, the first with its tier, the second, type
         // 3000, without one although a tier of 2 was set. A reader has to know which types are
         // upgradeable to find where the next item starts.
         auto* tiered = configuration->add_highlighted_items();
         tiered->set_object_type_id(3031);
         tiered->set_upgrade_tier(2);
         auto* plain = configuration->add_highlighted_items();
         plain->set_object_type_id(3000);
         plain->set_upgrade_tier(2);
         // An upgradeable type whose tier was not set still needs its tier byte, because the type
         // alone decides the form. It is written as d70b00.
         configuration->add_highlighted_store_items()->set_object_type_id(3031);
         // 70000 is 0x11170, and the id field is 16 bits wide, so 0x1170 remains, bytes 7011.
         configuration->add_highlighted_text_ids(70000);
     },
     "76028813000000f1536502d70b02b80b01d70b00017011"},
    {"character-trade data request writes no configuration",
     [](M& m) {
         auto* action = request(m, pp::gameclient_message_character_trade_configuration_action);
         action->set_action(pp::REQUEST_HIGHLIGHTS);
         // A configuration is present but this action only asks for data, so the request ends
         // after the action byte 01.
         action->mutable_request()->set_minimum_bid(5000);
     },
     "7601"},
    {"rotate west", [](M& m) { request(m, pp::gameclient_message_rotate_west); }, "72"},
    {"close NPC trade", [](M& m) { request(m, pp::gameclient_message_close_npc_trade); }, "7c"},

    // Stash, depot search, trackers, party hunt, team finder, skill wheel.
    {"stash retrieval for the depot search",
     [](M& m) {
         auto* stash = request(m, pp::gameclient_message_stash_action);
         stash->set_action(pp::STASH_ACTION_RETRIEVE);
         // The detail of 9 is not written when retrieving. After d70b comes the amount in four
         // bytes, fa000000 for 250, and then the source.
         setIdentifier(stash->mutable_objectidentifier(), 3031, 9);
         stash->set_amount(250);
         stash->set_retrieve_source(pp::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
     },
     "2803d70bfa00000001"},
    {"stow a stack from a container slot",
     [](M& m) {
         auto* stash = request(m, pp::gameclient_message_stash_action);
         stash->set_action(pp::STASH_ACTION_STOW);
         // Container 1 and slot 4 give ffff410004, with the slot again after the type id. The
         // amount is one byte in this form, 1e for 30, where a retrieval uses four.
         setContainerSlot(stash->mutable_position(), 1, 4);
         setIdentifier(stash->mutable_objectidentifier(), 3031);
         stash->set_amount(30);
     },
     "2800ffff410004d70b041e"},
    {"depot-search retrieval with tier from the inbox",
     [](M& m) {
         auto* retrieve = request(m, pp::gameclient_message_depot_search_retrieve);
         // The tier is written because it was set, not because of the type id. The two trailing 02
         // bytes are the tier and then the source; the row below has no tier and goes from the
         // type id to the source at once.
         retrieve->mutable_object()->set_type_id(3031);
         retrieve->mutable_object()->set_tier(2);
         retrieve->set_source(pp::DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
     },
     "29d70b0202"},
    {"depot-search retrieval without tier from the depot",
     [](M& m) { request(m, pp::gameclient_message_depot_search_retrieve)->mutable_object()->set_type_id(3031); },
     "29d70b01"},
    {"track a bestiary race",
     [](M& m) {
         auto* track = request(m, pp::gameclient_message_track_bestiary_race);
         // The race id is 16 bits, 1234 or d204, and the flag follows as one byte.
         track->set_race_id(1234);
         track->set_tracked(true);
     },
     "2ad20401"},
    {"update one leader price",
     [](M& m) {
         auto* hunt = request(m, pp::gameclient_message_party_hunt_analyser);
         hunt->set_action(pp::PARTY_HUNT_ACTION_UPDATE_PRICES);
         // The list length is 16 bits, 0100 for one entry. The price takes eight bytes although
         // 1500 would fit in two.
         auto* price = hunt->add_prices();
         price->set_object_type_id(3031);
         price->set_price(1500);
     },
     "2b020100d70bdc05000000000000"},
    {"party hunt price mode",
     [](M& m) {
         auto* hunt = request(m, pp::gameclient_message_party_hunt_analyser);
         hunt->set_action(pp::PARTY_HUNT_ACTION_SET_PRICE_MODE);
         // The mode follows the action as one byte. No list length is written, as the prices
         // belong to a different action.
         hunt->set_price_mode(pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
     },
     "2b0101"},
    {"join a team keeps the low 16 bits of its id",
     [](M& m) {
         auto* join = request(m, pp::gameclient_message_team_finder_join_team);
         join->set_action(pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
         // The field is four bytes wide but carries 16 bits of the id: 70000 becomes 70110000,
         // with the upper half zero rather than 01000000's worth of overflow.
         join->set_team_id(70000);
     },
     "2d0170110000"},
    {"unlist a team",
     [](M& m) {
         request(m, pp::gameclient_message_team_finder_assemble_team)->set_action(pp::ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
     },
     "2c01"},
    {"team member status",
     [](M& m) {
         auto* team = request(m, pp::gameclient_message_team_finder_assemble_team);
         team->set_action(pp::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
         // The member id uses all four bytes, 7b000000 for 123, unlike the team id in the join
         // request. The status comes last.
         team->set_member_id(123);
         team->set_member_status(pp::TEAM_FINDER_STATUS_ACCEPTED);
     },
     "2c027b00000003"},
    {"team listing for a hunt",
     [](M& m) {
         auto* team = request(m, pp::gameclient_message_team_finder_assemble_team);
         team->set_action(pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
         auto* settings = team->mutable_settings();
         settings->set_min_level(100);
         settings->set_max_level(200);
         settings->set_vocation_mask(0x1E);
         settings->set_team_size(5);
         settings->set_free_slots(3);
         // Given as 7 but expected as 01, so this is written as a flag and the number itself does
         // not reach the wire.
         settings->set_include_party(7);
         settings->set_start_time(1700000000);
         settings->mutable_activity()->set_activity_type(pp::TEAM_FINDER_ACTIVTY_HUNT);
         settings->mutable_activity()->set_hunt_area_id(11);
         settings->mutable_activity()->set_hunt_subarea_id(12);
         // A hunt writes the area and subarea, 0b00 and 0c00. The quest id is filled in to show
         // that it is left out for this activity.
         settings->mutable_activity()->set_quest_id(99);
     },
     "2c036400c8001e050003000100f15365020b000c00"},
    {"skill wheel with one gem in the second domain",
     [](M& m) {
         auto* wheel = request(m, pp::gameclient_message_apply_skill_wheel);
         for (int slot = 0; slot < 36; ++slot)
             wheel->add_points(static_cast<quint32>(slot));
         // After the 36 points come four gem entries, one for each domain: 00 for no gem, or 01
         // followed by the gem. A gem in the second domain alone gives 00 0105 00 00, so the
         // tail's length depends on how many gems are set.
         wheel->set_second_domain_gem(5);
     },
     "62"
     "00000100020003000400050006000700080009000a000b000c000d000e000f00100011001200130014001500160017001800"
     "19001a001b001c001d001e001f002000210022002300"
     "0001050000"},

    // Chat, party and combat.
    {"talk in say mode ignores channel and receiver",
     [](M& m) {
         auto* talk = request(m, pp::gameclient_message_talk);
         talk->set_mode(pp::CHATMESSAGE_MODE_SAY);
         // In say mode the text follows the mode byte directly. Channel and receiver are set to
         // show that leftovers from another mode are not sent.
         talk->set_channel_id(9);
         talk->set_receiver("Bob");
         talk->set_text("hi");
     },
     "960102006869"},
    {"talk to a player writes receiver, no channel",
     [](M& m) {
         auto* talk = request(m, pp::gameclient_message_talk);
         talk->set_mode(pp::CHATMESSAGE_MODE_PRIVATE_TO);
         talk->set_channel_id(9);
         // This mode addresses a player by name, so the receiver, 0300426f62, stands between mode
         // and text. The channel number is dropped.
         talk->set_receiver("Bob");
         talk->set_text("hi");
     },
     "96050300426f6202006869"},
    {"talk to a game master writes receiver, no channel",
     [](M& m) {
         auto* talk = request(m, pp::gameclient_message_talk);
         // Mode byte 10, with the same layout as a normal private message.
         talk->set_mode(pp::CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO);
         talk->set_channel_id(9);
         talk->set_receiver("Bob");
         talk->set_text("hi");
     },
     "96100300426f6202006869"},
    {"talk in the game-master channel writes the channel, no receiver",
     [](M& m) {
         auto* talk = request(m, pp::gameclient_message_talk);
         talk->set_mode(pp::CHATMESSAGE_MODE_GAMEMASTER_CHANNEL);
         // The counterpart of the private form: 0900 is the channel, and the receiver is dropped
         // even though it is set.
         talk->set_channel_id(9);
         talk->set_receiver("Bob");
         talk->set_text("hi");
     },
     "960e090002006869"},
    {"talk in a channel cuts the channel id to 16 bits",
     [](M& m) {
         auto* talk = request(m, pp::gameclient_message_talk);
         talk->set_mode(pp::CHATMESSAGE_MODE_CHANNEL);
         // 70000 loses its upper bits and is sent as 0x1170, bytes 7011.
         talk->set_channel_id(70000);
         talk->set_text("x");
     },
     "96077011010078"},
    {"talk replaces a character outside Latin-1",
     [](M& m) {
         auto* talk = request(m, pp::gameclient_message_talk);
         talk->set_mode(pp::CHATMESSAGE_MODE_SAY);
         // The literal is split in two because a hex escape takes every hex digit that follows:
         // without the break, the b would become part of \xAC. The text has seven UTF-8 bytes but
         // is sent as four characters, so its length is 0400; the euro sign turns into 3f.
         talk->set_text("a\xE2\x82\xAC"
                        "b\xC3\xA9");
     },
     "96010400613f62e9"},
    {"attack",
     [](M& m) {
         auto* attack = request(m, pp::gameclient_message_attack);
         // 16909060 is 0x01020304, so the low-byte-first order is easy to see as 04030201. The id
         // is expected twice, once for each field.
         attack->set_creature_id(16909060);
         attack->set_second_creature_id(16909060);
     },
     "a10403020104030201"},
    {"tactics: attack mode, chase, secure, pvp mode",
     [](M& m) {
         auto* tactics = request(m, pp::gameclient_message_set_tactics);
         // Four single bytes in the order attack mode, chase, secure, player combat mode. Chase
         // and secure have opposite values, so exchanging them would change the result.
         tactics->set_attack_mode(pp::ATTACK_MODE_DEFENSIVE);
         tactics->set_chase_opponents(true);
         tactics->set_secure_mode(false);
         tactics->set_pvp_mode(pp::TACTICS_PVP_MODE_YELLOW_HAND);
     },
     "a003010002"},
    {"follow writes both creature ids",
     [](M& m) {
         auto* follow = request(m, pp::gameclient_message_follow);
         follow->set_creature_id(7);
         // The two ids differ, which shows that the second is taken from its own field and is not
         // a copy of the first.
         follow->set_second_creature_id(9);
     },
     "a2"
     "07000000"
     "09000000"},
    {"stop attacking", [](M& m) { request(m, pp::gameclient_message_attack); }, "a10000000000000000"},
    {"podium without configuration",
     [](M& m) { request(m, pp::gameclient_message_set_creature_podium_configuration)->set_creature_id(0x01020304); },
     "9f040302010000000000000000000000"},
    {"podium with configuration",
     [](M& m) {
         auto* podium = request(m, pp::gameclient_message_set_creature_podium_configuration);
         podium->set_creature_id(9);
         auto* configuration = podium->mutable_configuration();
         // The target is written as coordinate, type id and stack position, 6400c80007 d70b 02,
         // followed by the direction and the socket flag. One more flag that was not set closes
         // the request as 00.
         setCoordinate(configuration->mutable_target()->mutable_coordinate(), 100, 200, 7);
         configuration->mutable_target()->set_type_id(3031);
         configuration->mutable_target()->set_stack_position(2);
         configuration->set_direction(pp::CREATURE_DIRECTION_WEST);
         configuration->set_show_socket(true);
     },
     "9f090000006400c80007d70b02030100"},

    // Cyclopedia, bosstiary, highscores and inspection.
    {"own houses", [](M& m) { request(m, pp::gameclient_message_cyclopedia_house_action); }, "ad000000"},
    {"house bid of 2^32 + 5",
     [](M& m) {
         auto* house = request(m, pp::gameclient_message_cyclopedia_house_action);
         house->set_action(pp::HOUSE_ACTION_BID);
         house->set_house_id(0x01020304);
         // The cast comes before the shift, as shifting a 32-bit 1 by 32 is undefined. The amount
         // needs all eight bytes, 0500000001000000; a 32-bit amount would leave just the 5.
         house->set_amount((quint64(1) << 32) + 5);
     },
     "ad01040302010500000001000000"},
    {"house move-out: the day only",
     [](M& m) {
         auto* house = request(m, pp::gameclient_message_cyclopedia_house_action);
         house->set_action(pp::HOUSE_ACTION_MOVEOUT);
         house->set_house_id(7);
         // 1700000000 is 0x6553F100, sent as 00f15365. The new owner and the amount belong to a
         // transfer and are left out here.
         house->set_date(1700000000);
         house->set_new_owner("not written");
         house->set_amount(1000);
     },
     "ad020700000000f15365"},
    {"house transfer",
     [](M& m) {
         auto* house = request(m, pp::gameclient_message_cyclopedia_house_action);
         house->set_action(pp::HOUSE_ACTION_TRANSFER);
         house->set_house_id(7);
         house->set_date(1700000000);
         // In a transfer the owner's name comes between the date and the amount. The amount is
         // eight bytes, e803000000000000 for 1000, and the town name is not sent.
         house->set_new_owner("Al");
         house->set_amount(1000);
         house->set_town_name("not written");
     },
     "ad030700000000f153650200416ce803000000000000"},
    {"own-character highscores write no page",
     [](M& m) {
         auto* highscores = request(m, pp::gameclient_message_highscores);
         highscores->set_request_type(pp::HIGHSCORES_REQUEST_OWNCHARACTER);
         highscores->set_category_id(3);
         // The vocation takes four bytes, and the value for any vocation fills them all: ffffffff.
         highscores->set_vocation(pp::VOCATION_FILTER_ANY);
         highscores->set_world_name("Ab");
         highscores->add_world_types(pp::OPEN_PVP);
         highscores->add_world_types(pp::HARDCORE_PVP);
         // A page is set but not expected, since the server has to find the page that holds the
         // character. The entries per page, 14 for 20, follow the list of world types directly.
         highscores->set_page(5);
         highscores->set_entries_per_page(20);
     },
     "b10103ffffffff0200416202000214"},
    {"regular highscores write the page",
     [](M& m) {
         auto* highscores = request(m, pp::gameclient_message_highscores);
         // Neither a world name nor world types are set, and both still take their place: 0000 is
         // the empty name and 00 the empty list. The page is 16 bits, 0200, and the entries per
         // page 8 bits.
         highscores->set_category_id(1);
         highscores->set_vocation(pp::VOCATION_FILTER_KNIGHT);
         highscores->set_page(2);
         highscores->set_entries_per_page(20);
     },
     "b1000101000000000000020014"},
    {"inspect player, invite writes the player",
     [](M& m) {
         auto* inspect = request(m, pp::gameclient_message_inspect_player);
         inspect->set_command(pp::INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT);
         // 42 is 2a000000. The row after next uses the same id with a command that writes none, so
         // the command decides whether the id is sent.
         inspect->set_player_id(42);
     },
     "ce01"
     "2a000000"},
    {"inspect player, revoke invitation writes the player",
     [](M& m) {
         auto* inspect = request(m, pp::gameclient_message_inspect_player);
         inspect->set_command(pp::INSPECT_PLAYER_COMMAND_REVOKE_INVITATION);
         inspect->set_player_id(42);
     },
     "ce05"
     "2a000000"},
    {"inspect player, set allow all",
     [](M& m) {
         auto* inspect = request(m, pp::gameclient_message_inspect_player);
         inspect->set_command(pp::INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
         // This setting concerns no single player, so the id stays out and the request is two
         // bytes long.
         inspect->set_player_id(42);
     },
     "ce06"},
    {"inspect an object on the map",
     [](M& m) {
         auto* inspect = request(m, pp::gameclient_message_inspect_object);
         // The location is not set and reads as the position kind, 00. The coordinate is sent
         // without its stack position of 3, and no object follows.
         setMapPosition(inspect->mutable_position(), 100, 200, 7, 3);
     },
     "cd006400c80007"},
    {"inspect a trade-list object",
     [](M& m) {
         auto* inspect = request(m, pp::gameclient_message_inspect_object);
         inspect->set_location(pp::LOCATION_IDENTIFIER_NPCTRADE);
         // For the trade list, the type id and detail take the place of a coordinate. The unset
         // detail is 00.
         setIdentifier(inspect->mutable_object(), 3031);
     },
     "cd01d70b00"},
    {"cyclopedia map request with all three fields resets only",
     [](M& m) {
         auto* map = request(m, pp::gameclient_message_cyclopedia_map_action);
         // When a reset area is present it wins: kind 00 and the area 0c00 are sent, and the
         // donation fields are ignored.
         map->set_reset_area_id(12);
         map->set_donation_area_id(34);
         map->set_donation_amount(56);
     },
     "db000c00"},
    {"cyclopedia map donation keeps the low 32 bits",
     [](M& m) {
         auto* map = request(m, pp::gameclient_message_cyclopedia_map_action);
         map->set_donation_area_id(34);
         // The field sent is 32 bits wide, so 2^32 + 5 arrives as 5, bytes 05000000. House bids,
         // by contrast, keep all 64 bits.
         map->set_donation_amount((quint64(1) << 32) + 5);
     },
     "db01220005000000"},
    {"character info deaths page",
     [](M& m) {
         auto* info = request(m, pp::gameclient_message_open_cyclopedia_character_info);
         info->set_character_id(5);
         info->set_info_type(pp::CHARACTERINFO_DATA_DEATHS);
         // Entries per page come before the page and both are 16 bits, 1900 for 25 and then 0200
         // for page 2.
         info->set_entries_per_page(25);
         info->set_page(2);
     },
     "e5050000000319000200"},
    {"monster list by race ids",
     [](M& m) {
         auto* monsters = request(m, pp::gameclient_message_open_monster_cyclopedia_monsters);
         monsters->set_search_type(pp::MONSTER_SEARCH_RACEID);
         // The search type decides between a classification and a list of ids. With the id search
         // the name is dropped and the list is sent with a 16-bit length: 0200 0a00 2c01.
         monsters->set_classification("not written");
         monsters->add_race_ids(10);
         monsters->add_race_ids(300);
     },
     "e20102000a002c01"},
    {"bonus effect assignment",
     [](M& m) {
         auto* bonus = request(m, pp::gameclient_message_monster_bonus_effect_action);
         bonus->set_bonus_effect_id(2);
         bonus->set_action(pp::BONUS_EFFECT_ACTION_ASSIGN);
         // The race follows the action as 16 bits, 6300 for 99.
         bonus->set_race_id(99);
     },
     "e402016300"},

    // Prey, exaltation forge, outfits, imbuing and rewards.
    {"regular fusion with the success-chance option",
     [](M& m) {
         // The action is left unset and reads as a fusion. Bytes after the type: action 00,
         // convergence 00, first object b80b with tier 02, second object b90b without a tier of
         // its own, then the two options.
         auto* forge = request(m, pp::gameclient_message_exaltation_action);
         forge->set_type_id(3000);
         forge->set_tier(2);
         forge->set_second_type_id(3001);
         forge->set_success_chance_increased(true);
     },
     "bf0000b80b02b90b0100"},
    {"convergence fusion writes no options",
     [](M& m) {
         auto* forge = request(m, pp::gameclient_message_exaltation_action);
         forge->set_convergence(true);
         forge->set_type_id(3000);
         forge->set_tier(2);
         forge->set_second_type_id(3001);
         // The option is set but must not be sent, as a convergence fusion has no options. The
         // request ends after the second type id.
         forge->set_success_chance_increased(true);
     },
     "bf0001b80b02b90b"},
    {"hireling outfit without hireling id",
     [](M& m) {
         auto* outfit = request(m, pp::gameclient_message_set_outfit);
         // The hireling id is missing, and four zero bytes hold its place after the outfit.
         outfit->set_mode(pp::SETOUTFIT_HIRELING);
         setOutfit(outfit->mutable_outfit());
     },
     "d3018000010203040300000000"},
    {"show-off socket outfit without socket data",
     [](M& m) {
         auto* outfit = request(m, pp::gameclient_message_set_outfit);
         // The socket data is missing altogether. Its fields are written as zeros, so the request
         // keeps its full length.
         outfit->set_mode(pp::SETOUTFIT_SHOW_OFF_SOCKET);
         setOutfit(outfit->mutable_outfit());
     },
     "d3028000010203040300000000000000000000000000000000"},
    {"player outfit with mount and summon",
     [](M& m) {
         auto* outfit = request(m, pp::gameclient_message_set_outfit);
         setOutfit(outfit->mutable_outfit());
         // An object type is set on the outfit, and 999 would be e703, but a player outfit does
         // not send it.
         outfit->mutable_outfit()->set_object_type_id(999);
         auto* mount = outfit->mutable_mount_and_summon();
         mount->set_mount_id(370);
         mount->mutable_mount_colors()->set_head(5);
         mount->mutable_mount_colors()->set_torso(6);
         mount->mutable_mount_colors()->set_legs(7);
         mount->mutable_mount_colors()->set_detail(8);
         mount->set_mount_character(true);
         // The mount part is its id, 7201 for 370, four colours and the mounted flag. The summon
         // follows as 16 bits, 2c00, and a last byte of 00 stands for something this row does not
         // set.
         mount->set_summon_id(44);
     },
     "d30080000102030403720105060708012c0000"},
    {"get outfit for a hireling",
     [](M& m) {
         auto* outfit = request(m, pp::gameclient_message_get_outfit);
         outfit->set_mode(pp::GETOUTFIT_SELECT_FOR_HIRELING);
         outfit->set_hireling_id(0x0A0B0C0D);
         // The look type is for trying outfits on. A selection for a hireling sends the hireling
         // id and nothing else.
         outfit->set_look_type(128);
     },
     "d2020d0c0b0a"},
    {"try an outfit on the player",
     [](M& m) {
         auto* outfit = request(m, pp::gameclient_message_get_outfit);
         outfit->set_mode(pp::GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT);
         outfit->set_look_type(130);
     },
     "d201"
     "8200"},
    {"try an outfit on a hireling writes the look type, no hireling",
     [](M& m) {
         auto* outfit = request(m, pp::gameclient_message_get_outfit);
         outfit->set_mode(pp::GETOUTFIT_TRY_HIRELING_OUTFIT);
         outfit->set_look_type(131);
         // The reverse of the selection row: trying an outfit sends the look type, and the
         // hireling id is dropped.
         outfit->set_hireling_id(9);
     },
     "d203"
     "8300"},
    {"prey selection from the list writes the index",
     [](M& m) {
         auto* prey = request(m, pp::gameclient_message_prey_action);
         prey->set_action(pp::PREY_SELECT_MONSTER_FROM_LIST);
         prey->set_list_index(3);
         // The slot is not set and is sent as 00. Selection from a list sends the index, and the
         // race id, which the bestiary selection uses, is left out.
         prey->set_race_id(1234);
     },
     "eb000203"},
    {"prey auto-extend writes its kind",
     [](M& m) {
         auto* prey = request(m, pp::gameclient_message_prey_action);
         prey->set_slot(2);
         prey->set_action(pp::PREY_SET_AUTO_PREY_EXTEND_TYPE);
         // The kind of extension takes the place an index or race would have for other actions.
         // The index is set to show that it does not slip in.
         prey->set_auto_extend(pp::PREY_LOCK_PREY);
         prey->set_list_index(3);
     },
     "eb020502"},
    {"prey list reroll", [](M& m) { request(m, pp::gameclient_message_prey_action)->set_slot(2); }, "eb0200"},
    {"prey bestiary selection",
     [](M& m) {
         auto* prey = request(m, pp::gameclient_message_prey_action);
         prey->set_slot(1);
         prey->set_action(pp::PREY_SELECT_BESTIARY_MONSTER);
         // This action names the monster directly, so the race is sent as 16 bits, d204, and the
         // list index is dropped.
         prey->set_race_id(1234);
         prey->set_list_index(3);
     },
     "eb0104d204"},
    {"hunting task start",
     [](M& m) {
         auto* task = request(m, pp::gameclient_message_prey_hunting_task_action);
         task->set_action(pp::PREY_HUNTING_TASK_START_TASK);
         // The amount flag comes before the race id: 01 and then 4d00 for 77.
         task->set_big_amount(true);
         task->set_race_id(77);
     },
     "ba0003014d00"},
    {"gem reveal of a greater gem",
     [](M& m) {
         auto* atelier = request(m, pp::gameclient_message_gem_atelier);
         atelier->set_action(pp::GEM_ATELIER_PLAYER_ACTION_REVEAL);
         // Revealing sends a gem quality in the byte where other gem actions send a gem id.
         atelier->set_quality(pp::GEM_QUALITY_GREATER);
     },
     "e70102"},
    {"daily reward collection",
     [](M& m) {
         auto* reward = request(m, pp::gameclient_message_collect_daily_reward);
         reward->set_using_reward_shrine(true);
         // The list has an 8-bit length, and each entry is a 16-bit type id with an 8-bit count:
         // 02 d70b0a db0b01. The order is the order of adding.
         auto* first = reward->add_objects();
         first->mutable_object()->set_type_id(3031);
         first->set_count(10);
         auto* second = reward->add_objects();
         second->mutable_object()->set_type_id(3035);
         second->set_count(1);
     },
     "da0102d70b0adb0b01"},

    // Social, quests, reports and world interaction.
    {"edit buddy keeps the icon low byte in 32 bits",
     [](M& m) {
         auto* buddy = request(m, pp::gameclient_message_edit_buddy)->mutable_buddy();
         buddy->set_character_id(77);
         buddy->set_name("not written");
         buddy->set_description("hi");
         // The icon field is four bytes wide but holds the low byte alone: 300 is 0x12C, so
         // 2c000000 is expected and not 2c010000.
         buddy->set_icon_id(300);
         buddy->set_notify_at_login(true);
         // The groups close the request as an 8-bit length and one byte for each group, 02 01 04.
         // The name set above is not sent, since an edit identifies the buddy by id.
         buddy->add_group_ids(1);
         buddy->add_group_ids(4);
     },
     "de4d000000020068692c00000001020104"},
    {"add a buddy group", [](M& m) { request(m, pp::gameclient_message_buddy_group)->mutable_add()->set_name("Hunt"); },
     "df01"
     "040048756e74"},
    {"invite to channel writes the name before the channel",
     [](M& m) {
         auto* invite = request(m, pp::gameclient_message_invite_to_channel);
         // The name is 03005a6f65, and the channel, 3412, comes after it. A reader must take the
         // text's length first to find the channel.
         invite->set_player_name("Zoe");
         invite->set_channel_id(0x1234);
     },
     "ab0300"
     "5a6f653412"},
    {"exclude from channel writes the name before the channel",
     [](M& m) {
         auto* exclude = request(m, pp::gameclient_message_exclude_from_channel);
         exclude->set_player_name("Quin");
         exclude->set_channel_id(0x4321);
     },
     "ac0400"
     "5175696e2143"},
    {"edit a buddy group writes the group before the name",
     [](M& m) {
         auto* edit = request(m, pp::gameclient_message_buddy_group)->mutable_edit();
         // The group is one byte, 07, placed between the kind 02 and the name.
         edit->set_group_id(7);
         edit->set_name("Ab");
     },
     "df0207"
     "02004162"},
    {"remove a buddy group",
     [](M& m) { request(m, pp::gameclient_message_buddy_group)->mutable_remove()->set_group_id(7); }, "df0307"},
    {"buddy group without action", [](M& m) { request(m, pp::gameclient_message_buddy_group); }, "df"},
    {"bot report writes no translation",
     [](M& m) {
         auto* report = request(m, pp::gameclient_message_rule_violation_report);
         report->set_report_type(pp::RULEVIOLATION_BOT_REPORT);
         report->set_reason(pp::RULEVIOLATION_REASON_CHEATING_UNOFFICIAL_SOFTWARE);
         report->set_reported_character_name("Zed");
         report->set_comment("c");
         // A bot report has no statement to translate. The request ends after the comment,
         // although a translation is set.
         report->set_translation("not written");
     },
     "f2020d03005a6564010063"},
    {"text report writes translation and text id",
     [](M& m) {
         auto* report = request(m, pp::gameclient_message_rule_violation_report);
         report->set_report_type(pp::RULEVIOLATION_TEXT_REPORT);
         report->set_reason(pp::RULEVIOLATION_REASON_STATEMENT_OFFENSIVE);
         report->set_reported_character_name("Zed");
         report->set_comment("c");
         report->set_translation("t");
         report->set_text_id(99);
         // Both ids are set and differ by one, so the final 63000000, which is 99, proves that the
         // text id was taken and not the statement id.
         report->set_statement_id(98);
     },
     "f2040503005a656401006301007463000000"},
    {"technical bug report ends after the comment",
     [](M& m) {
         auto* report = request(m, pp::gameclient_message_bug_report);
         report->set_classification(pp::BUG_REPORT_CLASSIFICATION_TECHNICAL);
         report->set_comment("oops");
         // A technical report has no place on the map, so the coordinate is ignored.
         setCoordinate(report->mutable_coordinate(), 1, 2, 3);
     },
     "e60204006f6f7073"},
    {"map bug report writes the coordinate",
     [](M& m) {
         auto* report = request(m, pp::gameclient_message_bug_report);
         report->set_comment("oops");
         // The classification is not set and reads as a map report, 00. That kind appends the
         // coordinate, 0100 0200 03.
         setCoordinate(report->mutable_coordinate(), 1, 2, 3);
     },
     "e60004006f6f70730100020003"},
    {"typo bug report writes speaker and text",
     [](M& m) {
         auto* report = request(m, pp::gameclient_message_bug_report);
         report->set_classification(pp::BUG_REPORT_CLASSIFICATION_TYPO);
         report->set_comment("oops");
         // A typo report appends two texts after the comment, the speaker and then the faulty
         // line. All three have their own 16-bit length.
         report->mutable_typo()->set_speaker_name("Npc");
         report->mutable_typo()->set_text("tpyo");
     },
     "e60104006f6f707303004e706304007470796f"},
    {"gather all on a map field",
     [](M& m) {
         auto* gather = request(m, pp::gameclient_message_gather_all);
         // The stack position of 1 is sent after the type id and not with the coordinate, as in
         // the look request.
         setMapPosition(gather->mutable_position(), 100, 200, 7, 1);
         setIdentifier(gather->mutable_object(), 3031);
     },
     "ff6400c80007d70b01"},
    {"exiva options",
     [](M& m) {
         auto* options = request(m, pp::gameclient_message_update_exiva_options)->mutable_exivaoptions();
         // Six flags follow the leading 01 00 part in a fixed order, and those not set are written
         // as 00. Only later come the four lists, so a reader can rely on the flags' positions.
         options->set_allow_everyone(true);
         options->set_allow_party(true);
         options->set_allow_guild_whitelist(true);
         options->add_character_whitelist_additions("Al");
         options->add_character_whitelist_additions("Bo");
         // There are four lists with 16-bit lengths: additions and removals for characters, then
         // the same for guilds. The removals are empty here and are still written, as 0000.
         options->add_guild_whitelist_additions("G");
     },
     "ca01000100000102000200416c0200426f000001000100470000"},
    {"quest flags beyond 255 lose their tail",
     [](M& m) {
         auto* flags = request(m, pp::gameclient_message_track_questflags);
         // The length is one byte, and 300 modulo 256 is 44, or 2c. Exactly 44 ids follow, 0 to 43
         // (2b00), so length and content agree and the rest is cut off.
         for (quint32 flag = 0; flag < 300; ++flag)
             flags->add_questflag_ids(flag);
     },
     "d02c00000100020003000400050006000700080009000a000b000c000d000e000f00100011001200130014001500160017001800"
     "19001a001b001c001d001e001f0020002100220023002400250026002700280029002a002b00"},
    {"object info beyond 255 identifiers lose their tail",
     [](M& m) {
         auto* info = request(m, pp::gameclient_message_get_object_info);
         // 257 modulo 256 is 1, so a single object remains, with index 0 as its type id and a zero
         // detail: 01 0000 00.
         for (quint32 index = 0; index < 257; ++index)
             setIdentifier(info->add_objects(), index);
     },
     "f301000000"},

    // Objects, containers, texts, quick loot and depot search.
    {"use a plain object in a container",
     [](M& m) {
         auto* use = request(m, pp::gameclient_message_use_object);
         // Container 3 turns into 43, and slot 7 is sent both as the floor and after the type id.
         setContainerSlot(use->mutable_position(), 3, 7);
         setIdentifier(use->mutable_object(), 2853);
         use->set_target_container_id(255);
     },
     "82ffff430007250b07ff"},
    {"use one object with another",
     [](M& m) {
         auto* use = request(m, pp::gameclient_message_use_two_objects);
         // An inventory place also begins with ffff, but the number that follows, 03 for the back,
         // has no 40 added; this tells it from a container. The same 03 is repeated after the type
         // id.
         use->mutable_position()->mutable_inventory()->set_inventory_position(pp::INVENTORY_POSITION_BACK);
         setIdentifier(use->mutable_object(), 3031);
         setMapPosition(use->mutable_target_position(), 10, 20, 7, 1);
         setIdentifier(use->mutable_target_object(), 1000);
     },
     "83ffff030000d70b030a00140007e80301"},
    {"trade an object on the map to a player",
     [](M& m) {
         auto* trade = request(m, pp::gameclient_message_trade_object);
         setMapPosition(trade->mutable_position(), 100, 200, 7, 2);
         setIdentifier(trade->mutable_object(), 3031);
         // The creature id takes four bytes after the complete object reference.
         trade->set_creature_id(0x01020304);
     },
     "7d6400c80007d70b0204030201"},
    {"use an object in a container on a creature",
     [](M& m) {
         auto* use = request(m, pp::gameclient_message_use_on_creature);
         // Container 2, slot 5 is ffff420005, and the slot returns after the type id before the
         // creature, 4d000000.
         setContainerSlot(use->mutable_position(), 2, 5);
         setIdentifier(use->mutable_object(), 3031);
         use->set_creature_id(77);
     },
     "84ffff420005d70b054d000000"},
    {"dismount writes a false byte", [](M& m) { request(m, pp::gameclient_message_mount)->set_mounted(false); },
     "d400"},
    {"quick loot writes the position before the type id",
     [](M& m) {
         auto* loot = request(m, pp::gameclient_message_quick_loot);
         setIdentifier(loot->mutable_object(), 3031);
         // The position is filled in after the object, yet it is sent first. The order of the
         // setters has no influence on the layout.
         setContainerSlot(loot->mutable_position(), 2, 5);
         loot->set_all_corpses_on_coordinate(true);
     },
     "8fffff420005d70b0501"},
    {"close container 300 keeps the low 8 bits",
     [](M& m) { request(m, pp::gameclient_message_close_container)->set_container_id(300); }, "872c"},
    {"depot search type without tier",
     [](M& m) { request(m, pp::gameclient_message_depot_search_type)->mutable_object_type()->set_type_id(3031); },
     "94d70b"},
    {"depot search type with tier 0",
     [](M& m) {
         auto* type = request(m, pp::gameclient_message_depot_search_type)->mutable_object_type();
         type->set_type_id(3031);
         // Presence counts here, not the value: a tier of 0 that was set adds the byte 00, while
         // the row above, without a tier, ends after the type id.
         type->set_tier(0);
     },
     "94d70b00"},
    {"empty quick-loot list", [](M& m) { request(m, pp::gameclient_message_quick_loot_black_whitelist); }, "91000000"},
    {"open depot search", [](M& m) { request(m, pp::gameclient_message_open_depot_search); }, "92"},
    {"close depot search", [](M& m) { request(m, pp::gameclient_message_close_depot_search); }, "93"},
    {"loot container select writes the object reference",
     [](M& m) {
         auto* managed = request(m, pp::gameclient_message_managed_container);
         managed->set_action(pp::LOOT_CONTAINER_SELECT);
         // The gold category is 1e, sent between the action and the object reference.
         managed->set_category(pp::CATEGORY_GOLD);
         setContainerSlot(managed->mutable_position(), 0, 1);
         setIdentifier(managed->mutable_object(), 2854);
     },
     "90001effff400001260b01"},
    {"managed container select",
     [](M& m) {
         auto* managed = request(m, pp::gameclient_message_managed_container);
         // The same object as in the loot row but with action 04, so the two select actions share
         // one layout.
         managed->set_action(pp::OBTAIN_CONTAINER_SELECT);
         managed->set_category(pp::CATEGORY_GOLD);
         setContainerSlot(managed->mutable_position(), 0, 1);
         setIdentifier(managed->mutable_object(), 2854);
     },
     "90041effff400001260b01"},
    {"managed container fallback",
     [](M& m) {
         auto* managed = request(m, pp::gameclient_message_managed_container);
         managed->set_action(pp::LOOT_CONTAINER_FALLBACK);
         // The fallback applies to no single category, so the category is left out and the flag
         // follows the action.
         managed->set_category(pp::CATEGORY_GOLD);
         managed->set_use_main_backpack_as_fallback(true);
     },
     "900301"},
    {"managed container clear with absent category",
     [](M& m) { request(m, pp::gameclient_message_managed_container)->set_action(pp::LOOT_CONTAINER_CLEAR); },
     "900101"},
    {"edit list",
     [](M& m) {
         auto* list = request(m, pp::gameclient_message_edit_list);
         list->set_list_type(pp::LIST_TYPE_HOUSE_GUESTS);
         list->set_edit_identifier(0xDEADBEEF);
         // The line break is an ordinary character of the text, 0a, and counts toward the length
         // of 5.
         list->set_text("Al\nBo");
     },
     "8a01efbeadde0500416c0a426f"},
    {"look at an object of an NPC trade",
     [](M& m) { setIdentifier(request(m, pp::gameclient_message_look_npc_trade)->mutable_object(), 3031, 5); },
     "79d70b05"},
    {"answer modal dialog writes the button before the choice",
     [](M& m) {
         auto* answer = request(m, pp::gameclient_message_answer_modal_dialog);
         answer->set_dialog_id(0x01020304);
         answer->set_button(2);
         // The choice is set last and sent last, but button and choice are both one byte, so an
         // exchange would show only in their values, 02 and 05.
         answer->set_choice(5);
     },
     "f9040302010205"},

    // Market.
    {"browse own offers",
     [](M& m) { request(m, pp::gameclient_message_market_browse)->set_browse_type(pp::ACTIVE_OFFER); }, "f502"},
    {"browse own offers ignores the object",
     [](M& m) {
         auto* browse = request(m, pp::gameclient_message_market_browse);
         browse->set_browse_type(pp::ACTIVE_OFFER);
         // The object matters for browsing a single object. With this browse type it is ignored,
         // and the bytes equal those of the row above.
         browse->mutable_object()->set_type_id(3031);
     },
     "f502"},
    {"browse one object without tier",
     [](M& m) {
         auto* browse = request(m, pp::gameclient_message_market_browse);
         browse->set_browse_type(pp::SINGLE_OBJECT);
         browse->mutable_object()->set_type_id(3031);
     },
     "f503d70b"},
    {"browse one object with tier",
     [](M& m) {
         auto* browse = request(m, pp::gameclient_message_market_browse);
         browse->set_browse_type(pp::SINGLE_OBJECT);
         browse->mutable_object()->set_type_id(3031);
         // The tier is appended because it is present; the row before has the same object without
         // it and is one byte shorter.
         browse->mutable_object()->set_tier(2);
     },
     "f503d70b02"},
    {"create a sell offer",
     [](M& m) {
         auto* create = request(m, pp::gameclient_message_market_create);
         create->set_offer_type(pp::OFFER_TYPE_SELL);
         // No tier is set, so the amount, 6400, follows the type id at once. The price takes eight
         // bytes, and the anonymous flag, not set, closes the request as 00.
         create->mutable_object()->set_type_id(3031);
         create->set_amount(100);
         create->set_piece_price(5000);
     },
     "f601d70b6400881300000000000000"},
    {"create an anonymous buy offer with a tier",
     [](M& m) {
         auto* create = request(m, pp::gameclient_message_market_create);
         create->set_offer_type(pp::OFFER_TYPE_BUY);
         create->mutable_object()->set_type_id(3031);
         create->mutable_object()->set_tier(1);
         create->set_amount(2);
         // Needs more than 32 bits: the expected 0700000001000000 has the 7 in its low half and
         // the 1 in its high half.
         create->set_piece_price((quint64(1) << 32) + 7);
         create->set_is_anonymous(true);
     },
     "f600d70b010200"
     "0700000001000000"
     "01"},
    {"accept an offer",
     [](M& m) {
         auto* accept = request(m, pp::gameclient_message_market_accept);
         accept->mutable_offer_id()->set_termination_timestamp(1000);
         // An offer is identified by a 32-bit timestamp and a 16-bit counter, e8030000 and 0700.
         // The amount comes after both.
         accept->mutable_offer_id()->set_counter(7);
         accept->set_amount(3);
     },
     "f8e803000007000300"},
    {"cancel an offer keeps the low 16 bits of the counter",
     [](M& m) {
         auto* cancel = request(m, pp::gameclient_message_market_cancel);
         cancel->mutable_offer_id()->set_termination_timestamp(1000);
         // The counter has 16 bits, so 70000 is sent as 7011. Counters that differ by 65536 give
         // the same bytes.
         cancel->mutable_offer_id()->set_counter(70000);
     },
     "f7e80300007011"},

    // Store, coin transfer and transaction history.
    {"transfer coins writes the recipient before the amount",
     [](M& m) {
         auto* transfer = request(m, pp::gameclient_message_transfer_currency);
         transfer->set_recipient_name("Bob");
         transfer->set_amount(250);
     },
     "ef"
     "0300426f62"
     "fa000000"},
    {"store main page",
     [](M& m) {
         auto* parameters = request(m, pp::gameclient_message_request_store_offers)->mutable_store_open_parameters();
         // No type is set, which reads as the main page, 00. It has no target, so the sort order
         // and source follow at once.
         parameters->set_sort_order(pp::STORE_SORT_ORDER_NEWEST);
         parameters->set_source(pp::STORE_DEEPLINK_SOURCE_STORE_BUTTON);
     },
     "fb000303"},
    {"store offer by id",
     [](M& m) {
         auto* parameters = request(m, pp::gameclient_message_request_store_offers)->mutable_store_open_parameters();
         parameters->set_type(pp::STORE_OFFERID_DEEPLINK);
         // 258 is 0x0102, sent in four bytes as 02010000. The sort order is not set and is written
         // as 00 before the source.
         parameters->set_offer_id(258);
         parameters->set_source(pp::STORE_DEEPLINK_SOURCE_STORE);
     },
     "fb04020100000001"},
    {"category name deep link without names writes two empty texts",
     [](M& m) {
         auto* parameters = request(m, pp::gameclient_message_request_store_offers)->mutable_store_open_parameters();
         parameters->set_type(pp::STORE_CATEGORY_NAME_DEEPLINK);
         // An offer id does not fit a category name link. The two names this type needs are sent
         // as empty texts, 0000 0000, and the id is ignored.
         parameters->set_offer_id(5);
         parameters->set_sort_order(pp::STORE_SORT_ORDER_POPULARITY);
         parameters->set_source(pp::STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
     },
     "fb02000000000102"},
    {"buy a hireling",
     [](M& m) {
         auto* buy = request(m, pp::gameclient_message_buy_store_offer);
         buy->set_offer_id(0x01020304);
         buy->set_type(pp::HIRELING);
         // The name follows the product type, and the sex closes the request. Other product types
         // have other tails.
         buy->set_name("Bo");
         buy->set_hireling_sex(pp::CREATURE_SEX_FEMALE);
     },
     "fc0403020103"
     "0200426f"
     "02"},
    {"buy a hireling with absent sex writes its default",
     [](M& m) {
         auto* buy = request(m, pp::gameclient_message_buy_store_offer);
         // With nothing else set, the id is 00000000 and the name is 0000, but the sex is 01: an
         // absent field is sent as its default, which is not always zero.
         buy->set_type(pp::HIRELING);
     },
     "fc00000000030000"
     "01"},
    {"buy store offer for a world change",
     [](M& m) {
         auto* buy = request(m, pp::gameclient_message_buy_store_offer);
         buy->set_offer_id(9);
         buy->set_type(pp::CHARACTER_WORLD_CHANGE);
         buy->set_world_name("Zeta");
         // A world change sends the world's name. The character name used by a hireling purchase
         // is dropped.
         buy->set_name("not written");
     },
     "fc090000000204005a657461"},
    {"open transaction history",
     [](M& m) { request(m, pp::gameclient_message_open_transaction_history)->set_entries_per_page(26); }, "fd1a"},
    {"transaction history page",
     [](M& m) {
         auto* history = request(m, pp::gameclient_message_get_transaction_history);
         // The page is 32 bits wide here, 01000000, where highscores and character info send 16.
         history->set_page(1);
         history->set_entries_per_page(26);
     },
     "fe010000001a"},
    {"store sort event",
     [](M& m) {
         auto* event = request(m, pp::gameclient_message_store_event);
         event->set_event_type(pp::STORE_EVENT_TYPE_SORT_USED);
         // One byte, with the sort order in the place where a filter event has its text.
         event->set_sort_order(pp::STORE_SORT_ORDER_NAME);
     },
     "e90202"},
    {"store filter event",
     [](M& m) {
         auto* event = request(m, pp::gameclient_message_store_event);
         event->set_event_type(pp::STORE_EVENT_TYPE_FILTER_USED);
         event->set_filter_tag("ab");
     },
     "e90102006162"},
    {"store closed event",
     [](M& m) {
         auto* event = request(m, pp::gameclient_message_store_event);
         event->set_event_type(pp::STORE_EVENT_TYPE_STORECLOSED);
         // The duration takes four bytes, 3d000000 for 61.
         event->set_open_duration(61);
     },
     "e9033d000000"},
    {"store view event with another oneof member writes a zero offer",
     [](M& m) { request(m, pp::gameclient_message_store_event)->set_text("not written"); }, "e90000000000"},

    // Every field of a body holds a value no other field holds.
    {"every field its own value: LookTrade",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_look_trade);
         r->set_trade_side(pp::TRADE_SIDE_COUNTER_OFFER);
         // From here on each field of a body has a recognisable value of its own, so a swap of two
         // fields or a wrong width changes the bytes. 0xC2 cannot be mistaken for the trade side,
         // 01.
         r->set_index(0xC2);
     },
     "7e01c2"},
    {"every field its own value: TrackBestiaryRace",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_track_bestiary_race);
         // The bytes 35 and 13 differ, so the order within the number is checked along with its
         // width.
         r->set_race_id(0x1335);
         r->set_tracked(true);
     },
     "2a351301"},
    {"every field its own value: TrackImbuements",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_track_imbuements);
         r->set_enabled(true);
     },
     "6001"},
    {"every field its own value: RequestSkillWheel",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_request_skill_wheel);
         // Four different bytes make a truncated or reversed id visible at once.
         r->set_creature_id(0x12345779);
     },
     "6179573412"},
    {"every field its own value: JoinChannel",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_join_channel);
         r->set_channel_id(0x1335);
     },
     "983513"},
    {"every field its own value: LeaveChannel",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_leave_channel);
         r->set_channel_id(0x1335);
     },
     "993513"},
    {"every field its own value: PrivateChannel",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_private_channel);
         r->set_player_name("Ab");
     },
     "9a02004162"},
    {"every field its own value: EditGuildMessage",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_edit_guild_message);
         r->set_text("Ab");
     },
     "9c02004162"},
    {"every field its own value: SetTactics",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_set_tactics);
         r->set_attack_mode(pp::ATTACK_MODE_DEFENSIVE);
         r->set_chase_opponents(true);
         r->set_secure_mode(false);
         r->set_pvp_mode(pp::TACTICS_PVP_MODE_YELLOW_HAND);
     },
     "a003010002"},
    {"every field its own value: Attack",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_attack);
         r->set_creature_id(0x12345779);
         // Differs from the first id in its two low bytes, so the expected bytes tell which id
         // comes first.
         r->set_second_creature_id(0x1234587A);
     },
     "a1795734127a583412"},
    {"every field its own value: Follow",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_follow);
         r->set_creature_id(0x12345779);
         r->set_second_creature_id(0x1234587A);
     },
     "a2795734127a583412"},
    {"every field its own value: InviteToParty",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_invite_to_party);
         r->set_creature_id(0x12345779);
     },
     "a379573412"},
    {"every field its own value: JoinParty",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_join_party);
         r->set_creature_id(0x12345779);
     },
     "a479573412"},
    {"every field its own value: RevokeInvitation",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_revoke_invitation);
         r->set_creature_id(0x12345779);
     },
     "a579573412"},
    {"every field its own value: PassLeadership",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_pass_leadership);
         r->set_creature_id(0x12345779);
     },
     "a679573412"},
    {"every field its own value: ShareExperience",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_share_experience);
         r->set_enabled(true);
     },
     "a801"},
    {"every field its own value: InviteToChannel",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_invite_to_channel);
         r->set_player_name("Ab");
         // The channel is 16 bits and comes last, 3614, after the length and text of the name.
         r->set_channel_id(0x1436);
     },
     "ab020041623614"},
    {"every field its own value: ExcludeFromChannel",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_exclude_from_channel);
         r->set_player_name("Ab");
         r->set_channel_id(0x1436);
     },
     "ac020041623614"},
    {"every field its own value: EditBossSlot",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_edit_boss_slot);
         r->set_slot(0xB1);
         // The slot is one byte, while the boss race takes 32 bits. Race ids in the tracking and
         // cyclopedia requests take 16.
         r->set_boss_race_id(0x1234587A);
     },
     "b0b17a583412"},
    {"every field its own value: OpenMonsterCyclopediaRace",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_open_monster_cyclopedia_race);
         r->set_race_id(0x1335);
     },
     "e33513"},
    {"every field its own value: OpenExaltationHistory",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_open_exaltation_history);
         r->set_page(0x1335);
         // The page is 16 bits, 3513, and the entries per page 8 bits, c2.
         r->set_entries_per_page(0xC2);
     },
     "c03513c2"},
    {"every field its own value: Mount",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_mount);
         r->set_mounted(true);
     },
     "d401"},
    {"every field its own value: ApplyImbuement",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_apply_imbuement);
         r->set_slot(0xB1);
         r->set_imbuement_id(0x1234587A);
         // The charm flag follows the 32-bit imbuement id, so a narrower id would move it forward.
         r->set_use_protection_charm(true);
     },
     "d5b17a58341201"},
    {"every field its own value: ApplyClearingCharm",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_apply_clearing_charm);
         r->set_slot(0xB1);
     },
     "d6b1"},
    {"every field its own value: SetHirelingName",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_set_hireling_name);
         r->set_name("Ab");
         r->set_creature_id(0x1234587A);
         // The creature id comes before the object id. They differ in two bytes, 7a58 against
         // 7b59.
         r->set_object_id(0x1234597B);
     },
     "ec020041627a5834127b593412"},
    {"every field its own value: RequestResourceBalance",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_request_resource_balance);
         // A resource is sent as one byte, its enumeration number; for this one that is 53.
         r->set_resource(pp::RESOURCE_GREATER_UNIDENTIFIED_GEMS);
     },
     "ed53"},
    {"every field its own value: SeekInContainer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_seek_in_container);
         r->set_container_id(0xB1);
         // The index sits between two 8-bit fields and needs 16 bits: b1 3614 d3.
         r->set_first_object_index(0x1436);
         r->set_selected_filter_option(0xD3);
     },
     "ccb13614d3"},
    {"every field its own value: AddBuddy",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_add_buddy);
         r->set_name("Ab");
     },
     "dc02004162"},
    {"every field its own value: RemoveBuddy",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_remove_buddy);
         r->set_buddy_id(0x12345779);
     },
     "dd79573412"},
    {"every field its own value: MarkGameNewsAsRead",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_mark_game_news_as_read);
         // The news type is 32 bits wide even though it names a kind, so the flag starts at the
         // fifth byte of the body.
         r->set_news_type(0x12345779);
         r->set_notification_only(true);
     },
     "e07957341201"},
    {"every field its own value: Greet",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_greet);
         r->set_creature_id(0x12345779);
     },
     "ee79573412"},
    {"every field its own value: GetQuestLine",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_get_quest_line);
         r->set_quest_line_id(0x1335);
     },
     "f13513"},
    {"every field its own value: AnswerModalDialog",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_answer_modal_dialog);
         r->set_dialog_id(0x12345779);
         r->set_button(0xC2);
         // Button and choice have different values here as well, so c2 before d3 fixes their
         // order.
         r->set_choice(0xD3);
     },
     "f979573412c2d3"},
    {"every field its own value: CloseContainer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_close_container);
         r->set_container_id(0xB1);
     },
     "87b1"},
    {"every field its own value: UpContainer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_up_container);
         r->set_container_id(0xB1);
     },
     "88b1"},
    {"every field its own value: EditText",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_edit_text);
         // The identifier is sent first with 32 bits, and the text follows with its own length.
         r->set_edit_identifier(0x12345779);
         r->set_text("Ab");
     },
     "897957341202004162"},
    {"every field its own value: EditList",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_edit_list);
         // The list type, 03, stands before the identifier; apart from that byte the layout is
         // that of EditText.
         r->set_list_type(pp::LIST_TYPE_NAME_DOOR);
         r->set_edit_identifier(0x1234587A);
         r->set_text("Ab");
     },
     "8a037a58341202004162"},
    {"every field its own value: LookAtCreature",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_look_at_creature);
         r->set_creature_id(0x12345779);
     },
     "8d79573412"},
    {"every field its own value: JoinAggression",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_join_aggression);
         r->set_creature_id(0x12345779);
     },
     "8e79573412"},
    {"every field its own value: GetTransactionDetails",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_get_transaction_details);
         r->set_transaction_id(0x12345779);
     },
     "c979573412"},
    {"every field its own value: GetOfferDescription",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_get_offer_description);
         r->set_offer_id(0x12345779);
     },
     "e879573412"},
    {"every field its own value: TransferCurrency",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_transfer_currency);
         r->set_recipient_name("Ab");
         // The amount has 32 bits, not the 64 used for prices and bids.
         r->set_amount(0x1234587A);
     },
     "ef020041627a583412"},
    {"every field its own value: OpenTransactionHistory",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_open_transaction_history);
         r->set_entries_per_page(0xB1);
     },
     "fdb1"},
    {"every field its own value: GetTransactionHistory",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_get_transaction_history);
         r->set_page(0x12345779);
         r->set_entries_per_page(0xC2);
     },
     "fe79573412c2"},
    {"every field its own value: Teleport",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_teleport);
         // A bare coordinate is five bytes: x and y with 16 bits each and the floor with 8, 0115
         // 0126 0b.
         setCoordinate(r->mutable_coordinate(), 0x1501, 0x2601, 11);
     },
     "73011501260b"},
    {"every field its own value: EquipObject",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_equip_object);
         // This request names a type and not a place, so the detail, 41, follows the type id where
         // a located object would have its stack position.
         setIdentifier(r->mutable_object(), 0xC01, 0x41);
     },
     "77010c41"},
    {"every field its own value: LookNPCTrade",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_look_npc_trade);
         setIdentifier(r->mutable_object(), 0xC01, 0x41);
     },
     "79010c41"},
    {"every field its own value: BuyObject",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_buy_object);
         setIdentifier(r->mutable_object(), 0xC01, 0x41);
         r->set_amount(0x1436);
         r->set_ignore_capacity(true);
         // Set to false explicitly, which gives the same 00 as leaving it unset in the earlier buy
         // row.
         r->set_buy_in_backpacks(false);
     },
     "7a010c4136140100"},
    {"every field its own value: SellObject",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_sell_object);
         setIdentifier(r->mutable_object(), 0xC01, 0x41);
         r->set_amount(0x1436);
         r->set_ignore_equipped(true);
     },
     "7b010c41361401"},
    {"every field its own value: TradeObject",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_trade_object);
         // The stack position 0x31 is given with the position but sent after the type id: 0112
         // 0123 09, then 010b, then 31. The rows below for objects on the map share this form.
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
         r->set_creature_id(0x1234587A);
     },
     "7d0112012309010b317a583412"},
    {"every field its own value: GetTextForReport",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_get_text_for_report);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
     },
     "9d0112012309010b31"},
    {"every field its own value: BrowseField",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_browse_field);
         // A field is searched by coordinate alone, so there is no type id and no stack position.
         setCoordinate(r->mutable_coordinate(), 0x1501, 0x2601, 11);
     },
     "cb011501260b"},
    {"every field its own value: GatherAll",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_gather_all);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
     },
     "ff0112012309010b31"},
    {"every field its own value: UseObject",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_use_object);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
         // The container number follows the full object reference as one byte.
         r->set_target_container_id(0xC2);
     },
     "820112012309010b31c2"},
    {"every field its own value: UseTwoObjects",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_use_two_objects);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
         // Every part of the second reference differs from the first, so a translator that sent
         // the source twice would fail. The target is complete too: 0212 0223 08 020b 32.
         setMapPosition(r->mutable_target_position(), 0x1202, 0x2302, 8, 0x32);
         setIdentifier(r->mutable_target_object(), 0xB02);
     },
     "830112012309010b310212022308020b32"},
    {"every field its own value: UseOnCreature",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_use_on_creature);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
         // Four bytes after the reference, the same place and width as in TradeObject.
         r->set_creature_id(0x1234587A);
     },
     "840112012309010b317a583412"},
    {"every field its own value: TurnObject",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_turn_object);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
     },
     "850112012309010b31"},
    {"every field its own value: ConfigureShowOffSocket",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_configure_show_off_socket);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
     },
     "860112012309010b31"},
    {"every field its own value: ToggleWrapState",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_toggle_wrap_state);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
     },
     "8b0112012309010b31"},
    {"every field its own value: Look",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_look);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
     },
     "8c0112012309010b31"},
    {"every field its own value: QuickLoot",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_quick_loot);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
         // The flag is the last byte, after the stack position 31.
         r->set_all_corpses_on_coordinate(true);
     },
     "8f0112012309010b3101"},
    {"every field its own value: PreyHuntingTaskAction start",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_prey_hunting_task_action);
         // A slot other than zero, unlike in the earlier hunting task row, so b1 shows that the
         // slot is really written.
         r->set_slot(0xB1);
         r->set_action(pp::PREY_HUNTING_TASK_START_TASK);
         r->set_big_amount(true);
         r->set_race_id(0x1234);
     },
     "bab103013412"},
    {"every field its own value: MonsterBonusEffectAction assign",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_monster_bonus_effect_action);
         r->set_bonus_effect_id(0xB1);
         r->set_action(pp::BONUS_EFFECT_ACTION_ASSIGN);
         r->set_race_id(0x1234);
     },
     "e4b1013412"},
    {"every field its own value: OpenCyclopediaCharacterInfo deaths",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_open_cyclopedia_character_info);
         r->set_character_id(0x12345678);
         r->set_info_type(pp::CHARACTERINFO_DATA_DEATHS);
         // Sent before the page: 3412 is the entries per page and 4523 the page. Both are 16 bits,
         // so their distinct values alone reveal an exchange.
         r->set_entries_per_page(0x1234);
         r->set_page(0x2345);
     },
     "e5785634120334124523"},
    {"every field its own value: OpenMonsterCyclopediaMonsters race ids",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_open_monster_cyclopedia_monsters);
         r->set_search_type(pp::MONSTER_SEARCH_RACEID);
         r->add_race_ids(0x1234);
         // The length 0200 counts ids and not bytes.
         r->add_race_ids(0x2345);
     },
     "e201020034124523"},
    {"every field its own value: GetOutfit try player outfit",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_get_outfit);
         r->set_mode(pp::GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT);
         r->set_look_type(0x1234);
     },
     "d2013412"},
    {"every field its own value: PreyAction bestiary",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_prey_action);
         r->set_slot(0xB1);
         r->set_action(pp::PREY_SELECT_BESTIARY_MONSTER);
         // The slot, b1, comes before the action, 04; the race takes 16 bits.
         r->set_race_id(0x1234);
     },
     "ebb1043412"},
    {"every field its own value: MoveObject",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_move_object);
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
         setIdentifier(r->mutable_object(), 0xB01);
         // Without a stack position, and the destination ends with its floor anyway. The amount,
         // c3, comes next.
         setMapPosition(r->mutable_destination(), 0x1502, 0x2602, 8);
         r->set_amount(0xC3);
     },
     "780112012309010b310215022608c3"},
    {"every field its own value: TeamFinderAssembleTeam listing",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_team_finder_assemble_team);
         r->set_action(pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
         auto* settings = r->mutable_settings();
         settings->set_min_level(0x1234);
         settings->set_max_level(0x2345);
         settings->set_vocation_mask(0x1E);
         // Team size and free slots take 16 bits, 4503 and 5604, while the vocation mask before
         // them takes 8.
         settings->set_team_size(0x345);
         settings->set_free_slots(0x456);
         // Any value other than zero becomes 01, as 7 did in the shorter listing row.
         settings->set_include_party(0x9A);
         settings->set_start_time(0x12345678);
         settings->mutable_activity()->set_activity_type(pp::TEAM_FINDER_ACTIVTY_HUNT);
         settings->mutable_activity()->set_hunt_area_id(0x567);
         settings->mutable_activity()->set_hunt_subarea_id(0x678);
     },
     "2c03341245231e4503560401785634120267057806"},
    {"every field its own value: TeamFinderAssembleTeam member status",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_team_finder_assemble_team);
         r->set_action(pp::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
         r->set_member_id(0x12345678);
         // The status follows the 32-bit member id as one byte, 03.
         r->set_member_status(pp::TEAM_FINDER_STATUS_ACCEPTED);
     },
     "2c027856341203"},
    {"every field its own value: SetOutfit player with mount",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_set_outfit);
         // No mode is set, so this is the player form, 00. The outfit's colours and the mount's
         // use different digits, which shows which set is written where.
         r->mutable_outfit()->set_outfit_id(0x1234);
         r->mutable_outfit()->mutable_colors()->set_head(0x51);
         r->mutable_outfit()->mutable_colors()->set_torso(0x62);
         r->mutable_outfit()->mutable_colors()->set_legs(0x73);
         r->mutable_outfit()->mutable_colors()->set_detail(0x84);
         r->mutable_outfit()->set_addons(3);
         auto* mount = r->mutable_mount_and_summon();
         mount->set_mount_id(0x2345);
         mount->mutable_mount_colors()->set_head(0x15);
         mount->mutable_mount_colors()->set_torso(0x26);
         mount->mutable_mount_colors()->set_legs(0x37);
         mount->mutable_mount_colors()->set_detail(0x48);
         mount->set_mount_character(true);
         // Sent as 16 bits, 5634, before the closing 00.
         mount->set_summon_id(0x3456);
     },
     "d3003412516273840345231526374801563400"},
    {"every field its own value: SetCreaturePodiumConfiguration",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_set_creature_podium_configuration);
         r->set_creature_id(0x12345678);
         auto* configuration = r->mutable_configuration();
         setCoordinate(configuration->mutable_target()->mutable_coordinate(), 0x1234, 0x2345, 9);
         configuration->mutable_target()->set_type_id(0x3456);
         // The stack position comes after the type id: 5634 and then 21.
         configuration->mutable_target()->set_stack_position(0x21);
         configuration->set_direction(pp::CREATURE_DIRECTION_WEST);
         configuration->set_show_socket(true);
     },
     "9f785634123412452309563421030100"},
    {"every field its own value: BugReport map",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_bug_report);
         r->set_classification(pp::BUG_REPORT_CLASSIFICATION_MAP);
         r->set_comment("Ab");
         // The coordinate is added because this is a map report; a technical one ends after the
         // comment.
         setCoordinate(r->mutable_coordinate(), 0x1234, 0x2345, 9);
     },
     "e600020041623412452309"},
    {"every field its own value: InspectPlayer invite",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_inspect_player);
         r->set_command(pp::INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT);
         r->set_player_id(0x12345678);
     },
     "ce0178563412"},
    {"every field its own value: FriendSystemAction group change",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_friend_system_action);
         r->set_action(pp::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP);
         r->set_target_id(0x12345678);
         // A named group, whose number is 03; the earlier group rows cast plain numbers instead.
         r->set_group(pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND);
     },
     "810a7856341203"},
    {"every field its own value: BuyStoreOffer world change",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_buy_store_offer);
         r->set_offer_id(0x12345678);
         r->set_type(pp::CHARACTER_WORLD_CHANGE);
         r->set_world_name("Ab");
     },
     "fc785634120202004162"},
    {"every field its own value: GoPath",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_go_path);
         // Three different directions, 08, 05 and 01, show that the steps keep their order.
         r->add_steps(pp::STEP_DIRECTION_SOUTHEAST);
         r->add_steps(pp::STEP_DIRECTION_WEST);
         r->add_steps(pp::STEP_DIRECTION_EAST);
     },
     "6403080501"},
    {"every field its own value: CharacterTradeConfigurationAction check",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_character_trade_configuration_action);
         r->set_action(pp::CHECK_CONFIGURATION);
         // Checking and confirming use the same body, so the two expected strings differ in the
         // action byte alone, 02 and 03.
         fillTradeConfiguration(r);
     },
     "7602785634128a67452302d70b0a571301681403452356346745"},
    {"every field its own value: CharacterTradeConfigurationAction confirm",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_character_trade_configuration_action);
         r->set_action(pp::CONFIRM_CONFIGURATION);
         fillTradeConfiguration(r);
     },
     "7603785634128a67452302d70b0a571301681403452356346745"},
    {"every field its own value: CharacterTradeConfigurationAction base data",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_character_trade_configuration_action);
         r->set_action(pp::REQUEST_BASE_DATA);
         // The complete configuration is present but none of it is sent: for this action the
         // request is 7600.
         fillTradeConfiguration(r);
     },
     "7600"},
    {"every field its own value: BuyToContainerChanged under the envelope type",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_buy_to_container_changed);
         // Has to come after request(), which has already set the type that belongs to the body.
         // The expected 61 is the type of the skill wheel request, while the body byte 01 still
         // comes from the attached extension.
         m.set_type(pp::GAMECLIENT_MESSAGE_TYPE_REQUESTSKILLWHEEL);
         r->set_enabled(true);
     },
     "6101"},
    {"every field its own value: StashAction stow",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_stash_action);
         // The amount is cut to its low byte: 0x123456C2 is sent as c2.
         r->set_action(pp::STASH_ACTION_STOW);
         fillStash(r);
     },
     "28000112012309010b31c2"},
    {"every field its own value: StashAction stow container content",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_stash_action);
         // The container's whole content is meant, so the amount is not sent and the reference
         // ends the request.
         r->set_action(pp::STASH_ACTION_STOWCONTAINERCONTENT);
         fillStash(r);
     },
     "28010112012309010b31"},
    {"every field its own value: StashAction stow all of a type",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_stash_action);
         // Same layout as for container content; the action byte, 02, is the only difference.
         r->set_action(pp::STASH_ACTION_STOWALLOFTYPE);
         fillStash(r);
     },
     "28020112012309010b31"},
    {"every field its own value: StashAction retrieve",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_stash_action);
         // A retrieval has no position, just the type id, 010b, the full 32-bit amount and the
         // source.
         r->set_action(pp::STASH_ACTION_RETRIEVE);
         fillStash(r);
     },
     "2803010bc256341201"},
    {"every field its own value: DepotSearchRetrieve with tier",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_depot_search_retrieve);
         r->mutable_object()->set_type_id(0x1234);
         r->mutable_object()->set_tier(0x0A);
         // With a tier of 0x0A the order is unmistakable: 0a is the tier and 02 the source.
         r->set_source(pp::DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
     },
     "2934120a02"},
    {"every field its own value: DepotSearchType with tier",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_depot_search_type);
         r->mutable_object_type()->set_type_id(0x1234);
         r->mutable_object_type()->set_tier(0x0A);
     },
     "9434120a"},
    {"every field its own value: PartyHuntAnalyser reset",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_party_hunt_analyser);
         // The reset needs nothing from the shared body, so mode and prices stay out.
         r->set_action(pp::PARTY_HUNT_ACTION_RESET);
         fillPartyHunt(r);
     },
     "2b00"},
    {"every field its own value: PartyHuntAnalyser update prices",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_party_hunt_analyser);
         // Two entries after a 16-bit length, each with a type id and an eight-byte price. The
         // price mode is not sent with this action.
         r->set_action(pp::PARTY_HUNT_ACTION_UPDATE_PRICES);
         fillPartyHunt(r);
     },
     "2b02020034129a785634120000004523ab89674523000000"},
    {"every field its own value: TeamFinderJoinTeam join",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_team_finder_join_team);
         r->set_action(pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
         r->set_team_id(0x1234);
     },
     "2d0134120000"},
    {"every field its own value: TeamFinderJoinTeam leave",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_team_finder_join_team);
         r->set_action(pp::JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
         // Leaving cuts the id just as joining does: 0x12342345 becomes 45230000.
         r->set_team_id(0x12342345);
     },
     "2d0245230000"},
    {"every field its own value: TeamFinderJoinTeam team list",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_team_finder_join_team);
         r->set_action(pp::JOIN_TEAM_ACTION_REQUESTTEAMLIST);
         // Asking for the list concerns no team, so the id is ignored.
         r->set_team_id(0x3456);
     },
     "2d00"},
    {"every field its own value: ApplySkillWheel four gems",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_apply_skill_wheel);
         fillSkillWheelPoints(r);
         // With all four gems set, the tail is four pairs, 0121 0132 0143 0154. The leading 01 of
         // each pair is the flag.
         r->set_first_domain_gem(0x21);
         r->set_second_domain_gem(0x32);
         r->set_third_domain_gem(0x43);
         r->set_fourth_domain_gem(0x54);
     },
     "6200110111021103110411051106110711081109110a110b110c110d110e110f111011111112111311141115111611171118"
     "1119111a111b111c111d111e111f1120112111221123110121013201430154"},
    {"every field its own value: ApplySkillWheel first and fourth gems",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_apply_skill_wheel);
         fillSkillWheelPoints(r);
         r->set_first_domain_gem(0x21);
         // With the two middle domains empty, the tail is 0121 00 00 0154. The empty ones take one
         // byte each, so the last gem sits two bytes earlier than in the full row.
         r->set_fourth_domain_gem(0x54);
     },
     "6200110111021103110411051106110711081109110a110b110c110d110e110f111011111112111311141115111611171118"
     "1119111a111b111c111d111e111f112011211122112311012100000154"},
    {"every field its own value: Talk channel",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_talk);
         // From the shared body this mode takes the channel, 3412, and the text.
         r->set_mode(pp::CHATMESSAGE_MODE_CHANNEL);
         fillTalk(r);
     },
     "960734120300436465"},
    {"every field its own value: Talk game-master channel",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_talk);
         r->set_mode(pp::CHATMESSAGE_MODE_GAMEMASTER_CHANNEL);
         fillTalk(r);
     },
     "960e34120300436465"},
    {"every field its own value: Talk private",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_talk);
         // This mode takes the receiver, 02004162, and leaves out the channel.
         r->set_mode(pp::CHATMESSAGE_MODE_PRIVATE_TO);
         fillTalk(r);
     },
     "9605020041620300436465"},
    {"every field its own value: Talk game-master private",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_talk);
         r->set_mode(pp::CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO);
         fillTalk(r);
     },
     "9610020041620300436465"},
    {"every field its own value: Talk say",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_talk);
         // Neither channel nor receiver is taken; the text follows the mode.
         r->set_mode(pp::CHATMESSAGE_MODE_SAY);
         fillTalk(r);
     },
     "96010300436465"},
    {"every field its own value: CyclopediaHouseAction house data",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_house_action);
         // The one house action here that sends the town name. The house id is left out.
         r->set_action(pp::HOUSE_ACTION_REQUESTHOUSEDATA);
         fillHouse(r);
     },
     "ad0002004162"},
    {"every field its own value: CyclopediaHouseAction bid",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_house_action);
         // House id and amount are sent. The date is skipped, so the eight-byte amount starts
         // right after the id.
         r->set_action(pp::HOUSE_ACTION_BID);
         fillHouse(r);
     },
     "ad0178563412f0debc9a78563412"},
    {"every field its own value: CyclopediaHouseAction move out",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_house_action);
         // House id and date, without the owner or the amount.
         r->set_action(pp::HOUSE_ACTION_MOVEOUT);
         fillHouse(r);
     },
     "ad02785634128a674523"},
    {"every field its own value: CyclopediaHouseAction transfer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_house_action);
         // The longest form: house id, date, owner, amount. The 64-bit amount ends the request.
         r->set_action(pp::HOUSE_ACTION_TRANSFER);
         fillHouse(r);
     },
     "ad03785634128a6745230300436465f0debc9a78563412"},
    {"every field its own value: CyclopediaHouseAction cancel move out",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_house_action);
         // This and the three actions below, which cancel, accept or reject a transfer, send the
         // house id alone, so their bytes differ in the action only.
         r->set_action(pp::HOUSE_ACTION_CANCELMOVEOUT);
         fillHouse(r);
     },
     "ad0478563412"},
    {"every field its own value: CyclopediaHouseAction cancel transfer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_house_action);
         r->set_action(pp::HOUSE_ACTION_CANCELTRANSFER);
         fillHouse(r);
     },
     "ad0578563412"},
    {"every field its own value: CyclopediaHouseAction accept transfer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_house_action);
         r->set_action(pp::HOUSE_ACTION_ACCEPTTRANSFER);
         fillHouse(r);
     },
     "ad0678563412"},
    {"every field its own value: CyclopediaHouseAction reject transfer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_house_action);
         r->set_action(pp::HOUSE_ACTION_REJECTTRANSFER);
         fillHouse(r);
     },
     "ad0778563412"},
    {"every field its own value: Highscores regular",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_highscores);
         r->set_request_type(pp::HIGHSCORES_REQUEST_REGULAR);
         r->set_vocation(pp::VOCATION_FILTER_DRUID);
         // World types are single bytes after an 8-bit length, in the order they were added: 02 03
         // 01.
         r->add_world_types(pp::RETRO_OPEN_PVP);
         r->add_world_types(pp::OPTIONAL_PVP);
         fillHighscores(r);
     },
     "b100b104000000020041620203013412c2"},
    {"every field its own value: Highscores own character",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_highscores);
         r->set_request_type(pp::HIGHSCORES_REQUEST_OWNCHARACTER);
         r->set_vocation(pp::VOCATION_FILTER_PALADIN);
         r->add_world_types(pp::RETRO_HARDCORE_PVP);
         r->add_world_types(pp::OPEN_PVP);
         // Three types this time. The entries per page, c2, follow them at once, as the page
         // 0x1234 of the shared body is left out.
         r->add_world_types(pp::OPTIONAL_PVP);
         fillHighscores(r);
     },
     "b101b1020000000200416203040001c2"},
    {"every field its own value: InspectObject position",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_inspect_object);
         // The position ends with its floor. Neither the stack position 0x31 nor the object is
         // sent.
         r->set_location(pp::LOCATION_IDENTIFIER_POSITION);
         fillInspectObject(r);
     },
     "cd000112012309"},
    {"every field its own value: InspectObject NPC trade",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_inspect_object);
         r->set_location(pp::LOCATION_IDENTIFIER_NPCTRADE);
         fillInspectObject(r);
     },
     "cd01010b41"},
    {"every field its own value: InspectObject item info",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_inspect_object);
         // The same layout as for the NPC trade; location 03 in place of 01 tells them apart.
         r->set_location(pp::LOCATION_IDENTIFIER_ITEMINFO);
         fillInspectObject(r);
     },
     "cd03010b41"},
    {"every field its own value: InspectObject safe trade",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_inspect_object);
         // A trade object is found by side and index, 01 and c2, so no type id is needed.
         r->set_location(pp::LOCATION_IDENTIFIER_SAFE_TRADE);
         fillInspectObject(r);
     },
     "cd0201c2"},
    {"every field its own value: CyclopediaMapAction reset",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_map_action);
         r->set_reset_area_id(0x1234);
         r->set_donation_area_id(0x2345);
         // Both kinds of request are filled in, and the reset takes precedence: 3412 is the reset
         // area.
         r->set_donation_amount(0x12345678);
     },
     "db003412"},
    {"every field its own value: CyclopediaMapAction donation",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_map_action);
         r->set_donation_area_id(0x2345);
         r->set_donation_amount(0x12345678);
     },
     "db01452378563412"},
    {"every field its own value: CyclopediaMapAction neither",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_cyclopedia_map_action);
         // An amount without an area starts neither form. The request is the bare type byte,
         // without a kind.
         r->set_donation_amount(0x12345678);
     },
     "db"},
    {"every field its own value: ExaltationAction fuse",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_exaltation_action);
         r->set_action(pp::EXALTATION_ACTION_FUSE);
         // Set to false and sent as 00, which selects the form with both options at the end.
         r->set_convergence(false);
         fillForge(r);
     },
     "bf0000010bc2020b0100"},
    {"every field its own value: ExaltationAction convergence fuse",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_exaltation_action);
         r->set_action(pp::EXALTATION_ACTION_FUSE);
         // The flag is the only change from the row above, and it removes the two option bytes.
         r->set_convergence(true);
         fillForge(r);
     },
     "bf0001010bc2020b"},
    {"every field its own value: ExaltationAction transfer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_exaltation_action);
         // A transfer has the convergence flag and the three object fields, but no options even
         // though the shared body sets them.
         r->set_action(pp::EXALTATION_ACTION_TRANSFER);
         r->set_convergence(true);
         fillForge(r);
     },
     "bf0101010bc2020b"},
    {"every field its own value: ExaltationAction create slivers",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_exaltation_action);
         // This action and the two below need no objects. Convergence is true and the shared
         // fields are filled, yet the action byte is the end of the request.
         r->set_action(pp::EXALTATION_ACTION_CREATE_SLIVERS);
         r->set_convergence(true);
         fillForge(r);
     },
     "bf02"},
    {"every field its own value: ExaltationAction create core",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_exaltation_action);
         r->set_action(pp::EXALTATION_ACTION_CREATE_CORE);
         r->set_convergence(true);
         fillForge(r);
     },
     "bf03"},
    {"every field its own value: ExaltationAction increase dust limit",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_exaltation_action);
         r->set_action(pp::EXALTATION_ACTION_INCREASE_DUST_LIMIT);
         r->set_convergence(true);
         fillForge(r);
     },
     "bf04"},
    {"every field its own value: CollectDailyReward",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_collect_daily_reward);
         r->set_using_reward_shrine(true);
         auto* first = r->add_objects();
         first->mutable_object()->set_type_id(0x1234);
         first->set_count(0x56);
         // The weight is set but not sent: an entry is its type id and count, 3412 56.
         first->set_weight(0x789);
         auto* second = r->add_objects();
         second->mutable_object()->set_type_id(0x2345);
         second->set_count(0x67);
     },
     "da0102341256452367"},
    {"every field its own value: GemAtelier destroy",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_gem_atelier);
         r->set_action(pp::GEM_ATELIER_PLAYER_ACTION_DESTROY);
         // Destroying, switching affinity and toggling the lock all send the gem's id as one byte
         // after the action.
         r->set_gem_id(0xB1);
     },
     "e700b1"},
    {"every field its own value: GemAtelier switch affinity",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_gem_atelier);
         r->set_action(pp::GEM_ATELIER_PLAYER_ACTION_SWITCH_GEM_AFFINITY);
         r->set_gem_id(0xC2);
     },
     "e702c2"},
    {"every field its own value: GemAtelier toggle lock",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_gem_atelier);
         r->set_action(pp::GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK);
         r->set_gem_id(0xD3);
     },
     "e703d3"},
    {"every field its own value: GemAtelier destroy with a quality writes no gem",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_gem_atelier);
         r->set_action(pp::GEM_ATELIER_PLAYER_ACTION_DESTROY);
         // A quality is no gem id. The byte for the gem is still there and is zero, so the request
         // keeps its length.
         r->set_quality(pp::GEM_QUALITY_GREATER);
     },
     "e70000"},
    {"every field its own value: GemAtelier reveal with a gem writes no quality",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_gem_atelier);
         r->set_action(pp::GEM_ATELIER_PLAYER_ACTION_REVEAL);
         // The reverse case: revealing wants a quality, none is set, and the gem id is not used in
         // its place.
         r->set_gem_id(0xB1);
     },
     "e70100"},
    {"every field its own value: UpdateExivaOptions",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_update_exiva_options);
         auto* o = r->mutable_exivaoptions();
         o->set_allow_everyone(true);
         // Sets another flag than the shorter row did, so the two rows together fix the places of
         // the flags.
         o->set_allow_vips(true);
         o->set_allow_guild_whitelist(true);
         o->add_character_whitelist_additions("A");
         o->add_character_whitelist_removals("Bc");
         o->add_character_whitelist_removals("De");
         o->add_guild_whitelist_additions("Fgh");
         o->add_guild_whitelist_additions("Ij");
         o->add_guild_whitelist_additions("Kl");
         // The lists grow from one to four entries, 1, 2, 3 and 4, so each length identifies its
         // list: character additions, character removals, guild additions, guild removals.
         for (const char* name : {"M", "No", "Pq", "Rs"})
             o->add_guild_whitelist_removals(name);
     },
     "ca010000010001010001004102000200426302004465030003004667680200496a02004b6c040001004d02004e6f02005071"
     "02005273"},
    {"every field its own value: TrackQuestflags",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_track_questflags);
         r->add_questflag_ids(0x1234);
         r->add_questflag_ids(0x2345);
         r->add_questflag_ids(0x3456);
     },
     "d003341245235634"},
    {"every field its own value: EditBuddy",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_edit_buddy);
         auto* b = r->mutable_buddy();
         b->set_character_id(0x12345678);
         b->set_name("Zed");
         b->set_description("Ab");
         // Cut to its low byte and widened again: 0x1C2 gives c2000000.
         b->set_icon_id(0x1C2);
         b->set_notify_at_login(true);
         // The status and the name are set but not expected; the login flag is followed by the
         // group list.
         b->set_status(pp::BUDDY_STATUS_PENDING);
         b->add_group_ids(0x11);
         b->add_group_ids(0x22);
         b->add_group_ids(0x33);
     },
     "de7856341202004162c20000000103112233"},
    {"every field its own value: BuddyGroup add",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_buddy_group);
         // Adding has no group id yet, so the name follows the kind, 01.
         r->mutable_add()->set_name("Abc");
     },
     "df010300416263"},
    {"every field its own value: BuddyGroup edit",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_buddy_group);
         r->mutable_edit()->set_group_id(0xB1);
         r->mutable_edit()->set_name("Abc");
     },
     "df02b10300416263"},
    {"every field its own value: BuddyGroup remove",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_buddy_group);
         // The group id as one byte, with no name after it.
         r->mutable_remove()->set_group_id(0xC2);
     },
     "df03c2"},
    {"every field its own value: RuleViolationReport name",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_rule_violation_report);
         r->set_report_type(pp::RULEVIOLATION_NAME_REPORT);
         r->set_reason(3);
         // A name report ends with the translation. None of the three ids from the shared body is
         // sent.
         fillRuleViolation(r);
     },
     "f20003020041620300436465040046676869"},
    {"every field its own value: RuleViolationReport statement",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_rule_violation_report);
         r->set_report_type(pp::RULEVIOLATION_STATEMENT_REPORT);
         r->set_reason(5);
         // After the translation comes the statement id, 78563412.
         fillRuleViolation(r);
     },
     "f2010502004162030043646504004667686978563412"},
    {"every field its own value: RuleViolationReport bot",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_rule_violation_report);
         r->set_report_type(pp::RULEVIOLATION_BOT_REPORT);
         r->set_reason(13);
         // Stops after the comment, so this kind has neither a translation nor an id.
         fillRuleViolation(r);
     },
     "f2020d020041620300436465"},
    {"every field its own value: RuleViolationReport hireling name",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_rule_violation_report);
         r->set_report_type(pp::RULEVIOLATION_HIRELING_NAME_REPORT);
         r->set_reason(4);
         // Ends with the hireling id, 8a674523, in the place where a statement report has its own.
         fillRuleViolation(r);
     },
     "f203040200416203004364650400466768698a674523"},
    {"every field its own value: RuleViolationReport text",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_rule_violation_report);
         r->set_report_type(pp::RULEVIOLATION_TEXT_REPORT);
         r->set_reason(6);
         // Ends with the text id, 9b785634.
         fillRuleViolation(r);
     },
     "f204060200416203004364650400466768699b785634"},
    {"every field its own value: GetObjectInfo",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_get_object_info);
         setIdentifier(r->add_objects(), 0x1234, 0x41);
         // Each object is a type id with its detail, three bytes, behind an 8-bit length.
         setIdentifier(r->add_objects(), 0x2345, 0x52);
     },
     "f302341241452352"},
    {"every field its own value: ManagedContainer loot select",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_managed_container);
         r->set_action(pp::LOOT_CONTAINER_SELECT);
         r->set_category(pp::CATEGORY_GOLD);
         // The category, 1e, is followed by the object reference with its stack position 31. The
         // fallback flag is not sent.
         fillManagedContainer(r);
     },
     "90001e0112012309010b31"},
    {"every field its own value: ManagedContainer loot clear",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_managed_container);
         r->set_action(pp::LOOT_CONTAINER_CLEAR);
         r->set_category(pp::CATEGORY_QUIVER);
         // Clearing sends the category and ignores the object that the shared body supplies.
         fillManagedContainer(r);
     },
     "900119"},
    {"every field its own value: ManagedContainer loot open",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_managed_container);
         r->set_action(pp::LOOT_CONTAINER_OPEN);
         r->set_category(pp::CATEGORY_CREATURE_PRODUCTS);
         fillManagedContainer(r);
     },
     "900218"},
    {"every field its own value: ManagedContainer loot fallback",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_managed_container);
         r->set_action(pp::LOOT_CONTAINER_FALLBACK);
         // Set but not sent: the 01 after the action is the fallback flag, as in the shorter
         // fallback row.
         r->set_category(pp::CATEGORY_ORVAN_COINS);
         fillManagedContainer(r);
     },
     "900301"},
    {"every field its own value: ManagedContainer obtain select",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_managed_container);
         r->set_action(pp::OBTAIN_CONTAINER_SELECT);
         // Selecting for obtained objects has the layout of the loot selection, with action 04.
         r->set_category(pp::CATEGORY_PREMIUM_SCROLLS);
         fillManagedContainer(r);
     },
     "9004160112012309010b31"},
    {"every field its own value: ManagedContainer obtain clear",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_managed_container);
         r->set_action(pp::OBTAIN_CONTAINER_CLEAR);
         r->set_category(pp::CATEGORY_WANDS_AND_RODS);
         fillManagedContainer(r);
     },
     "900515"},
    {"every field its own value: ManagedContainer obtain open",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_managed_container);
         r->set_action(pp::OBTAIN_CONTAINER_OPEN);
         r->set_category(pp::CATEGORY_SWORDS);
         fillManagedContainer(r);
     },
     "900614"},
    {"every field its own value: ManagedContainer obtain fallback",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_managed_container);
         r->set_action(pp::OBTAIN_CONTAINER_FALLBACK);
         r->set_category(pp::CATEGORY_DISTANCE_WEAPONS);
         // For this action the byte after 07 is 13, where the loot fallback above has its flag,
         // 01. The two fallback rows therefore expect different content.
         fillManagedContainer(r);
     },
     "900713"},
    {"every field its own value: QuickLootBlackWhitelist",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_quick_loot_black_whitelist);
         // The list kind is one byte and the length 16 bits, so an empty list with the default
         // kind is 91 00 0000.
         r->set_list_type(pp::LOOT_LIST_TYPE_WHITELIST);
         r->add_type_ids(0x1234);
         r->add_type_ids(0x2345);
         r->add_type_ids(0x3456);
     },
     "91010300341245235634"},
    {"every field its own value: OpenParentContainer on the map",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_open_parent_container);
         // A parent container is found by place alone. The stack position 0x31 does not appear,
         // and no type id follows.
         setMapPosition(r->mutable_position(), 0x1201, 0x2301, 9, 0x31);
     },
     "950112012309"},
    {"every field its own value: OpenParentContainer in a container",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_open_parent_container);
         // 0x40 plus container 0x21 is 0x61, and the slot, 32, stands in the floor's place. It is
         // not repeated, as there is no type id to follow.
         setContainerSlot(r->mutable_position(), 0x21, 0x32);
     },
     "95ffff610032"},
    {"every field its own value: StoreEvent view offer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_store_event);
         r->set_event_type(pp::STORE_EVENT_TYPE_VIEWOFFER);
         // The event type decides what follows; for a viewed offer it is the 32-bit id.
         r->set_offer_id(0x12345678);
     },
     "e90078563412"},
    {"every field its own value: StoreEvent filter",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_store_event);
         r->set_event_type(pp::STORE_EVENT_TYPE_FILTER_USED);
         r->set_filter_tag("Abc");
     },
     "e9010300416263"},
    {"every field its own value: StoreEvent sort",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_store_event);
         r->set_event_type(pp::STORE_EVENT_TYPE_SORT_USED);
         r->set_sort_order(pp::STORE_SORT_ORDER_NEWEST);
     },
     "e90203"},
    {"every field its own value: StoreEvent closed",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_store_event);
         r->set_event_type(pp::STORE_EVENT_TYPE_STORECLOSED);
         r->set_open_duration(0x2345678A);
     },
     "e9038a674523"},
    {"every field its own value: RequestStoreOffers category",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_request_store_offers);
         auto* p = r->mutable_store_open_parameters();
         p->set_type(pp::STORE_CATEGORY_DEEPLINK);
         // The category is a single byte, 06, with the sort order and the source after it.
         p->set_category_deeplink(pp::STORE_CATEGORY_DEEPLINK_MOUNTS);
         p->set_sort_order(pp::STORE_SORT_ORDER_NEWEST);
         p->set_source(pp::STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
     },
     "fb01060302"},
    {"every field its own value: RequestStoreOffers category by name",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_request_store_offers);
         auto* p = r->mutable_store_open_parameters();
         p->set_type(pp::STORE_CATEGORY_NAME_DEEPLINK);
         p->mutable_category_and_filter()->set_category_name("Ab");
         // Category name first, filter second. Their lengths differ, 0200 and 0300, so an exchange
         // would be noticed.
         p->mutable_category_and_filter()->set_filter("Cde");
         p->set_sort_order(pp::STORE_SORT_ORDER_NEWEST);
         p->set_source(pp::STORE_DEEPLINK_SOURCE_STORE);
     },
     "fb020200416203004364650301"},
    {"every field its own value: RequestStoreOffers offer",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_request_store_offers);
         auto* p = r->mutable_store_open_parameters();
         p->set_type(pp::STORE_OFFER_DEEPLINK);
         // A known offer is named by one byte, 07, in contrast to the four-byte offer id of the
         // next row.
         p->set_offer_deeplink(pp::STORE_OFFER_DEEPLINK_BLESSING_SPIRITUAL_SHIELDING);
         p->set_sort_order(pp::STORE_SORT_ORDER_NAME);
         p->set_source(pp::STORE_DEEPLINK_SOURCE_STORE);
     },
     "fb03070201"},
    {"every field its own value: RequestStoreOffers offer id",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_request_store_offers);
         auto* p = r->mutable_store_open_parameters();
         p->set_type(pp::STORE_OFFERID_DEEPLINK);
         p->set_offer_id(0x12345678);
         // Every type of link ends in the sort order and then the source, 02 and 03 here.
         p->set_sort_order(pp::STORE_SORT_ORDER_NAME);
         p->set_source(pp::STORE_DEEPLINK_SOURCE_STORE_BUTTON);
     },
     "fb04785634120203"},
    {"every field its own value: RequestStoreOffers name search",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_request_store_offers);
         auto* p = r->mutable_store_open_parameters();
         p->set_type(pp::STORE_OFFER_NAME_SEARCH_DEEPLINK);
         // The text has its own length, 0300, and stands where other links have their category or
         // offer.
         p->set_search_text("Abc");
         p->set_sort_order(pp::STORE_SORT_ORDER_POPULARITY);
         p->set_source(pp::STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
     },
     "fb0503004162630102"},
    {"every field its own value: MarketBrowse one object with tier",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_market_browse);
         r->set_browse_type(pp::SINGLE_OBJECT);
         r->mutable_object()->set_type_id(0x1234);
         r->mutable_object()->set_tier(9);
     },
     "f503341209"},
    {"every field its own value: MarketCreate with tier",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_market_create);
         r->set_offer_type(pp::OFFER_TYPE_SELL);
         r->mutable_object()->set_type_id(0x1234);
         r->mutable_object()->set_tier(9);
         r->set_amount(0x2345);
         // 0x123456789AB needs six bytes, and two zero bytes fill the field: ab89674523010000. The
         // anonymous flag comes after that.
         r->set_piece_price(0x123456789AB);
         r->set_is_anonymous(true);
     },
     "f6013412094523ab8967452301000001"},
    {"every field its own value: MarketCreate without tier",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_market_create);
         r->set_offer_type(pp::OFFER_TYPE_BUY);
         // No tier is set, so the amount, 6745, follows the type id directly, and the whole
         // request is one byte shorter than the one above.
         r->mutable_object()->set_type_id(0x3456);
         r->set_amount(0x4567);
         r->set_piece_price(0x23456789ABC);
         r->set_is_anonymous(false);
     },
     "f60056346745bc9a78563402000000"},
    {"every field its own value: MarketCancel",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_market_cancel);
         r->mutable_offer_id()->set_termination_timestamp(0x12345678);
         // Both parts of the offer's identity are sent, the timestamp first, and nothing comes
         // after the 16-bit counter.
         r->mutable_offer_id()->set_counter(0x2345);
     },
     "f7785634124523"},
    {"every field its own value: MarketAccept",
     [](M& m) {
         auto* r = request(m, pp::gameclient_message_market_accept);
         r->mutable_offer_id()->set_termination_timestamp(0x12345678);
         r->mutable_offer_id()->set_counter(0x2345);
         // The amount follows the counter, and both are 16 bits, so their values 4523 and 5634
         // show the order.
         r->set_amount(0x3456);
     },
     "f87856341245235634"},
};

// Joins the translator fixture with GoogleTest's parameter interface, so each test instance has a
// fixture of its own and reads its row through GetParam().
class ClientRequestBytesTest : public ClientTranslatorTest, public ::testing::WithParamInterface<TRequestBytesCase>
{};

TEST_P(ClientRequestBytesTest, MatchesTheLayout)
{
    // Created before the translation, so that it exists while the request is being translated.
    const TTranslatorWarnings warnings;
    EXPECT_EQ(translate(GetParam().build).toHex().toStdString(), std::string(GetParam().expectedHex));
    // Rows that cut a number, shorten a list or replace a character are held to this as well: such
    // losses must pass without a warning.
    EXPECT_TRUE(warnings.messages().isEmpty());
}

// GoogleTest accepts just letters, digits and underscores in a parameter name, and names must be
// unique within the suite. The words are run together with capitals: path north, north, east
// becomes PathNorthNorthEast. Names that differ only in punctuation or spacing collide, so
// ping-back and ping back would both be PingBack.
std::string caseName(const ::testing::TestParamInfo<TRequestBytesCase>& info)
{
    std::string name;
    bool upper = true;
    for (const char* c = info.param.name; *c; ++c) {
        // The cast is needed because the character functions are undefined for negative values,
        // which a plain char may hold.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            // Only the first character of a word is raised and the others keep their case, so NPC
            // stays NPC.
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            // Several separators in a row set the flag again without adding anything, so a colon
            // and a space count as one break.
            upper = true;
        }
    }
    return name;
}

// The rows are copied into the suite. Each test appears under the prefix, the fixture and the test
// name, with the name from caseName at the end, as in
// Layouts/ClientRequestBytesTest.MatchesTheLayout/GoNorth, which can be used to run a single row.
INSTANTIATE_TEST_SUITE_P(Layouts, ClientRequestBytesTest, ::testing::ValuesIn(Cases), caseName);

} // namespace

} // namespace orvan::protocol::testing
