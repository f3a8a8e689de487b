/*
 * Translates markers field by field between the map in memory and the protobuf entries of the
 * file. The casts of the two directions mirror each other, so a coordinate comes back with its
 * sign.
 */
#include "minimap/minimapmarker.h"

#include "protobuf/staticdata/minimapmarkers.pb.h"

namespace orvan::minimap {

std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent>
createMinimapMarkerFileContent(const TMinimapMarkerMap& markers)
{
    auto pContent = std::make_shared<protobuf::minimap::MinimapMarkerFileContent>();
    for (const auto& [key, pMarker] : markers) {
        // A key without a marker object gets no entry, so it is gone after the next load.
        if (!pMarker)
            continue;
        protobuf::minimap::MinimapMarker* pEntry = pContent->add_markers();
        auto* pPosition = pEntry->mutable_position();
        // Negative components keep their bits as unsigned values.
        pPosition->set_x(static_cast<std::uint32_t>(pMarker->coordinate.getX()));
        pPosition->set_y(static_cast<std::uint32_t>(pMarker->coordinate.getY()));
        pPosition->set_z(static_cast<std::uint32_t>(pMarker->coordinate.getZ()));
        pEntry->set_symbol_id(pMarker->symbol);
        pEntry->set_description(pMarker->description.toStdString());
        // Milliseconds since the epoch name the same moment whatever the local time zone is when
        // the file is read.
        pEntry->set_last_modified_timestamp(pMarker->lastModified.toMSecsSinceEpoch());
    }
    return pContent;
}

std::shared_ptr<TMinimapMarkerMap>
createMinimapMarkersFromFileContent(const protobuf::minimap::MinimapMarkerFileContent& content)
{
    auto pMarkers = std::make_shared<TMinimapMarkerMap>();
    for (const protobuf::minimap::MinimapMarker& entry : content.markers()) {
        const auto& position = entry.position();
        auto pMarker = std::make_shared<TMinimapMarker>();
        // Undoes the unsigned cast of the writing side: -1 is stored as 4294967295 and becomes -1
        // again here. Entries that lack a position all read as the same default one and so end up
        // as a single marker.
        pMarker->coordinate = worldmap::TWorldMapCoordinate(static_cast<std::int32_t>(position.x()),
                                                            static_cast<std::int32_t>(position.y()),
                                                            static_cast<std::int32_t>(position.z()));
        // Ids above 255 wrap: 257 gives symbol 1.
        pMarker->symbol = static_cast<std::uint8_t>(entry.symbol_id() & 0xffu);
        pMarker->description = QString::fromStdString(entry.description());
        pMarker->lastModified = QDateTime::fromMSecsSinceEpoch(entry.last_modified_timestamp());
        (*pMarkers)[pMarker->coordinate] = pMarker;
    }
    return pMarkers;
}

} // namespace orvan::minimap
