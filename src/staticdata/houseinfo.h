// One house of the static data, as the cyclopedia's houses list shows it.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QString>

#include <cstdint>

namespace orvan::cyclopedia {

struct THouseInfo
{
    std::uint32_t houseId = 0;
    QString name;
    QString description;
    std::uint16_t size = 0;
    std::uint8_t maxBeds = 0;
    std::int32_t rent = 0;
    QString town;
    bool isGuildHall = false;
    bool isShop = false;
    worldmap::TWorldMapCoordinate position{0, 0, 0};
};

} // namespace orvan::cyclopedia
