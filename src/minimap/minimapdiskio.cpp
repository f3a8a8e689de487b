/*
 * Loads and saves minimap tiles, each a pair of PNG pictures, and the marker file. The base class
 * does the blocking work and reports through return values. The asynchronous class queues that
 * work on a pool of one thread and turns the results into signals on its own thread. With a single
 * thread, jobs run in the order they were queued, so a load queued after a save finds the saved
 * file. Damaged files are moved aside, and marker saving is reported as blocked when the existing
 * file could otherwise be lost.
 */
#include "minimap/minimapdiskio.h"

#include "config/brokenfile.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace orvan::minimap {

namespace {

Q_LOGGING_CATEGORY(lcMinimapDiskIO, "orvan.minimap.diskio")

QString originText(const TMinimapTileID& origin)
{
    return QStringLiteral("%1,%2,%3").arg(origin.getX()).arg(origin.getY()).arg(origin.getZ());
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // save reports failure through its return value. Throwing a runtime_error instead lets
    // writeTile handle it in the same catch as a failed file write.
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("the picture could not be encoded as PNG");
    return bytes;
}

// Runs the job on the pool and hands its result to the GUI thread.
template <typename Result, typename Job, typename Done>
void runJob(QObject* pOwner, QThreadPool* pPool, Job job, Done done)
{
    // The owner is the watcher's parent, so destroying the owner also destroys the watcher and
    // done is then not called.
    auto* pWatcher = new QFutureWatcher<Result>(pOwner);
    QObject::connect(pWatcher, &QFutureWatcher<Result>::finished, pOwner, [pWatcher, done]() {
        const Result result = pWatcher->result();
        // This runs inside the watcher's own signal, so deleting it directly would destroy the
        // sender during its emission. The deletion waits for the event loop.
        pWatcher->deleteLater();
        // done emits signals and so may run foreign slots. An exception must not travel from here
        // into Qt's event loop.
        try {
            done(result);
        } catch (const std::exception& error) {
            qCWarning(lcMinimapDiskIO) << "Reporting a minimap disk job failed:" << error.what();
        }
    });
    // Set only after the connection is made, so even a job that ends at once is reported.
    pWatcher->setFuture(QtConcurrent::run(pPool, job));
}

} // namespace

TMinimapDiskIO::TMinimapDiskIO(std::shared_ptr<shared::TOrvanFileSystemHelper> pFileSystemHelper, QObject* pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // Registered by name so that these types can be carried in queued signals, where Qt has to
    // copy the arguments.
    qRegisterMetaType<TMinimapTile>("orvan::minimap::TMinimapTile");
    qRegisterMetaType<TMinimapTileID>("orvan::minimap::TMinimapTileID");
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<orvan::minimap::TMinimapTile>");
    qRegisterMetaType<protobuf::minimap::MinimapMarkerFileContent>(
        "orvan::protobuf::minimap::MinimapMarkerFileContent");
}

TMinimapDiskIO::~TMinimapDiskIO() = default;

// Null covers both a tile that was never saved, which is silent, and one that could not be loaded,
// which leaves a warning.
std::shared_ptr<TMinimapTile> TMinimapDiskIO::readTile(const TMinimapTileID& origin)
{
    try {
        ::shared::TFileSystemHelper& files = *m_pFileSystemHelper->getFileSystemHelper();
        const QString colorPath = m_pFileSystemHelper->getMinimapColorImagePath(origin);
        const QString waypointPath = m_pFileSystemHelper->getMinimapWaypointCostImagePath(origin);
        const bool colorExists = files.fileExists(colorPath);
        const bool waypointExists = files.fileExists(waypointPath);
        // Gives up quietly only if both files are missing. With just one present, the other
        // pointer stays null, the pair check fails and the tile is treated as damaged.
        if (!colorExists && !waypointExists)
            return nullptr;
        const std::shared_ptr<QImage> pColor =
            colorExists ? m_pFileSystemHelper->readMinimapColorImage(origin) : nullptr;
        const std::shared_ptr<QImage> pWaypoint =
            waypointExists ? m_pFileSystemHelper->readMinimapWaypointCostImage(origin) : nullptr;
        // The null checks come first because the picture checks dereference the pointers.
        if (pColor && pWaypoint && TMinimapTile::isValidPicture(*pColor) && TMinimapTile::isValidPicture(*pWaypoint))
            return std::make_shared<TMinimapTile>(origin, *pColor, *pWaypoint);
        // A later save would replace the pair; keep the user's bytes.
        for (const QString& path : {colorPath, waypointPath}) {
            const QString backup = config::moveBrokenFileAside(files, path);
            if (!backup.isEmpty())
                qCWarning(lcMinimapDiskIO).noquote() << "Unreadable minimap picture moved to" << backup;
        }
        qCWarning(lcMinimapDiskIO).noquote() << "Failed to load minimap tile at coordinate" << originText(origin)
                                             << "due to: the pictures are not two 256 x 256 8-bit indexed images";
    } catch (const std::runtime_error& error) {
        qCWarning(lcMinimapDiskIO).noquote()
            << "Failed to load minimap tile at coordinate" << originText(origin) << "due to:" << error.what();
    }
    return nullptr;
}

bool TMinimapDiskIO::writeTile(const TMinimapTile& tile)
{
    // Taken before the try block so that the catch can still name the tile.
    const TMinimapTileID origin = tile.coordinate();
    try {
        // Both encoded first, so a picture that cannot be encoded writes neither.
        const QByteArray color = encodePng(tile.getColorImage());
        const QByteArray waypoint = encodePng(tile.getWaypointCostImage());
        ::shared::TFileSystemHelper& files = *m_pFileSystemHelper->getFileSystemHelper();
        files.writeFile(m_pFileSystemHelper->getMinimapColorImagePath(origin), color);
        files.writeFile(m_pFileSystemHelper->getMinimapWaypointCostImagePath(origin), waypoint);
        return true;
    } catch (const std::runtime_error& error) {
        qCWarning(lcMinimapDiskIO).noquote()
            << "Failed to write minimap tile at coordinate" << originText(origin) << "to disk due to:" << error.what();
    }
    return false;
}

// Content without a block is the normal case, and also covers a missing, empty or successfully
// backed up file. Content with a block means a damaged file that could not be moved. No content
// with a block means the file could not be read.
TMinimapDiskIO::TMarkerFileReadResult TMinimapDiskIO::readMarkerFile()
{
    TMarkerFileReadResult result;
    try {
        ::shared::TFileSystemHelper& files = *m_pFileSystemHelper->getFileSystemHelper();
        const QString path = m_pFileSystemHelper->getMinimapMarkersFilePath();
        auto pContent = std::make_shared<protobuf::minimap::MinimapMarkerFileContent>();
        if (!files.fileExists(path)) {
            // A missing file is not an error: the caller gets empty content and may save later.
            result.pContent = pContent;
            return result;
        }
        QByteArray bytes;
        bool tooLarge = false;
        try {
            bytes = files.readFile(path);
        } catch (const ::shared::TFileTooLargeError& error) {
            // Remembered instead of returning, so an oversized file takes the same way aside as
            // one that does not parse. The content then stays empty.
            tooLarge = true;
            qCWarning(lcMinimapDiskIO).noquote() << "The minimap markers file is damaged:" << error.what();
        }
        // An empty file holds nothing worth keeping, so it is noted but neither moved aside nor a
        // reason to block saving.
        if (!tooLarge && bytes.isEmpty()) {
            config::noteEmptyUserFile(path);
            result.pContent = pContent;
            return result;
        }
        // The parser is skipped for an oversized file, as there are no bytes to give it. After a
        // failed parse the message keeps what was read up to the damage, so those markers are
        // still returned.
        if (tooLarge || !pContent->ParseFromArray(bytes.constData(), bytes.size())) {
            if (!tooLarge)
                qCWarning(lcMinimapDiskIO) << "The minimap markers file does not parse whole; keeping the"
                                           << pContent->markers_size() << "markers read";
            try {
                const QString backup = config::moveBrokenFileAside(files, path);
                qCWarning(lcMinimapDiskIO).noquote() << "The damaged minimap markers file was moved to" << backup;
            } catch (const std::runtime_error& error) {
                // The damaged file is still in its place here, and a save would overwrite the
                // user's only copy.
                result.bSavingBlocked = true;
                qCCritical(lcMinimapDiskIO).noquote()
                    << "The damaged minimap markers file could not be moved aside; markers are not saved this run:"
                    << error.what();
            }
        }
        result.pContent = pContent;
    } catch (const std::runtime_error& error) {
        // Without content the asynchronous load emits only the signal that forbids writing, and no
        // success.
        result.pContent.reset();
        result.bSavingBlocked = true;
        qCDebug(lcMinimapDiskIO).noquote() << "Did not load any minimap markers from disk due to:" << error.what();
        qCWarning(lcMinimapDiskIO) << "The minimap markers file could not be read; markers are not saved this run";
    }
    return result;
}

bool TMinimapDiskIO::writeMarkerFile(const protobuf::minimap::MinimapMarkerFileContent& content)
{
    try {
        const std::string bytes = content.SerializeAsString();
        // The length is passed explicitly because serialized data can contain zero bytes, which
        // would otherwise end the array early.
        m_pFileSystemHelper->writeMinimapMarkersFile(QByteArray(bytes.data(), int(bytes.size())));
        return true;
    } catch (const std::runtime_error& error) {
        qCWarning(lcMinimapDiskIO).noquote() << "Failed to write minimap markers to disk due to:" << error.what();
    }
    return false;
}

TMinimapDiskIOAsync::TMinimapDiskIOAsync(std::shared_ptr<shared::TOrvanFileSystemHelper> pFileSystemHelper,
                                         QObject* pParent)
    : TMinimapDiskIO(std::move(pFileSystemHelper), pParent)
    , m_pThreadPool(std::make_shared<QThreadPool>())
{
    // One thread keeps the jobs in order and stops two of them from touching the same file at
    // once.
    m_pThreadPool->setMaxThreadCount(1);
}

TMinimapDiskIOAsync::~TMinimapDiskIOAsync()
{
    // Queued jobs use this object and its file system helper, so they must end before either is
    // destroyed. Their results are no longer reported, since the watchers are destroyed with this
    // object.
    m_pThreadPool->waitForDone();
}

void TMinimapDiskIOAsync::loadTileFromFileSystemIfItExists(TMinimapTileID origin)
{
    // The origin is captured by value because the job runs after this call has returned.
    runJob<std::shared_ptr<TMinimapTile>>(
        this, m_pThreadPool.get(), [this, origin]() { return readTile(origin); },
        [this, origin](const std::shared_ptr<TMinimapTile>& pTile) {
            if (pTile)
                emit loadingMinimapTileSucceeded(*pTile);
            else
                emit loadingMinimapTileFailed(origin);
        });
}

void TMinimapDiskIOAsync::saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> pTile)
{
    // An unmodified tile has nothing new to store, so it is skipped without a signal.
    if (!pTile || !pTile->isModified())
        return;
    // Both lambdas hold the shared pointer, which keeps the tile alive until a failure has been
    // reported. The worker reads this same object, not a copy, so it should not be changed while
    // the job is pending. Success emits nothing.
    runJob<bool>(
        this, m_pThreadPool.get(), [this, pTile]() { return writeTile(*pTile); },
        [this, pTile](bool written) {
            if (!written)
                emit savingMinimapTileFailed(pTile);
        });
}

void TMinimapDiskIOAsync::loadMinimapMarkerFileContentFromDiskIfPossible()
{
    runJob<TMarkerFileReadResult>(
        this, m_pThreadPool.get(), [this]() { return readMarkerFile(); },
        [this](const TMarkerFileReadResult& result) {
            // Blocked first, so nothing is saved on the back of the load.
            if (result.bSavingBlocked)
                emit minimapMarkersFileMustNotBeWritten();
            // Can follow the blocking signal: markers rescued from a damaged file are still
            // delivered although they may not be saved.
            if (result.pContent)
                emit loadingMinimapMarkersSucceeded(*result.pContent);
        });
}

void TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible(
    std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent> pContent)
{
    // Null is ignored, with neither a job nor a failure signal.
    if (!pContent)
        return;
    runJob<bool>(
        this, m_pThreadPool.get(), [this, pContent]() { return writeMarkerFile(*pContent); },
        [this](bool written) {
            if (!written)
                emit savingMinimapMarkersFailed();
        });
}

void TMinimapDiskIOAsync::waitForPendingJobs()
{
    // Waits for the disk work only. The result signals still need the event loop of this object's
    // thread, so they arrive after this returns.
    m_pThreadPool->waitForDone();
}

} // namespace orvan::minimap
