// Client request envelopes against bytes written by an independent encoder
// (tests/protobuf/tools/request_golden.py).
#include "hexbytes.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace orvan::protobuf::protocol;
using orvan::protobuf::test::fromHex;
using orvan::protobuf::test::toHex;

void setColors(OutfitColor* colors, uint32_t head, uint32_t torso, uint32_t legs, uint32_t detail)
{
    colors->set_head(head);
    colors->set_torso(torso);
    colors->set_legs(legs);
    colors->set_detail(detail);
}

struct GoldenCase
{
    const char* name;
    std::function<GameclientMessage()> build;
    const char* hex;
};

std::vector<GoldenCase> goldenCases()
{
    return {
        {"GoNorth",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_GONORTH);
             m.MutableExtension(gameclient_message_go_north);
             return m;
         },
         "0865aa0600"},
        {"ConnectionPingBack",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK);
             m.MutableExtension(gameclient_message_connection_ping_back)
                 ->set_connection_type(CONNECTION_TYPE_UNPROTECTED);
             return m;
         },
         "081ce201020801"},
        {"RecordedUnknown",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_USEOBJECT);
             m.MutableExtension(gameclient_message_unknown)->set_opcode(130);
             m.mutable_meta_data()->set_send_time(1700000000123ULL);
             return m;
         },
         "088201e21203088201c23e0708fbd095ffbc31"},
        {"Login",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_LOGIN);
             auto* login = m.MutableExtension(gameclient_message_login);
             login->set_client_type(CLIENT_TYPE_QT_CLIENT_LINUX);
             login->set_protocol_version(1334);
             login->set_client_version(1336);
             login->set_version_text("13.36");
             login->set_extra_text("3f2a");
             login->set_connection_type(CONNECTION_TYPE_UNPROTECTED);
             auto* block = login->mutable_encrypted_block();
             block->set_character_name("Kaelin Drossmer");
             block->set_session_key("c0ffee-session");
             block->set_challenge_value(0x9ABCDEF0u);
             block->set_challenge_byte(0xA5);
             std::string key;
             for (char c = 0x10; c < 0x20; ++c)
                 key.push_back(c);
             block->set_xtea_key(key);
             return m;
         },
         "080a5255080710b60a18b80a220531332e33362a043366326130013a3c0a0f4b61656c696e2044726f73736d"
         "6572120e6330666665652d73657373696f6e18f0bdf3d50920a5012a10101112131415161718191a1b1c1d1e1f"},
        {"GoPath",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_GOPATH);
             auto* path = m.MutableExtension(gameclient_message_go_path);
             path->add_steps(STEP_DIRECTION_EAST);
             path->add_steps(STEP_DIRECTION_NORTH);
             path->add_steps(STEP_DIRECTION_SOUTHEAST);
             return m;
         },
         "0864a20606080108030808"},
        {"Highscores",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_HIGHSCORES);
             auto* request = m.MutableExtension(gameclient_message_highscores);
             request->set_request_type(HIGHSCORES_REQUEST_REGULAR);
             request->set_world_name("Velmora");
             request->set_vocation(VOCATION_FILTER_ANY);
             request->set_category_id(6);
             request->add_world_types(OPEN_PVP);
             request->add_world_types(RETRO_OPEN_PVP);
             request->set_page(2);
             request->set_entries_per_page(20);
             return m;
         },
         "08b1018a0b200800120756656c6d6f726118ffffffffffffffffff0120062800280338024014"},
        {"SetOutfitPlayer",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_SETOUTFIT);
             auto* request = m.MutableExtension(gameclient_message_set_outfit);
             request->set_mode(SETOUTFIT_PLAYER);
             request->mutable_outfit()->set_outfit_id(128);
             setColors(request->mutable_outfit()->mutable_colors(), 78, 69, 58, 76);
             request->mutable_outfit()->set_addons(3);
             auto* mount = request->mutable_mount_and_summon();
             mount->set_mount_id(368);
             setColors(mount->mutable_mount_colors(), 1, 2, 3, 4);
             mount->set_summon_id(0);
             mount->set_random_mount(false);
             mount->set_mount_character(true);
             return m;
         },
         "08d3019a0d280800120f0880011208084e1045183a204c18031a1310f0021a080801100218032004200028003001"},
        {"StoreEventSort",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_STOREEVENT);
             auto* event = m.MutableExtension(gameclient_message_store_event);
             event->set_event_type(STORE_EVENT_TYPE_SORT_USED);
             event->set_sort_order(STORE_SORT_ORDER_NEWEST);
             return m;
         },
         "08e901ca0e0408022003"},
        {"BuddyGroupEdit",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_BUDDYGROUP);
             auto* edit = m.MutableExtension(gameclient_message_buddy_group)->mutable_edit();
             edit->set_group_id(4);
             edit->set_name("Hunters");
             return m;
         },
         "08df01fa0d0d120b0804120748756e74657273"},
        {"MarketCancel",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_MARKETCANCEL);
             auto* offer = m.MutableExtension(gameclient_message_market_cancel)->mutable_offer_id();
             offer->set_termination_timestamp(1718000000);
             offer->set_counter(17);
             return m;
         },
         "08f701ba0f0a0a080880b39ab3061011"},
        {"MoveObject",
         [] {
             GameclientMessage m;
             m.set_type(GAMECLIENT_MESSAGE_TYPE_MOVEOBJECT);
             auto* move = m.MutableExtension(gameclient_message_move_object);
             auto* source = move->mutable_position()->mutable_worldmap();
             source->mutable_coordinate()->set_x(32000);
             source->mutable_coordinate()->set_y(31000);
             source->mutable_coordinate()->set_z(7);
             source->set_stack_position(2);
             move->mutable_object()->set_type_id(3031);
             auto* destination = move->mutable_destination()->mutable_container();
             destination->set_container_id(64);
             destination->set_slot_index(5);
             move->set_amount(25);
             return m;
         },
         "0878c207210a100a0e0a0a0880fa011098f20118071002120308d7171a061a04084010052019"},
    };
}

TEST(GameclientGoldenBytes, SerialisedEnvelopesMatchTheIndependentEncoder)
{
    for (const GoldenCase& c : goldenCases()) {
        SCOPED_TRACE(c.name);
        const GameclientMessage built = c.build();
        ASSERT_TRUE(built.IsInitialized());
        EXPECT_EQ(toHex(built.SerializeAsString()), c.hex);
    }
}

TEST(GameclientGoldenBytes, ParsedGoldenBytesEqualTheBuiltMessages)
{
    for (const GoldenCase& c : goldenCases()) {
        SCOPED_TRACE(c.name);
        GameclientMessage parsed;
        ASSERT_TRUE(parsed.ParseFromString(fromHex(c.hex)));
        // Nothing may end up among the unknown fields: every field is known
        // to the schema under the number the encoder used.
        EXPECT_TRUE(parsed.unknown_fields().empty());
        EXPECT_EQ(parsed.SerializeAsString(), c.build().SerializeAsString());
    }
}

TEST(GameclientGoldenBytes, ParsedFieldsKeepTheirValues)
{
    GameclientMessage login;
    ASSERT_TRUE(login.ParseFromString(fromHex(goldenCases()[3].hex)));
    const auto& body = login.GetExtension(gameclient_message_login);
    EXPECT_EQ(body.client_type(), CLIENT_TYPE_QT_CLIENT_LINUX);
    EXPECT_EQ(body.encrypted_block().challenge_value(), 0x9ABCDEF0u);
    EXPECT_EQ(body.encrypted_block().xtea_key().size(), 16u);
    EXPECT_FALSE(body.encrypted_block().has_email());

    GameclientMessage highscores;
    ASSERT_TRUE(highscores.ParseFromString(fromHex(goldenCases()[5].hex)));
    const auto& request = highscores.GetExtension(gameclient_message_highscores);
    EXPECT_EQ(request.vocation(), VOCATION_FILTER_ANY);
    ASSERT_EQ(request.world_types_size(), 2);
    EXPECT_EQ(request.world_types(1), RETRO_OPEN_PVP);

    GameclientMessage recorded;
    ASSERT_TRUE(recorded.ParseFromString(fromHex(goldenCases()[2].hex)));
    EXPECT_EQ(recorded.type(), GAMECLIENT_MESSAGE_TYPE_USEOBJECT);
    EXPECT_FALSE(recorded.HasExtension(gameclient_message_use_object));
    EXPECT_EQ(recorded.GetExtension(gameclient_message_unknown).opcode(), 130u);
    EXPECT_EQ(recorded.meta_data().send_time(), 1700000000123ULL);
}

} // namespace
