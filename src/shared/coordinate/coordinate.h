// Three signed 32-bit components: the base of every place and size on the
// world map (fields, sub-field positions, extents and offsets).
#pragma once

#include <QtGlobal>

namespace shared {

class TExtent;

class TCoordinate
{
public:
    TCoordinate() = default;
    TCoordinate(qint32 x, qint32 y, qint32 z) : x(x), y(y), z(z) {}
    TCoordinate(const TCoordinate&) = default;
    TCoordinate& operator=(const TCoordinate&) = default;
    virtual ~TCoordinate() = default;

    // Component-wise sum; callers copy the result into the class they need.
    virtual TCoordinate add(const TExtent& extent) const;

    qint32 getX() const { return x; }
    qint32 getY() const { return y; }
    qint32 getZ() const { return z; }

    qint32 x = 0;
    qint32 y = 0;
    qint32 z = 0;
};

class TExtent : public TCoordinate
{
public:
    using TCoordinate::TCoordinate;
    TExtent() = default;
    explicit TExtent(const TCoordinate& other) : TCoordinate(other) {}
};

inline TCoordinate TCoordinate::add(const TExtent& extent) const
{
    return TCoordinate(x + extent.x, y + extent.y, z + extent.z);
}

// Any two values of the family compare by their three components.
inline bool operator==(const TCoordinate& a, const TCoordinate& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline bool operator!=(const TCoordinate& a, const TCoordinate& b)
{
    return !(a == b);
}

} // namespace shared
