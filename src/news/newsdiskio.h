// The news of the last run, kept in "compendium.json" of the cache folder,
// read and written on one worker thread so that the GUI never waits for the
// disk. A file that does not read whole is moved aside before anything is
// written over it; when that fails, nothing is written this run.
#pragma once

#include "news/newsdata.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::news {

class TNewsDiskIO : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void loadNewsDataFromDiskIfPossible() = 0;
    virtual void saveNewsDataToDiskIfPossible(std::shared_ptr<orvan::news::TNewsData> pData) = 0;
    virtual bool waitForPendingTasks() = 0;

signals:
    void loadingNewsDataSucceeded(std::shared_ptr<orvan::news::TNewsData> pNewsData);
};

class TNewsDiskIOAsync : public TNewsDiskIO
{
    Q_OBJECT

public:
    explicit TNewsDiskIOAsync(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles);
    ~TNewsDiskIOAsync() override;

    void loadNewsDataFromDiskIfPossible() override;
    void saveNewsDataToDiskIfPossible(std::shared_ptr<orvan::news::TNewsData> pData) override;
    bool waitForPendingTasks() override;

    // Runs on the worker: the compendium, empty for a missing or damaged
    // file (moved aside); throws std::runtime_error for other read errors.
    std::shared_ptr<TNewsData> loadOnWorker();
    void saveOnWorker(const std::shared_ptr<TNewsData>& pData);

private:
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFiles;
    QThreadPool m_Pool;
    // Set when a damaged file could not be moved aside: writing would
    // replace the user's bytes.
    std::atomic<bool> m_bWritingBlocked{false};
};

} // namespace orvan::news
