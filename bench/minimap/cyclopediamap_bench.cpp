// The cyclopedia map's view: what lies under a field among 10,000 symbols in
// view (goal: under 50 µs, at most 0.1 × a linear scan of the same render
// infos, the "ratio" counter), and rebuilding the draw-command tree at zoom
// 1/64 over a generated map of 1,000 pictures (goal: under 2 ms), its
// "ratio" to building the same sprite commands from prepared records.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/minimaprendererdrawcommands.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/spriteidentifier.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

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

using TClock = std::chrono::steady_clock;

double secondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

// The linear scan the index is measured against: every symbol's screen box,
// made once as the index makes its own, tested against the field's box.
struct TLinearScan
{
    orvan::worldmap::TWorldMapRenderInfos infos;
    std::vector<QRect> boxes;

    explicit TLinearScan(TSymbolView& view)
        : infos(view.storage.getSymbolRenderInfos())
    {
        const auto& camera = *view.storage.getCamera();
        boxes.reserve(infos.size());
        for (const auto& info : infos) {
            const TWorldMapCoordinate c = info.first.center();
            const QPoint p = camera.getScaledViewMatrix().map(
                QPoint((c.getX() + c.getZ()) * 32 + 16, (c.getY() + c.getZ()) * 32 + 16));
            boxes.emplace_back(p.x() - 5, p.y() - 5, 11, 11);
        }
    }

    orvan::worldmap::TWorldMapRenderInfos at(const orvan::renderer::TWorldMapCamera& camera,
                                             const TWorldMapCoordinate& field) const
    {
        const QRect fieldRect =
            camera.mapAreaToViewRect(orvan::worldmap::TWorldMapCuboid(field, orvan::worldmap::TWorldMapExtent(1, 1, 1)))
                .normalized();
        orvan::worldmap::TWorldMapRenderInfos hits;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].intersects(fieldRect))
                hits.push_back(infos[i]);
        std::reverse(hits.begin(), hits.end());
        return hits;
    }
};

// Each iteration picks a batch of random fields through the index, then the
// same fields by the linear scan; the time shown is one pick's, "ratio" the
// picks' total over the scans' (goal: at most 0.1).
void BM_RenderInfosAtAmong10000Symbols(benchmark::State& state)
{
    constexpr int batch = 64;
    TSymbolView view;
    const std::size_t symbols = view.storage.getSymbolRenderInfos().size();
    if (symbols != std::size_t(symbolSide * symbolSide)) {
        state.SkipWithError("not every symbol is in view");
        return;
    }
    const TLinearScan scan(view);
    const auto& camera = *view.storage.getCamera();
    std::mt19937 random(1);
    // The first query builds the index.
    benchmark::DoNotOptimize(view.storage.getRenderInfosAt(view.randomField(random)));
    std::array<TWorldMapCoordinate, batch> fields;
    std::array<std::size_t, batch> pickHits{};
    std::array<std::size_t, batch> scanHits{};
    double pickSeconds = 0;
    double scanSeconds = 0;
    for (auto _ : state) {
        for (auto& field : fields)
            field = view.randomField(random);
        auto start = TClock::now();
        for (int i = 0; i < batch; ++i) {
            const auto hits = view.storage.getRenderInfosAt(fields[std::size_t(i)]);
            pickHits[std::size_t(i)] = hits.size();
            benchmark::DoNotOptimize(hits.data());
        }
        const double picks = secondsSince(start);

        start = TClock::now();
        for (int i = 0; i < batch; ++i) {
            const auto hits = scan.at(camera, fields[std::size_t(i)]);
            scanHits[std::size_t(i)] = hits.size();
            benchmark::DoNotOptimize(hits.data());
        }
        const double scans = secondsSince(start);

        if (pickHits != scanHits) {
            state.SkipWithError("the index and the scan disagree");
            return;
        }
        pickSeconds += picks;
        scanSeconds += scans;
        state.SetIterationTime(picks / batch);
    }
    const double picked = double(state.iterations()) * batch;
    state.counters["symbols"] = double(symbols);
    state.counters["pick_us"] = picked > 0 ? pickSeconds / picked * 1e6 : 0.0;
    state.counters["scan_us"] = picked > 0 ? scanSeconds / picked * 1e6 : 0.0;
    state.counters["ratio"] = scanSeconds > 0 ? pickSeconds / scanSeconds : 0.0;
}
// A fixed count: the scans, slower than the picks by far, would stretch a
// run timed by the picks alone.
BENCHMARK(BM_RenderInfosAtAmong10000Symbols)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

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

// The sprite commands of the floors group, the map pictures drawn.
std::size_t drawnPictures(const orvan::renderer::IScenegraphDrawCommand& root)
{
    using orvan::renderer::IScenegraphDrawCommand;
    using orvan::renderer::TScenegraphDrawCommandWithChilds;
    const auto& camera = dynamic_cast<const TScenegraphDrawCommandWithChilds&>(
        *dynamic_cast<const TScenegraphDrawCommandWithChilds&>(root).getChildren().at(1));
    const auto& floors = dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*camera.getChildren().at(0));
    std::size_t sprites = 0;
    for (const auto& pFloor : floors.getChildren())
        for (const auto& pChild : dynamic_cast<const TScenegraphDrawCommandWithChilds&>(*pFloor).getChildren())
            sprites += pChild->getType() == IScenegraphDrawCommand::TypeSprite ? 1 : 0;
    return sprites;
}

// The map pictures' sprite commands as the rebuild makes them, from the
// tiles' render infos fetched once.
std::vector<orvan::renderer::TScenegraphDrawCommandPointer>
spritesFromRecords(const orvan::worldmap::TWorldMapRenderInfos& tiles)
{
    std::vector<orvan::renderer::TScenegraphDrawCommandPointer> commands;
    commands.reserve(tiles.size());
    for (const auto& info : tiles) {
        const auto& tile = std::get<orvan::worldmap::TMapTileMapAreaData>(info.second);
        const auto& o = info.first.highestTopLeftCoordinate;
        auto pSprite = std::make_unique<orvan::renderer::TSpriteScenegraphDrawCommand>(
            orvan::sprites::TAssetSpritesheetIdentifier(tile.pictureFileName, tile.levelOfDetail / 32),
            QRect((o.getX() + o.getZ()) * 32, (o.getY() + o.getZ()) * 32, info.first.extent.getX() * 32,
                  info.first.extent.getY() * 32));
        pSprite->setSmooth(false);
        commands.push_back(std::move(pSprite));
    }
    return commands;
}

// Each iteration rebuilds the tree as after a camera move, then builds the
// same sprite commands from prepared records; the time shown is the
// rebuild's (goal: under 2 ms), "ratio" the rebuilds' total over the
// records' builds'.
void BM_DrawTreeRebuildAtZoom1Of64(benchmark::State& state)
{
    TTileView view;
    view.provider.updateSpriteDrawCommands();
    const auto tiles = view.pStorage->getMapTileRenderInfos(1);
    const std::size_t pictures = drawnPictures(*view.provider.getDrawCommands());
    if (tiles.size() != 1000 || pictures != tiles.size()) {
        state.SkipWithError("the camera does not draw the 1,000 pictures");
        return;
    }
    std::vector<orvan::renderer::TScenegraphDrawCommandPointer> commands;
    double rebuildSeconds = 0;
    double recordSeconds = 0;
    for (auto _ : state) {
        auto start = TClock::now();
        view.pStorage->markAllStale();
        view.provider.updateSpriteDrawCommands();
        benchmark::DoNotOptimize(view.provider.getDrawCommands().get());
        const double rebuild = secondsSince(start);

        // The previous commands go as the rebuild's previous tree does.
        start = TClock::now();
        commands = spritesFromRecords(tiles);
        benchmark::DoNotOptimize(commands.data());
        const double records = secondsSince(start);

        rebuildSeconds += rebuild;
        recordSeconds += records;
        state.SetIterationTime(rebuild);
    }
    const double iterations = double(state.iterations());
    state.counters["tiles"] = double(pictures);
    state.counters["rebuild_ms"] = iterations > 0 ? rebuildSeconds / iterations * 1e3 : 0.0;
    state.counters["records_ms"] = iterations > 0 ? recordSeconds / iterations * 1e3 : 0.0;
    state.counters["ratio"] = recordSeconds > 0 ? rebuildSeconds / recordSeconds : 0.0;
}
BENCHMARK(BM_DrawTreeRebuildAtZoom1Of64)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
