// Which body the translator writes for an envelope: every request kind is
// dispatched, the first extension present decides, and envelopes without a
// known body give the type byte and a warning.
#include "translatorfixture.h"

#include <iterator>
#include <map>

namespace orvan::protocol::testing {

namespace {

// Compared as a whole with the captured warning, so it has to match the translator's text
// character for character, the class name prefix and the spaces included. The adjacent literals
// join into one string, and the space after "forget" keeps the two words apart at the seam.
const QString NoExtensionWarning = QStringLiteral(
    "TProtobufClientMessageTranslator: received GameClientMessage with no or unexpected extension. Did you forget "
    "to implement a translator?");

// One row of the table that drives two tests: the size check run once per kind, and the check of
// the dispatch order, which uses only the builder.
struct TKindCase
{
    // The identifier as text. It serves only to name the generated test; the extension itself is
    // reached through the builder.
    const char* extension;
    // Puts the request on the envelope it is given and leaves extensions already there in place,
    // so several builders can fill one envelope. A function is stored because the extension
    // identifiers have different types and could not share a table column.
    std::function<void(pp::GameclientMessage&)> build;
    // Counts the body only, without the type byte in front of it: a teleport row of 5 stands for 6
    // bytes written.
    int defaultBodySize;
};

// Takes the bare extension name and uses it twice, as text through # and as an identifier in pp,
// so the two cannot drift apart. ORVAN_KIND(gameclient_message_stop, 0) becomes a row holding
// "gameclient_message_stop", a lambda that requests pp::gameclient_message_stop, and 0.
#define ORVAN_KIND(extension, size)                                                                                    \
    TKindCase                                                                                                          \
    {                                                                                                                  \
#extension, [](pp::GameclientMessage & m) { request(m, pp::extension); }, size                                 \
    }

// Body sizes of a request whose fields are all absent (enumerations at their
// first value), from the size tables of the request layouts. The two login
// requests need a key and have their own tests.
const TKindCase Kinds[] = {
    ORVAN_KIND(gameclient_message_buy_to_container_changed, 1),
    ORVAN_KIND(gameclient_message_enter_world, 0),
    ORVAN_KIND(gameclient_message_quit_game, 0),
    ORVAN_KIND(gameclient_message_connection_ping_back, 0),
    ORVAN_KIND(gameclient_message_ping, 0),
    ORVAN_KIND(gameclient_message_ping_back, 0),
    ORVAN_KIND(gameclient_message_stash_action, 10),
    ORVAN_KIND(gameclient_message_depot_search_retrieve, 3),
    ORVAN_KIND(gameclient_message_track_bestiary_race, 3),
    ORVAN_KIND(gameclient_message_party_hunt_analyser, 1),
    ORVAN_KIND(gameclient_message_team_finder_assemble_team, 1),
    ORVAN_KIND(gameclient_message_team_finder_join_team, 1),
    ORVAN_KIND(gameclient_message_track_imbuements, 1),
    ORVAN_KIND(gameclient_message_request_skill_wheel, 4),
    ORVAN_KIND(gameclient_message_apply_skill_wheel, 76),
    ORVAN_KIND(gameclient_message_go_path, 1),
    ORVAN_KIND(gameclient_message_go_north, 0),
    ORVAN_KIND(gameclient_message_go_east, 0),
    ORVAN_KIND(gameclient_message_go_south, 0),
    ORVAN_KIND(gameclient_message_go_west, 0),
    ORVAN_KIND(gameclient_message_stop, 0),
    ORVAN_KIND(gameclient_message_go_north_east, 0),
    ORVAN_KIND(gameclient_message_go_south_east, 0),
    ORVAN_KIND(gameclient_message_go_south_west, 0),
    ORVAN_KIND(gameclient_message_go_north_west, 0),
    ORVAN_KIND(gameclient_message_rotate_north, 0),
    ORVAN_KIND(gameclient_message_rotate_east, 0),
    ORVAN_KIND(gameclient_message_rotate_south, 0),
    ORVAN_KIND(gameclient_message_rotate_west, 0),
    ORVAN_KIND(gameclient_message_teleport, 5),
    ORVAN_KIND(gameclient_message_character_trade_configuration_action, 1),
    ORVAN_KIND(gameclient_message_equip_object, 3),
    ORVAN_KIND(gameclient_message_move_object, 14),
    ORVAN_KIND(gameclient_message_look_npc_trade, 3),
    ORVAN_KIND(gameclient_message_buy_object, 7),
    ORVAN_KIND(gameclient_message_sell_object, 6),
    ORVAN_KIND(gameclient_message_close_npc_trade, 0),
    ORVAN_KIND(gameclient_message_trade_object, 12),
    ORVAN_KIND(gameclient_message_look_trade, 2),
    ORVAN_KIND(gameclient_message_accept_trade, 0),
    ORVAN_KIND(gameclient_message_reject_trade, 0),
    ORVAN_KIND(gameclient_message_friend_system_action, 1),
    ORVAN_KIND(gameclient_message_use_object, 9),
    ORVAN_KIND(gameclient_message_use_two_objects, 16),
    ORVAN_KIND(gameclient_message_use_on_creature, 12),
    ORVAN_KIND(gameclient_message_turn_object, 8),
    ORVAN_KIND(gameclient_message_configure_show_off_socket, 8),
    ORVAN_KIND(gameclient_message_close_container, 1),
    ORVAN_KIND(gameclient_message_up_container, 1),
    ORVAN_KIND(gameclient_message_edit_text, 6),
    ORVAN_KIND(gameclient_message_edit_list, 7),
    ORVAN_KIND(gameclient_message_toggle_wrap_state, 8),
    ORVAN_KIND(gameclient_message_look, 8),
    ORVAN_KIND(gameclient_message_look_at_creature, 4),
    ORVAN_KIND(gameclient_message_join_aggression, 4),
    ORVAN_KIND(gameclient_message_quick_loot, 9),
    ORVAN_KIND(gameclient_message_managed_container, 10),
    ORVAN_KIND(gameclient_message_quick_loot_black_whitelist, 3),
    ORVAN_KIND(gameclient_message_open_depot_search, 0),
    ORVAN_KIND(gameclient_message_close_depot_search, 0),
    ORVAN_KIND(gameclient_message_depot_search_type, 2),
    ORVAN_KIND(gameclient_message_open_parent_container, 5),
    ORVAN_KIND(gameclient_message_talk, 3),
    ORVAN_KIND(gameclient_message_get_channels, 0),
    ORVAN_KIND(gameclient_message_join_channel, 2),
    ORVAN_KIND(gameclient_message_leave_channel, 2),
    ORVAN_KIND(gameclient_message_private_channel, 2),
    ORVAN_KIND(gameclient_message_guild_message, 0),
    ORVAN_KIND(gameclient_message_edit_guild_message, 2),
    ORVAN_KIND(gameclient_message_get_text_for_report, 8),
    ORVAN_KIND(gameclient_message_close_npc_channel, 0),
    ORVAN_KIND(gameclient_message_set_creature_podium_configuration, 15),
    ORVAN_KIND(gameclient_message_set_tactics, 4),
    ORVAN_KIND(gameclient_message_attack, 8),
    ORVAN_KIND(gameclient_message_follow, 8),
    ORVAN_KIND(gameclient_message_invite_to_party, 4),
    ORVAN_KIND(gameclient_message_join_party, 4),
    ORVAN_KIND(gameclient_message_revoke_invitation, 4),
    ORVAN_KIND(gameclient_message_pass_leadership, 4),
    ORVAN_KIND(gameclient_message_leave_party, 0),
    ORVAN_KIND(gameclient_message_share_experience, 1),
    ORVAN_KIND(gameclient_message_open_channel, 0),
    ORVAN_KIND(gameclient_message_invite_to_channel, 4),
    ORVAN_KIND(gameclient_message_exclude_from_channel, 4),
    ORVAN_KIND(gameclient_message_cyclopedia_house_action, 3),
    ORVAN_KIND(gameclient_message_open_bosstiary, 0),
    ORVAN_KIND(gameclient_message_open_boss_slots, 0),
    ORVAN_KIND(gameclient_message_edit_boss_slot, 5),
    ORVAN_KIND(gameclient_message_highscores, 12),
    ORVAN_KIND(gameclient_message_prey_hunting_task_action, 2),
    ORVAN_KIND(gameclient_message_cancel, 0),
    ORVAN_KIND(gameclient_message_exaltation_action, 9),
    ORVAN_KIND(gameclient_message_open_exaltation_history, 3),
    ORVAN_KIND(gameclient_message_get_transaction_details, 4),
    ORVAN_KIND(gameclient_message_update_exiva_options, 14),
    ORVAN_KIND(gameclient_message_browse_field, 5),
    ORVAN_KIND(gameclient_message_seek_in_container, 4),
    ORVAN_KIND(gameclient_message_inspect_object, 6),
    ORVAN_KIND(gameclient_message_inspect_player, 5),
    ORVAN_KIND(gameclient_message_blessings_dialog, 0),
    ORVAN_KIND(gameclient_message_track_questflags, 1),
    ORVAN_KIND(gameclient_message_market_statistics, 0),
    ORVAN_KIND(gameclient_message_get_outfit, 1),
    ORVAN_KIND(gameclient_message_set_outfit, 18),
    ORVAN_KIND(gameclient_message_mount, 1),
    ORVAN_KIND(gameclient_message_apply_imbuement, 6),
    ORVAN_KIND(gameclient_message_apply_clearing_charm, 1),
    ORVAN_KIND(gameclient_message_close_imbuing_dialog, 0),
    ORVAN_KIND(gameclient_message_open_reward_wall, 0),
    ORVAN_KIND(gameclient_message_daily_reward_history, 0),
    ORVAN_KIND(gameclient_message_collect_daily_reward, 2),
    ORVAN_KIND(gameclient_message_cyclopedia_map_action, 0),
    ORVAN_KIND(gameclient_message_add_buddy, 2),
    ORVAN_KIND(gameclient_message_remove_buddy, 4),
    ORVAN_KIND(gameclient_message_edit_buddy, 12),
    ORVAN_KIND(gameclient_message_buddy_group, 0),
    ORVAN_KIND(gameclient_message_mark_game_news_as_read, 5),
    ORVAN_KIND(gameclient_message_open_monster_cyclopedia, 0),
    ORVAN_KIND(gameclient_message_open_monster_cyclopedia_monsters, 3),
    ORVAN_KIND(gameclient_message_open_monster_cyclopedia_race, 2),
    ORVAN_KIND(gameclient_message_monster_bonus_effect_action, 2),
    ORVAN_KIND(gameclient_message_open_cyclopedia_character_info, 5),
    ORVAN_KIND(gameclient_message_bug_report, 8),
    ORVAN_KIND(gameclient_message_gem_atelier, 2),
    ORVAN_KIND(gameclient_message_get_offer_description, 4),
    ORVAN_KIND(gameclient_message_store_event, 5),
    ORVAN_KIND(gameclient_message_prey_action, 2),
    ORVAN_KIND(gameclient_message_set_hireling_name, 10),
    ORVAN_KIND(gameclient_message_request_resource_balance, 1),
    ORVAN_KIND(gameclient_message_greet, 4),
    ORVAN_KIND(gameclient_message_transfer_currency, 6),
    ORVAN_KIND(gameclient_message_get_quest_log, 0),
    ORVAN_KIND(gameclient_message_get_quest_line, 2),
    ORVAN_KIND(gameclient_message_rule_violation_report, 8),
    ORVAN_KIND(gameclient_message_get_object_info, 1),
    ORVAN_KIND(gameclient_message_market_leave, 0),
    ORVAN_KIND(gameclient_message_market_browse, 1),
    ORVAN_KIND(gameclient_message_market_create, 14),
    ORVAN_KIND(gameclient_message_market_cancel, 6),
    ORVAN_KIND(gameclient_message_market_accept, 8),
    ORVAN_KIND(gameclient_message_answer_modal_dialog, 6),
    ORVAN_KIND(gameclient_message_request_store_categories, 0),
    ORVAN_KIND(gameclient_message_request_store_offers, 3),
    ORVAN_KIND(gameclient_message_buy_store_offer, 5),
    ORVAN_KIND(gameclient_message_open_transaction_history, 1),
    ORVAN_KIND(gameclient_message_get_transaction_history, 5),
    ORVAN_KIND(gameclient_message_gather_all, 8),
};

#undef ORVAN_KIND

// Adds GetParam() to the ordinary fixture. The fixture is already a complete test class, used by
// the TEST_F cases below, so only the parameter interface is mixed in, not TestWithParam with a
// second test base.
class EveryRequestKindTest : public ClientTranslatorTest, public ::testing::WithParamInterface<TKindCase>
{};

// Runs once per row of Kinds and checks the length, the type byte and the silence of the
// translator. No field is set, so the length is that of the default body.
TEST_P(EveryRequestKindTest, IsWrittenWithoutWarning)
{
    // Has to exist before translate() runs, since it is asked afterwards what was reported in
    // between.
    const TTranslatorWarnings warnings;
    pp::GameclientMessage envelope;
    GetParam().build(envelope);
    const QByteArray bytes = translate(envelope);
    // An ASSERT, because reading byte 0 below needs a result that is not empty. On failure the
    // bytes are printed in hex, which shows which part of the layout is missing or extra.
    ASSERT_EQ(bytes.size(), 1 + GetParam().defaultBodySize) << bytes.toHex().constData();
    // QByteArray holds plain char, which may be signed: a type byte of 0xee could read as -18.
    // Casting both sides to quint8 compares 238 with 238.
    EXPECT_EQ(static_cast<quint8>(bytes.at(0)), static_cast<quint8>(envelope.type()));
    // For kinds with a body size of 0 this check alone proves the dispatch. An envelope whose
    // extension is not recognised also gives exactly the type byte, and differs only by its
    // warning.
    EXPECT_TRUE(warnings.messages().isEmpty());
}

// Makes one named test of every row, so a kind added to the table is covered without further code.
// GoogleTest requires the names to be unique, hence a kind may be listed only once.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryRequestKindTest, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<TKindCase>& info) {
                             // sizeof counts the terminating null, so 20 - 1 = 19 characters are
                             // cut and "gameclient_message_stop" gives the test name "stop". A
                             // name shorter than the prefix would make substr throw.
                             return std::string(info.param.extension).substr(sizeof("gameclient_message_") - 1);
                         });

} // namespace

TEST_F(ClientTranslatorTest, FirstExtensionInTheFixedOrderDecides)
{
    // Bestiary tracking comes before going north, and going north before
    // buying to a container; the byte still comes from the type.
    pp::GameclientMessage envelope;
    // The three requests are added in the reverse of the order in which they are tested, so a
    // translator that followed the order of insertion would write the wrong body.
    request(envelope, pp::gameclient_message_buy_to_container_changed)->set_enabled(true);
    request(envelope, pp::gameclient_message_go_north);
    request(envelope, pp::gameclient_message_track_bestiary_race)->set_race_id(1234);
    // Comes after the requests because each of them leaves its own type on the envelope.
    envelope.set_type(pp::GAMECLIENT_MESSAGE_TYPE_GONORTH);
    // 65 is the type 101, going north. The remaining three bytes are the bestiary body: 1234 is
    // 0x04d2, written low byte first as d2 04, then 00 for what was left unset.
    EXPECT_EQ(translate(envelope).toHex(), QByteArray("65d20400"));
}

// The order in which the request extensions are tested, the two logins
// (written before any test) aside.
const int DispatchOrder[] = {
    20,  28,  30,  29,  42,  101, 102, 103, 104, 105, 190, 106, 107, 108, 109, 100, 111, 112, 113, 114, 15,
    119, 120, 139, 133, 134, 130, 131, 132, 140, 141, 206, 205, 207, 209, 135, 136, 204, 160, 203, 150, 244,
    245, 247, 248, 246, 124, 121, 122, 123, 127, 128, 125, 126, 129, 161, 162, 151, 155, 152, 170, 154, 158,
    153, 171, 172, 212, 210, 211, 236, 163, 164, 165, 166, 168, 167, 142, 220, 221, 222, 223, 224, 225, 226,
    227, 228, 229, 240, 241, 249, 242, 137, 138, 156, 250, 251, 252, 253, 201, 254, 238, 239, 230, 233, 213,
    214, 215, 235, 237, 232, 243, 115, 216, 217, 218, 208, 143, 145, 255, 231, 144, 202, 40,  219, 146, 147,
    148, 149, 41,  173, 43,  186, 177, 44,  45,  118, 157, 191, 192, 159, 174, 175, 176, 97,  98,  96,  16};

// Checks the order by removal: the first pass carries all kinds and must give the body of 20, the
// second drops 20 and must give that of 28, and so on until only 16 is left. A kind tested too
// early would put its body in place of the expected one.
TEST_F(ClientTranslatorTest, EveryExtensionIsTestedInTheFixedOrder)
{
    // Finds the table row for a number of DispatchOrder. The pointers lead into the static Kinds
    // array and stay valid throughout.
    std::map<int, const TKindCase*> kindOfNumber;
    for (const TKindCase& kind : Kinds) {
        pp::GameclientMessage alone;
        kind.build(alone);
        // Extension 16 has no value of the type enumeration; its type reads 0.
        kindOfNumber[alone.type() == 0 ? 16 : alone.type()] = &kind;
    }
    // Two rows with the same type would share one map entry and show up here as a smaller count. A
    // number without a row makes at() throw in the loop below.
    ASSERT_EQ(kindOfNumber.size(), std::size(DispatchOrder));
    // An envelope that carries the kinds from the i-th on writes the body of
    // the i-th (kinds whose absent fields give the same bytes cannot be told
    // apart, the others can).
    for (std::size_t i = 0; i < std::size(DispatchOrder); ++i) {
        pp::GameclientMessage carryingTheRest;
        for (std::size_t j = i; j < std::size(DispatchOrder); ++j)
            kindOfNumber.at(DispatchOrder[j])->build(carryingTheRest);
        pp::GameclientMessage alone;
        kindOfNumber.at(DispatchOrder[i])->build(alone);
        // Both envelopes get the same type, so the first byte agrees and a difference can come
        // only from the body.
        carryingTheRest.set_type(pp::GAMECLIENT_MESSAGE_TYPE_GONORTH);
        alone.set_type(pp::GAMECLIENT_MESSAGE_TYPE_GONORTH);
        EXPECT_EQ(translate(carryingTheRest).toHex(), translate(alone).toHex()) << "kind " << DispatchOrder[i];
    }
}

// The fallback still writes the type byte, so what sets it apart from a request with an empty body
// is the warning.
TEST_F(ClientTranslatorTest, EnvelopesWithoutKnownBodyGiveTheTypeByteAndOneWarning)
{
    struct TCase
    {
        const char* name;
        std::function<void(pp::GameclientMessage&)> build;
        // The complete output, which is the type byte alone: a9 is 169 and ee is 238.
        const char* expectedHex;
    };
    const TCase cases[] = {
        {"party disbanding has no body writer",
         [](pp::GameclientMessage& m) { request(m, pp::gameclient_message_disband_party); }, "a9"},
        {"no extension", [](pp::GameclientMessage& m) { m.set_type(pp::GAMECLIENT_MESSAGE_TYPE_GREET); }, "ee"},
        {"placeholder of an unknown recorded request",
         [](pp::GameclientMessage& m) {
             // Set by hand, as the placeholder is added through MutableExtension and not through
             // request(), which would have set the type.
             m.set_type(pp::GAMECLIENT_MESSAGE_TYPE_GREET);
             m.MutableExtension(pp::gameclient_message_unknown)->set_opcode(238);
         },
         "ee"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Created anew in each pass, so that the list compared below holds the warnings of this
        // case only.
        const TTranslatorWarnings warnings;
        EXPECT_EQ(translate(testCase.build).toHex(), QByteArray(testCase.expectedHex));
        // Comparing the whole list checks the number and the text together; a repeated or
        // additional warning fails as well.
        EXPECT_EQ(warnings.messages(), QStringList{NoExtensionWarning});
    }
}

TEST_F(ClientTranslatorTest, NullEnvelopeWritesNothing)
{
    const TTranslatorWarnings warnings;
    // Calls the translator directly, because the translate() helper used elsewhere works from an
    // envelope or a builder, neither of which can stand for a null pointer.
    m_pTranslator->translate(nullptr);
    // Not even the type byte is written, as there is no envelope to read it from.
    EXPECT_EQ(m_pBuffer->size(), 0);
    // Only the number of warnings is fixed here, not the wording.
    EXPECT_EQ(warnings.messages().size(), 1);
}

} // namespace orvan::protocol::testing
