// The client's frame slot with neither a session nor a frame-rate limit,
// as it runs from the window's afterAnimating before any login:
//  - "allocs_per_frame": heap allocations (global operator new, replaced in
//    this binary) per run of the slot; goal 0.
//  - "ns_per_frame": mean nanoseconds per run.
#include "client/gameclient.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>

#include "common/allocationcounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

void BM_FrameSlotWithoutSessionOrLimit(benchmark::State& state)
{
    QTemporaryDir userFolder;
    QTemporaryDir baseFolder;
    QQmlEngine engine;
    auto pFileSystemHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
        QDir(userFolder.path()), std::make_shared<::shared::TFileSystemHelper>());
    auto pOptions = std::make_shared<orvan::config::TClientOptions>(pFileSystemHelper);
    auto pConfig = std::make_shared<orvan::config::TOrvanConfig>(*pFileSystemHelper);
    pOptions->setBoolOption(orvan::config::EClientOption::frameRateLimitEnabled, false);
    orvan::client::TGameClient client(&engine, nullptr, pFileSystemHelper, pOptions, pConfig, nullptr);
    client.setDefaultBaseDirectory(QDir(baseFolder.path()));
    client.initialize();
    // Warm up: the frame counters' buffers and the timers' first start.
    for (int i = 0; i < 1000; ++i)
        client.onBeforeRenderFrameMainThread();

    std::size_t frames = 0;
    const std::size_t allocationsBefore = orvan::bench::allocationCount();
    for (auto _ : state) {
        client.onBeforeRenderFrameMainThread();
        ++frames;
    }
    const std::size_t allocations = orvan::bench::allocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["ns_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameSlotWithoutSessionOrLimit)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
