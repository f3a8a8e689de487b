/*
 * Adds an offset component by component, so (100, 200, 7) plus (1, -1, 0) gives (101, 199, 7), and
 * prints coordinates to both stream kinds alike.
 */
#include "shared/coordinate/coordinate.h"

#include <QDebug>

namespace shared {

TCoordinate TCoordinate::add(const TExtent& extent) const
{
    return {m_X + extent.getX(), m_Y + extent.getY(), m_Z + extent.getZ()};
}

std::ostream& operator<<(std::ostream& stream, const TCoordinate& coordinate)
{
    return stream << coordinate.getX() << ',' << coordinate.getY() << ',' << coordinate.getZ();
}

QDebug operator<<(QDebug debug, const TCoordinate& coordinate)
{
    // Restores the caller's spacing, which nospace would otherwise leave switched off.
    QDebugStateSaver saver(debug);
    debug.nospace() << coordinate.getX() << ',' << coordinate.getY() << ',' << coordinate.getZ();
    return debug;
}

} // namespace shared
