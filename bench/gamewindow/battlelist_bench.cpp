// The battle lists' per-frame step: the storage's update builds the entries
// of 200 creatures in view and hands them to the one shared model, which
// five lists read through their own sorted and filtered proxies (by age,
// distance, hit points, name, and name with players and NPCs hidden).
//  - BM_BattleListFrame, nothing changed: under 0.5 ms, "signals_per_frame"
//    (model and proxies) 0, "allocs_per_frame" reported;
//  - BM_BattleListFrameOneHealthChange: one creature's health changes every
//    frame, "model_data_changed_per_frame" 1;
//  - BM_SortReference: std::sort of the 200 entries by name; the frame is to
//    take at most 10 times as long.
#include "common/allocationcounter.h"
#include "config/clientoptions.h"
#include "config/sidebaroptionrecords.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/battlelistrenderprovider.h"
#include "sidebarwidgets/battlelistdatamodel.h"
#include "worldmap/worldmapviewport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

using namespace orvan;

// Sets how many creatures are created besides the player. The positions, health values and names
// below are worked out from the index and were checked against 200, so a larger number changes how
// often they repeat.
constexpr int battleListBenchCreatures = 200;

// Holds the whole chain from creatures to lists. The provider builds entries from the creature
// storage, viewport and options, frame() puts them into m_Model, and the five proxies follow that
// model. The benchmarks change creatures through m_pCreatures and then call frame() to pass the
// change on.
struct TBattleListBench
{
    // The creatures are complete before the first frame, and the proxies are attached while the
    // model is still empty, so that frame fills all the lists at once. The counters are connected
    // before it and already include the filling, which is why the benchmarks note their starting
    // values.
    TBattleListBench()
    {
        m_pViewport->setCenterCoordinate(worldmap::TWorldMapCoordinate(100, 100, 7));
        auto pPlayer = m_pCreatures->createCreature(1);
        pPlayer->setType(creatures::CREATURE_TYPE_PLAYER);
        pPlayer->setPosition(100, 100, 7);
        pPlayer->setHealthPercent(100);
        pPlayer->setOnMap();
        m_pCreatures->setPlayerId(1);
        for (int i = 0; i < battleListBenchCreatures; ++i) {
            // The ids run from 100 to 299 and so stay clear of the player's id 1.
            auto pCreature = m_pCreatures->createCreature(static_cast<std::uint32_t>(100 + i));
            // Of every ten creatures one is a player, one an NPC and eight are monsters: 20, 20
            // and 160 in all. The fifth list thus has 40 of them to hide.
            pCreature->setType(i % 10 == 0
                                   ? creatures::CREATURE_TYPE_PLAYER
                                   : (i % 10 == 1 ? creatures::CREATURE_TYPE_NPC : creatures::CREATURE_TYPE_MONSTER));
            // Spreads them over x 93 to 107 and y 95 to 105, at most 7 and 5 fields from the
            // centre. The 15 by 11 fields are used up after 165 creatures, so number 165 shares
            // 93, 95 with number 0.
            pCreature->setPosition(93 + i % 15, 95 + (i / 15) % 11, 7);
            // Gives values from 1 to 100, never 0. As 37 and 100 have no common factor, the first
            // hundred creatures get each value once and the second hundred repeat them: number 1
            // has 38, and so has number 101.
            pCreature->setHealthPercent(static_cast<std::uint8_t>(1 + (i * 37) % 100));
            // Scatters the names so that creation order is not name order: number 1 is "creature
            // 0919", number 2 "creature 0838". 7919 and 1000 have no common factor, so all 200
            // names differ, and the zero padding makes text order equal number order.
            pCreature->setName(QStringLiteral("creature %1").arg((i * 7919) % 1000, 4, 10, QLatin1Char('0')));
            pCreature->setOnMap();
        }
        m_pProvider = std::make_shared<creatures::TBattleListRenderProvider>(m_pCreatures, m_pViewport, m_pOptions);

        using S = config::EBattleListSortOrder;
        // By index the same as m_Proxies. The last two both sort by name; only index 4 gets the
        // filters as well.
        const std::array<S, 5> sorts = {S::ByAgeAscending, S::ByDistanceAscending, S::ByHitpointsDescending,
                                        S::ByNameAscending, S::ByNameAscending};
        for (std::size_t i = 0; i < m_Proxies.size(); ++i) {
            auto pProxy = std::make_unique<gamewindow::TBattleListDataModelSortFilterProxy>();
            config::TBattleListWidgetOptions options;
            options.sortOrder = {sorts[i], S::ByAgeAscending};
            if (i == 4)
                options.filters = {config::EBattleListWidgetFilterKey::HidePlayers,
                                   config::EBattleListWidgetFilterKey::HideNPCs};
            pProxy->setCreatureStorage(m_pCreatures);
            pProxy->setOptions(options);
            pProxy->setSourceModel(&m_Model);
            countSignals(pProxy.get(), m_ProxySignals);
            m_Proxies[i] = std::move(pProxy);
        }
        countSignals(&m_Model, m_ModelSignals);
        QObject::connect(&m_Model, &QAbstractItemModel::dataChanged, [this] { ++m_ModelDataChanged; });
        // The first frame fills the lists.
        frame();
    }

    // Counts emissions, not rows: a dataChanged covering many rows adds one. The counter is
    // captured by reference and has to stay in place while the model can emit. All five proxies
    // share one counter, so a change that each of them passes on adds five.
    static void countSignals(QAbstractItemModel* pModel, std::size_t& counter)
    {
        QObject::connect(pModel, &QAbstractItemModel::dataChanged, [&counter] { ++counter; });
        QObject::connect(pModel, &QAbstractItemModel::rowsInserted, [&counter] { ++counter; });
        QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, [&counter] { ++counter; });
        QObject::connect(pModel, &QAbstractItemModel::rowsMoved, [&counter] { ++counter; });
        QObject::connect(pModel, &QAbstractItemModel::layoutChanged, [&counter] { ++counter; });
        QObject::connect(pModel, &QAbstractItemModel::modelReset, [&counter] { ++counter; });
    }

    // What the battle-list storage does on each frame.
    void frame() { m_Model.setEntries(m_pProvider->createDrawCommands()); }

    // These initialisers run before the constructor's body, which can use the three objects at
    // once. The provider is left empty until the creatures exist.
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<creatures::TBattleListRenderProvider> m_pProvider;
    // Declared before the proxies, so that it is destroyed after them and they never outlive their
    // source model.
    gamewindow::TBattleListDataModel m_Model;
    std::array<std::unique_ptr<gamewindow::TBattleListDataModelSortFilterProxy>, 5> m_Proxies;
    std::size_t m_ModelSignals = 0;
    std::size_t m_ProxySignals = 0;
    // A second count of the model's dataChanged alone, apart from m_ModelSignals, which includes
    // it too.
    std::size_t m_ModelDataChanged = 0;
};

void BM_BattleListFrame(benchmark::State& state)
{
    TBattleListBench bench;
    const std::size_t modelBefore = bench.m_ModelSignals;
    const std::size_t proxyBefore = bench.m_ProxySignals;
    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocationCount();
        bench.frame();
        allocations += bench::allocationCount() - before;
        ++frames;
    }
    // Captures frames by value, so it has to be created after the loop; made earlier, it would
    // hold 0 and report 0 for everything.
    const auto perFrame = [frames](std::size_t count) {
        return frames ? static_cast<double>(count) / static_cast<double>(frames) : 0.0;
    };
    state.counters["rows"] = static_cast<double>(bench.m_Model.rowCount());
    state.counters["allocs_per_frame"] = perFrame(allocations);
    // Adds the growth of both counters since the first frame, so a signal from the model or from
    // any proxy shows up here.
    state.counters["signals_per_frame"] =
        perFrame(bench.m_ModelSignals - modelBefore + bench.m_ProxySignals - proxyBefore);
}
BENCHMARK(BM_BattleListFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleListFrameOneHealthChange(benchmark::State& state)
{
    TBattleListBench bench;
    // Id 150 is the creature with index 50: a player, which the fifth list is set to hide, with 51
    // percent health at the start.
    const auto pCreature = bench.m_pCreatures->creature(150);
    const std::size_t before = bench.m_ModelDataChanged;
    std::size_t frames = 0;
    for (auto _ : state) {
        // Alternates 41 and 42, so the value differs from the one before on every frame, the first
        // included (51 to 41). A constant would change something only once.
        pCreature->setHealthPercent(frames % 2 == 0 ? 41 : 42);
        bench.frame();
        ++frames;
    }
    // Looks at the model alone; what the proxies emit in response is not part of this figure.
    state.counters["model_data_changed_per_frame"] =
        frames ? static_cast<double>(bench.m_ModelDataChanged - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_BattleListFrameOneHealthChange)->Unit(benchmark::kMicrosecond);

// The reference: the 200 entries sorted by name, on a fresh copy each time.
void BM_SortReference(benchmark::State& state)
{
    TBattleListBench bench;
    const creatures::TBattleListDrawCommands entries = bench.m_Model.entries();
    for (auto _ : state) {
        // The copy is part of the measured time. Without it, every pass after the first would sort
        // entries that are already in order.
        creatures::TBattleListDrawCommands copy = entries;
        std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a.m_Name < b.m_Name; });
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_SortReference)->Unit(benchmark::kMicrosecond);

} // namespace
