// The team finder's storage and protocol handler, fed the stand-in's own-team
// data (leader "Aldo Vance", applicants "Party Lumen" and "Skull Marked", the
// latter on the demo character's black list) and its listed teams.
#include "teamfinder/teamfinderprotocolmessagehandler.h"

#include "chat/whiteblacklist.h"
#include "teamfinder/teamfinderstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::teamfinder {
namespace {

namespace pp = orvan::protobuf::protocol;
using TAssemble = pp::GameclientMessageTeamFinderAssembleTeam;
using TJoin = pp::GameclientMessageTeamFinderJoinTeam;

constexpr std::uint32_t aldo = 0x10000001;
constexpr std::uint32_t lumen = 0x10000010;
constexpr std::uint32_t skull = 0x10000011;

pp::GameserverMessageTeamFinderTeamLeader standinOwnTeam(bool withMembers = true)
{
    pp::GameserverMessageTeamFinderTeamLeader message;
    message.set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    pp::TeamFinderSettings* pSettings = message.mutable_settings();
    pSettings->set_min_level(20);
    pSettings->set_max_level(200);
    pSettings->set_vocation_mask(2);
    pSettings->set_team_size(3);
    pSettings->set_free_slots(5);
    pSettings->set_start_time(7);
    pSettings->mutable_activity()->set_activity_type(pp::TEAM_FINDER_ACTIVTY_HUNT);
    pSettings->mutable_activity()->set_hunt_area_id(1);
    pSettings->mutable_activity()->set_hunt_subarea_id(6);
    if (!withMembers)
        return message;
    const struct
    {
        std::uint32_t id;
        const char* name;
        std::uint32_t level;
        pp::EVocation vocation;
        pp::ETeamFinderStatus status;
    } members[] = {{aldo, "Aldo Vance", 9, pp::VOCATION_KNIGHT, pp::TEAM_FINDER_STATUS_ACCEPTED},
                   {lumen, "Party Lumen", 30, pp::VOCATION_DRUID, pp::TEAM_FINDER_STATUS_REQUEST},
                   {skull, "Skull Marked", 70000, pp::VOCATION_PALADIN, pp::TEAM_FINDER_STATUS_REQUEST}};
    for (const auto& m : members) {
        pp::TeamFinderMember* pMember = message.add_members();
        pMember->set_character_id(m.id);
        pMember->set_name(m.name);
        pMember->set_level(m.level);
        pMember->set_vocation(m.vocation);
        pMember->set_status(m.status);
    }
    return message;
}

pp::GameserverMessageTeamFinderTeamMember standinTeams()
{
    pp::GameserverMessageTeamFinderTeamMember message;
    message.set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    for (std::uint32_t n = 0; n < 3; ++n) {
        pp::TeamFinderTeam* pTeam = message.add_teams();
        pTeam->set_leader_id(5000 + n);
        pTeam->set_leader_name("Team " + std::to_string(n));
        pTeam->mutable_settings()->set_min_level(20 + n);
        pTeam->set_status(static_cast<pp::ETeamFinderStatus>(n));
    }
    return message;
}

class TeamFinderHandler : public ::testing::Test
{
protected:
    TeamFinderHandler()
        : m_pStorage(std::make_shared<TTeamFinderStorage>())
        , m_Handler(m_pStorage)
    {
        QObject::connect(&m_Handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
                         [this](const TAssemble& message) { m_Assemble.push_back(message); });
        QObject::connect(&m_Handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
                         [this](const TJoin& message) { m_Join.push_back(message); });
    }

    const TAssemble& assembleAt(std::size_t index) const { return m_Assemble.at(index); }
    const TJoin& joinAt(std::size_t index) const { return m_Join.at(index); }
    std::uint32_t memberStatus(std::uint32_t id) const
    {
        for (const TTeamMember& member : m_pStorage->getMembers()) {
            if (member.characterId == id)
                return member.status;
        }
        return 99;
    }

    std::shared_ptr<TTeamFinderStorage> m_pStorage;
    TTeamFinderProtocolMessageHandler m_Handler;
    std::vector<TAssemble> m_Assemble;
    std::vector<TJoin> m_Join;
};

TEST_F(TeamFinderHandler, OwnTeamDataWithoutMembersStoresTheSettingsAndAnEmptyList)
{
    QSignalSpy parameters(m_pStorage.get(), &TTeamFinderStorage::teamParametersChanged);
    QSignalSpy members(m_pStorage.get(), &TTeamFinderStorage::membersChanged);
    m_Handler.handleTeamFinderTeamLeaderMessage(standinOwnTeam(false));
    EXPECT_EQ(parameters.count(), 1);
    EXPECT_EQ(members.count(), 0);
    const TTeamParameters stored = m_pStorage->getTeamParameters();
    EXPECT_EQ(stored.minLevel, 20);
    EXPECT_EQ(stored.activity, TTeamActivity(THuntActivity{1, 6}));
    EXPECT_TRUE(m_pStorage->getMembers().empty());
}

TEST_F(TeamFinderHandler, UpdatesOnlyAnnounceNewData)
{
    QSignalSpy own(&m_Handler, &TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable);
    QSignalSpy list(&m_Handler, &TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable);
    QSignalSpy parameters(m_pStorage.get(), &TTeamFinderStorage::teamParametersChanged);
    pp::GameserverMessageTeamFinderTeamLeader leader;
    leader.set_info_type(pp::TEAM_FINDER_SEVER_INFO_UPDATE);
    m_Handler.handleTeamFinderTeamLeaderMessage(leader);
    pp::GameserverMessageTeamFinderTeamMember member;
    member.set_info_type(pp::TEAM_FINDER_SEVER_INFO_UPDATE);
    m_Handler.handleTeamFinderTeamMemberMessage(member);
    // A message without its kind is dropped.
    m_Handler.handleTeamFinderTeamLeaderMessage(pp::GameserverMessageTeamFinderTeamLeader());
    m_Handler.handleTeamFinderTeamMemberMessage(pp::GameserverMessageTeamFinderTeamMember());
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(parameters.count(), 0);
    EXPECT_EQ(m_Assemble.size() + m_Join.size(), 0u);
}

TEST_F(TeamFinderHandler, ABlackListedApplicantIsRejectedAtOnce)
{
    const auto pList = std::make_shared<chat::TWhiteBlacklist>();
    pList->setBlacklistedNames({QStringLiteral("Skull Marked")});
    QSignalSpy filtered(pList.get(), &chat::TWhiteBlacklist::messageFiltered);
    m_Handler.setWhiteBlacklist(pList);
    m_Handler.handleTeamFinderTeamLeaderMessage(standinOwnTeam());

    ASSERT_EQ(m_Assemble.size(), 1u);
    const TAssemble sent = assembleAt(0);
    EXPECT_EQ(sent.action(), pp::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    EXPECT_EQ(sent.member_id(), skull);
    EXPECT_EQ(sent.member_status(), pp::TEAM_FINDER_STATUS_REJECTED);
    EXPECT_EQ(filtered.count(), 1);
    EXPECT_EQ(memberStatus(skull), StatusRejected);
    EXPECT_EQ(memberStatus(lumen), StatusRequest);
    EXPECT_EQ(memberStatus(aldo), StatusAccepted);
}

TEST_F(TeamFinderHandler, WithoutAListNoApplicantIsRejected)
{
    m_Handler.handleTeamFinderTeamLeaderMessage(standinOwnTeam());
    EXPECT_TRUE(m_Assemble.empty());
    EXPECT_EQ(memberStatus(skull), StatusRequest);
    // Levels saturate, vocations and ids are kept.
    const std::vector<TTeamMember> members = m_pStorage->getMembers();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[2].level, 65535);
    EXPECT_EQ(members[2].vocation, VocationPaladin);
    EXPECT_EQ(members[1].name, QStringLiteral("Party Lumen"));
}

TEST_F(TeamFinderHandler, CreateOrEditCompletesTeamSizeAndFreeSlots)
{
    struct TCase
    {
        std::uint16_t teamSize;
        std::uint16_t freeSlots;
        std::uint32_t sentSize;
        std::uint32_t sentSlots;
    };
    const TCase cases[] = {{5, notGiven, 5, 4},
                           {notGiven, 3, 4, 3},
                           {1, notGiven, 1, 65535},
                           {notGiven, notGiven, 65535, 65535},
                           {6, 2, 6, 2}};
    for (const TCase& c : cases) {
        TTeamParameters parameters;
        parameters.teamSize = c.teamSize;
        parameters.freeSlots = c.freeSlots;
        parameters.activity = TOtherActivity{};
        m_Handler.createOrEditTeam(parameters);
        const TAssemble sent = m_Assemble.back();
        EXPECT_EQ(sent.action(), pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
        EXPECT_EQ(sent.settings().team_size(), c.sentSize) << c.teamSize << "/" << c.freeSlots;
        EXPECT_EQ(sent.settings().free_slots(), c.sentSlots) << c.teamSize << "/" << c.freeSlots;
        // The page switches to the listed state before the answer.
        EXPECT_EQ(m_pStorage->getTeamParameters().teamSize, c.sentSize);
        EXPECT_EQ(m_pStorage->getTeamParameters().activity.kind(), 4);
    }
}

TEST_F(TeamFinderHandler, JoinAndLeaveMarkTheTeamBeforeTheServerAnswers)
{
    m_Handler.handleTeamFinderTeamMemberMessage(standinTeams());
    ASSERT_EQ(m_pStorage->getTeams().size(), 3u);
    QSignalSpy teams(m_pStorage.get(), &TTeamFinderStorage::teamsChanged);
    m_Handler.requestJoinTeam(5000);
    EXPECT_EQ(m_pStorage->getTeams()[0].status, StatusRequest);
    m_Handler.requestLeaveTeam(5001);
    EXPECT_EQ(m_pStorage->getTeams()[1].status, StatusNotInTeam);
    m_Handler.requestTeamList();
    ASSERT_EQ(m_Join.size(), 3u);
    EXPECT_EQ(joinAt(0).action(), pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
    EXPECT_EQ(joinAt(0).team_id(), 5000u);
    EXPECT_EQ(joinAt(1).action(), pp::JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
    EXPECT_EQ(joinAt(1).team_id(), 5001u);
    EXPECT_EQ(joinAt(2).action(), pp::JOIN_TEAM_ACTION_REQUESTTEAMLIST);
    EXPECT_FALSE(joinAt(2).has_team_id());
    EXPECT_EQ(teams.count(), 2);
}

TEST_F(TeamFinderHandler, RequestsCarryOnlyTheirFields)
{
    m_Handler.requestTeamData();
    m_Handler.changeMemberStatus(lumen, 9); // outside the enumeration: nothing
    m_Handler.unlistTeam();
    const pp::EAssembleTeamAction actions[] = {pp::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA,
                                               pp::ASSEMBLE_TEAM_ACTION_UNLISTTEAM};
    ASSERT_EQ(m_Assemble.size(), std::size(actions));
    for (std::size_t index = 0; index < std::size(actions); ++index) {
        const TAssemble& sent = assembleAt(index);
        EXPECT_EQ(sent.action(), actions[index]);
        EXPECT_FALSE(sent.has_member_id() || sent.has_member_status() || sent.has_settings()) << index;
    }
}

TEST_F(TeamFinderHandler, SettingsUpdateSendsTheParametersAsTheyAreAndStoresNothing)
{
    m_Handler.handleTeamFinderTeamLeaderMessage(standinOwnTeam(false));
    QSignalSpy parameters(m_pStorage.get(), &TTeamFinderStorage::teamParametersChanged);
    TTeamParameters edited = m_pStorage->getTeamParameters();
    edited.minLevel = 42;
    edited.teamSize = 5;
    edited.freeSlots = notGiven; // not completed, unlike a new team
    m_Handler.updateTeamSettings(edited);

    ASSERT_EQ(m_Assemble.size(), 1u);
    const TAssemble& sent = assembleAt(0);
    EXPECT_EQ(sent.action(), pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
    pp::TeamFinderSettings expected;
    toProtobufTeamFinderSettings(expected, edited);
    EXPECT_EQ(sent.settings().SerializeAsString(), expected.SerializeAsString());
    EXPECT_EQ(sent.settings().min_level(), 42u);
    EXPECT_EQ(sent.settings().free_slots(), 65535u);
    EXPECT_FALSE(sent.has_member_id() || sent.has_member_status());
    EXPECT_EQ(parameters.count(), 0);
    EXPECT_EQ(m_pStorage->getTeamParameters().minLevel, 20);
}

TEST(TeamFinderStorage, AnnouncesAsTheRecordsSay)
{
    TTeamFinderStorage storage;
    QSignalSpy parameters(&storage, &TTeamFinderStorage::teamParametersChanged);
    QSignalSpy members(&storage, &TTeamFinderStorage::membersChanged);
    QSignalSpy teams(&storage, &TTeamFinderStorage::teamsChanged);

    // Reset on an empty storage announces the settings only.
    storage.reset();
    EXPECT_EQ(parameters.count(), 1);
    EXPECT_EQ(members.count(), 0);
    storage.setTeamParameters(TTeamParameters());
    EXPECT_EQ(parameters.count(), 2);

    TTeamMember first{1, QStringLiteral("A"), 10, 1, StatusAccepted};
    TTeamMember second{2, QStringLiteral("B"), 20, 2, StatusRequest};
    storage.setMembers({first, second});
    storage.setMembers({first, second});
    EXPECT_EQ(members.count(), 1);
    storage.setMembers({second, first});
    EXPECT_EQ(members.count(), 2);

    storage.setMemberStatus(3, StatusRejected);
    storage.setTeamStatus(7, StatusRequest);
    EXPECT_EQ(members.count(), 2);
    EXPECT_EQ(teams.count(), 0);
    storage.setMemberStatus(2, StatusRequest);
    EXPECT_EQ(members.count(), 3);

    storage.reset();
    EXPECT_TRUE(storage.getMembers().empty());
    EXPECT_EQ(members.count(), 4);

    // The same team list again announces nothing; a changed status does.
    TTeamData team;
    team.teamId = 7;
    team.leaderName = QStringLiteral("Aldo Vance");
    storage.setTeams({team});
    storage.setTeams({team});
    EXPECT_EQ(teams.count(), 1);
    storage.setTeamStatus(7, StatusRequest);
    EXPECT_EQ(teams.count(), 2);
    EXPECT_EQ(storage.getTeams().at(0).status, StatusRequest);
}

} // namespace
} // namespace orvan::teamfinder
