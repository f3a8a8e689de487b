// BM_CompendiumLoad: the cache file of 500 entries loaded on the disk
// worker and merged into the storage on the GUI thread. While the load
// runs, a zero-interval timer on the GUI thread stamps every turn of the
// event loop; the longest gap between two stamps is the longest stall the
// GUI saw (counters "gui_stall_median_ms" and "gui_stall_worst_ms", goal
// below 2 ms); the merge's own time is "merge_median_ms".
// BM_ParseCompendiumReference: QJsonDocument::fromJson of the same bytes.
#include "news/newsdata.h"
#include "news/newsdiskio.h"
#include "news/newsstorage.h"
#include "shared/clock/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int entryCount = 500;

QByteArray compendiumBytes()
{
    orvan::news::TNewsData data;
    data.maxEditDate = 1767225600;
    data.idOfNewestReadEntry = 1004;
    const char* categories[] = {"CLIENT FEATURES", "USEFUL INFO", "GAME CONTENTS", "MAJOR UPDATES", "SUPPORT"};
    for (int i = 0; i < entryCount; ++i) {
        const auto category = orvan::news::newsCategoryFromText(QLatin1String(categories[i % 5]));
        data.categoryCounts[category] = data.categoryCounts[category] + 1;
        data.entries.push_back(std::make_shared<orvan::news::TNewsEntry>(
            1000 + i, i / 5, category, static_cast<orvan::news::ENewsType>(i % 4), QStringLiteral("Headline %1").arg(i),
            QStringLiteral("<p>News number %1 with a paragraph of some length, as the operator writes them: "
                           "new areas, creatures, items and the changes to the game rules.</p>")
                .arg(i),
            QDateTime::fromSecsSinceEpoch(1767225600 - 3600 * i, Qt::UTC), i % 3));
    }
    return orvan::news::writeNewsData(data).toJson(QJsonDocument::Indented);
}

struct TFixture
{
    TFixture()
    {
        files = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>());
        bytes = compendiumBytes();
        QFile file(files->getCompendiumFilePath());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QTemporaryDir base;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> files;
    QByteArray bytes;
};

TFixture& fixture()
{
    static TFixture f;
    return f;
}

// The calling thread's processor time.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_CompendiumLoad(benchmark::State& state)
{
    auto& f = fixture();
    orvan::news::TNewsDiskIOAsync diskIO(f.files);
    std::vector<double> stalls;
    std::vector<double> merges;
    std::vector<double> busy;
    for (auto _ : state) {
        orvan::news::TNewsStorage storage(std::make_shared<::shared::TClockService>());
        QElapsedTimer clock;
        clock.start();
        // The GUI thread's own share: taking the result and merging it.
        const auto connection =
            QObject::connect(&diskIO, &orvan::news::TNewsDiskIO::loadingNewsDataSucceeded, &storage,
                             [&](std::shared_ptr<orvan::news::TNewsData> pData) {
                                 const qint64 start = clock.nsecsElapsed();
                                 storage.mergeDiskNewsData(std::move(pData));
                                 merges.push_back(static_cast<double>(clock.nsecsElapsed() - start) / 1e6);
                             });
        QEventLoop loop;
        QObject::connect(&storage, &orvan::news::TNewsStorage::contentsChanged, &loop, &QEventLoop::quit);
        qint64 last = clock.nsecsElapsed();
        qint64 longest = 0;
        qint64 lastCpu = threadCpuNs();
        qint64 longestBusy = 0;
        QTimer ticker;
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
            const qint64 nowCpu = threadCpuNs();
            longestBusy = std::max(longestBusy, nowCpu - lastCpu);
            lastCpu = nowCpu;
        });
        ticker.start();
        diskIO.loadNewsDataFromDiskIfPossible();
        loop.exec();
        // The merge itself ran between two stamps.
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        longestBusy = std::max(longestBusy, threadCpuNs() - lastCpu);
        ticker.stop();
        stalls.push_back(static_cast<double>(longest) / 1e6);
        busy.push_back(static_cast<double>(longestBusy) / 1e6);
        if (storage.entryCount() != static_cast<std::size_t>(entryCount))
            state.SkipWithError("the compendium did not load whole");
        QObject::disconnect(connection);
    }
    // The longest gap between two turns of the GUI thread's event loop, per
    // load: its median, and the worst (which a loaded machine's scheduler
    // also makes); and the merge's own time on the GUI thread.
    state.counters["gui_stall_median_ms"] = median(stalls);
    state.counters["gui_stall_worst_ms"] = stalls.empty() ? 0 : *std::max_element(stalls.begin(), stalls.end());
    state.counters["gui_busy_median_ms"] = median(busy);
    state.counters["gui_busy_worst_ms"] = busy.empty() ? 0 : *std::max_element(busy.begin(), busy.end());
    state.counters["merge_median_ms"] = median(merges);
    state.counters["merge_worst_ms"] = merges.empty() ? 0 : *std::max_element(merges.begin(), merges.end());
    state.counters["entries"] = entryCount;
}
BENCHMARK(BM_CompendiumLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ParseCompendiumReference(benchmark::State& state)
{
    const QByteArray& bytes = fixture().bytes;
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ParseCompendiumReference)->Unit(benchmark::kMillisecond);

} // namespace
