// 100,000 instances of generated types (animated objects, effects, missiles,
// walking outfits) advanced frame by frame with updateAnimation, against the
// same kind of instances' animators advanced from a flat vector.
//  - BM_UpdateInstancesVersusAnimators: "ratio" is the best instance pass
//    over the best animator pass (goal: at most 3); "instances_ms" the best
//    instance pass per 100,000 (goal in Release: under 2 ms); "create_ms" the
//    making of the 100,000 instances, once.
// The types come from ORVAN_ASSETS_LARGE_DIR when set (tools/run-benchmarks.sh
// sets it), else from the small set of the build.
#include "animation/animator.h"
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "instances/effectinstances.h"
#include "instances/outfitappearanceinstance.h"

#include "common/generatedappearances.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace orvan::appearances;

namespace {

using TClock = std::chrono::steady_clock;
constexpr std::size_t instanceCount = 100000;
// The step in milliseconds between two passes, about 60 frames per second; 300 iterations advance
// the clock by 4800 ms.
constexpr std::int64_t frameTime = 16;

// The animators are raw pointers into sequences that the instances own, so m_Instances must live
// as long as m_Animators is used. Returning the struct by value is fine, since the instances
// themselves stay where they are on the heap.
struct TWorkload
{
    std::vector<std::shared_ptr<TAppearanceInstance>> m_Instances;
    std::vector<orvan::animation::TAnimator*> m_Animators;
};

// An instance may have no sequence, or a sequence without an animator, as with a missile type that
// is not animated. Such instances still count in the instance pass but add nothing to the flat
// vector.
void addAnimator(TWorkload& workload, const std::shared_ptr<TAppearanceInstanceSpriteSequence>& pSequence)
{
    if (pSequence && pSequence->animator())
        workload.m_Animators.push_back(pSequence->animator().get());
}

// Animated objects, effects, missiles and walking outfits in turn.
TWorkload makeWorkload(TAppearanceInstanceFactory& factory, TAppearancesManager& manager)
{
    // Each list must end up with at least one id, because the picks below take a remainder by its
    // size.
    std::vector<TAppearanceType::ID> objects;
    std::vector<TAppearanceType::ID> effects;
    std::vector<TAppearanceType::ID> missiles;
    std::vector<TAppearanceType::ID> outfits;
    manager.forEachAppearanceType([&](const TAppearanceType& type) {
        // One animated frame group is enough for a type to count as animated.
        const bool animated = std::any_of(type.frameGroups().begin(), type.frameGroups().end(),
                                          [](const auto& group) { return group.second.isAnimated(); });
        if (type.kind() == EAppearanceKind::Object && animated)
            objects.push_back(type.id());
        else if (type.kind() == EAppearanceKind::Effect && animated)
            effects.push_back(type.id());
        else if (type.kind() == EAppearanceKind::Missile)
            missiles.push_back(type.id());
        else if (type.kind() == EAppearanceKind::Outfit && type.id() != 0 && animated)
            outfits.push_back(type.id());
        return true;
    });
    TWorkload workload;
    workload.m_Instances.reserve(instanceCount);
    for (std::size_t i = 0; i < instanceCount; ++i) {
        // Start times run from 0 to 996, all before the first pass at 1016, so each animation has
        // begun by then and the instances do not change phase in step.
        const TAnimationInfo anim{static_cast<std::int64_t>(i % 997)};
        // Rows of 300 fields give each instance a field of its own: i = 301 lands on (1001, 1001,
        // 7), and the last one on row 1333.
        const orvan::worldmap::TWorldMapCoordinate field(static_cast<std::int32_t>(1000 + i % 300),
                                                         static_cast<std::int32_t>(1000 + i / 300), 7);
        std::shared_ptr<TAppearanceInstance> pInstance;
        // The remainder picks the kind and the quotient walks through the types of that kind: i =
        // 9 makes an effect from effects[2 % size]. Each kind gets 25,000 instances.
        switch (i % 4) {
        case 0:
            pInstance = factory.createObject(objects[i / 4 % objects.size()], field, anim);
            break;
        case 1:
            pInstance = factory.createFieldEffect(effects[i / 4 % effects.size()], field, 0, anim);
            break;
        case 2:
            pInstance = factory.createMissileEffect(
                missiles[i / 4 % missiles.size()], field, 0,
                orvan::worldmap::TWorldMapCoordinate(field.getX() + 5, field.getY() - 3, 7), 0, anim);
            break;
        default: {
            TOutfitConfiguration configuration;
            configuration.m_Head = static_cast<std::uint8_t>(i % 133);
            // Outfits are made where i % 4 is 3, so this holds for every second one: i = 3 has the
            // addon, i = 7 has not, i = 11 has it again.
            configuration.m_FirstAddon = i % 8 == 3;
            const auto pOutfit = factory.createOutfit(outfits[i / 4 % outfits.size()],
                                                      static_cast<orvan::creatures::ECreatureLookDirection>(i / 4 % 4),
                                                      configuration, anim);
            // Walking on: one long step, its pace by creature.
            pOutfit->setMovement(200 + static_cast<std::int64_t>(i % 7) * 50, anim.m_StartTime);
            // An outfit can add two animators, that of its moving sequence here and that of its
            // sprite sequence after the switch. The first call needs the outfit type, which
            // pInstance no longer shows.
            addAnimator(workload, pOutfit->movingSequence());
            pInstance = pOutfit;
            break;
        }
        }
        // This must come before the move below, which leaves pInstance empty.
        addAnimator(workload, pInstance->spriteSequence());
        workload.m_Instances.push_back(std::move(pInstance));
    }
    return workload;
}

void BM_UpdateInstancesVersusAnimators(benchmark::State& state)
{
    QString error;
    const auto pManager = orvan::bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
    // Without the generated set there is nothing to measure, so the benchmark is reported as
    // skipped with the loader's message.
    if (!pManager) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    TAppearanceInstanceFactory factory(pManager);
    // Two alike sets: an animator advanced by one pass ignores the other's.
    const auto createStart = TClock::now();
    // Only this first making is timed for create_ms; the second set is built the same way but left
    // out of the figure.
    const TWorkload instances = makeWorkload(factory, *pManager);
    const double createSeconds = std::chrono::duration<double>(TClock::now() - createStart).count();
    const TWorkload animators = makeWorkload(factory, *pManager);
    // Larger than any real pass, so the first iteration replaces it.
    double instancesBest = 1e9;
    double animatorsBest = 1e9;
    std::int64_t now = 1000;
    for (auto _ : state) {
        // Both passes advance to the same time, so the two sets of animators have the same steps
        // to make.
        now += frameTime;
        auto start = TClock::now();
        std::size_t changed = 0;
        for (const auto& pInstance : instances.m_Instances)
            changed += pInstance->updateAnimation(now) ? 1 : 0;
        const double instancesSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        // Using the count keeps the compiler from dropping the results of the loop above.
        benchmark::DoNotOptimize(changed);

        start = TClock::now();
        for (orvan::animation::TAnimator* pAnimator : animators.m_Animators)
            pAnimator->update(now);
        const double animatorsSeconds = std::chrono::duration<double>(TClock::now() - start).count();

        instancesBest = std::min(instancesBest, instancesSeconds);
        animatorsBest = std::min(animatorsBest, animatorsSeconds);
        // The time reported per iteration is the sum of both passes; the comparison itself is
        // found only in the counters.
        state.SetIterationTime(instancesSeconds + animatorsSeconds);
    }
    state.counters["instances_ms"] = instancesBest * 1000;
    state.counters["animators_ms"] = animatorsBest * 1000;
    // This compares whole passes, not costs per item: the instance pass covers 100,000 objects,
    // the other one as many animators as the "animators" counter says. The two best passes may
    // stem from different iterations.
    state.counters["ratio"] = instancesBest / animatorsBest;
    state.counters["animators"] = static_cast<double>(animators.m_Animators.size());
    // Once, outside the passes: making the 100,000 instances.
    state.counters["create_ms"] = createSeconds * 1000;
}
// The fixed iteration count spares the run the search for a suitable one, which would build both
// sets again for each attempt.
BENCHMARK(BM_UpdateInstancesVersusAnimators)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
