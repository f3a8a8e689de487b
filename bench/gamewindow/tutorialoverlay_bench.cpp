// The tutorial overlay's refresh on the client's update tick: 20 live
// markers with hints and a mouse trail, after a first refresh made the items.
//  - "items_created" per refresh: 0 (overlay items are kept by marker id,
//    filter items come from the pool);
//  - BM_MarkerGeometryAlone: mapping the 20 markers' rectangles into the
//    overlay and setting 20 items' geometry; the refresh is to take at most
//    3 times as long, and under 1 ms.
#include "dialogs/tutorialoverlaycontroller.h"
#include "input/dialoggameactions.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"

#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace orvan;

constexpr int overlayBenchMarkers = 20;

// The demonstration cursor's icons; the client's painted strip is not needed.
class TBlankIconProvider : public QQuickImageProvider
{
public:
    TBlankIconProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }
    QImage requestImage(const QString&, QSize* pSize, const QSize&) override
    {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        if (pSize != nullptr)
            *pSize = image.size();
        return image;
    }
};

// A 1280 x 1024 window's content: the filter area, a marked pane with 20
// markers in a grid, and the overlay's parent item above.
struct TOverlayBenchScene
{
    TOverlayBenchScene()
    {
        m_Root.setSize(QSizeF(1280, 1024));
        m_pPane = new QQuickItem(&m_Root);
        m_pPane->setPosition(QPointF(20, 30));
        m_pPane->setSize(QSizeF(1000, 800));
        for (int i = 0; i < overlayBenchMarkers; ++i) {
            auto* pMarker = new qmlcomponents::TTutorialMarkerQuickItem(m_pPane);
            pMarker->setMarkerID(i + 1);
            pMarker->setPosition(QPointF(40 + (i % 5) * 180, 50 + (i / 5) * 160));
            pMarker->setSize(QSizeF(32, 32));
            m_Markers.push_back(pMarker);
        }
        m_pOverlayParent = new QQuickItem(&m_Root);
        m_pOverlayParent->setSize(m_Root.size());
    }

    QQuickItem m_Root;
    QQuickItem* m_pPane = nullptr;
    QQuickItem* m_pOverlayParent = nullptr;
    std::vector<qmlcomponents::TTutorialMarkerQuickItem*> m_Markers;
};

void BM_TutorialOverlayRefresh(benchmark::State& state)
{
    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("tutorial-mouse-hint-icons"), new TBlankIconProvider);
    TOverlayBenchScene scene;
    gamewindow::TTutorialOverlayController overlay(&engine, scene.m_pOverlayParent, &scene.m_Root, nullptr);
    overlay.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(true));
    for (int i = 0; i < overlayBenchMarkers; ++i)
        overlay.handleGameAction(std::make_shared<input::TGameActionAddHintAtTutorialMarker>(
            i + 1, QString(), QStringLiteral("Click <b>here</b>"), QStringLiteral("topCenter"), quint8(i % 2)));
    overlay.handleGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 20, 1));
    overlay.refreshOverlay();
    const int itemsBefore = scene.m_pOverlayParent->childItems().size();
    std::int64_t refreshes = 0;
    for (auto _ : state) {
        overlay.refreshOverlay();
        ++refreshes;
    }
    const int itemsAfter = scene.m_pOverlayParent->childItems().size();
    state.counters["items_created"] = refreshes > 0 ? double(itemsAfter - itemsBefore) / double(refreshes) : 0.0;
    state.counters["overlay_items"] = double(overlay.overlayItems().size());
    state.counters["filter_items"] = double(overlay.mouseFilters().size());
}
BENCHMARK(BM_TutorialOverlayRefresh)->Unit(benchmark::kMicrosecond);

void BM_MarkerGeometryAlone(benchmark::State& state)
{
    TOverlayBenchScene scene;
    std::vector<std::unique_ptr<QQuickItem>> items;
    for (int i = 0; i < overlayBenchMarkers; ++i) {
        items.push_back(std::make_unique<QQuickItem>());
        items.back()->setParentItem(scene.m_pOverlayParent);
    }
    for (auto _ : state) {
        for (int i = 0; i < overlayBenchMarkers; ++i) {
            const auto* pMarker = scene.m_Markers[static_cast<std::size_t>(i)];
            const QPointF topLeft = pMarker->mapToItem(scene.m_pOverlayParent, QPointF(0, 0));
            QQuickItem& item = *items[static_cast<std::size_t>(i)];
            item.setSize(QSizeF(std::floor(pMarker->width()), std::floor(pMarker->height())));
            item.setPosition(QPointF(std::floor(topLeft.x()), std::floor(topLeft.y())));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MarkerGeometryAlone)->Unit(benchmark::kMicrosecond);

} // namespace
