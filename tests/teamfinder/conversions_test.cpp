// The settings record against the wire's settings message, both ways.
#include "teamfinder/teamfinderrecords.h"

#include <gtest/gtest.h>

#include <utility>

namespace orvan::teamfinder {
namespace {

namespace pp = orvan::protobuf::protocol;

TTeamParameters read(const pp::TeamFinderSettings& message, TTeamParameters parameters = {})
{
    fromProtobufTeamFinderSettings(parameters, message);
    return parameters;
}

TEST(TeamFinderConversions, VocationMasksBothWays)
{
    struct TCase
    {
        std::uint32_t mask;
        std::set<std::uint8_t> vocations;
    };
    // Bit 0 and the bits above 4 are ignored, also bit 8 of 286.
    const TCase reads[] = {{18, {1, 4}}, {30, {1, 2, 3, 4}}, {31, {1, 2, 3, 4}}, {33, {}}, {286, {1, 2, 3, 4}}};
    for (const TCase& c : reads) {
        pp::TeamFinderSettings message;
        message.set_vocation_mask(c.mask);
        EXPECT_EQ(read(message).vocations, c.vocations) << c.mask;
    }
    TTeamParameters parameters;
    parameters.vocations = {VocationKnight, VocationDruid};
    pp::TeamFinderSettings written;
    toProtobufTeamFinderSettings(written, parameters);
    EXPECT_EQ(written.vocation_mask(), 18u);
    // An 8-bit mask: a vocation number of 8 or more adds nothing.
    parameters.vocations = {2, 9};
    toProtobufTeamFinderSettings(written, parameters);
    EXPECT_EQ(written.vocation_mask(), 4u);
}

TEST(TeamFinderConversions, AReadReplacesAnEarlierVocationSet)
{
    TTeamParameters parameters;
    parameters.vocations = {VocationPaladin, VocationSorcerer};
    pp::TeamFinderSettings message;
    message.set_vocation_mask(16);
    EXPECT_EQ(read(message, parameters).vocations, (std::set<std::uint8_t>{VocationDruid}));
}

TEST(TeamFinderConversions, LevelsAndSizesSaturateAndPassTheirLargestValue)
{
    pp::TeamFinderSettings message;
    message.set_min_level(70000);
    message.set_max_level(65535);
    message.set_team_size(65535);
    message.set_free_slots(70000);
    const TTeamParameters parameters = read(message);
    EXPECT_EQ(parameters.minLevel, 65535);
    EXPECT_EQ(parameters.maxLevel, 65535);
    EXPECT_EQ(parameters.teamSize, 65535);
    EXPECT_EQ(parameters.freeSlots, 65535);

    pp::TeamFinderSettings written;
    toProtobufTeamFinderSettings(written, parameters);
    EXPECT_EQ(written.team_size(), 65535u);
    EXPECT_EQ(written.free_slots(), 65535u);
}

TEST(TeamFinderConversions, AZeroRecordWritesAllEightFields)
{
    TTeamParameters parameters;
    parameters.teamSize = 0;
    parameters.freeSlots = 0;
    pp::TeamFinderSettings message;
    toProtobufTeamFinderSettings(message, parameters);
    EXPECT_TRUE(message.has_min_level() && message.has_max_level() && message.has_vocation_mask() &&
                message.has_team_size() && message.has_free_slots() && message.has_start_time() &&
                message.has_activity() && message.has_include_party());
    EXPECT_EQ(message.min_level() + message.max_level() + message.vocation_mask() + message.team_size() +
                  message.free_slots() + message.start_time() + message.include_party(),
              0u);
    EXPECT_TRUE(message.activity().has_activity_type());
    EXPECT_EQ(message.activity().activity_type(), pp::TEAM_FINDER_ACTIVTY_NOTEAM);
    EXPECT_FALSE(message.activity().has_hunt_area_id() || message.activity().has_hunt_subarea_id() ||
                 message.activity().has_boss_race_id() || message.activity().has_quest_id());
}

TEST(TeamFinderConversions, ActivitiesBothWays)
{
    TTeamParameters parameters;
    parameters.activity = TBossActivity{4660};
    pp::TeamFinderSettings message;
    toProtobufTeamFinderSettings(message, parameters);
    EXPECT_EQ(message.activity().activity_type(), pp::TEAM_FINDER_ACTIVTY_BOSS);
    EXPECT_EQ(message.activity().boss_race_id(), 4660u);
    EXPECT_FALSE(message.activity().has_hunt_area_id() || message.activity().has_hunt_subarea_id() ||
                 message.activity().has_quest_id());
    EXPECT_EQ(read(message).activity, TTeamActivity(TBossActivity{4660}));

    // Without field 7 the activity is none; a hunt with only its area has
    // subarea 0; identifiers keep their low 16 bits.
    TTeamParameters boss;
    boss.activity = TBossActivity{7};
    EXPECT_EQ(read(pp::TeamFinderSettings(), boss).activity, TTeamActivity());
    pp::TeamFinderSettings hunt;
    hunt.mutable_activity()->set_activity_type(pp::TEAM_FINDER_ACTIVTY_HUNT);
    hunt.mutable_activity()->set_hunt_area_id(0x10005);
    EXPECT_EQ(read(hunt).activity, TTeamActivity(THuntActivity{5, 0}));
    pp::TeamFinderSettings quest;
    quest.mutable_activity()->set_activity_type(pp::TEAM_FINDER_ACTIVTY_QUEST);
    quest.mutable_activity()->set_quest_id(0x12345678);
    EXPECT_EQ(read(quest).activity, TTeamActivity(TQuestActivity{0x12345678}));
    pp::TeamFinderSettings other;
    other.mutable_activity()->set_activity_type(pp::TEAM_FINDER_ACTIVTY_OTHER);
    EXPECT_EQ(read(other).activity.kind(), 4);
}

// Each kind of activity is its protocol activity type, and every kind
// with a listed team goes out and comes back with its data.
TEST(TeamFinderConversions, EachActivityKindIsItsProtocolType)
{
    const std::pair<TTeamActivity, int> rows[] = {
        {TNoTeamActivity{}, 0},          {TBossActivity{0x1234}, 1}, {THuntActivity{0x1234, 0x4321}, 2},
        {TQuestActivity{0x12345678}, 3}, {TOtherActivity{}, 4},
    };
    for (const auto& [activity, type] : rows) {
        EXPECT_EQ(activity.kind(), type);
        if (type == 0)
            continue;
        TTeamParameters parameters;
        parameters.activity = activity;
        pp::TeamFinderSettings message;
        toProtobufTeamFinderSettings(message, parameters);
        EXPECT_EQ(int(message.activity().activity_type()), type);
        EXPECT_EQ(read(message).activity, activity) << type;
    }
}

TEST(TeamFinderConversions, IncludePartyTwoReadsTrueAndIsWrittenAsOne)
{
    pp::TeamFinderSettings message;
    message.set_include_party(2);
    const TTeamParameters parameters = read(message);
    EXPECT_TRUE(parameters.includeParty);
    pp::TeamFinderSettings written;
    toProtobufTeamFinderSettings(written, parameters);
    EXPECT_EQ(written.include_party(), 1u);
}

TEST(TeamFinderConversions, TeamsKeepTheLowBitsOfTheirIdInMessageOrder)
{
    google::protobuf::RepeatedPtrField<pp::TeamFinderTeam> teams;
    pp::TeamFinderTeam* pFirst = teams.Add();
    pFirst->set_leader_id(70003);
    pFirst->set_leader_name("Team 3");
    pFirst->mutable_settings()->set_min_level(23);
    pFirst->set_status(pp::TEAM_FINDER_STATUS_INVITED);
    teams.Add()->set_leader_id(5000);
    const std::vector<TTeamData> result = fromProtobufTeamFinderTeams(teams);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].teamId, 70003 & 0xFFFF);
    EXPECT_EQ(result[0].leaderName, QStringLiteral("Team 3"));
    EXPECT_EQ(result[0].parameters.minLevel, 23);
    EXPECT_EQ(result[0].status, StatusInvited);
    EXPECT_EQ(result[1].teamId, 5000);
    EXPECT_EQ(result[1].parameters.teamSize, 0);
}

} // namespace
} // namespace orvan::teamfinder
