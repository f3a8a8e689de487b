// What the spell list pays after a modification message: reading every
// record with the modifications applied, against only walking the table to
// a row (which copies nothing), and what parsing a spoken text costs (the
// chat input does it for every line the player sends).
#include "spells/spellinfostorage.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

using namespace orvan::game;

TSpellModifications someModifications()
{
    TSpellModifications modifications;
    for (const ESpell spell : {1, 24, 84, 154, 260}) {
        modifications[spell] = {{ESpellModificationType::Mana, -10},
                                {ESpellModificationType::CooldownMilliseconds, -500}};
    }
    return modifications;
}

void BM_ReadAllModifiedRecords(benchmark::State& state)
{
    TSpellInfoStorage storage;
    storage.setSpellModifications(someModifications());
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const TSpellInfo& info : storage) {
            sum += info.manaCost;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(storage.spellCount()));
}
BENCHMARK(BM_ReadAllModifiedRecords);

void BM_WalkToTheLastRecord(benchmark::State& state)
{
    TSpellInfoStorage storage;
    storage.setSpellModifications(someModifications());
    for (auto _ : state) {
        auto it = storage.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(storage.spellCount() - 1));
        benchmark::DoNotOptimize(it->enumId);
    }
}
BENCHMARK(BM_WalkToTheLastRecord);

void BM_ParseSpellFormula(benchmark::State& state)
{
    TSpellInfoStorage storage;
    const QString text = QStringLiteral("exura gran sio Somebody Else");
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.parseSpellFormula(text).spell);
    }
}
BENCHMARK(BM_ParseSpellFormula);

} // namespace

BENCHMARK_MAIN();
