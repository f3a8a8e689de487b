// One frame of the map's animation update: every field of a full stored
// volume (18 × 14 × 8 fields, five instances a field: a ground and four
// objects, animated where the set has such types) advanced through
// TWorldMapStorage::updateAppearanceInstances, against the same kind of
// instances advanced from a flat vector.
//  - BM_StorageUpdateVersusFlatVector: "storage_ms" is the best storage pass
//    (goal: under 0.25 ms); "ratio" the best storage pass over the best
//    flat pass.
// The types come from ORVAN_ASSETS_LARGE_DIR when set (tools/run-benchmarks.sh
// sets it), else from the small set of the build.
#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearancesmanager.h"
#include "coordinates/worldmapcuboid.h"
#include "creatures/appearanceinstancefactory.h"
#include "shared/clock/clockservice.h"
#include "worldmap/worldmapstorage.h"

#include "common/generatedappearances.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace orvan::appearances;
using orvan::worldmap::TWorldMapCoordinate;
using orvan::worldmap::TWorldMapCuboid;

namespace {

using TClock = std::chrono::steady_clock;
// The step the simulated clock takes per iteration. Animation time comes from this and not from
// the real clock, so a slow machine advances the animations by the same amounts as a fast one.
constexpr std::int64_t frameTime = 16;
constexpr std::size_t objectsPerField = 4;

// Type ids to build fields from. Both lists must be non-empty before fieldInstances runs, because
// it takes an index modulo their sizes.
struct TTypes
{
    std::vector<TAppearanceType::ID> m_Grounds;
    std::vector<TAppearanceType::ID> m_Objects;
};

// Sorts the object types into grounds and stack objects in one walk, then evens out the objects
// with still types. Either list can come back empty, which the caller has to check.
TTypes pickTypes(TAppearancesManager& manager)
{
    TTypes types;
    std::vector<TAppearanceType::ID> still;
    manager.forEachAppearanceType([&](const TAppearanceType& type) {
        if (type.kind() != EAppearanceKind::Object)
            return true;
        // One animated frame group is enough to count the type as animated.
        const bool animated = std::any_of(type.frameGroups().begin(), type.frameGroups().end(),
                                          [](const auto& group) { return group.second.isAnimated(); });
        // The ground test comes first, so an animated ground joins the grounds and never the stack
        // objects.
        if (type.isBank())
            types.m_Grounds.push_back(type.id());
        else if (animated)
            types.m_Objects.push_back(type.id());
        else
            still.push_back(type.id());
        return true;
    });
    // Half animated, half still, as a map has them.
    const std::size_t animatedCount = types.m_Objects.size();
    // The bound uses the count taken before the loop, as the list grows inside it. With 30
    // animated and 200 still types, 30 still ones are added and the list ends at 60; with no
    // animated type nothing is added and it stays empty.
    for (std::size_t i = 0; i < std::min(animatedCount, still.size()); ++i)
        types.m_Objects.push_back(still[i]);
    // A set without grounds borrows the still objects as the bottom of each stack.
    if (types.m_Grounds.empty())
        types.m_Grounds = still;
    return types;
}

// The instances of one field, in stack order.
std::vector<std::shared_ptr<TAppearanceInstance>> fieldInstances(TAppearanceInstanceFactory& factory,
                                                                 const TTypes& types, const TWorldMapCoordinate& field,
                                                                 std::size_t index)
{
    std::vector<std::shared_ptr<TAppearanceInstance>> instances;
    // Depends on the index alone, so both calls for a field give their instances the same value,
    // from 0 to 996, while neighbouring fields differ.
    const TAnimationInfo anim{static_cast<std::int64_t>(index % 997)};
    instances.push_back(factory.createObject(types.m_Grounds[index % types.m_Grounds.size()], field, anim));
    // Walks on through the objects from field to field and wraps at the end. With 10 types, field
    // 0 takes 0 to 3, field 1 takes 4 to 7 and field 2 takes 8, 9, 0 and 1.
    for (std::size_t k = 0; k < objectsPerField; ++k)
        instances.push_back(
            factory.createObject(types.m_Objects[(index * objectsPerField + k) % types.m_Objects.size()], field, anim));
    // Null results are dropped, since the flat pass dereferences each pointer unchecked. A field
    // may thus hold fewer than five instances.
    instances.erase(std::remove(instances.begin(), instances.end(), nullptr), instances.end());
    return instances;
}

void BM_StorageUpdateVersusFlatVector(benchmark::State& state)
{
    QString error;
    const auto pManager = orvan::bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
    if (!pManager) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const TTypes types = pickTypes(*pManager);
    // Guards the modulo operations in fieldInstances against a zero divisor.
    if (types.m_Grounds.empty() || types.m_Objects.empty()) {
        state.SkipWithError("the set has no object types");
        return;
    }
    TAppearanceInstanceFactory factory(pManager);
    orvan::worldmap::TWorldMapStorage storage(std::make_shared<orvan::creatures::TCreatureMovementSpeedCalculator>(),
                                              std::make_shared<shared::TClockService>());
    const TWorldMapCuboid volume = orvan::worldmap::fullMapAreaForPosition({1000, 1000, 7});
    storage.setStoredVolume(volume);
    // Two alike sets: an animator advanced by one pass ignores the other's.
    std::vector<std::shared_ptr<TAppearanceInstance>> flat;
    // Each extent is widened before multiplying; 18 × 14 × 8 gives 2016 fields.
    const auto fieldCount = static_cast<std::size_t>(volume.extent.getX()) *
                            static_cast<std::size_t>(volume.extent.getY()) *
                            static_cast<std::size_t>(volume.extent.getZ());
    std::size_t storedInstances = 0;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const TWorldMapCoordinate field =
            volume.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(
                static_cast<qint64>(i));
        const auto instances = fieldInstances(factory, types, field, i);
        storedInstances += instances.size();
        storage.getOrCreateField(field)->setAppearanceInstances(instances);
        const auto copies = fieldInstances(factory, types, field, i);
        flat.insert(flat.end(), copies.begin(), copies.end());
    }

    // Starting values in seconds, far above any real pass, so the first iteration replaces them.
    double storageBest = 1e9;
    double flatBest = 1e9;
    std::int64_t now = 1000;
    for (auto _ : state) {
        // Advanced once, before both passes, so that they work on the same time and neither sees a
        // time twice.
        now += frameTime;
        auto start = TClock::now();
        storage.updateAppearanceInstances(now);
        const double storageSeconds = std::chrono::duration<double>(TClock::now() - start).count();

        start = TClock::now();
        // Counting the changes and handing the count to DoNotOptimize keeps the compiler from
        // discarding the flat loop's result.
        std::size_t changed = 0;
        for (const auto& pInstance : flat)
            changed += pInstance->updateAnimation(now) ? 1 : 0;
        const double flatSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        benchmark::DoNotOptimize(changed);

        // The minimum leaves out passes slowed by other work on the machine.
        storageBest = std::min(storageBest, storageSeconds);
        flatBest = std::min(flatBest, flatSeconds);
        // The time reported per iteration is the sum of both passes; the counters below tell them
        // apart.
        state.SetIterationTime(storageSeconds + flatSeconds);
    }
    state.counters["storage_ms"] = storageBest * 1000;
    state.counters["flat_ms"] = flatBest * 1000;
    state.counters["ratio"] = storageBest / flatBest;
    state.counters["fields"] = static_cast<double>(fieldCount);
    state.counters["instances"] = static_cast<double>(storedInstances);
}
// UseManualTime makes the library take the time set in the loop. The fixed count moves the clock
// from 1000 to 5800 in a run, so runs cover the same stretch of animation.
BENCHMARK(BM_StorageUpdateVersusFlatVector)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
