// The join page's order of a thousand listed teams:
//  - BM_TeamListSort1000: the teams set into the team list model, filtered
//    (all filters off) and sorted by the proxy in the join page's order;
//  - BM_SortTeamKeysReference: std::sort of the same thousand precomputed
//    keys with the same comparison; the proxy is to take at most 1.5 times
//    as long.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "teamfinderui/teamfindermodels.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using namespace orvan;

std::vector<teamfinder::TTeamData> thousandTeams()
{
    std::mt19937 random(92);
    std::vector<teamfinder::TTeamData> teams;
    for (std::uint16_t id = 1; id <= 1000; ++id) {
        teamfinder::TTeamData team;
        team.teamId = id;
        team.leaderName = QStringLiteral("Leader %1").arg(random() % 5000);
        team.status = random() % 5;
        team.parameters.minLevel = static_cast<std::uint16_t>(random() % 300);
        team.parameters.startTime = random() % 4 == 0 ? 1u : 1799971200u + random() % 100000u;
        switch (random() % 4) {
        case 0:
            team.parameters.activity = teamfinder::TBossActivity{static_cast<std::uint16_t>(random() % 3)};
            break;
        case 1:
            team.parameters.activity = teamfinder::THuntActivity{static_cast<std::uint16_t>(random() % 2), 0};
            break;
        case 2:
            team.parameters.activity = teamfinder::TQuestActivity{static_cast<std::uint32_t>(random() % 2)};
            break;
        default:
            team.parameters.activity = teamfinder::TOtherActivity{};
            break;
        }
        teams.push_back(team);
    }
    return teams;
}

std::shared_ptr<teamfinder::TTeamfinderActivityNameResolver> resolver()
{
    return std::make_shared<teamfinder::TTeamfinderActivityNameResolver>(
        std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr));
}

void BM_TeamListSort1000(benchmark::State& state)
{
    const std::vector<teamfinder::TTeamData> teams = thousandTeams();
    gamewindow::TTeamsListSortProxyModel proxy;
    proxy.teams().setActivityNameResolver(resolver());
    proxy.setTeams(teams);
    for (auto _ : state) {
        // A new order of the same rows, as after a change of the filters.
        proxy.announceFilterChanged();
        benchmark::DoNotOptimize(proxy.rowCount());
    }
    if (proxy.rowCount() != 1000)
        state.SkipWithError("the proxy lost teams");
}

void BM_SortTeamKeysReference(benchmark::State& state)
{
    const std::vector<teamfinder::TTeamData> teams = thousandTeams();
    const auto pResolver = resolver();
    std::vector<std::pair<teamfinder::TTeamData, gamewindow::TTeamRowTexts>> keys;
    for (const auto& team : teams)
        keys.emplace_back(team, gamewindow::TTeamsListModel::makeTexts(team, *pResolver));
    std::vector<int> order(keys.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        std::sort(order.begin(), order.end(), [&keys](int left, int right) {
            const auto& l = keys[static_cast<std::size_t>(left)];
            const auto& r = keys[static_cast<std::size_t>(right)];
            return gamewindow::teamRowLess(l.first, l.second, r.first, r.second);
        });
        benchmark::DoNotOptimize(order.data());
    }
}

} // namespace

BENCHMARK(BM_TeamListSort1000);
BENCHMARK(BM_SortTeamKeysReference);
