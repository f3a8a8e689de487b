// Asset loading at start, over files the benchmark writes: a content
// catalogue of 2,000 sheet entries and an appearances entry.
//  - BM_LoadAllVersusOneThreadLoop: manager start to assetsComplete (no
//    consumer work) against one thread doing QFileInfo::exists and blob
//    creation over the same paths; counter "ratio" (goal: at most 2).
//  - BM_AppearancesAfterQueuedSheets: one worker, the 2,000 ordinary entries
//    queued; time until the prioritised appearances asset is passed on
//    (goal: under 20 ms).
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assetmanager.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

using namespace orvan::assets;

namespace {

constexpr int SheetCount = 2000;
using TClock = std::chrono::steady_clock;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The folder, written once per process.
class TAssetSet
{
public:
    TAssetSet()
    {
        const QString assets = QDir(m_Base.path()).filePath(QStringLiteral("assets"));
        const QString sounds = QDir(m_Base.path()).filePath(QStringLiteral("sounds"));
        QJsonArray content;
        for (int i = 0; i < SheetCount; ++i) {
            const QString name = QStringLiteral("sheet-%1.bmp.lzma").arg(i);
            content.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("sprite")},
                                       {QStringLiteral("file"), name},
                                       {QStringLiteral("spritetype"), 0},
                                       {QStringLiteral("firstspriteid"), i * 144 + 1},
                                       {QStringLiteral("lastspriteid"), i * 144 + 144}});
            writeFile(QDir(assets).filePath(name), QByteArray(64, 'x'));
            m_Paths << QDir(assets).filePath(name);
        }
        // Last in the catalogue, so every sheet is queued before it.
        content.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("appearances")},
                                   {QStringLiteral("file"), QStringLiteral("appearances.bin")}});
        writeFile(QDir(assets).filePath(QStringLiteral("appearances.bin")), "appearances");
        m_Paths << QDir(assets).filePath(QStringLiteral("appearances.bin"));
        writeFile(QDir(assets).filePath(QStringLiteral("catalog-content.json")), QJsonDocument(content).toJson());
        m_Paths << QDir(assets).filePath(QStringLiteral("catalog-content.json"));

        const QJsonArray sound{QJsonObject{{QStringLiteral("type"), QStringLiteral("sounds")},
                                           {QStringLiteral("file"), QStringLiteral("sounds.bin")}}};
        writeFile(QDir(sounds).filePath(QStringLiteral("catalog-sound.json")), QJsonDocument(sound).toJson());
        writeFile(QDir(sounds).filePath(QStringLiteral("sounds.bin")), "sounds");
        m_Paths << QDir(sounds).filePath(QStringLiteral("catalog-sound.json"))
                << QDir(sounds).filePath(QStringLiteral("sounds.bin"));

        m_pHelper = std::make_shared<TAssetFileSystemHelper>(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    }

    QTemporaryDir m_Base;
    QStringList m_Paths;
    std::shared_ptr<TAssetFileSystemHelper> m_pHelper;
};

TAssetSet& assetSet()
{
    static TAssetSet set;
    return set;
}

// The client creates its loader well before it starts loading: let the
// workers reach their idle wait first, since a prioritised asset queued
// before a worker waits is only seen at the end of its 100 ms wait.
void letWorkersSettle(const TAssetAsyncLoader& loader)
{
    const auto deadline = TClock::now() + std::chrono::seconds(5);
    while (loader.workQueue()->runningWorkerCount() < loader.workerCount() && TClock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Runs the event loop until the flag is set or ten seconds have passed. The
// receivers that set the flag also quit the loop, so nothing polls.
void runUntil(QEventLoop& loop, const bool& done)
{
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
}

double secondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

void BM_LoadAllVersusOneThreadLoop(benchmark::State& state)
{
    auto& set = assetSet();
    double managerSeconds = 0;
    double catalogSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        auto pLoader = std::make_shared<TAssetAsyncLoader>(set.m_pHelper);
        letWorkersSettle(*pLoader);
        TAssetManager manager(QString(), pLoader);
        QEventLoop loop;
        bool complete = false;
        bool failed = false;
        QObject::connect(&manager, &TAssetManager::assetsComplete, &loop, [&] {
            complete = true;
            loop.quit();
        });
        QObject::connect(&manager, &TAssetManager::error, &loop, [&] {
            failed = complete = true;
            loop.quit();
        });

        TClock::time_point queued;
        QObject::connect(&manager, &TAssetManager::spritesheetMetadataComplete, &loop, [&] { queued = TClock::now(); });
        const auto start = TClock::now();
        manager.start();
        runUntil(loop, complete);
        catalogSeconds += std::chrono::duration<double>(queued - start).count();
        const double seconds = secondsSince(start);
        if (failed || manager.state() != TAssetManager::COMPLETE) {
            state.SkipWithError("loading did not complete");
            break;
        }
        managerSeconds += seconds;

        const auto baselineStart = TClock::now();
        for (const QString& path : set.m_Paths) {
            if (QFileInfo::exists(path))
                benchmark::DoNotOptimize(std::make_shared<::shared::TReadOnlyMemoryBlob>(path));
        }
        baselineSeconds += secondsSince(baselineStart);
        state.SetIterationTime(seconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && baselineSeconds > 0) {
        state.counters["manager_ms"] = managerSeconds * 1000 / iterations;
        state.counters["loop_ms"] = baselineSeconds * 1000 / iterations;
        state.counters["catalogs_ms"] = catalogSeconds * 1000 / iterations;
        state.counters["ratio"] = managerSeconds / baselineSeconds;
    }
}
BENCHMARK(BM_LoadAllVersusOneThreadLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AppearancesAfterQueuedSheets(benchmark::State& state)
{
    auto& set = assetSet();
    for (auto _ : state) {
        auto pLoader = std::make_shared<TAssetAsyncLoader>(set.m_pHelper, 1);
        letWorkersSettle(*pLoader);
        TAssetManager manager(QString(), pLoader);
        QEventLoop loop;
        bool passedOn = false;
        bool failed = false;
        TClock::time_point queued;
        double seconds = 0;
        // The metadata signal follows right after every entry is enqueued.
        QObject::connect(&manager, &TAssetManager::spritesheetMetadataComplete, [&] { queued = TClock::now(); });
        QObject::connect(&manager, &TAssetManager::assetDataAccessible, [&](const TAsset& asset) {
            if (asset.getType() == EAssetType::APPEARANCES && !passedOn) {
                seconds = secondsSince(queued);
                passedOn = true;
                loop.quit();
            }
        });
        QObject::connect(&manager, &TAssetManager::error, &loop, [&] {
            failed = passedOn = true;
            loop.quit();
        });
        manager.start();
        runUntil(loop, passedOn);
        if (failed || !passedOn) {
            state.SkipWithError("appearances not passed on");
            break;
        }
        manager.stopLoader();
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_AppearancesAfterQueuedSheets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
