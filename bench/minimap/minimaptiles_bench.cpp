// A tile's two pictures written and read as PNG (what the disk side does for
// every tile it saves and loads) against zlib over the same 128 KiB, and an
// idle frame of the minimap item: nine tiles on screen, none changed.
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"
#include "minimapui/minimapquickitem.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QSGNode>
#include <QSGRendererInterface>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <memory>

namespace {

using orvan::minimap::TMinimapTile;
using orvan::worldmap::TWorldMapCoordinate;

// A seen area like the player's: patches of one colour with paths through.
TMinimapTile exploredTile(const TWorldMapCoordinate& origin)
{
    TMinimapTile tile(origin);
    for (int y = 0; y < TMinimapTile::tileSize; ++y) {
        for (int x = 0; x < TMinimapTile::tileSize; ++x) {
            const TWorldMapCoordinate field(origin.getX() + x, origin.getY() + y, origin.getZ());
            const int patch = (x / 16 + 5 * (y / 16)) % 7;
            const bool path = (x + y) % 37 == 0;
            tile.setFieldAt(field, TMinimapTile::colorOfIndex(std::uint8_t(path ? 129 : 12 + 18 * patch)),
                            std::uint8_t(path ? 90 : 100 + 10 * patch), false);
        }
    }
    return tile;
}

QByteArray toPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void BM_TilePairWriteRead(benchmark::State& state)
{
    const TMinimapTile tile = exploredTile({1024, 1024, 7});
    for (auto _ : state) {
        const QByteArray color = toPng(tile.getColorImage());
        const QByteArray waypoint = toPng(tile.getWaypointCostImage());
        const QImage colorBack = QImage::fromData(color, "PNG");
        const QImage waypointBack = QImage::fromData(waypoint, "PNG");
        benchmark::DoNotOptimize(colorBack.constBits());
        benchmark::DoNotOptimize(waypointBack.constBits());
    }
    state.SetBytesProcessed(state.iterations() * 2 * 65536);
}
BENCHMARK(BM_TilePairWriteRead);

// The floor of the comparison: the same 128 KiB through zlib and back.
void BM_TilePairZlibBaseline(benchmark::State& state)
{
    const TMinimapTile tile = exploredTile({1024, 1024, 7});
    QByteArray raw;
    for (const QImage& image : {tile.getColorImage(), tile.getWaypointCostImage()})
        for (int y = 0; y < image.height(); ++y)
            raw.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
    std::vector<Bytef> packed(compressBound(uLong(raw.size())));
    std::vector<Bytef> unpacked(size_t(raw.size()));
    for (auto _ : state) {
        uLongf packedSize = uLongf(packed.size());
        compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()));
        uLongf unpackedSize = uLongf(unpacked.size());
        uncompress(unpacked.data(), &unpackedSize, packed.data(), packedSize);
        benchmark::DoNotOptimize(unpacked.data());
    }
    state.SetBytesProcessed(state.iterations() * raw.size());
}
BENCHMARK(BM_TilePairZlibBaseline);

// Exposes the frame update; the item stays invisible so that only the
// benchmark builds its nodes.
class TBenchMinimapItem : public orvan::minimap::TMinimapQuickItem
{
public:
    QSGNode* frame(QSGNode* pOldNode) { return updatePaintNode(pOldNode, nullptr); }
};

void BM_MinimapIdleFrame(benchmark::State& state)
{
    // Chosen once, before the first window of the run.
    static const bool softwareBackend = [] {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        return true;
    }();
    benchmark::DoNotOptimize(softwareBackend);
    QQuickWindow window;
    window.resize(200, 200);
    auto pStorage = std::make_shared<orvan::minimap::TMinimapTileStorage>();
    pStorage->setCurrentFloor(7);
    for (int ty = 0; ty < 3; ++ty)
        for (int tx = 0; tx < 3; ++tx) {
            const TWorldMapCoordinate origin(768 + 256 * tx, 768 + 256 * ty, 7);
            pStorage->ensureTile(origin);
            pStorage->loadingMinimapTileSucceeded(exploredTile(origin));
        }
    auto pArea = std::make_shared<orvan::minimap::TMinimapVisibleArea>();
    // 600 x 600 fields over the middle tile: all nine meet the area.
    pArea->setViewSize(600, 600);
    pArea->centerOn({1152, 1152, 7});
    auto pProvider = std::make_shared<orvan::minimap::TMinimapRenderProvider>(pArea, pStorage);
    TBenchMinimapItem item;
    item.setParentItem(window.contentItem());
    item.setVisible(false);
    item.setRenderProviderAndVisibleArea(pProvider, pArea);
    item.setSoftwareRenderer(false);
    window.show();
    window.grabWindow(); // the scene graph's context exists from here on
    QSGNode* pNode = item.frame(nullptr);
    const std::size_t made = item.texturesMade();
    if (made != 9 || item.cachedImageNodeCount() != 9)
        state.SkipWithError("the first frame did not make the nine tiles");
    for (auto _ : state) {
        pNode = item.frame(pNode);
        benchmark::DoNotOptimize(pNode);
    }
    state.counters["textures_made"] = double(item.texturesMade() - made);
    delete pNode;
}
BENCHMARK(BM_MinimapIdleFrame);

} // namespace
