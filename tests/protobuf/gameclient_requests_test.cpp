// What the request classes promise beyond their layout: the required kind,
// defaults of enumerations that do not start at 0, closed enumerations and
// the oneofs.
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_progress.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvan::protobuf::protocol;

TEST(GameclientRequests, EnvelopeWithoutKindIsIncomplete)
{
    GameclientMessage m;
    m.MutableExtension(gameclient_message_go_north);
    EXPECT_FALSE(m.IsInitialized());
    std::string bytes;
    EXPECT_TRUE(m.SerializePartialToString(&bytes));

    // A body alone, without field 1, does not parse as a complete envelope.
    GameclientMessage parsed;
    EXPECT_FALSE(parsed.ParseFromString(bytes));
    EXPECT_TRUE(parsed.ParsePartialFromString(bytes));
    EXPECT_TRUE(parsed.HasExtension(gameclient_message_go_north));

    m.set_type(GAMECLIENT_MESSAGE_TYPE_GONORTH);
    EXPECT_TRUE(m.IsInitialized());
}

TEST(GameclientRequests, UnsetFieldsReadAsTheFirstValueOfTheirEnumeration)
{
    struct DefaultCase
    {
        const char* field;
        std::function<int()> actual;
        int expected;
    };
    const std::vector<DefaultCase> cases = {
        {"SetTactics.attack_mode", [] { return int(GameclientMessageSetTactics().attack_mode()); },
         ATTACK_MODE_OFFENSIVE},
        {"Highscores.vocation", [] { return int(GameclientMessageHighscores().vocation()); }, VOCATION_FILTER_ANY},
        {"InspectPlayer.command", [] { return int(GameclientMessageInspectPlayer().command()); },
         INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT},
        {"BuyStoreOffer.hireling_sex", [] { return int(GameclientMessageBuyStoreOffer().hireling_sex()); },
         CREATURE_SEX_MALE},
        {"DepotSearchRetrieve.source", [] { return int(GameclientMessageDepotSearchRetrieve().source()); },
         DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT},
        {"MarketBrowse.browse_type", [] { return int(GameclientMessageMarketBrowse().browse_type()); }, EXPIRED_OFFER},
        {"ManagedContainer.category", [] { return int(GameclientMessageManagedContainer().category()); },
         CATEGORY_ARMORS},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.actual(), c.expected);
    }
    EXPECT_EQ(int(ATTACK_MODE_OFFENSIVE), 1);
    EXPECT_EQ(int(VOCATION_FILTER_ANY), -1);
    EXPECT_EQ(int(INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT), 1);
    EXPECT_EQ(int(CREATURE_SEX_MALE), 1);
    EXPECT_EQ(int(DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT), 1);
    // Steps run 1 to 8; there is no step 0.
    EXPECT_FALSE(EStepDirection_IsValid(0));
    EXPECT_TRUE(EStepDirection_IsValid(8));
    EXPECT_FALSE(EStepDirection_IsValid(9));
}

TEST(GameclientRequests, ChatModesAreExactlyTheFiftyOneValues)
{
    std::set<int> valid;
    for (int value = -1; value <= 100; ++value)
        if (EChatMessageMode_IsValid(value))
            valid.insert(value);
    std::set<int> expected;
    for (int value = 0; value <= 54; ++value)
        if (value != 41 && (value < 45 || value > 47))
            expected.insert(value);
    EXPECT_EQ(valid, expected);
    EXPECT_EQ(valid.size(), 51u);
}

TEST(GameclientRequests, OutOfRangeEnumValueStaysUnknownAndIsWrittenBack)
{
    // Talk with mode 41 (no chat mode) and channel 7.
    const std::string bytes("\x08\x29\x10\x07", 4);
    GameclientMessageTalk talk;
    ASSERT_TRUE(talk.ParseFromString(bytes));
    EXPECT_FALSE(talk.has_mode());
    EXPECT_EQ(talk.mode(), CHATMESSAGE_MODE_NONE);
    EXPECT_EQ(talk.channel_id(), 7u);
    EXPECT_EQ(talk.unknown_fields(), std::string("\x08\x29", 2));
    // Unknown fields follow the known ones when written back.
    EXPECT_EQ(talk.SerializeAsString(), std::string("\x10\x07\x08\x29", 4));

    // Same for a repeated enumeration: the step 9 is kept aside, 3 is read.
    const std::string path("\x08\x09\x08\x03", 4);
    GameclientMessageGoPath goPath;
    ASSERT_TRUE(goPath.ParseFromString(path));
    ASSERT_EQ(goPath.steps_size(), 1);
    EXPECT_EQ(goPath.steps(0), STEP_DIRECTION_NORTH);
}

TEST(GameclientRequests, StoreEventOneofFollowsTheLastSetMember)
{
    GameclientMessageStoreEvent event;
    event.set_event_type(STORE_EVENT_TYPE_SORT_USED);
    event.set_text("ignored");
    // The kind says sort, the oneof holds the text: the sort order reads as
    // its default.
    EXPECT_EQ(event.sort_order(), STORE_SORT_ORDER_NO_CHANGE);

    event.set_offer_id(4711);
    EXPECT_EQ(event.details_case(), GameclientMessageStoreEvent::kOfferId);
    EXPECT_FALSE(event.has_text());
    EXPECT_EQ(event.text(), "");
    EXPECT_EQ(event.offer_id(), 4711u);

    GameclientMessageStoreEvent parsed;
    ASSERT_TRUE(parsed.ParseFromString(event.SerializeAsString()));
    EXPECT_EQ(parsed.details_case(), GameclientMessageStoreEvent::kOfferId);
}

TEST(GameclientRequests, OneofMembersReplaceEachOther)
{
    GameclientMessageSetOutfit outfit;
    outfit.set_hireling_id(99);
    outfit.mutable_show_off_socket()->set_mount_id(12);
    EXPECT_EQ(outfit.target_case(), GameclientMessageSetOutfit::kShowOffSocket);
    EXPECT_FALSE(outfit.has_hireling_id());

    GameclientMessageGemAtelier reveal;
    reveal.set_action(GEM_ATELIER_PLAYER_ACTION_REVEAL);
    reveal.set_quality(GEM_QUALITY_GREATER);
    EXPECT_EQ(reveal.argument_case(), GameclientMessageGemAtelier::kQuality);
    EXPECT_FALSE(reveal.has_gem_id());

    GameclientMessageBugReport technical;
    technical.set_classification(BUG_REPORT_CLASSIFICATION_TECHNICAL);
    EXPECT_EQ(technical.details_case(), GameclientMessageBugReport::DETAILS_NOT_SET);

    // An empty group request is legal and round-trips without a member.
    GameclientMessageBuddyGroup group;
    GameclientMessageBuddyGroup parsed;
    ASSERT_TRUE(parsed.ParseFromString(group.SerializeAsString()));
    EXPECT_EQ(parsed.action_case(), GameclientMessageBuddyGroup::ACTION_NOT_SET);
}

TEST(GameclientRequests, SkillWheelGemPresenceIsKept)
{
    GameclientMessageApplySkillWheel wheel;
    for (int slice = 0; slice < 36; ++slice)
        wheel.add_points(static_cast<uint32_t>(slice));
    wheel.set_third_domain_gem(0);

    GameclientMessageApplySkillWheel parsed;
    ASSERT_TRUE(parsed.ParseFromString(wheel.SerializeAsString()));
    EXPECT_EQ(parsed.points_size(), 36);
    EXPECT_FALSE(parsed.has_first_domain_gem());
    EXPECT_FALSE(parsed.has_second_domain_gem());
    EXPECT_TRUE(parsed.has_third_domain_gem());
    EXPECT_FALSE(parsed.has_fourth_domain_gem());
}

} // namespace
