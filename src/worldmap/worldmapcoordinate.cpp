/*
 * Turns an extent of one step on the same floor into one of eight directions, with x growing
 * eastwards and y southwards.
 */
#include "worldmap/worldmapcoordinate.h"

#include <ostream>
#include <sstream>
#include <stdexcept>

namespace orvan::worldmap {

orvan::creatures::ECreatureMoveDirection TWorldMapExtent::toMoveDirection() const
{
    using D = orvan::creatures::ECreatureMoveDirection;
    const qint32 x = m_X;
    const qint32 y = m_Y;
    if (m_Z == 0) {
        if (x == 0 && y == -1) return D::North;
        if (x == 1 && y == -1) return D::NorthEast;
        if (x == 1 && y == 0) return D::East;
        if (x == 1 && y == 1) return D::SouthEast;
        if (x == 0 && y == 1) return D::South;
        if (x == -1 && y == 1) return D::SouthWest;
        if (x == -1 && y == 0) return D::West;
        if (x == -1 && y == -1) return D::NorthWest;
    }
    // The zero extent, a longer step and any change of floor all end in this exception, so callers
    // must rule them out or catch it.
    std::ostringstream message;
    message << *this << " cannot be mapped to a single step!";
    throw std::invalid_argument(message.str());
}

} // namespace orvan::worldmap
