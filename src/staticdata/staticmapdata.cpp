/*
 * Decodes the map area of each house and keeps the records in one process-wide table sorted by
 * house id. Parsing builds a separate list, and installStaticMapData sorts it and puts it in place
 * of the old table. The binary search in findHouseMapAreaByHouseID relies on that order. Before
 * the first install the table is empty and every search misses.
 */
#include "staticdata/staticmapdata.h"

#include "protobuf/staticdata/staticdata.pb.h"
#include "staticdata/staticdatalogging.h"

#include <algorithm>

namespace orvan::staticdata {

namespace ps = ::orvan::protobuf::staticdata;
namespace pp = ::orvan::protobuf::protocol;

namespace {

std::vector<THouseMapArea>& areaTable()
{
    static std::vector<THouseMapArea> table;
    return table;
}

THouseMapArea houseMapArea(const ps::HouseMapArea& entry)
{
    THouseMapArea record;
    record.houseId = entry.house_id();
    const pp::MapArea& area = entry.area();
    const worldmap::TWorldMapCoordinate origin(static_cast<qint32>(area.origin().x()),
                                               static_cast<qint32>(area.origin().y()),
                                               static_cast<qint32>(area.origin().z()));
    const worldmap::TWorldMapExtent extent(static_cast<qint32>(area.extent().x()),
                                           static_cast<qint32>(area.extent().y()),
                                           static_cast<qint32>(area.extent().z()));
    record.area = worldmap::TWorldMapCuboid(origin, extent);
    // The field data is a choice of several contents, and bytes are copied only when the raw form
    // is the one set. The copy is needed because the message dies with the parse; passing the size
    // keeps zero bytes inside the data.
    if (area.field_data().content_case() == pp::MapFieldData::kRawFields) {
        const std::string& raw = area.field_data().raw_fields();
        record.fieldData = QByteArray(raw.data(), static_cast<int>(raw.size()));
    }
    return record;
}

} // namespace

std::vector<THouseMapArea> parseStaticMapData(const QByteArray& bytes, const QString& assetName)
{
    ps::StaticMapData message;
    // After a failure the areas read before the fault are still in the message and are converted
    // like a complete set.
    if (!message.ParseFromArray(bytes.constData(), bytes.size()))
        qCCritical(lcStaticMapData).noquote()
            << QStringLiteral("The static map data asset '%1' does not decode completely; installing the %2 house "
                              "areas decoded before the error")
                   .arg(assetName, QString::number(message.house_map_areas_size()));
    std::vector<THouseMapArea> areas;
    areas.reserve(static_cast<std::size_t>(message.house_map_areas_size()));
    for (const ps::HouseMapArea& entry : message.house_map_areas())
        areas.push_back(houseMapArea(entry));
    return areas;
}

void installStaticMapData(std::vector<THouseMapArea> areas)
{
    std::sort(areas.begin(), areas.end(),
              [](const THouseMapArea& a, const THouseMapArea& b) { return a.houseId < b.houseId; });
    // Nothing of the previous table survives, so pointers and iterators to its records end here.
    areaTable() = std::move(areas);
}

THouseMapArea findHouseMapAreaByHouseID(std::uint32_t houseId)
{
    const auto& table = areaTable();
    // With house ids 2 and 5 stored, 5 is found, 4 stops at 5 and fails the equality test, and 6
    // reaches the end.
    const auto found = std::lower_bound(table.begin(), table.end(), houseId,
                                        [](const THouseMapArea& area, std::uint32_t id) { return area.houseId < id; });
    if (found != table.end() && found->houseId == houseId)
        return *found;
    // A miss still carries the requested id, with an area of zero extent at the origin, so callers
    // always get a record.
    THouseMapArea empty;
    empty.houseId = houseId;
    empty.area = worldmap::TWorldMapCuboid(worldmap::TWorldMapCoordinate(0, 0, 0), worldmap::TWorldMapExtent(0, 0, 0));
    return empty;
}

const std::vector<THouseMapArea>& houseMapAreaTable()
{
    return areaTable();
}

} // namespace orvan::staticdata
