// The bestiary's reply of 2,000 races (the stand-in's "bestiary-2000"
// classification: race 10000 + n in unlock state n % 5 and rarity of the
// state % 3) through the cyclopedia handler's slot into the race storage,
// against decoding the same bytes alone. The slot builds one record per
// race (name, appearance, summary) and replaces the storage's list.
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterracestorage.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

namespace pp = orvan::protobuf::protocol;

constexpr int raceCount = 2000;

// The static local is filled by its lambda on the first call, and later calls return the same
// string. Both benchmarks fetch it before their timed loop, so building and serialising the reply
// is never measured and both decode identical bytes.
const std::string& hordeBytes()
{
    static const std::string bytes = [] {
        pp::GameserverMessageMonsterCyclopediaMonsters message;
        message.set_classification("Horde");
        for (int n = 0; n < raceCount; ++n) {
            pp::MonsterInClassification* pRace = message.add_monsters();
            pRace->set_race_id(std::uint32_t(10000 + n));
            const int state = n % 5;
            // State and rarity follow from n alone: n = 7 gives state 2 and rarity 2, n = 8 gives
            // state 3 and rarity 0. Where n is a multiple of 5 the state is 0 and the rarity field
            // stays unset.
            pRace->set_unlock_state(pp::EMonsterUnlock(state));
            if (state != 0)
                pRace->set_rarity(pp::EMonsterRarity(state % 3));
        }
        return message.SerializeAsString();
    }();
    return bytes;
}

void BM_ParseMonsterRaceList2000(benchmark::State& state)
{
    const std::string& bytes = hordeBytes();
    for (auto _ : state) {
        // A fresh message in each iteration makes the decode pay for its allocations every time,
        // as in the handler benchmark below, so the two times can be compared.
        pp::GameserverMessageMonsterCyclopediaMonsters message;
        const bool parsed = message.ParseFromArray(bytes.data(), int(bytes.size()));
        benchmark::DoNotOptimize(parsed);
        benchmark::DoNotOptimize(message.monsters_size());
    }
}
BENCHMARK(BM_ParseMonsterRaceList2000);

void BM_MonsterRaceList2000(benchmark::State& state)
{
    const std::string& bytes = hordeBytes();
    auto pAppearances = std::make_shared<orvan::appearances::TAppearancesManager>();
    auto pFactory = std::make_shared<orvan::appearances::TAppearanceInstanceFactory>(pAppearances);
    auto pRaces = std::make_shared<orvan::cyclopedia::TMonsterRaceStorage>();
    // The handler shares pRaces with this function, which is how the result can be read back after
    // the slot has run.
    orvan::cyclopedia::TCyclopediaProtocolMessageHandler handler(pFactory, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                 nullptr, nullptr, nullptr, nullptr, pRaces, nullptr,
                                                                 nullptr, nullptr, nullptr, pAppearances);
    for (auto _ : state) {
        pp::GameserverMessageMonsterCyclopediaMonsters message;
        // Decoding is inside the timed loop, so the slot's own cost is this benchmark's time less
        // that of BM_ParseMonsterRaceList2000.
        message.ParseFromArray(bytes.data(), int(bytes.size()));
        handler.handleMonsterCyclopediaMonstersMessage(message);
        benchmark::DoNotOptimize(pRaces->monsterRaces().size());
    }
    // Checked once, outside the timing. Since every iteration hands over the same 2,000 races, a
    // list that grew instead of being replaced would hold 4,000 after two iterations and fail
    // here.
    if (pRaces->monsterRaces().size() != std::size_t(raceCount))
        state.SkipWithError("the storage does not hold the 2,000 races");
}
BENCHMARK(BM_MonsterRaceList2000);

} // namespace

BENCHMARK_MAIN();
