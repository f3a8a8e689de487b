// A player's minimap marker: a symbol and a short text on one field, and the
// two conversions between the marker storage's map and the markers file's
// content. The conversions validate nothing: what was stored comes back.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace orvan::protobuf::minimap {
class MinimapMarkerFileContent;
}

namespace orvan::minimap {

struct TMinimapMarker
{
    worldmap::TWorldMapCoordinate coordinate;
    std::uint8_t symbol = 0;
    QString description;
    QDateTime lastModified = QDateTime::fromMSecsSinceEpoch(0);

    bool operator==(const TMinimapMarker& other) const
    {
        return coordinate == other.coordinate && symbol == other.symbol && description == other.description &&
               lastModified == other.lastModified;
    }
};

using TMinimapMarkerMap = std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarker>>;

// Every marker in key order, each with all four fields and all three
// coordinate components set, so a written file carries them even when 0.
std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent>
createMinimapMarkerFileContent(const TMinimapMarkerMap& markers);
// The content's markers keyed by their position; of two at one position the
// later wins. Symbols are read as their low 8 bits.
std::shared_ptr<TMinimapMarkerMap>
createMinimapMarkersFromFileContent(const protobuf::minimap::MinimapMarkerFileContent& content);

} // namespace orvan::minimap

Q_DECLARE_METATYPE(std::shared_ptr<orvan::protobuf::minimap::MinimapMarkerFileContent>)
