/*
 * Describes a view by its center, zoom, size and range of floors, and converts between its pixels
 * and map positions through one matrix. Changes of center and zoom pass through setCenter() and
 * setScaleFactor(), which rebuild the matrix and emit viewportChanged() if the value differs. The
 * moving methods work out a new center and leave it to setCenter() to keep the floor in range.
 * visibleVolume() combines the matrix with the floors and the extra margins.
 */
#include "renderer/worldmapcameraviewport.h"

#include <algorithm>
#include <cmath>

namespace orvan::renderer {

using worldmap::subfieldsPerField;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapSubfieldCoordinate;

namespace {

int clampedFloor(int floor)
{
    return std::clamp(floor, 0, static_cast<int>(worldmap::deepestFloor));
}

} // namespace

TWorldMapCameraViewport::TWorldMapCameraViewport(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapCameraViewport::~TWorldMapCameraViewport() = default;

void TWorldMapCameraViewport::updateViewMatrix()
{
    QMatrix4x4 matrix;
    if (m_ScaleFactor != 1.0f)
        matrix.scale(m_ScaleFactor);
    const float shift = static_cast<float>(subfieldsPerField * m_Center.getZ());
    // Half the size is divided by the factor because the scale is applied after the translation.
    // With center (320, 640, 7), a width of 480 and factor 2, x is shifted by 120 - 544 = -424, so
    // the center at 544 lands on pixel 240.
    matrix.translate(
        static_cast<float>(m_Width) / (2.0f * m_ScaleFactor) - (static_cast<float>(m_Center.getX()) + shift),
        static_cast<float>(m_Height) / (2.0f * m_ScaleFactor) - (static_cast<float>(m_Center.getY()) + shift));
    m_ViewMatrix = matrix;
}

QPoint TWorldMapCameraViewport::inverseMapped(const QPoint& pixel) const
{
    return m_ViewMatrix.inverted().map(pixel);
}

void TWorldMapCameraViewport::setScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_ScaleFactor)
        return;
    m_ScaleFactor = scaleFactor;
    updateViewMatrix();
    emit viewportChanged();
}

void TWorldMapCameraViewport::setSize(int width, int height)
{
    // One side of zero or less empties both, so 800 x -1 is stored as 0 x 0. The size is merely
    // stored; the matrix takes it up the next time updateViewMatrix() runs.
    if (width <= 0 || height <= 0) {
        width = 0;
        height = 0;
    }
    m_Width = width;
    m_Height = height;
}

void TWorldMapCameraViewport::setCenter(const TWorldMapSubfieldCoordinate& center)
{
    // Only the floor is limited; x and y stay as given. std::clamp needs the lower bound not to
    // exceed the upper one, which setLayersSilently() sees to.
    const int floor = std::clamp(center.getZ(), m_TopLayer, m_BottomLayer);
    const TWorldMapSubfieldCoordinate clamped(center.getX(), center.getY(), floor);
    if (clamped == m_Center)
        return;
    m_Center = clamped;
    updateViewMatrix();
    emit viewportChanged();
}

void TWorldMapCameraViewport::setLayersSilently(int top, int bottom)
{
    m_TopLayer = clampedFloor(top);
    // The bottom never lies above the top: a range of 5 to 3 becomes 5 to 5. The center keeps its
    // floor until the next setCenter().
    m_BottomLayer = std::max(clampedFloor(bottom), m_TopLayer);
}

void TWorldMapCameraViewport::setLayers(int top, int bottom)
{
    setLayersSilently(top, bottom);
    // Fits the center into the new range: on floor 7, a range of 0 to 5 moves it to floor 5 and
    // signals once by itself, before the signal below.
    setCenter(m_Center);
    emit viewportChanged();
}

void TWorldMapCameraViewport::setAdditionalColumnsAndRows(int left, int right, int top, int bottom)
{
    m_AdditionalColumnsLeft = left;
    m_AdditionalColumnsRight = right;
    m_AdditionalRowsTop = top;
    m_AdditionalRowsBottom = bottom;
    emit viewportChanged();
}

// Zooms about the center first, then shifts the center so that the anchor returns to its pixel.
// With center pixel 240, pixel 340 and a zoom from 1 to 2, the anchor lies 100 units right of the
// center and lands on 440; the excess of 100 pixels is 50 units at the new factor, and moving the
// center by 50 puts it back on 340.
void TWorldMapCameraViewport::zoomAtPoint(float scaleFactor, const QPoint& pixel)
{
    // Kept in floating point, as a rounded anchor would let the picture drift over repeated zooms.
    const QPointF anchor = m_ViewMatrix.inverted().map(QPointF(pixel));
    setScaleFactor(scaleFactor);
    const QPointF moved = m_ViewMatrix.map(anchor);
    const auto shift = [this](qreal value) {
        return static_cast<int>(std::floor(value / static_cast<qreal>(m_ScaleFactor) + 0.5));
    };
    setCenter(TWorldMapSubfieldCoordinate(m_Center.getX() + shift(moved.x() - pixel.x()),
                                          m_Center.getY() + shift(moved.y() - pixel.y()), m_Center.getZ()));
}

void TWorldMapCameraViewport::moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
    const TWorldMapSubfieldCoordinate& coordinate, const QPoint& pixel)
{
    const QPoint p = inverseMapped(pixel);
    const int floor = m_Center.getZ();
    const int shift = subfieldsPerField * floor;
    // The center moves by the wanted coordinate less the one now under the pixel. At factor 1,
    // with a 480 x 352 view centered on (320, 640, 7), bringing (96, 480, 7) to pixel (0, 0) gives
    // the center (336, 656, 7).
    setCenter(TWorldMapSubfieldCoordinate(m_Center.getX() + coordinate.getX() + shift - p.x(),
                                          m_Center.getY() + coordinate.getY() + shift - p.y(),
                                          m_Center.getZ() + coordinate.getZ() - floor));
}

void TWorldMapCameraViewport::translateToLayer(int floor)
{
    // Going up one floor adds 32 to x and y, which makes up for the smaller shear: (320, 640, 7)
    // becomes (352, 672, 6) and the view stays over the same spot.
    const int steps = subfieldsPerField * (m_Center.getZ() - floor);
    setCenter(TWorldMapSubfieldCoordinate(m_Center.getX() + steps, m_Center.getY() + steps, floor));
}

TWorldMapSubfieldCoordinate TWorldMapCameraViewport::convertToWorldMapSubfieldCoordinate(const QPoint& pixel) const
{
    const QPoint p = inverseMapped(pixel);
    const int floor = m_Center.getZ();
    return TWorldMapSubfieldCoordinate(p.x() - subfieldsPerField * floor, p.y() - subfieldsPerField * floor, floor);
}

QPoint TWorldMapCameraViewport::convertCoordinateToStretchedPixelCoordinate(
    const std::optional<TWorldMapCoordinate>& coordinate) const
{
    // No coordinate yields a pixel just outside the top-left corner.
    if (!coordinate)
        return QPoint(-1, -1);
    // Gives the field's top-left corner, not its middle.
    return m_ViewMatrix.map(QPoint((coordinate->getX() + coordinate->getZ()) * subfieldsPerField,
                                   (coordinate->getY() + coordinate->getZ()) * subfieldsPerField));
}

QPoint TWorldMapCameraViewport::convertSubfieldCoordinateToStretchedPixelCoordinate(
    const std::optional<TWorldMapSubfieldCoordinate>& coordinate) const
{
    if (!coordinate)
        return QPoint(-1, -1);
    const int shift = subfieldsPerField * coordinate->getZ();
    return m_ViewMatrix.map(QPoint(coordinate->getX() + shift, coordinate->getY() + shift));
}

TWorldMapSubfieldCoordinate TWorldMapCameraViewport::centerLayerTopLeftSubfieldCoordinate() const
{
    return convertToWorldMapSubfieldCoordinate(QPoint(0, 0));
}

TWorldMapSubfieldCoordinate TWorldMapCameraViewport::centerLayerBottomRightSubfieldCoordinate() const
{
    // This pixel is one past the last column and row, so the result is an exclusive bound.
    return convertToWorldMapSubfieldCoordinate(QPoint(m_Width, m_Height));
}

TWorldMapCuboid TWorldMapCameraViewport::visibleVolume() const
{
    // The edges are measured on the top floor of the range, whatever floor the center is on.
    const int s = subfieldsPerField * m_TopLayer;
    const QPoint topLeft = inverseMapped(QPoint(0, 0));
    const QPoint bottomRight = inverseMapped(QPoint(m_Width, m_Height));
    const int originX = (topLeft.x() - s) / subfieldsPerField - m_AdditionalColumnsLeft;
    const int originY = (topLeft.y() - s) / subfieldsPerField - m_AdditionalRowsTop;
    // A field cut by the right edge counts as a whole one: 560 sub-fields make 17 fields and a
    // rest of 16, so the exclusive end is 18, while 544 would end at 17. The rows below follow the
    // same rule.
    const int farX = (bottomRight.x() - s) / subfieldsPerField + m_AdditionalColumnsRight +
                     ((bottomRight.x() - s) % subfieldsPerField > 0 ? 1 : 0);
    const int farY = (bottomRight.y() - s) / subfieldsPerField + m_AdditionalRowsBottom +
                     ((bottomRight.y() - s) % subfieldsPerField > 0 ? 1 : 0);
    const TWorldMapCuboid volume(TWorldMapCoordinate(originX, originY, m_TopLayer),
                                 TWorldMapExtent(farX - originX, farY - originY, m_BottomLayer - m_TopLayer + 1));
    return volume.isValid() ? volume : TWorldMapCuboid();
}

} // namespace orvan::renderer
