/*
 * Wraps native map positions, boxes and cameras in QObjects that QML can read, write and call. The
 * coordinate setters rebuild the native value and emit only when a component really changes. The
 * map camera wrapper shares its camera and keeps one lasting top-left object that works in both
 * directions: a read refreshes it from the camera, and an edit made in QML is pushed back, with a
 * flag telling the two apart. The viewport wrapper holds its own viewport, forwards calls to it
 * and relays its change signal. Other positions go out as fresh snapshots.
 */
#include "qmlcomponents/worldmapcoordinateqmltypes.h"

#include "qmlcomponents/javascriptownership.h"
#include "renderer/worldmapcamera.h"

#include <QQmlEngine>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace orvan::qmlcomponents {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapSubfieldCoordinate;

TWorldMapCoordinateQmlType::TWorldMapCoordinateQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapCoordinateQmlType* TWorldMapCoordinateQmlType::fromCoordinate(const TWorldMapCoordinate& coordinate)
{
    // The QML engine takes over a parentless object returned by an invokable method, but not one
    // returned by a property getter. Setting the ownership here covers both uses.
    auto* pObject = withJavaScriptOwnership(new TWorldMapCoordinateQmlType());
    // Written past the setters, so no signal is emitted; nobody can be connected to the new object
    // yet.
    pObject->m_Coordinate = coordinate;
    return pObject;
}

void TWorldMapCoordinateQmlType::setX(int x)
{
    // An equal value ends here without a signal, which also stops two properties bound to each
    // other from notifying in circles.
    if (x == m_Coordinate.getX())
        return;
    m_Coordinate = TWorldMapCoordinate(x, m_Coordinate.getY(), m_Coordinate.getZ());
    emit coordinateChanged();
}

void TWorldMapCoordinateQmlType::setY(int y)
{
    if (y == m_Coordinate.getY())
        return;
    m_Coordinate = TWorldMapCoordinate(m_Coordinate.getX(), y, m_Coordinate.getZ());
    emit coordinateChanged();
}

void TWorldMapCoordinateQmlType::setZ(int z)
{
    if (z == m_Coordinate.getZ())
        return;
    m_Coordinate = TWorldMapCoordinate(m_Coordinate.getX(), m_Coordinate.getY(), z);
    emit coordinateChanged();
}

bool TWorldMapCoordinateQmlType::equals(TWorldMapCoordinateQmlType* pOther) const
{
    // Compares the values, so two separate objects at the same position are equal; null equals
    // nothing.
    return pOther && pOther->m_Coordinate == m_Coordinate;
}

int TWorldMapCoordinateQmlType::distanceTo(TWorldMapCoordinateQmlType* pOther) const
{
    // Null gives 0, the same result as for a position with equal x and y.
    if (!pOther)
        return 0;
    // Converted to double before subtracting, because int could overflow in the difference or the
    // squares: 50000 squared is already above the int maximum. Offsets of 3 and 4 give 5; offsets
    // of 1 and 1 give 1.41, returned as 1.
    const double dx = static_cast<double>(pOther->x()) - static_cast<double>(x());
    const double dy = static_cast<double>(pOther->y()) - static_cast<double>(y());
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

TWorldMapSubfieldCoordinateQmlType::TWorldMapSubfieldCoordinateQmlType(QObject* pParent)
    : QObject(pParent)
{
}

TWorldMapSubfieldCoordinateQmlType*
TWorldMapSubfieldCoordinateQmlType::fromCoordinate(const TWorldMapSubfieldCoordinate& coordinate)
{
    auto* pObject = withJavaScriptOwnership(new TWorldMapSubfieldCoordinateQmlType());
    pObject->m_Coordinate = coordinate;
    return pObject;
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldX(int x)
{
    if (x == m_Coordinate.getX())
        return;
    m_Coordinate = TWorldMapSubfieldCoordinate(x, m_Coordinate.getY(), m_Coordinate.getZ());
    emit coordinateChanged();
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldY(int y)
{
    if (y == m_Coordinate.getY())
        return;
    m_Coordinate = TWorldMapSubfieldCoordinate(m_Coordinate.getX(), y, m_Coordinate.getZ());
    emit coordinateChanged();
}

void TWorldMapSubfieldCoordinateQmlType::setZ(int z)
{
    if (z == m_Coordinate.getZ())
        return;
    m_Coordinate = TWorldMapSubfieldCoordinate(m_Coordinate.getX(), m_Coordinate.getY(), z);
    emit coordinateChanged();
}

void TWorldMapSubfieldCoordinateQmlType::setCoordinate(const TWorldMapSubfieldCoordinate& coordinate)
{
    // Going from (10, 20, 7) to (30, 20, 8) emits twice, and handlers of the first signal see (30,
    // 20, 7), a mix of old and new. A listener that needs whole positions must wait for the end of
    // the copy, as the camera wrapper does with its flag.
    setSubfieldX(coordinate.getX());
    setSubfieldY(coordinate.getY());
    setZ(coordinate.getZ());
}

bool TWorldMapSubfieldCoordinateQmlType::equals(TWorldMapSubfieldCoordinateQmlType* pOther) const
{
    return pOther && pOther->m_Coordinate == m_Coordinate;
}

TWorldMapCuboidQmlType::TWorldMapCuboidQmlType(const worldmap::TWorldMapCuboid& cuboid, QObject* pParent)
    : QObject(pParent)
    , m_Cuboid(cuboid)
{
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::highestTopLeftCoordinate() const
{
    return TWorldMapCoordinateQmlType::fromCoordinate(m_Cuboid.highestTopLeftCoordinate);
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::lowestBottomRightCoordinate() const
{
    return TWorldMapCoordinateQmlType::fromCoordinate(m_Cuboid.lowestBottomRightCoordinate);
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::extent() const
{
    // The three components of the extent travel in a coordinate object, so QML reads them as x, y
    // and z.
    return TWorldMapCoordinateQmlType::fromCoordinate(
        TWorldMapCoordinate(m_Cuboid.extent.getX(), m_Cuboid.extent.getY(), m_Cuboid.extent.getZ()));
}

TWorldMapCoordinateQmlType*
TWorldMapCuboidQmlType::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int index) const
{
    return TWorldMapCoordinateQmlType::fromCoordinate(
        m_Cuboid.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(index));
}

TWorldMapCameraQmlType::TWorldMapCameraQmlType(std::shared_ptr<renderer::TWorldMapCamera> pCamera, QObject* pParent)
    : QObject(pParent)
    , m_pCamera(std::move(pCamera))
    , m_pTopLeftCoordinate(new TWorldMapSubfieldCoordinateQmlType())
{
    // Native ownership: QML reads the same object again and again.
    QQmlEngine::setObjectOwnership(m_pTopLeftCoordinate, QQmlEngine::CppOwnership);
    connect(m_pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
            &TWorldMapCameraQmlType::cameraViewportChanged);
    // The top-left object starts at 0, 0, 0 and takes the camera's position on the first read, not
    // here.
    connect(m_pTopLeftCoordinate, &TWorldMapSubfieldCoordinateQmlType::coordinateChanged, this,
            &TWorldMapCameraQmlType::onTopLeftCoordinateChanged);
}

TWorldMapCameraQmlType::~TWorldMapCameraQmlType()
{
    // The object has no parent and the QML engine was told not to collect it, so this is the one
    // place that frees it.
    delete m_pTopLeftCoordinate;
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraQmlType::topLeftSubfieldCoordinate()
{
    // The refresh emits once per changed component; the camera must not
    // follow the half-copied values.
    m_RefreshingTopLeft = true;
    // The change handler is called directly, inside this call, and so still finds the flag set.
    // With the object at (90, 180, 7) and the camera at (100, 200, 7), the first signal carries
    // (100, 180, 7); without the flag the camera would be sent there.
    m_pTopLeftCoordinate->setCoordinate(m_pCamera->getTopLeftSubfieldCoordinate());
    m_RefreshingTopLeft = false;
    return m_pTopLeftCoordinate;
}

void TWorldMapCameraQmlType::setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (!pCoordinate)
        return;
    // Only the value is handed on; the lasting top-left object stays in place and picks the
    // position up on its next read.
    m_pCamera->setSubfieldPosition(pCoordinate->coordinate());
}

float TWorldMapCameraQmlType::scaleFactor() const
{
    return m_pCamera->getScaleFactor();
}

void TWorldMapCameraQmlType::setScaleFactor(float scaleFactor)
{
    m_pCamera->setScaleFactor(scaleFactor);
}

QPoint TWorldMapCameraQmlType::referencePoint() const
{
    return m_pCamera->getReferencePoint();
}

void TWorldMapCameraQmlType::setReferencePoint(const QPoint& point)
{
    m_pCamera->setReferencePoint(point);
}

TWorldMapCoordinateQmlType* TWorldMapCameraQmlType::coordinateAtPoint(const QPoint& point) const
{
    return TWorldMapCoordinateQmlType::fromCoordinate(m_pCamera->coordinateAtPoint(point));
}

void TWorldMapCameraQmlType::changeLayerWithIsometricProjection(int layer)
{
    // Layers outside 0 to 15 move to the nearer end instead of being refused: 20 becomes 15 and -3
    // becomes 0.
    m_pCamera->changeLayerWithIsometricProjection(std::clamp(layer, 0, 15));
}

void TWorldMapCameraQmlType::moveDistanceRelativeToReferencePoint(const QPoint& distance)
{
    m_pCamera->moveDistanceRelativeToReferencePoint(distance);
}

void TWorldMapCameraQmlType::centerAtSubfieldCoordinateDelayed(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (!pCoordinate)
        return;
    // Copied now, because the garbage collector may delete the QML object before the timer fires.
    const TWorldMapSubfieldCoordinate coordinate = pCoordinate->coordinate();
    // A weak pointer, so that a waiting call does not prolong the camera's life.
    std::weak_ptr<renderer::TWorldMapCamera> pWeakCamera = m_pCamera;
    // A zero timeout runs once control is back in the event loop, after the calling QML code has
    // finished. With the camera as context, Qt drops the call when the camera is destroyed;
    // destroying this wrapper does not cancel it.
    QTimer::singleShot(0, m_pCamera.get(), [pWeakCamera, coordinate] {
        if (const auto pCamera = pWeakCamera.lock())
            pCamera->centerAtSubfieldCoordinate(coordinate);
    });
}

void TWorldMapCameraQmlType::onTopLeftCoordinateChanged()
{
    // Leaves during a refresh, and also when the object already matches the camera, so that an
    // edit without effect does not move it or notify anyone.
    if (m_RefreshingTopLeft || m_pTopLeftCoordinate->coordinate() == m_pCamera->getTopLeftSubfieldCoordinate())
        return;
    // QML gets here by writing one component, such as subfieldX of the top-left object. Reading
    // the property first refreshed all three, so the other two are the camera's current values.
    m_pCamera->setSubfieldPosition(m_pTopLeftCoordinate->coordinate());
    m_pCamera->updateTransformations();
    // Emitted last, so that handlers reading the camera find both calls above done.
    emit cameraViewportChanged();
}

} // namespace orvan::qmlcomponents

namespace orvan::qmlcomponents {

TWorldMapCameraViewportQmlType::TWorldMapCameraViewportQmlType(QObject* pParent)
    : QObject(pParent)
{
    connect(&m_Viewport, &renderer::TWorldMapCameraViewport::viewportChanged, this,
            &TWorldMapCameraViewportQmlType::onViewportChanged);
}

TWorldMapCameraViewportQmlType::~TWorldMapCameraViewportQmlType() = default;

void TWorldMapCameraViewportQmlType::onViewportChanged()
{
    // All properties of this type share this signal, so one viewport change makes QML read each
    // bound property again.
    emit viewportChanged();
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::centerSubfieldCoordinate() const
{
    // A snapshot: editing its components does not move the view, unlike the camera wrapper's
    // top-left object. QML must assign a whole coordinate back to the property.
    return TWorldMapSubfieldCoordinateQmlType::fromCoordinate(m_Viewport.center());
}

void TWorldMapCameraViewportQmlType::setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (pCoordinate)
        m_Viewport.setCenter(pCoordinate->coordinate());
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::centerLayerTopLeftSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinateQmlType::fromCoordinate(m_Viewport.centerLayerTopLeftSubfieldCoordinate());
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::centerLayerBottomRightSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinateQmlType::fromCoordinate(m_Viewport.centerLayerBottomRightSubfieldCoordinate());
}

TWorldMapCuboidQmlType* TWorldMapCameraViewportQmlType::volume() const
{
    // The cuboid's constructor leaves ownership alone, so it is set here; otherwise each read of
    // the property would leave an object nobody deletes.
    return withJavaScriptOwnership(new TWorldMapCuboidQmlType(m_Viewport.visibleVolume()));
}

TWorldMapSubfieldCoordinateQmlType*
TWorldMapCameraViewportQmlType::convertToWorldMapSubfieldCoordinate(const QPoint& pixel) const
{
    return TWorldMapSubfieldCoordinateQmlType::fromCoordinate(m_Viewport.convertToWorldMapSubfieldCoordinate(pixel));
}

QPoint TWorldMapCameraViewportQmlType::convertCoordinateToStretchedPixelCoordinate(
    TWorldMapCoordinateQmlType* pCoordinate) const
{
    // Null is not refused here but passed on as an empty optional, which leaves the result for
    // that case to the viewport.
    return m_Viewport.convertCoordinateToStretchedPixelCoordinate(
        pCoordinate ? std::optional<TWorldMapCoordinate>(pCoordinate->coordinate()) : std::nullopt);
}

QPoint TWorldMapCameraViewportQmlType::convertSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* pCoordinate) const
{
    return m_Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(
        pCoordinate ? std::optional<TWorldMapSubfieldCoordinate>(pCoordinate->coordinate()) : std::nullopt);
}

void TWorldMapCameraViewportQmlType::zoomAtPoint(float scaleFactor, const QPoint& pixel)
{
    m_Viewport.zoomAtPoint(scaleFactor, pixel);
}

void TWorldMapCameraViewportQmlType::moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* pCoordinate, const QPoint& pixel)
{
    // Without a coordinate there is nothing to move, so the view stays as it is.
    if (pCoordinate)
        m_Viewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(pCoordinate->coordinate(), pixel);
}

void TWorldMapCameraViewportQmlType::translateToLayer(int layer)
{
    // The layer is passed on as given; the clamp to 0 to 15 belongs to the camera wrapper's own
    // layer change.
    m_Viewport.translateToLayer(layer);
}

void TWorldMapCameraViewportQmlType::setAdditionalColumnsAndRows(int left, int right, int top, int bottom)
{
    m_Viewport.setAdditionalColumnsAndRows(left, right, top, bottom);
}

} // namespace orvan::qmlcomponents
