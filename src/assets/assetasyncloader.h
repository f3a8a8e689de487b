// Turns asset records into data handles on one to four worker threads and
// reports each result on the loader's own thread. Workers only resolve the
// path and make the blob; bytes are read later by whoever needs them.
// Prioritised assets are taken first, in arrival order; ordinary ones wait in
// a table by file name, so a pending one can be promoted.
#pragma once

#include "assets/asset.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "sprites/spritesheetmetadata.h"
#include "sprites/spritesheettypes.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QThread;

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace orvan::assets {

class TAssetFileSystemHelper;

struct TAssetLoadResult
{
    TAsset m_Asset;
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> m_pData; // empty after a failure
    std::string m_ErrorText;                                // empty after a success
};

struct TQueuedAsset
{
    TAsset m_Asset;
    bool m_Prioritized = false;
};

// Shared by the loader and its workers. Two locks, never held together: one
// for the work lists, one for the results.
class TAssetAsyncLoaderWorkQueue
{
public:
    // How long an idle worker waits before it looks at its flag again.
    static constexpr unsigned long idleWaitMilliseconds = 100;

    // An ordinary asset replaces a pending one of the same name; prioritised
    // ones may repeat. Wakes every waiting worker.
    void addAsset(const TAsset& asset, bool prioritized);
    // As addAsset for each, in order, under one lock and with one wake.
    void addAssets(std::vector<TQueuedAsset> assets);
    // Moves the pending asset of that name to the end of the priority list;
    // false when none is pending.
    bool promote(const QString& fileName);
    // Prioritised first, then any pending one. Waits for at most the idle
    // time while nothing is queued at all.
    std::optional<TQueuedAsset> takeNextAsset();
    // Drops the pending table (not the priority list) and wakes every worker.
    void clearPendingAndWake();

    // True when the result list was empty: only then does the loader's
    // thread need to be called to drain it.
    bool addLoadedAsset(TAssetLoadResult result);
    std::optional<TAssetLoadResult> takeLoadedAsset();

    int pendingCount();
    int prioritizedCount();
    // Workers inside their loop; 0 once all have seen the terminated flag.
    int runningWorkerCount() const { return m_RunningWorkers.load(); }
    void workerStarted() { ++m_RunningWorkers; }
    void workerStopped() { --m_RunningWorkers; }

private:
    struct TFileNameHash
    {
        std::size_t operator()(const QString& fileName) const { return qHash(fileName); }
    };
    // The standard table: taking its first entry costs the same however
    // many were taken before, where a Qt hash scans its emptied buckets.
    std::unordered_map<QString, TAsset, TFileNameHash> m_PendingAssets;
    std::deque<TAsset> m_PrioritizedAssets;
    std::deque<TAssetLoadResult> m_LoadedAssets;
    QMutex m_Mutex;
    QMutex m_LoadedAssetsMutex;
    QWaitCondition m_WaitCondition;
    std::atomic_int m_RunningWorkers{0};
};

class TAssetAsyncLoaderWorker : public QObject
{
    Q_OBJECT

public:
    TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pQueue,
                            std::shared_ptr<TAssetFileSystemHelper> pFileSystemHelper,
                            std::shared_ptr<std::atomic_bool> pTerminated);

public slots:
    // Loops until the terminated flag is set.
    void startLoading();

signals:
    // A result is in a list that was empty; the receiver drains the list.
    void assetLoaded();

private:
    TAssetLoadResult load(const TAsset& asset);

    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pQueue;
    std::shared_ptr<TAssetFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<std::atomic_bool> m_pTerminated;
};

class TAssetAsyncLoader : public QObject
{
    Q_OBJECT

public:
    // Without an injected ideal thread count the system's is used, read once
    // per process.
    explicit TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pFileSystemHelper,
                               std::optional<int> idealThreadCount = std::nullopt);
    // Stops the workers and joins their threads.
    ~TAssetAsyncLoader() override;

    virtual void addAsset(const TAsset& asset, bool prioritized);

    // While one lives, added assets are held back and reach the workers
    // together when it ends: one lock for a catalogue's entries instead of
    // one per entry, which the workers would contend for. Only on the
    // loader's thread; not nested.
    class TBatch
    {
    public:
        explicit TBatch(TAssetAsyncLoader& loader);
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;
        ~TBatch();

    private:
        TAssetAsyncLoader& m_Loader;
    };
    // Stops taking work: queued ordinary assets are dropped, an asset being
    // read still delivers its result.
    virtual void terminate();

    int workerCount() const { return static_cast<int>(m_Threads.size()); }
    // The ideal thread count limited to 1..4.
    static int workerCountFor(int idealThreadCount);

    // For tests and benchmarks.
    const std::shared_ptr<TAssetAsyncLoaderWorkQueue>& workQueue() const { return m_pWorkQueue; }

public slots:
    // Promotes a pending spritesheet that is needed now; nothing when it is
    // not pending.
    void priorityLoadOfSpritesheet(orvan::sprites::TSpritesheetID SpritesheetID);

signals:
    void assetLoaded(orvan::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> MemoryBlob);
    // Every failure, whatever the asset's report flag: the receiver decides
    // whether it is reported, so that loading can still end.
    void assetLoadError(orvan::assets::TAsset Asset, std::string ErrorText);

private slots:
    void onWorkerThreadAssetLoaded();

private:
    void createWorker();
    void stop();

    std::shared_ptr<TAssetFileSystemHelper> m_pFileSystemHelper;
    std::vector<std::unique_ptr<QThread>> m_Threads;
    std::vector<std::unique_ptr<TAssetAsyncLoaderWorker>> m_Workers;
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pWorkQueue;
    std::shared_ptr<std::atomic_bool> m_pTerminated;
    ::shared::TQtConnectionManager m_Connections;
    // The assets held back while a batch lives.
    std::optional<std::vector<TQueuedAsset>> m_Batch;
};

// Registers the types of the loader's and manager's signals for queued
// connections and signal spies; safe to call more than once.
void registerAssetMetaTypes();

} // namespace orvan::assets

// The blob pointer is declared with the spritesheet types.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(orvan::sprites::TSpritesMetadataManagerPointer)
