/*
 * Turns an extent into one of the eight step directions, with x growing eastwards and y
 * southwards, and throws for anything that is not a single step.
 */
#include "coordinates/worldmapcoordinate.h"

#include <ostream>
#include <sstream>
#include <stdexcept>

namespace orvan::worldmap {

orvan::creatures::ECreatureMoveDirection TWorldMapExtent::toMoveDirection() const
{
    using D = orvan::creatures::ECreatureMoveDirection;
    if (getZ() == 0) {
        if (getX() == 0 && getY() == -1)
            return D::North;
        if (getX() == 1 && getY() == -1)
            return D::NorthEast;
        if (getX() == 1 && getY() == 0)
            return D::East;
        if (getX() == 1 && getY() == 1)
            return D::SouthEast;
        if (getX() == 0 && getY() == 1)
            return D::South;
        if (getX() == -1 && getY() == 1)
            return D::SouthWest;
        if (getX() == -1 && getY() == 0)
            return D::West;
        if (getX() == -1 && getY() == -1)
            return D::NorthWest;
    }
    // Reached for a zero extent, for a longer one such as x 2, y 0, and for any z other than 0.
    std::ostringstream message;
    message << *this << " cannot be mapped to a single step!";
    throw std::invalid_argument(message.str());
}

} // namespace orvan::worldmap
