// The session's per-frame slot with the own creature walking: each batch
// runs one step of the creature (256 frames 16 ms apart) through
// onPrepareNextFrameToRender, and the same step through a loop that makes
// the same component calls (frame updater, creature, viewport, camera,
// render volume, map frame, object sounds) on the session's own components
// without the session.
//  - "allocs_per_frame": heap allocations (global operator new, replaced in
//    this binary) per frame of the session's slot; goal 0.
//  - "session_ns", "direct_ns": best nanoseconds per frame; "ratio" the
//    session's over the direct loop's (goal: at most 1.5).
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gamesession/gamesessionbase.h"
#include "gamesession/nextframeupdater.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clock/clockservice.h"
#include "sound/soundcontrollerambienceobjectsound.h"
#include "spells/spellinfostorage.h"
#include "worldmap/worldmapviewport.h"

#include "common/allocationcounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

namespace {

using TClock = std::chrono::steady_clock;
using orvan::worldmap::TWorldMapCoordinate;

constexpr std::int64_t frameTime = 16;
constexpr int framesPerStep = 256;
const TWorldMapCoordinate origin(1000, 1000, 7);

// The phases in the live order; nothing to do on start, tick or shutdown.
class TBenchSession : public orvan::game::TGameSessionBase
{
public:
    using TGameSessionBase::TGameSessionBase;

    void initialize(const std::shared_ptr<orvan::game::TGameSessionMetaInfo>& pMetaInfo) override
    {
        TGameSessionBase::initialize(pMetaInfo);
        createStorages();
        createProtocolMessageHandlers();
        createRenderProviders();
        createSoundProviders();
        createGameActionHandlers();
        connectSignals();
        connectGameActionRouting();
    }
    void onStarted() override {}
    void shutdown() override {}
    void tick() override {}
};

void startStep(orvan::creatures::TCreature& creature, std::int64_t start)
{
    creature.setPosition(origin.getX(), origin.getY(), origin.getZ());
    // Step code 1: one field east.
    creature.startMovement(start, start + frameTime * framesPerStep, origin, 1, 0, 0);
}

void BM_SessionFrameWithWalkingCreature(benchmark::State& state)
{
    orvan::game::TSpellInfoStorage spellInfo;
    orvan::game::TPassiveAbilityInfoStorage passiveAbilities;
    auto pClock = std::make_shared<shared::TClockService>();
    // The handlers need a factory; one over no appearances gives the
    // fallback types, which is all a walking creature needs.
    auto pManager = std::make_shared<orvan::appearances::TAppearancesManager>();
    auto pFactory = std::make_shared<orvan::appearances::TAppearanceInstanceFactory>(pManager);
    orvan::game::TGameSessionServices services;
    services.pAppearancesManager = pManager;
    services.pAppearanceInstanceFactory = pFactory;
    services.pClock = pClock;
    services.pSpellInfoStorage = &spellInfo;
    services.pPassiveAbilityInfoStorage = &passiveAbilities;
    auto pSession = std::make_shared<TBenchSession>(services);
    auto pMetaInfo = std::make_shared<orvan::game::TGameSessionMetaInfo>();
    pMetaInfo->maximumNumberOfEffects = 100;
    pSession->initialize(pMetaInfo);
    const auto pStorage = pSession->getCreatureStorage();
    const auto pPlayer = pStorage->createCreature(0x10000001);
    pStorage->setPlayerId(pPlayer->id());
    pStorage->notifyPlayerAdded(pPlayer);
    // The components the session's frame calls, taken once.
    const auto pViewport = pSession->getWorldMapViewport();
    const auto pUpdater = pSession->getNextFrameUpdater();
    const auto pCamera = pSession->getWorldMapCamera();
    const auto pVolume = pSession->getRenderVolumeProvider();
    const auto pRenderProvider = pSession->getWorldMapRenderProvider();
    const auto pObjectSounds = pSession->getObjectSoundController();
    if (!pUpdater || !pCamera || !pVolume || !pRenderProvider) {
        state.SkipWithError("the session made no frame updater, camera, render volume or render provider");
        return;
    }

    // The same component calls as the session's frame, in its order,
    // without the session: count, advance the storages, walk, follow with
    // viewport and camera, the render volume, the map's frame and the
    // object sounds (the frame hook does nothing here).
    std::int32_t directFrameCount = 0;
    const auto directFrame = [&](std::int64_t time) {
        ++directFrameCount;
        pUpdater->updateToNextFrame(time);
        pPlayer->update(time);
        pViewport->setCenterSubfieldCoordinate(pPlayer->drawPosition());
        pCamera->setSubfieldPosition(pViewport->getCenterLayerTopLeftSubfieldCoordinate());
        pVolume->updateRenderVolume();
        pRenderProvider->updateFrame();
        if (pObjectSounds)
            pObjectSounds->updateObjectCounts();
        benchmark::ClobberMemory();
    };

    double sessionBest = std::numeric_limits<double>::max();
    double directBest = std::numeric_limits<double>::max();
    std::size_t allocations = 0;
    std::size_t frames = 0;
    std::int64_t time = 0;
    for (auto _ : state) {
        startStep(*pPlayer, time);
        const std::size_t allocationsBefore = orvan::bench::allocationCount();
        auto start = TClock::now();
        for (int frame = 0; frame < framesPerStep; ++frame)
            pSession->onPrepareNextFrameToRender(time + frame * frameTime);
        const double sessionSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        allocations += orvan::bench::allocationCount() - allocationsBefore;
        frames += framesPerStep;

        startStep(*pPlayer, time);
        start = TClock::now();
        for (int frame = 0; frame < framesPerStep; ++frame)
            directFrame(time + frame * frameTime);
        const double directSeconds = std::chrono::duration<double>(TClock::now() - start).count();

        time += frameTime * framesPerStep;
        sessionBest = std::min(sessionBest, sessionSeconds);
        directBest = std::min(directBest, directSeconds);
        state.SetIterationTime(sessionSeconds + directSeconds);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["session_ns"] = sessionBest * 1e9 / framesPerStep;
    state.counters["direct_ns"] = directBest * 1e9 / framesPerStep;
    state.counters["ratio"] = sessionBest / directBest;
    benchmark::DoNotOptimize(directFrameCount);
}

} // namespace

BENCHMARK(BM_SessionFrameWithWalkingCreature)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
