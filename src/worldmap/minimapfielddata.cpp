/*
 * Keeps waypoint costs in chunks of 256 x 256 bytes, each found by a linear search for its tile's
 * origin. Reads leave the chunks unchanged and count a tile without one as 254, while writes
 * create the chunk they need. A single field is reached by rounding it down to its tile and
 * indexing with the remainders, row by row.
 */
#include "worldmap/minimapfielddata.h"

#include <algorithm>
#include <cstring>

namespace orvan::minimap {

using worldmap::TWorldMapCoordinate;

// The division drops the remainder, so (1000, 300) gives (768, 256). It rounds toward zero, so
// coordinates must be non-negative to land on the tile that holds them.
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

// A new chunk starts with 254 in each cell, so fields not yet written still read as unknown.
// Adding or removing chunks can move the vector's elements, so the reference must not be kept
// across either.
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

std::uint8_t TWaypointCostMap::getMinimumCost(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                                              std::int32_t floor) const
{
    std::uint8_t minimum = 255;
    for (std::int32_t tileY = y0 / tileSize * tileSize; tileY <= y1; tileY += tileSize) {
        for (std::int32_t tileX = x0 / tileSize * tileSize; tileX <= x1; tileX += tileSize) {
            const TChunk* pChunk = findChunk(TWorldMapCoordinate(tileX, tileY, floor));
            if (!pChunk) {
                minimum = std::min(minimum, unknownCost);
                continue;
            }
            // The rectangle is cut to this tile and made relative to it: x from 250 to 260 reads
            // columns 250 to 255 of the first tile and 0 to 4 of the next.
            const std::int32_t left = std::max(x0, tileX) - tileX;
            const std::int32_t right = std::min(x1, tileX + tileSize - 1) - tileX;
            const std::int32_t top = std::max(y0, tileY) - tileY;
            const std::int32_t bottom = std::min(y1, tileY + tileSize - 1) - tileY;
            for (std::int32_t row = top; row <= bottom; ++row) {
                const std::uint8_t* values = pChunk->costs.data() + std::size_t(row) * tileSize;
                // A plain loop over bytes, which the compiler turns into vector minima.
                std::uint8_t rowMinimum = 255;
                for (std::int32_t column = left; column <= right; ++column)
                    rowMinimum = std::min(rowMinimum, values[column]);
                minimum = std::min(minimum, rowMinimum);
            }
            // No byte is below 0, so the remaining tiles can be skipped.
            if (minimum == 0)
                return 0;
        }
    }
    return minimum;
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
    // Fetched only after the check, so a refused picture creates no chunk. The origin is used as
    // given and must be a tile's origin, or the lookups by field will not find it.
    TChunk& chunk = chunkOf(origin);
    for (std::int32_t row = 0; row < tileSize; ++row)
        std::memcpy(chunk.costs.data() + std::size_t(row) * tileSize, image.constScanLine(row), tileSize);
    return true;
}

// Origins without a chunk are ignored; fields of removed tiles read as 254 again.
void TWaypointCostMap::removeChunks(const std::vector<TWorldMapCoordinate>& origins)
{
    m_Chunks.erase(std::remove_if(m_Chunks.begin(), m_Chunks.end(),
                                  [&](const TChunk& chunk) {
                                      return std::find(origins.begin(), origins.end(), chunk.origin) != origins.end();
                                  }),
                   m_Chunks.end());
}

} // namespace orvan::minimap
