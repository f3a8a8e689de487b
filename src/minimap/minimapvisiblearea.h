// What the minimap panel shows: a rectangle of fields on one floor, its zoom
// level (kept in the character's sidebar options), the transform from fields
// to item pixels, scrolling and floor changes; and the two providers that
// pick the tiles and the markers for that area.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QImage>
#include <QMatrix4x4>
#include <QObject>
#include <QPoint>

#include <memory>
#include <vector>

namespace orvan::config {
class TSidebarOptions;
}
namespace orvan::game {
class IGameSession;
}

namespace orvan::minimap {

class TMinimapMarkerStorage;
class TMinimapTile;
class TMinimapTileStorage;
struct TMinimapMarker;

class TMinimapVisibleArea : public QObject
{
    Q_OBJECT

public:
    static constexpr float lowestZoomLevel = -1.0f;
    static constexpr float highestZoomLevel = 2.0f;
    static constexpr qint32 highestMapComponent = 65535;
    static constexpr qint32 deepestFloor = 15;
    // Markers this many fields outside the area still count as near.
    static constexpr qint32 nearMargin = 5;

    explicit TMinimapVisibleArea(QObject* pParent = nullptr);
    ~TMinimapVisibleArea() override;

    virtual void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    virtual worldmap::TWorldMapCoordinate getOrigin() const;
    virtual worldmap::TWorldMapExtent getExtent() const;
    // No clamping: near the world's edge the origin may become negative.
    virtual void centerOn(const worldmap::TWorldMapCoordinate& coordinate);
    virtual worldmap::TWorldMapCoordinate getCenter() const;
    virtual worldmap::TWorldMapCoordinate getTopLeft() const;
    // The exclusive corner.
    virtual worldmap::TWorldMapCoordinate getEnd() const;
    virtual void setViewSize(qint32 width, qint32 height);
    virtual bool intersectsTile(const TMinimapTile& tile) const;
    virtual bool isNearArea(const worldmap::TWorldMapCoordinate& coordinate) const;
    virtual void scrollHorizontally(qint32 dx);
    virtual void scrollVertically(qint32 dy);
    virtual void changeFloor(qint32 dz);
    virtual qint32 getFloor() const;
    virtual void setFloor(qint32 z);
    virtual QMatrix4x4 getTransform() const;
    virtual void zoomIn();
    virtual void zoomOut();
    virtual float getScaleFactor() const;
    // The field under an item pixel.
    virtual worldmap::TWorldMapCoordinate mapFromView(double px, double py) const;
    // The item pixel of a field's centre.
    virtual QPoint mapToView(qint32 x, qint32 y) const;
    float getZoomLevel() const { return m_ZoomLevel; }

public slots:
    void restoreZoomLevelFromOptions();

private:
    void updateExtent();
    void updateTransform();
    void storeZoomLevel();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    worldmap::TWorldMapCoordinate m_Origin{0, 0, 0};
    worldmap::TWorldMapExtent m_Extent{1, 1, 1};
    float m_ZoomLevel = 0.0f;
    qint32 m_ViewWidth = 1;
    qint32 m_ViewHeight = 1;
    QMatrix4x4 m_Transform;
};

// One tile as the minimap item draws it: its origin and its colour image.
struct TMinimapTileImage
{
    worldmap::TWorldMapCoordinate origin;
    QImage image;
};

class TMinimapRenderProvider
{
public:
    TMinimapRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                           std::shared_ptr<TMinimapTileStorage> pTileStorage);
    virtual ~TMinimapRenderProvider();
    // The loaded tiles that meet the area, in key order.
    virtual std::vector<TMinimapTileImage> getVisibleTileImages() const;

private:
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
};

class TMinimapMarkerRenderProvider
{
public:
    TMinimapMarkerRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                                 std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    virtual ~TMinimapMarkerRenderProvider();
    // The markers near the area, in the storage's order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getVisibleMarkers() const;

private:
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

} // namespace orvan::minimap
