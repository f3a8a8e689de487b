// The cyclopedia map's view: what lies under a field among 10,000 symbols in
// view (goal: under 50 µs, at most 0.1 × a linear scan of the same render
// infos), and rebuilding the draw-command tree at zoom 1/64 over a map of
// 1,000 pictures (goal: under 2 ms), reported beside building the same sprite
// commands from prepared records.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/minimaprendererdrawcommands.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteidentifier.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

using orvan::minimap::TMinimapRenderInfoStorage;
using orvan::worldmap::TWorldMapCoordinate;

constexpr int symbolSide = 100;
const TWorldMapCoordinate symbolOrigin(10000, 10000, 7);

void setCoordinate(orvan::protobuf::shared::Coordinate* pCoordinate, int x, int y, int z)
{
    pCoordinate->set_x(std::uint32_t(x));
    pCoordinate->set_y(std::uint32_t(y));
    pCoordinate->set_z(std::uint32_t(z));
}

// 100 × 100 markers, one a field, all in view at scale 1 on a 3200 × 3200 view.
std::shared_ptr<orvan::minimap::TMinimapMarkerStorage> markerGrid()
{
    auto pMarkers = std::make_shared<orvan::minimap::TMinimapMarkerStorage>();
    for (int y = 0; y < symbolSide; ++y) {
        for (int x = 0; x < symbolSide; ++x) {
            orvan::minimap::TMinimapMarker marker;
            marker.coordinate =
                TWorldMapCoordinate(symbolOrigin.getX() + x, symbolOrigin.getY() + y, symbolOrigin.getZ());
            marker.symbol = std::uint8_t((x + y) % 20);
            pMarkers->setMarker(marker);
        }
    }
    return pMarkers;
}

struct TSymbolView
{
    // The markers are in place before the static data indexes them once.
    std::shared_ptr<orvan::minimap::TMinimapMarkerStorage> pMarkers = markerGrid();
    std::shared_ptr<orvan::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData =
        std::make_shared<orvan::cyclopedia::TCyclopediaMapStaticDataStorage>(pMarkers);
    orvan::sprites::TResourceSpritesManager icons;
    TMinimapRenderInfoStorage storage;

    TSymbolView()
    {
        icons.getResourceSprite(orvan::sprites::RESOURCE_SPRITE_MINIMAP_MARKERS).m_CellSize = QSize(11, 11);
        storage.setStaticData(pStaticData);
        storage.setResourceSpritesManager(&icons);
        QList<bool> all;
        for (int i = 0; i < TMinimapRenderInfoStorage::markerSymbolCount; ++i)
            all.append(true);
        storage.setMinimapMarkersFilter(all);
        auto& camera = *storage.getCamera();
        camera.setViewportSize(3300, 3300);
        camera.setScaleFactor(1.0f);
        camera.centerAtSubfieldCoordinate(orvan::worldmap::TWorldMapSubfieldCoordinate(
            TWorldMapCoordinate(symbolOrigin.getX() + symbolSide / 2, symbolOrigin.getY() + symbolSide / 2, 7)));
    }

    TWorldMapCoordinate randomField(std::mt19937& random) const
    {
        std::uniform_int_distribution<int> offset(0, symbolSide - 1);
        return TWorldMapCoordinate(symbolOrigin.getX() + offset(random), symbolOrigin.getY() + offset(random), 7);
    }
};

void BM_RenderInfosAtAmong10000Symbols(benchmark::State& state)
{
    TSymbolView view;
    std::mt19937 random(1);
    const std::size_t symbols = view.storage.getSymbolRenderInfos().size();
    // The first query builds the index.
    benchmark::DoNotOptimize(view.storage.getRenderInfosAt(view.randomField(random)));
    for (auto _ : state)
        benchmark::DoNotOptimize(view.storage.getRenderInfosAt(view.randomField(random)));
    state.counters["symbols"] = double(symbols);
}
BENCHMARK(BM_RenderInfosAtAmong10000Symbols)->Unit(benchmark::kMicrosecond);

// The same answer by testing every symbol's screen box.
void BM_LinearScanOf10000Symbols(benchmark::State& state)
{
    TSymbolView view;
    std::mt19937 random(1);
    const auto infos = view.storage.getSymbolRenderInfos();
    const auto& camera = *view.storage.getCamera();
    std::vector<QRect> boxes;
    for (const auto& info : infos) {
        const TWorldMapCoordinate& c = info.first.highestTopLeftCoordinate;
        const QPoint p =
            camera.getScaledViewMatrix().map(QPoint((c.getX() + c.getZ()) * 32 + 16, (c.getY() + c.getZ()) * 32 + 16));
        boxes.emplace_back(p.x() - 5, p.y() - 5, 11, 11);
    }
    for (auto _ : state) {
        const TWorldMapCoordinate field = view.randomField(random);
        const QRect fieldRect = camera.mapAreaToViewRect(
            orvan::worldmap::TWorldMapCuboid(field, orvan::worldmap::TWorldMapExtent(1, 1, 1)));
        orvan::worldmap::TWorldMapRenderInfos hits;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].intersects(fieldRect))
                hits.push_back(infos[i]);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_LinearScanOf10000Symbols)->Unit(benchmark::kMicrosecond);

// 1,000 satellite pictures of 64 × 64 fields at levels 1/64 and 1/32, a
// 40 × 25 grid; the camera at 1/64 sees them all.
struct TTileView
{
    std::shared_ptr<orvan::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticData =
        std::make_shared<orvan::cyclopedia::TCyclopediaMapStaticDataStorage>(
            std::make_shared<orvan::minimap::TMinimapMarkerStorage>());
    std::shared_ptr<TMinimapRenderInfoStorage> pStorage = std::make_shared<TMinimapRenderInfoStorage>();
    orvan::minimap::TMinimapRendererScenegraphDrawCommandProvider provider{pStorage};

    TTileView()
    {
        orvan::protobuf::map::Map map;
        setCoordinate(map.mutable_top_left_tile_coordinate(), 0, 0, 7);
        setCoordinate(map.mutable_bottom_right_tile_coordinate(), 40 * 64, 25 * 64, 7);
        for (int i = 0; i < 1000; ++i) {
            for (double scale : {1.0 / 64, 1.0 / 32}) {
                auto* pFile = map.add_resource_files();
                pFile->set_file_type(orvan::protobuf::map::MAP_FILE_TYPE_SATELLITE);
                setCoordinate(pFile->mutable_top_left_coordinate(), (i % 40) * 64, (i / 40) * 64, 7);
                pFile->set_file_name("satellite-" + std::to_string(i) + "-" + std::to_string(scale) + ".png");
                pFile->set_fields_width(64);
                pFile->set_fields_height(64);
                pFile->set_scale_factor(scale);
            }
        }
        const std::string bytes = map.SerializeAsString();
        pStaticData->setStaticMapData(QByteArray(bytes.data(), int(bytes.size())));
        pStorage->setStaticData(pStaticData);
        auto& camera = *pStorage->getCamera();
        camera.setViewportSize(1280, 1024);
        camera.setScaleFactor(1.0f / 64);
        camera.centerAtSubfieldCoordinate(
            orvan::worldmap::TWorldMapSubfieldCoordinate(TWorldMapCoordinate(1280, 800, 7)));
    }
};

void BM_DrawTreeRebuildAtZoom1Of64(benchmark::State& state)
{
    TTileView view;
    view.provider.updateSpriteDrawCommands();
    for (auto _ : state) {
        view.pStorage->markAllStale();
        view.provider.updateSpriteDrawCommands();
    }
    state.counters["tiles"] = double(view.pStorage->getMapTileRenderInfos(1).size());
}
BENCHMARK(BM_DrawTreeRebuildAtZoom1Of64)->Unit(benchmark::kMillisecond);

// The same sprite commands from records prepared once.
void BM_SpriteCommandsFromPreparedRecords(benchmark::State& state)
{
    TTileView view;
    const auto tiles = view.pStorage->getMapTileRenderInfos(1);
    for (auto _ : state) {
        std::vector<orvan::renderer::TScenegraphDrawCommandPointer> commands;
        commands.reserve(tiles.size());
        for (const auto& info : tiles) {
            const auto& tile = std::get<orvan::worldmap::TMapTileMapAreaData>(info.second);
            const auto& o = info.first.highestTopLeftCoordinate;
            commands.push_back(std::make_unique<orvan::renderer::TSpriteScenegraphDrawCommand>(
                orvan::sprites::TAssetSpritesheetIdentifier(tile.pictureFileName, tile.levelOfDetail),
                QRect((o.getX() + o.getZ()) * 32, (o.getY() + o.getZ()) * 32, info.first.extent.getX() * 32,
                      info.first.extent.getY() * 32)));
        }
        benchmark::DoNotOptimize(commands);
    }
}
BENCHMARK(BM_SpriteCommandsFromPreparedRecords)->Unit(benchmark::kMillisecond);

} // namespace
