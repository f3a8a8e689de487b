// The house preview's refill with the generated 100 x 100 house:
//  - BM_HousePreviewRefill100x100: the house's decoded fields into the
//    preview's volume storage (`fillFromHouseArea`) and its view refreshed
//    until the render provider has built the frame a 640 x 480 preview at
//    half scale shows (`refreshView`), as selecting a house does;
//  - BM_WorldMapStorageFill100x100: the same 10,000 fields set into a
//    world-map storage through its own path (stored volume, getOrCreateField,
//    instances from the instance factory, setAppearanceInstances), as the
//    session's map fills its storage.
// The goal: the refill takes at most twice the plain fill (the medians of
// both in the same run; the processor time column is the one a loaded
// machine disturbs least).
// The set comes from ORVAN_ASSETS_LARGE_DIR when set (tools/run-benchmarks.sh
// sets it), else from the small set of the build.
#include "animation/animationinfo.h"
#include "animation/creaturemovementspeedcalculator.h"
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/gameworldvolumestorage.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "renderer/worldmapcameraviewport.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clock/clockservice.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "staticdata/staticmapdata.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include "common/generatedappearances.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <exception>
#include <memory>

namespace {

namespace pp = orvan::protobuf::protocol;
using orvan::worldmap::TWorldMapCoordinate;
using orvan::worldmap::TWorldMapCuboid;

struct TFixture
{
    TFixture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.*.debug=false"));
        const QString setDir = orvan::bench::generatedSetDir(QStringLiteral(ORVAN_ASSETS_SMALL_DIR));
        pManager = orvan::bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
        if (!pManager)
            return;
        pFactory = std::make_shared<orvan::appearances::TAppearanceInstanceFactory>(pManager);
        QFile manifestFile(setDir + QStringLiteral("/assets.json"));
        if (!manifestFile.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("no manifest in ") + setDir;
            return;
        }
        const QJsonObject listing =
            QJsonDocument::fromJson(manifestFile.readAll()).object().value(QStringLiteral("static_data")).toObject();
        const auto houseId = static_cast<std::uint32_t>(listing.value(QStringLiteral("big_house")).toInt());
        try {
            orvan::staticdata::installStaticMapData(orvan::staticdata::parseStaticMapData(
                ::shared::TLZMACompressedReadOnlyMemoryBlob(setDir + QStringLiteral("/assets/staticmapdata.dat.lzma"))
                    .getData()));
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
            return;
        }
        const orvan::staticdata::THouseMapArea house = orvan::staticdata::findHouseMapAreaByHouseID(houseId);
        area = house.area;
        if (!fields.ParseFromArray(house.fieldData.constData(), house.fieldData.size()) ||
            area.extent.getX() * area.extent.getY() * area.extent.getZ() != 10000)
            error = QStringLiteral("the set's big house is not 100 x 100 fields on one floor");
    }

    QString error;
    std::shared_ptr<orvan::appearances::TAppearancesManager> pManager;
    std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> pFactory;
    TWorldMapCuboid area;
    pp::MapFields fields;
};

TFixture& fixture()
{
    static TFixture value;
    return value;
}

// The same field walk as the preview's: y fastest, then x, then the floor.
void fillStorage(orvan::worldmap::TWorldMapStorage& storage, orvan::appearances::TAppearanceInstanceFactory& factory,
                 const TWorldMapCuboid& area, const pp::MapFields& fields, std::int64_t now)
{
    storage.setStoredVolume(TWorldMapCuboid());
    storage.setStoredVolume(area);
    const qint64 w = area.extent.getX();
    const qint64 h = area.extent.getY();
    const qint64 d = area.extent.getZ();
    const TWorldMapCoordinate& origin = area.highestTopLeftCoordinate;
    const orvan::appearances::TAnimationInfo animation{now};
    qint64 index = 0;
    for (const pp::MapField& entry : fields.fields()) {
        const TWorldMapCoordinate at(origin.getX() + static_cast<qint32>((index / h) % w),
                                     origin.getY() + static_cast<qint32>(index % h),
                                     origin.getZ() + static_cast<qint32>((index / (h * w)) % d));
        orvan::worldmap::TAppearanceInstances instances;
        instances.reserve(static_cast<std::size_t>(entry.appearances_size()));
        for (const pp::AppearanceInstance& appearance : entry.appearances()) {
            if (auto pInstance = factory.createObjectFromMessage(appearance, at, animation))
                instances.push_back(std::move(pInstance));
        }
        storage.getOrCreateField(at)->setAppearanceInstances(instances);
        index += static_cast<qint64>(entry.skip_count()) + 1;
    }
}

void BM_WorldMapStorageFill100x100(benchmark::State& state)
{
    TFixture& f = fixture();
    if (!f.error.isEmpty()) {
        state.SkipWithError(f.error.toUtf8().constData());
        return;
    }
    const auto pClock = std::make_shared<shared::TClockService>();
    orvan::worldmap::TWorldMapStorage storage(std::make_shared<orvan::creatures::TCreatureMovementSpeedCalculator>(),
                                              pClock);
    for (auto _ : state)
        fillStorage(storage, *f.pFactory, f.area, f.fields, pClock->getMilliseconds());
    state.counters["fields"] = static_cast<double>(storage.getFieldsInCuboid(f.area).size());
}

void BM_HousePreviewRefill100x100(benchmark::State& state)
{
    TFixture& f = fixture();
    if (!f.error.isEmpty()) {
        state.SkipWithError(f.error.toUtf8().constData());
        return;
    }
    const auto pClock = std::make_shared<shared::TClockService>();
    orvan::game::TGameWorldVolumeStorage preview(f.pManager, f.pFactory, nullptr, pClock);
    // The page's preview: 640 x 480 pixels at half scale, on the house's
    // middle, floors from the house's down.
    const auto pCamera = preview.getCameraViewport();
    pCamera->setSize(640, 480);
    pCamera->setScaleFactor(0.5f);
    pCamera->setLayers(0, 7);
    const TWorldMapCoordinate& origin = f.area.highestTopLeftCoordinate;
    pCamera->setCenter(orvan::worldmap::TWorldMapSubfieldCoordinate((origin.getX() + 50) * 32,
                                                                    (origin.getY() + 50) * 32, origin.getZ()));
    for (auto _ : state) {
        preview.fillFromHouseArea(f.area, f.fields);
        preview.refreshView();
    }
    state.counters["fields"] = static_cast<double>(preview.getWorldMapStorage()->getFieldsInCuboid(f.area).size());
    state.counters["frame_records"] = static_cast<double>(preview.getWorldMapRenderProvider()->drawRecords()->size());
}

} // namespace

BENCHMARK(BM_HousePreviewRefill100x100)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_WorldMapStorageFill100x100)->Unit(benchmark::kMillisecond)->Iterations(50);
