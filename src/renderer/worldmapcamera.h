// Maps the sheared world of fields and floors onto the pixels of a view: a
// position in sub-field units on a floor, a zoom and a view size, kept as two
// matrices. The field (x, y, z) covers the 32 × 32 square at
// (32·(x + z), 32·(y + z)) of the unscaled plane.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "coordinates/worldmapcuboid.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QRect>

namespace orvan::renderer {

class TWorldMapCamera : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapCamera(QObject* pParent = nullptr);

    void updateTransformations();
    void setSubfieldPosition(const worldmap::TWorldMapSubfieldCoordinate& position);
    // Keeps the map point under the reference point in place.
    void setScaleFactor(float scaleFactor);
    worldmap::TWorldMapSubfieldCoordinate viewPointToSubfieldCoordinate(const QPoint& point) const;
    worldmap::TWorldMapCoordinate coordinateAtPoint(const QPoint& point) const;
    void moveSubfieldCoordinateToViewPoint(const worldmap::TWorldMapSubfieldCoordinate& coordinate,
                                           const QPoint& point);
    void centerAtSubfieldCoordinate(const worldmap::TWorldMapSubfieldCoordinate& coordinate);
    void setReferencePoint(const QPoint& point);
    // Dragging by a view distance from the reference point.
    void moveDistanceRelativeToReferencePoint(const QPoint& distance);
    // Switches floors over the same ground; always announces a change.
    void changeLayerWithIsometricProjection(int layer);
    void setViewportSize(int width, int height);
    worldmap::TWorldMapCuboid getVisibleArea() const;
    worldmap::TWorldMapCuboid getVisibleAreaOnGroundFloor() const;
    QRect mapAreaToViewRect(const worldmap::TWorldMapCuboid& area) const;

    const QMatrix4x4& getScaledViewMatrix() const { return m_ScaledViewMatrix; }
    const worldmap::TWorldMapSubfieldCoordinate& getTopLeftSubfieldCoordinate() const
    {
        return m_TopLeftSubfieldCoordinate;
    }
    const QPoint& getReferencePoint() const { return m_ReferencePoint; }
    const worldmap::TWorldMapSubfieldCoordinate& getReferenceCoordinate() const { return m_ReferenceCoordinate; }
    float getScaleFactor() const { return m_ScaleFactor; }
    int getViewportWidth() const { return m_ViewportWidth; }
    int getViewportHeight() const { return m_ViewportHeight; }

signals:
    void cameraViewportChanged();
    void geometryIntialized();

private:
    QPoint inverseMapped(const QPoint& point) const;
    void storePositionIfChanged(const worldmap::TWorldMapSubfieldCoordinate& position);

    QMatrix4x4 m_ScaledViewMatrix;
    QMatrix4x4 m_ViewMatrix;
    worldmap::TWorldMapSubfieldCoordinate m_TopLeftSubfieldCoordinate{0, 0, 0};
    QPoint m_ReferencePoint{0, 0};
    worldmap::TWorldMapSubfieldCoordinate m_ReferenceCoordinate{0, 0, 0};
    float m_ScaleFactor = 1.0f;
    qint32 m_ViewportWidth = -1;
    qint32 m_ViewportHeight = -1;
    bool m_GeometryInitialized = false;
};

} // namespace orvan::renderer
