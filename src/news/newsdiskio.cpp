/*
 * Loads and saves the news cache as tasks on a pool owned by this object, so callers return at
 * once. A load parses on the worker, hands its entries to the main thread and comes back through a
 * future watcher as loadingNewsDataSucceeded; a save only logs its failures. Both tasks share the
 * blocked flag, which a load sets and later saves obey.
 */
#include "news/newsdiskio.h"

#include "config/brokenfile.h"
#include "news/newslogging.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace orvan::news {

TNewsDiskIOAsync::TNewsDiskIOAsync(std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles)
    : m_pFiles(std::move(pFiles))
{
    registerNewsMetaTypes();
    // One thread makes tasks run in the order they were queued, so a save queued after a load sees
    // the flag that load may have set and never writes while the file is being read.
    m_Pool.setMaxThreadCount(1);
}

TNewsDiskIOAsync::~TNewsDiskIOAsync()
{
    // Queued tasks capture this, so they must end while the members still exist.
    m_Pool.waitForDone();
}

std::shared_ptr<TNewsData> TNewsDiskIOAsync::loadOnWorker()
{
    const QString path = m_pFiles->getCompendiumFilePath();
    auto& files = *m_pFiles->getFileSystemHelper();
    bool parseFailed = false;
    const QJsonDocument document = files.readJsonFileAsQJsonDocument(path, parseFailed);
    // Valid JSON whose top level is an array counts as broken too; a null document without a parse
    // failure goes on and is read as empty news.
    if (parseFailed || (!document.isNull() && !document.isObject())) {
        try {
            const QString backup = orvan::config::moveBrokenFileAside(files, path);
            qCWarning(lcNews) << "The news cache" << path << "did not read; moved it aside to" << backup;
        } catch (const std::runtime_error& error) {
            m_bWritingBlocked = true;
            qCWarning(lcNews) << "The news cache" << path
                              << "did not read and could not be moved aside:" << error.what()
                              << "- it is not written this run";
        }
        return std::make_shared<TNewsData>();
    }
    auto pData = readNewsData(document);
    QThread* pMainThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    // The entries were created on this worker, and a QObject can only be pushed to another thread
    // from the one it lives in, so the move has to happen here.
    if (pMainThread) {
        for (const auto& pEntry : pData->entries)
            pEntry->moveToThread(pMainThread);
    }
    return pData;
}

void TNewsDiskIOAsync::loadNewsDataFromDiskIfPossible()
{
    auto* pWatcher = new QFutureWatcher<std::shared_ptr<TNewsData>>(this);
    // Connected before setFuture so that a load that finishes at once is not missed. A null
    // result, from a load that threw, emits nothing, while a damaged file still emits empty news.
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher] {
        std::shared_ptr<TNewsData> pResult;
        if (pWatcher->isFinished() && !pWatcher->isCanceled())
            pResult = pWatcher->result();
        pWatcher->deleteLater();
        if (pResult)
            emit loadingNewsDataSucceeded(pResult);
    });
    pWatcher->setFuture(QtConcurrent::run(&m_Pool, [this]() -> std::shared_ptr<TNewsData> {
        try {
            return loadOnWorker();
        } catch (const std::runtime_error& error) {
            qCDebug(lcNews) << "Did not load compendium from disk due to:" << error.what();
        } catch (const std::exception& error) {
            qCWarning(lcNews) << "Did not load compendium from disk due to:" << error.what();
        }
        return nullptr;
    }));
}

void TNewsDiskIOAsync::saveOnWorker(const std::shared_ptr<TNewsData>& pData)
{
    if (!pData)
        return;
    if (m_bWritingBlocked) {
        qCWarning(lcNews) << "Did not write the news cache: the damaged file could not be moved aside";
        return;
    }
    try {
        // The JSON is built before the write starts, so an entry that writeNewsData rejects leaves
        // the file as it was.
        m_pFiles->writeCompendium(writeNewsData(*pData));
    } catch (const std::exception& error) {
        qCWarning(lcNews) << "Failed to write compendium to disk due to:" << error.what();
    }
}

void TNewsDiskIOAsync::saveNewsDataToDiskIfPossible(std::shared_ptr<TNewsData> pData)
{
    QtConcurrent::run(&m_Pool, [this, pData] { saveOnWorker(pData); });
}

bool TNewsDiskIOAsync::waitForPendingTasks()
{
    return m_Pool.waitForDone();
}

} // namespace orvan::news
