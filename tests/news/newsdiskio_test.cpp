/*
 * Runs the asynchronous news disk object against a real temporary folder and checks what loading
 * and saving leave in memory and on disk. The fixture gives each test its own folder, and a test
 * puts raw bytes there, loads them and looks at the data carried by the success signal. Saves are
 * only queued by the call, so a test waits for the pending tasks before it looks at the write
 * counter or the file. The file helper is shared between the test and the disk object, which lets
 * a test make writes or renames fail.
 */
#include "news/newsdiskio.h"
#include "news/newsstorage.h"

#include "newstestsupport.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace orvan::news;
using orvan::newstest::TTestFiles;

class NewsDiskIOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that was never created.
        ASSERT_TRUE(m_Base.isValid());
        m_pFiles = std::make_shared<TTestFiles>(m_Base.path());
        m_pDiskIO = std::make_unique<TNewsDiskIOAsync>(m_pFiles);
    }

    // Writes past the helper, so the bytes may be broken JSON and compendiumWrites stays
    // untouched. The QFile destructor flushes and closes the file before the caller goes on to
    // load it.
    void placeCompendium(const QByteArray& bytes)
    {
        QFile file(m_pFiles->getCompendiumFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The data the load signals, after waiting for it.
    std::shared_ptr<TNewsData> load()
    {
        // The spy must exist before the load starts, or an early signal would be missed.
        QSignalSpy loaded(m_pDiskIO.get(), &TNewsDiskIO::loadingNewsDataSucceeded);
        m_pDiskIO->loadNewsDataFromDiskIfPossible();
        // Waiting runs the event loop, which delivers results queued from another thread. After
        // ten seconds without a signal the caller gets null.
        if (!QTest::qWaitFor([&] { return loaded.count() > 0; }, 10000))
            return nullptr;
        return loaded.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    }

    QStringList cacheFiles() const
    {
        // Lists whatever lies in the cache folder, so renamed or left-over files show up as well
        // as the compendium.
        return QDir(m_pFiles->getFolderPath(orvan::shared::EFolder::Cache)).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir m_Base;
    std::shared_ptr<TTestFiles> m_pFiles;
    std::unique_ptr<TNewsDiskIOAsync> m_pDiskIO;
};

TEST_F(NewsDiskIOTest, TheGeneratedCompendiumLoadsWholeOnTheGuiThread)
{
    placeCompendium(orvan::newstest::readAssetFile("userfiles/cache/compendium.json"));
    const auto pData = load();
    ASSERT_TRUE(pData);
    ASSERT_EQ(pData->entries.size(), 25u);
    EXPECT_EQ(pData->maxEditDate, 1767225600);
    // An entry left on a worker thread would have its queued slots run there, so each one must
    // belong to the application's thread.
    for (const auto& pEntry : pData->entries)
        EXPECT_EQ(pEntry->thread(), QCoreApplication::instance()->thread());
    const auto it =
        std::find_if(pData->entries.begin(), pData->entries.end(), [](const auto& p) { return p->id() == 1002; });
    ASSERT_NE(it, pData->entries.end());
    EXPECT_TRUE((*it)->text().contains(QStringLiteral("<a href=")));
}

// No file is still a successful load: the data is empty but not null. Merging it makes the account
// flags known, with the returner flag false.
TEST_F(NewsDiskIOTest, AMissingFileGivesAnEmptyCompendiumThatSetsTheFlags)
{
    const auto pData = load();
    ASSERT_TRUE(pData);
    EXPECT_TRUE(pData->entries.empty());
    TNewsStorage storage(orvan::testsupport::TSettableClockService::atSeconds(0));
    storage.mergeDiskNewsData(pData);
    EXPECT_TRUE(storage.accountFlagsKnown());
    EXPECT_FALSE(storage.isReturner());
    EXPECT_FALSE(storage.hasEntries());
}

TEST_F(NewsDiskIOTest, ACutFileIsMovedAsideAndGivesAnEmptyCompendium)
{
    const QByteArray cut = orvan::newstest::readAssetFile("userfiles/cache/compendium-cut.json");
    ASSERT_FALSE(cut.isEmpty());
    placeCompendium(cut);
    const auto pData = load();
    ASSERT_TRUE(pData);
    EXPECT_TRUE(pData->entries.empty());
    const QStringList files = cacheFiles();
    // One file in total means the broken one was renamed and not copied, and that no fresh
    // compendium was written beside it.
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.front().startsWith(QStringLiteral("compendium.json.broken-"))) << files.front().toStdString();
    QFile aside(m_pFiles->getFolderPath(orvan::shared::EFolder::Cache) + QLatin1Char('/') + files.front());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), cut) << "the user's bytes survive";
}

// A disk on which nothing can be renamed.
class TNoRenameFiles : public ::shared::TFileSystemHelper
{
public:
    void renameFile(const QString&, const QString&) override { throw std::runtime_error("the file is busy"); }
};

// A broken file that cannot be moved aside is never overwritten: the user's
// bytes stay, and the run writes no compendium.
TEST_F(NewsDiskIOTest, ABrokenFileThatCannotMoveAsideIsNotOverwritten)
{
    // SetUp built the disk object with the ordinary helper, so both are replaced to make the
    // failing rename take effect.
    m_pFiles = std::make_shared<TTestFiles>(m_Base.path(), std::make_shared<TNoRenameFiles>());
    m_pDiskIO = std::make_unique<TNewsDiskIOAsync>(m_pFiles);
    const QByteArray cut = orvan::newstest::readAssetFile("userfiles/cache/compendium-cut.json");
    ASSERT_FALSE(cut.isEmpty());
    placeCompendium(cut);
    const auto pData = load();
    ASSERT_TRUE(pData);
    EXPECT_TRUE(pData->entries.empty());
    m_pDiskIO->saveNewsDataToDiskIfPossible(std::make_shared<TNewsData>());
    // A save that is held back does not count as a failed task, so the wait still returns true.
    EXPECT_TRUE(m_pDiskIO->waitForPendingTasks());
    EXPECT_EQ(m_pFiles->compendiumWrites.load(), 0);
    QFile kept(m_pFiles->getCompendiumFilePath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), cut);
}

TEST_F(NewsDiskIOTest, TwoSavesWriteInOrderAndTheSecondWins)
{
    auto first = std::make_shared<TNewsData>();
    first->maxEditDate = 1;
    auto second = std::make_shared<TNewsData>();
    second->maxEditDate = 2;
    // Both saves are queued before any wait. A count of 2 shows that neither was dropped or
    // merged, and the loaded edit date 2 shows that they ran in order.
    m_pDiskIO->saveNewsDataToDiskIfPossible(first);
    m_pDiskIO->saveNewsDataToDiskIfPossible(second);
    EXPECT_TRUE(m_pDiskIO->waitForPendingTasks());
    EXPECT_EQ(m_pFiles->compendiumWrites.load(), 2);
    EXPECT_EQ(load()->maxEditDate, 2);
}

TEST_F(NewsDiskIOTest, AFailedWriteIsLoggedAndTheStorageKeepsItsData)
{
    TNewsStorage storage(orvan::testsupport::TSettableClockService::atSeconds(0));
    // The disk object is the connection's context, so the lambda is no longer called once that
    // object is destroyed.
    QObject::connect(&storage, &TNewsStorage::startSavingNewsDataToDisk, m_pDiskIO.get(),
                     [this](std::shared_ptr<TNewsData> pData) { m_pDiskIO->saveNewsDataToDiskIfPossible(pData); });
    auto pPage = std::make_shared<TNewsData>();
    pPage->entries.push_back(std::make_shared<TNewsEntry>(4, 0, ENewsCategory::Support, ENewsType::Regular, QString(),
                                                          QString(), QDateTime(), 0));
    storage.mergeServerNewsData(pPage);
    // The flag changes only while no save is pending, since the write that reads it may run on
    // another thread.
    m_pFiles->failWrites = true;
    storage.saveToDisk();
    EXPECT_TRUE(m_pDiskIO->waitForPendingTasks());
    // The helper throws before it counts, so a failed write leaves the counter at 0 and no file
    // behind.
    EXPECT_EQ(m_pFiles->compendiumWrites.load(), 0);
    EXPECT_FALSE(QFile::exists(m_pFiles->getCompendiumFilePath()));
    EXPECT_NE(storage.entryById(4), nullptr);
    m_pFiles->failWrites = false;
    // The storage still holds entry 4, so a plain second save is enough to get it onto the disk.
    storage.saveToDisk();
    EXPECT_TRUE(m_pDiskIO->waitForPendingTasks());
    EXPECT_EQ(load()->entries.size(), 1u);
}
