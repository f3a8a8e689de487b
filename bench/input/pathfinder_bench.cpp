// The path finder's worst case: a full-expansion search over the whole
// 221 x 221 window of seeded random costs towards a destination that cannot
// be reached. The search runs from the destination towards the start, so the
// wall stands around the start: a wall around the destination would end the
// search at once.
// Counters: "search_ms" per search (goal: median at most 3 ms), "bfs_ms" for a
// breadth-first search over the same window from the same destination, which
// reads the same costs and walks around the same impassable fields but keeps
// no costs, parents or queue order, and "ratio" of the two medians (goal: at
// most 2). The "_cpu" counters measure the thread's processor time instead,
// which a loaded machine's scheduling does not stretch.
#include "input/blockedfieldsource.h"
#include "input/pathfinder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <ctime>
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

// The reference: every cost of the window read once into a byte grid with an
// impassable ring, then a first-in first-out walk over the eight neighbours
// from the destination; the buffers are kept between searches.
class TBreadthFirstSearch
{
public:
    static constexpr qint32 size = window + 2;

    TBreadthFirstSearch()
        : m_Costs(std::size_t(size) * size, quint8(255))
        , m_Seen(m_Costs.size(), 0)
        , m_Queue(m_Costs.size())
    {
    }

    // The number of fields reached.
    std::size_t run(const IBlockedFieldSource& source)
    {
        for (qint32 y = -110; y <= 110; ++y)
            for (qint32 x = -110; x <= 110; ++x)
                m_Costs[index(x, y)] = source.getWaypointCost(startX + x, startY + y, floorZ);
        ++m_Generation;
        const qint32 offsets[] = {-size - 1, -1, size - 1, -size, size, -size + 1, 1, size + 1};
        std::size_t head = 0;
        std::size_t tail = 0;
        const std::size_t first = index(destinationDx, destinationDy);
        m_Seen[first] = m_Generation;
        m_Queue[tail++] = qint32(first);
        while (head < tail) {
            const qint32 p = m_Queue[head++];
            for (const qint32 offset : offsets) {
                const std::size_t q = std::size_t(p + offset);
                if (m_Seen[q] == m_Generation || m_Costs[q] == 255)
                    continue;
                m_Seen[q] = m_Generation;
                m_Queue[tail++] = qint32(q);
            }
        }
        return tail;
    }

private:
    static std::size_t index(qint32 dx, qint32 dy) { return std::size_t(dy + 111) * size + std::size_t(dx + 111); }

    std::vector<quint8> m_Costs;
    std::vector<quint32> m_Seen;
    std::vector<qint32> m_Queue;
    quint32 m_Generation = 0;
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

void BM_PathFinderFullExpansion(benchmark::State& state)
{
    TRandomCosts source;
    TBreadthFirstSearch reference;
    std::vector<orvan::creatures::ECreatureMoveDirection> path;
    std::vector<double> searches;
    std::vector<double> references;
    std::vector<double> searchesCpu;
    std::vector<double> referencesCpu;
    std::size_t reached = 0;
    for (auto _ : state) {
        searches.clear();
        references.clear();
        searchesCpu.clear();
        referencesCpu.clear();
        // Alternating, so that a busy moment of the machine falls on both.
        for (int i = 0; i < 200; ++i) {
            path.clear();
            double cpuBegin = threadMilliseconds();
            auto begin = TClock::now();
            const qint32 result = findPath(startX, startY, floorZ, startX + destinationDx, startY + destinationDy,
                                           floorZ, true, path, false, source);
            searches.push_back(std::chrono::duration<double, std::milli>(TClock::now() - begin).count());
            searchesCpu.push_back(threadMilliseconds() - cpuBegin);
            if (result != PATH_NO_WAY)
                state.SkipWithError("the walled destination was reached");
            cpuBegin = threadMilliseconds();
            begin = TClock::now();
            reached = reference.run(source);
            benchmark::DoNotOptimize(reached);
            references.push_back(std::chrono::duration<double, std::milli>(TClock::now() - begin).count());
            referencesCpu.push_back(threadMilliseconds() - cpuBegin);
        }
    }
    const double search = medianOf(searches);
    const double bfs = medianOf(references);
    state.counters["search_ms"] = search;
    state.counters["bfs_ms"] = bfs;
    state.counters["bfs_reached"] = double(reached);
    state.counters["ratio"] = search / bfs;
    const double searchCpu = medianOf(searchesCpu);
    const double bfsCpu = medianOf(referencesCpu);
    state.counters["search_cpu_ms"] = searchCpu;
    state.counters["bfs_cpu_ms"] = bfsCpu;
    state.counters["ratio_cpu"] = searchCpu / bfsCpu;
}
BENCHMARK(BM_PathFinderFullExpansion)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
