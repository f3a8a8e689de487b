// The light map and the creature HUDs of one frame:
//  - "LightMap": the light map of a 25 × 19 view over 8 floors of ground with
//    200 lights and the cloud pattern on, against the bare loop over every
//    cell of every floor with one ground-cache look-up each; counters
//    "lightmap_ns" (goal under 1 ms), "bareloop_ns" and "ratio".
//  - "CreatureHUDs": the HUD records and the overlay update for 100 creatures
//    whose HUD items exist; counter "hud_ns" (goal under 1 ms).
#include "config/clientoption.h"
#include "qmlregistration/registerqmltypes.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapstoragelookupcache.h"
#include "worldmapoverlays/creaturehuditems.h"
#include "worldmapoverlays/overlaytestscene.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace orvan;
using namespace orvan::worldmap;

namespace {

using TClock = std::chrono::steady_clock;

void BM_LightMap(benchmark::State& state)
{
    test::TOverlayTestSession scene;
    scene.worldMapStorage->setHorizontalMargins(0, 0);
    scene.worldMapStorage->setVerticalMargins(0, 0);
    // The volume is 25 × 19 fields on 8 floors, so the loops below place 3,800 grounds. Each floor
    // is shifted by its own z in x and y: the first field is (120, 120) on floor 0 and (113, 113)
    // on floor 7.
    const TWorldMapCuboid volume({120, 120, 0}, TWorldMapExtent(25, 19, 8));
    scene.worldMapStorage->setStoredVolume(volume);
    for (qint32 z = 0; z < 8; ++z)
        for (qint32 j = 0; j < 19; ++j)
            for (qint32 i = 0; i < 25; ++i)
                scene.putGroundAt({120 + i - z, 120 + j - z, z});
    scene.renderVolumeProvider->setRenderVolume(volume);
    scene.m_pOptions->setBoolOption(config::EClientOption::lightEffectsEnabled, true);
    scene.m_pOptions->setFloatOption(config::EClientOption::lightAttenuationCloudsIndoor, 0.7f);
    scene.m_pAmbient->setAmbientLight({120, QColor(200, 180, 160)});
    std::vector<TWorldMapLightSource> lights;
    for (int n = 0; n < 200; ++n) {
        const qint32 z = n % 8;
        // Positions are in subfields, 32 to a field, and use the same shift by z as the ground, so
        // that each light lies within the view. For n = 9, z is 1 and the field is (132, 123);
        // with the offsets 9 and 27 the light lands at (4233, 3963).
        lights.push_back({TWorldMapSubfieldCoordinate(32 * (120 + (n * 7) % 25 - z) + n % 32,
                                                      32 * (120 + (n * 11) % 19 - z) + (n * 3) % 32, z),
                          static_cast<std::uint8_t>(1 + n % 7), QColor::fromHsv((n * 37) % 360, 200, 255)});
    }
    TWorldMapRenderProvider& provider = *scene.worldMapRenderProvider;
    // One build before the loop, its result dropped, keeps first-time work out of the measured
    // builds.
    provider.buildLightMap(lights);
    // The callback holds a bare pointer to the storage. That works because the scene is declared
    // earlier and so outlives this cache.
    TCacheForWorldmapStorageLookupMembers ground(
        scene.worldMapStorage,
        [pStorage = scene.worldMapStorage.get()](const TWorldMapCoordinate& q) { return pStorage->hasGroundAt(q); },
        std::vector<TWorldMapExtent>());

    // Any real time in seconds is below this start value, so the first pass replaces it. The
    // counters use the best pass, which is less disturbed by other load than a mean.
    double mapBest = 1e9;
    double loopBest = 1e9;
    for (auto _ : state) {
        auto start = TClock::now();
        // The map is kept until the end of the pass, so freeing it is not part of the measured
        // time.
        auto pMap = provider.buildLightMap(lights);
        const double mapSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        benchmark::DoNotOptimize(pMap.get());

        start = TClock::now();
        std::int32_t grounds = 0;
        // These are the same 3,800 coordinates that were filled above. The sum is handed to the
        // benchmark library afterwards so that the look-ups cannot be optimized away.
        for (qint32 z = 7; z >= 0; --z)
            for (qint32 j = 0; j < 19; ++j)
                for (qint32 i = 0; i < 25; ++i)
                    grounds += ground(TWorldMapCoordinate(120 + i - z, 120 + j - z, z)) ? 1 : 0;
        const double loopSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        benchmark::DoNotOptimize(grounds);
        mapBest = std::min(mapBest, mapSeconds);
        loopBest = std::min(loopBest, loopSeconds);
        // Only the light map counts as the time of the pass; the bare loop shows up in the
        // counters alone.
        state.SetIterationTime(mapSeconds);
    }
    state.counters["lightmap_ns"] = mapBest * 1e9;
    state.counters["bareloop_ns"] = loopBest * 1e9;
    state.counters["ratio"] = mapBest / loopBest;
}
BENCHMARK(BM_LightMap)->UseManualTime();

void BM_CreatureHUDs(benchmark::State& state)
{
    // The library may call this function several times to settle on an iteration count; the static
    // makes the registration happen once per process.
    static const bool registered = [] {
        qmlcomponents::registerQmlTypes();
        return true;
    }();
    (void)registered;
    auto pScene = std::make_shared<test::TOverlayTestSession>();
    pScene->putGround();
    const TWorldMapCuboid area = pScene->worldMapViewport->getStandardVisibleArea();
    const TWorldMapCoordinate& o = area.highestTopLeftCoordinate;
    std::uint32_t placed = 0;
    // Both loops test the count, so placing stops in the middle of a row once 100 creatures stand.
    // Fields outside the stored map are passed over.
    for (qint32 j = 0; j < area.extent.getY() && placed < 100; ++j) {
        for (qint32 i = 0; i < area.extent.getX() && placed < 100; ++i) {
            const TWorldMapCoordinate q(o.getX() + i, o.getY() + j, o.getZ());
            if (!pScene->worldMapStorage->containsCoordinate(q))
                continue;
            // Creature ids run from 10 to 109 and health from 0 to 99, so the HUDs start with
            // different values.
            pScene->place(10 + placed, q)->setHealthPercent(static_cast<std::uint8_t>(placed));
            ++placed;
        }
    }
    if (placed < 100) {
        state.SkipWithError("the view holds fewer than 100 fields");
        return;
    }
    // The order of declaration matters: the controller goes first on the way out, then the overlay
    // item, the component and last the engine they depend on.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nItem { width: 480; height: 352 }", QUrl());
    std::unique_ptr<QQuickItem> pOverlay(qobject_cast<QQuickItem*>(component.create()));
    TCreatureHUDOverlayController controller(pOverlay.get());
    controller.setGameSession(pScene);
    QElapsedTimer waited;
    waited.start();
    bool ready = false;
    // The items need not exist after the first update, so updates and event processing alternate
    // until they do, for at most 60 seconds. This keeps item creation out of the timed loop.
    while (!ready && waited.elapsed() < 60000) {
        controller.update();
        QCoreApplication::processEvents();
        // The answer is worked out anew in each pass: 100 controllers of which one still lacks its
        // item count as not ready.
        ready = controller.controllers().size() == 100;
        for (const auto& entry : controller.controllers())
            ready = ready && entry.second->item() != nullptr;
    }
    if (!ready) {
        state.SkipWithError("the HUD items were not made");
        return;
    }
    double best = 1e9;
    // The value runs 0 to 99 over and over; when the byte wraps after 255, it goes from 55 to 0,
    // still a change. Only the first pass sets the 0 that creature 10 already has.
    std::uint8_t health = 0;
    for (auto _ : state) {
        // A changing health on one creature, as in play.
        pScene->creatureStorage->creature(10)->setHealthPercent(health++ % 100);
        // The clock starts after the health change, so just the update is measured.
        const auto start = TClock::now();
        controller.update();
        const double seconds = std::chrono::duration<double>(TClock::now() - start).count();
        best = std::min(best, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["hud_ns"] = best * 1e9;
}
BENCHMARK(BM_CreatureHUDs)->UseManualTime();

} // namespace
