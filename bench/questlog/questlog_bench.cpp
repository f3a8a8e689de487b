// The quest tracker's periodic update: the sidebar widgets manager calls it
// on every update. With ten tracked missions, none highlighted (their last
// update long past), it must cost no more than an empty virtual call:
//  - BM_QuestTrackerIdleUpdate: triggerUpdate through the widget pointer the
//    manager holds; "allocs_per_call" is 0;
//  - BM_EmptyCall: an empty virtual call through a base pointer; the idle
//    update is to take at most 1.2 times as long.
#include "common/allocationcounter.h"
#include "qmlregistration/registerqmltypes.h"
#include "questlog/questlogstorage.h"
#include "sidebarwidgets/featurewidgetcontrollers.h"
#include "support/fakegamesession.h"
#include "support/settableclockservice.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orvan;

class IHook
{
public:
    virtual ~IHook() = default;
    virtual void triggerUpdate() = 0;
};

// Out of line, so that a call stays a call even where the compiler sees
// the one implementation.
class TEmptyHook : public IHook
{
public:
    [[gnu::noinline]] void triggerUpdate() override { asm volatile(""); }
};

void BM_QuestTrackerIdleUpdate(benchmark::State& state)
{
    // The widget's QML imports the client's own types, as in the client.
    static const bool registered = [] {
        qmlcomponents::registerQmlTypes();
        return true;
    }();
    (void)registered;
    QQmlEngine engine;
    QQuickItem root;
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->clockService = std::make_shared<testsupport::TSettableClockService>(1'000'000);
    pSession->questLogStorage = std::make_shared<questlog::TQuestLogStorage>();
    QList<questlog::TTrackedQuestflag> flags;
    for (quint16 id = 1; id <= 10; ++id)
        flags.append({id, QStringLiteral("Line %1").arg(id), QStringLiteral("Mission"), QStringLiteral("State"), 0});
    pSession->questLogStorage->setTrackedQuestflags(flags);
    auto pWidget = std::make_unique<gamewindow::TQuestTrackerWidgetController>(&root, &engine);
    pWidget->setGameSession(pSession);
    gamewindow::TSidebarWidgetControllerBase* pHeld = pWidget.get();
    if (pWidget->questTrackerList().size() != 10) {
        state.SkipWithError("the tracker did not take the ten missions");
        return;
    }
    // The manager finds the tracker behind its base pointer.
    auto* pTracker = static_cast<gamewindow::TQuestTrackerWidgetController*>(pHeld);
    const std::size_t before = bench::allocationCount();
    for (int call = 0; call < 1000; ++call)
        pTracker->triggerUpdate();
    state.counters["allocs_per_call"] = static_cast<double>(bench::allocationCount() - before) / 1000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pTracker);
        pTracker->triggerUpdate();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QuestTrackerIdleUpdate);

void BM_EmptyCall(benchmark::State& state)
{
    auto pHook = std::make_unique<TEmptyHook>();
    IHook* pHeld = pHook.get();
    benchmark::DoNotOptimize(pHeld);
    const std::size_t before = bench::allocationCount();
    for (int call = 0; call < 1000; ++call)
        pHeld->triggerUpdate();
    state.counters["allocs_per_call"] = static_cast<double>(bench::allocationCount() - before) / 1000.0;
    for (auto _ : state) {
        // The pointer is opaque to the compiler: a real indirect call.
        benchmark::DoNotOptimize(pHeld);
        pHeld->triggerUpdate();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EmptyCall);

} // namespace
