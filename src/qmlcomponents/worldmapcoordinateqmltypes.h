// QML's faces of map positions: field and sub-field coordinates, a box of
// fields and the camera of a map view. Coordinates that native code or the
// camera hands to QML are new objects the QML garbage collector owns; compare
// them with equals, not by identity.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "coordinates/worldmapcuboid.h"

#include "renderer/worldmapcameraviewport.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>

namespace orvan::renderer {
// A forward declaration is enough for the shared pointer below. The viewport class is held by
// value and therefore needs its full header.
class TWorldMapCamera;
}

namespace orvan::qmlcomponents {

// A changeable holder of one field position. Its three properties share one notify signal, so a
// change of x also makes bindings on y and z evaluate again.
class TWorldMapCoordinateQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x WRITE setX NOTIFY coordinateChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ z WRITE setZ NOTIFY coordinateChanged)

public:
    explicit TWorldMapCoordinateQmlType(QObject* pParent = nullptr);

    // A new object with JavaScript ownership holding the coordinate.
    static TWorldMapCoordinateQmlType* fromCoordinate(const worldmap::TWorldMapCoordinate& coordinate);

    int x() const { return m_Coordinate.getX(); }
    void setX(int x);
    int y() const { return m_Coordinate.getY(); }
    void setY(int y);
    int z() const { return m_Coordinate.getZ(); }
    void setZ(int z);
    // Refers into this object: it follows later changes and must not outlive the object, which the
    // garbage collector may own. Copy the value to keep it longer.
    const worldmap::TWorldMapCoordinate& coordinate() const { return m_Coordinate; }

    // The parameter type is spelled with its full namespace because Qt's meta-object system works
    // with type names as written.
    Q_INVOKABLE bool equals(orvan::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;
    // Across the floors' plane only, truncated.
    Q_INVOKABLE int distanceTo(orvan::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;

signals:
    // Emitted after the new value is stored, so handlers already read it.
    void coordinateChanged();

private:
    worldmap::TWorldMapCoordinate m_Coordinate{0, 0, 0};
};

// Built like the field coordinate but kept as a type of its own, so that code cannot pass one
// where the other is expected. Nothing in these two types converts between them.
class TWorldMapSubfieldCoordinateQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subfieldX READ subfieldX WRITE setSubfieldX NOTIFY coordinateChanged)
    Q_PROPERTY(int subfieldY READ subfieldY WRITE setSubfieldY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ z WRITE setZ NOTIFY coordinateChanged)

public:
    explicit TWorldMapSubfieldCoordinateQmlType(QObject* pParent = nullptr);

    // Each call makes a new object that the garbage collector owns; native code must not keep the
    // pointer.
    static TWorldMapSubfieldCoordinateQmlType* fromCoordinate(const worldmap::TWorldMapSubfieldCoordinate& coordinate);

    int subfieldX() const { return m_Coordinate.getX(); }
    void setSubfieldX(int x);
    int subfieldY() const { return m_Coordinate.getY(); }
    void setSubfieldY(int y);
    int z() const { return m_Coordinate.getZ(); }
    void setZ(int z);
    const worldmap::TWorldMapSubfieldCoordinate& coordinate() const { return m_Coordinate; }
    // Component by component, one signal per changed component.
    void setCoordinate(const worldmap::TWorldMapSubfieldCoordinate& coordinate);

    Q_INVOKABLE bool equals(orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pOther) const;

signals:
    void coordinateChanged();

private:
    worldmap::TWorldMapSubfieldCoordinate m_Coordinate{0, 0, 0};
};

// A read-only box: the value is set in the constructor and has no setter, which is why its
// properties can be constant and need no signal. Each read still builds a new coordinate object.
class TWorldMapCuboidQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvan::qmlcomponents::TWorldMapCoordinateQmlType* highestTopLeftCoordinate READ highestTopLeftCoordinate
                   CONSTANT)
    Q_PROPERTY(orvan::qmlcomponents::TWorldMapCoordinateQmlType* lowestBottomRightCoordinate READ
                   lowestBottomRightCoordinate CONSTANT)
    Q_PROPERTY(orvan::qmlcomponents::TWorldMapCoordinateQmlType* extent READ extent CONSTANT)

public:
    // The default arguments also allow an empty construction, which holds a value-initialized box.
    explicit TWorldMapCuboidQmlType(const worldmap::TWorldMapCuboid& cuboid = {}, QObject* pParent = nullptr);

    TWorldMapCoordinateQmlType* highestTopLeftCoordinate() const;
    TWorldMapCoordinateQmlType* lowestBottomRightCoordinate() const;
    TWorldMapCoordinateQmlType* extent() const;

    // The meaning of the index is that of the native box's method of the same name; this one only
    // wraps the result for QML.
    Q_INVOKABLE orvan::qmlcomponents::TWorldMapCoordinateQmlType*
    calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int index) const;

private:
    worldmap::TWorldMapCuboid m_Cuboid;
};

// Gives QML access to a camera that native code may share. Reads go to the camera each time, so no
// copy of the zoom or reference point can grow stale here.
class TWorldMapCameraQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* topLeftSubfieldCoordinate READ
                   topLeftSubfieldCoordinate WRITE setTopLeftSubfieldCoordinate NOTIFY cameraViewportChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY cameraViewportChanged)
    Q_PROPERTY(QPoint referencePoint READ referencePoint WRITE setReferencePoint NOTIFY cameraViewportChanged)

public:
    // The camera must not be null, since the methods use it without asking.
    explicit TWorldMapCameraQmlType(std::shared_ptr<renderer::TWorldMapCamera> pCamera, QObject* pParent = nullptr);
    ~TWorldMapCameraQmlType() override;

    // Always the same object, refreshed from the camera.
    TWorldMapSubfieldCoordinateQmlType* topLeftSubfieldCoordinate();
    // Null leaves the camera where it is. The value is taken over, not the object, so later edits
    // of the passed object do not move the camera.
    void setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate);
    float scaleFactor() const;
    void setScaleFactor(float scaleFactor);
    QPoint referencePoint() const;
    void setReferencePoint(const QPoint& point);

    Q_INVOKABLE orvan::qmlcomponents::TWorldMapCoordinateQmlType* coordinateAtPoint(const QPoint& point) const;
    Q_INVOKABLE void changeLayerWithIsometricProjection(int layer);
    Q_INVOKABLE void moveDistanceRelativeToReferencePoint(const QPoint& distance);
    // Returns at once and centres the camera from the event loop; code right after the call still
    // sees the old position. Null does nothing.
    Q_INVOKABLE void
    centerAtSubfieldCoordinateDelayed(orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pCoordinate);

signals:
    // Comes from two places: relayed from the camera's own signal, and emitted here after QML
    // edited the top-left object.
    void cameraViewportChanged();

private slots:
    // Carries edits of the top-left object over to the camera and ignores the signals that a
    // refresh causes.
    void onTopLeftCoordinateChanged();

private:
    // Shared ownership keeps the camera alive at least as long as this wrapper.
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    // Owned by this wrapper and deleted in its destructor. QML may hold a reference to it, so it
    // is refreshed in place and never replaced.
    TWorldMapSubfieldCoordinateQmlType* m_pTopLeftCoordinate;
    // True only while the top-left object is being refreshed, which is how its change handler
    // tells the camera's values from an edit.
    bool m_RefreshingTopLeft = false;
};

// The camera of a self-contained map view that a page creates ("the house
// preview"): its zoom, size, centre and floor range, and the conversions
// between pixels and map positions.
class TWorldMapCameraViewportQmlType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY viewportChanged)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY viewportChanged)
    Q_PROPERTY(orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerSubfieldCoordinate READ
                   centerSubfieldCoordinate WRITE setCenterSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerTopLeftSubfieldCoordinate READ
                   centerLayerTopLeftSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerBottomRightSubfieldCoordinate READ
                   centerLayerBottomRightSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(orvan::qmlcomponents::TWorldMapCuboidQmlType* volume READ volume NOTIFY viewportChanged)
    Q_PROPERTY(int topLayer READ topLayer WRITE setTopLayer NOTIFY viewportChanged)
    Q_PROPERTY(int bottomLayer READ bottomLayer WRITE setBottomLayer NOTIFY viewportChanged)

public:
    explicit TWorldMapCameraViewportQmlType(QObject* pParent = nullptr);
    ~TWorldMapCameraViewportQmlType() override;

    // Native code may change the viewport through this reference; QML still hears of it, because
    // the relay listens to the viewport itself.
    renderer::TWorldMapCameraViewport& viewport() { return m_Viewport; }
    const renderer::TWorldMapCameraViewport& viewport() const { return m_Viewport; }

    float scaleFactor() const { return m_Viewport.scaleFactor(); }
    // The setters here emit nothing themselves; QML is notified when the viewport reports a
    // change.
    void setScaleFactor(float scaleFactor) { m_Viewport.setScaleFactor(scaleFactor); }
    QSize size() const { return m_Viewport.size(); }
    void setSize(const QSize& size) { m_Viewport.setSize(size.width(), size.height()); }
    TWorldMapSubfieldCoordinateQmlType* centerSubfieldCoordinate() const;
    // A null value is ignored.
    void setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate);
    // This position, the bottom-right one and the volume have no setter: they are asked of the
    // viewport on each read and returned as new objects.
    TWorldMapSubfieldCoordinateQmlType* centerLayerTopLeftSubfieldCoordinate() const;
    TWorldMapSubfieldCoordinateQmlType* centerLayerBottomRightSubfieldCoordinate() const;
    TWorldMapCuboidQmlType* volume() const;
    int topLayer() const { return m_Viewport.topLayer(); }
    // The viewport takes both layers together, so the other one is read back and passed along:
    // with layers 5 and 7, setting the top to 3 calls setLayers(3, 7). Changing both from QML
    // passes through such an intermediate pair.
    void setTopLayer(int layer) { m_Viewport.setLayers(layer, m_Viewport.bottomLayer()); }
    int bottomLayer() const { return m_Viewport.bottomLayer(); }
    void setBottomLayer(int layer) { m_Viewport.setLayers(m_Viewport.topLayer(), layer); }

    Q_INVOKABLE orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType*
    convertToWorldMapSubfieldCoordinate(const QPoint& pixel) const;
    Q_INVOKABLE QPoint
    convertCoordinateToStretchedPixelCoordinate(orvan::qmlcomponents::TWorldMapCoordinateQmlType* pCoordinate) const;
    Q_INVOKABLE QPoint convertSubfieldCoordinateToStretchedPixelCoordinate(
        orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pCoordinate) const;
    Q_INVOKABLE void zoomAtPoint(float scaleFactor, const QPoint& pixel);
    Q_INVOKABLE void moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
        orvan::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pCoordinate, const QPoint& pixel);
    Q_INVOKABLE void translateToLayer(int layer);
    Q_INVOKABLE void setAdditionalColumnsAndRows(int left, int right, int top, int bottom);

signals:
    void viewportChanged();

public slots:
    // Turns the viewport's signal into this object's own, which the properties name as their
    // notifier.
    void onViewportChanged();

private:
    // Held by value, so it lives exactly as long as this object and the signal connection between
    // them needs no cleanup.
    renderer::TWorldMapCameraViewport m_Viewport;
};

} // namespace orvan::qmlcomponents
