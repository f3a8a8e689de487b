// Three signed 32-bit components: the base of every place and size on the
// world map (fields, sub-field positions, extents and offsets).
#pragma once

#include <QtGlobal>

#include <ostream>

class QDebug;

namespace shared {

class TExtent;

class TCoordinate
{
public:
    constexpr TCoordinate() = default;
    constexpr TCoordinate(qint32 x, qint32 y, qint32 z) : x(x), y(y), z(z) {}
    TCoordinate(const TCoordinate&) = default;
    TCoordinate& operator=(const TCoordinate&) = default;
    virtual ~TCoordinate() = default;

    // Component-wise sum; callers copy the result into the class they need.
    virtual TCoordinate add(const TExtent& extent) const;

    constexpr qint32 getX() const { return x; }
    constexpr qint32 getY() const { return y; }
    constexpr qint32 getZ() const { return z; }

    qint32 x = 0;
    qint32 y = 0;
    qint32 z = 0;
};

class TExtent : public TCoordinate
{
public:
    using TCoordinate::TCoordinate;
    constexpr TExtent() = default;
    explicit TExtent(const TCoordinate& other) : TCoordinate(other) {}
};

// Any two members of the family compare by their three components.
inline bool operator==(const TCoordinate& a, const TCoordinate& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(const TCoordinate& a, const TCoordinate& b) { return !(a == b); }

// "x,y,z" without spaces.
std::ostream& operator<<(std::ostream& stream, const TCoordinate& coordinate);
QDebug operator<<(QDebug debug, const TCoordinate& coordinate);

} // namespace shared
