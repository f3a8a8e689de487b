// What the cyclopedia map draws besides its background, and what can lie
// under the mouse there: a box of fields with a tagged record of what is
// there. The kind number is the alternative's index.
#pragma once

#include "coordinates/worldmapcuboid.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace orvan::worldmap {

class TWorldMapArea : public TWorldMapCuboid
{
public:
    TWorldMapArea() = default;
    explicit TWorldMapArea(const TWorldMapCuboid& cuboid)
        : TWorldMapCuboid(cuboid)
    {
    }
    // (origin + (end - origin) / 2) on the origin's floor, integer division.
    TWorldMapCoordinate center() const
    {
        const TWorldMapCoordinate& o = highestTopLeftCoordinate;
        const TWorldMapCoordinate& e = lowestBottomRightCoordinate;
        return TWorldMapCoordinate(o.getX() + (e.getX() - o.getX()) / 2, o.getY() + (e.getY() - o.getY()) / 2,
                                   o.getZ());
    }
};

struct TNPCMarkerWorldMapAreaData
{
    QString name;
    std::uint16_t areaId = 0;
    std::uint16_t subAreaId = 0;
};

struct TSubAreaWorldMapAreaData
{
    std::uint16_t subAreaId = 0;
    QString name;
    TWorldMapCoordinate label;
    TWorldMapCuboid pictureBox;
    QString pictureFileName;
    QSize pictureSize;
    std::uint8_t imminentRaidCount = 0;
    QColor captionColor;
    bool donation = false;
};

struct TMapTileMapAreaData
{
    QString pictureFileName;
    float levelOfDetail = 0.0f;
    QSize pictureSize;
};

struct TMinimapTileMapAreaData
{
    TWorldMapCoordinate tileOrigin;
    float levelOfDetail = 0.0f;
    QSize pictureSize;
    // 0 the colour image, 1 the explore overlay.
    int pictureKind = 0;
};

struct TMinimapMarkerWorldMapAreaData
{
    std::uint8_t symbolId = 0;
    QString description;
};

struct TAreaWorldMapAreaData
{
    std::uint16_t areaId = 0;
    QString name;
    TWorldMapCoordinate label;
    std::uint8_t imminentRaidCount = 0;
    QColor captionColor;
    bool donation = false;
};

struct TPassageMapAreaData
{
    bool selected = false;
    std::vector<std::uint16_t> subAreaIds;
    TWorldMapCoordinate field;
};

struct TViewpointMapAreaData
{
    bool reached = false;
};

struct TActiveRaidMapAreaData
{};

struct TPlayerPositionMapAreaData
{};

struct THouseMarkerWorldMapAreaData
{
    std::uint32_t houseId = 0;
    // The column of the house icon.
    std::int32_t state = 0;
};

using TGenericWorldMapAreaData =
    std::variant<TNPCMarkerWorldMapAreaData, TSubAreaWorldMapAreaData, TMapTileMapAreaData, TMinimapTileMapAreaData,
                 TMinimapMarkerWorldMapAreaData, TAreaWorldMapAreaData, TPassageMapAreaData, TViewpointMapAreaData,
                 TActiveRaidMapAreaData, TPlayerPositionMapAreaData, THouseMarkerWorldMapAreaData>;

using TWorldMapRenderInfo = std::pair<TWorldMapArea, TGenericWorldMapAreaData>;
using TWorldMapRenderInfos = std::vector<TWorldMapRenderInfo>;

} // namespace orvan::worldmap
