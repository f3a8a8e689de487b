// The camera of a self-contained map view (the house preview): centre, zoom,
// pixel size and floor range, with the view matrix that turns sheared
// sub-field positions into pixels. The field (x, y, z) is drawn at
// (32·(x + z), 32·(y + z)) of the unscaled plane; the matrix puts the centre's
// drawn point in the middle of the view.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "coordinates/worldmapcuboid.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <optional>

namespace orvan::renderer {

class TWorldMapCameraViewport : public QObject
{
    Q_OBJECT

public:
    explicit TWorldMapCameraViewport(QObject* pParent = nullptr);
    ~TWorldMapCameraViewport() override;

    float scaleFactor() const { return m_ScaleFactor; }
    // Recomputes the matrix and announces only a changed value.
    void setScaleFactor(float scaleFactor);
    QSize size() const { return QSize(m_Width, m_Height); }
    // A non-positive width or height stores 0 × 0. Neither the matrix nor a
    // signal follows: the next zoom, centre or refresh uses the size.
    void setSize(int width, int height);
    const QMatrix4x4& viewMatrix() const { return m_ViewMatrix; }
    const worldmap::TWorldMapSubfieldCoordinate& center() const { return m_Center; }
    // The floor is clamped into the layer range first.
    void setCenter(const worldmap::TWorldMapSubfieldCoordinate& center);
    int topLayer() const { return m_TopLayer; }
    int bottomLayer() const { return m_BottomLayer; }
    // Both clamped to 0..15, bottom raised to top; announced in any case.
    void setLayers(int top, int bottom);
    // Without a signal, for copying one camera into another.
    void setLayersSilently(int top, int bottom);
    void setAdditionalColumnsAndRows(int left, int right, int top, int bottom);

    // The map point under the pixel stays under it.
    void zoomAtPoint(float scaleFactor, const QPoint& pixel);
    void
    moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(const worldmap::TWorldMapSubfieldCoordinate& coordinate,
                                                             const QPoint& pixel);
    // Changes the floor without moving the picture.
    void translateToLayer(int floor);
    worldmap::TWorldMapSubfieldCoordinate convertToWorldMapSubfieldCoordinate(const QPoint& pixel) const;
    // (-1, -1) without a coordinate.
    QPoint
    convertCoordinateToStretchedPixelCoordinate(const std::optional<worldmap::TWorldMapCoordinate>& coordinate) const;
    QPoint convertSubfieldCoordinateToStretchedPixelCoordinate(
        const std::optional<worldmap::TWorldMapSubfieldCoordinate>& coordinate) const;
    worldmap::TWorldMapSubfieldCoordinate centerLayerTopLeftSubfieldCoordinate() const;
    worldmap::TWorldMapSubfieldCoordinate centerLayerBottomRightSubfieldCoordinate() const;
    // The fields the view shows from the top layer down, widened by the
    // additional columns and rows; the empty cuboid when that is not valid.
    worldmap::TWorldMapCuboid visibleVolume() const;

signals:
    void viewportChanged();

private:
    void updateViewMatrix();
    QPoint inverseMapped(const QPoint& pixel) const;

    float m_ScaleFactor = 1.0f;
    int m_Width = -1;
    int m_Height = -1;
    QMatrix4x4 m_ViewMatrix;
    worldmap::TWorldMapSubfieldCoordinate m_Center{0, 0, 0};
    int m_TopLayer = 0;
    int m_BottomLayer = worldmap::deepestFloor;
    int m_AdditionalColumnsLeft = 0;
    int m_AdditionalColumnsRight = 0;
    int m_AdditionalRowsTop = 0;
    int m_AdditionalRowsBottom = 0;
};

} // namespace orvan::renderer
