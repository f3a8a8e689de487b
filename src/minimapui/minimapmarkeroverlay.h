// The player's markers over the minimap: one small QML item per marker near
// the visible area ("MinimapMarker.qml") on the panel's overlay item, made
// without blocking, moved as the area moves and dropped when the marker is no
// longer near.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <memory>
#include <unordered_map>

namespace orvan::qmlcomponents {
class TQmlIncubatorWithCallbackOnReady;
}

namespace orvan::minimap {

class TMinimapMarkerRenderProvider;
class TMinimapVisibleArea;

// What a marker item reads of its marker.
class TMinimapMarkerQmlRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tooltiptext READ tooltiptext NOTIFY tooltiptextChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    Q_PROPERTY(QDateTime lastModifiedTimestamp READ lastModifiedTimestamp NOTIFY lastModifiedTimestampChanged)

public:
    static constexpr char imageProviderName[] = "minimap-markers";

    QString tooltiptext() const { return m_Description; }
    QString symbol() const;
    QDateTime lastModifiedTimestamp() const { return m_LastModified; }

    // Takes the marker's values and signals each that changed.
    void setMarker(const worldmap::TWorldMapCoordinate& coordinate, std::uint8_t symbolId, const QString& description,
                   const QDateTime& lastModified);
    worldmap::TWorldMapCoordinate coordinate() const { return m_Coordinate; }
    std::uint8_t symbolId() const { return m_SymbolId; }

signals:
    void tooltiptextChanged();
    void symbolChanged();
    void lastModifiedTimestampChanged();

private:
    worldmap::TWorldMapCoordinate m_Coordinate{0, 0, 0};
    std::uint8_t m_SymbolId = 0;
    QString m_Description;
    QDateTime m_LastModified = QDateTime::fromSecsSinceEpoch(0);
};

// One marker's item, made asynchronously.
class TMinimapMarkerController
{
public:
    TMinimapMarkerController(std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator,
                             QQuickItem* pOverlayItem);
    ~TMinimapMarkerController();
    TMinimapMarkerController(const TMinimapMarkerController&) = delete;
    TMinimapMarkerController& operator=(const TMinimapMarkerController&) = delete;

    void setPosition(const QPoint& position) { m_Position = position; }
    void updateItem();
    TMinimapMarkerQmlRenderInfo& renderInfo() { return *m_pRenderInfo; }
    QQuickItem* item() const { return m_pItem; }

private:
    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    QPointer<QQuickItem> m_pOverlayItem;
    std::shared_ptr<TMinimapMarkerQmlRenderInfo> m_pRenderInfo;
    QPoint m_Position;
    QQuickItem* m_pItem = nullptr;
};

struct TCoordinateHash
{
    std::size_t operator()(const worldmap::TWorldMapCoordinate& c) const
    {
        return std::uint32_t(std::uint32_t(c.getX()) * 999983u + std::uint32_t(c.getY()) * 997u +
                             std::uint32_t(c.getZ()));
    }
};

class TMinimapMarkerOverlayController : public QObject
{
    Q_OBJECT

public:
    static constexpr char markerQmlUrl[] = "qrc:/qmlcomponents/MinimapMarker.qml";

    // Throws std::runtime_error with the component's errors when the marker
    // QML does not load.
    TMinimapMarkerOverlayController(QQuickItem* pOverlayItem,
                                    std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
                                    std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    ~TMinimapMarkerOverlayController() override;

    std::size_t markerItemCount() const { return m_MarkerItems.size(); }
    TMinimapMarkerController* markerItem(const worldmap::TWorldMapCoordinate& coordinate) const;

public slots:
    void refreshMinimapMarkers();
    void update();

private:
    QPointer<QQuickItem> m_pOverlayItem;
    std::shared_ptr<TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::unordered_map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarkerController>, TCoordinateHash>
        m_MarkerItems;
    std::shared_ptr<QQmlComponent> m_pMarkerComponent;
};

} // namespace orvan::minimap
