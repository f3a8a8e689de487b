// The static-map-data asset's house areas: the box of fields each house
// covers and its fields as serialised map fields. Parsed and installed on the
// GUI thread whenever the asset is handled; read on the GUI thread.
#pragma once

#include "coordinates/worldmapcuboid.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orvan::staticdata {

struct THouseMapArea
{
    std::uint32_t houseId = 0;
    worldmap::TWorldMapCuboid area;
    // A serialised protocol MapFields message when the file gives the fields
    // as bytes; empty when it gives them as a message.
    QByteArray fieldData;
};

// One record per entry, in file order. Bytes that do not decode completely
// are logged at critical level with the asset's name; the entries decoded
// before the fault are returned.
std::vector<THouseMapArea> parseStaticMapData(const QByteArray& bytes,
                                              const QString& assetName = QStringLiteral("staticmapdata"));
// Replaces the house-area table and sorts it by house id.
void installStaticMapData(std::vector<THouseMapArea> areas);
// A copy of the house's record; for an absent id a record with the id, the
// empty cuboid and no field data.
THouseMapArea findHouseMapAreaByHouseID(std::uint32_t houseId);
// Sorted by house id (equal ids in no fixed order); empty until installed.
const std::vector<THouseMapArea>& houseMapAreaTable();

} // namespace orvan::staticdata
