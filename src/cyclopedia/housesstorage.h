// The houses the cyclopedia map marks: each house's id, entrance field and
// state (the column of its icon). Filled by the houses' own storage when it
// comes; the map's static data reads it.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <cstdint>
#include <vector>

namespace orvan::cyclopedia {

struct THouseMarker
{
    std::uint32_t houseId = 0;
    worldmap::TWorldMapCoordinate entrance;
    std::int32_t state = 0;
};

class THousesStorage
{
public:
    virtual ~THousesStorage() = default;
    virtual std::vector<THouseMarker> getHouseMarkers() const { return m_Houses; }
    void setHouseMarkers(std::vector<THouseMarker> houses) { m_Houses = std::move(houses); }

private:
    std::vector<THouseMarker> m_Houses;
};

} // namespace orvan::cyclopedia
