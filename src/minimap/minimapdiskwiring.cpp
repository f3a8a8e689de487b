/*
 * Joins the storages, the disk side and the save timer by signals and slots, so that none of them
 * calls another directly. A marker change starts the timer, its timeout lets the marker storage
 * emit the content, and the disk side writes it. Loaded data and failure reports come back over
 * connections in the other direction. Tile requests go the same way but without the timer.
 */
#include "minimap/minimapdiskwiring.h"

#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"

#include <QTimer>

namespace orvan::minimap {

// Meant to run once for a set of objects: a second call would add every connection again, and each
// request would be handled twice. The connections hold raw pointers and extend no lifetime; Qt
// drops them when either end is destroyed.
void connectMinimapStoragesToDisk(const std::shared_ptr<TMinimapTileStorage>& pTileStorage,
                                  const std::shared_ptr<TMinimapMarkerStorage>& pMarkerStorage,
                                  const std::shared_ptr<TMinimapDiskIO>& pDiskIO, QTimer& markerSaveTimer)
{
    markerSaveTimer.setSingleShot(true);
    // A timer with interval 0 fires when control is next back in the event loop. Starting it again
    // while it runs only restarts it, so ten changes made in one go give one timeout.
    markerSaveTimer.setInterval(0);
    if (pMarkerStorage) {
        QObject::connect(pMarkerStorage.get(), &TMinimapMarkerStorage::requestDelayedCallback, &markerSaveTimer,
                         qOverload<>(&QTimer::start));
        QObject::connect(&markerSaveTimer, &QTimer::timeout, pMarkerStorage.get(),
                         &TMinimapMarkerStorage::onDelayedCallback);
    }
    // The timer connections above are made even without a disk side; only the file traffic is left
    // out.
    if (!pDiskIO)
        return;
    if (pMarkerStorage) {
        QObject::connect(pMarkerStorage.get(), &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
                         pDiskIO.get(), &TMinimapDiskIO::saveMinimapMarkerFileContentToDiskIfPossible);
        QObject::connect(pDiskIO.get(), &TMinimapDiskIO::loadingMinimapMarkersSucceeded, pMarkerStorage.get(),
                         &TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
        QObject::connect(pDiskIO.get(), &TMinimapDiskIO::minimapMarkersFileMustNotBeWritten, pMarkerStorage.get(),
                         &TMinimapMarkerStorage::onMarkersFileMustNotBeWritten);
        QObject::connect(pDiskIO.get(), &TMinimapDiskIO::savingMinimapMarkersFailed, pMarkerStorage.get(),
                         &TMinimapMarkerStorage::onSavingMarkersFailed);
    }
    if (pTileStorage) {
        QObject::connect(pTileStorage.get(), &TMinimapTileStorage::startLoadingMinimapTileFromDisk, pDiskIO.get(),
                         &TMinimapDiskIO::loadTileFromFileSystemIfItExists);
        QObject::connect(pTileStorage.get(), &TMinimapTileStorage::startSavingMinimapTileToDisk, pDiskIO.get(),
                         &TMinimapDiskIO::saveTileToFileSystemIfPossible);
        // Queued, so the storage takes in the tile on a later pass of the event loop and not
        // inside the disk side's emit, even on the same thread. The tile is copied into the event.
        QObject::connect(pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded, pTileStorage.get(),
                         &TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
        QObject::connect(pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed, pTileStorage.get(),
                         &TMinimapTileStorage::loadingMinimapTileFailed);
        QObject::connect(pDiskIO.get(), &TMinimapDiskIO::savingMinimapTileFailed, pTileStorage.get(),
                         &TMinimapTileStorage::savingMinimapTileFailed);
    }
}

} // namespace orvan::minimap
