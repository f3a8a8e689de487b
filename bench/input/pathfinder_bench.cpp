// The path finder beside a plain Dijkstra search over the same costs.
//
// Worst window: a full-expansion search over the whole 221 x 221 window of
// seeded random costs towards a destination that cannot be reached. The
// search runs from the destination towards the start, so the wall stands
// around the start: a wall around the destination would end the search at
// once. Near goal: a destination three fields away on the same costs, whose
// search should cost in proportion to the fields it reaches, not the window.
//
// The reference is the textbook form: std::priority_queue with repeated
// entries in place of lowered keys, the same eight neighbours and step costs
// (a diagonal step three times the entered field's cost), costs read through
// the same source the first time a field is reached, its buffers kept between
// searches. Both read the costs from the minimap's cost tiles.
//
// Counters: "search_ms" / "dijkstra_ms" and "ratio" of the two medians (goal
// on the worst window: at most 1.5), the "_cpu" counters the same in thread
// processor time, which a loaded machine's scheduling does not stretch;
// "search_reads" the fields whose cost the search asked for.
#include "input/blockedfieldsource.h"
#include "input/pathfinder.h"
#include "worldmap/minimapfielddata.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <functional>
#include <queue>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace orvan::input;
using orvan::worldmap::TWorldMapCoordinate;
using TClock = std::chrono::steady_clock;

constexpr qint32 startX = 1000;
constexpr qint32 startY = 1000;
constexpr qint32 floorZ = 7;
constexpr qint32 radius = 110;

// Random costs 1..200 in the minimap's cost tiles (the window spans four).
class TTileCosts : public IBlockedFieldSource
{
public:
    explicit TTileCosts(bool wallAroundStart)
    {
        std::mt19937 random(42);
        std::uniform_int_distribution<int> cost(1, 200);
        for (qint32 y = -radius; y <= radius; ++y)
            for (qint32 x = -radius; x <= radius; ++x)
                m_Costs.setCost(TWorldMapCoordinate(startX + x, startY + y, floorZ), quint8(cost(random)));
        if (wallAroundStart) {
            for (qint32 x = -1; x <= 1; ++x)
                for (qint32 y = -1; y <= 1; ++y)
                    if (x != 0 || y != 0)
                        m_Costs.setCost(TWorldMapCoordinate(startX + x, startY + y, floorZ), 255);
        }
    }
    quint8 getWaypointCost(qint32 x, qint32 y, qint32 floor) const override
    {
        ++m_Reads;
        return m_Costs.getCost(TWorldMapCoordinate(x, y, floor));
    }
    quint8 getMinimumWaypointCost(qint32 x0, qint32 y0, qint32 x1, qint32 y1, qint32 floor) const override
    {
        return m_Costs.getMinimumCost(x0, y0, x1, y1, floor);
    }
    const std::set<TWorldMapCoordinate>& getAvoidedFields() const override { return m_None; }
    void pruneAvoidedFields() override {}

    mutable qint64 m_Reads = 0;

private:
    orvan::minimap::TWaypointCostMap m_Costs;
    std::set<TWorldMapCoordinate> m_None;
};

class TDijkstraSearch
{
public:
    static constexpr qint32 size = 2 * radius + 1;

    TDijkstraSearch()
        : m_Distance(std::size_t(size) * size)
        , m_Cost(m_Distance.size())
        , m_Generation(m_Distance.size(), 0)
    {
    }

    // The cheapest cost from the destination to the start; INT_MAX for none.
    qint32 run(const IBlockedFieldSource& source, qint32 dx, qint32 dy)
    {
        ++m_Generation0;
        const qint32 start = index(0, 0);
        const qint32 destination = index(dx, dy);
        reach(source, destination);
        reach(source, start);
        m_Distance[std::size_t(destination)] = 0;
        m_Queue.push({0, destination});
        while (!m_Queue.empty()) {
            const auto [distance, p] = m_Queue.top();
            m_Queue.pop();
            if (distance != m_Distance[std::size_t(p)])
                continue;
            if (p == start)
                break;
            const qint32 px = p % size - radius;
            const qint32 py = p / size - radius;
            const qint32 cost = m_Cost[std::size_t(p)];
            for (qint32 x = px - 1; x <= px + 1; ++x) {
                for (qint32 y = py - 1; y <= py + 1; ++y) {
                    if ((x == px && y == py) || std::abs(x) > radius || std::abs(y) > radius)
                        continue;
                    const qint32 q = index(x, y);
                    reach(source, q);
                    const qint32 next = distance + (x != px && y != py ? 3 * cost : cost);
                    if (next >= m_Distance[std::size_t(q)])
                        continue;
                    m_Distance[std::size_t(q)] = next;
                    if (q == start || m_Cost[std::size_t(q)] != 255)
                        m_Queue.push({next, q});
                }
            }
        }
        m_Queue.clear();
        return m_Distance[std::size_t(start)];
    }

private:
    static qint32 index(qint32 dx, qint32 dy) { return (dy + radius) * size + (dx + radius); }

    void reach(const IBlockedFieldSource& source, qint32 q)
    {
        if (m_Generation[std::size_t(q)] == m_Generation0)
            return;
        m_Generation[std::size_t(q)] = m_Generation0;
        m_Distance[std::size_t(q)] = INT_MAX;
        m_Cost[std::size_t(q)] = source.getWaypointCost(startX + q % size - radius, startY + q / size - radius, floorZ);
    }

    std::vector<qint32> m_Distance;
    std::vector<quint8> m_Cost;
    std::vector<quint32> m_Generation;
    quint32 m_Generation0 = 0;
    using TEntry = std::pair<qint32, qint32>;
    // Keeps its storage when emptied.
    struct TQueue : std::priority_queue<TEntry, std::vector<TEntry>, std::greater<TEntry>>
    {
        void clear() { c.clear(); }
    };
    TQueue m_Queue;
};

// The calling thread's processor time, in milliseconds.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double medianOf(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void compare(benchmark::State& state, bool walled, qint32 dx, qint32 dy, qint32 expected, int rounds)
{
    TTileCosts source(walled);
    TDijkstraSearch reference;
    std::vector<orvan::creatures::ECreatureMoveDirection> path;
    std::vector<double> searches, references, searchesCpu, referencesCpu;
    qint64 reads = 0;
    for (auto _ : state) {
        // Alternating, so that a busy moment of the machine falls on both.
        for (int i = 0; i < rounds; ++i) {
            path.clear();
            source.m_Reads = 0;
            double cpuBegin = threadMilliseconds();
            auto begin = TClock::now();
            const qint32 result =
                findPath(startX, startY, floorZ, startX + dx, startY + dy, floorZ, true, path, false, source);
            searches.push_back(std::chrono::duration<double, std::milli>(TClock::now() - begin).count());
            searchesCpu.push_back(threadMilliseconds() - cpuBegin);
            reads = source.m_Reads;
            if (result != expected)
                state.SkipWithError("the search gave another result than expected");
            cpuBegin = threadMilliseconds();
            begin = TClock::now();
            const qint32 distance = reference.run(source, dx, dy);
            references.push_back(std::chrono::duration<double, std::milli>(TClock::now() - begin).count());
            referencesCpu.push_back(threadMilliseconds() - cpuBegin);
            if ((distance == INT_MAX) != (expected == PATH_NO_WAY))
                state.SkipWithError("the reference disagrees on whether there is a way");
        }
    }
    const double search = medianOf(searches);
    const double dijkstra = medianOf(references);
    state.counters["search_ms"] = search;
    state.counters["dijkstra_ms"] = dijkstra;
    state.counters["ratio"] = search / dijkstra;
    const double searchCpu = medianOf(searchesCpu);
    const double dijkstraCpu = medianOf(referencesCpu);
    state.counters["search_cpu_ms"] = searchCpu;
    state.counters["dijkstra_cpu_ms"] = dijkstraCpu;
    state.counters["ratio_cpu"] = searchCpu / dijkstraCpu;
    state.counters["search_reads"] = double(reads);
}

void BM_PathFinderWorstWindow(benchmark::State& state)
{
    compare(state, true, 60, -40, PATH_NO_WAY, 200);
}
BENCHMARK(BM_PathFinderWorstWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PathFinderNearGoal(benchmark::State& state)
{
    compare(state, false, 3, -2, PATH_COMPLETE, 5000);
}
BENCHMARK(BM_PathFinderNearGoal)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
