// The action bar asks every spell button's cooldown once per frame. A query
// on a running cooldown may allocate only for the copy of the spell's
// definition, and should cost a small multiple of one ordered-map lookup.
#include "spells/cooldownstorage.h"

#include "common/allocationcounter.h"
#include "shared/clock/clockservice.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>

namespace {

using namespace orvan::game;

constexpr ESpell healingSpell = 1;
constexpr std::int64_t now = 100;

// Allocations of one call of the function, measured once outside the timing.
template <typename TFunction>
std::int64_t allocationsOf(TFunction&& function)
{
    const std::int64_t before = static_cast<std::int64_t>(orvan::bench::allocationCount());
    benchmark::DoNotOptimize(function());
    return static_cast<std::int64_t>(orvan::bench::allocationCount()) - before;
}

// The spell and its group both cooling down, so every merge step does work.
void BM_SpellActionCooldownRunning(benchmark::State& state)
{
    TSpellInfoStorage spells;
    TCooldownStorage storage(&spells, std::make_shared<::shared::TClockService>());
    const std::uint8_t group = spellDefinitions().at(healingSpell).groupPrimary;
    storage.startSpellCooldown(healingSpell, 1'000);
    storage.setSpellGroupCooldown(group, 500, 2'500);

    // The first query builds the static rune table; that is not per frame.
    benchmark::DoNotOptimize(storage.spellActionCooldown(healingSpell, now));
    const std::int64_t definitionCopy = allocationsOf([&spells] { return spells.getSpellInfo(healingSpell); });
    const std::int64_t query = allocationsOf([&storage] { return storage.spellActionCooldown(healingSpell, now); });
    if (query > definitionCopy) {
        state.SkipWithError("spellActionCooldown allocates beyond the copy of the spell definition");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(storage.spellActionCooldown(healingSpell, now));
    state.counters["allocs_per_call"] = static_cast<double>(query);
    state.counters["allocs_of_definition_copy"] = static_cast<double>(definitionCopy);
}
BENCHMARK(BM_SpellActionCooldownRunning);

// What the query may not avoid: the copy of the spell's definition.
void BM_SpellDefinitionCopy(benchmark::State& state)
{
    TSpellInfoStorage spells;
    for (auto _ : state)
        benchmark::DoNotOptimize(spells.getSpellInfo(healingSpell));
}
BENCHMARK(BM_SpellDefinitionCopy);

// Yardsticks: one lookup in an ordered map the size of the group maps, and
// one in the spell table, the map the query itself consults.
void BM_OneOrderedMapLookup(benchmark::State& state)
{
    std::map<std::uint8_t, std::int64_t> ends;
    for (std::uint8_t group = 1; group <= 10; ++group)
        ends.emplace(group, group * 1'000);
    std::uint8_t key = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(ends.find(key));
    }
}
BENCHMARK(BM_OneOrderedMapLookup);

void BM_OneSpellTableLookup(benchmark::State& state)
{
    const auto& definitions = spellDefinitions();
    ESpell key = healingSpell;
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(definitions.find(key));
    }
}
BENCHMARK(BM_OneSpellTableLookup);

} // namespace

BENCHMARK_MAIN();
