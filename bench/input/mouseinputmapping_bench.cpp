// The mapper's choice of a click's action, which runs on every click and on
// hover moves: gameActionFor on the classic table with ten candidates,
// against a plain loop over the same rows in a std::vector. Counters:
// "mapper_ns" per lookup (goal: under 1000), "loop_ns", and "ratio" (goal:
// at most 2).
#include "input/gameaction.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace orvan::input;
using TClock = std::chrono::steady_clock;
using TCandidates = std::vector<std::shared_ptr<IGameAction>>;

struct TClick
{
    EMouseInputArea area;
    qint32 button;
    qint32 modifiers;
};

// A mix of clicks: the plain right click on the map walks the whole table
// and most of the longest list; others end early or find nothing.
const TClick clicks[] = {
    {EMouseInputArea::MAP_WINDOW, Qt::RightButton, Qt::NoModifier},
    {EMouseInputArea::MAP_WINDOW, Qt::LeftButton, Qt::ShiftModifier},
    {EMouseInputArea::MAP_WINDOW, Qt::LeftButton, Qt::ControlModifier},
    {EMouseInputArea::BATTLE_LIST, Qt::LeftButton, Qt::NoModifier},
    {EMouseInputArea::OBJECT_SLOT, Qt::LeftButton, Qt::AltModifier},
    {EMouseInputArea::MINIMAP, Qt::LeftButton, qint32(Qt::ShiftModifier) | qint32(Qt::ControlModifier)},
    {EMouseInputArea::DEPOT_SEARCH_RESULT, Qt::RightButton, Qt::NoModifier},
    {EMouseInputArea::CHAT_ENTRY, Qt::LeftButton, Qt::NoModifier},
};

// What a provider offers for an object on the map: the message last.
TCandidates tenCandidates()
{
    TCandidates candidates;
    for (const qint32 type : {9, 11, 20, 22, 153, 144, 39, 194, 25, 157})
        candidates.push_back(std::make_shared<gameactions::TGameActionSimple>(type));
    return candidates;
}

// The baseline: the same rule written as one plain loop over plain rows.
struct TPlainRow
{
    qint32 area;
    qint32 button;
    qint32 modifiers;
    std::vector<qint32> types;
};

std::shared_ptr<IGameAction> plainLookup(const std::vector<TPlainRow>& rows, const TClick& click,
                                         const TCandidates& candidates)
{
    const qint32 area = static_cast<qint32>(click.area);
    const std::vector<qint32>* pTypes = nullptr;
    for (const TPlainRow& row : rows) {
        if (row.button != click.button || (row.modifiers != click.modifiers && row.modifiers != anyKeyboardModifiers))
            continue;
        if (row.area == area && area != 0) {
            pTypes = &row.types;
            break;
        }
        if (row.area == 0)
            pTypes = &row.types;
    }
    if (!pTypes)
        return {};
    for (const qint32 type : *pTypes) {
        for (const auto& pCandidate : candidates) {
            if (pCandidate && pCandidate->type() == type)
                return pCandidate;
        }
    }
    return {};
}

void BM_GameActionForVersusPlainLoop(benchmark::State& state)
{
    TMouseInputToGameActionMapper mapper;
    mapper.addControlScheme(EControlScheme::CLASSIC, builtinmousebindings::classicTable);
    std::vector<TPlainRow> rows;
    for (const TMouseBinding& binding : builtinmousebindings::classicTable)
        rows.push_back({static_cast<qint32>(binding.area), binding.mouseButton, binding.keyboardModifiers,
                        binding.gameActionTypes});
    const TCandidates candidates = tenCandidates();

    constexpr int lookupsPerRound = 1000;
    constexpr int clickCount = static_cast<int>(sizeof(clicks) / sizeof(clicks[0]));
    double mapperSeconds = 0;
    double loopSeconds = 0;
    for (auto _ : state) {
        const auto mapperStart = TClock::now();
        for (int i = 0; i < lookupsPerRound; ++i) {
            const TClick& click = clicks[i % clickCount];
            benchmark::DoNotOptimize(mapper.gameActionFor(click.area, click.button, click.modifiers, candidates));
        }
        const auto loopStart = TClock::now();
        for (int i = 0; i < lookupsPerRound; ++i)
            benchmark::DoNotOptimize(plainLookup(rows, clicks[i % clickCount], candidates));
        const auto end = TClock::now();
        const double roundSeconds = std::chrono::duration<double>(loopStart - mapperStart).count();
        mapperSeconds += roundSeconds;
        loopSeconds += std::chrono::duration<double>(end - loopStart).count();
        state.SetIterationTime(roundSeconds);
    }
    const double lookups = static_cast<double>(state.iterations()) * lookupsPerRound;
    if (lookups > 0 && loopSeconds > 0) {
        state.counters["mapper_ns"] = mapperSeconds * 1e9 / lookups;
        state.counters["loop_ns"] = loopSeconds * 1e9 / lookups;
        state.counters["ratio"] = mapperSeconds / loopSeconds;
    }
}
BENCHMARK(BM_GameActionForVersusPlainLoop)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The slowest single click: the whole table walked, the longest list tried
// against all ten candidates before the message matches.
void BM_GameActionForPlainRightClickOnTheMap(benchmark::State& state)
{
    TMouseInputToGameActionMapper mapper;
    mapper.addControlScheme(EControlScheme::CLASSIC, builtinmousebindings::classicTable);
    const TCandidates candidates = tenCandidates();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            mapper.gameActionFor(EMouseInputArea::MAP_WINDOW, Qt::RightButton, Qt::NoModifier, candidates));
}
BENCHMARK(BM_GameActionForPlainRightClickOnTheMap)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
