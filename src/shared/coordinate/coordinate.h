// Three signed 32-bit components: the base of the world-map coordinate
// family, and its size/offset counterpart.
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
    constexpr TCoordinate(qint32 x, qint32 y, qint32 z)
        : m_X(x)
        , m_Y(y)
        , m_Z(z)
    {
    }
    TCoordinate(const TCoordinate&) = default;
    TCoordinate& operator=(const TCoordinate&) = default;
    virtual ~TCoordinate() = default;

    // Component-wise sum; callers copy the result into the class they need.
    virtual TCoordinate add(const TExtent& extent) const;

    constexpr qint32 getX() const { return m_X; }
    constexpr qint32 getY() const { return m_Y; }
    constexpr qint32 getZ() const { return m_Z; }

protected:
    qint32 m_X = 0;
    qint32 m_Y = 0;
    qint32 m_Z = 0;
};

class TExtent : public TCoordinate
{
public:
    using TCoordinate::TCoordinate;
    constexpr TExtent() = default;
    explicit TExtent(const TCoordinate& other)
        : TCoordinate(other)
    {
    }
};

// Any two members of the family compare by their three components.
inline bool operator==(const TCoordinate& a, const TCoordinate& b)
{
    return a.getX() == b.getX() && a.getY() == b.getY() && a.getZ() == b.getZ();
}
inline bool operator!=(const TCoordinate& a, const TCoordinate& b)
{
    return !(a == b);
}

// "x,y,z" without spaces.
std::ostream& operator<<(std::ostream& stream, const TCoordinate& coordinate);
QDebug operator<<(QDebug debug, const TCoordinate& coordinate);

} // namespace shared
