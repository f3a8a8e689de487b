// The wiring between the minimap's storages and their disk side, made once by
// the client: tile loads and saves, the markers file, the zero-interval timer
// that saves a burst of marker changes once, and the failure reports that
// keep unsaved changes.
#pragma once

#include <memory>

class QTimer;

namespace orvan::minimap {

class TMinimapDiskIO;
class TMinimapMarkerStorage;
class TMinimapTileStorage;

void connectMinimapStoragesToDisk(const std::shared_ptr<TMinimapTileStorage>& pTileStorage,
                                  const std::shared_ptr<TMinimapMarkerStorage>& pMarkerStorage,
                                  const std::shared_ptr<TMinimapDiskIO>& pDiskIO, QTimer& markerSaveTimer);

} // namespace orvan::minimap
