// One square of the minimap: 256 x 256 fields of one floor, held as two
// 8-bit indexed pictures, the colour each field shows and the waypoint cost
// path finding uses. A plain value, shared between the store, the views and
// the disk worker.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QColor>
#include <QImage>
#include <QMetaType>

#include <cstdint>
#include <memory>

namespace orvan::minimap {

using TMinimapTileID = worldmap::TWorldMapCoordinate;

class TMinimapTile
{
public:
    static constexpr std::int32_t tileSize = 256;
    static constexpr std::uint8_t unseenColorIndex = 0;
    static constexpr std::uint8_t maximumWaypointCost = 250;
    static constexpr std::uint8_t unseenWaypointCost = 254;
    static constexpr std::uint8_t impassableWaypointCost = 255;

    TMinimapTile();
    // An empty tile: every field unseen.
    explicit TMinimapTile(const worldmap::TWorldMapCoordinate& origin);
    // A tile from its two pictures, as read; see isValidPicture.
    TMinimapTile(const worldmap::TWorldMapCoordinate& origin, const QImage& colorImage, const QImage& waypointImage);
    TMinimapTile(const TMinimapTile&) = default;
    TMinimapTile& operator=(const TMinimapTile&) = default;
    virtual ~TMinimapTile();

    // A picture a tile can be made of: 256 x 256, 8-bit indexed. Others
    // count as unreadable.
    static bool isValidPicture(const QImage& image);
    static QColor colorOfIndex(std::uint8_t index);
    static std::uint8_t indexOfColor(const QColor& color);

    virtual worldmap::TWorldMapCoordinate coordinate() const;
    virtual QColor getColorAt(const worldmap::TWorldMapCoordinate& field) const;
    virtual void setColorAt(const worldmap::TWorldMapCoordinate& field, const QColor& color);
    virtual void setColorIndexAt(const worldmap::TWorldMapCoordinate& field, std::uint32_t index);
    virtual QImage getColorImage() const;
    virtual QImage getExploreOverlayImage();
    virtual int getWaypointCostAt(const worldmap::TWorldMapCoordinate& field) const;
    virtual void setWaypointCostAt(const worldmap::TWorldMapCoordinate& field, std::uint8_t cost, bool impassable);
    virtual QImage getWaypointCostImage() const;
    virtual void setFieldAt(const worldmap::TWorldMapCoordinate& field, const QColor& color, std::uint8_t cost,
                            bool impassable);
    virtual bool isLoaded() const;
    virtual void setLoaded(bool loaded);
    virtual void mergeFrom(const TMinimapTile& other);
    virtual bool isModified() const;
    virtual void setModified();

private:
    void setIndex(QImage& image, const worldmap::TWorldMapCoordinate& field, std::uint8_t value);

    worldmap::TWorldMapCoordinate m_Origin;
    QImage m_ColorImage;
    QImage m_WaypointImage;
    QImage m_ExploreOverlay;
    bool m_bLoaded = false;
    bool m_bModified = false;
};

} // namespace orvan::minimap

Q_DECLARE_METATYPE(orvan::minimap::TMinimapTile)
Q_DECLARE_METATYPE(std::shared_ptr<orvan::minimap::TMinimapTile>)
