/*
 * Moves asset records through a shared queue to worker threads and brings the results back to the
 * loader's thread. addAsset fills the work lists, directly or through a batch; each worker loops
 * over takeNextAsset, load and addLoadedAsset. The worker's signal then makes
 * onWorkerThreadAssetLoaded drain the result list and emit one success or failure per result.
 * Shutdown depends on order: connections are cut, the flag is set, sleepers are woken, and only
 * after the threads are joined are their objects destroyed.
 */
#include "assets/assetasyncloader.h"

#include "assets/assetfilesystemhelper.h"
#include "assets/assetslogging.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/progress/normalizedprogress.h"

#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <exception>

namespace orvan::assets {

namespace {
const char* const unknownError = "unknown error";
} // namespace

void registerAssetMetaTypes()
{
    using TBlobPointer = std::shared_ptr<::shared::TReadOnlyMemoryBlob>;
    // A type can be looked up by the name written in a signal's signature, so each spelling in use
    // needs its own registration.
    qRegisterMetaType<TAsset>("orvan::assets::TAsset");
    qRegisterMetaType<TAsset>("TAsset");
    // Signals name the blob type with and without the leading colons.
    qRegisterMetaType<TBlobPointer>("std::shared_ptr<::shared::TReadOnlyMemoryBlob>");
    qRegisterMetaType<TBlobPointer>("std::shared_ptr<shared::TReadOnlyMemoryBlob>");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<::shared::NormalizedProgress>("shared::NormalizedProgress");
    qRegisterMetaType<sprites::TSpritesMetadataManagerPointer>("orvan::sprites::TSpritesMetadataManagerPointer");
    qRegisterMetaType<sprites::TSpritesheetID>("orvan::sprites::TSpritesheetID");
}

// --- work queue ----------------------------------------------------------------

void TAssetAsyncLoaderWorkQueue::addAsset(const TAsset& asset, bool prioritized)
{
    QMutexLocker locker(&m_Mutex);
    if (prioritized)
        m_PrioritizedAssets.push_back(asset);
    else
        m_PendingAssets.insert_or_assign(asset.getFileName(), asset);
    // One asset is work for one worker: waking all of them for it only
    // makes them queue for the lock the next addition needs.
    m_WaitCondition.wakeOne();
}

void TAssetAsyncLoaderWorkQueue::addAssets(std::vector<TQueuedAsset> assets)
{
    QMutexLocker locker(&m_Mutex);
    for (TQueuedAsset& queued : assets) {
        // The key is read from the same asset that is passed on. TAsset declares its copy
        // operations and so has no move of its own: std::move copies here and the file name stays
        // intact.
        if (queued.m_Prioritized)
            m_PrioritizedAssets.push_back(std::move(queued.m_Asset));
        else
            m_PendingAssets.insert_or_assign(queued.m_Asset.getFileName(), std::move(queued.m_Asset));
    }
    m_WaitCondition.wakeAll();
}

bool TAssetAsyncLoaderWorkQueue::promote(const QString& fileName)
{
    QMutexLocker locker(&m_Mutex);
    const auto found = m_PendingAssets.find(fileName);
    if (found == m_PendingAssets.end())
        return false;
    // Moving an entry between the lists adds no work, so no worker is woken.
    m_PrioritizedAssets.push_back(found->second);
    m_PendingAssets.erase(found);
    return true;
}

std::optional<TQueuedAsset> TAssetAsyncLoaderWorkQueue::takeNextAsset()
{
    {
        QMutexLocker locker(&m_Mutex);
        // Queued prioritised work starts at once, not after the idle wait.
        if (m_PendingAssets.empty() && m_PrioritizedAssets.empty())
            m_WaitCondition.wait(&m_Mutex, idleWaitMilliseconds);
    }
    // The lists are looked at afresh under a new lock, as another worker may have emptied them
    // since the wake. An empty result is therefore normal, after a timeout as well, and sends the
    // worker back to test its flag.
    QMutexLocker locker(&m_Mutex);
    if (!m_PrioritizedAssets.empty()) {
        TQueuedAsset next{m_PrioritizedAssets.front(), true};
        m_PrioritizedAssets.pop_front();
        return next;
    }
    if (!m_PendingAssets.empty()) {
        // The first entry in hash order, which says nothing about arrival order.
        const auto first = m_PendingAssets.begin();
        TQueuedAsset next{std::move(first->second), false};
        m_PendingAssets.erase(first);
        return next;
    }
    return std::nullopt;
}

void TAssetAsyncLoaderWorkQueue::clearPendingAndWake()
{
    QMutexLocker locker(&m_Mutex);
    m_PendingAssets.clear();
    // A worker that read the flag just before it was set can start waiting after this wake; the
    // 100 ms limit on the wait ends its sleep.
    m_WaitCondition.wakeAll();
}

bool TAssetAsyncLoaderWorkQueue::addLoadedAsset(TAssetLoadResult result)
{
    QMutexLocker locker(&m_LoadedAssetsMutex);
    // Three results added before a drain give true, false, false, and so a single call to the
    // loader's thread.
    const bool wasEmpty = m_LoadedAssets.empty();
    m_LoadedAssets.push_back(std::move(result));
    return wasEmpty;
}

std::optional<TAssetLoadResult> TAssetAsyncLoaderWorkQueue::takeLoadedAsset()
{
    QMutexLocker locker(&m_LoadedAssetsMutex);
    if (m_LoadedAssets.empty())
        return std::nullopt;
    TAssetLoadResult result = std::move(m_LoadedAssets.front());
    m_LoadedAssets.pop_front();
    return result;
}

int TAssetAsyncLoaderWorkQueue::pendingCount()
{
    QMutexLocker locker(&m_Mutex);
    return static_cast<int>(m_PendingAssets.size());
}

int TAssetAsyncLoaderWorkQueue::prioritizedCount()
{
    QMutexLocker locker(&m_Mutex);
    return static_cast<int>(m_PrioritizedAssets.size());
}

// --- worker --------------------------------------------------------------------

TAssetAsyncLoaderWorker::TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pQueue,
                                                 std::shared_ptr<TAssetFileSystemHelper> pFileSystemHelper,
                                                 std::shared_ptr<std::atomic_bool> pTerminated)
    : m_pQueue(std::move(pQueue))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pTerminated(std::move(pTerminated))
{
}

void TAssetAsyncLoaderWorker::startLoading()
{
    QThread* pThread = QThread::currentThread();
    m_pQueue->workerStarted();
    while (!m_pTerminated->load()) {
        auto next = m_pQueue->takeNextAsset();
        if (!next)
            continue;
        const auto priority = next->m_Prioritized ? QThread::HighPriority : QThread::NormalPriority;
        // The thread starts at normal priority, so taking ordinary, prioritised, prioritised,
        // ordinary changes it twice: up at the second asset and down at the fourth.
        if (pThread->priority() != priority)
            pThread->setPriority(priority);
        // One queued call per batch: the loader's thread drains the whole
        // list, so results added before it has done so need no call of
        // their own.
        if (m_pQueue->addLoadedAsset(load(next->m_Asset)))
            emit assetLoaded();
    }
    m_pQueue->workerStopped();
}

// Any exception becomes a failed result, so that no asset goes unanswered.
TAssetLoadResult TAssetAsyncLoaderWorker::load(const TAsset& asset)
{
    TAssetLoadResult result{asset, nullptr, {}};
    try {
        result.m_pData = m_pFileSystemHelper->readAsset(asset);
    } catch (const std::exception& exception) {
        result.m_ErrorText = exception.what();
    } catch (...) {
        result.m_ErrorText = unknownError;
    }
    // Covers a null blob returned without an exception, and an exception whose text is empty. The
    // receiver tells failure from success by the text alone, so a failure must never leave here
    // without one.
    if (!result.m_pData && result.m_ErrorText.empty())
        result.m_ErrorText = unknownError;
    if (!result.m_ErrorText.empty())
        result.m_pData.reset();
    return result;
}

// --- loader --------------------------------------------------------------------

int TAssetAsyncLoader::workerCountFor(int idealThreadCount)
{
    // A count of 0 or below still gives one worker, 3 gives 3, and 16 gives 4.
    return std::clamp(idealThreadCount, 1, 4);
}

TAssetAsyncLoader::TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pFileSystemHelper,
                                     std::optional<int> idealThreadCount)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pWorkQueue(std::make_shared<TAssetAsyncLoaderWorkQueue>())
    , m_pTerminated(std::make_shared<std::atomic_bool>(false))
{
    registerAssetMetaTypes();
    static const int systemWorkerCount = workerCountFor(QThread::idealThreadCount());
    const int count = idealThreadCount ? workerCountFor(*idealThreadCount) : systemWorkerCount;
    for (int i = 0; i < count; ++i)
        createWorker();
}

TAssetAsyncLoader::~TAssetAsyncLoader()
{
    stop();
}

void TAssetAsyncLoader::createWorker()
{
    auto pThread = std::make_unique<QThread>();
    auto pWorker = std::make_unique<TAssetAsyncLoaderWorker>(m_pWorkQueue, m_pFileSystemHelper, m_pTerminated);
    // startLoading runs in the thread the worker belongs to. Without this move it would loop in
    // the creating thread and block it.
    pWorker->moveToThread(pThread.get());
    connect(pThread.get(), &QThread::started, pWorker.get(), &TAssetAsyncLoaderWorker::startLoading);
    m_Connections.add(connect(pWorker.get(), &TAssetAsyncLoaderWorker::assetLoaded, this,
                              &TAssetAsyncLoader::onWorkerThreadAssetLoaded));
    pThread->start(QThread::NormalPriority);
    m_Threads.push_back(std::move(pThread));
    m_Workers.push_back(std::move(pWorker));
}

void TAssetAsyncLoader::addAsset(const TAsset& asset, bool prioritized)
{
    if (m_Batch) {
        m_Batch->push_back({asset, prioritized});
        return;
    }
    m_pWorkQueue->addAsset(asset, prioritized);
}

TAssetAsyncLoader::TBatch::TBatch(TAssetAsyncLoader& loader)
    : m_Loader(loader)
{
    // A second batch inside a first would empty the outer one's list through emplace.
    Q_ASSERT(!m_Loader.m_Batch);
    m_Loader.m_Batch.emplace();
}

TAssetAsyncLoader::TBatch::~TBatch()
{
    std::vector<TQueuedAsset> assets = std::move(*m_Loader.m_Batch);
    // The batch is closed before its assets are queued, so addAsset goes straight to the queue
    // again even if queueing fails. The catch is needed because an exception leaving a destructor
    // ends the program.
    m_Loader.m_Batch.reset();
    try {
        m_Loader.m_pWorkQueue->addAssets(std::move(assets));
    } catch (const std::exception& exception) {
        qCCritical(lcAssetLoader) << "Queueing a batch of assets failed:" << exception.what();
    }
}

void TAssetAsyncLoader::terminate()
{
    // The flag is set before the wake, or a woken worker could find it unset and go back to
    // waiting.
    m_pTerminated->store(true);
    m_pWorkQueue->clearPendingAndWake();
}

void TAssetAsyncLoader::priorityLoadOfSpritesheet(orvan::sprites::TSpritesheetID SpritesheetID)
{
    // The spritesheet id serves as the file name key. Assets still held in an open batch are not
    // in the queue yet and are not found.
    m_pWorkQueue->promote(SpritesheetID);
}

void TAssetAsyncLoader::onWorkerThreadAssetLoaded()
{
    // The list must be drained until it is empty: a result left behind would make addLoadedAsset
    // return false from then on, and no further call would come. That is also why exceptions are
    // caught per result inside the loop.
    while (auto result = m_pWorkQueue->takeLoadedAsset()) {
        try {
            if (result->m_ErrorText.empty())
                emit assetLoaded(result->m_Asset, result->m_pData);
            else
                emit assetLoadError(result->m_Asset, result->m_ErrorText);
        } catch (const std::exception& exception) {
            qCCritical(lcAssetLoader) << "Delivering asset" << result->m_Asset.getFileName()
                                      << "failed:" << exception.what();
        } catch (...) {
            qCCritical(lcAssetLoader) << "Delivering asset" << result->m_Asset.getFileName()
                                      << "failed:" << unknownError;
        }
    }
}

void TAssetAsyncLoader::stop()
{
    // Cut first, so that no worker's signal reaches a loader that is being destroyed. terminate is
    // virtual, but called from the destructor it runs this class's version.
    m_Connections.disconnectAll();
    terminate();
    for (const auto& pThread : m_Threads) {
        // quit ends only the thread's event loop; it is the flag that makes startLoading return.
        // wait then lasts until a read in progress has finished.
        pThread->quit();
        pThread->wait();
    }
    // Joined threads run nothing more, so their objects can go at once.
    m_Workers.clear();
    m_Threads.clear();
}

} // namespace orvan::assets
