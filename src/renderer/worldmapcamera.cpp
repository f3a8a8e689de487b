/*
 * Holds the position, zoom and size of a view and converts between its pixels and map positions.
 * The position is that of the view's top-left corner; floor z is shifted by 32·z in x and y, so
 * conversions add or remove that shear. Moves and zooms go through updateTransformations(), which
 * rebuilds the matrices the conversions read. A drag starts with setReferencePoint(), whose stored
 * point and coordinate moveDistanceRelativeToReferencePoint() measures from.
 */
#include "renderer/worldmapcamera.h"

#include <QtGlobal>

#include <algorithm>

namespace orvan::renderer {

using worldmap::subfieldsPerField;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapSubfieldCoordinate;

// Position (0, 0, 0) at factor 1 gives identity matrices, which is how the members start, so
// nothing has to be computed here.
TWorldMapCamera::TWorldMapCamera(QObject* pParent)
    : QObject(pParent)
{
}

void TWorldMapCamera::updateTransformations()
{
    const qint32 z = m_TopLeftSubfieldCoordinate.getZ();
    // The top-left position goes to the view's origin: (320, 640, 7) lies at (320 + 224, 640 +
    // 224) on the plane, so the translation is (-544, -864).
    const float tx = -static_cast<float>(m_TopLeftSubfieldCoordinate.getX() + subfieldsPerField * z);
    const float ty = -static_cast<float>(m_TopLeftSubfieldCoordinate.getY() + subfieldsPerField * z);
    QMatrix4x4 view;
    view.translate(tx, ty);
    QMatrix4x4 scaled;
    if (m_ScaleFactor != 1.0f)
        scaled.scale(m_ScaleFactor);
    // Added after the scale, the translation is applied to a point first and therefore stays in
    // sub-field units.
    scaled.translate(tx, ty);
    if (view == m_ViewMatrix && scaled == m_ScaledViewMatrix)
        return;
    m_ViewMatrix = view;
    m_ScaledViewMatrix = scaled;
    emit cameraViewportChanged();
}

void TWorldMapCamera::setSubfieldPosition(const TWorldMapSubfieldCoordinate& position)
{
    storePositionIfChanged(position);
}

void TWorldMapCamera::storePositionIfChanged(const TWorldMapSubfieldCoordinate& position)
{
    if (position == m_TopLeftSubfieldCoordinate)
        return;
    m_TopLeftSubfieldCoordinate = position;
    updateTransformations();
}

void TWorldMapCamera::setScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_ScaleFactor)
        return;
    // The anchor has to be read through the old matrix, before the factor changes. From top-left
    // (0, 0, 0) with reference point (100, 50), going from 1 to 2 leaves (50, 25) under that
    // point; the last call then moves the top-left to (50, 25), which brings (100, 50) back.
    // Listeners can get a signal for each of the two steps.
    const TWorldMapSubfieldCoordinate anchor = viewPointToSubfieldCoordinate(m_ReferencePoint);
    m_ScaleFactor = scaleFactor;
    updateTransformations();
    moveSubfieldCoordinateToViewPoint(anchor, m_ReferencePoint);
}

QPoint TWorldMapCamera::inverseMapped(const QPoint& point) const
{
    // Mapping a QPoint rounds to whole sub-fields. The factor must not be 0, as the matrix would
    // then have no inverse.
    return m_ScaledViewMatrix.inverted().map(point);
}

// With top-left (320, 640, 7) and factor 2, point (64, 32) lies at (576, 880) on the plane; taking
// off 224 gives (352, 656, 7). coordinateAtPoint() makes field (11, 20, 7) of it.
TWorldMapSubfieldCoordinate TWorldMapCamera::viewPointToSubfieldCoordinate(const QPoint& point) const
{
    const QPoint q = inverseMapped(point);
    const qint32 z = m_TopLeftSubfieldCoordinate.getZ();
    return TWorldMapSubfieldCoordinate(q.x() - subfieldsPerField * z, q.y() - subfieldsPerField * z, z);
}

TWorldMapCoordinate TWorldMapCamera::coordinateAtPoint(const QPoint& point) const
{
    const TWorldMapSubfieldCoordinate c = viewPointToSubfieldCoordinate(point);
    return TWorldMapCoordinate(c.getX() / subfieldsPerField, c.getY() / subfieldsPerField, c.getZ());
}

void TWorldMapCamera::moveSubfieldCoordinateToViewPoint(const TWorldMapSubfieldCoordinate& coordinate,
                                                        const QPoint& point)
{
    const QPoint q = inverseMapped(point);
    const auto& current = m_TopLeftSubfieldCoordinate;
    const qint32 shear = subfieldsPerField * current.getZ();
    // q less the shear is the map position now under the point; the top-left moves by the
    // difference between the wanted coordinate and that one.
    storePositionIfChanged(TWorldMapSubfieldCoordinate(coordinate.getX() + current.getX() + shear - q.x(),
                                                       coordinate.getY() + current.getY() + shear - q.y(),
                                                       coordinate.getZ()));
}

void TWorldMapCamera::centerAtSubfieldCoordinate(const TWorldMapSubfieldCoordinate& coordinate)
{
    moveSubfieldCoordinateToViewPoint(coordinate,
                                      QPoint(qRound(m_ViewportWidth * 0.5), qRound(m_ViewportHeight * 0.5)));
}

void TWorldMapCamera::setReferencePoint(const QPoint& point)
{
    m_ReferencePoint = point;
    m_ReferenceCoordinate = viewPointToSubfieldCoordinate(point);
}

// The distance counts from the reference point, not from the previous call, so repeated calls
// during a drag do not add up. At factor 2 a distance of (64, 0) brings the position 32 sub-fields
// right of the reference coordinate under the reference point.
void TWorldMapCamera::moveDistanceRelativeToReferencePoint(const QPoint& distance)
{
    const QPoint q = inverseMapped(distance);
    const auto& current = m_TopLeftSubfieldCoordinate;
    const qint32 shear = subfieldsPerField * current.getZ();
    const TWorldMapSubfieldCoordinate target(q.x() + m_ReferenceCoordinate.getX() - current.getX() - shear,
                                             q.y() + m_ReferenceCoordinate.getY() - current.getY() - shear,
                                             m_ReferenceCoordinate.getZ());
    moveSubfieldCoordinateToViewPoint(target, m_ReferencePoint);
}

void TWorldMapCamera::changeLayerWithIsometricProjection(int layer)
{
    layer = std::clamp(layer, 0, worldmap::deepestFloor);
    const auto& current = m_TopLeftSubfieldCoordinate;
    const qint32 k = current.getZ() - layer;
    // Each floor up adds one field to x and y and so cancels the change in shear: (320, 640, 7)
    // becomes (352, 672, 6), and both lie at (544, 864) on the plane.
    const TWorldMapSubfieldCoordinate moved(
        (current.getX() / subfieldsPerField + k) * subfieldsPerField + current.getX() % subfieldsPerField,
        (current.getY() / subfieldsPerField + k) * subfieldsPerField + current.getY() % subfieldsPerField, layer);
    if (moved != current) {
        m_TopLeftSubfieldCoordinate = moved;
        updateTransformations();
    }
    // The matrices come out the same after such a switch, so updateTransformations() stays silent
    // and the new floor has to be announced here.
    emit cameraViewportChanged();
}

void TWorldMapCamera::setViewportSize(int width, int height)
{
    m_ViewportWidth = width;
    m_ViewportHeight = height;
    // Sent once, after the size is stored, so a listener can already center the view.
    if (!m_GeometryInitialized) {
        m_GeometryInitialized = true;
        emit geometryIntialized();
    }
}

// Top-left (320, 640, 7) with a 480 x 352 view at factor 1 gives origin (10, 20) and end (25, 31),
// an extent of 15 x 11 fields on one floor.
TWorldMapCuboid TWorldMapCamera::getVisibleArea() const
{
    const QPoint q = inverseMapped(QPoint(m_ViewportWidth, m_ViewportHeight));
    const auto& current = m_TopLeftSubfieldCoordinate;
    const qint32 z = current.getZ();
    const TWorldMapCoordinate origin(current.getX() / subfieldsPerField, current.getY() / subfieldsPerField, z);
    const TWorldMapCoordinate end((q.x() - subfieldsPerField * z) / subfieldsPerField,
                                  (q.y() - subfieldsPerField * z) / subfieldsPerField, z + 1);
    return TWorldMapCuboid(origin, TWorldMapExtent(end.getX() - origin.getX(), end.getY() - origin.getY(), 1));
}

TWorldMapCuboid TWorldMapCamera::getVisibleAreaOnGroundFloor() const
{
    const TWorldMapCuboid area = getVisibleArea();
    const auto& o = area.highestTopLeftCoordinate;
    // Keeps x + z and y + z, and with them the place on the plane: from two floors below the
    // ground floor, x and y each grow by 2. The extent needs no change because the shear moves a
    // floor as a whole.
    const TWorldMapCoordinate origin(o.getX() + o.getZ() - worldmap::highestGroundFloor,
                                     o.getY() + o.getZ() - worldmap::highestGroundFloor, worldmap::highestGroundFloor);
    return TWorldMapCuboid(origin, TWorldMapExtent(area.extent.getX(), area.extent.getY(), 1));
}

QRect TWorldMapCamera::mapAreaToViewRect(const TWorldMapCuboid& area) const
{
    const auto projected = [](const TWorldMapCoordinate& c) {
        return QPoint(subfieldsPerField * (c.getX() + c.getZ()), subfieldsPerField * (c.getY() + c.getZ()));
    };
    const QPoint p1 = m_ScaledViewMatrix.map(projected(area.highestTopLeftCoordinate));
    const QPoint p2 = m_ScaledViewMatrix.map(projected(area.lowestBottomRightCoordinate));
    // The size is the difference of the two rounded corners, so areas that share a projected
    // corner also meet in the view at a fractional zoom.
    return QRect(p1.x(), p1.y(), p2.x() - p1.x(), p2.y() - p1.y());
}

} // namespace orvan::renderer
