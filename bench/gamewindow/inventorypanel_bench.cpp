// The panels manager's per-frame step of the inventory panel: its 12 slot
// objects take the frame's time, ten of them holding the generated set's
// objects, none expiring.
//  - "signals_per_frame" and "allocs_per_frame": both 0.
#include "appearances/appearancesmanager.h"
#include "common/allocationcounter.h"
#include "common/generatedappearances.h"
#include "container/containerslotqmlinformation.h"
#include "instances/objectappearanceinstances.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orvan;

// Builds the panel on a minimal QML item, fills ten of its slots, runs one step untimed and then
// times further steps, each with a later time stamp. Either a failed load of the appearances or a
// wrong number of slots ends the benchmark with an error instead of a figure for an incomplete
// panel.
void BM_InventoryPanelFrame(benchmark::State& state)
{
    QString error;
    const auto pAppearances = bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
    if (!pAppearances) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    // Declared before the component and the panel, so the engine is destroyed after both.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The page's signals, without its look.
    component.setData("import QtQuick 2.15\nItem { property var inventoryContainerSlotsModel\n"
                      "signal slotClicked(int a, int b, int c); signal slotEntered(int a); signal slotExited(int a)\n"
                      "signal slotStartDrag(int a, QtObject b); signal slotDragDropped(int a)\n"
                      "signal slotTargetSelected(int a); signal stopClicked(); signal positionInSidebarChanged() }",
                      QUrl());
    gamewindow::TPlayerInventoryAndStatusController panel(nullptr, nullptr);
    // The cast gives null if the component could not be created. The slot count is checked next,
    // before any slot is used.
    panel.setPanelQuickItem(qobject_cast<QQuickItem*>(component.create()));
    if (panel.slotModel().size() != 12) {
        state.SkipWithError("the panel built no slot objects");
        return;
    }
    // One type for each of slots 1 to 10, read at slot - 1: slot 1 gets 183 and slot 10 gets 170.
    // The last four repeat the first four, and slots 0 and 11 stay empty.
    const std::uint16_t types[] = {183, 152, 151, 170, 171, 162, 183, 152, 151, 170};
    std::size_t signalCount = 0;
    for (int slot = 0; slot < panel.slotModel().size(); ++slot) {
        auto* pSlot = qobject_cast<container::TContainerSlotQmlInformation*>(panel.slotModel()[slot]);
        if (slot >= 1 && slot <= 10) {
            container::TContainerSlotData data;
            data.m_SlotId = std::uint32_t(slot);
            data.m_pObject = std::make_shared<appearances::TObjectAppearanceInstance>(
                pAppearances->getAppearanceType(appearances::EAppearanceKind::Object, types[slot - 1]),
                appearances::TAnimationInfo());
            data.m_Occupied = true;
            pSlot->setSlotData(data);
        }
        // Connected after the slot was filled, so setSlotData adds nothing to the count.
        QObject::connect(pSlot, &container::TContainerSlotQmlInformation::textChanged, [&] { ++signalCount; });
        QObject::connect(pSlot, &container::TContainerSlotQmlInformation::appearanceChanged, [&] { ++signalCount; });
    }
    qint64 timestamp = 1'000'000;
    // This step comes before the starting count is taken, so signals from the panel's first time
    // stamp are left out.
    panel.updateWithTimestamp(timestamp);
    std::size_t frames = 0;
    std::size_t allocations = 0;
    const std::size_t signalsBefore = signalCount;
    for (auto _ : state) {
        // The time moves on by 16 with each step, so the slots are given a new time stamp on every
        // pass; the first timed one is 1'000'016.
        timestamp += 16;
        const std::size_t before = bench::allocationCount();
        panel.updateWithTimestamp(timestamp);
        allocations += bench::allocationCount() - before;
        ++frames;
    }
    // Both figures are averages over all steps, so a single allocation or signal anywhere in the
    // run makes them differ from 0.
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["signals_per_frame"] =
        frames ? static_cast<double>(signalCount - signalsBefore) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_InventoryPanelFrame)->Unit(benchmark::kMicrosecond);

} // namespace
