// The fixed rules of the skill wheel's 6 x 6 grid: tile maxima, the perks each
// tile and domain carries per vocation, large-perk levels and the tile
// adjacency. Tiles are numbered 0..35 row by row, top row first.
#pragma once

#include "skillwheel/skillwheeltypes.h"

#include <array>
#include <vector>

namespace skillwheel {

class TGridConfiguration
{
public:
    TGridConfiguration() = default;
    TGridConfiguration(const TGridConfiguration&) = delete;
    TGridConfiguration& operator=(const TGridConfiguration&) = delete;
    virtual ~TGridConfiguration();

    // A tile of 36 or more, or a vocation or domain of 4 or more, throws
    // std::out_of_range.
    virtual int getMaxPoints(int tile) const;
    virtual ESmallPerkType getSmallPerk(int tile, int vocation) const;
    virtual EMediumPerkType getMediumPerk(int tile, int vocation) const;
    virtual ELargePerkType getLargePerk(int domain, int vocation) const;
    // 0 below 250 points, 1 from 250, 2 from 500, 3 from 1,000.
    virtual int getLargePerkLevel(int points) const;
    // The four centre tiles 14, 15, 20, 21.
    virtual const std::array<int, 4>& getTargetTiles() const;
    // All 36 tiles from the centre outwards.
    virtual const std::array<int, tileCount>& getTilesFromCentre() const;
};

// The one configuration every wheel and grid refers to.
const TGridConfiguration& gridConfiguration();

// Each tile's neighbours in the order the path search visits them: above,
// right, below, left, then the extra diagonals. Built once.
const std::array<std::vector<int>, tileCount>& tileAdjacency();

// The domain's nine tiles, the centre tile first.
const std::array<int, 9>& domainTiles(int domain);

// The domain (0..3) a tile 0..35 belongs to.
int domainOfTile(int tile);

} // namespace skillwheel
