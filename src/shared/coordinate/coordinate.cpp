#include "shared/coordinate/coordinate.h"

#include <QDebug>

namespace shared {

TCoordinate TCoordinate::add(const TExtent& extent) const
{
    return {x + extent.x, y + extent.y, z + extent.z};
}

std::ostream& operator<<(std::ostream& stream, const TCoordinate& coordinate)
{
    return stream << coordinate.getX() << ',' << coordinate.getY() << ',' << coordinate.getZ();
}

QDebug operator<<(QDebug debug, const TCoordinate& coordinate)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << coordinate.getX() << ',' << coordinate.getY() << ',' << coordinate.getZ();
    return debug;
}

} // namespace shared
