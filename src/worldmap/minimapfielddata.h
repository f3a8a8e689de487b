// What the minimap and path finding learn from the world map about a field:
// the minimap record of one field, and the waypoint costs by tile. They sit
// with the world map, which makes them; the minimap's tile storage keeps them.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::minimap {

struct TMinimapDataOfOneField
{
    QColor color;
    // At most 250; 254 where the world map holds no field.
    std::uint8_t cost = 254;
    bool avoid = true;
    bool impassable = true;
};

// Waypoint values of whole tiles of 256 x 256 fields, the value of field
// (origin x + i, origin y + j) at j x 256 + i; 254 where no chunk is kept.
class TWaypointCostMap
{
public:
    static constexpr std::int32_t tileSize = 256;
    static constexpr std::uint8_t unknownCost = 254;

    struct TChunk
    {
        worldmap::TWorldMapCoordinate origin;
        std::vector<std::uint8_t> costs;
    };

    static worldmap::TWorldMapCoordinate tileOriginOf(const worldmap::TWorldMapCoordinate& field);

    std::uint8_t getCost(const worldmap::TWorldMapCoordinate& field) const;
    // The smallest value of the fields from (x0, y0) to (x1, y1) on the floor,
    // both corners included, all at non-negative coordinates.
    std::uint8_t getMinimumCost(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                                std::int32_t floor) const;
    void setCost(const worldmap::TWorldMapCoordinate& field, std::uint8_t value);
    // Copies the 65,536 waypoint values of a 256 x 256 8-bit image; other
    // images leave the chunk as it was and answer false.
    bool setChunk(const worldmap::TWorldMapCoordinate& origin, const QImage& image);
    void removeChunks(const std::vector<worldmap::TWorldMapCoordinate>& origins);
    const std::vector<TChunk>& chunks() const { return m_Chunks; }

private:
    TChunk& chunkOf(const worldmap::TWorldMapCoordinate& origin);
    const TChunk* findChunk(const worldmap::TWorldMapCoordinate& origin) const;

    std::vector<TChunk> m_Chunks;
};

} // namespace orvan::minimap
