#include "worldmap/minimapfielddata.h"

#include <algorithm>
#include <cstring>

namespace orvan::minimap {

using worldmap::TWorldMapCoordinate;

TWorldMapCoordinate TWaypointCostMap::tileOriginOf(const TWorldMapCoordinate& field)
{
    return TWorldMapCoordinate(field.getX() / tileSize * tileSize, field.getY() / tileSize * tileSize, field.getZ());
}

const TWaypointCostMap::TChunk* TWaypointCostMap::findChunk(const TWorldMapCoordinate& origin) const
{
    for (const TChunk& chunk : m_Chunks) {
        if (chunk.origin == origin)
            return &chunk;
    }
    return nullptr;
}

TWaypointCostMap::TChunk& TWaypointCostMap::chunkOf(const TWorldMapCoordinate& origin)
{
    for (TChunk& chunk : m_Chunks) {
        if (chunk.origin == origin)
            return chunk;
    }
    m_Chunks.push_back({origin, std::vector<std::uint8_t>(std::size_t(tileSize) * tileSize, unknownCost)});
    return m_Chunks.back();
}

std::uint8_t TWaypointCostMap::getCost(const TWorldMapCoordinate& field) const
{
    const TChunk* pChunk = findChunk(tileOriginOf(field));
    if (!pChunk)
        return unknownCost;
    return pChunk->costs[std::size_t(field.getY() % tileSize) * tileSize + std::size_t(field.getX() % tileSize)];
}

void TWaypointCostMap::setCost(const TWorldMapCoordinate& field, std::uint8_t value)
{
    TChunk& chunk = chunkOf(tileOriginOf(field));
    chunk.costs[std::size_t(field.getY() % tileSize) * tileSize + std::size_t(field.getX() % tileSize)] = value;
}

bool TWaypointCostMap::setChunk(const TWorldMapCoordinate& origin, const QImage& image)
{
    // Only a whole tile's picture holds the 65,536 values read here.
    if (image.width() != tileSize || image.height() != tileSize || image.format() != QImage::Format_Indexed8)
        return false;
    TChunk& chunk = chunkOf(origin);
    for (std::int32_t row = 0; row < tileSize; ++row)
        std::memcpy(chunk.costs.data() + std::size_t(row) * tileSize, image.constScanLine(row), tileSize);
    return true;
}

void TWaypointCostMap::removeChunks(const std::vector<TWorldMapCoordinate>& origins)
{
    m_Chunks.erase(std::remove_if(m_Chunks.begin(), m_Chunks.end(),
                                  [&](const TChunk& chunk) {
                                      return std::find(origins.begin(), origins.end(), chunk.origin) != origins.end();
                                  }),
                   m_Chunks.end());
}

} // namespace orvan::minimap
