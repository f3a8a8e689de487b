// The container path and the object-type list's sorting.
//  - BM_ContainerMessage36: a container message of 36 objects through the
//    protocol handler, the container storage, the render provider and the
//    slot model, against making the 36 instances alone. "ratio" is the best
//    full pass over the best instance pass (goal: at most 3).
//  - BM_TypeProxyResort: the object-type proxy re-sorting every object type
//    with its filters off, against std::stable_sort of the types' collation
//    keys computed beforehand. "ratio" is the best resort over the best sort
//    (goal: at most 2).
// The types come from ORVAN_ASSETS_LARGE_DIR when set (tools/run-benchmarks.sh
// sets it: 37,000 object types), else from the small set of the build.
#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "container/appearancelistmodels.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerrenderprovider.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/playerdata.h"
#include "protobuf/protocol/gameserver_containers.pb.h"

#include "common/generatedappearances.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace orvan;

namespace {

using TClock = std::chrono::steady_clock;
namespace pp = ::orvan::protobuf::protocol;

// steady_clock does not jump when the system time is changed, so differences stay valid.
double secondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// Takes objects only, and of those only the ones with at least one frame group. The container
// message picks its type ids from this list, and the sorting benchmark uses it as the rows of its
// proxies.
std::vector<appearances::TAppearanceType> objectTypes(const appearances::TAppearancesManager& manager)
{
    std::vector<appearances::TAppearanceType> types;
    manager.forEachAppearanceType([&](const appearances::TAppearanceType& type) {
        if (type.kind() == appearances::EAppearanceKind::Object && !type.frameGroups().empty())
            types.push_back(type);
        return true;
    });
    return types;
}

// Each pass times two stretches with its own clock: the whole way from message to slot model, then
// the creation of the same 36 objects alone. Both use the same factory, so the ratio shows what
// the layers around the creation cost.
void BM_ContainerMessage36(benchmark::State& state)
{
    QString error;
    const auto pManager = bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
    if (!pManager) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const auto types = objectTypes(*pManager);
    auto pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);
    // The link between the two ends: the handler and the provider share this storage, so what a
    // message puts in is what the provider reads.
    auto pContainers = std::make_shared<container::TContainerStorage>();
    auto pOptions = std::make_shared<config::TClientOptions>();
    container::TContainerProtocolMessageHandler handler(
        pContainers, std::make_shared<container::TStashStorage>(), std::make_shared<container::TObjectCountStorage>(),
        std::make_shared<container::TDepotSearchDetailListStorage>(),
        std::make_shared<container::TObjectAppearanceInstanceInfoStorage>(), pFactory, nullptr);
    container::TContainerRenderProvider provider(pContainers, pOptions);
    gamewindow::TAppearanceInstanceListModel model(pOptions, 36, false);

    // Filled once and handed over again in each pass, so building the message is not measured.
    pp::GameserverMessageContainer message;
    message.set_container_id(1);
    message.mutable_container_object()->set_type_id(types.front().id());
    message.set_name("brown backpack");
    message.set_slots_per_page(36);
    message.set_object_count(36);
    // Steps through the types by seven and wraps around at the end: with 100 types, slot 14 takes
    // index 98 and slot 15 takes 105 % 100 = 5. A small set can therefore repeat types, but the
    // index stays in range.
    for (int i = 0; i < 36; ++i)
        message.add_objects()->set_type_id(types[static_cast<std::size_t>(i * 7) % types.size()].id());

    // Starts far above any real duration in seconds, so the first pass replaces it.
    double fullBest = 1e9;
    double instancesBest = 1e9;
    for (auto _ : state) {
        auto start = TClock::now();
        handler.handleContainerMessage(message);
        // The 1 must match the container id set in the message.
        const auto information = provider.getContainerInformation(1, true);
        model.setItems(information.m_Objects);
        // Read before rowCount(), so that the call that keeps the result alive is not counted.
        const double fullSeconds = secondsSince(start);
        benchmark::DoNotOptimize(model.rowCount());

        start = TClock::now();
        std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>> objects;
        // The vector and its reservation lie inside the timed stretch; its release at the end of
        // the pass does not.
        objects.reserve(36);
        for (const auto& object : message.objects())
            objects.push_back(pFactory->createObjectFromMessage(object, {}, appearances::TAnimationInfo{0}));
        const double instancesSeconds = secondsSince(start);
        benchmark::DoNotOptimize(objects.data());

        // The least time of all passes is the one least disturbed by other work on the machine,
        // which makes the ratio steadier than means would.
        fullBest = std::min(fullBest, fullSeconds);
        instancesBest = std::min(instancesBest, instancesSeconds);
        // Only the two timed stretches count as the pass's time; what happens between them is left
        // out.
        state.SetIterationTime(fullSeconds + instancesSeconds);
    }
    state.counters["full_us"] = fullBest * 1e6;
    state.counters["instances_us"] = instancesBest * 1e6;
    // A best full pass of 30 µs over 12 µs for the instances would give 2.5, within the goal of 3.
    state.counters["ratio"] = fullBest / instancesBest;
}
// UseManualTime() makes the library take the times from SetIterationTime(). The fixed number of
// passes gives both minimums the same number of samples in each run.
BENCHMARK(BM_ContainerMessage36)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Each pass times three things on the same types: a proxy that filters and sorts, a proxy that
// only filters, and a bare sort of prepared keys.
void BM_TypeProxyResort(benchmark::State& state)
{
    QString error;
    const auto pManager = bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
    if (!pManager) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const auto types = objectTypes(*pManager);
    gamewindow::TAppearanceTypeListModelSortFilterProxy proxy(true, false, true,
                                                              std::make_shared<config::TClientOptions>());
    proxy.setAcceptWithoutFilter(true);
    proxy.setSourceStorages(std::make_shared<game::TPlayerData>(), nullptr, nullptr, nullptr);
    proxy.setAppearanceTypes(types);

    // Numeric mode puts "item 9" before "item 10", and case is ignored. The keys are computed once
    // here, so the reference sort only compares them.
    QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(types.size());
    for (const auto& type : types)
        keys.push_back(collator.sortKey(type.name()));

    // The same rows filtered without sorting: the proxy's own share.
    gamewindow::TAppearanceTypeListModelSortFilterProxy unsorted(true, false, true,
                                                                 std::make_shared<config::TClientOptions>());
    unsorted.setAcceptWithoutFilter(true);
    unsorted.setSourceStorages(std::make_shared<game::TPlayerData>(), nullptr, nullptr, nullptr);
    unsorted.setAppearanceTypes(types);
    // Column -1 turns sorting off in Qt's sort and filter proxies, so the rows keep the order of
    // the source.
    unsorted.sort(-1);
    double filterBest = 1e9;
    double resortBest = 1e9;
    double sortBest = 1e9;
    for (auto _ : state) {
        auto start = TClock::now();
        // invalidate() drops the proxy's row mapping, and asking for the row count makes it build
        // a new one, so both belong to the timed stretch.
        proxy.invalidate();
        benchmark::DoNotOptimize(proxy.rowCount());
        const double resortSeconds = secondsSince(start);

        start = TClock::now();
        unsorted.invalidate();
        benchmark::DoNotOptimize(unsorted.rowCount());
        filterBest = std::min(filterBest, secondsSince(start));

        // Each pass needs a fresh copy in the original order, since sorting keys that are already
        // sorted would be less work. The copy is made before the clock starts.
        std::vector<QCollatorSortKey> sorted = keys;
        start = TClock::now();
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
        const double sortSeconds = secondsSince(start);
        benchmark::DoNotOptimize(sorted.data());

        resortBest = std::min(resortBest, resortSeconds);
        sortBest = std::min(sortBest, sortSeconds);
        // The filter-only time is left out here and shows up only in its own counter.
        state.SetIterationTime(resortSeconds + sortSeconds);
    }
    state.counters["types"] = static_cast<double>(types.size());
    state.counters["resort_ms"] = resortBest * 1000;
    state.counters["sort_ms"] = sortBest * 1000;
    // Helps to read the ratio: with a resort of 50 ms and 10 ms for filtering alone, about 40 ms
    // go to sorting.
    state.counters["filter_only_ms"] = filterBest * 1000;
    state.counters["ratio"] = resortBest / sortBest;
}
BENCHMARK(BM_TypeProxyResort)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
