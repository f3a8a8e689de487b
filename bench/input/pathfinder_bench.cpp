// The path finder's worst case: a full-expansion search over the whole
// 221 x 221 window of seeded random costs towards a destination that cannot
// be reached. The search runs from the destination towards the start, so the
// wall stands around the start: a wall around the destination would end the
// search at once.
// Counters: "search_ms" per search (goal: median at most 3 ms), "memset_ms"
// for clearing the grid's bytes once, and "ratio" of the two.
#include "input/blockedfieldsource.h"
#include "input/pathfinder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

using namespace orvan::input;
using TClock = std::chrono::steady_clock;

constexpr qint32 startX = 1000;
constexpr qint32 startY = 1000;
constexpr qint32 floorZ = 7;
constexpr qint32 window = 221;
constexpr qint32 destinationDx = 60;
constexpr qint32 destinationDy = -40;

class TRandomCosts : public IBlockedFieldSource
{
public:
    TRandomCosts()
        : m_Costs(std::size_t(window) * window)
    {
        std::mt19937 random(42);
        std::uniform_int_distribution<int> cost(1, 200);
        for (quint8& c : m_Costs)
            c = quint8(cost(random));
        for (qint32 x = -1; x <= 1; ++x)
            for (qint32 y = -1; y <= 1; ++y)
                if (x != 0 || y != 0)
                    at(x, y) = 255;
    }
    quint8 getWaypointCost(qint32 x, qint32 y, qint32) const override
    {
        return const_cast<TRandomCosts*>(this)->at(x - startX, y - startY);
    }
    const std::set<orvan::worldmap::TWorldMapCoordinate>& getAvoidedFields() const override { return m_None; }
    void pruneAvoidedFields() override {}

private:
    quint8& at(qint32 dx, qint32 dy) { return m_Costs[std::size_t(dy + 110) * window + std::size_t(dx + 110)]; }
    std::vector<quint8> m_Costs;
    std::set<orvan::worldmap::TWorldMapCoordinate> m_None;
};

void BM_PathFinderFullExpansion(benchmark::State& state)
{
    TRandomCosts source;
    std::vector<orvan::creatures::ECreatureMoveDirection> path;
    std::vector<double> searches;
    for (auto _ : state) {
        searches.clear();
        for (int i = 0; i < 200; ++i) {
            path.clear();
            const auto begin = TClock::now();
            const qint32 result = findPath(startX, startY, floorZ, startX + destinationDx, startY + destinationDy,
                                           floorZ, true, path, false, source);
            searches.push_back(std::chrono::duration<double, std::milli>(TClock::now() - begin).count());
            if (result != PATH_NO_WAY)
                state.SkipWithError("the walled destination was reached");
        }
    }
    std::nth_element(searches.begin(), searches.begin() + 100, searches.end());
    const double median = searches[100];

    std::vector<TPathGridNode> grid(223 * 223);
    const std::size_t bytes = grid.size() * sizeof(TPathGridNode);
    const auto begin = TClock::now();
    constexpr int clears = 200;
    for (int i = 0; i < clears; ++i) {
        std::memset(static_cast<void*>(grid.data()), i, bytes);
        benchmark::DoNotOptimize(grid.data());
    }
    const double memsetMs = std::chrono::duration<double, std::milli>(TClock::now() - begin).count() / clears;
    state.counters["search_ms"] = median;
    state.counters["memset_ms"] = memsetMs;
    state.counters["ratio"] = median / memsetMs;
}
BENCHMARK(BM_PathFinderFullExpansion)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
