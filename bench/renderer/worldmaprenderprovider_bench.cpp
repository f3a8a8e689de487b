// One frame of the map view and one hand-over of its sprites to the scene
// graph, each against a plain stand-in for the work it cannot avoid:
//  - "updateFrame": 18 × 14 × 8 fields of nine objects each (a lying object
//    on every sixteenth field) plus 800
//    effect-type objects (18,944 parts, beyond 16,384), against std::sort of
//    as many 64-bit keys; counters "frame_ns", "sort_ns", "ratio" (goal at
//    most 4) and "allocs_per_frame" on repeated frames (goal 0).
//  - "sync": 5,000 sprite commands built as the world-map item builds them
//    and synced into the node mirror with a fake texture provider, against
//    10,000 new/delete pairs; counters "sync_ns", "newdelete_ns", "ratio" and
//    "allocs_per_frame" (two per sprite unless pooled).
// The effects are objects of effect types on the fields: they take the
// effect's class and layer, not the effect storage's path.
#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearanceinstancespriteinfo.h"
#include "appearances/appearancetype.h"
#include "common/allocationcounter.h"
#include "creatures/creaturestorage.h"
#include "instances/appearanceinstance.h"
#include "protobuf/assets/appearances.pb.h"
#include "qmlcomponents/scenegraphdrawcommandsnode.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clock/clockservice.h"
#include "sprites/spriteidentifier.h"
#include "support/appearancetypebuilder.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include <QSGTexture>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>

using namespace orvan;
using namespace orvan::worldmap;

namespace {

using TClock = std::chrono::steady_clock;
namespace pa = ::orvan::protobuf::appearances;

// Time stands still here, so nothing the storage derives from its clock can differ between one
// measured frame and the next.
class TStillClock : public ::shared::IClockService
{
public:
    qint64 getNanoseconds() const override { return 0; }
    QDateTime getCurrentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(0); }
};

// A 32 × 32 sprite of a sheet.
class TSheetSpriteInfo : public appearances::IAppearanceInstanceSpriteInfo
{
public:
    explicit TSheetSpriteInfo(std::uint32_t id)
        : m_ID(id)
    {
    }
    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TSheetSpriteInfo>(*this);
    }
    bool equals(const sprites::ISpriteIdentifier& other) const override
    {
        // The cast is unchecked: other must be a TSheetSpriteInfo, the one identifier type this
        // bench defines. Comparing with another kind would read a member that is not there.
        return static_cast<const TSheetSpriteInfo&>(other).m_ID == m_ID;
    }
    // The id is the hash itself, so sprites that compare equal in equals() also hash equal, and
    // different ids never collide before the container reduces them.
    std::uint32_t hash() const override { return m_ID; }
    std::int32_t spriteInfoKind() const override { return Spritesheet; }
    QRect sourceRect() const override { return QRect(0, 0, 32, 32); }
    QSize spriteSize() const override { return QSize(32, 32); }

private:
    std::uint32_t m_ID;
};

// An object whose part is a prepared 32 × 32 sprite: drawing it allocates
// nothing, like an instance that hands out its current sprite info.
class TPreparedInstance : public appearances::TObjectAppearanceInstance
{
public:
    // The sprite info is shared rather than owned alone: makeScene hands the same pointer to every
    // instance it creates.
    TPreparedInstance(const appearances::TAppearanceType& type,
                      std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo)
        : TObjectAppearanceInstance(type, appearances::TAnimationInfo{})
        , m_pSpriteInfo(std::move(pSpriteInfo))
    {
    }
    void appendDrawInfos(const TWorldMapCoordinate& field,
                         std::vector<appearances::TAppearanceInstanceDrawInfo>& drawInfos) const override
    {
        // Appends exactly one record per instance, which lets the bench predict the record count.
        // The pointer copy raises a reference count without touching the heap; memory is needed
        // here only when the vector has to grow.
        drawInfos.emplace_back(&appearanceType(), m_pSpriteInfo, field, TWorldMapSubfieldExtent(0, 0, 0),
                               TWorldMapSubfieldExtent(0, 0, 0), 0, 0);
    }

private:
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
};

appearances::TAppearanceType makeType(appearances::EAppearanceKind kind, std::uint16_t id,
                                      const std::function<void(pa::AppearanceFlags&)>& setFlags)
{
    // The flags have to be set between creating the builder and build(), because the finished type
    // is returned by value and setFlags has no further access to it.
    test::TAppearanceTypeBuilder builder(kind, id);
    setFlags(builder.flags());
    return builder.build();
}

struct TScene
{
    // A deque leaves references to its elements valid while more are pushed at the end, which a
    // growing vector would not. Being declared first, the types are also destroyed last, after the
    // storage, the volume and the provider.
    std::deque<appearances::TAppearanceType> m_Types;
    std::shared_ptr<TWorldMapStorage> m_pStorage;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pVolume;
    std::unique_ptr<TWorldMapRenderProvider> m_pProvider;
};

std::unique_ptr<TScene> makeScene()
{
    auto pScene = std::make_unique<TScene>();
    auto& types = pScene->m_Types;
    // The order of these pushes matters, since the fields below pick types by position: 0 is the
    // ground, 1 to 3 are the bottom, plain and top objects, 4 is the effect and 5 the lying
    // object.
    types.push_back(makeType(appearances::EAppearanceKind::Object, 100,
                             [](pa::AppearanceFlags& f) { f.mutable_bank()->set_waypoints(100); }));
    types.push_back(
        makeType(appearances::EAppearanceKind::Object, 101, [](pa::AppearanceFlags& f) { f.set_bottom(true); }));
    types.push_back(makeType(appearances::EAppearanceKind::Object, 102, [](pa::AppearanceFlags&) {}));
    types.push_back(
        makeType(appearances::EAppearanceKind::Object, 103, [](pa::AppearanceFlags& f) { f.set_top(true); }));
    types.push_back(makeType(appearances::EAppearanceKind::Effect, 104, [](pa::AppearanceFlags&) {}));
    types.push_back(
        makeType(appearances::EAppearanceKind::Object, 105, [](pa::AppearanceFlags& f) { f.set_lying_object(true); }));
    // One sprite serves the whole scene, so the frame's cost comes from collecting and ordering
    // the records and not from the variety of sprites.
    auto pSprite = std::make_shared<TSheetSpriteInfo>(1);

    pScene->m_pStorage = std::make_shared<TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), std::make_shared<TStillClock>());
    const TWorldMapCuboid volume = fullMapAreaForPosition({1000, 1000, 7});
    // The volume is stored before any field is created, and the same cuboid becomes the render
    // volume further down, so that what is filled is also what is drawn.
    pScene->m_pStorage->setStoredVolume(volume);
    // A fixed seed, and a generator whose sequence the C++ standard lays down, give the same scene
    // on each run, so results can be compared between runs.
    std::mt19937 random(7);
    int effects = 800;
    for (qint64 index = 0; index < static_cast<qint64>(18 * 14 * 8); ++index) {
        const TWorldMapCoordinate c =
            volume.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(index);
        TAppearanceInstances instances;
        instances.push_back(std::make_shared<TPreparedInstance>(types[0], pSprite));
        // Eight objects on top of the ground make nine per field. The lying object replaces the
        // last of them instead of being added, so the total stays 2,016 × 9 = 18,144, with 126
        // lying objects among them.
        const int objects = 8;
        for (int i = 0; i < objects; ++i)
            instances.push_back(std::make_shared<TPreparedInstance>(types[1 + random() % 3], pSprite));
        // A lying object on every sixteenth field, in place of an object.
        if (index % 16 == 0)
            instances.back() = std::make_shared<TPreparedInstance>(types[5], pSprite);
        // About every second field gets an effect until the 800 are used up, which takes roughly
        // 1,600 of the 2,016 fields. After that the left side is false and no further random
        // number is drawn for this choice.
        if (effects > 0 && random() % 2 == 0) {
            instances.push_back(std::make_shared<TPreparedInstance>(types[4], pSprite));
            --effects;
        }
        // A coordinate for which the storage returns no field is passed over. Its objects would
        // then be missing from the "records" counter, which makes that counter worth checking
        // after a change to the volume.
        if (auto pField = pScene->m_pStorage->getOrCreateField(c))
            pField->setAppearanceInstances(instances);
    }
    pScene->m_pVolume = std::make_shared<renderer::TRenderVolumeProvider>(nullptr, pScene->m_pStorage);
    pScene->m_pVolume->setRenderVolume(volume);
    pScene->m_pProvider = std::make_unique<TWorldMapRenderProvider>(pScene->m_pVolume, pScene->m_pStorage,
                                                                    std::make_shared<creatures::TCreatureStorage>(),
                                                                    nullptr, nullptr, nullptr, nullptr);
    return pScene;
}

void BM_UpdateFrame(benchmark::State& state)
{
    const auto pScene = makeScene();
    TWorldMapRenderProvider& provider = *pScene->m_pProvider;
    // Two frames run before anything is counted, so that buffers which grow on first use do so
    // outside the measurement. The record count below is also read from a finished frame.
    provider.updateFrame();
    provider.updateFrame();
    const std::size_t records = provider.drawRecords()->size();
    std::vector<std::uint64_t> keys(records);
    std::mt19937_64 random(11);
    // The unsorted keys are kept apart from the ones that get sorted, so that each iteration can
    // start again from the same disorder.
    std::vector<std::uint64_t> source(records);
    for (auto& key : source)
        key = random();

    // Starting values in seconds, far above what a frame or a sort takes, so the first iteration
    // replaces them.
    double frameBest = 1e9;
    double sortBest = 1e9;
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // The allocation count is read outside the clock readings, and its difference is taken
        // before the sort, so the sort and the copying of keys add nothing to it.
        const std::size_t before = bench::allocationCount();
        auto start = TClock::now();
        provider.updateFrame();
        const double frameSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        allocations += bench::allocationCount() - before;
        ++frames;

        // Without this copy, each sort after the first would get keys already in order and be
        // measured on an easier task. The copy itself is done before the clock starts.
        std::copy(source.begin(), source.end(), keys.begin());
        start = TClock::now();
        std::sort(keys.begin(), keys.end());
        const double sortSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        benchmark::DoNotOptimize(keys.data());
        // The fastest run of each side is kept, since interruptions by the system can only add
        // time. The ratio therefore compares best with best, not mean with mean.
        frameBest = std::min(frameBest, frameSeconds);
        sortBest = std::min(sortBest, sortSeconds);
        // Registered with UseManualTime, the benchmark reports what is passed here, so the key
        // copy and the sort stay out of the printed time.
        state.SetIterationTime(frameSeconds);
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["frame_ns"] = frameBest * 1e9;
    state.counters["sort_ns"] = sortBest * 1e9;
    state.counters["ratio"] = frameBest / sortBest;
    // This is a mean over the iterations and not a best value: a single allocation in 200 frames
    // still shows, as 0.005.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_UpdateFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// Answers questions about size and alpha without any graphics resource behind it, so the sync can
// run without a graphics context.
class TSizeOnlyTexture : public QSGTexture
{
public:
    int textureId() const override { return 0; }
    QSize textureSize() const override { return QSize(32, 32); }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    void bind() override {}
};

class TNoTextures : public sprites::TQtTextureAtlasTextureCreator
{
public:
    TNoTextures()
        : TQtTextureAtlasTextureCreator(nullptr)
    {
    }
};

// Every sprite has one ready texture.
class TOneTextureProvider : public renderer::TSpriteTextureProvider
{
public:
    TOneTextureProvider()
        : TSpriteTextureProvider(nullptr, nullptr, std::make_shared<TNoTextures>())
        , m_pTexture(std::make_shared<renderer::TSpriteTexture>(std::make_shared<TSizeOnlyTexture>(), QPoint(), 1.0))
    {
        m_pTexture->m_DisplayRect = QRect(0, 0, 32, 32);
    }
    std::shared_ptr<renderer::TSpriteTexture> getTexture(const sprites::ISpriteIdentifier&) override
    {
        // The identifier is ignored, so 5,000 different sprites end at one texture and a lookup
        // costs no more than copying a shared pointer.
        return m_pTexture;
    }

private:
    std::shared_ptr<renderer::TSpriteTexture> m_pTexture;
};

constexpr int SpriteCount = 5000;

void BM_BuildAndSync(benchmark::State& state)
{
    // Declared before the root node, which is given its raw pointer, so that the provider is
    // destroyed after the node.
    TOneTextureProvider textures;
    qmlcomponents::TQSGScenegraphDrawCommandsNode root(&textures);
    // The ids run from 0 to 4,999, so no two sprites are equal. The infos are made once out here,
    // because build() passes references to them and their allocation should not count towards a
    // frame.
    std::vector<std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo>> infos;
    for (int i = 0; i < SpriteCount; ++i)
        infos.push_back(std::make_shared<TSheetSpriteInfo>(static_cast<std::uint32_t>(i)));
    // Lives outside the lambda so that the tree last synced stays alive between calls. Each
    // build() lets go of it when the new group is assigned, so giving up the old tree is part of
    // the measured time.
    renderer::TScenegraphDrawCommandPointer pTree;
    const auto build = [&] {
        auto pGroup = std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
        pGroup->reserveChildren(infos.size());
        // Lays the sprites out in 100 columns and 50 rows of 32 pixels: i = 250 gives column 50
        // and row 2, so the position is (1600, 64).
        for (int i = 0; i < SpriteCount; ++i)
            pGroup->addChild(std::make_unique<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(
                *infos[static_cast<std::size_t>(i)], (i % 100) * 32, (i / 100) * 32));
        pTree = std::move(pGroup);
        root.syncDrawCommands(pTree);
    };
    // The first call fills an empty node, the second replaces an existing tree. From then on the
    // timed calls repeat that second case.
    build();
    build();

    double syncBest = 1e9;
    double newDeleteBest = 1e9;
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    std::vector<int*> pointers(2 * SpriteCount);
    for (auto _ : state) {
        const std::size_t before = bench::allocationCount();
        auto start = TClock::now();
        build();
        const double syncSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        allocations += bench::allocationCount() - before;
        ++frames;

        start = TClock::now();
        // Everything is allocated before anything is freed, so the allocator cannot keep handing
        // out the same block. DoNotOptimize keeps the compiler from removing the pairs altogether.
        // The allocation counter was read before this loop, so these 10,000 do not show in
        // "allocs_per_frame".
        for (auto& p : pointers) {
            p = new int(1);
            benchmark::DoNotOptimize(p);
        }
        for (auto* p : pointers)
            delete p;
        const double newDeleteSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        syncBest = std::min(syncBest, syncSeconds);
        newDeleteBest = std::min(newDeleteBest, newDeleteSeconds);
        state.SetIterationTime(syncSeconds);
    }
    state.counters["sync_ns"] = syncBest * 1e9;
    state.counters["newdelete_ns"] = newDeleteBest * 1e9;
    state.counters["ratio"] = syncBest / newDeleteBest;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BuildAndSync)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
