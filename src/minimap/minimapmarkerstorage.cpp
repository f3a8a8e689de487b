/*
 * Holds the markers in a map, with three flags that decide whether and when they are written. A
 * change sets the unsaved flag, asks for a delayed callback and announces itself; the callback
 * turns the map into file content and emits it for the disk side. Content read from disk replaces
 * the map and allows saving, while a blocked file or a failed write is reported back through
 * slots.
 */
#include "minimap/minimapmarkerstorage.h"

#include "protobuf/staticdata/minimapmarkers.pb.h"

#include <QLoggingCategory>

namespace orvan::minimap {

namespace {
Q_LOGGING_CATEGORY(lcMinimapMarkers, "orvan.minimap.markers")
}

TMinimapMarkerStorage::TMinimapMarkerStorage(QObject* pParent)
    : QObject(pParent)
{
    // Registered under the full names that the signals and slots use, since Qt looks types up by
    // that text when a queued connection has to copy them.
    qRegisterMetaType<std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent>>(
        "std::shared_ptr<orvan::protobuf::minimap::MinimapMarkerFileContent>");
    qRegisterMetaType<protobuf::minimap::MinimapMarkerFileContent>(
        "orvan::protobuf::minimap::MinimapMarkerFileContent");
}

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

// Hands out the stored object, not a copy. Changes belong in setMarker: writing through this
// pointer would neither set the unsaved flag nor announce anything.
std::shared_ptr<TMinimapMarker> TMinimapMarkerStorage::getMarker(const worldmap::TWorldMapCoordinate& field) const
{
    const auto found = m_Markers.find(field);
    return found == m_Markers.end() ? nullptr : found->second;
}

void TMinimapMarkerStorage::setMarker(const TMinimapMarker& marker)
{
    // A new object each time, so pointers handed out earlier keep the old values.
    m_Markers[marker.coordinate] = std::make_shared<TMinimapMarker>(marker);
    changed();
}

void TMinimapMarkerStorage::removeMarker(const worldmap::TWorldMapCoordinate& field)
{
    m_Markers.erase(field);
    changed();
}

TMinimapMarkerStorage::TMarkerList
TMinimapMarkerStorage::getMarkersWhere(const std::function<bool(const worldmap::TWorldMapCoordinate&)>& test) const
{
    TMarkerList markers;
    for (const auto& [field, pMarker] : m_Markers) {
        // Runs in the middle of the iteration, so the test must not add or remove markers.
        if (test(field))
            markers.push_back(pMarker);
    }
    return markers;
}

TMinimapMarkerStorage::TMarkerList TMinimapMarkerStorage::getAllMarkers() const
{
    TMarkerList markers;
    markers.reserve(m_Markers.size());
    for (const auto& entry : m_Markers)
        markers.push_back(entry.second);
    return markers;
}

bool TMinimapMarkerStorage::canSave() const
{
    return m_bFileRead && !m_bSavingBlocked;
}

void TMinimapMarkerStorage::saveMarkers()
{
    // Returns before the unsaved flag is cleared, so the changes still count as unsaved.
    if (!canSave()) {
        qCDebug(lcMinimapMarkers) << "Minimap markers not saved: the markers file"
                                  << (m_bSavingBlocked ? "must not be written this run" : "was not read yet");
        return;
    }
    // A separate copy of the markers, so later changes do not reach a write that runs on another
    // thread.
    auto pContent = createMinimapMarkerFileContent(m_Markers);
    // Cleared before the emit: a receiver may report a failure while the emit is still running,
    // and clearing afterwards would wipe out the flag that onSavingMarkersFailed has just set.
    m_bUnsavedChanges = false;
    emit startSavingMinimapMarkerFileContentToDisk(pContent);
}

bool TMinimapMarkerStorage::hasUnsavedChanges() const
{
    return m_bUnsavedChanges;
}

void TMinimapMarkerStorage::onDelayedCallback()
{
    // A direct call of saveMarkers may already have saved everything since the timer was started.
    if (m_bUnsavedChanges)
        saveMarkers();
}

void TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile(protobuf::minimap::MinimapMarkerFileContent FileContent)
{
    // A missing file arrives here as empty content and also allows saving.
    m_bFileRead = true;
    m_Markers.clear();
    const auto pMarkers = createMinimapMarkersFromFileContent(FileContent);
    for (const auto& entry : *pMarkers)
        m_Markers[entry.first] = entry.second;
    // Emitted directly and not through changed(), since markers that came from the file need no
    // save.
    emit markersChanged();
}

void TMinimapMarkerStorage::onMarkersFileMustNotBeWritten()
{
    // Nothing in this class resets the flag, so it holds as long as the storage lives.
    m_bSavingBlocked = true;
}

void TMinimapMarkerStorage::onSavingMarkersFailed()
{
    // Written again at the next change's save; no retry here, since a folder
    // that refuses writes would refuse them in a loop.
    qCWarning(lcMinimapMarkers) << "Saving the minimap markers failed; they stay marked as unsaved";
    m_bUnsavedChanges = true;
}

void TMinimapMarkerStorage::changed()
{
    // Set before the signals, because onDelayedCallback does nothing while the flag is false.
    m_bUnsavedChanges = true;
    emit requestDelayedCallback();
    emit markersChanged();
}

} // namespace orvan::minimap
