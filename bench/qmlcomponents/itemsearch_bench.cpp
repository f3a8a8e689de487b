// findItemAtScenePositionWithKeys over about 2,000 items (20 panels of 100
// drop areas, as containers full of slots), against a plain recursive walk
// that calls contains on every item. The point either hits a slot of the
// top panel or misses every item, which makes both walk the whole tree.
#include "qmlcomponents/itemsearch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

const char* const sceneQml = R"(
import QtQuick 2.15
Item {
    width: 1000; height: 1000
    Repeater {
        model: 20
        Item {
            x: (index % 5) * 200; y: Math.floor(index / 5) * 200; width: 200; height: 200
            Repeater {
                model: 100
                DropArea {
                    x: (index % 10) * 20; y: Math.floor(index / 10) * 20; width: 20; height: 20
                    keys: ["application/x-move-orvan-object"]
                }
            }
        }
    }
}
)";

class TScene
{
public:
    TScene()
    {
        QQmlComponent component(&m_Engine);
        component.setData(sceneQml, QUrl(QStringLiteral("qrc:/itemsearchbench.qml")));
        m_pRoot.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_pRoot)
            qFatal("The benchmark scene did not load: %s", qPrintable(component.errorString()));
    }

    QQuickItem* root() const { return m_pRoot.get(); }

    int countItems(const QQuickItem* pItem) const
    {
        int count = 1;
        for (const QQuickItem* pChild : pItem->childItems())
            count += countItems(pChild);
        return count;
    }

private:
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickItem> m_pRoot;
};

TScene& scene()
{
    static TScene s_Scene;
    return s_Scene;
}

// The baseline: every item is asked, no order, no early end.
QQuickItem* walkAll(const QPointF& scenePosition, QQuickItem* pItem)
{
    QQuickItem* pFound = nullptr;
    for (QQuickItem* pChild : pItem->childItems()) {
        if (pChild->contains(pChild->mapFromScene(scenePosition)))
            pFound = pChild;
        if (QQuickItem* pDeeper = walkAll(scenePosition, pChild))
            pFound = pDeeper;
    }
    return pFound;
}

// A slot of the last (top-most) panel, and a point outside every item.
const QPointF hitPoint(810, 610);
const QPointF missPoint(1500, 1500);

void setItemCount(benchmark::State& state)
{
    state.counters["items"] = scene().countItems(scene().root());
}

void BM_FindItemWithKeys(benchmark::State& state, QPointF point)
{
    const QList<QQuickItem*> items = scene().root()->childItems();
    const QStringList keys{QStringLiteral("application/x-move-orvan-object")};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            orvan::qmlcomponents::findItemAtScenePositionWithKeys(point, items, "QQuickDropArea", keys));
    setItemCount(state);
}

void BM_WalkAllCallingContains(benchmark::State& state, QPointF point)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(walkAll(point, scene().root()));
    setItemCount(state);
}

BENCHMARK_CAPTURE(BM_FindItemWithKeys, hit, hitPoint);
BENCHMARK_CAPTURE(BM_WalkAllCallingContains, hit, hitPoint);
BENCHMARK_CAPTURE(BM_FindItemWithKeys, miss, missPoint);
BENCHMARK_CAPTURE(BM_WalkAllCallingContains, miss, missPoint);

} // namespace
