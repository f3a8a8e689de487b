// The team finder and the highscores against the stand-in: a team listed,
// its black-listed applicant turned away and another accepted, a join
// request, and a highscore page turned, each request in the transcript and
// each answer in the session's storages.
#include "standinlivesession.h"

#include "chat/whiteblacklist.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using test::TStandinLiveSession;

constexpr std::uint32_t lumen = 0x10000010;
constexpr std::uint32_t skull = 0x10000011;

std::vector<QJsonObject> socialEvents(const TStandinLiveSession& live, const QString& request)
{
    std::vector<QJsonObject> found;
    for (const QJsonObject& event : live.events(QStringLiteral("social")))
        if (event.value(QLatin1String("request")).toString() == request)
            found.push_back(event);
    return found;
}

std::uint32_t statusOf(const teamfinder::TTeamFinderStorage& storage, std::uint32_t id)
{
    for (const teamfinder::TTeamMember& member : storage.getMembers())
        if (member.characterId == id)
            return member.status;
    return 99;
}

TEST(TeamFinderHighscoresStandinTest, ATeamIsListedJoinedAndAHighscorePageTurned)
{
    TStandinLiveSession live("normal");
    live.keepCharacterFiles();
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    ASSERT_TRUE(live.connectUntilCharacterLoaded()) << live.errorText().toStdString();
    const auto pList = std::make_shared<chat::TWhiteBlacklist>();
    pList->setBlacklistedNames({QStringLiteral("Skull Marked")});
    live.session().setWhiteBlacklist(pList);
    const auto pStorage = live.session().getTeamFinderStorage();
    const auto pHandler = live.session().getTeamFinderProtocolMessageHandler();
    ASSERT_TRUE(pStorage && pHandler);

    // Listing a hunt: the stand-in answers with its applicants; the one on
    // the black list is rejected at once.
    teamfinder::TTeamParameters parameters;
    parameters.minLevel = 20;
    parameters.maxLevel = 200;
    parameters.teamSize = 5;
    parameters.startTime = 1;
    parameters.activity = teamfinder::THuntActivity{1, 6};
    pHandler->createOrEditTeam(parameters);
    ASSERT_TRUE(live.tickUntil([&] { return statusOf(*pStorage, skull) == teamfinder::StatusRejected; }));
    ASSERT_FALSE(socialEvents(live, QStringLiteral("TeamFinderAssembleTeam")).empty());
    EXPECT_EQ(pStorage->getTeamParameters().freeSlots, 4);
    EXPECT_EQ(statusOf(*pStorage, lumen), teamfinder::StatusRequest);

    // The other applicant is accepted.
    pHandler->changeMemberStatus(lumen, teamfinder::StatusAccepted);
    // The stand-in answers every change with the whole team; the last
    // answer carries the acceptance.
    ASSERT_TRUE(live.tickUntil([&] {
        const auto events = socialEvents(live, QStringLiteral("TeamFinderAssembleTeam"));
        return events.size() >= 3 && statusOf(*pStorage, lumen) == teamfinder::StatusAccepted &&
               statusOf(*pStorage, skull) == teamfinder::StatusRejected;
    }));

    // A join request: the team shows pending until the list comes back with it.
    pHandler->requestTeamList();
    ASSERT_TRUE(live.tickUntil([&] { return pStorage->getTeams().size() == 20; }));
    pHandler->requestJoinTeam(5003);
    ASSERT_TRUE(live.tickUntil([&] {
        const auto events = socialEvents(live, QStringLiteral("TeamFinderJoinTeam"));
        return !events.empty() && events.back().value(QLatin1String("joined")).toArray() == QJsonArray{5003};
    }));
    for (const teamfinder::TTeamData& team : pStorage->getTeams())
        if (team.teamId == 5003)
            EXPECT_EQ(team.status, teamfinder::StatusRequest);

    // Two pages of highscores.
    const auto pScores = live.session().getHighscoresStorage();
    const auto pScoresHandler = live.session().getHighscoresProtocolMessageHandler();
    ASSERT_TRUE(pScores && pScoresHandler);
    pScoresHandler->requestHighscores(highscores::RequestRegular, 1, 0, QStringLiteral("Standin"), -1, {});
    ASSERT_TRUE(live.tickUntil([&] { return pScores->currentPage == 1; }));
    EXPECT_EQ(pScores->totalPages, 2u);
    EXPECT_EQ(pScores->entries.size(), 20u);
    pScoresHandler->requestHighscores(highscores::RequestRegular, 2, 0, QStringLiteral("Standin"), -1, {});
    ASSERT_TRUE(live.tickUntil([&] { return pScores->currentPage == 2; }));
    EXPECT_EQ(pScores->entries.front().rank, 21u);
    // The stand-in records a request after it has sent the answer.
    EXPECT_TRUE(live.tickUntil([&] { return socialEvents(live, QStringLiteral("Highscores")).size() == 2u; }))
        << socialEvents(live, QStringLiteral("Highscores")).size();
}

} // namespace
} // namespace orvan::game
