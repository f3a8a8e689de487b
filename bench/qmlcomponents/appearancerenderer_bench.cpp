// One polish of 100 single-object renderers (their instances rebuilt, then
// laid out: draw infos, entries, records, camera, tree) against building the
// same 100 appearance-instance sprite commands from prepared draw records,
// the least any drawing of them does. Goal: at most twice the baseline, and
// under 2 ms for the 100.
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/appearanceinstancegenericstorage.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/worldmaprenderprovider.h"
#include "support/appearancetypebuilder.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace orvan;

// A scene built once holds both sides of the comparison: renderers that have already been
// polished, and draw records made from objects of the same types. The first benchmark requests a
// refresh and runs the polish step on each renderer by hand, without a window. The second turns
// the finished records into sprite commands and nothing more. Since both work on the same number
// of objects per iteration, their times can be compared directly.
constexpr int rendererCount = 100;
constexpr std::uint16_t firstTypeID = 100;

// The renderer's polish step, reachable from here.
class TBenchRenderer : public qmlcomponents::TSingleObjectAppearanceInstanceRenderer
{
public:
    using TSingleObjectAppearanceInstanceRenderer::classBegin;
    using TSingleObjectAppearanceInstanceRenderer::componentComplete;
    using TSingleObjectAppearanceInstanceRenderer::updatePolish;
};

struct TScene
{
    // The steps depend on each other: types go into the manager, the factory creates instances
    // from them, and the renderers need the storage manager in the QML context.
    TScene()
    {
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        for (int i = 0; i < rendererCount; ++i) {
            const auto id = static_cast<std::uint16_t>(firstTypeID + i);
            test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, id);
            // Every type gets a sprite of its own: type 100 starts at sprite 1001, type 199 at
            // 1100.
            builder.firstSprite(1001 + static_cast<std::uint32_t>(i));
            pManager->addAppearanceType(appearances::EAppearanceKind::Object, id, builder.build());
        }
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);
        m_pStorages = std::make_unique<appearances::TAppearanceInstanceGenericStoragesManager>(m_pFactory, nullptr);
        // Set before the first renderer is created, so the name can already be resolved during its
        // set-up. The context does not own the object; m_pStorages does.
        m_Engine.rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"),
                                                   m_pStorages.get());
        for (int i = 0; i < rendererCount; ++i) {
            auto pRenderer = std::make_unique<TBenchRenderer>();
            // Objects created in C++ have no QML context until one is assigned.
            QQmlEngine::setContextForObject(pRenderer.get(), m_Engine.rootContext());
            pRenderer->setSize(QSizeF(32, 32));
            // The QML engine's order for a component is followed by hand: classBegin, properties,
            // componentComplete. The polish after it puts first-time work into set-up, not into
            // the measurement.
            pRenderer->classBegin();
            pRenderer->setTypeID(firstTypeID + i);
            pRenderer->componentComplete();
            pRenderer->updatePolish();
            m_Renderers.push_back(std::move(pRenderer));
        }
        // The records the map view would hold for the same instances.
        for (int i = 0; i < rendererCount; ++i) {
            // Object i stands on field (i, 0, 7), and the entry below is made with the same
            // coordinate.
            const auto pInstance = m_pFactory->createObject(static_cast<std::uint16_t>(firstTypeID + i),
                                                            worldmap::TWorldMapCoordinate(i, 0, 7), {});
            const worldmap::TFieldObjectDrawEntry entry = worldmap::TWorldMapRenderProvider::makeEntry(
                pInstance->currentSpriteInfo(), worldmap::TWorldMapCoordinate(i, 0, 7), 0, 0, 0,
                worldmap::DrawKindCommon, 0);
            m_Records.push_back(
                worldmap::TWorldMapRenderProvider::makeRecord(entry, worldmap::TWorldMapCoordinate(0, 0, 7), 0));
        }
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::unique_ptr<appearances::TAppearanceInstanceGenericStoragesManager> m_pStorages;
    // Declared after the storages and before the renderers: members are destroyed in reverse, so
    // renderers go first, then the engine, then the storage manager its context points to.
    QQmlEngine m_Engine;
    std::vector<std::unique_ptr<TBenchRenderer>> m_Renderers;
    worldmap::TWorldMapDrawRecords m_Records;
};

TScene& scene()
{
    // Built on the first call and then shared, so neither benchmark, nor a repeated run of one,
    // pays for it in its timed loop.
    static TScene s_Scene;
    return s_Scene;
}

void BM_PolishOf100SingleObjectRenderers(benchmark::State& state)
{
    TScene& s = scene();
    for (auto _ : state) {
        for (const auto& pRenderer : s.m_Renderers) {
            // Asks for the work anew in each iteration, as the preceding polish has already dealt
            // with the last request.
            pRenderer->requestRefresh();
            pRenderer->updatePolish();
        }
        // Commands are built for the first renderer only, but inside the timed loop, so one build
        // out of a possible 100 is part of the result.
        benchmark::DoNotOptimize(s.m_Renderers.front()->buildDrawCommands().get());
    }
}
BENCHMARK(BM_PolishOf100SingleObjectRenderers)->Unit(benchmark::kMicrosecond);

void BM_SpriteCommandsOf100PreparedRecords(benchmark::State& state)
{
    TScene& s = scene();
    std::vector<std::unique_ptr<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>> commands;
    commands.reserve(s.m_Records.size());
    for (auto _ : state) {
        // Keeps the reserved capacity, so the vector itself does not allocate again. Destroying
        // the previous iteration's commands is part of the measured time.
        commands.clear();
        for (const worldmap::TWorldMapDrawRecord& record : s.m_Records)
            commands.push_back(std::make_unique<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(
                *record.m_pSpriteInfo, record.m_ViewX, record.m_ViewY));
        benchmark::DoNotOptimize(commands.data());
    }
}
// Both results are in microseconds, so the 2 ms goal reads as 2,000.
BENCHMARK(BM_SpriteCommandsOf100PreparedRecords)->Unit(benchmark::kMicrosecond);

} // namespace
