// One frame of the analysers (loot and waste, impact, progress, the item
// tracker) within one clock second, after an hour of generated events: the
// frame must cost little more than calling storages that do nothing, and
// must not allocate.
#include "analysers/gainwastestorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/progressstorage.h"
#include "appearances/appearancesmanager.h"
#include "common/allocationcounter.h"
#include "creatures/appearanceinstancefactory.h"

#include <benchmark/benchmark.h>

#include <QUuid>

#include <memory>
#include <random>

namespace {

using namespace orvan;

// This is a multiple of 1000 and of 20'000, and the hour adds whole seconds, so the generated hour
// begins and ends exactly on a clock second.
constexpr ::shared::TMilliseconds hourStart = 1'700'000'000'000;
constexpr ::shared::TMilliseconds hour = 3'600'000;

// The idle classes override nothing but update, so huntedHour fills them through the same calls as
// the real storages, and the baseline still pays for the four virtual calls of a frame.
class TIdleGainWaste : public cyclopedia::TGainWasteStorage
{
public:
    using TGainWasteStorage::TGainWasteStorage;
    void update(const ::shared::TMilliseconds&) override {}
};
class TIdleImpact : public cyclopedia::TImpactStorage
{
public:
    void update(const ::shared::TMilliseconds&) override {}
};
class TIdleProgress : public cyclopedia::TProgressStorage
{
public:
    void update(const ::shared::TMilliseconds&) override {}
};
class TIdleTracking : public cyclopedia::TItemTrackingStorage
{
public:
    using TItemTrackingStorage::TItemTrackingStorage;
    void update(const ::shared::TMilliseconds&) override {}
};

// The four storages as the frame updater holds them.
struct TAnalysers
{
    // Held by base class, so one frame() serves the real and the idle storages alike; which update
    // runs is decided at run time in both benchmarks.
    std::shared_ptr<cyclopedia::TGainWasteStorage> pGainWaste;
    std::shared_ptr<cyclopedia::TImpactStorage> pImpact;
    std::shared_ptr<cyclopedia::TProgressStorage> pProgress;
    std::shared_ptr<cyclopedia::TItemTrackingStorage> pTracking;

    void frame(::shared::TMilliseconds now) const
    {
        pTracking->update(now);
        pGainWaste->update(now);
        pImpact->update(now);
        pProgress->update(now);
    }
};

// An hour of a hunt: a kill every few seconds with loot, supplies used, hits
// dealt and healed, experience; every frame at 60 per second runs the update.
template <typename TGainWaste, typename TImpact, typename TProgress, typename TTracking>
TAnalysers huntedHour(::shared::TMilliseconds& lastFrame)
{
    // These statics exist once per template instantiation: each benchmark has its own set, and a
    // repeated call with the same types reuses it while the four storages are built afresh.
    static const auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    static const auto pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pAppearances);
    static const auto pPrices = std::make_shared<cyclopedia::TItemPriceStorage>(pAppearances);
    cyclopedia::TItemPriceStorage::TMarketPrices prices;
    // Covers the ids 100 to 139 that the events draw from: id 100 costs 1000, id 139 costs 13900.
    for (std::uint16_t id = 100; id < 140; ++id)
        prices.insert(id, 10U * id);
    pPrices->setMarketPrices(prices);
    TAnalysers analysers{std::make_shared<TGainWaste>(pPrices, nullptr), std::make_shared<TImpact>(),
                         std::make_shared<TProgress>(), std::make_shared<TTracking>(pFactory, nullptr, pPrices)};
    analysers.pTracking->setPremiumQuery([] { return true; });
    // Ten of the forty types drawn below are watched, so about a quarter of the kill drops concern
    // a tracked item.
    for (std::uint16_t id = 100; id < 110; ++id)
        analysers.pTracking->startTracking(id, false, false);
    // The fixed seed repeats the same sequence of draws on each call, so the real and the idle
    // storages receive alike events.
    std::mt19937 random(94);
    std::uniform_int_distribution<int> type(100, 139);
    ::shared::TMilliseconds now = hourStart;
    for (; now < hourStart + hour; now += 16) {
        // Steps of 16 ms meet a window 16 ms wide exactly once per period. The hour starts 2000 ms
        // into a 3000 ms period, so the first round comes at step 63, 1008 ms in, where the
        // remainder is 8.
        if (now % 3000 < 16) {
            analysers.pGainWaste->addLootedItem(
                cyclopedia::TGainWasteItem(pFactory->createObject(std::uint16_t(type(random)), {}, {}), QString()));
            analysers.pGainWaste->addWastedItem(
                cyclopedia::TGainWasteItem(pFactory->createObject(std::uint16_t(type(random)), {}, {}), QString()));
            analysers.pImpact->addDamageImpact(std::uint64_t(type(random)), type(random) % 12, now);
            analysers.pImpact->addHealingImpact(std::uint64_t(type(random)), now);
            analysers.pProgress->onExperienceGained(50, 75, now);
        }
        // The hour starts at remainder 0 here, so the first kill falls in the very first frame,
        // and 180 follow from one hour of 20 s periods. A fresh id keeps the kills apart.
        if (now % 20000 < 16) {
            const QUuid kill = QUuid::createUuid();
            analysers.pTracking->handleKillDrops({cyclopedia::TDroppedLoot(
                QStringLiteral("a bear"), nullptr, pFactory->createObject(std::uint16_t(type(random)), {}, {}), kill,
                now, std::uint32_t(now / 1000))});
        }
        analysers.frame(now);
    }
    // The frames measured lie within the clock second of the last one.
    lastFrame = now - now % 1000;
    // One frame at the start of the second spends whatever a new second triggers, before anything
    // is counted or timed.
    analysers.frame(lastFrame);
    return analysers;
}

template <typename TGainWaste, typename TImpact, typename TProgress, typename TTracking>
void runFrames(benchmark::State& state)
{
    ::shared::TMilliseconds second = 0;
    const TAnalysers analysers = huntedHour<TGainWaste, TImpact, TProgress, TTracking>(second);
    ::shared::TMilliseconds offset = 0;
    // Allocations are counted over 100 frames of their own, so nothing the timing loop allocates
    // for itself enters the figure.
    const std::size_t before = bench::allocationCount();
    for (int frame = 0; frame < 100; ++frame)
        analysers.frame(second + frame % 400);
    const std::size_t allocations = bench::allocationCount() - before;
    for (auto _ : state) {
        analysers.frame(second + offset);
        // The offset wraps from 399 to 0, so the frames stay within the second that huntedHour
        // ended on, however many iterations run.
        offset = (offset + 1) % 400;
    }
    state.counters["allocations_per_frame"] = double(allocations) / 100.0;
}

// This one runs the real storages; the TIdle classes are the baseline in BM_AnalyserFrameEmpty.
void BM_AnalyserFrameIdle(benchmark::State& state)
{
    runFrames<cyclopedia::TGainWasteStorage, cyclopedia::TImpactStorage, cyclopedia::TProgressStorage,
              cyclopedia::TItemTrackingStorage>(state);
}
BENCHMARK(BM_AnalyserFrameIdle);

void BM_AnalyserFrameEmpty(benchmark::State& state)
{
    runFrames<TIdleGainWaste, TIdleImpact, TIdleProgress, TIdleTracking>(state);
}
BENCHMARK(BM_AnalyserFrameEmpty);

} // namespace
