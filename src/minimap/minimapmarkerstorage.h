// The player's minimap markers, one per field, for the whole client (not per
// character). Every change is announced and, through the client's
// zero-interval timer, saved once per pass of the event loop.
//
// The markers file is a user file: nothing is written before it was read or
// found missing, nothing is written when it could not be read, and a failed
// write leaves the changes unsaved so that the next save writes them again.
#pragma once

#include "minimap/minimapmarker.h"

#include <QObject>

#include <functional>
#include <vector>

namespace orvan::minimap {

class TMinimapMarkerStorage : public QObject
{
    Q_OBJECT

public:
    using TMarkerList = std::vector<std::shared_ptr<TMinimapMarker>>;

    explicit TMinimapMarkerStorage(QObject* pParent = nullptr);
    ~TMinimapMarkerStorage() override;

    virtual std::shared_ptr<TMinimapMarker> getMarker(const worldmap::TWorldMapCoordinate& field) const;
    virtual void setMarker(const TMinimapMarker& marker);
    virtual void removeMarker(const worldmap::TWorldMapCoordinate& field);
    // The markers whose field the test accepts, in key order.
    virtual TMarkerList getMarkersWhere(const std::function<bool(const worldmap::TWorldMapCoordinate&)>& test) const;
    virtual TMarkerList getAllMarkers() const;
    virtual void saveMarkers();
    virtual bool hasUnsavedChanges() const;
    // True once the markers file was read or found missing, and writing it
    // is not blocked.
    bool canSave() const;

public slots:
    virtual void onDelayedCallback();
    virtual void setMarkersFromMinimapMarkerFile(orvan::protobuf::minimap::MinimapMarkerFileContent FileContent);
    // The disk side could not read the file, or could not move a damaged one
    // aside: writing it would lose the user's markers.
    void onMarkersFileMustNotBeWritten();
    void onSavingMarkersFailed();

signals:
    void requestDelayedCallback();
    void markersChanged();
    void startSavingMinimapMarkerFileContentToDisk(
        std::shared_ptr<orvan::protobuf::minimap::MinimapMarkerFileContent> pContent);

private:
    void changed();

    TMinimapMarkerMap m_Markers;
    bool m_bUnsavedChanges = false;
    bool m_bFileRead = false;
    bool m_bSavingBlocked = false;
};

} // namespace orvan::minimap
