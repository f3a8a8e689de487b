// One countdown second of the imbuement tracker.
//  - BM_ImbuementTrackerTick30: 30 tracked objects with three running
//    imbuements each, counted down through the list model under its filter
//    (all four options on), one dataChanged per row with the time roles;
//  - BM_CountdownReference30: the same 90 decrements on a plain vector and
//    one dataChanged per row on a bare list model.
// The goal: the tracker's tick takes at most twice the reference and
// allocates nothing ("allocs_per_tick").
#include "common/allocationcounter.h"
#include "config/sidebaroptions.h"
#include "imbuingui/imbuedobjectsmodel.h"

#include <QAbstractListModel>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using namespace orvan;

constexpr int trackedObjects = 30;
constexpr int imbuementsPerObject = 3;
// Far enough from 0 that no run of the benchmark reaches it.
constexpr std::int64_t plentyOfTimeMs = std::int64_t(1) << 50;
constexpr std::int64_t tickMs = 1000;

double perTick(benchmark::State& state, std::size_t total)
{
    return state.iterations() ? static_cast<double>(total) / static_cast<double>(state.iterations()) : 0.0;
}

void BM_ImbuementTrackerTick30(benchmark::State& state)
{
    auto pOptions = std::make_shared<config::TSidebarOptions>();
    gamewindow::TImbuedObjectsSortFilterProxyModel filter;
    filter.setSidebarOptions(pOptions);
    filter.onOptionsChanged();
    std::vector<imbuing::TImbuedObjectInformation> objects(trackedObjects);
    for (int i = 0; i < trackedObjects; ++i) {
        objects[static_cast<std::size_t>(i)].inventoryPosition = 1 + i % 13;
        for (int n = 0; n < imbuementsPerObject; ++n)
            objects[static_cast<std::size_t>(i)].imbuements.push_back(
                {true, QStringLiteral("Strike"), static_cast<std::uint32_t>(n + 1), plentyOfTimeMs - i, true});
    }
    auto& model = filter.objectsModel();
    model.setItems(objects);
    std::int64_t now = 1000;
    model.updateRemainingTimes(now);
    // One tick counted outside the timing: every row changes.
    std::size_t rowsChanged = 0;
    const auto counting =
        QObject::connect(&filter, &QAbstractItemModel::dataChanged, [&rowsChanged] { ++rowsChanged; });
    now += tickMs;
    model.updateRemainingTimes(now);
    QObject::disconnect(counting);
    std::size_t allocations = 0;
    for (auto _ : state) {
        now += tickMs;
        const std::size_t before = bench::allocationCount();
        model.updateRemainingTimes(now);
        allocations += bench::allocationCount() - before;
    }
    state.counters["rows"] = static_cast<double>(filter.rowCount());
    state.counters["allocs_per_tick"] = perTick(state, allocations);
    state.counters["rows_changed_per_tick"] = static_cast<double>(rowsChanged);
}
BENCHMARK(BM_ImbuementTrackerTick30)->Unit(benchmark::kMicrosecond);

class TBareListModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex& = QModelIndex()) const override { return trackedObjects; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void rowChanged(int row, const QVector<int>& roles)
    {
        const QModelIndex at = index(row);
        emit dataChanged(at, at, roles);
    }
};

void BM_CountdownReference30(benchmark::State& state)
{
    std::vector<std::int64_t> remaining(trackedObjects * imbuementsPerObject, plentyOfTimeMs);
    TBareListModel model;
    const QVector<int> roles = {272, 273, 274, 277, 278, 279, 282, 283, 284};
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::allocationCount();
        for (int row = 0; row < trackedObjects; ++row) {
            for (int n = 0; n < imbuementsPerObject; ++n) {
                std::int64_t& value = remaining[static_cast<std::size_t>(row * imbuementsPerObject + n)];
                value = std::max<std::int64_t>(value - tickMs, 0);
            }
            model.rowChanged(row, roles);
        }
        allocations += bench::allocationCount() - before;
    }
    benchmark::DoNotOptimize(remaining.data());
    state.counters["allocs_per_tick"] = perTick(state, allocations);
}
BENCHMARK(BM_CountdownReference30)->Unit(benchmark::kMicrosecond);

} // namespace
