// The loader's work queue (order, duplicates, promotion, termination) and
// its worker threads: every result arrives once, on the loader's thread,
// failures included.
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"

#include "assettestsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <map>

using namespace orvan::assets;
using orvan::assets::test::TAssetFolder;

namespace {

// The queue tests call TAssetAsyncLoaderWorkQueue directly from the test's own thread, so each
// take has a predictable outcome. The loader tests put worker threads behind such a queue: a
// request enters through addAsset, a worker reads it through the file system helper, and the
// outcome comes back as an assetLoaded or assetLoadError signal. They wait with QTest::qWaitFor,
// which processes events between checks, so that results bound for this thread can arrive. Two
// helper subclasses replace the file read, to produce failures or to record thread priorities.
// Tests that want the loader's queue to themselves terminate the loader first and wait until no
// worker runs.
TAsset asset(const QString& name, bool reportLoadError = true, EAssetType type = EAssetType::SPRITE)
{
    return TAsset(type, name, true, reportLoadError);
}

// The name is converted before the inner call, so that call reaches the QString overload and does
// not recurse.
TAsset asset(const char* name, bool reportLoadError = true, EAssetType type = EAssetType::SPRITE)
{
    return asset(QString::fromLatin1(name), reportLoadError, type);
}

// Takes one entry and reduces it to its file name, which removes it from the queue.
QString takeName(TAssetAsyncLoaderWorkQueue& queue, bool* pPrioritized = nullptr)
{
    auto next = queue.takeNextAsset();
    // An empty take becomes a marker text that no test uses as a file name. It returns before the
    // flag is written, so *pPrioritized keeps its earlier value in that case.
    if (!next)
        return QStringLiteral("<nothing>");
    if (pPrioritized)
        *pPrioritized = next->m_Prioritized;
    return next->m_Asset.getFileName();
}

} // namespace

TEST(AssetAsyncLoaderWorkQueue, KeepsOnePendingEntryPerName)
{
    TAssetAsyncLoaderWorkQueue queue;
    // The two entries share a name but differ in type and report flag, which shows that the name
    // alone decides what counts as a duplicate.
    queue.addAsset(asset("a", true, EAssetType::SPRITE), false);
    queue.addAsset(asset("a", false, EAssetType::MAP_FILE), false);
    EXPECT_EQ(queue.pendingCount(), 1);
    const auto next = queue.takeNextAsset();
    ASSERT_TRUE(next);
    // The whole asset is compared, not just its name: the later entry must have replaced the
    // earlier one, with its type and its flag.
    EXPECT_EQ(next->m_Asset, asset("a", false, EAssetType::MAP_FILE));
    EXPECT_FALSE(next->m_Prioritized);
    // The replaced entry must not turn up as a second take.
    EXPECT_FALSE(queue.takeNextAsset());

    // Prioritised entries may repeat.
    queue.addAsset(asset("p"), true);
    queue.addAsset(asset("p"), true);
    EXPECT_EQ(queue.prioritizedCount(), 2);
}

TEST(AssetAsyncLoaderWorkQueue, TakesPrioritisedAssetsFirstInArrivalOrder)
{
    TAssetAsyncLoaderWorkQueue queue;
    // The ordinary assets go in first, so plain arrival order would hand out all fifty before
    // either prioritised one.
    for (int i = 0; i < 50; ++i)
        queue.addAsset(asset(QStringLiteral("ordinary%1").arg(i)), false);
    queue.addAsset(asset("first"), true);
    queue.addAsset(asset("second"), true);

    bool prioritized = false;
    EXPECT_EQ(takeName(queue, &prioritized), QStringLiteral("first"));
    EXPECT_TRUE(prioritized);
    EXPECT_EQ(takeName(queue), QStringLiteral("second"));
    // Cutting the name to eight characters turns "ordinary17" into "ordinary", so the test does
    // not fix which of the fifty ordinary entries comes next.
    EXPECT_EQ(takeName(queue, &prioritized).left(8), QStringLiteral("ordinary"));
    EXPECT_FALSE(prioritized);
    // Two prioritised takes leave the pending count at 50; the one ordinary take brings it to 49.
    EXPECT_EQ(queue.pendingCount(), 49);
}

TEST(AssetAsyncLoaderWorkQueue, PromotesOnlyPendingAssets)
{
    TAssetAsyncLoaderWorkQueue queue;
    queue.addAsset(asset("sheet-1"), false);
    queue.addAsset(asset("sheet-2"), false);
    queue.addAsset(asset("urgent"), true);

    // The entry promoted is the later of the two ordinary ones, so its place ahead of "sheet-1"
    // below can only come from the promotion.
    EXPECT_TRUE(queue.promote(QStringLiteral("sheet-2")));
    EXPECT_FALSE(queue.promote(QStringLiteral("sheet-2"))); // no longer pending
    EXPECT_FALSE(queue.promote(QStringLiteral("never-queued")));
    // Only "sheet-1" is left: a successful promotion moves the entry out of the pending set
    // instead of copying it, and the two refused calls change nothing.
    EXPECT_EQ(queue.pendingCount(), 1);

    // Promotion appends to the priority list.
    bool prioritized = false;
    EXPECT_EQ(takeName(queue), QStringLiteral("urgent"));
    EXPECT_EQ(takeName(queue, &prioritized), QStringLiteral("sheet-2"));
    EXPECT_TRUE(prioritized);
    EXPECT_EQ(takeName(queue, &prioritized), QStringLiteral("sheet-1"));
    EXPECT_FALSE(prioritized);
}

TEST(AssetAsyncLoaderWorkQueue, TerminationDropsOnlyOrdinaryWork)
{
    TAssetAsyncLoaderWorkQueue queue;
    queue.addAsset(asset("ordinary"), false);
    queue.addAsset(asset("prioritised"), true);
    // The clear removes pending entries only. A prioritised request that was already queued can
    // still be taken afterwards.
    queue.clearPendingAndWake();
    EXPECT_EQ(queue.pendingCount(), 0);
    EXPECT_EQ(takeName(queue), QStringLiteral("prioritised"));
    EXPECT_EQ(takeName(queue), QStringLiteral("<nothing>"));
}

TEST(AssetAsyncLoaderWorkQueue, TakesQueuedPrioritisedWorkWithoutTheIdleWait)
{
    // With nothing pending but a prioritised asset queued, the idle wait
    // (100 ms) would hold the asset back; the take returns it at once. The
    // bound is the wait itself, which the old behaviour always reached.
    TAssetAsyncLoaderWorkQueue queue;
    queue.addAsset(asset("appearances"), true);
    QElapsedTimer timer;
    // The clock starts after the asset was added, so it measures the take alone.
    timer.start();
    EXPECT_EQ(takeName(queue), QStringLiteral("appearances"));
    EXPECT_LT(timer.elapsed(), static_cast<qint64>(TAssetAsyncLoaderWorkQueue::idleWaitMilliseconds));
}

TEST(AssetAsyncLoaderWorkQueue, AsksForADrainOnlyWhenTheResultListWasEmpty)
{
    TAssetAsyncLoaderWorkQueue queue;
    // A null blob with an error text makes a failed result. The content does not matter here, only
    // whether the result list was empty before each add.
    const auto result = [](const char* name) { return TAssetLoadResult{asset(name), nullptr, "failed"}; };
    // A true return tells the caller to request a drain. Results added before the list is emptied
    // need no request of their own, because the drain already asked for will find them.
    EXPECT_TRUE(queue.addLoadedAsset(result("a")));
    EXPECT_FALSE(queue.addLoadedAsset(result("b")));
    ASSERT_TRUE(queue.takeLoadedAsset());
    EXPECT_FALSE(queue.addLoadedAsset(result("c"))); // "b" is still waiting
    ASSERT_TRUE(queue.takeLoadedAsset());
    // "b" and "c" are taken here, after "a" above, so the list is empty again and the add of "d"
    // must ask for a new drain.
    ASSERT_TRUE(queue.takeLoadedAsset());
    EXPECT_FALSE(queue.takeLoadedAsset());
    EXPECT_TRUE(queue.addLoadedAsset(result("d")));
}

TEST(AssetAsyncLoader, StartsOneToFourWorkers)
{
    TAssetFolder folder;
    // Each pair holds the ideal thread count and the expected number of workers: 8 is capped at 4,
    // and 0 is raised to 1 so that a loader has at least one worker.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {8, 4}, {0, 1}};
    for (const auto& [ideal, expected] : cases) {
        SCOPED_TRACE(ideal);
        EXPECT_EQ(TAssetAsyncLoader::workerCountFor(ideal), expected);
        // The loader receives the unclamped count, so its own worker count has to show the same
        // limits as workerCountFor.
        TAssetAsyncLoader loader(folder.helper(), ideal);
        EXPECT_EQ(loader.workerCount(), expected);
        // Threads report themselves as running some time after construction, so the count is
        // polled. The copy named wanted is needed because C++17 does not let a lambda capture a
        // structured binding such as expected directly.
        EXPECT_TRUE(
            QTest::qWaitFor([&, wanted = expected] { return loader.workQueue()->runningWorkerCount() == wanted; }));
    }
}

// The parameter is the thread count handed to the loader's constructor.
class TAssetAsyncLoaderWorkers : public testing::TestWithParam<int>
{};

// Every result once, on the loader's thread, with any number of workers;
// failures travel as errors whatever the report flag says.
TEST_P(TAssetAsyncLoaderWorkers, DeliverEveryResultOnceOnTheLoaderThread)
{
    constexpr int FileCount = 300;
    TAssetFolder folder;
    // Each file contains its own index, so a result that pairs one file's name with another file's
    // bytes can be detected.
    for (int i = 0; i < FileCount; ++i)
        folder.writeAsset(QStringLiteral("sheet-%1.bmp").arg(i), QByteArray::number(i));

    TAssetAsyncLoader loader(folder.helper(), GetParam());
    // Deliveries are counted per name, so a repeated result shows up as a count above one. The
    // handlers change these maps without a lock, since they run on the test's thread.
    std::map<QString, int> delivered;
    std::map<QString, std::string> failed;
    bool offThread = false;
    // Declared after the maps and the flag, this object is destroyed before them. That disconnects
    // both handlers while the variables they capture still exist.
    QObject context;
    QObject::connect(&loader, &TAssetAsyncLoader::assetLoaded, &context,
                     [&](const TAsset& loaded, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData) {
                         offThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
                         ++delivered[loaded.getFileName()];
                         // mid(6) drops "sheet-" and chopped(4) drops ".bmp", so "sheet-17.bmp"
                         // must carry the bytes "17".
                         EXPECT_EQ(pData->getData(), loaded.getFileName().mid(6).chopped(4).toLatin1());
                     });
    QObject::connect(&loader, &TAssetAsyncLoader::assetLoadError, &context,
                     [&](const TAsset& lost, const std::string& text) {
                         offThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
                         // Checked before the store, because assigning to the map would silently
                         // overwrite an earlier failure of the same name.
                         EXPECT_EQ(failed.count(lost.getFileName()), 0u);
                         failed[lost.getFileName()] = text;
                     });

    // Every fiftieth sheet is prioritised, six of the 300, so both classes of work are under way
    // together.
    for (int i = 0; i < FileCount; ++i)
        loader.addAsset(asset(QStringLiteral("sheet-%1.bmp").arg(i)), i % 50 == 0);
    // The two missing files differ in report flag and in priority, so an error has to get through
    // from either class.
    loader.addAsset(asset("missing-reported.bmp", true), false);
    loader.addAsset(asset("missing-silent.bmp", false), true);

    // The sizes count distinct names, so a duplicate cannot stand in for a missing result: 300
    // sheets and 2 failures make 302. The limit of 30 seconds replaces the shorter default of
    // qWaitFor.
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.size() + failed.size() == FileCount + 2; }, 30000));
    EXPECT_FALSE(offThread);
    for (const auto& [name, count] : delivered)
        EXPECT_EQ(count, 1) << name.toStdString();
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[QStringLiteral("missing-silent.bmp")],
              "I/O error on file '" + folder.assetsPath(QStringLiteral("missing-silent.bmp")).toStdString() +
                  "': File does not exist");
    // Nothing more arrives once the queue has run dry.
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered.size(), static_cast<std::size_t>(FileCount));
}

// One worker reads the files one after another; with two or four, results may finish in a
// different order from the requests.
INSTANTIATE_TEST_SUITE_P(WorkerCounts, TAssetAsyncLoaderWorkers, testing::Values(1, 2, 4));

namespace {

// Throws what a broken helper might, by file name.
class TThrowingFileSystemHelper : public TAssetFileSystemHelper
{
public:
    using TAssetFileSystemHelper::TAssetFileSystemHelper;

    // The workers reach this through the helper's virtual read. Three names each select one kind
    // of failure, and any other name succeeds without touching the disk.
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> readAsset(const TAsset& asset) override
    {
        if (asset.getFileName() == QLatin1String("logic"))
            throw std::logic_error("broken logic");
        // An int does not derive from std::exception, so it carries no message and only a
        // catch-all handler can stop it.
        if (asset.getFileName() == QLatin1String("number"))
            throw 42;
        if (asset.getFileName() == QLatin1String("null"))
            return nullptr;
        return std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray("bytes"));
    }
};

} // namespace

TEST(AssetAsyncLoader, TurnsAnyExceptionIntoAFailedResult)
{
    // The override never calls its base class, so these reads do not depend on the null
    // constructor argument.
    auto pHelper = std::make_shared<TThrowingFileSystemHelper>(nullptr);
    TAssetAsyncLoader loader(pHelper, 2);
    QSignalSpy loaded(&loader, &TAssetAsyncLoader::assetLoaded);
    QSignalSpy failed(&loader, &TAssetAsyncLoader::assetLoadError);
    // A spy that could not connect stays empty for good, and the wait below would then time out
    // without showing why.
    ASSERT_TRUE(loaded.isValid());
    ASSERT_TRUE(failed.isValid());

    for (const char* name : {"logic", "number", "null", "fine"})
        loader.addAsset(asset(name), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.size() + failed.size() == 4; }));

    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.at(0).at(0).value<TAsset>().getFileName(), QStringLiteral("fine"));
    std::map<QString, std::string> errors;
    // Two workers may finish in any order, so the failures are looked up by name and not by
    // position.
    for (const auto& arguments : failed)
        errors[arguments.at(0).value<TAsset>().getFileName()] = arguments.at(1).value<std::string>();
    EXPECT_EQ(errors[QStringLiteral("logic")], "broken logic");
    // Neither the thrown int nor the null blob offers a text, so both get the same general
    // message.
    EXPECT_EQ(errors[QStringLiteral("number")], "unknown error");
    EXPECT_EQ(errors[QStringLiteral("null")], "unknown error");
}

namespace {

// Notes the priority of the worker thread that reads each asset.
class TPriorityRecordingHelper : public TAssetFileSystemHelper
{
public:
    using TAssetFileSystemHelper::TAssetFileSystemHelper;

    // This runs on the worker's thread, so currentThread() is the worker and its priority is the
    // one in force during the read.
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> readAsset(const TAsset& asset) override
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Priorities[asset.getFileName()] = QThread::currentThread()->priority();
        }
        return std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray("bytes"));
    }
    // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
    std::map<QString, QThread::Priority> priorities()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Priorities;
    }

private:
    // Guards m_Priorities, which worker threads write and the test's thread reads.
    std::mutex m_Mutex;
    std::map<QString, QThread::Priority> m_Priorities;
};

} // namespace

// A worker reads a prioritised asset at high priority and an ordinary one at
// normal priority, switching back and forth as its work changes class.
TEST(AssetAsyncLoader, WorkerPriorityFollowsTheClassOfTheAsset)
{
    auto pHelper = std::make_shared<TPriorityRecordingHelper>(nullptr);
    // With a single worker the same thread has to raise, lower and raise its priority again.
    TAssetAsyncLoader loader(pHelper, 1);
    QSignalSpy loaded(&loader, &TAssetAsyncLoader::assetLoaded);
    loader.addAsset(asset("first.bmp"), true);
    // Each result is awaited before the next asset is added. With all three queued together,
    // "third.bmp" would overtake "second.bmp" and the worker would switch only once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.size() == 1; }));
    loader.addAsset(asset("second.bmp"), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.size() == 2; }));
    loader.addAsset(asset("third.bmp"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.size() == 3; }));
    const std::map<QString, QThread::Priority> expected{{QStringLiteral("first.bmp"), QThread::HighPriority},
                                                        {QStringLiteral("second.bmp"), QThread::NormalPriority},
                                                        {QStringLiteral("third.bmp"), QThread::HighPriority}};
    EXPECT_EQ(pHelper->priorities(), expected);
}

TEST(AssetAsyncLoader, TakesNoWorkAfterTerminate)
{
    TAssetFolder folder;
    folder.writeAsset(QStringLiteral("late.bmp"), "late");
    // Held outside the inner scope, so the queue can still be inspected after the loader is
    // destroyed.
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> pQueue;
    {
        TAssetAsyncLoader loader(folder.helper(), 2);
        pQueue = loader.workQueue();
        QSignalSpy loaded(&loader, &TAssetAsyncLoader::assetLoaded);
        // Both workers must be seen running first. Otherwise the wait for zero below could succeed
        // before they had even started.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pQueue->runningWorkerCount() == 2; }));
        loader.terminate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pQueue->runningWorkerCount() == 0; }));

        // This file exists, so a worker that was still taking work would deliver it and the spy
        // would record a signal.
        loader.addAsset(asset("late.bmp"), true);
        loader.addAsset(asset("later.bmp"), false);
        // Moves "later.bmp" from pending to prioritised, which is why the final count is 2 and not
        // 1.
        loader.priorityLoadOfSpritesheet(QStringLiteral("later.bmp"));
        QCoreApplication::processEvents();
        EXPECT_EQ(loaded.size(), 0);
    }
    // The loader is gone and its threads joined: the work is still queued.
    EXPECT_EQ(pQueue->prioritizedCount(), 2);
}

TEST(AssetAsyncLoader, ABatchReachesTheQueueWhenItEnds)
{
    TAssetFolder folder;
    TAssetAsyncLoader loader(folder.helper(), 1);
    const std::shared_ptr<TAssetAsyncLoaderWorkQueue> pQueue = loader.workQueue();
    // Stopped workers leave the queue to the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pQueue->runningWorkerCount() == 1; }));
    loader.terminate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pQueue->runningWorkerCount() == 0; }));
    {
        // While this object lives, added assets are held back from the queue; they are handed over
        // when it goes out of scope at the closing brace.
        const TAssetAsyncLoader::TBatch batch(loader);
        loader.addAsset(asset("sheet", true, EAssetType::SPRITE), false);
        loader.addAsset(asset("appearances"), true);
        // Repeats the name "sheet" with another type and report flag, so the handover has to
        // settle a duplicate.
        loader.addAsset(asset("sheet", false, EAssetType::MAP), false);
        loader.addAsset(asset("sounds"), true);
        EXPECT_EQ(pQueue->pendingCount(), 0);
        EXPECT_EQ(pQueue->prioritizedCount(), 0);
    }
    // As if added one by one: the later entry of a name replaces the
    // earlier, prioritised ones keep their order.
    EXPECT_EQ(pQueue->pendingCount(), 1);
    EXPECT_EQ(pQueue->prioritizedCount(), 2);
    EXPECT_EQ(takeName(*pQueue), QStringLiteral("appearances"));
    EXPECT_EQ(takeName(*pQueue), QStringLiteral("sounds"));
    const auto last = pQueue->takeNextAsset();
    ASSERT_TRUE(last);
    // The second "sheet" wins, just as it does when assets are added to the queue directly.
    EXPECT_EQ(last->m_Asset, asset("sheet", false, EAssetType::MAP));

    // Without a batch an asset is queued at once.
    loader.addAsset(asset("alone"), false);
    // The three takes above emptied the queue, so the single pending entry is "alone".
    EXPECT_EQ(pQueue->pendingCount(), 1);
}
