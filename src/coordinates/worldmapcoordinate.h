// Places and sizes on the world map: a field (x east, y south, z the floor
// from 0 highest to 15 deepest; 7 is ground level), a size in fields, and a
// position and size in sub-field units (32 per field; floors not divided).
#pragma once

#include "coordinates/creaturemovedirection.h"
#include "shared/coordinate/coordinate.h"

#include <QMetaType>

#include <iosfwd>

class QDebug;

namespace orvan::worldmap {

constexpr qint32 subfieldsPerField = 32;
constexpr qint32 highestGroundFloor = 7;
constexpr qint32 deepestFloor = 15;

class TWorldMapExtent;

class TWorldMapCoordinate : public ::shared::TCoordinate
{
public:
    using TCoordinate::TCoordinate;
    TWorldMapCoordinate() = default;
    explicit TWorldMapCoordinate(const ::shared::TCoordinate& other)
        : TCoordinate(other)
    {
    }

    TWorldMapCoordinate operator+(const ::shared::TExtent& extent) const { return TWorldMapCoordinate(add(extent)); }
    bool isAboveGround() const { return getZ() <= highestGroundFloor; }
};

// Lexicographic by x, then y, then z: the key order of every map by field.
inline bool operator<(const TWorldMapCoordinate& a, const TWorldMapCoordinate& b)
{
    if (a.getX() != b.getX())
        return a.getX() < b.getX();
    if (a.getY() != b.getY())
        return a.getY() < b.getY();
    return a.getZ() < b.getZ();
}

class TWorldMapExtent : public ::shared::TExtent
{
public:
    using TExtent::TExtent;
    TWorldMapExtent() = default;

    // The direction of a one-field step on one floor; any other extent throws
    // std::invalid_argument "<x>,<y>,<z> cannot be mapped to a single step!".
    orvan::creatures::ECreatureMoveDirection toMoveDirection() const;
};

class TWorldMapSubfieldCoordinate : public ::shared::TCoordinate
{
public:
    using TCoordinate::TCoordinate;
    TWorldMapSubfieldCoordinate() = default;
    // The centre of the field.
    explicit TWorldMapSubfieldCoordinate(const TWorldMapCoordinate& field)
        : TCoordinate(subfieldsPerField * field.getX() + subfieldsPerField / 2,
                      subfieldsPerField * field.getY() + subfieldsPerField / 2, field.getZ())
    {
    }
};

class TWorldMapSubfieldExtent : public ::shared::TExtent
{
public:
    using TExtent::TExtent;
    TWorldMapSubfieldExtent() = default;
};

} // namespace orvan::worldmap

Q_DECLARE_METATYPE(orvan::worldmap::TWorldMapCoordinate)
